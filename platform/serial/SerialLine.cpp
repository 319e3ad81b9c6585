/*
 * Moves raw bytes over one terminal device within computed time limits. The descriptor is
 * non-blocking, so poll does the waiting and the limits come from SerialTimeouts instead of
 * termios. A negative descriptor marks the closed line, on which read and write return -1 and the
 * purges fail. The public calls on a line take its recursive mutex, and a read holds it for its
 * whole wait, so a close from another thread comes after it.
 */
#include "platform/serial/SerialLine.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

int elapsedMs(Clock::time_point since)
{
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

// B0 serves as "not supported". To termios it means hang up, so open turns it away before it can
// be set.
speed_t speedFor(int baudRate)
{
    switch (baudRate) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B0;
    }
}

tcflag_t sizeFor(int dataBits)
{
    switch (dataBits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    case 8: return CS8;
    default: return 0;
    }
}

} // namespace

SerialLine::SerialLine() = default;

SerialLine::~SerialLine()
{
    close();
}

bool SerialLine::isSupportedBaudRate(int baudRate)
{
    return speedFor(baudRate) != B0;
}

bool SerialLine::open(const QString &path, const Settings &settings)
{
    std::lock_guard<std::recursive_mutex> hold(m_mutex);
    // The old port is given up first, so even a call with unusable settings leaves the line
    // closed.
    closeLocked();

    const speed_t speed = speedFor(settings.baudRate);
    const tcflag_t size = sizeFor(settings.dataBits);
    if (speed == B0 || size == 0 || path.isEmpty())
        return false;

    // O_NOCTTY keeps the port from becoming the controlling terminal, O_NONBLOCK keeps open from
    // waiting for a carrier, and O_CLOEXEC keeps child processes started by exec from holding the
    // port.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;

    termios tio {};
    // Only terminals, and only one user at a time.
    if (!isatty(fd) || ::flock(fd, LOCK_EX | LOCK_NB) != 0 || tcgetattr(fd, &tio) != 0) {
        ::close(fd);
        return false;
    }

    cfmakeraw(&tio);
    // CLOCAL ignores the modem status lines and CREAD turns the receiver on.
    tio.c_cflag |= CLOCAL | CREAD;
    // The structure was filled from the device's present state, so what an earlier user set is
    // cleared before size, parity and stop bits are added. Without HUPCL the last close does not
    // drop the modem lines.
    tio.c_cflag &= ~(CRTSCTS | HUPCL | CSIZE | PARENB | PARODD | CSTOPB);
    tio.c_cflag |= size;
    if (settings.parity != NoParity)
        tio.c_cflag |= PARENB | (settings.parity == OddParity ? PARODD : 0);
    if (settings.stopBits != OneStopBit)
        tio.c_cflag |= CSTOPB;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    // With both at zero the driver adds no waiting of its own to a read.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (cfsetispeed(&tio, speed) != 0 || cfsetospeed(&tio, speed) != 0 || tcsetattr(fd, TCSANOW, &tio) != 0) {
        ::close(fd);
        return false;
    }
    // tcsetattr succeeds when any one setting took; the speed must have.
    termios check {};
    if (tcgetattr(fd, &check) != 0 || cfgetospeed(&check) != speed) {
        ::close(fd);
        return false;
    }

    // The heads want DTR and RTS low; lines without modem control refuse this.
    int lines = TIOCM_DTR | TIOCM_RTS;
    ioctl(fd, TIOCMBIC, &lines);

    // Stored after the checks have passed; the failing exits above close the local descriptor
    // themselves.
    m_fd = fd;
    m_path = path;
    return true;
}

void SerialLine::close()
{
    std::lock_guard<std::recursive_mutex> hold(m_mutex);
    closeLocked();
}

// The caller must hold m_mutex. A closed line is left as it is.
void SerialLine::closeLocked()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
    m_path.clear();
}

bool SerialLine::isOpen() const
{
    std::lock_guard<std::recursive_mutex> hold(m_mutex);
    return m_fd >= 0;
}

QString SerialLine::path() const
{
    std::lock_guard<std::recursive_mutex> hold(m_mutex);
    return m_path;
}

void SerialLine::setTimeouts(const SerialTimeouts &timeouts)
{
    std::lock_guard<std::recursive_mutex> hold(m_mutex);
    m_timeouts = timeouts;
}

SerialTimeouts SerialLine::timeouts() const
{
    std::lock_guard<std::recursive_mutex> hold(m_mutex);
    return m_timeouts;
}

bool SerialLine::purge()
{
    std::lock_guard<std::recursive_mutex> hold(m_mutex);
    return m_fd >= 0 && tcflush(m_fd, TCIOFLUSH) == 0;
}

bool SerialLine::purgeInput()
{
    std::lock_guard<std::recursive_mutex> hold(m_mutex);
    return m_fd >= 0 && tcflush(m_fd, TCIFLUSH) == 0;
}

int SerialLine::read(char *buffer, int maximum)
{
    std::lock_guard<std::recursive_mutex> hold(m_mutex);
    if (m_fd < 0)
        return -1;
    if (maximum <= 0)
        return 0;

    const Clock::time_point start = Clock::now();
    // With the default time-outs a read of 10 bytes may take 50 × 10 + 1000 = 1500 ms.
    const int total = m_timeouts.readTotalMs(maximum);
    Clock::time_point lastByte = start;
    int got = 0;
    for (;;) {
        int wait = total - elapsedMs(start);
        // The gap limit counts from the last byte and starts after the first. At 1450 of 1500 ms
        // with the last byte 20 ms old, the wait is the smaller of 50 and 80 ms. A limit of 0
        // turns it off.
        if (got > 0 && m_timeouts.readIntervalMs > 0)
            wait = std::min(wait, m_timeouts.readIntervalMs - elapsedMs(lastByte));
        if (wait <= 0)
            break;
        pollfd p { m_fd, POLLIN, 0 };
        const int ready = ::poll(&p, 1, wait);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            // Bytes already received are handed over instead of being lost; a line that stays
            // broken gives -1 on the next call.
            return got > 0 ? got : -1;
        }
        // Going round again recomputes the wait, which ends the loop when a limit has really
        // passed.
        if (ready == 0)
            continue;
        const ssize_t n = ::read(m_fd, buffer + got, size_t(maximum - got));
        if (n > 0) {
            got += int(n);
            lastByte = Clock::now();
            if (got == maximum)
                break;
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        // End of file or an error: the device went away.
        return got > 0 ? got : -1;
    }
    return got;
}

int SerialLine::write(const char *data, int length)
{
    std::lock_guard<std::recursive_mutex> hold(m_mutex);
    if (m_fd < 0)
        return -1;
    const Clock::time_point start = Clock::now();
    // With the defaults 4 bytes get 500 × 4 + 1000 = 3000 ms.
    const int total = m_timeouts.writeTotalMs(length);
    int written = 0;
    while (written < length) {
        // Tried before the deadline is looked at, so even a zero limit gets one attempt. The count
        // tells what the driver accepted, not what has left the wire.
        const ssize_t n = ::write(m_fd, data + written, size_t(length - written));
        if (n > 0) {
            written += int(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return written > 0 ? written : -1;
        const int wait = total - elapsedMs(start);
        if (wait <= 0)
            break;
        pollfd p { m_fd, POLLOUT, 0 };
        if (::poll(&p, 1, wait) < 0 && errno != EINTR)
            return written > 0 ? written : -1;
    }
    return written;
}
