// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/WireToBuy.h"

#include <algorithm>

std::vector<WireToBuy> wireToBuy(std::span<const WindingFigures> windings,
                                 std::span<const WindingLeads> leads)
{
    std::vector<WireToBuy> sizes;
    for (size_t k = 0; k < windings.size(); ++k) {
        const WindingFigures &w = windings[k];
        if (!w.wire || !w.wireLength || w.strands < 1)
            continue;
        auto size = std::find_if(sizes.begin(), sizes.end(),
                                 [&w](const WireToBuy &s) { return s.nominal == w.wire->nominal; });
        if (size == sizes.end()) {
            sizes.push_back({w.wire->nominal, {}, 0, 0});
            size = sizes.end() - 1;
        }
        const int count = 2 + (k < leads.size() && leads[k].centreTap > 0 ? 1 : 0);
        const double perStrand = *w.wireLength / w.strands + count * LeadAllowance;
        size->uses.push_back({k, w.strands, perStrand});
        size->metres += w.strands * perStrand;
    }
    for (WireToBuy &size : sizes)
        size.grams = copperGrams(size.metres, size.nominal);
    return sizes;
}
