#pragma once

#include "capture/LiveFullFrame.h"
#include "platform/OpenCvIo.h"

#include <QImage>
#include <QSize>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QWaitCondition>


#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

// Records the live video into an AVI file (MPEG-4, FourCC "FMP4"). Frames
// are handed over on the capture side with offerFrame, stamped with the
// time they were captured, and converted and encoded on the recorder's own
// thread, one at a time and each once: a frame that arrives while the
// encoder is busy waits in place of the one before, so the encoder never
// falls behind and the live view never slows. Each frame plays at its
// capture time, counted from the first frame's, to the nearest period of
// the file's rate: a period without a frame is an empty chunk, which
// players show as the frame before, so that a pause of the camera, a lost
// camera or a slow encoder costs no encoding and changes no speed. What was
// written reaches the disk at least once a second; while a recording runs,
// the settings name its file, so that a file cut off by a killed program is
// mended at the next start (AviFile::mend). A write that fails (a full
// disk) stops the recording with recordingFailed and finishes the file at
// once; the frames written whole are kept. markEnd ends the recording and
// finishes the file beside the caller's thread; close waits for that.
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

    // The encoder's largest side: MPEG-4 stores the sides in 13 bits.
    static constexpr int maximumSide = 8191;

    BrelvantaVideoWrite();
    ~BrelvantaVideoWrite() override;

    // The frame rate written for a frame width: some widths of the devices
    // deliver fewer frames than the view shows.
    static int adjustedFrameRate(int width, int fps);
    // Frames after which a recording asks to stop; 0 means no limit.
    static int frameLimitFor(int fps, double minutes);
    // The rate a recording takes when none was measured (the view was frozen).
    static constexpr int nominalFps = 30;
    // The settings key naming the file of a recording under way; left
    // behind only by a recording that did not finish.
    static QString unfinishedKey();
    // The room a recording needs before its next frame: two more frames as
    // the encoder makes them, what it holds back, the index and a spare
    // megabyte. Far less than raw frames: a 30 s 4K recording takes 4 MB.
    static qint64 roomNeeded(qint64 rawFrameBytes, int framesWritten, qint64 fileBytes);
    // Why the encoder cannot take frames of this size; empty when it can.
    static QString sizeRefusal(int width, int height);

    void setClock(Clock clock) { this->clock = std::move(clock); }
    void setWriteCheck(WriteCheck check) { writeCheck = std::move(check); }
    void setFreeSpace(FreeSpace space) { freeSpace = std::move(space); }

    // Makes pathPrefix + "ddMMyyyy_hhmmss.avi" (never an existing file) and
    // starts the recorder's thread, which writes the settings and opens the
    // encoder on it: the window's thread waits for neither. False for
    // a side of 200 pixels or less, a rate under 5, a size the encoder
    // cannot take (errorString() then says why, and no file is made) or a
    // file that cannot be made (errorString() then names the reason). An
    // encoder that does not open fails the recording as a write does.
    bool initializeVideo(const QString &pathPrefix, int width, int height, int fps);

    // Capture side: true when the frame (RGB888 or RGB32, the recording's
    // size) was taken. The recorder keeps its own reference until it has
    // converted it; a frame taken before and not yet converted gives way
    // to it and is handed back in `released`. capturedAtMs is of the
    // recorder's clock (now()); -1 means now.
    bool offerFrame(const QImage &frame, QImage *released = nullptr, qint64 capturedAtMs = -1);
    // The same for a frame that the live view shows smaller: the recorder
    // makes it at the camera's size on its own thread, so that the view
    // never converts frames at that size while a recording runs.
    bool offerFrame(std::shared_ptr<const LiveFullFrame> full, qint64 capturedAtMs = -1);
    // The recorder's clock.
    qint64 now() const { return clock(); }

    // The recording ends now: frames offered later, or waiting for the
    // encoder, are not written, and the file is finished on the recorder's
    // thread once the frame it is encoding is written.
    void markEnd();
    // markEnd, and finished() once the file is finished (at once when it
    // is already); never waits.
    void closeLater();
    // markEnd, and waits until the file is finished.
    void close();

    // Takes a frame now: open, not ended, and nothing waits for the encoder.
    bool isReady() const;
    bool hasFailed() const { return failed; }
    // The recording asked to stop at its time limit.
    bool reachedTimeLimit() const { return limitReached; }
    // Asks to stop (stopRecording) once the time limit has passed, also
    // while no frame comes (a camera lost); every frame offered asks too.
    void checkTimeLimit();
    // The capture time of the last frame written, of the recorder's clock;
    // -1 before the first.
    qint64 lastFrameCapturedAtMs() const { return lastCapturedAtMs; }
    // Whether a frame captured now would still play at its time: a pause
    // longer than the file can hold is shortened.
    bool pauseFits(qint64 nowMs) const;
    QString errorString() const;
    // Frames encoded, and periods of the file (the frames and the empty
    // chunks between them).
    int framesWritten() const { return written; }
    int periodsWritten() const { return periods; }
    int frameLimit() const { return limit; }
    // Microseconds the recorder's thread has spent on frames (placing,
    // converting and encoding them): the rate it keeps is written frames
    // over that, whether or not the camera gave it more to do.
    qint64 busyMicroseconds() const { return busyUs; }
    double timeLimitMinutes() const { return limitMinutes; }
    // The file's rate: one frame a period at most.
    int frameRate() const { return rate; }
    QString fileName() const { return name; }
    QSize frameSize() const { return QSize(frameWidth, frameHeight); }
    QString filePath() const { return path; }

