// SPDX-License-Identifier: GPL-3.0-or-later
// Whether another running program holds a file open: a save's leftover copy that another copy
// of Namotix is still writing must not be removed under it.
#pragma once

#include <QString>

// True when a process other than this one has `path` open. Where the system does not tell
// (only Linux is asked, through /proc, and only about the user's own processes), false.
bool isOpenElsewhere(const QString &path);
