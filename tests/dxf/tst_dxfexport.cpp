/*
 * Tests that an overlay written as DXF carries the geometry, colours, closed flags and texts it
 * should, and that saving treats existing files with care. Most tests fill the handler's item
 * group, by importing a small drawing built from text or by adding items directly, then call
 * writeDXF and parse the result with the fixture reader. That reader keeps the check independent
 * of the code under test, and dxflib serves as a second reader through a recording adapter. Each
 * test gets its own scene, handler and temporary folder, so nothing carries over from one to the
 * next.
 */
#include "DxfFixtures.h"
#include "TestEnvironment.h"

#include "dxf/DXFSceneHandler.h"
#include "dxf/DxfImport.h"
#include "dxf/QDXFGraphicsRectItem.h"
#include "dxf/QDXFGraphicsTextItem.h"
#include "dxf/QDXFPolygonItem.h"
#include "dxf/QLineItem.h"
#include "platform/FileSaver.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsItemGroup>
#include <QGraphicsScene>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace DxfFixtures;

namespace {

// dxflib's own view of a written file.
struct Recorder : DL_CreationAdapter
{
    // One entry per overridden callback, in file order. An entity kind without an override here
    // leaves no trace, so a count of kinds covers just the kinds listed below.
    QStringList kinds;
    QList<int> polylineFlags;
    QList<int> colours;
    void addLine(const DL_LineData &) override { record("LINE"); }
    void addArc(const DL_ArcData &) override { record("ARC"); }
    void addCircle(const DL_CircleData &) override { record("CIRCLE"); }
    void addEllipse(const DL_EllipseData &) override { record("ELLIPSE"); }
    void addPoint(const DL_PointData &) override { record("POINT"); }
    void addMText(const DL_MTextData &) override { record("MTEXT"); }
    // dxflib reports vertices through a separate callback, so a polyline counts once in kinds
    // however many corners it has.
    void addPolyline(const DL_PolylineData &data) override
    {
        record("POLYLINE");
        polylineFlags << data.flags;
    }
    // The adapter's attributes hold the properties of the entity being reported, so the colour has
    // to be taken during its callback. kinds and colours grow together and share their indices.
    void record(const char *kind)
    {
        kinds << QString::fromLatin1(kind);
        colours << attributes.getColor();
    }
};

// Pairs the i-th group 10 with the i-th group 20, as LWPOLYLINE repeats them for each vertex. The
// shorter list sets the length, so a coordinate without its partner is dropped.
QList<QPointF> vertices(const Entity &polyline)
{
    const QList<double> xs = polyline.numbers(10);
    const QList<double> ys = polyline.numbers(20);
    QList<QPointF> points;
    for (int i = 0; i < qMin(xs.size(), ys.size()); ++i)
        points << QPointF(xs[i], ys[i]);
    return points;
}

} // namespace

// Qt Test runs the private slots as tests, apart from init, cleanup and the ones ending in _data,
// which supply rows. Helpers therefore belong under plain private, or they would be run as tests
// if they took no arguments.
class TestDxfExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void roundTripKeepsCoordinates();
    void emptyOverlayIsACompleteFile();
    void closedOnlyWhenClosed();
    void nearestColour_data();
    void nearestColour();
    void textAndLabels();
    void failedWriteLeavesTheOldFile();
    void savedThroughALinkAfterAKilledSave();
    void hugeValuesNeverReachTheWriter();

private:
    QString importFixture(const QByteArray &entities);
    QString path(const QString &name) const { return m_dir->path() + QLatin1Char('/') + name; }

    // Declared in order of creation, so that destruction, which runs in reverse, also takes the
    // handler before the scene it was given.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QGraphicsScene> m_imageScene;
    std::unique_ptr<DXFSceneHandler> m_handler;
};

// Runs before each test and each data row. The scene must exist before the handler, which receives
// a raw pointer to it.
void TestDxfExport::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_dir = std::make_unique<QTemporaryDir>();
    m_imageScene = std::make_unique<QGraphicsScene>(0, 0, 1920, 1080);
    m_handler = std::make_unique<DXFSceneHandler>(m_imageScene.get(), nullptr);
}

