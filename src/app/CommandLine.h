// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: Namotix takes nothing on it but --help and --version (and the toolkit's
// own options, which QApplication handles). Read before any window exists, without a display.
#pragma once

namespace CommandLine {
// What handle() returns when the program should go on and open its window.
inline constexpr int StartProgram = -1;

// Reads argv. A plain start (no arguments) returns StartProgram at once. --help and
// --version print to stdout and return 0 (1 when stdout cannot take the text); an unknown option or
// an argument prints the parser's error to stderr and returns 1.
int handle(int argc, char *argv[]);
} // namespace CommandLine
