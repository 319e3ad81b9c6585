/*
 * Keeps line settings as plain numbers and turns them into SerialLine settings whenever the port
 * is opened. A parameter can be set before or after opening; on an open port it takes a close and
 * a new open.
 */
#include "platform/serial/SerialPortDevice.h"

#include <QThread>

#include <memory>
#include <vector>

SerialPortDevice::SerialPortDevice(int baudRate)
    : m_baudRate(baudRate)
{
}

SerialPortDevice::~SerialPortDevice()
{
    close();
}

SerialLine::Settings SerialPortDevice::lineSettings() const
{
    SerialLine::Settings s;
    s.baudRate = m_baudRate;
    s.dataBits = m_byteSize;
    s.stopBits = m_stopBits == 2 ? SerialLine::TwoStopBits
               : m_stopBits == 0 ? SerialLine::OneAndHalfStopBits
                                 : SerialLine::OneStopBit;
    s.parity = m_parity == 0 ? SerialLine::NoParity
             : m_parity == 1 ? SerialLine::OddParity
                             : SerialLine::EvenParity;
    return s;
}

// Values are stored unchecked, so an unsupported baud rate shows when the port opens. If the
// reopening fails, the port stays closed and keeps the new value.
int SerialPortDevice::setParameter(int code, int value)
{
    switch (code) {
    case 1: m_baudRate = value; break;
    case 3: m_stopBits = value; break;
    case 4: m_parity = value; break;
    case 5: m_byteSize = value; break;
    default: return 1;
    }
    if (!m_open)
        return 0;
    close();
    return open(m_path);
}

int SerialPortDevice::open(const QString &path)
{
    if (m_open)
        close();
    m_path = path;
    if (!m_line.open(path, lineSettings()))
        return 1;
    m_readBuffer = QByteArray(m_readBufferSize, '\0');
    m_writeBuffer = QByteArray(m_writeBufferSize, '\0');
    m_open = true;
    return 0;
}

int SerialPortDevice::close()
{
    if (!m_open)
        return 1;
    // Has to come before the close, since purging needs the open descriptor.
    m_line.purge();
    m_line.close();
    m_readBuffer.clear();
    m_writeBuffer.clear();
    m_open = false;
    return 0;
}

void probeSerialPorts(const QStringList &paths, int baudRate, int settleMs)
{
    // Holds the devices open until the whole list has been tried, so the ports are open together.
    // With the default settle time they stay so for at least 100 ms.
    std::vector<std::unique_ptr<SerialPortDevice>> opened;
    for (const QString &path : paths) {
        auto device = std::make_unique<SerialPortDevice>();
        device->setParameter(1, baudRate);
        if (device->open(path) == 0)
            opened.push_back(std::move(device));
    }
    if (settleMs > 0)
        QThread::msleep(ulong(settleMs));
    if (settleMs > 0)
        QThread::msleep(ulong(settleMs));
    for (auto &device : opened)
        device->close();
}
