/*
 * Plays a camera head behind a pseudo-terminal, in a framed register protocol or in VISCA, so that
 * a client can open m_portPath like a serial port. One thread loops in run(): it reads the master
 * side, takeFrames() cuts the bytes into frames, and handleFrame() answers each one at once,
 * later, or with a fault set by the test. Values, faults, pending replies and logs are shared with
 * the test's thread under m_mutex; takeFrames(), handleFrame() and send() expect their caller to
 * hold it. The path is known only after start() has succeeded.
 */
#include "headsim/HeadSimulator.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Block numbers as framedAnswer() reads them from a frame, low byte first: 0x0080 arrives as 80
// 00.
const quint16 CameraBlock = 0x0010;
const quint16 ImageBlock = 0x0080;

bool isNibbleCommand(quint8 c)
{
    // Commands whose value travels as four nibbles, one to a byte. viscaAnswer() uses the same
    // test for inquiries and for settings, so both forms stay in step.
    return c == 0x47 || c == 0x48 || c == 0x4B || c == 0x4A || c == 0x4C || c == 0x4E;
}

bool isByteCommand(quint8 c)
{
    return c == 0x38 || c == 0x39 || c == 0x35 || c == 0x3E || c == 0x00 || c == 0x74;
}

QByteArray nibbles(int value)
{
    // 0x1234 becomes 01 02 03 04. With its upper half zero no byte can be 0xFF, which would end
    // the packet early.
    QByteArray out;
    out.append(char((value >> 12) & 0x0F));
    out.append(char((value >> 8) & 0x0F));
    out.append(char((value >> 4) & 0x0F));
    out.append(char(value & 0x0F));
    return out;
}

} // namespace

HeadSimulator::HeadSimulator(Protocol protocol)
    : m_protocol(protocol)
{
    // A framed head as it comes up: zoom step 1, auto focus, auto exposure,
    // white-balance preset 0, host control released.
    setRegister(CameraBlock, 0x00, 0x01);
    // Given in its stored form, because setRegister() does not go through the write maps.
    setRegister(CameraBlock, 0x01, 0xAF);
    setRegister16(CameraBlock, 0x08, 22);
    // 300 is 0x012C: register 0x0A gets 0x2C and 0x0B gets 0x01. Each 16-bit value takes two
    // register numbers.
    setRegister16(CameraBlock, 0x0A, 300);
    setRegister16(CameraBlock, 0x0C, 750);
    setRegister(ImageBlock, 0x00, 0xC0);
    setRegister(ImageBlock, 0x02, 65);
    setRegister16(ImageBlock, 0x10, 674);
    setRegister(ImageBlock, 0x30, 0);
    setRegister(ImageBlock, 0x31, 5);
    setRegister16(ImageBlock, 0x62, 498);
    setRegister16(ImageBlock, 0x66, 80);
    // It reports auto focus as 0xAF although it is switched on with 0x80.
    mapRegisterWrite(CameraBlock, 0x01, 0x80, 0xAF);

    // A VISCA head: wide end, auto focus, full auto exposure, auto white balance, power on.
    m_visca = { { 0x47, 0 }, { 0x48, 0x1000 }, { 0x4B, 0x0B }, { 0x4A, 0x0B }, { 0x4C, 1 },
                { 0x4E, 7 }, { 0x38, 0x02 }, { 0x39, 0x00 }, { 0x35, 0x00 }, { 0x3E, 0x03 },
                { 0x00, 0x02 }, { 0x72, 0x13 }, { 0x74, 0x03 } };
}

HeadSimulator::~HeadSimulator()
{
    // The thread uses this object's members, so it must be joined before they are destroyed.
    stop();
}

int HeadSimulator::baudRate() const
{
    return m_protocol == Framed ? 38400 : 9600;
}

