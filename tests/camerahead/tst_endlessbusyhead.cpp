#include "headsim/HeadSimulator.h"

#include "camerahead/Control.h"
#include "platform/serial/SerialPortCatalog.h"

#include <QTest>

// A head that keeps acknowledging a command (VISCA) or reporting busy
// (framed) without ever completing it.
class TestEndlessBusyHead : public QObject
{
    Q_OBJECT

private slots:
    void commandFailsWithinItsTimeout_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QByteArray>("prefix");
        QTest::addColumn<int>("headType");
        QTest::addColumn<int>("zoom");
        QTest::newRow("VISCA acknowledges a zoom for ever")
            << int(HeadSimulator::Visca) << HeadSimulator::bytes("81 01 04 47") << 1 << 20;
        QTest::newRow("framed head busy on a zoom for ever")
            << int(HeadSimulator::Framed) << HeadSimulator::bytes("02 4A 80 07 10 00 08") << 4 << 2;
    }

    void commandFailsWithinItsTimeout()
    {
        QFETCH(int, protocol);
        QFETCH(QByteArray, prefix);
        QFETCH(int, headType);
        QFETCH(int, zoom);
        HeadSimulator head { HeadSimulator::Protocol(protocol) };
        QVERIFY(head.start());
        qputenv(SerialPortCatalog::environmentVariable(), head.portPath().toLocal8Bit());
        Control control;
        control.setTiming(HeadSimulator::testTiming());
        control.detectCamera();
        qunsetenv(SerialPortCatalog::environmentVariable());
        QCOMPARE(int(control.headType), headType);

        head.addFault(HeadSimulator::EndlessBusy, prefix);
        head.clearLog();
        // The babble never ends: the call returns only because the answer
        // time-out bounds it.
        QCOMPARE(control.setZoom(zoom), 0);
        QVERIFY(head.sentReplies().size() >= 3);
        QCOMPARE(control.failureCount, 1);

        // The line is free again for the next command.
        QCOMPARE(control.setZoom(zoom), 1);
        QCOMPARE(control.failureCount, 0);
    }
};

QTEST_GUILESS_MAIN(TestEndlessBusyHead)
#include "tst_endlessbusyhead.moc"
