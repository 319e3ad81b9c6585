/*
 * Opens and closes the serial line held in a CameraPort.
 */
#include "camerahead/CameraPort.h"

#include <QThread>

bool openCameraPort(CameraPort &port, const QString &path, int baudRate, const CameraHeadTiming &timing)
{
    SerialLine::Settings settings;
    settings.baudRate = baudRate;
    port.line.setTimeouts(timing.serial);
    if (!port.line.open(path, settings))
        return false;
    // An address from an earlier connection must not carry over to this one.
    port.interfaceAddress = 0;
    if (timing.portSettleMs > 0)
        QThread::msleep(ulong(timing.portSettleMs));
    return true;
}

bool closeCameraPort(CameraPort &port)
{
    if (!port.line.isOpen())
        return false;
    // Purging comes first because it needs the line still open.
    port.line.purge();
    port.line.close();
    return true;
}
