/*
 * Runs the frame grabber's capture thread against simulated devices and checks the frames it
 * delivers, the failures it reports and the settings it writes. Each test sets up an environment
 * and a capture scope first, then a grabber with short timings, opens a device and starts the
 * thread before capturing. Frames arrive on the capture thread and are copied there under a lock,
 * while reports such as failures are counted on the test's thread, which must handle events to see
 * them. Pixel checks rest on a test pattern whose corner colours, gradient and frame counter can
 * be read back. Objects that receive frames have to outlive the grabber that sends them.
 */
#include "LiveFrameRecorder.h"
#include "SimulatedCaptureScope.h"
#include "TestEnvironment.h"

#include "capture/BrelvantaFrameGrabber.h"
#include "platform/SettingsFile.h"
#include "platform/capture/CaptureKit.h"
#include "platform/capture/CaptureTestPattern.h"
#include "platform/capture/SimulatedCaptureKit.h"
#include "platform/sdk/SimulatedSdkCamera.h"
#include "platform/sdk/SimulatedSdkCameras.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

using Corner = CaptureTestPattern::Corner;
// Lets a QVector<int> travel through a QVariant, which the "shown" column of a data table needs.
Q_DECLARE_METATYPE(QVector<int>)

namespace {

// Name and frame size of each simulated device, separated by semicolons. The position in this list
// is the device index, so the constants below must follow any change of order.
const QString devices
    = QStringLiteral("Scope Cam=64x48;Brelvanta QV=2000x1500;USB Capture HDMI 4K+=3840x2160;USB Capture HDMI+=3840x2160");
// The same name as entry 1 of the device list.
const QString cameras = QStringLiteral("Brelvanta QV");
constexpr int scopeCam = 0;
constexpr int capillaroscope = 1;
constexpr int hdmi4k = 2;
constexpr int hdmi = 3; // offers more than its fixed size
// In milliseconds, an upper bound for each wait. Waits end as soon as their condition holds, so a
// passing run does not spend this time.
constexpr int timeout = 5000;

// Polls every millisecond so that tests need not wait for the usual intervals. A test of missing
// pixels passes a lower limit to get its report sooner.
std::unique_ptr<BrelvantaFrameGrabber> makeGrabber(int missingPixelsLimit = 100)
{
    auto g = std::make_unique<BrelvantaFrameGrabber>();
    BrelvantaFrameGrabber::Timings t;
    t.framePollMs = 1;
    t.triggerPollMs = 1;
    t.listenerReleaseStepMs = 1;
    t.missingPixelsLimit = missingPixelsLimit;
    g->setTimings(t);
    return g;
}

// The contrast of each path, as the user's setting defines it.
int level(const QString &path, int v, int contrast)
{
    // Scales, then shifts, and rounds to the nearest byte. At contrast 40 the factor is 0.4 and
    // the shift 60, so 200 becomes 140; at 160 the factor is 190 / 130 and the shift -60, so 100
    // becomes 86. The prefix also covers "kit lens".
    if (path.startsWith(QLatin1String("kit"))) {
        const double alpha = contrast <= 100 ? contrast / 100.0 : (contrast + 30) / 130.0;
        return cv::saturate_cast<uchar>(alpha * v + (100 - contrast));
    }
    // Spreads the values around 127 in whole numbers, with the fraction dropped: at contrast 160,
    // 200 becomes 73 * 160 / 100 + 127 = 243, and 255 would become 331 and is held at 255.
    return std::clamp((v - 127) * contrast / 100 + 127, 0, 255);
}

// Handles events until the condition holds, at most `timeout`; the check
// that follows reports what was reached. Steps of 10 ms, not QTRY's 50.
template <typename Condition>
void waitUntil(Condition condition)
{
    const bool reached = QTest::qWaitFor(condition, timeout);
    Q_UNUSED(reached)
}

// Colours are compared as text so that a failed comparison prints them; some tests write the
// expected colour directly in this form.
QString rgb(const LiveFrameRecorder::Rgb &c)
{
    return QStringLiteral("%1,%2,%3").arg(c[0]).arg(c[1]).arg(c[2]);
}

// Lens correction maps of a 64 x 48 frame that move and scale it by
// fractions of a pixel, so that no pixel is read where its neighbour is.
void slantedMaps(float shift, cv::Mat &x, cv::Mat &y)
{
    // create() keeps an existing buffer of the same size and type, so a second call with the same
    // matrices writes over their old contents. With a shift of 2.3, the entry at row 10, column 21
    // reads from x = 21.93, y = 10.18.
    x.create(48, 64, CV_32FC1);
    y.create(48, 64, CV_32FC1);
    for (int r = 0; r < 48; ++r)
        for (int c = 0; c < 64; ++c) {
            x.at<float>(r, c) = 0.93f * float(c) + shift + 0.01f * float(r);
            y.at<float>(r, c) = 0.9f * float(r) + 1.6f - 0.02f * float(c);
        }
}

// Each frame the grabber delivers, as a receiver of captureDone takes it
// (on the capture thread): its bytes at the size its tag gives, and the tag.
// It outlives the grabber it watches.
class DeliveredFrames
{
public:
    struct Frame
    {
        std::vector<uchar> bytes;
        QSize size;
        LiveFrameTag tag;
    };

    void watch(BrelvantaFrameGrabber &g)
    {
        // The direct connection runs this on the capture thread during the emission, while the
        // buffer still holds this frame and the tag belongs to it. A queued call could find both
        // replaced by a later frame.
        QObject::connect(&g, &BrelvantaFrameGrabber::captureDone, &g, [this, &g](uchar *frame) {
            Frame f;
            f.tag = g.deliveredFrameTag();
            // The grabber gives the size of the full frame, and the tag says by how much the
            // delivered one is smaller: 64 x 48 at reduction 2 is 32 x 24, or 2304 bytes.
            f.size = g.deliveredFrameSize() / f.tag.reduction;
            f.bytes.assign(frame, frame + size_t(f.size.width()) * size_t(f.size.height()) * 3);
            // Taken after the copy is made, so the lock is held just for the move and the count,
            // which must change together.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_last = std::move(f);
            ++m_count;
        }, Qt::DirectConnection);
    }

    int count() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_count;
    }
    Frame last() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_last;
    }
    // The next frame after those seen so far.
    Frame next()
    {
        // Counts before waiting, so a frame seen earlier does not end the wait. Since last() is
        // read afterwards, this may skip frames that came in between, and after a timeout it
        // returns the old frame again.
        const int seen = count();
        waitUntil([&] { return count() > seen; });
        return last();
    }

