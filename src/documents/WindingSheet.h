// SPDX-License-Identifier: GPL-3.0-or-later
// "Namotajni list": the winding check's results on one A4 page for the winding bench.
//
// The page's content comes in as texts, already formatted as the window shows them: blocks of
// caption, value and unit rows in reading order, and the window's cut (WindowSection) where
// the content puts it. paintSheetPage lays them out in two columns (three when two do not hold
// them even in the smallest type) under the title with the design's name and the date, the same way
// on a printer and in a PDF file; writeSheetPdf writes the PDF so that a file at the path is
// replaced only by a complete new one.
#pragma once

#include "documents/WindowSectionPainter.h"

#include <QList>
#include <QString>

class QPageLayout;
class QPagedPaintDevice;
class QPainter;
class QRectF;

struct SheetRow
{
    QString caption; // "Broj navojaka:"
    QString value;   // as the window shows it; a row without value and unit is a line of text
    QString unit;
};

struct SheetBlock
{
    QString heading; // "Primar", "Gubici"…; none: the rows follow the previous block's
    QList<SheetRow> rows;
};

struct SheetPage
{
    QString title; // "Namotajni list"
    QString name;  // the design's, after the title; empty: the title alone
    QString date;  // as the user's locale writes it
    QList<SheetBlock> blocks;
    // The drawing stands before blocks[drawingBefore], after the last block when it equals
    // their count; a negative index leaves it out.
    qsizetype drawingBefore = -1;
    QString drawingHeading; // "Presjek prozora"
    WindowSection drawing;
};

// The line at the top of the page and the PDF's title: "Namotajni list: Bez naziva".
QString sheetHeading(const SheetPage &page);

// Paints the page into `area` (the painter's coordinates, the printable part of the paper)
// in DejaVu Sans, black on white. Text that would not fit at 9 pt is set smaller, down to 6 pt,
// then in three columns from 9 pt again.
void paintSheetPage(QPainter &painter, const QRectF &area, const SheetPage &page);

// A4 portrait with 15 mm margins, for the PDF file and the printer alike.
QPageLayout sheetPageLayout();

// Sets the device to the sheet's layout and paints the page; false when the device refused
// the layout or the painter could not begin or finish.
bool paintSheet(QPagedPaintDevice &device, const SheetPage &page);

// The page as a one-page PDF at `path`. Only a regular file there is replaced, and only by a
// whole new one; on any failure the file stays as it was and false comes back.
bool writeSheetPdf(const QString &path, const SheetPage &page);