signals:
    void stopRecording();
    // A write failed: the recording stopped; `kept` when the frames written
    // whole remain as a file that plays, else the file was removed.
    void recordingFailed(const QString &path, const QString &reason, bool kept);
    // The file is finished, or reported after a failure: the recorder may go.
    void finished();

private:
    // A frame waiting for the encoder: a picture at the camera's size, or
    // what makes one.
    struct Offered
    {
        QImage image;
        std::shared_ptr<const LiveFullFrame> full;
        qint64 capturedAtMs = 0;
        bool isNull() const { return image.isNull() && !full; }
    };
    bool offer(Offered offered, QImage *released);
    // The period of the rate a time falls in, counted from the start.
    qint64 periodAt(qint64 ms) const;
    // The period a frame captured then plays in: the nearest to its time
    // after the first frame's, or the next free one while that is within a
    // period of it; -1 when there is none (the frame is left out).
    qint64 slotFor(qint64 capturedAtMs);
    // The recorder's thread: the encoder opened, the frames written until
    // the end or a failure, the file finished.
    void run();
    // False (and the recording failed) when the encoder does not open.
    bool openEncoder();
    void writeFrames();
    // Places the frame and writes it; false (and the reason kept) when the write failed.
    bool writeFrame(Offered frame);
    // The frame to the encoder at its slot, with no pass over it first
    // unless the capture thread's steps are to be taken.
    bool encode(const Offered &frame, qint64 slot, std::string *why);
    // What was written to the disk; false (and failed) when it cannot be.
    bool flushToDisk();
    void fail(const QString &reason);
    // Finishes the encoder's file and checks it.
    void finishFile();
    bool roomLeft(const QString &file, qint64 needed, QString *reason) const;
    void askToStop();
    // On a thread of its own, in the order asked.
    static void writeSettings(std::function<void()> write);
    // On the window's thread: the outcome told once, when the file is
    // finished and the caller asked for it.
    void report();

    // Made on the recorder's thread: the video libraries load at the first recording.
    std::unique_ptr<OpenCvIo::VideoEncoder> encoder;
    Clock clock;
    WriteCheck writeCheck;
    FreeSpace freeSpace;
    qint64 startedAtMs = 0;
    std::atomic<bool> opened{false};
    std::atomic<bool> failed{false};
    std::atomic<bool> limitReached{false};
    std::atomic<bool> stopAsked{false};
    std::atomic<int> written{0};
    std::atomic<int> periods{0};
    std::atomic<qint64> lastCapturedAtMs{-1};
    std::atomic<qint64> busyUs{0};
    int limit = 0;
    double limitMinutes = 0;
    int rate = 0;
    QString name;
    QString path;
    int frameWidth = 0;
    int frameHeight = 0;
    // The recorder's thread only.
    // A frame of the camera made with the capture thread's steps.
    std::vector<uchar> bgrPixels;
    qint64 firstCapturedAtMs = -1;
    qint64 lastSlot = -1;
    bool unflushed = false;

    // Shared with the recorder's thread.
    mutable QMutex mutex;
    QWaitCondition wake;
    Offered waiting;         // the next frame to convert
    bool encoding = false;
    bool firstTaken = false; // the encoder took the first frame
    bool ended = false;
    qint64 endedAtMs = -1;
    qint64 failedAtMs = -1;
    bool fileDone = false;
    bool kept = false;
    QString error;

    // The window's thread.
    bool reportAsked = false;
    bool reported = false;
    bool destroying = false;
    std::thread worker;
};
