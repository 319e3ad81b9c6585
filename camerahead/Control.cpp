#include "camerahead/Control.h"

#include "camerahead/CameraHeadLog.h"
#include "camerahead/FramedCamera.h"
#include "camerahead/ViscaCamera.h"
#include "platform/serial/SerialPortCatalog.h"

namespace {

// The driver detection tries at this turn, null after the last. The framed
// heads are asked first on every port, then the VISCA heads; a new protocol
// is one driver class and one line here.
std::unique_ptr<CameraHeadDriver> makeDriver(int turn, const QStringList &portPaths, const CameraHeadTiming &timing)
{
    switch (turn) {
    case 0: return std::make_unique<FramedCamera>(portPaths, timing);
    case 1: return std::make_unique<ViscaCamera>(portPaths, timing);
    default: return nullptr;
    }
}

} // namespace

// Holds the lock for one operation (operations nest); the failure signals the
// operation earned are emitted once the outermost one has released the lock.
class Control::Operation
{
public:
    explicit Operation(Control &control)
        : m_control(control)
    {
        m_control.m_mutex.lock();
        ++m_control.m_depth;
    }

    ~Operation()
    {
        int signalsToEmit = 0;
        if (--m_control.m_depth == 0) {
            signalsToEmit = m_control.m_pendingFailureSignals;
            m_control.m_pendingFailureSignals = 0;
        }
        m_control.m_mutex.unlock();
        for (int i = 0; i < signalsToEmit; ++i)
            emit m_control.cameraSignalFailure();
    }

    Operation(const Operation &) = delete;
    Operation &operator=(const Operation &) = delete;

private:
    Control &m_control;
};

Control::Control(QObject *parent)
    : QObject(parent)
{
}

Control::~Control()
{
    m_cancelled = true;
    Operation op(*this);
    qCDebug(lcCameraHead) << "Control::~Control";
    if (m_head)
        m_head->close();
    m_head.reset();
    qCDebug(lcCameraHead) << "Control::~Control" << "end";
}

void Control::setTiming(const CameraHeadTiming &timing)
{
    Operation op(*this);
    m_timing = timing;
}

CameraHeadTiming Control::timing() const
{
    QMutexLocker hold(&m_mutex);
    return m_timing;
}

void Control::cancelDetection()
{
    m_cancelled = true;
}

