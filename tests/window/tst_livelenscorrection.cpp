#include "FakePrompt.h"
#include "LiveFrameRecorder.h"
#include "ProgramStart.h"
#include "SimulatedCaptureScope.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "camerahead/CameraControls.h"
#include "camerahead/CameraSettingsKeys.h"
#include "capture/BrelvantaFrameGrabber.h"
#include "capture/BrelvantaVideoHandler.h"
#include "capture/BrelvantaVideoView.h"
#include "imaging/LensCorrection.h"
#include "imaging/UndistortionMapFile.h"
#include "platform/FileSaver.h"
#include "platform/SettingsFile.h"
#include "platform/capture/CaptureKit.h"
#include "platform/capture/CaptureTestPattern.h"
#include "platform/capture/SimulatedCaptureKit.h"
#include "widgets/VereviduZiveziv.h"
#include "window/CameraCaptureBox.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowCameraControls.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMutex>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QtConcurrent>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <opencv2/core.hpp>

namespace {

// Maps that leave the picture as it is, or mirror it (which shows whether a
// frame was corrected).
void testMaps(QSize size, bool mirror, cv::Mat &map1, cv::Mat &map2)
{
    map1.create(size.height(), size.width(), CV_32FC1);
    map2.create(size.height(), size.width(), CV_32FC1);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            map1.at<float>(y, x) = float(mirror ? size.width() - 1 - x : x);
            map2.at<float>(y, x) = float(y);
        }
    }
}

// The camera model's correction replaced by one that notes the picture it
// was given and, when it can, writes maps that leave the picture as it is
// (or mirror it, which shows whether a frame was corrected).
class LensWindow : public MainWindowCameraControls
{
public:
    QList<QSize> calibrated;
    bool correctionWorks = true;
    bool mirrorMaps = false;
    // The camera model's own correction, calibration included.
    bool modelCorrection = false;

    QFuture<bool> calibrateLens(const QSize &pictureSize) override
    {
        if (modelCorrection)
            return MainWindowCameraControls::calibrateLens(pictureSize);
        calibrated << pictureSize;
        // On the thread the camera model's maps are made on.
        return QtConcurrent::run(BrelvantaVideoHandler::lensLoadThread(),
                                 [works = correctionWorks, mirror = mirrorMaps, size = pictureSize] {
            if (!works || size.isEmpty() || !QDir().mkpath(UndistortionMapFile::folder()))
                return false;
            cv::Mat map1, map2;
            testMaps(size, mirror, map1, map2);
            UndistortionMapFile::keep(std::move(map1), std::move(map2), 1);
            return true;
        });
    }
};

// The disk under the lens map's XML file (the one file saved that begins
// "<?xml"), every other file left alone: it holds the write until the gate
// is released, or fills up halfway through it.
class MapFileDisk : public FileSaver::Disk
{
public:
    enum Mode { Hold, Full };

    MapFileDisk(Mode mode, std::shared_ptr<QSemaphore> entered, std::shared_ptr<QSemaphore> gate)
        : m_mode(mode)
        , m_entered(std::move(entered))
        , m_gate(std::move(gate))
        , m_previous(FileSaver::setDisk(this))
    {
    }
    ~MapFileDisk() override { FileSaver::setDisk(m_previous); }

    qint64 write(int fd, const char *data, qint64 size) override
    {
        const bool mapFile = size > 5 && std::memcmp(data, "<?xml", 5) == 0;
        if (mapFile && m_mode == Hold && !m_held.exchange(true)) {
            m_entered->release();
            m_gate->tryAcquire(1, 60000);
        } else if (mapFile && m_mode == Full) {
            m_full = fd;
            return FileSaver::Disk::write(fd, data, size / 2);
        } else if (fd == m_full.exchange(-1)) {
            errno = ENOSPC;
            return -1;
        }
        return FileSaver::Disk::write(fd, data, size);
    }

private:
    Mode m_mode;
    std::shared_ptr<QSemaphore> m_entered, m_gate;
    FileSaver::Disk *m_previous;
    std::atomic<bool> m_held{false};
    std::atomic<int> m_full{-1};
};

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts a widget's paints and lets a held thread go at the given one.
class PaintGate : public QObject
{
public:
    int paints = 0;
    int releaseAt = 3;
    std::shared_ptr<QSemaphore> gate;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && ++paints == releaseAt)
            gate->release();
        return false;
    }
};

// The order in which the notice was shown and the live view painted a
// frame of lens maps newer than `above`.
class SwitchOrder : public QObject
{
public:
    BrelvantaVideoView *view = nullptr;
    QObject *notice = nullptr;
    int above = 0;
    QStringList seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched == notice)
            seen << QStringLiteral("notice");
        else if (event->type() == QEvent::Paint && watched != notice
                 && view->shownFrameTag().lensGeneration > above && !seen.contains(QStringLiteral("corrected")))
            seen << QStringLiteral("corrected");
        return false;
    }
};

