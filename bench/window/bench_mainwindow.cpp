// The main window as the user has it: started, shown, a frozen 1080p picture
// on display, its table and settings on disk. Among 1,000 or 10,000 items of
// every kind (built directly on the scene, the table filled once after):
//  - gesture: one new item drawn through the view (a line, a polygon, a
//    counting mark) or a hover move, with the repaint that follows it; the
//    new item is undone outside the timing, the next gesture drops it.
//    Argument "kind": 0 line, 1 polygon, 2 counting mark, 3 hover move,
//    4 to 12 the other tools (ticked line, circle by radius, circle and
//    angle by three points, curve, free form, free line, ellipse, arrow),
//    13 a line dragged across the area that holds the items (per move),
//    14 a curve drawn over the items in many short moves (per gesture).
//    Counters: the view's paints per gesture, the pixels they cover, and
//    the pixels of their bounding boxes ("span": the view looks for the
//    items to paint there, so a corner repainted with the gesture costs all
//    the items in between), and "parts": the parts of the items already
//    there (and the picture) that the view paints again in one gesture.
//  - stillPaint: the reference, the whole view painted again with the same
//    items and nothing changed.
//  - load: the same pictures read from the file with their keys, nothing shown.
//  - storedTableSizing: the rows of a 10,000-row stored table sized to their
//    contents, Qt's sizing beside the window's.
//  - reopen: a JPEG, PNG or TIFF saved with no, 1,000 or 10,000 table rows
//    opened again, beside the plain decode of the same picture without keys
//    (Qt's reader for JPEG and PNG, OpenCV's for TIFF), into reused memory
//    and into memory fresh from the system; "faults" counts the page faults
//    of a decode or a load.
//    Argument "format": 0 JPEG, 1 PNG, 2 TIFF. reopenTableShown: the same
//    with the table's dock shown; showTableAfterReopen: showing the dock
//    after the JPEG opened with it hidden.
//  - reopenBesideDecode: the reopen of 10,000 rows and the plain decode
//    taken in turns in one benchmark, with their medians, spread and ratio.
// At the end the cost at 10,000 against 1,000 is printed for each.
#include "capture/BrelvantaViewScrollArea.h"
#include "formats/ImageTextKeys.h"
#include "formats/PictureFile.h"
#include "items/MeasurementAction.h"
#include "items/MeasurementShared.h"
#include "platform/SettingsLocation.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/BrelvantaViewHandler.h"
#include "scene/MeasurementTable.h"
#include "scene/MeasurementTableView.h"
#include "scene/PictureTableKeys.h"
#include "widgets/Prompt.h"
#include "window/MainWindowCameraControls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QGraphicsItem>
#include <QGraphicsSceneMouseEvent>
#include <QImageReader>
#include <QImageWriter>
#include <QPaintEvent>
#include <QTemporaryDir>

#include "ScaleRatioReporter.h"
#include "WindowBenchWorld.h"

#include <benchmark/benchmark.h>
#include <opencv2/imgcodecs.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <malloc.h>
#include <map>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

using Window = MainWindowCameraControls;

constexpr int smallCount = 1000;
constexpr int largeCount = 10000;
constexpr int pictureWidth = 1920;
constexpr int pictureHeight = 1080;

using bench::World;
using bench::openAndSettle;

World *world = nullptr;

QImage picture() { return bench::picture(pictureWidth, pictureHeight); }

ImageTextKeys::Description description()
{
    ImageTextKeys::Description d;
    d.device = QStringLiteral("Bench");
    d.frameWidth = pictureWidth;
    d.frameHeight = pictureHeight;
    d.magnification = QStringLiteral("No Magnification");
    d.calibration = 0.01;
    d.unit = QStringLiteral("mm");
    return d;
}

const char *const suffixes[] = {"jpg", "png", "tif"};

