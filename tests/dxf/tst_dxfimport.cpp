/*
 * Runs drawings through the DXF import and checks what arrives in a DXFSceneHandler. Most tests
 * build a file in memory from the fixture helpers, write it to a temporary directory and read it,
 * then compare the result's fit, report and error text with the items found in the scene. Others
 * go below that path: they feed the reader's callbacks directly, run the preparing half with a
 * stop flag, or call the colour and text helpers alone. Tests with a _data partner run once for
 * each of its rows, and each run gets a new handler, scene and directory.
 */
#include "DxfFixtures.h"
#include "TestEnvironment.h"

#include "dxf/DXFSceneHandler.h"
#include "dxf/DxfImport.h"
#include "dxf/DxfItemMaker.h"
#include "dxf/QCircleItem.h"
#include "dxf/QDXFGraphicsEllipseItem.h"
#include "dxf/QDXFGraphicsTextItem.h"
#include "dxf/QDXFPolygonItem.h"
#include "dxf/QGraphicsArcItem.h"
#include "dxf/QGraphicsPointItem.h"
#include "dxf/QLineItem.h"

#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include <atomic>
#include <memory>

using namespace DxfFixtures;

// Qt Test finds the private slots by name through the meta-object: init() and cleanup() run around
// each test and each data row, and a slot ending in _data fills the table for its namesake. A
// helper such as import() must stay outside the slots section, or it could be taken for a test.
class TestDxfImport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void eachEntityKind();
    void fitsAndCentres_data();
    void fitsAndCentres();
    void closedAndOpenPolylines();
    void colourIndex_data();
    void colourIndex();
    void mtextColourCode_data();
    void mtextColourCode();
    void hostileValuesAreSkippedAndToldOnce();
    void nonFiniteValuesAreSkipped_data();
    void nonFiniteValuesAreSkipped();
    void badFilesGiveAMessage_data();
    void badFilesGiveAMessage();
    void overlongLineDoesNotHang_data();
    void overlongLineDoesNotHang();
    void wholeNumbersBeyond32BitsAreTold_data();
    void wholeNumbersBeyond32BitsAreTold();
    void saveOverAFileWhoseHeaderIsLast();
    void windowsLineEnds();
    void cancelStopsTheImport();
    void stopEndsTheReadingAtItsNextLook_data();
    void stopEndsTheReadingAtItsNextLook();
    void readDrawingIsToldToTheViewsAtOnce();
    void drawingIsNotPaintedBeforeItIsPlaced();

private:
    DxfImport::Result import(const QByteArray &entities, const QRectF &sceneRect = QRectF(0, 0, 1000, 500));

    // These four are declared in the order they are built. Destruction runs in reverse, so the
    // handler goes before the image scene whose raw pointer it was given.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QGraphicsScene> m_imageScene;
    std::unique_ptr<DXFSceneHandler> m_handler;
};

void TestDxfImport::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_dir = std::make_unique<QTemporaryDir>();
    // The same 1000 by 500 rectangle is the default sceneRect of import(), and the expected scales
    // and offsets in the tests are worked out from it.
    m_imageScene = std::make_unique<QGraphicsScene>(0, 0, 1000, 500);
    m_handler = std::make_unique<DXFSceneHandler>(m_imageScene.get(), nullptr);
}

// Takes things down in the reverse order of init(). Without the explicit resets, the next init()
// would replace m_env and m_imageScene while the previous handler was still alive.
void TestDxfImport::cleanup()
{
    m_handler.reset();
    m_imageScene.reset();
    m_dir.reset();
    m_env.reset();
}

// Wraps the entities into a whole drawing, writes it and reads it into m_handler. The 0.98 is the
// share of the scene rectangle that the drawing may fill: 980 by 490 units of the default one. The
// tests' expected scales depend on it.
DxfImport::Result TestDxfImport::import(const QByteArray &entities, const QRectF &sceneRect)
{
    const QString path = write(m_dir->path(), QStringLiteral("drawing.dxf"), drawing(entities));
    return DxfImport::read(*m_handler, path, sceneRect, 0.98);
}

// Picks out the items of one class by dynamic_cast, so an item of a class derived from T is found
// too. The order is that of scene.items(), and the pointers remain the scene's: they are valid
// only as long as their items are.
template<typename T>
QList<T *> itemsOf(const DXFScene &scene)
{
    QList<T *> found;
    for (QGraphicsItem *item : scene.items()) {
        if (auto *t = dynamic_cast<T *>(item))
            found << t;
    }
    return found;
}

