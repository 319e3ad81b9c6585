#include "camerahead/Control.h"

#include "camerahead/FramedCamera.h"
#include "camerahead/ViscaCamera.h"
#include "platform/serial/SerialPortCatalog.h"

#include <QDebug>
#include <QThread>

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
    qDebug() << "Control::~Control";
    if (headType == FramedHead && m_framed)
        m_framed->close();
    else if (m_visca)
        m_visca->close();
    m_framed.reset();
    m_visca.reset();
    qDebug() << "Control::~Control" << "end";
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

bool Control::framed() const
{
    return headType == FramedHead && m_framed;
}

bool Control::visca() const
{
    return headType >= ViscaFamily1Head && headType <= ViscaFamily3Head && m_visca;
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

    m_framed = std::make_unique<FramedCamera>(portPaths, m_timing);
    headType = FramedHead;
    for (const QString &path : qAsConst(portPaths)) {
        if (m_cancelled)
            break;
        if (probePort(path)) {
            qDebug() << "Camera Detected";
            cameraFound = true;
            return;
        }
        qDebug() << "No Camera in port " << path;
    }
    headType = NoCameraHead;
    m_framed->close();
    m_framed.reset();
    if (m_cancelled) {
        cameraFound = false;
        return;
    }

    m_visca = std::make_unique<ViscaCamera>(portPaths, m_timing);
    headType = ViscaFamily1Head;
    for (const QString &path : qAsConst(portPaths)) {
        if (m_cancelled)
            break;
        if (probePort(path)) {
            headType = CameraHeadType(m_visca->modelFamily());
            cameraFound = true;
            return;
        }
        qDebug() << "No Camera in port " << path;
    }
    headType = NoCameraHead;
    m_visca->close();
    m_visca.reset();
    cameraFound = false;
}

bool Control::probePort(const QString &path)
{
    Operation op(*this);
    try {
        if (headType == FramedHead)
            return m_framed && m_framed->open(path);
        if (!m_visca)
            return false;
        if (!m_visca->open(path)) {
            qDebug() << "ERROR: Port could not be opened\n";
            return false;
        }
        // A head that reports its power off is still there.
        int power = 0;
        if (!m_visca->inquirePower(power)) {
            qDebug() << "No camera on this port \n";
            m_visca->close();
            return false;
        }
        qDebug() << "Camera is found! Current Port is: " << path << " \n";
        return true;
    } catch (...) {
        return false;
    }
}

int Control::setZoom(int zoom)
{
    Operation op(*this);
    bool ok = false;
    if (framed())
        ok = m_framed->setZoom(zoom);
    else if (visca())
        ok = m_visca->setZoomMagnification(zoom);
    else
        return 0;
    count(ok);
    return ok ? 1 : 0;
}

int Control::getZoom()
{
    Operation op(*this);
    int value = 0;
    bool ok = false;
    if (framed())
        ok = m_framed->getZoom(value);
    else if (visca())
        ok = m_visca->getZoomMagnification(value);
    else
        return 0;
    // A good read does not clear the failures of the commands.
    count(ok, false);
    return ok ? value : 0;
}

int Control::setFocus(int focus)
{
    Operation op(*this);
    bool ok = false;
    if (framed())
        ok = m_framed->setFocus(focus);
    else if (visca())
        ok = m_visca->setFocusPosition(focus);
    else
        return 0;
    qDebug() << "current Focus" << focus;
    count(ok);
    return ok ? 1 : 0;
}

int Control::getFocus()
{
    Operation op(*this);
    int value = 0;
    bool ok = false;
    if (framed())
        ok = m_framed->getFocus(value);
    else if (visca())
        ok = m_visca->getFocusPosition(value);
    else
        return 0;
    count(ok, false);
    if (!ok) {
        qDebug() << "error reading focus value \n";
        value = 0;
    }
    qDebug() << "Current Focus is:" << value << "\n";
    return value;
}

int Control::checkCamera()
{
    Operation op(*this);
    return visca() ? m_visca->modelFamily() : 0;
}

