#include "capture/BrelvantaVideoView.h"

#include "capture/BrelvantaLiveScene.h"
#include "capture/BrelvantaVideoWrite.h"
#include "capture/CaptureLog.h"
#include "platform/StartupTrace.h"
#include "platform/capture/FrameMemory.h"
#include "platform/capture/FrameWorkers.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPixmap>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VIDEO_VIEW_X86 1
#endif

namespace {

// A new frame-sized picture, its memory not yet touched: in huge pages
// where the system gives them (the first frames of a 4K camera otherwise
// wait for thousands of page faults).
QImage frameImage(const QSize &size, QImage::Format format)
{
    QImage image(size, format);
    if (!image.isNull())
        FrameMemory::adviseHugePages(image.bits(), size_t(image.sizeInBytes()));
    return image;
}

// Red, green, blue bytes to the 0xffRRGGBB words of RGB32 (blue first in
// memory), on the calling thread alone.
void rgbRowToRgb32(const uchar *src, uchar *dst, int count)
{
    auto *words = reinterpret_cast<quint32 *>(dst);
    for (int x = 0; x < count; ++x, src += 3)
        words[x] = 0xff000000u | quint32(src[0]) << 16 | quint32(src[1]) << 8 | quint32(src[2]);
}

#ifdef VIDEO_VIEW_X86
__attribute__((target("ssse3"))) void rgbRowToRgb32Ssse3(const uchar *src, uchar *dst, int count)
{
    const __m128i order = _mm_setr_epi8(2, 1, 0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1);
    const __m128i alpha = _mm_set1_epi32(int(0xff000000u));
    int x = 0;
    // Four pixels from each 16-byte load: the last four bytes of it are the next pixels'.
    for (; 3 * x + 16 <= 3 * count; x += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + 3 * x));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + 4 * x), _mm_or_si128(_mm_shuffle_epi8(pixels, order), alpha));
    }
    rgbRowToRgb32(src + 3 * x, dst + 4 * x, count - x);
}
#endif

qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Rows of width * 3 bytes into the rows of an RGB32 picture of the same size.
void rgbToRgb32(const uchar *frame, QImage &target)
{
#ifdef VIDEO_VIEW_X86
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    const auto row = ssse3 ? rgbRowToRgb32Ssse3 : rgbRowToRgb32;
#else
    const auto row = rgbRowToRgb32;
#endif
    const int width = target.width();
    const size_t rowBytes = size_t(width) * 3;
    // On the live frame's workers, not OpenCV's threads: those are shared
    // with the capture and the lens work, and a caller waited its turn for
    // them (up to 300 ms for one 4K frame on a busy machine).
    FrameWorkers::shared().run(target.height(), 32, [&](int firstRow, int lastRow) {
        for (int y = firstRow; y < lastRow; ++y)
            row(frame + size_t(y) * rowBytes, target.scanLine(y), width);
    });
}

} // namespace

BrelvantaVideoView::BrelvantaVideoView(BrelvantaLiveScene *scene)
    : BrelvantaViewHandler(scene)
    , liveScene(scene)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Precise, so that a second holds at most 1000 / 15 display ticks.
    displayTimer.setTimerType(Qt::PreciseTimer);
    fpsTimer.setTimerType(Qt::PreciseTimer);
    connect(&displayTimer, &QTimer::timeout, this, &BrelvantaVideoView::showNextFrame);
    displayTimer.start(displayIntervalMs);
    connect(&fpsTimer, &QTimer::timeout, this, &BrelvantaVideoView::printFps);
    fpsTimer.start(fpsIntervalMs);
    recordingStopTimer.setSingleShot(true);
    connect(&recordingStopTimer, &QTimer::timeout, this, &BrelvantaVideoView::stopRecording);
}

BrelvantaVideoView::~BrelvantaVideoView()
{
    displayTimer.stop();
    fpsTimer.stop();
    recordingStopTimer.stop();
    {
        QMutexLocker lock(&mutex);
        recording = false;
        pendingFrame = QImage();
        spareFrames.clear();
    }
    // Their destructors wait for the frame being encoded and finish the files.
    delete videoWriter;
    qDeleteAll(closingWriters);
}

