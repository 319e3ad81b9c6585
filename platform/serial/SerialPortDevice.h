#pragma once

#include "platform/serial/SerialLine.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// A small port wrapper that a camera-head driver opens on every listed port
// once, with its own line settings, before it talks to any of them.
// Results follow the old convention: 0 for success, 1 for failure.
class SerialPortDevice
{
public:
    explicit SerialPortDevice(int baudRate = 38400);
    ~SerialPortDevice();
    SerialPortDevice(const SerialPortDevice &) = delete;
    SerialPortDevice &operator=(const SerialPortDevice &) = delete;

    // Code 1 baud rate, 3 stop bits (2 two, 0 one and a half, else one),
    // 4 parity (0 none, 1 odd, else even), 5 byte size. An open port is
    // reopened with the new value and the open's result returned.
    int setParameter(int code, int value);
    int open(const QString &path);
    int close();
    bool isOpen() const { return m_open; }

    int baudRate() const { return m_baudRate; }
    int byteSize() const { return m_byteSize; }
    int stopBits() const { return m_stopBits; }
    int parity() const { return m_parity; }

private:
    SerialLine::Settings lineSettings() const;

    int m_readBufferSize = 1024;
    int m_writeBufferSize = 1024;
    QString m_path;
    int m_baudRate;
    int m_byteSize = 8;
    int m_stopBits = 1;
    int m_parity = 0;
    bool m_open = false;
    QByteArray m_readBuffer;
    QByteArray m_writeBuffer;
    SerialLine m_line;
};

// Opens every listed port once at the baud rate, waits settleMs, waits
// settleMs again and closes them all. A port that does not open is skipped.
void probeSerialPorts(const QStringList &paths, int baudRate, int settleMs = 50);