// Undoes init in reverse: the handler goes while its scene is still alive, and the test
// environment outlasts everything made within it.
void TestDxfExport::cleanup()
{
    m_handler.reset();
    m_imageScene.reset();
    m_dir.reset();
    m_env.reset();
}

// Imports the entities into m_handler and returns the path of the source file, or an empty string
// when the import fails, so callers check for emptiness. The file stays in the temporary folder
// under a fixed name.
QString TestDxfExport::importFixture(const QByteArray &entities)
{
    const QString source = write(m_dir->path(), QStringLiteral("source.dxf"), drawing(entities));
    const DxfImport::Result result = DxfImport::read(*m_handler, source, m_imageScene->sceneRect(), 0.98);
    return result.ok ? source : QString();
}

void TestDxfExport::roundTripKeepsCoordinates()
{
    // Seven entities: a line, a circle, an arc, an ellipse, a point, a closed polyline (70 is 1)
    // and an open one (70 is 0). Values such as -12345.678901234567 and 1e-7 would show a writer
    // that rounds to a few decimals.
    const QByteArray entities =
        line(0.1, -12345.678901234567, 1e-7, 98765.4321, 1) +
        "0\nCIRCLE\n8\n0\n62\n3\n10\n-0.3\n20\n7.77\n30\n0\n40\n2.123456789\n"
        "0\nARC\n8\n0\n10\n10.5\n20\n20.25\n30\n0\n40\n5.5\n50\n33.3\n51\n91.7\n"
        "0\nELLIPSE\n8\n0\n10\n1.5\n20\n2.5\n30\n0\n11\n3.3\n21\n4.4\n31\n0\n40\n0.3\n41\n0\n42\n3.1\n"
        "0\nPOINT\n8\n0\n10\n-7.125\n20\n3.3\n30\n0\n"
        "0\nLWPOLYLINE\n8\n0\n90\n3\n70\n1\n10\n0.1\n20\n0.2\n10\n10.3\n20\n0.4\n10\n5.5\n20\n9.9\n"
        "0\nLWPOLYLINE\n8\n0\n90\n3\n70\n0\n10\n-1.1\n20\n-2.2\n10\n-3.3\n20\n-4.4\n10\n-5.5\n20\n-6.6\n";
    const QString source = importFixture(entities);
    QVERIFY(!source.isEmpty());
    const QString first = path(QStringLiteral("first.dxf"));
    QVERIFY(m_handler->writeDXF(first));

    // Read the written file with an independent reader: every coordinate as in the source.
    const Parsed written = parse(first);
    QVERIFY(written.ok);
    QVERIFY(written.endsWithEof);
    // Grouped by kind so that the checks below don't depend on the order in which entities are
    // written.
    QMap<QString, QList<Entity>> byKind;
    for (const Entity &e : written.entities)
        byKind[e.kind] << e;
    QCOMPARE(byKind.value("LINE").size(), 1);
    const Entity l = byKind.value("LINE").first();
    // QCOMPARE compares doubles with a relative tolerance of about 1e-12, so even the tiny 1e-7
    // below must match in its leading digits and can't pass as zero.
    QCOMPARE(l.number(10), 0.1);
    QCOMPARE(l.number(20), -12345.678901234567);
    QCOMPARE(l.number(11), 1e-7);
    QCOMPARE(l.number(21), 98765.4321);
    QCOMPARE(l.value(62).trimmed().toInt(), 1);
    const Entity c = byKind.value("CIRCLE").first();
    QCOMPARE(c.number(10), -0.3);
    QCOMPARE(c.number(20), 7.77);
    QCOMPARE(c.number(40), 2.123456789);
    const Entity a = byKind.value("ARC").first();
    QCOMPARE(a.number(10), 10.5);
    QCOMPARE(a.number(40), 5.5);
    QCOMPARE(a.number(50), 33.3);
    QCOMPARE(a.number(51), 91.7);
    const Entity e = byKind.value("ELLIPSE").first();
    QCOMPARE(e.number(10), 1.5);
    QCOMPARE(e.number(11), 3.3);
    QCOMPARE(e.number(21), 4.4);
    QCOMPARE(e.number(40), 0.3);
    const Entity p = byKind.value("POINT").first();
    QCOMPARE(p.number(10), -7.125);
    QCOMPARE(p.number(20), 3.3);
    // Polylines: R2000 writes them as LWPOLYLINE, the vertices as repeated 10/20 groups.
    QList<QList<QPointF>> polylines;
    for (const Entity &polyline : byKind.value("LWPOLYLINE"))
        polylines << vertices(polyline);
    QCOMPARE(polylines.size(), 2);
    QVERIFY(polylines.contains({QPointF(0.1, 0.2), QPointF(10.3, 0.4), QPointF(5.5, 9.9)}));
    QVERIFY(polylines.contains({QPointF(-1.1, -2.2), QPointF(-3.3, -4.4), QPointF(-5.5, -6.6)}));

    // dxflib reads it back whole, and a second round trip writes the same entities.
    Recorder recorder;
    DL_Dxf dxf;
    QVERIFY(dxf.in(first.toStdString(), &recorder));
    QCOMPARE(recorder.kinds.size(), 7);
    // A fresh handler holds none of the first import, so the second file can come from first.dxf
    // alone.
    DXFSceneHandler again(m_imageScene.get(), nullptr);
    QVERIFY(DxfImport::read(again, first, m_imageScene->sceneRect(), 0.98).ok);
    const QString second = path(QStringLiteral("second.dxf"));
    QVERIFY(again.writeDXF(second));
    const Parsed rewritten = parse(second);
    // The sizes must agree before the loop, which uses one index for both lists. A failed QCOMPARE
    // leaves the function at once.
    QCOMPARE(rewritten.entities.size(), written.entities.size());
    for (int i = 0; i < written.entities.size(); ++i) {
        QCOMPARE(rewritten.entities[i].kind, written.entities[i].kind);
        // numbers gives all values of a group code, so for a polyline the codes 10 and 20 cover
        // every vertex.
        for (int code : {10, 20, 11, 21, 40, 50, 51})
            QCOMPARE(rewritten.entities[i].numbers(code), written.entities[i].numbers(code));
    }
}

