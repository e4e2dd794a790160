// SPDX-License-Identifier: GPL-3.0-or-later
// The program's print module: QtPrintAdapter, loaded by ModulePrintAdapter at the first print.
#include "QtPrintAdapter.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT PrintAdapter *namotix_print_adapter()
{
    static QtPrintAdapter adapter;
    return &adapter;
}