// Sends one entity of each drawn kind through a full import and checks that its geometry, colour
// and text survive. The empty report matters as much as the six items: well-formed input must not
// be counted as skipped, clamped or shortened.
void TestDxfImport::eachEntityKind()
{
    const QByteArray entities =
        line(0, 0, 100, 50) +
        "0\nARC\n8\n0\n62\n1\n10\n10\n20\n20\n30\n0\n40\n5\n50\n30\n51\n90\n"
        "0\nCIRCLE\n8\n0\n62\n3\n10\n-5\n20\n7.5\n30\n0\n40\n2.5\n"
        "0\nELLIPSE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n3\n21\n4\n31\n0\n40\n0.5\n41\n0\n42\n6.283185307179586\n"
        "0\nPOINT\n8\n0\n10\n12.25\n20\n-3\n30\n0\n"
        "0\nMTEXT\n8\n0\n10\n1\n20\n2\n30\n0\n40\n12.5\n41\n100\n1\n\\C1;A\\PB\n7\nStandard\n";
    const DxfImport::Result result = import(entities);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(!result.report.any());
    QCOMPARE(m_handler->items().size(), 6);

    const auto lines = itemsOf<QLineItem>(*m_handler);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0]->line(), QLineF(0, 0, 100, 50));
    QCOMPARE(lines[0]->pen().color(), QColor(255, 255, 255));
    // The drawing keeps its own coordinates; the overlay places it.
    QCOMPARE(lines[0]->mapToScene(QPointF(0, 0)), result.offset);

    const auto arcs = itemsOf<QGraphicsArcItem>(*m_handler);
    QCOMPARE(arcs.size(), 1);
    // Angles are in sixteenths of a degree, as Qt's arcs have them. The file's arc runs from 30 to
    // 90 degrees; mirrored for the downward y axis it starts at 360 - 30 = 330 and spans -(90 -
    // 30) = -60.
    QCOMPARE(arcs[0]->startAngle(), 330 * 16);
    QCOMPARE(arcs[0]->spanAngle(), -60 * 16);
    QCOMPARE(arcs[0]->pen().color(), QColor(255, 0, 0));

    const auto circles = itemsOf<QCircleItem>(*m_handler);
    QCOMPARE(circles.size(), 1);
    QCOMPARE(circles[0]->centre(), QPointF(-5, 7.5));
    QCOMPARE(circles[0]->radius(), 2.5);

    const auto ellipses = itemsOf<QDXFGraphicsEllipseItem>(*m_handler);
    QCOMPARE(ellipses.size(), 1);
    // Drawn at its angle: the box of the turned ellipse, major axis (3, 4), minor (-2, 1.5).
    const double halfWidth = std::sqrt(3.0 * 3 + 2 * 2);
    // The minor axis is the major one turned by a right angle and multiplied by the ratio 0.5: (3,
    // 4) gives (-4, 3), then (-2, 1.5). Each half side of the box is the root of the summed
    // squares of both axes in that direction, here about 3.61 across and 4.27 down.
    const double halfHeight = std::sqrt(4.0 * 4 + 1.5 * 1.5);
    QCOMPARE(ellipses[0]->rect(), QRectF(-halfWidth, -halfHeight, 2 * halfWidth, 2 * halfHeight));
    QVERIFY(ellipses[0]->hasSource());

    const auto points = itemsOf<QGraphicsPointItem>(*m_handler);
    QCOMPARE(points.size(), 1);
    QCOMPARE(points[0]->point, QPointF(12.25, -3));

    const auto texts = itemsOf<QDXFGraphicsTextItem>(*m_handler);
    QCOMPARE(texts.size(), 1);
    // The raw text is "\C1;A\PB": the colour code leaves the text and turns into the red pen
    // checked next, and \P becomes a line break.
    QCOMPARE(texts[0]->text(), QStringLiteral("A\nB"));
    QCOMPARE(texts[0]->pen().color(), QColor(255, 0, 0));
    // A font's point size is a whole number, so 12.5 shows as 12. The exact height is held apart
    // in textHeight, where the rounding doesn't touch it.
    QCOMPARE(texts[0]->font().pointSize(), 12);
    QCOMPARE(texts[0]->textHeight, 12.5);
    QVERIFY(texts[0]->textShown);
}

// The scale is the smaller of 980 / width and 490 / height; the offset is the scene's centre less
// the drawing's centre, not multiplied by the scale. For the first row both quotients are 9.8, and
// (500, 250) - (50, 25) gives (450, 225).
void TestDxfImport::fitsAndCentres_data()
{
    QTest::addColumn<QByteArray>("entities");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPointF>("offset");
    QTest::newRow("one line") << line(0, 0, 100, 50) << 9.8 << QPointF(450, 225);
    // Extents start below every coordinate, so a drawing left of and below the origin is centred too.
    QTest::newRow("all negative") << line(-300, -200, -100, -150) << 4.9 << QPointF(700, 425);
    // A width of zero can't be divided by, so the height alone decides: 490 / 50 = 9.8. The centre
    // (5, 25) gives the offset (495, 225). The next row is the same case with no height: 980 / 100
    // = 9.8.
    QTest::newRow("vertical line: fitted by its height") << line(5, 0, 5, 50) << 9.8 << QPointF(495, 225);
    QTest::newRow("level line: fitted by its width") << line(0, 7, 100, 7) << 9.8 << QPointF(450, 243);
    // With neither width nor height there is nothing to fit, so the scale stays 1 and the drawing
    // isn't moved, even though the point lies at (3, 4).
    QTest::newRow("only points: no width") << QByteArray("0\nPOINT\n8\n0\n10\n3\n20\n4\n30\n0\n") << 1.0
                                           << QPointF(0, 0);
}