// A picture as the program saves it, with the given number of table rows.
QString savedPicture(int rows, int format)
{
    const QString path = world->path(QStringLiteral("rows-%1.%2").arg(rows).arg(QLatin1String(suffixes[format])));
    if (QFile::exists(path))
        return path;
    MeasurementTableView table;
    table.setRowCount(rows);
    for (int r = 0; r < rows; ++r)
        MeasurementTable::setRow(&table, r,
                                 MeasurementRow(QStringLiteral("L%1").arg(r + 1), QStringLiteral("Length"),
                                                0.5 + r * 0.01, QStringLiteral("mm")));
    if (format == 2) {
        QString error;
        if (!PictureFile::save(picture(), path, &error, PictureTableKeys::savedKeys(description(), table.rows())))
            qFatal("cannot write %s: %s", qPrintable(path), qPrintable(error));
        return path;
    }
    QImageWriter writer(path, format == 0 ? "jpeg" : "png");
    PictureTableKeys::saveTable(writer, description(), table.rows());
    if (!writer.write(picture()))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The same picture without any key.
QString plainPicture(int format)
{
    const QString path = world->path(QStringLiteral("plain.%1").arg(QLatin1String(suffixes[format])));
    QString error;
    if (!QFile::exists(path) && !(format == 2 ? PictureFile::save(picture(), path, &error)
                                              : picture().save(path, format == 0 ? "jpeg" : "png")))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// What the picture view paints: the paint events and the pixels they cover.
class PaintCounter : public QObject
{
public:
    long paints = 0;
    double area = 0;
    double span = 0;
    // Those of the latest gesture.
    QList<QRegion> regions;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            const QRegion &region = static_cast<QPaintEvent *>(event)->region();
            for (const QRect &r : region)
                area += double(r.width()) * r.height();
            span += double(region.boundingRect().width()) * region.boundingRect().height();
            regions << region;
        }
        return false;
    }
};

// The shown parts of items that the view paints in the regions: those whose
// box, widened by the 2 pixels the view adds, meets a region; one count for
// each region a part is painted in.
double partsPainted(const QGraphicsView *view, const QList<QRegion> &regions)
{
    long parts = 0;
    for (const QRegion &region : regions) {
        const QRectF area = view->mapToScene(region.boundingRect()).boundingRect();
        for (const QGraphicsItem *item : view->scene()->items(area)) {
            if (!item->isVisible() || (item->flags() & QGraphicsItem::ItemHasNoContents))
                continue;
            const QRect box = view->mapFromScene(item->sceneBoundingRect()).boundingRect();
            if (region.intersects(box.adjusted(-2, -2, 2, 2)))
                ++parts;
        }
    }
    return double(parts);
}

using bench::sceneClick;
using bench::sceneMouse;
using bench::settle;

// Item i of the scene, in its own small cell of the picture. 10,000 cells
// end at y = 897, leaving the band the gestures are drawn in free of items
// (with their labels) at both sizes: what is measured is the item count,
// not how many items lie under the new one.
constexpr double cell = 13.0;
constexpr int columns = 146;

// The mouse on the picture, at picture points: straight to the scene (the
// fixture) or through the view (the gestures measured).
enum class Press { Down, Move, Up, Double };
using Mouse = std::function<void(Press, QPointF)>;

constexpr int tools[] = {SIMPLE_LINE_ACTION, LINE_ACTION,     CIRCLEBR_ACTION, CIRCLE3P_ACTION,
                         ANGLE3P_ACTION,     CURVE_ACTION,    FREEFORM_ACTION, POLYGON_ACTION,
                         FREELINE_ACTION,    ELLIPSE_ACTION,  ARROW_ACTION,    COUNT_ACTION};

