// The program's icon, drawn for Namotix: every window shows it, the About window at 48 x 48.
// It is compiled into the ui library's resources, which a static library must register
// before first use; ProgramIcon() does that once.
#pragma once

#include <QIcon>

QIcon ProgramIcon();
