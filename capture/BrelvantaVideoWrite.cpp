#include "capture/BrelvantaVideoWrite.h"

#include "capture/CaptureLog.h"
#include "formats/AviFile.h"
#include "platform/BackgroundJobs.h"
#include "platform/OpenCvIo.h"
#include "platform/SettingsFile.h"
#include "platform/capture/FrameTransform.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <opencv2/core.hpp>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VIDEO_WRITE_X86 1
#endif

namespace {

const QString timeLimitKey = QStringLiteral("Video Recording Time Limit");
const QString fileNameKey = QStringLiteral("Video Record Filename");

// A name of this second that no file has yet: "_1", "_2", ... are added.
QString freeName(const QString &prefix, const QString &stem)
{
    QString candidate = stem + QStringLiteral(".avi");
    for (int n = 1; QFileInfo::exists(prefix + candidate); ++n)
        candidate = stem + QLatin1Char('_') + QString::number(n) + QStringLiteral(".avi");
    return candidate;
}

qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Bytes free on the file's disk; -1 when the disk does not say.
qint64 diskSpace(const QString &path)
{
    QStorageInfo disk(QFileInfo(path).absolutePath());
    disk.refresh();
    return disk.isValid() ? disk.bytesAvailable() : -1;
}

QString megabytes(qint64 bytes)
{
    return QString::number(double(bytes) / (1024 * 1024), 'f', 1);
}

// The words 0xffRRGGBB lie blue, green, red, alpha in memory.
void rgb32RowToBgr(const uchar *in, uchar *out, int count)
{
    for (int x = 0; x < count; ++x, in += 4, out += 3)
        std::memcpy(out, in, 3);
}

#ifdef VIDEO_WRITE_X86
__attribute__((target("ssse3"))) void rgb32RowToBgrSsse3(const uchar *in, uchar *out, int count)
{
    const __m128i order = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    int x = 0;
    // Four pixels a step, stored as 16 bytes of which the last four are the
    // next step's: the last steps are left to the plain loop.
    for (; x + 6 <= count; x += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + 4 * x));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 3 * x), _mm_shuffle_epi8(pixels, order));
    }
    rgb32RowToBgr(in + 4 * x, out + 3 * x, count - x);
}
#endif

} // namespace

BrelvantaVideoWrite::BrelvantaVideoWrite()
    : QObject(nullptr)
    , clock(steadyMs)
    , writeCheck([this](const QString &file, qint64 needed, QString *reason) { return roomLeft(file, needed, reason); })
    , freeSpace(diskSpace)
{
}

BrelvantaVideoWrite::~BrelvantaVideoWrite()
{
    // Whatever ended the recording, the file is finished: the frame being
    // encoded, the index. Nobody is told any more.
    destroying = true;
    close();
}

int BrelvantaVideoWrite::adjustedFrameRate(int width, int fps)
{
    switch (width) {
    case 1280:
    case 1920:
    case 2592:
        return fps;
    case 2000:
        return fps - 2;
    case 3840:
        return 9;
    default:
        return fps - 1;
    }
}

qint64 BrelvantaVideoWrite::roomNeeded(qint64 rawFrameBytes, int framesWritten, qint64 fileBytes)
{
    // The encoder holds this much back before it writes; each frame adds
    // an entry to each of the file's indexes.
    constexpr qint64 encoderBufferBytes = 256 * 1024;
    constexpr qint64 indexBytesPerFrame = 32;
    constexpr qint64 spareBytes = 1024 * 1024;
    // A compressed frame, as the file has grown so far (twice the mean, for
    // the key frames); before the file has grown, an eighth of a raw frame.
    const qint64 frameBytes = framesWritten > 0 && fileBytes > 0
                                  ? std::max(2 * fileBytes / framesWritten, rawFrameBytes / 32)
                                  : rawFrameBytes / 8;
    return 2 * frameBytes + encoderBufferBytes + indexBytesPerFrame * (qint64(framesWritten) + 2) + spareBytes;
}

QString BrelvantaVideoWrite::sizeRefusal(int width, int height)
{
    if (width <= maximumSide && height <= maximumSide)
        return QString();
    return tr("the video encoder takes frames of at most %1 × %1 pixels; the camera's are %2 × %3")
        .arg(maximumSide)
        .arg(width)
        .arg(height);
}

bool BrelvantaVideoWrite::roomLeft(const QString &file, qint64 needed, QString *reason) const
{
    if (!QFileInfo::exists(file)) {
        *reason = QString::fromLocal8Bit(std::strerror(ENOENT));
        return false;
    }
    const qint64 free = freeSpace(file);
    if (free >= 0 && free < needed) {
        *reason = tr("%1 (%2 MB free on the disk; the next frames and the file's index need %3 MB)")
                      .arg(QString::fromLocal8Bit(std::strerror(ENOSPC)), megabytes(free), megabytes(needed));
        return false;
    }
    return true;
}

int BrelvantaVideoWrite::frameLimitFor(int fps, double minutes)
{
    if (!std::isfinite(minutes) || minutes <= 0)
        return 0;
    return int(std::lround(fps * minutes * 60));
}

