// SPDX-License-Identifier: GPL-3.0-or-later
#include "StyleImages.h"

#include "BuiltInStyleImages.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>

namespace {

// A number as Qt writes it into a cache key: its bytes in memory order, each as two hex
// digits, the low one first.
template <typename T> QString keyHex(T value)
{
    static constexpr char digits[] = "0123456789abcdef";
    QString text;
    const auto *byte = reinterpret_cast<const unsigned char *>(&value);
    for (size_t i = 0; i < sizeof(T); ++i) {
        text += QLatin1Char(digits[byte[i] & 0xf]);
        text += QLatin1Char(digits[byte[i] >> 4]);
    }
    return text;
}

} // namespace

QString PixmapCacheKey(const QFileInfo &file)
{
    // The file's path, the second of its last change, its size and the kind of pixmap (0, an
    // ordinary pixmap rather than a bitmap).
    return QStringLiteral("qt_pixmap") + file.absoluteFilePath() +
           keyHex(static_cast<quint32>(file.lastModified().toSecsSinceEpoch())) +
           keyHex(static_cast<quint64>(file.size())) + keyHex(quint32(0));
}

QImage BuiltInFusionGroupBoxImage(const QFileInfo &file)
{
    const BuiltInImage &built = FusionGroupBoxPixels;
    if (file.size() != built.sourceSize ||
        file.lastModified().toSecsSinceEpoch() != built.sourceTime)
        return QImage(); // another Qt's image
    // The pixels are the program's own constant memory; the image only reads them.
    return QImage(built.pixels, built.width, built.height, qsizetype(built.width) * 4,
                  QImage::Format_ARGB32_Premultiplied);
}

void PrimeStyleImages()
{
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return;
    const QFileInfo file(FusionGroupBoxImage);
    if (!file.exists())
        return;
    QImage image = BuiltInFusionGroupBoxImage(file);
    if (image.isNull()) {
        QImageReader reader(FusionGroupBoxImage, "png");
        reader.setAutoDetectImageFormat(false); // Qt's own PNG reader, no plug-in asked
        image = reader.read();
    }
    if (!image.isNull())
        QPixmapCache::insert(PixmapCacheKey(file), QPixmap::fromImage(image));
}
