#include "ProgramFolder.h"

#include <QDir>
#include <QStandardPaths>

QString ProgramFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(folder);
    return folder;
}