bool HeadSimulator::start()
{
    // Starting a running head changes nothing and keeps its port path.
    if (m_master >= 0)
        return true;
    // O_NOCTTY keeps the terminal from becoming the process's controlling terminal; O_CLOEXEC
    // keeps it out of programs started later.
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0)
        return false;
    char name[PATH_MAX] = {};
    if (grantpt(m_master) != 0 || unlockpt(m_master) != 0 || ptsname_r(m_master, name, sizeof(name)) != 0) {
        // stop() also clears up a half-done start: it joins only a thread that runs and closes
        // only descriptors that are open.
        stop();
        return false;
    }
    m_portPath = QString::fromLocal8Bit(name);
    // Held open for the head's whole life, so that a client closing the line
    // does not hang the master up.
    m_slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    termios tio {};
    if (m_slave < 0 || tcgetattr(m_slave, &tio) != 0) {
        stop();
        return false;
    }
    // Raw, and at a speed neither protocol uses until a client sets one.
    cfmakeraw(&tio);
    cfsetispeed(&tio, B1200);
    cfsetospeed(&tio, B1200);
    tcsetattr(m_slave, TCSANOW, &tio);
    // A read or write on the master must not block, since replies are written with the mutex held
    // and the test's thread would wait as well.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    // stop() writes to this pipe to cut short a poll in run().
    if (pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        stop();
        return false;
    }
    // An earlier stop() leaves this true, and run() would then return at once. It has to be
    // cleared before the thread exists.
    m_stop = false;
    m_thread = std::thread([this] { run(); });
    return true;
}

