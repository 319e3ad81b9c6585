/*
 * Drives a measurement scene with synthetic mouse and key input and checks the item list, the
 * result rows, the table, the tool in use and the calls a recording host receives. A test arms a
 * tool, SceneInput sends the gesture, and the scene builds the item through its factory, which
 * useTestKinds() replaces by one making simple circles, polygons and point-fed items with readable
 * state. init() opens a scene with a 1000 by 800 picture for each test and cleanup() closes it.
 * The snap marker and offset preview are shared and outlive a scene, so several tests check that
 * they are taken off, not deleted.
 */
#include "MeasurementSceneFixture.h"
#include "RecordingSceneHost.h"
#include "SceneInput.h"
#include "TestEnvironment.h"

#include "items/BrelvantaItemsGroup.h"
#include "items/BrelvantaLineItem.h"
#include "items/MeasurementShared.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/ConcentricCircleGroup.h"
#include "scene/MeasurementItemFactory.h"
#include "scene/MeasurementTableView.h"
#include "scene/SceneData.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QSignalSpy>
#include <QTest>
#include <limits>
#include <functional>
#include <memory>

namespace {

// A circle drawn from a point of its rim to its centre, numbered in the circles' series.
class TestCircle : public BrelvantaItemsGroup
{
public:
    TestCircle(QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *scene)
        : BrelvantaItemsGroup(pen, font, brush, number, scene)
    {
        // The type is that of the circles' series, not CIRCLEBR_ACTION, the tool that draws it.
        // The three-point circle ends with the same type, and so the two kinds can share the
        // numbers C1, C2, C3.
        type = CIRCLE_ACTION;
        name = QStringLiteral("C") + QString::number(number);
        rim = new QGraphicsEllipseItem(this);
        rim->setPen(pen);
        rim->setBrush(Qt::NoBrush);
        label = new QGraphicsTextItem(this);
        label->hide();
    }

    void initiateRendering(QPointF p) override
    {
        // The pressed point stays as the rim while the centre follows the pointer; both start
        // equal, so the circle begins with radius 0.
        rimPoint = p;
        centre = p;
        place();
    }
    void renderScene(QPointF p) override
    {
        centre = p;
        place();
    }
    void finishRendering(QPointF p) override
    {
        centre = p;
        // The radius is frozen here from the rim point and the final centre: a drag from (300,
        // 200) to (200, 200) gives 100, reported as diameter 200. Later moves shift the centre and
        // leave the radius alone.
        radius = QLineF(rimPoint, centre).length();
        finished = true;
        place();
        label->show();
    }
    bool isFinished() override { return finished; }
    QList<MeasurementRow> getData() override
    {
        return {MeasurementRow(name, QStringLiteral("Diameter"), 2 * radius, unit)};
    }
    void setCenter(QPointF c) override
    {
        centre = c;
        place();
    }
    void mousePress(QPointF p) override
    {
        // Any press starts a drag of the whole circle. The flag is not cleared on release, so
        // isWholeCircleDrag() stays true from the first press on.
        wholeDrag = true;
        lastDragPoint = p;
    }
    void mouseMove(QPointF p) override
    {
        // Moves by the step since the last point, so the circle need not be gripped at its centre.
        centre += p - lastDragPoint;
        lastDragPoint = p;
        place();
    }
    void moveConcentric(QPointF, QPointF p, QPointF groupCentre)
    {
        // Takes the group's centre as it is instead of adding a step, so the circles of a group
        // cannot drift apart; the previous point is not needed for that. Each circle keeps its own
        // radius.
        centre = groupCentre;
        lastDragPoint = p;
        place();
    }

    // Public so that the tests can compare the geometry directly and TestKinds can answer the
    // scene's questions from it.
    QPointF centre;
    QPointF rimPoint;
    QPointF lastDragPoint;
    double radius = 0;
    bool finished = false;
    bool concentric = false;
    bool wholeDrag = false;

private:
    void place()
    {
        // While drawing, the radius is still the distance from rim point to centre. Once finished
        // it must come from the stored value, since a moved centre would otherwise resize the
        // circle.
        const double r = finished ? radius : QLineF(rimPoint, centre).length();
        rim->setRect(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    }

    QGraphicsEllipseItem *rim;
};

// A polygon drawn one corner per click and closed by the scene.
class TestPolygon : public BrelvantaItemsGroup
{
public:
    TestPolygon(QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *scene)
        : BrelvantaItemsGroup(pen, font, brush, number, scene)
    {
        type = POLYGON_ACTION;
        name = QStringLiteral("P") + QString::number(number);
        outline = new QGraphicsPathItem(this);
        outline->setPen(pen);
        label = new QGraphicsTextItem(this);
    }

    // Nothing to do on the press: a corner is added only when finishRendering is called, once per
    // click.
    void initiateRendering(QPointF) override {}
    // Kept only so that a test can see that the open edge follows the pointer between clicks.
    void renderScene(QPointF p) override { openEdgeEnd = p; }
    void finishRendering(QPointF p) override
    {
        // Adds a corner but does not finish the polygon; only finalDraw or stopDrawing of the
        // factory sets the flag, and until then the scene goes on adding to the same item.
        corners << p;
        outline->setPath(path());
    }
    bool isFinished() override { return finished; }
    QList<MeasurementRow> getData() override { return {MeasurementRow(name, QStringLiteral("Area"), area(), unit)}; }

    QPainterPath path() const
    {
        QPainterPath p;
        p.addPolygon(QPolygonF(corners.toVector()));
        p.closeSubpath();
        return p;
    }
    double area() const
    {
        // Shoelace formula: the cross products of neighbouring corners add up to twice the area,
        // and the modulo joins the last corner to the first. For (600, 600), (700, 600), (700,
        // 700) the terms are -60000, 70000 and 0, so the area is 10000 / 2 = 5000. Without corners
        // the loop does not run and the area is 0.
        double twice = 0;
        for (int i = 0; i < corners.size(); ++i) {
            const QPointF a = corners.at(i);
            const QPointF b = corners.at((i + 1) % corners.size());
            twice += a.x() * b.y() - b.x() * a.y();
        }
        // The sum's sign depends on whether the corners run clockwise or not, hence the absolute
        // value.
        return std::abs(twice) / 2;
    }

    QList<QPointF> corners;
    QPointF openEdgeEnd;
    bool finished = false;
    QString ending;

private:
    QGraphicsPathItem *outline;
};

// An item fed one point per release (the three-point circle and angle) or
// one line per drag (the two-line angle), which takes the type of its
// series with its last point, as the finished circles and angles do.
class TestPointsItem : public BrelvantaItemsGroup
{
public:
    // The count is in calls of finishRendering, not in points on the picture: three for the
    // three-point kinds, but two for the two-line angle, where one drag delivers a whole line.
    TestPointsItem(int drawnType, int finishedTypeArg, int pointsArg, const QString &prefix, QPen pen, QFont font,
                   QBrush brush, int number, QGraphicsScene *scene)
        : BrelvantaItemsGroup(pen, font, brush, number, scene)
        , finishedType(finishedTypeArg)
        , pointsLeft(pointsArg)
    {
        type = drawnType;
        name = prefix + QString::number(number);
        label = new QGraphicsTextItem(this);
        label->hide();
    }

    void initiateRendering(QPointF) override {}
    void renderScene(QPointF) override {}
    void finishRendering(QPointF) override
    {
        // The first condition keeps the count from going below zero; a further release would
        // otherwise make isFinished() false again. The type changes with the last call only, so an
        // unfinished item still carries its drawing tool's type.
        if (pointsLeft > 0 && --pointsLeft == 0) {
            type = finishedType;
            label->show();
        }
    }
    bool isFinished() override { return pointsLeft == 0; }
    // The value is a fixed 1, since these items serve to test numbering and finishing, not
    // geometry.
    QList<MeasurementRow> getData() override { return {MeasurementRow(name, QStringLiteral("Value"), 1, unit)}; }

private:
    int finishedType;
    int pointsLeft;
};

// A counting item: one label per count; undo hides the newest shown label
// and the whole item with the last one, redo shows the oldest hidden label.
class TestCounting : public BrelvantaMeasurementsSegment
{
public:
    explicit TestCounting(QGraphicsScene *scene)
        : BrelvantaMeasurementsSegment(QPen(), QFont(), QBrush(), scene)
    {
        type = COUNT_ACTION;
        name = QStringLiteral("A");
    }