void TestDxfImport::fitsAndCentres()
{
    QFETCH(QByteArray, entities);
    QFETCH(double, scale);
    QFETCH(QPointF, offset);
    const DxfImport::Result result = import(entities);
    QVERIFY2(result.ok, qPrintable(result.error));
    // The scale comes from a floating-point division, so it is compared within a small margin and
    // not exactly.
    QVERIFY(qAbs(result.scale - scale) < 1e-9);
    QCOMPARE(result.offset, offset);
    QCOMPARE(m_handler->offset(), offset);
    // lineScaling is reached through the class and not through a handler: an import sets it for
    // whatever else reads it, not just for the scene it filled.
    QCOMPARE(DXFScene::lineScaling, result.scale);
}

// Covers both ways a DXF file holds a polyline: LWPOLYLINE with its vertices inside one entity,
// and POLYLINE with separate VERTEX entities up to SEQEND. A plain LINE follows directly, which
// shows that the open polyline ends where it should and doesn't take in the next entity.
void TestDxfImport::closedAndOpenPolylines()
{
    const QByteArray entities =
        // A closed square as LWPOLYLINE: four vertices and the closed flag.
        "0\nLWPOLYLINE\n8\n0\n90\n4\n70\n1\n10\n0\n20\n0\n10\n10\n20\n0\n10\n10\n20\n10\n10\n0\n20\n10\n"
        // An open old-style POLYLINE with its vertices and SEQEND.
        "0\nPOLYLINE\n8\n0\n66\n1\n70\n0\n10\n0\n20\n0\n30\n0\n"
        "0\nVERTEX\n8\n0\n10\n1\n20\n1\n30\n0\n0\nVERTEX\n8\n0\n10\n2\n20\n3\n30\n0\n"
        "0\nVERTEX\n8\n0\n10\n4\n20\n1\n30\n0\n0\nSEQEND\n8\n0\n" +
        line(0, 0, 1, 1);
    const DxfImport::Result result = import(entities);
    QVERIFY2(result.ok, qPrintable(result.error));
    const auto polygons = itemsOf<QDXFPolygonItem>(*m_handler);
    QCOMPARE(polygons.size(), 2);
    QVERIFY(polygons[0]->isClosedPath());
    // Four corners make five path elements: a move to the first, three lines, and one more line
    // back to the start. The open path below has no such closing line, so its three vertices give
    // three elements.
    QCOMPARE(polygons[0]->ownPath().elementCount(), 5);
    QCOMPARE(polygons[0]->path().boundingRect(), QRectF(0, 0, 10, 10));
    QVERIFY(!polygons[1]->isClosedPath());
    QCOMPARE(polygons[1]->ownPath().elementCount(), 3);
    QCOMPARE(QPointF(polygons[1]->ownPath().elementAt(2)), QPointF(4, 1));
    // No rubber line is left behind to be written as a stray LINE.
    QVERIFY(!polygons[0]->rubberLine());
    QVERIFY(!polygons[1]->rubberLine());
    // The LINE from the file is the only one allowed; a second would be a leftover of building the
    // polylines.
    QCOMPARE(itemsOf<QLineItem>(*m_handler).size(), 1);
}

// The rows cover both ends of the index range and the numbers outside it. 0 gives black, while
// 256, and numbers that name no colour such as 300 or -3, fall back to white rather than being
// used to look up a colour.
void TestDxfImport::colourIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("red") << 1 << QColor(255, 0, 0);
    QTest::newRow("white") << 7 << QColor(255, 255, 255);
    QTest::newRow("grey 8") << 8 << QColor(127, 127, 127);
    QTest::newRow("grey 9") << 9 << QColor(191, 191, 191);
    QTest::newRow("grey 250") << 250 << QColor(84, 84, 84);
    QTest::newRow("by block") << 0 << QColor(0, 0, 0);
    QTest::newRow("by layer") << 256 << QColor(255, 255, 255);
    QTest::newRow("out of range") << 300 << QColor(255, 255, 255);
    QTest::newRow("negative") << -3 << QColor(255, 255, 255);
}

void TestDxfImport::colourIndex()
{
    QFETCH(int, index);
    QFETCH(QColor, colour);
    const QPen pen = DXFSceneHandler::penFromColorIndex(index);
    QCOMPARE(pen.color(), colour);
    // A cosmetic pen keeps its width of 2 on screen whatever the view's zoom, so lines don't
    // thicken or vanish when a drawing is scaled to fit.
    QVERIFY(pen.isCosmetic());
    QCOMPARE(pen.widthF(), 2.0);
}

