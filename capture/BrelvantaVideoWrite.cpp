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

// Why a file cannot be made there, as the system says it.
QString creationError(const QString &path)
{
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return probe.errorString();
    probe.close();
    probe.remove();
    return BrelvantaVideoWrite::tr("the video encoder cannot write this file");
}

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
    // Whatever ended the recording, the file is finished and no task
    // outlives the recorder, not even the check of a failed file.
    close();
    waitForTasks();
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
    if (width <= 200 || height <= 200)
        return false;
    frameWidth = width;
    frameHeight = height;
    if (fps < 5)
        return false;
    qCDebug(lcCapture) << " framerate-->" << fps;

    const QDateTime now = QDateTime::currentDateTime();
    name = freeName(pathPrefix, now.toString(QStringLiteral("ddMMyyyy")) + QLatin1Char('_')
                                    + now.toString(QStringLiteral("hhmmss")));
    SettingsFile().setValue(fileNameKey, name);
    path = pathPrefix + name;

    rate = adjustedFrameRate(width, fps);
    qCDebug(lcCapture) << "VideoWriter at " << rate;
    limit = frameLimitFor(rate, SettingsFile().value(timeLimitKey, 0.0).toDouble());

    if (!aviWriter)
        aviWriter = OpenCvIo::newVideoOutput();
    try {
        aviWriter->open(QFile::encodeName(path).toStdString(), OpenCvIo::fourcc('F', 'M', 'P', '4'), rate,
                        cv::Size(width, height), true);
    } catch (const cv::Exception &e) {
        qCWarning(lcCapture) << "BrelvantaVideoWrite: cannot open" << path << e.what();
    }
    if (!aviWriter->isOpened()) {
        const QString reason = creationError(path);
        QMutexLocker lock(&errorMutex);
        error = reason;
        return false;
    }
    openedAtMs = clock();
    ready = true;
    return true;
}

QString BrelvantaVideoWrite::errorString() const
{
    QMutexLocker lock(&errorMutex);
    return error;
}

int BrelvantaVideoWrite::framesDueAt(qint64 ms) const
{
    // Frame k covers [k, k + 1) periods from the opening.
    return int(std::max<qint64>(0, ms - openedAtMs) * rate / 1000) + 1;
}

bool BrelvantaVideoWrite::isOpen() const
{
    return aviWriter && aviWriter->isOpened();
}

void BrelvantaVideoWrite::taskStarted()
{
    QMutexLocker lock(&taskMutex);
    ++runningTasks;
}

void BrelvantaVideoWrite::taskEnded()
{
    QMutexLocker lock(&taskMutex);
    if (--runningTasks == 0)
        tasksDone.wakeAll();
}

bool BrelvantaVideoWrite::offerFrame(const QImage &frame)
{
    if (closed || failed || frame.width() != frameWidth || frame.height() != frameHeight)
        return false;
    bool wasReady = true;
    if (!ready.compare_exchange_strong(wasReady, false))
        return false;
    const qint64 arrived = clock();
    taskStarted();
    BackgroundJobs::withoutStop("video frame written", [this, frame, arrived] {
        writeFrame(frame, arrived);
        taskEnded();
    });
    return true;
}

void BrelvantaVideoWrite::writeFrame(const QImage &frame, qint64 arrivedMs)
{
    // A frame whose period is written already is dropped; a late one fills
    // the periods since the last.
    const qint64 end = endedAtMs;
    const int copies = end >= 0 && arrivedMs >= end ? 0 : framesDueAt(arrivedMs) - written;
    const bool rgb = frame.format() == QImage::Format_RGB888, rgb32 = frame.format() == QImage::Format_RGB32;
    if (copies > 0 && !closed && !failed && (rgb || rgb32)) {
        // On this thread, row by row (the image's rows may be padded):
        // cv::cvtColor would share the rows with OpenCV's pool, which spins
        // after every frame.
        bgrFrame.create(frameHeight, frameWidth, CV_8UC3);
        FrameTransform swap;
        swap.swapRedBlue = true;
        for (int y = 0; y < frameHeight; ++y) {
            if (rgb) {
                swap.apply(frame.constScanLine(y), bgrFrame.ptr(y), frameWidth, 1);
                continue;
            }
            // The words 0xffRRGGBB lie blue first in memory.
            const uchar *in = frame.constScanLine(y);
            uchar *out = bgrFrame.ptr(y);
            for (int x = 0; x < frameWidth; ++x, in += 4, out += 3)
                std::memcpy(out, in, 3);
        }
        const int before = written;
        if (writeCopies(copies) && limit > 0 && before < limit && written >= limit)
            emit stopRecording();
    }
    ready = true;
}

