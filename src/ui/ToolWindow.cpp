// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolWindow.h"

#include "WindowFont.h"

void setUpToolWindow(QWidget *window, const QString &objectName, const QString &title)
{
    window->setObjectName(objectName);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    window->setFont(WindowFont());
}

void bringToFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}
