// The "Distortion Correction" button of the main window, shown (maximised
// under the window manager when DISPLAY is set), with a simulated camera of
// the given size: one switch-on, up to the first corrected frame, the maps
// already written for this calibration. Beside it, in the same run and on
// the same thread, the bare work of a switch-on: the raw maps read, fitted,
// one frame converted for the display and one remap, shared out over the
// live frame's workers as the capture thread does it (first_ms ends where
// the paint starts, so the bare work has no paint). Arguments: width,
// height, and what is there before each switch (Kept below): the maps in
// memory, only their files (as after a restart), only the XML file, or
// nothing (the first switch-on: the maps are made and written, and the bare
// work makes and writes them too). The XML file alone holds no calibration
// to compare with, so the switch-on makes the maps again rather than read
// it, and writes them after the correction is on: the bare work then makes
// them (the XML read beside it as xml_ms). Counters:
//  - click_ms: how long the click holds the window's thread;
//  - gap_ms: the longest gap between two paints of the live view, from the
//    click to the fifth paint after the first corrected frame or to the
//    map file written, whichever comes later;
//  - late_ms: the longest a 2 ms timer on the window's thread waited past
//    its time, over the same span;
//  - first_ms: from the click to the first paint of the live view showing
//    a frame corrected by this switch-on's maps (the frame's tag names them);
//    delivered_ms: to that frame's delivery by the capture thread; repeat:
//    the share of switch-ons whose first corrected frame was the camera's
//    last frame corrected again at the hand-over, not its next frame;
//  - bare_ms and the ratio "first/bare"; when the maps are made, make_ms,
//    and when nothing is kept, write_ms: the bare work's making of the maps,
//    and its writing of them
//    (XML and raw copy).
//  - long_per_s: the gaps over 100 ms per second watched;
//  - ref_gap_ms and ref_long_per_s: the reference in the same run, after
//    the switch-ons: the corrected live watched for as long as they were,
//    in one stretch, nothing made or written meanwhile. A first switch-on
//    is watched until its map file is written, seconds to minutes under
//    load, and the longest gap of a longer span is longer on a busy
//    machine whatever the program does: only a reference watched as long
//    tells the switch-on's own gaps from the machine's.
//  - steady: the reference, the same window live for a second, nothing
//    switched: the longest gap and lateness there are the machine's own.
// Run it with other work on the machine (busy loops on the other cores) to
// see what the user sees on a busy machine. Start that work in a session of
// its own (setsid), as another program's work is: with autogroups on
// (/proc/sys/kernel/sched_autogroup_enabled), Linux shares the processors
// between sessions first, and loops started from the shell that started
// the X server and this benchmark share that session's part with both: the
// X server then waited, runnable, for up to 0.7 s.
#include "camerahead/CameraControls.h"
#include "camerahead/CameraSettingsKeys.h"
#include "capture/BrelvantaFrameGrabber.h"
#include "capture/BrelvantaVideoHandler.h"
#include "capture/BrelvantaVideoView.h"
#include "capture/LiveLensCorrectionMaps.h"
#include "imaging/ImageEditing.h"
#include "imaging/LensCorrection.h"
#include "imaging/UndistortionMapFile.h"
#include "platform/SettingsFile.h"
#include "platform/capture/CaptureKit.h"
#include "platform/capture/CaptureTestPattern.h"
#include "widgets/VereviduZiveziv.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowCameraControls.h"

#include "WindowBenchWorld.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// What of the maps is there before a switch-on.
enum Kept { InMemory, Files, XmlOnly, Nothing };

void forget(Kept kept)
{
    if (kept == InMemory)
        return;
    UndistortionMapFile::dropCache();
    if (kept >= XmlOnly)
        QFile::remove(UndistortionMapFile::binaryPath());
    if (kept == Nothing)
        QFile::remove(UndistortionMapFile::path());
}

double msBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// The maps the camera model's correction makes for this frame size, made
// by hand: the time in *makeMs.
bool makeMaps(int w, int h, cv::Mat &map1, cv::Mat &map2, double *makeMs)
{
    LensCorrection::Setup setup;
    if (!LensCorrection::prepare(LensCalibrationTable::Model1, 15.0, 0, w, h, setup))
        return false;
    const auto start = Clock::now();
    const cv::Mat camera = cv::getOptimalNewCameraMatrix(setup.cameraMatrix, setup.distortion, cv::Size(w, h), 0.0,
                                                         cv::Size(), nullptr, false);
    LensCorrection::makeMaps(setup.cameraMatrix, setup.distortion, camera, cv::Size(w, h), map1, map2);
    *makeMs += msBetween(start, Clock::now());
    return true;
}

