// Every item kind drawn through the real measurement scene with synthetic
// pointer input, as a user draws it, and the rows it lists.
#include "FakePrompt.h"
#include "MeasurementSceneFixture.h"
#include "RecordingSceneHost.h"
#include "SceneInput.h"
#include "TestEnvironment.h"

#include "items/BrelvantaCircleItem.h"
#include "items/BrelvantaColorCounting.h"
#include "items/BrelvantaLineAnnotation.h"
#include "items/BrelvantaPolygonItem.h"
#include "items/BrelvantaRadiusEllipseItem.h"
#include "items/MeasurementShared.h"
#include "platform/SettingsFile.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/ConcentricCircleGroup.h"
#include "scene/MeasurementTableView.h"
#include "scene/SceneData.h"

#include <QDialog>
#include <QGraphicsEllipseItem>
#include <QGraphicsTextItem>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

namespace {

using Gesture = std::function<void(QGraphicsScene *)>;

// A main window whose counting window has a category chosen.
class CountingHost : public RecordingSceneHost
{
public:
    using RecordingSceneHost::RecordingSceneHost;
    // Stands for no chosen category until a test assigns one. countingCategory() reads the field
    // at each call, so a test switches category between two clicks by plain assignment.
    int category = -1;
    int countingCategory() const override { return category; }
};

// Moves the pointer to a point before clicking it, so the scene sees hovering between the clicks
// as it would from a real mouse. An empty list sends nothing.
void clicks(QGraphicsScene *scene, const QList<QPointF> &points)
{
    for (const QPointF p : points) {
        SceneInput::move(scene, p);
        SceneInput::click(scene, p);
    }
}

// Clicks the corners, then ends the drawing with a double click on the last one.
void clicksThenDoubleClick(QGraphicsScene *scene, const QList<QPointF> &points)
{
    // The last corner is clicked here and then pressed again, because Qt reports a double click as
    // press, release, double click, release. The expected lengths and areas therefore also show
    // that repeated presses on one spot add nothing to the result. The list must hold at least one
    // point, since last() is read without a check.
    clicks(scene, points);
    SceneInput::press(scene, points.last());
    SceneInput::release(scene, points.last());
    SceneInput::doubleClick(scene, points.last());
    SceneInput::release(scene, points.last());
}

// Takes the first visible, non-empty text among the direct children and ignores deeper ones. An
// item without such a text gives a null string, which compares equal to the empty label expected
// for ellipses and rectangles.
QString labelOf(QGraphicsItem *item)
{
    for (QGraphicsItem *child : item->childItems())
        if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(child))
            if (text->isVisible() && !text->toPlainText().isEmpty())
                return text->toPlainText();
    return QString();
}

} // namespace

// Lets QTest store a Gesture in a data column and fetch it back. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace and ahead of the first addColumn or
// QFETCH that uses the type.
Q_DECLARE_METATYPE(Gesture)

class TestMeasurementKinds : public QObject, private MeasurementSceneFixture
{
    Q_OBJECT

    CountingHost *m_host = nullptr;

    // Sets both tool fields as one choice. The scene drops back to IDLE_ACTION after a finished
    // item, so a test that draws several items has to arm the tool again before each one.
    void arm(int tool)
    {
        m_data.currentTool = tool;
        m_data.lastChosenTool = tool;
    }

    // Joins the four cells of a row with spaces, so a row reads like "Ø1 Diameter 200 pixels":
    // name, quantity, value, unit. An empty table gives an empty list, which is what the kinds
    // without measurements expect.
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

    // Places one count at p. The category stays set on the host and must be in place before the
    // click, since the click is what makes the scene ask for it.
    void count(int category, QPointF p)
    {
        m_host->category = category;
        arm(COUNT_ACTION);
        SceneInput::click(m_scene, p);
    }

    // Gives null when the index is out of range or the item is of another kind: value() returns a
    // null pointer past the end and the cast passes it on. The callers dereference the result at
    // once, so they count on the item being there.
    BrelvantaColorCounting *counting(int index) const
    {
        return dynamic_cast<BrelvantaColorCounting *>(m_scene->itemList.value(index));
    }

private slots:
    // QTest runs this before each test function and again for each data row, so no row sees items,
    // tools or counts left by the one before. m_host is replaced every time and must not be kept
    // across rows.
    void init()
    {
        m_host = openScene<CountingHost>(new MeasurementTableView, QRectF(0, 0, 1000, 800));
    }

