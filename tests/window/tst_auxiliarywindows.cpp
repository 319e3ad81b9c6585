/*
 * Tests how the main window opens, serves and closes its four auxiliary windows, and some of its
 * neighbouring duties such as saving, the device menu and audio notes. For each test init() builds
 * a fresh environment, simulated cameras, a prompt that answers from queues and a RecordingWindow
 * with its live view running. A test that declares a FakeFactory gets FakeAuxiliaryWindow objects,
 * which note the calls they receive; without one the real windows open. Answers and file choices
 * must be queued before the action that asks for them. Closed windows are deleted later, so tests
 * call deferredDeletes() before they check that one has gone.
 */
#include "FakePrompt.h"
#include "HeldDisk.h"
#include "SyntheticPicture.h"
#include "SyntheticAudioScope.h"
#include "SimulatedCaptureScope.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "capture/BrelvantaVideoHandler.h"
#include "capture/BrelvantaVideoView.h"
#include "capture/BrelvantaViewScrollArea.h"
#include "capture/ContrastAdjustmentVideo.h"
#include "compare/CompareToolButton.h"
#include "compare/LiveComparisonControl.h"
#include "compare/OverlayWindowControl.h"
#include "compare/ImageComparisonFrame.h"
#include "compare/ImageComparisonWidget.h"
#include "compare/OverlayComparisonFrame.h"
#include "compare/OverlayComparisonWidget.h"
#include "dxf/DxfWindowControl.h"
#include "library/AudioInput.h"
#include "library/PicturesWidget.h"
#include "library/ReportAttributes.h"
#include "library/SyntheticAudioSource.h"
#include "platform/FileSaver.h"
#include "platform/SettingsFile.h"
#include "scene/BrelvantaSceneHandler.h"
#include "widgets/AuxiliaryWindow.h"
#include "widgets/VereviduZiveziv.h"
#include "window/AuxiliaryWindows.h"
#include "window/CameraCaptureBox.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QImage>
#include <QImageWriter>
#include <QMimeData>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QProgressBar>
#include <QTest>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QUrl>
#include <functional>
#include <memory>

// A stand-in for any of the four windows: it asks for its own end from its
// close handler, as the real windows do, and records what it is given.
class FakeAuxiliaryWindow : public QWidget,
                            public AuxiliaryWindow,
                            public CompareWindowControl,
                            public DxfWindowControl,
                            public OverlayWindowControl,
                            public LiveComparisonControl
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Kept apart from calls, so that a test can compare the commands as fixed text and the paths
    // on their own.
    QStringList filePaths;
    QList<QAction *> toolBarActions;
    QPointer<QWidget> liveView;
    QSize liveSize;
    bool presetsTakenOut = false;
    // Every other call, in order.
    QStringList calls;

    void setFilePath(const QString &path) override { filePaths << path; }
    void openFilePath() override { calls << QStringLiteral("openFilePath"); }
    void changeScene(const QImage &image) override
    {
        calls << QStringLiteral("changeScene(%1x%2)").arg(image.width()).arg(image.height());
    }
    void maximize() override {}
    void setSaveBeside(SaveBeside) override {}
    void setToolBarActions(const QList<QAction *> &actions) override { toolBarActions = actions; }
    // The view becomes this window's child and would be deleted with it. The main window therefore
    // has to take it back before the deferred delete runs, which liveComparisonTakesTheLiveView()
    // checks.
    void attachLiveImage(QWidget *view, int width, int height) override
    {
        view->setParent(this);
        liveView = view;
        liveSize = QSize(width, height);
    }
    void panning(double dx, double dy) override { calls << QStringLiteral("panning(%1,%2)").arg(dx).arg(dy); }
    void addPresetWidget(QWidget *widget, bool in) override
    {
        // Holds the state of the last call only: true when the main window passed no widget and
        // false, that is, took its presets out again.
        presetsTakenOut = !widget && !in;
        calls << QStringLiteral("addPresetWidget(%1)").arg(in ? "in" : "out");
    }
    // Also the relay's call on the capture thread, before every frame.
    Q_INVOKABLE void setFrameSize(int width, int height) override
    {
        const QString call = QStringLiteral("setFrameSize(%1x%2)").arg(width).arg(height);
        // The thread is compared first, so that a call from the capture thread never touches the
        // list. On the window's own thread a repeated size is noted once: two calls with 64 x 48
        // leave one entry until the list is cleared.
        if (QThread::currentThread() == thread() && !calls.contains(call))
            calls << call;
    }
    void stopLive() override { calls << QStringLiteral("stopLive"); }
    void stopLiveOverlay() override { calls << QStringLiteral("stopLiveOverlay"); }
    void overlaySaved() override { calls << QStringLiteral("overlaySaved"); }
    void updateCalibration(double pixelSize, const QString &unit) override
    {
        calls << QStringLiteral("updateCalibration(%1 %2)").arg(pixelSize).arg(unit);
    }
    // The DXF window's question about its unsaved drawing, answered Cancel when kept.
    bool drawingMayBeClosed() override
    {
        // Counted as well as answered, so that a test can tell one question from two on the way to
        // closing.
        ++drawingQuestions;
        return !drawingKept;
    }
    bool drawingKept = false;
    int drawingQuestions = 0;

signals:
    // Nothing in this class emits these four except destroySignal, from closeEvent(); the tests
    // emit the others in place of a user's action.
    void destroySignal();
    void itemDroppedSignal();
    void spaceSignal();
    void cameraControlsClicked();
    // Lets the live-frame relay connect, as to the DXF and overlay windows.
    void updateScene(uchar *frame);

protected:
    void closeEvent(QCloseEvent *event) override
    {
        // Connected directly, the main window's handler runs inside this emit and then returns
        // here. If it deleted the window outright, the lines below would work on a dead object; it
        // has to leave the deletion to the event loop.
        emit destroySignal();
        // Still running in the window after the main window has handled the signal.
        setWindowTitle(QStringLiteral("closed"));
        event->accept();
    }
};

namespace {

// Serves both as the data rows' names and as the entries of FakeFactory::created, so a test can
// compare what was made with what it asked for.
QString kindName(AuxiliaryWindowKind kind)
{
    switch (kind) {
    case AuxiliaryWindowKind::Compare:
        return QStringLiteral("compare");
    case AuxiliaryWindowKind::Overlay:
        return QStringLiteral("overlay");
    case AuxiliaryWindowKind::LiveComparison:
        return QStringLiteral("live");
    case AuxiliaryWindowKind::Dxf:
        return QStringLiteral("dxf");
    }
    return QString();
}

// Installed for as long as the object lives: declared at the top of a test, it serves each window
// opened there and is taken out at the end of the test. The windows it made belong to their parent
// and may outlive it until cleanup().
class FakeFactory : public AuxiliaryWindowFactory
{
public:
    FakeFactory() { set(this); }
    ~FakeFactory() override { set(nullptr); }

    QStringList created;
    double calibration = 0.0;
    QString unit;
    // A window that cannot be made (the factory gives none).
    bool failing = false;

