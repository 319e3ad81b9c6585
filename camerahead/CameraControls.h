#pragma once

#include "camerahead/CameraFieldOfView.h"
#include "camerahead/CameraHeadTiming.h"

#include <QFuture>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

class CameraCommandQueue;
class Control;
class Presets;
class QButtonGroup;
class QDialog;
class QDoubleSpinBox;
class QSlider;
class QTimer;
class QWidget;
class ZoomandFocus;

namespace Ui {
class CameraControl;
}

// The camera-controls object: detects the camera head once on a thread of its
// own, then drives it from two views that always show the same values, the
// camera-controls window and the compact panel with its presets bar. It keeps
// the camera settings and derives the field of view and magnification from
// the zoom. Commands go to the head through a queue on another thread, so the
// GUI thread never waits on the serial line.
class CameraControls : public QThread
{
    Q_OBJECT

public:
    explicit CameraControls(const CameraHeadTiming &timing = CameraHeadTiming());
    ~CameraControls() override;

    void showCameraDialog();
    void showControls(bool show);
    bool isLowMagnification() const;
    void zoomInStep();
    void zoomOutStep();
    void resetCamera();
    void errorFunctionUpdated(double measured);
    void resetErrorFunction();
    // True when no preset is marked for focus stacking.
    bool checkPresetVisibility();
    // The access lock; true opens the window.
    bool setPassword(QWidget *parent);
    // True while head commands run or wait.
    bool commandsPending() const;
    // Makes a running detection stop before its next port or reading; the
    // controller then reports no head. Safe while no detection runs.
    void cancelDetection();
    // False from a zoom the head left unanswered until it confirms one.
    bool isHeadAnswering() const { return m_headAnswering; }

    // Automated focus stacking: steps the focus towards lower values, one
    // step per tick once the head has answered the previous one, and asks for
    // a frame before each step and after the last. A head that fails a step
    // or does not answer in time ends the series with
    // automatedFocusStackingFailed().
    void startAutomatedFocusStacking();
    void stopAutomatedFocusStacking();
    bool automatedFocusStackingRunning() const;
    // The number of focus steps for the quality level "FSimageQuality".
    static int focusStackingSteps(int quality);

    // What the head last reported, as read into the views at set-up.
    struct HeadValues
    {
        int zoom = 0;
        int focus = 0;
        bool autoFocus = false;
        bool autoBright = false;
        int iris = 0;
        int gain = 0;
        int shutter = 0;
        int exposure = 0;
        int whiteBalance = 1;
        bool resolution2160p = false;
    };

    bool cameraFound = false;
    int headType = 0;
    QButtonGroup *resolutionGroup = nullptr;
    QString modelName;
    int plusLens = 0;
    int lensTableIndex = 0;
    int restoreFocus = 0;
    int focusStep = 0;
    double workingDistance = 0.0;
    double screenSizeInch = 24.0;
    double fieldOfView = 0.0;
    double correctionFactor = 1.0;
    Ui::CameraControl *form = nullptr;
    Control *control = nullptr;
    int afsCount = 0;
    int afsImageCount = 0;
    QTimer *afsTimer = nullptr;
    qint64 zoomPressTime = 0;
    QFuture<void> recomputation;
    QDialog *dialog = nullptr;
    bool resolutionChangePending = false;
    bool afsStopRequested = false;
    ZoomandFocus *panel = nullptr;
    Presets *presetsBar = nullptr;

    // Milliseconds since the epoch; tests replace it.
    std::function<qint64()> clock;
    // While the head travels to a new zoom, its position is read this often.
    int zoomFollowIntervalMs = 100;
    int zoomFollowPolls = 30;

signals:
    void cameraControlsUpdated();
    void disconnectCamera();
    void changeCameraSettings();
    void cameraSignalFailure();
    void updateFocusStackingWidget();
    void grabAFSImage();
    void processAutomatedFocusStacking();
    void automatedFocusStackingFailed();
    void setAutoCalibration(double fieldWidth, double magnification, int model);
    // The head left a zoom command unanswered (false), or answered again.
    void headAnswering(bool answering);

public slots:
    void incrZoomValue();
    void decrZoomValue();
    void hideCameraDialog();
    void incrFocusValue();
    void decrFocusValue();
    void changeAutoFocus(int on);
    void hideSavedPresetText();
    void changeCamera(int index);
    void getBrightnessValues(int on);
    void brelvantaHelpClicked();
    void changeScreenSize(double inch);
    void changeWorkingDistance(double mm);
    void changeLens(int index);
    void toggleLensCorrection(int value);
    void changePresetVisibility(int value);
    void autoFocusStacking();
    void changeZoomValue(int value);
    void changeZoom();
    void updateZoom();
    void changeFocusValue(int value);
    void changeAutoBrightness(int on);
    void changeWBMode();
    void incrGainValue();
    void decrGainValue();
    void changeGainValue(int value);
    void incrExpValue();
    void decrExpValue();
    void changeExpValue(int value);
    void incrShutterValue();
    void decrShutterValue();
    void changeShutterValue(int value);
    void incrIrisValue();
    void decrIrisValue();
    void changeIrisValue(int value);
    void saveSettings();
    void readSettings();
    void setCameraResolution(int id);
    void readCameraValues();
    void changeAutoFocus();

protected:
    void run() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Relay;

    void setUp(const HeadValues &values);
    void applyHeadTypeColumn();
    void fillLensBox();
    void connectViews();
    void readPerModelSettings();

    void showZoom(int value);
    void getZoomValue(int value);
    void getFocusValue(int value);
    void getIrisValue(int value);
    void getGainValue(int value);
    void getShutterValue(int value);
    void getExposureValue(int value);
    void getWhiteBalance(int mode);
    void getCameraResolution(bool resolution2160p);
    void writeIrisText();
    void writeGainText();
    void writeShutterText();
    void zoomTextChanged(QDoubleSpinBox *box);
    void clearPresets();
    void recallPreset(int n);
    void applyPresetVisibility();
    void applyAutoBrightness(int on, bool fromSwitch);
    void startRecomputation();
    void finishRecomputation(bool ok, double field, double factor);
    CameraFieldOfView::Inputs recomputationInputs() const;
    void storeCameraZoom(int value);
    void followZoom(int target, int reported, int polls);
    void stepFocusForStacking(int value);
    void focusStackingStepAnswered(int series, bool ok);
    void finishAutomatedFocusStacking();
    void failAutomatedFocusStacking();
    void reportFailure();

    // Head commands, run on the command queue.
    void send(int key, std::function<void(Control &)> command);
    // Reads a value on the queue and hands it to `apply` on the GUI thread.
    void query(int key, std::function<int(Control &)> read, std::function<void(CameraControls &, int)> apply);

    bool isFramed() const;
    bool isVisca() const;

    std::shared_ptr<Relay> m_relay;
    std::unique_ptr<CameraCommandQueue> m_queue;
    std::atomic<bool> m_closing { false };
    HeadValues m_detectedValues;
    int m_headZoom = 0;            // the zoom the head last reported
    int m_recomputationSerial = 0; // only the newest recomputation is applied
    bool m_failureReported = false;
    CameraHeadTiming m_timing;
    int m_afsSeries = 0;          // answers of an earlier series are ignored
    bool m_afsAwaitingAnswer = false;
    bool m_afsStepFailed = false;
    bool m_afsFinishing = false;
    qint64 m_afsWaitSince = 0;
    int m_afsPosition = 0;
    bool m_headAnswering = true;
    // Counts the focus positions given here: a read posted before one of
    // them must not put the old position back into the views.
    int m_focusSerial = 0;
};
