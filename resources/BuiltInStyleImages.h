// SPDX-License-Identifier: GPL-3.0-or-later
// Images of Qt's Fusion style as the Qt the program was built with holds them, compiled in as
// premultiplied ARGB32 pixels, row after row with no padding.
#pragma once

struct BuiltInImage
{
    int width;
    int height;
    // The size and the last change (seconds since 1970) of the image file in that Qt: the
    // pixels are that file's only where the running Qt's file has the same.
    long long sourceSize;
    long long sourceTime;
    const unsigned char *pixels;
};

// Where Qt keeps the frame image of Fusion's group boxes, among its widgets library's resources.
inline constexpr char FusionGroupBoxImagePath[] =
    ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";

// The frame image of Fusion's group boxes.
extern const BuiltInImage FusionGroupBoxPixels;
