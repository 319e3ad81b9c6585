/*
 * Checks a window that shows a reference picture beside a live view it only borrows. The tests
 * build a LiveSide, hand its view over with attachLiveImage, then drive the window by clicks,
 * keys, drops or direct calls and read back sizes, zoom, scroll bars and signals. Attaching comes
 * first, because the frame size given there sets the proportions a reference picture is judged by.
 * The sync button switches between two views that zoom and pan alone and two that move together.
 * The QTRY_ macros wait where a result needs the event loop, while a plain QCOMPARE expects it at
 * once.
 */
#include "FakePrompt.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "compare/CompareSceneHandler.h"
#include "compare/CompareToolButton.h"
#include "compare/LiveComparisonView.h"
#include "compare/LiveComparisonWidget.h"
#include "scene/BrelvantaViewHandler.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

QImage plain(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // A QImage made from a size alone has undefined pixels, so it must be filled before it is
    // compared or saved.
    image.fill(Qt::darkYellow);
    return image;
}

// The main window's live view as the window borrows it: a view of a scene
// of the frame's size, inside a holder.
struct LiveSide
{
    explicit LiveSide(QSize frame) : scene(0, 0, frame.width(), frame.height())
    {
        scene.addRect(scene.sceneRect(), QPen(Qt::red), QBrush(Qt::gray));
        view = new BrelvantaViewHandler(&scene);
        // Starts the view as a child of the holder, so that attaching it really moves it from one
        // parent to another.
        view->setParent(&holder);
    }
    // Deletes the view only when it has no parent. With a parent, that widget deletes it, and if
    // it is already gone the QPointer reads null, so it is never deleted twice.
    ~LiveSide()
    {
        if (view && !view->parent())
            delete view;
    }
    // Members are destroyed in reverse order: the holder goes before the scene and takes a child
    // view with it while the scene still exists. Keep the scene declared first.
    QGraphicsScene scene;
    QWidget holder;
    QPointer<BrelvantaViewHandler> view;
};

} // namespace

