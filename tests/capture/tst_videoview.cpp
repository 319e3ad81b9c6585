#include "FakePrompt.h"
#include "LiveFrameRecorder.h"
#include "SimulatedCaptureScope.h"
#include "TestEnvironment.h"

#include "capture/BrelvantaFrameGrabber.h"
#include "capture/BrelvantaLiveScene.h"
#include "capture/BrelvantaVideoHandler.h"
#include "capture/BrelvantaVideoView.h"
#include "capture/BrelvantaVideoWrite.h"
#include "formats/AviFile.h"
#include "platform/SettingsFile.h"
#include "platform/capture/CaptureKit.h"
#include "platform/capture/CaptureTestPattern.h"
#include "platform/capture/FrameTransform.h"
#include "platform/capture/SimulatedCaptureKit.h"
#include "scene/SceneData.h"

#include <QElapsedTimer>
#include <QGraphicsPixmapItem>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QPointer>
#include <QTest>
#include <QThreadPool>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int timeout = 15000;
constexpr int width = 640;
constexpr int height = 480;

std::uint32_t counterOf(const QImage &shown)
{
    const QImage rgb = shown.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull() || rgb.bytesPerLine() != rgb.width() * 3)
        return 0;
    return CaptureTestPattern::readCounter(rgb.constBits(), rgb.width(), rgb.height());
}

// The grey in the middle of the frame on display at each paint of a view.
class PaintedGreys : public QObject
{
public:
    explicit PaintedGreys(BrelvantaVideoView &view)
        : m_view(view)
    {
        view.viewport()->installEventFilter(this);
    }
    QVector<int> greys;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            greys << qRed(m_view.getFreezedImage().pixel(width / 2, height / 2));
        return false;
    }

private:
    BrelvantaVideoView &m_view;
};

// A live view of its own, shown, handed frames of one grey as the capture
// thread hands them.
struct ShownView
{
    TestEnvironment env;
    SceneData data;
    BrelvantaLiveScene scene{nullptr, &data};
    BrelvantaVideoView view{&scene};
    std::vector<uchar> frame = std::vector<uchar>(size_t(width) * height * 3);

    bool shown()
    {
        view.show();
        return QTest::qWaitForWindowExposed(&view);
    }
    void deliver(uchar grey, int generation)
    {
        std::fill(frame.begin(), frame.end(), grey);
        LiveFrameTag tag;
        tag.lensGeneration = generation;
        view.updateFrame(frame.data(), width, height, tag);
    }
};

// A camera frame of a pattern no two neighbours share, and the frame made
// n times smaller of it as the capture thread hands it to the view.
class PatternFrame : public LiveFullFrame
{
    static constexpr int frameW = ::width;
    static constexpr int frameH = ::height;

public:
    PatternFrame() : LiveFullFrame(frameW, frameH) {}

    static uchar at(int x, int y, int channel) { return uchar(x * 7 + y * 131 + channel * 85 + (x * y) / 5); }
    void render(uchar *out) const override
    {
        for (int y = 0; y < frameH; ++y)
            for (int x = 0; x < frameW; ++x)
                for (int c = 0; c < 3; ++c)
                    *out++ = at(x, y, c);
    }
    static std::vector<uchar> reduced(int n)
    {
        std::vector<uchar> frame;
        for (int y = 0; y < frameH / n; ++y)
            for (int x = 0; x < frameW / n; ++x)
                for (int c = 0; c < 3; ++c)
                    frame.push_back(at(n * x, n * y, c));
        return frame;
    }
};

int framesIn(const QString &path, QString *fourcc = nullptr, QSize *size = nullptr)
{
    cv::VideoCapture capture(QFile::encodeName(path).toStdString());
    if (!capture.isOpened())
        return -1;
    if (fourcc) {
        const int code = int(capture.get(cv::CAP_PROP_FOURCC));
        fourcc->clear();
        for (int i = 0; i < 4; ++i)
            fourcc->append(QChar(char((code >> (8 * i)) & 0xff)));
    }
    if (size)
        *size = QSize(int(capture.get(cv::CAP_PROP_FRAME_WIDTH)), int(capture.get(cv::CAP_PROP_FRAME_HEIGHT)));
    int frames = 0;
    cv::Mat frame;
    while (capture.read(frame))
        ++frames;
    return frames;
}

} // namespace

