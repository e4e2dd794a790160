// SPDX-License-Identifier: GPL-3.0-or-later
// Text colours that stay readable on their background, light theme or dark.
//
// Contrast is the WCAG ratio of relative luminances, 1 to 21; 4.5 is the least for ordinary
// text. A colour is kept when it reaches that contrast; otherwise it is moved, step by step,
// towards the colour that reads best on the background (black or white) until it does.
#pragma once

#include <QColor>

constexpr double ReadableContrast = 4.5;

double contrastRatio(const QColor &a, const QColor &b);

// `preferred` itself when it reads on `background`, otherwise the nearest readable mix of it.
QColor readableOn(const QColor &preferred, const QColor &background);

// Whether a background is dark: light text reads better on it than dark text.
bool isDark(const QColor &background);
