/*
 * Checks the overlay that shows a DXF drawing over a picture: its defaults and stored settings,
 * its scaling and labels, what its items paint, and how drawings are joined to a scene and freed
 * in slices. Most painting tests render into a transparent 400 by 200 image and read the pixels
 * back, so any paint shows up as alpha. The stroke tests build one figure twice, batched and as
 * separate items or whole and in parts, and compare the two pictures through shared helpers. The
 * slice tests stop the work at a chosen callback and check who owns each item afterwards.
 */
#include "TestEnvironment.h"

#include "dxf/DXFGraphicsView.h"
#include "dxf/DXFSceneHandler.h"
#include "dxf/DxfOverlayScene.h"
#include "dxf/QCircleItem.h"
#include "dxf/QDXFCalibratedPolygon.h"
#include "dxf/QDXFPolygonItem.h"
#include "dxf/QDXFGraphicsTextItem.h"
#include "dxf/QGraphicsArcItem.h"
#include "dxf/QGraphicsPointItem.h"
#include "dxf/QLineItem.h"
#include "platform/SettingsFile.h"

#include <QGraphicsItemGroup>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QPainter>
#include <QPointer>
#include <QtTest>

#include <algorithm>
#include <memory>

// Qt Test runs init before and cleanup after every test function, and again for every data row. A
// slot ending in _data fills the table for the slot of the same name without that ending.
class TestDxfScene : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaultsWithoutSettings();
    void storedLabelFont();
    void overlayLiesOverThePicture();
    void scalingFlipsAndLabelsFollow();
    void calibratedPolygonLabel();
    void textItemLinesAndHiddenLabel();
    void pointPaintsAtTruncatedPosition();
    void emptyDrawingRendersTransparent();
    void drawingRendersOverTransparent();
    void strokesPaintedTogetherLookAsPaintedAlone_data();
    void strokesPaintedTogetherLookAsPaintedAlone();
    void strokesBelowAPixelAreMerged();
    void specksOfLaterRunsArePainted();
    void strokesPaintedInPartsLookAsPaintedWhole_data();
    void strokesPaintedInPartsLookAsPaintedWhole();
    void drawingJoinsItsSceneInSlicesUntilStopped_data();
    void drawingJoinsItsSceneInSlicesUntilStopped();
    void givenUpDrawingIsFreedUntilStopped_data();
    void givenUpDrawingIsFreedUntilStopped();

private:
    // Declared before the picture scene, so even without cleanup the environment is destroyed
    // after the scene.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<QGraphicsScene> m_imageScene;
};

// The scaling, calibration value and unit are static members of DXFScene, so they outlive a test.
// Without this reset, the scaling of 2 left by calibratedPolygonLabel would carry over into the
// tests after it.
void TestDxfScene::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_imageScene = std::make_unique<QGraphicsScene>(0, 0, 400, 200);
    DXFScene::lineScaling = 1.0;
    DXFScene::calibrationValue = 1.0;
    DXFScene::calibrationUnit = QStringLiteral("pixels");
}

void TestDxfScene::cleanup()
{
    // The scene goes first, while the environment it was made in still exists.
    m_imageScene.reset();
    m_env.reset();
}

void TestDxfScene::defaultsWithoutSettings()
{
    DXFSceneHandler scene(m_imageScene.get(), nullptr);
    QCOMPARE(scene.drawingPen().color(), QColor(Qt::red));
    QCOMPARE(scene.drawingPen().widthF(), 2.0);
    // A cosmetic pen keeps its width in device pixels, so the 2 stays two pixels wide at any view
    // scale.
    QVERIFY(scene.drawingPen().isCosmetic());
    QCOMPARE(scene.labelPen().color(), QColor(Qt::black));
    QCOMPARE(scene.labelFont().family(), QStringLiteral("Arial"));
    QCOMPARE(scene.labelFont().pointSize(), 14);
    QVERIFY(scene.labelBackgroundShown());
    QVERIFY(!scene.measurementTextShown());
}

void TestDxfScene::storedLabelFont()
{
    {
        // The inner block ends the settings object before the handler is built, so the handler is
        // constructed after both values have been set and the object is gone.
        SettingsFile settings;
        settings.setValue(QStringLiteral("Font&Color/Font Type"), QFont(QStringLiteral("Verdana"), 21));
        settings.setValue(QStringLiteral("Font&Color/Color of Overlay Patterns"), QColor(0, 178, 255));
    }
    DXFSceneHandler scene(m_imageScene.get(), nullptr);
    QCOMPARE(scene.labelFont().family(), QStringLiteral("Verdana"));
    QCOMPARE(scene.labelFont().pointSize(), 21);
    QCOMPARE(scene.drawingPen().color(), QColor(0, 178, 255));
}