// The live view fed by a real capture thread from a simulated device.
class TestVideoView : public QObject
{
    Q_OBJECT

private:
    struct Live
    {
        std::unique_ptr<TestEnvironment> env;
        std::unique_ptr<SimulatedCaptureScope> devices;
        SceneData data;
        std::unique_ptr<BrelvantaLiveScene> scene;
        std::unique_ptr<BrelvantaVideoView> view;
        std::unique_ptr<LiveFrameRecorder> frames; // outlives the handler that feeds it
        std::unique_ptr<BrelvantaVideoHandler> handler;

        ~Live()
        {
            if (handler)
                handler->stopCameraThread();
            handler.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    };

    // clocks: given to the view before the camera starts, so that no frame
    // already on its way is stamped by the clock it had before.
    static std::unique_ptr<Live> startLive(int fps, const std::function<void(BrelvantaVideoView &)> &clocks = {})
    {
        auto live = std::make_unique<Live>();
        live->env = std::make_unique<TestEnvironment>();
        live->devices = std::make_unique<SimulatedCaptureScope>(
            QStringLiteral("Scope Cam=%1x%2").arg(width).arg(height), QString());
        CaptureKit::instance().setIdealFramerate(0, fps);
        live->scene = std::make_unique<BrelvantaLiveScene>(nullptr, &live->data);
        live->view = std::make_unique<BrelvantaVideoView>(live->scene.get());
        live->handler = std::make_unique<BrelvantaVideoHandler>();
        BrelvantaVideoHandler *h = live->handler.get();
        BrelvantaFrameGrabber::Timings t;
        t.framePollMs = 1;
        h->grabber()->setTimings(t);
        live->frames = std::make_unique<LiveFrameRecorder>([h] { return QSize(h->getFrameWidth(), h->getFrameHeight()); });
        // The view first: when the recorder has a frame, the view has it too.
        BrelvantaVideoView *v = live->view.get();
        connect(h, &BrelvantaVideoHandler::updateVideoSignal, v,
                [v, h](uchar *frame) {
                    v->updateFrame(frame, h->getFrameWidth(), h->getFrameHeight(), h->deliveredFrameTag());
                },
                Qt::DirectConnection);
        LiveFrameRecorder *r = live->frames.get();
        // Each camera frame delivered: a frame for a recording alone as its
        // camera frame makes it.
        connect(h, &BrelvantaVideoHandler::updateVideoSignal, v,
                [r, h](uchar *frame) {
                    const LiveFrameTag tag = h->deliveredFrameTag();
                    if (!tag.recordingOnly || !tag.full) {
                        r->record(frame);
                        return;
                    }
                    std::vector<uchar> made(size_t(tag.full->width()) * size_t(tag.full->height()) * 3);
                    tag.full->render(made.data());
                    r->record(made.data());
                },
                Qt::DirectConnection);
        // As the window: a recording takes the camera's own frames.
        connect(v, &BrelvantaVideoView::cameraFramesWanted, h, &BrelvantaVideoHandler::setCameraFramesKept);
        if (clocks)
            clocks(*v);
        h->initCamera(0);
        h->startTracking();
        return live;
    }

private slots:
    // A GUI thread that does not paint holds up neither the capture thread
    // nor the picture: the next paint shows the newest frame, not a queue.
    void slowGuiSeesTheNewestFrame()
    {
        auto live = startLive(200);
        live->view->stopTimer();
        QVERIFY(live->frames->waitForCount(1, timeout));
        for (int stall = 0; stall < 3; ++stall) {
            // The GUI thread handles nothing while 20 frames arrive.
            const int before = live->frames->count();
            QVERIFY(live->frames->waitForCount(before + 20, timeout));
            const std::uint32_t newest = live->frames->counter();
            live->view->doUpdate();
            const std::uint32_t shown = counterOf(live->view->getFreezedImage());
            QVERIFY2(shown >= newest, qPrintable(QStringLiteral("shown %1, newest %2").arg(shown).arg(newest)));
            QVERIFY(shown <= live->frames->counter());
        }
    }