    // Also runs after a failed check, since a failing QCOMPARE only returns from the test
    // function.
    void cleanup()
    {
        closeScene();
    }

    void kinds_data()
    {
        // The armed tool and the type of the finished item are separate columns because they can
        // differ: both circle tools end in CIRCLE_ACTION, and both angle tools in ANGLE_ACTION.
        QTest::addColumn<int>("tool");
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<int>("itemType");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("rows");

        // The helpers capture their points by value. The gestures run later, in kinds(), when the
        // locals of this function are gone.
        const auto drag = [](QPointF a, QPointF b) {
            return Gesture([a, b](QGraphicsScene *s) { SceneInput::drag(s, a, b); });
        };
        const auto clicked = [](QList<QPointF> points) {
            return Gesture([points](QGraphicsScene *s) { clicks(s, points); });
        };
        const auto closed = [](QList<QPointF> points) {
            return Gesture([points](QGraphicsScene *s) { clicksThenDoubleClick(s, points); });
        };
        // Two drags that start from the same corner: one arm goes 200 to the right, the other 200
        // down, which makes 90°. The move between them has no button held, so the item has to wait
        // for its second arm.
        const Gesture twoArms = [](QGraphicsScene *s) {
            SceneInput::drag(s, QPointF(100, 100), QPointF(300, 100));
            SceneInput::move(s, QPointF(200, 250));
            SceneInput::drag(s, QPointF(100, 100), QPointF(100, 300));
        };
        // Draws only three sides of a square, 300 pixels, with the button held. The expected
        // perimeter of 400 includes the closing side of 100, and the area is 100 × 100.
        const Gesture outline = [](QGraphicsScene *s) {
            SceneInput::press(s, QPointF(100, 100));
            for (const QPointF p : {QPointF(200, 100), QPointF(200, 200), QPointF(100, 200)})
                SceneInput::move(s, p, Qt::LeftButton);
            SceneInput::release(s, QPointF(100, 200));
        };

        // The press lies on the rim and the release at the centre, so the radius is 100 and the
        // diameter 200. The area of 31415.9 is listed with four significant digits as 31420.
        QTest::newRow("radius circle") << int(CIRCLEBR_ACTION) << drag(QPointF(300, 200), QPointF(200, 200))
                                       << int(CIRCLE_ACTION) << "Ø1=200pixels"
                                       << QStringList{"Ø1 Diameter 200 pixels", "Ø1A Area 31420 pixels²"};
        // The three points lie on a circle about (110, 100) with radius 10, hence diameter 20 and
        // area 314.2.
        QTest::newRow("three-point circle")
            << int(CIRCLE3P_ACTION) << clicked({QPointF(100, 100), QPointF(110, 110), QPointF(120, 100)})
            << int(CIRCLE_ACTION) << "Ø1=20pixels"
            << QStringList{"Ø1 Diameter 20 pixels", "Ø1A Area 314.2 pixels²"};
        QTest::newRow("two-line angle") << int(ANGLE2L_ACTION) << twoArms << int(ANGLE_ACTION) << "α1=90°"
                                        << QStringList{"α1 Angle 90 °"};
        // The first click is the vertex: from (100, 100) one arm runs right and the other up, 90°.
        // Taking either of the other points as vertex would give 45°.
        QTest::newRow("three-point angle")
            << int(ANGLE3P_ACTION) << clicked({QPointF(100, 100), QPointF(200, 100), QPointF(100, 0)})
            << int(ANGLE_ACTION) << "α1=90°" << QStringList{"α1 Angle 90 °"};
        // The label and the row use different prefixes for the same curve, CL1 on the picture and
        // C1 in the table.
        QTest::newRow("curve") << int(CURVE_ACTION) << drag(QPointF(100, 100), QPointF(400, 100)) << int(CURVE_ACTION)
                               << "CL1=300pixels" << QStringList{"C1 Length 300 pixels"};
        QTest::newRow("curve variant") << int(FREEFORM_VARIANT_ACTION) << drag(QPointF(100, 100), QPointF(400, 100))
                                       << int(CURVE_ACTION) << "CL1=300pixels" << QStringList{"C1 Length 300 pixels"};
        QTest::newRow("free form") << int(FREEFORM_ACTION) << outline << int(FREEFORM_ACTION)
                                   << "CA1=10000pixels², CL1=400pixels"
                                   << QStringList{"CL1 Perimeter 400 pixels", "CA1 Area 10000 pixels²"};
        // A right triangle with two sides of 100: the perimeter is 100 + 100 + 141.4 and the area
        // 100 × 100 / 2.
        QTest::newRow("polygon") << int(POLYGON_ACTION)
                                 << closed({QPointF(100, 100), QPointF(200, 100), QPointF(100, 200)})
                                 << int(POLYGON_ACTION) << "PA1=5000pixels², PL1=341.4pixels"
                                 << QStringList{"PL1 Perimeter 341.4 pixels", "PA1 Area 5000 pixels²"};
        // The same way of ending as the polygon, but the line stays open: 100 + 100 = 200, without
        // the 141.4 back to the start.
        QTest::newRow("free line") << int(FREELINE_ACTION)
                                   << closed({QPointF(100, 100), QPointF(200, 100), QPointF(200, 200)})
                                   << int(FREELINE_ACTION) << "FL1=200pixels"
                                   << QStringList{"FL1 Perimeter 200 pixels"};
        // From here on the kinds carry neither label nor table row, so the empty values are the
        // expectation itself.
        QTest::newRow("ellipse") << int(ELLIPSE_ACTION) << drag(QPointF(100, 100), QPointF(300, 200))
                                 << int(ELLIPSE_ACTION) << QString() << QStringList();
        QTest::newRow("rectangle") << int(RECTANGLE_ITEM_ACTION) << drag(QPointF(50, 50), QPointF(250, 150))
                                   << int(RECTANGLE_ITEM_ACTION) << QString() << QStringList();
        // The plain arrow ends as an item of type LINETEXT_ACTION, the same type value that serves
        // as the tool for arrows with text, but with no label.
        QTest::newRow("arrow") << int(ARROW_ACTION) << drag(QPointF(100, 100), QPointF(200, 200))
                               << int(LINETEXT_ACTION) << QString() << QStringList();
    }