void TestDxfExport::emptyOverlayIsACompleteFile()
{
    const QString out = path(QStringLiteral("empty.dxf"));
    QVERIFY(m_handler->writeDXF(out));
    const Parsed parsed = parse(out);
    QVERIFY(parsed.ok);
    // Compares the whole list, so a section that is absent, repeated or out of order fails even
    // though the drawing has no entities.
    QCOMPARE(parsed.sections, (QStringList{"HEADER", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"}));
    QVERIFY(parsed.entities.isEmpty());
    QVERIFY(parsed.endsWithEof);
    Recorder recorder;
    DL_Dxf dxf;
    QVERIFY(dxf.in(out.toStdString(), &recorder));
    QVERIFY(recorder.kinds.isEmpty());
}

void TestDxfExport::closedOnlyWhenClosed()
{
    // One start point and two added points make three vertices. This path is never closed and must
    // come out with flag 0.
    auto *open = new QDXFPolygonItem(QPen(Qt::red), Qt::NoBrush);
    open->startPath(QPointF(0, 0));
    open->addPathPoint(QPointF(10, 0));
    open->addPathPoint(QPointF(10, 10));
    open->clearTempLine();
    auto *closed = new QDXFPolygonItem(QPen(Qt::red), Qt::NoBrush);
    closed->startPath(QPointF(0, 0));
    closed->addPathPoint(QPointF(5, 0));
    closed->addPathPoint(QPointF(5, 5));
    closed->closePath();
    auto *rect = new QDXFGraphicsRectItem(QPointF(1, 2), QPen(Qt::red), QPen(), false, false, QFont());
    // QRectF takes x, y, width and height, so the corners are (1, 2), (4, 2), (4, 6) and (1, 6).
    // With (1, 2) repeated at the end, five vertices are written.
    rect->setRect(QRectF(1, 2, 3, 4));
    // The casts give the braced list one element type, without which the loop wouldn't compile.
    // Setting the parent also hands each item to the group, which deletes its children.
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(open), static_cast<QGraphicsItem *>(closed),
                                static_cast<QGraphicsItem *>(rect)})
        item->setParentItem(m_handler->itemGroup());

    const QString out = path(QStringLiteral("paths.dxf"));
    QVERIFY(m_handler->writeDXF(out));
    const Parsed parsed = parse(out);
    // Maps the closed flag to the vertex count. It has to be a multimap because the triangle and
    // the rectangle share flag 1.
    QMultiMap<int, int> verticesByFlags;
    for (const Entity &polyline : parsed.entities) {
        if (polyline.kind == QLatin1String("LWPOLYLINE"))
            verticesByFlags.insert(polyline.value(70).trimmed().toInt(), vertices(polyline).size());
    }
    QCOMPARE(verticesByFlags.values(0), QList<int>{3});
    // The closed triangle keeps its three corners; the rectangle repeats its first corner.
    QList<int> closedCounts = verticesByFlags.values(1);
    // Sorted so that the result doesn't depend on which closed outline was written first.
    std::sort(closedCounts.begin(), closedCounts.end());
    QCOMPARE(closedCounts, (QList<int>{3, 5}));
}

void TestDxfExport::nearestColour_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("index");
    QTest::newRow("black") << QColor(0, 0, 0) << 0;
    QTest::newRow("white") << QColor(255, 255, 255) << 7;
    // Not a palette entry itself: it differs from pure red (255, 0, 0) by 5, 10 and 10, so a
    // search for exact matches alone would fail here.
    QTest::newRow("almost red") << QColor(250, 10, 10) << 1;
}

