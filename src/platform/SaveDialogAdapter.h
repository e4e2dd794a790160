// SPDX-License-Identifier: GPL-3.0-or-later
// Asking the user where to save a file, or which file to open. A command describes the dialog
// in a Request and gets back the chosen path or nothing; the program passes
// QtSaveDialogAdapter, tests a scripted one that answers for the user and records what the
// user would have been shown.
#pragma once

#include <QString>
#include <optional>

class QWidget;

class SaveDialogAdapter
{
public:
    struct Request
    {
        QString title;
        QString filter;        // one filter, "Description (*.ext)"
        QString defaultSuffix; // added to a name typed without one
        QString folder;        // where the dialog opens
        QString fileName;      // the name it suggests; empty for none
    };

    virtual ~SaveDialogAdapter() = default;
    // Shows the dialog modally over `parent` with the suggested file name. The confirmed full
    // path, or nothing when the user cancelled. The dialog itself never asks about
    // replacing an existing file; the caller does.
    virtual std::optional<QString> askPath(QWidget *parent, const Request &request) = 0;
    // Shows the open dialog modally over `parent`: an existing file, in the request's folder
    // and filter (its suffix and file name are not used). The confirmed full path, or nothing
    // when the user cancelled.
    virtual std::optional<QString> askOpenPath(QWidget *parent, const Request &request) = 0;
};

// Qt's file dialog, or the desktop's own where the platform provides one.
class QtSaveDialogAdapter final : public SaveDialogAdapter
{
public:
    std::optional<QString> askPath(QWidget *parent, const Request &request) override;
    std::optional<QString> askOpenPath(QWidget *parent, const Request &request) override;
};