void HeadSimulator::stop()
{
    // Set before the wake byte is written, so that the woken thread finds it true.
    m_stop = true;
    if (m_wake[1] >= 0) {
        const char c = 0;
        (void)!::write(m_wake[1], &c, 1);
    }
    if (m_thread.joinable())
        m_thread.join();
    // Closed after the join, because run() polls and writes to them. The -1 makes a second stop()
    // do nothing here and lets start() open a new terminal.
    for (int *fd : { &m_slave, &m_master, &m_wake[0], &m_wake[1] }) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

void HeadSimulator::run()
{
    while (!m_stop) {
        // The poll lasts at most 50 ms, less when a pending reply or the next babble is due
        // sooner: a reply due in 20 ms gives 20, an overdue one gives 0.
        int timeout = 50;
        {
            std::lock_guard<std::mutex> hold(m_mutex);
            for (const PendingReply &p : m_pending) {
                const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(p.due - Clock::now()).count();
                timeout = std::max(0, std::min(timeout, int(wait)));
            }
            if (!m_babble.isEmpty()) {
                const auto wait =
                    std::chrono::duration_cast<std::chrono::milliseconds>(m_nextBabble - Clock::now()).count();
                timeout = std::max(0, std::min(timeout, int(wait)));
            }
        }
        // Polled without the mutex, so that the test's thread can change values and read the logs
        // meanwhile.
        pollfd fds[2] = { { m_master, POLLIN, 0 }, { m_wake[0], POLLIN, 0 } };
        ::poll(fds, 2, timeout);
        if (fds[0].revents & POLLIN) {
            char chunk[256];
            const ssize_t n = ::read(m_master, chunk, sizeof(chunk));
            if (n > 0) {
                std::lock_guard<std::mutex> hold(m_mutex);
                // Asked again for each read, as a client may change the speed while the port is
                // open.
                if (lineAtProtocolSpeed()) {
                    m_input.append(chunk, int(n));
                    m_lastInput = Clock::now();
                    takeFrames();
                } else {
                    // At another speed the head hears only noise, which also
                    // spoils any frame it had begun.
                    m_ignored.append(QByteArray(chunk, int(n)));
                    m_input.clear();
                    m_logged.notify_all();
                }
            }
        }
        std::lock_guard<std::mutex> hold(m_mutex);
        const Clock::time_point now = Clock::now();
        // Goes through all pending replies, as a later entry can be due before an earlier one.
        // erase() already gives the next entry, so only the other branch steps on.
        for (auto it = m_pending.begin(); it != m_pending.end();) {
            if (it->due <= now) {
                send(it->bytes);
                it = m_pending.erase(it);
            } else {
                ++it;
            }
        }
        if (!m_babble.isEmpty() && m_nextBabble <= now) {
            send(m_babble);
            // Counted from this pass rather than from the missed due time, so a late pass sends
            // one babble and does not catch up with a burst.
            m_nextBabble = now + std::chrono::milliseconds(m_busyRepeatMs);
        }
        // A frame that never completes is dropped, as a head resynchronises.
        if (!m_input.isEmpty() && now - m_lastInput > std::chrono::milliseconds(500))
            m_input.clear();
    }
}

void HeadSimulator::takeFrames()
{
    // One read may bring several frames or part of one. The loop answers the complete ones in
    // order and leaves an unfinished rest in m_input for the next read.
    for (;;) {
        QByteArray frame;
        if (m_protocol == Framed) {
            // A frame opens with 0x02; bytes before it are dropped as noise.
            const int start = m_input.indexOf('\x02');
            if (start < 0) {
                m_input.clear();
                return;
            }
            m_input.remove(0, start);
            if (m_input.size() < 4)
                return;
            // Byte 3 counts the five header bytes and the data. The other six are start, status,
            // operation, the count itself, checksum and end: 2 data bytes give a count of 7 and a
            // frame of 13.
            const int total = quint8(m_input.at(3)) + 6;
            if (m_input.size() < total)
                return;
            frame = m_input.left(total);
            m_input.remove(0, total);
        } else {
            // 0xFF ends a VISCA packet. Up to 31 bytes without one are kept for the rest to
            // arrive; the longest packet that viscaAnswer() accepts has 16.
            const int end = m_input.indexOf('\xFF');
            if (end < 0) {
                if (m_input.size() >= 32)
                    m_input.clear();
                return;
            }
            frame = m_input.left(end + 1);
            m_input.remove(0, end + 1);
        }
        // Logged before it is answered, but under one hold of the mutex, so a test woken by
        // waitForFrames() also finds any immediate reply in the log.
        m_received.append(frame);
        handleFrame(frame);
        m_logged.notify_all();
    }
}

bool HeadSimulator::lineAtProtocolSpeed() const
{
    // Both ends of a pseudo-terminal share one set of line settings, so a speed set by the client
    // shows on the descriptor held here. Until then it is the 1200 baud from start(), which
    // matches neither protocol.
    termios tio {};
    if (tcgetattr(m_slave, &tio) != 0)
        return false;
    return cfgetospeed(&tio) == (m_protocol == Framed ? B38400 : B9600);
}

bool HeadSimulator::takeFault(const QByteArray &frame, Fault &fault, QByteArray &reply)
{
    // Faults are tried in the order added and the first matching prefix wins; an empty prefix
    // matches every frame. A count of 2 covers two frames and then the entry goes, while a
    // negative count never runs out.
    for (auto it = m_faults.begin(); it != m_faults.end(); ++it) {
        if (!frame.startsWith(it->prefix))
            continue;
        // Copied out before the entry may be erased below.
        fault = it->fault;
        reply = it->reply;
        if (it->remaining > 0 && --it->remaining == 0)
            m_faults.erase(it);
        return true;
    }
    return false;
}

void HeadSimulator::send(const QByteArray &reply)
{
    m_sent.append(reply);
    // One write per reply: the reader of the framed protocol relies on a burst.
    (void)!::write(m_master, reply.constData(), size_t(reply.size()));
}

void HeadSimulator::sendLater(const QByteArray &reply, int delayMs)
{
    // Kept until run() finds it due; it enters the log of sent replies only then.
    m_pending.push_back({ Clock::now() + std::chrono::milliseconds(delayMs), reply });
    const char c = 0;
    (void)!::write(m_wake[1], &c, 1);
}

void HeadSimulator::handleFrame(const QByteArray &frame)
{
    Fault fault = Silence;
    QByteArray scripted;
    // A new frame ends the babble of an endless busy head.
    m_babble.clear();
    const bool faulty = takeFault(frame, fault, scripted);
    // A reply from addReply() goes out as it is in either protocol, and the frame changes no
    // value, even if it was a write.
    if (faulty && !scripted.isEmpty()) {
        send(scripted);
        return;
    }
    // A head that stays silent, babbles or refuses has not acted on the frame.
    const bool apply = !faulty || fault == Busy || fault == BadChecksum;

    if (m_protocol == Framed) {
        const quint8 operation = quint8(frame.at(2));
        const QByteArray header = frame.mid(4, 5);
        bool valid = false;
        QByteArray data;
        if (apply) {
            // Reached for Busy and BadChecksum too: the write takes effect, and only its answer is
            // late or spoiled.
            data = framedAnswer(frame, valid);
        } else {
            // Validate only; the head does not act on it.
            const int n = frame.size();
            unsigned sum = 0;
            for (int i = 1; i < n - 2; ++i)
                sum += quint8(frame.at(i));
            // The sum runs from the status byte to the last data byte, leaving out start, checksum
            // and end. Eleven bytes is a frame without data: six of framing and five of header.
            valid = n >= 11 && quint8(frame.at(n - 1)) == 0x03 && quint8(sum & 0xFF) == quint8(frame.at(n - 2));
        }
        if (!valid)
            return; // a corrupt frame gets no answer
        if (!faulty) {
            send(framedFrame(0x4A, operation, header, data));
            return;
        }
        switch (fault) {
        case Silence:
            return;
        case Busy:
            send(framedFrame(0x40, operation, header, QByteArray()));
            // The data was read when the frame came, so the late answer does not show register
            // changes made during the delay.
            sendLater(framedFrame(m_busyFinalStatus, operation, header, data), m_busyDelayMs);
            return;
        case Garbage:
            // Holds no 0x02, so a reader finds no start of a frame in it.
            send(QByteArray(12, char(0x55)));
            return;
        case BadChecksum: {
            QByteArray reply = framedFrame(0x4A, operation, header, data);
            // The checksum is the last byte but one. Adding 1 makes it wrong for any value, as
            // 0xFF wraps to 0x00.
            reply[reply.size() - 2] = char(quint8(reply.at(reply.size() - 2)) + 1);
            send(reply);
            return;
        }
        case ErrorReply:
            send(framedFrame(0x15, operation, header, QByteArray()));
            return;
        case EndlessBusy:
            // run() repeats these bytes every m_busyRepeatMs until another frame arrives or
            // clearFaults() is called.
            m_babble = framedFrame(0x40, operation, header, QByteArray());
            send(m_babble);
            m_nextBabble = Clock::now() + std::chrono::milliseconds(m_busyRepeatMs);
            return;
        }
        return;
    }

    QList<QByteArray> replies;
    if (!faulty || fault == Busy) {
        // Under Busy the packet takes effect now, and its replies are held back for the switch
        // below.
        viscaAnswer(frame, replies);
        if (!faulty) {
            for (const QByteArray &reply : qAsConst(replies))
                send(reply);
            return;
        }
    }
    switch (fault) {
    case Silence:
        return;
    case Busy:
        send(bytes("90 41 FF"));
        // The last reply is the completion or an inquiry's answer. A command's own acknowledgement
        // in the list is left out, because one has just been sent.
        if (!replies.isEmpty())
            sendLater(replies.last(), m_busyDelayMs);
        return;
    case Garbage:
    case BadChecksum:
        // VISCA has no checksum to spoil, so both faults send 32 bytes with no 0xFF among them,
        // which never make a packet.
        send(QByteArray(32, char(0x11)));
        return;
    case ErrorReply:
        send(bytes("90 60 02 FF"));
        return;
    case EndlessBusy:
        m_babble = bytes("90 41 FF");
        send(m_babble);
        m_nextBabble = Clock::now() + std::chrono::milliseconds(m_busyRepeatMs);
        return;
    }
}

QByteArray HeadSimulator::framedFrame(quint8 status, quint8 operation, const QByteArray &header, const QByteArray &data) const
{
    QByteArray reply;
    reply.append(char(0x02));
    reply.append(char(status));
    reply.append(char(operation));
    // The header is the request's own five bytes, sent back unchanged, so one data byte gives a
    // count of 6.
    reply.append(char(5 + data.size()));
    reply.append(header);
    reply.append(data);
    unsigned sum = 0;
    for (int i = 1; i < reply.size(); ++i)
        sum += quint8(reply.at(i));
    reply.append(char(sum & 0xFF));
    reply.append(char(0x03));
    return reply;
}

QByteArray HeadSimulator::framedAnswer(const QByteArray &frame, bool &valid)
{
    valid = false;
    const int n = frame.size();
    // The length is tested first, as the reads after it rely on the whole header being there. The
    // caller gives no answer when valid stays false.
    if (n < 11 || quint8(frame.at(1)) != 0x4A || quint8(frame.at(n - 1)) != 0x03)
        return QByteArray();
    unsigned sum = 0;
    for (int i = 1; i < n - 2; ++i)
        sum += quint8(frame.at(i));
    if (quint8(sum & 0xFF) != quint8(frame.at(n - 2)))
        return QByteArray();
    valid = true;

    // The header holds block, first register and the low byte of the last, which shares the first
    // one's high byte: 80 00 10 00 11 means block 0x0080, registers 0x0010 to 0x0011.
    const quint16 block = quint16(quint8(frame.at(4)) | quint8(frame.at(5)) << 8);
    const quint16 first = quint16(quint8(frame.at(6)) | quint8(frame.at(7)) << 8);
    const quint16 last = quint16((first & 0xFF00) | quint8(frame.at(8)));
    if (quint8(frame.at(2)) == 0x80) {
        // A write takes its length from the count less the five header bytes, and the last
        // register is not consulted. Data of two bytes goes to first and first + 1.
        const QByteArray data = frame.mid(9, quint8(frame.at(3)) - 5);
        for (int i = 0; i < data.size(); ++i) {
            const quint32 k = key(block, quint16(first + i));
            quint8 value = quint8(data.at(i));
            // A mapped value is stored in its other form: 0x80 written to register 0x01 of block
            // 0x0010 is kept, and later read, as 0xAF.
            const auto map = m_writeMaps.find(k);
            if (map != m_writeMaps.end() && map->second.count(value))
                value = map->second.at(value);
            m_registers[k] = value;
        }
        return QByteArray();
    }
    QByteArray data;
    // At most 16 registers go into one answer; an unset one reads as 0, and a last before the
    // first gives no data. The int counter passes 0xFFFF without wrapping round.
    for (int reg = first; reg <= last && data.size() < 16; ++reg) {
        const auto it = m_registers.find(key(block, quint16(reg)));
        data.append(char(it == m_registers.end() ? 0 : it->second));
    }
    return data;
}

void HeadSimulator::viscaAnswer(const QByteArray &packet, QList<QByteArray> &replies)
{
    const QByteArray error = bytes("90 60 02 FF");
    const QByteArray p = packet;
    const int n = p.size();
    auto at = [&p](int i) { return quint8(p.at(i)); };
    // The broadcast that numbers the heads on a line: this one takes address 1 and hands back 2
    // for the next.
    if (n == 4 && at(0) == 0x88 && at(1) == 0x30 && at(2) == 0x01) {
        replies << bytes("88 30 02 FF");
        return;
    }
    // The mask lets through 0x80 to 0x87, so any single address is answered as if it were this
    // head's.
    if (n < 5 || (at(0) & 0xF8) != 0x80) {
        replies << error;
        return;
    }
    // Clearing the interface gets a completion alone, without the acknowledgement that settings
    // get.
    if (n == 5 && at(1) == 0x01 && at(2) == 0x00 && at(3) == 0x01) {
        replies << bytes("90 50 FF");
        return;
    }
    if (n == 5 && at(1) == 0x09 && at(2) == 0x00 && at(3) == 0x02) {
        QByteArray reply = bytes("90 50 00 20");
        // High byte first: a model id of 0x0402 goes out as 04 02.
        reply.append(char((m_modelId >> 8) & 0xFF));
        reply.append(char(m_modelId & 0xFF));
        reply.append(bytes("05 10 02 FF"));
        replies << reply;
        return;
    }
    // 0x09 marks an inquiry and 0x01 a command; the 0x04 after it is the camera group in both.
    if (at(1) == 0x09 && at(2) == 0x04) {
        const quint8 c = at(3);
        QByteArray reply = bytes("90 50");
        if (n == 5 && isNibbleCommand(c)) {
            reply.append(nibbles(m_visca[c]));
        } else if (n == 5 && isByteCommand(c)) {
            reply.append(char(m_visca[c]));
        } else if (n == 6 && c == 0x24 && at(4) == 0x72) {
            // One value is split over two bytes: the initial 0x13 goes out as 01 03.
            reply.append(char(m_visca[0x72] >> 4));
            reply.append(char(m_visca[0x72] & 0x0F));
        } else {
            replies << error;
            return;
        }
        reply.append(char(0xFF));
        replies << reply;
        return;
    }
    if (at(1) == 0x01 && at(2) == 0x04) {
        const quint8 c = at(3);
        if (n == 9 && isNibbleCommand(c)) {
            // The reverse of nibbles(): 01 02 03 04 becomes 0x1234. The masks ignore the upper
            // half of each byte.
            m_visca[c] = (at(4) & 0x0F) << 12 | (at(5) & 0x0F) << 8 | (at(6) & 0x0F) << 4 | (at(7) & 0x0F);
        } else if (n == 6 && isByteCommand(c)) {
            m_visca[c] = at(4);
        } else if (n == 7 && c == 0x3F && (at(4) == 0x01 || at(4) == 0x02)) {
            // 0x01 copies all VISCA values into the numbered memory and 0x02 brings them all back.
            // Recalling a memory never stored leaves the values alone but is still reported as
            // done.
            if (at(4) == 0x01)
                m_memories[at(5)] = m_visca;
            else if (m_memories.count(at(5)))
                m_visca = m_memories[at(5)];
        } else if (n == 8 && c == 0x24 && at(4) == 0x72) {
            m_visca[0x72] = (at(5) & 0x0F) << 4 | (at(6) & 0x0F);
        } else if (!(n == 6 && c == 0x10 && at(4) == 0x05) && !(n == 6 && c == 0x19 && at(4) == 0x03)
                   && !(n == 16 && c == 0x73)) {
            // Three further command forms, tested in the condition above, are acknowledged without
            // changing a value; what is left is refused.
            replies << error;
            return;
        }
        // Acknowledgement, then completion: handleFrame() relies on the completion being last when
        // it delays it.
        replies << bytes("90 41 FF") << bytes("90 51 FF");
        return;
    }
    replies << error;
}

void HeadSimulator::addFault(Fault fault, const QByteArray &prefix, int times)
{
    // A stored count of 0 would never run out in takeFault(), so it is turned away here.
    if (times == 0)
        return;
    std::lock_guard<std::mutex> hold(m_mutex);
    m_faults.push_back({ fault, prefix, times, QByteArray() });
}

void HeadSimulator::addReply(const QByteArray &reply, const QByteArray &prefix, int times)
{
    if (times == 0 || reply.isEmpty())
        return;
    std::lock_guard<std::mutex> hold(m_mutex);
    // The fault kind is not looked at for these entries: handleFrame() sends a non-empty reply
    // first. An empty one would act as a plain ErrorReply, hence the check above.
    m_faults.push_back({ ErrorReply, prefix, times, reply });
}

void HeadSimulator::clearFaults()
{
    std::lock_guard<std::mutex> hold(m_mutex);
    // Late replies already queued still go out.
    m_faults.clear();
    m_babble.clear();
}

void HeadSimulator::setBusyDelayMs(int ms)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    m_busyDelayMs = ms;
}

