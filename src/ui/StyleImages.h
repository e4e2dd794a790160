// SPDX-License-Identifier: GPL-3.0-or-later
// Images of Qt's Fusion style, decoded before the first window paints.
//
// Fusion draws a group box's frame from a PNG image that it loads by file name alone. Qt then
// asks every image-format plug-in installed whether it reads PNG, loading each of them, before
// it takes its own PNG reader. Placing the image in the pixmap cache under the name Qt looks
// it up by saves that work: the pixels compiled in from the Qt the program was built with,
// or, with another Qt, the file decoded with the format given and no plug-in asked.
#pragma once

#include "BuiltInStyleImages.h"

#include <QString>

class QFileInfo;
class QImage;

// The frame image of Fusion's group boxes.
inline const QString FusionGroupBoxImage = QString::fromLatin1(FusionGroupBoxImagePath);

// The key under which QPixmap(fileName) keeps an image file's pixmap in QPixmapCache.
QString PixmapCacheKey(const QFileInfo &file);

// The group-box frame image compiled in from the Qt the program was built with, when the
// running Qt's file (FusionGroupBoxImage) is that same file; otherwise a null image.
QImage BuiltInFusionGroupBoxImage(const QFileInfo &file);

// Puts the images of the application's style, when it is Fusion, into the pixmap cache; call
// once, after QApplication exists.
void PrimeStyleImages();
