#include "capture/BrelvantaVideoWrite.h"

#include "capture/CaptureLog.h"
#include "formats/AviFile.h"
#include "platform/BackgroundJobs.h"
#include "platform/FileSaver.h"
#include "platform/OpenCvIo.h"
#include "platform/SettingsFile.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QThreadPool>
#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

const QString timeLimitKey = QStringLiteral("Video Recording Time Limit");
const QString fileNameKey = QStringLiteral("Video Record Filename");

// What was written reaches the disk at least this often.
constexpr qint64 flushIntervalMs = 1000;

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

QString megabytes(qint64 bytes)
{
    return QString::number(double(bytes) / (1024 * 1024), 'f', 1);
}

} // namespace

BrelvantaVideoWrite::BrelvantaVideoWrite()
    : QObject(nullptr)
    , clock(steadyMs)
    , writeCheck([this](const QString &file, qint64 needed, QString *reason) { return roomLeft(file, needed, reason); })
    , freeSpace(FileSaver::freeBytesBeside)
{
}

BrelvantaVideoWrite::~BrelvantaVideoWrite()
{
    // Whatever ended the recording, the file is finished: the frame being
    // encoded, the index. Nobody is told any more.
    destroying = true;
    close();
}

void BrelvantaVideoWrite::writeSettings(std::function<void()> write)
{
    // One thread, so that a recording's end is written after its start.
    static QPointer<QThreadPool> pool;
    static QMutex poolMutex;
    QMutexLocker lock(&poolMutex);
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(1);
    }
    BackgroundJobs::withoutStop("recording named in the settings", std::move(write), pool.data());
}

QString BrelvantaVideoWrite::unfinishedKey()
{
    return QStringLiteral("Video Recording Unfinished");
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
    path = pathPrefix + name;

    rate = adjustedFrameRate(width, fps);
    qCDebug(lcCapture) << "VideoWriter at " << rate;
    // Read from memory: the settings were read at the start. Written on
    // the recorder's thread, as a write waits for the disk.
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
    // Named before the first frame reaches the disk (a second from now): a
    // file cut off from then on is mended at the next start. Neither this
    // thread nor the recorder's waits for the settings' write.
    writeSettings([name = name, path = path] {
        SettingsFile settings;
        settings.setValue(fileNameKey, name);
        settings.setValue(unfinishedKey(), path);
    });
    opened = true;
    worker = BackgroundJobs::thread("video recording", [this] { markEnd(); }, [this] { run(); });
    return true;
}

