/*
 * Checks how measuring items scale, round and label results, snap the cursor to a segment, change
 * their look, and track undo, numbers and cross markers. Two small item classes fill in the
 * overrides, so that the inherited code is what runs. The table-driven tests pair a _data slot,
 * which lists inputs and expected results, with a slot of the same name that runs once per row on
 * a new scene and item. The scene is declared before its items, so the items are destroyed first.
 * The snap marker and label settings live in one shared object that outlasts the tests, so a
 * change made by one test is still there in the next unless init() resets it.
 */
#include "items/BrelvantaItemsGroup.h"
#include "items/MeasurementAction.h"
#include "items/MeasurementShared.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QTest>
#include <cmath>
#include <memory>

namespace {

// A measuring item with a label and one segment child, nothing more.
class ProbeItem : public BrelvantaItemsGroup
{
public:
    // The brush colour (10, 20, 30) is the one labelHtml() and looks() expect back for the label,
    // and the red pen is kept distinct from it so the two can't be confused.
    ProbeItem(QGraphicsScene *scene, int number = 1)
        : BrelvantaItemsGroup(QPen(Qt::red, 2), QFont(), QBrush(QColor(10, 20, 30)), number, scene)
    {
        type = 99;
        // Passing this as parent makes the line a child item, which the group owns and which
        // selection and pen changes are expected to reach.
        line = new QGraphicsLineItem(0, 0, 100, 0, this);
        label = new QGraphicsTextItem(this);
    }
    void initiateRendering(QPointF) override {}
    void renderScene(QPointF) override {}
    void finishRendering(QPointF) override {}
    QList<MeasurementRow> getData() override { return {}; }

    using BrelvantaItemsGroup::crossLines;
    using BrelvantaItemsGroup::label;
    using BrelvantaItemsGroup::name;
    using BrelvantaItemsGroup::selected;
    QGraphicsLineItem *line;
};

// An item without children.
class EmptyItem : public BrelvantaMeasurementsSegment
{
public:
    // Adds no child items, which is the case looks() needs to see what selection does when there
    // is nothing to restyle.
    explicit EmptyItem(QGraphicsScene *scene)
        : BrelvantaMeasurementsSegment(QPen(), QFont(), QBrush(), scene)
    {
    }
    void initiateRendering(QPointF) override {}
    void renderScene(QPointF) override {}
    void finishRendering(QPointF) override {}
    // Overridden here, whereas ProbeItem leaves hasResult() to its base class so that
    // undoRedoAndResult() tests the inherited rule.
    bool hasResult() override { return false; }
    QList<MeasurementRow> getData() override { return {}; }
    using BrelvantaMeasurementsSegment::selected;
};

MeasurementShared &shared() { return MeasurementShared::instance(); }

} // namespace