    // Frozen, the picture stands while frames keep coming; resumed, it moves.
    void freezeKeepsThePicture()
    {
        auto live = startLive(100);
        QTRY_VERIFY_WITH_TIMEOUT(!live->view->getFreezedImage().isNull(), timeout);
        live->view->stopTimer();
        QCoreApplication::processEvents();
        const QImage frozen = live->view->getFreezedImage();
        const std::uint32_t frozenCounter = counterOf(frozen);
        const int before = live->frames->count();
        QTRY_VERIFY_WITH_TIMEOUT(live->frames->count() >= before + 10, timeout);
        QCOMPARE(counterOf(live->view->getFreezedImage()), frozenCounter);
        QCOMPARE(live->view->getFreezedImage(), frozen);
        live->view->startTimer();
        QTRY_VERIFY_WITH_TIMEOUT(counterOf(live->view->getFreezedImage()) != frozenCounter, timeout);
        // The display draws its next frames over its own memory, never over a picture taken from it.
        QCOMPARE(counterOf(frozen), frozenCounter);
    }

    // The rate shown is bounded by the 15 ms display tick, whatever arrives.
    void measuredRateIsTheDisplayedRate()
    {
        auto live = startLive(300);
        QTRY_VERIFY_WITH_TIMEOUT(live->view->getMeasuredFps() > 5, timeout);
        QVERIFY2(live->view->getMeasuredFps() <= 1000 / BrelvantaVideoView::displayIntervalMs + 1,
                 qPrintable(QString::number(live->view->getMeasuredFps())));
    }

    // Two seconds by the time limit on the recording's own clock, stopped
    // twice (the limit and the button), read back with OpenCV: the file holds
    // the limit's frames however late the machine handed them over.
    void recordsTwoSeconds()
    {
        // The recording's time moves only when the test moves it. Frames
        // count as new when they come: a frame's age on the machine's clock
        // would move it against the test's clock, behind the frame before
        // on a slow machine.
        auto now = std::make_shared<std::atomic<qint64>>(0);
        auto live = startLive(30, [now](BrelvantaVideoView &view) {
            view.setRecordingClock([now] { return qint64(*now); });
            view.setCaptureClock([] { return qint64(0); });
        });
        QTRY_VERIFY_WITH_TIMEOUT(live->view->getMeasuredFps() >= 5, timeout);
        SettingsFile().setValue(QStringLiteral("Video Recording Time Limit"), 2.0 / 60);
        QTemporaryDir dir;
        QSignalSpy limit(live->view.get(), &BrelvantaVideoView::stopVideoRecording);
        QVERIFY(live->view->initializeVideo(dir.path() + QStringLiteral("/V"), width, height));
        QPointer<BrelvantaVideoWrite> writer = live->view->videoRecorder();
        QVERIFY(writer);
        const QString path = writer->filePath();
        const int rate = writer->frameRate();
        const int frameLimit = writer->frameLimit();
        QCOMPARE(frameLimit, rate * 2);

        // One period further each time a frame has been written for the last.
        for (int period = 1; period < frameLimit; ++period) {
            QVERIFY(QTest::qWaitFor([&] { return writer->framesWritten() >= period; }, timeout));
            *now = (qint64(period) * 1000 + rate - 1) / rate;
        }
        QTRY_COMPARE_WITH_TIMEOUT(limit.count(), 1, timeout);
        QCOMPARE(writer->framesWritten(), frameLimit);
        live->view->setStopDelay(0);
        live->view->toggleRecording();
        live->view->toggleRecording();
        QVERIFY(!live->view->isRecording());
        // The recorder goes once its file is finished.
        QTRY_VERIFY_WITH_TIMEOUT(!writer, timeout);
        live->view->stopRecording();
        QCOMPARE(limit.count(), 1);

        QString fourcc;
        QSize size;
        const int frames = framesIn(path, &fourcc, &size);
        QCOMPARE(fourcc, QStringLiteral("FMP4"));
        QCOMPARE(size, QSize(width, height));
        QCOMPARE(frames, frameLimit);
    }

