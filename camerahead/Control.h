#pragma once

#include "camerahead/CameraHeadTiming.h"
#include "camerahead/CameraHeadType.h"

#include <QObject>
#include <QRecursiveMutex>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <memory>

class CameraHeadDriver;

// The one object through which the program drives the camera head: finds the
// head on the camera ports (each protocol on every port in turn), then
// forwards each setting to the driver of the detected head in that head's
// units. Every operation holds one recursive lock from its first exchange with
// the head to its last, so detection on a worker thread and slots called from
// the GUI thread never interleave their commands.
class Control : public QObject
{
    Q_OBJECT

public:
    explicit Control(QObject *parent = nullptr);
    ~Control() override;

    // Waits and time-outs of the drivers; takes effect at the next detection.
    void setTiming(const CameraHeadTiming &timing);
    CameraHeadTiming timing() const;

    void detectCamera();
    void listSerialPorts();
    bool probePort(const QString &path);
    // Makes a running detection stop before the next port; safe from any thread.
    void cancelDetection();

    QStringList portPaths;
    bool cameraFound = false;
    int failureCount = 0;
    CameraHeadType headType = NoCameraHead;

signals:
    // A counted operation failed, and more than five have failed in a row or
    // the head has not answered for the timing's silentReportMs.
    void cameraSignalFailure();

public slots:
    int setZoom(int zoom);
    int getZoom();
    int setFocus(int focus);
    int getFocus();
    int checkCamera();
    bool getAutoFocus();
    int setAF(bool mode);
    int getIris();
    int setIris(int iris);
    int getShutter();
    int setShutter(int shutter);
    int getGain();
    int setGain(int gain);
    void onePushTrigger();
    int getExposure();
    int setExposure(int exposure);
    bool getAutoBright();
    int setAB(int mode);
    int getWBMode();
    int setWBMode(int mode);
    bool getCameraRes();
    bool setCameraRes(int value);
    void setMemory(int value);
    bool recallMemory(int value);

private:
    class Operation;

    bool probePorts();
    void count(bool succeeded, bool successResets = true);
    template<typename Value>
    int command(bool (CameraHeadDriver::*set)(Value), Value value, const char *failure = nullptr,
                const char *done = nullptr);
    int reading(bool (CameraHeadDriver::*get)(int &), bool successResets, const char *failure = nullptr,
                const char *current = nullptr);
    bool isOn(bool (CameraHeadDriver::*get)(bool &));

    mutable QRecursiveMutex m_mutex;
    int m_depth = 0;
    int m_pendingFailureSignals = 0;
    std::chrono::steady_clock::time_point m_failingSince; // the first failure in a row
    std::atomic<bool> m_cancelled { false };
    CameraHeadTiming m_timing;
    std::unique_ptr<CameraHeadDriver> m_head;
};