    void kinds()
    {
        QFETCH(int, tool);
        QFETCH(Gesture, gesture);
        QFETCH(int, itemType);
        QFETCH(QString, label);
        QFETCH(QStringList, rows);

        arm(tool);
        gesture(m_scene);

        // Exactly one item must exist before first() is used. A failed QCOMPARE leaves the
        // function, so the lines below do not run on an empty list.
        QCOMPARE(m_scene->itemList.size(), 1);
        BrelvantaMeasurementsSegment *item = m_scene->itemList.first();
        QCOMPARE(item->getType(), itemType);
        QVERIFY(item->isFinished());
        QCOMPARE(labelOf(item), label);
        QCOMPARE(tableText(), rows);
        // One item per command: the scene is back in select mode.
        QCOMPARE(m_data.currentTool, int(IDLE_ACTION));
    }

    void calibratedCircleAndAngle()
    {
        // At 0.01 mm per pixel the diameter of 200 pixels becomes 2 mm. The area scales with the
        // square: 31416 × 0.0001 = 3.14 mm².
        m_data.unit = QStringLiteral("mm");
        m_data.calibration = 0.01;
        arm(CIRCLEBR_ACTION);
        SceneInput::drag(m_scene, QPointF(300, 200), QPointF(200, 200));
        arm(ANGLE3P_ACTION);
        // The vertex is again the first click, (500, 500): one arm goes right and the other up and
        // right, 45°. At the second point the angle would be 90°.
        clicks(m_scene, {QPointF(500, 500), QPointF(600, 500), QPointF(600, 400)});
        QCOMPARE(tableText(), (QStringList{"Ø1 Diameter 2 mm", "Ø1A Area 3.14 mm²", "α1 Angle 45 °"}));
        // A new calibration relabels the circle; the angle is never scaled.
        m_data.calibration = 0.0005;
        // Changing the factor in m_data is followed by this call to bring existing items up to
        // date. The diameter is now 200 × 0.0005 = 0.1 mm, and both values move to the smaller
        // unit: 100 µm and 7854 µm².
        m_scene->calibrateValues();
        QCOMPARE(tableText(), (QStringList{"Ø1 Diameter 100 µm", "Ø1A Area 7854 µm²", "α1 Angle 45 °"}));
        QCOMPARE(labelOf(m_scene->itemList.first()), QStringLiteral("Ø1=100µm"));
    }

