// SPDX-License-Identifier: GPL-3.0-or-later
// Printing through the program's print module, a library of its own that holds
// QtPrintAdapter and so Qt's printing library; the jobs it hands out are the module's.
// Nothing of it is loaded before the first print: most runs of the program never print, and
// loading Qt's printing library at every start costs time and memory before the first window
// shows.
#pragma once

#include "PrintAdapter.h"

#include <QStringList>

class ModulePrintAdapter : public PrintAdapter
{
public:
    // The module's entry point, a function returning the module's own QtPrintAdapter, which
    // lives as long as the program does.
    static constexpr char EntryPoint[] = "namotix_print_adapter";

    // `candidates`: where the module may be, tried in order at the first print.
    explicit ModulePrintAdapter(QStringList candidates);

    // Loads the module if it is not loaded yet; false when no candidate loads.
    bool canPrint() override;
    std::unique_ptr<PrintJob> choosePrinter(QWidget *parent) override;

private:
    PrintAdapter *module();

    QStringList m_candidates;
    PrintAdapter *m_module = nullptr;
    bool m_tried = false;
};