// One item of the tool, drawn in a square of 60 units (at gives the point);
// chosen() puts the tool back after each click of a three-point item.
void drawTool(int tool, const std::function<QPointF(double, double)> &at, const Mouse &mouse,
              const std::function<void()> &chosen)
{
    const auto drag = [&](QPointF from, QList<QPointF> through) {
        mouse(Press::Down, from);
        for (const QPointF p : through)
            mouse(Press::Move, p);
        mouse(Press::Up, through.last());
    };
    const auto click = [&](QPointF p) {
        mouse(Press::Down, p);
        mouse(Press::Up, p);
    };
    switch (tool) {
    case LINE_ACTION:
        drag(at(5, 5), {at(45, 5)});
        click(at(25, 15));
        break;
    case CIRCLEBR_ACTION:
        drag(at(50, 30), {at(30, 30)});
        break;
    case CIRCLE3P_ACTION:
    case ANGLE3P_ACTION:
        for (const QPointF p : {at(10, 30), at(30, 10), at(50, 30)}) {
            click(p);
            chosen();
        }
        break;
    case CURVE_ACTION:
    case FREEFORM_ACTION:
        drag(at(5, 5), {at(20, 8), at(40, 15), at(45, 40), at(10, 45)});
        break;
    case POLYGON_ACTION:
    case FREELINE_ACTION:
        for (const QPointF p : {at(5, 5), at(45, 5), at(45, 45), at(5, 45)})
            click(p);
        mouse(Press::Double, at(5, 45));
        mouse(Press::Up, at(5, 45));
        break;
    case COUNT_ACTION:
        click(at(30, 30));
        break;
    default:
        drag(at(5, 5), {at(25, 25), at(45, 45)});
        break;
    }
}

void buildItem(Window &w, int i)
{
    BrelvantaMeasurementsHandler *scene = w.measurementScene;
    const QPointF o(cell * (i % columns), cell * (i / columns));
    const int tool = tools[i % 12];
    w.sceneData.currentTool = tool;
    // The first category is left to the gesture, so that its count is the
    // newest item and the undo after it takes the mark away again.
    if (tool == COUNT_ACTION)
        w.countingButtons->button(1 + (i / 12) % 5)->setChecked(true);
    drawTool(
        tool, [o](double x, double y) { return o + QPointF(x, y) * (cell / 60.0); },
        [scene](Press press, QPointF p) {
            static const QEvent::Type types[] = {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseMove,
                                                 QEvent::GraphicsSceneMouseRelease,
                                                 QEvent::GraphicsSceneMouseDoubleClick};
            const bool held = press == Press::Down || press == Press::Move || press == Press::Double;
            sceneMouse(scene, types[int(press)], p, held ? Qt::LeftButton : Qt::NoButton);
        },
        [&w, tool] { w.sceneData.currentTool = tool; });
}

struct Shown
{
    std::unique_ptr<Window> window;
    int items = -1;

    Shown()
    {
        window = std::make_unique<Window>();
        window->readSettings();
        window->initializeBrelvantaSoftware();
        window->resize(1600, 1000);
        window->show();
        settle();
        window->sceneData.saved = true;
        QImage key = picture();
        QImageWriter writer(world->path(QStringLiteral("frozen.jpg")), "jpeg");
        ImageTextKeys::writeDescription(writer, description());
        writer.write(key);
        openAndSettle(*window, world->path(QStringLiteral("frozen.jpg")));
        // The picture's area the user has on a 1080p screen, the window
        // maximised; the picture is fitted to it again.
        const QSize area = window->imageScrollArea->viewport()->size();
        window->resize(window->size() + QSize(1565, 880) - area);
        settle();
        openAndSettle(*window, world->path(QStringLiteral("frozen.jpg")));
    }

    void holdItems(int count)
    {
        if (items == count)
            return;
        Window &w = *window;
        w.sceneData.saved = true;
        w.measurementScene->clearMeasure();
        // Built without the table, which is filled once at the end.
        MeasurementTableView *table = w.measurementTable;
        w.measurementTable = nullptr;
        for (int i = 0; i < count; ++i)
            buildItem(w, i);
        w.measurementTable = table;
        w.measurementScene->updateTable();
        w.countingButtons->button(0)->setChecked(true);
        w.sceneData.currentTool = IDLE_ACTION;
        settle();
        items = count;
    }
};

