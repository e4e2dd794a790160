// SPDX-License-Identifier: GPL-3.0-or-later
#include "FramePanels.h"

#include "StyleImages.h"

#include <QLibraryInfo>
#include <QPaintEvent>
#include <QPixmap>
#include <QPainter>
#include <QStyleOption>
#include <QStylePainter>
#include <qdrawutil.h>
#include <QVersionNumber>

FrameGroupBox::FrameGroupBox(const QString &title, QWidget *parent) : QGroupBox(title, parent) {}

void FrameGroupBox::paintEvent(QPaintEvent *event)
{
    if (style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
        QGroupBox::paintEvent(event);
        return;
    }
    // What Fusion paints for a group box: the frame first, then the title.
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    if (option.subControls & QStyle::SC_GroupBoxFrame) {
        QStyleOptionFrame frame;
        frame.QStyleOption::operator=(option);
        frame.features = option.features;
        frame.lineWidth = option.lineWidth;
        frame.midLineWidth = option.midLineWidth;
        frame.rect =
            style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
        paintFrame(painter, frame, event->rect());
        option.subControls &= ~QStyle::SC_GroupBoxFrame;
    }
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

void FrameGroupBox::paintFrame(QStylePainter &painter, const QStyleOptionFrame &frame,
                               const QRect &area)
{
    // Fusion stretches a nine-part image over the frame. The middle part, most of the
    // frame's pixels, is one even tint: filled as that colour it gives the same pixels for
    // a fraction of the scaling work, and the image is drawn as Fusion draws it through clips
    // that leave the middle out. In bands of BandHeight lines, none drawn twice.
    const std::optional<QColor> tint = middleTint();
    const QRect image = tint ? imageRect(frame) : QRect();
    const QRect middle = image.adjusted(ImageMargin, ImageMargin, -ImageMargin, -ImageMargin);
    const QPixmap pixmap = image.isValid() ? QPixmap(FusionGroupBoxImage, "png") : QPixmap();
    // BandHeight lines of the device
    const int height = qMax(1, int(BandHeight / painter.device()->devicePixelRatioF()));
    for (int top = area.top(); top <= area.bottom(); top += height) {
        const QRect band(area.left(), top, area.width(), height);
        for (const QRect &piece : QRegion(band).subtracted(QRegion(middle))) {
            painter.setClipRect(piece);
            if (pixmap.isNull())
                painter.drawPrimitive(QStyle::PE_FrameGroupBox, frame);
            else if (piece.intersects(image))
                qDrawBorderPixmap(&painter, image, QMargins(ImageMargin, ImageMargin, ImageMargin,
                                                            ImageMargin),
                                  pixmap);
        }
        painter.setClipping(false);
        if (const QRect filled = band & middle; !filled.isEmpty())
            painter.fillRect(filled, *tint);
    }
}

QRect FrameGroupBox::imageRect(const QStyleOptionFrame &frame) const
{
    // Where Qt 6.4's Fusion places the image: below the title.
    static const bool placedAsKnown = [] {
        const QVersionNumber qt = QLibraryInfo::version();
        return qt.majorVersion() == 6 && qt.minorVersion() == 4;
    }();
    if (!placedAsKnown)
        return {};
    const int topMargin =
        (isCheckable() || !title().isEmpty()
             ? qMax(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &frame, this),
                    frame.fontMetrics.height())
             : 0) +
        3;
    return frame.rect.adjusted(0, topMargin, 0, 0);
}

std::optional<QColor> FrameGroupBox::middleTint()
{
    // The image's middle and the ring of pixels around it that smooth scaling reads.
    static const std::optional<QColor> tint = []() -> std::optional<QColor> {
        const QImage image = QPixmap(FusionGroupBoxImage, "png")
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.width() <= 12 || image.height() <= 12)
            return std::nullopt;
        const QRgb first = reinterpret_cast<const QRgb *>(image.constScanLine(5))[5];
        for (int y = 5; y < image.height() - 5; ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 5; x < image.width() - 5; ++x)
                if (row[x] != first)
                    return std::nullopt;
        }
        return QColor::fromRgba(qUnpremultiply(first));
    }();
    return tint;
}

PanelLabel::PanelLabel(QWidget *parent) : QLabel(parent) {}

void PanelLabel::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().brush(backgroundRole()));
    }
    QLabel::paintEvent(event);
}