bool BrelvantaVideoWrite::initializeVideo(const QString &pathPrefix, int width, int height, int fps)
{
    if (worker.joinable() || width <= 200 || height <= 200)
        return false;
    // The recording lasts from now: what follows may wait for the disk.
    startedAtMs = clock();
    frameWidth = width;
    frameHeight = height;
    if (fps < 5)
        return false;
    qCDebug(lcCapture) << " framerate-->" << fps;
    // Refused before a file is made: the encoder would fail at its opening.
    if (const QString refusal = sizeRefusal(width, height); !refusal.isEmpty()) {
        QMutexLocker lock(&mutex);
        error = refusal;
        return false;
    }

    const QDateTime now = QDateTime::currentDateTime();
    name = freeName(pathPrefix, now.toString(QStringLiteral("ddMMyyyy")) + QLatin1Char('_')
                                    + now.toString(QStringLiteral("hhmmss")));
    SettingsFile().setValue(fileNameKey, name);
    path = pathPrefix + name;

    rate = adjustedFrameRate(width, fps);
    qCDebug(lcCapture) << "VideoWriter at " << rate;
    limitMinutes = SettingsFile().value(timeLimitKey, 0.0).toDouble();
    limit = frameLimitFor(rate, limitMinutes);

    // Made now, so that a folder where no file can be made is told at
    // once; the encoder, slow to start on large frames and loaded with the
    // first recording, opens it on the recorder's thread.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        const QString reason = file.errorString();
        QMutexLocker lock(&mutex);
        error = reason;
        return false;
    }
    file.close();
    opened = true;
    worker = BackgroundJobs::thread("video recording", [this] { markEnd(); }, [this] { run(); });
    return true;
}

bool BrelvantaVideoWrite::openEncoder()
{
    aviWriter = OpenCvIo::newVideoOutput();
    try {
        aviWriter->open(QFile::encodeName(path).toStdString(), OpenCvIo::fourcc('F', 'M', 'P', '4'), rate,
                        cv::Size(frameWidth, frameHeight), true);
    } catch (const cv::Exception &e) {
        qCWarning(lcCapture) << "BrelvantaVideoWrite: cannot open" << path << e.what();
    }
    if (aviWriter->isOpened())
        return true;
    fail(tr("the video encoder cannot write this file"));
    return false;
}

QString BrelvantaVideoWrite::errorString() const
{
    QMutexLocker lock(&mutex);
    return error;
}

qint64 BrelvantaVideoWrite::periodAt(qint64 ms) const
{
    // Period k covers [k, k + 1) periods from the start.
    return std::max<qint64>(0, ms - startedAtMs) * rate / 1000;
}

bool BrelvantaVideoWrite::isReady() const
{
    QMutexLocker lock(&mutex);
    return opened && !failed && !ended && !encoding && waiting.isNull();
}

bool BrelvantaVideoWrite::offerFrame(const QImage &frame, QImage *released)
{
    const bool rgb = frame.format() == QImage::Format_RGB888 || frame.format() == QImage::Format_RGB32;
    if (!opened || failed || !rgb || frame.width() != frameWidth || frame.height() != frameHeight)
        return false;
    const qint64 period = periodAt(clock());
    // The limit counts the periods of the rate: a recording whose encoder
    // wrote fewer frames stops at the same time.
    if (limit > 0 && period >= limit && !limitReached.exchange(true))
        askToStop();
    QMutexLocker lock(&mutex);
    if (ended)
        return false;
    // A frame waiting for the encoder gives way to the newer one.
    if (!waiting.isNull()) {
        if (released)
            *released = std::move(waiting);
        waiting = frame;
        return true;
    }
    // Never ahead of the clock: a frame early in its period (the camera's
    // own pace beats against the rate) is taken in the next period's place.
    if (taken > period)
        return false;
    waiting = frame;
    ++taken;
    wake.wakeOne();
    return true;
}

void BrelvantaVideoWrite::askToStop()
{
    if (!stopAsked.exchange(true))
        emit stopRecording();
}

void BrelvantaVideoWrite::run()
{
    if (openEncoder())
        writeFrames();
    finishFile();
}

void BrelvantaVideoWrite::writeFrames()
{
    for (;;) {
        QImage frame;
        {
            QMutexLocker lock(&mutex);
            while (waiting.isNull() && !ended)
                wake.wait(&mutex);
            if (waiting.isNull())
                return;
            frame = std::move(waiting);
            waiting = QImage();
            encoding = true;
        }
        const bool ok = writeFrame(std::move(frame));
        {
            QMutexLocker lock(&mutex);
            encoding = false;
        }
        if (!ok)
            return;
        if (limit > 0 && written >= limit && !limitReached.exchange(true))
            askToStop();
    }
}