// Each row gives the raw MTEXT string, the text left when its format codes are taken out, and the
// colour found on the way. Black is the colour when no usable colour code is present, as with
// "\C;", which is still removed although it has no number.
void TestDxfImport::mtextColourCode_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    const QColor red(255, 0, 0);
    const QColor black(Qt::black);
    QTest::newRow("colour code") << QStringLiteral("\\C1;Hello") << QStringLiteral("Hello") << red;
    // A ';' outside a code is the text's own.
    QTest::newRow("semicolons") << QStringLiteral("M6; depth 10; 2x") << QStringLiteral("M6; depth 10; 2x") << black;
    QTest::newRow("colour code and semicolon") << QStringLiteral("\\C1;red; still red")
                                               << QStringLiteral("red; still red") << red;
    QTest::newRow("code without digits") << QStringLiteral("\\C;x") << QStringLiteral("x") << black;
    QTest::newRow("one part") << QStringLiteral("plain") << QStringLiteral("plain") << black;
    QTest::newRow("font, group and paragraph") << QStringLiteral("{\\fArial|b1|i0;Bold} word\\Pnext line")
                                               << QStringLiteral("Bold word\nnext line") << black;
    QTest::newRow("height, width, underline") << QStringLiteral("\\H2.5x;\\W0.8;\\Lbig\\l end")
                                              << QStringLiteral("big end") << black;
    QTest::newRow("escaped characters") << QStringLiteral("a\\\\b \\{c\\}") << QStringLiteral("a\\b {c}") << black;
    QTest::newRow("degree, plus-minus, diameter") << QStringLiteral("50%%d %%p0.1 %%c8")
                                                  << QStringLiteral("50\u00b0 \u00b10.1 \u00d88") << black;
    QTest::newRow("unicode escapes") << QStringLiteral("Gr\\U+00F6\\U+00dfe") << QStringLiteral("Gr\u00f6\u00dfe")
                                     << black;
    // The stacked part "1^2" is written as "1/2". The 1 before the code is ordinary text and no
    // space is put between them, hence "11/2".
    QTest::newRow("stacked fraction") << QStringLiteral("1\\S1^2; in") << QStringLiteral("11/2 in") << black;
    // A code without its end swallows nothing.
    QTest::newRow("code without end") << QStringLiteral("\\fArial no end") << QStringLiteral("\\fArial no end")
                                      << black;
}

void TestDxfImport::mtextColourCode()
{
    QFETCH(QString, raw);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    // penFromMText() works on the string in place: it returns the pen and leaves the cleaned text
    // in its argument. It therefore gets a copy, and the call has to come before the text is
    // compared.
    QString changed = raw;
    QCOMPARE(DXFSceneHandler::penFromMText(changed).color(), colour);
    QCOMPARE(changed, text);
}

// Mixes one good line with entities that can't be drawn and checks both halves of the rule: a bad
// entity is left out and counted without ending the import, and a text with an absurd height is
// still drawn, at a bounded size.
void TestDxfImport::hostileValuesAreSkippedAndToldOnce()
{
    const QByteArray longText(100000, 'x');
    QByteArray mtext("0\nMTEXT\n8\n0\n10\n1\n20\n1\n30\n0\n40\n1e308\n41\n10\n");
    // The way DXF carries a long text: chunks of 250 characters, then the rest.
    for (int i = 0; i + 250 <= longText.size(); i += 250)
        mtext += "3\n" + longText.mid(i, 250) + "\n";
    // Group 1 closes the text after 400 chunks of 250 characters in group 3, so the whole source
    // is 100,000 x's followed by "end", or 100,003 characters.
    mtext += "1\nend\n7\nStandard\n";
    const QByteArray entities =
        line(0, 0, 100, 100) +                                       // good
        "0\nLINE\n8\n0\n10\n1e308\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n" // huge
        "0\nCIRCLE\n8\n0\n10\n5\n20\n5\n30\n0\n40\n-3\n"              // negative radius
        "0\nARC\n8\n0\n10\n5\n20\n5\n30\n0\n40\n0\n50\n0\n51\n90\n"    // no radius
        "0\nLWPOLYLINE\n8\n0\n90\n0\n70\n0\n"                        // no vertex
        "0\nLWPOLYLINE\n8\n0\n90\n1\n70\n0\n10\n1\n20\n1\n"          // one vertex
        "0\nSPLINE\n8\n0\n70\n8\n71\n3\n"                            // unknown to the overlay
        "0\nHATCH\n8\n0\n" +
        mtext;
    const DxfImport::Result result = import(entities);
    QVERIFY2(result.ok, qPrintable(result.error));
    // The good line and the (clamped) text are drawn; the fit holds both.
    QCOMPARE(m_handler->items().size(), 2);
    // The line alone would give 490 / 100 = 4.9. A smaller scale shows that the text's box was
    // counted in the extents, and a scale above zero shows that its height of 1e308 was bounded
    // before it got there.
    QVERIFY(result.scale > 0 && result.scale < 4.9);
    // The five are the huge LINE, the CIRCLE with a negative radius, the ARC with none, and the
    // two LWPOLYLINEs with fewer than two vertices. SPLINE and HATCH count as unsupported instead,
    // and the text's height as clamped.
    QCOMPARE(result.report.invalid, 5);
    QCOMPARE(result.report.unsupported, 2);
    QCOMPARE(result.report.clamped, 1);
    QCOMPARE(result.report.textsShortened, 1);
    const auto texts = itemsOf<QDXFGraphicsTextItem>(*m_handler);
    QCOMPARE(texts.size(), 1);
    // Shown by its first characters, kept whole for a save.
    QCOMPARE(texts[0]->text().size(), DxfItemMaker::shownTextLimit);
    QCOMPARE(texts[0]->source, QString::fromLatin1(longText + "end"));
    QVERIFY(texts[0]->font().pointSize() <= 1000);
    QVERIFY(std::isfinite(texts[0]->boundingRect().width()));
    const QString told = DxfImport::reportText(result.report);
    QVERIFY(!told.isEmpty());
    // The whole report must fit on one line, however many kinds of trouble it tells of.
    QVERIFY(!told.contains(QLatin1Char('\n')));
}

