// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own folder for trconf.ini and the temporary print file: the per-user
// configuration folder of the application "Namotix", created when missing. Empty when the
// user has no home folder to hold it; the program then reads and writes no files of its own.
#pragma once

#include <QString>

QString programFolder();