    void concentricCirclesMoveTogether()
    {
        // Select mode ends the concentric mode, as the main window does: each circle arms it again.
        const auto armConcentric = [this](int tool) {
            arm(tool);
            m_data.concentric = true;
        };
        armConcentric(CIRCLEBR_ACTION);
        // Gives the first circle the centre (200, 200) and the radius 100, which the next circle
        // has to take up.
        SceneInput::drag(m_scene, QPointF(300, 200), QPointF(200, 200));
        armConcentric(CIRCLEBR_ACTION);
        SceneInput::drag(m_scene, QPointF(350, 200), QPointF(230, 240)); // released near the first centre
        armConcentric(CIRCLE3P_ACTION);
        clicks(m_scene, {QPointF(210, 200), QPointF(200, 190), QPointF(190, 200)}); // centred 10 from it
        // All the circles must land in one group; a second group would mean that a centre was not
        // recognised as shared.
        QCOMPARE(m_scene->concentricGroups.size(), 1);
        QCOMPARE(m_scene->concentricGroups.first()->circles.size(), 3);
        // The second circle was released 50 pixels from the first centre but takes that centre
        // over, so its radius is 350 - 200 = 150. Measured from the release point it would be
        // about 126.
        QCOMPARE(tableText(), (QStringList{"Ø1 Diameter 200 pixels", "Ø1A Area 31420 pixels²",
                                           "Ø2 Diameter 300 pixels", "Ø2A Area 70690 pixels²",
                                           "Ø3 Diameter 20 pixels", "Ø3A Area 314.2 pixels²"}));

        // A drag of one circle's body moves the whole group; a drag of its rim resizes it alone.
        auto *first = dynamic_cast<BrelvantaCircleItem *>(m_scene->itemList.at(0));
        auto *second = dynamic_cast<BrelvantaCircleItem *>(m_scene->itemList.at(1));
        // The selection and the active item are set by hand, in place of a selecting click, so
        // that the next press starts a drag of this circle at once.
        m_scene->selectedItems << first;
        m_scene->activeItem = first;
        // The press is 50 from the centre of a circle of radius 100, well inside the rim, so it
        // takes hold of the body. The drag by (20, 30) has to carry every centre from (200, 200)
        // to (220, 230).
        SceneInput::press(m_scene, QPointF(250, 200));
        SceneInput::move(m_scene, QPointF(270, 230), Qt::LeftButton);
        SceneInput::release(m_scene, QPointF(270, 230));
        for (BrelvantaMeasurementsSegment *circle : m_scene->itemList)
            QCOMPARE(dynamic_cast<BrelvantaCircleItem *>(circle)->getCenter(), QPointF(220, 230));
        QCOMPARE(second->getRadius(), 150.0);
        m_scene->activeItem = first;
        // After the move the rim of the first circle is at x = 220 + 100 = 320, so this press
        // grabs the rim. Pulling it to 340 gives a radius of 120, while the second circle keeps
        // its 150.
        SceneInput::press(m_scene, QPointF(320, 230));
        SceneInput::move(m_scene, QPointF(340, 230), Qt::LeftButton);
        SceneInput::release(m_scene, QPointF(340, 230));
        QCOMPARE(first->getRadius(), 120.0);
        QCOMPARE(second->getRadius(), 150.0);
    }

