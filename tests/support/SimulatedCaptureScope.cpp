/*
 * Points two environment variables at the wanted simulated devices and then resets their two
 * readers; the destructor repeats both steps with the old values.
 */
#include "SimulatedCaptureScope.h"

#include "platform/capture/CaptureKit.h"
#include "platform/sdk/SimulatedSdkCameras.h"

namespace {
// qgetenv() gives an empty array for an unset variable as for an empty one, so the flag decides
// between setting and removing.
void restore(const char *name, bool had, const QByteArray &value)
{
    if (had)
        qputenv(name, value);
    else
        qunsetenv(name);
}
} // namespace

SimulatedCaptureScope::SimulatedCaptureScope(const QString &devices, const QString &cameras)
    : m_oldDevices(qgetenv("BRELVANTA_SIMULATED_DEVICES"))
    , m_oldCameras(qgetenv("BRELVANTA_SIMULATED_SDK_DEVICES"))
    , m_hadDevices(qEnvironmentVariableIsSet("BRELVANTA_SIMULATED_DEVICES"))
    , m_hadCameras(qEnvironmentVariableIsSet("BRELVANTA_SIMULATED_SDK_DEVICES"))
{
    qputenv("BRELVANTA_SIMULATED_DEVICES", devices.toUtf8());
    qputenv("BRELVANTA_SIMULATED_SDK_DEVICES", cameras.toUtf8());
    // Reset after both variables are written, since what is read afresh must be the new values.
    CaptureKit::resetInstance();
    SimulatedSdkCameras::reset();
}

SimulatedCaptureScope::~SimulatedCaptureScope()
{
    restore("BRELVANTA_SIMULATED_DEVICES", m_hadDevices, m_oldDevices);
    restore("BRELVANTA_SIMULATED_SDK_DEVICES", m_hadCameras, m_oldCameras);
    CaptureKit::resetInstance();
    SimulatedSdkCameras::reset();
}
