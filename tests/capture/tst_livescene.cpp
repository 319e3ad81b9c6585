/*
 * Sends made-up mouse and key events to the live scene and checks the signals it emits, the tool
 * state it leaves in the shared SceneData and the calls it makes on its host. A fresh scene, data
 * and recording host are set up before each test function and each data row, so no row sees the
 * tool or the calls of another. The last two tests need no scene: they try the scroll area and the
 * status label on their own.
 */
#include "RecordingSceneHost.h"
#include "SceneInput.h"
#include "TestEnvironment.h"

#include "capture/BrelvantaLiveScene.h"
#include "capture/BrelvantaStatusLabel.h"
#include "capture/BrelvantaViewScrollArea.h"
#include "items/BrelvantaItemsGroup.h"
#include "items/MeasurementAction.h"
#include "scene/MeasurementItemFactory.h"
#include "scene/SceneData.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Test data columns are stored by meta type, so the enum has to be declared before addColumn and
// QFETCH can use it.
Q_DECLARE_METATYPE(QKeySequence::StandardKey)

namespace {

// Ruler and rectangle overlays as plain rectangles.
class TestOverlay : public BrelvantaItemsGroup
{
public:
    TestOverlay(int typeArg, QPen pen, QFont font, QBrush brush, QGraphicsScene *scene)
        : BrelvantaItemsGroup(pen, font, brush, 0, scene)
    {
        // The member is inherited, so it cannot stand in the initialiser list and is set once the
        // base class is built.
        type = typeArg;
        // The group is the parent and so owns the rectangle: deleting the overlay deletes it as
        // well.
        new QGraphicsRectItem(0, 0, 100, 100, this);
    }
    void initiateRendering(QPointF) override {}
    void renderScene(QPointF) override {}
    void finishRendering(QPointF) override {}
    QList<MeasurementRow> getData() override { return {}; }
};

// Answers every requested type with the same plain overlay, so the scene's handling of overlays
// can be tested without real ruler or rectangle drawing.
class OverlayKinds : public MeasurementItemFactory
{
public:
    BrelvantaMeasurementsSegment *createOverlay(int type, const QPen &pen, const QFont &font, const QBrush &brush,
                                                QGraphicsScene *scene) override
    {
        return new TestOverlay(type, pen, font, brush, scene);
    }
    void renderOverlay(BrelvantaMeasurementsSegment *, QPointF, QPointF) override {}
};

} // namespace

