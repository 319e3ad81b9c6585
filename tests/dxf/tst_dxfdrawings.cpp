/*
 * Checks the DXF import and export against small drawings built in memory. One table, filled by
 * drawings(), feeds two tests: the first reads each drawing and compares the items, extents and
 * message, the second saves it unchanged and then moved and compares the files. Where Python with
 * ezdxf is installed, that reader gives a second opinion on the rows it can be expected to take. A
 * last test checks the wording of the skipped-entities message in several languages. A fresh
 * handler and folder are made for every row, so no row sees the items of another.
 */
#include "DxfFixtures.h"
#include "TestEnvironment.h"

#include "dxf/DXFSceneHandler.h"
#include "dxf/DxfImport.h"
#include "dxf/QCircleItem.h"
#include "dxf/QDXFGraphicsEllipseItem.h"
#include "dxf/QDXFGraphicsTextItem.h"
#include "dxf/QDXFPolygonItem.h"
#include "dxf/QGraphicsArcItem.h"
#include "dxf/QGraphicsPointItem.h"
#include "dxf/QLineItem.h"
#include "platform/TranslatorLoader.h"

#include <QGraphicsScene>
#include <QMap>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace DxfFixtures;

namespace {

// The kinds of the items of an overlay, named as the DXF entities they stand for: "CIRCLE:3 LINE:4".
QString itemKinds(const DXFScene &scene)
{
    // QMap keeps its keys sorted, so the text does not depend on the order of the items, and the
    // kinds expected in the table must be in alphabetical order.
    QMap<QString, int> counts;
    for (QGraphicsItem *item : scene.items()) {
        // The first cast that fits decides the kind. No row expects "other", so an item of an
        // unlisted class fails the comparison.
        if (dynamic_cast<QGraphicsArcItem *>(item))
            ++counts[QStringLiteral("ARC")];
        else if (dynamic_cast<QCircleItem *>(item))
            ++counts[QStringLiteral("CIRCLE")];
        else if (dynamic_cast<QDXFGraphicsEllipseItem *>(item))
            ++counts[QStringLiteral("ELLIPSE")];
        else if (dynamic_cast<QLineItem *>(item))
            ++counts[QStringLiteral("LINE")];
        else if (dynamic_cast<QDXFPolygonItem *>(item))
            ++counts[QStringLiteral("LWPOLYLINE")];
        else if (dynamic_cast<QGraphicsPointItem *>(item))
            ++counts[QStringLiteral("POINT")];
        else if (dynamic_cast<QDXFGraphicsTextItem *>(item))
            ++counts[QStringLiteral("MTEXT")];
        else
            ++counts[QStringLiteral("other")];
    }
    QStringList parts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        parts << it.key() + QLatin1Char(':') + QString::number(it.value());
    return parts.join(QLatin1Char(' '));
}

bool near(const QRectF &a, const QRectF &b)
{
    // Extents are kept in single precision.
    const double tolerance = 1e-4 * qMax(1.0, qMax(qAbs(b.width()), qAbs(b.height())) + qAbs(b.left()) + qAbs(b.top()));
    // The tolerance grows with the size and position of b, the expected rectangle: for one from
    // (0, 0) to (31, 12) it is 1e-4 * 31 = 0.0031, and it does not go below 1e-4.
    return qAbs(a.left() - b.left()) <= tolerance && qAbs(a.top() - b.top()) <= tolerance &&
           qAbs(a.right() - b.right()) <= tolerance && qAbs(a.bottom() - b.bottom()) <= tolerance;
}

struct Independent
{
    // Stays false when Python fails, runs too long or prints something other than the two lines
    // expected; error has text only if Python wrote some.
    bool ok = false;
    QString kinds;
    QRectF extents;
    QString error;
};

// ezdxf's entity kinds of the model space and its extents (block references expanded).
Independent readIndependently(const QString &path, bool strict)
{
    // Prints two lines: the kinds, sorted as a QMap sorts them so that the texts can be compared
    // directly, then the smallest x and y and the largest x and y. An empty model space gives four
    // zeros. With -c, the arguments after the script start at sys.argv[1].
    static const char script[] = R"(
import sys, ezdxf
from ezdxf import bbox, recover
if sys.argv[2] == "strict":
    doc = ezdxf.readfile(sys.argv[1])
else:
    doc, auditor = recover.readfile(sys.argv[1])
msp = doc.modelspace()
counts = {}
for e in msp:
    counts[e.dxftype()] = counts.get(e.dxftype(), 0) + 1
print(" ".join("%s:%d" % (k, counts[k]) for k in sorted(counts)))
box = bbox.extents(msp)
if box.has_data:
    print("%r %r %r %r" % (box.extmin.x, box.extmin.y, box.extmax.x, box.extmax.y))
else:
    print("0 0 0 0")
)";
    Independent result;
    QProcess python;
    python.start(ezdxfPython(), {QStringLiteral("-c"), QString::fromLatin1(script), path,
                                 strict ? QStringLiteral("strict") : QStringLiteral("recover")});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        result.error = QString::fromLocal8Bit(python.readAllStandardError());
        return result;
    }
    const QStringList lines = QString::fromLatin1(python.readAllStandardOutput()).split(QLatin1Char('\n'));
    if (lines.size() < 2)
        return result;
    const QStringList box = lines.at(1).split(QLatin1Char(' '));
    if (box.size() != 4)
        return result;
    result.ok = true;
    result.kinds = lines.at(0).trimmed();
    // The smallest corner comes first, so top() holds the smallest y, although y points up in a
    // drawing. The expected extents in the table are written in the same way.
    result.extents = QRectF(QPointF(box[0].toDouble(), box[1].toDouble()), QPointF(box[2].toDouble(), box[3].toDouble()));
    return result;
}

