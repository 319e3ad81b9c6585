/*
 * Plays a user's session in the real main window and checks when drawn measurements are kept,
 * saved or asked about before they are lost. Tests start the window on simulated cameras, some
 * with a simulated camera head, bring up a still picture, draw on it and then save, leave or
 * replace it. A FakePrompt holds queued answers and records the questions, so an answer has to be
 * queued before the input that raises its question. Saves run beside the window's thread and are
 * waited for before files are read back. A table of commands drives the largest test, and a scan
 * of the window's sources checks that table for gaps.
 */
#include "CalibrationDistance.h"
#include "CountingFormTexts.h"
#include "FakePrompt.h"
#include "HeldDisk.h"
#include "ProgramStart.h"
#include "QuestionKeys.h"
#include "SceneInput.h"
#include "SimulatedCaptureScope.h"
#include "TestEnvironment.h"
#include "WorkerRead.h"
#include "headsim/HeadSimulator.h"

#include "app/BrelvantaResources.h"
#include "camerahead/CameraControls.h"
#include "camerahead/CameraSettingsKeys.h"
#include "capture/BrelvantaVideoHandler.h"
#include "capture/BrelvantaVideoView.h"
#include "formats/ImageTextKeys.h"
#include "formats/PictureFile.h"
#include "items/BrelvantaMeasurementsSegment.h"
#include "items/MeasurementAction.h"
#include "library/FocusStackingWidget.h"
#include "library/PicturesWidget.h"
#include "platform/RestartLauncher.h"
#include "platform/capture/CaptureKit.h"
#include "platform/SettingsFile.h"
#include "platform/serial/SerialPortCatalog.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/BrelvantaViewHandler.h"
#include "scene/MeasurementTableView.h"
#include "scene/PictureTableKeys.h"
#include "widgets/EarlyKeyGuard.h"
#include "widgets/VereviduZiveziv.h"
#include "window/CameraCaptureBox.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QPaintEngine>
#include <QPainter>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <memory>

// Makes the button type known to Qt's meta-type system, which QTest::addColumn and QFETCH need to
// carry it as a column of test data.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

QStringList toolNames(const MeasurementTableView *table)
{
    // Takes column 0 in row order, so two lines drawn one after the other give D1, D2.
    QStringList names;
    for (int r = 0; r < table->rowCount(); ++r)
        names << table->text(r, 0);
    return names;
}

// What exiftool reads of a file, tag name and value a line; empty without exiftool.
QString exiftool(const QString &path)
{
    // Callers take an empty result as a reason to skip their extra check, so the tests also run on
    // a machine without the tool.
    if (QStandardPaths::findExecutable(QStringLiteral("exiftool")).isEmpty())
        return QString();
    QProcess tool;
    // The switches shape what the callers search for: -a keeps repeated tags, -s prints tag names
    // rather than descriptions, and -G1 puts the group in front of them.
    tool.start(QStringLiteral("exiftool"), {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-G1"),
                                            QStringLiteral("-charset"), QStringLiteral("UTF8"), path});
    // A tool that fails to start or takes longer than 30 seconds gives the same empty string as a
    // missing one, so the caller skips its check instead of failing.
    if (!tool.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// The calls that replace the picture on display or drop its measurements,
// with the steps between them and the question before them.
const QStringList &replacingCalls()
{
    // Bare function names without a class. functionsNaming() joins them into one search pattern
    // and checkEveryPathHasARow() compares them with the last part of a function's name, so an
    // entry must match the name in the sources exactly.
    static const QStringList calls{
        "deleteImageView",    "clearAllItems",    "clearMeasure",   "playVideo",       "playPauseVideoSwitch",
        "changeScene",        "changeNVCScene",   "showMadePicture", "changeImage",    "showOpenedFile",
        "restartCamera",      "removeCaptureController", "switchOnCamera", "endOk",   "exitOk",
        "liveMayReplaceStill"};
    return calls;
}

// A command of the user's (or an event of a device) on a picture with a
// line not yet saved: it asks, or it keeps the picture and the line. `via`
// names the window's functions through which it reaches those calls.
struct Command
{
    // Serves as part of the test's row name and as the key everyCommandKeepsOrAsks() branches on,
    // partly by prefix ("stacking", "counting", "calibrate") and by the ending "new
    // magnification". A name that no branch knows ends in that test's QFAIL.
    QString name;
    // True gives the command two rows, one answered Cancel and one answered Ok; false gives it a
    // single row that expects no question.
    bool asks;
    // May be empty, as for "counting, then live": it sends the same Space key as "live: Space" and
    // differs only in the state it starts from.
    QStringList via;
    bool head = false; // needs a camera head
};

const QList<Command> &commands()
{
    // One static list returned by reference, which lets std::find_if take its begin and its end
    // from two separate calls of this function.
    static const QList<Command> list{
        {"open", true, {"BrelvantaMainWindow::openFileClicked", "BrelvantaMainWindow::pictureRead"}},
        {"thumbnail", true, {"BrelvantaMainWindow::BrelvantaMainWindow"}},
        {"drop", true, {"BrelvantaMainWindow::openDroppedFile"}},
        {"picture deleted in the browser", true, {"BrelvantaMainWindow::BrelvantaMainWindow"}},
        {"live: Space", true, {"BrelvantaMainWindow::keyPressEvent"}},
        {"live: Space on a tool button", true, {"BrelvantaMainWindow::eventFilter"}},
        {"live: capture bar", true, {"BrelvantaMainWindow::BrelvantaMainWindow"}},
        {"live: Show Live Image", true, {"MainWindowCameraControls::MainWindowCameraControls"}},
        {"freeze", false, {"MainWindowCameraControls::pauseVideo"}},
        {"calibrate: a new magnification", false, {"BrelvantaMainWindow::calibrateDone"}},
        {"calibrate: a stored magnification", false, {"BrelvantaMainWindow::calibrateDone"}},
        {"stacking: manual", true, {"MainWindowCameraControls::resultImageStacking"}},
        {"stacking: automatic", true,
         {"MainWindowCameraControls::initializeautomatedFS", "MainWindowCameraControls::automatedStackingEnded"},
         true},
        {"stacking: list cleared", false, {"MainWindowCameraControls::focusStackingListCleared"}},
        {"counting, then live", true, {}},
        {"device: Input Device", false, {"MainWindowCameraControls::chooseDevice"}},
        {"device: detected again (F12)", false, {"MainWindowCameraControls::automaticallyDetectDevice"}},
        {"device: back by itself", false, {"MainWindowCameraControls::restartReturnedCamera"}},
        {"head: magnification reported", true, {"MainWindowCameraControls::setAutoMagnification"}, true},
        {"record video", true, {"MainWindowCameraControls::recordVideo"}},
        {"overlay window", true, {"BrelvantaMainWindow::showOverlayWindow"}},
        {"DXF window", true, {"BrelvantaMainWindow::showDXFWindow"}},
        {"live comparison window", true, {"BrelvantaMainWindow::showCompareLiveWindow"}},
        {"save as", false, {"BrelvantaMainWindow::saveAsImageClicked"}},
        {"clear all", true, {"BrelvantaMainWindow::clearButtonClicked"}},
        {"language", true, {"BrelvantaMainWindow::applySettings"}},
        {"close", true, {"BrelvantaMainWindow::closeEvent"}},
        {"restart after a camera error", true, {"MainWindowCameraControls::restartSoftware"}},
    };
    return list;
}

// The paths that never meet a picture with measurements, and why.
const QMap<QString, QString> &pathsWithoutMeasurements()
{
    // The reasons are for the reader; the check uses the keys alone. A key has to name a function
    // that the scan still finds, or checkEveryPathHasARow() fails.
    static const QMap<QString, QString> paths{
        {"BrelvantaMainWindow::windowsDidLoad", "the start, which leaves an opened picture as it is"},
        {"MainWindowCameraControls::detectSettingsDevice", "the start, before any picture"},
        {"BrelvantaMainWindow::refreshDevice", "connected to nothing"},
        {"BrelvantaMainWindow::chooseCaptureDevice", "the live picture's own menu, hidden behind a still one"},
        {"MainWindowCameraControls::videoPin", "the live camera's action, disabled on a still picture"},
        {"MainWindowCameraControls::changeResolution", "the live camera's action, disabled on a still picture"},
        {"MainWindowCameraControls::captureDeviceLost",
         "the message of a camera lost while live: a still picture takes no frames, loses no camera"},
        {"BrelvantaMainWindow::destroyCompareLiveWindow",
         "the live comparison window, opened once the measurements were let go"},
    };
    return paths;
}

// The window's functions that name one of the calls (the form that
// connects a slot counts; another object's function of the same name does
// not, but the scenes' do), read from the sources as they are.
QMap<QString, QStringList> functionsNaming(const QStringList &calls)
{
    QMap<QString, QStringList> found;
    // Matches a line that starts with a letter in column one and captures the name before the
    // first bracket, with its class: "void A::b(int c)" gives "A::b". The return type is optional,
    // so constructors and destructors match as well. Indented lines do not match, which keeps
    // calls inside a body from being taken for definitions.
    const QRegularExpression definition(
        QStringLiteral("^(?=[A-Za-z])(?:[A-Za-z][^;(]*?\\s[*&]*)?((?:\\w+::)*~?\\w+)\\s*\\("));
    // Captures the object before the call, the arrow or dot, and the call's name:
    // "currentScene->changeImage" gives all three, a plain "changeImage" just the last. The word
    // boundaries keep a longer name that contains one of the calls from matching.
    const QRegularExpression named(QStringLiteral("(\\w+)?(->|\\.)?\\b(%1)\\b").arg(calls.join(QLatin1Char('|'))));
    // The root is a string literal supplied by the build and joined to "/window" by the compiler.
    // If the folder cannot be read the map stays empty, which checkEveryPathHasARow() notices by
    // looking for a function it expects.
    const QDir folder(QStringLiteral(BRELVANTA_SOURCE_ROOT "/window"));
    const QStringList sources = folder.entryList({QStringLiteral("*.cpp")}, QDir::Files);
    for (const QString &name : sources) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QString function;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            // A closing brace in column one ends the current function. This relies on the layout
            // of the sources, where the braces inside a body are indented.
            if (line.startsWith(QLatin1Char('}'))) {
                function.clear();
                continue;
            }
            const QRegularExpressionMatch start = definition.match(line);
            // A line that looks like a definition but ends in a semicolon is a declaration, so it
            // must not become the current function.
            if (start.hasMatch() && !line.trimmed().endsWith(QLatin1Char(';'))) {
                function = start.captured(1);
                continue;
            }
            if (function.isEmpty())
                continue;
            // Without a comment indexOf() gives -1, and left() with a negative length returns the
            // whole line.
            const QString code = line.left(line.indexOf(QLatin1String("//")));
            QRegularExpressionMatchIterator it = named.globalMatch(code);
            while (it.hasNext()) {
                const QRegularExpressionMatch call = it.next();
                const QString object = call.captured(1);
                // A call through another object is skipped unless that object is one of the two
                // scene pointers. A slot named in a connect, such as &A::playVideo, has "::"
                // before it rather than an arrow or a dot, so it still counts.
                if (!call.captured(2).isEmpty() && object != QLatin1String("currentScene")
                    && object != QLatin1String("measurementScene"))
                    continue;
                // A function is not listed for a call of its own name, as when a window function
                // hands on to the scene's function of the same name.
                if (function.endsWith(QLatin1String("::") + call.captured(3)))
                    continue;
                // value() looks without inserting, while operator[] creates the entry. So a
                // function gets into the map only with its first hit, and a call it makes several
                // times is listed once.
                if (!found.value(function).contains(call.captured(3)))
                    found[function] << call.captured(3);
            }
        }
    }
    return found;
}

