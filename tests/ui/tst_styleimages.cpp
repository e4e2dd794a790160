// SPDX-License-Identifier: GPL-3.0-or-later
// The style's images put into the pixmap cache at start-up: Qt must find them there under the
// key it looks them up by (else it decodes the file again, asking every image plug-in), and
// they must look exactly as Qt's own loading makes them.

#include "StyleImages.h"
#include "UiFixture.h"

#include <QApplication>
#include <QFileInfo>
#include <QPixmap>
#include <QPixmapCache>
#include <QTest>

class tst_StyleImages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QApplication::setStyle(QStringLiteral("fusion")); }
    void init() { QPixmapCache::clear(); }

    void groupBoxFrameComesFromTheCache()
    {
        QVERIFY(QFileInfo::exists(FusionGroupBoxImage));
        PrimeStyleImages();
        QPixmap primed;
        QVERIFY(QPixmapCache::find(PixmapCacheKey(QFileInfo(FusionGroupBoxImage)), &primed));

        const QPixmap asTheStyleLoadsIt(FusionGroupBoxImage);

        QCOMPARE(asTheStyleLoadsIt.cacheKey(), primed.cacheKey());
    }

    void groupBoxFrameLooksAsQtLoadsIt()
    {
        const QImage loadedByQt = QPixmap(FusionGroupBoxImage).toImage(); // cache still empty
        QVERIFY(!loadedByQt.isNull());
        QPixmapCache::clear();
        PrimeStyleImages();

        const QImage primed = QPixmap(FusionGroupBoxImage).toImage();

        QCOMPARE(primed.format(), loadedByQt.format());
        QCOMPARE(primed, loadedByQt);
    }

    // This Qt is the one the program was built with: its image is taken as compiled in.
    void builtInImageIsThisQtsOwn()
    {
        const QImage builtIn = BuiltInFusionGroupBoxImage(QFileInfo(FusionGroupBoxImage));
        QVERIFY(!builtIn.isNull());
        QCOMPARE(builtIn, QPixmap(FusionGroupBoxImage).toImage().convertToFormat(builtIn.format()));
    }
};

NAMOTIX_UI_TEST_MAIN(tst_StyleImages)
#include "tst_styleimages.moc"
