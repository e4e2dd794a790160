// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon, drawn for Namotix: the application's windows show it (main() sets it
// once for all of them), the About window at 48 x 48. The build renders it as PNGs at the
// sizes desktops ask for and compiles them in, so showing it needs no SVG support.
#pragma once

#include <QIcon>

QIcon ProgramIcon();
