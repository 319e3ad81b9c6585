#include "capture/BrelvantaVideoHandler.h"

#include "capture/BrelvantaFrameGrabber.h"
#include "capture/CaptureLog.h"
#include "imaging/UndistortionMapFile.h"
#include "platform/BackgroundJobs.h"

#include <QDebug>
#include <QFutureWatcher>
#include <QIcon>
#include <QPointer>
#include <QScopeGuard>

// The maps of the last load, as given to it.
struct BrelvantaVideoHandler::LensMapsGiven
{
    QMutex mutex;
    LiveLensCorrectionMaps maps;
};

namespace {
// The maps of one switch-on, fitted to the frame size on the worker.
struct LoadedLens
{
    LiveLensCorrectionMaps maps;
    bool ok = false;
};

LoadedLens loadLens(const BrelvantaVideoHandler::LensMapLoader &loader,
                    const std::shared_ptr<BrelvantaVideoHandler::LensMapsGiven> &given, int width, int height,
                    bool mirrored, bool turned)
{
    LoadedLens loaded;
    {
        // The same maps as the last switch-on's, kept in memory, are taken
        // without a second look: the switch-on waits for every step here.
        QMutexLocker lock(&given->mutex);
        loaded.maps = given->maps;
    }
    cv::Mat map1, map2;
    // Folded in here, not in the capture thread's first corrected frame,
    // and on this thread alone: the frame being corrected meanwhile keeps
    // the workers.
    loaded.maps.setFoldOnWorkers(false);
    loaded.maps.setSourceFlips(mirrored, turned);
    loaded.ok = loader(map1, map2) && loaded.maps.assign(map1, map2, width, height);
    loaded.maps.setFoldOnWorkers(true);
    if (loaded.ok) {
        LiveLensCorrectionMaps kept = loaded.maps.given();
        QMutexLocker lock(&given->mutex);
        // The ones held before go after the lock.
        std::swap(given->maps, kept);
    }
    return loaded;
}
} // namespace

// One preparation of a switch-on's maps, from the window's thread to the
// load thread, which hands them over.
struct BrelvantaVideoHandler::PreparedLens
{
    std::atomic<int> running{0};
    QMutex mutex;
    // Under mutex. While wanted, the grabber is there and the maps may go to
    // it: the window's thread clears it before any switch, another camera or
    // letting the grabber go, so each of those comes after a hand-over.
    bool wanted = false;
    BrelvantaFrameGrabber *grabber = nullptr;
    bool done = false;
    bool ok = false;
    int generation = 0; // of the maps handed over, 0 when none were
    LiveLensCorrectionMaps maps;
};

BrelvantaVideoHandler::BrelvantaVideoHandler(BrelvantaFrameGrabber *grabber)
    : QObject(nullptr)
    , frameGrabber(grabber ? grabber : new BrelvantaFrameGrabber)
    , deliveringGrabber(frameGrabber)
    , preparedLens(std::make_shared<PreparedLens>())
    , lensMapsGiven(std::make_shared<LensMapsGiven>())
{
    qCDebug(lcCapture) << "BrelvantaVideoHandler::BrelvantaVideoHandler";
    qCDebug(lcCapture) << "Started the capture thread";
    // Direct: receivers copy the frame on the thread that wrote it.
    connect(frameGrabber, &BrelvantaFrameGrabber::captureDone, this, &BrelvantaVideoHandler::updateVideoSignal,
            Qt::DirectConnection);
    connect(frameGrabber, &BrelvantaFrameGrabber::snapImage, this, &BrelvantaVideoHandler::notifyMainWindow);
    connect(frameGrabber, &BrelvantaFrameGrabber::cameraSignalFailed, this,
            &BrelvantaVideoHandler::cameraSignalFailed);
    connect(frameGrabber, &BrelvantaFrameGrabber::cameraStalled, this, &BrelvantaVideoHandler::cameraStalled);
    createAdjustmentDialog();
    // Switching the lens correction on then finds the maps in memory.
    UndistortionMapFile::preload();
}

BrelvantaVideoHandler::~BrelvantaVideoHandler()
{
    // An owner that skipped the stop must not leave a thread feeding a
    // handler that is gone.
    if (!threadStopped)
        stopCameraThread();
    qCDebug(lcCapture) << "BrelvantaVideoHandler::~BrelvantaVideoHandler";
}

