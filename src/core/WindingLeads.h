// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers of the windings' leads, as the winder tags the wires that come out of the coil.
//
// The leads are numbered 1, 2, 3… in the order they are made while winding: each winding's
// start, then its centre tap, then its finish, the primary first. The winding sheet's steps
// and the drawing's legend both read them from here, so the tag on a wire is the same on
// either.
#pragma once

#include <QString>
#include <span>
#include <vector>

struct WindingLeads
{
    int start = 0;
    int centreTap = 0; // 0: the winding has no centre tap
    int finish = 0;
};

// The leads of windings in winding order, given whether each has a centre tap.
std::vector<WindingLeads> windingLeads(std::span<const bool> centreTaps);

// "1–2", or "5–6–7" with a centre tap; empty for a winding without leads.
QString leadsText(const WindingLeads &leads);
