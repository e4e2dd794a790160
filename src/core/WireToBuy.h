// SPDX-License-Identifier: GPL-3.0-or-later
// The wire a winder buys for the coil: each size once, with the metres of every strand of the
// windings wound with it, the leads brought out counted, and the metres and grams in all.
#pragma once

#include "core/WindingLeads.h"
#include "core/WindingSet.h"

#include <span>
#include <vector>

// What every strand of a winding gets for each of its leads, m: the start and the finish, and
// a centre tap, each brought out long enough to reach the tag board.
constexpr double LeadAllowance = 0.15;

struct WireToBuy
{
    double nominal = 0; // mm
    struct Use
    {
        size_t winding = 0; // in winding order
        int strands = 0;
        double perStrand = 0; // m, with the leads
    };
    std::vector<Use> uses; // in winding order, the first the winding that brought the size
    double metres = 0;     // every strand of every use
    double grams = 0;
};

// The sizes in the order the windings first take them. A winding without a wire or a length
// is left out; `leads` may be shorter than `windings` (a winding beyond it has two leads).
std::vector<WireToBuy> wireToBuy(std::span<const WindingFigures> windings,
                                 std::span<const WindingLeads> leads);
