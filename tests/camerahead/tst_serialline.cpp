/*
 * Drives the serial code over pseudo-terminals, from the bare line through the device wrapper and
 * the probe up to the camera port. A Pty keeps the master side while the code under test opens the
 * path of the other side. Line settings are checked by opening that path once more and reading its
 * termios, bytes by writing or reading at the master. The choice of camera ports is tested on
 * plain data, without a terminal.
 */
#include "camerahead/CameraHeadTiming.h"
#include "camerahead/CameraPort.h"
#include "camerahead/Control.h"
#include "platform/serial/SerialLine.h"
#include "platform/serial/SerialPortCatalog.h"
#include "platform/serial/SerialPortDevice.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

// Lets the list travel through a test data column, since QFETCH needs a type known to the
// meta-type system.
Q_DECLARE_METATYPE(QList<SerialPortCatalog::Port>)

namespace {

// A bare pseudo-terminal: the test plays the far end on the master side.
class Pty
{
public:
    Pty()
    {
        // O_NOCTTY keeps the terminal from becoming the controlling terminal of the test process.
        master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        // The other side can be opened only after grantpt and unlockpt have succeeded. If a step
        // fails, path stays empty.
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0)
            path = QString::fromLocal8Bit(ptsname(master));
    }
    ~Pty() { closeMaster(); }
    void closeMaster()
    {
        if (master >= 0)
            ::close(master);
        // Marks the descriptor as gone, so the destructor does not close it again after a test has
        // called closeMaster itself.
        master = -1;
    }
    void send(const QByteArray &bytes) { QCOMPARE(int(::write(master, bytes.constData(), size_t(bytes.size()))), bytes.size()); }
    // Loops because one read may return fewer bytes than asked for. The master is in blocking
    // mode, so a count higher than what was sent leaves the test waiting here.
    QByteArray receive(int count)
    {
        QByteArray out(count, '\0');
        int got = 0;
        while (got < count) {
            const ssize_t n = ::read(master, out.data() + got, size_t(count - got));
            if (n <= 0)
                break;
            got += int(n);
        }
        return out.left(got);
    }

    int master = -1;
    QString path;
};

// Opens the terminal a second time, which works because the settings belong to the terminal and
// not to one descriptor. Tests call this while a SerialLine is open, so whatever keeps out a
// second SerialLine must still let a plain open through. If the open fails, the result is all
// zeros.
termios lineSettingsOf(const QString &path)
{
    termios tio {};
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd >= 0) {
        tcgetattr(fd, &tio);
        ::close(fd);
    }
    return tio;
}

int speedOf(const QString &path)
{
    const termios tio = lineSettingsOf(path);
    return int(cfgetospeed(&tio));
}

// With both multipliers at zero the totals are 200 ms for any byte count, where the defaults allow
// 2550 ms for a read of 31 bytes.
SerialTimeouts quick()
{
    SerialTimeouts t;
    t.readIntervalMs = 20;
    t.readTotalMultiplierMs = 0;
    t.readTotalConstantMs = 200;
    t.writeTotalMultiplierMs = 0;
    t.writeTotalConstantMs = 200;
    return t;
}

} // namespace

class TestSerialLine : public QObject
{
    Q_OBJECT

private slots:
    void defaultTimingIsTheHeads()
    {
        SerialLine line;
        const SerialTimeouts t = line.timeouts();
        QCOMPARE(t.readIntervalMs, 100);
        QCOMPARE(t.readTotalMultiplierMs, 50);
        QCOMPARE(t.readTotalConstantMs, 1000);
        QCOMPARE(t.writeTotalMultiplierMs, 500);
        QCOMPARE(t.writeTotalConstantMs, 1000);
        // The total is the constant plus the multiplier for each byte: 1000 + 50 * 1 = 1050, and
        // 1000 + 50 * 31 = 2550.
        QCOMPARE(t.readTotalMs(1), 1050);
        QCOMPARE(t.readTotalMs(31), 2550);

        Control control;
        const CameraHeadTiming timing = control.timing();
        QCOMPARE(timing.serial.readTotalMs(31), 2550);
        // Writes use the same sum with their own values: 1000 + 500 * 16 = 9000.
        QCOMPARE(timing.serial.writeTotalMs(16), 9000);
        QCOMPARE(timing.portSettleMs, 20);
        QCOMPARE(timing.probeSettleMs, 50);
        QCOMPARE(timing.memoryWaitMs, 2000);
        QCOMPARE(timing.exposurePauseMs, 50);
    }

