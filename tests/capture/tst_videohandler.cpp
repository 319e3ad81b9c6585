#include "SimulatedCaptureScope.h"
#include "TestEnvironment.h"
#include "ThreadSignalSpy.h"

#include "capture/BrelvantaFrameGrabber.h"
#include "capture/BrelvantaVideoHandler.h"
#include "imaging/UndistortionMapFile.h"
#include "platform/sdk/SimulatedSdkCamera.h"
#include "platform/sdk/SimulatedSdkCameras.h"
#include "platform/capture/CaptureKit.h"
#include "platform/capture/CaptureTestPattern.h"
#include "platform/capture/FrameTransform.h"
#include "platform/capture/FrameWorkers.h"
#include "platform/capture/SimulatedCaptureKit.h"

#include <QDir>
#include <QPointer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>
#include <QTest>
#include <QtConcurrent>

#include <opencv2/core.hpp>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// A capture thread that ends only when the test lets it.
class StuckGrabber : public BrelvantaFrameGrabber
{
public:
    QSemaphore release;

protected:
    void run() override { release.acquire(); }
};

void identityMaps(int width, int height, cv::Mat &map1, cv::Mat &map2)
{
    map1.create(height, width, CV_32FC1);
    map2.create(height, width, CV_32FC1);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            map1.at<float>(y, x) = float(x);
            map2.at<float>(y, x) = float(y);
        }
    }
}

// The correction's map file holding maps that change nothing.
bool writeIdentityMapFile(int width, int height)
{
    cv::Mat map1, map2;
    identityMaps(width, height, map1, map2);
    return QDir().mkpath(UndistortionMapFile::folder()) && UndistortionMapFile::write(map1, map2, 1);
}

// Each frame the handler announces: the test pattern's counter and its tag,
// read as a receiver must, during the call.
class DeliveredFrames
{
public:
    struct Frame
    {
        std::uint32_t counter;
        LiveFrameTag tag;
    };

    explicit DeliveredFrames(BrelvantaVideoHandler &handler)
    {
        QObject::connect(&handler, &BrelvantaVideoHandler::updateVideoSignal, &handler,
                         [this, &handler](uchar *frame) {
                             const QSize size = handler.deliveredFrameSize();
                             const Frame f{CaptureTestPattern::readCounter(frame, size.width(), size.height()),
                                           handler.deliveredFrameTag()};
                             std::lock_guard<std::mutex> lock(m_mutex);
                             m_frames.push_back(f);
                             m_arrived.notify_all();
                         },
                         Qt::DirectConnection);
    }

    std::vector<Frame> frames() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_frames;
    }

    // Waits until a frame after the first `from` ones matches; its index, or -1.
    template <typename Match>
    int waitFor(size_t from, Match match, int timeoutMs = 20000) const
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        int found = -1;
        m_arrived.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
            for (size_t i = from; i < m_frames.size(); ++i) {
                if (match(m_frames[i])) {
                    found = int(i);
                    return true;
                }
            }
            return false;
        });
        return found;
    }

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_arrived;
    std::vector<Frame> m_frames;
};

} // namespace

class TestVideoHandler : public QObject
{
    Q_OBJECT

private slots:
    void startsOnceAndStopsCleanly()
    {
        TestEnvironment env;
        SimulatedCaptureScope devices(QStringLiteral("Scope Cam=64x48"), QString());
        auto *handler = new BrelvantaVideoHandler;
        QSignalSpy failure(handler, &BrelvantaVideoHandler::cameraClosingFailure);
        ThreadSignalSpy frames(handler, &BrelvantaVideoHandler::updateVideoSignal);
        handler->initCamera(0);
        QCOMPARE(handler->deviceIndex, 0);
        QCOMPARE(QSize(handler->getFrameWidth(), handler->getFrameHeight()), QSize(64, 48));
        handler->startTracking();
        handler->startTracking();
        QVERIFY(handler->isCapturing());
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 2, 10000);
        handler->stopTracking();
        QVERIFY(!handler->isCapturing());

        QPointer<BrelvantaFrameGrabber> grabber(handler->grabber());
        handler->stopCameraThread();
        handler->stopCameraThread();
        QVERIFY(!handler->adjustmentDialog);
        QCOMPARE(failure.count(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!grabber);
        delete handler;
    }

