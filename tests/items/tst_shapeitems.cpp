// The geometry, results, snapping and edits of the angle, circle, ellipse,
// rectangle, path, arrow and counting items, each on a bare scene.
#include "TestEnvironment.h"

#include "items/Brelvanta3PointAngleItem.h"
#include "items/Brelvanta3PointCircleItem.h"
#include "items/BrelvantaColorCounting.h"
#include "items/BrelvantaFreeFormItem.h"
#include "items/BrelvantaFreeLineItem.h"
#include "items/BrelvantaLineAnnotation.h"
#include "items/BrelvantaPolygonItem.h"
#include "items/BrelvantaRadiusCircleItem.h"
#include "items/BrelvantaRadiusEllipseItem.h"
#include "items/BrelvantaRectangleItem.h"
#include "items/MeasurementShared.h"
#include "platform/SettingsFile.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// Turns degrees into radians for std::cos and std::sin in angles_data().
const double pi = 3.141592653589793;

// Returns the text of the first direct child that is a visible, non-empty text item, in
// childItems() order. Deeper descendants are not searched. An empty string means that no label is
// showing, so a hidden label and a missing one look the same here.
QString labelOf(QGraphicsItem *item)
{
    for (QGraphicsItem *child : item->childItems())
        if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(child))
            if (text->isVisible() && !text->toPlainText().isEmpty())
                return text->toPlainText();
    return QString();
}

// Flattens the result rows into "tool parameter value unit" strings such as "Ø1 Diameter 2 mm", so
// that one QCOMPARE covers tool, parameter, value, unit and order. QString::number() prints at
// most six significant digits, and a row with an empty unit keeps its trailing space, as in "Ø1
// Diameter 0 ".
QStringList rowsOf(BrelvantaMeasurementsSegment *item)
{
    QStringList rows;
    for (const MeasurementRow &r : item->getData())
        rows << r.tool + QLatin1Char(' ') + r.parameter + QLatin1Char(' ') + QString::number(r.value) + QLatin1Char(' ')
                    + r.unit;
    return rows;
}

// The marker belongs to the shared instance and not to one item, so read its colour straight after
// the checkNearestPoint() call under test, before another snap can recolour it.
QColor markerColour() { return MeasurementShared::instance().snapMarkerCircle()->pen().color(); }

// dynamic_cast also accepts classes derived from QGraphicsPathItem, whereas qgraphicsitem_cast
// goes by the type() number.
QList<QGraphicsPathItem *> pathItems(QGraphicsItem *item)
{
    QList<QGraphicsPathItem *> paths;
    for (QGraphicsItem *child : item->childItems())
        if (auto *path = dynamic_cast<QGraphicsPathItem *>(child))
            paths << path;
    return paths;
}

} // namespace