void TestDxfExport::nearestColour()
{
    QFETCH(QColor, colour);
    QFETCH(int, index);
    QCOMPARE(DXFSceneHandler::nearestColorIndex(colour), index);
}

void TestDxfExport::textAndLabels()
{
    auto *text = new QDXFGraphicsTextItem(10, 20, QStringLiteral("A\nB"), QFont(QStringLiteral("Arial"), 12), 90, 0,
                                          20);
    text->setPen(QPen(Qt::red));
    text->setParentItem(m_handler->itemGroup());
    // Moves the item without touching its own anchor. The export must add the two: 10 + 5 gives
    // the x of 15 expected below, and y stays 20.
    text->moveBy(5, 0);
    auto *label = new QDXFGraphicsTextItem(0, 0, QStringLiteral("12.00mm"), QFont(), 0, 20, 20);
    // Both this label and the hidden text are in the group but must stay out of the file, which
    // leaves one entity.
    label->isLabel = true;
    label->setParentItem(m_handler->itemGroup());
    auto *hidden = new QDXFGraphicsTextItem(0, 0, QStringLiteral("gone"), QFont(), 0, 20, 20);
    hidden->setParentItem(m_handler->itemGroup());
    hidden->hide();

    const QString out = path(QStringLiteral("text.dxf"));
    QVERIFY(m_handler->writeDXF(out));
    const Parsed parsed = parse(out);
    QCOMPARE(parsed.entities.size(), 1);
    const Entity mtext = parsed.entities.first();
    QCOMPARE(mtext.kind, QStringLiteral("MTEXT"));
    QCOMPARE(mtext.number(10), 15.0);
    QCOMPARE(mtext.number(20), 20.0);
    // In MTEXT codes \C1; selects colour 1, from the red pen, and \P is a line break, from the
    // newline between A and B.
    QCOMPARE(mtext.value(1), QStringLiteral("\\C1;A\\PB"));
    // A quarter turn is accepted as 90 degrees or as pi/2 radians.
    QVERIFY(qAbs(mtext.number(50) - 90.0) < 1e-6 || qAbs(mtext.number(50) - 1.5707963267949) < 1e-9);
}