void BrelvantaVideoWrite::convert(const QImage &frame)
{
    // On this thread, row by row (the image's rows may be padded):
    // cv::cvtColor would share the rows with OpenCV's pool, which spins
    // after every frame.
    bgrFrame.create(frameHeight, frameWidth, CV_8UC3);
    if (frame.format() == QImage::Format_RGB888) {
        FrameTransform swap;
        swap.swapRedBlue = true;
        for (int y = 0; y < frameHeight; ++y)
            swap.apply(frame.constScanLine(y), bgrFrame.ptr(y), frameWidth, 1);
        return;
    }
#ifdef VIDEO_WRITE_X86
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    const auto row = ssse3 ? rgb32RowToBgrSsse3 : rgb32RowToBgr;
#else
    const auto row = rgb32RowToBgr;
#endif
    for (int y = 0; y < frameHeight; ++y)
        row(frame.constScanLine(y), bgrFrame.ptr(y), frameWidth);
}

bool BrelvantaVideoWrite::writeFrame(QImage frame)
{
    convert(frame);
    // Let go before the encode: a large frame is hundreds of megabytes.
    frame = QImage();
    const qint64 rawFrameBytes = qint64(frameWidth) * frameHeight * 3;
    QString reason;
    // Asked before the frame goes: a frame half written on a full disk
    // would leave the file without its index.
    const qint64 needed = roomNeeded(rawFrameBytes, written, QFileInfo(path).size());
    if (writeCheck && !writeCheck(path, needed, &reason) && reason.isEmpty())
        reason = tr("the file cannot grow");
    if (reason.isEmpty()) {
        try {
            aviWriter->write(bgrFrame);
        } catch (const cv::Exception &e) {
            reason = QString::fromLocal8Bit(e.what());
        }
    }
    if (!reason.isEmpty()) {
        fail(reason);
        return false;
    }
    ++written;
    return true;
}

void BrelvantaVideoWrite::fail(const QString &reason)
{
    qCWarning(lcCapture) << "BrelvantaVideoWrite: writing" << path << "failed:" << reason;
    bool stop = false;
    {
        QMutexLocker lock(&mutex);
        error = reason;
        failedAtMs = clock();
        stop = !ended;
    }
    failed = true;
    // The recording stops as at its limit; the file is finished now.
    if (stop)
        askToStop();
}

void BrelvantaVideoWrite::markEnd()
{
    QMutexLocker lock(&mutex);
    if (!ended) {
        ended = true;
        endedAtMs = clock();
    }
    // Only the frame being encoded is still written: the stop waits for
    // no more than one encode.
    waiting = QImage();
    wake.wakeAll();
}

void BrelvantaVideoWrite::finishFile()
{
    qint64 end = 0;
    {
        QMutexLocker lock(&mutex);
        end = failedAtMs >= 0 ? failedAtMs : endedAtMs >= 0 ? endedAtMs : clock();
    }
    if (aviWriter)
        aviWriter->release();
    if (!failed && written == 0) {
        QMutexLocker lock(&mutex);
        error = tr("no frame came from the camera");
        failed = true;
    }
    // The encoder does not say when a write failed (another program filled
    // the disk): the file itself shows whether it was finished.
    const AviFile::Facts facts = AviFile::inspect(path);
    if (!failed && (!facts.finished || facts.frames != written))
        fail(facts.finished ? tr("the file holds %1 of %2 frames").arg(facts.frames).arg(int(written))
                            : facts.problem);
    // Every frame written whole plays, whatever became of the rest.
    const int frames = failed ? facts.storedFrames : int(written);
    const bool keep = frames > 0;
    if (keep)
        setPlayedRate(frames, end);
    else
        QFile::remove(path);
    if (!failed)
        qCDebug(lcCapture) << "Video saved:" << path << frames << "frames at" << double(playedRate) << "per second";
    {
        QMutexLocker lock(&mutex);
        fileDone = true;
        kept = keep;
    }
    QMetaObject::invokeMethod(this, &BrelvantaVideoWrite::report, Qt::QueuedConnection);
}

void BrelvantaVideoWrite::setPlayedRate(int frames, qint64 endMs)
{
    playedRate = rate;
    const qint64 span = endMs - startedAtMs;
    if (frames <= 0 || span <= 0)
        return;
    // Left as opened when the frames fill the time within a period, and a
    // hundredth of it: the file keeps the rate of a camera that kept up.
    const double asOpened = frames * 1000.0 / rate;
    if (std::abs(asOpened - double(span)) <= std::max(double(span) / 100, 1000.0 / rate))
        return;
    const auto perThousand = quint32(std::llround(frames * 1e6 / double(span)));
    QString why;
    if (perThousand > 0 && AviFile::setFrameRate(path, perThousand, 1000, &why))
        playedRate = perThousand / 1000.0;
    else
        qCWarning(lcCapture) << "BrelvantaVideoWrite: cannot set the rate of" << path << why;
}

void BrelvantaVideoWrite::closeLater()
{
    markEnd();
    reportAsked = true;
    report();
}

void BrelvantaVideoWrite::close()
{
    markEnd();
    if (worker.joinable())
        worker.join();
    reportAsked = true;
    report();
}

void BrelvantaVideoWrite::report()
{
    bool keep = false;
    {
        QMutexLocker lock(&mutex);
        if (reported || !reportAsked || destroying || !fileDone)
            return;
        reported = true;
        keep = kept;
    }
    if (failed)
        emit recordingFailed(path, errorString(), keep);
    emit finished();
}