QByteArray lineWith(const QByteArray &x1, const QByteArray &y1)
{
    // The start point is taken as text, so that a row can write nan or 1e999 just as a file would
    // hold it; the end point is fixed at (1, 1).
    return "0\nLINE\n8\n0\n10\n" + x1 + "\n20\n" + y1 + "\n30\n0\n11\n1\n21\n1\n31\n0\n";
}

} // namespace

class TestDxfDrawings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    // Both tests take their rows from drawings(), so a row added there is checked for reading and
    // for saving.
    void readAsOtherReadersDo_data() { drawings(); }
    void readAsOtherReadersDo();
    void exportKeepsTheModelSpace_data() { drawings(); }
    void exportKeepsTheModelSpace();
    void countsUsePluralForms_data();
    void countsUsePluralForms();

private:
    static void drawings();

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QGraphicsScene> m_imageScene;
    std::unique_ptr<DXFSceneHandler> m_handler;
};

void TestDxfDrawings::init()
{
    // Qt Test calls init() before each row and cleanup() after it. The environment comes first, so
    // that it is in place when the handler is made.
    m_env = std::make_unique<TestEnvironment>();
    m_dir = std::make_unique<QTemporaryDir>();
    m_imageScene = std::make_unique<QGraphicsScene>(0, 0, 1000, 500);
    m_handler = std::make_unique<DXFSceneHandler>(m_imageScene.get(), nullptr);
}

void TestDxfDrawings::cleanup()
{
    // The handler was given a plain pointer to the image scene, so it goes before the scene; the
    // rest follows in the reverse order of init().
    m_handler.reset();
    m_imageScene.reset();
    m_dir.reset();
    m_env.reset();
}

