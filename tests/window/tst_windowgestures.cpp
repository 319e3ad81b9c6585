/*
 * Drives a shown main window with synthetic mouse and key input and checks what the input costs:
 * which areas of the picture view are repainted, when the settings file is written, and whether
 * table and counters still agree. The window tests open a picture with 240 items, set a watcher (a
 * paint log, a file stamp or a rename counter), make one or more gestures, let the event loop run
 * dry and then read the watcher. The watcher has to start after the window has settled, or the
 * work of opening would be counted too. Expected totals come from a plain scan of the whole table,
 * set against the figures the program keeps up to date. The last test needs no window and puts the
 * same scan beside the running totals while a bare table is changed.
 */
#include "CalibratedPicture.h"
#include "CountingFormTexts.h"
#include "FakePrompt.h"
#include "ProgramStart.h"
#include "SceneInput.h"
#include "TestEnvironment.h"

#include "formats/ImageTextKeys.h"
#include "items/MeasurementAction.h"
#include "items/BrelvantaMeasurementsSegment.h"
#include "platform/SettingsFile.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/BrelvantaViewHandler.h"
#include "scene/MeasurementTable.h"
#include "scene/MeasurementTableView.h"
#include "scene/PictureTableKeys.h"
#include "window/CapillaryTotals.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QGraphicsTextItem>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QSettings>
#include <QTest>
#include <cmath>
#include <memory>
#include <vector>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Window = MainWindowCameraControls;

// The regions the picture view paints.
class PaintLog : public QObject
{
public:
    // One entry for each paint event since the filter was installed or the list last cleared, in
    // the coordinates of the watched viewport. Tests join the entries into one region or look at
    // each alone.
    QList<QRegion> regions;

protected:
    // Returning false lets the paint event go on to the viewport, so watching does not change what
    // is drawn.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            regions << static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

// Handling one event can post another, such as an update that leads to a paint, so several passes
// are made before a test reads what a gesture did.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Presses at one end, moves by way of the middle and releases at the other. The release reports no
// button held, as the state after it. Both tool fields then go back to idle, so that the moves of
// a later gesture meet no chosen tool.
void drawLine(Window &w, QPointF from, QPointF to)
{
    w.simplelineItemClicked();
    SceneInput::viewMouse(w.imageView, QEvent::MouseButtonPress, from, Qt::LeftButton);
    SceneInput::viewMouse(w.imageView, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    SceneInput::viewMouse(w.imageView, QEvent::MouseMove, to, Qt::LeftButton);
    SceneInput::viewMouse(w.imageView, QEvent::MouseButtonRelease, to, Qt::NoButton);
    w.sceneData.currentTool = IDLE_ACTION;
    w.sceneData.lastChosenTool = IDLE_ACTION;
}

// The category is the id of a button in the counting group and must exist there. Checking the
// button selects the category without a click, and the tool is set directly, so only currentTool
// has to be put back afterwards.
void countMark(Window &w, int category, QPointF at)
{
    w.countingButtons->button(category)->setChecked(true);
    w.sceneData.currentTool = COUNT_ACTION;
    SceneInput::viewMouse(w.imageView, QEvent::MouseButtonPress, at, Qt::LeftButton);
    SceneInput::viewMouse(w.imageView, QEvent::MouseButtonRelease, at, Qt::NoButton);
    w.sceneData.currentTool = IDLE_ACTION;
}

// Gives one string per row, its four cells joined by spaces, starting at the row given. With a
// start at or past the row count the list is empty.
QStringList tableText(const MeasurementTableView *table, int from = 0)
{
    QStringList rows;
    for (int r = from; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells << table->text(r, c);
        rows << cells.join(QLatin1Char(' '));
    }
    return rows;
}

// The rows pass through a scratch table, so that both sides of a comparison are formatted by the
// same setRow() and text() and differ only when the rows do.
QStringList rowsText(const QList<MeasurementRow> &rows)
{
    MeasurementTableView table;
    table.setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r)
        MeasurementTable::setRow(&table, r, rows.at(r));
    return tableText(&table);
}

// The totals as the whole table reads: what the counters must show.
QVector<int> scannedTotals(const MeasurementTableView *table, const QStringList &names)
{
    // One sum per name, in the order of the names, so an index here is also the category's index
    // in the counters.
    QVector<int> totals(names.size(), 0);
    for (int r = 0; r < table->rowCount(); ++r) {
        // A row without a name cell or without a value cell adds nothing.
        if (!table->hasCell(r, 0) || !table->hasCell(r, 2))
            continue;
        // The loop does not stop at the first match: when two categories carry one name, the row
        // is added to both. Each value is rounded by itself before it is summed, so "2.0" adds 2,
        // and a text that is no number adds 0.
        for (int k = 0; k < names.size(); ++k)
            if (table->text(r, 0) == names.at(k))
                totals[k] += int(std::lround(table->text(r, 2).toDouble()));
    }
    return totals;
}

// Inode and time are compared along with the bytes, so a file replaced by one of the same content
// still counts as written.
struct FileStamp
{
    ino_t inode = 0;
    qint64 modified = 0;
    QByteArray bytes;
    bool operator==(const FileStamp &o) const
    {
        return inode == o.inode && modified == o.modified && bytes == o.bytes;
    }
};

FileStamp stampOf(const QString &path)
{
    // For a file that cannot be read the stamp keeps its zeros and empty bytes, and two such
    // stamps are equal. A test that relies on equality first checks that there are bytes.
    FileStamp stamp;
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        stamp.inode = st.st_ino;
        // Nanoseconds in one number: 2 seconds and 5 nanoseconds give 2000000005. The cast comes
        // before the product, so the multiplication is done in 64 bits.
        stamp.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    }
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        stamp.bytes = file.readAll();
    return stamp;
}