private:
    mutable std::mutex m_mutex;
    Frame m_last;
    int m_count = 0;
};

// Every other pixel of every other row of a frame of that size.
std::vector<uchar> halved(const std::vector<uchar> &frame, QSize size)
{
    std::vector<uchar> half;
    for (int y = 0; y < size.height(); y += 2)
        for (int x = 0; x < size.width(); x += 2) {
            // Three bytes a pixel with no padding between rows: in a frame 64 wide, the pixel at x
            // = 2, y = 2 starts at byte (2 * 64 + 2) * 3 = 390.
            const uchar *p = frame.data() + (size_t(y) * size_t(size.width()) + size_t(x)) * 3;
            half.insert(half.end(), p, p + 3);
        }
    return half;
}

// Makes the full frame that a delivered frame carries. render() writes into memory the caller
// provides, so the buffer is sized here for three bytes a pixel.
std::vector<uchar> rendered(const LiveFullFrame &full)
{
    std::vector<uchar> bytes(size_t(full.width()) * size_t(full.height()) * 3);
    full.render(bytes.data());
    return bytes;
}

} // namespace

// Qt Test runs the private slots, and takes the rows for a test from the slot of the same name
// ending in _data. The helpers stand in the plain private section so that they are not run as
// tests.
class TestFrameGrabber : public QObject
{
    Q_OBJECT

private:
    // Opens the device, starts the thread and capturing, and records frames.
    struct Live
    {
        std::unique_ptr<LiveFrameRecorder> frames; // outlives the grabber that feeds it
        // Declared after the recorder, so it is destroyed first, and no frame can reach a recorder
        // that is gone.
        std::unique_ptr<BrelvantaFrameGrabber> grabber;
    };

    // Connects a grabber to a recorder but neither opens a device nor starts the thread, so a test
    // can still set flips, contrast or timings before the first frame. The capture scope has to
    // exist already, because the frame rate is set on the kit in force.
    Live startLive(int missingPixelsLimit = 100)
    {
        // A frame a millisecond from the plain device keeps the waits short.
        CaptureKit::instance().setIdealFramerate(scopeCam, 1000);
        Live live;
        live.grabber = makeGrabber(missingPixelsLimit);
        BrelvantaFrameGrabber *g = live.grabber.get();
        // The size is asked for when it is needed and not fixed here, since no device is open yet.
        live.frames = std::make_unique<LiveFrameRecorder>([g] { return QSize(g->getFrameWidth(), g->getFrameHeight()); });
        LiveFrameRecorder *r = live.frames.get();
        // Without a receiver object the call is made directly on the capture thread, while the
        // frame's bytes are still valid. The plain pointer stays good when the Live is moved,
        // because the recorder itself does not move.
        connect(g, &BrelvantaFrameGrabber::captureDone, [r](uchar *frame) { r->record(frame); });
        return live;
    }

    // Starts the thread first and then lets it capture. The device is expected to be open by now,
    // as initCamera() is called before this in the tests.
    static void run(BrelvantaFrameGrabber &g)
    {
        g.start();
        g.startCapture();
    }

    // The capillaroscope capturing, with each emission of `counted` added to
    // count (which must outlive the grabber).
    Live startCapillaroscope(int &count, void (BrelvantaFrameGrabber::*counted)())
    {
        Live live = startLive();
        BrelvantaFrameGrabber *g = live.grabber.get();
        // With the grabber as receiver, the count goes up on the test's thread once events are
        // handled, so it needs no lock. Connected before the thread starts, so an early report is
        // not lost.
        connect(g, counted, g, [&count] { ++count; });
        g->initCamera(capillaroscope);
        run(*g);
        return live;
    }

    // A grabber with the row's flips, contrast and lens correction on a
    // camera that stopped after its first frame: every frame asked for from
    // then on is its last one again.
    struct StoppedCamera
    {
        TestEnvironment env;
        // The device indexes of this struct refer to this list and not to the one at the top of
        // the file: 0 is the 64 x 48 camera, 1 the one with an odd size.
        SimulatedCaptureScope scope{QStringLiteral("Scope Cam=64x48;Odd Cam=63x47"), QString()};
        // Fetched after the scope has been set up, which is why it is declared below it. Null if
        // the kit in force is not the simulated one; start() then returns false.
        SimulatedCaptureKit *kit = dynamic_cast<SimulatedCaptureKit *>(&CaptureKit::instance());
        DeliveredFrames frames;
        // The last member, so it is destroyed first, while the receiver of its frames, the scope
        // and the environment still exist.
        std::unique_ptr<BrelvantaFrameGrabber> grabber = makeGrabber();

        // Reads its settings from the current data row, so a test using this must have the columns
        // device, lens, vertical, horizontal and contrast. It returns false where a test would use
        // QVERIFY, which cannot leave a function that returns a bool.
        bool start()
        {
            QFETCH(int, device);
            QFETCH(bool, lens);
            QFETCH(bool, vertical);
            QFETCH(bool, horizontal);
            QFETCH(int, contrast);
            if (!kit)
                return false;
            kit->setIdealFramerate(device, 1000);
            BrelvantaFrameGrabber &g = *grabber;
            frames.watch(g);
            g.setVerticalFlip(vertical);
            g.setHorizontalFlip(horizontal);
            g.updateContrast(contrast);
            g.initCamera(device);
            if (lens) {
                cv::Mat x, y;
                // The maps are 64 x 48 for both cameras, so the row with the odd size and lens
                // correction uses maps that do not match its frame.
                slantedMaps(2.3f, x, y);
                if (!g.setLensCorrectionMaps(x, y))
                    return false;
                g.setLensCorrectionEnabled(true);
            }
            run(g);
            // One frame must have been delivered before the camera stops, or there would be none
            // to deliver again.
            frames.next();
            kit->setStalled(device, true);
            // Until the read hangs, a new camera frame could still come in and two deliveries
            // might not show the same picture.
            waitUntil([&] { return kit->isHanging(device); });
            return kit->isHanging(device);
        }
    };