bool BrelvantaVideoWrite::openEncoder()
{
    encoder = OpenCvIo::newVideoEncoder();
    std::string why;
    if (encoder->open(QFile::encodeName(path).toStdString(), frameWidth, frameHeight, rate, &why))
        return true;
    qCWarning(lcCapture) << "BrelvantaVideoWrite: cannot open" << path << why.c_str();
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

bool BrelvantaVideoWrite::offerFrame(const QImage &frame, QImage *released, qint64 capturedAtMs)
{
    const bool rgb = frame.format() == QImage::Format_RGB888 || frame.format() == QImage::Format_RGB32;
    if (!rgb || frame.width() != frameWidth || frame.height() != frameHeight)
        return false;
    Offered offered;
    offered.image = frame;
    offered.capturedAtMs = capturedAtMs;
    return offer(std::move(offered), released);
}

bool BrelvantaVideoWrite::offerFrame(std::shared_ptr<const LiveFullFrame> full, qint64 capturedAtMs)
{
    if (!full || full->width() != frameWidth || full->height() != frameHeight)
        return false;
    Offered offered;
    offered.full = std::move(full);
    offered.capturedAtMs = capturedAtMs;
    return offer(std::move(offered), nullptr);
}

bool BrelvantaVideoWrite::offer(Offered offered, QImage *released)
{
    if (!opened || failed)
        return false;
    const qint64 now = clock();
    if (offered.capturedAtMs < 0)
        offered.capturedAtMs = now;
    // The limit counts the periods of the rate: a recording whose encoder
    // wrote fewer frames stops at the same time.
    if (limit > 0 && periodAt(now) >= limit && !limitReached.exchange(true))
        askToStop();
    QMutexLocker lock(&mutex);
    if (ended)
        return false;
    // The camera's first frame waits for the encoder to open, however long
    // that takes (the video libraries load with the first recording): the
    // file starts with it, and its time is the file's start.
    if (!waiting.isNull() && !firstTaken)
        return false;
    // Any other frame waiting for the encoder gives way to the newer one.
    if (!waiting.isNull() && released)
        *released = std::move(waiting.image);
    const bool wasWaiting = !waiting.isNull();
    waiting = std::move(offered);
    if (!wasWaiting)
        wake.wakeOne();
    return true;
}

void BrelvantaVideoWrite::checkTimeLimit()
{
    if (opened && !failed && limit > 0 && periodAt(clock()) >= limit && !limitReached.exchange(true))
        askToStop();
}

bool BrelvantaVideoWrite::pauseFits(qint64 nowMs) const
{
    const qint64 last = lastCapturedAtMs;
    return last < 0 || std::max<qint64>(0, nowMs - last) * rate / 1000 <= OpenCvIo::VideoEncoder::maximumGap;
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
    auto lastFlush = std::chrono::steady_clock::now();
    const auto interval = std::chrono::milliseconds(flushIntervalMs);
    for (;;) {
        Offered frame;
        bool flushDue = false;
        {
            QMutexLocker lock(&mutex);
            // Waits for a frame, or until what was written is due on the disk.
            while (waiting.isNull() && !ended) {
                if (!unflushed) {
                    wake.wait(&mutex);
                    continue;
                }
                const auto left = lastFlush + interval - std::chrono::steady_clock::now();
                if (left <= std::chrono::steady_clock::duration::zero())
                    break;
                wake.wait(&mutex, QDeadlineTimer(left, Qt::PreciseTimer));
            }
            if (waiting.isNull() && ended)
                return;
            if (waiting.isNull()) {
                flushDue = true;
            } else {
                frame = std::move(waiting);
                waiting = Offered();
                encoding = true;
                firstTaken = true;
            }
        }
        if (!flushDue) {
            const auto busySince = std::chrono::steady_clock::now();
            const bool ok = writeFrame(std::move(frame));
            busyUs += std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now()
                                                                            - busySince)
                          .count();
            {
                QMutexLocker lock(&mutex);
                encoding = false;
            }
            if (!ok)
                return;
            if (limit > 0 && periods >= limit && !limitReached.exchange(true))
                askToStop();
            flushDue = std::chrono::steady_clock::now() - lastFlush >= interval;
        }
        if (flushDue && unflushed) {
            if (!flushToDisk())
                return;
            lastFlush = std::chrono::steady_clock::now();
        }
    }
}

bool BrelvantaVideoWrite::encode(const Offered &frame, qint64 slot, std::string *why)
{
    // Handed to the video libraries as the frame lies, whose converter
    // reads these orders straight into the encoder's own: a pass over the
    // frame beforehand cost the recorder a seventh of its rate at 4000 x 3000.
    using Pixels = OpenCvIo::VideoEncoder::Pixels;
    if (frame.full) {
        // The camera's own frame when the capture thread took no step with
        // it; else made here, on this thread: the live view goes on at the
        // size it shows.
        const uchar *pixels = frame.full->blueFirstAsCaptured();
        if (!pixels) {
            bgrPixels.resize(size_t(frameWidth) * size_t(frameHeight) * 3);
            frame.full->renderBlueFirst(bgrPixels.data());
            pixels = bgrPixels.data();
        }
        return encoder->write(pixels, frameWidth * 3, Pixels::Bgr24, slot, why);
    }
    const QImage &image = frame.image;
    const Pixels order = image.format() == QImage::Format_RGB888 ? Pixels::Rgb24 : Pixels::Bgra32;
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "RGB32 words lie blue, green, red, alpha in memory");
    return encoder->write(image.constBits(), int(image.bytesPerLine()), order, slot, why);
}

bool BrelvantaVideoWrite::flushToDisk()
{
    std::string why;
    unflushed = false;
    if (encoder->flush(&why))
        return true;
    fail(QString::fromLocal8Bit(why.c_str()));
    return false;
}

