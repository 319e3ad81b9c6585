#pragma once

#include <QStringList>

#include <memory>

class SimulatedSdkCamera;

// The simulated capillaroscope cameras of this process: those named in
// BRELVANTA_SIMULATED_SDK_DEVICES ("Name;Name2", a "=WxH" after a name is
// allowed and ignored), read at first use.
class SimulatedSdkCameras
{
public:
    static std::shared_ptr<SimulatedSdkCamera> find(const QString &name);
    static QStringList names();
    // Forgets the cameras; the next use reads the variable again.
    static void reset();
};