class TestItemBase : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before each test function and each data row. labelHtml() sets the alpha to
    // 0 and snapMarkerSizeAndPens() sets the size to 30, and without this reset those values would
    // leak into later tests.
    void init()
    {
        shared().snapMarkerSize = 15;
        shared().labelBackgroundAlpha = 70;
    }

    void actionNames_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "GAUGE_ACTION";
        // Ids inside the range can be unassigned too: 8 and 9 give the same fallback text as the
        // ids outside it, such as -1 and 29.
        QTest::newRow("8") << 8 << "NO ACTIONS WITH THAT ID";
        QTest::newRow("9") << 9 << "NO ACTIONS WITH THAT ID";
        QTest::newRow("23") << 23 << "PAN_ACTION";
        QTest::newRow("24") << 24 << "SIMPLE_LINE_ACTION";
        QTest::newRow("25") << 25 << "FREEFORM_ACTION";
        QTest::newRow("26") << 26 << "CIRCLE_ACTION";
        QTest::newRow("27") << 27 << "RECTANGLE_ACTION";
        QTest::newRow("28") << 28 << "NO ACTIONS WITH THAT ID";
        QTest::newRow("-1") << -1 << "NO ACTIONS WITH THAT ID";
        QTest::newRow("29") << 29 << "NO ACTIONS WITH THAT ID";
    }

    void actionNames()
    {
        QFETCH(int, id);
        QFETCH(QString, name);
        QCOMPARE(measurementActionName(id), name);
    }

    // Unit scaling and rounding of every shown and listed result.
    void autoScaleUnit_data()
    {
        // Lengths scale by 1000 and areas by 1000 squared, while the unit text stays the plain
        // "mm" or "µm" for both. So 0.05 mm becomes 50 µm, and an area of 0.005 mm becomes 5000
        // µm.
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("dimension");
        QTest::addColumn<double>("expected");
        QTest::addColumn<QString>("expectedUnit");
        const QString um = QStringLiteral("µm");
        QTest::newRow("mm below 0.1 to µm") << "mm" << 0.05 << 1 << 50.0 << um;
        // The limits themselves don't switch units: a length changes below 0.1 mm or above 1000
        // µm, an area below 0.01 mm or above 10000 µm.
        QTest::newRow("mm at 0.1 stays") << "mm" << 0.1 << 1 << 0.1 << "mm";
        QTest::newRow("mm 0.5 stays") << "mm" << 0.5 << 1 << 0.5 << "mm";
        QTest::newRow("µm 500 stays") << um << 500.0 << 1 << 500.0 << um;
        QTest::newRow("µm 1000 stays") << um << 1000.0 << 1 << 1000.0 << um;
        QTest::newRow("µm 1500 to mm") << um << 1500.0 << 1 << 1.5 << "mm";
        QTest::newRow("area mm 0.005 to µm") << "mm" << 0.005 << 2 << 5000.0 << um;
        QTest::newRow("area mm 0.01 stays") << "mm" << 0.01 << 2 << 0.01 << "mm";
        QTest::newRow("area µm 20000 to mm") << um << 20000.0 << 2 << 0.02 << "mm";
        QTest::newRow("area µm 10000 stays") << um << 10000.0 << 2 << 10000.0 << um;
        QTest::newRow("inch to mil") << "inch" << 0.05 << 1 << 50.0 << "mil";
        QTest::newRow("mil to inch") << "mil" << 2500.0 << 1 << 2.5 << "inch";
        QTest::newRow("area inch to mil") << "inch" << 0.005 << 2 << 5000.0 << "mil";
        QTest::newRow("pixels keep") << "pixels" << 0.05 << 1 << 0.05 << "pixels";
        // A dimension other than 1 or 2 skips scaling, so 0.05 mm stays although a length of that
        // size would turn into µm.
        QTest::newRow("other dimension keeps unit") << "mm" << 0.05 << 3 << 0.05 << "mm";
        // Zero comes back with an empty unit, so a caller must not count on the unit being filled
        // in.
        QTest::newRow("zero has no unit") << "mm" << 0.0 << 1 << 0.0 << "";
        // The number of decimals falls as the value grows: 0.123456 keeps four, 3.14159 and
        // 49.98765 keep two, 50.0123 and 123.456 keep one, and 1234.56 keeps none.
        QTest::newRow("round 3.14159") << "pixels" << 3.14159 << 1 << 3.14 << "pixels";
        QTest::newRow("round 12.3456") << "pixels" << 12.3456 << 1 << 12.35 << "pixels";
        QTest::newRow("round 1") << "pixels" << 1.0 << 1 << 1.0 << "pixels";
        QTest::newRow("round 10") << "pixels" << 10.0 << 1 << 10.0 << "pixels";
        QTest::newRow("round 49.98765") << "pixels" << 49.98765 << 1 << 49.99 << "pixels";
        QTest::newRow("round 50.0123") << "pixels" << 50.0123 << 1 << 50.0 << "pixels";
        QTest::newRow("round 75.4321") << "pixels" << 75.4321 << 1 << 75.4 << "pixels";
        QTest::newRow("round 123.456") << "pixels" << 123.456 << 1 << 123.5 << "pixels";
        QTest::newRow("round 1234.56") << "pixels" << 1234.56 << 1 << 1235.0 << "pixels";
        QTest::newRow("round 0.123456") << "pixels" << 0.123456 << 1 << 0.1235 << "pixels";
        // A negative value does not follow its positive twin: -3.14159 keeps three decimals,
        // 3.14159 two.
        QTest::newRow("round negative") << "pixels" << -3.14159 << 1 << -3.142 << "pixels";
        // The decimals are chosen for the scaled value: 0.0123456 mm is 12.3456 µm, which rounds
        // to 12.35.
        QTest::newRow("scaled then rounded") << "mm" << 0.0123456 << 1 << 12.35 << um;
    }

    void autoScaleUnit()
    {
        QFETCH(QString, unit);
        QFETCH(double, value);
        QFETCH(int, dimension);
        QFETCH(double, expected);
        QFETCH(QString, expectedUnit);
        QGraphicsScene scene;
        ProbeItem item(&scene);
        // The source unit comes from the item's calibration, not from an argument, so it has to be
        // set before the call.
        item.setCalibration(unit, 1.0);
        // No row expects -1 or "unset", so an output the method fails to write shows up as a
        // mismatch.
        double out = -1;
        QString outUnit = QStringLiteral("unset");
        item.autoScaleUnit(value, dimension, out, outUnit);
        // QCOMPARE allows doubles a tiny relative difference, which absorbs floating-point error
        // from scaling. For an expected 0.0 that tolerance shrinks to nothing.
        QCOMPARE(out, expected);
        QCOMPARE(outUnit, expectedUnit);
    }

    void convertToUnit_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("dimension");
        QTest::addColumn<QString>("target");
        QTest::addColumn<double>("expected");
        QTest::addColumn<QString>("expectedTarget");
        const QString um = QStringLiteral("µm");
        // An area takes the squared factor: 2 × 1000 × 1000 = 2000000.
        QTest::newRow("mm² to µm²") << "mm" << 2.0 << 2 << um << 2000000.0 << um;
        // When source and target match, the value passes through with all its digits; a real
        // conversion is rounded, as 1234.5 µm to 1.23 mm shows.
        QTest::newRow("same unit unrounded") << "mm" << 2.123456 << 1 << "mm" << 2.123456 << "mm";
        QTest::newRow("µm to mm rounded") << um << 1234.5 << 1 << "mm" << 1.23 << "mm";
        QTest::newRow("inch to mil") << "inch" << 0.5 << 1 << "mil" << 500.0 << "mil";
        QTest::newRow("zero clears target") << "mm" << 0.0 << 2 << um << 0.0 << "";
        // With no known factor between the units, the number is rounded but not scaled, and the
        // target unit is still kept.
        QTest::newRow("unrelated pair keeps value") << "pixels" << 3.14159 << 1 << "mm" << 3.14 << "mm";
    }

    void convertToUnit()
    {
        QFETCH(QString, unit);
        QFETCH(double, value);
        QFETCH(int, dimension);
        QFETCH(QString, target);
        QFETCH(double, expected);
        QFETCH(QString, expectedTarget);
        QGraphicsScene scene;
        ProbeItem item(&scene);
        item.setCalibration(unit, 1.0);
        double out = -1;
        // The target is both input and output: it names the wanted unit and is emptied when the
        // value is zero. QFETCH made a local copy, so the table row is not altered.
        item.convertToUnit(value, dimension, out, target);
        QCOMPARE(out, expected);
        QCOMPARE(target, expectedTarget);
    }

    void uncalibratedItemComputesFinitely()
    {
        // An item that builds its label before its first calibration must not show garbage.
        QGraphicsScene scene;
        ProbeItem item(&scene);
        // No calibration has been set at this point, and the value must come back unchanged, as
        // with a factor of 1.
        QCOMPARE(item.toUnits(12.5), 12.5);
    }

    void labelHtml()
    {
        QGraphicsScene scene;
        ProbeItem item(&scene);
        // #0a141e is the brush colour (10, 20, 30) in hex, and the 70 is the shared alpha that
        // init() set.
        QCOMPARE(item.resultLabelHtml("L1=5mm"),
                 QStringLiteral("<div style='background-color: rgba(231,231,231,70);color:#0a141e'>L1=5mm</div>"));
        shared().labelBackgroundAlpha = 0;
        QVERIFY(item.resultLabelHtml("x").contains("rgba(231,231,231,0);"));
        // An alpha passed as argument wins over the shared one, which is 0 at this point.
        QVERIFY(item.resultLabelHtml("x", 120).contains("rgba(231,231,231,120);"));
    }

    // The hover snap: distances, ends and marker colours.
    void snapToSegment_data()
    {
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QPointF>("b");
        QTest::addColumn<QPointF>("offset"); // where the item stands in the scene
        QTest::addColumn<QPointF>("cursor");
        QTest::addColumn<bool>("snaps");
        QTest::addColumn<QPointF>("snapped");
        QTest::addColumn<bool>("atEnd");
        const QPointF o(0, 0);
        // The limit is 16 scene units and is exclusive: 15.9 snaps, and exactly 16 in the next row
        // does not.
        QTest::newRow("15.9 from the line") << QPointF(0, 0) << QPointF(100, 0) << o << QPointF(40, 15.9) << true
                                            << QPointF(40, 0) << false;
        QTest::newRow("16 from the line") << QPointF(0, 0) << QPointF(100, 0) << o << QPointF(40, 16) << false
                                          << QPointF() << false;
        // The cursor is about 30 units from the end (100, 0) but 5 from the line extended past it,
        // and it still snaps. Past an end, the distance to the extended line decides, and the
        // point is then pulled back to that end.
        QTest::newRow("beyond the end") << QPointF(0, 0) << QPointF(100, 0) << o << QPointF(130, 5) << true
                                        << QPointF(100, 0) << true;
        QTest::newRow("before the start") << QPointF(0, 0) << QPointF(100, 0) << o << QPointF(-30, -5) << true
                                          << QPointF(0, 0) << true;
        // An overshoot of 0.4 is tolerated: the point stays at 100.4 instead of being pulled to
        // 100, and the marker keeps its along-the-line colour.
        QTest::newRow("a fraction beyond counts inside") << QPointF(0, 0) << QPointF(100, 0) << o
                                                         << QPointF(100.4, 3) << true << QPointF(100.4, 0) << false;
        // The nearest point on the diagonal is ((60 + 40) / 2, same) = (50, 50), about 14.1 away
        // and so within reach.
        QTest::newRow("slanted") << QPointF(0, 0) << QPointF(100, 100) << o << QPointF(60, 40) << true
                                 << QPointF(50, 50) << false;
        // A segment without length has no direction to project on, so the plain distance to its
        // point counts, under the same limit of 16, and a hit is treated as an end.
        QTest::newRow("zero length within 15.9") << QPointF(50, 50) << QPointF(50, 50) << o << QPointF(50, 65.9)
                                                 << true << QPointF(50, 50) << true;
        QTest::newRow("zero length at 16") << QPointF(50, 50) << QPointF(50, 50) << o << QPointF(50, 66) << false
                                           << QPointF() << false;
        // The segment is given in item coordinates, the cursor and the result in scene
        // coordinates. With the item at (200, 300) the line is shown from (200, 300) to (300,
        // 300), so the cursor at (250, 310) lands on (250, 300).
        QTest::newRow("moved item snaps where shown") << QPointF(0, 0) << QPointF(100, 0) << QPointF(200, 300)
                                                      << QPointF(250, 310) << true << QPointF(250, 300) << false;
        QTest::newRow("moved item, old place") << QPointF(0, 0) << QPointF(100, 0) << QPointF(200, 300)
                                               << QPointF(50, 10) << false << QPointF() << false;
    }

    void snapToSegment()
    {
        QFETCH(QPointF, a);
        QFETCH(QPointF, b);
        QFETCH(QPointF, offset);
        QFETCH(QPointF, cursor);
        QFETCH(bool, snaps);
        QFETCH(QPointF, snapped);
        QFETCH(bool, atEnd);
        QGraphicsScene scene;
        ProbeItem item(&scene);
        item.setPos(offset);
        // With the marker already visible, a miss has to hide it actively to pass the visibility
        // checks below.
        shared().showSnapMarker(true, 1, 1); // a marker left over from an earlier hover
        QPointF point = cursor;
        QCOMPARE(item.snapToSegment(a, b, point), snaps);
        // Guards the zero-length rows, where dividing by the segment's length would give NaN or
        // infinity.
        QVERIFY(std::isfinite(point.x()) && std::isfinite(point.y()));
        QCOMPARE(shared().snapMarkerCircle()->isVisible(), snaps);
        QCOMPARE(shared().snapMarkerHLine()->isVisible(), snaps);
        QCOMPARE(shared().snapMarkerVLine()->isVisible(), snaps);
        if (!snaps) {
            // On a miss the caller's point must be left as it was, since the same variable carries
            // the cursor in and the snapped point out.
            QCOMPARE(point, cursor);
            return;
        }
        QCOMPARE(point, snapped);
        QCOMPARE(shared().snapMarkerCircle()->rect().center(), snapped);
        QCOMPARE(shared().snapMarkerCircle()->pen().color(), atEnd ? QColor(237, 71, 71) : QColor(133, 240, 247));
    }

    void snapMarkerSizeAndPens()
    {
        QGraphicsScene scene;
        ProbeItem item(&scene); // every new item gives the marker its pens
        QCOMPARE(shared().snapMarkerCircle()->pen().widthF(), 2.0);
        QCOMPARE(shared().snapMarkerCircle()->pen().color(), QColor(133, 240, 247));
        QCOMPARE(shared().snapMarkerHLine()->pen().color(), QColor(Qt::white));
        shared().snapMarkerSize = 30;
        shared().showSnapMarker(true, 100, 100);
        // The size works as a radius: 30 around (100, 100) gives a square from 70 to 130, and both
        // cross lines span the same range.
        QCOMPARE(shared().snapMarkerCircle()->rect(), QRectF(70, 70, 60, 60));
        QCOMPARE(shared().snapMarkerHLine()->line(), QLineF(70, 100, 130, 100));
        QCOMPARE(shared().snapMarkerVLine()->line(), QLineF(100, 70, 100, 130));
        shared().showSnapMarker(false, 0, 0);
        QVERIFY(!shared().snapMarkerCircle()->isVisible());
    }

    void sharedItemsOutliveTheirScene()
    {
        // A scene that is deleted while it carries the marker takes the
        // marker with it; the shared object then builds a new one.
        auto scene = std::make_unique<QGraphicsScene>();
        shared().attachTo(scene.get());
        QCOMPARE(shared().snapMarkerCircle()->scene(), scene.get());
        QCOMPARE(shared().offsetPreviewLine()->scene(), scene.get());
        QVERIFY(!shared().offsetPreviewLine()->isVisible());
        scene.reset();
        // The circle has to be fetched again here, because pointers obtained before the reset
        // refer to items deleted with the scene.
        QGraphicsEllipseItem *circle = shared().snapMarkerCircle();
        QVERIFY(circle);
        QCOMPARE(circle->scene(), nullptr);
        shared().showSnapMarker(true, 5, 5);
        QGraphicsScene other;
        shared().attachTo(&other);
        // The three marker parts and the offset preview line, all rebuilt after the first scene
        // was deleted.
        QCOMPARE(other.items().size(), 4);
        // Takes the shared items out before the local scene ends, since a scene deletes the items
        // it still holds.
        shared().detach();
        QVERIFY(other.items().isEmpty());
    }

    void looks()
    {
        QGraphicsScene scene;
        ProbeItem item(&scene);
        // Added after construction and of another shape type, so the pen changes below must reach
        // rectangles as well as lines, and children that came later.
        auto *frame = new QGraphicsRectItem(0, 0, 5, 5, &item);
        // A cosmetic pen keeps its width on screen at any zoom. The pen passed to the constructor
        // was not cosmetic, so the item sets this itself.
        QVERIFY(item.getPen().isCosmetic());

        item.setSelected();
        QCOMPARE(item.selected, 1);
        QCOMPARE(item.line->pen().style(), Qt::DotLine);
        QCOMPARE(frame->pen().style(), Qt::DotLine);

        // A new pen on a selected item stays dotted, in the new colour.
        QPen blue(Qt::blue, 3);
        item.setItemColor(blue);
        QCOMPARE(item.line->pen().style(), Qt::DotLine);
        QCOMPARE(item.line->pen().color(), QColor(Qt::blue));

        item.setDeselected();
        QCOMPARE(item.selected, 0);
        // Whole pens are compared: deselecting brings back the pen set last, solid blue with width
        // 3, not the red one from construction.
        QCOMPARE(item.line->pen(), blue);
        QCOMPARE(frame->pen(), blue);

        QFont bigger;
        bigger.setPointSize(31);
        item.setItemFont(bigger);
        QCOMPARE(item.label->font().pointSize(), 31);

        // The colour asked for is the label's, not the line's.
        QCOMPARE(item.getItemColor(), QColor(10, 20, 30));
        item.setItemBrush(QBrush(Qt::green));
        QCOMPARE(item.getItemColor(), QColor(Qt::green));

        // With no children to mark, the item does not count as selected even after setSelected().
        EmptyItem empty(&scene);
        empty.setSelected();
        QCOMPARE(empty.selected, 0);
    }

    void untitledName()
    {
        QGraphicsScene scene;
        ProbeItem item(&scene);
        QCOMPARE(item.getName(), QStringLiteral("Untitled"));
        // Read after getName(), so this holds whether the name was set at construction or by that
        // call.
        QCOMPARE(item.name, QStringLiteral("Untitled"));
    }

    void undoRedoAndResult()
    {
        QGraphicsScene scene;
        ProbeItem item(&scene);
        QVERIFY(item.hasResult());
        item.undo();
        QVERIFY(item.isUndone());
        QVERIFY(!item.isVisible());
        // An undone item stays alive but hidden and reports no result, so redo() can bring it back
        // with its result.
        QVERIFY(!item.hasResult());
        item.redo();
        QVERIFY(!item.isUndone());
        QVERIFY(item.hasResult());
        // A result also needs a visible label: hiding just the label removes it, though the item
        // itself is neither undone nor hidden.
        item.label->hide();
        QVERIFY(!item.hasResult());
    }

    void numbers()
    {
        QGraphicsScene scene;
        ProbeItem item(&scene, 4);
        // A name that happens to end in the item's number must survive renumbering, both by
        // setNumber() and by decrementNumber().
        item.name = QStringLiteral("P4");
        item.setNumber(7);
        QCOMPARE(item.getNumber(), 7);
        QCOMPARE(item.name, QStringLiteral("P4"));
        item.decrementNumber();
        QCOMPARE(item.getNumber(), 6);
        QCOMPARE(item.name, QStringLiteral("P4"));
    }

    void crossMarkers()
    {
        QGraphicsScene scene;
        ProbeItem item(&scene);
        // Counted beforehand because the item already has children, such as its line and label,
        // which clearing the markers must leave alone.
        const int before = item.childItems().size();
        item.addCrossMarker(QPointF(10, 10));
        item.addCrossMarker(QPointF(20, 20));
        // Two markers are not enough; the third completes the set, and clearing starts it over.
        QVERIFY(!item.crossLinesFinished());
        item.addCrossMarker(QPointF(30, 30));
        QVERIFY(item.crossLinesFinished());
        // Three markers with two lines each. The horizontal line is stored before the vertical
        // one, and the arms reach 10 to either side, so a marker at (10, 10) runs from 0 to 20.
        QCOMPARE(item.crossLines.size(), 6);
        QCOMPARE(item.crossLines.at(0)->line(), QLineF(0, 10, 20, 10));
        QCOMPARE(item.crossLines.at(1)->line(), QLineF(10, 0, 10, 20));
        QCOMPARE(item.childItems().size(), before + 6);
        item.clearCrossMarkers();
        QVERIFY(!item.crossLinesFinished());
        // Clearing must remove the lines from the item, not merely hide them, or the child count
        // would stay up.
        QCOMPARE(item.childItems().size(), before);
    }
};

// Generates main() with the application object that fonts and text items need. The test class is
// declared in this source file, so its moc output has to be included after it.
QTEST_MAIN(TestItemBase)
#include "tst_itembase.moc"