void BrelvantaVideoHandler::initCamera(int index)
{
    qCDebug(lcCapture) << "BrelvantaVideoHandler::initCamera" << index;
    dropLensLoad();
    frameGrabber->initCamera(index);
    deviceIndex = index;
}

void BrelvantaVideoHandler::initCamera(int index, int width, int height)
{
    qCDebug(lcCapture) << "BrelvantaVideoHandler::initCamera" << index << width << height;
    dropLensLoad();
    frameGrabber->initCamera(index, width, height);
    deviceIndex = index;
}

BrelvantaFrameGrabber *BrelvantaVideoHandler::grabber() const
{
    QMutexLocker lock(&grabberMutex);
    return frameGrabber;
}

int BrelvantaVideoHandler::getFrameWidth() const
{
    QMutexLocker lock(&grabberMutex);
    return frameGrabber ? frameGrabber->getFrameWidth() : 0;
}

int BrelvantaVideoHandler::getFrameHeight() const
{
    QMutexLocker lock(&grabberMutex);
    return frameGrabber ? frameGrabber->getFrameHeight() : 0;
}

QSize BrelvantaVideoHandler::deliveredFrameSize() const
{
    return deliveringGrabber->deliveredFrameSize();
}

LiveFrameTag BrelvantaVideoHandler::deliveredFrameTag() const
{
    return deliveringGrabber->deliveredFrameTag();
}

void BrelvantaVideoHandler::setLiveReduction(int reduction)
{
    QMutexLocker lock(&grabberMutex);
    if (frameGrabber)
        frameGrabber->setLiveReduction(reduction);
}

void BrelvantaVideoHandler::setCameraFramesKept(bool on)
{
    QMutexLocker lock(&grabberMutex);
    if (frameGrabber)
        frameGrabber->setCameraFramesKept(on);
}

void BrelvantaVideoHandler::waitForFrameDelivery()
{
    if (frameGrabber)
        frameGrabber->waitForFrameDelivery();
}

bool BrelvantaVideoHandler::isCapturing() const
{
    QMutexLocker lock(&grabberMutex);
    return frameGrabber && frameGrabber->isCapturing();
}

void BrelvantaVideoHandler::startTracking()
{
    if (!frameGrabber)
        return;
    if (!frameGrabber->isRunning())
        BackgroundJobs::start("live capture", frameGrabber, [grabber = frameGrabber] { grabber->stopThread(); },
                              QThread::currentThread()->priority());
    frameGrabber->startCapture();
    qCDebug(lcCapture) << "About to start the capture thread";
}

void BrelvantaVideoHandler::stopTracking()
{
    if (adjustmentDialog)
        adjustmentDialog->hide();
    if (frameGrabber)
        frameGrabber->stopCapture();
}

void BrelvantaVideoHandler::notifyMainWindow()
{
    qCDebug(lcCapture) << "Snap Image from CaptureController";
    emit snapImage();
}

void BrelvantaVideoHandler::stopCameraThread()
{
    qCDebug(lcCapture) << "BrelvantaVideoHandler::stopCameraThread";
    if (threadStopped || !frameGrabber)
        return;
    threadStopped = true;
    dropLensLoad();
    stopTracking();
    frameGrabber->stopThread();
    deleteAdjustmentDialog();

    // The thread ends (or is cut off from this handler) before the grabber
    // is let go: its frames ask this handler for the frame size.
    BrelvantaFrameGrabber *grabber = frameGrabber;
    int attempt = 0;
    while (grabber->isRunning()) {
        qCDebug(lcCapture) << "BrelvantaVideoHandler::stopCameraThread" << "Still running";
        grabber->stopThread();
        grabber->wait(ulong(stopTimings.attemptWaitMs));
        if (++attempt >= stopTimings.attempts && grabber->isRunning()) {
            // Deleting a running thread would end the program, and ending it
            // by force could leave its locks held: it stays for the restart.
            qCWarning(lcCapture) << "BrelvantaVideoHandler: the capture thread does not stop";
            disconnect(grabber, nullptr, this, nullptr);
            {
                QMutexLocker lock(&grabberMutex);
                frameGrabber = nullptr;
            }
            emit cameraClosingFailure();
            return;
        }
    }
    {
        QMutexLocker lock(&grabberMutex);
        frameGrabber = nullptr;
    }
    grabber->deleteLater();
    qCDebug(lcCapture) << "END";
}

