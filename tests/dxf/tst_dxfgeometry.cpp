#include "DxfFixtures.h"
#include "TestEnvironment.h"

#include "dxf/DXFSceneHandler.h"
#include "dxf/DxfBulge.h"
#include "dxf/DxfEllipse.h"
#include "dxf/DxfImport.h"
#include "dxf/DxfItemMaker.h"
#include "dxf/QCircleItem.h"
#include "dxf/QDXFGraphicsEllipseItem.h"
#include "dxf/QDXFGraphicsTextItem.h"
#include "dxf/QDXFPolygonItem.h"
#include "dxf/QGraphicsArcItem.h"
#include "dxf/QGraphicsPointItem.h"
#include "dxf/QLineItem.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace DxfFixtures;

namespace {

constexpr double tolerance = 1e-6;

// What a drawing draws, in world coordinates: segments, elliptic arcs (circles
// and arcs among them), points and texts.
struct Drawn
{
    struct Segment
    {
        QPointF a, b;
    };
    QVector<Segment> segments;
    QVector<DxfEllipse> curves;
    QVector<QPointF> points;
    struct Text
    {
        QPointF at;
        double degrees;
        QString text;
    };
    QVector<Text> texts;
    // The texts as written, format codes and all (ezdxf's reading only).
    QStringList written;
    QRectF extents;
    bool hasExtents = false;

    // Points along everything drawn: ends and a few between.
    QVector<QPointF> samples() const
    {
        QVector<QPointF> made = points;
        for (const Segment &s : segments)
            for (int i = 0; i <= 4; ++i)
                made << s.a + (s.b - s.a) * (i / 4.0);
        for (const DxfEllipse &e : curves) {
            const double to = e.drawnEnd();
            for (int i = 0; i <= 8; ++i)
                made << e.pointAt(e.startParameter + (to - e.startParameter) * i / 8.0);
        }
        return made;
    }

