#include "ProgramIcon.h"

// Q_INIT_RESOURCE must stand outside any namespace.
static void registerProgramResources()
{
    Q_INIT_RESOURCE(namotix);
}

QIcon ProgramIcon()
{
    static const bool registered = [] {
        registerProgramResources();
        return true;
    }();
    Q_UNUSED(registered);
    return QIcon(QStringLiteral(":/namotix/namotix.svg"));
}