// The order in which the live view first painted a frame of lens maps and
// the notice went.
class NoticeGone : public QObject
{
public:
    BrelvantaVideoView *view = nullptr;
    QWidget *notice = nullptr;
    QStringList seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && watched == notice)
            seen << QStringLiteral("notice gone");
        else if (event->type() == QEvent::Paint && watched != notice && view->shownFrameTag().lensGeneration > 0
                 && !seen.contains(QStringLiteral("corrected")))
            seen << QStringLiteral("corrected");
        return false;
    }
};

// As Qt Test prints it on a mismatch.
QString rgb(const LiveFrameRecorder::Rgb &c)
{
    return QStringLiteral("%1,%2,%3").arg(c[0]).arg(c[1]).arg(c[2]);
}

// The corrected path sets the contrast as it remaps, within one level.
bool near(const LiveFrameRecorder::Rgb &a, const LiveFrameRecorder::Rgb &b)
{
    for (size_t c = 0; c < 3; ++c)
        if (std::abs(int(a[c]) - int(b[c])) > 1)
            return false;
    return true;
}

} // namespace

// The "Distortion Correction" button: checked while the live picture is
// corrected or its maps load, calibrated on the picture the user sees.
class TestLiveLensCorrection : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<SimulatedCaptureScope> m_devices;
    std::unique_ptr<LensWindow> m_window;
    // Outlives the window, whose lens thread may be inside it.
    std::unique_ptr<MapFileDisk> m_disk;
    // Outlive the window whose threads use them.
    std::unique_ptr<LiveFrameRecorder> m_frames;
    std::shared_ptr<QSemaphore> m_entered = std::make_shared<QSemaphore>();
    std::shared_ptr<QSemaphore> m_gate = std::make_shared<QSemaphore>();

    // The window up with its live picture, the camera controls allowed.
    void openWindow()
    {
        m_window = std::make_unique<LensWindow>();
        m_window->lateStartDelayMs = 0;
        m_window->readSettings();
        m_window->initializeBrelvantaSoftware();
        m_window->generateSourcePath();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY(QTest::qWaitFor(
            [this] { return m_window->videoRunning && !m_window->videoView->getFreezedImage().isNull(); }, 5000));
        m_window->cameraControlsEnabled = true;
    }

    // The camera model's own correction, calibrated for zoom 15: its settings
    // before the window opens, its head's controls after.
    static void chooseCameraModel()
    {
        SettingsFile settings;
        settings.setValue(QStringLiteral("Camera Zoom"), 15.0);
        settings.setValue(QStringLiteral("Camera Lens"), 0);
        settings.setValue(CameraSettingsKeys::cameraModel(), 1);
    }
    void useCameraModel()
    {
        m_window->modelCorrection = true;
        m_window->cameraControls = new CameraControls(m_window->cameraHeadTiming);
    }

    // The live frames recorded from now on, and the colours the window's
    // contrast gives the top-left and top-right squares, uncorrected.
    void recordFrames(LiveFrameRecorder::Rgb &leftColour, LiveFrameRecorder::Rgb &rightColour)
    {
        BrelvantaVideoHandler *handler = m_window->videoHandler;
        m_frames = std::make_unique<LiveFrameRecorder>([handler] { return handler->deliveredFrameSize(); });
        LiveFrameRecorder *frames = m_frames.get();
        connect(handler, &BrelvantaVideoHandler::updateVideoSignal, this,
                [frames](uchar *frame) { frames->record(frame); }, Qt::DirectConnection);
        QVERIFY(frames->waitForCount(2, 20000));
        leftColour = frames->pixel(topLeft().x(), topLeft().y());
        rightColour = frames->pixel(topRight().x(), topRight().y());
        QVERIFY(!near(leftColour, rightColour));
    }
    static QPoint topLeft() { return CaptureTestPattern::markerPoint(CaptureTestPattern::TopLeft, 640, 480); }
    static QPoint topRight() { return CaptureTestPattern::markerPoint(CaptureTestPattern::TopRight, 640, 480); }

    // The calibration through and its map file written: the correction
    // comes on from the load thread before the window hears the maps were
    // made, and the write starts only then.
    void waitForTheMapFile()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->lensCalibration && !m_window->lensMapSave, 20000);
    }

    // The thread the maps are made and loaded on busy until m_gate is
    // released: the work asked of it meanwhile waits its turn.
    bool holdLensThread()
    {
        BrelvantaVideoHandler::lensLoadThread()->start([entered = m_entered, gate = m_gate] {
            entered->release();
            gate->tryAcquire(1, 60000);
        });
        return m_entered->tryAcquire(1, 20000);
    }