    // How far p lies from the nearest thing drawn.
    double distance(const QPointF &p) const
    {
        double best = std::numeric_limits<double>::infinity();
        for (const QPointF &q : points)
            best = qMin(best, QLineF(p, q).length());
        for (const Segment &s : segments) {
            const QPointF d = s.b - s.a;
            const double length2 = QPointF::dotProduct(d, d);
            const double t = length2 > 0 ? qBound(0.0, QPointF::dotProduct(p - s.a, d) / length2, 1.0) : 0;
            best = qMin(best, QLineF(p, s.a + d * t).length());
        }
        for (const DxfEllipse &e : curves) {
            // In the ellipse's own axes the curve is the unit circle.
            const QPointF u = e.majorAxis;
            const QPointF v = e.minorAxis();
            const QPointF q = p - e.centre;
            const double det = u.x() * v.y() - u.y() * v.x();
            if (det == 0)
                continue;
            const double x = (q.x() * v.y() - q.y() * v.x()) / det;
            const double y = (u.x() * q.y() - u.y() * q.x()) / det;
            const double size = std::hypot(u.x(), u.y());
            const double off = std::fabs(std::hypot(x, y) - 1) * size;
            double t = std::atan2(y, x);
            const double slack = tolerance / qMax(size, 1e-9);
            while (t < e.startParameter - slack)
                t += 2 * M_PI;
            while (t > e.startParameter - slack + 2 * M_PI)
                t -= 2 * M_PI;
            if (t <= e.drawnEnd() + slack)
                best = qMin(best, off);
        }
        return best;
    }
};

QString geometryScript()
{
    return QStringLiteral(DXF_GEOMETRY_SCRIPT);
}

// ezdxf's reading of a file's model space.
Drawn readWithEzdxf(const QString &path, QString *error)
{
    Drawn g;
    QProcess python;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    python.setProcessEnvironment(environment);
    python.start(ezdxfPython(), {geometryScript(), QStringLiteral("read"), path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        *error = QString::fromLocal8Bit(python.readAllStandardError());
        return g;
    }
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList f = line.split(QLatin1Char(' '));
        const auto n = [&f](int i) { return f.at(i).toDouble(); };
        if (f.first() == QLatin1String("L")) {
            g.segments.append({QPointF(n(1), n(2)), QPointF(n(3), n(4))});
        } else if (f.first() == QLatin1String("E")) {
            g.curves.append(DxfEllipse::fromConjugate(QPointF(n(1), n(2)), QPointF(n(3), n(4)), QPointF(n(5), n(6)),
                                                      n(7), n(8)));
        } else if (f.first() == QLatin1String("P")) {
            g.points.append(QPointF(n(1), n(2)));
        } else if (f.first() == QLatin1String("T")) {
            g.texts.append({QPointF(n(1), n(2)), n(3), f.mid(4).join(QLatin1Char(' '))});
        } else if (f.first() == QLatin1String("R")) {
            g.written.append(line.mid(2));
        } else if (f.first() == QLatin1String("X")) {
            g.extents = QRectF(QPointF(n(1), n(2)), QPointF(n(3), n(4)));
            g.hasExtents = true;
        }
    }
    return g;
}

// What the overlay draws, in the drawing's coordinates.
Drawn overlayGeometry(const DXFScene &scene)
{
    Drawn g;
    for (QGraphicsItem *item : scene.items()) {
        const QTransform toDrawing = item->sceneTransform() * item->parentItem()->sceneTransform().inverted();
        if (auto *line = dynamic_cast<QLineItem *>(item)) {
            g.segments.append({toDrawing.map(line->line().p1()), toDrawing.map(line->line().p2())});
        } else if (auto *arc = dynamic_cast<QGraphicsArcItem *>(item)) {
            DxfEllipse e;
            e.centre = arc->centre();
            e.majorAxis = QPointF(arc->radius(), 0);
            e.startParameter = qDegreesToRadians(arc->startDegrees());
            e.endParameter = qDegreesToRadians(arc->endDegrees());
            g.curves.append(e.mapped(toDrawing));
        } else if (auto *circle = dynamic_cast<QCircleItem *>(item)) {
            DxfEllipse e;
            e.centre = circle->centre();
            e.majorAxis = QPointF(circle->radius(), 0);
            g.curves.append(e.mapped(toDrawing));
        } else if (auto *ellipse = dynamic_cast<QDXFGraphicsEllipseItem *>(item)) {
            g.curves.append(ellipse->drawnEllipse().mapped(toDrawing));
        } else if (auto *polyline = dynamic_cast<QDXFPolygonItem *>(item)) {
            const QPainterPath &path = polyline->ownPath();
            for (int i = 1; i < path.elementCount(); ++i) {
                const QPointF a = toDrawing.map(QPointF(path.elementAt(i - 1)));
                const QPointF b = toDrawing.map(QPointF(path.elementAt(i)));
                const double bulge = i - 1 < polyline->bulges().size() ? polyline->bulges().at(i - 1) : 0;
                if (!DxfBulge::curved(a, b, bulge)) {
                    g.segments.append({a, b});
                    continue;
                }
                const DxfBulge::Arc arc = DxfBulge::arc(a, b, bulge);
                DxfEllipse e;
                e.centre = arc.centre;
                e.majorAxis = QPointF(arc.radius, 0);
                e.startParameter = qMin(arc.startRadians, arc.startRadians + arc.sweepRadians);
                e.endParameter = qMax(arc.startRadians, arc.startRadians + arc.sweepRadians);
                g.curves.append(e);
            }
        } else if (auto *point = dynamic_cast<QGraphicsPointItem *>(item)) {
            g.points.append(toDrawing.map(point->point));
        } else if (auto *text = dynamic_cast<QDXFGraphicsTextItem *>(item)) {
            if (!text->isLabel)
                g.texts.append({toDrawing.map(text->anchor()), text->angle(),
                                QString(text->text()).replace(QLatin1Char('\n'), QLatin1Char(' '))});
        }
    }
    return g;
}

double angleApart(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return qMin(d, 360 - d);
}

// Whether two readings draw the same: every point along one lies on the
// other, both ways; the same texts; the same extents.
bool sameDrawing(const Drawn &ours, const Drawn &theirs, QString *why)
{
    for (const QPointF &p : theirs.samples()) {
        if (ours.distance(p) > tolerance) {


            *why = QStringLiteral("(%1, %2) of the drawing is %3 from the overlay")
                       .arg(p.x(), 0, 'g', 12)
                       .arg(p.y(), 0, 'g', 12)
                       .arg(ours.distance(p));
            return false;
        }
    }
    for (const QPointF &p : ours.samples()) {
        if (theirs.distance(p) > tolerance) {
            *why = QStringLiteral("(%1, %2) of the overlay is %3 from the drawing")
                       .arg(p.x(), 0, 'g', 12)
                       .arg(p.y(), 0, 'g', 12)
                       .arg(theirs.distance(p));
            return false;
        }
    }
    if (ours.texts.size() != theirs.texts.size()) {
        *why = QStringLiteral("%1 texts against %2").arg(ours.texts.size()).arg(theirs.texts.size());
        return false;
    }
    for (const Drawn::Text &t : theirs.texts) {
        const bool found = std::any_of(ours.texts.cbegin(), ours.texts.cend(), [&t](const Drawn::Text &o) {
            return QLineF(o.at, t.at).length() <= tolerance && angleApart(o.degrees, t.degrees) <= tolerance &&
                   o.text == t.text;
        });
        if (!found) {
            *why = QStringLiteral("text %1 at (%2, %3), %4 degrees, is not in the overlay")
                       .arg(t.text)
                       .arg(t.at.x())
                       .arg(t.at.y())
                       .arg(t.degrees);
            return false;
        }
    }
    return true;
}

bool sameExtents(const QRectF &a, const QRectF &b)
{
    return std::fabs(a.left() - b.left()) <= tolerance && std::fabs(a.right() - b.right()) <= tolerance &&
           std::fabs(a.top() - b.top()) <= tolerance && std::fabs(a.bottom() - b.bottom()) <= tolerance;
}

QString describe(const QRectF &r)
{
    return QStringLiteral("(%1, %2)-(%3, %4)").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
}

} // namespace