    // While recording, the capture thread asks for the camera's frames, and
    // a frame that comes for the recording alone is recorded as it was made,
    // not shown, and counted in the rate the next recording takes.
    void aFrameForTheRecordingAloneIsRecordedNotShown()
    {
        ShownView live;
        QVERIFY(live.shown());
        BrelvantaVideoView &view = live.view;
        QSignalSpy asked(&view, &BrelvantaVideoView::cameraFramesWanted);
        auto now = std::make_shared<std::atomic<qint64>>(0);
        view.setRecordingClock([now] { return qint64(*now); });
        QTemporaryDir dir;
        QVERIFY(view.initializeVideo(dir.path() + QStringLiteral("/V"), width, height));
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(0).toBool(), true);
        QPointer<BrelvantaVideoWrite> writer = view.videoRecorder();
        const QString path = writer->filePath();

        live.deliver(50, 0);
        view.doUpdate();
        // The first frame waits for the encoder to open; the next is offered after.
        QTRY_COMPARE_WITH_TIMEOUT(writer->framesWritten(), 1, timeout);
        *now = 100;
        LiveFrameTag alone;
        alone.recordingOnly = true;
        alone.full = std::make_shared<PatternFrame>();
        std::vector<uchar> stale(size_t(width) * height * 3, 200);
        view.printFps();
        view.updateFrame(stale.data(), width, height, alone);
        QVERIFY(!view.hasPendingFrame());
        view.printFps();
        QCOMPARE(view.getMeasuredFps(), 1);
        QCOMPARE(qGray(view.getFreezedImage().pixel(width / 2, height / 2)), 50);
        QTRY_COMPARE_WITH_TIMEOUT(writer->framesWritten(), 2, timeout);

        view.setStopDelay(0);
        view.toggleRecording();
        QCOMPARE(asked.count(), 2);
        QCOMPARE(asked.at(1).at(0).toBool(), false);
        QTRY_VERIFY_WITH_TIMEOUT(!writer, timeout);
        cv::VideoCapture capture(QFile::encodeName(path).toStdString());
        std::vector<cv::Mat> decoded;
        for (cv::Mat frame; capture.read(frame);)
            decoded.push_back(frame.clone());
        QVERIFY(decoded.size() >= 2);
        cv::Mat pattern(height, width, CV_8UC3, PatternFrame::reduced(1).data());
        cv::Mat bgr;
        cv::cvtColor(pattern, bgr, cv::COLOR_RGB2BGR);
        const double toPattern = cv::norm(decoded.back(), bgr, cv::NORM_L1);
        const double toStale = cv::norm(decoded.back(), cv::Mat(height, width, CV_8UC3, cv::Scalar::all(200)), cv::NORM_L1);
        const double toShown = cv::norm(decoded.back(), cv::Mat(height, width, CV_8UC3, cv::Scalar::all(50)), cv::NORM_L1);
        QVERIFY2(toPattern < 0.8 * std::min(toStale, toShown),
                 qPrintable(QStringLiteral("%1 %2 %3").arg(toPattern).arg(toStale).arg(toShown)));
    }