// dxflib reads "nan" and "inf" as 0, so these reach the reader only from
// its callbacks: fed here directly, in both passes.
void TestDxfImport::nonFiniteValuesAreSkipped_data()
{
    QTest::addColumn<double>("bad");
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity();
    // 1e308 is finite, so a test for NaN and infinity alone would let it through, yet sums and
    // products with it overflow soon. It has to be refused just like the others.
    QTest::newRow("1e308") << 1e308;
}

void TestDxfImport::nonFiniteValuesAreSkipped()
{
    QFETCH(double, bad);
    for (const bool measureOnly : {true, false}) {
        // Each pass has its own reader, so the counts start at zero and the 7 below isn't the sum
        // of two passes. The measuring pass adds no items; otherwise the final count of 2 would be
        // exceeded.
        ReadDXFValues reader(m_handler.get(), measureOnly);
        reader.addLine(DL_LineData(0, 0, 0, 10, 10, 0));
        reader.addLine(DL_LineData(bad, 0, 0, 1, 1, 0));
        reader.addPoint(DL_PointData(1, bad, 0));
        reader.addCircle(DL_CircleData(0, 0, 0, bad));
        reader.addArc(DL_ArcData(0, 0, 0, 5, bad, 90));
        reader.addEllipse(DL_EllipseData(0, 0, 0, 5, 0, 0, bad, 0, 1));
        // Two of the three vertices are good, but one bad vertex drops the whole polyline, and it
        // is counted once. Drawing the remaining two would show a line that isn't in the file.
        reader.addPolyline(DL_PolylineData(3, 0, 0, 0));
        reader.addVertex(DL_VertexData(0, 0));
        reader.addVertex(DL_VertexData(bad, 0));
        reader.addVertex(DL_VertexData(5, 5));
        reader.addMText(DL_MTextData(bad, 0, 0, 0, 0, 0, 10, 10, 1, 1, 1, 1, "t", "Standard", 0));
        // Unlike the text before it, this one has a good place and is bad only in its size and
        // angle. It is kept with bounded values and counted once as clamped, although several of
        // its values are bad.
        reader.addMText(DL_MTextData(1, 1, 0, 0, 0, 0, bad, bad, 1, 1, 1, 1, "t", "Standard", bad));
        // Called once the last entity has been fed and before the extents or the report are read.
        reader.finish();
        if (measureOnly) {
            // The good line and the text at its good place, with its size made drawable.
            const QRectF extents = reader.getExtents();
            QVERIFY(extents.contains(QRectF(0, 0, 10, 10)));
            QVERIFY(extents.width() < 1e4 && extents.height() < 1e4);
        } else {
            // One each for the line, point, circle, arc, ellipse, polyline and the text whose
            // insertion point is bad.
            QCOMPARE(reader.report().invalid, 7);
            QCOMPARE(reader.report().clamped, 1);
        }
    }
    // The good line and the text at a good place, its size and angle made drawable.
    QCOMPARE(m_handler->items().size(), 2);
    const auto texts = itemsOf<QDXFGraphicsTextItem>(*m_handler);
    QCOMPARE(texts.size(), 1);
    QVERIFY(texts[0]->font().pointSize() >= 1 && texts[0]->font().pointSize() <= 1000);
    QCOMPARE(texts[0]->angle(), 0.0);
}

