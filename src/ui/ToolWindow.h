// SPDX-License-Identifier: GPL-3.0-or-later
// The design window's tool windows (calculator, wire calculator, winding check) are made
// alike: a tool window with a close box only, deleted when closed, in the program's font;
// asking for one that is open brings it to the front.
#pragma once

#include <QWidget>

inline constexpr Qt::WindowFlags ToolWindowFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

void setUpToolWindow(QWidget *window, const QString &objectName, const QString &title);

void bringToFront(QWidget *window);