    // The camera's last frame delivered again (as after a switch of the lens
    // correction) is shown, but a recording places its frames by their
    // arrival: it would stand for a second of frames the camera never gave.
    void repeatIsShownNotRecorded()
    {
        // Frames count as new when they come: a frame's age on the machine's
        // clock would move it against the test's clock, behind the frame
        // before on a slow machine.
        auto now = std::make_shared<std::atomic<qint64>>(0);
        auto live = startLive(30, [now](BrelvantaVideoView &view) {
            view.setRecordingClock([now] { return qint64(*now); });
            view.setCaptureClock([] { return qint64(0); });
        });
        QTRY_VERIFY_WITH_TIMEOUT(live->view->getMeasuredFps() >= 5, timeout);
        QTemporaryDir dir;
        QVERIFY(live->view->initializeVideo(dir.path() + QStringLiteral("/V"), width, height));
        QPointer<BrelvantaVideoWrite> writer = live->view->videoRecorder();
        QTRY_VERIFY_WITH_TIMEOUT(writer->framesWritten() >= 1, timeout);

        // The camera holds its frame; every frame it gave is through.
        auto &kit = dynamic_cast<SimulatedCaptureKit &>(CaptureKit::instance());
        kit.setStalled(0, true);
        QTRY_VERIFY_WITH_TIMEOUT(kit.isHanging(0), timeout);
        std::vector<uchar> held(size_t(width) * height * 3);
        FrameTransform upright;
        upright.turnRows = true;
        QVERIFY(kit.copyPixels(0, upright, held.data(), width, height));
        const std::uint32_t last = CaptureTestPattern::readCounter(held.data(), width, height);
        QTRY_COMPARE_WITH_TIMEOUT(live->frames->counter(), last, timeout);
        QThreadPool::globalInstance()->waitForDone();
        const int written = writer->framesWritten();

        *now = 1000;
        const int arrived = live->frames->count();
        live->handler->grabber()->deliverLastFrameAgain();
        QVERIFY(live->frames->waitForCount(arrived + 1, timeout));
        QTRY_VERIFY_WITH_TIMEOUT(live->view->shownFrameTag().repeated, timeout);
        QCOMPARE(counterOf(live->view->getFreezedImage()), last);
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(writer->framesWritten(), written);

        // The camera's next frame is recorded in its place.
        kit.setStalled(0, false);
        QTRY_VERIFY_WITH_TIMEOUT(writer->framesWritten() > written, timeout);
        live->view->setStopDelay(0);
        live->view->toggleRecording();
        // The recorder goes once its file is finished.
        QTRY_VERIFY_WITH_TIMEOUT(!writer, timeout);
    }

    // The first frame of a switched lens correction is shown and painted
    // without waiting for the display's tick or the window's posted paint
    // (only the view's own posted events run here), and painted once; frames
    // of the same maps wait for the tick, and a stopped display (a frozen
    // picture) shows nothing.
    void switchedCorrectionShownAtOnce()
    {
        ShownView live;
        QVERIFY(live.shown());
        BrelvantaVideoView &view = live.view;
        PaintedGreys painted(view);
        const auto deliver = [&](uchar grey, int generation) {
            live.deliver(grey, generation);
            QCoreApplication::sendPostedEvents(&view, 0);
        };
        const auto shownGrey = [&] { return qRed(view.getFreezedImage().pixel(width / 2, height / 2)); };

        deliver(10, 0);
        view.doUpdate();
        QCOMPARE(shownGrey(), 10);
        deliver(20, 1);
        QCOMPARE(view.shownFrameTag().lensGeneration, 1);
        QCOMPARE(shownGrey(), 20);
        QCOMPARE(painted.greys, QVector<int>{20});
        QCoreApplication::processEvents();
        QCOMPARE(painted.greys, QVector<int>{20});
        deliver(30, 1);
        QCOMPARE(shownGrey(), 20);
        QVERIFY(view.hasPendingFrame());
        deliver(40, 0);
        QCOMPARE(view.shownFrameTag().lensGeneration, 0);
        QCOMPARE(shownGrey(), 40);
        QCOMPARE(painted.greys.last(), 40);

        view.stopTimer();
        deliver(50, 2);
        QCOMPARE(shownGrey(), 40);
        QVERIFY(view.hasPendingFrame());
        QCOMPARE(painted.greys.last(), 40);
    }