// Each row pairs the bytes of a file with a part of the message it must give. Only a part is
// compared, so the rest of the wording can change without touching the table.
void TestDxfImport::badFilesGiveAMessage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QByteArray binary("AutoCAD Binary DXF\r\n\x1a");
    // A NUL can't be put into the literal above: building a QByteArray from a C string stops at
    // the first one. It is appended on its own for the same reason in the picture below.
    binary.append('\0');
    binary += QByteArray(300, '\x07');
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png.append('\0');
    png += QByteArray(500, '\x01');
    const QByteArray complete = drawing(line(0, 0, 1, 1));
    QTest::newRow("empty") << QByteArray() << QStringLiteral("empty");
    QTest::newRow("blank lines") << QByteArray("\n\n  \n") << QStringLiteral("empty");
    QTest::newRow("binary DXF") << binary << QStringLiteral("text form");
    QTest::newRow("picture renamed") << png << QStringLiteral("text form");
    QTest::newRow("prose") << QByteArray("Hello, this is not a drawing\n0\nEOF\n") << QStringLiteral("text form");
    // Cutting 30 bytes off a complete drawing takes away its end, so the text is valid as far as
    // it goes but never reaches its closing marks.
    QTest::newRow("truncated") << complete.left(complete.size() - 30) << QStringLiteral("cut short");
    // Past the head of the file, where a NUL is no sign of a binary file: each NUL is shown.
    QByteArray lines;
    for (int i = 0; i < 100; ++i)
        lines += line(i, 0, i, 1);
    // The hundred lines in front push the NULs beyond the part looked at to tell binary from text.
    // The reader then meets them where a group code belongs, and the message shows the 8 bytes as
    // 8 question marks.
    QTest::newRow("a line of NUL bytes") << drawing(lines + QByteArray(8, '\0') + "\nLINE\n" + line(0, 0, 1, 1))
                                         << QStringLiteral("reads \"????????\"");
}

void TestDxfImport::badFilesGiveAMessage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QString path = write(m_dir->path(), QStringLiteral("bad.dxf"), bytes);
    const DxfImport::Result result = DxfImport::read(*m_handler, path, QRectF(0, 0, 1000, 500), 0.98);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(message), qPrintable(result.error));
    // A refused file must leave nothing behind in the scene, not even the entities that came
    // before the bad place.
    QVERIFY(m_handler->items().isEmpty());
}

void TestDxfImport::overlongLineDoesNotHang_data()
{
    QTest::addColumn<bool>("text");
    // A layer name is cut for dxflib, and told.
    QTest::newRow("layer name") << false;
    // A text is kept whole beside dxflib's cut copy: only its shortened showing is told.
    QTest::newRow("text") << true;
}

void TestDxfImport::overlongLineDoesNotHang()
{
    QFETCH(bool, text);
    // A group value longer than dxflib's line buffer used to stop its reading in place.
    const QByteArray value(5000, 'y');
    const QByteArray entities =
        (text ? "0\nMTEXT\n8\n0\n10\n1\n20\n1\n30\n0\n40\n3\n1\n" + value + "\n"
              : "0\nMTEXT\n8\n" + value + "\n10\n1\n20\n1\n30\n0\n40\n3\n1\nshort\n") +
        line(0, 0, 10, 10);
    const DxfImport::Result result = import(entities);
    QVERIFY2(result.ok, qPrintable(result.error));
    // The line comes after the overlong value, so finding it proves that the reading got past that
    // value and was still in step with the pairs of group code and value.
    QCOMPARE(itemsOf<QLineItem>(*m_handler).size(), 1);
    if (!text) {
        // Only a lower bound is checked here: the cut name has to be told, but the number of
        // values counted for it isn't fixed by this test.
        QVERIFY(result.report.clamped >= 1);
        return;
    }
    QCOMPARE(result.report.clamped, 0);
    QCOMPARE(result.report.textsShortened, 1);
    const auto texts = itemsOf<QDXFGraphicsTextItem>(*m_handler);
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts[0]->source, QString::fromLatin1(value));
    QVERIFY2(!DxfImport::reportText(result.report).contains(QStringLiteral("values were cut")),
             qPrintable(DxfImport::reportText(result.report)));
}

// 4294967301 is 2^32 + 5, so keeping its low 32 bits would quietly give 5, a valid colour.
// 2147483647 is the largest signed 32-bit number and must pass without a word.
void TestDxfImport::wholeNumbersBeyond32BitsAreTold_data()
{
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<int>("bounded");
    // dxflib would keep the low bits: colour 5.
    QTest::newRow("colour") << QByteArray("62\n4294967301\n") << 1;
    QTest::newRow("colour, negative") << QByteArray("62\n-4294967301\n") << 1;
    QTest::newRow("colour in 32 bits") << QByteArray("62\n2147483647\n") << 0;
    // A 64-bit number, as the format has it there: nothing to tell.
    QTest::newRow("64-bit value") << QByteArray("160\n4294967301\n") << 0;
}