    // Waits for the loop to read the trigger input polls more times, then
    // takes in what it signalled meanwhile.
    static void pollsPass(const SimulatedSdkCamera &camera, int polls)
    {
        // Waits for reads counted by the camera, not for a span of time, so it holds on a slow
        // machine too: with 12 reads done and 5 polls asked for, it waits for 17. Events are
        // handled at the end because the signals were queued from the capture thread.
        const int reads = camera.triggerReads();
        waitUntil([&] { return camera.triggerReads() >= reads + polls; });
        QVERIFY(camera.triggerReads() >= reads + polls);
        QCoreApplication::processEvents();
    }

private slots:
    void framesComeOutAsSet_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<int>("contrast");
        // The source corner shown at the top left, top right, bottom left, bottom right.
        QTest::addColumn<QVector<int>>("shown");
        using C = CaptureTestPattern;
        // Each list names, for the top left, top right, bottom left and bottom right of the shown
        // frame, the source corner expected there. A vertical flip swaps the two rows and a mirror
        // swaps the columns.
        const QVector<int> upright{C::TopLeft, C::TopRight, C::BottomLeft, C::BottomRight};
        const QVector<int> turned{C::BottomLeft, C::BottomRight, C::TopLeft, C::TopRight};
        const QVector<int> mirrored{C::TopRight, C::TopLeft, C::BottomRight, C::BottomLeft};
        const QVector<int> both{C::BottomRight, C::BottomLeft, C::TopRight, C::TopLeft};
        // "kit lens": through lens correction maps that move nothing.
        QTest::newRow("kit lens upright") << "kit lens" << false << false << 100 << upright;
        QTest::newRow("kit lens vertical flip") << "kit lens" << true << false << 100 << turned;
        QTest::newRow("kit lens mirror") << "kit lens" << false << true << 100 << mirrored;
        QTest::newRow("kit lens flip and mirror") << "kit lens" << true << true << 100 << both;
        for (const char *path : {"kit", "sdk", "sdk640"}) {
            QTest::addRow("%s upright", path) << path << false << false << 100 << upright;
            QTest::addRow("%s vertical flip", path) << path << true << false << 100 << turned;
            QTest::addRow("%s mirror", path) << path << false << true << 100 << mirrored;
            QTest::addRow("%s flip and mirror", path) << path << true << true << 100 << both;
            // One contrast above 100 and one below, because the kit path computes its factor
            // differently on the two sides.
            QTest::addRow("%s contrast 160", path) << path << false << false << 160 << upright;
            QTest::addRow("%s contrast 40 mirrored", path) << path << false << true << 40 << mirrored;
        }
    }

    void framesComeOutAsSet()
    {
        QFETCH(QString, path);
        QFETCH(bool, vertical);
        QFETCH(bool, horizontal);
        QFETCH(int, contrast);
        QFETCH(QVector<int>, shown);
        TestEnvironment env;
        // Set up before the grabber and destroyed after it, so the grabber finds the simulated
        // devices for as long as it lives.
        SimulatedCaptureScope scope(devices, cameras);
        Live live = startLive();
        BrelvantaFrameGrabber &g = *live.grabber;
        // Set before the device opens, so that already the first recorded frame has to show them.
        g.setVerticalFlip(vertical);
        g.setHorizontalFlip(horizontal);
        g.updateContrast(contrast);
        const bool lens = path == QLatin1String("kit lens");
        if (lens) {
            // Each entry names its own position, so the frame passes through the remap step and
            // should come out with every pixel in place.
            cv::Mat x(48, 64, CV_32FC1), y(48, 64, CV_32FC1);
            for (int r = 0; r < 48; ++r)
                for (int c = 0; c < 64; ++c) {
                    x.at<float>(r, c) = float(c);
                    y.at<float>(r, c) = float(r);
                }
            g.initCamera(scopeCam);
            QVERIFY(g.setLensCorrectionMaps(x, y));
            g.setLensCorrectionEnabled(true);
        } else if (path == QLatin1String("kit")) {
            g.initCamera(scopeCam);
        } else if (path == QLatin1String("sdk")) {
            g.initCamera(capillaroscope);
        } else {
            g.initCamera(capillaroscope, 640, 480);
        }
        const QSize expectedSize = path.startsWith(QLatin1String("kit")) ? QSize(64, 48)
                                   : path == QLatin1String("sdk") ? QSize(2000, 1500)
                                                                  : QSize(640, 480);
        QCOMPARE(QSize(g.getFrameWidth(), g.getFrameHeight()), expectedSize);
        run(g);
        QVERIFY(live.frames->waitForCount(1, timeout));
        QCOMPARE(live.frames->size(), expectedSize);

        const Corner displayed[] = {Corner::TopLeft, Corner::TopRight, Corner::BottomLeft, Corner::BottomRight};
        for (int i = 0; i < 4; ++i) {
            // The position comes from the shown corner and the colour from the source corner. For
            // a mirrored frame, the top left marker must have the colour of the source's top
            // right, after the contrast of that path.
            const QPoint at = CaptureTestPattern::markerPoint(displayed[i], expectedSize.width(), expectedSize.height());
            const auto source = CaptureTestPattern::cornerColour(Corner(shown[i]));
            const LiveFrameRecorder::Rgb expected{std::uint8_t(level(path, source[0], contrast)),
                                                  std::uint8_t(level(path, source[1], contrast)),
                                                  std::uint8_t(level(path, source[2], contrast))};
            QCOMPARE(rgb(live.frames->pixel(at.x(), at.y())), rgb(expected));
        }
    }

    void openCloseAndReopenWhileFramesFlow_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<bool>("stopFirst");
        QTest::newRow("capture kit, stopped first") << scopeCam << true;
        QTest::newRow("capture kit, destroyed while capturing") << scopeCam << false;
        QTest::newRow("capillaroscope, stopped first") << capillaroscope << true;
        QTest::newRow("capillaroscope, destroyed while capturing") << capillaroscope << false;
    }

    void openCloseAndReopenWhileFramesFlow()
    {
        QFETCH(int, device);
        QFETCH(bool, stopFirst);
        TestEnvironment env;
        SimulatedCaptureScope scope(devices, cameras);
        Live live = startLive();
        BrelvantaFrameGrabber &g = *live.grabber;
        g.initCamera(device);
        run(g);
        QVERIFY(live.frames->waitForCount(1, timeout));

        for (int round = 0; round < 4; ++round) {
            // Closes the device while the capture thread goes on running. That is why the
            // reopening below needs initCamera() and startCapture() but no second start().
            g.terminateCamera();
            QVERIFY(!g.isCapillaroscopeOpen());
            // Counted after the closing, so the frame waited for must come from the reopened
            // device.
            const int seen = live.frames->count();
            g.initCamera(device);
            g.startCapture();
            QVERIFY(live.frames->waitForCount(seen + 1, timeout));
        }
        if (stopFirst) {
            g.stopCapture();
            g.stopThread();
            QVERIFY(g.wait(timeout));
        }
        // Destroyed by hand while the recorder and the scope still exist. In the rows without a
        // stop first, the destructor has to end a loop that is still capturing.
        live.grabber.reset();
    }

    void stopThreadWakesTheWaitingLoop()
    {
        TestEnvironment env;
        SimulatedCaptureScope scope(devices, cameras);
        auto g = makeGrabber();
        g->initCamera(scopeCam);
        // startCapture() is left out on purpose: the loop then has no capturing to do and must be
        // woken to notice that it should end.
        g->start();
        g->stopThread();
        QVERIFY(g->wait(timeout));
    }

    // The camera streams from opening on. Each frame it writes needs a sink
    // buffer that is neither locked nor the newest, so a dropped frame that
    // kept its buffer locked would stop the camera after five frames.
    void framesBeforeStartCaptureAreDroppedAndLetGo()
    {
        TestEnvironment env;
        SimulatedCaptureScope scope(devices, cameras);
        const auto camera = SimulatedSdkCameras::find(cameras);
        Live live = startLive();
        BrelvantaFrameGrabber &g = *live.grabber;
        g.initCamera(capillaroscope, 640, 480);
        g.start();
        // Six is one more than the five frames after which a camera with locked buffers would
        // stand still.
        waitUntil([&] { return camera->framesDelivered() >= 6; });
        QVERIFY(camera->framesDelivered() >= 6);
        QCOMPARE(live.frames->count(), 0);

        g.startCapture();
        QVERIFY(live.frames->waitForCount(1, timeout));
        // The counter read from the recorded frame is past the dropped ones, so capturing starts
        // with a current frame and not with one kept from before.
        QVERIFY(live.frames->counter() > 6);
    }

    void lostCapillaroscopeIsReportedAndEndsTheLoop()
    {
        TestEnvironment env;
        SimulatedCaptureScope scope(devices, cameras);
        int failures = 0;
        Live live = startCapillaroscope(failures, &BrelvantaFrameGrabber::cameraSignalFailed);
        BrelvantaFrameGrabber &g = *live.grabber;
        QVERIFY(live.frames->waitForCount(1, timeout));

        SimulatedSdkCameras::find(cameras)->loseDevice();
        waitUntil([&] { return failures == 1; });
        QCOMPARE(failures, 1);
        // Nobody calls stopThread() here: losing this camera must end the loop by itself.
        QVERIFY(g.wait(timeout));
        QVERIFY(!g.isCapillaroscopeOpen());
        // Takes in reports still queued when the thread ended, so that a second one would be
        // counted.
        QCoreApplication::processEvents();
        QCOMPARE(failures, 1);
    }

    void triggerAsksForOnePicturePerPress()
    {
        TestEnvironment env;
        SimulatedCaptureScope scope(devices, cameras);
        const auto camera = SimulatedSdkCameras::find(cameras);
        int snaps = 0;
        const Live live = startCapillaroscope(snaps, &BrelvantaFrameGrabber::snapImage);

        // Lets the loop read the released input first, so the press that follows is a change from
        // 0 to 1.
        pollsPass(*camera, 2);
        QCOMPARE(snaps, 0);
        camera->setTriggerInput(1);
        waitUntil([&] { return snaps == 1; });
        QCOMPARE(snaps, 1);
        pollsPass(*camera, 5); // held down
        QCOMPARE(snaps, 1);
        camera->setTriggerInput(0);
        // The loop has to read the released state at least once. Without this wait, 0 and the next
        // 1 could fall between two polls and the second press would look like the first one held
        // down.
        pollsPass(*camera, 2);
        camera->setTriggerInput(1);
        waitUntil([&] { return snaps == 2; });
        QCOMPARE(snaps, 2);
        pollsPass(*camera, 3);
        QCOMPARE(snaps, 2);
    }

    void failingTriggerInputIsReportedOnceUntilItReadsAgain()
    {
        TestEnvironment env;
        SimulatedCaptureScope scope(devices, cameras);
        const auto camera = SimulatedSdkCameras::find(cameras);
        int failures = 0;
        const Live live = startCapillaroscope(failures, &BrelvantaFrameGrabber::cameraSignalFailed);
        const BrelvantaFrameGrabber &g = *live.grabber;

        pollsPass(*camera, 2);
        camera->setTriggerReadFails(true);
        waitUntil([&] { return failures == 1; });
        QCOMPARE(failures, 1);
        // The camera counts as not open while its input fails, yet the loop keeps reading that
        // input, as the wait below shows.
        QVERIFY(!g.isCapillaroscopeOpen());
        pollsPass(*camera, 5);
        QCOMPARE(failures, 1);
        camera->setTriggerReadFails(false);
        // Good reads in between arm the report again, so the next failure counts as a new one.
        pollsPass(*camera, 2);
        camera->setTriggerReadFails(true);
        waitUntil([&] { return failures == 2; });
        QCOMPARE(failures, 2);
        QVERIFY(g.isRunning());
    }

    void deviceWithoutPixelsIsReportedAndTheLoopGoesOn()
    {
        TestEnvironment env;
        SimulatedCaptureScope scope(devices, cameras);
        auto *kit = dynamic_cast<SimulatedCaptureKit *>(&CaptureKit::instance());
        QVERIFY(kit);
        // A limit of 3 in place of the usual 100 brings the report after a few passes without
        // pixels.
        Live live = startLive(3);
        BrelvantaFrameGrabber &g = *live.grabber;
        int failures = 0;
        connect(&g, &BrelvantaFrameGrabber::cameraSignalFailed, this, [&] { ++failures; });
        g.initCamera(scopeCam);
        run(g);
        QVERIFY(live.frames->waitForCount(1, timeout));

        kit->setPixelsMissing(scopeCam, true);
        waitUntil([&] { return failures == 1; });
        QCOMPARE(failures, 1);
        QVERIFY(g.isRunning());
        // Frames must come back without the device being opened again, and without another report.
        kit->setPixelsMissing(scopeCam, false);
        const int seen = live.frames->count();
        QVERIFY(live.frames->waitForCount(seen + 1, timeout));
        QCOMPARE(failures, 1);
    }

    // An unplugged camera: reported once instead of a frozen picture; the
    // thread goes on, and the device opens again when it is back.
    void vanishedDeviceIsReportedOnceAndTheProgramGoesOn()
    {
        TestEnvironment env;
        SimulatedCaptureScope scope(devices, cameras);
        // The device faults are set on the simulated kit, so the cast has to succeed; a different
        // kit would give null and end the test at the check below.
        auto *kit = dynamic_cast<SimulatedCaptureKit *>(&CaptureKit::instance());
        QVERIFY(kit);
        Live live = startLive();
        BrelvantaFrameGrabber &g = *live.grabber;
        int failures = 0;
        connect(&g, &BrelvantaFrameGrabber::cameraSignalFailed, this, [&] { ++failures; });
        g.initCamera(scopeCam);
        run(g);
        QVERIFY(live.frames->waitForCount(1, timeout));

        kit->setVanished(scopeCam, true);
        waitUntil([&] { return failures == 1; });
        QCOMPARE(failures, 1);
        QVERIFY(g.isRunning());
        const int seen = live.frames->count();

        kit->setVanished(scopeCam, false);
        // Being back is not enough: the device is closed and opened again here, and the thread
        // that ran all along picks up its frames.
        g.terminateCamera();
        g.initCamera(scopeCam);
        g.startCapture();
        QVERIFY(live.frames->waitForCount(seen + 1, timeout));
        QCOMPARE(failures, 1);
    }

    // A camera that delivers nothing without failing is reported once, and
    // its return once; the loop goes on.
    void stalledDeviceIsReportedOnceAndItsReturnToo()
    {
        TestEnvironment env;
        SimulatedCaptureScope scope(devices, cameras);
        auto *kit = dynamic_cast<SimulatedCaptureKit *>(&CaptureKit::instance());
        QVERIFY(kit);
        Live live = startLive();
        BrelvantaFrameGrabber &g = *live.grabber;
        // A fresh set of timings replaces everything makeGrabber() had set, so fields not named
        // here go back to their defaults. A device silent for 100 ms now counts as stalled, while
        // frames normally come about every millisecond.
        BrelvantaFrameGrabber::Timings t;
        t.framePollMs = 1;
        t.stallMs = 100;
        g.setTimings(t);
        QList<bool> changes;
        connect(&g, &BrelvantaFrameGrabber::cameraStalled, this, [&](bool stalled) { changes << stalled; });
        g.initCamera(scopeCam);
        run(g);
        QVERIFY(live.frames->waitForCount(1, timeout));
        QVERIFY(changes.isEmpty());

        kit->setStalled(scopeCam, true);
        waitUntil([&] { return !changes.isEmpty(); });
        QCOMPARE(changes, QList<bool>{true});
        const int seen = live.frames->count();
        kit->setStalled(scopeCam, false);
        QVERIFY(live.frames->waitForCount(seen + 1, timeout));
        // The frame that ends the stall is recorded on the capture thread, but the signal reaches
        // the list only when events are handled, so it needs a wait of its own.
        waitUntil([&] { return changes.size() == 2; });
        QCOMPARE(changes, (QList<bool>{true, false}));
    }

    // A camera whose driver hangs in a read does not hang the closing: it
    // waits for the kit's bound, and the device can be opened again.
    void closingAStalledDeviceReturnsWithinItsBound()
    {
        TestEnvironment env;
        SimulatedCaptureScope scope(devices, cameras);
        auto *kit = dynamic_cast<SimulatedCaptureKit *>(&CaptureKit::instance());
        QVERIFY(kit);
        // The bound on closing, short enough to keep the test quick.
        kit->setCloseTimeout(std::chrono::milliseconds(100));
        Live live = startLive();
        BrelvantaFrameGrabber &g = *live.grabber;
        g.initCamera(scopeCam);
        run(g);
        QVERIFY(live.frames->waitForCount(1, timeout));

        kit->setStalled(scopeCam, true);
        // Closing before the read hangs would be an ordinary closing and would test nothing about
        // the bound.
        waitUntil([&] { return kit->isHanging(scopeCam); });
        QVERIFY(kit->isHanging(scopeCam));
        // The warning is part of the expected behaviour: Qt Test keeps it out of the output and
        // fails the test if it does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not stop"));
        // The hang never ends until released: the closing returns only
        // because its wait is bounded.
        g.terminateCamera();
        QVERIFY(!kit->isDeviceSetup(scopeCam));
        QVERIFY(kit->isHanging(scopeCam));

        // Ends the hang before the device is opened again, so the old read does not stand in the
        // way of the new frames.
        kit->setStalled(scopeCam, false);
        const int seen = live.frames->count();
        g.initCamera(scopeCam);
        g.startCapture();
        QVERIFY(live.frames->waitForCount(seen + 1, timeout));
    }

    // A frame made at half the size for the view is every other pixel of
    // every other row of the frame the same camera frame gives at full
    // size, and what it carries makes that frame byte for byte. Frames of
    // an odd size stay whole.
    // Each frame carries the time the device delivered it, however late the
    // capture thread's pass finds it (here up to 150 ms after, at 5 frames a
    // second), on each way the kit hands frames out: copied whole, held for
    // a frame made smaller, read for the lens correction.
    void framesCarryTheDevicesTime_data()
    {
        QTest::addColumn<int>("reduction");
        QTest::addColumn<bool>("lens");
        QTest::newRow("whole") << 1 << false;
        QTest::newRow("made smaller for the view") << 2 << false;
        QTest::newRow("lens corrected") << 1 << true;
    }

    void framesCarryTheDevicesTime()
    {
        QFETCH(int, reduction);
        QFETCH(bool, lens);
        TestEnvironment env;
        QTemporaryDir dir;
        SimulatedCaptureScope scope(QStringLiteral("Scope Cam=64x48"), QString());
        auto *kit = dynamic_cast<SimulatedCaptureKit *>(&CaptureKit::instance());
        QVERIFY(kit);
        const QString log = dir.filePath(QStringLiteral("frames.log"));
        // The kit notes each frame's counter and delivery time here, which gives the test a record
        // to hold the grabber's stamps against.
        kit->setFrameLog(log);
        kit->setIdealFramerate(scopeCam, 5);
        DeliveredFrames frames;
        auto grabber = makeGrabber();
        BrelvantaFrameGrabber &g = *grabber;
        BrelvantaFrameGrabber::Timings t;
        // At 5 frames a second a frame comes every 200 ms, and the loop looks every 150 ms. A
        // stamp taken when the frame is found would often be far more than the allowed 1 ms off.
        t.framePollMs = 150;
        g.setTimings(t);
        frames.watch(g);
        g.setLiveReduction(reduction);
        g.initCamera(scopeCam);
        if (lens) {
            // Maps that change nothing: the counter stays readable.
            cv::Mat x(48, 64, CV_32FC1), y(48, 64, CV_32FC1);
            for (int r = 0; r < 48; ++r)
                for (int c = 0; c < 64; ++c) {
                    x.at<float>(r, c) = float(c);
                    y.at<float>(r, c) = float(r);
                }
            QVERIFY(g.setLensCorrectionMaps(x, y));
            g.setLensCorrectionEnabled(true);
        }
        run(g);
        QVector<DeliveredFrames::Frame> seen;
        for (int i = 0; i < 4; ++i)
            seen.append(frames.next());
        g.stopThread();
        g.wait();
        // Delivery time by frame counter, since the frames seen may be fewer than the frames
        // logged.
        QMap<std::uint32_t, double> delivered;
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        for (const QByteArray &line : file.readAll().split('\n')) {
            // The two-word device name fills two fields, which puts the counter in the third and
            // the time in the fourth. Other lines, such as the empty one after the last newline,
            // are passed over.
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() == 4) // the name has a space
                delivered.insert(fields.at(2).toUInt(), fields.at(3).toDouble());
        }
        for (const DeliveredFrames::Frame &frame : seen) {
            QCOMPARE(frame.tag.reduction, reduction);
            std::vector<uchar> whole = frame.bytes;
            // The counter is read from a frame of full size, so a frame made smaller is first
            // turned back into the one it carries.
            if (frame.tag.reduction != 1) {
                whole.resize(size_t(frame.tag.full->width()) * size_t(frame.tag.full->height()) * 3);
                frame.tag.full->render(whole.data());
            }
            const std::uint32_t counter = CaptureTestPattern::readCounter(whole.data(), 64, 48);
            QVERIFY2(delivered.contains(counter), qPrintable(QString::number(counter)));
            // Stamps are whole milliseconds and the log has fractions: a delivery at 1234.9 is
            // compared as 1234, and stamps from 1233 to 1235 pass.
            QVERIFY2(qAbs(double(frame.tag.capturedAtMs) - std::floor(delivered.value(counter))) <= 1,
                     qPrintable(QStringLiteral("frame %1 delivered at %2 ms, stamped %3 ms")
                                    .arg(counter)
                                    .arg(delivered.value(counter), 0, 'f', 3)
                                    .arg(frame.tag.capturedAtMs)));
        }
    }

    void halvedFramesAreTheFullFramesEveryOtherPixel_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<bool>("lens");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<int>("contrast");
        // The device column counts in the list of StoppedCamera: 0 has even sides and can be
        // halved, 1 is 63 x 47 and cannot.
        QTest::newRow("plain") << 0 << false << false << false << 100;
        QTest::newRow("flipped, mirrored, contrast 40") << 0 << false << true << true << 40;
        QTest::newRow("contrast 160 flipped") << 0 << false << true << false << 160;
        QTest::newRow("lens") << 0 << true << false << false << 100;
        QTest::newRow("lens flipped and mirrored") << 0 << true << true << true << 100;
        // The remap levels as it reads.
        QTest::newRow("lens contrast 40 mirrored") << 0 << true << false << true << 40;
        // Beyond what the remap levels: a pass of its own first.
        QTest::newRow("lens contrast 1200 flipped") << 0 << true << true << false << 1200;
        QTest::newRow("odd size") << 1 << false << false << false << 100;
        QTest::newRow("odd size lens") << 1 << true << false << true << 40;
    }

    void halvedFramesAreTheFullFramesEveryOtherPixel()
    {
        QFETCH(int, device);
        StoppedCamera camera;
        QVERIFY(camera.start());
        SimulatedCaptureKit *kit = camera.kit;
        DeliveredFrames &frames = camera.frames;
        BrelvantaFrameGrabber &g = *camera.grabber;
        // The first repeat is thrown away: a frame still in work when the camera stopped might
        // otherwise be taken for the one to compare.
        g.deliverLastFrameAgain();
        frames.next();

        g.deliverLastFrameAgain();
        const DeliveredFrames::Frame whole = frames.next();
        QCOMPARE(whole.tag.reduction, 1);
        QVERIFY(!whole.tag.full);
        // The camera still hangs, so the halved frame is made from the same camera frame as the
        // whole one, and the two can be compared byte for byte.
        g.setLiveReduction(2);
        g.deliverLastFrameAgain();
        const DeliveredFrames::Frame half = frames.next();
        // Lets the device go before the checks below, since a failed check leaves the function at
        // once and the grabber would then be closed with a hanging device.
        kit->setStalled(device, false);

        if (device == 1) {
            QCOMPARE(half.tag.reduction, 1);
            QVERIFY(!half.tag.full);
            QVERIFY(half.bytes == whole.bytes);
            return;
        }
        QCOMPARE(half.tag.reduction, 2);
        QCOMPARE(half.size, whole.size / 2);
        QVERIFY(half.bytes == halved(whole.bytes, whole.size));
        QVERIFY(half.tag.full);
        QCOMPARE(QSize(half.tag.full->width(), half.tag.full->height()), whole.size);
        QVERIFY(rendered(*half.tag.full) == whole.bytes);
    }

    // While a recording takes the camera's frames, a frame shown at the
    // camera's size carries its camera frame too, and that frame, made red
    // first or blue first for the encoder, is the frame shown; it is handed
    // over as the camera gave it exactly where no step changes it.
    void keptCameraFramesAreTheFramesShown_data()
    {
        // The same rows serve both tests, so a row added there is run here as well.
        halvedFramesAreTheFullFramesEveryOtherPixel_data();
    }

    void keptCameraFramesAreTheFramesShown()
    {
        QFETCH(int, device);
        QFETCH(bool, lens);
        QFETCH(bool, vertical);
        QFETCH(bool, horizontal);
        QFETCH(int, contrast);
        StoppedCamera camera;
        QVERIFY(camera.start());
        SimulatedCaptureKit *kit = camera.kit;
        DeliveredFrames &frames = camera.frames;
        BrelvantaFrameGrabber &g = *camera.grabber;
        g.deliverLastFrameAgain();
        const DeliveredFrames::Frame plain = frames.next();
        // Without reduction and without a recording, a frame carries no full frame. This is the
        // state the next step changes.
        QVERIFY(!plain.tag.full);

        g.setCameraFramesKept(true);
        g.deliverLastFrameAgain();
        const DeliveredFrames::Frame kept = frames.next();
        kit->setStalled(device, false);
        QCOMPARE(kept.tag.reduction, 1);
        // Keeping the camera frame must not change the picture shown.
        QVERIFY(kept.bytes == plain.bytes);
        QVERIFY(kept.tag.full);
        QCOMPARE(QSize(kept.tag.full->width(), kept.tag.full->height()), kept.size);
        QVERIFY(rendered(*kept.tag.full) == kept.bytes);
        std::vector<uchar> blueFirst = kept.bytes;
        // Swaps the first and third byte of each pixel, which turns red first into blue first; the
        // middle byte stays.
        for (size_t i = 0; i + 2 < blueFirst.size(); i += 3)
            std::swap(blueFirst[i], blueFirst[i + 2]);
        std::vector<uchar> made(blueFirst.size());
        kept.tag.full->renderBlueFirst(made.data());
        QVERIFY(made == blueFirst);
        const uchar *asCaptured = kept.tag.full->blueFirstAsCaptured();
        // A direct pointer is expected just for the rows without lens correction, flips or a
        // change of contrast, which are "plain" and "odd size". In the other rows it must be null,
        // so that the encoder takes the rendered bytes.
        QCOMPARE(asCaptured != nullptr, !lens && !vertical && !horizontal && contrast == 100);
        if (asCaptured)
            QVERIFY(std::equal(blueFirst.begin(), blueFirst.end(), asCaptured));
    }

    // While a recording takes the camera's frames, every new frame of the
    // camera comes with its camera frame, but pictures for the view are made
    // at most every recordingPictureInterval (by the capture thread's own
    // stamps); a frame between comes for the recording alone and leaves the
    // buffer with the picture before. Kept no more, every frame is a picture.
    void whileRecordingPicturesArePaced()
    {
        TestEnvironment env;
        SimulatedCaptureScope scope(devices, cameras);
        CaptureKit::instance().setIdealFramerate(scopeCam, 200);
        struct Delivery
        {
            LiveFrameTag tag;
            std::vector<uchar> bytes;
        };
        // The mutex and the list are declared before the grabber, so they outlive it: the capture
        // thread goes on writing to them until the grabber is destroyed.
        std::mutex mutex;
        std::vector<Delivery> deliveries;
        auto grabber = makeGrabber();
        BrelvantaFrameGrabber &g = *grabber;
        connect(&g, &BrelvantaFrameGrabber::captureDone, &g, [&](uchar *frame) {
            Delivery d;
            d.tag = g.deliveredFrameTag();
            d.bytes.assign(frame, frame + size_t(64 * 48 * 3));
            std::lock_guard<std::mutex> lock(mutex);
            deliveries.push_back(std::move(d));
        }, Qt::DirectConnection);
        const auto count = [&] {
            std::lock_guard<std::mutex> lock(mutex);
            return deliveries.size();
        };
        g.initCamera(scopeCam);
        run(g);
        waitUntil([&] { return count() >= 1; });
        g.setCameraFramesKept(true);
        // Counted after the switch, so the frames from here on belong to the recording, except for
        // the first ones, which are skipped below.
        const size_t before = count();
        // At 200 frames a second this is about 300 ms, long enough for several pictures with
        // frames between them.
        waitUntil([&] { return count() >= before + 60; });
        g.setCameraFramesKept(false);
        std::vector<Delivery> seen;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // The checks work on a copy, so the capture thread is not held up by them and cannot
            // move the entries that lastPicture points to.
            seen = deliveries;
        }
        QVERIFY(seen.size() >= before + 60);
        // The first one or two may still come as the switch found them.
        const std::chrono::milliseconds interval = BrelvantaFrameGrabber::recordingPictureInterval(64 * 48);
        int pictures = 0, recordingOnly = 0;
        const Delivery *lastPicture = nullptr;
        for (size_t i = before + 2; i < seen.size(); ++i) {
            const Delivery &d = seen[i];
            QVERIFY(d.tag.full);
            QVERIFY(!d.tag.repeated);
            if (d.tag.recordingOnly) {
                ++recordingOnly;
                // Until the first picture in this range has been seen there is nothing to compare
                // with, so earlier frames are just counted.
                if (lastPicture) {
                    QVERIFY(d.bytes == lastPicture->bytes);
                    // The stamps are cut to whole milliseconds, so their difference can be almost
                    // 1 too large: times of 10.9 and 20.0 are 9.1 apart, but their stamps 10 and
                    // 20 differ by 10.
                    QVERIFY(d.tag.capturedAtMs - lastPicture->tag.capturedAtMs < interval.count() + 1);
                }
                continue;
            }
            if (lastPicture) {
                // Stamps in whole milliseconds of the times compared.
                QVERIFY2(d.tag.capturedAtMs - lastPicture->tag.capturedAtMs >= interval.count() - 1,
                         qPrintable(QString::number(d.tag.capturedAtMs - lastPicture->tag.capturedAtMs)));
                QVERIFY(rendered(*d.tag.full) == d.bytes);
            }
            ++pictures;
            lastPicture = &d;
        }
        QVERIFY(pictures >= 2);
        QVERIFY(recordingOnly >= 1);

        const size_t after = count();
        waitUntil([&] { return count() >= after + 5; });
        // Held to the end of the test and released before the grabber goes, because it is declared
        // later. Otherwise the capture thread could wait for the lock while the destructor waits
        // for the thread.
        std::lock_guard<std::mutex> lock(mutex);
        QVERIFY(deliveries.size() >= after + 5);
        // The first two frames may still have been in work when the keeping was switched off.
        for (size_t i = after + 2; i < deliveries.size(); ++i) {
            QVERIFY(!deliveries[i].tag.recordingOnly);
            QVERIFY(!deliveries[i].tag.full);
        }
    }

    // What a frame carries to be made at full size later is never written
    // into while it is held: not by the frames after it, nor by flips
    // folded into the maps or new maps fitted.
    void aHeldFullFrameKeepsItsCameraFrameAndMaps_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("frames") << "frames";
        QTest::newRow("mirror") << "mirror";
        QTest::newRow("vertical flip") << "flip";
        QTest::newRow("new maps") << "maps";
    }

    void aHeldFullFrameKeepsItsCameraFrameAndMaps()
    {
        QFETCH(QString, change);
        TestEnvironment env;
        SimulatedCaptureScope scope(devices, cameras);
        CaptureKit::instance().setIdealFramerate(scopeCam, 1000);
        DeliveredFrames frames;
        auto grabber = makeGrabber();
        BrelvantaFrameGrabber &g = *grabber;
        frames.watch(g);
        g.initCamera(scopeCam);
        cv::Mat x, y;
        slantedMaps(2.3f, x, y);
        QVERIFY(g.setLensCorrectionMaps(x, y));
        g.setLensCorrectionEnabled(true);
        g.setLiveReduction(2);
        run(g);
        // Holding this pointer keeps the full frame alive while the grabber goes on to later
        // frames.
        const std::shared_ptr<const LiveFullFrame> held = frames.next().tag.full;
        QVERIFY(held);
        const std::vector<uchar> before = rendered(*held);

        if (change == QLatin1String("mirror")) {
            g.setHorizontalFlip(true);
        } else if (change == QLatin1String("flip")) {
            g.setVerticalFlip(true);
        } else if (change == QLatin1String("maps")) {
            // The matrices keep their buffers, so this writes over the very maps handed in
            // earlier. The held frame must not change through that either.
            slantedMaps(-1.7f, x, y);
            QVERIFY(g.setLensCorrectionMaps(x, y));
        }
        const int seen = frames.count();
        // Eight more frames give the grabber time to come round to its buffers again, so that
        // writing into a held one would show.
        waitUntil([&] { return frames.count() >= seen + 8; });
        QVERIFY(frames.count() >= seen + 8);
        QVERIFY(frames.last().tag.full);
        QVERIFY(rendered(*held) == before);
    }

    void lensCorrectionRemapsWithMapsOfAnotherSize()
    {
        TestEnvironment env;
        SimulatedCaptureScope scope(devices, cameras);
        Live live = startLive();
        BrelvantaFrameGrabber &g = *live.grabber;
        g.initCamera(scopeCam);
        // A matrix of bytes with no second map is not a form of lens maps, and the call has to
        // refuse it by returning false.
        QVERIFY(!g.setLensCorrectionMaps(cv::Mat(4, 4, CV_8UC1, cv::Scalar(0)), cv::Mat()));

        // Maps of half the frame size that take every pixel from 8 pixels
        // further right (4 at half size), in the fixed-point form.
        cv::Mat x(24, 32, CV_32FC1), y(24, 32, CV_32FC1);
        for (int r = 0; r < 24; ++r)
            for (int c = 0; c < 32; ++c) {
                x.at<float>(r, c) = float(c + 4);
                y.at<float>(r, c) = float(r);
            }
        cv::Mat fixedXY, fixedFractions;
        // Whole positions go into the first matrix and the fractions into the second. This covers
        // the other form of maps the grabber accepts, beside the two float matrices used
        // elsewhere.
        cv::convertMaps(x, y, fixedXY, fixedFractions, CV_16SC2);
        QVERIFY(g.setLensCorrectionMaps(fixedXY, fixedFractions));
        g.setLensCorrectionEnabled(true);
        run(g);
        QVERIFY(live.frames->waitForCount(1, timeout));

        // Gradient: red x * 255 / 63, green y * 255 / 47, blue 96.
        QCOMPARE(rgb(live.frames->pixel(20, 12)), QStringLiteral("%1,%2,96").arg(28 * 255 / 63).arg(12 * 255 / 47));
        // This pixel would come from x = 71, beyond the last column 63, and such pixels are black.
        QCOMPARE(rgb(live.frames->pixel(63, 12)), QStringLiteral("0,0,0"));

        g.setLensCorrectionEnabled(false);
        // The frame in work may still be corrected; the one after it is not.
        const int seen = live.frames->count();
        QVERIFY(live.frames->waitForCount(seen + 2, timeout));
        QCOMPARE(rgb(live.frames->pixel(20, 12)), QStringLiteral("%1,%2,96").arg(20 * 255 / 63).arg(12 * 255 / 47));
    }

    void openingWritesTheDeviceKeys_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("frame");
        // The columns are the device index, the size asked for, whether the device keys are
        // written, and the name and frame size expected. An empty QSize asks for the default.
        QTest::newRow("default size") << scopeCam << QSize() << true << "Scope Cam" << QSize(64, 48);
        // A size given for this device is used but not stored, while the capillaroscope's row with
        // a given size expects it to be stored.
        QTest::newRow("given size, not stored") << scopeCam << QSize(32, 24) << false << "" << QSize(32, 24);
        QTest::newRow("HDMI 4K capture") << hdmi4k << QSize() << true << "USB Capture HDMI 4K+" << QSize(3840, 2160);
        // The device offers 3840 x 2160 but is opened at 1920 x 1080, unlike the 4K device in the
        // row above.
        QTest::newRow("HDMI capture at its fixed size") << hdmi << QSize() << true << "USB Capture HDMI+"
                                                        << QSize(1920, 1080);
        QTest::newRow("capillaroscope") << capillaroscope << QSize() << true << "Brelvanta QV" << QSize(2000, 1500);
        QTest::newRow("capillaroscope, given size") << capillaroscope << QSize(1920, 1080) << true << "Brelvanta QV"
                                                    << QSize(1920, 1080);
        // The list has four devices, so index 7 opens nothing: the frame size is 0 x 0 and no keys
        // appear.
        QTest::newRow("no device at that index") << 7 << QSize() << false << "" << QSize(0, 0);
    }

    void openingWritesTheDeviceKeys()
    {
        QFETCH(int, device);
        QFETCH(QSize, requested);
        QFETCH(bool, written);
        QFETCH(QString, name);
        QFETCH(QSize, frame);
        TestEnvironment env;
        SimulatedCaptureScope scope(devices, cameras);
        auto g = makeGrabber();
        // A default QSize is -1 x -1 and not valid, which selects the call without a size.
        if (requested.isValid())
            g->initCamera(device, requested.width(), requested.height());
        else
            g->initCamera(device);
        QCOMPARE(QSize(g->getFrameWidth(), g->getFrameHeight()), frame);
        // Opened after the camera, so that it reads what the opening stored.
        SettingsFile s;
        QCOMPARE(s.contains(QStringLiteral("Device/Device Name")), written);
        if (written) {
            QCOMPARE(s.value(QStringLiteral("Device/Device Name")).toString(), name);
            QCOMPARE(s.value(QStringLiteral("Device/Frame_Width")).toInt(), frame.width());
            QCOMPARE(s.value(QStringLiteral("Device/Frame_Height")).toInt(), frame.height());
        }
    }

    void openingAgainWhileTheCapillaroscopeIsOpenChangesNothing()
    {
        TestEnvironment env;
        SimulatedCaptureScope scope(devices, cameras);
        auto g = makeGrabber();
        g->initCamera(capillaroscope);
        QVERIFY(g->isCapillaroscopeOpen());
        // The first opening wrote this file. With it removed, any write by the second opening
        // would bring it back, which the last check would notice.
        QVERIFY(QFile::remove(env.settingsPath()));
        // Asks for a different device on purpose: the type, name and size below must still be
        // those of the open capillaroscope.
        g->initCamera(scopeCam);
        QCOMPARE(g->getCaptureType(), 1);
        QCOMPARE(g->getDeviceName(), QStringLiteral("Brelvanta QV"));
        QCOMPARE(QSize(g->getFrameWidth(), g->getFrameHeight()), QSize(2000, 1500));
        QVERIFY(!QFile::exists(env.settingsPath()));
    }
};

// As the class is declared in this .cpp file, its meta-object code is included right after the
// main function.
QTEST_MAIN(TestFrameGrabber)
#include "tst_framegrabber.moc"