    // The switched frame is painted before the window's work that was
    // already waiting when it arrived (there: the end of the calibration,
    // hiding its notice), and the uncorrected frame waiting for its paint is
    // never painted.
    void switchedFrameGoesAheadOfWaitingWork()
    {
        ShownView live;
        QVERIFY(live.shown());
        BrelvantaVideoView &view = live.view;
        const auto deliver = [&](uchar grey, int generation) { live.deliver(grey, generation); };
        deliver(10, 0);
        view.doUpdate();
        QCoreApplication::processEvents();
        PaintedGreys painted(view);

        deliver(15, 0);
        view.doUpdate();
        bool ran = false;
        QVector<int> paintedBefore;
        QObject waiting;
        QMetaObject::invokeMethod(&waiting, [&] {
            ran = true;
            paintedBefore = painted.greys;
        }, Qt::QueuedConnection);
        // Delivered by the capture thread, as the camera does.
        std::thread capture([&] { deliver(20, 1); });
        capture.join();
        QTRY_VERIFY_WITH_TIMEOUT(ran, timeout);
        QCOMPARE(paintedBefore, QVector<int>{20});
        QCoreApplication::processEvents();
        QCOMPARE(painted.greys.first(), 20);
        QVERIFY(!painted.greys.contains(15));
    }

    // The display's tick paints the frame it shows before the event loop
    // turns again: a click handled in between (a switch of the lens
    // correction) left that paint behind it, and the corrected frame due
    // just after waited for it.
    void tickPaintsTheFrameItShows()
    {
        ShownView live;
        QVERIFY(live.shown());
        BrelvantaVideoView &view = live.view;
        QCoreApplication::processEvents();
        PaintedGreys painted(view);
        live.deliver(10, 0);
        QElapsedTimer waited;
        waited.start();
        // One turn at a time, until the tick took the frame.
        while (view.hasPendingFrame() && waited.elapsed() < timeout)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QVERIFY(!view.hasPendingFrame());
        QCOMPARE(painted.greys, QVector<int>{10});
    }

    // A device that stops delivering mid-recording leaves a complete file of
    // what was recorded, as long as the recording lasted.
    void deviceFailureKeepsWhatWasRecorded()
    {
        auto live = startLive(30);
        QTRY_VERIFY_WITH_TIMEOUT(live->view->getMeasuredFps() >= 5, timeout);
        QTemporaryDir dir;
        QVERIFY(live->view->initializeVideo(dir.path() + QStringLiteral("/V"), width, height));
        QPointer<BrelvantaVideoWrite> writer = live->view->videoRecorder();
        const QString path = writer->filePath();
        QTRY_VERIFY_WITH_TIMEOUT(writer->framesWritten() >= 10, timeout);

        auto &kit = dynamic_cast<SimulatedCaptureKit &>(CaptureKit::instance());
        kit.setPixelsMissing(0, true);
        // No frame gets through any more.
        const int arrived = live->frames->count();
        QVERIFY(!live->frames->waitForCount(arrived + 2, 300));
        const int written = writer->framesWritten();

        live->view->setStopDelay(0);
        live->view->toggleRecording();
        // The recorder goes once its file is finished.
        QTRY_VERIFY_WITH_TIMEOUT(!writer, timeout);
        // Every frame written reads back; the last one lasts until the stop.
        QVERIFY2(framesIn(path) >= written, qPrintable(QString::number(framesIn(path))));
    }

    // A view that goes while its recorder is still finishing the file (as
    // at the program's end) waits for it: the file is whole when it is gone.
    void viewGoingFinishesTheFile()
    {
        auto live = startLive(30);
        QTRY_VERIFY_WITH_TIMEOUT(live->view->getMeasuredFps() >= 5, timeout);
        QTemporaryDir dir;
        QVERIFY(live->view->initializeVideo(dir.path() + QStringLiteral("/V"), width, height));
        BrelvantaVideoWrite *writer = live->view->videoRecorder();
        const QString path = writer->filePath();
        QTRY_VERIFY_WITH_TIMEOUT(writer->framesWritten() >= 5, timeout);
        live->handler->stopCameraThread();
        live->handler.reset();
        live->view->toggleRecording();
        live->view->stopRecording();
        live->view.reset();
        const AviFile::Facts facts = AviFile::inspect(path);
        QVERIFY2(facts.finished, qPrintable(facts.problem));
        QVERIFY(facts.frames >= 5);
        // A period the camera gave no frame for is an empty chunk: it
        // decodes to nothing, and plays as the frame before.
        const int decoded = framesIn(path);
        QVERIFY2(decoded >= 5 && decoded <= facts.frames, qPrintable(QString::number(decoded)));
    }

