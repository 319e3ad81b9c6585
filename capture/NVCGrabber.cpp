/*
 * Turns the camera SDK's callbacks into signals of the current QNVC, and drops the event when
 * there is none.
 */
#include "capture/NVCGrabber.h"

#include "capture/CaptureLog.h"
#include "capture/QNVC.h"

#include <QDebug>

// Keeps the address of the owner's pointer, so a replaced QNVC is picked up at the next callback;
// that pointer must outlive this object.
NVCGrabber::NVCGrabber(QNVC **sdkSignals)
    : m_sdkSignals(sdkSignals)
{
    qCDebug(lcCapture) << "NVCGrabber::NVCGrabber";
}

NVCGrabber::~NVCGrabber() = default;

void NVCGrabber::deviceLost(SdkGrabber &)
{
    qCDebug(lcCapture) << "NVCGrabber::deviceLost";
    if (m_sdkSignals && *m_sdkSignals)
        emit(*m_sdkSignals)->disconnectedDevice();
}

void NVCGrabber::frameReady(SdkGrabber &, std::shared_ptr<SdkMemBuffer> buffer, unsigned long)
{
    // The frame itself is taken from the sink by the receiver.
    buffer.reset();
    if (m_sdkSignals && *m_sdkSignals)
        emit(*m_sdkSignals)->capillaroscopeImageReady();
}
