/*
 * Runs the simulator as a separate process and talks to it as an outside program would. Each row
 * starts the tool, takes the port path from the first line of its standard output, sends one
 * packet over that port and compares the reply. The packet must then appear in the log on standard
 * error, even where no reply is due.
 */
#include "platform/serial/SerialLine.h"

#include <QProcess>
#include <QTest>

// The command-line head: prints its port alone on standard output, its
// traffic on standard error, and answers at its own baud rate only.
class TestHeadSimTool : public QObject
{
    Q_OBJECT

private:
    // Sends one packet and returns what came back, empty if nothing did. "not sent" matches no
    // expected reply, so a port that fails to open cannot pass for the silence some rows expect.
    static QByteArray exchange(const QString &path, int baud, const QByteArray &packet)
    {
        // Kept short because the rows expecting silence have to wait the time out.
        SerialTimeouts quick;
        quick.readIntervalMs = 20;
        quick.readTotalMultiplierMs = 0;
        quick.readTotalConstantMs = 300;
        SerialLine line;
        line.setTimeouts(quick);
        SerialLine::Settings settings;
        settings.baudRate = baud;
        if (!line.open(path, settings) || line.write(packet.constData(), packet.size()) != packet.size())
            return "not sent";
        char buffer[32];
        // A negative count would make QByteArray look for a terminating zero in a buffer that has
        // none, so it is turned into 0. The longest expected reply is 17 bytes.
        const int n = line.read(buffer, 31);
        return QByteArray(buffer, qMax(n, 0));
    }

private slots:
    void answersAtItsBaudRate_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("baud");
        QTest::addColumn<QByteArray>("packet");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("VISCA") << QStringList{ "--protocol", "visca" } << 9600 << QByteArray::fromHex("81090400ff")
                               << QByteArray::fromHex("905002ff");
        QTest::newRow("VISCA power off") << QStringList{ "--protocol", "visca", "--power-off" } << 9600
                                         << QByteArray::fromHex("81090400ff") << QByteArray::fromHex("905003ff");
        // The same request as the first row at 38400 instead of 9600: it must be logged but not
        // answered.
        QTest::newRow("VISCA at the framed rate") << QStringList{ "--protocol", "visca" } << 38400
                                                  << QByteArray::fromHex("81090400ff") << QByteArray();
        QTest::newRow("framed") << QStringList{ "--protocol", "framed" } << 38400
                                << QByteArray::fromHex("024a000580006200679803")
                                << QByteArray::fromHex("024a000b8000620067f20100005000e103");
        QTest::newRow("framed silenced") << QStringList{ "--protocol", "framed", "--fault", "silence" } << 38400
                                         << QByteArray::fromHex("024a000580006200679803") << QByteArray();
    }

    void answersAtItsBaudRate()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, baud);
        QFETCH(QByteArray, packet);
        QFETCH(QByteArray, reply);
        QProcess tool;
        tool.start(QStringLiteral(HEADSIM_EXECUTABLE), arguments);
        QVERIFY(tool.waitForStarted(5000));
        // The wait runs the event loop, which QProcess needs to take in the tool's output.
        QTRY_VERIFY_WITH_TIMEOUT(tool.canReadLine(), 20000);
        const QString path = QString::fromLocal8Bit(tool.readLine()).trimmed();
        QVERIFY(path.startsWith(QLatin1String("/dev/")));

        QCOMPARE(exchange(path, baud, packet).toHex(' '), reply.toHex(' '));
        // The frame is logged, answered or not, away from the port's line.
        QByteArray log;
        // Reading empties the process's buffer and the condition is evaluated again on each try,
        // so the pieces are gathered in log; a frame split between two reads is still found.
        QTRY_VERIFY_WITH_TIMEOUT((log += tool.readAllStandardError()).contains(packet.toHex(' ').toUpper()), 20000);
        QCOMPARE(tool.readAllStandardOutput(), QByteArray());

        // If a check above fails, this is skipped and the QProcess destructor kills the tool
        // instead.
        tool.terminate();
        QVERIFY(tool.waitForFinished(5000));
    }

    void refusesBadArguments()
    {
        QProcess tool;
        tool.start(QStringLiteral(HEADSIM_EXECUTABLE), { "--protocol", "rs485" });
        QVERIFY(tool.waitForFinished(5000));
        QCOMPARE(tool.exitCode(), 2);
    }
};

QTEST_GUILESS_MAIN(TestHeadSimTool)
#include "tst_headsimtool.moc"