// A fixture picture as another device saved it: its magnification, its
// calibration of 0.0025 mm a pixel, no table.
bool writeFixture(const QString &path, int shade)
{
    // The shade shifts red and green so that two fixtures differ in their pixels: at the top left
    // corner shade 0 gives 0, 0, 0 and shade 90 gives 90, 90, 0.
    QImage picture(1200, 800, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 7 + shade) % 256, (y * 5 + shade) % 256, ((x + y) * 3) % 256));
    const ImageTextKeys::Keys keys{{"SaveFlag", "1"},         {"Device", "Fixture cam"}, {"Format", "1200x800"},
                                   {"Magnification", "Fixture 5x"}, {"Calibration", "0.0025"}, {"Unit", "mm"}};
    QString error;
    return PictureFile::save(picture, path, &error, keys);
}

// A rectangle that notes whether it was painted into a picture of the full
// size on the thread that paints the scene.
class PaintProbe : public QGraphicsRectItem
{
public:
    PaintProbe(const QRectF &rect, const QSize &full)
        : QGraphicsRectItem(rect)
        , full(full)
    {
        setPen(QPen(Qt::magenta, 5));
    }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override
    {
        // Two conditions tell a full picture from other targets. A device that records drawing
        // commands has another engine type, and a view on the screen is told apart by its size.
        const QPaintDevice *device = painter->device();
        if (painter->paintEngine()->type() == QPaintEngine::Raster && device->width() == full.width()
            && device->height() == full.height())
            paintedFullSize = true;
        // Drawn as a normal rectangle too, so the probe is part of both the reference picture and
        // the saved file that the test compares.
        QGraphicsRectItem::paint(painter, option, widget);
    }

    const QSize full;
    // The probe sets this but does not clear it, so a test has to reset it after a full-size
    // rendering of its own.
    bool paintedFullSize = false;
};

} // namespace

// Whether leaving a picture asks about its measurements follows every change
// to them and every save, as a user makes them in the window.
class TestUnsavedMeasurements : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<SimulatedCaptureScope> m_devices;
    // Empty after init(): each test has ProgramStart::startLive() fill it, because settings,
    // cameras and the head's port have to be in place before the window starts.
    std::unique_ptr<MainWindowCameraControls> m_window;
    // Set just by the tests that need a camera head, and null in the others.
    std::unique_ptr<HeadSimulator> m_head;

    // QTest's mouse functions take positions in the viewport, while the tests think in picture
    // coordinates.
    QPoint inView(QPointF scenePoint) const { return m_window->imageView->mapFromScene(scenePoint); }

    // A press, moves with the button held (as the platform sends them) and a release.
    void drag(QPointF from, QPointF to)
    {
        QWidget *viewport = m_window->imageView->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, inView(from));
        // The move passes through the middle: from (300, 400) to (900, 400) it goes by (600, 400).
        // When both points are equal the moves stay in place, which is how the "click" and "pick2"
        // steps make a click out of a drag.
        for (QPointF p : {(from + to) / 2, to})
            SceneInput::viewMouse(m_window->imageView, QEvent::MouseMove, p, Qt::LeftButton);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, inView(to));
    }

    // The distance tool of the panel, then a drag in the picture.
    bool drawDistance(QPointF from, QPointF to)
    {
        QTest::mouseClick(m_window->toolPanel->measurementButton, Qt::LeftButton);
        // Stops before the drag if the button did not choose the distance tool, since the drag
        // would otherwise act with whatever tool is current.
        if (m_window->sceneData.currentTool != SIMPLE_LINE_ACTION)
            return false;
        drag(from, to);
        return true;
    }

    void selectTool() { m_window->ui->actionSelect->trigger(); }
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        // Sent to the window itself, not to the widget with the focus. Ctrl is the default
        // modifier, so key(Qt::Key_Z) is the undo command.
        QTest::keyClick(m_window.get(), Qt::Key(k), modifiers);
    }

    // Reads the folder anew on each call. The listing is unfiltered, so it can also hold names
    // ending in ~ while a save is under way.
    QStringList files() const { return QDir(m_window->currentFolder).entryList(QDir::Files, QDir::Name); }

    // Ctrl+S; the file it wrote.
    QString save()
    {
        // The new file is found as the difference of two listings: with a.jpg before, and a.jpg
        // and b.jpg after, b.jpg is left. The result is empty when the wait runs out, or when the
        // save added no file or more than one.
        const QStringList before = files();
        key(Qt::Key_S);
        // Written beside the window's thread.
        if (!QTest::qWaitFor([this] { return m_window->runningSaves().isEmpty(); }))
            return QString();
        QStringList after = files();
        for (const QString &name : before)
            after.removeOne(name);
        // The name is appended directly, so currentFolder has to end with a separator.
        return after.size() == 1 ? m_window->currentFolder + after.first() : QString();
    }

    int shownItems() const
    {
        // Items that are in the list but hidden do not count; shownState() reports both numbers.
        int shown = 0;
        for (BrelvantaMeasurementsSegment *item : m_window->measurementScene->itemList)
            shown += item->isVisible();
        return shown;
    }

    bool openPicture(const QString &path)
    {
        // The answer to the file dialog is queued before the key that opens the dialog. The
        // picture is read after the key event has returned, so both the new path and the end of
        // the reading are waited for.
        m_prompt->files.enqueue(path);
        QTest::keyClick(m_window.get(), Qt::Key_O, Qt::ControlModifier);
        return QTest::qWaitFor([this, path] { return m_window->currentPicturePath == path && !m_window->pictureLoading; },
                               10000);
    }

    // A click, then a double click on the picture's entry in the browser.
    bool clickThumbnail(const QString &name)
    {
        PicturesWidget *browser = m_window->picturesWidget;
        // The entry may come into the browser some time after its file exists. Exactly one match
        // is required, so the clicks cannot land on a second entry of the same name.
        if (!QTest::qWaitFor([&] { return browser->findItems(name, Qt::MatchExactly).size() == 1; }, 10000))
            return false;
        QListWidgetItem *entry = browser->findItems(name, Qt::MatchExactly).first();
        // visualItemRect() is relative to the viewport, so the entry has to be scrolled into view
        // before its centre is taken, or the clicks could fall outside.
        browser->scrollToItem(entry);
        const QPoint centre = browser->visualItemRect(entry).center();
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseDClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        return true;
    }