std::unique_ptr<Shown> shown;

Shown &shownWindow()
{
    if (!shown)
        shown = std::make_unique<Shown>();
    return *shown;
}

// The user's mouse on the picture view, at a picture point.
void viewMouse(Window &w, QEvent::Type type, QPointF scenePoint, Qt::MouseButtons buttons)
{
    bench::viewMouse(w.imageView, type, scenePoint, buttons);
    // The window paints between two events of the mouse, as on the screen: a
    // part drawn for a moment is painted, and repainted where it was.
    settle();
}

void viewClick(Window &w, QPointF p)
{
    viewMouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton);
    viewMouse(w, QEvent::MouseButtonRelease, p, Qt::NoButton);
}

enum Gesture { Line, Polygon, CountingMark, Hover, OtherTool };

constexpr int lineAcrossMoves = 10;
constexpr int curveOverMoves = 60;

// The kinds past OtherTool: the other tools, each drawn as the fixture draws it.
constexpr int otherTools[] = {LINE_ACTION,     CIRCLEBR_ACTION, CIRCLE3P_ACTION, ANGLE3P_ACTION, CURVE_ACTION,
                              FREEFORM_ACTION, FREELINE_ACTION, ELLIPSE_ACTION,  ARROW_ACTION};

// Below the cells of the items.
constexpr double spareY = 1065;

// Out of line so that a profile tells the timed gesture from the undo after it.
[[gnu::noinline]] void oneGesture(Window &w, int kind, bool &far)
{
    switch (kind) {
    case Line:
        w.simplelineItemClicked();
        viewMouse(w, QEvent::MouseButtonPress, QPointF(100, spareY), Qt::LeftButton);
        viewMouse(w, QEvent::MouseMove, QPointF(200, spareY), Qt::LeftButton);
        viewMouse(w, QEvent::MouseMove, QPointF(300, spareY), Qt::LeftButton);
        viewMouse(w, QEvent::MouseButtonRelease, QPointF(300, spareY), Qt::NoButton);
        break;
    case Polygon:
        w.polygonItemClicked();
        for (const QPointF p : {QPointF(100, 1050), QPointF(300, 1050), QPointF(300, 1075)})
            viewClick(w, p);
        viewMouse(w, QEvent::MouseButtonDblClick, QPointF(300, 1075), Qt::LeftButton);
        viewMouse(w, QEvent::MouseButtonRelease, QPointF(300, 1075), Qt::NoButton);
        break;
    case CountingMark:
        w.sceneData.currentTool = COUNT_ACTION;
        viewClick(w, QPointF(500, spareY));
        break;
    case Hover:
        // Over the items, changing nothing.
        viewMouse(w, QEvent::MouseMove, QPointF(far ? 807 : 803, 200), Qt::NoButton);
        far = !far;
        break;
    case OtherTool + int(std::size(otherTools)): {
        // From the first items' corner to the last ones', over every row.
        w.simplelineItemClicked();
        const QPointF from(20, 20);
        const QPointF to(1880, 880);
        viewMouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton);
        for (int i = 1; i <= lineAcrossMoves; ++i)
            viewMouse(w, QEvent::MouseMove, from + (to - from) * (double(i) / lineAcrossMoves), Qt::LeftButton);
        viewMouse(w, QEvent::MouseButtonRelease, to, Qt::NoButton);
        break;
    }
    case OtherTool + int(std::size(otherTools)) + 1: {
        // Zigzag down over the rows of items, 6 pixels a move, as a hand
        // follows an edge; its label lands in the rows above.
        w.sceneData.currentTool = CURVE_ACTION;
        QPointF p(300, 500);
        viewMouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton);
        for (int i = 1; i <= curveOverMoves; ++i) {
            p += QPointF(i % 20 < 10 ? 5 : -5, 3);
            viewMouse(w, QEvent::MouseMove, p, Qt::LeftButton);
        }
        viewMouse(w, QEvent::MouseButtonRelease, p, Qt::NoButton);
        break;
    }
    default: {
        // Within the band, 25 pixels across.
        const int tool = otherTools[kind - OtherTool];
        w.sceneData.currentTool = tool;
        drawTool(
            tool, [](double x, double y) { return QPointF(100, 1050) + QPointF(x, y) * (25.0 / 60.0); },
            [&w](Press press, QPointF p) {
                static const QEvent::Type types[] = {QEvent::MouseButtonPress, QEvent::MouseMove,
                                                     QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick};
                const bool held = press == Press::Down || press == Press::Move || press == Press::Double;
                viewMouse(w, types[int(press)], p, held ? Qt::LeftButton : Qt::NoButton);
            },
            [&w, tool] { w.sceneData.currentTool = tool; });
        break;
    }
    }
    settle();
}

