#include "LinkOpener.h"

#include <QDesktopServices>
#include <QUrl>

void QtLinkOpener::open(QWidget *, const QString &address)
{
    QDesktopServices::openUrl(QUrl(address));
}