    void textArrowKeepsTheTextAsTyped()
    {
        FakePrompt prompt;
        // Tags, an ampersand and a double space would all change if the text were read as rich
        // text, so a comparison of plain text shows that it was kept literally.
        const QString typed = QStringLiteral("<b>Crack</b> & <img src='x.png'>  2");
        // The answer has to be queued before the drag, because finishing the arrow opens the
        // dialog. The handler fills in the field and returns the dialog's result code.
        prompt.dialogs.enqueue([typed](QDialog &dialog) {
            dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(typed);
            return int(QDialog::Accepted);
        });
        arm(LINETEXT_ACTION);
        SceneInput::drag(m_scene, QPointF(100, 100), QPointF(300, 100));
        QCOMPARE(m_scene->itemList.size(), 1);
        auto *arrow = dynamic_cast<BrelvantaLineAnnotation *>(m_scene->itemList.first());
        QVERIFY(arrow);
        QCOMPARE(arrow->getText(), typed);
        QCOMPARE(labelOf(arrow), typed);
        QVERIFY(tableText().isEmpty());

        // Rename through the context menu: the dialog shows the text; cancelled, it stays.
        QString shown;
        // Captures by reference to carry the shown text out of the dialog. This works because the
        // handler runs during the right click below, while the variable still exists.
        prompt.dialogs.enqueue([&shown](QDialog &dialog) {
            shown = dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit"))->text();
            return int(QDialog::Rejected);
        });
        // The menu choice is queued ahead of the right click that opens the menu. The click falls
        // on the middle of the arrow's line.
        m_host->menuAnswers << QStringLiteral("Rename");
        SceneInput::click(m_scene, QPointF(200, 100), Qt::RightButton);
        QCOMPARE(m_host->menus.last(), (QStringList{"Delete", "Rename"}));
        QCOMPARE(shown, typed);
        QCOMPARE(arrow->getText(), typed);
    }

    void nestedPolygonsListTheirRatio()
    {
        // The squares have sides of 200 and 100, so the outer area is 40000 / 10000 = 400 % of the
        // inner one. The ratio is listed once, after the rows of the earlier polygon.
        arm(POLYGON_ACTION);
        clicksThenDoubleClick(m_scene, {QPointF(100, 100), QPointF(300, 100), QPointF(300, 300), QPointF(100, 300)});
        arm(POLYGON_ACTION);
        clicksThenDoubleClick(m_scene, {QPointF(150, 150), QPointF(250, 150), QPointF(250, 250), QPointF(150, 250)});
        // A third one apart, then a fourth drawn around it: the earlier one is named first.
        arm(POLYGON_ACTION);
        clicksThenDoubleClick(m_scene, {QPointF(600, 100), QPointF(650, 100), QPointF(650, 150), QPointF(600, 150)});
        arm(POLYGON_ACTION);
        clicksThenDoubleClick(m_scene, {QPointF(550, 50), QPointF(700, 50), QPointF(700, 200), QPointF(550, 200)});
        // For the second pair the earlier polygon is the inner one: 2500 / 22500 = 11.1 %. The two
        // pairs lie apart from each other, so no ratio links them.
        QCOMPARE(tableText(), (QStringList{"PL1 Perimeter 800 pixels", "PA1 Area 40000 pixels²", "PA1/PA2 Ratio 400 %",
                                           "PL2 Perimeter 400 pixels", "PA2 Area 10000 pixels²",
                                           "PL3 Perimeter 200 pixels", "PA3 Area 2500 pixels²", "PA3/PA4 Ratio 11.1 %",
                                           "PL4 Perimeter 600 pixels", "PA4 Area 22500 pixels²"}));
    }

    void escapeClosesAPolygonWithoutAVertex()
    {
        arm(POLYGON_ACTION);
        clicks(m_scene, {QPointF(100, 100), QPointF(200, 100), QPointF(100, 200)});
        // Leaves a side hanging at the cursor, away from the corners. If Escape took that point as
        // a vertex, the path would have five elements and another area.
        SceneInput::move(m_scene, QPointF(400, 400));
        SceneInput::key(m_scene, Qt::Key_Escape);
        auto *polygon = dynamic_cast<BrelvantaPolygonItem *>(m_scene->itemList.first());
        QVERIFY(polygon->isFinished());
        QCOMPARE(polygon->path().elementCount(), 4); // three corners and the closing copy
        QCOMPARE(polygon->pathArea(), 5000.0);
    }

    void snapping_data()
    {
        QTest::addColumn<QPointF>("cursor");
        QTest::addColumn<bool>("snaps");
        QTest::addColumn<QPointF>("snapPoint");
        // A circle of radius 100 about (300, 300) and a polygon drawn around (600, 100)-(800, 100)-(800, 300).
        QTest::newRow("near the rim") << QPointF(405, 300) << true << QPointF(400, 300);
        // At the centre no direction leads to a nearest rim point, so this row covers the case
        // where only the centre can be the target.
        QTest::newRow("exactly at the centre") << QPointF(300, 300) << true << QPointF(300, 300);
        // The cursor is 50 from the rim and 50 from the centre, too far from both. The snap point
        // of this row is not compared.
        QTest::newRow("between rim and centre") << QPointF(250, 300) << false << QPointF();
        QTest::newRow("beside a polygon side") << QPointF(700, 110) << true << QPointF(700, 100);
        // The foot of the perpendicular on the top side would be (804, 100), past its end, so the
        // snap point has to stop at the corner.
        QTest::newRow("beyond a polygon corner") << QPointF(804, 96) << true << QPointF(800, 100);
    }

