// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/WindingLeads.h"

#include <QStringList>

std::vector<WindingLeads> windingLeads(std::span<const bool> centreTaps)
{
    std::vector<WindingLeads> leads;
    leads.reserve(centreTaps.size());
    int next = 1;
    for (const bool tap : centreTaps) {
        WindingLeads w;
        w.start = next++;
        if (tap)
            w.centreTap = next++;
        w.finish = next++;
        leads.push_back(w);
    }
    return leads;
}

QString leadsText(const WindingLeads &leads)
{
    if (leads.start <= 0 || leads.finish <= 0)
        return {};
    QStringList numbers{QString::number(leads.start)};
    if (leads.centreTap > 0)
        numbers << QString::number(leads.centreTap);
    numbers << QString::number(leads.finish);
    return numbers.join(u'–');
}
