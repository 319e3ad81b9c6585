/*
 * Checks one comparison frame and its scene without the surrounding window: tool button sizes,
 * zoom and rotation typed or stepped, and the mouse and drop signals of the scene. FrameFixture
 * joins a frame to a scene holding an 800 x 600 picture, and the tests drive it through key and
 * mouse events or direct calls. They then compare the numbers the frame keeps, the texts in its
 * edits and the transform of its view. Synchronising and the last clicked view are static state
 * shared by all frames and scenes, so init() resets both before each test row.
 */
#include "app/BrelvantaResources.h"
#include "compare/CompareSceneHandler.h"
#include "compare/CompareToolButton.h"
#include "compare/ImageComparisonFrame.h"

#include <QGraphicsView>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>
#include <memory>

// QTest moves the cursor without a button held; a drag sends its own moves.
void moveWithMiddleButton(QWidget *widget, QPoint to)
{
    // A move event names no button of its own; the held one appears only in the button set.
    // sendEvent() delivers at once, so the event can live on the stack.
    QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::MiddleButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// A frame showing a picture in its own scene, on screen.
struct FrameFixture
{
    // The scene and its rectangle come before resetView(), which has nothing to measure without
    // them. The empty-frame test leaves these steps out and finds zoom and rotation refused.
    FrameFixture()
    {
        frame.resize(400, 300);
        scene.addPixmap(QPixmap(800, 600));
        frame.view()->setScene(&scene);
        frame.view()->setSceneRect(0, 0, 800, 600);
        frame.show();
        frame.imageDropped();
        frame.resetView();
    }

    ImageComparisonFrame frame;
    // View number 3 differs from the 1 that init() sets as last clicked, so a reported 3 can only
    // come from this scene.
    CompareSceneHandler scene{nullptr, 3};
};

class TestCompareViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initBrelvantaResources(); }

    void init()
    {
        ImageComparisonFrame::setSyncEnabled(false);
        CompareSceneHandler::setLastClickedView(1);
    }

    void toolButtonFace_data()
    {
        // The margin comes off each icon dimension once, not from both sides: 35 - 10 = 25 while
        // the button stays at 35.
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("icon");
        QTest::newRow("tool bar") << 0 << 35;
        QTest::newRow("small reset") << 10 << 25;
    }

    void toolButtonFace()
    {
        QFETCH(int, margin);
        QFETCH(int, icon);
        CompareToolButton button(nullptr, QStringLiteral(":/Tavrix/images/transparent icons/Home.png"), QString(),
                                 true, QStringLiteral("Reset"), margin, margin);
        QCOMPARE(button.size(), QSize(35, 35));
        QCOMPARE(button.iconSize(), QSize(icon, icon));
        QVERIFY(button.isCheckable());
        QCOMPARE(button.toolTip(), QStringLiteral("Reset"));
        QVERIFY(!button.icon().isNull());
    }

    // What the user types into the two edits, then Return in the edit.
    void editsReadOnReturn_data()
    {
        // Each edit falls back by itself: "3201" with "180" gives zoom 100 but keeps rotation 180.
        // Zoom takes 6.25 to 3200 and rotation -180 to 180, ends included; other input gives 100
        // or 0.
        QTest::addColumn<QString>("zoomText");
        QTest::addColumn<QString>("rotationText");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QString>("zoomShown");
        QTest::addColumn<QString>("rotationShown");
        QTest::newRow("plain") << "250" << "45" << 250.0 << 45 << "250" << "45";
        QTest::newRow("smallest zoom") << "6.25" << "0" << 6.25 << 0 << "6.25" << "0";
        QTest::newRow("below smallest") << "6.24" << "0" << 100.0 << 0 << "100" << "0";
        QTest::newRow("largest zoom") << "3200" << "-180" << 3200.0 << -180 << "3200" << "-180";
        QTest::newRow("above largest") << "3201" << "180" << 100.0 << 180 << "100" << "180";
        QTest::newRow("rotation too far") << "100" << "181" << 100.0 << 0 << "100" << "0";
        QTest::newRow("no numbers") << "ab" << "" << 100.0 << 0 << "100" << "0";
        QTest::newRow("negative zoom") << "-50" << "-5" << 100.0 << -5 << "100" << "-5";
    }

    void editsReadOnReturn()
    {
        QFETCH(QString, zoomText);
        QFETCH(QString, rotationText);
        QFETCH(double, zoom);
        QFETCH(int, rotation);
        QFETCH(QString, zoomShown);
        QFETCH(QString, rotationShown);
        FrameFixture f;
        const double base = f.frame.baseScale();
        f.frame.zoomEdit()->setText(zoomText);
        f.frame.rotationEdit()->setText(rotationText);
        // Return in the rotation edit alone must read both edits.
        QTest::keyClick(f.frame.rotationEdit(), Qt::Key_Return);
        QCOMPARE(f.frame.zoom(), zoom);
        QCOMPARE(f.frame.rotation(), rotation);
        // The unit signs are stripped, so the test fixes the numbers shown and not how the sign is
        // spaced.
        QCOMPARE(f.frame.zoomEdit()->text().remove(QLatin1Char('%')).trimmed(), zoomShown);
        QCOMPARE(f.frame.rotationEdit()->text().remove(QChar(0x00B0)).trimmed(), rotationShown);
        // The view shows exactly that zoom and rotation.
        QTransform expected;
        // Zoom is a percentage of the base scale: 250 means base * 2.5.
        expected.scale(base * zoom / 100, base * zoom / 100);
        expected.rotate(rotation);
        QVERIFY(qFuzzyCompare(f.frame.view()->transform().m11(), expected.m11()));
        // m12 is 0 in an unrotated view and qFuzzyCompare() is relative, so a rounding trace next
        // to zero would fail; adding 1 to both sides avoids that.
        QVERIFY(qFuzzyCompare(f.frame.view()->transform().m12() + 1, expected.m12() + 1));
    }

    void stepsStopAtTheirLimits()
    {
        FrameFixture f;
        // Twenty steps are more than the way from 100 down to 10 needs. Steps stop at 10 although
        // the edit takes zooms down to 6.25.
        for (int i = 0; i < 20; ++i)
            f.frame.zoomOut();
        QCOMPARE(f.frame.zoom(), 10.0);
        for (int i = 0; i < 400; ++i)
            f.frame.rotateLeft();
        QCOMPARE(f.frame.rotation(), -180);
        f.frame.rotateLeft();
        QCOMPARE(f.frame.rotation(), -180);
        // One step back from the limit must count at once: the 220 surplus steps to the left are
        // not stored up.
        f.frame.rotateRight();
        QCOMPARE(f.frame.rotation(), -179);
    }

    void emptyFrameChangesNothing()
    {
        // No scene is set and no picture announced, so steps and typed values are dropped and the
        // edits go back to 100 and 0.
        ImageComparisonFrame frame;
        frame.show();
        const QTransform before = frame.view()->transform();
        frame.zoomIn();
        frame.rotateRight();
        QCOMPARE(frame.zoom(), 100.0);
        QCOMPARE(frame.rotation(), 0);
        frame.zoomEdit()->setText(QStringLiteral("300"));
        frame.rotationEdit()->setText(QStringLiteral("20"));
        QTest::keyClick(frame.zoomEdit(), Qt::Key_Return);
        QCOMPARE(frame.zoom(), 100.0);
        QCOMPARE(frame.zoomEdit()->text().remove(QLatin1Char('%')).trimmed(), QStringLiteral("100"));
        QCOMPARE(frame.rotationEdit()->text().remove(QChar(0x00B0)).trimmed(), QStringLiteral("0"));
        QCOMPARE(frame.view()->transform(), before);
    }

    void wheelChangesNothing()
    {
        FrameFixture f;
        // Zooming in first leaves the view more to scroll; with no scroll range an unchanged bar
        // would prove nothing.
        f.frame.zoomEdit()->setText(QStringLiteral("400"));
        QTest::keyClick(f.frame.zoomEdit(), Qt::Key_Return);
        const QTransform before = f.frame.view()->transform();
        const int scroll = f.frame.view()->verticalScrollBar()->value();
        QWidget *viewport = f.frame.view()->viewport();
        const QPoint at(100, 100);
        // One wheel notch down with Ctrl held, a common zoom gesture, must neither zoom nor
        // scroll.
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        QCOMPARE(f.frame.view()->transform(), before);
        QCOMPARE(f.frame.view()->verticalScrollBar()->value(), scroll);
    }

    void synchronisedFrameReportsInsteadOfApplying()
    {
        FrameFixture f;
        const QTransform before = f.frame.view()->transform();
        QSignalSpy reported(&f.frame, &ImageComparisonFrame::syncActivated);
        ImageComparisonFrame::setSyncEnabled(true);
        f.frame.zoomIn();
        f.frame.rotateRight();
        // Each step reports once, and a report carries both values: after the zoom to 110 and the
        // turn to 1 the last one reads (110, 1). The frame already counts 110 while its view still
        // has the old transform.
        QCOMPARE(reported.size(), 2);
        QCOMPARE(reported.last().at(0).toDouble(), 110.0);
        QCOMPARE(reported.last().at(1).toDouble(), 1.0);
        QCOMPARE(f.frame.zoom(), 110.0);
        QCOMPARE(f.frame.view()->transform(), before);
        // Applied only when the window hands the values back.
        f.frame.setViewParameters(110.0, 1.0);
        QVERIFY(f.frame.view()->transform() != before);
        QCOMPARE(reported.size(), 2);
        ImageComparisonFrame::setSyncEnabled(false);
    }

    void rightClickAsksForClearingTwice()
    {
        FrameFixture f;
        QSignalSpy cleared(&f.scene, &CompareSceneHandler::clearSignal);
        QTest::mouseClick(f.frame.view()->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(150, 150));
        // One right click emits the signal twice, each time with the view number, so a receiver
        // has to bear the repeat. It leaves the last clicked view alone, unlike the left click
        // below.
        QCOMPARE(cleared.size(), 2);
        QCOMPARE(cleared.first().first().toInt(), 3);
        QCOMPARE(CompareSceneHandler::lastClickedView(), 1);
        QTest::mouseClick(f.frame.view()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
        QCOMPARE(CompareSceneHandler::lastClickedView(), 3);
    }

    void middleDragPans()
    {
        FrameFixture f;
        QSignalSpy moved(&f.scene, &CompareSceneHandler::moveScroll);
        QWidget *viewport = f.frame.view()->viewport();
        QTest::mousePress(viewport, Qt::MiddleButton, Qt::NoModifier, QPoint(100, 100));
        moveWithMiddleButton(viewport, QPoint(110, 105));
        moveWithMiddleButton(viewport, QPoint(120, 115));
        QTest::mouseRelease(viewport, Qt::MiddleButton, Qt::NoModifier, QPoint(120, 115));
        QCOMPARE(moved.size(), 2);
        // Each move is measured from the previous point, not from the press: (120,115) after
        // (110,105) gives (10,10) and not (20,15).
        QCOMPARE(moved.at(0).first().toPointF(), QPointF(10, 5));
        QCOMPARE(moved.at(1).first().toPointF(), QPointF(10, 10));
        // A cursor set for the drag must be gone after the release, as an override cursor holds
        // for the whole application.
        QVERIFY(!QApplication::overrideCursor());
    }

    void dropIsReportedWithTheFiles()
    {
        FrameFixture f;
        QSignalSpy dropped(&f.scene, &CompareSceneHandler::itemDropped);
        QMimeData data;
        // One local file and one web address, to show that the second is left out.
        data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.png")), QUrl(QStringLiteral("https://x/b.png"))});
        QWidget *viewport = f.frame.view()->viewport();
        // The enter event goes first, as in a real drag, where a drop only follows an accepted
        // enter.
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
        QCOMPARE(dropped.size(), 1);
        QCOMPARE(dropped.first().first().toInt(), 3);
        QVERIFY(f.scene.dropped);
        // Only local files count; taking them empties the list.
        QCOMPARE(f.scene.takeDroppedFiles(), QStringList{"/tmp/a.png"});
        QVERIFY(f.scene.takeDroppedFiles().isEmpty());
    }
};

// The widgets need a QApplication, which this macro creates. The moc output is included below
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestCompareViews)
#include "tst_compareviews.moc"