    // The picture on display has the frame's colours, pixel for pixel, at
    // widths that end inside and outside the four-pixel steps.
    void shownFrameKeepsTheColours_data()
    {
        QTest::addColumn<int>("frameWidth");
        QTest::newRow("one pixel") << 1;
        QTest::newRow("five") << 5;
        QTest::newRow("seventeen") << 17;
        QTest::newRow("640") << 640;
    }

    void shownFrameKeepsTheColours()
    {
        QFETCH(int, frameWidth);
        const int frameHeight = 3;
        std::vector<uchar> frame(size_t(frameWidth) * frameHeight * 3);
        for (size_t i = 0; i < frame.size(); ++i)
            frame[i] = uchar(i * 37 + i / 3);
        SceneData data;
        BrelvantaLiveScene scene(nullptr, &data);
        BrelvantaVideoView view(&scene);
        view.updateFrame(frame.data(), frameWidth, frameHeight);
        QTRY_VERIFY_WITH_TIMEOUT(!view.getFreezedImage().isNull(), timeout);
        const QImage shown = view.getFreezedImage();
        QCOMPARE(shown.size(), QSize(frameWidth, frameHeight));
        for (int y = 0; y < frameHeight; ++y)
            for (int x = 0; x < frameWidth; ++x) {
                const uchar *p = frame.data() + (size_t(y) * frameWidth + x) * 3;
                QCOMPARE(shown.pixel(x, y), qRgb(p[0], p[1], p[2]));
            }
    }

    // A frame made smaller for the view covers the camera frame's area of
    // the scene (measurements, grid and scroll keep their coordinates), its
    // tag keeps what makes it whole, and the picture taken of it is the
    // whole frame byte for byte, shown from then on.
    void smallerFrameShownOverTheWholeArea_data()
    {
        QTest::addColumn<int>("reduction");
        QTest::newRow("camera's size") << 1;
        QTest::newRow("half the size") << 2;
    }

    void smallerFrameShownOverTheWholeArea()
    {
        QFETCH(int, reduction);
        ShownView live;
        live.scene.setSceneRect(0, 0, width, height);
        QVERIFY(live.shown());
        BrelvantaVideoView &view = live.view;
        LiveFrameTag tag;
        tag.reduction = reduction;
        if (reduction > 1)
            tag.full = std::make_shared<PatternFrame>();
        std::vector<uchar> frame = PatternFrame::reduced(reduction);
        view.updateFrame(frame.data(), width, height, tag);
        view.doUpdate();
        QCOMPARE(view.shownFrameTag().reduction, reduction);
        QCOMPARE(view.shownFrameTag().full, tag.full);
        const auto rendered = [&] {
            QImage image(width, height, QImage::Format_RGB32);
            QPainter painter(&image);
            live.scene.render(&painter, QRectF(image.rect()), QRectF(0, 0, width, height));
            return image;
        };
        // Each of its pixels stands for the n x n pixels it was taken from.
        QCOMPARE(live.scene.framePixmap().size(), QSize(width / reduction, height / reduction));
        QCOMPARE(live.scene.frameGraphicsItem()->sceneBoundingRect(), QRectF(0, 0, width, height));
        const std::vector<uchar> whole = PatternFrame::reduced(1);
        const auto wholeAt = [&](int x, int y) {
            const uchar *p = whole.data() + (size_t(y) * width + x) * 3;
            return qRgb(p[0], p[1], p[2]);
        };
        const QImage painted = rendered();
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                QCOMPARE(painted.pixel(x, y), wholeAt(x - x % reduction, y - y % reduction));

        const QImage picture = view.getFreezedImage().convertToFormat(QImage::Format_RGB888);
        QCOMPARE(picture.size(), QSize(width, height));
        for (int y = 0; y < height; ++y)
            QVERIFY2(std::equal(whole.begin() + y * width * 3, whole.begin() + (y + 1) * width * 3,
                                picture.constScanLine(y)),
                     qPrintable(QStringLiteral("row %1").arg(y)));
        QCOMPARE(live.scene.framePixmap().size(), QSize(width, height));
        QCOMPARE(live.scene.frameGraphicsItem()->sceneBoundingRect(), QRectF(0, 0, width, height));
        QCOMPARE(rendered(), view.getFreezedImage());
        QCOMPARE(view.shownFrameTag().reduction, 1);
    }

