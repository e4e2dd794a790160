// SPDX-License-Identifier: GPL-3.0-or-later
// Printing lines of text on paper. A command asks choosePrinter for the printer the user
// confirmed in the print dialog, then hands its lines to that job, so the report goes to the
// printer, the number of copies and the file the user chose.
//
// Nothing here names Qt's printing classes: the program passes a QtPrintAdapter
// (QtPrintAdapter.h). Tests use it too and replace only its dialog, so the page layout they
// check is the one users get.
#pragma once

#include <QStringList>
#include <memory>

class QWidget;

// A printer as the user set it up in the print dialog.
class PrintJob
{
public:
    virtual ~PrintJob() = default;
    // Prints `lines` one under another from the top of the printable area as one document,
    // as many copies as the printer asks for, named after the program in the print queue
    // unless the printer has a name for it. False when the printer refused or failed.
    virtual bool printLines(const QStringList &lines) = 0;
};

class PrintAdapter
{
public:
    virtual ~PrintAdapter() = default;
    // Shows the print dialog modally over `parent`, opened on the default printer. The
    // printer as the user set it up, or nothing when the user cancelled.
    virtual std::unique_ptr<PrintJob> choosePrinter(QWidget *parent) = 0;
};