void HeadSimulator::setBusyRepeatMs(int ms)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    m_busyRepeatMs = ms;
}

void HeadSimulator::setBusyFinalStatus(quint8 status)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    // Status of the delayed framed answer after Busy; the VISCA branch does not use it.
    m_busyFinalStatus = status;
}

void HeadSimulator::setRegister(quint16 block, quint16 reg, quint8 value)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    m_registers[key(block, reg)] = value;
}

void HeadSimulator::setRegister16(quint16 block, quint16 reg, quint16 value)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    m_registers[key(block, reg)] = quint8(value & 0xFF);
    m_registers[key(block, quint16(reg + 1))] = quint8(value >> 8);
}

quint8 HeadSimulator::registerValue(quint16 block, quint16 reg) const
{
    std::lock_guard<std::mutex> hold(m_mutex);
    const auto it = m_registers.find(key(block, reg));
    return it == m_registers.end() ? 0 : it->second;
}

quint16 HeadSimulator::register16(quint16 block, quint16 reg) const
{
    // The lock is taken inside registerValue(), once for each byte. Holding it here as well would
    // deadlock, as a std::mutex cannot be locked twice by one thread.
    return quint16(registerValue(block, reg) | registerValue(block, quint16(reg + 1)) << 8);
}

void HeadSimulator::mapRegisterWrite(quint16 block, quint16 reg, quint8 written, quint8 stored)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    m_writeMaps[key(block, reg)][written] = stored;
}

