#include "SimulatedCaptureScope.h"
#include "TestEnvironment.h"
#include "ThreadSignalSpy.h"

#include "capture/BrelvantaFrameGrabber.h"
#include "capture/BrelvantaVideoHandler.h"
#include "imaging/UndistortionMapFile.h"
#include "platform/sdk/SimulatedSdkCamera.h"
#include "platform/sdk/SimulatedSdkCameras.h"
#include "platform/ThreadPriority.h"

#include <QDir>
#include <QPointer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>
#include <QTest>
#include <QtConcurrent>

#include <opencv2/core.hpp>

#include <atomic>
#include <memory>
#include <thread>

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

    // The map files are written below the window's priority, and so is what
    // that work starts; the maps a switch-on waits for are read and fitted
    // at the window's priority, and come while a write is still going on:
    // on a busy machine a lowered load took ten times its work, and one
    // queued behind a write waited for the whole write.
    void lensWorkYieldsToTheWindow()
    {
        TestEnvironment env;
        SimulatedCaptureScope devices(QStringLiteral("Scope Cam=64x48"), QString());
        QVERIFY(writeIdentityMapFile(64, 48));
        const int windowNice = ThreadPriority::currentNice();

        // A write on the lens thread, held until the switch-on is over.
        struct Write
        {
            QSemaphore started, done;
            std::atomic<int> nice{0}, helperNice{0};
        };
        const auto write = std::make_shared<Write>();
        BrelvantaVideoHandler::lensThread()->start([write] {
            write->nice = ThreadPriority::currentNice();
            std::thread([write] { write->helperNice = ThreadPriority::currentNice(); }).join();
            write->started.release();
            write->done.tryAcquire(1, 60000);
        });
        QVERIFY(write->started.tryAcquire(1, 20000));

        BrelvantaVideoHandler handler;
        QSignalSpy ready(&handler, &BrelvantaVideoHandler::lensCorrectionReady);
        int loaderNice = -100;
        handler.setLensMapLoader([&loaderNice](cv::Mat &a, cv::Mat &b) {
            loaderNice = ThreadPriority::currentNice();
            return UndistortionMapFile::read(a, b);
        });
        handler.initCamera(0);
        QVERIFY(handler.setLensCorrection(true));
        const bool came = ready.wait(20000);
        write->done.release();
        QVERIFY(came);
        QVERIFY(ready.at(0).at(0).toBool());

        QVERIFY2(write->nice >= ThreadPriority::backgroundNice, qPrintable(QString::number(write->nice)));
        QVERIFY2(write->helperNice >= ThreadPriority::backgroundNice,
                 qPrintable(QString::number(write->helperNice)));
        QCOMPARE(loaderNice, windowNice);
        QCOMPARE(ThreadPriority::currentNice(), windowNice);
        handler.stopCameraThread();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(TestVideoHandler)
#include "tst_videohandler.moc"