void BrelvantaVideoView::updateFrame(uchar *frame, int width, int height, LiveFrameTag tag)
{
    if (!frame || width <= 0 || height <= 0)
        return;
    // A frame made smaller comes with what makes it whole, or not at all.
    if (tag.reduction != 1 && (tag.reduction < 1 || !tag.full))
        return;
    width /= tag.reduction;
    height /= tag.reduction;
    if (width <= 0 || height <= 0)
        return;
    // The frame's capture time for a recording: when the device delivered
    // it, else now, before the copy, whose time grows with the frame.
    const qint64 steadyNow = captureClock ? captureClock() : steadyMs();
    const qint64 sinceCaptured = tag.capturedAtMs > 0 ? std::max<qint64>(0, steadyNow - tag.capturedAtMs) : 0;
    const qint64 arrivedAtMs = (recordingClock ? recordingClock() : steadyNow) - sinceCaptured;
    if (tag.recordingOnly) {
        // No picture: the camera's frame for the recording alone. It counts
        // in the rate as a frame shown would, so that the next recording
        // takes the camera's rate, not the paced picture's.
        if (!tag.full || tag.repeated)
            return;
        QMutexLocker lock(&mutex);
        if (displaying)
            ++displayedFrames;
        if (recording && videoWriter)
            videoWriter->offerFrame(tag.full, arrivedAtMs);
        return;
    }
    QImage copy;
    {
        QMutexLocker lock(&mutex);
        if (!spareFrames.isEmpty())
            copy = spareFrames.takeLast();
    }
    // The copy is made outside the lock, so the GUI thread never waits for
    // it, and converted for the display as it is made: on the GUI thread the
    // conversion was the longest step between a frame's arrival and its paint.
    if (copy.width() != width || copy.height() != height || !copy.isDetached())
        copy = frameImage(QSize(width, height), QImage::Format_RGB32);
    if (copy.isNull())
        return;
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "RGB32 words are read as blue, green, red, alpha bytes");
    rgbToRgb32(frame, copy);

    static std::atomic<bool> traced{false};
    if (!traced.exchange(true))
        qCDebug(startupTrace) << "live frame copied";
    QMutexLocker lock(&mutex);
    // The first frame of a switched lens correction is shown now, not at
    // the display's next tick: the user waits for it.
    if (tag.lensGeneration != arrivedLensGeneration) {
        arrivedLensGeneration = tag.lensGeneration;
        // Ahead of the window's work already waiting (the end of the
        // calibration, its notice hidden, the paint of the frame before).
        QCoreApplication::postEvent(this, new QEvent(switchedFrameEvent()), Qt::HighEventPriority);
    }
    // A repeat that takes the place of its camera frame not yet shown is
    // that frame, counted once.
    tag.repeated = tag.repeated && pendingFrame.isNull();
    const bool unshownDropped = !pendingFrame.isNull();
    std::swap(pendingFrame, copy);
    pendingTag = tag;
    // An older frame not yet shown is dropped; its memory serves the next copy.
    keepSpare(std::move(copy));
    // The recording places frames by their arrival: a repeat would stand in
    // the place of a camera frame. It takes the camera's own frame where one
    // came with this one (a frame shown smaller always has it): the encoder
    // reads it as it is, or it is made with the capture thread's steps on the
    // recorder's thread, so that the view keeps its size and leaves the
    // cores to the encoder.
    if (!tag.repeated && recording && videoWriter) {
        if (tag.full) {
            videoWriter->offerFrame(tag.full, arrivedAtMs);
        } else {
            QImage released;
            videoWriter->offerFrame(pendingFrame, &released, arrivedAtMs);
            keepSpare(std::move(released));
        }
    }
    // A frame shown at the camera's size needs nothing to be made whole:
    // its camera frame is let go.
    if (pendingTag.reduction == 1)
        pendingTag.full.reset();
    lock.unlock();
    // Read from outside: the frames made for nothing while the window is behind.
    qCDebug(paintTrace) << (unshownDropped ? "live frame made, one unshown dropped" : "live frame made");
}

bool BrelvantaVideoView::hasPendingFrame()
{
    QMutexLocker lock(&mutex);
    return !pendingFrame.isNull();
}