void TestDxfScene::overlayLiesOverThePicture()
{
    // Counted before the handler exists, to be compared once its destructor has run at the end of
    // the block.
    const int before = m_imageScene->items().size();
    {
        DXFSceneHandler scene(m_imageScene.get(), nullptr);
        const auto proxies = m_imageScene->items();
        QGraphicsProxyWidget *proxy = nullptr;
        for (QGraphicsItem *item : proxies) {
            if (auto *p = dynamic_cast<QGraphicsProxyWidget *>(item))
                proxy = p;
        }
        // The proxy is dereferenced next, so the test must stop here when the search found none.
        QVERIFY(proxy);
        QCOMPARE(proxy->zValue(), 1000.0);
        QCOMPARE(proxy->geometry(), QRectF(0, 0, 400, 200));
        QCOMPARE(scene.innerScene()->sceneRect(), QRectF(0, 0, 400, 200));
    }
    // Removing the overlay leaves the picture scene as it was.
    QCOMPARE(m_imageScene->items().size(), before);
}

void TestDxfScene::scalingFlipsAndLabelsFollow()
{
    DXFSceneHandler scene(m_imageScene.get(), nullptr);
    // A translation and rotation are set first so that the check can tell replacing from
    // multiplying: the expected matrix holds nothing but the scale 2 and the flipped y axis -2,
    // with no trace of the shift by 30, 40 or the turn by 10 degrees.
    scene.view()->setTransform(QTransform::fromTranslate(30, 40).rotate(10));
    scene.updateSceneScaling(2);
    QCOMPARE(scene.view()->transform(), QTransform(2, 0, 0, -2, 0, 0));
    QCOMPARE(DXFScene::lineScaling, 2.0);
    // The number comes out as passed even though the scaling is now 2; labelText only formats it
    // with two decimals and appends the unit.
    QCOMPARE(DXFScene::labelText(35), QStringLiteral("35.00pixels"));
    scene.setCalibration(QStringLiteral("mm"), 0.5);
    // The calibration of 0.5 does not change the number either: 12.5 stays 12.50, and only the
    // unit becomes mm. Any conversion has to happen before labelText is called.
    QCOMPARE(DXFScene::labelText(12.5), QStringLiteral("12.50mm"));
}

void TestDxfScene::calibratedPolygonLabel()
{
    DXFScene::calibrationUnit = QStringLiteral("mm");
    QDXFCalibratedPolygon polygon(QPen(Qt::red), Qt::NoBrush);
    // The path starts at the origin, where the label reads FL until a temporary line is drawn;
    // even a temporary line of no length then switches it to a length.
    polygon.startLabelledPath(QPointF(0, 0), true, true, QPen(Qt::black), QFont());
    QCOMPARE(polygon.label->text(), QStringLiteral("FL"));
    polygon.drawTempLine(QPointF(0, 0));
    QCOMPARE(polygon.label->text(), QStringLiteral("0.00mm"));
    polygon.addPathPoint(QPointF(3, 4));
    // The temporary line ends on the point just added, so it adds nothing to the segment from (0,
    // 0) to (3, 4), whose length is 5.
    polygon.drawTempLine(QPointF(3, 4));
    QCOMPARE(polygon.label->text(), QStringLiteral("5.00mm"));
    DXFScene::lineScaling = 2;
    DXFScene::calibrationValue = 0.5;
    // The second segment runs from (3, 4) to (3, 14) and is 10 long, which makes 5 + 10 = 15. The
    // scaling 2 and the calibration 0.5 multiply to 1, so the finished label shows that plain sum.
    polygon.addPathPoint(QPointF(3, 14));
    polygon.clearTempLine();
    polygon.finishPath();
    QCOMPARE(polygon.label->text(), QStringLiteral("15.00mm"));
    QVERIFY(!polygon.toggleLengthText());
}

void TestDxfScene::textItemLinesAndHiddenLabel()
{
    QDXFGraphicsTextItem text(0, 0, QStringLiteral("A\nB"), QFont(QStringLiteral("Arial"), 12), 0, 10, 20);
    QCOMPARE(text.text(), QStringLiteral("A\nB"));
    // The item shows its text as given: a drawing's codes are read before it
    // (DxfText::plain), and a typed path keeps its backslashes.
    QCOMPARE(QDXFGraphicsTextItem(0, 0, QStringLiteral("C:\\Path"), QFont(), 0, 10, 20).text(),
             QStringLiteral("C:\\Path"));
    // The metrics come from the font the item holds, so the limit below follows whatever font it
    // really uses. One line would be about one metrics height and two lines about twice that,
    // which leaves 1.5 as the dividing mark.
    const QFontMetricsF metrics(text.font());
    // Two lines: taller than one.
    QVERIFY(text.rect().height() > metrics.height() * 1.5);

    QDXFGraphicsTextItem label(0, 0, QStringLiteral("Label"), QFont(), 0, 20, 20);
    // The background is switched on while the text is switched off: hiding the text must hide the
    // background with it, so no pixel may gain alpha.
    label.backgroundShown = true;
    label.textShown = false;
    QImage image(100, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    label.paint(&painter, nullptr);
    // The painter has to be finished before the image is read.
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(qAlpha(image.pixel(x, y)), 0);
    }
}