bool Control::getAutoFocus()
{
    Operation op(*this);
    if (framed()) {
        bool automatic = false;
        return m_framed->getAutoFocus(automatic) && automatic;
    }
    if (visca()) {
        int mode = -1;
        return m_visca->getFocusMode(mode) && mode == 0;
    }
    return false;
}

int Control::setAF(bool mode)
{
    // mode true selects manual focus.
    Operation op(*this);
    bool ok = false;
    if (framed())
        ok = m_framed->setAutoFocus(!mode);
    else if (visca())
        ok = m_visca->setFocusMode(mode ? 1 : 0);
    else
        return 0;
    count(ok);
    return ok ? 1 : 0;
}

int Control::getIris()
{
    Operation op(*this);
    int value = 0;
    bool ok = false;
    if (framed())
        ok = m_framed->getIris(value);
    else if (visca())
        ok = m_visca->getIris(value);
    else
        return 0;
    count(ok);
    if (!ok) {
        // The log has always named the focus here; kept so old logs read the same.
        qDebug() << "error reading focus value \n";
        value = 0;
    }
    qDebug() << "Current Iris is:" << value << "\n";
    return value;
}

int Control::setIris(int iris)
{
    Operation op(*this);
    bool ok = false;
    if (framed()) {
        ok = m_framed->setIris(iris);
    } else if (visca()) {
        ok = m_visca->setIris(iris);
        qDebug() << " Iris set to:" << iris << "\n";
    } else {
        return 0;
    }
    count(ok);
    return ok ? 1 : 0;
}

int Control::getShutter()
{
    Operation op(*this);
    int value = 0;
    bool ok = false;
    if (framed())
        ok = m_framed->getShutter(value);
    else if (visca())
        ok = m_visca->getShutter(value);
    else
        return 0;
    count(ok);
    if (!ok) {
        qDebug() << "error reading shutter value \n";
        value = 0;
    }
    qDebug() << "Current Shutter is:" << value << "\n";
    return value;
}

int Control::setShutter(int shutter)
{
    Operation op(*this);
    bool ok = false;
    if (framed()) {
        ok = m_framed->setShutter(shutter);
    } else if (visca()) {
        ok = m_visca->setShutter(shutter);
        qDebug() << " Shutter set to:" << shutter << "\n";
    } else {
        return 0;
    }
    count(ok);
    return ok ? 1 : 0;
}

int Control::getGain()
{
    Operation op(*this);
    int value = 0;
    bool ok = false;
    if (framed())
        ok = m_framed->getGain(value);
    else if (visca())
        ok = m_visca->getGain(value);
    else
        return 0;
    // A good gain read does not clear the failures of other operations.
    count(ok, false);
    if (!ok) {
        qDebug() << "error reading gain value \n";
        value = 0;
    }
    qDebug() << "Current gain is:" << value << "\n";
    return value;
}

int Control::setGain(int gain)
{
    Operation op(*this);
    bool ok = false;
    if (framed()) {
        ok = m_framed->setGain(gain);
    } else if (visca()) {
        ok = m_visca->setGain(gain);
        qDebug() << " Gain set to:" << gain << "\n";
    } else {
        return 0;
    }
    count(ok);
    return ok ? 1 : 0;
}

void Control::onePushTrigger()
{
    Operation op(*this);
    bool ok = false;
    if (framed())
        ok = m_framed->onePushWhiteBalance();
    else if (visca())
        ok = m_visca->onePushWhiteBalance();
    else
        return;
    count(ok);
    if (!ok)
        qDebug() << "error setting one push trigger \n";
}

bool Control::framedAutoExposure(bool automatic)
{
    const bool ok = m_framed->setAutoExposure(automatic);
    count(ok);
    return ok;
}

