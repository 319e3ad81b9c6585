#pragma once

#include "platform/serial/SerialTimeouts.h"

#include <QString>

#include <mutex>

// One serial port on POSIX termios, raw, without flow control.
//
// Not a QObject on purpose: the camera head is detected on one thread and
// driven from another, and a line has no thread affinity. Every call locks
// the line; a caller that needs a command and its reply to go together holds
// the line across both (it is BasicLockable and the lock is recursive).
class SerialLine
{
public:
    enum Parity { NoParity, OddParity, EvenParity };
    // OneAndHalfStopBits is what a UART gives with two stop bits and 5 data bits.
    enum StopBits { OneStopBit, OneAndHalfStopBits, TwoStopBits };

    struct Settings
    {
        int baudRate = 9600;
        int dataBits = 8;
        Parity parity = NoParity;
        StopBits stopBits = OneStopBit;
    };

    SerialLine();
    ~SerialLine();
    SerialLine(const SerialLine &) = delete;
    SerialLine &operator=(const SerialLine &) = delete;

    // Opens a terminal device exclusively (a port held by another program
    // fails) and applies the settings; any failure leaves the line closed.
    bool open(const QString &path, const Settings &settings);
    void close();
    bool isOpen() const;
    QString path() const;

    void setTimeouts(const SerialTimeouts &timeouts);
    SerialTimeouts timeouts() const;

    // Drops unread input and unsent output.
    bool purge();
    // Drops unread input only.
    bool purgeInput();

    // Reads up to maximum bytes with the time-outs; returns the count (0 when
    // nothing arrived in time) or -1 when the line failed.
    int read(char *buffer, int maximum);
    // Writes within the write time-out; returns the count written or -1.
    int write(const char *data, int length);

    void lock() { m_mutex.lock(); }
    void unlock() { m_mutex.unlock(); }

    static bool isSupportedBaudRate(int baudRate);

private:
    void closeLocked();

    mutable std::recursive_mutex m_mutex;
    int m_fd = -1;
    QString m_path;
    SerialTimeouts m_timeouts;
};