void TestDxfScene::pointPaintsAtTruncatedPosition()
{
    // Both coordinates are cut towards zero, giving (2, -2), and the shift by 5 below places that
    // at pixel (2, 3). Rounding would give (3, -3) and hit pixel (3, 2), which is checked to be
    // clear.
    QGraphicsPointItem point(QRectF(2.9, -2.9, 1, 1));
    point.setPen(QPen(Qt::white, 0));
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Moves the negative y of the point into the image, which starts at 0.
    painter.translate(0, 5);
    point.paint(&painter, nullptr);
    painter.end();
    QVERIFY(qAlpha(image.pixel(2, 3)) > 0);
    QCOMPARE(qAlpha(image.pixel(3, 2)), 0);
}

void TestDxfScene::emptyDrawingRendersTransparent()
{
    DXFSceneHandler scene(m_imageScene.get(), nullptr);
    // Rendered with no item added and without doneEditing, so this covers a handler straight from
    // its constructor.
    const QImage image = scene.renderToImage(QSize(400, 200));
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    // Every seventh pixel in both directions is enough to notice a background fill, which is what
    // this test is after.
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7)
            QCOMPARE(qAlpha(image.pixel(x, y)), 0);
    }
}

void TestDxfScene::drawingRendersOverTransparent()
{
    DXFSceneHandler scene(m_imageScene.get(), nullptr);
    // The line lies at half the height of 200, so it lands at y = 100 whether or not the y axis is
    // flipped. The search band from 90 to 109 leaves room for the width of the pen.
    scene.addLineItem(0, 100, 400, 100, 1);
    scene.doneEditing(QRectF(0, 0, 400, 200));
    const QImage image = scene.renderToImage(QSize(400, 200));
    int red = 0;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 90; y < 110; ++y) {
            if (qAlpha(image.pixel(x, y)) > 0 && qRed(image.pixel(x, y)) > 200)
                ++red;
        }
    }
    // A line across the full width covers 400 columns, so more than 300 red pixels allows for some
    // loss at the ends but not for a line cut short by much.
    QVERIFY(red > 300);
    // Far from the line the image must still be clear, so rendering a drawing adds no background
    // of its own.
    QCOMPARE(qAlpha(image.pixel(200, 10)), 0);
}

