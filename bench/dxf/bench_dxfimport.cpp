// A drawing of 100,000 lines (about 12 MB) as a drafting program writes
// it: read into the overlay beside dxflib's bare parse of the same file
// into a creation interface that does nothing (the floor); opened in the DXF
// window up to the drawing painted, and one of 800,001 lines too, with the
// longest stretch the window's thread spent away from its events; one repaint of it at full view beside the
// same lines painted as one path in a bare view, and the same repaint when
// every item is painted again (the view's kept picture dropped); a full
// repaint after a zoom step beside the bare view zoomed alike, with one pen
// and with a drawing whose every line has a colour other than the line
// before it (painted bare one line and one pen at a time); and a drawing of
// 70,000 circles, each in an object coordinate system of its own (extrusion
// directions near (0, 0, -1)), read beside its bare parse; and a drawing of
// 2,000 texts of 4,000 characters (8 MB), its texts written with format codes
// that lack their ';' and written as plain letters: read beside the window
// and opened in it up to the drawing painted, beside dxflib's bare parse of
// the same file, with the plain text of one such text of codes beside one
// of letters. The ratios are printed last.
#include "dxf/DXFGraphicsView.h"
#include "dxf/DXFScene.h"
#include "dxf/DXFSceneHandler.h"
#include "dxf/DxfImport.h"
#include "dxf/DxfItemMaker.h"
#include "dxf/DxfPalette.h"
#include "dxf/DxfStrokeBatch.h"
#include "dxf/DxfText.h"
#include "dxf/DxfWindow.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <benchmark/benchmark.h>

#include <limits>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGraphicsItemGroup>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <map>
#include <memory>