// Counts the times a file is written: QSettings writes a new file beside
// it and renames it over the old one (the new file's close is seen under
// the same name, and not counted).
class Rewrites
{
public:
    // Renames are counted from construction on; whatever was written before is not seen. The
    // descriptor is non-blocking, which lets count() stop when no event is waiting instead of
    // hanging the test.
    explicit Rewrites(const QString &path)
        : m_name(QFile::encodeName(QFileInfo(path).fileName()))
        , m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        // The directory is watched, not the file: a watch belongs to an inode, and the rename puts
        // another inode under the name. The other files of the directory are sorted out by name in
        // count().
        inotify_add_watch(m_fd, QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                          IN_MOVED_TO);
    }
    ~Rewrites() { ::close(m_fd); }
    // A copy would close the same descriptor a second time.
    Rewrites(const Rewrites &) = delete;
    Rewrites &operator=(const Rewrites &) = delete;

    // With a failed inotify_init1() the descriptor is -1, the reads in count() fail and it answers
    // 0. A test that expects 0 therefore asks this first.
    bool watching() const { return m_fd >= 0; }

    // Takes in the waiting events and returns the total since construction, not since the last
    // call. After a first answer of 1, a later write shows as more than 1.
    int count()
    {
        // The bytes are read through an inotify_event pointer, so the buffer needs that type's
        // alignment. It also holds several events at once, each with its name.
        alignas(inotify_event) char buffer[4096];
        ssize_t n;
        // Ends on -1, which the non-blocking descriptor gives once the queue is empty.
        while ((n = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                // The name is padded with zero bytes up to len, so it is compared as a C string
                // and not by its length. An event with len 0 carries no name to compare.
                if (event->len > 0 && m_name == event->name)
                    ++m_count;
                // Records differ in size: with a header of 16 bytes and a name padded to 16, the
                // next one starts 32 bytes further on.
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return m_count;
    }

private:
    QByteArray m_name;
    int m_fd;
    int m_count = 0;
};

// What gesture() can do to the picture. HoverWithToolChosen leaves the line tool chosen, and
// UndoAndRedo undoes two steps and redoes one, so it ends one step back.
enum Gesture { HoverOverItems, HoverWithToolChosen, LineDrawn, CountMarked, UndoAndRedo };

// The drawing tools as the user picks them from the menus.
enum class Tool { Line, RadiusCircle, ThreePointCircle, ThreePointAngle, Curve, FreeForm, Polygon, FreeLine, Ellipse,
                  Arrow };

// Triggering the action returned takes the same way as picking the tool from its menu. The switch
// has no default, so a compiler can warn when a new Tool has no case here.
QAction *toolAction(Window &w, Tool tool)
{
    switch (tool) {
    case Tool::Line: return w.ui->actionsimple_line;
    case Tool::RadiusCircle: return w.ui->actionCircleByRad;
    case Tool::ThreePointCircle: return w.ui->actionCircle3Points;
    case Tool::ThreePointAngle: return w.ui->actionAngle3Points;
    case Tool::Curve: return w.ui->actionCurve;
    case Tool::FreeForm: return w.ui->actionFreeForm;
    case Tool::Polygon: return w.ui->actionPolygon;
    case Tool::FreeLine: return w.ui->actionFree_Line;
    case Tool::Ellipse: return w.ui->actionCircle_Drawing;
    case Tool::Arrow: return w.ui->actionArrow_Drawing;
    }
    return nullptr;
}

// One item of the tool drawn with the mouse on the picture view, in the
// square of the given side from corner (picture points), the pointer moving
// between presses as a hand moves it.
void drawWithMouse(Window &w, Tool tool, QPointF corner, double side)
{
    // QTest sends its events to the widget it is given, and a graphics view takes mouse input on
    // its viewport, not on its frame.
    QWidget *viewport = w.imageView->viewport();
    // Takes fractions of the square and gives viewport pixels. With corner (700, 520) and side
    // 150, at(0.1, 0.1) is the picture point (715, 535), mapped through the view's current scroll
    // and scale.
    const auto at = [&](double x, double y) { return w.imageView->mapFromScene(corner + QPointF(x, y) * side); };
    // The pointer is at the first point before the button goes down, then visits the others with
    // it held. The path must have at least one point.
    const auto drag = [&](QList<QPoint> path) {
        QTest::mouseMove(viewport, path.first());
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, path.first());
        for (int i = 1; i < path.size(); ++i)
            QTest::mouseMove(viewport, path.at(i));
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, path.last());
    };
    // One click per point. Tools that take any number of points also need closing, a double click
    // on the last one, while the three-point tools get exactly their three clicks.
    const auto clicks = [&](QList<QPoint> points, bool closing) {
        for (const QPoint p : points) {
            QTest::mouseMove(viewport, p);
            QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, p);
        }
        if (closing) {
            QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, points.last());
            QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, points.last());
        }
    };
    switch (tool) {
    case Tool::Line:
    case Tool::Ellipse:
    case Tool::Arrow:
        drag({at(0.1, 0.1), at(0.4, 0.5), at(0.9, 0.8)});
        break;
    case Tool::RadiusCircle:
        drag({at(0.9, 0.5), at(0.7, 0.5), at(0.5, 0.5)});
        break;
    case Tool::ThreePointCircle:
    case Tool::ThreePointAngle:
        // All three points lie 0.3 of the side from the middle of the square, so the circle
        // through them stays inside it: a radius of 45 for a side of 150.
        clicks({at(0.2, 0.5), at(0.5, 0.2), at(0.8, 0.5)}, false);
        break;
    case Tool::Curve:
    case Tool::FreeForm:
        drag({at(0.1, 0.1), at(0.3, 0.15), at(0.7, 0.25), at(0.75, 0.7), at(0.2, 0.75)});
        break;
    case Tool::Polygon:
    case Tool::FreeLine:
        clicks({at(0.1, 0.1), at(0.8, 0.1), at(0.8, 0.8), at(0.1, 0.8)}, true);
        break;
    }
}

} // namespace