// Small drawings as other programs write them: what the overlay draws, the
// model-space extents, what the message names, and whether an independent
// reader takes the file as it stands.
void TestDxfDrawings::drawings()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("kinds");
    // When nothing is drawn, the extents expected are the rectangle of the image scene made in
    // init(), 1000 by 500, as in the row with empty kinds.
    QTest::addColumn<QRectF>("extents");
    // Pieces of text that the message must contain. An empty list means that there must be no
    // message at all.
    QTest::addColumn<QStringList>("told");
    // Says whether readAsOtherReadersDo() also asks ezdxf; the export test goes by told instead.
    QTest::addColumn<bool>("independent");

    // The circle of the second reference, scaled by 2 about (20, 10), reaches y = 12. The line of
    // the third, turned by 90 degrees, runs from (30, 10) to (30, 12), and its circle reaches x =
    // 31. The line to (5000, 5000) has group 67 set to 1, paper space, and must count neither as
    // an item nor in the extents.
    const QByteArray part = block("PART", 0, 0, circle(0, 0, 1) + line(0, 0, 2, 0));
    QTest::newRow("three references, a line and paper space")
        << drawing(part, insert("PART", 10, 10) + insert("PART", 20, 10, "41\n2\n42\n2\n") +
                             insert("PART", 30, 10, "50\n90\n") + line(0, 0, 30, 5) +
                             "0\nLINE\n8\n0\n67\n1\n10\n0\n20\n0\n30\n0\n11\n5000\n21\n5000\n31\n0\n")
        << "CIRCLE:3 LINE:4" << QRectF(QPointF(0, 0), QPointF(31, 12)) << QStringList() << true;
    // Less its base point (1, 1), the inner line runs from (0, 0) to (1, 0), and in OUTER from (5,
    // 0) to (6, 0). Scaled by 2, turned by 90 degrees and moved to (100, 100), it runs from (100,
    // 110) to (100, 112). The circle's radius becomes 1, which gives the other three sides.
    QTest::newRow("nested references placed by their base points")
        << drawing(block("INNER", 1, 1, line(1, 1, 2, 1)) +
                       block("OUTER", 0, 0, insert("INNER", 5, 0) + circle(0, 0, 0.5)),
                   insert("OUTER", 100, 100, "41\n2\n42\n2\n50\n90\n"))
        << "CIRCLE:1 LINE:1" << QRectF(QPointF(99, 99), QPointF(101, 112)) << QStringList() << true;
    // The scale of -1 in x carries the quarter arc from the first quadrant into the second. It
    // must stay an arc, with its sweep turned to match.
    QTest::newRow("mirrored arc")
        << drawing(block("B", 0, 0, arc(0, 0, 1, 0, 90)), insert("B", 0, 0, "41\n-1\n"))
        << "ARC:1" << QRectF(QPointF(-1, 0), QPointF(0, 1)) << QStringList() << true;
    // Unequal scales make a circle of radius 1 into an ellipse with half axes 2 and 1, so the kind
    // of the item changes too.
    QTest::newRow("circle stretched by its reference")
        << drawing(block("C", 0, 0, circle(0, 0, 1)), insert("C", 0, 0, "41\n2\n42\n1\n"))
        << "ELLIPSE:1" << QRectF(QPointF(-2, -1), QPointF(2, 1)) << QStringList() << true;
    // Three columns 10 apart and two rows 5 apart give six lines. The last column starts at x = 20
    // and its line ends at 21.
    QTest::newRow("array of references")
        << drawing(block("L", 0, 0, line(0, 0, 1, 0)), insert("L", 0, 0, "70\n3\n71\n2\n44\n10\n45\n5\n"))
        << "LINE:6" << QRectF(QPointF(0, 0), QPointF(21, 5)) << QStringList() << true;
    // The block refers to itself, and each level adds one line in the same place: 16 levels give
    // 16 lines, while the extents stay those of one.
    QTest::newRow("references nested past the bound")
        << drawing(block("SELF", 0, 0, line(0, 0, 1, 1) + insert("SELF", 0, 0)), insert("SELF", 0, 0))
        << "LINE:16" << QRectF(0, 0, 1, 1) << QStringList{QStringLiteral("deeper than 16")} << false;
    // A million references at every level: the walk ends all the same.
    QTest::newRow("arrays of references nested past the bound")
        << drawing(block("ARRAY", 0, 0, insert("ARRAY", 0, 0, "70\n1000\n71\n1000\n44\n1\n45\n1\n")),
                   insert("ARRAY", 0, 0))
        << "" << QRectF(0, 0, 1000, 500) << QStringList{QStringLiteral("deeper than 16")} << false;
    // The reference is counted as skipped under its own kind, INSERT, and the line beside it is
    // still drawn.
    QTest::newRow("reference to a block the file lacks")
        << drawing(QByteArray(), insert("NONE", 0, 0) + line(0, 0, 10, 5)) << "LINE:1" << QRectF(0, 0, 10, 5)
        << QStringList{QStringLiteral("INSERT (1)")} << false;

    const QByteArray plain = drawing(line(0, 0, 10, 5));
    // In this row and the next two, the extra bytes must not bring up a message. They must also
    // survive the unchanged save, which is compared byte for byte.
    QTest::newRow("Ctrl-Z after the end") << plain + "\x1a" << "LINE:1" << QRectF(0, 0, 10, 5) << QStringList()
                                          << true;
    QTest::newRow("NUL padding after the end")
        << plain + QByteArray(500, '\0') << "LINE:1" << QRectF(0, 0, 10, 5) << QStringList() << true;
    QByteArray windows = plain;
    windows.replace("\n", "\r\n");
    QTest::newRow("byte-order mark and CRLF") << "\xEF\xBB\xBF" + windows + "\x1a" << "LINE:1"
                                              << QRectF(0, 0, 10, 5) << QStringList() << true;

    // Only the first line is sound. Each of the others has one value that is not finite, 1e999
    // among them because it is past the range of a double, and must be left out and counted under
    // its kind.
    QByteArray nonFinite = line(0, 0, 10, 5) + lineWith("nan", "0") + lineWith("1", "1e999") +
                           "0\nCIRCLE\n8\n0\n10\n0\n20\n0\n30\n0\n40\ninf\n" +
                           "0\nARC\n8\n0\n10\n0\n20\n0\n30\n0\n40\n1\n50\n-Infinity\n51\n90\n" +
                           "0\nLWPOLYLINE\n8\n0\n90\n2\n70\n0\n10\n0\n20\n0\n10\nNaN\n20\n4\n" +
                           "0\nPOINT\n8\n0\n10\n-inf\n20\n1\n30\n0\n";
    for (int i = 0; i < 4; ++i)
        nonFinite += "0\nMTEXT\n8\n0\n10\nnan\n20\nnan\n30\n0\n40\n2\n1\nlabel\n";
    QTest::newRow("non-finite values")
        << drawing(nonFinite) << "LINE:1" << QRectF(0, 0, 10, 5)
        << QStringList{QStringLiteral("ARC (1), CIRCLE (1), LINE (2), LWPOLYLINE (1), MTEXT (4), POINT (1)")}
        << false;
    // The message gives the total, 3, and then the kinds in alphabetical order, so HATCH comes
    // first although a SPLINE stands before it in the file.
    QTest::newRow("kinds that cannot be shown")
        << drawing(line(0, 0, 10, 5) + "0\nSPLINE\n8\n0\n0\nHATCH\n8\n0\n0\nSPLINE\n8\n0\n") << "LINE:1"
        << QRectF(0, 0, 10, 5) << QStringList{QStringLiteral("3 entities"), QStringLiteral("HATCH (1), SPLINE (2)")}
        << false;
}