class TestLiveScene : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_env;
    // Declared before the scene, which keeps a pointer to it: members are destroyed in reverse
    // order, so the data outlives the scene even without cleanup().
    SceneData m_data;
    std::unique_ptr<BrelvantaLiveScene> m_scene;
    // Not owned. The scene takes the host over in init(), so this pointer is valid only until the
    // scene is reset.
    RecordingSceneHost *m_host = nullptr;

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        // Assigned in place, which clears the tool state of the previous row before the new scene
        // and host receive the address.
        m_data = SceneData();
        m_scene = std::make_unique<BrelvantaLiveScene>(nullptr, &m_data);
        auto host = std::make_unique<RecordingSceneHost>(&m_data);
        // The raw pointer has to be taken before the move, which leaves the unique_ptr empty.
        m_host = host.get();
        m_scene->setHost(std::move(host));
        QPixmap frame(400, 300);
        frame.fill(Qt::darkCyan);
        m_scene->setFramePixmap(frame);
    }
    void cleanup()
    {
        // The scene goes first because it uses the data and holds the host; the environment made
        // first in init() is removed last.
        m_scene.reset();
        m_env.reset();
    }

    // The pan tool pans with any button, the middle button with any tool;
    // a drag reports the screen movement and selects nothing.
    void dragPansOrSelects_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("pans");
        QTest::newRow("pan tool, left button") << int(PAN_ACTION) << int(Qt::LeftButton) << true;
        QTest::newRow("line tool, middle button") << int(SIMPLE_LINE_ACTION) << int(Qt::MiddleButton) << true;
        QTest::newRow("line tool, left button") << int(SIMPLE_LINE_ACTION) << int(Qt::LeftButton) << false;
    }
    void dragPansOrSelects()
    {
        QFETCH(int, tool);
        QFETCH(int, button);
        QFETCH(bool, pans);
        m_data.currentTool = tool;
        // Differs from every tool in the table, so the later check of previousTool shows that the
        // click itself stored the tool.
        m_data.previousTool = IDLE_ACTION;
        QSignalSpy scroll(m_scene.get(), &BrelvantaLiveScene::moveScroll);
        const auto b = Qt::MouseButton(button);
        SceneInput::press(m_scene.get(), QPointF(50, 50), b, QPoint(500, 400));
        SceneInput::move(m_scene.get(), QPointF(60, 45), b, QPoint(510, 395));
        SceneInput::move(m_scene.get(), QPointF(40, 45), b, QPoint(490, 395));
        SceneInput::release(m_scene.get(), QPointF(40, 45), b, QPoint(490, 395));
        if (pans) {
            QCOMPARE(scroll.count(), 2);
            // Each step is measured from the previous event, not from the press. The screen goes
            // from (500, 400) to (510, 395), which gives (10, -5), then to (490, 395), which gives
            // (-20, 0); measured from the press, the second would be (-10, -5).
            QCOMPARE(scroll.at(0).at(0).toPointF(), QPointF(10, -5));
            QCOMPARE(scroll.at(1).at(0).toPointF(), QPointF(-20, 0));
            QCOMPARE(m_data.currentTool, tool);
        } else {
            QCOMPARE(scroll.count(), 0);
            // A finished click leaves "no change" and remembers the tool.
            QCOMPARE(m_data.currentTool, int(NOCHANGE_ACTION));
            QCOMPARE(m_data.previousTool, tool);
        }
    }

    // While currentTool says "no change", a press brings back previousTool before the move is
    // handled. The pan tool therefore works within the same drag, and the single one-pixel move
    // gives one moveScroll. A double click then returns the scene to "no change".
    void pressAfterAnEditReArmsTheTool()
    {
        m_data.currentTool = NOCHANGE_ACTION;
        m_data.previousTool = PAN_ACTION;
        QSignalSpy scroll(m_scene.get(), &BrelvantaLiveScene::moveScroll);
        SceneInput::press(m_scene.get(), QPointF(50, 50), Qt::LeftButton, QPoint(100, 100));
        QCOMPARE(m_data.currentTool, int(PAN_ACTION));
        SceneInput::move(m_scene.get(), QPointF(51, 50), Qt::LeftButton, QPoint(101, 100));
        SceneInput::release(m_scene.get(), QPointF(51, 50), Qt::LeftButton, QPoint(101, 100));
        QCOMPARE(scroll.count(), 1);

        SceneInput::doubleClick(m_scene.get(), QPointF(50, 50));
        QCOMPARE(m_data.currentTool, int(NOCHANGE_ACTION));
    }

    // The deltas have the sense of a drag, opposite to the arrow: Shift+Right gives -30 in x, as
    // if the picture were pulled to the left.
    void shiftArrowsScroll_data()
    {
        QTest::addColumn<QKeySequence::StandardKey>("key");
        QTest::addColumn<QPointF>("delta");
        QTest::newRow("Shift+Right") << QKeySequence::SelectNextChar << QPointF(-30, 0);
        QTest::newRow("Shift+Left") << QKeySequence::SelectPreviousChar << QPointF(30, 0);
        QTest::newRow("Shift+Up") << QKeySequence::SelectPreviousLine << QPointF(0, 30);
        QTest::newRow("Shift+Down") << QKeySequence::SelectNextLine << QPointF(0, -30);
    }
    void shiftArrowsScroll()
    {
        QFETCH(QKeySequence::StandardKey, key);
        QFETCH(QPointF, delta);
        QSignalSpy scroll(m_scene.get(), &BrelvantaLiveScene::moveScroll);
        SceneInput::key(m_scene.get(), key);
        QCOMPARE(scroll.count(), 1);
        QCOMPARE(scroll.at(0).at(0).toPointF(), delta);
    }

    // Escape calls the host only while the host reports full screen. The first press must leave no
    // such call in the record, so the count of 1 afterwards belongs to the second press.
    void escapeLeavesFullScreenAndF11Captures()
    {
        SceneInput::key(m_scene.get(), Qt::Key_Escape);
        QVERIFY(!m_host->calls.contains(QStringLiteral("fullScreenView")));
        m_host->fullScreen = true;
        SceneInput::key(m_scene.get(), Qt::Key_Escape);
        QCOMPARE(m_host->calls.count(QStringLiteral("fullScreenView")), 1);
        SceneInput::key(m_scene.get(), Qt::Key_F11);
        QCOMPARE(m_host->calls.count(QStringLiteral("captureImageClicked")), 1);
    }

    void deleteSceneKeepsOnlyTheFrame()
    {
        m_scene->setItemFactory(std::make_unique<OverlayKinds>());
        m_scene->createRuler();
        m_scene->createRectangle(QPointF(10, 10), QPointF(50, 50));
        m_scene->showGrid();
        m_scene->showCrossHair();
        // A selected item, an unselected text, factory overlays, grid and cross hair are all
        // present, so the clearing is tried on items that came into the scene in different ways.
        auto *marked = m_scene->addRect(0, 0, 20, 20);
        marked->setFlag(QGraphicsItem::ItemIsSelectable);
        marked->setSelected(true);
        m_scene->addText(QStringLiteral("note"));
        // Without this check, the "not shown" results below could also come from overlays that
        // were never created.
        QVERIFY(m_scene->isRulerShown());
        QVERIFY(m_scene->isRectangleShown());

        m_scene->deleteScene();
        // items() also lists child items, so a count of one shows that the rectangles inside the
        // overlays are gone too.
        QCOMPARE(m_scene->items().size(), 1);
        QCOMPARE(m_scene->items().first(), m_scene->frameGraphicsItem());
        QVERIFY(!m_scene->isRulerShown());
        QVERIFY(!m_scene->isRectangleShown());
        QVERIFY(!m_scene->isGridShown());
        QVERIFY(!m_scene->isCrossHairShown());
        QCOMPARE(m_scene->framePixmap().size(), QSize(400, 300));
        QVERIFY(m_scene->frameGraphicsItem()->isVisible());
    }

    // The column names the expected signal, not the direction of the key: Right and Down emit
    // scrollUp, Left and Up emit scrollDown.
    void scrollAreaArrowsAndWheel_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("up");
        QTest::newRow("Right") << int(Qt::Key_Right) << true;
        QTest::newRow("Down") << int(Qt::Key_Down) << true;
        QTest::newRow("Left") << int(Qt::Key_Left) << false;
        QTest::newRow("Up") << int(Qt::Key_Up) << false;
    }
    void scrollAreaArrowsAndWheel()
    {
        QFETCH(int, key);
        QFETCH(bool, up);
        QWidget parent;
        auto *area = new BrelvantaViewScrollArea(&parent);
        auto *content = new QWidget;
        // Much larger than the area, so that there is something to scroll; otherwise an unchanged
        // scroll bar would prove little.
        content->resize(2000, 2000);
        area->setWidget(content);
        area->resize(200, 200);
        QSignalSpy scrolledUp(area, &BrelvantaViewScrollArea::scrollUp);
        QSignalSpy scrolledDown(area, &BrelvantaViewScrollArea::scrollDown);
        QTest::keyClick(area, Qt::Key(key));
        QCOMPARE(scrolledUp.count(), up ? 1 : 0);
        QCOMPARE(scrolledDown.count(), up ? 0 : 1);

        // The wheel never scrolls the area.
        const int before = area->verticalScrollBar()->value();
        // One notch downwards, the direction in which a bar at its top could still move.
        QWheelEvent wheel(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(area->viewport(), &wheel);
        // Qt passes an ignored wheel event on to the parent widget; accepting it ends it here.
        QVERIFY(wheel.isAccepted());
        QCOMPARE(area->verticalScrollBar()->value(), before);
    }

    void statusLabelReportsRightClicksOnly()
    {
        BrelvantaStatusLabel label;
        QSignalSpy right(&label, &BrelvantaStatusLabel::rightClickEvent);
        QTest::mouseClick(&label, Qt::LeftButton);
        QTest::mouseClick(&label, Qt::MiddleButton);
        QCOMPARE(right.count(), 0);
        QTest::mouseClick(&label, Qt::RightButton);
        QCOMPARE(right.count(), 1);
    }
};

QTEST_MAIN(TestLiveScene)
#include "tst_livescene.moc"