// Needed for the enums to be columns of test data read by QFETCH. The macro specialises a template
// of the global namespace, so it has to stand outside the unnamed one.
Q_DECLARE_METATYPE(Gesture)
Q_DECLARE_METATYPE(Tool)

class TestWindowGestures : public QObject
{
    Q_OBJECT

private:
    // Made before the window and taken down after it: it provides the directory for the test
    // pictures and the path of the settings file.
    std::unique_ptr<TestEnvironment> m_env;
    // Holds the answers to message boxes. A test adds the button before the step that asks, since
    // nobody is there to press one.
    std::unique_ptr<FakePrompt> m_prompt;
    // Empty until openWindow() starts it, and kept here so that it outlives the test function and
    // is taken down in cleanup().
    std::unique_ptr<Window> m_window;

    // The shown window with a frozen picture and a few hundred items of
    // several kinds, counting marks among them, drawn as the user draws.
    Window &openWindow()
    {
        // QVERIFY cannot leave a function that returns a reference, so a failed step here hands
        // back the window as it is and the checks in the calling test have to notice.
        const bool shown =
            ProgramStart::start(m_window, ProgramStart::Shown::Active, [](Window &w) { w.resize(1400, 900); });
        Window &w = *m_window;
        if (!shown)
            return w;
        const QString path = m_env->root() + QStringLiteral("/frozen.jpg");
        QImage picture(1200, 800, QImage::Format_RGB32);
        picture.fill(Qt::darkGray);
        if (!CalibratedPicture::write(path, picture))
            return w;
        // Marks the work as saved before the picture changes; no answer is waiting at the prompt
        // for this step.
        w.sceneData.saved = true;
        w.changeImage(path);
        // The picture can still be loading when changeImage() returns, and the items below are to
        // be drawn on the new one.
        QTest::qWaitFor([&w] { return !w.pictureLoading; });
        settle();
        w.countingClicked();
        // A grid of 28 columns, 40 points apart. Item 30 sits in column 2 of row 1 and is a line
        // from (100, 60) to (125, 75); item 31 is a mark of category 1 at (150, 70). That makes
        // 180 lines and 60 marks, ten marks per category. The last row starts at y = 340, so the
        // picture is free from about y = 360 down, where the tests draw their own items.
        for (int i = 0; i < 240; ++i) {
            const QPointF o(20 + 40 * (i % 28), 20 + 40 * (i / 28));
            if (i % 4 == 3)
                countMark(w, (i / 4) % 6, o + QPointF(10, 10));
            else
                drawLine(w, o, o + QPointF(25, 15));
        }
        settle();
        return w;
    }

    // Works on the items openWindow() has laid out, and settles at the end, so that pending paints
    // and writes have happened when the caller looks.
    void gesture(Window &w, Gesture kind)
    {
        switch (kind) {
        case HoverOverItems:
            // The first two points lie on or next to lines of the grid: the line from (20, 20) to
            // (45, 35) has its middle at (32.5, 27.5). The third falls in the gap between two rows
            // of items.
            for (const QPointF p : {QPointF(33, 27), QPointF(74, 68), QPointF(500, 200)})
                SceneInput::viewMouse(w.imageView, QEvent::MouseMove, p, Qt::NoButton);
            break;
        case HoverWithToolChosen:
            // A paint log installed by the caller is already running here, so choosing the tool is
            // held to the same expectation as the moves after it.
            w.simplelineItemClicked();
            settle();
            for (const QPointF p : {QPointF(33, 27), QPointF(74, 68)})
                SceneInput::viewMouse(w.imageView, QEvent::MouseMove, p, Qt::NoButton);
            break;
        case LineDrawn:
            drawLine(w, QPointF(300, 700), QPointF(420, 740));
            break;
        case CountMarked:
            countMark(w, 2, QPointF(600, 720));
            break;
        case UndoAndRedo:
            // Straight after openWindow() the two newest items are a line and, after it, a mark.
            // Both are undone and the redo brings back the line, so the mark stays undone and the
            // counters have a change to follow.
            w.undoButtonClicked();
            w.undoButtonClicked();
            w.redoButtonClicked();
            break;
        }
        settle();
    }

private slots:
    void init()
    {
        // Runs before each row of test data, so every row starts with its own settings and no
        // answers left over from the last.
        m_env = std::make_unique<TestEnvironment>();
        m_prompt = std::make_unique<FakePrompt>();
    }

    void cleanup()
    {
        // The window goes first, while the prompt and the environment it works with still exist.
        m_window.reset();
        m_prompt.reset();
        m_env.reset();
    }

    // What the picture view repaints: nothing for a move that changes
    // nothing, the drawn item's surroundings for a new item, the whole view
    // while the grid is shown (its caption sits at the bottom of the area
    // repainted).
    void repaintedArea_data()
    {
        QTest::addColumn<Gesture>("kind");
        QTest::addColumn<bool>("grid");
        // "nothing" allows no paint event at all, "part" a small area around the item; any other
        // word is handled as the whole view.
        QTest::addColumn<QString>("expected");
        QTest::newRow("hover over items") << HoverOverItems << false << "nothing";
        QTest::newRow("hover with the line tool chosen") << HoverWithToolChosen << false << "nothing";
        QTest::newRow("line drawn") << LineDrawn << false << "part";
        QTest::newRow("count marked") << CountMarked << false << "part";
        QTest::newRow("line drawn with the grid shown") << LineDrawn << true << "whole";
    }