class TestDxfGeometry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void drawnAsTheDrawingHasIt_data() { drawings(); }
    void drawnAsTheDrawingHasIt();
    void savedAsTheDrawingHasIt_data() { drawings(); }
    void savedAsTheDrawingHasIt();
    void longTextsAreKeptWhole_data();
    void longTextsAreKeptWhole();
    void utf8IsReadAcrossChunks();
    void turnedTextIsPaintedWhole();
    void textSeenFromTheBackIsMirrored();
    void linesAlignByAttachmentPoint_data();
    void linesAlignByAttachmentPoint();
    void referencesPastTheLimitAreTold();
    void paddingIsNoCut_data();
    void paddingIsNoCut();
    void countsHoldOnlyWhatFollows_data();
    void countsHoldOnlyWhatFollows();
    void hugeArraysAreToldExactly_data();
    void hugeArraysAreToldExactly();
    void everyExtrusionDirectionIsKept();

private:
    static void drawings();
    DxfImport::Result open(const QString &path);
    // The overlay saved (every entity changed first when edited) and read back by ezdxf.
    Drawn savedAndReadBack(bool edited, QString *error);

    QTemporaryDir m_drawings;
    QTemporaryDir m_counted;
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QGraphicsScene> m_imageScene;
    std::unique_ptr<DXFSceneHandler> m_handler;
};