bool BrelvantaVideoWrite::writeCopies(int copies)
{
    const qint64 rawFrameBytes = qint64(frameWidth) * frameHeight * 3;
    for (int i = 0; i < copies; ++i) {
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
    }
    return true;
}

void BrelvantaVideoWrite::fail(const QString &reason)
{
    qCWarning(lcCapture) << "BrelvantaVideoWrite: writing" << path << "failed:" << reason;
    {
        QMutexLocker lock(&errorMutex);
        error = reason;
    }
    // The recording stops as at its limit; close() then reports the failure.
    if (!failed.exchange(true) && !closed)
        emit stopRecording();
}

void BrelvantaVideoWrite::markEnd()
{
    qint64 unset = -1;
    endedAtMs.compare_exchange_strong(unset, clock());
    closed = true;
}

void BrelvantaVideoWrite::waitForTasks()
{
    QMutexLocker lock(&taskMutex);
    while (runningTasks > 0)
        tasksDone.wait(&taskMutex);
}

void BrelvantaVideoWrite::close()
{
    closed = true;
    ready = false;
    // Once finished, a later call returns at once: the check of a failed
    // file may still run.
    if (!aviWriter || !aviWriter->isOpened())
        return;
    waitForTasks();
    // The last frame lasts until the closing; a lag of more than two seconds
    // is not made up, so that closing never takes long.
    const qint64 end = endedAtMs >= 0 ? qint64(endedAtMs) : clock();
    if (!failed && written > 0 && !bgrFrame.empty())
        writeCopies(std::min(framesDueAt(end) - 1 - written, 2 * rate));
    aviWriter->release();
    if (!failed && written == 0)
        fail(tr("no frame came from the camera"));
    if (!failed) {
        // The encoder does not say when a write failed (another program
        // filled the disk): the file itself shows whether it was finished.
        const AviFile::Facts facts = AviFile::inspect(path);
        if (facts.finished && facts.frames == written) {
            qCDebug(lcCapture) << "Video saved:" << path << written << "frames";
            emit finished();
            return;
        }
        fail(facts.finished ? tr("the file holds %1 of %2 frames").arg(facts.frames).arg(int(written))
                            : facts.problem);
    }
    // What was written before the failure stays only when the whole file
    // plays; decoding it may take long, so the window's thread does not wait.
    const QString file = path;
    taskStarted();
    BackgroundJobs::withoutStop("failed recording checked", [this, file] {
        const bool kept = playsWhole(file);
        if (!kept)
            QFile::remove(file);
        QMetaObject::invokeMethod(this, [this, kept] { reportFailure(kept); }, Qt::QueuedConnection);
        taskEnded();
    });
}

bool BrelvantaVideoWrite::playsWhole(const QString &file)
{
    const AviFile::Facts facts = AviFile::inspect(file);
    if (!facts.finished || facts.frames <= 0)
        return false;
    const std::unique_ptr<OpenCvIo::VideoInput> input = OpenCvIo::newVideoInput();
    if (!input->open(QFile::encodeName(file).toStdString()))
        return false;
    int decoded = 0;
    cv::Mat frame;
    while (decoded <= facts.frames && input->read(frame) && !frame.empty())
        ++decoded;
    return decoded == facts.frames;
}

void BrelvantaVideoWrite::reportFailure(bool kept)
{
    if (failureReported)
        return;
    failureReported = true;
    emit recordingFailed(path, errorString(), kept);
    emit finished();
}