namespace {

// Test tables carry these values as int, and the test functions cast them back.
enum class Figure { Lines, Curves, Polylines, Dust, Woven, Specks };
enum class PenChange { None, Wide, DrawingUnits, Translucent, Dashed, HideFirst };

// The figure's strokes as the reader adds them (painted together), or as
// items of the same kinds added the way drawn items are (each painting itself).
void addFigure(DXFSceneHandler &scene, Figure figure, bool together)
{
    const auto pen = [](int colour) { return DXFSceneHandler::penFromColorIndex(colour); };
    // These helpers give each figure a single list of strokes for both ways of adding them, so a
    // difference between two pictures can only come from the way of painting, not from the
    // geometry.
    const auto line = [&](double x1, double y1, double x2, double y2, int colour) {
        if (together)
            return scene.addLineItem(x1, y1, x2, y2, colour);
        auto *item = new QLineItem;
        item->setLine(x1, y1, x2, y2);
        item->setPen(pen(colour));
        scene.addDrawnItem(item);
    };
    const auto circle = [&](double x, double y, double diameter, int colour) {
        if (together)
            return scene.addCircleItem(x, y, diameter, colour);
        auto *item = new QCircleItem;
        // The reader's call takes a diameter and the item a radius, hence the half: a diameter of
        // 120 becomes a radius of 60.
        item->setCircle(QPointF(x, y), diameter / 2);
        item->setPen(pen(colour));
        scene.addDrawnItem(item);
    };
    const auto arc = [&](double x, double y, double radius, double from, double to, int colour) {
        if (together)
            return scene.addArcItem(x, y, radius, from, to, colour);
        auto *item = new QGraphicsArcItem;
        item->setArc(QPointF(x, y), radius, from, to);
        item->setPen(pen(colour));
        scene.addDrawnItem(item);
    };
    const auto polyline = [&](const QVector<QPointF> &points, bool closed, int colour) {
        if (together) {
            // A polyline is fed as a start, its vertices with the first one flagged, and an end
            // that says whether it is closed.
            scene.startPolyline(colour);
            for (int i = 0; i < points.size(); ++i)
                scene.addPolylineVertex(points.at(i).x(), points.at(i).y(), i == 0);
            return scene.endPolyline(closed);
        }
        auto *item = new QDXFPolygonItem(pen(colour), Qt::NoBrush);
        // Reads the first point without a check, so a polyline needs at least one; the figures
        // below pass three or four.
        item->startPath(points.first());
        for (int i = 1; i < points.size(); ++i)
            item->addPathPoint(points.at(i));
        if (closed)
            item->closePath();
        // The path was built with the same calls as one drawn by hand, so the temporary line is
        // cleared before the item joins the drawing.
        item->clearTempLine();
        scene.addDrawnItem(item);
    };
    switch (figure) {
    case Figure::Lines:
        line(20, 20, 180, 20, 1);
        line(20, 40, 20, 180, 3);
        line(60, 60, 180, 170, 5);
        // No length: drawLine paints a dot of the pen.
        line(250, 100, 250, 100, 1);
        line(220, 30, 380, 90, 1);
        // A cross of one pen.
        line(200, 180, 260, 120, 1);
        line(200, 120, 260, 180, 1);
        line(300, 150, 390, 150, 7);
        break;
    case Figure::Curves:
        circle(100, 100, 120, 2);
        circle(300, 60, 40, 4);
        arc(300, 150, 40, 10, 200, 1);
        // The start angle is larger than the end angle here, unlike the arc above.
        arc(100, 100, 20, 300, 60, 6);
        break;
    case Figure::Polylines:
        polyline({{20, 180}, {120, 150}, {200, 190}}, false, 3);
        polyline({{250, 20}, {390, 20}, {320, 120}}, true, 1);
        polyline({{30, 30}, {90, 30}, {90, 90}, {30, 90}}, true, 5);
        break;
    case Figure::Woven:
        // Each line of a colour other than the line before, crossing lines
        // of other colours before it: where two cross, the later is on top.
        for (int i = 0; i < 12; ++i) {
            // The twelfth pair starts at x = 30 + 11 * 25 = 305 and reaches 365, still inside the
            // picture.
            const double x = 30 + i * 25;
            // The two lines of a pair take colours 1, 3, 5 and 2, 4, 6 in turn, so the sequence
            // runs 1, 2, 3, 4, 5, 6 and starts again. No two neighbours share a pen, and the last
            // line in colour 7 crosses them all.
            line(x, 20, x + 60, 180, 1 + i % 3 * 2);
            line(x + 60, 20, x, 180, 2 + i % 3 * 2);
        }
        line(20, 100, 380, 100, 7);
        break;
    case Figure::Specks:
        // 255 specks below a pixel, each visited twice by two strokes of one
        // pen; the pen changes from speck to speck: 510 runs of two strokes.
        for (int visit = 0; visit < 2; ++visit) {
            for (int i = 0; i < 255; ++i) {
                // Seventeen columns by fifteen rows hold the 255 specks, from x = 20 to 356 and
                // from y = 15 to 183.
                const double x = 20 + i % 17 * 21;
                const double y = 15 + i / 17 * 12;
                // Adding the visit swaps the pens on the second round, so each speck gets both.
                // The pen also changes where the rounds meet: speck 254 ends the first with colour
                // 3 and speck 0 opens the second with colour 1. With an even number of specks
                // those two runs would join and the count of 510 would be wrong.
                const int colour = (i + visit) % 2 ? 1 : 3;
                line(x, y, x + 0.04, y + 0.03, colour);
                // The same stroke again with the same pen, so that each run has a second stroke to
                // merge into its first.
                line(x, y, x + 0.04, y + 0.03, colour);
            }
        }
        break;
    case Figure::Dust: {
        // Strokes far below a pixel, a hundred to a heap, thirty heaps of two pens.
        quint32 seed = 7;
        // A fixed seed makes the scattered strokes identical in each call, which the comparison of
        // the two pictures depends on. The product wraps at 32 bits, and the top 24 bits divided
        // by 2 to the 24th give a value from 0 up to but not including 1.
        const auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 8) / double(1 << 24);
        };
        for (int i = 0; i < 3000; ++i) {
            // The remainder by 6 picks the column and the next digit the row: stroke 7 falls in
            // column 1, row 1, so near (100, 60). The random part spreads a heap over half a unit.
            const double x = 40 + (i % 6) * 60 + next() * 0.5;
            const double y = 20 + (i / 6 % 5) * 40 + next() * 0.5;
            // The first 1500 strokes use one pen and the rest the other, which puts 50 of each pen
            // on each of the 30 heaps.
            line(x, y, x + 0.04, y + 0.03, i < 1500 ? 1 : 3);
        }
        break;
    }
    }
}

// Applied to both versions of a figure after it is added and before doneEditing, so batched
// strokes have to follow a pen changed after they were read in.
void changePens(DXFScene &scene, PenChange change)
{
    for (QGraphicsItem *item : scene.items()) {
        QPen pen = DXFScene::itemPen(item);
        switch (change) {
        // Even without a change the pen is written back to the item below.
        case PenChange::None:
            break;
        case PenChange::Wide:
            // Only the width changes; a pen that was cosmetic stays so and is now six pixels wide.
            pen.setWidthF(6);
            break;
        case PenChange::DrawingUnits:
            // Once the pen is not cosmetic, its width of 3 is measured in drawing units and scales
            // with the view.
            pen.setCosmetic(false);
            pen.setWidthF(3);
            break;
        case PenChange::Translucent: {
            QColor colour = pen.color();
            colour.setAlpha(120);
            pen.setColor(colour);
            break;
        }
        case PenChange::Dashed:
            pen.setStyle(Qt::DashLine);
            break;
        case PenChange::HideFirst:
            // Hides one item and leaves the function at once, so no pen is touched. The list
            // cannot be empty here, since the loop is running over the same items.
            scene.items().first()->setVisible(false);
            return;
        }
        UndoFramework::setItemPen(item, pen);
    }
}

} // namespace