// The same, and written: the time of the write in *writeMs.
bool makeAndWriteMaps(int w, int h, double *makeMs, double *writeMs)
{
    cv::Mat map1, map2;
    if (!makeMaps(w, h, map1, map2, makeMs))
        return false;
    const auto start = Clock::now();
    const bool written = UndistortionMapFile::write(std::move(map1), std::move(map2), 1);
    *writeMs += msBetween(start, Clock::now());
    return written;
}

// The window as with a camera head at low magnification: its controls are
// there (finding no head), the camera model chosen in the settings.
class LensWindow : public MainWindowCameraControls
{
public:
    void withCameraControls()
    {
        cameraControls = new CameraControls(cameraHeadTiming);
        cameraControlsEnabled = true;
    }
};

// The live view's paints and a 2 ms timer's lateness, from start() on, and
// the first paint of a frame corrected by the maps of a given generation.
class LiveWatch : public QObject
{
public:
    Clock::time_point lastPaint;
    double longestGap = 0;
    int paints = 0;
    // Gaps over 100 ms, and the time watched, over every start()..stop().
    int longGaps = 0;
    double watchedMs = 0;
    Clock::time_point started;
    bool watching = false;
    double longestLate = 0;
    QTimer timer;
    Clock::time_point lastTick;
    BrelvantaVideoView *view = nullptr;
    int awaitedGeneration = 0; // the switch-on's, once the window knows it
    // Generations only grow: the first frame of a switch-on is the first
    // shown above the highest before it (its maps may be in use before the
    // window hears of them).
    int highestShown = 0;
    bool awaiting = false;
    int awaitAbove = 0;
    bool corrected = false;
    bool correctedRepeat = false;
    Clock::time_point correctedAt;

    LiveWatch()
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(2);
        QObject::connect(&timer, &QTimer::timeout, this, [this] {
            const auto now = Clock::now();
            longestLate = std::max(longestLate, msBetween(lastTick, now) - 2.0);
            lastTick = now;
        });
    }

    void start()
    {
        lastPaint = lastTick = started = Clock::now();
        longestGap = longestLate = 0;
        paints = 0;
        awaitedGeneration = 0;
        awaiting = false;
        corrected = false;
        watching = true;
        timer.start();
    }
    void stop()
    {
        timer.stop();
        if (watching)
            watchedMs += msBetween(started, Clock::now());
        watching = false;
    }
    // Counted from here on.
    void restartCounts()
    {
        longGaps = 0;
        watchedMs = 0;
    }
    double longPerSecond() const { return watchedMs > 0 ? longGaps * 1000.0 / watchedMs : 0; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            const auto now = Clock::now();
            const double gap = msBetween(lastPaint, now);
            longestGap = std::max(longestGap, gap);
            if (watching && gap > 100)
                ++longGaps;
            lastPaint = now;
            ++paints;
            const LiveFrameTag shown = view ? view->shownFrameTag() : LiveFrameTag();
            const bool switched = awaiting && shown.lensGeneration > awaitAbove;
            highestShown = std::max(highestShown, shown.lensGeneration);
            if (!corrected && switched) {
                corrected = true;
                correctedRepeat = shown.repeated;
                correctedAt = now;
            }
        }
        return false;
    }
};

// The longest wait for the window's write of the map file.
constexpr int writeWaitMs = 600000;