void HeadSimulator::setViscaValue(quint8 command, int value)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    m_visca[command] = value;
}

int HeadSimulator::viscaValue(quint8 command) const
{
    std::lock_guard<std::mutex> hold(m_mutex);
    const auto it = m_visca.find(command);
    return it == m_visca.end() ? 0 : it->second;
}

void HeadSimulator::setModelId(int modelId)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    m_modelId = modelId;
}

void HeadSimulator::setPowerOn(bool on)
{
    // Acts on the VISCA power value only; the framed registers stay as they are.
    setViscaValue(0x00, on ? 0x02 : 0x03);
}

QList<QByteArray> HeadSimulator::receivedFrames() const
{
    std::lock_guard<std::mutex> hold(m_mutex);
    // Returned as a copy made under the lock, so the caller can go through it while the thread
    // logs more.
    return m_received;
}

QList<QByteArray> HeadSimulator::ignoredFrames() const
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_ignored;
}

QList<QByteArray> HeadSimulator::sentReplies() const
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_sent;
}

void HeadSimulator::clearLog()
{
    std::lock_guard<std::mutex> hold(m_mutex);
    // waitForFrames() counts these logs, so its count starts again from zero after this.
    m_received.clear();
    m_ignored.clear();
    m_sent.clear();
}

bool HeadSimulator::waitForFrames(int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> hold(m_mutex);
    // Counts what was logged since the last clearLog(), not new arrivals alone, so it returns at
    // once when enough is there. At a wrong speed each chunk read counts as one, whether or not it
    // is a whole frame. False means the time ran out.
    return m_logged.wait_for(hold, std::chrono::milliseconds(timeoutMs),
                             [&] { return m_received.size() + m_ignored.size() >= count; });
}