namespace {

// The overlay's picture of the figure, its strokes painted together or each by itself.
QImage figurePicture(Figure figure, PenChange change, bool together, DxfStrokeBatch::Painted *painted = nullptr)
{
    // Declared before the handler, which is therefore destroyed first, while the picture scene it
    // lies over still exists.
    QGraphicsScene below(0, 0, 400, 200);
    DXFSceneHandler scene(&below, nullptr);
    addFigure(scene, figure, together);
    changePens(scene, change);
    scene.doneEditing(QRectF(0, 0, 400, 200));
    const QImage picture = scene.renderToImage(QSize(400, 200));
    // Read after rendering, because the counters describe the latest paint.
    if (painted)
        *painted = scene.strokes().lastPaint();
    return picture;
}

// The largest difference in any one channel, alpha included: (10, 20, 30, 255) against (14, 20,
// 27, 255) gives 4.
int difference(QRgb a, QRgb b)
{
    return qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))),
                qMax(qAbs(qBlue(a) - qBlue(b)), qAbs(qAlpha(a) - qAlpha(b))));
}

} // namespace

void TestDxfScene::strokesPaintedTogetherLookAsPaintedAlone_data()
{
    // Where two strokes of one pen cross, one path covers the edge pixels a
    // little less than two strokes one over the other: a few pixels may differ by a few levels.
    QTest::addColumn<int>("figure");
    QTest::addColumn<int>("change");
    // The limit for the largest channel difference of any pixel; the next column limits how many
    // pixels may differ by more than 2.
    QTest::addColumn<int>("worst");
    QTest::addColumn<int>("differing");
    QTest::newRow("lines") << int(Figure::Lines) << int(PenChange::None) << 12 << 8;
    QTest::newRow("circles and arcs") << int(Figure::Curves) << int(PenChange::None) << 4 << 4;
    QTest::newRow("polylines") << int(Figure::Polylines) << int(PenChange::None) << 4 << 4;
    QTest::newRow("wide pen") << int(Figure::Lines) << int(PenChange::Wide) << 24 << 16;
    QTest::newRow("pen of drawing units") << int(Figure::Curves) << int(PenChange::DrawingUnits) << 4 << 4;
    // The figure has a cross of one pen. Two coats of alpha 120 give about 120 + 120 * 135 / 255 =
    // 183, while one path over both lines would leave 120 there. The limit of 4 therefore demands
    // that translucent strokes still cover each other one by one.
    QTest::newRow("translucent pen") << int(Figure::Lines) << int(PenChange::Translucent) << 4 << 8;
    QTest::newRow("dashed pen") << int(Figure::Polylines) << int(PenChange::Dashed) << 4 << 4;
    QTest::newRow("hidden item") << int(Figure::Lines) << int(PenChange::HideFirst) << 12 << 8;
    // Here the order matters: collecting strokes by colour across the figure would put the wrong
    // line on top at the crossings.
    QTest::newRow("pen changing every line") << int(Figure::Woven) << int(PenChange::None) << 12 << 8;
    QTest::newRow("wide pen changing every line") << int(Figure::Woven) << int(PenChange::Wide) << 24 << 16;
}

void TestDxfScene::strokesPaintedTogetherLookAsPaintedAlone()
{
    QFETCH(int, figure);
    QFETCH(int, change);
    QFETCH(int, worst);
    QFETCH(int, differing);
    const QImage together = figurePicture(Figure(figure), PenChange(change), true);
    const QImage alone = figurePicture(Figure(figure), PenChange(change), false);
    int painted = 0;
    int largest = 0;
    int count = 0;
    for (int y = 0; y < alone.height(); ++y) {
        for (int x = 0; x < alone.width(); ++x) {
            const int d = difference(together.pixel(x, y), alone.pixel(x, y));
            painted += qAlpha(alone.pixel(x, y)) > 0;
            largest = qMax(largest, d);
            // Differences of 1 or 2 levels are not counted, though they still enter the largest
            // one.
            count += d > 2;
        }
    }
    // Two blank pictures would match perfectly, so the figure must have left a real amount of
    // paint.
    QVERIFY2(painted > 1000, qPrintable(QString::number(painted)));
    QVERIFY2(largest <= worst, qPrintable(QString::number(largest)));
    QVERIFY2(count <= differing, qPrintable(QString::number(count)));
}

