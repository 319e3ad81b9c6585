#pragma once

#include "platform/OpenCvIo.h"

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QWaitCondition>

#include <opencv2/core.hpp>

#include <atomic>
#include <functional>
#include <memory>

// Records the live video into an AVI file (FourCC "FMP4"). Frames are handed
// over on the capture side with offerFrame and converted and encoded on the
// global thread pool, one at a time; a frame that arrives while the previous
// one is still being written is dropped, so a slow encoder never makes the
// live view slower. Each frame is placed by the time it arrived: the file
// holds one frame per period of its rate from the opening on, a frame
// repeated where the camera or the encoder fell behind, so the file plays as
// long as the recording lasted. A write that fails (a full disk) stops the
// recording with recordingFailed; what was written is kept only when the
// whole file plays (its index written, every frame decoding), which is
// checked on the thread pool. close() waits for the last frame and finishes
// the file; it may be called any number of times. A recording without a
// frame leaves no file.
class BrelvantaVideoWrite : public QObject
{
    Q_OBJECT

public:
    // Milliseconds of a steady clock; tests replace it.
    using Clock = std::function<qint64()>;
    // Before each write: false with the reason when the file cannot grow by
    // neededBytes. The default compares them with the disk's free space.
    using WriteCheck = std::function<bool(const QString &path, qint64 neededBytes, QString *reason)>;
    // Bytes free on the disk of a file, -1 when unknown; tests replace it.
    using FreeSpace = std::function<qint64(const QString &path)>;

    BrelvantaVideoWrite();
    ~BrelvantaVideoWrite() override;

    // The frame rate written for a frame width: some widths of the devices
    // deliver fewer frames than the view shows.
    static int adjustedFrameRate(int width, int fps);
    // Frames after which a recording asks to stop; 0 means no limit.
    static int frameLimitFor(int fps, double minutes);
    // The rate a recording takes when none was measured (the view was frozen).
    static constexpr int nominalFps = 30;
    // The room a recording needs before its next frame: two more frames as
    // the encoder makes them, what it holds back, the index and a spare
    // megabyte. Far less than raw frames: a 30 s 4K recording takes 4 MB.
    static qint64 roomNeeded(qint64 rawFrameBytes, int framesWritten, qint64 fileBytes);

    void setClock(Clock clock) { this->clock = std::move(clock); }
    void setWriteCheck(WriteCheck check) { writeCheck = std::move(check); }
    void setFreeSpace(FreeSpace space) { freeSpace = std::move(space); }

    // Opens pathPrefix + "ddMMyyyy_hhmmss.avi" (never an existing file). False
    // for a side of 200 pixels or less, a rate under 5, or a file that does
    // not open (errorString() then names the reason).
    bool initializeVideo(const QString &pathPrefix, int width, int height, int fps);

    // Capture side: true when the frame (RGB888 or RGB32, the recording's size) was
    // taken; the recorder keeps its own reference until it has converted it.
    bool offerFrame(const QImage &frame);
    // Converts one frame that arrived at `arrivedMs` and writes it as often
    // as its place in time asks; runs on a pool thread.
    void writeFrame(const QImage &frame, qint64 arrivedMs);

    // The recording ends now: frames offered later are not taken, and the
    // file lasts until this moment, however late it is closed.
    void markEnd();
    // Waits for the running write, fills the file up to its end (the time
    // of markEnd, else of the closing), then finishes it.
    void close();

    bool isReady() const { return ready; }
    bool isOpen() const;
    bool hasFailed() const { return failed; }
    QString errorString() const;
    int framesWritten() const { return written; }
    int frameLimit() const { return limit; }
    int frameRate() const { return rate; }
    QString fileName() const { return name; }
    QString filePath() const { return path; }

signals:
    void stopRecording();
    // A write failed: the recording stopped; `kept` when the frames before
    // remain as a file that plays, else the file was removed.
    void recordingFailed(const QString &path, const QString &reason, bool kept);
    // The file is finished, or checked and reported after a failure: the
    // recorder may go.
    void finished();

private:
    // Frames due by this time since the opening.
    int framesDueAt(qint64 ms) const;
    // Writes the converted frame `copies` times; false (and the reason kept)
    // when a write failed.
    bool writeCopies(int copies);
    void fail(const QString &reason);
    bool roomLeft(const QString &file, qint64 needed, QString *reason) const;
    static bool playsWhole(const QString &file);
    void reportFailure(bool kept);
    void waitForTasks();
    void taskStarted();
    void taskEnded();

    // Made when a file is opened: the video libraries load at the first recording.
    std::unique_ptr<OpenCvIo::VideoOutput> aviWriter;
    Clock clock;
    WriteCheck writeCheck;
    FreeSpace freeSpace;
    qint64 openedAtMs = 0;
    std::atomic<qint64> endedAtMs{-1};
    std::atomic<bool> ready{false};
    std::atomic<bool> closed{false};
    std::atomic<bool> failed{false};
    bool failureReported = false;
    cv::Mat bgrFrame; // the last frame written
    std::atomic<int> written{0};
    int limit = 0;
    int rate = 0;
    QString name;
    QString path;
    mutable QMutex errorMutex;
    QString error;
    int frameWidth = 0;
    int frameHeight = 0;

    // Pool tasks not yet ended; close() waits for the frames' tasks, the
    // destructor for the check of a failed file too.
    QMutex taskMutex;
    QWaitCondition tasksDone;
    int runningTasks = 0;
};
