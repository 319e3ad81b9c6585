#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The serial ports a camera head may hang on: the USB serial adapters
// (ttyUSB*, ttyACM*), which this system describes as "USB Serial Port",
// followed by the device paths listed in BRELVANTA_CAMERA_PORTS (';'-separated).
// Nothing else is ever opened while looking for a head.
class SerialPortCatalog
{
public:
    struct Port
    {
        QString name;        // "ttyUSB0"
        QString path;        // "/dev/ttyUSB0"
        QString description; // "USB Serial Port" for the adapters
    };

    static QString usbSerialDescription();
    static const char *environmentVariable();

    // The ports of the system, USB serial adapters described as above.
    static QList<Port> availablePorts();
    static QString descriptionFor(const QString &portName, const QString &systemDescription);

    // The camera ports, in order, without repeats.
    static QStringList cameraPorts();
    static QStringList cameraPorts(const QList<Port> &available, const QString &listedPaths);
};