namespace {

constexpr int lineCount = 100000;
const QSize windowSize(1600, 900);

struct DoNothing : DL_CreationAdapter
{
};

// dxflib's bare parse of a file into a creation interface that does nothing: the floor.
void parseBare(benchmark::State &state, const QString &file)
{
    const std::string path = file.toStdString();
    for (auto _ : state) {
        DoNothing nothing;
        DL_Dxf dxf;
        benchmark::DoNotOptimize(dxf.in(path, &nothing));
    }
}

// A drawing's text written once for all the runs.
void writeOnce(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

struct Line
{
    double x1, y1, x2, y2;
};

const std::vector<Line> &lines()
{
    static const std::vector<Line> all = [] {
        std::vector<Line> made;
        made.reserve(lineCount);
        quint64 seed = 12345;
        const auto next = [&seed] {
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            return double(seed >> 11) / double(1ULL << 53);
        };
        for (int i = 0; i < lineCount; ++i) {
            const double x = next() * 1000;
            const double y = next() * 700;
            made.push_back({x, y, x + next() * 10 - 5, y + next() * 10 - 5});
        }
        return made;
    }();
    return all;
}

// The drawing's pens: white throughout, or a colour for each line other
// than the one of the line before (colour numbers 1 to 254, far apart in turn).
enum Pens { OnePen, PenPerLine };

int colourIndex(Pens pens, int line)
{
    return pens == OnePen ? 7 : 1 + (line * 97) % 254;
}

QString drawingPath(Pens pens = OnePen)
{
    static QTemporaryDir dir;
    static const QString paths[] = {dir.path() + QStringLiteral("/generated.dxf"),
                                    dir.path() + QStringLiteral("/generated-pens.dxf")};
    const QString &p = paths[pens];
    if (!QFile::exists(p)) {
        QByteArray bytes("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n");
        int handle = 0x100;
        for (const Line &l : lines()) {
            const int index = handle - 0x100;
            bytes += "0\nLINE\n5\n" + QByteArray::number(handle++, 16).toUpper() + "\n100\nAcDbEntity\n8\n0\n62\n" +
                     QByteArray::number(colourIndex(pens, index)) + "\n100\nAcDbLine\n10\n" +
                     QByteArray::number(l.x1, 'f', 8) +
                     "\n20\n" + QByteArray::number(l.y1, 'f', 8) + "\n30\n0.0\n11\n" +
                     QByteArray::number(l.x2, 'f', 8) + "\n21\n" + QByteArray::number(l.y2, 'f', 8) +
                     "\n31\n0.0\n";
        }
        bytes += "0\nENDSEC\n0\nEOF\n";
        writeOnce(p, bytes);
    }
    return p;
}

constexpr int directionCount = 70000;

QString directionsPath()
{
    static QTemporaryDir dir;
    static const QString p = dir.path() + QStringLiteral("/directions.dxf");
    if (!QFile::exists(p)) {
        QByteArray bytes("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n");
        for (int i = 0; i < directionCount; ++i) {
            bytes += "0\nCIRCLE\n100\nAcDbEntity\n8\n0\n100\nAcDbCircle\n10\n" + QByteArray::number(10 + i % 100) +
                     "\n20\n" + QByteArray::number(i / 100) + "\n30\n0\n40\n0.4\n210\n" +
                     QByteArray::number(double(i + 1) * 1e-9, 'g', 17) + "\n220\n0\n230\n-1\n";
        }
        bytes += "0\nENDSEC\n0\nEOF\n";
        writeOnce(p, bytes);
    }
    return p;
}

void bareParseDirections(benchmark::State &state)
{
    parseBare(state, directionsPath());
}

void readDirections(benchmark::State &state)
{
    const QString path = directionsPath();
    QGraphicsScene imageScene(0, 0, 1920, 1080);
    for (auto _ : state) {
        auto *handler = new DXFSceneHandler(&imageScene, nullptr);
        const DxfImport::Result result = DxfImport::read(*handler, path, imageScene.sceneRect(), 0.98);
        state.PauseTiming();
        if (!result.ok || handler->items().size() != directionCount)
            state.SkipWithError("the drawing was not read whole");
        delete handler;
        state.ResumeTiming();
    }
}

void bareParse(benchmark::State &state)
{
    parseBare(state, drawingPath());
    state.counters["MB"] = double(QFile(drawingPath()).size()) / 1e6;
}

void readDrawing(benchmark::State &state)
{
    const QString path = drawingPath();
    QGraphicsScene imageScene(0, 0, 1920, 1080);
    for (auto _ : state) {
        auto *handler = new DXFSceneHandler(&imageScene, nullptr);
        const DxfImport::Result result = DxfImport::read(*handler, path, imageScene.sceneRect(), 0.98);
        state.PauseTiming();
        if (!result.ok || handler->items().size() != lineCount)
            state.SkipWithError("the drawing was not read whole");
        delete handler;
        state.ResumeTiming();
    }
}

// What the benchmarks show, closed before the application ends: a window
// left to the static destructors crashed on its way out.
struct Shown
{
    std::unique_ptr<DxfWindow> window;
    std::unique_ptr<QGraphicsScene> bareScenes[2];
    std::unique_ptr<QGraphicsView> bareViews[2];
    std::unique_ptr<QGraphicsScene> clickScene;
    std::unique_ptr<QGraphicsView> clickView;

    void close()
    {
        clickView.reset();
        clickScene.reset();
        for (int i = 0; i < 2; ++i) {
            bareViews[i].reset();
            bareScenes[i].reset();
        }
        window.reset();
    }
};

Shown &shown()
{
    static Shown all;
    return all;
}

DxfWindow &window()
{
    std::unique_ptr<DxfWindow> &w = shown().window;
    if (!w) {
        w = std::make_unique<DxfWindow>(nullptr, 0.01, QStringLiteral("mm"));
        w->resize(windowSize);
        w->show();
        QApplication::processEvents();
    }
    return *w;
}

// The window with the drawing read and fitted to the view, painted once.
// Reads a drawing into the window as the open command does, beside it: true once it is in.
bool openDrawing(DxfWindow &w, const QString &path)
{
    bool opened = false;
    QEventLoop wait;
    const QMetaObject::Connection done = QObject::connect(&w, &DxfWindow::drawingRead, &wait, [&](bool read) {
        opened = read;
        wait.quit();
    });
    w.readDXFFile(path);
    if (w.isReadingDrawing())
        wait.exec();
    QObject::disconnect(done);
    return opened;
}

DxfWindow &drawingAtFullView(benchmark::State &state, Pens pens = OnePen)
{
    DxfWindow &w = window();
    w.removeDXFFile();
    if (!openDrawing(w, drawingPath(pens)))
        state.SkipWithError("the drawing was not read");
    w.resetDXFView();
    w.setFormat(true);
    // A repaint here paints the whole drawing at once: its cost, not a part of it.
    if (w.overlay())
        w.overlay()->view()->setStrokesPartTime(std::numeric_limits<int>::max());
    QApplication::processEvents();
    w.view()->viewport()->repaint();
    return w;
}

// What the window paints a part at a time between its events, painted to the last part.
void paintToTheEnd(DxfWindow &w)
{
    w.repaint();
    QApplication::processEvents();
    while (w.overlay() && w.overlay()->view()->strokesPending())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// From the open command to the drawing painted in the window.
void openAndPaint(benchmark::State &state, const QString &path)
{
    DxfWindow &w = window();
    for (auto _ : state) {
        if (!openDrawing(w, path))
            state.SkipWithError("the drawing was not read");
        w.resetDXFView();
        w.setFormat(true);
        paintToTheEnd(w);
        state.PauseTiming();
        w.removeDXFFile();
        w.addDummyDXF();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void openToPainted(benchmark::State &state)
{
    openAndPaint(state, drawingPath());
}

// A drawing of 800,001 lines with handles (about 100 MB), as the largest
// drawings users open: its bare parse, and its open in the window up to the
// drawing painted, with the longest time the window's thread went without
// looking at its events (a timer asks every 5 ms) as the counter longest_ms.
constexpr int largeLineCount = 800001;

QString largeDrawingPath()
{
    static QTemporaryDir dir;
    static const QString p = dir.path() + QStringLiteral("/large.dxf");
    if (!QFile::exists(p)) {
        QFile file(p);
        file.open(QIODevice::WriteOnly);
        QByteArray bytes("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n");
        for (int i = 0; i < largeLineCount; ++i) {
            const double x = (i % 1000) * 1.25;
            const double y = (i / 1000) * 1.25;
            bytes += "0\nLINE\n5\n" + QByteArray::number(0x30 + i, 16).toUpper() +
                     "\n330\n1F\n100\nAcDbEntity\n8\n0\n100\nAcDbLine\n10\n" + QByteArray::number(x, 'f', 4) +
                     "\n20\n" + QByteArray::number(y, 'f', 4) + "\n30\n0.0\n11\n" +
                     QByteArray::number(x + 1, 'f', 4) + "\n21\n" + QByteArray::number(y + 0.75, 'f', 4) +
                     "\n31\n0.0\n";
            if (bytes.size() > (1 << 22)) {
                file.write(bytes);
                bytes.clear();
            }
        }
        bytes += "0\nENDSEC\n0\nEOF\n";
        file.write(bytes);
    }
    return p;
}

void bareParseLarge(benchmark::State &state)
{
    parseBare(state, largeDrawingPath());
}

void openLargeToPainted(benchmark::State &state)
{
    DxfWindow &w = window();
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer ask;
    ask.setInterval(5);
    QObject::connect(&ask, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = qMax(longest, now - last);
        last = now;
    });
    qint64 longestOfAll = 0;
    for (auto _ : state) {
        clock.start();
        last = 0;
        longest = 0;
        ask.start();
        if (!openDrawing(w, largeDrawingPath()))
            state.SkipWithError("the drawing was not read");
        w.resetDXFView();
        w.setFormat(true);
        paintToTheEnd(w);
        ask.stop();
        longestOfAll = qMax(longestOfAll, qMax(longest, clock.elapsed() - last));
        state.PauseTiming();
        w.removeDXFFile();
        w.addDummyDXF();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["longest_ms"] = double(longestOfAll);
}

// The drawing of long texts: 2,000 MTEXTs of 4,000 characters, with codes
// ("\\Wabc": a code without the ';' that ends its value) or as letters.
enum Texts { PlainTexts, TextsOfCodes };
constexpr int textCount = 2000;

// Each text of the drawing its own (a number first): no two are laid out alike.
QString textBody(Texts texts, int number = 0)
{
    return QString::number(number).rightJustified(5, QLatin1Char('0')) +
           QString(texts == TextsOfCodes ? QStringLiteral("\\Wabc") : QStringLiteral("abcde")).repeated(799);
}

QString textsPath(Texts texts)
{
    static QTemporaryDir dir;
    static const QString paths[] = {dir.path() + QStringLiteral("/texts.dxf"),
                                    dir.path() + QStringLiteral("/codes.dxf")};
    const QString &p = paths[texts];
    if (!QFile::exists(p)) {
        QByteArray bytes("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1024\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n");
        for (int i = 0; i < textCount; ++i) {
            const QByteArray body = textBody(texts, i).toLatin1();
            bytes += "0\nMTEXT\n5\n" + QByteArray::number(0x100 + i, 16).toUpper() +
                     "\n100\nAcDbEntity\n8\n0\n100\nAcDbMText\n10\n" + QByteArray::number(i % 50 * 100) + "\n20\n" +
                     QByteArray::number(i / 50 * 20) + "\n30\n0\n40\n2.5\n41\n80\n71\n1\n";
            // In chunks of 250 characters, as writers cut long texts.
            for (int at = 0; at + 250 < body.size(); at += 250)
                bytes += "3\n" + body.mid(at, 250) + "\n";
            bytes += "1\n" + body.mid((body.size() - 1) / 250 * 250) + "\n";
        }
        bytes += "0\nENDSEC\n0\nEOF\n";
        writeOnce(p, bytes);
    }
    return p;
}

void bareParseTexts(benchmark::State &state)
{
    parseBare(state, textsPath(Texts(state.range(0))));
}

// The reading beside the window: the file read, measured, its items made.
void readTexts(benchmark::State &state)
{
    const QString path = textsPath(Texts(state.range(0)));
    QGraphicsScene imageScene(0, 0, 1920, 1080);
    DXFSceneHandler handler(&imageScene, nullptr);
    for (auto _ : state) {
        DxfItemMaker maker(handler);
        const DxfImport::Prepared prepared = DxfImport::prepare(maker, path, imageScene.sceneRect(), 0.98);
        if (!prepared.ok || prepared.items.size() != size_t(textCount))
            state.SkipWithError("the drawing was not read whole");
    }
}

void openTextsToPainted(benchmark::State &state)
{
    openAndPaint(state, textsPath(Texts(state.range(0))));
}

// The plain text of one text: of codes without their ';', or of letters.
void plainText(benchmark::State &state)
{
    const QString body = textBody(Texts(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(DxfText::plain(body));
}

// One repaint at full view: repaintDrawing/0 as the window repaints (with
// the overlay's kept picture), repaintDrawing/1 with every item painted again.
void repaintDrawing(benchmark::State &state)
{
    const bool everyItem = state.range(0) != 0;
    DxfWindow &w = drawingAtFullView(state);
    for (auto _ : state) {
        if (everyItem)
            w.overlay()->view()->invalidateDrawingCache();
        w.view()->viewport()->repaint();
    }
    w.removeDXFFile();
    w.addDummyDXF();
}

// The floor for painting one pen: the same lines as one path, same pen.
QGraphicsItem *onePath()
{
    QPainterPath path;
    for (const Line &l : lines()) {
        path.moveTo(l.x1, l.y1);
        path.lineTo(l.x2, l.y2);
    }
    QPen pen(Qt::white, 2);
    pen.setCosmetic(true);
    auto *item = new QGraphicsPathItem(path);
    item->setPen(pen);
    return item;
}

// The floor for a pen changing every line: each line drawn by itself with
// its own pen, the pens made beforehand, as the drawing's colours give them.
class PenPerLineItem : public QGraphicsItem
{
public:
    PenPerLineItem()
    {
        for (int i = 0; i < 256; ++i) {
            QPen pen(QBrush(DxfPalette::color(i)), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
            pen.setCosmetic(true);
            m_pens.push_back(pen);
        }
        QPainterPath path;
        for (const Line &l : lines()) {
            path.moveTo(l.x1, l.y1);
            path.lineTo(l.x2, l.y2);
        }
        m_bounds = path.controlPointRect().adjusted(-5, -5, 5, 5);
    }

    QRectF boundingRect() const override { return m_bounds; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        const std::vector<Line> &all = lines();
        for (size_t i = 0; i < all.size(); ++i) {
            painter->setPen(m_pens[size_t(colourIndex(PenPerLine, int(i)))]);
            painter->drawLine(QLineF(all[i].x1, all[i].y1, all[i].x2, all[i].y2));
        }
    }

private:
    std::vector<QPen> m_pens;
    QRectF m_bounds;
};

// A bare view of the overlay's size showing the lines, fitted as the
// drawing is: one path of one pen, or a pen for each line turned upright
// the way the window shows a drawing.
QGraphicsView &bareView(Pens pens = OnePen)
{
    std::unique_ptr<QGraphicsView> &shownView = shown().bareViews[pens];
    if (!shownView) {
        auto &scene = shown().bareScenes[pens];
        scene = std::make_unique<QGraphicsScene>();
        QGraphicsItem *item = pens == OnePen ? onePath() : new PenPerLineItem;
        scene->addItem(item);
        auto view = std::make_unique<QGraphicsView>(scene.get());
        view->setRenderHint(QPainter::Antialiasing);
        view->resize(window().view()->viewport()->size());
        view->show();
        if (pens == PenPerLine)
            view->scale(1, -1);
        view->fitInView(item->boundingRect(), Qt::KeepAspectRatio);
        QApplication::processEvents();
        shownView = std::move(view);
    }
    return *shownView;
}

void repaintBarePath(benchmark::State &state)
{
    QGraphicsView &view = bareView();
    for (auto _ : state)
        view.viewport()->repaint();
}

// A full repaint after a zoom step, at full view: the window zooms out a
// step and back in, turn about, and each repaint draws the whole drawing
// again at its new size. repaintAfterZoom/0 with one pen, /1 with a pen for
// each line other than the one before.
void repaintAfterZoom(benchmark::State &state)
{
    DxfWindow &w = drawingAtFullView(state, Pens(state.range(0)));
    bool out = false;
    for (auto _ : state) {
        if (out)
            w.zoomIn();
        else
            w.zoomOut();
        out = !out;
        w.view()->viewport()->repaint();
    }
    const DxfStrokeBatch::Painted painted = w.overlay()->strokes().lastPaint();
    state.counters["strokes"] = painted.strokes;
    state.counters["merged"] = painted.merged;
    state.counters["runs"] = painted.runs;
    w.removeDXFFile();
    w.addDummyDXF();
}

// The same zoom steps in the bare view, by the window's step from its fit.
void bareRepaintAfterZoom(benchmark::State &state)
{
    QGraphicsView &view = bareView(Pens(state.range(0)));
    const QTransform fitted = view.transform();
    const double step = double(window().zoomPercent() - 10) / window().zoomPercent();
    const QTransform smaller = fitted * QTransform::fromScale(step, step);
    bool out = false;
    for (auto _ : state) {
        view.setTransform(out ? fitted : smaller);
        out = !out;
        view.viewport()->repaint();
    }
    view.setTransform(fitted);
}

// The line clicked: one near the middle of the drawing, long enough to be
// hit at its middle.
QPointF clickedPoint()
{
    for (size_t i = lines().size() / 2; i < lines().size(); ++i) {
        const Line &l = lines()[i];
        if (QLineF(l.x1, l.y1, l.x2, l.y2).length() > 6)
            return QPointF(l.x1 + l.x2, l.y1 + l.y2) / 2;
    }
    return QPointF(500, 350);
}

// Press, let the window paint, release, let it paint; whileDown looks at
// what the press chose.
template <typename Look>
void click(QWidget *viewport, const QPoint &at, const Look &whileDown)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    whileDown();
    QApplication::processEvents();
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
    QApplication::processEvents();
}

// A left click on one line at full view, through the window's view as the
// user clicks: the item under the cursor is chosen and shown chosen while
// the button is down, and let go on release.
void clickLine(benchmark::State &state)
{
    DxfWindow &w = drawingAtFullView(state);
    // From a viewport pixel to the drawing's units the way is affine: turned round from three pixels.
    DXFScene *overlay = w.overlay();
    const auto drawingPoint = [&](const QPoint &pixel) {
        return overlay->itemGroup()->mapFromScene(overlay->toInnerScene(w.view()->mapToScene(pixel)));
    };
    const QPointF origin = drawingPoint(QPoint(0, 0));
    const QPointF across = (drawingPoint(QPoint(1000, 0)) - origin) / 1000;
    const QPointF down = (drawingPoint(QPoint(0, 1000)) - origin) / 1000;
    const QTransform toDrawing(across.x(), across.y(), down.x(), down.y(), origin.x(), origin.y());
    const QPoint at = toDrawing.inverted().map(clickedPoint()).toPoint();
    QWidget *viewport = w.view()->viewport();
    int chosen = 0;
    for (auto _ : state)
        click(viewport, at, [&] { chosen += overlay->selection().size(); });
    if (chosen != int(state.iterations()))
        state.SkipWithError("the click chose no line");
    w.removeDXFFile();
    w.addDummyDXF();
}

// The floor: the same click in a bare view of the same lines as plain,
// selectable line items in Qt's own index, fitted alike; Qt picks the
// topmost whose shape is under the cursor and shows it selected until
// the selection is cleared.
void bareClickLine(benchmark::State &state)
{
    std::unique_ptr<QGraphicsView> &view = shown().clickView;
    if (!view) {
        auto &scene = shown().clickScene;
        scene = std::make_unique<QGraphicsScene>();
        QPen pen(Qt::white, 2);
        pen.setCosmetic(true);
        for (const Line &l : lines()) {
            auto *item = scene->addLine(l.x1, l.y1, l.x2, l.y2, pen);
            item->setFlag(QGraphicsItem::ItemIsSelectable);
        }
        auto v = std::make_unique<QGraphicsView>(scene.get());
        v->setRenderHint(QPainter::Antialiasing);
        v->resize(window().view()->viewport()->size());
        v->show();
        v->scale(1, -1);
        v->fitInView(scene->itemsBoundingRect(), Qt::KeepAspectRatio);
        QApplication::processEvents();
        v->viewport()->repaint();
        view = std::move(v);
    }
    QGraphicsScene &scene = *shown().clickScene;
    const QPoint at = view->mapFromScene(clickedPoint());
    int chosen = 0;
    for (auto _ : state) {
        click(view->viewport(), at, [&] { chosen += scene.selectedItems().size(); });
        // Let go, as the window lets go of its item on release.
        scene.clearSelection();
        QApplication::processEvents();
    }
    if (chosen != int(state.iterations()))
        state.SkipWithError("the click chose no line");
}

// The console lines, then each figure against its floor.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            // With repetitions, the median of each.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_medians[run.run_name.str()] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
            else if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                m_times[run.benchmark_name()] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const std::pair<const char *, const char *> pairs[] = {{"readDrawing", "bareParse"},
                                                               {"openToPainted", "bareParse"},
                                                               {"openLargeToPainted", "bareParseLarge"},
                                                               {"repaintDrawing/0", "repaintBarePath"},
                                                               {"repaintDrawing/1", "repaintBarePath"},
                                                               {"repaintAfterZoom/0", "bareRepaintAfterZoom/0"},
                                                               {"repaintAfterZoom/1", "bareRepaintAfterZoom/1"},
                                                               {"clickLine", "bareClickLine"},
                                                               {"readDirections", "bareParseDirections"},
                                                               {"readTexts/0", "bareParseTexts/0"},
                                                               {"readTexts/1", "bareParseTexts/1"},
                                                               {"readTexts/1", "readTexts/0"},
                                                               {"openTextsToPainted/0", "bareParseTexts/0"},
                                                               {"openTextsToPainted/1", "openTextsToPainted/0"},
                                                               {"plainText/1", "plainText/0"}};
        for (const auto &pair : pairs) {
            const Times figure = find(pair.first);
            const Times floor = find(pair.second);
            // Processor time too: on a busy machine the wall clock counts the waits of both.
            if (figure.real > 0 && floor.real > 0 && floor.cpu > 0)
                std::printf("%-20s against %-22s %.2f (processor time %.2f)\n", pair.first, pair.second,
                            figure.real / floor.real, figure.cpu / floor.cpu);
        }
    }

private:
    struct Times
    {
        double real = 0;
        double cpu = 0;
    };

    Times find(const std::string &prefix) const
    {
        for (const auto &entry : m_medians)
            if (entry.first.compare(0, prefix.size(), prefix) == 0)
                return entry.second;
        for (const auto &entry : m_times)
            if (entry.first.compare(0, prefix.size(), prefix) == 0)
                return entry.second;
        return {};
    }

    std::map<std::string, Times> m_times;
    std::map<std::string, Times> m_medians;
};

} // namespace

BENCHMARK(bareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(readDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(openToPainted)->Unit(benchmark::kMillisecond);
BENCHMARK(bareParseLarge)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(openLargeToPainted)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(repaintDrawing)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(repaintBarePath)->Unit(benchmark::kMillisecond);
BENCHMARK(repaintAfterZoom)->Arg(OnePen)->Arg(PenPerLine)->Unit(benchmark::kMillisecond);
BENCHMARK(bareRepaintAfterZoom)->Arg(OnePen)->Arg(PenPerLine)->Unit(benchmark::kMillisecond);
BENCHMARK(clickLine)->Unit(benchmark::kMillisecond);
BENCHMARK(bareClickLine)->Unit(benchmark::kMillisecond);
BENCHMARK(bareParseDirections)->Unit(benchmark::kMillisecond);
BENCHMARK(readDirections)->Unit(benchmark::kMillisecond);
BENCHMARK(bareParseTexts)->Arg(PlainTexts)->Arg(TextsOfCodes)->Unit(benchmark::kMillisecond);
BENCHMARK(readTexts)->Arg(PlainTexts)->Arg(TextsOfCodes)->Unit(benchmark::kMillisecond);
BENCHMARK(openTextsToPainted)->Arg(PlainTexts)->Arg(TextsOfCodes)->Unit(benchmark::kMillisecond);
BENCHMARK(plainText)->Arg(PlainTexts)->Arg(TextsOfCodes)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    drawingPath(OnePen);
    drawingPath(PenPerLine);
    largeDrawingPath();
    directionsPath();
    textsPath(PlainTexts);
    textsPath(TextsOfCodes);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    shown().close();
    return 0;
}