int Control::getExposure()
{
    Operation op(*this);
    int value = 0;
    bool ok = false;
    if (framed()) {
        if (getAutoBright())
            framedAutoExposure(true);
        ok = m_framed->getExposure(value);
    } else if (visca()) {
        m_visca->setExposureCompensation(1);
        ok = m_visca->getExposureCompensationValue(value);
    } else {
        return 0;
    }
    count(ok);
    if (!ok) {
        qDebug() << "error reading exposure value \n";
        value = 0;
    }
    qDebug() << "Exposure is set to:" << value << "\n";
    return value;
}

int Control::setExposure(int exposure)
{
    Operation op(*this);
    bool ok = false;
    if (framed()) {
        ok = m_framed->setExposure(exposure);
    } else if (visca()) {
        m_visca->setExposureCompensation(1);
        if (m_timing.exposurePauseMs > 0)
            QThread::msleep(ulong(m_timing.exposurePauseMs));
        ok = m_visca->setExposureCompensationValue(exposure);
    } else {
        return 0;
    }
    count(ok);
    qDebug() << " Exposure set to:" << exposure << "\n";
    return ok ? 1 : 0;
}

bool Control::getAutoBright()
{
    Operation op(*this);
    if (framed()) {
        bool automatic = false;
        return m_framed->getAutoExposure(automatic) && automatic;
    }
    if (visca()) {
        int mode = -1;
        const bool ok = m_visca->getAutoExposureMode(mode);
        qDebug() << "Current Auto Exp Mode : " << mode << "\n";
        return ok && mode == 0;
    }
    return false;
}

int Control::setAB(int mode)
{
    Operation op(*this);
    bool ok = false;
    if (framed()) {
        ok = framedAutoExposure(mode == 0);
        return ok ? 1 : 0;
    }
    if (!visca())
        return 0;
    ok = m_visca->setAutoExposureMode(mode);
    count(ok);
    return ok ? 1 : 0;
}

int Control::getWBMode()
{
    Operation op(*this);
    int mode = 0;
    if (framed()) {
        const bool ok = m_framed->getWhiteBalanceMode(mode);
        count(ok);
        if (!ok)
            qDebug() << "error reading WB Mode \n";
        return mode + 1;
    }
    if (!visca())
        return 0;
    const bool ok = m_visca->getWhiteBalanceMode(mode);
    count(ok);
    if (!ok) {
        qDebug() << "error reading WB Mode \n";
        mode = 0;
    }
    qDebug() << " Current WB Mode is:" << mode << "\n";
    return mode;
}

int Control::setWBMode(int mode)
{
    Operation op(*this);
    qDebug() << "Control::setWBMode";
    bool ok = false;
    if (framed())
        ok = m_framed->setWhiteBalanceMode(mode - 1);
    else if (visca())
        ok = m_visca->setWhiteBalanceMode(mode);
    else
        return 0;
    count(ok);
    if (!ok)
        qDebug() << "error setting WB value \n";
    if (visca())
        qDebug() << "WB is set to:" << mode << "\n";
    return ok ? 1 : 0;
}

bool Control::getCameraRes()
{
    Operation op(*this);
    if (!visca() || (headType != ViscaFamily2Head && headType != ViscaFamily3Head))
        return false;
    int index = -1;
    return m_visca->getVideoFormat(index) && index == 6;
}

bool Control::setCameraRes(int value)
{
    Operation op(*this);
    if (!visca() || (headType != ViscaFamily2Head && headType != ViscaFamily3Head))
        return false;
    return m_visca->setVideoFormat(value != 0 ? 6 : 4);
}

void Control::setMemory(int value)
{
    Operation op(*this);
    qDebug() << "Control::setMemory" << value;
    if (visca() && !m_visca->setMemory(value))
        qDebug() << "error setting memmory" << value << "\n";
}

bool Control::recallMemory(int value)
{
    Operation op(*this);
    qDebug() << "Control::recallMemory" << value;
    if (framed())
        return true;
    if (!visca())
        return false;
    if (!m_visca->recallMemory(value)) {
        qDebug() << "error setting memmory" << value << "\n";
        return false;
    }
    return true;
}
