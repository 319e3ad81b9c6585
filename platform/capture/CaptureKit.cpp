/*
 * Creates the one capture kit on first use, simulated or V4L2 as the environment says, and holds
 * what the kits share. The kit stays until it is reset, so later changes to the environment have
 * no effect before that.
 */
#include "platform/capture/CaptureKit.h"

#include "platform/PlatformLog.h"
#include "platform/capture/FrameTransform.h"
#include "platform/capture/SimulatedCaptureKit.h"
#include "platform/capture/V4l2CaptureKit.h"

#include <QDebug>
#include <QMutex>

namespace {
QMutex kitMutex;
std::unique_ptr<CaptureKit> kitInstance;
} // namespace

CaptureKit::CaptureKit()
{
    qCDebug(lcPlatform, "VIDEOINPUT LIBRARY");
}

CaptureKit::~CaptureKit() = default;

CaptureKit &CaptureKit::instance()
{
    // Guards the making of the kit, not its use: the reference returned outlives the lock and
    // dangles after resetInstance().
    QMutexLocker lock(&kitMutex);
    if (!kitInstance) {
        if (qEnvironmentVariableIsSet("BRELVANTA_SIMULATED_DEVICES")) {
            auto kit = std::make_unique<SimulatedCaptureKit>(
                SimulatedCaptureKit::parseDevices(qEnvironmentVariable("BRELVANTA_SIMULATED_DEVICES")));
            kit->setControlFile(qEnvironmentVariable("BRELVANTA_SIMULATED_DEVICES_CONTROL"));
            kit->setFrameLog(qEnvironmentVariable("BRELVANTA_SIMULATED_DEVICES_LOG"));
            kitInstance = std::move(kit);
        } else
            kitInstance = std::make_unique<V4l2CaptureKit>();
    }
    return *kitInstance;
}

void CaptureKit::resetInstance()
{
    QMutexLocker lock(&kitMutex);
    kitInstance.reset();
}

void CaptureKit::setUseCallback(bool useCallback)
{
    // The first call counts even when it passes false: a later true is refused.
    if (m_callbackChosen) {
        qCDebug(lcPlatform) << "ERROR: setUseCallback can only be called before setup";
        return;
    }
    m_callbackChosen = true;
    m_useCallback = useCallback;
}

bool CaptureKit::copyPixels(int index, const FrameTransform &steps, unsigned char *dst, int width, int height)
{
    const unsigned char *frame = pixels(index, steps.swapRedBlue, steps.turnRows);
    if (!frame || this->width(index) != width || this->height(index) != height)
        return false;
    // pixels() has already swapped and turned the frame; left set, these two steps would be
    // applied twice and undo themselves.
    FrameTransform rest = steps;
    rest.swapRedBlue = false;
    rest.turnRows = false;
    rest.apply(frame, dst, width, height);
    return true;
}

// The default for a kit that keeps no frame times: the epoch means unknown.
std::chrono::steady_clock::time_point CaptureKit::frameTime(int) const
{
    return {};
}