void TestDxfDrawings::readAsOtherReadersDo()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, kinds);
    QFETCH(QRectF, extents);
    QFETCH(QStringList, told);
    QFETCH(bool, independent);
    const QString path = write(m_dir->path(), QStringLiteral("drawing.dxf"), bytes);
    const DxfImport::Result result = DxfImport::read(*m_handler, path, m_imageScene->sceneRect(), 0.98);
    QVERIFY2(result.ok, qPrintable(result.error));
    // These are the items drawn, with block references expanded, not the entities as the file
    // lists them.
    QCOMPARE(itemKinds(*m_handler), kinds);
    QVERIFY2(near(result.extents, extents), qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                           .arg(result.extents.left())
                                                           .arg(result.extents.top())
                                                           .arg(result.extents.right())
                                                           .arg(result.extents.bottom())));
    const QString text = DxfImport::reportText(result.report);
    // Holds both ways: a message nobody expected fails the row just as a missing one does.
    QCOMPARE(text.isEmpty(), told.isEmpty());
    for (const QString &part : qAsConst(told))
        QVERIFY2(text.contains(part), qPrintable(text));

    // The row passes without the second reader, since the checks above have already run.
    if (!independent || ezdxfPython().isEmpty())
        return;
    const Independent other = readIndependently(path, false);
    QVERIFY2(other.ok, qPrintable(other.error));
    // Only the extents can be compared here: ezdxf lists a block reference as one INSERT, where
    // the overlay has the items inside it.
    QVERIFY(near(result.extents, other.extents));
}

