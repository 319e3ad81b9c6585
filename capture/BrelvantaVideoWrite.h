#pragma once

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QWaitCondition>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

#include <atomic>

// Records the live video into an AVI file (FourCC "FMP4"). Frames are handed
// over on the capture side with offerFrame and converted and encoded on the
// global thread pool, one at a time; a frame that arrives while the previous
// one is still being converted or encoded is dropped, so a slow encoder makes
// the video shorter, never the live view slower. close() waits for the last
// frame and finishes the file; it may be called any number of times.
class BrelvantaVideoWrite : public QObject
{
    Q_OBJECT

public:
    BrelvantaVideoWrite();
    ~BrelvantaVideoWrite() override;

    // The frame rate written for a frame width: some widths of the devices
    // deliver fewer frames than the view shows.
    static int adjustedFrameRate(int width, int fps);
    // Frames after which a recording asks to stop; 0 means no limit.
    static int frameLimitFor(int fps, double minutes);

    // Opens pathPrefix + "ddMMyyyy_hhmmss.avi" (never an existing file). False
    // for a side of 200 pixels or less, a rate under 5, or a file that does
    // not open.
    bool initializeVideo(const QString &pathPrefix, int width, int height, int fps);

    // Capture side: true when the frame (RGB888, the recording's size) was
    // taken; the recorder keeps its own reference until it has converted it.
    bool offerFrame(const QImage &frame);
    // Converts one frame and starts its encoding; runs on a pool thread.
    void writeFrame(const QImage &frame);

    // Waits for the running conversion and encoding, then finishes the file.
    void close();

    bool isReady() const { return ready; }
    bool isOpen() const;
    int framesWritten() const { return written; }
    int frameLimit() const { return limit; }
    int frameRate() const { return rate; }
    QString fileName() const { return name; }
    QString filePath() const { return path; }

signals:
    void stopRecording();

private:
    void encodeFrame();
    void taskStarted();
    void taskEnded();

    cv::VideoWriter aviWriter;
    std::atomic<bool> ready{false};
    std::atomic<bool> encoderIdle{false};
    std::atomic<bool> closed{false};
    cv::Mat bgrFrame;
    std::atomic<int> written{0};
    int limit = 0;
    int rate = 0;
    QString name;
    QString path;
    int frameWidth = 0;
    int frameHeight = 0;

    // Pool tasks not yet ended; close() waits for none.
    QMutex taskMutex;
    QWaitCondition tasksDone;
    int runningTasks = 0;
};