    void repaintedArea()
    {
        QFETCH(Gesture, kind);
        QFETCH(bool, grid);
        QFETCH(QString, expected);

        Window &w = openWindow();
        QVERIFY(w.isVisible());
        // Shown before the log is installed, so that the paint caused by the grid itself does not
        // count.
        if (grid)
            w.measurementScene->showGrid();
        QWidget *viewport = w.imageView->viewport();
        // repaint() paints at once and settle() delivers updates still waiting, so the log starts
        // with nothing owed from opening the window.
        viewport->repaint();
        settle();
        PaintLog log;
        viewport->installEventFilter(&log);
        const int rows = w.measurementTable->rowCount();
        gesture(w, kind);
        viewport->removeEventFilter(&log);

        QRegion painted;
        for (const QRegion &region : qAsConst(log.regions))
            painted += region;
        const QRect visible = viewport->rect();
        if (expected == QLatin1String("nothing")) {
            QVERIFY2(log.regions.isEmpty(), qPrintable(QStringLiteral("%1 paints").arg(log.regions.size())));
            // A hover must not add or take away a table row either.
            QCOMPARE(w.measurementTable->rowCount(), rows);
        } else if (expected == QLatin1String("part")) {
            QVERIFY(!painted.isEmpty());
            const QRect bounds = painted.boundingRect();
            // The bounds must cover less than an eighth of the view: for a view of 1200 by 640, or
            // 768000 pixels, 300 by 300 passes, as 8 times 90000 is 720000. Multiplying avoids the
            // rounding of an integer division. Since the bounding rectangle is measured, two small
            // paints far apart count as one large area.
            QVERIFY2(bounds.width() * bounds.height() * 8 < visible.width() * visible.height(),
                     qPrintable(QStringLiteral("%1,%2 %3x%4").arg(bounds.x()).arg(bounds.y())
                                    .arg(bounds.width()).arg(bounds.height())));
        } else {
            QVERIFY(painted.contains(visible));
        }
    }

    // An item drawn far from the picture's top-left corner repaints nothing
    // there: a part of it waiting at the corner while the item is built would
    // stretch the area repainted over every item in between.
    void drawingLeavesTheCornerAlone_data()
    {
        QTest::addColumn<Tool>("tool");
        QTest::newRow("line") << Tool::Line;
        QTest::newRow("circle by radius") << Tool::RadiusCircle;
        QTest::newRow("circle by three points") << Tool::ThreePointCircle;
        QTest::newRow("angle by three points") << Tool::ThreePointAngle;
        QTest::newRow("curve") << Tool::Curve;
        QTest::newRow("free form") << Tool::FreeForm;
        QTest::newRow("polygon") << Tool::Polygon;
        QTest::newRow("free line") << Tool::FreeLine;
        QTest::newRow("ellipse") << Tool::Ellipse;
        QTest::newRow("arrow") << Tool::Arrow;
    }

