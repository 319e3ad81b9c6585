#pragma once

#include "camerahead/CameraHeadTiming.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

// A camera head on a pseudo-terminal, speaking the framed register protocol
// (38400 baud) or VISCA (9600 baud). The program under test opens portPath();
// the head answers only while the line runs at its protocol's baud rate, sends
// each reply in one write, logs every frame it receives and can be scripted
// to misbehave.
class HeadSimulator
{
public:
    enum Protocol { Framed, Visca };

    enum Fault {
        Silence,     // no reply at all
        Busy,        // framed: a 0x40 status reply, later the answer; VISCA: an acknowledge, later the answer
        Garbage,     // bytes that form no reply (VISCA: 32 bytes without a terminator)
        BadChecksum, // framed: the answer with a wrong checksum (VISCA: as Garbage)
        ErrorReply,  // VISCA: 90 60 02 FF; framed: a well-formed reply without data, status 0x15
        EndlessBusy  // framed: 0x40 status replies, VISCA: acknowledges, one every busy-repeat gap until the next frame
    };

    explicit HeadSimulator(Protocol protocol);
    ~HeadSimulator();
    HeadSimulator(const HeadSimulator &) = delete;
    HeadSimulator &operator=(const HeadSimulator &) = delete;

    // Opens the pseudo-terminal and starts answering; false when no pty is available.
    bool start();
    void stop();
    QString portPath() const { return m_portPath; }
    Protocol protocol() const { return m_protocol; }
    int baudRate() const;

    // The next `times` frames that begin with `prefix` (any frame when empty)
    // get the fault; a negative count makes it permanent.
    void addFault(Fault fault, const QByteArray &prefix = QByteArray(), int times = 1);
    // The next `times` frames that begin with `prefix` get exactly this reply.
    void addReply(const QByteArray &reply, const QByteArray &prefix = QByteArray(), int times = 1);
    void clearFaults();
    // Gap between a busy reply and the answer (250 ms, for the heads' own
    // time-outs); it must exceed the reader's interval time-out and stay below
    // its total time-out.
    void setBusyDelayMs(int ms);
    // Gap between the replies of an endless busy head (25 ms); above the
    // reader's interval time-out, so that each read takes one reply.
    void setBusyRepeatMs(int ms);
    // Framed: status of the answer that follows a busy reply.
    void setBusyFinalStatus(quint8 status);

    // Framed register map.
    void setRegister(quint16 block, quint16 reg, quint8 value);
    void setRegister16(quint16 block, quint16 reg, quint16 value);
    quint8 registerValue(quint16 block, quint16 reg) const;
    quint16 register16(quint16 block, quint16 reg) const;
    // A write of `written` into the register is stored as `stored` (how the
    // head reports a setting differently from how it is given).
    void mapRegisterWrite(quint16 block, quint16 reg, quint8 written, quint8 stored);

    // VISCA state: the raw value an inquiry of this command byte reports
    // (0x47 zoom position, 0x48 focus, 0x4B iris, 0x4A shutter, 0x4C gain,
    // 0x4E exposure compensation, 0x38 focus mode, 0x39 exposure mode,
    // 0x35 white balance, 0x3E compensation switch, 0x00 power, 0x72 video
    // format, 0x74 title display).
    void setViscaValue(quint8 command, int value);
    int viscaValue(quint8 command) const;
    void setModelId(int modelId);
    void setPowerOn(bool on);

    // Frames received at the protocol's baud rate, in order.
    QList<QByteArray> receivedFrames() const;
    // What arrived while the line ran at another speed, as it arrived (not answered).
    QList<QByteArray> ignoredFrames() const;
    QList<QByteArray> sentReplies() const;
    void clearLog();
    bool waitForFrames(int count, int timeoutMs) const;

    // Short time-outs for tests: tens of milliseconds, no settling pauses.
    static CameraHeadTiming testTiming();
    // testTiming with more room for each answer, for tests that run whole
    // detections and sessions while the machine is busy.
    static CameraHeadTiming patientTiming();
    // "81 09 04 47 FF" → bytes, and back.
    static QByteArray bytes(const char *hex);
    static QString hex(const QByteArray &bytes);
    static QStringList hexList(const QList<QByteArray> &frames);

private:
    using Clock = std::chrono::steady_clock;
    struct ScriptedFault
    {
        Fault fault;
        QByteArray prefix;
        int remaining;
        QByteArray reply; // when not empty, sent instead of the fault's bytes
    };
    struct PendingReply
    {
        Clock::time_point due;
        QByteArray bytes;
    };

    void run();
    void takeFrames();
    void handleFrame(const QByteArray &frame);
    bool lineAtProtocolSpeed() const;
    bool takeFault(const QByteArray &frame, Fault &fault, QByteArray &reply);
    void send(const QByteArray &reply);
    void sendLater(const QByteArray &reply, int delayMs);

    QByteArray framedAnswer(const QByteArray &frame, bool &valid);
    QByteArray framedFrame(quint8 status, quint8 operation, const QByteArray &header, const QByteArray &data) const;
    void viscaAnswer(const QByteArray &packet, QList<QByteArray> &replies);

    static quint32 key(quint16 block, quint16 reg) { return quint32(block) << 16 | reg; }

    const Protocol m_protocol;
    int m_master = -1;
    int m_slave = -1;
    int m_wake[2] = { -1, -1 };
    QString m_portPath;
    std::thread m_thread;
    std::atomic<bool> m_stop { false };

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_logged;
    QByteArray m_input;
    Clock::time_point m_lastInput;
    std::vector<ScriptedFault> m_faults;
    std::vector<PendingReply> m_pending;
    int m_busyDelayMs = 250;
    int m_busyRepeatMs = 25;
    QByteArray m_babble;
    Clock::time_point m_nextBabble;
    quint8 m_busyFinalStatus = 0x50;
    std::map<quint32, quint8> m_registers;
    std::map<quint32, std::map<quint8, quint8>> m_writeMaps;
    std::map<quint8, int> m_visca;
    std::map<int, std::map<quint8, int>> m_memories;
    int m_modelId = 0x0467;
    QList<QByteArray> m_received;
    QList<QByteArray> m_ignored;
    QList<QByteArray> m_sent;
};