private slots:
    void initTestCase() { initBrelvantaResources(); }

    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_prompt = std::make_unique<FakePrompt>();
        // Written before a test starts the window, so that it finds a stored magnification "Low"
        // of 0.004 mm. The calibration tests look that entry up by its name.
        SettingsFile settings;
        settings.setValue(QStringLiteral("MagNames/0"), QStringLiteral("Low"));
        settings.setValue(QStringLiteral("Calibrations/0"), 0.004);
        settings.setValue(QStringLiteral("Units/0"), QStringLiteral("mm"));
        settings.setValue(QStringLiteral("Brelvanta/Current Mag"), 7);
        settings.sync();
        // One camera is enough for most tests; everyCommandKeepsOrAsks() replaces this scope with
        // one of two cameras before it starts its window.
        m_devices = std::make_unique<SimulatedCaptureScope>(QStringLiteral("Scope=1920x1080"), QString());
    }

    void cleanup()
    {
        // The window goes first, while the head, the cameras and the prompt it works with still
        // exist. The port variable is unset as well, so that the next test does not look for a
        // head that is gone.
        m_window.reset();
        m_head.reset();
        qunsetenv(SerialPortCatalog::environmentVariable());
        m_devices.reset();
        m_prompt.reset();
        m_env.reset();
    }

    // Each row: what the user does on a frozen picture (lines drawn, keys,
    // drags with the select tool), then the way they leave it. Asked, the
    // answer is Cancel and everything stays; not asked, the way goes on.
    void leavingAsksExactlyWhenSomethingIsLost_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("leave");
        QTest::addColumn<bool>("asked");
        QTest::newRow("drawn, never saved") << "D1 D2" << "close" << true;
        QTest::newRow("drawn and saved") << "D1 D2 save" << "exit" << false;
        QTest::newRow("redone after the save") << "D1 D2 undo save redo" << "close" << true;
        QTest::newRow("redone after the save, thumbnail") << "D1 D2 undo save redo" << "thumbnail" << true;
        // The second undo leads back to what the file holds, D1 alone, so nothing is lost. One
        // step earlier, after the redo, D2 was shown but not in the file.
        QTest::newRow("undone back to the save") << "D1 D2 undo save redo undo" << "exit" << false;
        // Fewer lines on display than in the file are a change too: two were saved and one is
        // shown.
        QTest::newRow("undone past the save") << "D1 D2 save undo" << "close" << true;
        QTest::newRow("end dragged after the save") << "D1 save end" << "exit" << true;
        QTest::newRow("moved after the save") << "D1 save move" << "thumbnail" << true;
        QTest::newRow("clicked, not moved") << "D1 save click" << "close" << false;
        QTest::newRow("deleted after the save") << "D1 D2 save pick2 delete" << "close" << true;
        QTest::newRow("cleared after the save") << "D1 save clear" << "thumbnail" << false;
        QTest::newRow("all undone") << "D1 undo" << "close" << false;
        QTest::newRow("a capture is not a save") << "D1 capture" << "exit" << true;
    }

    void leavingAsksExactlyWhenSomethingIsLost()
    {
        QFETCH(QString, steps);
        QFETCH(QString, leave);
        QFETCH(bool, asked);
        QVERIFY(ProgramStart::startLive(m_window, ProgramStart::Shown::Maximized));
        // Freezes the live picture, which makes the measurement scene the current one, as the next
        // line checks.
        QTest::mouseClick(m_window->captureBar->playPauseButton, Qt::LeftButton);
        QCOMPARE(m_window->currentScene, static_cast<BrelvantaSceneHandler *>(m_window->measurementScene));
        // A picture of the folder for the thumbnail: the bare frame.
        QTest::mouseClick(m_window->captureBar->captureImageButton, Qt::LeftButton);
        QTRY_VERIFY(m_window->runningSaves().isEmpty());
        QCOMPARE(files().size(), 1);
        const QString other = files().first();

        // The lines lie 300 pixels apart, so a click on the centre of one does not touch the
        // other. The "move" step takes d1 down to y 550, still clear of d2 at 700.
        const QLineF d1(300, 400, 900, 400);
        const QLineF d2(300, 700, 900, 700);
        for (const QString &step : steps.split(QLatin1Char(' '))) {
            if (step == QLatin1String("D1")) {
                QVERIFY(drawDistance(d1.p1(), d1.p2()));
            } else if (step == QLatin1String("D2")) {
                QVERIFY(drawDistance(d2.p1(), d2.p2()));
            } else if (step == QLatin1String("undo")) {
                key(Qt::Key_Z);
            } else if (step == QLatin1String("redo")) {
                key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            } else if (step == QLatin1String("save")) {
                QVERIFY(!save().isEmpty());
                QVERIFY(m_window->sceneData.saved);
            } else if (step == QLatin1String("capture")) {
                QTest::mouseClick(m_window->captureBar->captureImageButton, Qt::LeftButton);
                QTRY_VERIFY(m_window->runningSaves().isEmpty());
            } else if (step == QLatin1String("end")) {
                selectTool();
                const QString before = m_window->measurementTable->text(0, 2);
                // Pulls the right end from x 900 to 1200, so the line grows from 600 to 900 pixels
                // and its value in column 2 must change.
                drag(d1.p2(), d1.p2() + QPointF(300, 0));
                QVERIFY2(m_window->measurementTable->text(0, 2) != before, qPrintable(before));
            } else if (step == QLatin1String("move")) {
                selectTool();
                drag(d1.center(), d1.center() + QPointF(0, 150));
                // The item's bounds are taken in scene coordinates. An unmoved line lies at y 400;
                // moved by 150 it lies at 550, beyond the limit of 500.
                QVERIFY(m_window->measurementScene->itemList.first()->mapToScene(
                            m_window->measurementScene->itemList.first()->childrenBoundingRect()).boundingRect().bottom()
                        > d1.y1() + 100);
            } else if (step == QLatin1String("click")) {
                selectTool();
                drag(d1.center(), d1.center());
            } else if (step == QLatin1String("pick2")) {
                selectTool();
                drag(d2.center(), d2.center());
                QCOMPARE(m_window->measurementScene->selectedItems.size(), 1);
            } else if (step == QLatin1String("delete")) {
                // Delete without Ctrl goes to the picture's view and removes the selected line.
                // The "clear" step sends Ctrl+Delete to the window instead and empties the list.
                QTest::keyClick(m_window->imageView, Qt::Key_Delete);
                QCOMPARE(shownItems(), 1);
            } else if (step == QLatin1String("clear")) {
                key(Qt::Key_Delete);
                QCOMPARE(m_window->measurementScene->itemList.size(), 0);
            }
        }
        // The steps themselves must not have asked anything, or the count after leaving would
        // include their questions. value(0) yields an empty message for an empty list, so the text
        // can be formed when there is nothing to report.
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
        const int shown = shownItems();

        // Queued for the rows that expect no question as well: a question that comes anyway gets
        // its answer, and the message count then fails the row.
        m_prompt->buttons.enqueue(QMessageBox::Cancel);
        if (leave == QLatin1String("close"))
            m_window->close();
        else if (leave == QLatin1String("exit"))
            m_window->ui->actionClose->trigger();
        else
            QVERIFY(clickThumbnail(other));
        // The thumbnail's picture is read aside first.
        QTRY_VERIFY(!m_window->pictureLoading);
        QCOMPARE(m_prompt->messages.size(), asked ? 1 : 0);
        if (asked) {
            QVERIFY(m_prompt->messages.first().text.startsWith(QLatin1String("Unsaved Measurements")));
            // Cancel: the picture and its measurements stay.
            QVERIFY(m_window->isVisible());
            QCOMPARE(m_window->currentScene, static_cast<BrelvantaSceneHandler *>(m_window->measurementScene));
            QCOMPARE(shownItems(), shown);
        } else if (leave == QLatin1String("thumbnail")) {
            QTRY_COMPARE(m_window->currentPicturePath, m_window->currentFolder + other);
        } else {
            QVERIFY(!m_window->isVisible());
        }
    }

    // The file of each save holds what was shown at that moment: the redone
    // line is in the next save, the undone one in none before it.
    void eachSaveHoldsWhatIsShown()
    {
        QVERIFY(ProgramStart::startLive(m_window, ProgramStart::Shown::Maximized));
        QTest::mouseClick(m_window->captureBar->playPauseButton, Qt::LeftButton);
        QVERIFY(drawDistance(QPointF(300, 400), QPointF(900, 400)));
        QVERIFY(drawDistance(QPointF(300, 700), QPointF(1000, 700)));
        // Takes D2 off the display before the first save, so that the first file must hold D1
        // alone.
        key(Qt::Key_Z);
        const QString first = save();
        key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!m_window->sceneData.saved);
        const QString second = save();
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        QString error;
        // Reads the rows stored in the file into a table of its own, so the result shows what was
        // written and not what the window still holds.
        const auto names = [&](const QString &path) {
            MeasurementTableView table;
            PictureTableKeys::readTable(WorkerRead::run([&] { return PictureFile::load(path, &error); }), table.rows());
            return toolNames(&table);
        };
        QCOMPARE(names(first), QStringList{"D1"});
        QCOMPARE(names(second), (QStringList{"D1", "D2"}));
        // A second look with a tool outside the program: D2 must not turn up anywhere in what it
        // reads of the first file, not just be left out of the table rows.
        const QString keys = exiftool(first);
        if (!keys.isEmpty())
            QVERIFY2(keys.contains(QLatin1String("D1")) && !keys.contains(QLatin1String("D2")), qPrintable(keys));
    }

    // The head reports a magnification while a frozen frame holds a line not
    // yet saved, measured in another one the user chose, and the user keeps
    // the frame: a save of it names the magnification it is measured in.
    void aKeptFrameKeepsItsMagnification()
    {
        m_head = std::make_unique<HeadSimulator>(HeadSimulator::Visca);
        QVERIFY(m_head->start());
        // The simulated head's port is handed over in the environment. This has to follow the
        // head's start and come before the window's.
        qputenv(SerialPortCatalog::environmentVariable(), m_head->portPath().toLocal8Bit());
        QVERIFY(ProgramStart::startLive(m_window, ProgramStart::Shown::Maximized, [](MainWindowCameraControls &w) {
            w.cameraHeadTiming = HeadSimulator::patientTiming();
        }));
        MainWindowCameraControls &w = *m_window;
        // Shown by hand, because headFound() has to click this button.
        w.toolPanel->focusStackingButton->show();
        QVERIFY(headFound(w));
        const QList<QAction *> entries = w.magnificationGroup->actions();
        const auto low = std::find_if(entries.cbegin(), entries.cend(),
                                      [](const QAction *entry) { return entry->text().contains(QLatin1String("Low")); });
        QVERIFY(low != entries.cend());
        (*low)->trigger();
        QTest::keyClick(&w, Qt::Key_Space);
        // The frozen frame is imageMode 1; the live picture is 0.
        QCOMPARE(w.imageMode, 1);
        QVERIFY(drawDistance(QPointF(300, 400), QPointF(900, 400)));
        const QString shown = w.magnificationLabel->text();
        QCOMPARE(shown, QStringLiteral("Magnification: Low"));
        const QString length = w.measurementTable->text(0, 2);
        // Remembered before the report arrives, as the value the saved file has to carry.
        const double measuredIn = w.sceneData.calibration;

        m_prompt->messages.clear();
        m_prompt->buttons.enqueue(QMessageBox::Cancel);
        // Emitting the signal directly lets the test choose the moment of the report. Cancel,
        // queued just before, means that the user keeps the frame, so its mode, label and length
        // must all stay.
        emit w.cameraControls->setAutoCalibration(12.0, 5.0, 1);
        QCOMPARE(measurementQuestions().size(), 1);
        QCOMPARE(w.imageMode, 1);
        QCOMPARE(w.magnificationLabel->text(), shown);
        QCOMPARE(w.measurementTable->text(0, 2), length);

        // The capture bar's Save Image.
        QTest::mouseClick(w.captureBar->saveImageButton, Qt::LeftButton);
        QTRY_VERIFY(w.runningSaves().isEmpty());
        QCOMPARE(files().size(), 1);
        const QImage stored = readBack(w.currentFolder + files().first());
        QCOMPARE(stored.text("Magnification"), QStringLiteral("Low"));
        ImageCalibration calibration;
        // Rounding to six significant digits moves a value by at most 5 parts in a million, half
        // of the tolerance allowed below.
        QVERIFY(ImageTextKeys::readCalibration(stored, &calibration));
        QCOMPARE(calibration.unit, QStringLiteral("mm"));
        // Six significant digits are stored.
        QVERIFY2(qAbs(calibration.calibration - measuredIn) < 1e-5 * measuredIn,
                 qPrintable(QString::number(calibration.calibration, 'g', 12)));
        MeasurementTableView table;
        PictureTableKeys::readTable(stored, table.rows());
        QCOMPARE(table.text(0, 2), length);
    }

    // Ctrl+S of an opened picture with a line: the window's thread takes what
    // the scene paints and returns, painting no picture of the full size; the
    // file, painted beside it, holds what was shown.
    void ctrlSPaintsThePictureBesideTheWindow()
    {
        // PNG loses nothing, so a difference found in the pixel comparison below comes from the
        // painting and not from compression.
        SettingsFile().setValue(QStringLiteral("snapImageFormat"), QStringLiteral(".png"));
        QVERIFY(ProgramStart::startLive(m_window, ProgramStart::Shown::Maximized));
        const QString fixture = m_window->currentFolder + QStringLiteral("fixture.png");
        QVERIFY(writeFixture(fixture, 40));
        QVERIFY(openPicture(fixture));
        QVERIFY(drawDistance(QPointF(100, 100), QPointF(700, 300)));
        BrelvantaSceneHandler *scene = m_window->currentScene;
        const QSize full(1200, 800);
        // addItem() hands the probe to the scene, which deletes it with its other items, so there
        // is no delete here.
        auto *probe = new PaintProbe(QRectF(800, 500, 200, 100), full);
        scene->addItem(probe);
        scene->clearSelectedItems();
        QImage shown(full, QImage::Format_RGB32);
        shown.fill(Qt::black);
        {
            // The inner block ends the painter before the reference image is read.
            QPainter painter(&shown);
            scene->render(&painter, QRectF(shown.rect()), scene->sceneRect(), Qt::KeepAspectRatio);
        }
        // The reference rendering above was itself a raster painting of 1200 by 800 on this thread
        // and has set the flag, so it is cleared before the save.
        probe->paintedFullSize = false;

        const QStringList before = files();
        key(Qt::Key_S);
        // Checked before the save is waited for, so that it covers exactly what Ctrl+S did within
        // the key event.
        QVERIFY(!probe->paintedFullSize);
        QTRY_VERIFY(m_window->runningSaves().isEmpty());
        QStringList written = files();
        for (const QString &name : before)
            written.removeOne(name);
        QCOMPARE(written.size(), 1);
        QString error;
        const QString path = m_window->currentFolder + written.first();
        const QImage stored = WorkerRead::run([&] { return PictureFile::load(path, &error); });
        QCOMPARE(stored.size(), full);
        // Within a level: a label's glyphs, drawn again where they were laid
        // out, blend with their own rounding.
        const QImage file = stored.convertToFormat(QImage::Format_RGB32);
        // The largest difference in any channel of any pixel, not an average: a single value that
        // is off by 2 fails the test.
        int worst = 0;
        for (int y = 0; y < full.height(); ++y) {
            // Both images are in Format_RGB32, so a scan line can be read as an array of QRgb. An
            // image of another format has to be converted first.
            const auto *a = reinterpret_cast<const QRgb *>(file.constScanLine(y));
            const auto *b = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
            for (int x = 0; x < full.width(); ++x)
                worst = std::max({worst, std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                  std::abs(qBlue(a[x]) - qBlue(b[x]))});
        }
        QVERIFY2(worst <= 1, qPrintable(QString::number(worst)));
    }

    // Looks for the head in the focus-stacking mode, and waits for its own
    // reports on connect, which would otherwise come among the reports under
    // test: its values as read, and read once more a moment later (on a busy
    // machine, after the test's own report). When the second reading
    // overtakes the first, only the second is reported.
    bool headFound(MainWindowCameraControls &w)
    {
        // The click starts the search for the head; w.cameraControls is still null afterwards when
        // there is none.
        QTest::mouseClick(w.toolPanel->focusStackingButton, Qt::LeftButton);
        if (!w.cameraControls)
            return false;
        QSignalSpy reports(w.cameraControls, &CameraControls::setAutoCalibration);
        // Two reports end the wait at once. If just one has come after ten seconds that is
        // accepted, as the readings may overtake each other; no report at all is a failure.
        if (!QTest::qWaitFor([&] { return reports.count() >= 2; }, 10000) && reports.isEmpty())
            return false;
        return w.cameraHeadPresent && w.magFactorValue > 0;
    }

    // A frozen frame holding a line not yet saved, measured in Low, with a
    // head that reports its magnifications; false when it could not be made.
    bool frozenLineWithAHead()
    {
        // Failures are returned as false, since QVERIFY returns without a value and does not fit a
        // function with a result. The calling test verifies the result instead.
        m_head = std::make_unique<HeadSimulator>(HeadSimulator::Visca);
        if (!m_head->start())
            return false;
        qputenv(SerialPortCatalog::environmentVariable(), m_head->portPath().toLocal8Bit());
        if (!ProgramStart::startLive(m_window, ProgramStart::Shown::Maximized, [](MainWindowCameraControls &w) {
                w.cameraHeadTiming = HeadSimulator::patientTiming();
            }))
            return false;
        MainWindowCameraControls &w = *m_window;
        w.toolPanel->focusStackingButton->show();
        if (!headFound(w))
            return false;
        const QList<QAction *> entries = w.magnificationGroup->actions();
        const auto low = std::find_if(entries.cbegin(), entries.cend(),
                                      [](const QAction *entry) { return entry->text().contains(QLatin1String("Low")); });
        if (low == entries.cend())
            return false;
        (*low)->trigger();
        QTest::keyClick(&w, Qt::Key_Space);
        return w.imageMode == 1 && drawDistance(QPointF(300, 400), QPointF(900, 400));
    }

    // The head reports its magnification on connect, and again a moment
    // later: the one already in force asks nothing about the line, also
    // when it comes while the question about the first is open.
    void headReportsAskOncePerMagnification_data()
    {
        QTest::addColumn<QList<double>>("second"); // field width, magnification
        QTest::addColumn<bool>("whileAsked");
        QTest::addColumn<int>("questions");
        // The first report of the test is 12.0 and 5.0, so the rows with these numbers repeat it
        // and expect one question. 6.0 and 10.0 are another magnification and bring a second
        // question, whether they come after the first answer or before it.
        QTest::newRow("the same again") << QList<double>{12.0, 5.0} << false << 1;
        QTest::newRow("the same while asked") << QList<double>{12.0, 5.0} << true << 1;
        QTest::newRow("another one") << QList<double>{6.0, 10.0} << false << 2;
        QTest::newRow("another one while asked") << QList<double>{6.0, 10.0} << true << 2;
    }

    void headReportsAskOncePerMagnification()
    {
        QFETCH(QList<double>, second);
        QFETCH(bool, whileAsked);
        QFETCH(int, questions);
        QVERIFY(frozenLineWithAHead());
        MainWindowCameraControls &w = *m_window;
        m_prompt->messages.clear();
        // The user keeps the frame and its line each time.
        m_prompt->buttons << QMessageBox::Cancel << QMessageBox::Cancel;
        // The values are captured by copy, as the prompt may call this later, from within the open
        // question.
        const auto report = [&w, second] { emit w.cameraControls->setAutoCalibration(second[0], second[1], 1); };
        // A report meant to arrive during the question has to be queued before the first one is
        // emitted; otherwise it is simply sent after the answer.
        if (whileAsked)
            m_prompt->whileAsked.enqueue(report);
        emit w.cameraControls->setAutoCalibration(12.0, 5.0, 1);
        if (!whileAsked)
            report();
        // One asked for while the first was open follows once it is answered.
        QTest::qWait(50);
        QCOMPARE(measurementQuestions().size(), questions);
        QCOMPARE(w.imageMode, 1);
        QCOMPARE(w.measurementTable->rowCount(), 1);
        QVERIFY(!w.sceneData.saved);
        // Although the frame and its line are kept, the window remembers the factor reported last:
        // 5 in the rows that repeat it, 10 in the others.
        QCOMPARE(w.magFactorValue, second[1]);
    }

    // The question whether to erase the line, as the real dialog asks it:
    // a key typed for the window as it appeared (Enter, a Space held down)
    // answers nothing; Enter pressed once it has been seen takes its default.
    void eraseQuestionTakesNoKeyTypedBeforeIt_data()
    {
        // Holds the key and, after the @, the time that passes on the test's clock before it is
        // typed: at 0 the box has just appeared, at 1000 it has been on display for a second.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("erased");
        QTest::newRow("Enter as it appears") << "Return@0" << false;
        QTest::newRow("Space as it appears") << "Space@0" << false;
        QTest::newRow("Space held from before") << "held Space@1000" << false;
        QTest::newRow("Enter once seen") << "Return@1000" << true;
    }

    void eraseQuestionTakesNoKeyTypedBeforeIt()
    {
        QFETCH(QString, keys);
        QFETCH(bool, erased);
        QVERIFY(frozenLineWithAHead());
        MainWindowCameraControls &w = *m_window;
        // Replaces the guard's clock, so time passes only when the test adds to it and the result
        // does not depend on the machine's speed. The function given to setClock() refers to this
        // local variable and must be taken away before the test returns; for that reason no check
        // that could return early stands between the two setClock() calls.
        qint64 now = 100000;
        EarlyKeyGuard::setClock([&now] { return now; });
        // Without the FakePrompt the window opens its real message box, whose handling of keys is
        // what this test is about.
        m_prompt.reset();
        // Turns null when the box is deleted, so the check after the typing does not touch a box
        // that the keys have closed.
        QPointer<QMessageBox> asked;
        bool typed = false;
        QTimer typing;
        // Runs while the box is open, because the modal box has its own event loop inside the emit
        // below. It looks again at each tick until the box is visible and then types once.
        connect(&typing, &QTimer::timeout, [&] {
            asked = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!asked || typed || !asked->isVisible())
                return;
            typed = true;
            now += QuestionKeys::delayMs(keys);
            QuestionKeys::type(asked, keys);
            // The box is answered by the user's click on Cancel when the keys left it open.
            if (asked && asked->isVisible())
                asked->button(QMessageBox::Cancel)->click();
        });
        typing.start(10);
        emit w.cameraControls->setAutoCalibration(12.0, 5.0, 1);
        typing.stop();
        EarlyKeyGuard::setClock({});
        QVERIFY(typed);
        // Erasing the line lets the report through and shows the live picture, mode 0 with no
        // rows. Otherwise the frozen frame stays, mode 1 with its one row.
        QCOMPARE(w.imageMode, erased ? 0 : 1);
        QCOMPARE(w.measurementTable->rowCount(), erased ? 0 : 1);
    }

    // Ctrl+S held on its way to the disk: the window goes on taking input,
    // the measurements count as saved once the file is whole and in place,
    // and only when nothing changed meanwhile; leaving meanwhile waits for
    // that outcome, and its Cancel goes back while the save goes on.
    void measurementsCountAsSavedOnceInPlace_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("saved");
        QTest::newRow("nothing") << "" << true;
        // The save took the picture before D2 was drawn. So the file holds D1 alone, as in the
        // other rows, and the measurements must not count as saved.
        QTest::newRow("a line drawn") << "D2" << false;
        QTest::newRow("closed, Cancel") << "close" << true;
    }

    void measurementsCountAsSavedOnceInPlace()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, saved);
        QVERIFY(ProgramStart::startLive(m_window, ProgramStart::Shown::Maximized));
        QTest::mouseClick(m_window->captureBar->playPauseButton, Qt::LeftButton);
        QVERIFY(drawDistance(QPointF(300, 400), QPointF(900, 400)));
        // Leaves out names ending in ~, so a file that is still being written does not count as
        // present. The list stays empty for as long as the disk is held.
        const auto whole = [this] {
            QStringList names = files();
            names.erase(std::remove_if(names.begin(), names.end(), [](const QString &name) { return name.endsWith('~'); }),
                        names.end());
            return names;
        };
        QVERIFY(whole().isEmpty());
        {
            // Holds the save back at the disk until go is released. The release has to come before
            // the wait for runningSaves(), which would otherwise run out.
            HeldDisk disk;
            key(Qt::Key_S);
            // Waits until the save has really reached the disk, so that what follows happens
            // during the save and not before it.
            QTRY_VERIFY(disk.started.available() > 0);
            QVERIFY(whole().isEmpty());
            QVERIFY(!m_window->sceneData.saved);
            if (meanwhile == QLatin1String("D2")) {
                QVERIFY(drawDistance(QPointF(300, 700), QPointF(900, 700)));
            } else if (meanwhile == QLatin1String("close")) {
                m_prompt->buttons.enqueue(QMessageBox::Cancel);
                m_window->close();
                QVERIFY(m_window->isVisible());
                QCOMPARE(m_prompt->messages.size(), 1);
                QVERIFY2(m_prompt->messages.first().text.startsWith(QLatin1String("The measurements are still being saved")),
                         qPrintable(m_prompt->messages.first().text));
                QVERIFY(whole().isEmpty());
                // Taken off the record, so that the check after the save shows just what the
                // finished save itself may have said.
                m_prompt->messages.clear();
            }
            disk.go.release();
            QTRY_VERIFY(m_window->runningSaves().isEmpty());
        }
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
        QCOMPARE(whole().size(), 1);
        QCOMPARE(m_window->sceneData.saved, saved);
        QString error;
        MeasurementTableView table;
        const QString path = m_window->currentFolder + whole().first();
        PictureTableKeys::readTable(WorkerRead::run([&] { return PictureFile::load(path, &error); }), table.rows());
        QCOMPARE(toolNames(&table), QStringList{"D1"});
        // Saved: the window closes without a question.
        if (saved) {
            m_window->close();
            QVERIFY(!m_window->isVisible());
            QVERIFY(m_prompt->messages.isEmpty());
        }
    }

    // Five times: open, measure, save, reopen the saved file. What the
    // picture says about itself, its calibration, its rows and names stay
    // as they were, in each format; a JPEG keeps its colour resolution.
    void fiveCyclesKeepWhatThePictureSays_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("savedAs");
        QTest::newRow("JPEG") << ".jpg" << ".jpg";
        QTest::newRow("PNG") << ".png" << ".png";
        // Pictures are saved as JPEG or PNG only.
        QTest::newRow("TIFF saved as JPEG") << ".tif" << ".jpg";
    }

    void fiveCyclesKeepWhatThePictureSays()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, savedAs);
        // The setting decides the format of the saves, not the suffix of the opened file. In the
        // TIFF row the first cycle opens fixture.tif, and the four after it open the JPEG of the
        // cycle before.
        SettingsFile().setValue(QStringLiteral("snapImageFormat"), savedAs);
        QVERIFY(ProgramStart::startLive(m_window, ProgramStart::Shown::Maximized));
        const QString folder = m_window->currentFolder;
        // The comma, the quotes and the letter outside ASCII would show a fault in quoting or in
        // text encoding on the way through the file.
        const QString comment = QStringLiteral("Kommentar, \"quoted\" ü");

        // A picture of another device, with its comment and its own magnification.
        QImage picture(1200, 800, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, ((x + y) * 3) % 256));
        const ImageTextKeys::Keys keys{{"SaveFlag", "1"},
                                       {"Device", "Fixture cam"},
                                       {"Format", "1200x800"},
                                       {"Magnification", "Fixture 5x"},
                                       {"Calibration", "0.0025"},
                                       {"Unit", "mm"},
                                       {"Comments", comment}};
        QString error;
        QString path = folder + QStringLiteral("fixture") + suffix;
        QVERIFY2(PictureFile::save(picture, path, &error, keys), qPrintable(error));

        QStringList expected;
        // Each cycle opens the file that the one before saved, so small losses would add up and
        // show.
        for (int cycle = 1; cycle <= 5; ++cycle) {
            QVERIFY(openPicture(path));
            QCOMPARE(m_window->magnificationLabel->text(), QStringLiteral("Magnification: Fixture 5x"));
            // The lines lie at y 100 to 500, one for each cycle, which leaves the picture from y
            // 600 down free for the pixel comparison at the end.
            QVERIFY(drawDistance(QPointF(100, 100 * cycle), QPointF(500, 100 * cycle)));
            // The names go on counting after a reopening: in cycle 3 the table must read D1, D2,
            // D3.
            expected << QStringLiteral("D%1").arg(cycle);
            QCOMPARE(toolNames(m_window->measurementTable), expected);
            path = save();
            QVERIFY(!path.isEmpty());

            QImage saved = WorkerRead::run([&] { return PictureFile::load(path, &error); });
            QVERIFY2(!saved.isNull(), qPrintable(error));
            QCOMPARE(saved.text("Comments"), comment);
            QCOMPARE(saved.text("Magnification"), QStringLiteral("Fixture 5x"));
            QCOMPARE(saved.text("Device"), QStringLiteral("Fixture cam"));
            ImageCalibration calibration;
            QVERIFY(ImageTextKeys::readCalibration(saved, &calibration));
            // 0.0025 needs just two significant digits, so storing it again and again must not
            // change it.
            QCOMPARE(calibration.calibration, 0.0025);
            QCOMPARE(calibration.unit, QStringLiteral("mm"));
        }
        // The labels on the last picture: each name once.
        const QString read = exiftool(path);
        if (!read.isEmpty()) {
            QVERIFY2(read.contains(QStringLiteral("Fixture cam")), qPrintable(read));
            QVERIFY2(read.contains(QStringLiteral("Fixture 5x")), qPrintable(read));
            QVERIFY2(read.contains(comment), qPrintable(read));
            if (savedAs == QLatin1String(".jpg"))
                QVERIFY2(read.contains(QRegularExpression(QStringLiteral("YCbCrSubSampling\\s*: YCbCr4:4:4"))),
                         qPrintable(read));
        }
        // Five saves of a JPEG leave the picture's pixels where no line was
        // drawn within a level of the file first opened.
        if (suffix == QLatin1String(".jpg")) {
            const QImage last = WorkerRead::run([&] { return PictureFile::load(path, &error); })
                                    .convertToFormat(QImage::Format_RGB32);
            // The reference is the fixture as read from its file, not the pixels it was made from.
            // That leaves its own first compression out and measures the later saves alone.
            picture = WorkerRead::run([&] { return PictureFile::load(folder + QStringLiteral("fixture.jpg"), &error); })
                          .convertToFormat(QImage::Format_RGB32);
            qint64 sum = 0;
            qint64 count = 0;
            for (int y = 600; y < 800; ++y)
                for (int x = 0; x < 1200; ++x, ++count) {
                    const QRgb a = picture.pixel(x, y);
                    const QRgb b = last.pixel(x, y);
                    sum += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
                }
            // Averages over the three channels: 200 rows of 1200 pixels are 240000 pixels and
            // 720000 differences.
            const double mean = double(sum) / (3.0 * double(count));
            QVERIFY2(mean < 1.0, qPrintable(QString::number(mean)));
        }
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
    }