void TestDxfImport::wholeNumbersBeyond32BitsAreTold()
{
    QFETCH(QByteArray, group);
    QFETCH(int, bounded);
    const DxfImport::Result result = import("0\nLINE\n8\n0\n" + group + "10\n0\n20\n0\n30\n0\n11\n5\n21\n5\n31\n0\n" +
                                            line(0, 0, 10, 10));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.report.numbersBounded, bounded);
    // The message names the limit, 2147483647, exactly when something was bounded. With nothing
    // bounded the number must not turn up in it.
    QCOMPARE(DxfImport::reportText(result.report).contains(QStringLiteral("2147483647")), bounded > 0);
}

// A file whose header follows its entities, saved over with a line drawn:
// the header stays where it is and nothing is written into the entities.
void TestDxfImport::saveOverAFileWhoseHeaderIsLast()
{
    // The section is left open here because the header text below starts with its ENDSEC. The
    // saved file can then be compared in two pieces, with the new line expected exactly between
    // them.
    const QByteArray entities = "0\nSECTION\n2\nENTITIES\n" + line(0, 0, 100, 50);
    const QByteArray header = "0\nENDSEC\n0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$HANDSEED\n5\n20\n"
                              "0\nENDSEC\n0\nEOF\n";
    const QString path = write(m_dir->path(), QStringLiteral("header last.dxf"), entities + header);
    QVERIFY(DxfImport::read(*m_handler, path, QRectF(0, 0, 1000, 500), 0.98).ok);
    // A drawn line gives the save something to add, and that new entity needs a handle of its own,
    // which is what the seed checks below are about.
    m_handler->addLineItem(0, 0, 10, 10, 1);
    QString error;
    QVERIFY2(m_handler->writeDXF(path, &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QVERIFY2(saved.startsWith(entities) && saved.mid(entities.size()).trimmed().startsWith("0\nLINE\n"),
             saved.constData());
    // The header as it was but for its seed, which stays past the handle the new line took.
    const int seedAt = saved.lastIndexOf("$HANDSEED\n5\n") + 12;
    const QByteArray seed = saved.mid(seedAt, saved.indexOf('\n', seedAt) - seedAt);
    // The new entity's codes are written with leading spaces, as "  5", and the header's are not,
    // so this pattern finds the new line's handle and not the seed. The 5 added is the length of
    // the pattern.
    const int handleAt = saved.indexOf("\n  5\n", entities.size()) + 5;
    const QByteArray handle = saved.mid(handleAt, saved.indexOf('\n', handleAt) - handleAt);
    // Handles are hexadecimal, and the seed names the next free one, so it has to be greater than
    // any handle in use. The old seed was 20, that is 32 in decimal, so the new handle may not lie
    // below it.
    QVERIFY2(seed.toULongLong(nullptr, 16) > handle.toULongLong(nullptr, 16), seed + " " + handle);
    QVERIFY2(handle.toULongLong(nullptr, 16) >= 0x20, handle.constData());
    QVERIFY2(saved.endsWith(QByteArray(header).replace("$HANDSEED\n5\n20\n", "$HANDSEED\n5\n" + seed + '\n')),
             saved.constData());

    // A second handler reads the saved file from scratch, so the two lines it finds come from the
    // file and not from what m_handler still holds.
    DXFSceneHandler reread(m_imageScene.get(), nullptr);
    QVERIFY(DxfImport::read(reread, path, QRectF(0, 0, 1000, 500), 0.98).ok);
    QCOMPARE(itemsOf<QLineItem>(reread).size(), 2);
}

// A carriage return left on a value would spoil entity names and numbers alike. The offset equals
// that of the same line with plain line ends, and the SPLINE is still recognised as an unsupported
// entity.
void TestDxfImport::windowsLineEnds()
{
    QByteArray bytes = drawing(line(0, 0, 100, 50, 1) + "0\nSPLINE\n8\n0\n");
    bytes.replace("\n", "\r\n");
    const QString path = write(m_dir->path(), QStringLiteral("crlf.dxf"), bytes);
    const DxfImport::Result result = DxfImport::read(*m_handler, path, QRectF(0, 0, 1000, 500), 0.98);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.offset, QPointF(450, 225));
    QCOMPARE(result.report.unsupported, 1);
    QCOMPARE(itemsOf<QLineItem>(*m_handler).size(), 1);
}

void TestDxfImport::cancelStopsTheImport()
{
    QByteArray entities;
    for (int i = 0; i < 20000; ++i)
        entities += line(i, 0, i, 10);
    const QString path = write(m_dir->path(), QStringLiteral("big.dxf"), drawing(entities));
    int calls = 0;
    // The progress callback also steers the import: returning false cancels it. Here that happens
    // at the first call with 60 percent or more, and more than one call must have come by then. A
    // cancelled import is not ok either, so callers can test ok alone.
    const DxfImport::Result result =
        DxfImport::read(*m_handler, path, QRectF(0, 0, 1000, 500), 0.98, [&](int percent) {
            ++calls;
            return percent < 60;
        });
    QVERIFY(result.cancelled);
    QVERIFY(!result.ok);
    QVERIFY(calls > 1);
}

// Progress values tell the two phases apart: 0 sets the stop at the first call, while the file is
// being read, and 80 sets it later, when the items are being made.
void TestDxfImport::stopEndsTheReadingAtItsNextLook_data()
{
    QTest::addColumn<int>("at");
    QTest::newRow("while the file is read") << 0;
    QTest::newRow("while the items are made") << 80;
}

// The stop of a reading beside the window: set, the reading ends at its
// next look (the next block of the file, the next few dozen entities)
// and hands over nothing.
void TestDxfImport::stopEndsTheReadingAtItsNextLook()
{
    QFETCH(int, at);
    QByteArray entities;
    for (int i = 0; i < 20000; ++i)
        entities += line(i, 0, i, 10);
    const QString path = write(m_dir->path(), QStringLiteral("big.dxf"), drawing(entities));
    std::atomic<bool> stop{false};
    int lookedAfterTheStop = 0;
    DxfItemMaker maker(*m_handler);
    const DxfImport::Prepared prepared =
        DxfImport::prepare(maker, path, QRectF(0, 0, 1000, 500), 0.98, &stop, [&](int percent) {
            // The flag is looked at before it is set, so the call that sets it isn't counted. Any
            // later call is, and would mean that the work went on past its next look at the flag.
            if (stop)
                ++lookedAfterTheStop;
            if (percent >= at)
                stop = true;
            // Always true, so that the stop flag is the only thing that can end the reading;
            // returning false would test the callback's own cancelling instead.
            return true;
        });
    QVERIFY(prepared.cancelled);
    QVERIFY(!prepared.ok);
    QCOMPARE(lookedAfterTheStop, 0);
    QCOMPARE(prepared.items.size(), size_t(0));
}

// Qt polishes added items from the event loop and says each one shown then:
// the scene told its views every line's place, one by one, after each open
// (half a second for 100,000 lines in the running program).
void TestDxfImport::readDrawingIsToldToTheViewsAtOnce()
{
    QByteArray entities;
    for (int i = 0; i < 2000; ++i)
        entities += line(i % 50 * 10, i / 50 * 10, i % 50 * 10 + 5, i / 50 * 10 + 5);
    int told = 0;
    // Connected before the import so that places told during the reading count too. What is added
    // up is the number of rectangles, not of signals, since one signal can carry thousands of
    // them.
    connect(m_handler->innerScene(), &QGraphicsScene::changed, this,
            [&told](const QList<QRectF> &rects) { told += rects.size(); });
    const DxfImport::Result result = import(entities);
    QVERIFY2(result.ok, qPrintable(result.error));
    // The scene's news of changes is queued and arrives only when events run. The second round
    // picks up what the first one caused.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(m_handler->items().size(), 2000);
    // A few rectangles are allowed, but not a number that grows with the 2000 lines.
    QVERIFY2(told <= 4, qPrintable(QStringLiteral("%1 places told").arg(told)));
}

// The window's progress dialog runs the event loop when told the end: the
// drawing was painted there, before it was fitted, over the one shown.
void TestDxfImport::drawingIsNotPaintedBeforeItIsPlaced()
{
    QGraphicsView view(m_imageScene.get());
    // Scroll bars could take room from the viewport and change the fit while the test runs.
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(500, 250);
    view.show();
    // The view must really be on screen: a widget that isn't shown ignores repaint(), and the
    // stroke counts below would then say nothing.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.fitInView(m_imageScene->sceneRect());
    QByteArray entities;
    for (int i = 0; i < 200; ++i)
        entities += line(i, 0, i, 100);
    const QString path = write(m_dir->path(), QStringLiteral("lines.dxf"), drawing(entities));
    // -1 can't come from a paint, so if the callback were never told 100 percent the comparison
    // with 0 below would fail instead of passing by chance.
    int paintedAtTheEnd = -1;
    const DxfImport::Result result =
        DxfImport::read(*m_handler, path, m_imageScene->sceneRect(), 0.98, [&](int percent) {
            if (percent == 100) {
                // Does what a progress dialog would do at this moment: runs the event loop and
                // lets the view paint while read() has not yet returned. The items may exist by
                // now, but no stroke of them may be drawn.
                QCoreApplication::processEvents();
                view.viewport()->repaint();
                paintedAtTheEnd = m_handler->strokes().lastPaint().strokes;
            }
            return true;
        });
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(paintedAtTheEnd, 0);
    view.viewport()->repaint();
    // The counterpart of the 0 above: once read() has returned, the next paint draws all 200
    // lines, so the earlier zero came from holding the drawing back and not from a view that never
    // paints it.
    QCOMPARE(m_handler->strokes().lastPaint().strokes, 200);
}

// Supplies main() with the application object that fonts, scenes and the view need. As the test
// class is declared in a source file, its generated meta-object code has to be included after it.
QTEST_MAIN(TestDxfImport)
#include "tst_dxfimport.moc"
