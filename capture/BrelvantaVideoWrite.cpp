#include "capture/BrelvantaVideoWrite.h"

#include "platform/SettingsFile.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>

#include <opencv2/imgproc.hpp>

#include <cmath>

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

} // namespace

BrelvantaVideoWrite::BrelvantaVideoWrite()
    : QObject(nullptr)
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
    qDebug() << " framerate-->" << fps;

    const QDateTime now = QDateTime::currentDateTime();
    name = freeName(pathPrefix, now.toString(QStringLiteral("ddMMyyyy")) + QLatin1Char('_')
                                    + now.toString(QStringLiteral("hhmmss")));
    SettingsFile().setValue(fileNameKey, name);
    path = pathPrefix + name;

    rate = adjustedFrameRate(width, fps);
    qDebug() << "VideoWriter at " << rate;
    limit = frameLimitFor(rate, SettingsFile().value(timeLimitKey, 0.0).toDouble());

    try {
        aviWriter.open(QFile::encodeName(path).toStdString(), cv::VideoWriter::fourcc('F', 'M', 'P', '4'), rate,
                       cv::Size(width, height), true);
    } catch (const cv::Exception &e) {
        qWarning() << "BrelvantaVideoWrite: cannot open" << path << e.what();
    }
    encoderIdle = true;
    ready = true;
    return aviWriter.isOpened();
}

bool BrelvantaVideoWrite::isOpen() const
{
    return aviWriter.isOpened();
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
    if (closed || frame.width() != frameWidth || frame.height() != frameHeight)
        return false;
    bool wasReady = true;
    if (!ready.compare_exchange_strong(wasReady, false))
        return false;
    taskStarted();
    QThreadPool::globalInstance()->start([this, frame] {
        writeFrame(frame);
        taskEnded();
    });
    return true;
}

void BrelvantaVideoWrite::writeFrame(const QImage &frame)
{
    if (encoderIdle && !closed && frame.format() == QImage::Format_RGB888) {
        // The image's rows may be padded; the matrix follows its stride.
        const cv::Mat rgb(frameHeight, frameWidth, CV_8UC3, const_cast<uchar *>(frame.constBits()),
                          size_t(frame.bytesPerLine()));
        cv::cvtColor(rgb, bgrFrame, cv::COLOR_RGB2BGR);
        const int count = ++written;
        encoderIdle = false;
        taskStarted();
        QThreadPool::globalInstance()->start([this] {
            encodeFrame();
            taskEnded();
        });
        if (count == limit)
            emit stopRecording();
    }
    ready = true;
}

void BrelvantaVideoWrite::encodeFrame()
{
    try {
        aviWriter.write(bgrFrame);
    } catch (const cv::Exception &e) {
        qWarning() << "BrelvantaVideoWrite: a frame was not written" << e.what();
    }
    encoderIdle = true;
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
    if (aviWriter.isOpened()) {
        aviWriter.release();
        qDebug() << "Video saved:" << path << written << "frames";
    }
}
