/*
 * Base behaviour shared by the head drivers: construction probes the ports, destruction closes the
 * one in use, and optional operations get fixed answers.
 */
#include "camerahead/CameraHeadDriver.h"

#include "platform/serial/SerialPortDevice.h"

CameraHeadDriver::CameraHeadDriver(const QStringList &portPaths, int baudRate, const CameraHeadTiming &timing)
    : m_timing(timing)
{
    probeSerialPorts(portPaths, baudRate, m_timing.probeSettleMs);
}

CameraHeadDriver::~CameraHeadDriver()
{
    // Does nothing if the port is already closed.
    closeCameraPort(m_port);
}

bool CameraHeadDriver::setHighResolution(bool)
{
    return false;
}

bool CameraHeadDriver::getHighResolution(bool &)
{
    return false;
}

bool CameraHeadDriver::setMemory(int)
{
    return true;
}

bool CameraHeadDriver::recallMemory(int)
{
    return true;
}