bool BrelvantaVideoHandler::setLensCorrection(bool on)
{
    if (!frameGrabber)
        return false;
    // Whatever is loading was asked for before this.
    ++lensRequest;
    lensLoading = false;
    std::shared_ptr<PreparedLens> prepared = takePreparedLens();
    const auto release = qScopeGuard([&prepared] { releaseElsewhere(std::move(prepared)); });
    if (!on) {
        lensGenerationOn = 0;
        if (frameGrabber->isLensCorrectionEnabled()) {
            frameGrabber->setLensCorrectionEnabled(false);
            frameGrabber->deliverLastFrameAgain();
        }
        return true;
    }
    {
        // The maps of the calibration just made, already handed over from
        // the load thread, or refused there.
        QMutexLocker lock(&prepared->mutex);
        if (prepared->done && (!prepared->ok || prepared->generation > 0)) {
            const bool corrected = prepared->ok;
            if (corrected)
                lensGenerationOn = prepared->generation;
            lock.unlock();
            qCDebug(lcCapture) << "BrelvantaVideoHandler: lens correction maps" << (corrected ? "in use" : "refused");
            if (corrected)
                emit lensCorrectionReady(true);
            return corrected;
        }
    }
    const int width = frameGrabber->getFrameWidth(), height = frameGrabber->getFrameHeight();
    bool mirrored = false, turned = false;
    frameGrabber->lensSourceFlips(mirrored, turned);
    // The maps just made may still be on their way to the file.
    if (!UndistortionMapFile::available())
        return false;
    const int request = lensRequest;
    const LensMapLoader loader = currentLensMapLoader();
    auto *watcher = new QFutureWatcher<LoadedLens>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, request, width, height] {
        watcher->deleteLater();
        if (request != lensRequest)
            return;
        lensLoading = false;
        // The capture thread takes the maps before its next frame: nothing
        // here waits for a frame in progress.
        const LoadedLens loaded = watcher->result();
        const bool fits = loaded.ok && frameGrabber && frameGrabber->getFrameWidth() == width
                          && frameGrabber->getFrameHeight() == height;
        const bool corrected = fits && handOverLens(loaded.maps) > 0;
        qCDebug(lcCapture) << "BrelvantaVideoHandler: lens correction maps" << (corrected ? "in use" : "refused");
        emit lensCorrectionReady(corrected);
    });
    lensLoading = true;
    watcher->setFuture(BackgroundJobs::withoutStop(
        "lens maps read",
        [loader, given = lensMapsGiven, width, height, mirrored, turned] {
            return loadLens(loader, given, width, height, mirrored, turned);
        },
        lensLoadThread()));
    return true;
}

QFuture<bool> BrelvantaVideoHandler::prepareLensCorrection(const QFuture<bool> &made)
{
    forgetPreparedLens();
    if (!frameGrabber)
        return made;
    const int width = frameGrabber->getFrameWidth(), height = frameGrabber->getFrameHeight();
    bool mirrored = false, turned = false;
    frameGrabber->lensSourceFlips(mirrored, turned);
    const LensMapLoader loader = currentLensMapLoader();
    std::shared_ptr<PreparedLens> prepared = preparedLens;
    {
        QMutexLocker lock(&prepared->mutex);
        prepared->wanted = true;
        prepared->grabber = frameGrabber;
    }
    ++prepared->running;
    return BackgroundJobs::withoutStop("lens maps read", [made, prepared, loader, given = lensMapsGiven, width,
                                                          height, mirrored, turned] {
        // Asked for after made on the one load thread: it is through by now.
        QFuture<bool> waited = made;
        waited.waitForFinished();
        const bool ok = waited.resultCount() > 0 && waited.result();
        if (ok) {
            LoadedLens loaded = loadLens(loader, given, width, height, mirrored, turned);
            QMutexLocker lock(&prepared->mutex);
            prepared->ok = loaded.ok;
            prepared->maps = std::move(loaded.maps);
            // Handed over and the capture thread woken from here: the
            // window's thread, still showing the notice or painting the live
            // picture, would hold them back for milliseconds.
            if (prepared->ok && prepared->wanted)
                prepared->generation = handOverLens(prepared->grabber, prepared->maps);
            prepared->done = true;
        }
        --prepared->running;
        return ok;
    }, lensLoadThread());
}

bool BrelvantaVideoHandler::isLensCorrectionLoading() const
{
    if (lensLoading)
        return true;
    // Prepared maps count as loading until the window takes them.
    QMutexLocker lock(&preparedLens->mutex);
    return preparedLens->wanted && (preparedLens->running > 0 || preparedLens->done);
}