void BrelvantaVideoView::doUpdate()
{
    QImage frame;
    LiveFrameTag tag;
    {
        QMutexLocker lock(&mutex);
        if (pendingFrame.isNull())
            return;
        frame = std::move(pendingFrame);
        pendingFrame = QImage();
        tag = pendingTag;
    }
    showFrame(std::move(frame), tag.reduction);
    if (tag.lensGeneration > 0 && tag.lensGeneration != shownTag.lensGeneration)
        qCDebug(lcCapture) << "live view shows a frame of lens maps" << tag.lensGeneration
                           << (tag.repeated ? "(the camera's last frame again)" : "(a new frame)");
    shownTag = tag;
    if (!tag.repeated)
        ++displayedFrames;
}

void BrelvantaVideoView::showNextFrame()
{
    updateLiveReduction();
    if (!hasPendingFrame())
        return;
    doUpdate();
    // Painted now, not at the event loop's next turn: a click in between
    // (a switch of the lens correction) left that paint to come after it,
    // and the corrected frame due a few milliseconds later waited for it.
    QCoreApplication::sendPostedEvents(scene(), QEvent::MetaCall);
}

QEvent::Type BrelvantaVideoView::switchedFrameEvent()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

bool BrelvantaVideoView::event(QEvent *event)
{
    if (event->type() != switchedFrameEvent())
        return BrelvantaViewHandler::event(event);
    showSwitchedFrame();
    return true;
}

void BrelvantaVideoView::showArrivedSwitchedFrame()
{
    QCoreApplication::sendPostedEvents(this, switchedFrameEvent());
}

void BrelvantaVideoView::showSwitchedFrame()
{
    if (!isDisplaying())
        return;
    doUpdate();
    // The scene's posted update now, which paints the view: on a busy
    // window it waited its turn behind the other events.
    QCoreApplication::sendPostedEvents(scene(), QEvent::MetaCall);
}

void BrelvantaVideoView::keepSpare(QImage &&frame)
{
    if (frame.isNull() || !frame.isDetached() || spareFrames.size() >= maxSpareFrames)
        return;
    if (!spareFrames.isEmpty() && spareFrames.first().size() != frame.size())
        spareFrames.clear();
    spareFrames.append(std::move(frame));
}

void BrelvantaVideoView::showFrame(QImage &&frame, int reduction)
{
    // The pixmap on display shares the frame's memory: no copy. The scene
    // lets go of the last pixmap first, so that the frame shown before is
    // free again for the next copies, unless someone took a picture of it
    // (a frozen picture): that picture keeps it.
    liveScene->setFramePixmap(QPixmap(), reduction);
    QImage previous = std::exchange(shownFrame, std::move(frame));
    liveScene->setFramePixmap(QPixmap::fromImage(shownFrame), reduction);
    {
        QMutexLocker lock(&mutex);
        keepSpare(std::move(previous));
    }
    static bool traced = false;
    if (!traced)
        qCDebug(startupTrace) << "live frame shown";
    traced = true;
}

void BrelvantaVideoView::printFps()
{
    measuredFps = displayedFrames.exchange(0);
}

void BrelvantaVideoView::clearFrame()
{
    QMutexLocker lock(&mutex);
    liveScene->setFramePixmap(QPixmap());
    pendingFrame = QImage();
    shownTag = LiveFrameTag();
}

QImage BrelvantaVideoView::getFreezedImage()
{
    showFullFrame();
    return liveScene->framePixmap().toImage();
}

QSize BrelvantaVideoView::shownFrameSize() const
{
    if (liveScene->framePixmap().isNull())
        return QSize();
    return shownFrame.size() * shownTag.reduction;
}

void BrelvantaVideoView::showFullFrame()
{
    if (shownTag.reduction == 1 || !shownTag.full)
        return;
    const LiveFullFrame &full = *shownTag.full;
    const QSize size(full.width(), full.height());
    QImage image = frameImage(size, QImage::Format_RGB32);
    if (image.isNull())
        return;
    std::vector<uchar> rgb(size_t(size.width()) * size_t(size.height()) * 3);
    full.render(rgb.data());
    rgbToRgb32(rgb.data(), image);
    showFrame(std::move(image), 1);
    shownTag.reduction = 1;
    shownTag.full.reset();
}