[[gnu::noinline]] void undoGesture(Window &w)
{
    w.undoButtonClicked();
    w.sceneData.currentTool = IDLE_ACTION;
    settle();
}

void gesture(benchmark::State &state)
{
    Shown &s = shownWindow();
    const int count = int(state.range(0));
    const int kind = int(state.range(1));
    s.holdItems(count);
    Window &w = *s.window;
    // Another tool chosen since may have cleared the category.
    if (kind == CountingMark)
        w.countingButtons->button(0)->setChecked(true);
    bool far = false;
    PaintCounter painted;
    QWidget *viewport = w.imageView->viewport();
    viewport->installEventFilter(&painted);
    long paintsBefore = 0;
    double areaBefore = 0;
    double spanBefore = 0;
    QList<QRegion> gestureRegions;
    for (auto _ : state) {
        painted.regions.clear();
        oneGesture(w, kind, far);
        if (kind != Hover) {
            state.PauseTiming();
            paintsBefore = painted.paints;
            areaBefore = painted.area;
            spanBefore = painted.span;
            gestureRegions = painted.regions;
            undoGesture(w);
            // The undo's repaint is not the gesture's.
            painted.paints = paintsBefore;
            painted.area = areaBefore;
            painted.span = spanBefore;
            painted.regions = gestureRegions;
            state.ResumeTiming();
        }
    }
    viewport->removeEventFilter(&painted);
    const double gestures = double(state.iterations());
    state.counters["items"] = double(w.measurementScene->itemList.size());
    state.counters["paints"] = double(painted.paints) / gestures;
    state.counters["area"] = painted.area / gestures;
    state.counters["span"] = painted.span / gestures;
    // The new item is hidden by its undo: what is left is the others' cost.
    state.counters["parts"] = partsPainted(w.imageView, painted.regions);

}

// The reference: the view painted whole with the same items, nothing changed.
void stillPaint(benchmark::State &state)
{
    Shown &s = shownWindow();
    s.holdItems(int(state.range(0)));
    Window &w = *s.window;
    PaintCounter painted;
    QWidget *viewport = w.imageView->viewport();
    viewport->installEventFilter(&painted);
    for (auto _ : state) {
        viewport->update();
        settle();
    }
    viewport->removeEventFilter(&painted);
    state.counters["items"] = double(w.measurementScene->itemList.size());
    state.counters["view"] = double(viewport->width() * viewport->height());
    state.counters["paints"] = double(painted.paints) / double(state.iterations());
    state.counters["area"] = painted.area / double(state.iterations());
}

void reopen(benchmark::State &state)
{
    Shown &s = shownWindow();
    const int rows = int(state.range(0));
    const QString path = savedPicture(rows, int(state.range(1)));
    Window &w = *s.window;
    // The picture opened takes the items away: gone before the timing.
    s.items = -1;
    w.sceneData.saved = true;
    openAndSettle(w, path);
    for (auto _ : state) {
        w.sceneData.saved = true;
        openAndSettle(w, path);
    }
    state.counters["rows"] = double(w.measurementTable->rowCount());
}

