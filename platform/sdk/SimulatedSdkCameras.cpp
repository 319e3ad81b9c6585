/*
 * Keeps the process's simulated cameras in a registry. The public calls hold registryMutex, and
 * both lookups first run load, which fills the list once until reset clears it.
 */
#include "platform/sdk/SimulatedSdkCameras.h"

#include "platform/sdk/SimulatedSdkCamera.h"

#include <QMutex>

#include <vector>

namespace {

QMutex registryMutex;
bool loaded = false;
std::vector<std::shared_ptr<SimulatedSdkCamera>> cameras;

// The caller must hold registryMutex.
void load()
{
    if (loaded)
        return;
    // Set before parsing, so an empty variable is not read again at each lookup.
    loaded = true;
    const QStringList entries
        = qEnvironmentVariable("BRELVANTA_SIMULATED_SDK_DEVICES").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &entry : entries) {
        // For example, "Left=640x480; ;Right" yields Left and Right; the blank entry is skipped.
        const QString name = entry.section(QLatin1Char('='), 0, 0).trimmed();
        if (!name.isEmpty())
            cameras.push_back(std::make_shared<SimulatedSdkCamera>(name));
    }
}

} // namespace

std::shared_ptr<SimulatedSdkCamera> SimulatedSdkCameras::find(const QString &name)
{
    QMutexLocker lock(&registryMutex);
    load();
    // With duplicate names the first listed wins.
    for (const auto &camera : cameras)
        if (camera->name() == name)
            return camera;
    return nullptr;
}

QStringList SimulatedSdkCameras::names()
{
    QMutexLocker lock(&registryMutex);
    load();
    QStringList result;
    for (const auto &camera : cameras)
        result << camera->name();
    return result;
}

void SimulatedSdkCameras::reset()
{
    QMutexLocker lock(&registryMutex);
    // Cameras held elsewhere live on, but find no longer returns them.
    cameras.clear();
    loaded = false;
}