    // The speed column holds the termios constant, which need not equal the baud rate as a number.
    void openSetsRawLineAtBaudRate_data()
    {
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("speed");
        QTest::newRow("VISCA") << 9600 << int(B9600);
        QTest::newRow("framed") << 38400 << int(B38400);
    }

    void openSetsRawLineAtBaudRate()
    {
        QFETCH(int, baud);
        QFETCH(int, speed);
        Pty pty;
        SerialLine line;
        SerialLine::Settings settings;
        settings.baudRate = baud;
        QVERIFY(line.open(pty.path, settings));
        const termios tio = lineSettingsOf(pty.path);
        QCOMPARE(int(cfgetospeed(&tio)), speed);
        QCOMPARE(int(cfgetispeed(&tio)), speed);
        QCOMPARE(tio.c_cflag & CSIZE, tcflag_t(CS8));
        QCOMPARE(tio.c_cflag & (PARENB | CSTOPB | CRTSCTS | HUPCL), tcflag_t(0));
        // CLOCAL makes the line ignore the modem status signals, so it works without a carrier.
        QVERIFY(tio.c_cflag & CLOCAL);
        QCOMPARE(tio.c_lflag & (ICANON | ECHO | ISIG), tcflag_t(0));
        // Packets are binary, so no byte may be changed or swallowed: ICRNL would turn 0D into 0A,
        // and IXON would take 11 and 13 as flow control.
        QCOMPARE(tio.c_iflag & (IXON | IXOFF | ICRNL), tcflag_t(0));
        QCOMPARE(tio.c_oflag & OPOST, tcflag_t(0));
    }

