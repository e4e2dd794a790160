// SPDX-License-Identifier: GPL-3.0-or-later
// A group box and a framed label that Qt's raster engine paints on its quick path.
//
// Qt fills a tall area through a clip that is not one rectangle, or scales an image with
// smooth filtering, span by span; from about a hundred lines on it shares that work out to
// its global thread pool, which starts a thread per core at the first paint. Fusion's group
// box frame is a stretched image, and an opaque child (an auto-filled label) punches a hole
// into its parent's clip. These two classes look exactly as QGroupBox and an auto-filled
// QLabel do, without either.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <optional>

class QStyleOptionFrame;
class QStylePainter;

// A group box that paints its stretched frame image a few lines at a time, the image's even
// middle filled as a colour.
class FrameGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit FrameGroupBox(const QString &title, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintFrame(QStylePainter &painter, const QStyleOptionFrame &frame, const QRect &area);
    // Where the style draws its frame image; empty where that is not known.
    QRect imageRect(const QStyleOptionFrame &frame) const;
    // The one colour of the frame image's middle, if it has one.
    static std::optional<QColor> middleTint();

    // Qt shares out fills of about a hundred lines of the device and more.
    static constexpr int BandHeight = 64;
    // The image's border: corners drawn as they are, edges stretched along, the rest filled.
    static constexpr int ImageMargin = 6;
};

// A label that fills itself with the brush of its background role, as auto-fill does, but
// in its own paint, so its parent's clip stays a rectangle.
class PanelLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PanelLabel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
