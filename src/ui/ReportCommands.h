// The design window's report commands. "Sacuvaj" writes the saved form of the report into a
// file the user chooses; "Štampaj" prints the printed form on the printer the user confirms.
//
// The window hands over its texts as a ReportSource. Every dialog, question and message goes
// through the Desktop adapters, so tests answer for the user; the print command's scratch
// file lives in the program's folder and is gone when the command returns.
#pragma once

#include "Desktop.h"
#include "ReportSource.h"

#include <QString>

class QWidget;

inline const QString PrintScratchFileName = QStringLiteral("tmp.$$$");

void SaveReport(QWidget *parent, const Desktop &desktop, const ReportSource &source);
void PrintReport(QWidget *parent, const Desktop &desktop, const ReportSource &source);
