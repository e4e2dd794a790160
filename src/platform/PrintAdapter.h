// SPDX-License-Identifier: GPL-3.0-or-later
// Printing lines of text on paper. A command asks choosePrinter for the printer the user
// confirmed in the print dialog, then hands its lines to printLines for that printer, so the
// report goes to the printer, the number of copies and the file the user chose.
//
// The program passes a ModulePrintAdapter, which loads QtPrintAdapter with Qt's printing
// library from the program's print module at the first print. Tests replace only
// choosePrinter (a scripted answer, or a printer that writes a PDF file), so the page layout
// they check is the one users get.
#pragma once

#include <QFont>
#include <QPrinter>
#include <QStringList>
#include <memory>

class QWidget;

class PrintAdapter
{
public:
    virtual ~PrintAdapter() = default;
    // False where nothing can be printed at all (the print module is missing).
    virtual bool canPrint() { return true; }
    // Shows the print dialog modally over `parent`, opened on the default printer. The
    // printer as the user set it up, or nothing when the user cancelled.
    virtual std::unique_ptr<QPrinter> choosePrinter(QWidget *parent) = 0;
    // Prints `lines` one under another from the top of the printable area as one document,
    // as many copies as the printer asks for, named after the program in the print queue
    // unless the printer has a name for it. False when the printer refused or failed.
    virtual bool printLines(QPrinter &printer, const QStringList &lines) = 0;
};

class QtPrintAdapter : public PrintAdapter
{
public:
    std::unique_ptr<QPrinter> choosePrinter(QWidget *parent) override;
    bool printLines(QPrinter &printer, const QStringList &lines) override;

    // "Lucida Console" 10 pt where it is installed, else the system's fixed-pitch font at
    // 10 pt: any fixed pitch keeps the caption columns of a report aligned.
    static QFont pageFont();
    // The printer the dialog opens on: the default printer, portrait, all pages.
    static std::unique_ptr<QPrinter> newDefaultPrinter();
    // TAB advances to the next multiple of this many character widths.
    static constexpr int TabWidthInCharacters = 8;
};
