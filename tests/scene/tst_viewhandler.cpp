/*
 * Drives the graphics view through its public calls, button clicks and wheel events, then compares
 * its state, its signals and the calls that arrive at a recording scene. Two scene subclasses
 * write each adjustment they receive into a string list, so a test checks forwarding by comparing
 * lists. A fresh environment, data object, scene and view are built around each test function, so
 * zoom, selection and dialog changes don't carry over. The last test works differently: it paints
 * one ordinary scene with this view and with a plain QGraphicsView and expects identical pixels.
 */
#include "RecordingSceneHost.h"
#include "TestEnvironment.h"

#include "items/BrelvantaSimpleLineItem.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/BrelvantaViewHandler.h"
#include "scene/ContrastAdjustment.h"
#include "scene/SceneData.h"
#include "scene/ShownPictureItem.h"

#include <QGraphicsRectItem>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <memory>

namespace {

// A measurement scene that records the adjustments handed to it.
class AdjustedScene : public BrelvantaMeasurementsHandler
{
public:
    using BrelvantaMeasurementsHandler::BrelvantaMeasurementsHandler;

    // One entry a call, in order of arrival. arg() formats a bool as a number, so
    // flipVertical(false) is kept as "flipVertical 0".
    QStringList calls;

    void flipHorizontal(bool on) override { calls << QStringLiteral("flipHorizontal %1").arg(on); }
    void flipVertical(bool on) override { calls << QStringLiteral("flipVertical %1").arg(on); }
    void blackAndWhite(bool on) override { calls << QStringLiteral("blackAndWhite %1").arg(on); }
    void clahe(bool on) override { calls << QStringLiteral("clahe %1").arg(on); }
    void changeBrightnessAndContrast(int b, int c) override
    {
        calls << QStringLiteral("brightnessAndContrast %1 %2").arg(b).arg(c);
    }
};

// Any other scene: the live scene takes no enhanced contrast.
class OtherScene : public BrelvantaSceneHandler
{
public:
    using BrelvantaSceneHandler::BrelvantaSceneHandler;

    QStringList calls;

    void flipHorizontal(bool on) override { calls << QStringLiteral("flipHorizontal %1").arg(on); }
    void deleteScene() override {}

protected:
    // The empty bodies don't call the base class, so mouse events end here and reach no item.
    void mousePressEvent(QGraphicsSceneMouseEvent *) override {}
    void mouseMoveEvent(QGraphicsSceneMouseEvent *) override {}
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *) override {}
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *) override {}
};

// Sends one wheel turn straight to the viewport, since a scroll area takes its wheel events from
// there. The position is in viewport coordinates, and the delta goes in as the vertical angle,
// where 120 is one notch of an ordinary wheel.
void wheel(QGraphicsView *view, QPoint position, int delta)
{
    QWheelEvent event(QPointF(position), QPointF(view->viewport()->mapToGlobal(position)), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &event);
}

} // namespace

// Qt Test runs the private slots by name: init() before and cleanup() after each test function and
// each data row, and a slot ending in _data supplies the rows for the test it is named after.
class TestViewHandler : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_env;
    // Scene and host are both given this object's address, so it is reset by assignment and stays
    // in place while they live.
    SceneData m_data;
    std::unique_ptr<AdjustedScene> m_scene;
    std::unique_ptr<BrelvantaViewHandler> m_view;