qint64 BrelvantaVideoWrite::slotFor(qint64 capturedAtMs)
{
    if (firstCapturedAtMs < 0)
        firstCapturedAtMs = capturedAtMs;
    const qint64 sinceFirst = std::max<qint64>(0, capturedAtMs - firstCapturedAtMs);
    // The nearest period; ms * rate / 1000 rounded.
    qint64 slot = (sinceFirst * rate * 2 + 1000) / 2000;
    if (slot <= lastSlot) {
        // Taken: the next one, while it still lies within a period of the
        // frame's time (a camera a little faster than the rate).
        slot = lastSlot + 1;
        if (slot * 1000 - sinceFirst * rate >= 1000)
            return -1;
    }
    if (lastSlot >= 0 && slot - lastSlot > OpenCvIo::VideoEncoder::maximumGap) {
        // A pause of the camera longer than the file can hold (half an hour
        // at 30 a second) is cut to that: the frames after it keep their
        // spacing.
        qCWarning(lcCapture) << "BrelvantaVideoWrite: a pause of" << (slot - lastSlot) << "periods shortened in" << path;
        firstCapturedAtMs += (slot - lastSlot - OpenCvIo::VideoEncoder::maximumGap) * 1000 / rate;
        slot = lastSlot + OpenCvIo::VideoEncoder::maximumGap;
    }
    return slot;
}

bool BrelvantaVideoWrite::writeFrame(Offered frame)
{
    const qint64 capturedAtMs = frame.capturedAtMs;
    const qint64 slot = slotFor(capturedAtMs);
    if (slot < 0)
        return true;
    // A recording with a time limit holds no more than that time.
    if (limit > 0 && slot >= limit) {
        if (!limitReached.exchange(true))
            askToStop();
        return true;
    }
    const qint64 rawFrameBytes = qint64(frameWidth) * frameHeight * 3;
    QString reason;
    // Asked before the frame goes: a frame half written on a full disk
    // would leave the file without its index.
    const qint64 needed = roomNeeded(rawFrameBytes, written, QFileInfo(path).size());
    if (writeCheck && !writeCheck(path, needed, &reason) && reason.isEmpty())
        reason = tr("the file cannot grow");
    if (reason.isEmpty()) {
        std::string why;
        if (!encode(frame, slot, &why))
            reason = QString::fromLocal8Bit(why.c_str());
    }
    frame = Offered();
    if (!reason.isEmpty()) {
        fail(reason);
        return false;
    }
    lastSlot = slot;
    lastCapturedAtMs = capturedAtMs;
    unflushed = true;
    ++written;
    periods = int(slot + 1);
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
    // no more than one encode. The first frame the camera gave is always
    // written, however long the encoder took to open.
    if (firstTaken)
        waiting = Offered();
    wake.wakeAll();
}

void BrelvantaVideoWrite::finishFile()
{
    if (encoder) {
        std::string why;
        if (!encoder->finish(&why) && !failed)
            fail(QString::fromLocal8Bit(why.c_str()));
        encoder.reset();
    }
    if (!failed && written == 0) {
        QMutexLocker lock(&mutex);
        error = tr("no frame came from the camera");
        failed = true;
    }
    // The encoder does not say when a write failed (another program filled
    // the disk): the file itself shows whether it was finished.
    const AviFile::Facts facts = AviFile::inspect(path);
    if (!failed && (!facts.finished || facts.frames != periods))
        fail(facts.finished ? tr("the file holds %1 of %2 frames").arg(facts.frames).arg(int(periods))
                            : facts.problem);
    // Every frame written whole plays, whatever became of the rest.
    const bool keep = failed ? facts.storedFrames > 0 : written > 0;
    if (!keep)
        QFile::remove(path);
    if (!failed)
        qCDebug(lcCapture) << "Video saved:" << path << int(written) << "frames in" << int(periods) << "periods of"
                           << rate << "per second";
    // The file is as it stays: nothing to mend at the next start.
    writeSettings([path = path] {
        SettingsFile settings;
        if (settings.value(unfinishedKey()).toString() == path)
            settings.remove(unfinishedKey());
    });
    {
        QMutexLocker lock(&mutex);
        fileDone = true;
        kept = keep;
    }
    QMetaObject::invokeMethod(this, &BrelvantaVideoWrite::report, Qt::QueuedConnection);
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