// A save keeps the drawing: unchanged, the file itself; moved, every entity
// stays what it was, block references with their insertion points moved.
void TestDxfDrawings::exportKeepsTheModelSpace()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, kinds);
    QFETCH(QRectF, extents);
    QFETCH(QStringList, told);
    const QString path = write(m_dir->path(), QStringLiteral("drawing.dxf"), bytes);
    QVERIFY(DxfImport::read(*m_handler, path, m_imageScene->sceneRect(), 0.98).ok);
    const QString saved = m_dir->path() + QStringLiteral("/saved.dxf");
    QVERIFY(m_handler->writeDXF(saved));
    QFile savedFile(saved);
    QVERIFY(savedFile.open(QIODevice::ReadOnly));
    // Nothing has been moved yet, so the save must match the source in every byte, line ends and
    // trailing padding included.
    QCOMPARE(savedFile.readAll(), bytes);

    const QString moved = m_dir->path() + QStringLiteral("/moved.dxf");
    // The move is in drawing units, as the shift of the extents by 10 at the end expects. From
    // here on the save can no longer be a plain copy of the source.
    m_handler->moveItem(10, 0);
    QVERIFY(m_handler->writeDXF(moved));
    // Our own reading of the groups: the entities written, and the one of paper space as it was.
    const auto modelSpaceKinds = [](const QString &file) {
        const Parsed parsed = parse(file);
        QMap<QString, int> counts;
        for (const Entity &entity : parsed.entities) {
            // VERTEX and SEQEND are left out because they belong to their POLYLINE, which counts
            // once. An entity without group 67 gives an empty value and so counts as model space.
            if (entity.kind != QLatin1String("VERTEX") && entity.kind != QLatin1String("SEQEND") &&
                entity.value(67).trimmed() != QLatin1String("1"))
                ++counts[entity.kind];
        }
        QStringList written;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            written << it.key() + QLatin1Char(':') + QString::number(it.value());
        // A file that does not parse gives an empty text, which fails against the kinds of any
        // source that has some.
        return parsed.ok ? written.join(QLatin1Char(' ')) : QString();
    };
    // Taken from the source file and not from kinds, which has the references expanded: the first
    // row gives "INSERT:3 LINE:1" here, but "CIRCLE:3 LINE:4" there. A save that broke references
    // up into their parts would fail.
    const QString asRead = modelSpaceKinds(path);
    // Every entity stays what it was, beside what was not shown.
    if (told.isEmpty())
        QCOMPARE(modelSpaceKinds(moved), asRead);

    // The row is reported as skipped, but only after the byte comparison and our own count of the
    // entities have passed.
    if (ezdxfPython().isEmpty())
        QSKIP("ezdxf is not installed");
    if (kinds.isEmpty())
        return;
    // What could not be shown is as the file had it, which the other reader may not take.
    if (!told.isEmpty())
        return;
    const Independent other = readIndependently(moved, false);
    QVERIFY2(other.ok, qPrintable(other.error));
    // Both texts are sorted by kind and leave out paper space, so they can be compared as they
    // are.
    QCOMPARE(other.kinds, asRead);
    // The whole drawing must have moved by 10 in x and by nothing in y, the contents of the block
    // references included.
    QVERIFY(near(other.extents, extents.translated(10, 0)));
}

void TestDxfDrawings::countsUsePluralForms_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("told");
    // Russian has three plural forms, which 1, 2 and 5 call for in turn; English has two. The verb
    // and the word for kind change along with the noun, so each form needs its whole sentence
    // translated.
    QTest::newRow("English, one") << "en" << 1 << "1 entity of a kind that cannot be shown was skipped: SPLINE (1).";
    QTest::newRow("English, two") << "en" << 2 << "2 entities of kinds that cannot be shown were skipped: SPLINE (2).";
    QTest::newRow("Russian, one") << "ru" << 1 << QStringLiteral("Пропущен 1 объект типа, который нельзя показать: SPLINE (1).");
    QTest::newRow("Russian, two") << "ru" << 2 << QStringLiteral("Пропущено 2 объекта типов, которые нельзя показать: SPLINE (2).");
    QTest::newRow("Russian, five") << "ru" << 5 << QStringLiteral("Пропущено 5 объектов типов, которые нельзя показать: SPLINE (5).");
    QTest::newRow("French, one") << "fr" << 1 << QStringLiteral("1 entité d'un type qui ne peut pas être affiché a été ignorée : SPLINE (1).");
}

void TestDxfDrawings::countsUsePluralForms()
{
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, told);
    QTranslator translator;
    // English is loaded from a file too, as its singular and plural also come from a translation.
    // A missing file fails the row here, before a translator is installed.
    QVERIFY(translator.load(QStringLiteral("brelvanta_") + language, TranslatorLoader::programTranslationsFolder()));
    QCoreApplication::installTranslator(&translator);
    DxfImportReport report;
    // The report is filled by hand, so the wording is tested without a drawing or an import.
    report.addUnsupported("SPLINE", count);
    // The text is put together in the language installed at the time of this call, so the
    // translator must be in place before it and may go straight after.
    const QString text = DxfImport::reportText(report);
    QCoreApplication::removeTranslator(&translator);
    // The whole sentence must match, unlike in the drawing rows, where pieces of it are enough.
    QCOMPARE(text, told);
}

// Makes the application object that the scenes and installTranslator() need, then runs the slots.
// The moc file is included below because the class with Q_OBJECT is declared in a source file, not
// in a header.
QTEST_MAIN(TestDxfDrawings)
#include "tst_dxfdrawings.moc"