private slots:
    void initTestCase() { initBrelvantaResources(); }

    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_prompt = std::make_unique<FakePrompt>();
        m_devices = std::make_unique<SimulatedCaptureScope>(QStringLiteral("Scope=640x480"), QString());
    }

    void cleanup()
    {
        m_gate->release(100);
        m_window.reset();
        m_disk.reset();
        m_frames.reset();
        m_entered = std::make_shared<QSemaphore>();
        m_gate = std::make_shared<QSemaphore>();
        m_devices.reset();
        m_prompt.reset();
        m_env.reset();
    }

    // A map file no correction wrote, met by the preload at start: the
    // program starts, and the user is told in the window which file was set
    // aside and why, not only in the log.
    void mapsRefusedAtStartAreTold_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("XML 50,000 levels deep")
            << "<?xml version=\"1.0\"?>\n<opencv_storage>\n" + QByteArray("<a>").repeated(50000)
                   + QByteArray("</a>").repeated(50000) + "</opencv_storage>\n"
            << "it is nested 50001 levels deep, a map file 16 at most";
        QTest::newRow("no format of OpenCV's") << QByteArray("map1: [ 1, 2 ]\n")
                                               << "it is no XML, YAML or JSON file of OpenCV";
    }

    void mapsRefusedAtStartAreTold()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        // The raw copy beside it is of other maps: the preload reads the XML.
        QVERIFY(QDir().mkpath(UndistortionMapFile::folder()));
        const cv::Mat map1(12, 16, CV_32FC1, cv::Scalar(1)), map2(12, 16, CV_32FC1, cv::Scalar(2));
        QVERIFY(UndistortionMapFile::write(map1, map2, 1));
        UndistortionMapFile::dropCache();
        const QString path = UndistortionMapFile::path();
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(content), qint64(content.size()));
        }

        std::unique_ptr<MainWindowCameraControls> window;
        QVERIFY(ProgramStart::start(window));
        QTRY_VERIFY_WITH_TIMEOUT(!m_prompt->messages.isEmpty(), 20000);
        QCOMPARE(m_prompt->messages.size(), 1);
        const FakePrompt::Message told = m_prompt->messages.first();
        QCOMPARE(told.icon, QMessageBox::Warning);
        QCOMPARE(told.title, QStringLiteral("Lens Correction"));
        for (const QString &part : {path, reason, path + QStringLiteral(".refused")})
            QVERIFY2(told.text.contains(part), qPrintable(told.text + QStringLiteral("\nlacks: ") + part));
        QVERIFY(QFile::exists(path + QStringLiteral(".refused")));
        // The program runs on: the live picture comes.
        QVERIFY(QTest::qWaitFor(
            [&window] { return window->videoRunning && !window->videoView->getFreezedImage().isNull(); }, 5000));
        window.reset();
    }

    void buttonFollowsTheLiveCorrection_data()
    {
        QTest::addColumn<bool>("frozen");
        QTest::addColumn<bool>("works");
        QTest::newRow("live") << false << true;
        QTest::newRow("frozen") << true << true;
        QTest::newRow("live, the correction fails") << false << false;
    }

    void buttonFollowsTheLiveCorrection()
    {
        QFETCH(bool, frozen);
        QFETCH(bool, works);
        openWindow();
        m_window->correctionWorks = works;
        if (frozen) {
            QTest::mouseClick(m_window->captureBar->playPauseButton, Qt::LeftButton);
            QCOMPARE(m_window->imageMode, 1);
        }
        VereviduZiveziv *button = m_window->toolPanel->distortionButton;
        BrelvantaFrameGrabber *grabber = m_window->videoHandler->grabber();
        if (!frozen) {
            // Zoomed out, as the user does, until the view shows frames made smaller.
            for (int key = 0; key < 40 && m_window->liveZoomCoefficient > 0.5; ++key)
                QTest::keyClick(m_window.get(), Qt::Key_F3);
            QTRY_COMPARE_WITH_TIMEOUT(m_window->videoView->shownFrameTag().reduction, 2, 5000);
        }

        QTest::mouseClick(button, Qt::LeftButton);
        // The camera's size, without making the frame on display whole: that
        // took the click a full frame's work.
        QCOMPARE(m_window->calibrated, QList<QSize>{QSize(640, 480)});
        if (!frozen)
            QCOMPARE(m_window->videoView->shownFrameTag().reduction, 2);
        QTRY_COMPARE_WITH_TIMEOUT(button->isChecked(), works, 20000);
        if (works)
            QVERIFY(QTest::qWaitFor([grabber] { return grabber->isLensCorrectionEnabled(); }, 20000));
        QCOMPARE(button->isChecked(), works);
        QCOMPARE(grabber->isLensCorrectionEnabled(), works);
        QCOMPARE(m_prompt->messages.size(), works ? 0 : 1);
        if (!works)
            return;

        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!button->isChecked());
        QVERIFY(!grabber->isLensCorrectionEnabled());
    }

    // The camera model's correction makes and writes the maps off the
    // window's thread: the live picture is painted on while it runs (held
    // here until it was painted three times), and the correction comes on
    // after it.
    void calibrationKeepsThePictureLive()
    {
        chooseCameraModel();
        openWindow();
        useCameraModel();
        QVERIFY(m_window->cameraControls->isLowMagnification());
        BrelvantaFrameGrabber *grabber = m_window->videoHandler->grabber();
        QVERIFY(holdLensThread());
        PaintGate painted;
        painted.gate = m_gate;
        m_window->videoView->viewport()->installEventFilter(&painted);

        VereviduZiveziv *button = m_window->toolPanel->distortionButton;
        QTest::mouseClick(button, Qt::LeftButton);
        // The click returns with the maps still to be written.
        QVERIFY(button->isChecked());
        QVERIFY(m_window->lensWait && m_window->lensWait->isVisible());
        QTRY_VERIFY2_WITH_TIMEOUT(painted.paints >= painted.releaseAt, qPrintable(QString::number(painted.paints)),
                                  20000);
        m_window->videoView->viewport()->removeEventFilter(&painted);
        QVERIFY(button->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(UndistortionMapFile::path()), 20000);
        QVERIFY(QTest::qWaitFor([grabber] { return grabber->isLensCorrectionEnabled(); }, 20000));
        QVERIFY(button->isChecked());
        QVERIFY(m_prompt->messages.isEmpty());
    }

    // The notice shows without taking the focus: the main window stays the
    // active one (keys still go to it), and is not repainted whole for the
    // change and again when the notice goes.
    void noticeLeavesTheWindowActive()
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("The offscreen platform makes every window shown the active one; run it under X.");
        openWindow();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QVERIFY(holdLensThread());
        QTest::mouseClick(m_window->toolPanel->distortionButton, Qt::LeftButton);
        QVERIFY(m_window->lensWait && m_window->lensWait->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(m_window->lensWait));
        QTest::qWait(50);
        QCOMPARE(QApplication::activeWindow(), m_window.get());
        m_gate->release();
        QTRY_VERIFY_WITH_TIMEOUT(m_window->videoHandler->grabber()->isLensCorrectionEnabled(), 20000);
        QCOMPARE(QApplication::activeWindow(), m_window.get());
    }

    // On each switch-on the notice is a frameless window of its own, on
    // top, over the main window's middle: a window the program keeps on top
    // does not hide it.
    void noticeIsAWindowOverTheMiddle()
    {
        openWindow();
        VereviduZiveziv *button = m_window->toolPanel->distortionButton;
        for (int switchOn = 0; switchOn < 2; ++switchOn) {
            QVERIFY(holdLensThread());
            QTest::mouseClick(button, Qt::LeftButton);
            QWidget *notice = m_window->lensWait;
            QVERIFY(notice && notice->isVisible() && notice->isWindow());
            QVERIFY(notice->windowFlags().testFlag(Qt::FramelessWindowHint));
            QVERIFY(notice->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            const QRect onScreen(notice->mapToGlobal(QPoint()), notice->size());
            QCOMPARE(onScreen.center(), m_window->mapToGlobal(m_window->rect().center()));
            m_gate->release();
            QTRY_VERIFY_WITH_TIMEOUT(m_window->videoHandler->grabber()->isLensCorrectionEnabled(), 20000);
            QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), 20000);
            waitForTheMapFile();
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(!m_window->videoHandler->grabber()->isLensCorrectionEnabled());
        }
        QVERIFY(m_prompt->messages.isEmpty());
    }

    // A corrected frame that comes while the window's thread is busy, the
    // calibration's end already waiting behind that work, is painted before
    // the calibration's end hides the notice: it waited for the notice gone,
    // the window's answer and the events that followed.
    void correctedFrameComesBeforeTheNoticeGoes()
    {
        openWindow();
        BrelvantaVideoHandler *handler = m_window->videoHandler;
        auto &kit = dynamic_cast<SimulatedCaptureKit &>(CaptureKit::instance());
        std::atomic<bool> corrected{false};
        // After the window's own: the view has the frame when this is told.
        const QMetaObject::Connection watching = connect(
            handler, &BrelvantaVideoHandler::updateVideoSignal, this,
            [&corrected, handler](uchar *) {
                if (handler->deliveredFrameTag().lensGeneration > 0)
                    corrected = true;
            },
            Qt::DirectConnection);
        const auto stopWatching = qScopeGuard([&] {
            disconnect(watching);
            handler->waitForFrameDelivery();
            kit.setPixelsMissing(0, false);
        });
        QVERIFY(holdLensThread());
        QTest::mouseClick(m_window->toolPanel->distortionButton, Qt::LeftButton);
        QVERIFY(m_window->lensWait && m_window->lensWait->isVisible());
        NoticeGone order;
        order.view = m_window->videoView;
        order.notice = m_window->lensWait;
        order.notice->installEventFilter(&order);
        order.view->viewport()->installEventFilter(&order);
        // No frame until the window's thread is busy (below).
        kit.setPixelsMissing(0, true);
        // The window's thread busy while the camera gives its next frame, corrected.
        QMetaObject::invokeMethod(
            this,
            [&corrected, &kit] {
                kit.setPixelsMissing(0, false);
                QElapsedTimer waited;
                waited.start();
                while (!corrected && waited.elapsed() < 20000)
                    QThread::msleep(1);
            },
            Qt::QueuedConnection);
        m_gate->release();
        // The calibration's end waits behind that work.
        QElapsedTimer waited;
        waited.start();
        while (!m_window->lensCalibration->future().isFinished() && waited.elapsed() < 20000)
            QThread::msleep(1);
        QTRY_VERIFY_WITH_TIMEOUT(order.seen.size() == 2, 20000);
        QVERIFY(corrected);
        QCOMPARE(order.seen, (QStringList{QStringLiteral("corrected"), QStringLiteral("notice gone")}));
        order.notice->removeEventFilter(&order);
        order.view->viewport()->removeEventFilter(&order);
        QVERIFY(m_prompt->messages.isEmpty());
    }

    // While the maps of a switch-on are made (held here), the window's
    // thread runs on: live paints, a 2 ms timer, the button busy and the
    // notice shown. What the user does meanwhile decides what comes after.
    void switchOnLeavesTheWindowFree_data()
    {
        QTest::addColumn<int>("clicksMeanwhile");
        QTest::addColumn<bool>("freezeMeanwhile");
        QTest::addColumn<bool>("closeMeanwhile");
        QTest::newRow("left alone") << 0 << false << false;
        QTest::newRow("switched off meanwhile") << 1 << false << false;
        QTest::newRow("switched off and on again") << 2 << false << false;
        QTest::newRow("frozen meanwhile") << 0 << true << false;
        QTest::newRow("window closed meanwhile") << 0 << false << true;
    }

    void switchOnLeavesTheWindowFree()
    {
        QFETCH(int, clicksMeanwhile);
        QFETCH(bool, freezeMeanwhile);
        QFETCH(bool, closeMeanwhile);
        openWindow();
        BrelvantaFrameGrabber *grabber = m_window->videoHandler->grabber();
        QVERIFY(holdLensThread());
        PaintGate painted;
        painted.gate = std::make_shared<QSemaphore>();
        m_window->videoView->viewport()->installEventFilter(&painted);
        int ticks = 0;
        QTimer timer;
        timer.setInterval(2);
        connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
        timer.start();

        VereviduZiveziv *button = m_window->toolPanel->distortionButton;
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 10 && painted.paints >= 3, 20000);
        m_window->videoView->viewport()->removeEventFilter(&painted);
        QVERIFY(button->isChecked());
        QVERIFY(m_window->lensWait && m_window->lensWait->isVisible());
        // A notice, with nothing to answer.
        QVERIFY(m_window->lensWait->findChildren<QAbstractButton *>().isEmpty());
        QVERIFY(!QFileInfo::exists(UndistortionMapFile::path()));
        QVERIFY(!grabber->isLensCorrectionEnabled());
        for (int i = 0; i < clicksMeanwhile; ++i)
            QTest::mouseClick(button, Qt::LeftButton);
        if (freezeMeanwhile) {
            QTest::mouseClick(m_window->captureBar->playPauseButton, Qt::LeftButton);
            QCOMPARE(m_window->imageMode, 1);
        }
        const bool wanted = clicksMeanwhile % 2 == 0;
        QCOMPARE(button->isChecked(), wanted);
        QCOMPARE(m_window->lensWait->isVisible(), wanted);

        m_gate->release();
        if (closeMeanwhile) {
            // The program ends with the maps being written: they are
            // finished, and nobody is told of a failure.
            m_window.reset();
            QVERIFY(QFileInfo::exists(UndistortionMapFile::path()));
            QVERIFY(m_prompt->messages.isEmpty());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(UndistortionMapFile::path()), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->lensCalibration, 20000);
        if (wanted)
            QTRY_VERIFY_WITH_TIMEOUT(grabber->isLensCorrectionEnabled(), 20000);
        QCOMPARE(grabber->isLensCorrectionEnabled(), wanted);
        QCOMPARE(button->isChecked(), wanted);
        QVERIFY(!m_window->lensWait->isVisible());
        // One calibration served every click.
        QCOMPARE(m_window->calibrated, QList<QSize>{QSize(640, 480)});
        QVERIFY(m_prompt->messages.isEmpty());
    }

    // With the camera holding its frame (a slow camera between two frames),
    // the button's switch shows at once on the picture on screen, corrected
    // or not: the frame shown carries the maps switched on, or none.
    void switchShowsWithoutTheCamerasNextFrame()
    {
        openWindow();
        m_window->mirrorMaps = true;
        BrelvantaVideoHandler *handler = m_window->videoHandler;
        BrelvantaVideoView *view = m_window->videoView;
        BrelvantaFrameGrabber *grabber = handler->grabber();
        // Held, not stalled: the window would say so.
        BrelvantaFrameGrabber::Timings timings;
        timings.stallMs = 600000;
        grabber->setTimings(timings);
        LiveFrameRecorder::Rgb leftColour, rightColour;
        recordFrames(leftColour, rightColour);
        if (QTest::currentTestFailed())
            return;
        const auto shownLeft = [view] {
            const QRgb p = view->getFreezedImage().pixel(topLeft());
            return LiveFrameRecorder::Rgb{std::uint8_t(qRed(p)), std::uint8_t(qGreen(p)), std::uint8_t(qBlue(p))};
        };
        // The maps made and kept by a first switch-on, with the camera running.
        VereviduZiveziv *button = m_window->toolPanel->distortionButton;
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(grabber->isLensCorrectionEnabled(), 20000);
        waitForTheMapFile();
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!grabber->isLensCorrectionEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(view->shownFrameTag().lensGeneration == 0 && near(shownLeft(), leftColour), 20000);

        auto &kit = dynamic_cast<SimulatedCaptureKit &>(CaptureKit::instance());
        kit.setStalled(0, true);
        QTRY_VERIFY_WITH_TIMEOUT(kit.isHanging(0), 20000);
        // Every frame the camera gave is through (the window's contrast
        // hides the frame counter): none for 20 passes of the capture thread.
        int delivered = -1;
        while (delivered != m_frames->count()) {
            delivered = m_frames->count();
            QTest::qWait(20 * timings.framePollMs);
        }
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(handler->lensGeneration() > 0, 20000);
        QTRY_VERIFY2_WITH_TIMEOUT(view->shownFrameTag().lensGeneration == handler->lensGeneration()
                                      && near(shownLeft(), rightColour),
                                  qPrintable(rgb(shownLeft())), 20000);
        QVERIFY(view->shownFrameTag().repeated);

        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY2_WITH_TIMEOUT(view->shownFrameTag().lensGeneration == 0 && near(shownLeft(), leftColour),
                                  qPrintable(rgb(shownLeft())), 20000);
        // One frame a switch, the camera's frame each time.
        QCOMPARE(m_frames->count(), delivered + 2);
        kit.setStalled(0, false);
    }

    // The first switch-on corrects the live picture from the maps just made,
    // while their file is still being written (held here), and a switch-on
    // meanwhile does not wait for the write; the file comes after, byte for
    // byte as the same maps written at once.
    void correctedBeforeTheMapFileIsWritten_data()
    {
        QTest::addColumn<bool>("model");
        QTest::newRow("maps that mirror") << false;
        QTest::newRow("the camera model's maps") << true;
    }

    void correctedBeforeTheMapFileIsWritten()
    {
        QFETCH(bool, model);
        if (model)
            chooseCameraModel();
        openWindow();
        if (model)
            useCameraModel();
        m_window->mirrorMaps = true;
        BrelvantaFrameGrabber *grabber = m_window->videoHandler->grabber();
        LiveFrameRecorder::Rgb leftColour, rightColour;
        recordFrames(leftColour, rightColour);
        if (QTest::currentTestFailed())
            return;
        m_disk = std::make_unique<MapFileDisk>(MapFileDisk::Hold, m_entered, m_gate);

        VereviduZiveziv *button = m_window->toolPanel->distortionButton;
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([this] { return m_entered->tryAcquire(1); }, 20000));
        QTRY_VERIFY_WITH_TIMEOUT(grabber->isLensCorrectionEnabled(), 20000);
        QVERIFY(button->isChecked());
        QVERIFY(!m_window->lensWait->isVisible());
        if (!model) {
            // Mirrored by the maps, the top-right square shows top left.
            QVERIFY(QTest::qWaitFor(
                [&] { return near(m_frames->pixel(topLeft().x(), topLeft().y()), rightColour); }, 20000));
        }
        QVERIFY(!QFileInfo::exists(UndistortionMapFile::path()));
        QVERIFY(m_window->lensMapSave);
        // Switched off and on again meanwhile: corrected again at once, not
        // after the write.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!grabber->isLensCorrectionEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(grabber->isLensCorrectionEnabled(), 20000);
        QVERIFY(button->isChecked());
        QVERIFY(!QFileInfo::exists(UndistortionMapFile::path()));

        m_gate->release();
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->lensMapSave, 20000);
        QVERIFY(m_prompt->messages.isEmpty());
        QVERIFY(button->isChecked());
        QVERIFY(grabber->isLensCorrectionEnabled());
        const QByteArray xml = contents(UndistortionMapFile::path());
        const QByteArray raw = contents(UndistortionMapFile::binaryPath());
        QVERIFY(xml.startsWith("<?xml"));
        QVERIFY(!raw.isEmpty());

        UndistortionMapFile::dropCache();
        QVERIFY(QFile::remove(UndistortionMapFile::path()));
        QVERIFY(QFile::remove(UndistortionMapFile::binaryPath()));
        if (model) {
            QVERIFY(LensCorrection::writeMaps(LensCalibrationTable::Model1, 640, 480));
        } else {
            cv::Mat map1, map2;
            testMaps(QSize(640, 480), true, map1, map2);
            QVERIFY(UndistortionMapFile::write(map1, map2, 1));
        }
        QVERIFY(contents(UndistortionMapFile::path()) == xml);
        QVERIFY(contents(UndistortionMapFile::binaryPath()) == raw);
    }

    // A map file the disk has no room for: the user is told why, the live
    // picture stays corrected from memory, no part of the new file is left
    // and an older one is kept whole. The next switch-on saves them.
    void failedMapFileIsTold_data()
    {
        QTest::addColumn<bool>("older");
        QTest::newRow("no map file before") << false;
        QTest::newRow("an older map file") << true;
    }

    void failedMapFileIsTold()
    {
        QFETCH(bool, older);
        const QString xmlPath = UndistortionMapFile::path();
        QByteArray olderXml, olderRaw;
        if (older) {
            QVERIFY(QDir().mkpath(UndistortionMapFile::folder()));
            const cv::Mat map1(12, 16, CV_32FC1, cv::Scalar(1)), map2(12, 16, CV_32FC1, cv::Scalar(2));
            QVERIFY(UndistortionMapFile::write(map1, map2, 1));
            olderXml = contents(xmlPath);
            olderRaw = contents(UndistortionMapFile::binaryPath());
        }
        openWindow();
        m_window->mirrorMaps = true;
        BrelvantaFrameGrabber *grabber = m_window->videoHandler->grabber();
        LiveFrameRecorder::Rgb leftColour, rightColour;
        recordFrames(leftColour, rightColour);
        if (QTest::currentTestFailed())
            return;
        m_disk = std::make_unique<MapFileDisk>(MapFileDisk::Full, m_entered, m_gate);

        VereviduZiveziv *button = m_window->toolPanel->distortionButton;
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!m_prompt->messages.isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->lensMapSave, 20000);
        m_disk.reset();
        QCOMPARE(m_prompt->messages.size(), 1);
        const FakePrompt::Message told = m_prompt->messages.first();
        QCOMPARE(told.icon, QMessageBox::Warning);
        QCOMPARE(told.title, QStringLiteral("Distortion Correction"));
        for (const QString &part : {xmlPath, QStringLiteral("could not be saved"), QStringLiteral("the disk is full")})
            QVERIFY2(told.text.contains(part), qPrintable(told.text + QStringLiteral("\nlacks: ") + part));
        QVERIFY(button->isChecked());
        QVERIFY(grabber->isLensCorrectionEnabled());
        QVERIFY(QTest::qWaitFor([&] { return near(m_frames->pixel(topLeft().x(), topLeft().y()), rightColour); }, 20000));
        const QStringList files = QDir(UndistortionMapFile::folder()).entryList({QStringLiteral("test*")}, QDir::Files);
        QCOMPARE(files, older ? QStringList({QStringLiteral("test.maps"), QStringLiteral("test.xml")}) : QStringList());
        QVERIFY(contents(xmlPath) == olderXml);
        QVERIFY(contents(UndistortionMapFile::binaryPath()) == olderRaw);

        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!button->isChecked());
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(grabber->isLensCorrectionEnabled(), 20000);
        waitForTheMapFile();
        QCOMPARE(m_window->calibrated.size(), 2);
        QCOMPARE(m_prompt->messages.size(), 1);
        cv::Mat map1, map2;
        UndistortionMapFile::dropCache();
        QVERIFY(UndistortionMapFile::read(map1, map2));
        QCOMPARE(map1.cols, 640);
    }

    // The maps are read and fitted straight after the calibration, before
    // the window hears of it: a switch-off meanwhile wins (no corrected
    // frame follows it), a switch-on again after it corrects with the maps
    // it loads itself, and the corrected picture is painted only after the
    // notice was shown.
    void switchMeanwhileWinsOverTheMapsRead_data()
    {
        QTest::addColumn<int>("clicksMeanwhile");
        QTest::newRow("left alone") << 0;
        QTest::newRow("switched off") << 1;
        QTest::newRow("switched off and on again") << 2;
    }

    void switchMeanwhileWinsOverTheMapsRead()
    {
        QFETCH(int, clicksMeanwhile);
        openWindow();
        m_window->mirrorMaps = true;
        BrelvantaVideoHandler *handler = m_window->videoHandler;
        BrelvantaFrameGrabber *grabber = handler->grabber();
        VereviduZiveziv *button = m_window->toolPanel->distortionButton;
        // A first switch-on and off: the notice is there to be watched.
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(grabber->isLensCorrectionEnabled(), 20000);
        waitForTheMapFile();
        SwitchOrder order;
        order.view = m_window->videoView;
        order.above = handler->lensGeneration();
        order.notice = m_window->lensWait;
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(order.view->shownFrameTag().lensGeneration == 0, 20000);
        m_window->lensWait->installEventFilter(&order);
        order.view->viewport()->installEventFilter(&order);
        // The frames delivered, with the maps each was corrected with.
        QMutex tagsMutex;
        QList<int> generations;
        const QMetaObject::Connection recording = connect(
            handler, &BrelvantaVideoHandler::updateVideoSignal, this,
            [&, handler](uchar *) {
                QMutexLocker lock(&tagsMutex);
                generations << handler->deliveredFrameTag().lensGeneration;
            },
            Qt::DirectConnection);
        // The list lives on this stack: no frame may reach it after the test.
        const auto stopRecording = qScopeGuard([&] {
            disconnect(recording);
            handler->waitForFrameDelivery();
        });
        handler->setLensMapLoader([entered = m_entered, gate = m_gate](cv::Mat &map1, cv::Mat &map2) {
            entered->release();
            gate->tryAcquire(1, 60000);
            return UndistortionMapFile::read(map1, map2);
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([this] { return m_entered->tryAcquire(1); }, 20000));
        for (int i = 0; i < clicksMeanwhile; ++i)
            QTest::mouseClick(button, Qt::LeftButton);
        const bool wanted = clicksMeanwhile % 2 == 0;
        int switchedAt = 0;
        {
            QMutexLocker lock(&tagsMutex);
            switchedAt = generations.size();
        }
        m_gate->release(2);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->lensCalibration && !handler->isLensCorrectionLoading(), 20000);
        QVERIFY(BrelvantaVideoHandler::lensLoadThread()->waitForDone(20000));
        // Frames from after the hand-over: on a busy machine those counted
        // from the release may all have come before it.
        int settledAt = 0;
        {
            QMutexLocker lock(&tagsMutex);
            settledAt = generations.size();
        }
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                QMutexLocker lock(&tagsMutex);
                return generations.size() >= settledAt + 5;
            }(),
            20000);
        QCOMPARE(button->isChecked(), wanted);
        QCOMPARE(grabber->isLensCorrectionEnabled(), wanted);
        QCOMPARE(handler->lensGeneration() > 0, wanted);
        QMutexLocker lock(&tagsMutex);
        const QList<int> after = generations.mid(switchedAt);
        lock.unlock();
        // Off: uncorrected from the switch on. On again: the maps it
        // handed over, and only those, from the first corrected frame on.
        const int corrected =
            int(std::find_if(after.begin(), after.end(), [](int g) { return g != 0; }) - after.begin());
        if (!wanted) {
            QCOMPARE(corrected, after.size());
        } else {
            QVERIFY(corrected < after.size());
            for (int i = corrected; i < after.size(); ++i)
                QCOMPARE(after[i], handler->lensGeneration());
        }
        // The notice again for a second switch-on, which waits for the same calibration.
        QStringList expected{QStringLiteral("notice")};
        if (clicksMeanwhile == 2)
            expected << QStringLiteral("notice");
        if (wanted)
            expected << QStringLiteral("corrected");
        QTRY_COMPARE_WITH_TIMEOUT(order.seen, expected, 20000);
        m_window->lensWait->removeEventFilter(&order);
        order.view->viewport()->removeEventFilter(&order);
    }

    // The maps are read off the window's thread: the click returns while
    // the read is held, the live picture goes on uncorrected, and corrected
    // frames follow once the maps are in. A read that fails unchecks the
    // button and says so.
    void switchingOnKeepsThePictureLive_data()
    {
        QTest::addColumn<bool>("readable");
        QTest::newRow("maps read") << true;
        QTest::newRow("maps unreadable") << false;
    }

    void switchingOnKeepsThePictureLive()
    {
        QFETCH(bool, readable);
        openWindow();
        m_window->mirrorMaps = true;
        BrelvantaVideoHandler *handler = m_window->videoHandler;
        BrelvantaFrameGrabber *grabber = handler->grabber();
        handler->setLensMapLoader([entered = m_entered, gate = m_gate, readable](cv::Mat &map1, cv::Mat &map2) {
            entered->release();
            // Bounded only so that a window that waits for the read fails
            // instead of hanging.
            gate->tryAcquire(1, 60000);
            return readable && UndistortionMapFile::read(map1, map2);
        });
        m_frames = std::make_unique<LiveFrameRecorder>([handler] { return handler->deliveredFrameSize(); });
        LiveFrameRecorder &frames = *m_frames;
        connect(handler, &BrelvantaVideoHandler::updateVideoSignal, this,
                [&frames](uchar *frame) { frames.record(frame); }, Qt::DirectConnection);
        // The squares as the window's contrast shows them, uncorrected.
        QVERIFY(frames.waitForCount(2, 20000));
        const QPoint left = CaptureTestPattern::markerPoint(CaptureTestPattern::TopLeft, 640, 480);
        const QPoint right = CaptureTestPattern::markerPoint(CaptureTestPattern::TopRight, 640, 480);
        const LiveFrameRecorder::Rgb leftColour = frames.pixel(left.x(), left.y());
        const LiveFrameRecorder::Rgb rightColour = frames.pixel(right.x(), right.y());
        QVERIFY(!near(leftColour, rightColour));

        VereviduZiveziv *button = m_window->toolPanel->distortionButton;
        QTest::mouseClick(button, Qt::LeftButton);
        // The maps are written first, then read: the window's loop runs between.
        QVERIFY(QTest::qWaitFor([this] { return m_entered->tryAcquire(1); }, 20000));
        QVERIFY(handler->isLensCorrectionLoading());
        QVERIFY(button->isChecked());
        QVERIFY(!grabber->isLensCorrectionEnabled());
        const int before = frames.count();
        QVERIFY(frames.waitForCount(before + 3, 20000));
        QVERIFY2(near(frames.pixel(left.x(), left.y()), leftColour), qPrintable(rgb(frames.pixel(left.x(), left.y()))));
        QVERIFY(m_prompt->messages.isEmpty());

        m_gate->release();
        QVERIFY(QTest::qWaitFor([handler] { return !handler->isLensCorrectionLoading(); }, 20000));
        QCOMPARE(button->isChecked(), readable);
        QCOMPARE(grabber->isLensCorrectionEnabled(), readable);
        if (!readable) {
            QCOMPARE(m_prompt->messages.size(), 1);
            QCOMPARE(m_prompt->messages.last().text, QStringLiteral("The lens correction could not be switched on."));
            return;
        }
        QVERIFY(m_prompt->messages.isEmpty());
        // Mirrored by the maps, the top-right square shows top left.
        QVERIFY(QTest::qWaitFor([&] { return near(frames.pixel(left.x(), left.y()), rightColour); }, 20000));
        const int corrected = frames.count();
        QVERIFY(frames.waitForCount(corrected + 2, 20000));
        QVERIFY2(near(frames.pixel(left.x(), left.y()), rightColour), qPrintable(rgb(frames.pixel(left.x(), left.y()))));
    }
};

QTEST_MAIN(TestLiveLensCorrection)
#include "tst_livelenscorrection.moc"