    void drawingLeavesTheCornerAlone()
    {
        QFETCH(Tool, tool);

        Window &w = openWindow();
        QVERIFY(w.isVisible());
        QWidget *viewport = w.imageView->viewport();
        const QPoint origin = w.imageView->mapFromScene(QPointF(0, 0));
        // Nine by nine pixels with the picture's origin in the middle: an origin at (10, 12) gives
        // x from 6 to 14 and y from 8 to 16.
        const QRect corner(origin - QPoint(4, 4), QSize(9, 9));
        // With the corner scrolled out of view no paint could touch it, and the test would pass
        // without showing anything.
        QVERIFY(viewport->rect().intersects(corner));
        viewport->repaint();
        settle();
        PaintLog log;
        viewport->installEventFilter(&log);
        const int items = w.measurementScene->itemList.size();
        const QPointF from(700, 520);
        // The whole square has to be in view, for the mouse to reach every point of it and for the
        // paints of the new item to be seen.
        QVERIFY(viewport->rect().contains(w.imageView->mapFromScene(QRectF(from, QSizeF(150, 150))).boundingRect()));
        // The log is already running, so a paint at the corner caused by choosing the tool fails
        // the test as well.
        toolAction(w, tool)->trigger();
        drawWithMouse(w, tool, from, 150);
        settle();
        viewport->removeEventFilter(&log);

        QCOMPARE(w.measurementScene->itemList.size(), items + 1);
        QRegion painted;
        for (const QRegion &region : qAsConst(log.regions)) {
            painted += region;
            const QRect r = region.boundingRect();
            // Each paint is tested alone, so that a failure gives the bounds of the paint at
            // fault. The region itself is tested, not those bounds, which may span a corner that
            // was never painted.
            QVERIFY2(!region.intersects(corner),
                     qPrintable(QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
        }
        // Whatever the new item shows was painted.
        for (const QGraphicsItem *part : w.measurementScene->itemList.last()->childItems())
            if (part->isVisible() && !part->boundingRect().isEmpty())
                QVERIFY(painted.intersects(w.imageView->mapFromScene(part->sceneBoundingRect()).boundingRect()));
    }

    // A stroke that grows step by step repaints at each step its newest
    // segment and the label whose length changed, not the stroke drawn so
    // far; the pointer reported again at the same place repaints no label.
    void growingStrokeRepaintsItsNewSegment_data()
    {
        QTest::addColumn<Tool>("tool");
        QTest::addColumn<QString>("length");
        // The stroke runs 300 points to the right and 100 down, 400 in all, which reads as 4 mm at
        // 100 pixels to the millimetre. The free form adds the way back of about 316, so 716
        // pixels or 7.16 mm, and the expected text only has to occur in the label.
        QTest::newRow("curve") << Tool::Curve << QStringLiteral("L1=4mm");
        // Closed back to its start: 400 and 316 pixels.
        QTest::newRow("free form") << Tool::FreeForm << QStringLiteral("L1=7.1");
        QTest::newRow("free line") << Tool::FreeLine << QStringLiteral("L1=4mm");
    }

    void growingStrokeRepaintsItsNewSegment()
    {
        QFETCH(Tool, tool);
        QFETCH(QString, length);

        Window &w = openWindow();
        QVERIFY(w.isVisible());
        QWidget *viewport = w.imageView->viewport();
        const auto at = [&w](QPointF p) { return w.imageView->mapFromScene(p); };
        // The item's bounds in viewport pixels, the coordinates in which the paints are logged.
        const auto viewBox = [&w](const QGraphicsItem *item) {
            return w.imageView->mapFromScene(item->sceneBoundingRect()).boundingRect();
        };
        // The free line gets a click at each point and moves with no button held; the curve and
        // the free form are one drag with the left button down throughout.
        const bool clicked = tool == Tool::FreeLine;
        const Qt::MouseButtons held = clicked ? Qt::NoButton : Qt::LeftButton;
        const auto step = [&](QPointF p) {
            SceneInput::viewMouse(w.imageView, QEvent::MouseMove, p, held);
            if (clicked)
                QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at(p));
        };
        const int items = w.measurementScene->itemList.size();
        toolAction(w, tool)->trigger();
        const QPointF first(300, 500);
        // The pointer arrives without a button first, as it would before a press.
        SceneInput::viewMouse(w.imageView, QEvent::MouseMove, first, Qt::NoButton);
        if (clicked)
            QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at(first));
        else
            SceneInput::viewMouse(w.imageView, QEvent::MouseButtonPress, first, Qt::LeftButton);
        // Three segments of 100 points along y = 500 are in place before the log starts; they are
        // the part that must not be painted again.
        for (const QPointF p : {QPointF(400, 500), QPointF(500, 500), QPointF(600, 500)})
            step(p);
        // The item is in the list while it is still being drawn, which is what lets the test find
        // its label in the middle of the stroke.
        QCOMPARE(w.measurementScene->itemList.size(), items + 1);
        // The pointer is used until after the stroke has ended, so the test relies on the item
        // keeping the same label to the end.
        const QGraphicsTextItem *label = nullptr;
        for (const QGraphicsItem *part : w.measurementScene->itemList.last()->childItems())
            if (const auto *text = qgraphicsitem_cast<const QGraphicsTextItem *>(part))
                label = text;
        QVERIFY(label);
        settle();

        PaintLog log;
        viewport->installEventFilter(&log);
        // Turns downwards, so the new segment from (600, 500) to (600, 600) lies well away from
        // the first two.
        step(QPointF(600, 600));
        settle();
        QRegion painted;
        for (const QRegion &region : qAsConst(log.regions))
            painted += region;
        // Emptied so that the second half of the test sees only the paints of the repeated move.
        log.regions.clear();
        QVERIFY(painted.contains(at(QPointF(600, 560))));
        QVERIFY(painted.intersects(viewBox(label)));
        // The first two segments, clear of the label; the free line's preview
        // leaves the third.
        const QRect drawnBefore = QRect(at(QPointF(300, 495)), at(QPointF(480, 505)));
        // Makes the next check meaningful: a label lying over the old segments would have them
        // repainted for its own sake. The strip is 10 points longer at each end and 5 higher and
        // lower than the area checked.
        QVERIFY(!label->sceneBoundingRect().intersects(QRectF(290, 490, 200, 20)));
        QVERIFY2(!painted.intersects(drawnBefore),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(painted.boundingRect().x())
                                .arg(painted.boundingRect().y())
                                .arg(painted.boundingRect().width())
                                .arg(painted.boundingRect().height())));

        // As the view reports the pointer again after a change under it.
        SceneInput::viewMouse(w.imageView, QEvent::MouseMove, QPointF(600, 600), held);
        settle();
        painted = QRegion();
        for (const QRegion &region : qAsConst(log.regions))
            painted += region;
        viewport->removeEventFilter(&log);
        QVERIFY(!painted.intersects(viewBox(label)));