private:
    // What the user sees of the picture on display and its measurements, a
    // line each, so that a comparison names what changed.
    QStringList shownState() const
    {
        const MainWindowCameraControls &w = *m_window;
        // The wording matters: everyCommandKeepsOrAsks() replaces "calibration 0.0025 mm",
        // "Magnification: Fixture 5x" and "D1 Length 1.5 mm" in these lines to get the state it
        // expects after a calibration. The background's cache key is included because it changes
        // when the image is replaced, even by one from the same path.
        QStringList state{
            QStringLiteral("window shown %1").arg(w.isVisible()),
            QStringLiteral("%1 picture, mode %2")
                .arg(w.currentScene == static_cast<BrelvantaSceneHandler *>(w.measurementScene) ? "still" : "live")
                .arg(w.imageMode),
            QStringLiteral("picture %1 %2").arg(w.currentPicturePath).arg(w.measurementScene->backgroundImage.cacheKey()),
            QStringLiteral("items %1, %2 shown").arg(w.measurementScene->itemList.size()).arg(shownItems()),
            QStringLiteral("unsaved %1").arg(!w.sceneData.saved),
            QStringLiteral("calibration %1 %2").arg(w.sceneData.calibration, 0, 'g', 10).arg(w.sceneData.unit),
            w.magnificationLabel->text(),
            QStringLiteral("tool %1").arg(w.sceneData.currentTool),
            QStringLiteral("counting window %1").arg(w.countingWindow && w.countingWindow->isVisible()),
            QStringLiteral("counts ") + (w.countingForm ? CountingFormTexts::counters(w).join(QLatin1Char(' ')) : QString()),
            QStringLiteral("windows %1%2%3%4")
                .arg(w.compareWindowOpen)
                .arg(w.overlayWindowOpen)
                .arg(w.dxfWindowOpen)
                .arg(w.liveCompareWindowOpen),
            QStringLiteral("recording %1").arg(w.captureBar->recordVideoButton->isChecked())};
        for (int r = 0; r < w.measurementTable->rowCount(); ++r) {
            QStringList cells;
            // The first four cells give lines such as "D1 Length 1.5 mm": name, quantity, value
            // and unit.
            for (int c = 0; c < 4; ++c)
                cells << w.measurementTable->text(r, c);
            state << cells.join(QLatin1Char(' '));
        }
        return state;
    }

    // The questions about measurements asked so far.
    QStringList measurementQuestions() const
    {
        // Told by the capitalised word, and the search is case-sensitive: a text with "Unsaved
        // Measurements" counts, while "The measurements are still being saved" and messages about
        // the camera do not.
        QStringList asked;
        for (const FakePrompt::Message &message : qAsConst(m_prompt->messages))
            if (message.text.contains(QLatin1String("Measurements")))
                asked << message.text;
        return asked;
    }

    QStringList picturesWrittenSince(const QStringList &before) const
    {
        // Goes by new names, so a file written over under its old name is not reported, and
        // neither is a new file that is not a picture.
        QStringList written;
        for (const QString &name : files())
            if (!before.contains(name) && PictureFile::kindOf(name) == PictureFile::Picture)
                written << m_window->currentFolder + name;
        return written;
    }

    static QImage readBack(const QString &path)
    {
        QString error;
        return WorkerRead::run([&] { return PictureFile::load(path, &error); });
    }

    // A file dragged from a file manager and let go over the picture on display.
    void dropFile(const QString &path)
    {
        // Both events share this object on the stack. That is enough because sendEvent() delivers
        // them before it returns. The enter event comes first, as in a real drag.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QWidget *target = m_window->imageView->viewport();
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
    }

    // Run inside the event loop, for the commands that end it; the exit code,
    // -1 when the program goes on.
    int inEventLoop(const std::function<void()> &command)
    {
        // Exiting has an effect only while the event loop runs, so the command is started by a
        // timer inside exec(). If the command ends the program, exec() returns its code. If not,
        // the second timer, set once the command has returned, ends the loop with -1 half a second
        // later.
        QTimer::singleShot(0, m_window.get(), [command] {
            command();
            QTimer::singleShot(500, qApp, [] { QCoreApplication::exit(-1); });
        });
        return qApp->exec();
    }

    // The calibration by a known distance through the magnifications dialog:
    // a new entry named "Ten", or the stored "Low", calibrated to 2 mm over the line.
    void calibrate(bool newEntry)
    {
        // Every answer is queued before the click at the end that opens the dialog. The first
        // function presses a button inside the magnifications dialog, and the questions this
        // raises use up the name and the distance queued after it. The caller then checks that no
        // dialog answer is left over.
        m_prompt->dialogs.enqueue([this, newEntry](QDialog &dialog) {
            if (newEntry) {
                QTest::mouseClick(m_window->magnificationForm->addButton, Qt::LeftButton);
            } else {
                QListWidget *list = m_window->magnificationForm->listWidget;
                const QList<QListWidgetItem *> rows = list->findItems(QStringLiteral("Low"), Qt::MatchExactly);
                if (rows.size() == 1)
                    list->setCurrentItem(rows.first());
                QTest::mouseClick(m_window->magnificationForm->calibrateButton, Qt::LeftButton);
            }
            return dialog.result();
        });
        if (newEntry)
            m_prompt->texts.enqueue(QStringLiteral("Ten"));
        m_prompt->dialogs.enqueue(enterCalibrationDistance(2.0));
        QTest::mouseClick(m_window->toolPanel->magnificationButton, Qt::LeftButton);
    }

    void checkEveryPathHasARow()
    {
        QStringList covered;
        for (const Command &command : commands())
            covered << command.via;
        const QMap<QString, QStringList> found = functionsNaming(replacingCalls());
        // Without this check an unreadable source folder would give an empty map, no missing path
        // and a test that passes without having looked at anything.
        QVERIFY2(found.contains(QStringLiteral("MainWindowCameraControls::playVideo")), "the sources were not read");
        QStringList missing;
        for (auto it = found.cbegin(); it != found.cend(); ++it) {
            const QString function = it.key();
            // The replacing calls are themselves excused: "MainWindowCameraControls::playVideo"
            // ends in "playVideo", so its callers need the row, not the function. What remains
            // must belong to a command or have a stated reason.
            if (replacingCalls().contains(function.section(QLatin1String("::"), -1)) || covered.contains(function)
                || pathsWithoutMeasurements().contains(function))
                continue;
            missing << function + QLatin1String(" (") + it.value().join(QLatin1String(", ")) + QLatin1Char(')');
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("no row takes these paths into the calls that replace the picture: ")
                            + missing.join(QLatin1String("; "))));
        // A row for a path that is no more would stand for nothing.
        for (const QString &function : covered + pathsWithoutMeasurements().keys())
            QVERIFY2(found.contains(function), qPrintable(function));
    }

