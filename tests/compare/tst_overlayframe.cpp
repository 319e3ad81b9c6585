/*
 * Checks a frame that lays an overlay picture over a reference in one graphics scene. Pictures go
 * in either as a pair through setImages, which stretches the overlay to the reference, or one at a
 * time through setImage, where 1 is the reference and 2 the overlay, fitted in proportion. The
 * reference has to be placed first, since its size decides the overlay's. The remaining tests
 * cover the limits of zoom and rotation, the full-screen signal, refitting, the contrast tint and
 * the saved notice, mostly by reading the scene's items or rendering it.
 */
#include "app/BrelvantaResources.h"
#include "compare/OverlayComparisonFrame.h"

#include <QGraphicsColorizeEffect>
#include <QGraphicsOpacityEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

QPixmap filled(QSize size, QColor colour)
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

} // namespace

class TestOverlayFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initBrelvantaResources(); }

    void overlayIsStretchedToTheReference()
    {
        OverlayComparisonFrame frame;
        QPixmap reference = filled(QSize(200, 100), Qt::red);
        QPixmap overlay = filled(QSize(50, 50), Qt::green);
        // The pixmaps are passed by pointer and the overlay is rewritten in place: the caller's 50
        // by 50 picture comes back as 200 by 100, proportions not kept.
        frame.setImages(&reference, &overlay);
        QCOMPARE(overlay.size(), QSize(200, 100));
        QCOMPARE(frame.overlayItem()->pixmap().size(), QSize(200, 100));
        // The origin is the middle of the stretched overlay, so turning and scaling leave its
        // centre in place.
        QCOMPARE(frame.overlayItem()->transformOriginPoint(), QPointF(100, 50));
        auto *opacity = qobject_cast<QGraphicsOpacityEffect *>(frame.overlayItem()->graphicsEffect());
        QVERIFY(opacity);
        QCOMPARE(opacity->opacity(), 0.5);
        // Opacity and scale are given in percent and stored as fractions: 80 becomes 0.8 and 150
        // becomes 1.5. The effect fetched earlier must still be the one in use.
        frame.setOpacity(80);
        QCOMPARE(opacity->opacity(), 0.8);
        frame.setRotation(30);
        frame.setScale(150);
        QCOMPARE(frame.overlayItem()->rotation(), 30.0);
        QCOMPARE(frame.overlayItem()->scale(), 1.5);
    }

    void overlayFittedInTheOverlayWindowWay()
    {
        OverlayComparisonFrame frame;
        QPixmap reference = filled(QSize(200, 100), Qt::red);
        frame.setImage(&reference, 1);
        QVERIFY(!frame.overlayInScene());
        frame.setOpacity(10); // nothing to change, nothing touched
        QPixmap overlay = filled(QSize(100, 100), Qt::green);
        frame.setImage(&overlay, 2);
        QCOMPARE(overlay.size(), QSize(100, 100));
        QVERIFY(frame.overlayInScene());
        QPixmap second = filled(QSize(400, 100), Qt::blue);
        frame.setImage(&second, 2);
        // Fitting takes the smaller ratio: 400 by 100 into 200 by 100 gives 0.5 and 1, so the
        // result is 200 by 50. The 100 by 100 overlay before it already filled the height and kept
        // its size.
        QCOMPARE(second.size(), QSize(200, 50));
        // One overlay only.
        int pixmaps = 0;
        for (QGraphicsItem *item : frame.view()->scene()->items())
            pixmaps += item->type() == QGraphicsPixmapItem::Type;
        // The reference and the newest overlay make two. A third would mean that the replaced
        // overlay was left in the scene.
        QCOMPARE(pixmaps, 2);
        frame.clearOverlay();
        QVERIFY(!frame.overlayInScene());
        // Opacity may be set with no overlay left, just as before the first one came.
        frame.setOpacity(30);
        frame.clearScene();
        QVERIFY(frame.referenceImage().isNull());
        QVERIFY(frame.view()->scene()->items().isEmpty());
    }

    void zoomAndRotationEdits_data()
    {
        QTest::addColumn<QString>("zoomText");
        QTest::addColumn<QString>("rotationText");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("rotation");
        QTest::newRow("in range") << "6.25" << "-180" << 6.25 << -180;
        // 6.25 is the lowest zoom accepted. A value out of range falls back to its default, 100
        // for zoom and 0 for rotation, without disturbing the other field.
        QTest::newRow("zoom too small") << "6.24" << "10" << 100.0 << 10;
        QTest::newRow("rotation too far") << "300" << "200" << 300.0 << 0;
    }

    void zoomAndRotationEdits()
    {
        QFETCH(QString, zoomText);
        QFETCH(QString, rotationText);
        QFETCH(double, zoom);
        QFETCH(int, rotation);
        OverlayComparisonFrame frame;
        frame.show();
        frame.zoomEdit()->setText(zoomText);
        frame.rotationEdit()->setText(rotationText);
        // Return in the zoom field applies both fields, as the rotation field gets no key of its
        // own.
        QTest::keyClick(frame.zoomEdit(), Qt::Key_Return);
        QCOMPARE(frame.zoom(), zoom);
        QCOMPARE(frame.viewRotation(), rotation);
    }

    void zoomOutStopsAtTen()
    {
        OverlayComparisonFrame frame;
        for (int i = 0; i < 20; ++i)
            frame.zoomOut();
        // Stepping stops at 10, although a typed zoom may go down to 6.25.
        QCOMPARE(frame.zoom(), 10.0);
    }

    void escapeAsksToLeaveFullScreen()
    {
        OverlayComparisonFrame frame;
        frame.show();
        QSignalSpy exit(&frame, &OverlayComparisonFrame::exitFullScreenClicked);
        QTest::keyClick(&frame, Qt::Key_Escape);
        // The frame only announces the wish to leave; its owner has to act on the signal.
        QCOMPARE(exit.size(), 1);
        QVERIFY(frame.exitButton()->isHidden());
        frame.showFullScreenButtons(true);
        QVERIFY(!frame.exitButton()->isHidden());
        QVERIFY(frame.fitButton()->isChecked());
    }

    void fitPutsADraggedOverlayBack()
    {
        OverlayComparisonFrame frame;
        frame.resize(400, 300);
        frame.show();
        QPixmap reference = filled(QSize(200, 100), Qt::red);
        QPixmap overlay = filled(QSize(200, 100), Qt::green);
        frame.setImages(&reference, &overlay);
        // The position chosen by the frame is the one both fitInView and changeSettings must
        // restore after a drag.
        const QPointF placed = frame.overlayItem()->pos();
        frame.overlayItem()->setPos(placed + QPointF(40, 20));
        frame.fitInView();
        QCOMPARE(frame.overlayItem()->pos(), placed);
        frame.overlayItem()->setPos(placed + QPointF(5, 5));
        frame.changeSettings();
        QCOMPARE(frame.overlayItem()->pos(), placed);
    }

    void contrastTintsOnlyTheReference()
    {
        OverlayComparisonFrame frame;
        frame.resize(300, 200);
        frame.show();
        QPixmap reference = filled(QSize(100, 100), QColor(128, 128, 128));
        QPixmap overlay = filled(QSize(100, 100), Qt::white);
        frame.setImages(&reference, &overlay);
        // At opacity 0 the white overlay adds nothing to the render, so the pixel read is the
        // reference's alone.
        frame.setOpacity(0);
        frame.allowContrast(true);
        QImage shot(100, 100, QImage::Format_RGB32);
        QPainter painter(&shot);
        frame.view()->scene()->render(&painter, QRectF(0, 0, 100, 100), QRectF(0, 0, 100, 100));
        // The painter has to finish with the image before its pixels are read.
        painter.end();
        const QColor centre = shot.pixelColor(50, 50);
        // The grey has equal channels, so blue leading red and green by more than 60 can come only
        // from the tint.
        QVERIFY2(centre.blue() > centre.red() + 60 && centre.blue() > centre.green() + 60, qPrintable(centre.name()));
        frame.allowContrast(false);
        // Wipes the tinted render, so that the second check cannot pass on pixels left from the
        // first.
        shot.fill(Qt::black);
        QPainter again(&shot);
        frame.view()->scene()->render(&again, QRectF(0, 0, 100, 100), QRectF(0, 0, 100, 100));
        again.end();
        QCOMPARE(shot.pixelColor(50, 50), QColor(128, 128, 128));
    }

    void savedNoticeGoesWithTheScene()
    {
        OverlayComparisonFrame frame;
        frame.show();
        QPixmap reference = filled(QSize(100, 100), Qt::white);
        frame.setImage(&reference, 1);
        frame.showImageSaved();
        // One item is the picture and one the notice.
        QCOMPARE(frame.view()->scene()->items().size(), 2);
        // Setting a reference empties the scene, notice included. The removal that follows must
        // then find nothing to remove and leave the new picture alone.
        frame.setImage(&reference, 1);
        frame.removeImageSavedText(); // the notice went with the old scene
        QCOMPARE(frame.view()->scene()->items().size(), 1);
        // The notice must still work in the usual order afterwards, shown and then taken away.
        frame.showImageSaved();
        frame.removeImageSavedText();
        QCOMPARE(frame.view()->scene()->items().size(), 1);
    }
};

QTEST_MAIN(TestOverlayFrame)
#include "tst_overlayframe.moc"
