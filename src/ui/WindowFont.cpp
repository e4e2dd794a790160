#include "WindowFont.h"

#include <QApplication>
#include <QFontDatabase>

QFont WindowFont(bool bold)
{
    QFont font = QApplication::font();
    if (QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) {
        font.setFamily(QStringLiteral("Tahoma"));
        font.setPointSizeF(8.25);
    }
    font.setBold(bold);
    return font;
}