int BrelvantaVideoHandler::handOverLens(const LiveLensCorrectionMaps &maps)
{
    const int generation = handOverLens(frameGrabber, maps);
    if (generation > 0)
        lensGenerationOn = generation;
    return generation;
}

int BrelvantaVideoHandler::handOverLens(BrelvantaFrameGrabber *grabber, const LiveLensCorrectionMaps &maps)
{
    const int generation = grabber->installLensCorrectionMaps(maps);
    if (generation == 0)
        return 0;
    grabber->setLensCorrectionEnabled(true);
    // The maps go with the frame the camera gave last, not with its next.
    grabber->deliverLastFrameAgain();
    return generation;
}

BrelvantaVideoHandler::LensMapLoader BrelvantaVideoHandler::currentLensMapLoader() const
{
    if (lensMapLoader)
        return lensMapLoader;
    return [](cv::Mat &map1, cv::Mat &map2) { return UndistortionMapFile::read(map1, map2); };
}

std::shared_ptr<BrelvantaVideoHandler::PreparedLens> BrelvantaVideoHandler::takePreparedLens()
{
    std::shared_ptr<PreparedLens> prepared = std::exchange(preparedLens, std::make_shared<PreparedLens>());
    QMutexLocker lock(&prepared->mutex);
    prepared->wanted = false;
    return prepared;
}

void BrelvantaVideoHandler::forgetPreparedLens()
{
    releaseElsewhere(takePreparedLens());
}

void BrelvantaVideoHandler::releaseElsewhere(std::shared_ptr<PreparedLens> prepared)
{
    // Maps never handed over may be megabytes of their own to unmap: not
    // on the window's thread.
    if (prepared.use_count() == 1 && prepared->done && prepared->generation == 0)
        BackgroundJobs::withoutStop("memory let go", [prepared = std::move(prepared)] {});
}

void BrelvantaVideoHandler::setLensMapLoader(LensMapLoader loader)
{
    lensMapLoader = std::move(loader);
}

QThreadPool *BrelvantaVideoHandler::lensLoadThread()
{
    // The application's child: it waits for its work when the program ends.
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(1);
    }
    return pool;
}

QThreadPool *BrelvantaVideoHandler::lensThread()
{
    // The application's child: it waits for its work when the program ends.
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(1);
    }
    return pool;
}

void BrelvantaVideoHandler::dropLensLoad()
{
    ++lensRequest;
    forgetPreparedLens();
    if (!lensLoading)
        return;
    lensLoading = false;
    emit lensCorrectionDropped();
}

void BrelvantaVideoHandler::initDeviceProperties(NVCDeviceDefaults d)
{
    if (!frameGrabber)
        return;
    frameGrabber->setTimeValue(d.exposureTimeMs);
    frameGrabber->setGainValue(d.gain);
    frameGrabber->setAETargetValue(d.exposureTarget);
    frameGrabber->setWBMode(d.whiteBalanceAuto);
    frameGrabber->setAutoGain(d.gainAuto);
    frameGrabber->setAEMode(d.exposureAuto);
}

void BrelvantaVideoHandler::setAdjustmentContrast(int value)
{
    if (adjustmentDialog)
        adjustmentDialog->setContrast(value);
}

void BrelvantaVideoHandler::videoPin()
{
    qCDebug(lcCapture) << "BrelvantaVideoHandler::videoPin";
}

void BrelvantaVideoHandler::showAdjustment(const QString &mode)
{
    qCDebug(lcCapture) << "BrelvantaVideoView Show Adjustment" << mode;
    if (adjustmentDialog)
        adjustmentDialog->runDialog();
}

void BrelvantaVideoHandler::loadAdjustmentMode(const QString &mode)
{
    if (adjustmentDialog)
        adjustmentDialog->setContrast(mode);
    loadFlipMode(mode);
}

void BrelvantaVideoHandler::loadFlipMode(const QString &mode)
{
    if (adjustmentDialog)
        adjustmentDialog->setFlip(mode);
}

void BrelvantaVideoHandler::createAdjustmentDialog()
{
    adjustmentDialog = new ContrastAdjustmentVideo(frameGrabber, nullptr);
    adjustmentDialog->setWindowFlags(Qt::WindowStaysOnTopHint);
    adjustmentDialog->setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
}

void BrelvantaVideoHandler::deleteAdjustmentDialog()
{
    if (!adjustmentDialog)
        return;
    adjustmentDialog->accept();
    delete adjustmentDialog;
    adjustmentDialog = nullptr;
}
