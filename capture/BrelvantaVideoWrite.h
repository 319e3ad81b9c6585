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
#include <thread>

// Records the live video into an AVI file (FourCC "FMP4"). Frames are handed
// over on the capture side with offerFrame and converted and encoded on the
// recorder's own thread, one at a time and each once: a frame that arrives
// while the encoder is busy waits in place of the one before, so the encoder
// never falls behind and the live view never slows. Each period of the rate
// takes at most one frame; where the encoder or the camera gave fewer, the
// file's rate is set at the end to the frames it holds over the time the
// recording lasted, so that it plays as long as the recording did, at the
// rate the encoder sustained. A write that fails (a full disk) stops the
// recording with recordingFailed and finishes the file at once; the frames
// written whole are kept. markEnd ends the recording and finishes the file
// beside the caller's thread; close waits for that.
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
    // starts the recorder's thread, which opens the encoder on it. False for
    // a side of 200 pixels or less, a rate under 5, a size the encoder
    // cannot take (errorString() then says why, and no file is made) or a
    // file that cannot be made (errorString() then names the reason). An
    // encoder that does not open fails the recording as a write does.
    bool initializeVideo(const QString &pathPrefix, int width, int height, int fps);

    // Capture side: true when the frame (RGB888 or RGB32, the recording's
    // size) was taken. The recorder keeps its own reference until it has
    // converted it; a frame taken before and not yet converted gives way
    // to it and is handed back in `released`.
    bool offerFrame(const QImage &frame, QImage *released = nullptr);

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
    QString errorString() const;
    int framesWritten() const { return written; }
    int frameLimit() const { return limit; }
    double timeLimitMinutes() const { return limitMinutes; }
    // The rate the file was opened with, one frame a period at most.
    int frameRate() const { return rate; }
    // The rate the finished file plays at; 0 before.
    double playedFrameRate() const { return playedRate; }
    QString fileName() const { return name; }
    QString filePath() const { return path; }

signals:
    void stopRecording();
    // A write failed: the recording stopped; `kept` when the frames written
    // whole remain as a file that plays, else the file was removed.
    void recordingFailed(const QString &path, const QString &reason, bool kept);
    // The file is finished, or reported after a failure: the recorder may go.
    void finished();

private:
    // The period of the rate a time falls in, counted from the start.
    qint64 periodAt(qint64 ms) const;
    // The recorder's thread: the encoder opened, the frames written until
    // the end or a failure, the file finished.
    void run();
    // False (and the recording failed) when the encoder does not open.
    bool openEncoder();
    void writeFrames();
    // Converts the frame and writes it; false (and the reason kept) when the write failed.
    bool writeFrame(QImage frame);
    void convert(const QImage &frame);
    void fail(const QString &reason);
    // Releases the encoder and checks the file; the rate it plays at set.
    void finishFile();
    void setPlayedRate(int frames, qint64 endMs);
    bool roomLeft(const QString &file, qint64 needed, QString *reason) const;
    void askToStop();
    // On the window's thread: the outcome told once, when the file is
    // finished and the caller asked for it.
    void report();

    // Made on the recorder's thread: the video libraries load at the first recording.
    std::unique_ptr<OpenCvIo::VideoOutput> aviWriter;
    Clock clock;
    WriteCheck writeCheck;
    FreeSpace freeSpace;
    qint64 startedAtMs = 0;
    std::atomic<bool> opened{false};
    std::atomic<bool> failed{false};
    std::atomic<bool> limitReached{false};
    std::atomic<bool> stopAsked{false};
    std::atomic<int> written{0};
    std::atomic<double> playedRate{0};
    int limit = 0;
    double limitMinutes = 0;
    int rate = 0;
    QString name;
    QString path;
    int frameWidth = 0;
    int frameHeight = 0;
    cv::Mat bgrFrame; // the recorder's thread only

    // Shared with the recorder's thread.
    mutable QMutex mutex;
    QWaitCondition wake;
    QImage waiting;          // the next frame to convert
    int taken = 0;           // frames taken for the encoder
    bool encoding = false;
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