    void initiateRendering(QPointF) override {}
    void renderScene(QPointF) override {}
    void finishRendering(QPointF p) override
    {
        // Undone labels are deleted first, because the new number is the count of children plus
        // one: with two shown and three hidden, the next label has to read 3, not 6.
        clearInternalsUndos();
        auto *count = new QGraphicsSimpleTextItem(QString::number(childItems().size() + 1), this);
        count->setPos(p);
        // Undoing the last label hid the whole item, and a new count has to bring it back.
        show();
        undone = false;
    }
    bool hasResult() override { return shown() > 0; }
    bool isFinished() override { return true; }
    QList<MeasurementRow> getData() override
    {
        return {MeasurementRow(name, QStringLiteral("Objects"), shown(), QStringLiteral("pcs"))};
    }
    void undo() override
    {
        const QList<QGraphicsItem *> counts = childItems();
        // Children with equal stacking come in the order they were added, so walking from the end
        // meets the newest shown label first. The test asks for visibility relative to this item,
        // because plain isVisible() is false for every child once the item itself is hidden.
        for (int i = counts.size() - 1; i >= 0; --i) {
            if (counts.at(i)->isVisibleTo(this)) {
                counts.at(i)->hide();
                break;
            }
        }
        undone = true;
        // With no label left the item disappears as a whole, which lets the scene's next undo go
        // on to the item before it.
        if (shown() == 0)
            hide();
    }
    void redo() override
    {
        // The item may have been hidden with its last label; it must be visible again or the label
        // shown next would not appear.
        show();
        const QList<QGraphicsItem *> counts = childItems();
        for (QGraphicsItem *count : counts) {
            if (!count->isVisibleTo(this)) {
                count->show();
                break;
            }
        }
        // Stays true while a hidden label remains, so the scene can redo the same item again: with
        // one of five shown it is still undone.
        undone = shown() < counts.size();
    }
    bool isUndone() override { return undone; }
    void clearInternalsUndos() override
    {
        const QList<QGraphicsItem *> counts = childItems();
        // childItems() returned a copy, so deleting a child, which takes it out of the parent's
        // own list, does not disturb this loop.
        for (QGraphicsItem *count : counts)
            if (!count->isVisibleTo(this))
                delete count;
        // Nothing is left to redo after this, so the item counts as undone only if it shows no
        // label at all.
        undone = shown() == 0;
    }

    // The texts of the counts shown, in order.
    QStringList shownCounts() const
    {
        QStringList texts;
        const QList<QGraphicsItem *> counts = childItems();
        // The cast holds because finishRendering adds no other kind of child.
        for (QGraphicsItem *count : counts)
            if (count->isVisibleTo(this))
                texts << static_cast<QGraphicsSimpleTextItem *>(count)->text();
        return texts;
    }

private:
    int shown() const { return shownCounts().size(); }
};

// The item kinds of the tests: circles and polygons join the real lines.
class TestKinds : public MeasurementItemFactory
{
public:
    // Takes over the tools that have a test item here. The pen, font, brush and number are passed
    // on as the scene gave them, so the names the tests compare carry the scene's numbers and not
    // ones made up here.
    BrelvantaMeasurementsSegment *createItem(int tool, const QPen &pen, const QFont &font, const QBrush &brush,
                                             int number, QGraphicsScene *scene) override
    {
        if (tool == CIRCLEBR_ACTION)
            return new TestCircle(pen, font, brush, number, scene);
        if (tool == POLYGON_ACTION)
            return new TestPolygon(pen, font, brush, number, scene);
        if (tool == CIRCLE3P_ACTION)
            return new TestPointsItem(tool, CIRCLE_ACTION, 3, QStringLiteral("C"), pen, font, brush, number, scene);
        if (tool == ANGLE2L_ACTION)
            return new TestPointsItem(tool, ANGLE_ACTION, 2, QStringLiteral("A"), pen, font, brush, number, scene);
        if (tool == ANGLE3P_ACTION)
            return new TestPointsItem(tool, ANGLE_ACTION, 3, QStringLiteral("A"), pen, font, brush, number, scene);
        // All other tools, the distance and gauge lines among them, get the item of the base
        // factory.
        return MeasurementItemFactory::createItem(tool, pen, font, brush, number, scene);
    }
    // True for any test polygon, finished or not; for another item the cast gives null and so
    // false.
    bool isOpenPath(BrelvantaMeasurementsSegment *item) override { return dynamic_cast<TestPolygon *>(item); }
    // Both ways of ending close the polygon alike and differ only in the text recorded, which
    // tells the polygon test whether the double click or Escape got here.
    bool finalDraw(BrelvantaMeasurementsSegment *item, QPointF) override { return end(item, "finalDraw"); }
    bool stopDrawing(BrelvantaMeasurementsSegment *item) override { return end(item, "stopDrawing"); }
    // The outputs are written only for a polygon; on false they keep what the caller put there.
    // The label joins name and number: polygon 1 gives P1A1, as in the row "P1A1/P2A2 Ratio".
    bool polygonArea(BrelvantaMeasurementsSegment *item, QPainterPath *path, double *area, QString *label) override
    {
        auto *polygon = dynamic_cast<TestPolygon *>(item);
        if (!polygon)
            return false;
        *path = polygon->path();
        *area = polygon->area();
        *label = polygon->getName() + QStringLiteral("A") + QString::number(polygon->getNumber());
        return true;
    }
    // Answers for circles only and leaves the centre unchanged otherwise, so a caller has to look
    // at the result first.
    bool circleCentre(BrelvantaMeasurementsSegment *item, QPointF *centre) override
    {
        auto *circle = dynamic_cast<TestCircle *>(item);
        if (circle)
            *centre = circle->centre;
        return circle;
    }
    bool isConcentric(BrelvantaMeasurementsSegment *item) override
    {
        auto *circle = dynamic_cast<TestCircle *>(item);
        return circle && circle->concentric;
    }
    void setConcentric(BrelvantaMeasurementsSegment *item) override
    {
        if (auto *circle = dynamic_cast<TestCircle *>(item))
            circle->concentric = true;
    }
    bool isWholeCircleDrag(BrelvantaMeasurementsSegment *item) override
    {
        auto *circle = dynamic_cast<TestCircle *>(item);
        return circle && circle->wholeDrag;
    }
    // Gives a null point for anything that is not a test circle, which cannot be told from a real
    // drag point at (0, 0).
    QPointF lastDragPoint(BrelvantaMeasurementsSegment *item) override
    {
        auto *circle = dynamic_cast<TestCircle *>(item);
        return circle ? circle->lastDragPoint : QPointF();
    }
    void moveConcentric(BrelvantaMeasurementsSegment *item, QPointF previous, QPointF point, QPointF centre) override
    {
        if (auto *circle = dynamic_cast<TestCircle *>(item))
            circle->moveConcentric(previous, point, centre);
    }

private:
    static bool end(BrelvantaMeasurementsSegment *item, const char *how)
    {
        auto *polygon = dynamic_cast<TestPolygon *>(item);
        if (!polygon)
            return false;
        polygon->finished = true;
        polygon->ending = QString::fromLatin1(how);
        return true;
    }
};

using Gesture = std::function<void(QGraphicsScene *)>;

// One text per row, such as "D1 Length 300 pixels", in the same shape that tableText() builds, so
// that the scene's rows and the table can be compared directly.
QStringList rowsText(const QList<MeasurementRow> &rows)
{
    QStringList texts;
    for (const MeasurementRow &row : rows)
        texts << QStringLiteral("%1 %2 %3 %4").arg(row.tool, row.parameter).arg(row.value).arg(row.unit);
    return texts;
}

// A finished distance line shows three line children, its stroke and two end ticks; a start
// snapped onto another line drops one tick and leaves two. Only direct children are counted.
int visibleLineChildren(QGraphicsItem *item)
{
    int count = 0;
    const QList<QGraphicsItem *> children = item->childItems();
    for (QGraphicsItem *child : children)
        if (qgraphicsitem_cast<QGraphicsLineItem *>(child) && child->isVisible())
            ++count;
    return count;
}

} // namespace

// Lets a gesture travel through addColumn and QFETCH. The macro specialises a template of Qt's
// own, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Gesture)

class TestMeasurementScene : public QObject, private MeasurementSceneFixture
{
    Q_OBJECT

private:
    RecordingSceneHost *m_host = nullptr;

    // The scene falls back to IDLE_ACTION once an item is finished, so a test has to arm the tool
    // again before each item it draws.
    void arm(int tool)
    {
        m_data.currentTool = tool;
        m_data.lastChosenTool = tool;
    }

    // Draws one distance line and leaves the scene in select mode, ready for a click on an item.
    void line(QPointF from, QPointF to)
    {
        arm(SIMPLE_LINE_ACTION);
        SceneInput::drag(m_scene, from, to);
    }

    // Has to come before the first item is drawn, since items already made keep the kind they
    // have.
    void useTestKinds() { m_scene->setItemFactory(std::make_unique<TestKinds>()); }

    QStringList rows() const { return rowsText(m_scene->tableRows()); }

    QStringList tableText() const
    {
        QStringList texts;
        for (int r = 0; r < m_table->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 4; ++c)
                cells << m_table->text(r, c);
            texts << cells.join(QLatin1Char(' '));
        }
        return texts;
    }

private slots:
    void init()
    {
        // The host comes back typed as the recording one, so the tests can set its frame width and
        // menu answers and read its calls. A new one per test means that its call list starts
        // empty.
        m_host = openScene<RecordingSceneHost>(new MeasurementTableView, QRectF(0, 0, 1000, 800));
        m_data.penWidth = 2;
        QPixmap picture(1000, 800);
        picture.fill(Qt::darkGray);
        // The picture is an item of the scene like any other and therefore counts in the item
        // totals checked further down.
        m_scene->addPixmap(picture);
    }

    void cleanup()
    {
        closeScene();
    }

    // An item type of -1 says that the gesture must draw nothing. The last column is the tool left
    // behind, which differs between the tools that draw nothing: some stay armed and some give
    // NOCHANGE_ACTION.
    void tools_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<int>("itemType");
        QTest::addColumn<QStringList>("expectedRows");
        QTest::addColumn<int>("toolAfter");