// The same with the table's dock shown: its rows are sized as the picture
// opens (hidden, they are sized when the dock is first shown).
void reopenTableShown(benchmark::State &state)
{
    Shown &s = shownWindow();
    Window &w = *s.window;
    w.measurementTableClicked(true);
    settle();
    if (!w.measurementTable->isVisible())
        state.SkipWithError("the table is not shown");
    else
        reopen(state);
    w.measurementTableClicked(false);
    settle();
}

// Showing the table's dock after the picture opened with it hidden: the
// rows are sized then.
void showTableAfterReopen(benchmark::State &state)
{
    Shown &s = shownWindow();
    const QString path = savedPicture(int(state.range(0)), 0);
    Window &w = *s.window;
    s.items = -1;
    for (auto _ : state) {
        state.PauseTiming();
        w.sceneData.saved = true;
        openAndSettle(w, path);
        state.ResumeTiming();
        w.measurementTableClicked(true);
        settle();
        state.PauseTiming();
        w.measurementTableClicked(false);
        settle();
        state.ResumeTiming();
    }
}

// Page faults so far: memory fresh from the system takes one every 4 KB at
// its first write.
long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The picture and its keys read from the file, as the window reads them
// before it shows anything (the table's cells kept beside the picture),
// the picture read before still alive, as the window still shows it.
void load(benchmark::State &state)
{
    const QString path = savedPicture(int(state.range(0)), int(state.range(1)));
    QString error;
    QImage previous;
    long faults = 0;
    for (auto _ : state) {
        const long before = minorFaults();
        ImageTextKeys::StoredCells cells;
        const QImage image = PictureFile::load(path, &error, &cells);
        faults += minorFaults() - before;
        if (image.isNull())
            state.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(image.constBits());
        previous = image;
    }
    state.counters["faults"] = double(faults) / double(state.iterations());
}

// One decode of the plain picture by its library's own call, as plainDecode
// and reopenBesideDecode time it. Against what the program does:
//  - JPEG: Qt's reader decodes to RGB and converts each row to RGB32; the
//    program has libjpeg write RGB32 itself (same DCT method and
//    upsampling, libjpeg's defaults as Qt's at its default quality), so the
//    yardstick does a little more than the program's decode.
//  - PNG: Qt's reader on both sides, RGB32.
//  - TIFF: OpenCV gives 24-bit BGR. The program decodes with Qt's reader
//    where its TIFF plugin is installed (RGB32; reopenBesideDecode times
//    that one too), else with OpenCV, converting to RGB32 after.
// The picture is kept in *image or *mat when they are given.
void decodePlain(int format, const QString &path, QImage *image = nullptr, cv::Mat *mat = nullptr)
{
    if (format == 2) {
        const cv::Mat decoded = cv::imread(path.toStdString(), cv::IMREAD_COLOR);
        benchmark::DoNotOptimize(decoded.data);
        if (mat)
            *mat = decoded;
    } else {
        QImageReader reader(path);
        const QImage decoded = reader.read();
        benchmark::DoNotOptimize(decoded.constBits());
        if (image)
            *image = decoded;
    }
}

// The yardstick: the same picture decoded without keys. Argument "fresh" 0:
// into memory the decode before left (the allocator hands it on); 1: into
// memory fresh from the system, as a window that still shows the picture
// before gets it from the allocator (what it freed before is given back
// outside the timing).
void plainDecode(benchmark::State &state)
{
    const int format = int(state.range(0));
    const bool fresh = state.range(1) != 0;
    const QString path = plainPicture(format);
    QImage previous;
    cv::Mat previousMat;
    long faults = 0;
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            malloc_trim(0);
            state.ResumeTiming();
        }
        const long before = minorFaults();
        decodePlain(format, path, fresh ? &previous : nullptr, fresh ? &previousMat : nullptr);
        faults += minorFaults() - before;
    }
    state.counters["faults"] = double(faults) / double(state.iterations());
}