void TestDxfGeometry::initTestCase()
{
    if (ezdxfPython().isEmpty())
        QSKIP("ezdxf is not installed (python3-ezdxf)");
    QProcess python;
    python.start(ezdxfPython(), {geometryScript(), QStringLiteral("write"), m_drawings.path()});
    QVERIFY(python.waitForFinished(60000));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    python.start(ezdxfPython(), {geometryScript(), QStringLiteral("counts"), m_counted.path()});
    QVERIFY(python.waitForFinished(60000));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
}

void TestDxfGeometry::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_dir = std::make_unique<QTemporaryDir>();
    m_imageScene = std::make_unique<QGraphicsScene>(0, 0, 1000, 500);
    m_handler = std::make_unique<DXFSceneHandler>(m_imageScene.get(), nullptr);
}

void TestDxfGeometry::cleanup()
{
    m_handler.reset();
    m_imageScene.reset();
    m_dir.reset();
    m_env.reset();
}

DxfImport::Result TestDxfGeometry::open(const QString &path)
{
    return DxfImport::read(*m_handler, path, m_imageScene->sceneRect(), 0.98);
}

// The drawings ezdxf wrote (tests/dxf/dxf_geometry.py): bulged polylines of
// both kinds, turned and partial ellipses, mirrored entities (extrusion
// (0, 0, -1)) and a tilted one, turned texts, and references nested two
// deep, turned, scaled, mirrored and stretched; texts with format codes,
// in three code pages and with \U+ escapes; a block without its ENDBLK.
void TestDxfGeometry::drawings()
{
    QTest::addColumn<QString>("name");
    for (const char *name :
         {"slot", "polyline bulges", "ellipses", "extrusion", "turned text", "nested references", "text codes",
          "text ANSI_1252", "text ANSI_1251", "text UTF-8", "no ENDBLK"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestDxfGeometry::drawnAsTheDrawingHasIt()
{
    QFETCH(QString, name);
    const QString path = m_drawings.filePath(name + QStringLiteral(".dxf"));
    QString error;
    const Drawn theirs = readWithEzdxf(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const DxfImport::Result result = open(path);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY2(DxfImport::reportText(result.report).isEmpty(), qPrintable(DxfImport::reportText(result.report)));
    QString why;
    QVERIFY2(sameDrawing(overlayGeometry(*m_handler), theirs, &why), qPrintable(why));
    if (theirs.texts.isEmpty()) {
        QVERIFY2(sameExtents(result.extents, theirs.extents),
                 qPrintable(describe(result.extents) + QStringLiteral(" against ") + describe(theirs.extents)));
    } else {
        // The fit holds the texts too (ezdxf's extents have none): the shapes and every text's point.
        QRectF holds = theirs.extents;
        for (const Drawn::Text &text : theirs.texts) {
            holds.setLeft(qMin(holds.left(), text.at.x()));
            holds.setRight(qMax(holds.right(), text.at.x()));
            holds.setTop(qMin(holds.top(), text.at.y()));
            holds.setBottom(qMax(holds.bottom(), text.at.y()));
        }
        QVERIFY2(result.extents.adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(holds),
                 qPrintable(describe(result.extents) + QStringLiteral(" against ") + describe(holds)));
    }
}

namespace {

// Every item given another colour through the history, as the colour menu
// gives it: each is then written anew, not copied from the file.
void recolourEverything(DXFSceneHandler &overlay)
{
    QHash<QGraphicsItem *, QPen> pens;
    for (QGraphicsItem *item : overlay.items())
        pens[item] = DXFScene::itemPen(item);
    overlay.recordEdit({overlay.items(), pens, Snapshot});
    for (QGraphicsItem *item : overlay.items()) {
        QPen pen = pens.value(item);
        pen.setColor(QColor(10, 200, 30));
        UndoFramework::setItemPen(item, pen);
    }
}

} // namespace

Drawn TestDxfGeometry::savedAndReadBack(bool edited, QString *error)
{
    if (edited)
        recolourEverything(*m_handler);
    const QString saved = m_dir->filePath(QStringLiteral("saved.dxf"));
    if (!m_handler->writeDXF(saved, error))
        return Drawn();
    return readWithEzdxf(saved, error);
}

void TestDxfGeometry::savedAsTheDrawingHasIt()
{
    QFETCH(QString, name);
    const QString path = m_drawings.filePath(name + QStringLiteral(".dxf"));
    QString error;
    const Drawn theirs = readWithEzdxf(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(open(path).ok);
    // As opened, and with every entity changed and so written anew: mirrored
    // texts stay mirrored, texts keep their codes and their letters in the
    // drawing's code page, references are written as what they draw.
    for (const bool edited : {false, true}) {
        const Drawn written = savedAndReadBack(edited, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QString why;
        QVERIFY2(sameDrawing(written, theirs, &why), qPrintable(why));
        // Texts are saved as the drawing wrote them.
        QCOMPARE(written.written, theirs.written);
        QVERIFY2(sameExtents(written.extents, theirs.extents),
                 qPrintable(describe(written.extents) + QStringLiteral(" against ") + describe(theirs.extents)));
    }
}

void TestDxfGeometry::longTextsAreKeptWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("shortened");
    // 50,000 characters in chunks, past the four times 4096 bytes once kept.
    QTest::newRow("long text") << "long text" << true;
    // 700 letters written as 4,900 characters of \U+ escapes.
    QTest::newRow("escaped text") << "escaped text" << false;
}

// Whatever its length a text is saved whole, as written, whether it is
// copied from the file or written anew; the window shows its first letters.
void TestDxfGeometry::longTextsAreKeptWhole()
{
    QFETCH(QString, name);
    QFETCH(bool, shortened);
    const QString path = m_drawings.filePath(name + QStringLiteral(".dxf"));
    QString error;
    const Drawn theirs = readWithEzdxf(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(theirs.written.size(), 1);
    const DxfImport::Result result = open(path);
    QVERIFY(result.ok);
    QCOMPARE(result.report.textsShortened, shortened ? 1 : 0);
    const Drawn ours = overlayGeometry(*m_handler);
    QCOMPARE(ours.texts.size(), 1);
    QVERIFY(ours.texts.first().text.size() <= DxfItemMaker::shownTextLimit);
    QVERIFY(theirs.texts.first().text.startsWith(ours.texts.first().text));

    for (const bool edited : {false, true}) {
        const Drawn written = savedAndReadBack(edited, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(written.written, theirs.written);
    }
}

// A drawing that names no code page, its UTF-8 text cut into chunks inside
// letters: read as the letters it holds, and saved so that another reader
// reads them too.
void TestDxfGeometry::utf8IsReadAcrossChunks()
{
    const QString text = QString(QStringLiteral("xy\u00e9\u00c5")).repeated(2251).left(9002);
    QVERIFY(open(m_drawings.filePath(QStringLiteral("UTF-8 chunks.dxf"))).ok);
    const Drawn ours = overlayGeometry(*m_handler);
    QCOMPARE(ours.texts.size(), 1);
    QCOMPARE(ours.texts.first().text, text.left(DxfItemMaker::shownTextLimit));

    // Recoloured and saved, the text keeps its bytes as the file had them.
    QString error;
    const QString path = m_drawings.filePath(QStringLiteral("UTF-8 chunks.dxf"));
    const Drawn theirs = readWithEzdxf(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const Drawn written = savedAndReadBack(true, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(written.written, theirs.written);
    QVERIFY(written.written.size() == 1 && written.written.first().size() >= text.size());
}

// A text turned a quarter is painted with every letter: the scene paints an
// item only inside its bounding box.
void TestDxfGeometry::turnedTextIsPaintedWhole()
{
    QGraphicsScene scene;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(12);
    auto *text = new QDXFGraphicsTextItem(0, 0, QStringLiteral("MTEXT line one"), font, 90, 0, 20);
    text->textShown = true;
    text->setPen(QPen(Qt::black));
    scene.addItem(text);
    const auto ink = [](const QImage &image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += qGray(image.pixel(x, y)) < 128;
        return count;
    };
    // Beyond the ends of the upright text's rectangle, where the turned text
    // runs: the scene paints an item there only when its box reaches there.
    const QRectF box = text->rect();
    const QRectF beyond(std::floor(box.center().x()) - 40, std::ceil(box.bottom()) + 2, 80, std::floor(box.width() / 2));
    QImage byScene(80, int(beyond.height()), QImage::Format_RGB32);
    byScene.fill(Qt::white);
    {
        QPainter painter(&byScene);
        scene.render(&painter, QRectF(byScene.rect()), beyond);
    }
    QImage unclipped(byScene.size(), QImage::Format_RGB32);
    unclipped.fill(Qt::white);
    {
        QPainter painter(&unclipped);
        painter.translate(-beyond.topLeft());
        QStyleOptionGraphicsItem option;
        text->paint(&painter, &option);
    }
    QVERIFY(ink(unclipped) > 20);
    QCOMPARE(ink(byScene), ink(unclipped));
}

// The text with extrusion (0, 0, -1) runs towards -X with its letters
// mirrored; the other reads as usual.
void TestDxfGeometry::textSeenFromTheBackIsMirrored()
{
    QVERIFY(open(m_drawings.filePath(QStringLiteral("turned text.dxf"))).ok);
    QMap<QString, bool> mirrored;
    for (QGraphicsItem *item : m_handler->items()) {
        if (auto *text = dynamic_cast<QDXFGraphicsTextItem *>(item))
            mirrored[text->text()] = text->mirrored;
    }
    QCOMPARE(mirrored.value(QStringLiteral("mirrored"), false), true);
    QCOMPARE(mirrored.value(QStringLiteral("MTEXT line one"), true), false);
}

void TestDxfGeometry::linesAlignByAttachmentPoint_data()
{
    QTest::addColumn<int>("attachment");
    QTest::addColumn<int>("column"); // 0 left, 1 centred, 2 right
    QTest::newRow("top left") << 1 << 0;
    QTest::newRow("top centre") << 2 << 1;
    QTest::newRow("top right") << 3 << 2;
    QTest::newRow("middle right") << 6 << 2;
    QTest::newRow("bottom left") << 7 << 0;
    QTest::newRow("bottom centre") << 8 << 1;
}

// A short line over a long one: painted at the long line's left end, in its
// middle or at its right end, as the attachment point's column says.
void TestDxfGeometry::linesAlignByAttachmentPoint()
{
    QFETCH(int, attachment);
    QFETCH(int, column);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(12);
    QDXFGraphicsTextItem text(0, 0, QStringLiteral("i\nwide line of text"), font, 0, 0, 20);
    text.textShown = true;
    text.setPen(QPen(Qt::black));
    text.attachment = attachment;
    const QRect box = text.rect().toAlignedRect();
    QImage image(box.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.translate(-box.topLeft());
        QStyleOptionGraphicsItem option;
        text.paint(&painter, &option);
    }
    // The columns with ink in a band of rows: first and last.
    const auto ink = [&image](int from, int to) {
        int first = image.width(), last = -1;
        for (int y = from; y < to; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    first = qMin(first, x);
                    last = qMax(last, x);
                }
        return qMakePair(first, last);
    };
    const auto upper = ink(0, image.height() / 2);
    const auto lower = ink(image.height() / 2, image.height());
    QVERIFY(upper.second >= 0 && lower.second >= 0);
    const bool upperShort = upper.second - upper.first < lower.second - lower.first;
    const auto shortLine = upperShort ? upper : lower;
    const auto longLine = upperShort ? lower : upper;
    const double slack = 3;
    if (column == 0)
        QVERIFY2(qAbs(shortLine.first - longLine.first) <= slack, qPrintable(QString::number(shortLine.first)));
    else if (column == 2)
        QVERIFY2(qAbs(shortLine.second - longLine.second) <= slack, qPrintable(QString::number(shortLine.second)));
    else
        QVERIFY(qAbs((shortLine.first + shortLine.second) - (longLine.first + longLine.second)) <= 2 * slack);
}

// Eight levels of ten references, each of a line: a hundred million lines,
// far past what one drawing holds. What is left out is told, whatever the
// depth it was cut at.
void TestDxfGeometry::referencesPastTheLimitAreTold()
{
    QByteArray blocks = block("L0", 0, 0, line(0, 0, 1, 1));
    for (int level = 1; level <= 8; ++level) {
        QByteArray references;
        for (int i = 0; i < 10; ++i)
            references += insert("L" + QByteArray::number(level - 1), i, level);
        blocks += block("L" + QByteArray::number(level), 0, 0, references);
    }
    const QString path = write(m_dir->path(), QStringLiteral("many.dxf"), drawing(blocks, insert("L8", 0, 0)));
    const DxfImport::Result result = open(path);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(!m_handler->items().isEmpty());
    // Cut at the deepest level: the references left there and at each level
    // above it, at most nine a level.
    QVERIFY(result.report.referencesCut > 8);
    QVERIFY(result.report.referencesCut <= 8 * 9);
    const QString told = DxfImport::reportText(result.report);
    QVERIFY2(told.contains(QStringLiteral("Block references left out when the drawing reached its limit "
                                             "(1000000 entities in all, 100000 of them drawn by block "
                                             "references): %1.")
                                  .arg(result.report.referencesCut)),
             qPrintable(told));
}

void TestDxfGeometry::paddingIsNoCut_data()
{
    QTest::addColumn<int>("padding");
    QTest::newRow("999 NUL bytes") << 999;
    QTest::newRow("1,000 NUL bytes") << 1000;
    QTest::newRow("a megabyte of NUL bytes") << 1024 * 1024;
}

void TestDxfGeometry::paddingIsNoCut()
{
    QFETCH(int, padding);
    const QString path =
        write(m_dir->path(), QStringLiteral("padded.dxf"), drawing(line(0, 0, 10, 5)) + QByteArray(padding, '\0'));
    const DxfImport::Result result = open(path);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(DxfImport::reportText(result.report), QString());
    QCOMPARE(m_handler->items().size(), 1);
}

void TestDxfGeometry::countsHoldOnlyWhatFollows_data()
{
    QTest::addColumn<QString>("name");
    // Whether dxflib makes room by the count: then it is lowered to the values that follow.
    QTest::addColumn<bool>("lowered");
    const struct
    {
        const char *kind;
        int code;
        bool lowered;
    } counts[] = {{"LWPOLYLINE", 90, true}, {"SPLINE", 72, true}, {"SPLINE", 73, true}, {"SPLINE", 74, true},
                  {"LEADER", 76, true},     {"HATCH", 91, false}, {"HATCH", 93, false}, {"HATCH", 95, false},
                  {"HATCH", 96, false}};
    for (const auto &count : counts) {
        for (const char *value : {"2147483647", "100000000"}) {
            const QString name =
                QStringLiteral("%1 %2 %3").arg(QLatin1String(count.kind)).arg(count.code).arg(QLatin1String(value));
            QTest::newRow(qPrintable(name)) << name << count.lowered;
        }
    }
}

// A count group of a hundred bytes asking for more values than the file
// holds: the drawing is read as without it, the count is told as cut.
void TestDxfGeometry::countsHoldOnlyWhatFollows()
{
    QFETCH(QString, name);
    QFETCH(bool, lowered);
    const DxfImport::Result plain = open(m_counted.filePath(QStringLiteral("counted.dxf")));
    QVERIFY2(plain.ok, qPrintable(plain.error));
    const Drawn expected = overlayGeometry(*m_handler);
    QVERIFY(!expected.segments.isEmpty());

    m_handler = std::make_unique<DXFSceneHandler>(m_imageScene.get(), nullptr);
    const DxfImport::Result result = open(m_counted.filePath(name + QStringLiteral(".dxf")));
    QVERIFY2(result.ok, qPrintable(result.error));
    QString why;
    QVERIFY2(sameDrawing(overlayGeometry(*m_handler), expected, &why), qPrintable(why));
    QCOMPARE(result.report.countsCut, lowered ? 1 : 0);
    QCOMPARE(result.report.clamped, plain.report.clamped);
    QCOMPARE(result.report.unsupportedKinds, plain.report.unsupportedKinds);
}

void TestDxfGeometry::hugeArraysAreToldExactly_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("count");
    // Each row fills the drawing to its limit: one is enough for the arithmetic.
    QTest::newRow("2147483647 by 2147483647") << "2147483647" << 2147483647;
    // Beyond 32 bits dxflib keeps the low bits (4294967301 would be 5): read
    // as the largest count a drawing holds, and told.
    QTest::newRow("4294967301 by 4294967301") << "4294967301" << 2147483647;
}

// Every cell of an array of references that is not drawn is told: the
// cells drawn and the cells told make the whole array.
void TestDxfGeometry::hugeArraysAreToldExactly()
{
    QFETCH(QString, written);
    QFETCH(int, count);
    const DxfImport::Result result = open(m_counted.filePath(QStringLiteral("MINSERT %1.dxf").arg(written)));
    QVERIFY2(result.ok, qPrintable(result.error));
    int cellsDrawn = 0;
    for (QGraphicsItem *item : m_handler->items()) {
        auto *line = dynamic_cast<QLineItem *>(item);
        cellsDrawn += line && line->line().length() < 2;
    }
    QVERIFY(cellsDrawn > 0);
    // Bounded by what references may add: a file of a few hundred bytes
    // costs the window no more items than that.
    QVERIFY(m_handler->items().size() <= ReadDXFValues::referenceLimit + 10);
    // A cell counts once toward that bound, not once for itself and once for its line.
    QCOMPARE(cellsDrawn, ReadDXFValues::referenceLimit);
    QCOMPARE(result.report.referencesCut, qint64(count) * count - cellsDrawn);
    QCOMPARE(result.report.numbersBounded, written == QString::number(count) ? 0 : 2);
    const QString told = DxfImport::reportText(result.report);
    QVERIFY2(told.contains(QStringLiteral(": %1.").arg(result.report.referencesCut)), qPrintable(told));
}

// 70,000 circles, each in its own object coordinate system, all nearly
// (0, 0, -1): every one is mirrored to the left of the Y axis.
void TestDxfGeometry::everyExtrusionDirectionIsKept()
{
    constexpr int count = 70000;
    QByteArray entities;
    entities.reserve(count * 80);
    for (int i = 0; i < count; ++i)
        entities += circle(10 + i % 100, i / 100, 0.4) + "210\n" + QByteArray::number((i + 1) * 1e-9, 'g', 17) +
                    "\n220\n0\n230\n-1\n";
    const DxfImport::Result result = open(write(m_dir->path(), QStringLiteral("directions.dxf"), drawing(entities)));
    QVERIFY2(result.ok, qPrintable(result.error));
    const Drawn drawn = overlayGeometry(*m_handler);
    QCOMPARE(drawn.curves.size(), count);
    const int unmirrored = int(std::count_if(drawn.curves.cbegin(), drawn.curves.cend(),
                                             [](const DxfEllipse &e) { return e.centre.x() > -9; }));
    QCOMPARE(unmirrored, 0);
}

QTEST_MAIN(TestDxfGeometry)
#include "tst_dxfgeometry.moc"