void TestDxfScene::strokesBelowAPixelAreMerged()
{
    // Many strokes to a pixel: one of each pen is painted there, and the
    // picture covers what the strokes painted one by one cover.
    DxfStrokeBatch::Painted painted;
    const QImage together = figurePicture(Figure::Dust, PenChange::None, true, &painted);
    const QImage alone = figurePicture(Figure::Dust, PenChange::None, false);
    QVERIFY2(painted.merged > 2500, qPrintable(QString::number(painted.merged)));
    // Each of the 3000 strokes is either painted or merged, so none may be missing from the
    // counters or be counted twice.
    QCOMPARE(painted.strokes + painted.merged, 3000);
    int covered = 0;
    // The outermost pixels are left out so that the search one pixel around stays inside the
    // image.
    for (int y = 1; y < alone.height() - 1; ++y) {
        for (int x = 1; x < alone.width() - 1; ++x) {
            // Checked in both directions: one finds paint the merging added, the other paint it
            // lost.
            for (const auto &pair : {std::make_pair(&together, &alone), std::make_pair(&alone, &together)}) {
                // Pixels less than about half covered are skipped, since faint edges may well
                // differ between the two.
                if (qAlpha(pair.first->pixel(x, y)) < 128)
                    continue;
                ++covered;
                // Painted in the other picture too, at most a pixel away.
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy) {
                    for (int dx = -1; dx <= 1 && !near; ++dx)
                        near = qAlpha(pair.second->pixel(x + dx, y + dy)) >= 128;
                }
                QVERIFY2(near, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            }
        }
    }
    // Thirty heaps in two pictures make 60, so this asks for more than one well covered pixel per
    // heap and picture on average.
    QVERIFY(covered > 60);
}

void TestDxfScene::specksOfLaterRunsArePainted()
{
    // Each run paints its first stroke on a speck and merges the second
    // there; a speck painted by an earlier run, hundreds of runs before,
    // does not keep a later run's strokes off it.
    DxfStrokeBatch::Painted painted;
    // The picture itself is not needed, just the counters of its paint.
    figurePicture(Figure::Specks, PenChange::None, true, &painted);
    QCOMPARE(painted.runs, 510);
    // The second visit to a speck comes 255 runs after the first. If the earlier mark still
    // counted, the later 255 runs would merge both their strokes, giving 255 painted and 765
    // merged instead of 510 each.
    QCOMPARE(painted.strokes, 510);
    QCOMPARE(painted.merged, 510);
}

void TestDxfScene::strokesPaintedInPartsLookAsPaintedWhole_data()
{
    // Parts of one stroke end in the middle of runs of one pen; the
    // picture is the same. (Strokes below a pixel are not here: where a
    // part begins, the first of a heap is painted again.)
    QTest::addColumn<int>("figure");
    QTest::addColumn<int>("change");
    // Both limits are 0 in all rows: the same strokes go through the same painting and are merely
    // split over several calls, so no pixel has a reason to differ.
    QTest::addColumn<int>("worst");
    QTest::addColumn<int>("differing");
    QTest::newRow("lines") << int(Figure::Lines) << int(PenChange::None) << 0 << 0;
    QTest::newRow("wide pen") << int(Figure::Lines) << int(PenChange::Wide) << 0 << 0;
    // Sensitive to a stroke painted twice where two parts meet, since a second translucent coat
    // would be denser.
    QTest::newRow("translucent pen") << int(Figure::Lines) << int(PenChange::Translucent) << 0 << 0;
    QTest::newRow("hidden item") << int(Figure::Lines) << int(PenChange::HideFirst) << 0 << 0;
    QTest::newRow("pen changing every line") << int(Figure::Woven) << int(PenChange::None) << 0 << 0;
    QTest::newRow("circles and arcs") << int(Figure::Curves) << int(PenChange::None) << 0 << 0;
    QTest::newRow("pen of drawing units") << int(Figure::Curves) << int(PenChange::DrawingUnits) << 0 << 0;
    QTest::newRow("polylines") << int(Figure::Polylines) << int(PenChange::None) << 0 << 0;
}

void TestDxfScene::strokesPaintedInPartsLookAsPaintedWhole()
{
    QFETCH(int, figure);
    QFETCH(int, change);
    QFETCH(int, worst);
    QFETCH(int, differing);
    QGraphicsScene below(0, 0, 400, 200);
    DXFSceneHandler scene(&below, nullptr);
    addFigure(scene, Figure(figure), true);
    changePens(scene, PenChange(change));
    scene.doneEditing(QRectF(0, 0, 400, 200));
    auto *overlay = qobject_cast<DxfOverlayScene *>(scene.innerScene());
    QVERIFY(overlay);
    // This test calls paintStrokes itself instead of rendering the overlay, so the strokes are
    // brought up to date by hand before they are counted and painted.
    overlay->readChangedStrokes();
    const size_t count = size_t(overlay->strokes().size());
    // With fewer than three strokes the check for at least three parts could not succeed.
    QVERIFY(count >= 3);
    // The view's placing: its y axis up.
    const QTransform place = QTransform::fromScale(1, -1) * QTransform::fromTranslate(0, 200) *
                             QTransform::fromTranslate(-overlay->drawingGroup()->pos().x(), 0);
    // The image area taken back into drawing coordinates, to tell paintStrokes what is visible.
    // The placing works from left to right: the point (20, 20) flips to (20, -20), moves to (20,
    // 180), and then shifts left by the x position of the group.
    const QRectF exposed = place.inverted().mapRect(QRectF(0, 0, 400, 200));
    // Paints the strokes from index 0 up to count, starting each call at the index the last one
    // returned, and reports the number of calls through parts. Passing 0 strokes selects the
    // default Parts, which must do everything in one call.
    const auto picture = [&](size_t strokesAPart, int *parts) {
        QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setWorldTransform(place);
        DxfStrokeBatch::Parts each;
        each.strokes = strokesAPart;
        // Every part is enough: the paint goes on from where the last one stopped.
        each.enough = [] { return true; };
        size_t from = 0;
        *parts = 0;
        // The bound on the number of parts and the break below keep the test from running forever
        // if a call fails to move forward.
        while (from < count && *parts <= int(count)) {
            const size_t next = overlay->paintStrokes(&painter, exposed, from, strokesAPart ? each : DxfStrokeBatch::Parts());
            if (next < count && next <= from)
                break;
            from = next;
            ++*parts;
        }
        return image;
    };
    int wholeParts = 0;
    int manyParts = 0;
    const QImage whole = picture(0, &wholeParts);
    const QImage inParts = picture(1, &manyParts);
    QCOMPARE(wholeParts, 1);
    // Shows that the painting really was split; otherwise the comparison would set one whole
    // picture against another.
    QVERIFY2(manyParts >= 3, qPrintable(QString::number(manyParts)));
    int painted = 0;
    int largest = 0;
    int differ = 0;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            const int d = difference(whole.pixel(x, y), inParts.pixel(x, y));
            painted += qAlpha(whole.pixel(x, y)) > 0;
            largest = qMax(largest, d);
            // Stricter than the comparison of batched and separate strokes: a difference of a
            // single level counts.
            differ += d > 0;
        }
    }
    QVERIFY2(painted > 200, qPrintable(QString::number(painted)));
    QVERIFY2(largest <= worst, qPrintable(QString::number(largest)));
    QVERIFY2(differ <= differing, qPrintable(QString::number(differ)));
}