    void snapping()
    {
        QFETCH(QPointF, cursor);
        QFETCH(bool, snaps);
        QFETCH(QPointF, snapPoint);
        arm(CIRCLEBR_ACTION);
        SceneInput::drag(m_scene, QPointF(400, 300), QPointF(300, 300));
        arm(POLYGON_ACTION);
        clicksThenDoubleClick(m_scene, {QPointF(600, 100), QPointF(800, 100), QPointF(800, 300)});

        // Snapping is turned on only after both shapes are drawn, so their corners are taken
        // exactly as given. After that a mere move with a line tool armed is enough; no click is
        // needed.
        m_data.snap = true;
        arm(SIMPLE_LINE_ACTION);
        SceneInput::move(m_scene, cursor);
        QCOMPARE(m_scene->snapFound, snaps);
        if (snaps)
            QCOMPARE(m_scene->snapPoint, snapPoint);
    }

    void ellipseHandleGoesWithTheSelection()
    {
        arm(ELLIPSE_ACTION);
        // Drawn from the bottom right to the top left, so the rectangle must come out with a
        // positive width and height.
        SceneInput::drag(m_scene, QPointF(300, 200), QPointF(100, 100));
        auto *ellipse = dynamic_cast<BrelvantaRadiusEllipseItem *>(m_scene->itemList.first());
        QCOMPARE(ellipse->ellipseRect(), QRectF(100, 100, 200, 100));
        // Selected, the ellipse shows its frame; a drag of the bottom-right
        // corner then keeps the top-left one.
        SceneInput::click(m_scene, QPointF(200, 150));
        QVERIFY(ellipse->isHandleShown());
        // Pressed 5 pixels above the corner at (300, 200). The corner then goes to the pointer
        // itself, so the height becomes 250 - 100 = 150; keeping the offset of the press would
        // give 155.
        SceneInput::press(m_scene, QPointF(300, 195));
        QVERIFY(ellipse->isHandleShown());
        SceneInput::move(m_scene, QPointF(350, 250), Qt::LeftButton);
        SceneInput::release(m_scene, QPointF(350, 250));
        QCOMPARE(ellipse->ellipseRect(), QRectF(100, 100, 250, 150));
        m_scene->clearSelectedItems();
        QVERIFY(!ellipse->isHandleShown());
    }

    // An ellipse lies where it is drawn: nothing of it at the picture's
    // corner to paint, to repaint with every change, or to click on.
    void ellipseLeavesTheCornerAlone()
    {
        arm(ELLIPSE_ACTION);
        SceneInput::drag(m_scene, QPointF(300, 200), QPointF(400, 260));
        auto *ellipse = dynamic_cast<BrelvantaRadiusEllipseItem *>(m_scene->itemList.first());
        QVERIFY(ellipse);
        // Allows 5 pixels around the ellipse for pen and frame. Every visible child must lie
        // within (295, 195) to (405, 265) in scene coordinates, wherever its own origin is.
        const QRectF drawn = ellipse->ellipseRect().adjusted(-5, -5, 5, 5);
        for (QGraphicsItem *part : ellipse->childItems())
            if (part->isVisible())
                QVERIFY2(drawn.contains(part->sceneBoundingRect()),
                         qPrintable(QStringLiteral("a part at %1, %2").arg(part->scenePos().x()).arg(part->scenePos().y())));
        arm(IDLE_ACTION);
        // A part left at the origin would catch this click and select the ellipse from far away.
        SceneInput::click(m_scene, QPointF(2, 2));
        QVERIFY(!ellipse->isHandleShown());
    }