private slots:
    void init()
    {
        // The environment comes first and goes last, so that scene and view exist only inside it.
        m_env = std::make_unique<TestEnvironment>();
        m_data = SceneData();
        m_scene = std::make_unique<AdjustedScene>(nullptr, &m_data);
        m_scene->setHost(std::make_unique<RecordingSceneHost>(&m_data));
        m_scene->setSceneRect(0, 0, 640, 480);
        m_view = std::make_unique<BrelvantaViewHandler>(m_scene.get());
    }

    void cleanup()
    {
        // The reverse of init(): the view was built on a raw pointer to the scene and goes before
        // it, and the scene holds a pointer into the environment's lifetime no longer than the
        // environment lasts.
        m_view.reset();
        m_scene.reset();
        m_env.reset();
    }

    void construction()
    {
        QVERIFY(m_view->parent() == nullptr);
        QCOMPARE(m_view->styleSheet(), QStringLiteral(" background-color: rgba(255, 255, 255, 0); border: 0px"));
        QVERIFY(m_view->adjustmentDialog);
        QVERIFY(m_view->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(m_view->renderHints() & QPainter::Antialiasing);
        QVERIFY(m_view->renderHints() & QPainter::SmoothPixmapTransform);
        QVERIFY(!m_view->zoomControls);

        // Handing over the scene also takes its rectangle: 640 by 480 from the origin gives a
        // centre of (320, 240).
        m_view->setThisScene(m_scene.get());
        QCOMPARE(m_view->sceneRect(), QRectF(0, 0, 640, 480));
        QCOMPARE(m_view->sceneCentre, QPointF(320, 240));
    }

    void zoomInLimit()
    {
        m_view->createZoomControls();
        QCOMPARE(m_view->zoomControls->pos(), QPoint(10, 10));
        QCOMPARE(m_view->zoomField->text(), QStringLiteral("100%"));
        QVERIFY(m_view->zoomField->isReadOnly());
        QSignalSpy zooms(m_view.get(), &BrelvantaViewHandler::changeZoom);
        // Each click adds ten points, so 310 clicks lead from 100 to 3200 percent, which is a
        // scale of 32.
        for (int i = 0; i < 310; ++i)
            m_view->zoomInButton->click();
        QCOMPARE(m_view->zoomPercent, 3200.0);
        QCOMPARE(zooms.size(), 310);
        QCOMPARE(zooms.last().first().toDouble(), 3200.0);
        // At the limit a click changes nothing and emits no signal, so the count stays at 310.
        m_view->zoomInButton->click();
        QCOMPARE(m_view->zoomPercent, 3200.0);
        QCOMPARE(zooms.size(), 310);
        QCOMPARE(m_view->transform().m11(), 32.0);
    }

    void zoomOutLimit()
    {
        m_view->createZoomControls();
        QSignalSpy zooms(m_view.get(), &BrelvantaViewHandler::changeZoom);
        // Nine steps of ten points lead from 100 down to 10 percent. The tenth click is ignored
        // without a signal.
        for (int i = 0; i < 9; ++i)
            m_view->zoomOutButton->click();
        QCOMPARE(m_view->zoomPercent, 10.0);
        m_view->zoomOutButton->click();
        QCOMPARE(m_view->zoomPercent, 10.0);
        QCOMPARE(zooms.size(), 9);
        QCOMPARE(m_view->zoomField->text(), QStringLiteral("10%"));
    }

    void mirroredZoom()
    {
        m_view->createZoomControls();
        // The signs are kept apart from the zoom factor: -1 and 1 with a factor of 1.5 give scales
        // of -1.5 and 1.5, while the field still reads a positive 150%.
        m_view->setScaleSigns(-1, 1);
        m_view->setZoomFactor(1.5);
        QCOMPARE(m_view->transform(), QTransform::fromScale(-1.5, 1.5));
        QCOMPARE(m_view->zoomField->text(), QStringLiteral("150%"));

        m_view->removeZoomControls();
        QVERIFY(!m_view->zoomControls && !m_view->zoomField && !m_view->zoomInButton && !m_view->zoomOutButton);
        m_view->zoomIn(); // without controls: nothing
        // A second removal must be harmless, as all four pointers are already null.
        m_view->removeZoomControls();
    }

    void wheelIsReported()
    {
        m_view->resize(640, 480);
        auto *line = new BrelvantaSimpleLineItem(QPen(), QFont(), QBrush(), 1, m_scene.get());
        // Something must be selected beforehand, or the later check for an empty selection would
        // prove nothing.
        m_scene->selectedItems << line;
        QSignalSpy reports(m_view.get(), &BrelvantaViewHandler::zoomWheel);
        QSignalSpy scrolls(m_scene.get(), &BrelvantaMeasurementsHandler::scrollingDown);

        wheel(m_view.get(), QPoint(30, 40), 120);
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.first().at(0).toPoint(), QPoint(30, 40));
        // The signal carries the same point twice: in the view's own coordinates and in those of
        // its parent.
        QCOMPARE(reports.first().at(1).toPoint(), m_view->mapToParent(QPoint(30, 40)));
        QCOMPARE(reports.first().at(2).toInt(), 120);
        QVERIFY(m_scene->selectedItems.isEmpty());
        QCOMPARE(scrolls.size(), 1);

        // With zoom controls the wheel does nothing at all.
        m_view->createZoomControls();
        wheel(m_view.get(), QPoint(300, 300), -120);
        QCOMPARE(reports.size(), 1);
        QCOMPARE(m_view->zoomPercent, 100.0);
    }

    void adjustmentsReachTheScene()
    {
        m_view->flipHorizontal(true);
        m_view->flipVertical(false);
        m_view->blackAndWhite(true);
        m_view->clahe(true);
        m_view->changeBrightnessAndContrast(-20, 140);
        QCOMPARE(m_scene->calls, (QStringList{"flipHorizontal 1", "flipVertical 0", "blackAndWhite 1", "clahe 1",
                                              "brightnessAndContrast -20 140"}));

        OtherScene other(nullptr, &m_data);
        m_view->setThisScene(&other);
        m_view->flipHorizontal(true);
        m_view->clahe(true);
        QCOMPARE(other.calls, QStringList{"flipHorizontal 1"});
        // Still the five calls from above: after the switch nothing goes to the earlier scene any
        // more, not even the contrast call that the new one doesn't take.
        QCOMPARE(m_scene->calls.size(), 5);
        // The local scene ends with this function while the view lives on until cleanup(), so the
        // view lets go of it first.
        m_view->setScene(nullptr);
    }

    void adjustmentDialog()
    {
        QSignalSpy checked(m_view.get(), &BrelvantaViewHandler::claheCheckedChanged);
        m_view->notifyClaheChecked(true);
        QCOMPARE(checked.size(), 1);

        m_view->removeAdjustment();
        QVERIFY(!m_view->adjustmentDialog);
        // Without a dialog these do nothing.
        m_view->showAdjustment();
        m_view->resetAdjustment();
        m_view->setClaheChecked(true);

        // A removed dialog can be made again, and the new one belongs to the view as its child.
        m_view->newAdjustment();
        QVERIFY(m_view->adjustmentDialog);
        QCOMPARE(m_view->adjustmentDialog->parentWidget(), m_view.get());
    }

    // The view fills its background brush only around a still picture or
    // the live frame (a plain pixmap item, scaled up when made smaller),
    // and looks exactly as a view that fills it everywhere first: at zooms
    // that end the picture inside a pixel, mirrored, and with a picture
    // that lets the background through or is not at the bottom. Nothing is
    // left unpainted (the viewport paints opaque, as the window's do).
    void backgroundIsFilledAroundThePicture_data()
    {
        // Names and types of the columns must match the QFETCH lines of the test. At 0.7734 the
        // 203 by 151 picture becomes about 157.0 by 116.8 pixels, which just fits the 160 by 117
        // view with its lower or upper edge inside a pixel.
        QTest::addColumn<QTransform>("zoom");
        QTest::addColumn<QString>("picture");
        QTest::newRow("fitted, edges inside pixels") << QTransform::fromScale(0.7734, 0.7734) << "plain";
        QTest::newRow("smaller than the view") << QTransform::fromScale(0.31, 0.29) << "plain";
        QTest::newRow("larger than the view") << QTransform::fromScale(1.7, 1.7) << "plain";
        QTest::newRow("mirrored") << QTransform::fromScale(-0.55, 0.61) << "plain";
        QTest::newRow("see-through") << QTransform::fromScale(0.5, 0.5) << "alpha";
        QTest::newRow("half opaque") << QTransform::fromScale(0.5, 0.5) << "faded";
        QTest::newRow("hidden") << QTransform::fromScale(0.5, 0.5) << "hidden";
        QTest::newRow("over another item") << QTransform::fromScale(0.5, 0.5) << "over";
        QTest::newRow("live frame") << QTransform::fromScale(0.7734, 0.7734) << "live";
        QTest::newRow("live frame made smaller") << QTransform::fromScale(0.41, 0.41) << "live smaller";
    }

    void backgroundIsFilledAroundThePicture()
    {
        QFETCH(QTransform, zoom);
        QFETCH(QString, picture);
        QImage pixels(203, 151, picture == "alpha" ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        // The fixed seed gives the same noise in each run. Both formats use four bytes a pixel, so
        // the buffer is filled as 32-bit words, and only the "alpha" picture keeps its random
        // opacity.
        QRandomGenerator(5).fillRange(reinterpret_cast<quint32 *>(pixels.bits()), int(pixels.sizeInBytes() / 4));
        // RGB32 holds 0xff in its unused byte; a picture with other bytes there
        // is none Qt makes, and blends differently from run to run.
        if (pixels.format() == QImage::Format_RGB32) {
            quint32 *words = reinterpret_cast<quint32 *>(pixels.bits());
            for (qsizetype i = 0; i < pixels.sizeInBytes() / 4; ++i)
                words[i] |= 0xff000000u;
        }
        QGraphicsScene scene;
        scene.setSceneRect(0, 0, pixels.width(), pixels.height());
        QGraphicsPixmapItem *shown = nullptr;
        if (picture.startsWith(QLatin1String("live"))) {
            // As the live scene shows a frame: plain, over the frame's whole area.
            const int reduction = picture == "live smaller" ? 2 : 1;
            // Integer division makes the smaller frame 101 by 75. Scaled by 2 it spans 202 by 150
            // of the 203 by 151 scene, so a narrow strip at the right and bottom is left to the
            // background.
            shown = new QGraphicsPixmapItem(QPixmap::fromImage(
                pixels.copy(0, 0, pixels.width() / reduction, pixels.height() / reduction)));
            shown->setScale(reduction);
        } else {
            shown = new ShownPictureItem(QPixmap::fromImage(pixels));
            shown->setTransformationMode(Qt::SmoothTransformation);
        }
        // The scene owns the item from here on, so nothing deletes it by hand.
        scene.addItem(shown);
        shown->setVisible(picture != "hidden");
        shown->setOpacity(picture == "faded" ? 0.5 : 1.0);
        if (picture == "over") {
            // Lies below the picture through its lower z value, so the picture is no longer the
            // bottom item.
            auto *under = scene.addRect(QRectF(40, 30, 100, 80), Qt::NoPen, Qt::red);
            under->setZValue(-1);
        }
        // Gives either view the same settings, size and zoom, so that a difference in the images
        // can only come from the view class.
        const auto painted = [&scene, &zoom](QGraphicsView *view) {
            view->setStyleSheet(QStringLiteral(" background-color: rgba(255, 255, 255, 0); border: 0px"));
            view->setScene(&scene);
            view->setBackgroundBrush(QColor(171, 168, 168));
            view->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view->setTransform(zoom);
            view->resize(160, 117);
            // Qt then doesn't clear the viewport before painting, so a spot the view leaves out
            // isn't hidden by an automatic fill.
            view->viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
            view->show();
            // QVERIFY can't be used in a lambda that returns a value. The null image returned
            // instead fails the size check or the final comparison.
            if (!QTest::qWaitForWindowExposed(view))
                return QImage();
            QImage shownPixels(view->viewport()->size(), QImage::Format_RGB32);
            // A colour the scene and background don't use: a pixel nobody paints stays magenta.
            shownPixels.fill(Qt::magenta);
            view->viewport()->render(&shownPixels);
            return shownPixels;
        };
        // Both views are declared after the scene and are therefore destroyed before it.
        BrelvantaViewHandler view(&scene);
        QGraphicsView filledFirst;
        const QImage shownByView = painted(&view);
        const QImage shownFilledFirst = painted(&filledFirst);
        QCOMPARE(shownByView.size(), QSize(160, 117));
        // Checks the reference itself, as two images left equally unpainted would compare equal.
        QCOMPARE(shownFilledFirst.pixelColor(0, 0) == QColor(Qt::magenta), false);
        QVERIFY(shownByView == shownFilledFirst);
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this .cpp and not in
// a header.
QTEST_MAIN(TestViewHandler)
#include "tst_viewhandler.moc"
