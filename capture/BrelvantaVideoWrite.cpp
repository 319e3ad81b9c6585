#include "capture/BrelvantaVideoWrite.h"

#include "capture/CaptureLog.h"
#include "platform/OpenCvIo.h"
#include "platform/SettingsFile.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QThreadPool>

#include <opencv2/imgproc.hpp>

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

// The encoder does not report a failed write: a file whose disk has no room
// for the next frames is taken as failing before they are written.
bool roomLeft(const QString &path, qint64 frameBytes, QString *reason)
{
    if (!QFileInfo::exists(path)) {
        *reason = QString::fromLocal8Bit(std::strerror(ENOENT));
        return false;
    }
    QStorageInfo disk(QFileInfo(path).absolutePath());
    disk.refresh();
    const qint64 needed = 2 * frameBytes + 1024 * 1024;
    if (disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < needed) {
        *reason = QString::fromLocal8Bit(std::strerror(ENOSPC));
        return false;
    }
    return true;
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
    , writeCheck(roomLeft)
{
}

BrelvantaVideoWrite::~BrelvantaVideoWrite()
{
    // Whatever ended the recording, the file is finished and no task
    // outlives the recorder.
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
    QThreadPool::globalInstance()->start([this, frame, arrived] {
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
    if (copies > 0 && !closed && !failed && frame.format() == QImage::Format_RGB888) {
        // The image's rows may be padded; the matrix follows its stride.
        const cv::Mat rgb(frameHeight, frameWidth, CV_8UC3, const_cast<uchar *>(frame.constBits()),
                          size_t(frame.bytesPerLine()));
        cv::cvtColor(rgb, bgrFrame, cv::COLOR_RGB2BGR);
        const int before = written;
        if (writeCopies(copies) && limit > 0 && before < limit && written >= limit)
            emit stopRecording();
    }
    ready = true;
}

bool BrelvantaVideoWrite::writeCopies(int copies)
{
    const qint64 frameBytes = qint64(frameWidth) * frameHeight * 3;
    for (int i = 0; i < copies; ++i) {
        QString reason;
        // Asked before the frame goes: a frame half written on a full disk
        // would leave the file without its index.
        if (writeCheck && !writeCheck(path, frameBytes, &reason) && reason.isEmpty())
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

void BrelvantaVideoWrite::close()
{
    closed = true;
    ready = false;
    {
        QMutexLocker lock(&taskMutex);
        while (runningTasks > 0)
            tasksDone.wait(&taskMutex);
    }
    if (!aviWriter || !aviWriter->isOpened())
        return;
    // The last frame lasts until the closing; a lag of more than two seconds
    // is not made up, so that closing never takes long.
    const qint64 end = endedAtMs >= 0 ? qint64(endedAtMs) : clock();
    if (!failed && written > 0 && !bgrFrame.empty())
        writeCopies(std::min(framesDueAt(end) - 1 - written, 2 * rate));
    aviWriter->release();
    if (!failed) {
        qCDebug(lcCapture) << "Video saved:" << path << written << "frames";
        return;
    }
    if (failureReported)
        return;
    failureReported = true;
    // What was written before the failure stays only when it plays.
    bool kept = false;
    {
        const std::unique_ptr<OpenCvIo::VideoInput> check = OpenCvIo::newVideoInput();
        cv::Mat first;
        kept = check->open(QFile::encodeName(path).toStdString()) && check->read(first) && !first.empty();
    }
    if (!kept)
        QFile::remove(path);
    emit recordingFailed(path, errorString(), kept);
}