void TestDxfScene::drawingJoinsItsSceneInSlicesUntilStopped_data()
{
    // 10 strokes in slices of 3: three slices leave the group (asked at 3,
    // 6 and 9; the last stroke left needs no asking), then four join the
    // scene with it. A stop is honoured at the slice that asked it: the
    // group keeps its first strokes, in the scene once it joined; the rest
    // are given back, out of any scene.
    QTest::addColumn<int>("stopAfter");
    QTest::addColumn<int>("grouped");
    QTest::addColumn<bool>("groupInScene");
    QTest::newRow("never stopped") << 0 << 10 << true;
    // Strokes leave from the end of the group, so after one slice the first 10 - 3 = 7 remain.
    QTest::newRow("stopped as the first slice left") << 1 << 7 << false;
    QTest::newRow("stopped as the third slice left") << 3 << 1 << false;
    // By the fourth question all ten have left and the first three are back, now with the group in
    // the scene. The following slices bring it to 6, 9 and 10.
    QTest::newRow("stopped as the first slice joined") << 4 << 3 << true;
    QTest::newRow("stopped as the third slice joined") << 6 << 9 << true;
    // Nothing is left to stop.
    QTest::newRow("stopped as the last slice joined") << 7 << 10 << true;
}

void TestDxfScene::drawingJoinsItsSceneInSlicesUntilStopped()
{
    QFETCH(int, stopAfter);
    QFETCH(int, grouped);
    QFETCH(bool, groupInScene);
    QGraphicsScene scene;
    auto *group = new QGraphicsItemGroup;
    QList<QGraphicsItem *> strokes;
    for (int i = 0; i < 10; ++i) {
        auto *line = new QLineItem;
        line->setLine(i, 0, i, 1);
        // The order of parenting sets the order of childItems, which is compared with this list
        // below.
        line->setParentItem(group);
        strokes << line;
    }
    int asked = 0;
    std::vector<QGraphicsItem *> left;
    // The callback answers true at exactly one question, and with stopAfter 0 at none because the
    // count starts at 1. If the work went on after the stop, the count would pass stopAfter and
    // the check below would fail.
    const bool whole = DXFScene::joinInSlices(&scene, group, 3, [&] { return ++asked == stopAfter; }, left);
    // The result tells whether the whole drawing joined, so a stop at the seventh and last
    // question still returns true.
    QCOMPARE(whole, grouped == 10);
    // Nothing more was done once the stop was asked.
    QCOMPARE(asked, stopAfter > 0 ? stopAfter : 7);
    QCOMPARE(group->scene() == &scene, groupInScene);
    QCOMPARE(group->childItems(), strokes.mid(0, grouped));
    for (QGraphicsItem *item : group->childItems())
        QCOMPARE(item->scene(), groupInScene ? &scene : nullptr);
    // Each of the rest given back once, out of the group and of any scene.
    QSet<QGraphicsItem *> rest;
    for (QGraphicsItem *item : left) {
        QVERIFY(!item->parentItem());
        QVERIFY(!item->scene());
        rest.insert(item);
    }
    // A set hides duplicates, so the size of the list is checked as well; together with the equal
    // sets it proves that each stroke came back once.
    QCOMPARE(int(left.size()), 10 - grouped);
    const QList<QGraphicsItem *> others = strokes.mid(grouped);
    QCOMPARE(rest, QSet<QGraphicsItem *>(others.cbegin(), others.cend()));
    // The strokes given back have neither parent nor scene, so the caller must delete them.
    for (QGraphicsItem *item : left)
        delete item;
    // A scene deletes its items in its destructor; a group outside any scene has to be deleted
    // here and takes its remaining children with it.
    if (!group->scene())
        delete group;
}