class TestLiveComparison : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initBrelvantaResources(); }

    void sizesFollowTheFrame_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSizeF>("sceneSize");
        QTest::addColumn<QSize>("liveSize");
        // The scene and the live view are scaled separately but keep the frame's proportions. 1920
        // by 1080 is halved for the scene and quartered for the view, 1600 by 1200 is quartered
        // for both, and 2000 by 1500 is halved for the scene but cut to a fifth for the view.
        QTest::newRow("full HD") << QSize(1920, 1080) << QSizeF(960, 540) << QSize(480, 270);
        QTest::newRow("4:3") << QSize(1600, 1200) << QSizeF(400, 300) << QSize(400, 300);
        QTest::newRow("2000 wide") << QSize(2000, 1500) << QSizeF(1000, 750) << QSize(400, 300);
    }

    void sizesFollowTheFrame()
    {
        QFETCH(QSize, frame);
        QFETCH(QSizeF, sceneSize);
        QFETCH(QSize, liveSize);
        TestEnvironment env;
        // Locals go in reverse order, so the window is destroyed before the live side it borrows
        // from, and the environment last. The other tests keep the same order.
        LiveSide live(frame);
        LiveComparisonWidget window;
        window.attachLiveImage(live.view, frame.width(), frame.height());
        QCOMPARE(window.windowTitle(), QStringLiteral("Compare Live Window"));
        QCOMPARE(window.referenceScene()->sceneRect().size(), sceneSize);
        QCOMPARE(live.view->size(), liveSize);
        QCOMPARE(live.view->parentWidget(), &window);
        // The placeholder is black in the frame's proportions.
        QCOMPARE(double(window.referencePicture().width()) / window.referencePicture().height(),
                 double(frame.width()) / frame.height());

        // Shown, both views take the same height; closing gives the view back.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(1200, 700);
        QTRY_COMPARE(live.view->height(), window.referenceView()->height());
        // The spy has to exist before the action is triggered, since it records only signals sent
        // after it is connected.
        QSignalSpy destroyed(&window, &LiveComparisonWidget::destroySignal);
        window.closeAction()->trigger();
        QCOMPARE(destroyed.count(), 1);
        QVERIFY(live.view);
        // The view must have left the window's widget tree, or it would be deleted along with the
        // window.
        QVERIFY(!window.isAncestorOf(live.view));
        QVERIFY(!live.view->zoomControls);
    }

    // A file dropped from a file manager is the reference shown, not the
    // picture selected in the browser, which the main window names in
    // answer to the window's signal.
    void droppedFileIsShown()
    {
        TestEnvironment env;
        FakePrompt prompt;
        LiveSide live(QSize(1920, 1080));
        LiveComparisonWidget window;
        window.attachLiveImage(live.view, 1920, 1080);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString dropped = env.root() + QStringLiteral("/dropped.png");
        const QString selected = env.root() + QStringLiteral("/selected.png");
        QImage red = plain(QSize(640, 360));
        // Both files are 640 by 360, so size cannot tell them apart. Red against dark yellow is
        // what shows which one was loaded.
        red.fill(Qt::red);
        QVERIFY(red.save(dropped));
        QVERIFY(plain(QSize(640, 360)).save(selected));
        // Plays the main window's part by naming the selected file while the drop is handled. The
        // dropped file has to win over this path.
        connect(&window, &LiveComparisonWidget::itemDroppedSignal, &window,
                [&window, selected] { window.setFilePath(selected); });

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(dropped)});
        // A scroll area receives its drag and drop events through its viewport, so they are sent
        // there and not to the view itself.
        QWidget *viewport = window.referenceView()->viewport();
        const QPoint at(viewport->width() / 2, viewport->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
        QTRY_COMPARE(window.referencePicture().size(), QSize(640, 360));
        QCOMPARE(window.referencePicture().pixelColor(320, 180), QColor(Qt::red));
        QVERIFY(prompt.messages.isEmpty());
    }

    void referenceOfAnotherFormatIsSqueezed_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("warned");
        QTest::newRow("16:9 small") << QSize(640, 360) << false;
        QTest::newRow("16:9 large") << QSize(3840, 2160) << false;
        // 640 by 360 and 3840 by 2160 share the live frame's ratio of about 1.78 whatever their
        // size. 800 by 600 has 1.33, so it alone brings the warning.
        QTest::newRow("4:3") << QSize(800, 600) << true;
    }

    void referenceOfAnotherFormatIsSqueezed()
    {
        QFETCH(QSize, picture);
        QFETCH(bool, warned);
        TestEnvironment env;
        FakePrompt prompt;
        LiveSide live(QSize(1920, 1080));
        LiveComparisonWidget window;
        window.attachLiveImage(live.view, 1920, 1080);
        window.changeScene(plain(picture));
        QCOMPARE(prompt.messages.size(), warned ? 1 : 0);
        if (warned) {
            QVERIFY(prompt.messages.first().text.startsWith(
                QStringLiteral("Reference image has different format than live image! \n")));
            // The odd picture is stretched to the live view's size, here 480 by 270, whereas a
            // matching one keeps its own pixels, even when it is larger than the view.
            QCOMPARE(window.referencePicture().size(), live.view->size());
        } else {
            QCOMPARE(window.referencePicture().size(), picture);
        }
        // A null image or a file that is not there changes nothing.
        const QImage before = window.referencePicture();
        window.changeScene(QImage());
        window.setFilePath(env.root() + QStringLiteral("/missing.png"));
        window.changeImage();
        QCOMPARE(window.referencePicture(), before);
        // Neither attempt may add a message: the count is still the one from the first
        // changeScene.
        QCOMPARE(prompt.messages.size(), warned ? 1 : 0);
    }

    void syncedZoom()
    {
        TestEnvironment env;
        LiveSide live(QSize(1920, 1080));
        LiveComparisonWidget window;
        window.attachLiveImage(live.view, 1920, 1080);
        window.show();
        LiveComparisonView *reference = window.referenceView();
        QVERIFY(live.view->zoomControls);

        // Apart: each view zooms alone.
        live.view->setZoomFactor(1.0);
        QTest::mouseClick(reference->zoomInButton(), Qt::LeftButton);
        QCOMPARE(reference->zoom(), 110.0);
        QCOMPARE(live.view->zoomPercent, 100.0);
        QTest::mouseClick(live.view->zoomInButton, Qt::LeftButton);
        QCOMPARE(live.view->zoomPercent, 110.0);
        QCOMPARE(reference->zoom(), 110.0);
        // Takes the live view to 120 while the reference stays at 110. The two must differ here,
        // so that the 110 read after syncing proves that the live view takes over the reference's
        // zoom and not the reverse.
        QTest::mouseClick(live.view->zoomInButton, Qt::LeftButton);
        QCOMPARE(reference->zoom(), 110.0);

        // Synced: the reference's strip goes, the live view's buttons zoom both.
        QTest::mouseClick(window.syncButton(), Qt::LeftButton);
        // isHidden asks whether the strip itself was hidden, so the answer does not depend on
        // whether its window is on screen.
        QVERIFY(reference->zoomStrip()->isHidden());
        QCOMPARE(live.view->zoomPercent, 110.0);
        QTest::mouseClick(live.view->zoomInButton, Qt::LeftButton);
        QCOMPARE(live.view->zoomPercent, 120.0);
        QCOMPARE(reference->zoom(), 120.0);
        // The zoom must reach the view's transform as well as the stored number: 120 percent is a
        // horizontal scale of 1.2.
        QCOMPARE(reference->transform().m11(), 1.2);
        QCOMPARE(reference->zoomEdit()->text(), QStringLiteral("120%"));
        QTest::mouseClick(window.syncButton(), Qt::LeftButton);
        QVERIFY(!reference->zoomStrip()->isHidden());
    }

    void syncedPanning()
    {
        TestEnvironment env;
        LiveSide live(QSize(1920, 1080));
        LiveComparisonWidget window;
        window.attachLiveImage(live.view, 1920, 1080);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.changeScene(plain(QSize(1920, 1080)));
        LiveComparisonView *reference = window.referenceView();
        // Zoomed in, so that both views have room to pan.
        live.view->setZoomFactor(4.0);
        for (int i = 0; i < 30; ++i)
            reference->zoomIn();
        QScrollBar *liveBar = live.view->horizontalScrollBar();
        QScrollBar *referenceBar = reference->horizontalScrollBar();
        // With more than 100 steps of range, the middle lies at least 50 from either end. The
        // moves of 30 and 20 below are therefore never cut off by a bar's limits.
        QVERIFY(liveBar->maximum() > 100 && referenceBar->maximum() > 100);
        liveBar->setValue(liveBar->maximum() / 2);
        referenceBar->setValue(referenceBar->maximum() / 2);
        const int liveStart = liveBar->value(), referenceStart = referenceBar->value();

        window.panning(30, 0);
        // Panning by a positive distance lowers the bar's value, which moves the picture right.
        // Unsynced, it reaches the live view alone.
        QCOMPARE(liveBar->value(), liveStart - 30);
        QCOMPARE(referenceBar->value(), referenceStart);

        QTest::mouseClick(window.syncButton(), Qt::LeftButton);
        // A middle-button drag to the left moves both pictures with the mouse.
        emit window.referenceScene()->moveScroll(QPointF(-20, 0));
        QCOMPARE(referenceBar->value(), referenceStart + 20);
        // The live bar still carries the earlier pan: 30 down and 20 up leave it 10 below its
        // start, while the reference bar has only the 20.
        QCOMPARE(liveBar->value(), liveStart - 30 + 20);
    }

    void keysAndClear()
    {
        TestEnvironment env;
        LiveSide live(QSize(1920, 1080));
        LiveComparisonWidget window;
        window.attachLiveImage(live.view, 1920, 1080);
        window.show();
        QSignalSpy space(&window, &LiveComparisonWidget::spaceSignal);
        QSignalSpy withMeasurements(&window, &LiveComparisonWidget::captureImageWithMeasurements);
        QSignalSpy withoutMeasurements(&window, &LiveComparisonWidget::captureImageWithoutMeasurements);
        QTest::keyClick(&window, Qt::Key_Space);
        QTest::keyClick(&window, Qt::Key_F10);
        QTest::keyClick(&window, Qt::Key_F11);
        QTest::keyClick(&window, Qt::Key_F9);
        // The counts are totals after all four keys. Three function keys give one signal of each
        // capture kind, so at least one of those keys asks for no capture.
        QCOMPARE(space.count(), 1);
        QCOMPARE(withMeasurements.count(), 1);
        QCOMPARE(withoutMeasurements.count(), 1);

        window.changeScene(plain(QSize(640, 360)));
        QVERIFY(!window.referenceScene()->items().isEmpty());
        // The test sends the scene's own signal, and the scene must be empty as soon as the emit
        // returns.
        emit window.referenceScene()->clearSignal(1);
        QVERIFY(window.referenceScene()->items().isEmpty());
        // The picture comes back with the next resize.
        window.resize(window.width() + 10, window.height());
        QTRY_VERIFY(!window.referenceScene()->items().isEmpty());
    }
};

QTEST_MAIN(TestLiveComparison)
#include "tst_livecomparison.moc"
