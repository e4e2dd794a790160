// SPDX-License-Identifier: GPL-3.0-or-later
// The copies a save leaves behind when the program is killed while writing. A file is saved
// by writing a copy beside it, named after the file, a dot and six letters or digits (Qt's
// QSaveFile), and renaming the copy over the file once it is whole; an interrupted save leaves
// the copy. The settings file's copies go at every start, a report's when the user next saves
// a report under the same name.
#pragma once

#include <QString>
#include <functional>

// Whether `name` is the name of such a copy of `fileName`.
bool isSaveCopyName(const QString &name, const QString &fileName);

// Removes the copies of `folder`/`fileName`: regular files only (a link, a folder or a FIFO of
// such a name is not a copy), and none for which `inUse` says another program is writing it.
void removeSaveCopies(const QString &folder, const QString &fileName,
                      const std::function<bool(const QString &path)> &inUse = {});