void TestDxfScene::givenUpDrawingIsFreedUntilStopped_data()
{
    // A drawing of 10 strokes given up at each point of its joining (slices
    // of 3, as above), then freed in slices of 3 with a stop at the first or
    // second slice (the program's end), or none.
    QTest::addColumn<int>("joinStoppedAfter");
    QTest::addColumn<int>("freeStoppedAfter");
    // Five states of joining times three ways of freeing make 15 rows; 0 stands for no stop in
    // both columns.
    for (const int join : {1, 3, 4, 6, 0}) {
        for (const int free : {0, 1, 2}) {
            const QString when = join == 0 ? QStringLiteral("joined whole")
                                           : QStringLiteral("given up at slice %1").arg(join);
            const QString stop = free == 0 ? QStringLiteral("freed whole")
                                           : QStringLiteral("stopped at slice %1").arg(free);
            QTest::newRow(qPrintable(when + QStringLiteral(", ") + stop)) << join << free;
        }
    }
}

void TestDxfScene::givenUpDrawingIsFreedUntilStopped()
{
    QFETCH(int, joinStoppedAfter);
    QFETCH(int, freeStoppedAfter);
    // Counts its own destruction in a slot of the test's vector, so a stroke that was freed,
    // missed or freed twice can be told apart without touching the item.
    struct Counted : QLineItem
    {
        int *ends;
        explicit Counted(int *ends) : ends(ends) {}
        ~Counted() override { ++*ends; }
    };
    struct CountedGroup : QGraphicsItemGroup
    {
        int *ends;
        explicit CountedGroup(int *ends) : ends(ends) {}
        ~CountedGroup() override { ++*ends; }
    };
    // Slots 0 to 9 belong to the strokes and slot 10 to the group. The vector must not grow after
    // this, because the items keep pointers into it.
    std::vector<int> ends(11, 0);
    // The pointer turns null when the scene is deleted, which is how the test sees that freeing
    // took the scene too.
    QPointer<QGraphicsScene> scene = new QGraphicsScene;
    auto *group = new CountedGroup(&ends[10]);
    QList<QGraphicsItem *> strokes;
    for (int i = 0; i < 10; ++i) {
        auto *line = new Counted(&ends[size_t(i)]);
        line->setLine(i, 0, i, 1);
        line->setParentItem(group);
        strokes << line;
    }
    int asked = 0;
    std::vector<QGraphicsItem *> left;
    // The result is not used; what matters is the state this leaves behind, with strokes in the
    // group, in left, or in both.
    DXFScene::joinInSlices(scene, group, 3, [&] { return ++asked == joinStoppedAfter; }, left);
    const bool groupInScene = group->scene() == scene;
    // A group already in the scene is not counted as an item of its own here, while one outside it
    // adds an eleventh.
    const int toFree = 10 + (groupInScene ? 0 : 1);

    asked = 0;
    // The strokes given back appear in strokes and in left alike, yet each may be freed only once,
    // as the maximum over the counters checks.
    const bool whole = DXFScene::freeInSlices(scene, group, strokes, left, 3, [&] {
        return ++asked == freeStoppedAfter;
    });
    QCOMPARE(whole, freeStoppedAfter == 0);
    QVERIFY(*std::max_element(ends.cbegin(), ends.cend()) <= 1);
    const int freed = int(std::count(ends.cbegin(), ends.cend(), 1));
    // After a complete run all the pointers are dangling, so the test returns before the checks
    // below that use them.
    if (whole) {
        // Every stroke and the group once, and the scene with them.
        QCOMPARE(freed, 11);
        QVERIFY(scene.isNull());
        return;
    }
    // Stopped: nothing more after the slice that asked, the rest untouched.
    QCOMPARE(asked, freeStoppedAfter);
    // One slice frees 3 items and two free 6. Both are below the 10 strokes, so the group has not
    // been reached yet and its counter is still 0.
    QCOMPARE(freed, qMin(toFree, 3 * freeStoppedAfter));
    QVERIFY(!scene.isNull());
    QCOMPARE(ends[10], 0);
    QCOMPARE(group->scene() == scene, groupInScene);
    for (int i = 0; i < 10; ++i) {
        // The counter is tested first because a stroke already freed must not be dereferenced.
        // Strokes that still have a parent are left to the group.
        if (ends[size_t(i)] == 0 && !strokes.at(i)->parentItem())
            delete strokes.at(i);
    }
    // Outside the scene the group belongs to no one and is deleted by hand; inside it, the scene
    // deletes it on the next line.
    if (!groupInScene)
        delete group;
    delete scene;
    // Counting the slots that are exactly 1 shows that slices and clean-up together destroyed each
    // of the ten strokes and the group once.
    QCOMPARE(int(std::count(ends.cbegin(), ends.cend(), 1)), 11);
}

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// here, after the class, for its slots to be found and run.
QTEST_MAIN(TestDxfScene)
#include "tst_dxfscene.moc"