    QWidget *create(AuxiliaryWindowKind kind, QWidget *parent, double calibration, const QString &unit) override
    {
        // Noted before the outcome is known, so a failing factory still shows that it was asked.
        // The members are written through this-> because the parameters have the same names.
        created << kindName(kind);
        this->calibration = calibration;
        this->unit = unit;
        return failing ? nullptr : new FakeAuxiliaryWindow(parent);
    }
};

QString flag(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// The main window with its outward steps replaced by notes. The overrides do not call the base
// class, so a test that wants the real effect has to name it, as in
// w.MainWindowCameraControls::dxfLiveEnabled().
class RecordingWindow : public MainWindowCameraControls
{
public:
    QStringList calls;

    void pauseVideo() override { calls << QStringLiteral("pauseVideo"); }
    void overlayLiveEnabled() override { calls << QStringLiteral("overlayLiveEnabled"); }
    void overlayLiveDisabled() override { calls << QStringLiteral("overlayLiveDisabled"); }
    void dxfLiveEnabled() override { calls << QStringLiteral("dxfLiveEnabled"); }
    void dxfLiveDisabled() override { calls << QStringLiteral("dxfLiveDisabled"); }
    void placeCameraControlsPanel(bool in) override { calls << QStringLiteral("placeCameraControlsPanel(%1)").arg(flag(in)); }
    void openCameraSettings() override { calls << QStringLiteral("openCameraSettings"); }
    void restartCamera() override { calls << QStringLiteral("restartCamera"); }
    void playPauseVideoSwitch() override { calls << QStringLiteral("playPauseVideoSwitch"); }
    void saveAudio(QString name, QByteArray data) override
    {
        // Only the size goes into calls, where tests compare fixed text; the name gets a list of
        // its own.
        calls << QStringLiteral("saveAudio(%1)").arg(data.size());
        audioNames << name;
        // The recorder still exists while its note is handed over (the
        // window has let go of it by then, so that nothing stops it twice).
        recorderAlive << (qobject_cast<AudioInput *>(sender()) != nullptr);
    }

    QStringList audioNames;
    QList<bool> recorderAlive;
};

// Needs both the flag and the pointer. A false result therefore says only that one of them is
// gone, which is why deletedAfterItsOwnSignal() checks the pointer by itself too.
bool isOpen(RecordingWindow &window, AuxiliaryWindowKind kind)
{
    switch (kind) {
    case AuxiliaryWindowKind::Compare:
        return window.compareWindowOpen && window.compareWindow;
    case AuxiliaryWindowKind::Overlay:
        return window.overlayWindowOpen && window.overlayWindow;
    case AuxiliaryWindowKind::LiveComparison:
        return window.liveCompareWindowOpen && window.liveCompareWindow;
    case AuxiliaryWindowKind::Dxf:
        return window.dxfWindowOpen && window.dxfWindow;
    }
    return false;
}

QWidget *windowOf(RecordingWindow &window, AuxiliaryWindowKind kind)
{
    switch (kind) {
    case AuxiliaryWindowKind::Compare:
        return window.compareWindow;
    case AuxiliaryWindowKind::Overlay:
        return window.overlayWindow;
    case AuxiliaryWindowKind::LiveComparison:
        return window.liveCompareWindow;
    case AuxiliaryWindowKind::Dxf:
        return window.dxfWindow;
    }
    return nullptr;
}

// Goes through the same entry points as the main window's own commands, so a refusal shows as no
// change rather than as an error here.
void open(RecordingWindow &window, AuxiliaryWindowKind kind)
{
    switch (kind) {
    case AuxiliaryWindowKind::Compare:
        window.showCompareWindow();
        break;
    case AuxiliaryWindowKind::Overlay:
        window.showOverlayWindow();
        break;
    case AuxiliaryWindowKind::LiveComparison:
        window.showCompareLiveWindow();
        break;
    case AuxiliaryWindowKind::Dxf:
        window.showDXFWindow();
        break;
    }
}

// The QImage constructor only borrows the matrix's pixels, so copy() is needed for the result to
// outlive it. The step is passed on because a matrix's rows may be longer than its width: a 374
// pixel wide part of a 600 pixel wide picture has rows 1800 bytes apart, not 1122.
QImage fromMat(const cv::Mat &bgr)
{
    return QImage(bgr.data, bgr.cols, bgr.rows, int(bgr.step), QImage::Format_BGR888).copy();
}

// A picture file with the keys a calibrated picture carries (none when the
// calibration is empty).
bool writeKeyedPicture(const QString &path, const QImage &image, const QString &calibration,
                       const QString &magnification)
{
    QImageWriter writer(path, "png");
    // The texts have to be set before write(), which puts them into the file along with the
    // pixels.
    if (!calibration.isEmpty()) {
        writer.setText(QStringLiteral("SaveFlag"), QStringLiteral("1"));
        writer.setText(QStringLiteral("Device"), QStringLiteral("Fixture cam"));
        writer.setText(QStringLiteral("Magnification"), magnification);
        writer.setText(QStringLiteral("Calibration"), calibration);
        writer.setText(QStringLiteral("Unit"), QStringLiteral("mm"));
    }
    return writer.write(image);
}

// The keys of a saved picture as exiftool reads them.
QJsonObject exiftoolKeys(const QString &path)
{
    QProcess exiftool;
    exiftool.start(QStringLiteral("exiftool"), {QStringLiteral("-j"), path});
    // A program that does not start, or has not ended after 30 seconds, gives an empty object. Its
    // keys then read as empty text, so the comparison fails at the caller rather than here.
    if (!exiftool.waitForFinished(30000))
        return QJsonObject();
    // With -j exiftool prints an array holding one object for each file; one file was asked for.
    return QJsonDocument::fromJson(exiftool.readAllStandardOutput()).array().first().toObject();
}

// exiftool prints values that look like numbers without quotes. Going through QVariant makes text
// of numbers and strings alike, where QJsonValue::toString() would give nothing for a number. A
// missing key gives empty text.
QString keyText(const QJsonObject &keys, const char *key)
{
    return keys.value(QLatin1String(key)).toVariant().toString();
}

// The notice is an item in the view's scene rather than a widget, so it is looked for among the
// items, by its exact text.
bool savedNoticeShown(OverlayComparisonWidget *overlay)
{
    const QList<QGraphicsItem *> items = overlay->frame()->view()->scene()->items();
    for (QGraphicsItem *item : items) {
        auto *text = dynamic_cast<QGraphicsTextItem *>(item);
        if (text && text->toPlainText() == QLatin1String("Image Saved!"))
            return true;
    }
    return false;
}

// An object given to deleteLater() waits for control to return to the event loop, which does not
// happen inside a test function. The event type has to be asked for by name: processEvents() alone
// leaves these deletions waiting.
void deferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const QList<AuxiliaryWindowKind> allKinds{AuxiliaryWindowKind::Compare, AuxiliaryWindowKind::Overlay,
                                          AuxiliaryWindowKind::LiveComparison, AuxiliaryWindowKind::Dxf};

} // namespace

// Data columns are stored as QVariant, so the type has to be known to Qt's meta types, and the
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(AuxiliaryWindowKind)
// A command of the main window, and the calls it makes on the open window.
using WindowCommand = std::function<QStringList(RecordingWindow &)>;
Q_DECLARE_METATYPE(WindowCommand)

class TestAuxiliaryWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initBrelvantaResources(); }

    // The window is made last, so that it meets the test's settings, cameras and prompt from its
    // first step. The calls noted while the camera was switched on are cleared; each test starts
    // from an empty list.
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        // Three cameras, two of them with one name, which deviceMenu() needs. The first gives the
        // 64 x 48 that the tests of the live view expect.
        m_devices = std::make_unique<SimulatedCaptureScope>(
            QStringLiteral("Cam A=64x48;Cam B=64x48;Cam A=32x24"), QString());
        m_prompt = std::make_unique<FakePrompt>();
        m_window = std::make_unique<RecordingWindow>();
        // The live view runs, as after the late start.
        m_window->switchOnCamera();
        QVERIFY(m_window->videoRunning);
        m_window->calls.clear();
    }

    // The window goes first because it uses the other three. Deletions it left waiting are carried
    // out while prompt, cameras and environment still exist.
    void cleanup()
    {
        m_window.reset();
        deferredDeletes();
        m_prompt.reset();
        m_devices.reset();
        m_env.reset();
    }

    void oneWindowAtATime_data()
    {
        QTest::addColumn<AuxiliaryWindowKind>("first");
        QTest::addColumn<AuxiliaryWindowKind>("second");
        // Pairs each of the four kinds with each, 16 rows in all, including a kind asked for while
        // it is open itself.
        for (AuxiliaryWindowKind first : allKinds) {
            for (AuxiliaryWindowKind second : allKinds) {
                const QString name = QStringLiteral("%1 open, %2 asked").arg(kindName(first), kindName(second));
                QTest::newRow(qPrintable(name)) << first << second;
            }
        }
    }

    // Opens one window, asks for a second and expects nothing to change. That created still holds
    // a single name shows the refusal comes before the factory is asked, not after a window has
    // been made and dropped.
    void oneWindowAtATime()
    {
        QFETCH(AuxiliaryWindowKind, first);
        QFETCH(AuxiliaryWindowKind, second);
        FakeFactory factory;
        open(*m_window, first);
        QVERIFY(isOpen(*m_window, first));
        QWidget *shown = windowOf(*m_window, first);

        open(*m_window, second);
        // Refused without a word; the open window stays.
        QCOMPARE(factory.created, QStringList{kindName(first)});
        QVERIFY(m_prompt->messages.isEmpty());
        QCOMPARE(windowOf(*m_window, first), shown);
        for (AuxiliaryWindowKind other : allKinds) {
            if (other != first)
                QVERIFY(!isOpen(*m_window, other));
        }

        // Once the first has gone, the second opens.
        shown->close();
        // The closed window has to be deleted for good here, so that the second one opens with
        // nothing of the first left.
        deferredDeletes();
        QVERIFY(!isOpen(*m_window, first));
        open(*m_window, second);
        QVERIFY(isOpen(*m_window, second));
    }

    void deletedAfterItsOwnSignal_data()
    {
        // openCalls and closeCalls are what RecordingWindow's overrides note, in this order. The
        // live comparison expects none either way: it hands over the view itself, which its own
        // test checks.
        QTest::addColumn<AuxiliaryWindowKind>("kind");
        QTest::addColumn<QStringList>("openCalls");
        QTest::addColumn<QStringList>("closeCalls");
        QTest::newRow("compare") << AuxiliaryWindowKind::Compare << QStringList() << QStringList{"pauseVideo"};
        QTest::newRow("overlay") << AuxiliaryWindowKind::Overlay << QStringList{"overlayLiveEnabled"}
                                 << QStringList{"overlayLiveDisabled", "pauseVideo"};
        QTest::newRow("live comparison") << AuxiliaryWindowKind::LiveComparison << QStringList() << QStringList();
        QTest::newRow("dxf") << AuxiliaryWindowKind::Dxf
                             << QStringList{"placeCameraControlsPanel(true)", "dxfLiveEnabled"}
                             << QStringList{"dxfLiveDisabled", "placeCameraControlsPanel(false)", "pauseVideo"};
    }

    // Follows one window through its whole life: opened, closed by its own handler, let go of by
    // the main window while it still exists, and deleted only afterwards.
    void deletedAfterItsOwnSignal()
    {
        QFETCH(AuxiliaryWindowKind, kind);
        QFETCH(QStringList, openCalls);
        QFETCH(QStringList, closeCalls);
        FakeFactory factory;
        open(*m_window, kind);
        QCOMPARE(m_window->calls, openCalls);
        m_window->calls.clear();
        // A QPointer becomes null when its object is deleted, so it tells a window that is merely
        // closed from one that is gone. A plain pointer could not show the difference checked
        // below.
        QPointer<QWidget> shown = windowOf(*m_window, kind);
        QVERIFY(shown && shown->isWindow() && shown->isVisible());

        QVERIFY(shown->close());
        // The window's own close handler ran to its end on a living object.
        QVERIFY(shown);
        QCOMPARE(shown->windowTitle(), QStringLiteral("closed"));
        QVERIFY(!shown->isVisible());
        QVERIFY(!isOpen(*m_window, kind));
        // Checked while the object still exists: the main window has to forget it at the signal,
        // not at the deletion, or a command in between would reach a closed window.
        QVERIFY(windowOf(*m_window, kind) == nullptr);
        QCOMPARE(m_window->calls, closeCalls);
        deferredDeletes();
        QVERIFY(!shown);

        // A second destroy request changes nothing.
        m_window->destroyCompareWindow();
        m_window->destroyOverlayWindow();
        m_window->destroyCompareLiveWindow();
        m_window->destroyDXFOverlayWindow();
        // The list is still the one from the first close, so a repeated destroy does not, for
        // example, note pauseVideo a second time.
        QCOMPARE(m_window->calls, closeCalls);
    }

    void notAvailableYet_data()
    {
        QTest::addColumn<AuxiliaryWindowKind>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("compare") << AuxiliaryWindowKind::Compare << "The image comparison window is not available yet.";
        QTest::newRow("overlay") << AuxiliaryWindowKind::Overlay << "The overlay window is not available yet.";
        QTest::newRow("live comparison") << AuxiliaryWindowKind::LiveComparison
                                         << "The live comparison window is not available yet.";
        QTest::newRow("dxf") << AuxiliaryWindowKind::Dxf << "The DXF window is not available yet.";
    }

    // A window that cannot be made is said so, and nothing is given up for it.
    void notAvailableYet()
    {
        QFETCH(AuxiliaryWindowKind, kind);
        QFETCH(QString, text);
        FakeFactory factory;
        // create() now returns null for each kind, as a factory does that cannot make the window.
        factory.failing = true;
        open(*m_window, kind);
        QCOMPARE(m_prompt->messages.size(), 1);
        QCOMPARE(m_prompt->messages.first().text, text);
        QVERIFY(!isOpen(*m_window, kind));
        // Nothing of the main window was given up for it.
        QVERIFY(m_window->captureBar->saveImageButton->isEnabled());
        QVERIFY(m_window->ui->actionOpen->isEnabled());
        QCOMPARE(m_window->liveScrollArea->widget(), static_cast<QWidget *>(m_window->videoView));
        // An empty list shows that the failure is noticed before the main window acts: for the DXF
        // row neither placeCameraControlsPanel(true) nor dxfLiveEnabled may have been called.
        QVERIFY(m_window->calls.isEmpty());
    }

    // Uses the real comparison window, as no factory is installed. Pictures reach it by three
    // roads in turn: picked in the browser, dropped on a view, and frozen from the live image.
    void compareWindowTakesThePictures()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTest::mouseClick(m_window->toolPanel->compareButton, Qt::LeftButton);
        QPointer<ImageComparisonWidget> compare = qobject_cast<ImageComparisonWidget *>(m_window->compareWindow);
        QVERIFY(compare);
        QVERIFY(compare->isVisible());
        QVERIFY(m_prompt->messages.isEmpty());

        // Ends in a slash because the main window joins folder and file name without adding one.
        const QString folder = m_env->root() + QStringLiteral("/");
        for (const char *name : {"a.png", "b.png"}) {
            QImage image(32, 24, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            QVERIFY(QImageWriter(folder + QLatin1String(name), "png").write(image));
        }
        // A picture picked in the browser goes to the compare window, not the main view.
        const QString shownBefore = m_window->currentPicturePath;
        m_window->changeImage(folder + QStringLiteral("a.png"));
        // The picture is read beside the window's thread. QTRY_VERIFY keeps the event loop
        // running, without which the result would not arrive.
        QTRY_VERIFY(!m_window->pictureLoading);
        QTRY_COMPARE(compare->frame(1)->title().trimmed(), QStringLiteral("a.png"));
        QCOMPARE(m_window->currentPicturePath, shownBefore);

        // A picture dragged from the browser lands on the view it is dropped on.
        m_window->currentFolder = folder;
        m_window->picturesWidget->addItem(QStringLiteral("b.png"));
        // The browser's current row says which picture is being dragged, so it is set before the
        // drop. The mime data below stays empty.
        m_window->picturesWidget->setCurrentRow(m_window->picturesWidget->count() - 1);
        QMimeData data;
        QWidget *viewport = compare->frame(2)->view()->viewport();
        // Sent to the viewport, which is where a scroll area receives its drag events, and entered
        // before it is dropped on, as in a drag by hand.
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
        QTRY_COMPARE(compare->frame(2)->title().trimmed(), QStringLiteral("b.png"));

        // A frozen image goes to the next free view; views 1 and 2 are full.
        compare->fourViewFunc();
        QImage frozen(16, 16, QImage::Format_RGB32);
        frozen.fill(Qt::magenta);
        m_window->changeScene(frozen);
        QCOMPARE(compare->picture(3).pixelColor(0, 0), QColor(Qt::magenta));

        // Full screen hides the main window's other windows, not this one.
        m_window->fullScreenView();
        QVERIFY(compare->isVisible());
        m_window->fullScreenView();

        // Closes through the window's own button, so the whole road from the click to the main
        // window's pauseVideo() is covered.
        QTest::mouseClick(compare->button(QStringLiteral("Close")), Qt::LeftButton);
        QVERIFY(!m_window->compareWindowOpen);
        deferredDeletes();
        QVERIFY(!compare);
        QVERIFY(m_window->calls.contains(QStringLiteral("pauseVideo")));
    }

    // A panorama is saved with what its pictures agree on, their
    // calibration brought to the size they were joined at, and its own
    // size: the live camera's keys are not true of it.
    void panoramaSavedWithItsOwnKeys_data()
    {
        QTest::addColumn<QString>("calibration");
        QTest::addColumn<QString>("joined");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("magnification");
        QTest::addColumn<QString>("device");
        // 1280 pixels high, joined at 720: 0.004 mm a pixel becomes 0.004 / 0.5625.
        QTest::newRow("calibrated pictures") << "0.004" << "0.00711111" << "mm" << "Fixture 5x" << "Fixture cam";
        // The pictures carry no keys, so the panorama is expected in pixels with a calibration of
        // 1, although the main window itself is calibrated at that moment.
        QTest::newRow("uncalibrated pictures") << QString() << "1" << "pixels" << QString() << QString();
    }

    void panoramaSavedWithItsOwnKeys()
    {
        QFETCH(QString, calibration);
        QFETCH(QString, joined);
        QFETCH(QString, unit);
        QFETCH(QString, magnification);
        QFETCH(QString, device);
        // Asked before the pictures are made and joined, as without the tool the keys could not be
        // read in the end.
        if (QStandardPaths::findExecutable(QStringLiteral("exiftool")).isEmpty())
            QSKIP("exiftool is not installed");
        const QString folder = m_env->root() + QStringLiteral("/pictures/");
        QVERIFY(QDir().mkpath(folder));
        m_window->currentFolder = folder;
        m_window->generateSourcePath();
        // A calibration that no row expects. Were the live camera's value written into the
        // panorama, 0.25 would show up in the file.
        m_window->sceneData.calibration = 0.25;
        m_window->sceneData.unit = QStringLiteral("mm");
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTest::mouseClick(m_window->toolPanel->compareButton, Qt::LeftButton);
        QPointer<ImageComparisonWidget> compare = qobject_cast<ImageComparisonWidget *>(m_window->compareWindow);
        QVERIFY(compare);

        // Two overlapping parts of a scene at four times its size.
        const cv::Mat scene = SyntheticPicture::textured(cv::Size(600, 320), 11);
        // Each part is 374 pixels wide and the second starts at 226, so they share 374 - 226 = 148
        // columns and end together at 226 + 374 = 600. Enlarged four times a part is 1496 x 1280,
        // the height from which the expected calibration is worked out.
        for (int k = 0; k < 2; ++k) {
            const QString path = m_env->root() + QStringLiteral("/part%1.png").arg(k);
            const QImage part = fromMat(scene(cv::Rect(226 * k, 0, 374, 320)).clone());
            QVERIFY(writeKeyedPicture(path, part.scaled(part.size() * 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                                      calibration, magnification));
            m_window->changeImage(path);
            QTRY_VERIFY(!m_window->pictureLoading);
            // Waits for each picture before the next is sent, so that the two land in their views
            // in a known order.
            QTRY_VERIFY(!compare->readingPicture());
        }
        QTest::mouseClick(compare->button(QStringLiteral("Panorama View")), Qt::LeftButton);
        // Joining the pictures runs beside the window's thread and may take long on a slow
        // machine, hence far more than the usual five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!compare->stitching(), 120000);
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
        QCOMPARE(compare->panoramaFrame()->title().trimmed(), QStringLiteral("Panorama"));
        CompareToolButton *save = compare->button(QStringLiteral("Save Image"));
        QTRY_VERIFY(save->isVisible());
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_VERIFY(m_window->runningSaves().isEmpty());
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
        const QStringList saved = QDir(folder).entryList({QStringLiteral("*_measured.png")}, QDir::Files);
        QCOMPARE(saved.size(), 1);

        const QJsonObject keys = exiftoolKeys(folder + saved.first());
        // Taken while the window exists, because the last check needs the size after the window
        // has been closed and deleted.
        const QSize size = compare->panorama().size();
        QCOMPARE(keyText(keys, "ImageWidth").toInt(), size.width());
        QCOMPARE(keyText(keys, "ImageHeight").toInt(), size.height());
        QCOMPARE(keyText(keys, "Format"), QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
        QCOMPARE(keyText(keys, "Calibration"), joined);
        QCOMPARE(keyText(keys, "Unit"), unit);
        QCOMPARE(keyText(keys, "Magnification"), magnification);
        QCOMPARE(keyText(keys, "Device"), device);

        // Save a Copy is one of the main window's saves: written whole even
        // when the compare window closes before it ends.
        const QString copy = m_env->root() + QStringLiteral("/panorama copy.png");
        {
            HeldDisk disk;
            // The answer to the file dialog is queued before the click that opens it.
            m_prompt->files.enqueue(copy);
            QTest::mouseClick(compare->button(QStringLiteral("Save a Copy")), Qt::LeftButton);
            // Waits until the write has really begun and is held. Closing earlier would not test a
            // save in progress.
            QTRY_VERIFY(disk.started.available() > 0);
            QCOMPARE(m_window->runningSaves(), QStringList{QDir::toNativeSeparators(copy)});
            compare->close();
            deferredDeletes();
            // The window has to be gone while the write is still held; only then does releasing
            // the disk show that the save needs nothing from it.
            QTRY_VERIFY(!compare);
            disk.go.release();
            QTRY_VERIFY(m_window->runningSaves().isEmpty());
        }
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
        QCOMPARE(QImage(copy).size(), size);
    }

    // The overlay window's Save tells what became of the picture, once:
    // "Image Saved!" only over a written file, else only the reason.
    void overlaySaveTellsItsOutcome_data()
    {
        // Of the three rows only the first can be written. The others differ in cause, no folder
        // at all and a folder that cannot be used, but expect the same kind of warning.
        QTest::addColumn<QString>("folder");
        QTest::newRow("written") << "pictures/";
        QTest::newRow("no picture folder") << QString();
        QTest::newRow("folder cannot be written") << "blocked/";
    }

    void overlaySaveTellsItsOutcome()
    {
        QFETCH(QString, folder);
        // Another value than the pictures' own 0.004, so that the keys read below show where the
        // calibration came from.
        m_window->sceneData.calibration = 0.25;
        m_window->sceneData.unit = QStringLiteral("mm");
        QPointer<OverlayComparisonWidget> overlay;
        openOverlayOfTwoPictures(&overlay);
        // A failed QVERIFY returns only from the helper it stands in, so the test has to stop
        // itself; overlay may be null from here on.
        if (QTest::currentTestFailed())
            return;

        // A plain file by this name makes the path "blocked/" unusable as a folder for any user,
        // where taking away permissions would not hold for root.
        const QString blocker = m_env->root() + QStringLiteral("/blocked");
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(QDir().mkpath(m_env->root() + QStringLiteral("/pictures")));
        m_window->currentFolder = folder.isEmpty() ? QString() : m_env->root() + QLatin1Char('/') + folder;
        // A folder that exists is chosen in the folder tree, as the user does.
        if (QFileInfo(m_window->currentFolder).isDir())
            m_window->generateSourcePath();
        QTest::mouseClick(overlay->saveButton(), Qt::LeftButton);
        // Blended and written beside the window's thread.
        QTRY_VERIFY(!overlay->savePending() && m_window->runningSaves().isEmpty());

        const QStringList saved =
            QDir(m_env->root() + QStringLiteral("/pictures")).entryList({QStringLiteral("*.png")}, QDir::Files);
        // Each failing row has to give one warning, no file and no notice. The pictures folder is
        // looked at in these rows too, so that a save gone to the wrong place would be seen.
        if (folder != QLatin1String("pictures/")) {
            QCOMPARE(m_prompt->messages.size(), 1);
            QCOMPARE(m_prompt->messages.first().icon, QMessageBox::Warning);
            QCOMPARE(m_prompt->messages.first().title, QStringLiteral("Image Not Saved"));
            QVERIFY(saved.isEmpty());
            QVERIFY(!savedNoticeShown(overlay));
            return;
        }
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
        QVERIFY(savedNoticeShown(overlay));
        // Checked together with the notice: one click has to leave one file.
        QCOMPARE(saved.size(), 1);
        // What is checked above counts on its own; only the part that reads the keys depends on
        // the tool.
        if (QStandardPaths::findExecutable(QStringLiteral("exiftool")).isEmpty())
            QSKIP("exiftool is not installed");
        // Both pictures at one scale: the blend keeps it, at its own size.
        const QJsonObject keys = exiftoolKeys(m_env->root() + QStringLiteral("/pictures/") + saved.first());
        QCOMPARE(keyText(keys, "Format"), QStringLiteral("320x240"));
        QCOMPARE(keyText(keys, "Calibration"), QStringLiteral("0.004"));
        QCOMPARE(keyText(keys, "Unit"), QStringLiteral("mm"));
        QCOMPARE(keyText(keys, "Magnification"), QStringLiteral("Fixture 5x"));
        QCOMPARE(keyText(keys, "Device"), QStringLiteral("Fixture cam"));

        // At another scale the overlay no longer agrees: uncalibrated.
        overlay->scaleSlider()->setValue(120);
        // Not so soon that the two clicks make a double click.
        QTest::mouseClick(overlay->saveButton(), Qt::LeftButton, Qt::NoModifier, QPoint(),
                          QApplication::doubleClickInterval() + 100);
        // The wait covers both stages, the blending in the overlay window and the writing in the
        // main window. Either alone could be over while the other still runs.
        QTRY_VERIFY(!overlay->savePending() && m_window->runningSaves().isEmpty());
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
        QStringList others =
            QDir(m_env->root() + QStringLiteral("/pictures")).entryList({QStringLiteral("*.png")}, QDir::Files);
        // Removing the first file from the list leaves exactly the new one. Had the second save
        // replaced the first, nothing would be left here.
        others.removeOne(saved.first());
        QCOMPARE(others.size(), 1);
        const QString newer = others.first();
        const QJsonObject scaled = exiftoolKeys(m_env->root() + QStringLiteral("/pictures/") + newer);
        // Only the scale is in doubt after the slider has moved: the unit falls back to pixels,
        // while the magnification, which both pictures share, is kept.
        QCOMPARE(keyText(scaled, "Unit"), QStringLiteral("pixels"));
        QCOMPARE(keyText(scaled, "Magnification"), QStringLiteral("Fixture 5x"));
    }

    // Closed while the overlay's Save is still being written, the window
    // asks first, and nothing is put in place while it asks: OK stops the
    // save and leaves nothing, Cancel lets it finish.
    void closeAsksAboutASaveStillBeingWritten_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("stop it and close") << int(QMessageBox::Ok);
        QTest::newRow("let it finish") << int(QMessageBox::Cancel);
    }

    void closeAsksAboutASaveStillBeingWritten()
    {
        QFETCH(int, answer);
        QPointer<OverlayComparisonWidget> overlay;
        openOverlayOfTwoPictures(&overlay);
        if (QTest::currentTestFailed())
            return;
        const QString folder = m_env->root() + QStringLiteral("/pictures/");
        QVERIFY(QDir().mkpath(folder));
        m_window->currentFolder = folder;
        m_window->generateSourcePath();

        // Held from before the click, so that the write cannot end before the window is asked to
        // close.
        HeldDisk disk;
        QTest::mouseClick(overlay->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(disk.started.available() > 0);
        const QStringList saves = m_window->runningSaves();
        QCOMPARE(saves.size(), 1);
        QVERIFY(saves.first().startsWith(QDir::toNativeSeparators(folder)));
        // The write is let go while the question is open, and ends: nothing
        // is put in place while the user has not answered.
        bool heldWhileAsked = false;
        // Runs while the prompt's question is open, that is, inside the close() below. It lets the
        // write go on and then watches the folder until nothing changes any more.
        m_prompt->whileAsked.enqueue([&] {
            disk.go.release();
            qint64 size = -1;
            // Ends after the same reading has come three more times, 50 ms apart: 0, 4096, 9000,
            // 9000, 9000, 9000 stops at the sixth reading. The start value -1 can equal no
            // reading, so the first never counts as a repeat.
            for (int still = 0; still < 3; QTest::qWait(50)) {
                const QStringList written = QDir(folder).entryList(QDir::Files | QDir::Hidden);
                // Anything but exactly one file reads as -2. That can be steady as well, so the
                // loop ends in this case too, and the check of the file count below then fails.
                const qint64 now = written.size() == 1 ? QFileInfo(folder + written.first()).size() : -2;
                still = now == size ? still + 1 : 0;
                size = now;
            }
            const QStringList written = QDir(folder).entryList(QDir::Files | QDir::Hidden);
            // The write has reached its end but is still under its temporary name, marked by the
            // trailing tilde, and nothing has been synced. The result is kept in a variable, as a
            // failed check inside the lambda would not end the test.
            heldWhileAsked = disk.syncs == 0 && written.size() == 1 && written.first().endsWith(QLatin1Char('~'));
        });
        m_prompt->buttons.enqueue(QMessageBox::StandardButton(answer));
        // Returns only after the question has been answered and the lambda above has run to its
        // end.
        m_window->close();
        QCOMPARE(m_prompt->messages.size(), 1);
        QCOMPARE(m_prompt->messages.first().title, QStringLiteral("Exit Brelvanta"));
        QVERIFY2(m_prompt->messages.first().text.contains(saves.first()), qPrintable(m_prompt->messages.first().text));
        QVERIFY(heldWhileAsked);
        if (answer == QMessageBox::Ok) {
            QVERIFY(!m_window->isVisible());
            // The stopped save may still be clearing up on a pool thread. Its end is awaited, and
            // what it posts to the window's thread is delivered, before the folder is looked at.
            QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
            QCoreApplication::processEvents();
            // Hidden files are listed as well, so that a temporary file left behind would show.
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
            // Still only the question: a save stopped at the user's word is not reported as a
            // failure.
            QCOMPARE(m_prompt->messages.size(), 1);
            return;
        }
        QVERIFY(m_window->isVisible());
        QTRY_VERIFY(m_window->runningSaves().isEmpty());
        QVERIFY2(m_prompt->messages.size() == 1, qPrintable(m_prompt->messages.last().text));
        const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(files.size(), 1);
        // The name told to the user in the question is the one the finished file has, and the
        // temporary file is gone, since the folder holds one file.
        QCOMPARE(folder + files.first(), QDir::fromNativeSeparators(saves.first()));
        if (QStandardPaths::findExecutable(QStringLiteral("exiftool")).isEmpty())
            QSKIP("exiftool is not installed");
        QCOMPARE(keyText(exiftoolKeys(folder + files.first()), "ImageWidth"), QStringLiteral("320"));
    }

    // Each command reaches the open window through the interface of its
    // kind, which the real windows implement.
    void callsReachTheWindow_data()
    {
        // Each command carries out its step on the main window and then returns the calls it
        // expects. As the list is built afterwards, a row can use values that the step itself has
        // set.
        QTest::addColumn<AuxiliaryWindowKind>("kind");
        QTest::addColumn<WindowCommand>("command");
        QTest::newRow("dxf: live on") << AuxiliaryWindowKind::Dxf << WindowCommand([](RecordingWindow &w) {
            // The base class is named because RecordingWindow's own version only notes the call
            // and would not reach the open window. The expected size is that of the first
            // simulated camera.
            w.MainWindowCameraControls::dxfLiveEnabled();
            return QStringList{"setFrameSize(64x48)"};
        });
        QTest::newRow("dxf: live off") << AuxiliaryWindowKind::Dxf << WindowCommand([](RecordingWindow &w) {
            w.MainWindowCameraControls::dxfLiveDisabled();
            return QStringList{"stopLive"};
        });
        QTest::newRow("dxf: calibration") << AuxiliaryWindowKind::Dxf << WindowCommand([](RecordingWindow &w) {
            QAction *entry = w.magnificationGroup->addAction(QStringLiteral("Test"));
            // An entry's data is its own index in the group. It has just been added at the end, so
            // among n entries that is n - 1.
            entry->setData(w.magnificationGroup->actions().size() - 1);
            w.setCalibration(entry);
            return QStringList{QStringLiteral("updateCalibration(%1 %2)").arg(w.sceneData.calibration).arg(w.sceneData.unit)};
        });
        QTest::newRow("dxf: picture picked") << AuxiliaryWindowKind::Dxf << WindowCommand([](RecordingWindow &w) {
            // The file need not exist: with a window open the path is only passed on, and the fake
            // does not read it.
            w.changeImage(QStringLiteral("/pictures/a.png"));
            return QStringList{"openFilePath"};
        });
        QTest::newRow("overlay: live on") << AuxiliaryWindowKind::Overlay << WindowCommand([](RecordingWindow &w) {
            w.MainWindowCameraControls::overlayLiveEnabled();
            return QStringList{"setFrameSize(64x48)"};
        });
        QTest::newRow("overlay: live off") << AuxiliaryWindowKind::Overlay << WindowCommand([](RecordingWindow &w) {
            w.MainWindowCameraControls::overlayLiveDisabled();
            return QStringList{"stopLiveOverlay"};
        });
        QTest::newRow("overlay: frozen picture") << AuxiliaryWindowKind::Overlay << WindowCommand([](RecordingWindow &w) {
            w.changeScene(QImage(16, 12, QImage::Format_RGB32));
            return QStringList{"changeScene(16x12)"};
        });
        QTest::newRow("live comparison: panning")
            << AuxiliaryWindowKind::LiveComparison << WindowCommand([](RecordingWindow &w) {
                   w.panning(QPointF(3, -2));
                   return QStringList{"panning(3,-2)"};
               });
        QTest::newRow("compare: picture picked") << AuxiliaryWindowKind::Compare << WindowCommand([](RecordingWindow &w) {
            w.changeImage(QStringLiteral("/pictures/a.png"));
            return QStringList{"openFilePath"};
        });
    }

    void callsReachTheWindow()
    {
        QFETCH(AuxiliaryWindowKind, kind);
        QFETCH(WindowCommand, command);
        FakeFactory factory;
        open(*m_window, kind);
        auto *shown = qobject_cast<FakeAuxiliaryWindow *>(windowOf(*m_window, kind));
        QVERIFY(shown);
        // Opening has already made calls of its own. They are dropped, also because the fake notes
        // a frame size only once and would otherwise swallow the one expected from the command.
        shown->calls.clear();
        shown->filePaths.clear();
        const QStringList expected = command(*m_window);
        QCOMPARE(shown->calls, expected);
        // The path has to have been set as well, since openFilePath() itself carries none.
        if (expected == QStringList{"openFilePath"})
            QCOMPARE(shown->filePaths, QStringList{"/pictures/a.png"});
    }

    // A window without the calls of its kind is not opened: nothing would reach it.
    void windowWithoutItsCallsIsRefused()
    {
        class PlainFactory : public AuxiliaryWindowFactory
        {
        public:
            PlainFactory() { set(this); }
            ~PlainFactory() override { set(nullptr); }
            QPointer<QWidget> made;
            QWidget *create(AuxiliaryWindowKind, QWidget *parent, double, const QString &) override
            {
                // A plain widget implements none of the control interfaces. It is kept in a
                // QPointer, so that its deletion can be seen.
                return made = new QWidget(parent);
            }
        } factory;
        m_window->showDXFWindow();
        QVERIFY(!isOpen(*m_window, AuxiliaryWindowKind::Dxf));
        // No deferred deletes have been run, so the refused window has to be gone at once. Left
        // alive, it would stay as a hidden child of the main window.
        QVERIFY(!factory.made);
        QCOMPARE(m_prompt->messages.size(), 1);
        QCOMPARE(m_prompt->messages.first().text, QStringLiteral("The DXF window is not available yet."));
    }

    void liveComparisonTakesTheLiveView()
    {
        FakeFactory factory;
        // Watches the view through its journey to the other window and back; it has to be one and
        // the same object all the way.
        QPointer<QWidget> view = m_window->videoView;
        m_window->showCompareLiveWindow();
        auto *shown = qobject_cast<FakeAuxiliaryWindow *>(m_window->liveCompareWindow);
        QVERIFY(shown);
        QCOMPARE(shown->liveView.data(), view.data());
        QCOMPARE(shown->liveSize, QSize(64, 48));
        QVERIFY(m_window->liveScrollArea->widget() == nullptr);
        // Lists compare by order too, so this fixes the order of the buttons in the other window's
        // tool bar.
        const QList<QAction *> expected{m_window->ui->actionPlay, m_window->ui->actionSnap,
                                        m_window->ui->actionCross, m_window->ui->actionRectangle,
                                        m_window->ui->actionGrid, m_window->ui->actionRuler};
        QCOMPARE(shown->toolBarActions, expected);
        QVERIFY(!m_window->ui->actionOpen->isEnabled());
        QVERIFY(!m_window->ui->actionCompare_Image->isEnabled());
        // isHidden() is asked rather than isVisible(), because the main window is not shown in
        // this test and isVisible() would be false for any of its children.
        QVERIFY(m_window->menuBar()->isHidden());

        emit shown->spaceSignal();
        QCOMPARE(m_window->calls, QStringList{"playPauseVideoSwitch"});

        shown->close();
        // The view has to be back under the main window before this runs, or it would be deleted
        // as a child of the closed window.
        deferredDeletes();
        // The live view is back in the main window, alive.
        QVERIFY(view);
        QCOMPARE(m_window->liveScrollArea->widget(), view.data());
        QVERIFY(m_window->ui->actionOpen->isEnabled());
        QVERIFY(m_window->ui->actionCompare_Image->isEnabled());
        QVERIFY(!m_window->menuBar()->isHidden());
    }

    void liveComparisonRefused_data()
    {
        QTest::addColumn<bool>("videoRunning");
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opened");
        // Refused without a message: the question about unsaved work comes only in the rows that
        // have some.
        QTest::newRow("live video off") << false << false << int(QMessageBox::Ok) << false;
        QTest::newRow("unsaved, kept") << true << true << int(QMessageBox::Cancel) << false;
        QTest::newRow("unsaved, dropped") << true << true << int(QMessageBox::Ok) << true;
        QTest::newRow("saved") << true << false << int(QMessageBox::Ok) << true;
    }

    void liveComparisonRefused()
    {
        QFETCH(bool, videoRunning);
        QFETCH(bool, unsaved);
        QFETCH(int, answer);
        QFETCH(bool, opened);
        FakeFactory factory;
        m_window->videoRunning = videoRunning;
        m_window->sceneData.saved = !unsaved;
        // Queued for each row, also where no question is expected. An answer left over does no
        // harm, as the next test gets a new prompt.
        m_prompt->buttons.enqueue(QMessageBox::StandardButton(answer));
        m_window->showCompareLiveWindow();
        QCOMPARE(isOpen(*m_window, AuxiliaryWindowKind::LiveComparison), opened);
        QCOMPARE(m_prompt->messages.size(), unsaved ? 1 : 0);
    }

    void dxfWindowDisablesTheButtons()
    {
        FakeFactory factory;
        m_window->sceneData.calibration = 0.25;
        m_window->sceneData.unit = QStringLiteral("mm");
        m_window->showDXFWindow();
        QCOMPARE(factory.calibration, 0.25);
        QCOMPARE(factory.unit, QStringLiteral("mm"));
        QCOMPARE(m_window->dxfWindow->windowTitle(), QStringLiteral("DXF Edit and Overlay"));
        // Collected once while the window is open and used again after it has closed, so that the
        // same buttons are seen disabled and then enabled.
        const QList<QAbstractButton *> buttons = m_window->findChildren<QAbstractButton *>();
        QVERIFY(!buttons.isEmpty());
        for (QAbstractButton *button : buttons)
            QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
        // Menu actions still work, but the other windows stay refused.
        m_window->ui->actionCompare_Image->trigger();
        QCOMPARE(factory.created, QStringList{"dxf"});

        auto *shown = qobject_cast<FakeAuxiliaryWindow *>(m_window->dxfWindow);
        emit shown->cameraControlsClicked();
        QVERIFY(m_window->calls.contains(QStringLiteral("openCameraSettings")));
        shown->close();
        // Read between close() and the deferred deletes, while the fake still exists.
        QVERIFY(shown->presetsTakenOut);
        deferredDeletes();
        for (QAbstractButton *button : buttons)
            QVERIFY(button->isEnabled());
        m_window->ui->actionCompare_Image->trigger();
        QVERIFY(isOpen(*m_window, AuxiliaryWindowKind::Compare));
    }

    void programEndAsksAboutTheDxfDrawing_data()
    {
        QTest::addColumn<bool>("kept");
        QTest::newRow("the drawing may go") << false;
        QTest::newRow("Cancel keeps it") << true;
    }

    // Closing the program asks about the DXF window's unsaved drawing as the
    // window's own Close does; Cancel leaves both windows as they were.
    void programEndAsksAboutTheDxfDrawing()
    {
        QFETCH(bool, kept);
        FakeFactory factory;
        // Keeps the main window's own question about unsaved work out of the way, so that the DXF
        // window's answer alone decides.
        m_window->sceneData.saved = true;
        m_window->showDXFWindow();
        auto *shown = qobject_cast<FakeAuxiliaryWindow *>(m_window->dxfWindow);
        QVERIFY(shown);
        shown->drawingKept = kept;
        QCOMPARE(m_window->close(), !kept);
        // Asked once in both rows: when the program's end has settled the question, closing the
        // DXF window must not ask it again.
        QCOMPARE(shown->drawingQuestions, 1);
        QCOMPARE(m_window->dxfWindowOpen, kept);
    }

    void droppedPictureReachesTheWindow()
    {
        FakeFactory factory;
        m_window->showOverlayWindow();
        m_window->currentFolder = m_env->root() + QStringLiteral("/");
        m_window->picturesWidget->addItem(QStringLiteral("a.jpg"));
        auto *shown = qobject_cast<FakeAuxiliaryWindow *>(m_window->overlayWindow);
        emit shown->itemDroppedSignal();
        QVERIFY(shown->filePaths.isEmpty()); // no current item
        // The drop signal carries no path. The main window makes it from its current folder and
        // the browser's current row, which is why the same signal does nothing before a row is
        // chosen.
        m_window->picturesWidget->setCurrentRow(0);
        emit shown->itemDroppedSignal();
        QCOMPARE(shown->filePaths, QStringList{m_env->root() + QStringLiteral("/a.jpg")});
    }

    void graticuleHandOver_data()
    {
        QTest::addColumn<bool>("stored");      // "Graticule" true
        QTest::addColumn<QSize>("imageSize"); // empty: no image
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("keyAfter");
        QTest::addColumn<QString>("error");
        QTest::newRow("scene size") << true << QSize(64, 48) << true << false << QString();
        QTest::newRow("one pixel wider")
            << true << QSize(65, 48) << false << false
            << "The loaded image need to have the same size as live image (64x48)The image size is 65";
        // Without an image the stored mark stays true, unlike the row above, where an image of the
        // wrong size clears it and gives an error.
        QTest::newRow("image missing") << true << QSize() << false << true << QString();
        QTest::newRow("nothing left") << false << QSize(64, 48) << false << false << QString();
    }

    void graticuleHandOver()
    {
        QFETCH(bool, stored);
        QFETCH(QSize, imageSize);
        QFETCH(bool, shown);
        QFETCH(bool, keyAfter);
        QFETCH(QString, error);
        {
            // A block of its own, so that this settings object is gone before the main window
            // reads the same keys.
            SettingsFile settings(QStringLiteral("DEV Idododoze"));
            settings.setValue(QStringLiteral("Graticule"), stored);
            if (!imageSize.isEmpty()) {
                QImage image(imageSize, QImage::Format_RGB32);
                image.fill(Qt::red);
                settings.setValue(QStringLiteral("Graticule Image"), image);
            }
        }
        FakeFactory factory;
        m_window->showDXFWindow();
        // The graticule is taken over when the DXF window closes, so no deferred deletes are
        // needed before the checks.
        m_window->dxfWindow->close();
        QCOMPARE(m_window->graticuleShown, shown);
        QCOMPARE(m_window->ui->actionGraticule->isChecked(), shown);
        // Opened only now, so that it reads what the main window has left behind.
        SettingsFile settings(QStringLiteral("DEV Idododoze"));
        QCOMPARE(settings.value(QStringLiteral("Graticule")).toBool(), keyAfter);
        if (error.isEmpty()) {
            QVERIFY(m_prompt->messages.isEmpty());
        } else {
            QCOMPARE(m_prompt->messages.size(), 1);
            QCOMPARE(m_prompt->messages.first().title, QStringLiteral("Error"));
            QCOMPARE(m_prompt->messages.first().text, error);
        }
    }

    void loadingProgress_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << 0 << "Loading data files... 0%";
        QTest::newRow("almost") << 99 << "Loading data files... 99%";
        QTest::newRow("done") << 100 << "Loaded data files 100%";
    }

    void loadingProgress()
    {
        QFETCH(int, percent);
        QFETCH(QString, text);
        if (!m_window->progressBar)
            m_window->progressBar = new QProgressBar;
        // The text follows the value: up to 99 it says that loading goes on, at 100 it changes to
        // the finished form without the dots.
        m_window->setLoading(percent);
        QCOMPARE(m_window->progressBar->value(), percent);
        QCOMPARE(m_window->progressBar->text(), text);
    }

    void deviceMenu_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("restarted");
        // A choice comes back as a name only. "Cam A" stands at 0 and at 2, and the later index is
        // the one expected.
        QTest::newRow("same name twice: the later") << "Cam A" << 2 << true;
        QTest::newRow("single name") << "Cam B" << 1 << true;
        QTest::newRow("dismissed") << QString() << -1 << false;
    }

    void deviceMenu()
    {
        QFETCH(QString, choice);
        QFETCH(int, index);
        QFETCH(bool, restarted);
        m_window->sceneData.saved = false;
        // Starts without a device, so the dismissed row can show that the index has been left as
        // it was.
        m_window->deviceIndex = -1;
        if (!choice.isEmpty())
            m_prompt->menuChoices.enqueue(choice);
        m_window->rightClickCamera(nullptr);
        // One menu, with the names in the order of the devices and the double one listed twice.
        QCOMPARE(m_prompt->menus, (QList<QStringList>{{"Cam A", "Cam B", "Cam A"}}));
        QCOMPARE(m_window->captureDeviceCount, 3);
        QCOMPARE(m_window->deviceIndex, index);
        QCOMPARE(m_window->calls.contains(QStringLiteral("restartCamera")), restarted);
        // A device chosen gives up no measurement: the camera changes behind a still picture.
        QVERIFY(!m_window->sceneData.saved);
        SettingsFile settings;
        // In the dismissed row choice is empty, and so is the value of a key that was not written;
        // the same comparison covers both cases.
        QCOMPARE(settings.value(QStringLiteral("deviceName")).toString(), choice);
        if (restarted)
            QCOMPARE(m_window->captureDeviceName, choice);
    }

    void audioNote()
    {
        const SyntheticAudioScope audio;
        VereviduZiveziv *button = m_window->captureBar->recordAudioButton;
        // Without a picture folder no note is recorded: it would be kept nowhere.
        m_window->currentFolder.clear();
        button->setChecked(true);
        QVERIFY(!m_window->audioRecorder);
        // The refusal has to release the button again, or it would show a recording that does not
        // run.
        QVERIFY(!button->isChecked());
        QCOMPARE(m_prompt->messages.size(), 1);
        QVERIFY(m_prompt->messages.first().text.contains(QStringLiteral("picture folder")));
        m_prompt->messages.clear();

        m_window->currentFolder = m_env->root() + QStringLiteral("/");
        button->setChecked(true);
        QVERIFY(m_window->audioRecorder);
        QVERIFY(m_window->audioRecorder->isRecording());
        // Supplies 100 ms of sound: 4,410 samples of 2 bytes make 8,820 bytes, and with the
        // header's 44 the 8,864 expected below.
        qobject_cast<SyntheticAudioSource *>(m_window->audioRecorder->source())->push(100);
        QCOMPARE(button->toolTip(), QStringLiteral("Stop Recording [F1]"));
        // Asked twice, still one recorder.
        AudioInput *recorder = m_window->audioRecorder;
        // Asking directly passes by the button, whose checked state would not change and so would
        // send nothing a second time.
        m_window->recordAudio(true);
        QCOMPARE(m_window->audioRecorder, recorder);

        m_window->recordAudio(false);
        QVERIFY(!button->isChecked());
        QCOMPARE(button->toolTip(), QStringLiteral("Record Audio [F1]"));
        QVERIFY(m_window->audioRecorder == nullptr);
        // The finished note reaches the saving layer once, from the living recorder.
        // 100 ms of 44,100 Hz mono 16-bit sound after the 44-byte header.
        QCOMPARE(m_window->calls.filter(QStringLiteral("saveAudio")), QStringList{"saveAudio(8864)"});
        QCOMPARE(m_window->recorderAlive, QList<bool>{true});
        QVERIFY(!m_window->audioNames.first().isEmpty());
        // Stopping with no recorder left must not hand the note over again.
        m_window->recordAudio(false);
        QCOMPARE(m_window->calls.filter(QStringLiteral("saveAudio")).size(), 1);
    }

    void reportWindowIsKept()
    {
        m_window->simpleReport();
        QPointer<ReportAttributes> first = m_window->reportWindow;
        QVERIFY(first && first->isVisible());
        // Hidden, not deleted: the second call has to show the same object again, with whatever
        // was entered in it.
        first->hide();
        m_window->simpleReport();
        QCOMPARE(m_window->reportWindow, first.data());
        QVERIFY(first->isVisible());
    }

    void adjustmentType_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("cameraHead");
        QTest::addColumn<int>("type");
        // The device's name decides before the camera head does: with the head present as well,
        // this row expects 4, not the 3 of the row below.
        QTest::newRow("five-megapixel camera") << "Varnoke USB3.0 CAM" << true << 4;
        QTest::newRow("camera head") << "Cam A" << true << 3;
        QTest::newRow("plain camera") << "Cam A" << false << 0;
    }

    void adjustmentType()
    {
        QFETCH(QString, device);
        QFETCH(bool, cameraHead);
        QFETCH(int, type);
        m_window->captureDeviceName = device;
        // Whether a camera head is there is told by this button's visibility, so the test sets
        // that instead of a device.
        m_window->toolPanel->cameraControlsButton->setVisible(cameraHead);
        m_window->openAdjust();
        SettingsFile settings;
        QCOMPARE(settings.value(QStringLiteral("ContrastAdjustmenttype")).toInt(), type);
    }

    void adjustmentDialogFollowsTheView()
    {
        QVERIFY(m_window->videoHandler->adjustmentDialog);
        const QString liveTitle = m_window->videoHandler->adjustmentDialog->windowTitle();
        m_window->openAdjust();
        QCOMPARE(m_prompt->dialogTitles, QStringList{liveTitle});
        // Away from the live view another dialog is expected. Its title only has to differ from
        // the live one's, so the test does not depend on the wording.
        m_window->imageMode = 1;
        m_window->openAdjust();
        QCOMPARE(m_prompt->dialogTitles.size(), 2);
        QVERIFY(m_prompt->dialogTitles.last() != liveTitle);
    }

