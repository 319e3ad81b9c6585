/*
 * Builds the ordered list of device paths on which a camera head is looked for. The system's ports
 * get a common description if they are USB adapters, and that description is what selects them.
 * The cameraPorts without arguments collects the ports and the environment variable; the other
 * overload works on its arguments alone.
 */
#include "platform/serial/SerialPortCatalog.h"

#include <QSerialPortInfo>

QString SerialPortCatalog::usbSerialDescription()
{
    return QStringLiteral("USB Serial Port");
}

const char *SerialPortCatalog::environmentVariable()
{
    return "BRELVANTA_CAMERA_PORTS";
}

QString SerialPortCatalog::descriptionFor(const QString &portName, const QString &systemDescription)
{
    if (portName.startsWith(QLatin1String("ttyUSB")) || portName.startsWith(QLatin1String("ttyACM")))
        return usbSerialDescription();
    return systemDescription;
}

QList<SerialPortCatalog::Port> SerialPortCatalog::availablePorts()
{
    QList<Port> ports;
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos)
        ports.append({ info.portName(), info.systemLocation(), descriptionFor(info.portName(), info.description()) });
    return ports;
}

QStringList SerialPortCatalog::cameraPorts()
{
    return cameraPorts(availablePorts(), QString::fromLocal8Bit(qgetenv(environmentVariable())));
}

QStringList SerialPortCatalog::cameraPorts(const QList<Port> &available, const QString &listedPaths)
{
    QStringList paths;
    for (const Port &port : available) {
        if (port.description == usbSerialDescription() && !paths.contains(port.path))
            paths.append(port.path);
    }
    const QStringList listed = listedPaths.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // With /dev/ttyUSB0 already found, "/dev/ttyS0; /dev/ttyUSB0;" adds /dev/ttyS0 alone: blanks
    // are trimmed, and empty or repeated entries are dropped.
    for (const QString &entry : listed) {
        const QString path = entry.trimmed();
        if (!path.isEmpty() && !paths.contains(path))
            paths.append(path);
    }
    return paths;
}