void TestDxfExport::failedWriteLeavesTheOldFile()
{
    const QString out = path(QStringLiteral("keep.dxf"));
    QFile keep(out);
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.write("precious");
    keep.close();
    QVERIFY(!m_handler->writeDXF(m_dir->path() + QStringLiteral("/missing/folder/x.dxf")));
    // On Unix a folder without write permission refuses new and renamed entries, which makes a
    // save through a temporary file beside the drawing fail.
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool written = m_handler->writeDXF(out);
    // Restored before any check can leave the function, since otherwise the temporary folder could
    // not be emptied at cleanup.
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (written)
        QSKIP("the folder stays writable here (running as root)");
    QVERIFY(keep.open(QIODevice::ReadOnly));
    QCOMPARE(keep.readAll(), QByteArray("precious"));
}

// A drawing saved through a symbolic link writes the link's target and
// keeps its mode; the temporary file a save killed during its sync left
// beside the drawing goes at the next save.
void TestDxfExport::savedThroughALinkAfterAKilledSave()
{
    QVERIFY(!importFixture(line(0, 0, 10, 10)).isEmpty());
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("drawings")));
    // The target lies in another folder than the link, so a save that wrote beside the link
    // instead of beside the target would be noticed.
    const QString target = path(QStringLiteral("drawings/d.dxf"));
    const QString link = path(QStringLiteral("d.dxf"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old drawing");
    old.close();
    const QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(target, mode));
    QVERIFY(QFile::link(target, link));
    // Built from the saver's own name pattern, with the XXXXXX placeholder filled in as a real
    // save would have done, so that the next save recognises it as a leftover.
    QFile leftover(path(QStringLiteral("drawings/")
                        + QString::fromUtf8(FileSaver::temporaryName("d.dxf", 255)).replace("XXXXXX", "k1LL3d")));
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.write("0\nSECTION\n");
    leftover.close();

    QVERIFY(m_handler->writeDXF(link));
    // Renaming a new file onto the link's path would have replaced the link with a plain file.
    QVERIFY(QFileInfo(link).isSymLink());
    const Parsed parsed = parse(target);
    QVERIFY(parsed.ok);
    QCOMPARE(parsed.entities.size(), 1);
    // Qt also reports the current user's rights as the User flags. They are masked out because
    // mode names just owner and group bits.
    QCOMPARE(QFileInfo(target).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), mode);
    // Hidden files are listed too, so a temporary file with a leading dot can't go unnoticed,
    // whether left by the killed save or by this one.
    QCOMPARE(QDir(path(QStringLiteral("drawings"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("d.dxf")});
}

// dxflib prints reals into a buffer of fixed size; a value of hundreds of
// digits used to overflow it (found by the fuzz target). An end parameter
// beyond any turn count is read as the whole ellipse (one that overflows to
// infinity skips the ellipse, as every non-finite value does).
void TestDxfExport::hugeValuesNeverReachTheWriter()
{
    // The ellipse has the major axis (3, 4), so a length of 5, a ratio of 0.5, and parameters from
    // 0 to 6.21e30.
    const QString source = importFixture(
        line(0, 0, 10, 10) +
        "0\nELLIPSE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n3\n21\n4\n31\n0\n40\n0.5\n41\n0\n42\n6.21e30\n");
    QVERIFY(!source.isEmpty());
    auto *far = new QLineItem;
    // Put straight into the group, so no import check can stop it before the export. In fixed
    // notation 1e300 takes 301 digits.
    far->setLine(0, 0, 1e300, 1);
    far->setParentItem(m_handler->itemGroup());
    const QString out = path(QStringLiteral("huge.dxf"));
    QVERIFY(m_handler->writeDXF(out));
    const Parsed parsed = parse(out);
    QVERIFY(parsed.ok);
    QStringList kinds;
    for (const Entity &e : parsed.entities)
        kinds << e.kind;
    // The single LINE is the one from the fixture; the far line is left out and the rest of the
    // drawing is still saved.
    QCOMPARE(kinds, (QStringList{"LINE", "ELLIPSE"}));
    // Unchanged, the ellipse is written as the file had it, not through the writer.
    QCOMPARE(parsed.entities.last().number(42), 6.21e30);
}

// Supplies main with the application object that fonts and graphics items need. The moc file is
// included after it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestDxfExport)
#include "tst_dxfexport.moc"
