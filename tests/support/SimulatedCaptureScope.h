#pragma once

#include <QByteArray>
#include <QString>

// Sets the simulated capture devices and capillaroscope cameras of this
// process for the scope's life and makes the capture kit and the camera
// registry read them afresh; everything is restored afterwards. No grabber
// may outlive the scope.
class SimulatedCaptureScope
{
public:
    // devices: "Name=WxH;..."; cameras: "Name;..." (both may be empty).
    SimulatedCaptureScope(const QString &devices, const QString &cameras);
    ~SimulatedCaptureScope();

    SimulatedCaptureScope(const SimulatedCaptureScope &) = delete;
    SimulatedCaptureScope &operator=(const SimulatedCaptureScope &) = delete;

private:
    QByteArray m_oldDevices, m_oldCameras;
    bool m_hadDevices, m_hadCameras;
};