private slots:
    // Every command that changes or replaces the picture on display, met on
    // an opened picture with a line not yet saved: either it keeps the
    // picture and the line (recalibrated by a calibration, never marked
    // saved), or it asks, and then Cancel leaves everything as it was while
    // Ok goes on with no file of it carrying the line. The last row takes
    // the sources: a new path into the calls that replace the picture fails
    // it until it has its row here.
    void everyCommandKeepsOrAsks_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        for (const Command &command : commands()) {
            if (command.asks) {
                QTest::addRow("%s, Cancel", qPrintable(command.name)) << command.name << QMessageBox::Cancel;
                QTest::addRow("%s, Ok", qPrintable(command.name)) << command.name << QMessageBox::Ok;
            } else {
                QTest::addRow("%s, kept", qPrintable(command.name)) << command.name << QMessageBox::NoButton;
            }
        }
        // The empty name is the signal for the test to check the sources instead of running a
        // command.
        QTest::newRow("every path into those calls") << QString() << QMessageBox::NoButton;
    }

    void everyCommandKeepsOrAsks()
    {
        QFETCH(QString, command);
        QFETCH(QMessageBox::StandardButton, answer);
        if (command.isEmpty()) {
            checkEveryPathHasARow();
            return;
        }
        // The name was taken from this same list by the data function, so the search finds its
        // row.
        const Command row = *std::find_if(commands().cbegin(), commands().cend(),
                                          [&](const Command &c) { return c.name == command; });
        // A row with a head also runs beside the focus-stacking panel, because headFound() opens
        // that panel to look for the head. So "head: magnification reported" is prepared like the
        // stacking rows.
        const bool stacking = command.startsWith(QLatin1String("stacking")) || row.head;

        // Two cameras, the first of which can be unplugged from a control file.
        QTemporaryDir control;
        const QString controlFile = control.filePath(QStringLiteral("devices"));
        qputenv("BRELVANTA_SIMULATED_DEVICES_CONTROL", controlFile.toUtf8());
        // Reset first, so the scope made by init() is taken down before the new one is set up.
        // With the assignment alone the new scope would be made while the old one still exists.
        m_devices.reset();
        m_devices = std::make_unique<SimulatedCaptureScope>(QStringLiteral("Scope=1920x1080;Other=640x480"), QString());
        CaptureKit::instance(); // made now, it reads the control file's name
        // Unset once it has been read, so that later tests do not get this control file, which
        // disappears with its temporary folder.
        qunsetenv("BRELVANTA_SIMULATED_DEVICES_CONTROL");
        // Replaces the whole content on each call: "Scope=gone" unplugs the first camera, and an
        // empty file brings it back.
        const auto writeControl = [&](const QByteArray &text) {
            QFile file(controlFile);
            return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
        };
        if (row.head) {
            m_head = std::make_unique<HeadSimulator>(HeadSimulator::Visca);
            QVERIFY(m_head->start());
            qputenv(SerialPortCatalog::environmentVariable(), m_head->portPath().toLocal8Bit());
        }
        SettingsFile().setValue(CameraSettingsKeys::focusStackingQuality(), 3);
        QVERIFY(ProgramStart::startLive(m_window, ProgramStart::Shown::Maximized, [](MainWindowCameraControls &w) {
            // The waits are set small, so that restarts, the watch for cameras and the automatic
            // stacking finish well within the limits used below.
            w.restartPauseMs = 0;
            w.deviceWatchMs = 20;
            CameraHeadTiming timing = HeadSimulator::patientTiming();
            timing.focusStackingStepMs = 40;
            timing.focusStackingProcessDelayMs = 10;
            w.cameraHeadTiming = timing;
        }));
        MainWindowCameraControls &w = *m_window;
        // The loss has to happen before the still picture is opened, since a still picture takes
        // no frames and would not notice it.
        if (command == QLatin1String("device: back by itself")) {
            // Unplugged while live; its message closed.
            QVERIFY(writeControl("Scope=gone\n"));
            QTRY_VERIFY_WITH_TIMEOUT(!m_prompt->messages.isEmpty(), 10000);
            QVERIFY(m_prompt->messages.first().text.contains(QStringLiteral("disconnected")));
        }
        const QString folder = w.currentFolder;
        const QString a = folder + QStringLiteral("fixA.png");
        const QString b = folder + QStringLiteral("fixB.png");
        QVERIFY(writeFixture(a, 0));
        QVERIFY(writeFixture(b, 90));
        w.picturesWidget->loadPictures(folder);

        // The picture opened from the browser (beside the focus-stacking
        // panel, both pictures, to be stacked), a line drawn on it.
        FocusStackingWidget *panel = nullptr;
        if (stacking) {
            w.toolPanel->focusStackingButton->show();
            if (row.head) {
                QVERIFY(headFound(w));
            } else {
                QTest::mouseClick(w.toolPanel->focusStackingButton, Qt::LeftButton);
                QVERIFY(w.focusStackingWidget);
                QTRY_VERIFY_WITH_TIMEOUT(!w.focusStackingWidget->messageLabel->text().isEmpty(), 20000);
            }
            panel = w.focusStackingWidget.data();
            QVERIFY(panel);
            // The order matters: fixB first and fixA second gives the panel the list b, a, and
            // leaves fixA on display for the line.
            QVERIFY(clickThumbnail(QStringLiteral("fixB.png")));
            QTRY_COMPARE(w.currentPicturePath, b);
        }
        QVERIFY(clickThumbnail(QStringLiteral("fixA.png")));
        QTRY_COMPARE(w.currentPicturePath, a);
        QTRY_VERIFY(!w.pictureLoading);
        if (panel && !row.head)
            QTRY_COMPARE(panel->pictures(), (QStringList{b, a}));
        QVERIFY(drawDistance(QPointF(300, 400), QPointF(900, 400)));
        QCOMPARE(toolNames(w.measurementTable), QStringList{"D1"});
        // The line runs from x 300 to 900: 600 pixels at 0.0025 mm each are 1.5 mm.
        QCOMPARE(w.measurementTable->text(0, 2), QStringLiteral("1.5"));
        if (command.startsWith(QLatin1String("counting"))) {
            w.ui->actionCount->trigger();
            for (const QPointF mark : {QPointF(200, 200), QPointF(600, 250), QPointF(1000, 600)}) {
                // The counting button is pressed again before each of the three marks, and the
                // first counter must then read 3.
                QTest::mouseClick(w.countingButtons->button(0), Qt::LeftButton);
                QTest::mouseClick(w.imageView->viewport(), Qt::LeftButton, Qt::NoModifier, inView(mark));
            }
            QCOMPARE(CountingFormTexts::counters(w).first(), QStringLiteral("3"));
            QVERIFY(w.countingWindow->isVisible());
        }
        QVERIFY(!w.sceneData.saved);
        // Taken after the preparations, so it includes the counting window with its numbers and,
        // in the row of the returning camera, whatever the loss has changed.
        const QStringList before = shownState();
        const QStringList filesBefore = files();
        // Drops the message about the lost camera, so that the rest of the test sees just what the
        // command asks.
        m_prompt->messages.clear();
        if (row.asks)
            m_prompt->buttons.enqueue(answer);

        // A new camera handler, once the old one is gone.
        const auto cameraRestarts = [&w](const std::function<void()> &cause) {
            // Kept for comparing the address only: the old handler may be deleted by the time of
            // the comparison, so nothing is read through this pointer.
            const BrelvantaVideoHandler *old = w.videoHandler;
            cause();
            return QTest::qWaitFor([&] { return w.videoHandler && w.videoHandler != old; }, 10000);
        };
        // The commands of the menus, chosen there (Save As: its file dialog answered with no name).
        const QMap<QString, QAction *> menuItems{{"live: Show Live Image", w.ui->actionPlay},
                                                 {"freeze", w.ui->actionPause},
                                                 {"overlay window", w.ui->actionOverlay_View},
                                                 {"DXF window", w.ui->actionDXF_Overlay_Window},
                                                 {"live comparison window", w.ui->actionLiveCompare},
                                                 {"save as", w.ui->actionSaveAs},
                                                 {"clear all", w.ui->actionClear}};
        int exitCode = -1;
        // value() gives null for a command that is not in the map, which then falls through to the
        // branches by name.
        if (QAction *item = menuItems.value(command)) {
            item->trigger();
        } else if (command == QLatin1String("open")) {
            m_prompt->files.enqueue(b);
            key(Qt::Key_O);
            QTRY_VERIFY(!w.pictureLoading);
        } else if (command == QLatin1String("thumbnail")) {
            QVERIFY(clickThumbnail(QStringLiteral("fixB.png")));
            QTRY_VERIFY(!w.pictureLoading);
        } else if (command == QLatin1String("drop")) {
            dropFile(b);
            // The question is waited for first: right after the drop the reading may not have
            // begun, and pictureLoading would be false too early.
            QTRY_VERIFY(!measurementQuestions().isEmpty());
            QTRY_VERIFY(!w.pictureLoading);
        } else if (command == QLatin1String("picture deleted in the browser")) {
            // With the browser's own warning hidden, the one queued answer is left for the
            // question about the measurements.
            SettingsFile().setValue(QStringLiteral("Hide Warning Message"), true);
            PicturesWidget *browser = w.picturesWidget;
            QListWidgetItem *entry = browser->findItems(QStringLiteral("fixA.png"), Qt::MatchExactly).value(0);
            QVERIFY(entry);
            browser->clearSelection();
            browser->setCurrentItem(entry, QItemSelectionModel::Select);
            QTest::keyClick(browser, Qt::Key_Delete);
            QVERIFY(!QFileInfo::exists(a));
        } else if (command == QLatin1String("live: Space") || command.startsWith(QLatin1String("counting"))) {
            QTest::keyClick(&w, Qt::Key_Space);
        } else if (command == QLatin1String("live: Space on a tool button")) {
            // By Qt's default a Space would press the button that receives it; this row expects
            // the window to take the key as its command for the live picture.
            QTest::keyClick(w.toolPanel->measurementButton, Qt::Key_Space);
        } else if (command == QLatin1String("live: capture bar")) {
            QTest::mouseClick(w.captureBar->playPauseButton, Qt::LeftButton);
        } else if (command.startsWith(QLatin1String("calibrate"))) {
            calibrate(command.endsWith(QLatin1String("new magnification")));
            // Both queued dialogs must have been used, or the calibration did not get as far as
            // the distance.
            QVERIFY(m_prompt->dialogs.isEmpty());
        } else if (command == QLatin1String("stacking: manual")) {
            QTest::mouseClick(panel->manualButton, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!panel->stacking(), 30000);
        } else if (command == QLatin1String("stacking: automatic")) {
            QTest::mouseClick(panel->autoButton, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!w.automatedFocusStackingRunning, 20000);
        } else if (command == QLatin1String("stacking: list cleared")) {
            QTest::mouseClick(panel->clearButton, Qt::LeftButton);
            QVERIFY(panel->pictures().isEmpty());
        } else if (command == QLatin1String("device: Input Device")) {
            m_prompt->dialogs.enqueue([](QDialog &dialog) {
                static_cast<QInputDialog &>(dialog).setTextValue(QStringLiteral("Other"));
                return int(QDialog::Accepted);
            });
            QVERIFY(cameraRestarts([&w] { w.ui->actionInput_Device->trigger(); }));
            QCOMPARE(w.captureDeviceName, QStringLiteral("Other"));
        } else if (command == QLatin1String("device: detected again (F12)")) {
            QVERIFY(cameraRestarts([&w] { QTest::keyClick(&w, Qt::Key_F12); }));
        } else if (command == QLatin1String("device: back by itself")) {
            QVERIFY(cameraRestarts([&] { QVERIFY(writeControl("")); }));
        } else if (command == QLatin1String("head: magnification reported")) {
            // As the head reports it at the end of its own set-up.
            QVERIFY(w.cameraControls);
            emit w.cameraControls->setAutoCalibration(12.0, 5.0, 1);
        } else if (command == QLatin1String("record video")) {
            QTest::mouseClick(w.captureBar->recordVideoButton, Qt::LeftButton);
        } else if (command == QLatin1String("language")) {
            m_prompt->dialogs.enqueue([](QDialog &dialog) {
                dialog.findChild<QComboBox *>(QStringLiteral("languageBox"))->setCurrentIndex(2);
                dialog.findChild<QPushButton *>(QStringLiteral("okButton"))->click();
                return dialog.result();
            });
            // Accepting the new language ends the program so that it can be started again, which
            // needs a running event loop; after a Cancel the loop ends with -1.
            exitCode = inEventLoop([&w] { w.ui->actionPreferences->trigger(); });
        } else if (command == QLatin1String("close")) {
            w.close();
        } else if (command == QLatin1String("restart after a camera error")) {
            // Put in front of the answer queued above, because the error's own message comes
            // before the question about the measurements.
            m_prompt->buttons.prepend(QMessageBox::Ok); // the error's own message
            exitCode = inEventLoop([&w] { emit w.videoHandler->cameraClosingFailure(); });
        } else {
            QFAIL(qPrintable(QStringLiteral("no way to run ") + command));
        }

        // What the command wrote, beside the window's thread.
        QTRY_VERIFY(w.runningSaves().isEmpty());
        const QStringList asked = measurementQuestions();
        const QStringList written = picturesWrittenSince(filesBefore);
        if (!row.asks) {
            QVERIFY2(asked.isEmpty(), qPrintable(asked.value(0)));
            QVERIFY2(written.isEmpty(), qPrintable(written.value(0)));
            QStringList expected = before;
            if (command.startsWith(QLatin1String("calibrate"))) {
                // Measured anew: 600 pixels at 2 mm over 960 of them, not saved.
                const QString name = command.endsWith(QLatin1String("new magnification")) ? QStringLiteral("Ten")
                                                                                          : QStringLiteral("Low");
                // Only the copy of the earlier state is edited. 2 / 960 is written as
                // 0.002083333333, with the same ten digits that shownState() uses, and the lines
                // that are not replaced, "unsaved 1" among them, must stay the same.
                expected.replaceInStrings(QStringLiteral("calibration 0.0025 mm"),
                                          QStringLiteral("calibration %1 mm").arg(2.0 / 960, 0, 'g', 10));
                expected.replaceInStrings(QStringLiteral("Magnification: Fixture 5x"),
                                          QStringLiteral("Magnification: ") + name);
                expected.replaceInStrings(QStringLiteral("D1 Length 1.5 mm"), QStringLiteral("D1 Length 1.25 mm"));
                QCOMPARE(shownState(), expected);
                // Saved now, the picture names the magnification it was calibrated in.
                const QString saved = save();
                QVERIFY(!saved.isEmpty());
                const QImage stored = readBack(saved);
                QCOMPARE(stored.text("Magnification"), name);
                ImageCalibration calibration;
                // Stored with six digits the value is 0.00208333, about 3.3e-9 below 2 / 960 and
                // so within the tolerance of 1e-8.
                QVERIFY(ImageTextKeys::readCalibration(stored, &calibration));
                // Six significant digits are stored.
                QVERIFY2(qAbs(calibration.calibration - 2.0 / 960) < 1e-8,
                         qPrintable(QString::number(calibration.calibration, 'g', 12)));
                MeasurementTableView table;
                PictureTableKeys::readTable(stored, table.rows());
                QCOMPARE(table.text(0, 2), QStringLiteral("1.25"));
                const QString keys = exiftool(saved);
                if (!keys.isEmpty())
                    QVERIFY2(keys.contains(QStringLiteral("Magnification: ") + name), qPrintable(keys));
            } else {
                QCOMPARE(shownState(), expected);
            }
            if (command == QLatin1String("device: Input Device")) {
                // The chosen camera shows once the user goes back to the live picture.
                m_prompt->buttons.enqueue(QMessageBox::Ok);
                QTest::keyClick(&w, Qt::Key_Space);
                QVERIFY(ProgramStart::liveFrameShown(w));
                // The width of the second simulated camera, 640x480, tells it from the first,
                // which is 1920 wide.
                QCOMPARE(w.videoView->getFreezedImage().width(), 640);
            }
            return;
        }

        // Exactly one question, also where the command passes through several of the replacing
        // calls on its way.
        QCOMPARE(asked.size(), 1);
        if (answer == QMessageBox::Cancel) {
            // Holds for the commands run outside inEventLoop() too, as the variable starts at -1;
            // for the others it means that the program was not ended.
            QCOMPARE(exitCode, -1);
            QCOMPARE(shownState(), before);
            QVERIFY2(written.isEmpty(), qPrintable(written.value(0)));
            return;
        }
        // Ok: the command went on, and no file of it carries the line.
        for (const QString &path : written) {
            const QImage stored = readBack(path);
            QVERIFY2(ImageTextKeys::storedRowCount(stored) == 0, qPrintable(path));
        }
        if (command == QLatin1String("open") || command == QLatin1String("thumbnail")
            || command == QLatin1String("drop")) {
            QTRY_COMPARE(w.currentPicturePath, b);
            QCOMPARE(shownItems(), 0);
        } else if (command.startsWith(QLatin1String("stacking"))) {
            // The stack is the one picture written, and the loop above has already checked that it
            // stores no measurement rows.
            QCOMPARE(written.size(), 1);
            const QImage stack = readBack(written.first());
            ImageCalibration calibration;
            const bool calibrated = ImageTextKeys::readCalibration(stack, &calibration);
            if (row.head) {
                // Live frames: the camera's magnification and calibration.
                QCOMPARE(stack.text("Magnification"), w.magnificationName);
                // A camera without a calibration measures in pixels; its stack must then carry no
                // calibration either.
                QCOMPARE(calibrated, w.sceneData.unit != QLatin1String("pixels"));
            } else {
                // The stack says what its pictures say, and shows it.
                QCOMPARE(stack.text("Magnification"), QStringLiteral("Fixture 5x"));
                QCOMPARE(stack.text("Device"), QStringLiteral("Fixture cam"));
                QVERIFY(calibrated);
                QCOMPARE(calibration.calibration, 0.0025);
                QCOMPARE(calibration.unit, QStringLiteral("mm"));
                QCOMPARE(w.magnificationLabel->text(), QStringLiteral("Magnification: Fixture 5x"));
                const QString keys = exiftool(written.first());
                if (!keys.isEmpty())
                    QVERIFY2(keys.contains(QStringLiteral("Fixture 5x")) && !keys.contains(QStringLiteral("rowCount")),
                             qPrintable(keys));
            }
            // A stack of live frames has the size of the camera's picture, and one made from the
            // two fixtures has theirs.
            QCOMPARE(w.measurementScene->backgroundImage.size(),
                     row.head ? w.videoView->getFreezedImage().size() : QSize(1200, 800));
            QCOMPARE(w.measurementTable->rowCount(), 0);
        } else if (command == QLatin1String("clear all")) {
            QCOMPARE(shownItems(), 0);
            QCOMPARE(w.measurementTable->rowCount(), 0);
        } else if (command == QLatin1String("language") || command == QLatin1String("restart after a camera error")) {
            // This code asks for a new start of the program, unlike a plain exit or the -1 of
            // inEventLoop().
            QCOMPARE(exitCode, RestartExitCode);
        } else if (command == QLatin1String("close")) {
            QVERIFY(!w.isVisible());
        } else {
            // The live picture, alone or in the window that shows it.
            QTRY_COMPARE(w.imageMode, 0);
            QCOMPARE(w.measurementTable->rowCount(), 0);
            if (command == QLatin1String("record video")) {
                QVERIFY(w.captureBar->recordVideoButton->isChecked());
                // The second click ends the recording, so that it is not still running when
                // cleanup() takes the window down.
                QTest::mouseClick(w.captureBar->recordVideoButton, Qt::LeftButton);
            }
            if (command == QLatin1String("overlay window"))
                QVERIFY(w.overlayWindowOpen);
            if (command == QLatin1String("DXF window"))
                QVERIFY(w.dxfWindowOpen);
            if (command == QLatin1String("live comparison window")) {
                QVERIFY(w.liveCompareWindowOpen);
                // Closed as the user closes it: it holds the live view until then.
                w.liveCompareWindow->close();
                QTRY_VERIFY(!w.liveCompareWindowOpen);
            }
        }
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included below
// it.
QTEST_MAIN(TestUnsavedMeasurements)
#include "tst_unsavedmeasurements.moc"