    void counting_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("three counts") << QStringList{"count", "count", "count"} << QStringList{"A1", "A2", "A3"}
                                      << QStringList{"A Objects 3 pcs"};
        // A new count drops the undone ones: one count is left standing, and the next becomes A2
        // rather than A4.
        QTest::newRow("undo twice, then a new count")
            << QStringList{"count", "count", "count", "undo", "undo", "count"} << QStringList{"A1", "A2"}
            << QStringList{"A Objects 2 pcs"};
        // Undone counts stay in labelTexts() as long as they can be redone, so A3 is still listed
        // while the table counts only the two that stand.
        QTest::newRow("redo brings back the older undone count first")
            << QStringList{"count", "count", "count", "undo", "undo", "redo"} << QStringList{"A1", "A2", "A3"}
            << QStringList{"A Objects 2 pcs"};
        QTest::newRow("all undone, then a new count")
            << QStringList{"count", "undo", "count"} << QStringList{"A1"} << QStringList{"A Objects 1 pcs"};
    }

    void counting()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, rows);
        double x = 100;
        for (const QString &step : steps) {
            // x grows before it is used, so the clicks fall at 150, 200, 250 and so on and no
            // count lands on an earlier one.
            if (step == "count")
                count(0, QPointF(x += 50, 100));
            else if (step == "undo")
                m_scene->undo();
            else
                m_scene->redo();
        }
        QCOMPARE(m_scene->itemList.size(), 1);
        QCOMPARE(counting(0)->labelTexts(), labels);
        // Matters for the row where everything was undone first: the item has to be on view again
        // with the new count.
        QVERIFY(counting(0)->isVisible());
        QCOMPARE(tableText(), rows);
        // Counting stays armed for the next click.
        QCOMPARE(m_data.previousTool, int(COUNT_ACTION));
    }

    void countingCategoriesFromTheSettings()
    {
        {
            // The inner scope ends the settings object before the first count is placed.
            SettingsFile settings;
            settings.setValue(QStringLiteral("Brelvanta/Category/1"), QStringLiteral("<i>Red</i>"));
            settings.setValue(QStringLiteral("Brelvanta/Category/2"), QString());
        }
        count(1, QPointF(100, 100));
        count(2, QPointF(200, 100));
        count(1, QPointF(300, 100));
        m_host->category = -1;
        SceneInput::click(m_scene, QPointF(400, 100)); // no category chosen: nothing
        // Each category is an item of its own with its own numbering, so the third click is the
        // second count of category 1. The label prefix is one character of the name, here the "<",
        // while the table shows the whole name literally.
        QCOMPARE(counting(0)->labelTexts(), (QStringList{"<1", "<2"}));
        QCOMPARE(counting(1)->labelTexts(), QStringList{"C1"}); // an empty name keeps the default
        QCOMPARE(tableText(), (QStringList{"<i>Red</i> Objects 2 pcs", "C Objects 1 pcs"}));

        {
            SettingsFile settings;
            settings.setValue(QStringLiteral("Brelvanta/Category/1"), QStringLiteral("Giant"));
        }
        // Counts already placed take the new name through this call: "Giant" is labelled g1 and g2
        // and listed in full. Category 2 keeps its default letter.
        m_scene->updateCountingCategories();
        QCOMPARE(counting(0)->labelTexts(), (QStringList{"g1", "g2"}));
        QCOMPARE(counting(1)->labelTexts(), QStringList{"C1"});
        QCOMPARE(tableText().first(), QStringLiteral("Giant Objects 2 pcs"));
    }

    void deletingACountRenumbers()
    {
        for (double x : {100.0, 200.0, 300.0})
            count(0, QPointF(x, 100));
        arm(IDLE_ACTION);
        m_host->menuAnswers << QStringLiteral("Delete");
        // Clicks 5 pixels off the second count at (200, 100), close enough to hit it. The third
        // count then moves up to A2, so the next new one is A3 again.
        SceneInput::click(m_scene, QPointF(205, 105), Qt::RightButton);
        QCOMPARE(counting(0)->labelTexts(), (QStringList{"A1", "A2"}));
        count(0, QPointF(400, 100));
        QCOMPARE(counting(0)->labelTexts(), (QStringList{"A1", "A2", "A3"}));
    }
};

// Supplies main() with an application object. The moc include has to follow the class, because the
// generated code needs its full definition.
QTEST_MAIN(TestMeasurementKinds)
#include "tst_measurementkinds.moc"