// Milliseconds since the steady clock's start.
double nowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// The value below which the share of the sorted samples lies.
double quantile(std::vector<double> samples, double share)
{
    std::sort(samples.begin(), samples.end());
    const double at = share * double(samples.size() - 1);
    const size_t below = size_t(at);
    const size_t above = std::min(below + 1, samples.size() - 1);
    return samples[below] + (samples[above] - samples[below]) * (at - double(below));
}

constexpr int besideRounds = 61;
constexpr int besideWarmUpRounds = 4;

// The reopen and its yardstick in turns, each round one bare decode of the
// plain picture into reused memory and one reopen, each on its own clock, the
// order swapped every round: a machine that slows down or speeds up meanwhile
// slows both alike, so their ratio holds where the two benchmarks taken
// apart moved it by a third. Arguments: rows, format (0 JPEG, 1 PNG, 2 TIFF),
// table (1: its dock shown). The time shown is the reopen's; the counters
// are medians in ms ("decode", "reopen") and the median of the rounds' own
// ratios of the two ("ratio"), each with its quartiles ("...25", "...75"),
// and the page faults of a decode (none: the memory is reused). For TIFF,
// "qtDecode" is the median decode by Qt's reader, the program's decoder where
// it is installed, and "qtRatio" the reopen's median against it.
void reopenBesideDecode(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const int format = int(state.range(1));
    const bool tableShown = state.range(2) != 0;
    Shown &s = shownWindow();
    Window &w = *s.window;
    const QString path = savedPicture(rows, format);
    const QString plain = plainPicture(format);
    w.measurementTableClicked(tableShown);
    settle();
    if (w.measurementTable->isVisible() != tableShown) {
        state.SkipWithError("the table's dock is not as asked");
        return;
    }
    s.items = -1;
    const auto reopenOnce = [&] {
        w.sceneData.saved = true;
        openAndSettle(w, path);
    };
    const auto qtDecode = [&] {
        QImageReader reader(plain);
        const QImage decoded = reader.read();
        benchmark::DoNotOptimize(decoded.constBits());
    };
    for (int round = 0; round < besideWarmUpRounds; ++round) {
        decodePlain(format, plain);
        reopenOnce();
        if (format == 2)
            qtDecode();
    }
    std::vector<double> decodes, reopens, ratios, qtDecodes;
    long faults = 0;
    int round = 0;
    for (auto _ : state) {
        double decodeMs = 0, reopenMs = 0;
        const auto timeDecode = [&] {
            const long before = minorFaults();
            const double start = nowMs();
            decodePlain(format, plain);
            decodeMs = nowMs() - start;
            faults += minorFaults() - before;
        };
        const auto timeReopen = [&] {
            const double start = nowMs();
            reopenOnce();
            reopenMs = nowMs() - start;
        };
        if (round % 2 == 0) {
            timeDecode();
            timeReopen();
        } else {
            timeReopen();
            timeDecode();
        }
        if (format == 2) {
            const double start = nowMs();
            qtDecode();
            qtDecodes.push_back(nowMs() - start);
        }
        ++round;
        decodes.push_back(decodeMs);
        reopens.push_back(reopenMs);
        ratios.push_back(reopenMs / decodeMs);
        state.SetIterationTime(reopenMs / 1000.0);
    }
    w.measurementTableClicked(false);
    settle();
    if (decodes.empty())
        return;
    const double decode = quantile(decodes, 0.5);
    const double reopen = quantile(reopens, 0.5);
    state.counters["rows"] = double(w.measurementTable->rowCount());
    state.counters["decode"] = decode;
    state.counters["decode25"] = quantile(decodes, 0.25);
    state.counters["decode75"] = quantile(decodes, 0.75);
    state.counters["reopen"] = reopen;
    state.counters["reopen25"] = quantile(reopens, 0.25);
    state.counters["reopen75"] = quantile(reopens, 0.75);
    state.counters["ratio"] = quantile(ratios, 0.5);
    state.counters["ratio25"] = quantile(ratios, 0.25);
    state.counters["ratio75"] = quantile(ratios, 0.75);
    state.counters["faults"] = double(faults) / double(decodes.size());
    if (!qtDecodes.empty()) {
        state.counters["qtDecode"] = quantile(qtDecodes, 0.5);
        state.counters["qtRatio"] = reopen / quantile(qtDecodes, 0.5);
    }
}