private:
    // The overlay window from the tool panel, with two pictures of one scene
    // at one calibration, shifted, picked in its file dialog.
    void openOverlayOfTwoPictures(QPointer<OverlayComparisonWidget> *overlay)
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTest::mouseClick(m_window->toolPanel->overlayCompareButton, Qt::LeftButton);
        *overlay = qobject_cast<OverlayComparisonWidget *>(m_window->overlayWindow);
        QVERIFY(*overlay);
        QVERIFY(QTest::qWaitForWindowExposed(*overlay));
        // Both parts are 320 of the 400 columns wide. They start at 0 and 80, so they share 240
        // columns, and the second part's content lies 80 pixels further left.
        const cv::Mat scene = SyntheticPicture::textured(cv::Size(400, 240), 5);
        const QString first = m_env->root() + QStringLiteral("/first.png");
        const QString second = m_env->root() + QStringLiteral("/second.png");
        QVERIFY(writeKeyedPicture(first, fromMat(scene(cv::Rect(0, 0, 320, 240)).clone()), "0.004", "Fixture 5x"));
        QVERIFY(writeKeyedPicture(second, fromMat(scene(cv::Rect(80, 0, 320, 240)).clone()), "0.004", "Fixture 5x"));
        m_prompt->fileLists.enqueue({second, first});
        QTest::mouseClick((*overlay)->selectButton(), Qt::LeftButton);
        QTRY_COMPARE((*overlay)->pictureCount(), 2);
        // The pictures are read beside the window's thread. A save clicked before the reading has
        // ended would not work on both.
        QTRY_VERIFY(!(*overlay)->readingPicture());
    }

    // Declared in the order init() fills them. Should cleanup() not have run, the window, as the
    // last member, would still be destroyed before the objects it uses.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<SimulatedCaptureScope> m_devices;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<RecordingWindow> m_window;
};

QTEST_MAIN(TestAuxiliaryWindows)
#include "tst_auxiliarywindows.moc"
