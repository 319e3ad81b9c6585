#pragma once

#include <QObject>

// Carries the camera SDK's callbacks, which arrive on the SDK's own thread,
// as Qt signals; receivers connect directly.
class QNVC : public QObject
{
    Q_OBJECT

public:
    QNVC() = default;

signals:
    void capillaroscopeImageReady();
    void disconnectedDevice();
};
