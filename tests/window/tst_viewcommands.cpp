#include "FakePrompt.h"
#include "TestEnvironment.h"

#include "capture/BrelvantaViewScrollArea.h"
#include "scene/BrelvantaViewHandler.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <algorithm>
#include <memory>

namespace {

class ViewWindow : public MainWindowCameraControls
{
public:
    QStringList cameraCalls;
    void cameraZoomIn(bool fast) override { cameraCalls << QStringLiteral("in %1").arg(fast); }
    void cameraZoomOut(bool fast) override { cameraCalls << QStringLiteral("out %1").arg(fast); }
};

// A started window showing a still picture of the given size in an image
// area of a fixed size.
std::unique_ptr<ViewWindow> windowWithPicture(QSize picture, QSize area = QSize(1000, 800))
{
    auto w = std::make_unique<ViewWindow>();
    w->readSettings();
    w->initializeBrelvantaSoftware();
    w->imageScrollArea->setFixedSize(area);
    QImage image(picture, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    w->initImageView();
    w->displayFreezedImage(image);
    return w;
}

// A wheel turn on the picture as the window system delivers it, with the
// keyboard's modifiers of that moment.
void wheel(ViewWindow *w, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *viewport = w->imageView->viewport();
    const QPoint position(10, 10);
    QWheelEvent event(QPointF(position), QPointF(viewport->mapToGlobal(position)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::sendEvent(viewport, &event);
    QCoreApplication::processEvents(); // the window zooms after the event
}

} // namespace

class TestViewCommands : public QObject
{
    Q_OBJECT

private slots:
    void digitalZoom_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QSize>("viewSize");
        // A picture of 1000 x 500 at 100 %.
        QTest::newRow("in") << QStringList{"in"} << 120 << QSize(1200, 600);
        QTest::newRow("out") << QStringList{"out"} << 83 << QSize(833, 416);
        QTest::newRow("in, out") << QStringList{"in", "out"} << 100 << QSize(1000, 500);
        QTest::newRow("in, in") << QStringList{"in", "in"} << 144 << QSize(1440, 720);
        QTest::newRow("wheel one notch forward") << QStringList{"120"} << 125 << QSize(1250, 625);
        QTest::newRow("wheel one notch back") << QStringList{"-120"} << 80 << QSize(800, 400);
        QTest::newRow("wheel two notches") << QStringList{"240"} << 150 << QSize(1500, 750);
        QTest::newRow("wheel half a notch") << QStringList{"60"} << 112 << QSize(1125, 562);
        QTest::newRow("wheel without movement") << QStringList{"0"} << 100 << QSize(1000, 500);
        QTest::newRow("in, then 100 %") << QStringList{"in", "full"} << 100 << QSize(1000, 500);
        QTest::newRow("zoomed in without end") << QString("in,").repeated(40).split(',', Qt::SkipEmptyParts) << 3200 << QSize(32000, 16000);
        QTest::newRow("zoomed out without end") << QString("out,").repeated(40).split(',', Qt::SkipEmptyParts) << 1 << QSize(10, 5);
    }

    void digitalZoom()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, percent);
        QFETCH(QSize, viewSize);
        TestEnvironment env;
        auto w = windowWithPicture(QSize(1000, 500));
        w->fullView();
        for (const QString &step : steps) {
            if (step == "in")
                w->zoomIn();
            else if (step == "out")
                w->zoomOut();
            else if (step == "full")
                w->fullView();
            else
                w->zoomWheel(QPoint(10, 10), QPoint(10, 10), step.toInt());
        }
        QCOMPARE(w->digitalZoomPercent, percent);
        QCOMPARE(w->digitalZoomLabel->text(), QStringLiteral("Digital Zoom: %1%").arg(percent));
        QCOMPARE(w->imageView->size(), viewSize);
        // The view shows the picture at the coefficient it reports.
        QCOMPARE(w->imageView->transform().m11(), w->imageZoomCoefficient);
    }