void Control::count(bool succeeded, bool successResets)
{
    if (succeeded) {
        if (successResets)
            failureCount = 0;
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (++failureCount == 1)
        m_failingSince = now;
    if (failureCount > 5 || now - m_failingSince >= std::chrono::milliseconds(m_timing.silentReportMs))
        ++m_pendingFailureSignals;
}

void Control::listSerialPorts()
{
    Operation op(*this);
    portPaths = SerialPortCatalog::cameraPorts();
}

void Control::detectCamera()
{
    Operation op(*this);
    listSerialPorts();
    headType = NoCameraHead;
    cameraFound = false;
    for (int turn = 0; (m_head = makeDriver(turn, portPaths, m_timing)); ++turn) {
        if (probePorts()) {
            headType = m_head->headType();
            cameraFound = true;
            return;
        }
        m_head->close();
        m_head.reset();
        if (m_cancelled)
            return;
    }
}

// True when the current driver found its head on one of the ports.
bool Control::probePorts()
{
    for (const QString &path : qAsConst(portPaths)) {
        if (m_cancelled)
            return false;
        if (probePort(path)) {
            qCDebug(lcCameraHead) << "Camera Detected";
            return true;
        }
        qCDebug(lcCameraHead) << "No Camera in port " << path;
    }
    return false;
}

bool Control::probePort(const QString &path)
{
    Operation op(*this);
    try {
        return m_head && m_head->probe(path);
    } catch (...) {
        return false;
    }
}

// One command the failure count sees: 1 when the head took it, 0 when it
// failed or no head was found (which is not counted).
template<typename Value>
int Control::command(bool (CameraHeadDriver::*set)(Value), Value value, const char *failure, const char *done)
{
    Operation op(*this);
    if (!m_head)
        return 0;
    const bool ok = (m_head.get()->*set)(value);
    count(ok);
    if (!ok && failure)
        qCDebug(lcCameraHead) << failure;
    if (done)
        qCDebug(lcCameraHead) << done << value;
    return ok ? 1 : 0;
}

// One read the failure count sees: the value, 0 when the read failed or no
// head was found (which is not counted).
int Control::reading(bool (CameraHeadDriver::*get)(int &), bool successResets, const char *failure, const char *current)
{
    Operation op(*this);
    if (!m_head)
        return 0;
    int value = 0;
    const bool ok = (m_head.get()->*get)(value);
    count(ok, successResets);
    if (!ok) {
        if (failure)
            qCDebug(lcCameraHead) << failure;
        value = 0;
    }
    if (current)
        qCDebug(lcCameraHead) << current << value;
    return value;
}

// A switch read outside the failure count; false when it failed.
bool Control::isOn(bool (CameraHeadDriver::*get)(bool &))
{
    Operation op(*this);
    bool on = false;
    return m_head && (m_head.get()->*get)(on) && on;
}

int Control::setZoom(int zoom)
{
    return command(&CameraHeadDriver::setZoom, zoom);
}

int Control::getZoom()
{
    // A good read does not clear the failures of the commands.
    return reading(&CameraHeadDriver::getZoom, false);
}

int Control::setFocus(int focus)
{
    return command(&CameraHeadDriver::setFocus, focus, nullptr, "current Focus");
}

int Control::getFocus()
{
    return reading(&CameraHeadDriver::getFocus, false, "error reading focus value", "Current Focus is:");
}

int Control::checkCamera()
{
    Operation op(*this);
    return m_head ? m_head->modelFamily() : 0;
}

bool Control::getAutoFocus()
{
    return isOn(&CameraHeadDriver::getAutoFocus);
}

int Control::setAF(bool mode)
{
    // mode true selects manual focus.
    return command(&CameraHeadDriver::setAutoFocus, !mode);
}

int Control::getIris()
{
    // The log has always named the focus here; kept so old logs read the same.
    return reading(&CameraHeadDriver::getIris, true, "error reading focus value", "Current Iris is:");
}

int Control::setIris(int iris)
{
    return command(&CameraHeadDriver::setIris, iris, nullptr, " Iris set to:");
}

int Control::getShutter()
{
    return reading(&CameraHeadDriver::getShutter, true, "error reading shutter value", "Current Shutter is:");
}

int Control::setShutter(int shutter)
{
    return command(&CameraHeadDriver::setShutter, shutter, nullptr, " Shutter set to:");
}

int Control::getGain()
{
    // A good gain read does not clear the failures of other operations.
    return reading(&CameraHeadDriver::getGain, false, "error reading gain value", "Current gain is:");
}

int Control::setGain(int gain)
{
    return command(&CameraHeadDriver::setGain, gain, nullptr, " Gain set to:");
}

void Control::onePushTrigger()
{
    Operation op(*this);
    if (!m_head)
        return;
    const bool ok = m_head->onePushWhiteBalance();
    count(ok);
    if (!ok)
        qCDebug(lcCameraHead) << "error setting one push trigger";
}

int Control::getExposure()
{
    Operation op(*this);
    if (m_head) {
        if (const std::optional<bool> prepared = m_head->prepareExposureRead())
            count(*prepared);
    }
    return reading(&CameraHeadDriver::getExposure, true, "error reading exposure value", "Exposure is set to:");
}

int Control::setExposure(int exposure)
{
    return command(&CameraHeadDriver::setExposure, exposure, nullptr, " Exposure set to:");
}

bool Control::getAutoBright()
{
    return isOn(&CameraHeadDriver::getAutoExposure);
}

int Control::setAB(int mode)
{
    return command(&CameraHeadDriver::setAutoExposureMode, mode);
}

int Control::getWBMode()
{
    Operation op(*this);
    if (!m_head)
        return 0;
    // The driver's mode stands even when the read failed.
    int mode = 0;
    const bool ok = m_head->getWhiteBalance(mode);
    count(ok);
    if (!ok)
        qCDebug(lcCameraHead) << "error reading WB Mode";
    qCDebug(lcCameraHead) << " Current WB Mode is:" << mode;
    return mode;
}

int Control::setWBMode(int mode)
{
    qCDebug(lcCameraHead) << "Control::setWBMode";
    return command(&CameraHeadDriver::setWhiteBalance, mode, "error setting WB value", "WB is set to:");
}

bool Control::getCameraRes()
{
    return isOn(&CameraHeadDriver::getHighResolution);
}

bool Control::setCameraRes(int value)
{
    Operation op(*this);
    return m_head && m_head->setHighResolution(value != 0);
}

void Control::setMemory(int value)
{
    Operation op(*this);
    qCDebug(lcCameraHead) << "Control::setMemory" << value;
    if (m_head && !m_head->setMemory(value))
        qCDebug(lcCameraHead) << "error setting memmory" << value;
}

bool Control::recallMemory(int value)
{
    Operation op(*this);
    qCDebug(lcCameraHead) << "Control::recallMemory" << value;
    if (!m_head)
        return false;
    if (!m_head->recallMemory(value)) {
        qCDebug(lcCameraHead) << "error setting memmory" << value;
        return false;
    }
    return true;
}
