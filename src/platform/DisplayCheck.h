// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the window system can be tried at all. Qt ends a program that finds no display
// with an abort and a core dump; main() asks first and leaves with one clear line instead.
#pragma once

// True when a platform is named (-platform on the command line, QT_QPA_PLATFORM) or, on
// desktops that run X11 or Wayland, a display is named in the environment. On other systems
// the window system is part of the desktop, and this is always true.
bool hasDisplay(int argc, char *argv[]);