void reopenArgumentsOf(benchmark::internal::Benchmark *b, std::initializer_list<int> rowCounts)
{
    b->ArgNames({"rows", "format"})->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.3);
    for (int format : {0, 1, 2})
        for (int rows : rowCounts)
            b->Args({rows, format});
}

void reopenArguments(benchmark::internal::Benchmark *b)
{
    reopenArgumentsOf(b, {0, smallCount, largeCount});
}

// A shown table with no rows costs nothing to size.
void reopenTableShownArguments(benchmark::internal::Benchmark *b)
{
    reopenArgumentsOf(b, {smallCount, largeCount});
}

// Sizing the rows of a stored table of 10,000 rows shown at the dock's usual
// width: Qt's own sizing to contents (argument 0, the reference) beside the
// one the window uses (argument 1); both give the same heights.
void storedTableSizing(benchmark::State &state)
{
    QWidget frame;
    MeasurementTableView *table = MeasurementTable::create(&frame);
    table->setGeometry(0, 0, 600, 400);
    table->show();
    frame.resize(600, 400);
    frame.show();
    for (int r = 0; r < largeCount; ++r)
        MeasurementTable::appendTextRow(table, {QStringLiteral("L%1").arg(r + 1), QStringLiteral("Length"),
                                                QString::number(0.5 + r * 0.01), QStringLiteral("mm")});
    for (auto _ : state) {
        state.PauseTiming();
        for (int r = 0; r < largeCount; ++r)
            table->setRowHeight(r, 30);
        state.ResumeTiming();
        if (state.range(0))
            MeasurementTable::resizeRowsToContents(table);
        else
            table->resizeRowsToContents();
    }
}

void gestureArguments(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"items", "kind"})->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.3);
    for (int count : {smallCount, largeCount})
        for (int kind = Line; kind <= OtherTool + int(std::size(otherTools)) + 1; ++kind)
            b->Args({count, kind});
}

} // namespace

BENCHMARK(gesture)->Apply(gestureArguments);
BENCHMARK(stillPaint)->ArgName("items")->Arg(smallCount)->Arg(largeCount)->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.3);
BENCHMARK(reopen)->Apply(reopenArguments);
BENCHMARK(showTableAfterReopen)->ArgName("rows")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.3);
BENCHMARK(reopenTableShown)->Apply(reopenTableShownArguments);
BENCHMARK(load)->Apply(reopenArguments);
BENCHMARK(storedTableSizing)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.3);
BENCHMARK(reopenBesideDecode)
    ->ArgNames({"rows", "format", "table"})
    ->ArgsProduct({{largeCount}, {0, 1, 2}, {0, 1}})
    ->Iterations(besideRounds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(plainDecode)->ArgNames({"format", "fresh"})->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.3);

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window's debug log is not what is measured.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg)
            fprintf(stderr, "%s\n", qPrintable(message));
    });
    QApplication app(argc, argv);
    World here("bench-window");
    world = &here;
    benchmark::Initialize(&argc, argv);
    ScaleRatioReporter reporter(smallCount, largeCount);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    shown.reset();
    MeasurementShared::instance().detach();
    world = nullptr;
    return 0;
}