template <typename Done>
bool runUntil(Done done, int timeoutMs = 30000)
{
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (Clock::now() > end)
            return false;
        // The watch's timer wakes the loop every 2 ms.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Make (when nothing or only the XML is kept), read, fit, convert and
// remap, as the switch-on does them, one after the other; with only the XML
// kept, its read is timed aside in *xmlMs.
double bareWorkMs(int w, int h, Kept kept, double *makeMs, double *writeMs, double *xmlMs)
{
    const std::vector<std::uint8_t> frame = CaptureTestPattern::upright(w, h);
    std::vector<std::uint8_t> out(frame.size());
    // Written once before: the display converts into memory it keeps from
    // one frame to the next, and the page faults of fresh memory (8 MB at
    // 1080p) were work the switch-on never does.
    cv::Mat shown(h, w, CV_8UC4, cv::Scalar::all(0));
    cv::Mat map1, map2;
    forget(kept);
    if (kept == XmlOnly) {
        const auto start = Clock::now();
        if (!UndistortionMapFile::read(map1, map2))
            return -1;
        *xmlMs += msBetween(start, Clock::now());
        forget(kept);
    }
    const auto start = Clock::now();
    if (kept == Nothing && !makeAndWriteMaps(w, h, makeMs, writeMs))
        return -1;
    if (kept == XmlOnly ? !makeMaps(w, h, map1, map2, makeMs) : !UndistortionMapFile::read(map1, map2))
        return -1;
    LiveLensCorrectionMaps maps;
    if (!maps.assign(map1, map2, w, h))
        return -1;
    cv::cvtColor(cv::Mat(h, w, CV_8UC3, const_cast<std::uint8_t *>(frame.data())), shown, cv::COLOR_RGB2BGRA);
    maps.remap(frame.data(), out.data(), w, h);
    benchmark::DoNotOptimize(out.data());
    return msBetween(start, Clock::now());
}

void switchOn(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    const Kept kept = Kept(state.range(2));
    bench::World world("bench-lenslive");
    qputenv("BRELVANTA_SIMULATED_DEVICES", QStringLiteral("Scope=%1x%2").arg(w).arg(h).toUtf8());
    // The kit reads the variable once: the cases before ran another size.
    CaptureKit::resetInstance();
    {
        SettingsFile settings;
        settings.setValue(QStringLiteral("Camera Zoom"), 15.0);
        settings.setValue(QStringLiteral("Camera Lens"), 0);
        settings.setValue(CameraSettingsKeys::cameraModel(), 1);
    }
    double click = 0, gap = 0, late = 0, first = 0, deliveredFirst = 0, bare = 0, make = 0, write = 0, xml = 0;
    double longPerSecond = 0, refGap = 0, refLongPerSecond = 0;
    int repeats = 0;
    {
        LensWindow window;
        window.lateStartDelayMs = 0;
        window.readSettings();
        window.initializeBrelvantaSoftware();
        window.showMaximized();
        LiveWatch watch;
        watch.start();
        if (!runUntil([&window] { return window.videoRunning && window.videoHandler && window.videoView
                                         && !window.videoView->getFreezedImage().isNull(); })) {
            state.SkipWithError("no live picture");
            return;
        }
        window.withCameraControls();
        BrelvantaVideoHandler *handler = window.videoHandler;
        std::atomic<int> delivered{0};
        // The delivery of the first frame of each generation of maps.
        std::atomic<int> deliveredGeneration{0};
        std::atomic<Clock::rep> deliveredAt{0};
        QObject::connect(handler, &BrelvantaVideoHandler::updateVideoSignal, handler,
                         [&, handler](uchar *) {
                             ++delivered;
                             const int generation = handler->deliveredFrameTag().lensGeneration;
                             if (generation > deliveredGeneration) {
                                 deliveredAt = Clock::now().time_since_epoch().count();
                                 deliveredGeneration = generation;
                             }
                         },
                         Qt::DirectConnection);
        bool ready = false;
        int deliveredAtReady = 0;
        QObject::connect(handler, &BrelvantaVideoHandler::lensCorrectionReady, handler,
                         [&](bool) { ready = true; deliveredAtReady = delivered; });
        QAbstractButton *button = window.toolPanel->distortionButton;
        QWidget *viewport = window.videoView->viewport();
        viewport->installEventFilter(&watch);
        watch.view = window.videoView;
        // The maps of this calibration written once, as by an earlier switch-on.
        watch.start();
        button->click();
        runUntil([&] { return ready; });
        watch.stop();
        watch.restartCounts();
        for (auto _ : state) {
            if (button->isChecked())
                button->click();
            if (!runUntil([&] { return delivered >= deliveredAtReady + 10 && watch.paints >= 5; })) {
                state.SkipWithError("the live picture stopped");
                break;
            }
            // The window's own write of the last switch-on's maps is over:
            // under load it can take minutes, and the next switch-on would
            // wait behind it.
            if (!runUntil([&window] { return !window.lensMapSave; }, writeWaitMs)) {
                state.SkipWithError("the map file was never written");
                break;
            }
            bare += bareWorkMs(w, h, kept, &make, &write, &xml);
            forget(kept);
            ready = false;
            const int before = delivered;
            runUntil([&] { return delivered >= before + 2; });
            watch.start();
            watch.awaiting = true;
            watch.awaitAbove = watch.highestShown;
            const auto start = Clock::now();
            button->click();
            const auto clicked = Clock::now();
            if (!runUntil([&] { return ready; })) {
                state.SkipWithError("the maps never came");
                break;
            }
            watch.awaitedGeneration = handler->lensGeneration();
            const bool shown = watch.awaitedGeneration > 0 && runUntil([&] { return watch.corrected; });
            const auto corrected = watch.correctedAt;
            const int paintsThen = watch.paints;
            // The view may show the frame before the capture thread, still
            // announcing it, reaches the count here.
            if (!shown || !runUntil([&] { return deliveredGeneration == watch.awaitedGeneration; })
                || !runUntil([&] { return watch.paints >= paintsThen + 5; })
                || !runUntil([&window] { return !window.lensMapSave; }, writeWaitMs)) {
                state.SkipWithError("the live picture stopped");
                break;
            }
            watch.stop();
            state.SetIterationTime(msBetween(start, corrected) / 1000);
            click += msBetween(start, clicked);
            first += msBetween(start, corrected);
            deliveredFirst += msBetween(start, Clock::time_point(Clock::duration(deliveredAt.load())));
            repeats += watch.correctedRepeat ? 1 : 0;
            gap = std::max(gap, watch.longestGap);
            late = std::max(late, watch.longestLate);
        }
        longPerSecond = watch.longPerSecond();
        const double watched = watch.watchedMs;
        if (button->isChecked() && watched > 0) {
            watch.restartCounts();
            watch.start();
            const auto end = Clock::now() + std::chrono::milliseconds(qint64(watched));
            runUntil([&] { return Clock::now() >= end; }, int(watched) + 1000);
            watch.stop();
            refGap = watch.longestGap;
            refLongPerSecond = watch.longPerSecond();
        }
        viewport->removeEventFilter(&watch);
        if (button->isChecked())
            button->click();
    }
    const double n = double(state.iterations());
    state.counters["click_ms"] = click / n;
    state.counters["gap_ms"] = gap;
    state.counters["late_ms"] = late;
    state.counters["first_ms"] = first / n;
    state.counters["delivered_ms"] = deliveredFirst / n;
    state.counters["repeat"] = repeats / n;
    state.counters["bare_ms"] = bare / n;
    state.counters["first/bare"] = first / bare;
    if (kept == XmlOnly) {
        state.counters["make_ms"] = make / n;
        state.counters["xml_ms"] = xml / n;
    }
    state.counters["long_per_s"] = longPerSecond;
    state.counters["ref_gap_ms"] = refGap;
    state.counters["ref_long_per_s"] = refLongPerSecond;
    if (kept == Nothing) {
        state.counters["make_ms"] = make / n;
        state.counters["write_ms"] = write / n;
    }
}

// The reference: the same window and camera, live for as long, nothing switched.
void steady(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    bench::World world("bench-lenslive");
    qputenv("BRELVANTA_SIMULATED_DEVICES", QStringLiteral("Scope=%1x%2").arg(w).arg(h).toUtf8());
    // The kit reads the variable once: the cases before ran another size.
    CaptureKit::resetInstance();
    double gap = 0, late = 0, longPerSecond = 0;
    {
        LensWindow window;
        window.lateStartDelayMs = 0;
        window.readSettings();
        window.initializeBrelvantaSoftware();
        window.showMaximized();
        LiveWatch watch;
        watch.start();
        if (!runUntil([&window] { return window.videoRunning && window.videoHandler && window.videoView
                                         && !window.videoView->getFreezedImage().isNull(); })) {
            state.SkipWithError("no live picture");
            return;
        }
        QWidget *viewport = window.videoView->viewport();
        viewport->installEventFilter(&watch);
        runUntil([&] { return watch.paints >= 10; });
        watch.restartCounts();
        for (auto _ : state) {
            watch.start();
            const auto start = Clock::now();
            const auto end = start + std::chrono::milliseconds(1000);
            runUntil([&] { return Clock::now() >= end; });
            watch.stop();
            gap = std::max(gap, watch.longestGap);
            late = std::max(late, watch.longestLate);
        }
        longPerSecond = watch.longPerSecond();
        viewport->removeEventFilter(&watch);
    }
    state.counters["gap_ms"] = gap;
    state.counters["late_ms"] = late;
    state.counters["long_per_s"] = longPerSecond;
}

} // namespace

BENCHMARK(steady)
    ->ArgNames({"w", "h"})
    ->Args({3840, 2160})
    ->Args({1920, 1080})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(switchOn)
    ->ArgNames({"w", "h", "kept"})
    ->Args({3840, 2160, Nothing})
    ->Args({3840, 2160, XmlOnly})
    ->Args({3840, 2160, Files})
    ->Args({3840, 2160, InMemory})
    ->Args({1920, 1080, Nothing})
    ->Args({1920, 1080, XmlOnly})
    ->Args({1920, 1080, Files})
    ->Args({1920, 1080, InMemory})
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
