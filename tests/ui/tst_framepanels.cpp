// SPDX-License-Identifier: GPL-3.0-or-later
// The design window's frames and result labels paint themselves in their own way (the frame
// in bands, the label's background in its own paint): they must look exactly as a plain
// QGroupBox with auto-filled labels does, in a light and a dark palette, at several fonts,
// and after the palette changes under them.

#include "FramePanels.h"
#include "UiFixture.h"

#include <QApplication>
#include <QGridLayout>
#include <QImage>
#include <QStyle>
#include <QTest>

namespace {

// A frame as tall as the design window's: nine rows of a caption and a framed result.
QWidget *makeFrame(bool own, const QFont &font)
{
    auto *window = new QWidget;
    window->setFont(font);
    auto *layout = new QGridLayout(window);
    QGroupBox *frame = own ? new FrameGroupBox(QStringLiteral("Izlazni podaci"))
                           : new QGroupBox(QStringLiteral("Izlazni podaci"));
    QFont bold = font;
    bold.setBold(true);
    frame->setFont(bold);
    layout->addWidget(frame);
    auto *grid = new QGridLayout(frame);
    for (int row = 0; row < 9; ++row) {
        grid->addWidget(new QLabel(QStringLiteral("Broj navojaka po voltu:")), row, 0);
        QLabel *result = own ? new PanelLabel : new QLabel;
        result->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        if (!own)
            result->setAutoFillBackground(true);
        result->setBackgroundRole(QPalette::Base);
        result->setForegroundRole(QPalette::Text);
        result->setText(row % 2 ? QStringLiteral("1234.5") : QString());
        result->setFixedSize(81, 21);
        grid->addWidget(result, row, 1);
    }
    window->adjustSize();
    return window;
}

QString firstDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes %1x%2 and %3x%4")
            .arg(a.width())
            .arg(a.height())
            .arg(b.width())
            .arg(b.height());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("pixel %1,%2: %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16)
                    .arg(b.pixel(x, y), 8, 16);
    return {};
}

} // namespace

class tst_FramePanels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QApplication::setStyle(QStringLiteral("fusion")); }
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

    void sameAsPlainWidgets_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("points");
        QTest::addColumn<qreal>("ratio"); // device pixels per pixel
        QTest::newRow("light 9 pt") << false << 9 << 1.0;
        QTest::newRow("light 13 pt") << false << 13 << 1.0;
        QTest::newRow("dark 11 pt") << true << 11 << 1.0;
        QTest::newRow("light 9 pt, ratio 2") << false << 9 << 2.0;
        QTest::newRow("light 11 pt, ratio 1.5") << false << 11 << 1.5;
    }

    void sameAsPlainWidgets()
    {
        QFETCH(bool, dark);
        QFETCH(int, points);
        QFETCH(qreal, ratio);
        if (dark)
            QApplication::setPalette(darkPalette());
        const QFont font(QStringLiteral("DejaVu Sans"), points);
        std::unique_ptr<QWidget> plain(makeFrame(false, font));
        std::unique_ptr<QWidget> own(makeFrame(true, font));
        QVERIFY(plain->height() > 200); // tall enough for several bands
        QString difference = firstDifference(render(plain.get(), ratio), render(own.get(), ratio));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));

        // The desktop switches between light and dark while the window is open.
        QApplication::setPalette(dark ? QApplication::style()->standardPalette() : darkPalette());
        difference = firstDifference(render(plain.get(), ratio), render(own.get(), ratio));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

private:
    static QImage render(QWidget *window, qreal ratio)
    {
        QImage image(window->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        window->render(&image);
        return image;
    }
};

NAMOTIX_UI_TEST_MAIN(tst_FramePanels)
#include "tst_framepanels.moc"
