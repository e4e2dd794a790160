// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModulePrintAdapter.h"

#include <QLibrary>
#include <utility>

ModulePrintAdapter::ModulePrintAdapter(QStringList candidates)
    : m_candidates(std::move(candidates))
{
}

PrintAdapter *ModulePrintAdapter::module()
{
    if (m_tried)
        return m_module;
    m_tried = true;
    for (const QString &path : std::as_const(m_candidates)) {
        // Stays loaded to the end: the adapter and the printers it makes are the module's.
        QLibrary library(path);
        using Entry = PrintAdapter *(*)();
        if (const auto entry = reinterpret_cast<Entry>(library.resolve(EntryPoint))) {
            m_module = entry();
            if (m_module)
                break;
        }
    }
    return m_module;
}

bool ModulePrintAdapter::canPrint()
{
    return module() != nullptr;
}

std::unique_ptr<PrintJob> ModulePrintAdapter::choosePrinter(QWidget *parent)
{
    PrintAdapter *adapter = module();
    return adapter ? adapter->choosePrinter(parent) : nullptr;
}