        if (clicked) {
            QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, at(QPointF(600, 600)));
            QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at(QPointF(600, 600)));
        } else {
            SceneInput::viewMouse(w.imageView, QEvent::MouseButtonRelease, QPointF(600, 600), Qt::NoButton);
        }
        settle();
        // Ending the stroke completes the item already in the list and adds no second one.
        QCOMPARE(w.measurementScene->itemList.size(), items + 1);
        // The length shown is the whole stroke's.
        QVERIFY2(label->toPlainText().contains(length), qPrintable(label->toPlainText()));
    }

    // No gesture on the picture rewrites the main settings file, a counting
    // mark or an undo no more than a line; the counters' totals reach it
    // when the window closes.
    void settingsWrittenOnChange_data()
    {
        QTest::addColumn<Gesture>("kind");
        QTest::newRow("line drawn") << LineDrawn;
        QTest::newRow("hover") << HoverOverItems;
        QTest::newRow("count marked") << CountMarked;
        QTest::newRow("undo and redo") << UndoAndRedo;
    }

    void settingsWrittenOnChange()
    {
        QFETCH(Gesture, kind);

        Window &w = openWindow();
        QVERIFY(w.isVisible());
        const QString path = m_env->settingsPath();
        const FileStamp before = stampOf(path);
        // An absent file would give two equal empty stamps, and the comparison after the gesture
        // would then prove nothing.
        QVERIFY(!before.bytes.isEmpty());
        gesture(w, kind);
        QVERIFY(stampOf(path) == before);

        // Read from the table while the window is still open; these are the figures the file must
        // hold after the close.
        const QVector<int> totals = scannedTotals(w.measurementTable, CountingFormTexts::labels(w));
        // Queued before close(), which asks a question and returns only once it is answered.
        m_prompt->buttons << QMessageBox::Ok;
        QVERIFY(w.close());
        // Opened after the close, so that it reads what is in the file by then.
        QSettings reader(path, QSettings::IniFormat);
        for (int k = 0; k < 6; ++k)
            QCOMPARE(reader.value(QStringLiteral("Capillary/id%1").arg(k)).toString(), QString::number(totals.at(k)));
    }

    // Counting as the user counts, with the counting window open: the
    // command, a category's button, marks clicked on the picture and Ctrl+Z
    // held down. The counters follow each step while the settings file is
    // left alone; the totals reach it when the window closes. A picture
    // with a stored table, whose counts the next marks go on from, writes
    // the file once.
    void countingLeavesTheSettingsFileAlone()
    {
        Window &w = openWindow();
        QVERIFY(w.isVisible());
        const QString path = m_env->settingsPath();
        const FileStamp before = stampOf(path);
        // Created once the window is open, so writes made during opening are not in its count.
        Rewrites rewrites(path);
        QVERIFY(rewrites.watching());
        // A clear picture: the marks counted next are the newest items, which undo takes back.
        m_prompt->buttons << QMessageBox::Ok;
        w.ui->actionClear->trigger();
        settle();
        const int counted = CountingFormTexts::counters(w).at(2).toInt();
        QCOMPARE(counted, 0);

        w.ui->actionCount->trigger();
        QVERIFY(w.countingWindow->isVisible());
        QTest::mouseClick(w.countingForm->catcButton, Qt::LeftButton);
        QWidget *viewport = w.imageView->viewport();
        // Four marks, 40 points apart from x = 560 to 680, in the part of the picture the window
        // helper leaves free.
        for (int i = 0; i < 4; ++i)
            QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier,
                              w.imageView->mapFromScene(QPointF(560 + 40 * i, 720)));
        settle();
        QCOMPARE(CountingFormTexts::counters(w).at(2), QString::number(counted + 4));

        // The counting window may hold the activation, and the keys are meant for the main
        // window's shortcut.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyPress(&w, Qt::Key_Z, Qt::ControlModifier);
        settle();
        // The last argument marks this press as an auto-repeat, as a held key sends it. With the
        // first press that makes two undos, so of the four marks two remain.
        QTest::simulateEvent(&w, true, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("z"), true);
        settle();
        QTest::keyRelease(&w, Qt::Key_Z, Qt::ControlModifier);
        settle();
        QCOMPARE(CountingFormTexts::counters(w).at(2), QString::number(counted + 2));
        // The two checks complement each other: the count sees files renamed into place, the stamp
        // also a change written into the same file.
        QCOMPARE(rewrites.count(), 0);
        QVERIFY(stampOf(path) == before);

        // A picture saved with its table: one write, the stored counts.
        const QString stored = m_env->root() + QStringLiteral("/stored.png");
        {
            // The inner block ends the life of the writer before the window opens the file, so the
            // picture is complete on disk by then.
            QImage picture(1200, 800, QImage::Format_RGB32);
            picture.fill(Qt::darkGray);
            QImageWriter writer(stored, "png");
            ImageTextKeys::Description description;
            description.device = QStringLiteral("Test");
            description.frameWidth = picture.width();
            description.frameHeight = picture.height();
            description.magnification = QStringLiteral("No Magnification");
            MeasurementTableView table;
            table.setRowCount(1);
            // One row counting 7 for the name C, the category at index 2 that was counted above;
            // the old count of 2 must give way to it.
            MeasurementTable::setRow(&table, 0,
                                     MeasurementRow(QStringLiteral("C"), QStringLiteral("Objects"), 7, QStringLiteral("pcs")));
            PictureTableKeys::saveTable(writer, description, table.rows());
            QVERIFY(writer.write(picture));
        }
        w.sceneData.saved = true;
        w.changeImage(stored);
        QTRY_VERIFY(!w.pictureLoading);
        settle();
        // The count runs from the start of the test, so this one write belongs to loading the
        // picture: marks and undos left it at 0.
        QCOMPARE(rewrites.count(), 1);
        QCOMPARE(SettingsFile().value(QStringLiteral("CapValues/CapillaryObject2")).toInt(), 7);
        QCOMPARE(CountingFormTexts::counters(w).at(2), QStringLiteral("7"));

        QVERIFY(w.close());
        // More than the one write seen after loading, so closing has written the file again.
        QVERIFY(rewrites.count() > 1);
        QSettings reader(path, QSettings::IniFormat);
        QCOMPARE(reader.value(QStringLiteral("Capillary/id2")).toString(), QStringLiteral("7"));
    }

    // Among a few hundred items the table below the loaded rows is the
    // scene's rows computed afresh, and the counters the totals the whole
    // table reads, after each gesture.
    void tableAndCountersAfterGestures()
    {
        Window &w = openWindow();
        QVERIFY(w.isVisible());
        // Rows above this one were loaded with the picture. From here on the table must match the
        // rows the scene works out from its items.
        const int first = w.measurementScene->currentRow;
        // An undo and redo stand between two rounds of drawing, so the later items are added after
        // a step has been taken back.
        for (Gesture kind : {LineDrawn, CountMarked, UndoAndRedo, CountMarked, LineDrawn}) {
            gesture(w, kind);
            QCOMPARE(tableText(w.measurementTable, first), rowsText(w.measurementScene->tableRows()));
            QStringList expected;
            for (int total : scannedTotals(w.measurementTable, CountingFormTexts::labels(w)))
                expected << QString::number(total);
            QCOMPARE(CountingFormTexts::counters(w), expected);
        }
        // No settle() here: the table has to be right as soon as the undo returns.
        for (int i = 0; i < 3; ++i) {
            w.undoButtonClicked();
            QCOMPARE(tableText(w.measurementTable, first), rowsText(w.measurementScene->tableRows()));
        }
    }

    // The totals follow every kind of change made to the table, row by row
    // or at once, and equal a pass over the whole table.
    void totalsFollowTheTable_data()
    {
        // The word selects a branch in the test below; those starting with "prepared" share one,
        // and a word with no branch of its own ends at the separate table.
        QTest::addColumn<QString>("change");
        QTest::newRow("rows inserted in the middle") << "insert";
        QTest::newRow("rows removed") << "remove";
        QTest::newRow("value and tool cells rewritten") << "rewrite";
        QTest::newRow("cell taken out") << "take";
        QTest::newRow("category renamed") << "rename";
        QTest::newRow("rows of no category counted once it is named") << "insert, rename";
        QTest::newRow("rows counted once named, then rewritten and removed") << "rename, rewrite";
        QTest::newRow("two lists of names in turn, the table changed between") << "two lists";
        QTest::newRow("one name given to two categories") << "same name";
        QTest::newRow("table replaced whole") << "replace";
        QTest::newRow("contents cleared") << "clear";
        QTest::newRow("another table") << "other";
        QTest::newRow("rows read from pictures, one after another") << "pictures";
        QTest::newRow("rows read ahead, then moved in") << "prepared";
        QTest::newRow("rows read ahead, another row put in first") << "prepared, row put in";
        QTest::newRow("rows read ahead, then the names changed") << "prepared, renamed";
        QTest::newRow("rows read ahead under two lists asked in turn") << "prepared, two lists";
    }

    void totalsFollowTheTable()
    {
        QFETCH(QString, change);
        QStringList names{"A", "B", "C", "D", "E", "F"};
        const auto fill = [](MeasurementTableView &table, int rows, int seed) {
            table.setRowCount(rows);
            for (int r = 0; r < rows; ++r) {
                // As 7 and 8 have no common factor, any eight rows in a row take each value of k
                // once: six rows name a category and two do not. Row 3 with seed 0 gives 21 % 8 =
                // 5, so F.
                const int k = (r * 7 + seed) % 8; // 6 and 7 name no category
                table.setCell(r, 0, (k < 6 ? QString(QChar('A' + k)) : QStringLiteral("Line 1")));
                table.setCell(r, 1, (QStringLiteral("Objects")));
                // Every fifth value is written with a decimal, so texts such as "2.0" are summed
                // along with whole numbers.
                table.setCell(r, 2, (r % 5 == 0 ? QStringLiteral("2.0") : QString::number(r % 3 + 1)));
                table.setCell(r, 3, (QStringLiteral("pcs")));
            }
        };
        // Rows as a picture's stored table gives them: their texts in one block.
        const auto read = [](MeasurementTableView &table, int rows, int seed) {
            // Cells follow each other without separators, and four starts and lengths per row cut
            // them out again. Row 0 with seed 2 gives "CObjects1pcs", with starts 0, 1, 8, 9 and
            // lengths 1, 7, 1, 3.
            QString block;
            std::vector<int> starts;
            std::vector<int> lengths;
            for (int r = 0; r < rows; ++r) {
                const int k = (r * 5 + seed) % 8;
                const QString cells[] = {k < 6 ? QString(QChar('A' + k)) : QStringLiteral("Line 1"),
                                         QStringLiteral("Objects"), QString::number(r % 4 + 1), QStringLiteral("pcs")};
                for (const QString &cell : cells) {
                    // The start is the size of the block before the cell is added, so this must
                    // come before the append.
                    starts.push_back(block.size());
                    lengths.push_back(cell.size());
                    block += cell;
                }
            }
            table.rows()->appendTextRows(block, starts, lengths, rows);
        };
        MeasurementTableView table;
        fill(table, 2000, 0);
        CapillaryTotals totals;
        // Asked once before the change and again after it with the same object, so the second
        // answer has to take account of all that happened to the table in between.
        QCOMPARE(totals.totals(table.rows(), names), scannedTotals(&table, names));

        MeasurementTableView other;
        MeasurementTableView *shown = &table;
        if (change == QLatin1String("insert")) {
            // Three rows of C with 5 each raise C by 15. Their other two cells are never set, and
            // every insertion moves the rows below it down.
            for (int r : {0, 700, 1500}) {
                table.insertRow(r);
                table.setCell(r, 0, (QStringLiteral("C")));
                table.setCell(r, 2, (QStringLiteral("5")));
            }
        } else if (change == QLatin1String("remove")) {
            table.removeRow(0);
            // Row 0 is already gone, so this takes out what was row 1000. The next line then
            // removes fifty rows in one step, where these two go singly.
            table.removeRow(999);
            table.model()->removeRows(100, 50);
        } else if (change == QLatin1String("rewrite")) {
            // Row 10 names no category (70 % 8 = 6) and row 11 reads F already (77 % 8 = 5), so
            // neither changes a total. Row 12 is an E that goes from 1 to 7, which raises E by 6.
            table.setCell(10, 2, QStringLiteral("40"));
            table.setCell(11, 0, QStringLiteral("F"));
            table.setCell(12, 2, (QStringLiteral("7")));
        } else if (change == QLatin1String("take")) {
            // An empty variant leaves nothing to count. Row 20 is an E of "2.0" and row 21 a D of
            // 1, so E drops by 2 for its lost value and D by 1 for its lost name.
            table.setCell(20, 2, QVariant());
            table.setCell(21, 0, QVariant());
        } else if (change == QLatin1String("rename")) {
            names[1] = QStringLiteral("Line 1");
        } else if (change == QLatin1String("insert, rename")) {
            // Followed while no category sums them, then named.
            for (int r : {3, 900}) {
                table.insertRow(r);
                table.setCell(r, 0, QStringLiteral("Line 1"));
                table.setCell(r, 2, QStringLiteral("4"));
            }
            QCOMPARE(totals.totals(table.rows(), names), scannedTotals(&table, names));
            names[1] = QStringLiteral("Line 1");
        } else if (change == QLatin1String("rename, rewrite")) {
            names[1] = QStringLiteral("Line 1");
            QCOMPARE(totals.totals(table.rows(), names), scannedTotals(&table, names));
            QList<int> named;
            // Finds rows 1 and 2, the first two whose k is 7 and 6. Row 1 goes from 2 to 9, and
            // row 2 is removed after that, so its index still holds.
            for (int r = 0; r < table.rowCount() && named.size() < 2; ++r)
                if (table.text(r, 0) == QLatin1String("Line 1"))
                    named << r;
            table.setCell(named.at(0), 2, QStringLiteral("9"));
            table.removeRow(named.at(1));
        } else if (change == QLatin1String("two lists")) {
            // As the counting window's labels and the stored names may differ.
            QStringList labels = names;
            labels[2] = QStringLiteral("Line 1");
            QCOMPARE(totals.totals(table.rows(), labels), scannedTotals(&table, labels));
            table.setCell(2, 2, QStringLiteral("6"));
            table.setCell(3, 0, QStringLiteral("Line 1"));
            QCOMPARE(totals.totals(table.rows(), names), scannedTotals(&table, names));
            table.setCell(6, 2, QStringLiteral("8"));
            table.removeRow(4);
            // The last check asks the list of labels again, which has not been asked since before
            // both rounds of changes, so its totals have to catch up with all of them.
            names = labels;
        } else if (change == QLatin1String("same name")) {
            // Rows reading "A" now belong to the first and the last category, and both must show
            // the full sum.
            names[5] = names.at(0);
        } else if (change == QLatin1String("replace")) {
            MeasurementTableView copy;
            fill(copy, 2000, 6);
            table.rows()->copyFrom(*copy.rows());
        } else if (change == QLatin1String("clear")) {
            table.clearContents();
        } else if (change == QLatin1String("pictures")) {
            table.setRowCount(0);
            read(table, 1500, 2);
            QCOMPARE(totals.totals(table.rows(), names), scannedTotals(&table, names));
            // A second block beside the first, then rows of both rewritten and taken away.
            read(table, 300, 4);
            QCOMPARE(totals.totals(table.rows(), names), scannedTotals(&table, names));
            table.setCell(1400, 0, QStringLiteral("D"));
            table.setCell(1600, 2, QStringLiteral("30"));
            // Rows 1450 to 1549 reach over the join of the two blocks at row 1500 and take fifty
            // rows from each.
            table.model()->removeRows(1450, 100);
        } else if (change.startsWith(QLatin1String("prepared"))) {
            // As a picture's rows are read while its pixels decode, then
            // moved into the table once it is in.
            MeasurementTableView aside;
            // With a single row read ahead, the row put in by hand further down makes a table of
            // the same size, so the row count cannot tell the two apart.
            read(aside, change == QLatin1String("prepared, row put in") ? 1 : 1800, 3);
            // As a reopen asks under the stored names and the counting window's labels.
            QStringList labels = names;
            labels[2] = QStringLiteral("Line 1");
            const bool twoLists = change == QLatin1String("prepared, two lists");
            // Both lists have been asked by the time prepare() runs, and both are asked again once
            // the rows are in.
            if (twoLists) {
                QCOMPARE(totals.totals(table.rows(), labels), scannedTotals(&table, labels));
                QCOMPARE(totals.totals(table.rows(), names), scannedTotals(&table, names));
            }
            totals.prepare(aside.rows());
            if (change == QLatin1String("prepared, row put in")) {
                // Not the rows read ahead: the one put in is counted as it is.
                table.setRowCount(0);
                table.insertRow(0);
                table.setCell(0, 0, QStringLiteral("F"));
                table.setCell(0, 2, QStringLiteral("9"));
                QCOMPARE(totals.totals(table.rows(), names), scannedTotals(&table, names));
                table.setRowCount(0);
            } else if (change == QLatin1String("prepared, renamed")) {
                // The names change after the rows were read ahead, so figures worked out under the
                // old names must not be handed out for the new ones.
                names[1] = QStringLiteral("Line 1");
                QCOMPARE(totals.totals(table.rows(), names), scannedTotals(&table, names));
            }
            // Armed only around the emptying of the table and the move, so that other changes are
            // not taken for the arrival of the rows read ahead. Disarming and dropping come before
            // the next question, which must then be answered without them.
            totals.armPrepared(true);
            table.setRowCount(0);
            table.rows()->takeRowsFrom(*aside.rows());
            totals.armPrepared(false);
            totals.dropPrepared();
            // The rows are moved, not copied: the table they came from ends up empty.
            QCOMPARE(aside.rowCount(), 0);
            if (twoLists) {
                QCOMPARE(totals.totals(table.rows(), labels), scannedTotals(&table, labels));
                QCOMPARE(totals.totals(table.rows(), names), scannedTotals(&table, names));
                // An edit after the move, to see that the totals taken over are still followed row
                // by row.
                table.setCell(5, 0, QStringLiteral("Line 1"));
                QCOMPARE(totals.totals(table.rows(), labels), scannedTotals(&table, labels));
            }
        } else {
            fill(other, 300, 3);
            // The totals have so far been asked only about the first table; now the same object is
            // given the rows of another, with 300 rows and the same names.
            shown = &other;
        }
        QCOMPARE(totals.totals(shown->rows(), names), scannedTotals(shown, names));
        // And again once the table is as good as new.
        fill(*shown, 1200, 5);
        QCOMPARE(totals.totals(shown->rows(), names), scannedTotals(shown, names));
    }
};

QTEST_MAIN(TestWindowGestures)
#include "tst_windowgestures.moc"