void BrelvantaVideoView::setFullFramesElsewhere(bool on)
{
    fullFramesElsewhere = on;
    updateLiveReduction();
}

void BrelvantaVideoView::updateLiveReduction()
{
    // The view's scale on the screen's pixels; a flip scales by a negative.
    const QTransform t = transform();
    const double shown = std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22())) * devicePixelRatioF();
    const int reduction = shown <= 0.5 && !fullFramesElsewhere ? 2 : 1;
    if (reduction == allowedReduction)
        return;
    allowedReduction = reduction;
    emit liveReductionChanged(reduction);
}

void BrelvantaVideoView::updateCameraFramesWanted()
{
    const bool wanted = isRecording();
    if (wanted == cameraFramesAsked)
        return;
    cameraFramesAsked = wanted;
    emit cameraFramesWanted(wanted);
}

void BrelvantaVideoView::startTimer()
{
    displayTimer.start(displayIntervalMs);
    QMutexLocker lock(&mutex);
    displaying = true;
}

void BrelvantaVideoView::stopTimer()
{
    displayTimer.stop();
    QMutexLocker lock(&mutex);
    displaying = false;
}

// ---------------------------------------------------------------------------
// Recording

bool BrelvantaVideoView::initializeVideo(const QString &pathPrefix, int width, int height)
{
    qCDebug(lcCapture) << "BrelvantaVideoView::initializeVideo" << width << height;
    // A recording still closing is finished before the next one starts.
    if (videoWriter) {
        recordingStopTimer.stop();
        stopRecording();
    }
    auto *writer = new BrelvantaVideoWrite;
    if (recordingClock)
        writer->setClock(recordingClock);
    // A view just back from a freeze has shown no frame for a second.
    const int fps = measuredFps >= 5 ? measuredFps : BrelvantaVideoWrite::nominalFps;
    const bool opened = writer->initializeVideo(pathPrefix, width, height, fps);
    lastRecordingError = writer->errorString();
    lastRecordingPath = writer->filePath();
    if (!opened) {
        qCDebug(lcCapture) << "Stop Recording";
        delete writer;
        return false;
    }
    connect(writer, &BrelvantaVideoWrite::stopRecording, this, &BrelvantaVideoView::stopVideoRecording);
    connect(writer, &BrelvantaVideoWrite::recordingFailed, this, &BrelvantaVideoView::recordingFailed);
    {
        QMutexLocker lock(&mutex);
        videoWriter = writer;
        recording = true;
    }
    updateLiveReduction();
    updateCameraFramesWanted();
    return true;
}

bool BrelvantaVideoView::isRecording()
{
    QMutexLocker lock(&mutex);
    return recording;
}

void BrelvantaVideoView::toggleRecording()
{
    {
        QMutexLocker lock(&mutex);
        // A second stop (the limit and the button together) changes nothing.
        if (!recording)
            return;
        recording = false;
    }
    updateLiveReduction();
    updateCameraFramesWanted();
    if (videoWriter) {
        disconnect(videoWriter, &BrelvantaVideoWrite::stopRecording, this, &BrelvantaVideoView::stopVideoRecording);
        // The file ends at the stop, not when it is closed after the pause.
        videoWriter->markEnd();
    }
    recordingStopTimer.start(stopDelayMs);
}

void BrelvantaVideoView::stopRecording()
{
    BrelvantaVideoWrite *writer = nullptr;
    {
        QMutexLocker lock(&mutex);
        recording = false;
        writer = videoWriter;
        videoWriter = nullptr;
    }
    updateLiveReduction();
    updateCameraFramesWanted();
    if (!writer)
        return;
    // The file is finished on the recorder's thread; the recorder goes once
    // it is, and its outcome told.
    closingWriters.append(writer);
    connect(writer, &BrelvantaVideoWrite::finished, this, [this, writer] {
        closingWriters.removeOne(writer);
        writer->deleteLater();
    });
    writer->closeLater();
}

void BrelvantaVideoView::clearVideoWrite()
{
    // Only a writer that no longer records is let go, and never unfinished.
    if (!isRecording())
        stopRecording();
}

