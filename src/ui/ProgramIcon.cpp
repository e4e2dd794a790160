// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramIcon.h"

#include <QString>

// Q_INIT_RESOURCE must stand outside any namespace.
static void registerProgramIcons()
{
    Q_INIT_RESOURCE(namotix_icons);
}

namespace {
// The sizes compiled in, handed in by resources/CMakeLists.txt.
constexpr int IconSizes[] = {NAMOTIX_WINDOW_ICON_SIZES};
} // namespace

QIcon ProgramIcon()
{
    registerProgramIcons(); // a second registration of the same data is ignored
    QIcon icon;
    for (const int size : IconSizes)
        icon.addFile(QStringLiteral(":/namotix/icons/namotix-%1.png").arg(size));
    return icon;
}