    // A thread that never ends is reported once and left alone: never
    // deleted (that would end the program) nor killed.
    void stuckThreadIsReportedOnce()
    {
        TestEnvironment env;
        auto *stuck = new StuckGrabber;
        QPointer<BrelvantaFrameGrabber> alive(stuck);
        {
            BrelvantaVideoHandler handler(stuck);
            handler.setStopTimings({1, 26});
            QSignalSpy failure(&handler, &BrelvantaVideoHandler::cameraClosingFailure);
            handler.startTracking();
            QVERIFY(stuck->isRunning());
            handler.stopCameraThread();
            QCOMPARE(failure.count(), 1);
            QVERIFY(stuck->isRunning());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(alive);
        stuck->release.release();
        QVERIFY(stuck->wait(10000));
        delete stuck;
    }

    // A frame that is being shown while the thread is stopped (a new
    // resolution) still gets the frame size: the grabber is let go only
    // once its thread has ended.
    void frameSizeHoldsForAFrameInFlightDuringTheStop()
    {
        TestEnvironment env;
        SimulatedCaptureScope devices(QStringLiteral("Scope Cam=64x48"), QString());
        auto *handler = new BrelvantaVideoHandler;
        std::atomic<bool> armed{false};
        std::atomic<int> sizeSeen{-1};
        QSemaphore inFrame;
        connect(
            handler, &BrelvantaVideoHandler::updateVideoSignal, handler,
            [&](uchar *) {
                if (!armed.exchange(false))
                    return;
                inFrame.release();
                // Until the stop has begun, and a little after: the moment the
                // size used to vanish.
                QTest::qWaitFor([&] { return !handler->isCapturing(); }, 5000);
                QTest::qWaitFor([&] { return handler->getFrameWidth() == 0; }, 300);
                sizeSeen = handler->getFrameWidth();
            },
            Qt::DirectConnection);
        handler->initCamera(0);
        handler->startTracking();
        armed = true;
        QVERIFY(inFrame.tryAcquire(1, 5000));
        handler->stopCameraThread();
        QCOMPARE(int(sizeSeen), 64);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete handler;
    }

    // The first-run properties reach the capillaroscope camera in this order.
    void firstRunPropertiesReachTheCamera()
    {
        TestEnvironment env;
        SimulatedCaptureScope devices(QStringLiteral("Brelvanta QV=2000x1500"), QStringLiteral("Brelvanta QV"));
        BrelvantaVideoHandler handler;
        handler.initCamera(0);
        QVERIFY(handler.grabber()->isCapillaroscopeOpen());
        const auto camera = SimulatedSdkCameras::find(QStringLiteral("Brelvanta QV"));
        camera->clearWriteLog();
        handler.initDeviceProperties(NVCDeviceDefaults{true, true, false, 6, 30, 160});
        QCOMPARE(camera->writeLog(),
                 (QStringList{"Exposure/Value=0.03 s", "Gain/Value=6", "Exposure/Auto Reference=160",
                              "White Balance/Auto=on", "Gain/Auto=off", "Exposure/Auto=on"}));
        handler.stopCameraThread();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void lensCorrection_data()
    {
        QTest::addColumn<bool>("mapFile");
        QTest::addColumn<bool>("emptyMap");
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("off without a map file") << false << false << false << true << false;
        QTest::newRow("on without a map file") << false << false << true << false << false;
        QTest::newRow("on with an empty map") << true << true << true << true << false;
        QTest::newRow("on with maps") << true << false << true << true << true;
    }
    void lensCorrection()
    {
        QFETCH(bool, mapFile);
        QFETCH(bool, emptyMap);
        QFETCH(bool, on);
        QFETCH(bool, accepted);
        QFETCH(bool, enabled);
        TestEnvironment env;
        SimulatedCaptureScope devices(QStringLiteral("Scope Cam=64x48"), QString());
        if (mapFile) {
            QVERIFY(QDir().mkpath(UndistortionMapFile::folder()));
            cv::Mat map1, map2;
            // Maps of another size are fitted to the frame.
            identityMaps(128, 96, map1, map2);
            if (emptyMap)
                map2 = cv::Mat();
            QVERIFY(UndistortionMapFile::write(map1, map2, 1));
        }
        BrelvantaVideoHandler handler;
        QSignalSpy ready(&handler, &BrelvantaVideoHandler::lensCorrectionReady);
        handler.initCamera(0);
        QCOMPARE(handler.setLensCorrection(on), accepted);
        // A switch-on that was accepted ends in one answer, read off this thread.
        if (on && accepted) {
            QVERIFY(ready.wait(20000));
            QCOMPARE(ready.size(), 1);
            QCOMPARE(ready.at(0).at(0).toBool(), enabled);
        } else {
            QVERIFY(!handler.isLensCorrectionLoading());
            QCOMPARE(ready.size(), 0);
        }
        QCOMPARE(handler.grabber()->isLensCorrectionEnabled(), enabled);
        handler.stopCameraThread();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A load overtaken by the user's next choice must not switch the
    // correction on with maps nobody asked for any more.
    void overtakenLoadIsDropped_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("answers");
        QTest::addColumn<int>("dropped");
        QTest::newRow("switched off") << "off" << false << 0 << 0;
        QTest::newRow("other resolution") << "resolution" << false << 0 << 1;
        QTest::newRow("off and on again") << "off, on" << true << 1 << 0;
    }
    void overtakenLoadIsDropped()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, enabled);
        QFETCH(int, answers);
        QFETCH(int, dropped);
        TestEnvironment env;
        SimulatedCaptureScope devices(QStringLiteral("Scope Cam=64x48"), QString());
        QVERIFY(writeIdentityMapFile(64, 48));

        BrelvantaVideoHandler handler;
        QSignalSpy ready(&handler, &BrelvantaVideoHandler::lensCorrectionReady);
        QSignalSpy drops(&handler, &BrelvantaVideoHandler::lensCorrectionDropped);
        // Every load waits at the gate until the test opens it.
        QSemaphore entered, gate;
        handler.setLensMapLoader([&entered, &gate](cv::Mat &a, cv::Mat &b) {
            entered.release();
            gate.acquire();
            return UndistortionMapFile::read(a, b);
        });
        handler.initCamera(0);
        QVERIFY(handler.setLensCorrection(true));
        QVERIFY(entered.tryAcquire(1, 20000));
        QVERIFY(handler.isLensCorrectionLoading());
        int loads = 1;
        if (meanwhile == "off") {
            QVERIFY(handler.setLensCorrection(false));
        } else if (meanwhile == "resolution") {
            handler.initCamera(0, 32, 24);
        } else {
            QVERIFY(handler.setLensCorrection(false));
            QVERIFY(handler.setLensCorrection(true));
            ++loads;
        }
        gate.release(loads);
        // The loads run on the lens load thread, not Qt's pool: a task queued
        // behind them there ends after them, however slowly they run.
        QtConcurrent::run(BrelvantaVideoHandler::lensLoadThread(), [] {}).waitForFinished();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QTRY_COMPARE(ready.size(), answers);
        QTRY_COMPARE(drops.size(), dropped);
        QTRY_COMPARE(handler.isLensCorrectionLoading(), false);
        QCOMPARE(handler.grabber()->isLensCorrectionEnabled(), enabled);
        handler.stopCameraThread();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A switch of the correction goes with the frame the camera gave last,
    // corrected anew (or not) at once, not with its next: with a camera that
    // holds its frame, the switched frame still comes, as a repeat of that
    // frame. With a camera running, a frame that has just come serves
    // instead. Either way no frame older than one before it is delivered.
    void switchGoesWithTheLastFrame_data()
    {
        QTest::addColumn<bool>("held");
        QTest::newRow("camera held") << true;
        QTest::newRow("camera running") << false;
    }
    void switchGoesWithTheLastFrame()
    {
        QFETCH(bool, held);
        TestEnvironment env;
        SimulatedCaptureScope devices(QStringLiteral("Scope Cam=64x48"), QString());
        QVERIFY(writeIdentityMapFile(64, 48));
        auto &kit = dynamic_cast<SimulatedCaptureKit &>(CaptureKit::instance());
        kit.setIdealFramerate(0, 100);

        BrelvantaVideoHandler handler;
        DeliveredFrames delivered(handler);
        QSignalSpy ready(&handler, &BrelvantaVideoHandler::lensCorrectionReady);
        handler.initCamera(0);
        BrelvantaFrameGrabber::Timings timings;
        timings.framePollMs = 1;
        // Held is not stalled here: nothing else may come.
        timings.stallMs = 600000;
        handler.grabber()->setTimings(timings);
        handler.startTracking();
        QVERIFY(delivered.waitFor(0, [](const auto &f) { return f.counter >= 3; }) >= 0);

        std::uint32_t last = 0;
        if (held) {
            kit.setStalled(0, true);
            QTRY_VERIFY_WITH_TIMEOUT(kit.isHanging(0), 20000);
            // Read aside: the kit's own buffer is the capture thread's.
            std::vector<uchar> held(64 * 48 * 3);
            FrameTransform upright;
            upright.turnRows = true;
            QVERIFY(kit.copyPixels(0, upright, held.data(), 64, 48));
            last = CaptureTestPattern::readCounter(held.data(), 64, 48);
            // Every frame the camera gave is through.
            QVERIFY(delivered.waitFor(0, [last](const auto &f) { return f.counter == last; }) >= 0);
        }
        for (const bool on : {true, false, true, false}) {
            const size_t before = delivered.frames().size();
            ready.clear();
            QVERIFY(handler.setLensCorrection(on));
            if (on) {
                QVERIFY(ready.wait(20000));
                QVERIFY(ready.at(0).at(0).toBool());
            }
            const int generation = handler.lensGeneration();
            QCOMPARE(generation > 0, on);
            const int switched = delivered.waitFor(before, [generation](const auto &f) {
                return f.tag.lensGeneration == generation;
            });
            QVERIFY2(switched >= 0, on ? "no corrected frame" : "no uncorrected frame");
            if (held) {
                // The camera's last frame, again, and nothing else.
                const std::vector<DeliveredFrames::Frame> frames = delivered.frames();
                QCOMPARE(int(frames.size()), switched + 1);
                QCOMPARE(frames[size_t(switched)].counter, last);
                QVERIFY(frames[size_t(switched)].tag.repeated);
            }
        }
        if (held) {
            const size_t before = delivered.frames().size();
            kit.setStalled(0, false);
            const int next = delivered.waitFor(before, [](const auto &) { return true; });
            QVERIFY(next >= 0);
            QVERIFY(delivered.frames()[size_t(next)].counter > last);
            QVERIFY(!delivered.frames()[size_t(next)].tag.repeated);
        }
        handler.stopCameraThread();
        const std::vector<DeliveredFrames::Frame> frames = delivered.frames();
        for (size_t i = 1; i < frames.size(); ++i) {
            QVERIFY2(frames[i].counter >= frames[i - 1].counter,
                     qPrintable(QStringLiteral("frame %1 after %2").arg(frames[i].counter).arg(frames[i - 1].counter)));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The maps a switch-on waits for are read and fitted on a thread of
    // their own, and come while a map file is still being written: one
    // queued behind a write waited for the whole write.
    void aSwitchOnDoesNotWaitForAMapWrite()
    {
        TestEnvironment env;
        SimulatedCaptureScope devices(QStringLiteral("Scope Cam=64x48"), QString());
        QVERIFY(writeIdentityMapFile(64, 48));

        // A write on the lens thread, held until the switch-on is over.
        struct Write
        {
            QSemaphore started, done;
        };
        const auto write = std::make_shared<Write>();
        BrelvantaVideoHandler::lensThread()->start([write] {
            write->started.release();
            write->done.tryAcquire(1, 60000);
        });
        QVERIFY(write->started.tryAcquire(1, 20000));

        BrelvantaVideoHandler handler;
        QSignalSpy ready(&handler, &BrelvantaVideoHandler::lensCorrectionReady);
        handler.initCamera(0);
        QVERIFY(handler.setLensCorrection(true));
        const bool came = ready.wait(20000);
        write->done.release();
        QVERIFY(came);
        QVERIFY(ready.at(0).at(0).toBool());
        handler.stopCameraThread();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A flip is folded into a switch-on's maps on the load thread alone: a
    // live frame corrected meanwhile would find the frame workers taken and
    // be corrected on the capture thread alone, eight times as long.
    void foldLeavesTheFrameWorkersToTheLiveFrame()
    {
        TestEnvironment env;
        SimulatedCaptureScope devices(QStringLiteral("Scope Cam=64x48"), QString());
        QVERIFY(writeIdentityMapFile(64, 48));
        BrelvantaVideoHandler handler;
        QSignalSpy ready(&handler, &BrelvantaVideoHandler::lensCorrectionReady);
        handler.initCamera(0);
        handler.grabber()->setHorizontalFlip(true);
        // Nothing else corrects a frame here: the camera is not started.
        const unsigned sharedBefore = FrameWorkers::shared().sharedRuns();
        QVERIFY(handler.setLensCorrection(true));
        QVERIFY(ready.wait(20000));
        QVERIFY(ready.at(0).at(0).toBool());
        QCOMPARE(FrameWorkers::shared().sharedRuns(), sharedBefore);
        handler.stopCameraThread();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Maps prepared after a calibration go to the capture thread from the
    // load thread, with this thread busy elsewhere (no events run here
    // until the corrected frame has come). A switch-off, another resolution
    // or the end of capture before the maps are ready wins: no frame of
    // them follows, and the grabber let go meanwhile is not touched.
    void preparedMapsHandedOverWithoutTheWindow_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("left alone") << "";
        QTest::newRow("switched off") << "off";
        QTest::newRow("other resolution") << "resolution";
        QTest::newRow("capture ended") << "stop";
    }
    void preparedMapsHandedOverWithoutTheWindow()
    {
        QFETCH(QString, meanwhile);
        TestEnvironment env;
        SimulatedCaptureScope devices(QStringLiteral("Scope Cam=64x48"), QString());
        QVERIFY(writeIdentityMapFile(64, 48));
        auto &kit = dynamic_cast<SimulatedCaptureKit &>(CaptureKit::instance());
        kit.setIdealFramerate(0, 100);

        BrelvantaVideoHandler handler;
        DeliveredFrames delivered(handler);
        QSignalSpy ready(&handler, &BrelvantaVideoHandler::lensCorrectionReady);
        QSemaphore entered, gate;
        handler.setLensMapLoader([&entered, &gate](cv::Mat &a, cv::Mat &b) {
            entered.release();
            gate.acquire();
            return UndistortionMapFile::read(a, b);
        });
        handler.initCamera(0);
        BrelvantaFrameGrabber::Timings timings;
        timings.framePollMs = 1;
        handler.grabber()->setTimings(timings);
        handler.startTracking();
        QVERIFY(delivered.waitFor(0, [](const auto &f) { return f.counter >= 3; }) >= 0);

        const QFuture<bool> made = QtConcurrent::run(BrelvantaVideoHandler::lensLoadThread(), [] { return true; });
        QFuture<bool> prepared = handler.prepareLensCorrection(made);
        QVERIFY(entered.tryAcquire(1, 20000));
        if (meanwhile == "off") {
            QVERIFY(handler.setLensCorrection(false));
        } else if (meanwhile == "resolution") {
            handler.initCamera(0, 32, 24);
        } else if (meanwhile == "stop") {
            handler.stopCameraThread();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const size_t before = delivered.frames().size();
        gate.release();
        prepared.waitForFinished();
        QVERIFY(prepared.result());
        const auto corrected = [](const DeliveredFrames::Frame &f) { return f.tag.lensGeneration > 0; };
        if (meanwhile.isEmpty()) {
            const int first = delivered.waitFor(before, corrected);
            QVERIFY2(first >= 0, "no corrected frame without the window");
            QVERIFY(handler.grabber()->isLensCorrectionEnabled());
            // The window's switch-on then only takes note, at once.
            QVERIFY(handler.setLensCorrection(true));
            QCOMPARE(ready.size(), 1);
            QVERIFY(ready.at(0).at(0).toBool());
            QCOMPARE(handler.lensGeneration(), delivered.frames()[size_t(first)].tag.lensGeneration);
        } else if (meanwhile != "stop") {
            const std::uint32_t last = delivered.frames().back().counter;
            QVERIFY(delivered.waitFor(before, [last](const auto &f) { return f.counter > last + 3; }) >= 0);
            QVERIFY(!handler.grabber()->isLensCorrectionEnabled());
            QVERIFY(!handler.isLensCorrectionLoading());
        }
        if (handler.grabber())
            handler.stopCameraThread();
        const std::vector<DeliveredFrames::Frame> frames = delivered.frames();
        for (size_t i = before; i < frames.size(); ++i)
            QCOMPARE(corrected(frames[i]), meanwhile.isEmpty() && i >= size_t(delivered.waitFor(before, corrected, 0)));
        for (size_t i = 1; i < frames.size(); ++i)
            QVERIFY(frames[i].counter >= frames[i - 1].counter);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(TestVideoHandler)
#include "tst_videohandler.moc"