        const Gesture drag = [](QGraphicsScene *s) { SceneInput::drag(s, QPointF(100, 100), QPointF(400, 100)); };
        // A gauge line needs two steps: the drag draws it, then the click fixes its offset. With
        // the drag alone offsetLinePending would still be set when the test checks it.
        const Gesture dragThenPlace = [](QGraphicsScene *s) {
            SceneInput::drag(s, QPointF(100, 100), QPointF(400, 100));
            SceneInput::move(s, QPointF(250, 160));
            SceneInput::click(s, QPointF(250, 160));
        };
        const Gesture click = [](QGraphicsScene *s) { SceneInput::click(s, QPointF(200, 200)); };
        const QStringList none;

        QTest::newRow("distance line") << int(SIMPLE_LINE_ACTION) << drag << int(SIMPLE_LINE_ACTION)
                                       << QStringList{"D1 Length 300 pixels"} << int(IDLE_ACTION);
        // The variant's item takes the type of the plain distance line and with it the D series.
        QTest::newRow("distance line variant") << int(SIMPLE_LINE_VARIANT_ACTION) << drag << int(SIMPLE_LINE_ACTION)
                                               << QStringList{"D1 Length 300 pixels"} << int(IDLE_ACTION);
        QTest::newRow("gauge line and its offset") << int(LINE_ACTION) << dragThenPlace << int(LINE_ACTION)
                                                   << QStringList{"L1 Length 300 pixels"} << int(IDLE_ACTION);
        // The other item kinds are drawn through the scene in tests/items/tst_measurementkinds.
        QTest::newRow("counting, no category chosen") << int(COUNT_ACTION) << click << -1 << none << int(NOCHANGE_ACTION);
        QTest::newRow("select on the bare picture") << int(IDLE_ACTION) << drag << -1 << none << int(IDLE_ACTION);
        QTest::newRow("pan") << int(PAN_ACTION) << drag << -1 << none << int(PAN_ACTION);
        QTest::newRow("full screen") << int(NO_ACTION) << drag << -1 << none << int(NOCHANGE_ACTION);
        QTest::newRow("gauge id") << int(GAUGE_ACTION) << drag << -1 << none << int(NOCHANGE_ACTION);
    }

    void tools()
    {
        QFETCH(int, tool);
        QFETCH(Gesture, gesture);
        QFETCH(int, itemType);
        QFETCH(QStringList, expectedRows);
        QFETCH(int, toolAfter);

        arm(tool);
        gesture(m_scene);

        QCOMPARE(m_scene->itemList.size(), itemType < 0 ? 0 : 1);
        if (itemType >= 0) {
            QCOMPARE(m_scene->itemList.first()->getType(), itemType);
            QVERIFY(m_scene->itemList.first()->isFinished());
        }
        QCOMPARE(rows(), expectedRows);
        // The scene's own rows and the table it fills must agree, not only each be plausible.
        QCOMPARE(tableText(), expectedRows);
        QCOMPARE(m_data.currentTool, toolAfter);
        QVERIFY(!m_scene->offsetLinePending);
        QCOMPARE(m_scene->pressedButton, int(BrelvantaSceneHandler::noButton));
        // Only a drawn item is something to lose; a press of a tool that drew none is not.
        QCOMPARE(m_data.saved, itemType < 0);
    }

    void oneItemPerCommand()
    {
        // The scene tells the host to change the cursor as it drops back to select mode; the
        // second drag is made without arming a tool again.
        line(QPointF(100, 100), QPointF(400, 100));
        QVERIFY(m_host->calls.contains("changeCursor(true)"));
        // Select mode now: a second drag draws nothing.
        SceneInput::drag(m_scene, QPointF(100, 500), QPointF(400, 500));
        QCOMPARE(m_scene->itemList.size(), 1);
    }

    void gaugeLineOffset_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("click fixes the offset") << "click";
        QTest::newRow("escape puts it back on the line") << "escape";
        QTest::newRow("undo ends it") << "undo";
        QTest::newRow("clear ends it") << "clear";
        QTest::newRow("clearMeasure ends it") << "clearMeasure";
        QTest::newRow("Delete key ends it") << "delete";
    }

    void gaugeLineOffset()
    {
        QFETCH(QString, ending);
        // The pointer is fetched before anything is drawn and has to stay good through every
        // ending, clearing included, because the preview belongs to the shared items.
        QGraphicsLineItem *preview = MeasurementShared::instance().offsetPreviewLine();
        arm(LINE_ACTION);
        SceneInput::drag(m_scene, QPointF(100, 100), QPointF(400, 100));
        QVERIFY(m_scene->offsetLinePending);
        SceneInput::move(m_scene, QPointF(250, 160));
        QVERIFY(preview->isVisible());
        // The preview is parallel to the line and passes through the pointer: the ends keep x =
        // 100 and 400 and take y = 160.
        QCOMPARE(preview->line(), QLineF(100, 160, 400, 160));

        if (ending == "click") {
            QVERIFY(SceneInput::press(m_scene, QPointF(250, 160)));
            // The release of that click finds no button recorded.
            QVERIFY(!SceneInput::release(m_scene, QPointF(250, 160)));
            QCOMPARE(m_scene->itemList.size(), 1);
        } else if (ending == "escape") {
            SceneInput::key(m_scene, Qt::Key_Escape);
        } else if (ending == "undo") {
            m_scene->undo();
            // Undo only hides the item; it stays in the list for a later redo.
            QVERIFY(!m_scene->itemList.first()->isVisible());
        } else if (ending == "clear") {
            m_scene->clearAllItems();
        } else if (ending == "delete") {
            // The Delete key works on the selection, and a line just drawn is active but not
            // selected, so the test selects it by hand.
            m_scene->selectedItems << m_scene->activeItem;
            SceneInput::key(m_scene, Qt::Key_Delete);
            QVERIFY(m_scene->itemList.isEmpty());
        } else {
            m_scene->clearMeasure();
        }
        QVERIFY(!m_scene->offsetLinePending);
        QVERIFY(!preview->isVisible());
        // Moves and presses afterwards reach no deleted line.
        SceneInput::move(m_scene, QPointF(300, 300));
        // If the scene still held on to the line it was placing, this move and click would reach
        // an item that some of the endings have deleted.
        SceneInput::click(m_scene, QPointF(300, 300));
    }

    void snappedLineStartsOnTheEnd()
    {
        m_data.snap = true;
        line(QPointF(100, 100), QPointF(400, 100));
        arm(SIMPLE_LINE_ACTION);
        // The pointer is 5 units from the first line's end, by the 3-4-5 triangle, which is near
        // enough to snap.
        SceneInput::move(m_scene, QPointF(404, 103));
        QVERIFY(m_scene->snapFound);
        QCOMPARE(m_scene->snapPoint, QPointF(400, 100));
        QVERIFY(MeasurementShared::instance().snapMarkerCircle()->isVisible());
        SceneInput::drag(m_scene, QPointF(404, 103), QPointF(700, 100));

        // D2 measures 300 only because it starts at the snapped (400, 100); from the pressed point
        // (404, 103) it would be about 296.
        QCOMPARE(rows(), (QStringList{"D1 Length 300 pixels", "D2 Length 300 pixels"}));
        QCOMPARE(visibleLineChildren(m_scene->itemList.at(1)), 2); // no tick at the snapped start
        QCOMPARE(visibleLineChildren(m_scene->itemList.at(0)), 3);
    }

    // The end being dragged never snaps onto the line's own start.
    void lineNeverSnapsOntoItself()
    {
        m_data.snap = true;
        arm(SIMPLE_LINE_ACTION);
        SceneInput::press(m_scene, QPointF(100, 100));
        SceneInput::move(m_scene, QPointF(300, 100), Qt::LeftButton);
        // Back to 5 units from the line's own start, the same distance that snaps onto another
        // line's end in the test before.
        SceneInput::move(m_scene, QPointF(104, 103), Qt::LeftButton);
        QVERIFY(!m_scene->snapFound);
        SceneInput::release(m_scene, QPointF(104, 103));
        // The length is the distance of 5 from (100, 100) to (104, 103). Had the end snapped onto
        // the start, the line would have length 0.
        QCOMPARE(rows(), QStringList{"D1 Length 5 pixels"});
        QCOMPARE(visibleLineChildren(m_scene->itemList.at(0)), 3); // both end ticks stay
    }

    void snapMarkerSize_data()
    {
        QTest::addColumn<int>("frameWidth");
        QTest::addColumn<int>("size");
        // The marker doubles only above 2000: a frame of exactly 2000 still gets 15, and 2592 gets
        // 30.
        QTest::newRow("full HD") << 1920 << 15;
        QTest::newRow("2000") << 2000 << 15;
        QTest::newRow("above 2000") << 2592 << 30;
    }

    void snapMarkerSize()
    {
        QFETCH(int, frameWidth);
        QFETCH(int, size);
        m_host->frame = frameWidth;
        MeasurementShared &shared = MeasurementShared::instance();
        // Reads the frame width from the host and puts the shared items on this scene, so the
        // width has to be set before the call.
        m_scene->enableHighlightItems();
        QCOMPARE(shared.snapMarkerSize, size);
        QCOMPARE(shared.snapMarkerCircle()->scene(), m_scene);
        QVERIFY(!shared.offsetPreviewLine()->isVisible());
        QGraphicsEllipseItem *marker = shared.snapMarkerCircle();
        m_scene->removeHighlightItems();
        // Taken off, not deleted: the items keep using the same marker.
        QCOMPARE(shared.snapMarkerCircle(), marker);
        QVERIFY(marker->scene() == nullptr);
    }

    void concentricCircles()
    {
        useTestKinds();
        // Arms the tool and sets the concentric option again for each circle. The cast relies on
        // the test factory, which makes a TestCircle for this tool.
        const auto radiusCircle = [this](QPointF rim, QPointF centre) {
            arm(CIRCLEBR_ACTION);
            m_data.concentric = true;
            SceneInput::drag(m_scene, rim, centre);
            return static_cast<TestCircle *>(m_scene->itemList.last());
        };
        TestCircle *first = radiusCircle(QPointF(300, 200), QPointF(200, 200));
        // Released inside the first, less than 100 pixels from its centre: that centre.
        TestCircle *second = radiusCircle(QPointF(350, 200), QPointF(230, 240));
        // Same x, another y, far from the others: a group of its own.
        TestCircle *third = radiusCircle(QPointF(250, 600), QPointF(200, 600));

        // The scene replaces the release point by the first centre before the radius is measured:
        // from (350, 200) to (200, 200) is 150, hence the diameter of 300 below. Measured to the
        // real release point (230, 240) it would be about 253.
        QCOMPARE(second->centre, QPointF(200, 200));
        QCOMPARE(third->centre, QPointF(200, 600));
        QCOMPARE(m_scene->concentricGroups.size(), 2);
        QCOMPARE(m_scene->concentricGroups.at(0)->circles, (QList<BrelvantaMeasurementsSegment *>{first, second}));
        QCOMPARE(m_scene->concentricGroups.at(1)->circles, (QList<BrelvantaMeasurementsSegment *>{third}));
        QCOMPARE(rows(), (QStringList{"C1 Diameter 200 pixels", "C2 Diameter 300 pixels", "C3 Diameter 100 pixels"}));

        // Dragging one circle of the group as a whole moves both; the
        // overlapping circles are told apart in the Select menu, dismissed here.
        SceneInput::press(m_scene, QPointF(200, 200));
        QCOMPARE(m_host->menus.size(), 1);
        // The menu lists the circle drawn last first.
        QCOMPARE(m_host->menus.first(), (QStringList{"Select= C2", "Select= C1"}));
        // The recording host had no answer queued, so the menu counts as dismissed; the circle on
        // top stays active and the press can still turn into a drag.
        QCOMPARE(m_scene->activeItem, static_cast<BrelvantaMeasurementsSegment *>(second));
        SceneInput::move(m_scene, QPointF(220, 210), Qt::LeftButton);
        SceneInput::release(m_scene, QPointF(220, 210));
        // One drag by (20, 10) moves both circles of the group, while the third, in a group of its
        // own, stays where it was.
        QCOMPARE(first->centre, QPointF(220, 210));
        QCOMPARE(second->centre, QPointF(220, 210));
        QCOMPARE(third->centre, QPointF(200, 600));

        // A deleted circle leaves its group: the other moves alone.
        SceneInput::key(m_scene, Qt::Key_Delete);
        QCOMPARE(m_scene->itemList.size(), 2);
        // The deleted circle must also leave its group, or the next drag of the group would move
        // an item that no longer exists.
        QCOMPARE(m_scene->concentricGroups.at(0)->circles, (QList<BrelvantaMeasurementsSegment *>{first}));
        SceneInput::press(m_scene, QPointF(220, 210));
        SceneInput::move(m_scene, QPointF(240, 210), Qt::LeftButton);
        SceneInput::release(m_scene, QPointF(240, 210));
        QCOMPARE(first->centre, QPointF(240, 210));
    }

    void concentricGroupComparesBothCoordinates()
    {
        TestKinds kinds;
        // These circles live on the stack and belong to no scene, so no scene can delete them; the
        // factory is there only because the group asks it for centres.
        TestCircle a(QPen(), QFont(), QBrush(), 1, nullptr);
        TestCircle sameX(QPen(), QFont(), QBrush(), 2, nullptr);
        TestCircle same(QPen(), QFont(), QBrush(), 3, nullptr);
        a.centre = QPointF(200, 200);
        sameX.centre = QPointF(200, 260);
        same.centre = QPointF(200, 200);
        ConcentricCircleGroup group(&kinds);
        group.addCircle(&a);
        // Same x but y differs by 60: comparing only one coordinate would wrongly put it in the
        // group.
        QVERIFY(!group.addIfSameCentre(&sameX));
        QVERIFY(group.addIfSameCentre(&same));
        // A null item is refused and must not end up in the list compared below.
        QVERIFY(!group.addIfSameCentre(nullptr));
        QCOMPARE(group.circles, (QList<BrelvantaMeasurementsSegment *>{&a, &same}));
    }

    void snapPointGoesWithSnapping_data()
    {
        QTest::addColumn<bool>("switchedOff");
        QTest::newRow("snapping switched off") << true;
        QTest::newRow("select mode in between") << false;
    }

    // A snap point found for an earlier item never pulls a later one to it.
    void snapPointGoesWithSnapping()
    {
        QFETCH(bool, switchedOff);
        m_data.snap = true;
        line(QPointF(100, 100), QPointF(400, 100));
        arm(SIMPLE_LINE_ACTION);
        SceneInput::drag(m_scene, QPointF(700, 300), QPointF(404, 103)); // ends on the first line's end
        // The release leaves the snap point in place; that leftover is what the rest of the test
        // tries to provoke into a mistake.
        QVERIFY(m_scene->snapFound);

        // Two ways for the old snap point to become stale: snapping goes off before the next line
        // is armed, or the pointer moves away in select mode, before a tool is armed.
        if (switchedOff) {
            m_data.snap = false;
            arm(SIMPLE_LINE_ACTION);
            SceneInput::move(m_scene, QPointF(100, 500));
        } else {
            SceneInput::move(m_scene, QPointF(100, 500));
            arm(SIMPLE_LINE_ACTION);
        }
        // Read before the next drag, whose own moves could change the marker.
        const bool markerShown = MeasurementShared::instance().snapMarkerCircle()->isVisible();
        SceneInput::drag(m_scene, QPointF(100, 500), QPointF(300, 500));
        // The length of 200 proves that the line starts at the pressed (100, 500) and not at the
        // old snap point (400, 100).
        QCOMPARE(rows().last(), QStringLiteral("D3 Length 200 pixels"));
        QVERIFY(!markerShown);
    }

    void numberingSeries_data()
    {
        QTest::addColumn<QList<int>>("tools");
        QTest::addColumn<QStringList>("names");
        const int c3 = CIRCLE3P_ACTION;
        const int cr = CIRCLEBR_ACTION;
        const int a2 = ANGLE2L_ACTION;
        const int a3 = ANGLE3P_ACTION;
        QTest::newRow("two three-point circles") << QList<int>{c3, c3} << QStringList{"C1", "C2"};
        QTest::newRow("two two-line angles") << QList<int>{a2, a2} << QStringList{"A1", "A2"};
        QTest::newRow("two three-point angles") << QList<int>{a3, a3} << QStringList{"A1", "A2"};
        // The angle kinds are mixed on purpose: counting by drawing tool instead of by finished
        // type would give A1, A1, A2 here.
        QTest::newRow("both angle kinds, one series") << QList<int>{a2, a3, a2} << QStringList{"A1", "A2", "A3"};
        QTest::newRow("both circle kinds, one series") << QList<int>{cr, c3, cr} << QStringList{"C1", "C2", "C3"};
        QTest::newRow("circles and angles apart") << QList<int>{c3, a3, c3, a2} << QStringList{"C1", "A1", "C2", "A2"};
    }

    void numberingSeries()
    {
        QFETCH(QList<int>, tools);
        QFETCH(QStringList, names);
        useTestKinds();
        for (int i = 0; i < tools.size(); ++i) {
            // Each item gets a band of its own, 150 units below the one before, so that presses do
            // not land on earlier items.
            const double y = 100 + 150 * i;
            arm(tools.at(i));
            if (tools.at(i) == CIRCLE3P_ACTION || tools.at(i) == ANGLE3P_ACTION) {
                // One click per point; the third one finishes the item and ends the command.
                for (const QPointF p : {QPointF(500, y), QPointF(600, y), QPointF(600, y + 100)}) {
                    SceneInput::move(m_scene, p);
                    SceneInput::click(m_scene, p);
                }
            } else if (tools.at(i) == ANGLE2L_ACTION) {
                // One drag per line of the angle; the item stays unfinished between the two.
                SceneInput::drag(m_scene, QPointF(500, y), QPointF(600, y));
                SceneInput::drag(m_scene, QPointF(500, y + 50), QPointF(600, y + 100));
            } else {
                SceneInput::drag(m_scene, QPointF(560, y), QPointF(500, y));
            }
            QVERIFY(m_scene->itemList.last()->isFinished());
            QCOMPARE(m_data.currentTool, int(IDLE_ACTION)); // one item per command
        }
        QStringList made;
        for (BrelvantaMeasurementsSegment *item : qAsConst(m_scene->itemList))
            made << item->getName();
        QCOMPARE(made, names);
    }

    void polygon_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("double click closes it") << true;
        QTest::newRow("escape closes it") << false;
    }

    void polygon()
    {
        QFETCH(bool, doubleClick);
        useTestKinds();
        arm(POLYGON_ACTION);
        for (const QPointF p : {QPointF(100, 100), QPointF(300, 100), QPointF(300, 300)}) {
            SceneInput::move(m_scene, p);
            SceneInput::click(m_scene, p);
        }
        // value(0) gives null for an empty list, so a missing item fails the check below instead
        // of reading past the end.
        auto *polygon = dynamic_cast<TestPolygon *>(m_scene->itemList.value(0));
        QVERIFY(polygon);
        QCOMPARE(m_scene->itemList.size(), 1);
        QCOMPARE(polygon->corners.size(), 3);
        QVERIFY(!polygon->isFinished());
        // Between clicks the open edge follows the pointer.
        SceneInput::move(m_scene, QPointF(120, 280));
        QCOMPARE(polygon->openEdgeEnd, QPointF(120, 280));

        // Emptied by hand, so the single row found at the end must have been written when the
        // polygon was closed.
        m_table->setRowCount(0);
        if (doubleClick) {
            // This click adds the fourth corner. The double click at the same place closes the
            // polygon without adding a fifth, and its release finds no button recorded.
            SceneInput::click(m_scene, QPointF(100, 300));
            SceneInput::doubleClick(m_scene, QPointF(100, 300));
            QVERIFY(!SceneInput::release(m_scene, QPointF(100, 300)));
            QCOMPARE(polygon->ending, QStringLiteral("finalDraw"));
            QCOMPARE(polygon->corners.size(), 4);
        } else {
            SceneInput::key(m_scene, Qt::Key_Escape);
            QCOMPARE(polygon->ending, QStringLiteral("stopDrawing"));
            // Escape keeps the three corners clicked and does not turn the open edge, last seen at
            // (120, 280), into a corner.
            QCOMPARE(polygon->corners.size(), 3);
        }
        QVERIFY(polygon->isFinished());
        QCOMPARE(tableText().size(), 1);
    }

    void unfinishedItemGoesWithTheNextItem()
    {
        useTestKinds();
        arm(POLYGON_ACTION);
        SceneInput::click(m_scene, QPointF(100, 100));
        SceneInput::click(m_scene, QPointF(300, 100));
        // Starting another item drops the polygon with its two corners, so only the line remains
        // in the list.
        line(QPointF(100, 500), QPointF(400, 500));
        QCOMPARE(m_scene->itemList.size(), 1);
        QCOMPARE(m_scene->itemList.first()->getType(), int(SIMPLE_LINE_ACTION));
    }

    void nestedPolygonsGiveARatio()
    {
        useTestKinds();
        // The corners are clicked one after the other and Escape closes the polygon, which also
        // ends the command before the next one is armed.
        const auto polygon = [this](QList<QPointF> corners) {
            arm(POLYGON_ACTION);
            for (QPointF p : corners)
                SceneInput::click(m_scene, p);
            SceneInput::key(m_scene, Qt::Key_Escape);
        };
        polygon({QPointF(100, 100), QPointF(300, 100), QPointF(300, 300), QPointF(100, 300)});
        polygon({QPointF(150, 150), QPointF(250, 150), QPointF(250, 250), QPointF(150, 250)});
        polygon({QPointF(600, 600), QPointF(700, 600), QPointF(700, 700)});
        // The second square lies inside the first, so their ratio gets a row: 40000 / 10000 is 400
        // %. The triangle lies outside both and adds only its area.
        QCOMPARE(rows(), (QStringList{"P1 Area 40000 pixels", "P1A1/P2A2 Ratio 400 %", "P2 Area 10000 pixels",
                                      "P3 Area 5000 pixels"}));
        // The two undos take the triangle and then the inner square; with the inner square gone
        // the ratio row has to go as well.
        m_scene->undo();
        m_scene->undo();
        QCOMPARE(rows(), (QStringList{"P1 Area 40000 pixels"}));
    }

    void undoRedoSequence()
    {
        line(QPointF(100, 100), QPointF(400, 100));
        line(QPointF(100, 200), QPointF(300, 200));
        line(QPointF(100, 300), QPointF(200, 300));
        m_scene->undo();
        m_scene->undo();
        QCOMPARE(rows(), (QStringList{"D1 Length 300 pixels"}));
        QCOMPARE(tableText(), rows());
        m_scene->redo();
        QCOMPARE(rows(), (QStringList{"D1 Length 300 pixels", "D2 Length 200 pixels"}));
        // A new item drops the redo history: the third line is gone for good.
        line(QPointF(100, 400), QPointF(150, 400));
        // Two lines still shown plus the new one. The undone third line was deleted, which is why
        // the new line can take the name D3.
        QCOMPARE(m_scene->itemList.size(), 3);
        m_scene->redo();
        QCOMPARE(rows(), (QStringList{"D1 Length 300 pixels", "D2 Length 200 pixels", "D3 Length 50 pixels"}));
        // Two undos more than there are items: the extra ones must do nothing, and the three items
        // stay in the list, hidden, ready for redo.
        for (int i = 0; i < 5; ++i)
            m_scene->undo();
        QCOMPARE(rows(), QStringList());
        QCOMPARE(m_scene->itemList.size(), 3);
        m_scene->redo();
        QCOMPARE(rows(), (QStringList{"D1 Length 300 pixels"}));
    }

    void undoRedoKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("visibleAfter");
        // The platform's own redo shortcut comes as one number holding the key and its modifiers
        // together; the row below takes it apart with the modifier mask.
        const int redo = QKeySequence::keyBindings(QKeySequence::Redo).first()[0];
        QTest::newRow("Ctrl+Z undoes") << int(Qt::Key_Z) << int(Qt::ControlModifier) << 1;
        QTest::newRow("Ctrl+Y redoes") << int(Qt::Key_Y) << int(Qt::ControlModifier) << 3;
        QTest::newRow("Ctrl+Shift+Z redoes") << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier) << 3;
        QTest::newRow("the platform's Redo redoes")
            << (redo & ~int(Qt::KeyboardModifierMask)) << (redo & int(Qt::KeyboardModifierMask)) << 3;
        QTest::newRow("Y alone does nothing") << int(Qt::Key_Y) << int(Qt::NoModifier) << 2;
    }

    void undoRedoKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, visibleAfter);
        line(QPointF(100, 100), QPointF(400, 100));
        line(QPointF(100, 200), QPointF(300, 200));
        line(QPointF(100, 300), QPointF(200, 300));
        m_scene->undo();
        // Three lines with one undone leave two visible, so 1 afterwards means an undo, 3 a redo
        // and 2 no effect.
        SceneInput::key(m_scene, key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(rows().size(), visibleAfter);
    }

    void countingUndoAndRedo()
    {
        line(QPointF(100, 100), QPointF(400, 100));
        // Handed to the scene directly, past the factory and the mouse, and then entered in its
        // item list as a drawn item would be.
        auto *counting = new TestCounting(m_scene);
        m_scene->activeItem = counting;
        m_scene->appendActiveItem();
        for (int i = 0; i < 5; ++i)
            counting->finishRendering(QPointF(100 + 60 * i, 400));

        // Undo takes the counts one by one while the item still shows some.
        for (int i = 0; i < 3; ++i)
            m_scene->undo();
        // Three undos take the labels 5, 4 and 3; the item itself stays, and its row shows the
        // smaller count.
        QCOMPARE(counting->shownCounts(), (QStringList{"1", "2"}));
        QVERIFY(counting->isVisible());
        QCOMPARE(rows(), (QStringList{"D1 Length 300 pixels", "A Objects 2 pcs"}));
        m_scene->undo();
        m_scene->undo();
        // The last label takes the item with it, but the line drawn before stays: each undo took
        // one count, and none went on to the line.
        QVERIFY(!counting->isVisible());
        QCOMPARE(rows(), QStringList{"D1 Length 300 pixels"});
        QCOMPARE(tableText(), rows());

        m_scene->redo();
        QVERIFY(counting->isVisible());
        QCOMPARE(counting->shownCounts(), QStringList{"1"});

        // A new item drops the counts still undone; the item keeps the one shown.
        line(QPointF(100, 600), QPointF(200, 600));
        // The counting item stays in the list because it still shows a count; only its four hidden
        // labels are deleted, which leaves one child.
        QCOMPARE(m_scene->itemList.size(), 3);
        QCOMPARE(counting->childItems().size(), 1);
        // There is nothing left to redo, so this must change nothing.
        m_scene->redo();
        QCOMPARE(rows(), (QStringList{"D1 Length 300 pixels", "A Objects 1 pcs", "D2 Length 100 pixels"}));
    }

    // Undo and redo carry where they stopped from one step to the next; what
    // happens between them (a count on an undone counting item, a Delete)
    // must not leave them looking at the wrong item.
    // A count after its category's item went (cleared, or deleted with the
    // rest) starts a new item; the old one is never drawn on again.
    void countAfterTheCountingItemWent_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("measurements cleared") << 0;
        QTest::newRow("all items cleared") << 1;
        QTest::newRow("undone and dropped by a new item") << 2;
    }

    void countAfterTheCountingItemWent()
    {
        QFETCH(int, how);
        // Both counts go to category 0, whose name A heads the row; the second one joins the item
        // the first one made.
        m_scene->drawCount(0, QPointF(100, 400));
        m_scene->drawCount(0, QPointF(200, 400));
        if (how == 0) {
            m_scene->clearMeasure();
        } else if (how == 1) {
            m_scene->clearAllItems();
        } else {
            // One undo per count; after the second the item is hidden, and drawing the line then
            // drops it together with its redo history.
            m_scene->undo();
            m_scene->undo();
            line(QPointF(100, 100), QPointF(400, 100));
        }
        // The category's item is gone by now, so this has to start a new one. The row must
        // therefore say 1, not 3.
        m_scene->drawCount(0, QPointF(300, 400));
        m_scene->updateTable();
        QStringList expected{"A Objects 1 pcs"};
        // Only the third way draws a line, and it was drawn before the new counting item, so its
        // row comes first.
        if (how == 2)
            expected.prepend("D1 Length 300 pixels");
        QCOMPARE(rows(), expected);
        QCOMPARE(tableText(), rows());
    }

    void undoRedoAfterChangesBetween()
    {
        line(QPointF(100, 100), QPointF(400, 100));
        line(QPointF(100, 200), QPointF(300, 200));
        m_scene->drawCount(0, QPointF(100, 400));
        m_scene->drawCount(0, QPointF(200, 400));
        m_scene->updateTable();
        QCOMPARE(m_scene->itemList.size(), 3);
        BrelvantaMeasurementsSegment *counting = m_scene->itemList.last();
        // Four undos take back the two counts one at a time and then the two lines.
        for (int i = 0; i < 4; ++i)
            m_scene->undo();
        QCOMPARE(rows(), QStringList());
        QVERIFY(!counting->isVisible());

        // A count brings the undone counting item back; the lines stay undone.
        m_scene->drawCount(0, QPointF(300, 400));
        // One object, not three: the new count drops the two undone ones before it is added. The
        // lines before the item stay hidden.
        QCOMPARE(rows(), QStringList{"A Objects 1 pcs"});
        m_scene->undo();
        QCOMPARE(rows(), QStringList());
        // Redo begins with the oldest undone item, so the first line returns before the counting
        // item that was undone last.
        m_scene->redo();
        QCOMPARE(rows(), QStringList{"D1 Length 300 pixels"});
        m_scene->redo();
        m_scene->redo();
        QCOMPARE(rows(), (QStringList{"D1 Length 300 pixels", "D2 Length 200 pixels", "A Objects 1 pcs"}));
        QCOMPARE(tableText(), rows());

        // The Delete key takes the first line away between two undos.
        m_scene->undo();
        // The click selects the first line while the counting item is undone. Deleting it shifts
        // the positions in the list, so a remembered place from the last undo would now point to
        // another item.
        SceneInput::click(m_scene, QPointF(250, 100));
        SceneInput::key(m_scene, Qt::Key_Delete);
        QCOMPARE(rows(), QStringList{"D2 Length 200 pixels"});
        // The next undo has to find D2 at its new place, and the two redos then bring back D2 and
        // the counting item in that order.
        m_scene->undo();
        QCOMPARE(rows(), QStringList());
        m_scene->redo();
        m_scene->redo();
        QCOMPARE(rows(), (QStringList{"D2 Length 200 pixels", "A Objects 1 pcs"}));
        QCOMPARE(tableText(), rows());
    }

    // Items are kept in tiles of the picture; they still stack in the order
    // drawn against what joins the scene between them, and leave nothing
    // behind when they go.
    void itemsStackInTheOrderDrawn()
    {
        // Counted before the first press, when only the picture is in the scene; the four shared
        // items join later and are allowed for at the end.
        const int before = m_scene->items().size();
        // The line itself, not its end ticks.
        const auto stroke = [](BrelvantaMeasurementsSegment *item) -> QGraphicsItem * {
            // The ticks are short, so the longest of the child lines is the stroke.
            QGraphicsLineItem *longest = nullptr;
            for (QGraphicsItem *child : item->childItems())
                if (auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(child))
                    if (!longest || line->line().length() > longest->line().length())
                        longest = line;
            return longest;
        };
        line(QPointF(420, 45), QPointF(700, 45));
        BrelvantaMeasurementsSegment *under = m_scene->itemList.last();
        // The note joins the scene between the first and the second line; its place in the stack
        // shows whether items are ordered by when they were drawn.
        m_scene->showImageSavedText();
        line(QPointF(430, 47), QPointF(690, 47));
        BrelvantaMeasurementsSegment *over = m_scene->itemList.last();
        line(QPointF(425, 44), QPointF(695, 44));
        BrelvantaMeasurementsSegment *top = m_scene->itemList.last();
        QGraphicsItem *note = nullptr;
        for (QGraphicsItem *element : m_scene->items())
            if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(element))
                if (text->toPlainText() == QLatin1String("Image Saved!"))
                    note = text;
        QVERIFY(note);

        // items() returns the topmost item first, so a smaller index lies higher. Matching by
        // bounding rectangle is enough here, as the lines at y = 44, 45 and 47 all cross this
        // small square.
        const QList<QGraphicsItem *> stack = m_scene->items(QRectF(500, 40, 10, 10), Qt::IntersectsItemBoundingRect);
        const int topAt = stack.indexOf(stroke(top));
        const int overAt = stack.indexOf(stroke(over));
        const int noteAt = stack.indexOf(note);
        const int underAt = stack.indexOf(stroke(under));
        QVERIFY(topAt >= 0 && overAt >= 0 && noteAt >= 0 && underAt >= 0);
        QVERIFY2(topAt < overAt && overAt < noteAt && noteAt < underAt, "drawn later, lies higher");

        m_scene->removeImageSavedText();
        for (int i = 0; i < 3; ++i)
            m_scene->undo();
        // Undone items are only hidden; this deletes them, and the count below then shows that no
        // container or helper item stays behind.
        m_scene->delUndos();
        QVERIFY(m_scene->itemList.isEmpty());
        QCOMPARE(m_scene->items().size(), before + 4); // the shared items joined at the first press
    }

    void clearAndDelete()
    {
        line(QPointF(100, 100), QPointF(400, 100));
        line(QPointF(100, 200), QPointF(300, 200));
        // The table is filled from row 0, so clearing the measurements has to leave it without
        // rows.
        m_scene->currentRow = 0;
        m_scene->clearMeasure();
        QVERIFY(m_scene->itemList.isEmpty());
        QCOMPARE(tableText(), QStringList());
        QCOMPARE(m_scene->items().size(), 5); // the picture and the four shared items

        line(QPointF(100, 100), QPointF(400, 100));
        // A start row other than 0 shows that clearing all items resets it, which clearing the
        // measurements alone is not asked to do here.
        m_scene->setCurrentRow(2);
        m_scene->clearAllItems();
        QVERIFY(m_scene->itemList.isEmpty());
        QCOMPARE(m_scene->currentRow, 0);
        QVERIFY(!m_scene->highlightItemsAttached);
    }

    void deleteRenumbers_data()
    {
        QTest::addColumn<bool>("contextMenu");
        QTest::addColumn<int>("thirdNumber");
        QTest::addColumn<int>("nextNumber");
        // Through the menu the lines after the deleted one move up: D3 becomes number 2 and the
        // next line gets 3.
        QTest::newRow("context menu renumbers") << true << 2 << 3;
        // The Delete key leaves a gap; a new line never repeats a name.
        QTest::newRow("Delete key keeps numbers") << false << 3 << 4;
    }

    void deleteRenumbers()
    {
        QFETCH(bool, contextMenu);
        QFETCH(int, thirdNumber);
        QFETCH(int, nextNumber);
        line(QPointF(100, 100), QPointF(400, 100));
        line(QPointF(100, 200), QPointF(400, 200));
        line(QPointF(100, 300), QPointF(400, 300));
        BrelvantaMeasurementsSegment *second = m_scene->itemList.at(1);
        // The number belongs to BrelvantaItemsGroup, not to the segment type the list holds, hence
        // the cast.
        auto *third = dynamic_cast<BrelvantaItemsGroup *>(m_scene->itemList.at(2));

        if (contextMenu) {
            // The answer has to be queued before the click, because the menu opens and closes
            // within it.
            m_host->menuAnswers << QStringLiteral("Delete");
            SceneInput::click(m_scene, QPointF(250, 200), Qt::RightButton);
            QCOMPARE(m_host->menus.last(), QStringList{"Delete"});
        } else {
            SceneInput::click(m_scene, QPointF(250, 200));
            QCOMPARE(m_scene->selectedItems, QList<BrelvantaMeasurementsSegment *>{second});
            SceneInput::key(m_scene, Qt::Key_Delete);
        }
        QCOMPARE(m_scene->itemList.size(), 2);
        QVERIFY(!m_scene->itemList.contains(second));
        QVERIFY(m_scene->selectedItems.isEmpty());
        QCOMPARE(third->getNumber(), thirdNumber);
        QCOMPARE(m_scene->nextNumber(SIMPLE_LINE_ACTION), nextNumber);
    }

    void selectionClick()
    {
        line(QPointF(100, 100), QPointF(400, 100));
        line(QPointF(250, 20), QPointF(250, 180)); // crosses the first at (250, 100)
        BrelvantaMeasurementsSegment *first = m_scene->itemList.at(0);
        BrelvantaMeasurementsSegment *second = m_scene->itemList.at(1);

        // Away from every item: no selection, no active item.
        SceneInput::click(m_scene, QPointF(600, 600));
        QVERIFY(m_scene->selectedItems.isEmpty());
        QVERIFY(!m_scene->activeItem);

        // Where the two cross: the Select menu; the choice selects without a drag.
        m_host->menuAnswers << QStringLiteral("Select= D1");
        SceneInput::click(m_scene, QPointF(250, 100));
        // The line drawn last is listed first, and the chosen D1 becomes the selection even though
        // D2 lies above it.
        QCOMPARE(m_host->menus.last(), (QStringList{"Select= D2", "Select= D1"}));
        QCOMPARE(m_scene->selectedItems, QList<BrelvantaMeasurementsSegment *>{first});
        // A choice in the menu only selects. An active item left over here would start moving with
        // the next pointer move.
        QVERIFY(!m_scene->activeItem);

        // A click on the selected item drags it without a menu.
        const int menus = m_host->menus.size();
        const QRectF before = first->sceneBoundingRect();
        SceneInput::press(m_scene, QPointF(150, 100));
        // The press hits the selected line away from the crossing; the move of 50 units down must
        // shift its whole rectangle by exactly that.
        SceneInput::move(m_scene, QPointF(150, 150), Qt::LeftButton);
        SceneInput::release(m_scene, QPointF(150, 150));
        QCOMPARE(m_host->menus.size(), menus);
        QCOMPARE(m_scene->activeItem, first);
        QCOMPARE(first->sceneBoundingRect(), before.translated(0, 50));
        QCOMPARE(m_scene->selectedItems, QList<BrelvantaMeasurementsSegment *>{first});
        Q_UNUSED(second);

        // Escape deselects.
        SceneInput::key(m_scene, Qt::Key_Escape);
        QVERIFY(m_scene->selectedItems.isEmpty());
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QPointF>("scroll");
        // Stands for "no scroll expected"; the test recognises it by x above 1e8, far beyond the
        // 30 units of a real step.
        const QPointF none(1e9, 1e9);
        // The step is opposite to the arrow's direction: Right gives -30 in x, Down gives -30 in
        // y.
        QTest::newRow("Shift+Right") << int(Qt::Key_Right) << int(Qt::ShiftModifier) << QStringList() << QPointF(-30, 0);
        QTest::newRow("Shift+Left") << int(Qt::Key_Left) << int(Qt::ShiftModifier) << QStringList() << QPointF(30, 0);
        QTest::newRow("Shift+Up") << int(Qt::Key_Up) << int(Qt::ShiftModifier) << QStringList() << QPointF(0, 30);
        QTest::newRow("Shift+Down") << int(Qt::Key_Down) << int(Qt::ShiftModifier) << QStringList() << QPointF(0, -30);
        QTest::newRow("F11 captures") << int(Qt::Key_F11) << 0 << QStringList{"captureImageClicked"} << none;
        QTest::newRow("Ctrl+S saves") << int(Qt::Key_S) << int(Qt::ControlModifier) << QStringList{"saveImageClicked"}
                                      << none;
        QTest::newRow("Ctrl+Delete clears") << int(Qt::Key_Delete) << int(Qt::ControlModifier)
                                            << QStringList{"clearButtonClicked"} << none;
        QTest::newRow("a letter does nothing") << int(Qt::Key_A) << 0 << QStringList() << none;
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QStringList, calls);
        QFETCH(QPointF, scroll);
        QSignalSpy scrolls(m_scene, &BrelvantaMeasurementsHandler::moveScroll);

        // While the calibration dialog is open every key is dropped.
        m_scene->calibrating = true;
        // The same key is sent twice. This first time nothing may reach the host or the scroll
        // signal, so whatever is recorded later comes from the second one.
        SceneInput::key(m_scene, key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(m_host->calls, QStringList());
        QCOMPARE(scrolls.size(), 0);

        m_scene->calibrating = false;
        SceneInput::key(m_scene, key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(m_host->calls, calls);
        // One signal for a scrolling key and none for the rest; the value is compared only if
        // there was one.
        QCOMPARE(scrolls.size(), scroll.x() > 1e8 ? 0 : 1);
        if (!scrolls.isEmpty())
            QCOMPARE(scrolls.first().first().toPointF(), scroll);
    }

    // Ctrl+Delete is the clear command: its release deletes no selected item,
    // whichever key is let go first.
    void clearKeyKeepsTheSelection_data()
    {
        QTest::addColumn<bool>("controlFirst");
        QTest::newRow("Delete let go first") << false;
        QTest::newRow("Ctrl let go first") << true;
    }

    void clearKeyKeepsTheSelection()
    {
        QFETCH(bool, controlFirst);
        line(QPointF(100, 100), QPointF(400, 100));
        SceneInput::click(m_scene, QPointF(250, 100));
        QCOMPARE(m_scene->selectedItems.size(), 1);
        SceneInput::keyPress(m_scene, Qt::Key_Control, Qt::ControlModifier);
        SceneInput::keyPress(m_scene, Qt::Key_Delete, Qt::ControlModifier);
        if (controlFirst) {
            // With Ctrl already up, the release of Delete arrives without a modifier and looks
            // like that of a plain Delete. The item may still not go, because the press belonged
            // to Ctrl+Delete.
            SceneInput::keyRelease(m_scene, Qt::Key_Control);
            SceneInput::keyRelease(m_scene, Qt::Key_Delete);
        } else {
            SceneInput::keyRelease(m_scene, Qt::Key_Delete, Qt::ControlModifier);
            SceneInput::keyRelease(m_scene, Qt::Key_Control);
        }
        QVERIFY(m_host->calls.contains("clearButtonClicked"));
        QCOMPARE(m_scene->itemList.size(), 1);
        // A Delete pressed and released on its own afterwards works normally, so the clear command
        // leaves nothing blocked.
        SceneInput::key(m_scene, Qt::Key_Delete);
        QVERIFY(m_scene->itemList.isEmpty());
    }

    // Delete takes the selected item, not the one drawn after it.
    void deleteKeyTakesTheSelection()
    {
        line(QPointF(100, 100), QPointF(400, 100));
        SceneInput::click(m_scene, QPointF(250, 100));
        BrelvantaMeasurementsSegment *first = m_scene->itemList.at(0);
        line(QPointF(100, 300), QPointF(300, 300));
        // Drawing the second line leaves the selection on the first.
        QCOMPARE(m_scene->selectedItems, QList<BrelvantaMeasurementsSegment *>{first});
        SceneInput::key(m_scene, Qt::Key_Delete);
        QCOMPARE(rows(), QStringList{"D2 Length 200 pixels"});
        // The active item is either none or one still in the list, so it cannot be the line just
        // deleted.
        QVERIFY(!m_scene->activeItem || m_scene->itemList.contains(m_scene->activeItem));
    }

    void controlKey()
    {
        MeasurementShared &shared = MeasurementShared::instance();
        SceneInput::keyPress(m_scene, Qt::Key_Control, Qt::ControlModifier);
        QVERIFY(shared.controlKeyHeld);
        // The release carries no modifier flags, so the shared state has to follow the key itself.
        SceneInput::keyRelease(m_scene, Qt::Key_Control);
        QVERIFY(!shared.controlKeyHeld);
    }

    void escapeInFullScreen()
    {
        m_host->fullScreen = true;
        SceneInput::key(m_scene, Qt::Key_Escape);
        // In full screen Escape makes exactly this one call.
        QCOMPARE(m_host->calls, QStringList{"fullScreenView"});
    }

    void pointer()
    {
        QSignalSpy scrolls(m_scene, &BrelvantaMeasurementsHandler::moveScroll);
        QSignalSpy fullScreenClicks(m_scene, &BrelvantaMeasurementsHandler::fullScreenClick);
        QSignalSpy down(m_scene, &BrelvantaMeasurementsHandler::scrollingDown);
        QSignalSpy up(m_scene, &BrelvantaMeasurementsHandler::scrollingUp);

        // A middle-button drag pans with any tool and leaves the tool armed.
        arm(SIMPLE_LINE_ACTION);
        // The recorded button decides who owns the gesture: until the middle button is released,
        // presses and releases of the left one are refused.
        SceneInput::press(m_scene, QPointF(100, 100), Qt::MiddleButton, QPoint(500, 500));
        // A second button while one is down is ignored.
        QVERIFY(!SceneInput::press(m_scene, QPointF(100, 100), Qt::LeftButton));
        SceneInput::move(m_scene, QPointF(110, 95), Qt::MiddleButton, QPoint(510, 495));
        QVERIFY(!SceneInput::release(m_scene, QPointF(110, 95), Qt::LeftButton));
        SceneInput::release(m_scene, QPointF(110, 95), Qt::MiddleButton, QPoint(510, 495));
        QCOMPARE(scrolls.size(), 1);
        // The scroll is the new position minus the old, 510 - 500 and 495 - 500. Only the move
        // sends it; the release adds no second one.
        QCOMPARE(scrolls.first().first().toPointF(), QPointF(10, -5));
        QCOMPARE(m_data.currentTool, int(SIMPLE_LINE_ACTION));
        QVERIFY(m_scene->itemList.isEmpty());

        // Right click in full screen.
        arm(NO_ACTION);
        SceneInput::click(m_scene, QPointF(10, 10), Qt::RightButton);
        QCOMPARE(fullScreenClicks.size(), 1);
        QCOMPARE(fullScreenClicks.first().first().toPointF(), QPointF(10, 10));

        // One wheel step each way gives one signal each, and a step of 0 gives neither.
        SceneInput::wheel(m_scene, QPointF(10, 10), 120);
        SceneInput::wheel(m_scene, QPointF(10, 10), -120);
        SceneInput::wheel(m_scene, QPointF(10, 10), 0);
        QCOMPARE(down.size(), 1);
        QCOMPARE(up.size(), 1);
    }

    void calibrationReachesTheItems()
    {
        line(QPointF(100, 100), QPointF(400, 100));
        // Lines already drawn keep their unit until calibrateValues() is called: D2 is made with
        // the new calibration, 200 * 0.5 = 100 mm, while D1 still says 300 pixels.
        m_data.calibration = 0.5;
        m_data.unit = QStringLiteral("mm");
        line(QPointF(100, 200), QPointF(300, 200));
        QCOMPARE(rows(), (QStringList{"D1 Length 300 pixels", "D2 Length 100 mm"}));
        // Applies the present calibration to the old items and refills the table: D1 becomes 300 *
        // 0.5 = 150 mm.
        m_scene->calibrateValues();
        QCOMPARE(rows(), (QStringList{"D1 Length 150 mm", "D2 Length 100 mm"}));
        QCOMPARE(tableText(), rows());
    }

    // A calibration that cannot be one measures in pixels, like the scale bar.
    void unusableCalibrationMeansPixels_data()
    {
        QTest::addColumn<double>("calibration");
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("zero") << 0.0;
        QTest::newRow("negative") << -0.5;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
        QTest::newRow("denormal") << 1e-320;
        QTest::newRow("absurdly large") << 1e300;
    }

    void unusableCalibrationMeansPixels()
    {
        QFETCH(double, calibration);
        m_data.calibration = calibration;
        m_data.unit = QStringLiteral("mm");
        line(QPointF(100, 100), QPointF(400, 100));
        // The unit falls back together with the factor; keeping mm with a factor of 1 would report
        // 300 mm.
        QCOMPARE(rows(), QStringList{"D1 Length 300 pixels"});
        auto *item = dynamic_cast<BrelvantaItemsGroup *>(m_scene->itemList.at(0));
        QVERIFY(item);
        QCOMPARE(item->getFactor(), 1.0);
    }

    void tableKeepsLoadedRows()
    {
        m_table->setRowCount(2);
        m_table->setCell(0, 0, (QStringLiteral("stored")));
        m_table->setCell(1, 0, (QStringLiteral("stored")));
        // Makes the scene write its rows from row 2 on and leave the two stored ones above alone.
        m_scene->setCurrentRow(2);
        m_scene->setCurrentRow(-1); // ignored
        line(QPointF(100, 100), QPointF(400, 100));
        QCOMPARE(m_table->rowCount(), 3);
        QCOMPARE(m_table->text(0, 0), QStringLiteral("stored"));
        QCOMPARE(tableText().last(), QStringLiteral("D1 Length 300 pixels"));
        for (int c = 0; c < 4; ++c)
            QCOMPARE(m_table->model()->index(2, c).flags(), Qt::ItemIsSelectable);
        // The value is kept in the cell as a double, not as the text shown.
        QCOMPARE(m_table->cell(2, 2).userType(), int(QMetaType::Double));
    }

    // The scene's index grows finer once many items are drawn and coarse
    // again with the next picture: a click offers the items under it and
    // selects the one chosen, and a look-up finds what a plain walk over
    // every item finds, on both sides.
    void pickingAcrossTheIndexChange_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("picked");
        const int many = BrelvantaMeasurementsHandler::manyItems;
        QTest::newRow("few, the last") << 3 << 2;
        QTest::newRow("many, the first") << many + 5 << 0;
        // Index many - 1 is the item that brings the count up to manyItems, the one at which the
        // index changes.
        QTest::newRow("many, the one that made them many") << many + 5 << many - 1;
        QTest::newRow("many, the last") << many + 5 << many + 4;
    }

    void pickingAcrossTheIndexChange()
    {
        QFETCH(int, lines);
        QFETCH(int, picked);
        // Short lines in rows of 25 cells, 40 by 30 units each; their
        // labels reach into the cells around them.
        const auto cellOf = [](int i) { return QPointF(10 + (i % 25) * 40, 10 + (i / 25) * 30); };
        for (int i = 0; i < lines; ++i)
            line(cellOf(i), cellOf(i) + QPointF(30, 0));
        QCOMPARE(m_scene->itemList.size(), lines);

        // The middle of the 30 unit long line.
        const QPointF at = cellOf(picked) + QPointF(15, 0);
        // Returns the menu shown for a click on the picked line, or an empty list if none came.
        // The click in the far corner first clears the selection, since a selected item is gripped
        // without a menu. Answers left unused are dropped so that they cannot reach a later menu.
        const auto offered = [&] {
            SceneInput::click(m_scene, QPointF(990, 790));
            const int menus = m_host->menus.size();
            m_host->menuAnswers << QStringLiteral("Select= D%1").arg(picked + 1);
            SceneInput::click(m_scene, at);
            m_host->menuAnswers.clear();
            return m_host->menus.size() > menus ? m_host->menus.last() : QStringList();
        };
        const QStringList indexedMenu = offered();
        QCOMPARE(m_scene->selectedItems, QList<BrelvantaMeasurementsSegment *>{m_scene->itemList.at(picked)});

        // A rubber band over a block of cells, and the whole picture.
        const QList<QRectF> areas{QRectF(95, 35, 250, 100), m_scene->sceneRect()};
        QList<QList<QGraphicsItem *>> indexed;
        for (const QRectF &area : areas)
            indexed << m_scene->items(area);
        // Without an index the scene goes through every item, which gives the reference answer.
        // The indexed results were taken before this switch, and the order of the items is
        // compared too.
        m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
        for (int a = 0; a < areas.size(); ++a)
            QCOMPARE(indexed.at(a), m_scene->items(areas.at(a)));
        QCOMPARE(indexedMenu, offered());
        QCOMPARE(m_scene->selectedItems, QList<BrelvantaMeasurementsSegment *>{m_scene->itemList.at(picked)});
    }

    // The next picture starts with the coarse index again, and is found in it.
    void nextPictureStartsCoarse()
    {
        // Exactly as many lines as it takes to change the index, laid out in the same cells as in
        // the test before.
        for (int i = 0; i < BrelvantaMeasurementsHandler::manyItems; ++i)
            line(QPointF(10 + (i % 25) * 40, 10 + (i / 25) * 30), QPointF(40 + (i % 25) * 40, 10 + (i / 25) * 30));
        QCOMPARE(m_scene->bspTreeDepth(), BrelvantaMeasurementsHandler::bspDepth);
        m_scene->clearAllItems();
        m_scene->deleteScene();
        // Emptying the scene has to bring the coarse depth back; otherwise the next picture would
        // begin with an index made for many items.
        QCOMPARE(m_scene->bspTreeDepth(), BrelvantaMeasurementsHandler::fewItemsBspDepth);
        QPixmap picture(1000, 800);
        picture.fill(Qt::darkGray);
        QGraphicsPixmapItem *shown = m_scene->addPixmap(picture);
        // The new picture must be found at its middle, and nothing else with it.
        QCOMPARE(m_scene->items(QPointF(500, 400)), QList<QGraphicsItem *>{shown});
    }

    void deleteSceneEmptiesIt()
    {
        line(QPointF(100, 100), QPointF(400, 100));
        m_scene->clearAllItems();
        m_scene->showGrid();
        m_scene->showCrossHair();
        m_scene->displayMeasurementLine();
        m_scene->showImageSavedText();
        QGraphicsEllipseItem *marker = MeasurementShared::instance().snapMarkerCircle();
        // Puts the shared items back on the scene, so that emptying it meets them and has to take
        // them off before it deletes the rest.
        m_scene->enableHighlightItems();

        m_scene->deleteScene();
        QVERIFY(m_scene->items().isEmpty());
        QVERIFY(!m_scene->isGridShown() && !m_scene->isCrossHairShown() && !m_scene->measurementLineShown);
        QVERIFY(!m_scene->imageSavedText);
        // The shared items were taken off, not deleted.
        QCOMPARE(MeasurementShared::instance().snapMarkerCircle(), marker);
        // Removing what went with the scene must be a no-op, not a second deletion.
        m_scene->removeMeasurementLine();
        m_scene->removeImageSavedText();
    }

    void constructionAndDestruction()
    {
        QCOMPARE(m_data.title, QStringLiteral("Untitled"));
        QCOMPARE(m_scene->categoryNames, (QStringList{"A", "B", "C", "D", "E", "F"}));
        arm(SIMPLE_LINE_ACTION);
        // Pressed without a release, so an item is still being drawn and the shared items are on
        // the scene when it is torn down.
        SceneInput::press(m_scene, QPointF(100, 100));
        QVERIFY(!m_data.saved);
        QGraphicsLineItem *preview = MeasurementShared::instance().offsetPreviewLine();
        m_scene->clearAllItems(); // takes only the snap marker off
        // A scene deletes the items still on it, so its destructor has to take the shared ones off
        // first. The preview fetched above checks that.
        delete m_scene;
        // Cleared so that closeScene() in cleanup() does not meet a pointer to the deleted scene.
        m_scene = nullptr;
        // The press had set this to false; destroying the scene sets it back, as no measurement is
        // left to lose.
        QVERIFY(m_data.saved);
        QCOMPARE(MeasurementShared::instance().offsetPreviewLine(), preview);
        QVERIFY(preview->scene() == nullptr);
    }
};

QTEST_MAIN(TestMeasurementScene)
#include "tst_measurementscene.moc"