    // Frames are made smaller only while the view shows them at half their
    // size or less (either way mirrored) and no window elsewhere takes them;
    // the capture side hears of a change once.
    void smallerFramesOnlyWhereTheyLookTheSame_data()
    {
        QTest::addColumn<qreal>("sx");
        QTest::addColumn<qreal>("sy");
        QTest::addColumn<bool>("elsewhere");
        QTest::addColumn<int>("expected");
        QTest::newRow("a 4K frame fitted") << 0.4 << 0.4 << false << 2;
        QTest::newRow("half") << 0.5 << 0.5 << false << 2;
        QTest::newRow("just over half") << 0.51 << 0.51 << false << 1;
        QTest::newRow("taller than half") << 0.4 << 0.6 << false << 1;
        QTest::newRow("mirrored, small") << -0.4 << 0.4 << false << 2;
        QTest::newRow("upside down, small") << 0.4 << -0.4 << false << 2;
        QTest::newRow("mirrored, whole") << -1.0 << 1.0 << false << 1;
        QTest::newRow("mirrored and upside down, whole") << -1.0 << -1.0 << false << 1;
        QTest::newRow("small, a window takes them whole") << 0.4 << 0.4 << true << 1;
    }

    void smallerFramesOnlyWhereTheyLookTheSame()
    {
        QFETCH(qreal, sx);
        QFETCH(qreal, sy);
        QFETCH(bool, elsewhere);
        QFETCH(int, expected);
        ShownView live;
        QVERIFY(live.shown());
        BrelvantaVideoView &view = live.view;
        QSignalSpy changes(&view, &BrelvantaVideoView::liveReductionChanged);
        view.setFullFramesElsewhere(elsewhere);
        view.setTransform(QTransform::fromScale(sx, sy));
        // The display's tick that takes a frame has seen the zoom before.
        const auto tick = [&] {
            live.deliver(10, 0);
            return QTest::qWaitFor([&] { return !view.hasPendingFrame(); }, timeout);
        };
        QVERIFY(tick());
        QVERIFY(tick());
        QCOMPARE(view.liveReduction(), expected);
        QCOMPARE(changes.count(), expected == 2 ? 1 : 0);
        view.resetTransform();
        QVERIFY(tick());
        QCOMPARE(view.liveReduction(), 1);
        QCOMPARE(changes.count(), expected == 2 ? 2 : 0);
        if (changes.count())
            QCOMPARE(changes.last().first().toInt(), 1);
    }

    // A file dragged over the live picture is not the view's: it goes on to
    // the window the view is in, which opens it; the view itself takes
    // nothing and shows nothing.
    void dropGoesToTheWindow()
    {
        TestEnvironment env;
        FakePrompt prompt;
        SceneData data;
        BrelvantaLiveScene scene(nullptr, &data);
        BrelvantaVideoView view(&scene);
        view.resize(200, 200);
        QVERIFY(!view.acceptDrops());
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/picture.png"))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &enter);
        QVERIFY(!enter.isAccepted());
        QVERIFY(prompt.messages.isEmpty());
        QVERIFY(scene.framePixmap().isNull());
    }
};

QTEST_MAIN(TestVideoView)
#include "tst_videoview.moc"