    void zoomToFit_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QSize>("viewSize");
        QTest::addColumn<int>("percent");
        QTest::newRow("the width decides") << QSize(1920, 1080) << QSize(1000, 800) << QSize(995, 559) << 51;
        QTest::newRow("the height decides") << QSize(1080, 1920) << QSize(1000, 800) << QSize(447, 796) << 41;
        QTest::newRow("small picture grows") << QSize(200, 100) << QSize(1000, 800) << QSize(994, 497) << 497;
        QTest::newRow("area of no size") << QSize(1920, 1080) << QSize(0, 0) << QSize(1920, 1080) << 100;
    }

    void zoomToFit()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, area);
        QFETCH(QSize, viewSize);
        QFETCH(int, percent);
        TestEnvironment env;
        auto w = windowWithPicture(picture, area);
        w->zoomIn(); // whatever came before, the fit starts from 100 %
        w->zoomFit();
        QCOMPARE(w->imageView->size(), viewSize);
        QCOMPARE(w->digitalZoomPercent, percent);
        QCOMPARE(w->digitalZoomLabel->text(), QStringLiteral("Digital Zoom: %1%").arg(percent));
    }

    void wheelWithControlZoomsTheCameraHead()
    {
        TestEnvironment env;
        auto w = windowWithPicture(QSize(1000, 500));
        w->fullView();
        QTest::keyPress(w.get(), Qt::Key_Control, Qt::ControlModifier);
        wheel(w.get(), 120, Qt::ControlModifier);
        QVERIFY(w->cameraCalls.isEmpty()); // no camera head
        w->cameraHeadPresent = true;
        wheel(w.get(), 120, Qt::ControlModifier);
        wheel(w.get(), -120, Qt::ControlModifier);
        QTest::keyRelease(w.get(), Qt::Key_Control, Qt::ControlModifier);
        QCOMPARE(w->cameraCalls, (QStringList{"in 1", "out 1"}));
        QCOMPARE(w->digitalZoomPercent, 100);
    }

    // F6 and Escape as typed, against a window manager that sometimes
    // drops the full-screen request and falls back to the normal window.
    void fullScreenIsFullScreenEveryTime()
    {
        TestEnvironment env;
        FakePrompt prompt;
        auto w = windowWithPicture(QSize(1000, 500));
        const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
        // The normal window, which the fallback shows, is no larger than the
        // screen or the window's least size.
        QVERIFY(w->width() <= std::max(room.width(), w->minimumWidth()));
        QVERIFY(w->height() <= std::max(room.height(), w->minimumHeight()));
        w->showMaximized();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.get(), Qt::Key_F6);
            QVERIFY(w->isFullScreen());
            w->setWindowState(Qt::WindowNoState);
            QTRY_VERIFY(w->isFullScreen());
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.get(), Qt::Key_Escape);
            QVERIFY(!w->isFullScreen());
            QVERIFY(w->isVisible());
        }
    }

    // Ctrl+O, Ctrl+A: the dialog that opens takes the Control release.
    void wheelZoomsAfterAControlReleaseWentToADialog()
    {
        TestEnvironment env;
        auto w = windowWithPicture(QSize(1000, 500));
        w->cameraHeadPresent = true;
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->fullView();
        QTest::keyPress(QApplication::focusWidget() ? QApplication::focusWidget() : w.get(), Qt::Key_Control,
                        Qt::ControlModifier);
        QDialog dialog;
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyRelease(&dialog, Qt::Key_Control);
        dialog.close();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QVERIFY(!w->controlKeyHeld);

        wheel(w.get(), 120);
        QVERIFY(w->cameraCalls.isEmpty());
        QVERIFY2(w->digitalZoomPercent > 100, qPrintable(QString::number(w->digitalZoomPercent)));
    }

    void liveComparisonWindowTakesTheCommands()
    {
        TestEnvironment env;
        auto w = windowWithPicture(QSize(1000, 500));
        w->fullView();
        w->liveCompareWindowOpen = true;
        w->zoomIn();
        w->zoomWheel(QPoint(), QPoint(), 120);
        w->zoomFit();
        w->fullScreenView();
        QCOMPARE(w->digitalZoomPercent, 100);
        QVERIFY(!w->fullScreen);
    }

    void panningMovesTheVisibleArea()
    {
        TestEnvironment env;
        auto w = windowWithPicture(QSize(3000, 2000), QSize(400, 300));
        w->fullView();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QScrollBar *vertical = w->imageScrollArea->verticalScrollBar();
        QScrollBar *horizontal = w->imageScrollArea->horizontalScrollBar();
        vertical->setValue(500);
        horizontal->setValue(500);
        w->panning(QPointF(30.7, -40.2));
        QCOMPARE(horizontal->value(), 469);
        QCOMPARE(vertical->value(), 540);
    }

    void fullScreenAndBack_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("toolInFullScreen");
        // The zoom buttons floated in full screen return the view to selection.
        QTest::newRow("pan tool") << int(PAN_ACTION) << int(IDLE_ACTION);
        QTest::newRow("a measuring tool") << int(LINE_ACTION) << int(IDLE_ACTION);
    }

    void fullScreenAndBack()
    {
        QFETCH(int, tool);
        QFETCH(int, toolInFullScreen);
        TestEnvironment env;
        FakePrompt prompt; // full screen floats the zoom buttons in a small dialog
        auto w = windowWithPicture(QSize(640, 480));
        w->show();
        w->sceneData.currentTool = tool;
        w->fullScreenView();
        QVERIFY(w->fullScreen);
        QCOMPARE(w->sceneData.currentTool, toolInFullScreen);
        QVERIFY(w->menuBar()->isHidden());
        QVERIFY(w->statusBar()->isHidden());
        QVERIFY(w->toolPanel->isHidden());
        QVERIFY(w->ui->folderView->isHidden());
        QVERIFY(!w->imageScrollArea->isHidden());

        w->fullScreenView();
        QVERIFY(!w->fullScreen);
        QVERIFY(!w->menuBar()->isHidden());
        QVERIFY(!w->statusBar()->isHidden());
        QVERIFY(!w->toolPanel->isHidden());
        QVERIFY(!w->ui->folderView->isHidden());
        QVERIFY(!w->ui->widget->isHidden());
        QVERIFY(w->isVisible());
    }

    void flipsOnlyTheLiveView()
    {
        TestEnvironment env;
        auto w = windowWithPicture(QSize(640, 480));
        const QTransform before = w->imageView->transform();
        w->flipHorizontal(true);
        w->flipVertical(true);
        QCOMPARE(w->imageView->transform(), before);
        QCOMPARE(w->imageMode, 2);
    }
};

QTEST_MAIN(TestViewCommands)
#include "tst_viewcommands.moc"