CameraHeadTiming HeadSimulator::testTiming()
{
    // The simulator answers within a few milliseconds even on a busy machine,
    // and each reply comes in one write: a 10 ms silence ends a framed reply,
    // 100 ms without an answer is a silent line.
    CameraHeadTiming timing;
    timing.serial.readIntervalMs = 10;
    timing.serial.readTotalMultiplierMs = 0;
    timing.serial.readTotalConstantMs = 100;
    timing.serial.writeTotalMultiplierMs = 0;
    timing.serial.writeTotalConstantMs = 200;
    // There is no hardware to settle, so the fixed pauses are zero.
    timing.portSettleMs = 0;
    timing.probeSettleMs = 0;
    timing.memoryWaitMs = 0;
    timing.exposurePauseMs = 0;
    timing.answerTimeoutMs = 300;
    return timing;
}

CameraHeadTiming HeadSimulator::patientTiming()
{
    // Built on testTiming(), so the zero pauses stay and only the limits on waiting for an answer
    // grow.
    CameraHeadTiming timing = testTiming();
    timing.serial.readIntervalMs = 20;
    timing.serial.readTotalConstantMs = 400;
    timing.answerTimeoutMs = 800;
    return timing;
}

QByteArray HeadSimulator::bytes(const char *hex)
{
    // fromHex() skips the spaces: "90 41 FF" gives three bytes.
    return QByteArray::fromHex(QByteArray(hex));
}

QString HeadSimulator::hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

QStringList HeadSimulator::hexList(const QList<QByteArray> &frames)
{
    QStringList out;
    for (const QByteArray &f : frames)
        out << hex(f);
    return out;
}