// Qt Test runs init() and cleanup() around each data row, so no item outlives its row. The _data
// functions run before init(), which means they must not touch m_scene or build items. The tests
// hand their items to the scene and keep plain pointers that are valid only until cleanup().
class TestShapeItems : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_env;
    // Declared after m_env, so plain member destruction also drops the scene before the
    // environment, the same order that cleanup() uses.
    std::unique_ptr<QGraphicsScene> m_scene;
    const QPen m_pen{Qt::red};
    const QFont m_font;
    const QBrush m_brush{Qt::black};

    // Builds an item whose constructor takes pen, font, brush, number and scene. The number is the
    // one seen in labels, such as the 1 in "Ø1". Annotations and counting items have other
    // constructor arguments, so their tests call new directly.
    template <class Item>
    Item *make(int number = 1)
    {
        return new Item(m_pen, m_font, m_brush, number, m_scene.get());
    }

    // Three clicks make an angle: the vertex first, then the two arm ends. The third one finishes
    // the item, so nothing further is called.
    Brelvanta3PointAngleItem *angle(QPointF v, QPointF a, QPointF b)
    {
        auto *item = make<Brelvanta3PointAngleItem>();
        for (const QPointF p : {v, a, b})
            item->finishRendering(p);
        return item;
    }

    // Draws a circle as a press on the rim followed by a drag to the centre, which makes the
    // radius the distance between the two points: rim (600, 500) and centre (500, 500) give 100.
    // Swapping the arguments keeps the radius but moves the circle.
    BrelvantaRadiusCircleItem *circle(QPointF rim, QPointF centre, const QString &unit = QStringLiteral("pixels"),
                                      double factor = 1)
    {
        auto *item = make<BrelvantaRadiusCircleItem>();
        item->initiateRendering(rim);
        item->setCalibration(unit, factor);
        item->renderScene(centre);
        item->finishRendering(centre);
        return item;
    }

    // Places one vertex per point and ends the drawing at the last one. The list must not be
    // empty, because last() is called on it. The calibration is set before the first click.
    template <class Item>
    Item *clicked(const QList<QPointF> &points, const QString &unit = QStringLiteral("pixels"), double factor = 1)
    {
        auto *item = make<Item>();
        item->setCalibration(unit, factor);
        for (const QPointF p : points)
            item->finishRendering(p);
        item->finalDraw(points.last());
        return item;
    }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_scene = std::make_unique<QGraphicsScene>(0, 0, 2000, 2000);
    }

    // Qt Test calls this after a failed row too, so the shared state is restored either way.
    void cleanup()
    {
        // The scene takes its items with it, and they must go while the environment still exists.
        m_scene.reset();
        // The flag lives in the shared instance and would survive the row. Left true by
        // ctrlConstraint(), it would bend the clicks of later tests to straight lines.
        MeasurementShared::instance().controlKeyHeld = false;
        m_env.reset();
    }

    // The label and the listed value carry the same rounding: 75.678 is shown as 75.7° and listed
    // as 75.7, not as the full angle.
    void angles_data()
    {
        QTest::addColumn<QPointF>("vertex");
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QPointF>("b");
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("listed");
        // Gives the point 100 away from (100, 100) at an angle counted anticlockwise on screen.
        // The sine is subtracted because scene y grows downwards: 90 degrees gives (100, 0), which
        // lies above the vertex.
        const auto at = [](double degrees) {
            return QPointF(100 + 100 * std::cos(degrees * pi / 180), 100 - 100 * std::sin(degrees * pi / 180));
        };
        const QPointF v(100, 100);
        QTest::newRow("right angle") << QPointF(100, 100) << QPointF(200, 100) << QPointF(100, 0) << "α1=90°" << 90.0;
        QTest::newRow("45.678 shows 4 digits") << v << QPointF(200, 100) << at(45.678) << "α1=45.68°" << 45.68;
        QTest::newRow("75.678 shows 3 digits") << v << QPointF(200, 100) << at(75.678) << "α1=75.7°" << 75.7;
        QTest::newRow("123.456") << v << QPointF(200, 100) << at(123.456) << "α1=123.5°" << 123.5;
        QTest::newRow("collinear, one direction") << v << QPointF(200, 100) << QPointF(300, 100) << "α1=0°" << 0.0;
        // The arms (0.1, 0.3) and (-0.2, -0.6) point in opposite directions, but 1e5 / 3 and 1e5 /
        // 7 have no exact binary form, so the subtracted coordinates carry rounding errors. A
        // cosine that slips just past -1 would make acos return NaN; the expected result is a
        // plain 180.
        QTest::newRow("collinear, opposite") << QPointF(1e5 / 3, 1e5 / 7) << QPointF(1e5 / 3 + 0.1, 1e5 / 7 + 0.3)
                                             << QPointF(1e5 / 3 - 0.2, 1e5 / 7 - 0.6) << "α1=180°" << 180.0;
        // The first arm ends on the vertex and has no direction, so no angle can be computed. The
        // item answers 90, the value that angleEdits() also expects.
        QTest::newRow("arm of no length") << v << v << QPointF(200, 100) << "α1=90°" << 90.0;
    }

    void angles()
    {
        QFETCH(QPointF, vertex);
        QFETCH(QPointF, a);
        QFETCH(QPointF, b);
        QFETCH(QString, label);
        QFETCH(double, listed);
        Brelvanta3PointAngleItem *item = angle(vertex, a, b);
        QVERIFY(item->isFinished());
        // QCOMPARE needs both sides to have the same type, hence the cast of the enumerator to
        // int.
        QCOMPARE(item->getType(), int(ANGLE_ACTION));
        QCOMPARE(labelOf(item), label);
        const MeasurementRow row = item->getData().first();
        // QCOMPARE compares doubles with a relative tolerance of about 1e-12. That leaves no room
        // around zero, so the "one direction" row needs exactly 0.
        QCOMPARE(row.value, listed);
        QCOMPARE(row.unit, QStringLiteral("°"));
        // The calibration never scales an angle.
        item->setCalibration(QStringLiteral("mm"), 0.001);
        QCOMPARE(item->getData().first().value, listed);
    }

    // Two marker colours tell the kinds of snap apart: (133, 240, 247) for a point along an arm,
    // (237, 71, 71) for the vertex or an arm end.
    void angleSnap_data()
    {
        QTest::addColumn<QPointF>("cursor");
        QTest::addColumn<bool>("snaps");
        QTest::addColumn<QPointF>("snapped");
        QTest::addColumn<QColor>("colour");
        // Vertex (100, 100), arms to (300, 100) and (100, 300).
        QTest::newRow("beside the first arm") << QPointF(200, 110) << true << QPointF(200, 100) << QColor(133, 240, 247);
        QTest::newRow("just beyond the vertex") << QPointF(98, 97) << true << QPointF(100, 100) << QColor(237, 71, 71);
        // The cursor is past x = 300, so its foot on the arm's line would lie outside the arm. The
        // snap is held to the end point (300, 100), about 8.9 away.
        QTest::newRow("beyond an arm end") << QPointF(308, 104) << true << QPointF(300, 100) << QColor(237, 71, 71);
        // The cursor is 150 from either arm, well out of reach.
        QTest::newRow("far from both arms") << QPointF(250, 250) << false << QPointF() << QColor();
    }

    void angleSnap()
    {
        QFETCH(QPointF, cursor);
        QFETCH(bool, snaps);
        QFETCH(QPointF, snapped);
        QFETCH(QColor, colour);
        // With only its vertex placed, the item has no arms and must refuse to snap, even for the
        // cursor (98, 97) right beside that vertex.
        auto *unfinished = make<Brelvanta3PointAngleItem>();
        unfinished->finishRendering(QPointF(100, 100));
        QPointF p = cursor;
        QVERIFY(!unfinished->checkNearestPoint(p));

        Brelvanta3PointAngleItem *item = angle(QPointF(100, 100), QPointF(300, 100), QPointF(100, 300));
        // checkNearestPoint() takes the point by reference and overwrites it on a snap, so p is
        // set to the cursor again before the second item is asked.
        p = cursor;
        QCOMPARE(item->checkNearestPoint(p), snaps);
        if (snaps) {
            QCOMPARE(p, snapped);
            QCOMPARE(markerColour(), colour);
        }
    }

    void angleEdits()
    {
        Brelvanta3PointAngleItem *item = angle(QPointF(100, 100), QPointF(300, 100), QPointF(100, 300));
        // Dragging an arm end onto the vertex gives 90.
        item->mousePress(QPointF(295, 105));
        item->mouseMove(QPointF(100, 100));
        QCOMPARE(item->getAngle(), 90.0);
        // The dragged arm now points along (200, 200) and the other one along (0, 200), which
        // gives 45 degrees. It also shows that the drag recovers after the arm had no length.
        item->mouseMove(QPointF(300, 300));
        QCOMPARE(item->getAngle(), 45.0);
        item->decrementNumber();
        // Lowering the number from 1 to 0 relabels the item at once. The label then has a space
        // after the letter, which the "α1" labels lack.
        QCOMPARE(labelOf(item), QStringLiteral("α 0=45°"));
    }

    // The points of the first three rows lie on a circle of radius 10. The second and third rows
    // make the line between the first two points horizontal and vertical, where one of the
    // coordinate differences is zero and a formula based on slopes would divide by it.
    void circleThroughPoints_data()
    {
        QTest::addColumn<QPointF>("p1");
        QTest::addColumn<QPointF>("p2");
        QTest::addColumn<QPointF>("p3");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<double>("radius");
        QTest::newRow("example") << QPointF(0, 0) << QPointF(10, 10) << QPointF(20, 0) << true << QPointF(10, 0) << 10.0;
        QTest::newRow("first two on one height") << QPointF(0, 0) << QPointF(20, 0) << QPointF(10, 10) << true
                                                 << QPointF(10, 0) << 10.0;
        QTest::newRow("first two on one vertical") << QPointF(0, 0) << QPointF(0, 20) << QPointF(10, 10) << true
                                                   << QPointF(0, 10) << 10.0;
        // Points on one line, or two equal points, fix no circle, so the function must return
        // false. The centre and radius columns are fillers that are not compared.
        QTest::newRow("collinear") << QPointF(0, 0) << QPointF(10, 10) << QPointF(30, 30) << false << QPointF() << 0.0;
        QTest::newRow("two coincide") << QPointF(5, 5) << QPointF(5, 5) << QPointF(30, 0) << false << QPointF() << 0.0;
    }

    void circleThroughPoints()
    {
        QFETCH(QPointF, p1);
        QFETCH(QPointF, p2);
        QFETCH(QPointF, p3);
        QFETCH(bool, exists);
        QFETCH(QPointF, centre);
        QFETCH(double, radius);
        QPointF c;
        double r = 0;
        // The calculation is checked on its own first, then through the clicks of a real item,
        // which must agree on whether a circle exists.
        QCOMPARE(Brelvanta3PointCircleItem::circleThroughPoints(p1, p2, p3, c, r), exists);

        auto *item = make<Brelvanta3PointCircleItem>();
        for (const QPointF p : {p1, p2, p3})
            item->finishRendering(p);
        QCOMPARE(item->isFinished(), exists);
        if (!exists) {
            // The third click is not taken; another one completes the circle.
            QCOMPARE(item->getType(), int(CIRCLE3P_ACTION));
            // For the collinear row this is (40, -70), off the line through (0, 0) and (10, 10).
            // In the coinciding row the first two clicks are still equal, and the item must
            // nevertheless end up finished.
            item->finishRendering(p1 + QPointF(40, -70));
            QVERIFY(item->isFinished());
            // A division by zero in the circle formula would show up here as an infinite or NaN
            // radius.
            QVERIFY(std::isfinite(item->getRadius()));
            return;
        }
        QCOMPARE(c, centre);
        QCOMPARE(r, radius);
        QCOMPARE(item->getCenter(), centre);
        // Once finished, the item reports CIRCLE_ACTION; until then it reports CIRCLE3P_ACTION.
        QCOMPARE(item->getType(), int(CIRCLE_ACTION));
    }

    // Diameter and area choose their units separately. With the factor 1.0 in µm, a radius of 100
    // keeps the diameter at 200 µm, while the area of 31416 µm² is listed as 0.03142 mm².
    void circleResults_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("radius");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("label");
        QTest::newRow("mm") << "mm" << 0.01 << 100.0 << QStringList{"Ø1 Diameter 2 mm", "Ø1A Area 3.14 mm²"}
                            << "Ø1=2mm";
        // The radius is 20 × 0.001 = 0.02 mm, so the diameter of 0.04 mm is shown as 40 µm and the
        // area, π × 20², as 1257 µm².
        QTest::newRow("small mm becomes µm") << "mm" << 0.001 << 20.0
                                             << QStringList{"Ø1 Diameter 40 µm", "Ø1A Area 1257 µm²"} << "Ø1=40µm";
        QTest::newRow("large µm area becomes mm²") << "µm" << 1.0 << 100.0
                                                   << QStringList{"Ø1 Diameter 200 µm", "Ø1A Area 0.03142 mm²"}
                                                   << "Ø1=200µm";
        // The radius 1.2345 mm is rounded to 1.23 before it is used: the diameter is 2 × 1.23 =
        // 2.46, not 2.47, and the area is π × 1.23² = 4.75, not 4.79.
        QTest::newRow("twice the rounded radius") << "mm" << 0.01 << 123.45
                                                  << QStringList{"Ø1 Diameter 2.46 mm", "Ø1A Area 4.75 mm²"}
                                                  << "Ø1=2.46mm";
        // A zero result carries no unit. The diameter row therefore ends in a space, and the area
        // row keeps only the "²".
        QTest::newRow("no radius") << "mm" << 0.01 << 0.0 << QStringList{"Ø1 Diameter 0 ", "Ø1A Area 0 ²"} << "Ø1=0";
    }

    void circleResults()
    {
        QFETCH(QString, unit);
        QFETCH(double, factor);
        QFETCH(double, radius);
        QFETCH(QStringList, rows);
        QFETCH(QString, label);
        BrelvantaRadiusCircleItem *item = circle(QPointF(500 + radius, 500), QPointF(500, 500), unit, factor);
        QCOMPARE(rowsOf(item), rows);
        QCOMPARE(labelOf(item), label);
    }

    // The reach is 16 pixels, exclusive: 15.9 from the rim snaps and 16 does not. As with angles,
    // the marker colour separates a point on the line from a special point, here the centre.
    void circleSnap_data()
    {
        QTest::addColumn<double>("radius");
        QTest::addColumn<QPointF>("cursor");
        QTest::addColumn<bool>("snaps");
        QTest::addColumn<QPointF>("snapped");
        QTest::addColumn<QColor>("colour");
        // Centred on (500, 500).
        QTest::newRow("15.9 from the rim") << 100.0 << QPointF(615.9, 500) << true << QPointF(600, 500)
                                           << QColor(133, 240, 247);
        QTest::newRow("16 from the rim") << 100.0 << QPointF(616, 500) << false << QPointF() << QColor();
        QTest::newRow("near the centre") << 100.0 << QPointF(505, 505) << true << QPointF(500, 500)
                                         << QColor(237, 71, 71);
        // The rim is 10 away on all sides and thus within reach, but the centre must win. With the
        // cursor exactly on the centre there is also no direction in which to project onto the
        // rim.
        QTest::newRow("exactly at the centre of a small circle") << 10.0 << QPointF(500, 500) << true
                                                                 << QPointF(500, 500) << QColor(237, 71, 71);
    }

    void circleSnap()
    {
        QFETCH(double, radius);
        QFETCH(QPointF, cursor);
        QFETCH(bool, snaps);
        QFETCH(QPointF, snapped);
        QFETCH(QColor, colour);
        BrelvantaRadiusCircleItem *item = circle(QPointF(500 + radius, 500), QPointF(500, 500));
        QPointF p = cursor;
        QCOMPARE(item->checkNearestPoint(p), snaps);
        if (snaps) {
            QCOMPARE(p, snapped);
            QCOMPARE(markerColour(), colour);
        }
    }

    void circleEdits()
    {
        BrelvantaRadiusCircleItem *item = circle(QPointF(600, 500), QPointF(500, 500));
        // The body moves the circle, then the rim resizes it where it now is; the label follows.
        item->mousePress(QPointF(530, 500));
        // The press at (530, 500) was 30 from the centre and 70 from the rim, so it takes the
        // body. The drag of (30, 20) moves the centre from (500, 500) to (530, 520).
        item->mouseMove(QPointF(560, 520));
        QCOMPARE(item->getCenter(), QPointF(530, 520));
        // The checks rely on child order: the outline is the first child and the label the second.
        // Adding a child in front of them would break this test.
        const QPointF labelBefore = item->childItems().at(1)->scenePos();
        item->mousePress(QPointF(630, 520));
        // The press at (630, 520) was on the rim of the moved circle. The new radius is the
        // distance from the moved centre to the cursor, 580 - 530 = 50.
        item->mouseMove(QPointF(580, 520));
        QCOMPARE(item->getRadius(), 50.0);
        // The outline must stay centred on the moved position; a resize computed from the original
        // centre (500, 500) would put it back there.
        QCOMPARE(item->childItems().first()->sceneBoundingRect().center(), QPointF(530, 520));
        QCOMPARE(item->childItems().at(1)->scenePos(), labelBefore);
        QCOMPARE(labelOf(item), QStringLiteral("Ø1=100pixels"));

        // A concentric circle's body does not move by itself.
        item->setConcentric();
        item->mousePress(QPointF(540, 520));
        // The press was 10 from the centre and 40 from the rim, so this is a body drag, which a
        // concentric circle ignores.
        item->mouseMove(QPointF(600, 600));
        QCOMPARE(item->getCenter(), QPointF(530, 520));
        item->decrementNumber();
        // A concentric circle is labelled with "R" in place of "Ø", but the figure is still 100,
        // twice the radius of 50.
        QCOMPARE(labelOf(item), QStringLiteral("R 0=100pixels"));
    }

    // A long stroke drawn piece by piece shows and measures as one path: the
    // length is the sum of its steps, and the finished item shows it whole.
    void longStrokeIsOnePath()
    {
        auto *item = make<BrelvantaFreeFormItem>();
        item->setCalibration(QStringLiteral("pixels"), 1.0);
        item->initiateRendering(QPointF(100, 100));
        // 1,000 steps of 1 pixel round a 250-pixel square.
        QList<QPointF> points;
        // Walks the square side by side. Step 250 has side 0 and along 250 and lands on the corner
        // (350, 100); step 251 has side 1 and along 1 and gives (350, 101). Step 1000 is back at
        // the start (100, 100).
        for (int i = 1; i <= 1000; ++i) {
            const int side = (i - 1) / 250;
            const double along = (i - 1) % 250 + 1;
            const QPointF corner[] = {QPointF(100, 100), QPointF(350, 100), QPointF(350, 350), QPointF(100, 350)};
            const QPointF step[] = {QPointF(1, 0), QPointF(0, 1), QPointF(-1, 0), QPointF(0, -1)};
            points << corner[side] + step[side] * along;
        }
        for (const QPointF &p : points)
            item->renderScene(p);
        // The length is read while the stroke is still being drawn, so it must be right before
        // finishRendering().
        QCOMPARE(item->getPixelLength(), 1000.0);
        item->finishRendering(points.last());
        // The stroke ends where it began, so closing it adds no length, and the area is 250 × 250
        // = 62500.
        QCOMPARE(rowsOf(item), (QStringList{"CL1 Perimeter 1000 pixels", "CA1 Area 62500 pixels²"}));
        const QList<QGraphicsPathItem *> shown = pathItems(item);
        QCOMPARE(shown.size(), 1);
        // One element for the start and one for each of the 1,000 steps. Passing the last point
        // again to finishRendering() must not add another.
        QCOMPARE(shown.first()->path().elementCount(), 1001);
    }

    void outlines_data()
    {
        QTest::addColumn<QList<QPointF>>("points");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("label");
        // Gives four corners without returning to the first. The expected perimeters count all
        // four sides, so the item has to close the outline itself.
        const auto square = [](double side) {
            return QList<QPointF>{QPointF(100, 100), QPointF(100 + side, 100), QPointF(100 + side, 100 + side),
                                  QPointF(100, 100 + side)};
        };
        QTest::newRow("100 square") << square(100) << "mm" << 0.01
                                    << QStringList{"CL1 Perimeter 4 mm", "CA1 Area 1 mm²"} << "CA1=1mm², CL1=4mm";
        // Two pixels are 0.02 mm, so the perimeter of 0.08 mm is shown as 80 µm and the area of
        // 0.0004 mm² as 400 µm².
        QTest::newRow("2 square goes to µm") << square(2) << "mm" << 0.01
                                             << QStringList{"CL1 Perimeter 80 µm", "CA1 Area 400 µm²"}
                                             << "CA1=400µm², CL1=80µm";
        QTest::newRow("5 square stays unrounded") << square(5) << "mm" << 0.01
                                                  << QStringList{"CL1 Perimeter 0.2 mm", "CA1 Area 0.0025 mm²"}
                                                  << "CA1=0.0025mm², CL1=0.2mm";
        // The outline crosses itself at (50, 50) and forms two triangles of 2500 each. They run in
        // opposite directions, so a signed sum over the vertices would cancel to 0; the expected
        // area is 5000. The perimeter is two diagonals of 141.4 plus two sides of 100.
        QTest::newRow("figure eight") << QList<QPointF>{QPointF(0, 0), QPointF(100, 100), QPointF(100, 0),
                                                        QPointF(0, 100)}
                                      << "pixels" << 1.0
                                      << QStringList{"CL1 Perimeter 482.8 pixels", "CA1 Area 5000 pixels²"}
                                      << "CA1=5000pixels², CL1=482.8pixels";
        QTest::newRow("one point") << QList<QPointF>{QPointF(10, 10)} << "mm" << 0.01
                                   << QStringList{"CL1 Perimeter 0 ", "CA1 Area 0 ²"} << "CA1=0², CL1=0";
    }

    void outlines()
    {
        QFETCH(QList<QPointF>, points);
        QFETCH(QString, unit);
        QFETCH(double, factor);
        QFETCH(QStringList, rows);
        QFETCH(QString, label);
        auto *item = make<BrelvantaFreeFormItem>();
        item->initiateRendering(points.first());
        item->setCalibration(unit, factor);
        // Starts at 1 because the first point already went to initiateRendering(). With a single
        // point the loop does nothing, and the outline has neither length nor area.
        for (int i = 1; i < points.size(); ++i)
            item->renderScene(points.at(i));
        item->finishRendering(points.last());
        QCOMPARE(rowsOf(item), rows);
        QCOMPARE(labelOf(item), label);
    }

    void polygon()
    {
        BrelvantaPolygonItem *triangle =
            clicked<BrelvantaPolygonItem>({QPointF(0, 0), QPointF(100, 0), QPointF(0, 100)});
        QCOMPARE(rowsOf(triangle), (QStringList{"PL1 Perimeter 341.4 pixels", "PA1 Area 5000 pixels²"}));
        QCOMPARE(triangle->pathArea(), 5000.0);

        // A vertex drag measures again; the first vertex takes its closing copy along.
        triangle->mousePress(QPointF(3, 4));
        // The press at (3, 4) is 5 away from the vertex at the origin, which has index 0.
        QCOMPARE(triangle->getGrabbedVertex(), 0);
        triangle->mouseMove(QPointF(100, 100));
        // Element 3 is the closing copy of vertex 0. If it stayed behind, the outline would come
        // open at the dragged corner.
        QCOMPARE(triangle->path().elementAt(3).x, 100.0);
        QCOMPARE(triangle->path().elementAt(3).y, 100.0);
        // The corner moved to the mirrored position across the line from (100, 0) to (0, 100), so
        // both figures are unchanged. The next move is the one that shows a new measurement.
        QCOMPARE(rowsOf(triangle), (QStringList{"PL1 Perimeter 341.4 pixels", "PA1 Area 5000 pixels²"}));
        triangle->mouseMove(QPointF(200, 200));
        // With corners (200, 200), (100, 0) and (0, 100) the area is 15000, and the perimeter is 2
        // × 223.6 + 141.4 = 588.6.
        QCOMPARE(rowsOf(triangle).last(), QStringLiteral("PA1 Area 15000 pixels²"));
        QCOMPARE(labelOf(triangle), QStringLiteral("P1=15000pixels², PL1=588.6pixels"));

        BrelvantaPolygonItem *outer = clicked<BrelvantaPolygonItem>(
            {QPointF(500, 500), QPointF(800, 500), QPointF(800, 800), QPointF(500, 800)});
        BrelvantaPolygonItem *inner =
            clicked<BrelvantaPolygonItem>({QPointF(600, 600), QPointF(700, 600), QPointF(650, 700)});
        // Containment is tested both ways, since an overlap test would also accept the second
        // case.
        QVERIFY(outer->contains(inner->path()));
        QVERIFY(!inner->contains(outer->path()));

        auto *single = make<BrelvantaPolygonItem>(2);
        single->finishRendering(QPointF(5, 5));
        // A polygon stopped after a single vertex must still answer with area 0 and a usable
        // label.
        single->stopDrawing();
        QCOMPARE(single->pathArea(), 0.0);
        QCOMPARE(single->areaLabel(), QStringLiteral("PA2"));
        single->decrementNumber();
        QCOMPARE(single->areaLabel(), QStringLiteral("PA1"));
    }

    // The second vertex keeps only the larger of its two offsets from the first. The click (130,
    // 140) is 30 right and 40 down, so x falls back to 100. Equal offsets count as horizontal.
    void ctrlConstraint_data()
    {
        QTest::addColumn<QPointF>("click");
        QTest::addColumn<QPointF>("vertex");
        QTest::newRow("more down than right: straight down") << QPointF(130, 140) << QPointF(100, 140);
        QTest::newRow("more right than down: straight right") << QPointF(140, 130) << QPointF(140, 100);
        QTest::newRow("a tie goes right") << QPointF(130, 130) << QPointF(130, 100);
    }

    void ctrlConstraint()
    {
        QFETCH(QPointF, click);
        QFETCH(QPointF, vertex);
        // Set before the first click as well, so the test also shows that the first vertex ignores
        // it.
        MeasurementShared::instance().controlKeyHeld = true;
        auto *line = make<BrelvantaFreeLineItem>();
        line->finishRendering(QPointF(100, 100)); // the first vertex is never constrained
        line->finishRendering(click);
        const QPainterPath path = line->getDrawnPath();
        QCOMPARE(QPointF(path.elementAt(0).x, path.elementAt(0).y), QPointF(100, 100));
        QCOMPARE(QPointF(path.elementAt(1).x, path.elementAt(1).y), vertex);
    }

    void segmentSnap_data()
    {
        QTest::addColumn<bool>("finish");
        QTest::addColumn<QPointF>("cursor");
        QTest::addColumn<bool>("snaps");
        QTest::addColumn<QPointF>("snapped");
        // A free line (100, 100) - (300, 100) - (300, 300).
        QTest::newRow("beside a segment") << true << QPointF(200, 110) << true << QPointF(200, 100);
        QTest::newRow("beyond the last end") << true << QPointF(310, 310) << true << QPointF(300, 300);
        // The cursor is only 4 from the infinite line through the first segment but 300 beyond its
        // end, so the distance must be measured to the segment itself.
        QTest::newRow("far along a segment's extension") << true << QPointF(600, 104) << false << QPointF();
        // While drawing, the newest vertex is left out. Otherwise the cursor, less than 3 away,
        // would stick to the point just placed.
        QTest::newRow("drawing: not onto the vertex just placed") << false << QPointF(302, 298) << false << QPointF();
        QTest::newRow("drawing: onto the first vertex") << false << QPointF(98, 103) << true << QPointF(100, 100);
    }

    void segmentSnap()
    {
        QFETCH(bool, finish);
        QFETCH(QPointF, cursor);
        QFETCH(bool, snaps);
        QFETCH(QPointF, snapped);
        auto *line = make<BrelvantaFreeLineItem>();
        for (const QPointF p : {QPointF(100, 100), QPointF(300, 100), QPointF(300, 300)})
            line->finishRendering(p);
        if (finish)
            line->finalDraw(QPointF());
        QPointF p = cursor;
        QCOMPARE(line->checkNearestPoint(p), snaps);
        if (snaps)
            QCOMPARE(p, snapped);
    }

    void segmentSnapWithoutASegment()
    {
        // Two vertices near the origin, the newest left out: no segment, no snap.
        auto *line = make<BrelvantaFreeLineItem>();
        line->finishRendering(QPointF(3, 3));
        line->finishRendering(QPointF(8, 2));
        // A default QPointF is (0, 0), only 1.4 from this cursor. A search that used one as its
        // starting candidate would report a snap although no segment was examined.
        QPointF p(1, 1);
        QVERIFY(!line->checkNearestPoint(p));
        // A refused snap must leave the caller's point as it was.
        QCOMPARE(p, QPointF(1, 1));
    }

    void freeLineEdits()
    {
        BrelvantaFreeLineItem *line =
            clicked<BrelvantaFreeLineItem>({QPointF(100, 100), QPointF(300, 100)}, QStringLiteral("mm"), 0.01);
        QCOMPARE(labelOf(line), QStringLiteral("FL1=2mm"));
        line->mousePress(QPointF(315, 100)); // 15 away: the end vertex
        QCOMPARE(line->getGrabbedVertex(), 1);
        // The grabbed vertex jumps to the cursor and does not keep the 15-pixel offset of the
        // press: the line becomes 300 pixels long, 3 mm, where a kept offset would give 285.
        line->mouseMove(QPointF(400, 100));
        QCOMPARE(rowsOf(line), QStringList{"FL1 Perimeter 3 mm"});
        QCOMPARE(labelOf(line), QStringLiteral("FL1=3mm"));
        line->mousePress(QPointF(415.1, 100)); // 15.1 away: the whole line
        line->mouseMove(QPointF(425.1, 110));
        // The whole line moved by (10, 10), so the first vertex went from x = 100 to 110, and
        // getDrawnPath() includes that move.
        QCOMPARE(line->getDrawnPath().elementAt(0).x, 110.0);
        line->setCalibration(QStringLiteral("mm"), 0.02);
        // A new calibration relabels a finished line: 300 pixels × 0.02 = 6 mm.
        QCOMPARE(labelOf(line), QStringLiteral("FL1=6mm"));
    }

    // A corner is grabbed from less than 15 away; at exactly 15 the press takes the whole
    // rectangle. The free line differs here, since 15 still grabs its vertex.
    void rectangleCorners_data()
    {
        QTest::addColumn<QPointF>("press");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QRectF>("after");
        // Drawn from (250, 150) back to (50, 50).
        QTest::newRow("14 from the bottom-right corner") << QPointF(264, 150) << QPointF(300, 200)
                                                         << QRectF(50, 50, 250, 150);
        QTest::newRow("14 from the top-left corner") << QPointF(50, 36) << QPointF(0, 0) << QRectF(0, 0, 250, 150);
        QTest::newRow("15 away moves it all") << QPointF(265, 150) << QPointF(275, 160) << QRectF(60, 60, 200, 100);
    }

    void rectangleCorners()
    {
        QFETCH(QPointF, press);
        QFETCH(QPointF, to);
        QFETCH(QRectF, after);
        auto *item = make<BrelvantaRectangleItem>(2);
        item->initiateRendering(QPointF(250, 150));
        item->renderScene(QPointF(50, 50));
        item->finishRendering(QPointF(50, 50));
        // Drawn up and to the left, the rectangle must still come out with a positive width and
        // height.
        QCOMPARE(item->sceneRectangle(), QRectF(50, 50, 200, 100));
        QVERIFY(item->getData().isEmpty());
        item->mousePress(press);
        item->mouseMove(to);
        QCOMPARE(item->sceneRectangle(), after);
        // After a whole move, a corner drag leaves it where it was moved.
        item->mousePress(after.center());
        // The centre is far from all corners, so this drag moves the whole rectangle 100 to the
        // right.
        item->mouseMove(after.center() + QPointF(100, 0));
        item->mousePress(after.topLeft() + QPointF(100, 0));
        item->mouseMove(after.topLeft() + QPointF(90, 0));
        // The corner was then taken 10 to the left of its moved place. For the last row, (60, 60,
        // 200, 100) moves to x = 160 and the corner goes to x = 150, which gives (150, 60, 210,
        // 100).
        QCOMPARE(item->sceneRectangle(), QRectF(after.left() + 90, after.top(), after.width() + 10, after.height()));
        item->decrementNumber();
        QCOMPARE(item->getName(), QStringLiteral("Rect2"));
    }

    // A corner dragged past the opposite one keeps that one as its anchor,
    // for the rest of the drag too.
    void cornerDragPastTheOppositeCorner_data()
    {
        QTest::addColumn<bool>("ellipse");
        QTest::newRow("rectangle") << false;
        QTest::newRow("ellipse") << true;
    }

    void cornerDragPastTheOppositeCorner()
    {
        QFETCH(bool, ellipse);
        BrelvantaMeasurementsSegment *item = nullptr;
        // The two classes name their frame accessors differently. This callable lets the steps
        // below be written once for both.
        std::function<QRectF()> frame;
        if (ellipse) {
            auto *e = make<BrelvantaRadiusEllipseItem>();
            frame = [e] { return e->ellipseRect(); };
            item = e;
        } else {
            auto *r = make<BrelvantaRectangleItem>();
            frame = [r] { return r->sceneRectangle(); };
            item = r;
        }
        item->initiateRendering(QPointF(50, 50));
        item->renderScene(QPointF(250, 150));
        item->finishRendering(QPointF(250, 150));
        QCOMPARE(frame(), QRectF(50, 50, 200, 100));
        item->mousePress(QPointF(250, 150));
        // The corner crosses the anchor (50, 50), so the frame now spans from (0, 0) to the
        // anchor.
        item->mouseMove(QPointF(0, 0));
        QCOMPARE(frame(), QRectF(0, 0, 50, 50));
        // Right of the anchor but above it: x runs from 50 to 100 and y from 20 to 50. If the
        // crossing had changed the anchor to another corner of the flipped frame, this step would
        // give a different rectangle.
        item->mouseMove(QPointF(100, 20));
        QCOMPARE(frame(), QRectF(50, 20, 50, 30));
        item->mouseMove(QPointF(300, 200));
        QCOMPARE(frame(), QRectF(50, 50, 250, 150));
    }

    // An arrow gets a head only when it is longer than 15.
    void arrowHead_data()
    {
        QTest::addColumn<double>("length");
        QTest::addColumn<bool>("head");
        QTest::newRow("15 long") << 15.0 << false;
        QTest::newRow("15.1 long") << 15.1 << true;
        QTest::newRow("a click") << 0.0 << false;
    }

    void arrowHead()
    {
        QFETCH(double, length);
        QFETCH(bool, head);
        // The fourth argument, false, makes an arrow without text, as the isTextShown() check
        // confirms.
        auto *arrow = new BrelvantaLineAnnotation(m_pen, m_font, m_brush, false, m_scene.get());
        arrow->initiateRendering(QPointF(100, 100));
        if (length > 0)
            arrow->renderScene(QPointF(100 + length, 100));
        // The point passed here must not become the arrow's end: from (100, 100) to (0, 0) would
        // be about 141 long, and the short arrows would gain a head.
        arrow->finishRendering(QPointF());
        QCOMPARE(arrow->hasHead(), head);
        QVERIFY(!arrow->isTextShown());
        QVERIFY(arrow->getData().isEmpty());
        // An arrow lists no measurements yet counts as a result, even when it is a mere click of
        // no length.
        QVERIFY(arrow->hasResult());
    }

    void arrowEdits()
    {
        auto *arrow = new BrelvantaLineAnnotation(m_pen, m_font, m_brush, false, m_scene.get());
        arrow->initiateRendering(QPointF(100, 100));
        arrow->renderScene(QPointF(110, 110));
        arrow->finishRendering(QPointF());
        // Near both ends of a short arrow: the end is dragged.
        arrow->mousePress(QPointF(105, 105));
        // The press at (105, 105) was equally far from (100, 100) and (110, 110). The tie goes to
        // the end, so the start stays put.
        arrow->mouseMove(QPointF(200, 100));
        QCOMPARE(arrow->shaft(), QLineF(100, 100, 200, 100));
        arrow->mousePress(QPointF(101, 99));
        arrow->mouseMove(QPointF(50, 50));
        QCOMPARE(arrow->shaft(), QLineF(50, 50, 200, 100));
        // The middle of the shaft, out of reach of both ends, so the drag moves the whole arrow by
        // (10, 10).
        arrow->mousePress(QPointF(125, 75));
        arrow->mouseMove(QPointF(135, 85));
        // Adding pos() gives the line in scene coordinates, whether the move shifts the item or
        // its points.
        QCOMPARE(arrow->shaft().translated(arrow->pos()), QLineF(60, 60, 210, 110));
    }

    // The text must come back character for character: tags are not interpreted, entities are not
    // decoded, and the double space is not collapsed.
    void annotationTextRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "Crack 2";
        QTest::newRow("markup") << "<b>bold</b> <img src=\"/etc/passwd\">";
        QTest::newRow("entities and spaces") << "a &amp;  b &lt; c";
        QTest::newRow("empty") << "";
    }

    void annotationTextRoundTrip()
    {
        QFETCH(QString, text);
        auto *arrow = new BrelvantaLineAnnotation(m_pen, m_font, m_brush, true, m_scene.get());
        arrow->setText(text);
        QCOMPARE(arrow->getText(), text);
        // Recolouring must not alter the text, which could happen if the colour were applied by
        // rebuilding rich text from it.
        arrow->setItemBrush(QBrush(Qt::blue));
        QCOMPARE(arrow->getText(), text);
    }

    // The before and after lists are equal on purpose. Removing A11 turns A12 and A13 into A11 and
    // A12, and the next click becomes A13 again.
    void countingNumbers_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("no stored count") << false << 10 << QStringList{"A1", "A2", "A3"} << QStringList{"A1", "A2", "A3"};
        QTest::newRow("continues a stored count") << true << 10 << QStringList{"A11", "A12", "A13"}
                                                  << QStringList{"A11", "A12", "A13"};
        QTest::newRow("an offset that is no number") << true << -1 << QStringList{"A1", "A2", "A3"}
                                                     << QStringList{"A1", "A2", "A3"};
    }

    void countingNumbers()
    {
        QFETCH(bool, stored);
        QFETCH(int, offset);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        {
            // The values must be in place before the counting item is built. An offset of -1
            // stands for the text "many", which cannot be read as a number, and numbering then
            // starts at 1.
            SettingsFile settings;
            settings.setValue(QStringLiteral("CapValues/Switch"), stored);
            settings.setValue(QStringLiteral("CapValues/CapillaryObject0"),
                              offset < 0 ? QVariant(QStringLiteral("many")) : QVariant(offset));
        }
        auto *counts = new BrelvantaColorCounting(m_pen, m_font, QStringLiteral("Alpha"), 0, m_scene.get());
        for (const QPointF p : {QPointF(10, 10), QPointF(100, 10), QPointF(200, 10)})
            counts->finishRendering(p);
        QCOMPARE(counts->labelTexts(), before);

        // The first goes: the others move up, the next one follows them.
        QGraphicsItem *first = counts->labels().first();
        // False means that other labels remain. The label is removed from the list first and
        // deleted by the caller afterwards; deleting it first would leave a dangling pointer in
        // the list.
        QVERIFY(!counts->removeCount(first));
        delete first;
        counts->finishRendering(QPointF(300, 10));
        QCOMPARE(counts->labelTexts(), after);
    }

    void countingLabels()
    {
        auto *counts = new BrelvantaColorCounting(m_pen, m_font, QStringLiteral("Red"), 3, m_scene.get());
        counts->finishRendering(QPointF(10, 10));
        // This is the only label, so the call returns true and keeps it in the list. That is why
        // the next click makes R2 and the label is not deleted here.
        QVERIFY(counts->removeCount(counts->labels().first()));
        counts->finishRendering(QPointF(50, 10));
        QCOMPARE(counts->labelTexts(), (QStringList{"R1", "R2"}));
        QCOMPARE(counts->getItemColor(), QColor(170, 0, 0));
        counts->setItemBrush(QBrush(Qt::yellow));
        // A counting item keeps its own colour, whatever brush it is given.
        QCOMPARE(counts->getItemColor(), QColor(170, 0, 0));
        counts->updateWithNewLetter(QStringLiteral("b"));
        // The new letter is applied to labels already placed, and its case is kept.
        QCOMPARE(counts->labelTexts(), (QStringList{"b1", "b2"}));
        counts->undo();
        // The undo took back the latest count, leaving one. The row goes by the name "Red" and is
        // unaffected by the changed letter.
        QCOMPARE(rowsOf(counts), QStringList{"Red Objects 1 pcs"});
        // Without a name the letter comes from the index, counted from A at 0, so 5 gives F.
        QCOMPARE(BrelvantaColorCounting::letterOf(QString(), 5), QStringLiteral("F"));
    }
};

// Supplies main() with the application object that text items and fonts need. The class is
// declared in a .cpp file, so its moc output has to be included at the end, after the class.
QTEST_MAIN(TestShapeItems)
#include "tst_shapeitems.moc"
