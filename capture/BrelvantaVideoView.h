#pragma once

#include "capture/LiveFrameTag.h"
#include "scene/BrelvantaViewHandler.h"

#include <QEvent>
#include <QImage>
#include <QMutex>
#include <QTimer>
#include <QVector>

#include <atomic>
#include <functional>

class BrelvantaLiveScene;
class BrelvantaVideoWrite;

// The view of the live video. The capture side hands every frame to
// updateFrame, which copies it and keeps only the newest; every 15 ms the GUI
// thread shows the newest frame, so nothing queues between capture and
// screen whatever the paint rate. The camera's frames each second while the
// display runs (shown, or left unshown while recording) are the frame rate
// of a recording. While recording, every frame is offered to the recorder,
// which takes the newest one while it encodes, and the capture thread makes
// pictures for the view at a paced rate (LiveFrameTag::recordingOnly).
class BrelvantaVideoView : public BrelvantaViewHandler
{
    Q_OBJECT

public:
    static constexpr int displayIntervalMs = 15;
    static constexpr int fpsIntervalMs = 1000;

    explicit BrelvantaVideoView(BrelvantaLiveScene *scene);
    ~BrelvantaVideoView() override;

    // Any thread: copies the frame (width x height RGB888, rows of width * 3
    // bytes) during the call, converted for the display; a null frame is ignored. A repeated frame (see
    // LiveFrameTag) is shown but neither recorded nor counted in the rate.
    // The first frame of other lens maps than the frame before (or of none)
    // is shown at once while the display runs. width x height is the
    // camera's size: a frame of reduction n holds (width / n) x (height / n)
    // pixels and is shown over the same area, n times as large; a
    // recording makes it whole from the tag on its own thread.
    void updateFrame(uchar *frame, int width, int height, LiveFrameTag tag = {});

    void clearFrame();
    // The picture now on display (the frozen picture while frozen), at the
    // camera's size: a frame made smaller is made whole and shown so first.
    QImage getFreezedImage();
    // The frame on display at the camera's size from now on, for whatever
    // reads the scene's pixels (a picture with the measurements drawn on it).
    void showFullFrame();
    // The size of the frame on display at the camera's size; empty when none.
    QSize shownFrameSize() const;
    // The tag of the frame on display.
    LiveFrameTag shownFrameTag() const { return shownTag; }
    // Freeze and resume: frames keep arriving, the display stands still.
    void startTimer();
    void stopTimer();
    bool isDisplaying() const { return displayTimer.isActive(); }

    // A frame of other lens maps that has arrived and waits for the window's
    // thread is shown and painted now, ahead of the caller's own work.
    void showArrivedSwitchedFrame();

    // The reduction the live frames may have (1 or 2): 2 only while the
    // view shows them at half size or less on the screen and no window
    // elsewhere takes them at the camera's size (a recording makes its own).
    int liveReduction() const { return allowedReduction; }
    // A window fed with the live frames besides the view (through
    // LiveFrameRelay) needs them at the camera's size.
    void setFullFramesElsewhere(bool on);

    int getMeasuredFps() const { return measuredFps; }
    bool hasPendingFrame();

    // Starts a recording at the frame rate shown in the last second (the
    // recorder's nominal rate when none was shown, as after a freeze).
    bool initializeVideo(const QString &pathPrefix, int width, int height);
    // Why the last recording did not start (empty when it was not the file).
    QString recordingError() const { return lastRecordingError; }
    QString recordingPath() const { return lastRecordingPath; }
    bool isRecording();
    BrelvantaVideoWrite *videoRecorder() const { return videoWriter; }
    // The pause between toggleRecording and the closing of the file.
    void setStopDelay(int ms) { stopDelayMs = ms; }
    // Milliseconds of a steady clock for the recordings started next; tests replace it.
    void setRecordingClock(std::function<qint64()> clock) { recordingClock = std::move(clock); }
    // Milliseconds of the clock the frames' capture times are of (see
    // LiveFrameTag): the steady clock, unless tests gave the kit their own.
    void setCaptureClock(std::function<qint64()> clock) { captureClock = std::move(clock); }

signals:
    void stopVideoRecording();
    void recordingFailed(const QString &path, const QString &reason, bool kept);
    // liveReduction changed; for the capture thread.
    void liveReductionChanged(int reduction);
    // A recording started (on) or ended: for the capture thread, whose frames
    // then come with the camera's own (BrelvantaFrameGrabber::setCameraFramesKept).
    void cameraFramesWanted(bool on);

public slots:
    void doUpdate();
    void printFps();
    void stopRecording();
    void toggleRecording();
    void clearVideoWrite();

protected:
    bool event(QEvent *event) override;

private:
    // Frames of the old size are not kept; the memory kept is at most this many frames.
    static constexpr int maxSpareFrames = 2;
    // Under the mutex: hands a frame's memory to the next copy when nobody else holds it.
    void keepSpare(QImage &&frame);
    void showFrame(QImage &&frame, int reduction);
    // Cheap: on every tick of the display, as the zoom may have changed.
    void updateLiveReduction();
    // Tells the capture thread whether a recording takes the camera's frames.
    void updateCameraFramesWanted();
    // The display's tick: the newest frame shown and painted.
    void showNextFrame();
    // The first frame of other lens maps, shown and painted at once.
    void showSwitchedFrame();
    static QEvent::Type switchedFrameEvent();

    QImage pendingFrame;
    LiveFrameTag pendingTag;
    int arrivedLensGeneration = 0; // under the mutex
    LiveFrameTag shownTag; // GUI thread
    // Frames shown or dropped, their memory reused for the next copies: a
    // new frame-sized buffer per frame costs a page fault per 4 KiB.
    QVector<QImage> spareFrames;
    // The memory of the picture on display, shared with its pixmap.
    QImage shownFrame;
    QTimer displayTimer;
    QTimer fpsTimer;
    QTimer recordingStopTimer;
    std::atomic<int> displayedFrames{0};
    BrelvantaLiveScene *liveScene;
    BrelvantaVideoWrite *videoWriter = nullptr;
    // Recorders finishing their files, owned until they are done.
    QVector<BrelvantaVideoWrite *> closingWriters;
    int measuredFps = 0;
    bool recording = false;
    int allowedReduction = 1;
    bool fullFramesElsewhere = false;
    bool cameraFramesAsked = false;
    bool displaying = true; // under the mutex: the display timer runs
    int stopDelayMs = 1000;
    std::function<qint64()> recordingClock;
    std::function<qint64()> captureClock;
    QString lastRecordingError;
    QString lastRecordingPath;
    QMutex mutex;
};