    void refusesWhatIsNoFreeTerminal()
    {
        QTemporaryDir dir;
        QFile plain(dir.filePath("plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        SerialLine::Settings settings;

        SerialLine line;
        QVERIFY(!line.open(dir.filePath("missing"), settings));
        QVERIFY(!line.open(plain.fileName(), settings));
        QVERIFY(!line.isOpen());

        Pty pty;
        // The path is good here, so the refusal can only come from a baud rate the line does not
        // support.
        settings.baudRate = 12345;
        QVERIFY(!line.open(pty.path, settings));

        // A port held by another user does not open twice.
        settings.baudRate = 9600;
        SerialLine holder;
        QVERIFY(holder.open(pty.path, settings));
        QVERIFY(!line.open(pty.path, settings));
        holder.close();
        // The same object opens after four refusals, so a failed open must leave nothing behind in
        // it.
        QVERIFY(line.open(pty.path, settings));
    }

    void readTakesABurstUpToTheLimit()
    {
        Pty pty;
        SerialLine line;
        line.setTimeouts(quick());
        QVERIFY(line.open(pty.path, SerialLine::Settings()));
        char buffer[32] = {};

        // Silence is reported as 0 bytes, which callers can tell from the -1 of a broken line.
        QCOMPARE(line.read(buffer, 31), 0); // nothing arrives

        // The explicit length keeps the 00 byte inside the packet; without it the array would end
        // there.
        pty.send(QByteArray("\x02\x4A\x00\x06", 4));
        QCOMPARE(line.read(buffer, 31), 4); // the burst, without waiting for 31 bytes
        QCOMPARE(QByteArray(buffer, 4), QByteArray("\x02\x4A\x00\x06", 4));

        pty.send("0123456789");
        // The limit cuts the burst after four bytes, and the other six must stay queued for the
        // next read.
        QCOMPARE(line.read(buffer, 4), 4);
        QCOMPARE(QByteArray(buffer, 4), QByteArray("0123"));
        QCOMPARE(line.read(buffer, 31), 6);
        QCOMPARE(QByteArray(buffer, 6), QByteArray("456789"));
    }

    void writeReachesTheFarEnd()
    {
        Pty pty;
        SerialLine line;
        line.setTimeouts(quick());
        QVERIFY(line.open(pty.path, SerialLine::Settings()));
        const QByteArray packet("\x81\x09\x04\x00\xFF", 5);
        QCOMPARE(line.write(packet.constData(), packet.size()), 5);
        QCOMPARE(pty.receive(5), packet);
    }

    void vanishedDeviceIsAnError()
    {
        Pty pty;
        SerialLine line;
        line.setTimeouts(quick());
        QVERIFY(line.open(pty.path, SerialLine::Settings()));
        pty.closeMaster();
        char buffer[8];
        // Closing the master hangs up the line. Both directions must report -1, and so must a read
        // after close.
        QCOMPARE(line.read(buffer, 8), -1);
        QCOMPARE(line.write("x", 1), -1);
        line.close();
        QCOMPARE(line.read(buffer, 8), -1);
    }

    void deviceParameters_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("result");
        QTest::addColumn<QList<int>>("settings"); // baud, stop bits, parity, byte size
        // Each accepted row changes one entry and leaves the others at their defaults of 38400, 1,
        // 0 and 8. The refused code returns 1 and changes nothing.
        QTest::newRow("baud") << 1 << 9600 << 0 << QList<int>{ 9600, 1, 0, 8 };
        QTest::newRow("stop bits") << 3 << 2 << 0 << QList<int>{ 38400, 2, 0, 8 };
        QTest::newRow("parity") << 4 << 1 << 0 << QList<int>{ 38400, 1, 1, 8 };
        QTest::newRow("byte size") << 5 << 7 << 0 << QList<int>{ 38400, 1, 0, 7 };
        QTest::newRow("unknown code") << 2 << 9600 << 1 << QList<int>{ 38400, 1, 0, 8 };
    }

    void deviceParameters()
    {
        QFETCH(int, code);
        QFETCH(int, value);
        QFETCH(int, result);
        QFETCH(QList<int>, settings);
        SerialPortDevice device;
        QCOMPARE(device.setParameter(code, value), result);
        // Setting a parameter on a closed device only stores it and must not open anything.
        QVERIFY(!device.isOpen());
        QCOMPARE(QList<int>({ device.baudRate(), device.stopBits(), device.parity(), device.byteSize() }), settings);
    }

    void deviceReopensWithNewBaudRate()
    {
        Pty pty;
        SerialPortDevice device;
        // Device calls return 0 for success and 1 for failure, and closing a device that is not
        // open counts as failure.
        QCOMPARE(device.close(), 1);
        QCOMPARE(device.open(pty.path), 0);
        QCOMPARE(speedOf(pty.path), int(B38400));
        // A change made while the device is open must reach the terminal at once and leave the
        // device open.
        QCOMPARE(device.setParameter(1, 9600), 0);
        QVERIFY(device.isOpen());
        QCOMPARE(speedOf(pty.path), int(B9600));
        QCOMPARE(device.close(), 0);

        QCOMPARE(device.open(QStringLiteral("/nonexistent/tty")), 1);
        QVERIFY(!device.isOpen());
    }

    void probeOpensEachPortOnceAndFreesIt()
    {
        Pty first, second;
        // The bad path stands in the middle to show that a port that fails to open does not end
        // the probe before the last one.
        probeSerialPorts({ first.path, QStringLiteral("/nonexistent/tty"), second.path }, 9600, 0);
        QCOMPARE(speedOf(first.path), int(B9600));
        QCOMPARE(speedOf(second.path), int(B9600));
        SerialLine line;
        // A SerialLine refuses a port that another one holds, so these opens prove that the probe
        // let go of both.
        QVERIFY(line.open(first.path, SerialLine::Settings()));
        line.close();
        QVERIFY(line.open(second.path, SerialLine::Settings()));
    }

    void cameraPortClosesOnlyWhatIsOpen()
    {
        Pty pty;
        CameraHeadTiming timing;
        timing.serial = quick();
        timing.portSettleMs = 0;
        CameraPort port;
        port.interfaceAddress = 3;
        QVERIFY(!closeCameraPort(port));
        QVERIFY(!openCameraPort(port, QStringLiteral("/nonexistent/tty"), 9600, timing));
        QVERIFY(!port.line.isOpen());

        QVERIFY(openCameraPort(port, pty.path, 38400, timing));
        QCOMPARE(speedOf(pty.path), int(B38400));
        QCOMPARE(port.line.timeouts().readTotalConstantMs, 200);
        // The stale address 3 set above must be back at 0 once the port has been opened.
        QCOMPARE(port.interfaceAddress, 0);
        QVERIFY(closeCameraPort(port));
        QVERIFY(!closeCameraPort(port));
    }

    void cameraPorts_data()
    {
        using Port = SerialPortCatalog::Port;
        const QString usb = SerialPortCatalog::usbSerialDescription();
        const QList<Port> system {
            { "ttyS0", "/dev/ttyS0", "" },
            { "ttyUSB0", "/dev/ttyUSB0", usb },
            { "ttyAMA0", "/dev/ttyAMA0", "Modem" },
            { "ttyACM1", "/dev/ttyACM1", usb },
        };
        QTest::addColumn<QList<Port>>("available");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("adapters only") << system << QString() << QStringList{ "/dev/ttyUSB0", "/dev/ttyACM1" };
        // The listed text is split at semicolons, trimmed and stripped of blank entries. ttyUSB0
        // is already there as an adapter, so only pts/7 and pts/9 are added. ttyS0 and ttyAMA0
        // drop out because their descriptions are not the USB one.
        QTest::newRow("listed after adapters, no repeats")
            << system << QStringLiteral(" /dev/pts/7;;/dev/ttyUSB0; ;/dev/pts/9")
            << QStringList{ "/dev/ttyUSB0", "/dev/ttyACM1", "/dev/pts/7", "/dev/pts/9" };
        QTest::newRow("no adapters") << QList<Port>{ system.at(0) } << QStringLiteral("/dev/pts/3")
                                     << QStringList{ "/dev/pts/3" };
        QTest::newRow("nothing") << QList<Port>() << QString() << QStringList();
    }

    void cameraPorts()
    {
        QFETCH(QList<SerialPortCatalog::Port>, available);
        QFETCH(QString, listed);
        QFETCH(QStringList, expected);
        QCOMPARE(SerialPortCatalog::cameraPorts(available, listed), expected);
    }

    // The port name decides: ttyUSB and ttyACM names get the fixed text even when their own
    // description is empty, and ttyS0 keeps the one it was given.
    void usbAdaptersAreDescribedAsUsbSerialPorts()
    {
        QCOMPARE(SerialPortCatalog::descriptionFor("ttyUSB3", "FT232R USB UART"), QStringLiteral("USB Serial Port"));
        QCOMPARE(SerialPortCatalog::descriptionFor("ttyACM0", ""), QStringLiteral("USB Serial Port"));
        QCOMPARE(SerialPortCatalog::descriptionFor("ttyS0", "16550A"), QStringLiteral("16550A"));
    }
};

QTEST_GUILESS_MAIN(TestSerialLine)
#include "tst_serialline.moc"
