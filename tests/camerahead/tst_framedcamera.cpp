/*
 * Checks a camera driver against a simulated head at the other end of a pseudo-terminal. init()
 * builds a fresh head and an opened driver for each test row, so register changes and faults do
 * not leak from one row to the next. Most tests prepare the head first, by register values, faults
 * or canned replies, then call the driver and compare its result with the frames the head logged.
 * The log is cleared once the driver is open, so expected lists leave out the opening traffic.
 * openRecognisesTheHead() tests opening itself and therefore makes its own head and driver.
 */
#include "headsim/HeadSimulator.h"

#include "camerahead/FramedCamera.h"
#include "platform/serial/SerialLine.h"

#include <QTest>

#include <functional>
#include <memory>

namespace {

using Operation = std::function<bool(FramedCamera &)>;
using ValueRead = std::function<int(FramedCamera &)>;

// Turns hex text into the list of frames a row expects. frames({}) gives an empty list, which the
// rows for refused values use to demand that nothing at all was sent.
QList<QByteArray> frames(std::initializer_list<const char *> hex)
{
    QList<QByteArray> out;
    for (const char *h : hex)
        out << HeadSimulator::bytes(h);
    return out;
}

} // namespace

// QTest stores column values as meta-types, so both function types must be declared before
// addColumn() and QFETCH can carry them. The macro specialises a Qt template and has to stand at
// global scope, outside the unnamed namespace. The two aliases differ in return type and so are
// distinct types; making them equal would define the same specialisation twice.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(ValueRead)

// A framed-protocol head on a pseudo-terminal with the driver opened on it.
class TestFramedCamera : public QObject
{
    Q_OBJECT

private:
    // Declared before the driver so that it is destroyed after it: members go in reverse order,
    // and the driver's port depends on the head.
    std::unique_ptr<HeadSimulator> m_head;
    std::unique_ptr<FramedCamera> m_camera;

    // Builds the pair in the order it depends on: the head must have started before portPath() can
    // be handed to the driver. A false result fails init(), so the test body does not run on a
    // half-made pair.
    bool openHead()
    {
        m_head = std::make_unique<HeadSimulator>(HeadSimulator::Framed);
        if (!m_head->start())
            return false;
        // Sets the delay of the Busy fault to 50 ms, short enough for the driver to receive the
        // final answer in busyReplyWaitsForTheAnswer().
        m_head->setBusyDelayMs(50);
        m_camera = std::make_unique<FramedCamera>(QStringList{ m_head->portPath() }, HeadSimulator::testTiming());
        const bool opened = m_camera->open(m_head->portPath());
        // Opening sends a white balance read and a host control write. They are dropped here, or
        // every expected frame list would have to begin with them.
        m_head->clearLog();
        return opened;
    }

private slots:
    void init()
    {
        QVERIFY(openHead());
    }

    // The driver is released first, while the head still holds the other end of its port.
    void cleanup()
    {
        m_camera.reset();
        m_head.reset();
    }

    // Each row gives a driver call, its result and the exact frames in order. In these frames the
    // fourth byte counts the bytes between itself and the checksum, and the checksum is the low
    // byte of the sum of everything between the leading 02 and itself. For "zoom read", 4A + 00 +
    // 05 + 10 + 00 + 08 + 00 + 09 = 70. A write has 80 as its third byte and a read has 00.
    void sendsTheFrames_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QList<QByteArray>>("expected");

        // Register values travel low byte first: step 1 is sent as 16 00, which is 22, and step 35
        // as B0 04, which is 1200. The same pairs come back in readsTheRegisters_data(). The
        // lambda is wrapped in Operation because the value streamed into a row must have exactly
        // the type of its column.
        QTest::newRow("zoom step 1") << Operation([](FramedCamera &c) { return c.setZoom(1); }) << true
                                     << frames({ "02 4A 80 07 10 00 08 00 09 16 00 08 03" });
        QTest::newRow("zoom step 35") << Operation([](FramedCamera &c) { return c.setZoom(35); }) << true
                                      << frames({ "02 4A 80 07 10 00 08 00 09 B0 04 A6 03" });
        // Refusal has to happen before anything is sent: the result is false and the frame list is
        // empty. Steps 0 and 36 lie just outside the accepted ends 1 and 35.
        QTest::newRow("zoom step 0 refused") << Operation([](FramedCamera &c) { return c.setZoom(0); }) << false << frames({});
        QTest::newRow("zoom step 36 refused") << Operation([](FramedCamera &c) { return c.setZoom(36); }) << false << frames({});
        QTest::newRow("zoom read") << Operation([](FramedCamera &c) { int v; return c.getZoom(v); }) << true
                                   << frames({ "02 4A 00 05 10 00 08 00 09 70 03" });
        // Focus goes out unscaled, 193 as C1 00. It is the lowest accepted value, since 192 is
        // refused, and 568 is refused at the upper end.
        QTest::newRow("focus 193") << Operation([](FramedCamera &c) { return c.setFocus(193); }) << true
                                   << frames({ "02 4A 80 07 10 00 0A 00 0B C1 00 B7 03" });
        QTest::newRow("focus 192 refused") << Operation([](FramedCamera &c) { return c.setFocus(192); }) << false << frames({});
        QTest::newRow("focus 568 refused") << Operation([](FramedCamera &c) { return c.setFocus(568); }) << false << frames({});
        QTest::newRow("focus read") << Operation([](FramedCamera &c) { int v; return c.getFocus(v); }) << true
                                    << frames({ "02 4A 00 05 10 00 0A 00 0B 74 03" });
        QTest::newRow("auto focus on") << Operation([](FramedCamera &c) { return c.setAutoFocus(true); }) << true
                                       << frames({ "02 4A 80 06 10 00 01 00 01 80 62 03" });
        QTest::newRow("auto focus off") << Operation([](FramedCamera &c) { return c.setAutoFocus(false); }) << true
                                        << frames({ "02 4A 80 06 10 00 01 00 01 00 E2 03" });
        QTest::newRow("auto focus read") << Operation([](FramedCamera &c) { bool v; return c.getAutoFocus(v); }) << true
                                         << frames({ "02 4A 00 05 10 00 01 00 01 61 03" });
        // The iris step is multiplied by 30 here: 12 becomes 360, sent as 68 01. The read table
        // agrees, where 750 gives step 25.
        QTest::newRow("iris 12") << Operation([](FramedCamera &c) { return c.setIris(12); }) << true
                                 << frames({ "02 4A 80 07 10 00 0C 00 0D 68 01 63 03" });
        QTest::newRow("iris 34 refused") << Operation([](FramedCamera &c) { return c.setIris(34); }) << false << frames({});
        QTest::newRow("iris read") << Operation([](FramedCamera &c) { int v; return c.getIris(v); }) << true
                                   << frames({ "02 4A 00 05 10 00 0C 00 0D 78 03" });
        QTest::newRow("gain 9") << Operation([](FramedCamera &c) { return c.setGain(9); }) << true
                                << frames({ "02 4A 80 07 80 00 30 00 31 28 2D 07 03" });
        QTest::newRow("gain read") << Operation([](FramedCamera &c) { int v; return c.getGain(v); }) << true
                                   << frames({ "02 4A 00 05 80 00 30 00 31 30 03" });
        QTest::newRow("shutter 9") << Operation([](FramedCamera &c) { return c.setShutter(9); }) << true
                                   << frames({ "02 4A 80 07 80 00 10 00 11 00 00 72 03" });
        QTest::newRow("shutter 10 refused") << Operation([](FramedCamera &c) { return c.setShutter(10); }) << false << frames({});
        QTest::newRow("shutter read") << Operation([](FramedCamera &c) { int v; return c.getShutter(v); }) << true
                                      << frames({ "02 4A 00 05 80 00 10 00 11 F0 03" });
        // The raw shutter value is sent less one, as a 16-bit two's complement number: -640
        // becomes -641, which is FD7F and travels as 7F FD, and 0 becomes -1, sent as FF FF.
        QTest::newRow("raw shutter -640") << Operation([](FramedCamera &c) { return c.setShutterRaw(-640); }) << true
                                          << frames({ "02 4A 80 07 80 00 10 00 11 7F FD EE 03" });
        QTest::newRow("raw shutter 0") << Operation([](FramedCamera &c) { return c.setShutterRaw(0); }) << true
                                       << frames({ "02 4A 80 07 80 00 10 00 11 FF FF 70 03" });
        QTest::newRow("raw shutter 750 refused") << Operation([](FramedCamera &c) { return c.setShutterRaw(750); }) << false << frames({});
        // Exposure fills a single register, so the first and last register in the frame are both
        // 02 and the length is 06 instead of 07. Step 5 is sent as 37, which is 55.
        QTest::newRow("exposure 5") << Operation([](FramedCamera &c) { return c.setExposure(5); }) << true
                                    << frames({ "02 4A 80 06 80 00 02 00 02 37 8B 03" });
        QTest::newRow("exposure 7 refused") << Operation([](FramedCamera &c) { return c.setExposure(7); }) << false << frames({});
        QTest::newRow("exposure read") << Operation([](FramedCamera &c) { int v; return c.getExposure(v); }) << true
                                       << frames({ "02 4A 00 05 80 00 02 00 02 D3 03" });
        QTest::newRow("auto exposure read") << Operation([](FramedCamera &c) { bool v; return c.getAutoExposure(v); }) << true
                                            << frames({ "02 4A 00 05 80 00 00 00 02 D1 03" });
        // Switching the mode is a series of writes, and the mode register 00 is written last,
        // after shutter, gain, iris, exposure and focus. The comparison is by position, so a
        // change of order in the driver fails this row even when the same frames are sent.
        QTest::newRow("auto exposure on") << Operation([](FramedCamera &c) { return c.setAutoExposure(true); }) << true
                                          << frames({ "02 4A 80 07 80 00 10 00 11 06 00 78 03",
                                                      "02 4A 80 07 80 00 30 00 31 1E 23 F3 03",
                                                      "02 4A 80 07 10 00 0C 00 0D EE 02 EA 03",
                                                      "02 4A 80 06 80 00 02 00 02 41 95 03",
                                                      "02 4A 80 06 10 00 01 00 01 FF E1 03",
                                                      "02 4A 80 06 80 00 00 00 00 C0 10 03" });
        // Switching off uses another order and other values: focus goes first, no exposure frame
        // is sent, and the iris gets 420 (A4 01) instead of 750 (EE 02). The mode register is
        // again last.
        QTest::newRow("auto exposure off") << Operation([](FramedCamera &c) { return c.setAutoExposure(false); }) << true
                                           << frames({ "02 4A 80 06 10 00 01 00 01 00 E2 03",
                                                       "02 4A 80 07 80 00 30 00 31 14 19 DF 03",
                                                       "02 4A 80 07 10 00 0C 00 0D A4 01 9F 03",
                                                       "02 4A 80 07 80 00 10 00 11 06 00 78 03",
                                                       "02 4A 80 06 80 00 00 00 00 00 50 03" });
        QTest::newRow("one push white balance") << Operation([](FramedCamera &c) { return c.onePushWhiteBalance(); }) << true
                                                << frames({ "02 4A 80 06 80 00 60 00 60 80 90 03" });
        // A preset is a pair of values in registers 62 and 66: preset 0 sends 498 and 80, preset 1
        // sends 201 and 275. Reading it back takes one frame for the whole range 62 to 67.
        QTest::newRow("white balance preset 0") << Operation([](FramedCamera &c) { return c.setWhiteBalanceMode(0); }) << true
                                                << frames({ "02 4A 80 07 80 00 62 00 63 F2 01 09 03",
                                                            "02 4A 80 07 80 00 66 00 67 50 00 6E 03" });
        QTest::newRow("white balance preset 1") << Operation([](FramedCamera &c) { return c.setWhiteBalanceMode(1); }) << true
                                                << frames({ "02 4A 80 07 80 00 62 00 63 C9 00 DF 03",
                                                            "02 4A 80 07 80 00 66 00 67 13 01 32 03" });
        QTest::newRow("white balance preset 3 refused") << Operation([](FramedCamera &c) { return c.setWhiteBalanceMode(3); }) << false << frames({});
        QTest::newRow("white balance read") << Operation([](FramedCamera &c) { int v; return c.getWhiteBalanceMode(v); }) << true
                                            << frames({ "02 4A 00 05 80 00 62 00 67 98 03" });
        // The register value is the inverse of the argument: taking host control writes 00 and
        // giving it back writes 01.
        QTest::newRow("host control on") << Operation([](FramedCamera &c) { return c.setHostControl(true); }) << true
                                         << frames({ "02 4A 80 06 10 00 00 00 00 00 E0 03" });
        QTest::newRow("host control off") << Operation([](FramedCamera &c) { return c.setHostControl(false); }) << true
                                          << frames({ "02 4A 80 06 10 00 00 00 00 01 E1 03" });
    }

    // Both sides are compared as hex text, so that a failed comparison prints readable frames. The
    // result is checked first; the frame log is then compared whole, so an extra frame fails as
    // surely as a missing one.
    void sendsTheFrames()
    {
        QFETCH(Operation, operation);
        QFETCH(bool, result);
        QFETCH(QList<QByteArray>, expected);
        QCOMPARE(operation(*m_camera), result);
        QCOMPARE(HeadSimulator::hexList(m_head->receivedFrames()), HeadSimulator::hexList(expected));
    }

    // Each row places a value in the head's registers and names the number the matching getter
    // should give. The getters differ on unknown values, and the rows pin that down: some fail,
    // some succeed with 0, and exposure succeeds without touching its argument.
    void readsTheRegisters_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("reg");
        QTest::addColumn<int>("value"); // 16 bits from reg on
        QTest::addColumn<ValueRead>("read");
        QTest::addColumn<int>("expected");

        // Each read gives the value delivered, or -100 - that value when it failed;
        // the value starts at -1 so that an untouched value shows.
        auto zoom = ValueRead([](FramedCamera &c) { int v = -1; return c.getZoom(v) ? v : -100 - v; });
        // With the starting value -1, a failure that leaves the argument alone gives -100 - (-1) =
        // -99, and a failure that sets it to 0 gives -100. A plain -1 means success with the
        // argument untouched.
        auto gain = ValueRead([](FramedCamera &c) { int v = -1; return c.getGain(v) ? v : -100 - v; });
        auto shutter = ValueRead([](FramedCamera &c) { int v = -1; return c.getShutter(v) ? v : -100 - v; });
        auto exposure = ValueRead([](FramedCamera &c) { int v = -1; return c.getExposure(v) ? v : -100 - v; });
        auto iris = ValueRead([](FramedCamera &c) { int v = -1; return c.getIris(v) ? v : -100 - v; });
        // The two bool getters have no spare value to mark an untouched argument, so -100 stands
        // for failure alone.
        auto focus = ValueRead([](FramedCamera &c) { bool v = false; return c.getAutoFocus(v) ? int(v) : -100; });
        auto exposureMode = ValueRead([](FramedCamera &c) { bool v = false; return c.getAutoExposure(v) ? int(v) : -100; });
        auto whiteBalance = ValueRead([](FramedCamera &c) { int v = -1; return c.getWhiteBalanceMode(v) ? v : -100 - v; });

        QTest::newRow("zoom at a step") << 0x10 << 0x08 << 640 << zoom << 15;
        QTest::newRow("zoom first step") << 0x10 << 0x08 << 22 << zoom << 1;
        QTest::newRow("zoom last step") << 0x10 << 0x08 << 1200 << zoom << 35;
        // A value inside the table's range but not on a step succeeds with 0, while 1201, past the
        // last entry 1200, fails and also sets 0, hence -100 in the next row.
        QTest::newRow("zoom between steps") << 0x10 << 0x08 << 23 << zoom << 0;
        QTest::newRow("zoom beyond the table") << 0x10 << 0x08 << 1201 << zoom << -100;
        QTest::newRow("gain 9") << 0x80 << 0x30 << 0x2D28 << gain << 9;
        QTest::newRow("gain 1") << 0x80 << 0x30 << 0x0500 << gain << 1;
        QTest::newRow("gain unknown") << 0x80 << 0x30 << 0x1234 << gain << -99;
        QTest::newRow("shutter 9") << 0x80 << 0x10 << 0 << shutter << 9;
        QTest::newRow("shutter 1") << 0x80 << 0x10 << 674 << shutter << 1;
        QTest::newRow("shutter unknown") << 0x80 << 0x10 << 675 << shutter << -99;
        // Two register values, 55 and 57, read as step 5; 55 is the one setExposure(5) sends.
        QTest::newRow("exposure 55") << 0x80 << 0x02 << 55 << exposure << 5;
        QTest::newRow("exposure 57") << 0x80 << 0x02 << 57 << exposure << 5;
        QTest::newRow("exposure 18") << 0x80 << 0x02 << 18 << exposure << 2;
        QTest::newRow("exposure unknown keeps the value") << 0x80 << 0x02 << 99 << exposure << -1;
        QTest::newRow("iris") << 0x10 << 0x0C << 750 << iris << 25;
        // For the one-byte registers the value sits in the low byte, and the high byte puts 0 in
        // the register after it. AF reads as on, whereas 80, the byte setAutoFocus(true) sends,
        // reads as off when found in the register.
        QTest::newRow("auto focus on") << 0x10 << 0x01 << 0xAF << focus << 1;
        QTest::newRow("auto focus 0x80") << 0x10 << 0x01 << 0x80 << focus << 0;
        QTest::newRow("auto exposure on") << 0x80 << 0x00 << 0xC0 << exposureMode << 1;
        QTest::newRow("auto exposure off") << 0x80 << 0x00 << 0x00 << exposureMode << 0;
        QTest::newRow("white balance 201") << 0x80 << 0x62 << 201 << whiteBalance << 1;
        QTest::newRow("white balance 340") << 0x80 << 0x62 << 340 << whiteBalance << 2;
        QTest::newRow("white balance unknown") << 0x80 << 0x62 << 100 << whiteBalance << -100;
    }

    void readsTheRegisters()
    {
        QFETCH(int, block);
        QFETCH(int, reg);
        QFETCH(int, value);
        QFETCH(ValueRead, read);
        QFETCH(int, expected);
        m_head->setRegister16(quint16(block), quint16(reg), quint16(value));
        QCOMPARE(read(*m_camera), expected);
    }

    // Covers the round trip through the head, which the two tables test only one way at a time:
    // step 5 is written as 55 and must come back as 5.
    void exposureFiveReadsBackAsWritten()
    {
        QVERIFY(m_camera->setExposure(5));
        int index = 0;
        QVERIFY(m_camera->getExposure(index));
        QCOMPARE(index, 5);
    }

    // Off is tested before on, so the last check needs the getter to store true in a variable that
    // held false.
    void autoFocusReadsBackAsWritten()
    {
        bool automatic = false;
        QVERIFY(m_camera->setAutoFocus(false));
        QVERIFY(m_camera->getAutoFocus(automatic));
        QVERIFY(!automatic);
        QVERIFY(m_camera->setAutoFocus(true));
        QVERIFY(m_camera->getAutoFocus(automatic));
        QVERIFY(automatic);
    }

    void openTakesAndCloseGivesBackHostControl()
    {
        // init() opened the head: its white balance was read, then host control taken.
        QCOMPARE(m_head->registerValue(0x10, 0x00), quint8(0x00));
        // The log was cleared after opening, so the single frame compared next can only come from
        // close().
        m_camera->close();
        QCOMPARE(HeadSimulator::hexList(m_head->receivedFrames()), QStringList{ "02 4A 80 06 10 00 00 00 00 01 E1 03" });
        QCOMPARE(m_head->registerValue(0x10, 0x00), quint8(0x01));

        // The port is free again.
        SerialLine other;
        QVERIFY(other.open(m_head->portPath(), SerialLine::Settings()));
    }

    // The driver accepts a head when register 62 holds the value of a preset: 498, 201 or 340. 499
    // is one off a preset and is refused, as is a head that does not answer.
    void openRecognisesTheHead_data()
    {
        QTest::addColumn<int>("whiteBalance");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<bool>("found");
        QTest::newRow("preset 0") << 498 << false << true;
        QTest::newRow("preset 1") << 201 << false << true;
        QTest::newRow("preset 2") << 340 << false << true;
        QTest::newRow("no preset") << 499 << false << false;
        QTest::newRow("silent") << 498 << true << false;
    }

    void openRecognisesTheHead()
    {
        QFETCH(int, whiteBalance);
        QFETCH(bool, silent);
        QFETCH(bool, found);
        HeadSimulator head(HeadSimulator::Framed);
        QVERIFY(head.start());
        head.setRegister16(0x80, 0x62, quint16(whiteBalance));
        if (silent)
            head.addFault(HeadSimulator::Silence, QByteArray(), -1);
        // The port list is empty here, so open() has to work from the path it is given.
        FramedCamera camera({}, HeadSimulator::testTiming());
        QCOMPARE(camera.open(head.portPath()), found);
        // The probe is expected exactly once, even from a silent head, so the driver must not
        // repeat it. The host control frame follows only after recognition: an unrecognised head
        // is left as it was.
        QStringList expected{ "02 4A 00 05 80 00 62 00 67 98 03" };
        if (found)
            expected << "02 4A 80 06 10 00 00 00 00 00 E0 03";
        // On a busy machine the head may log the frame after the driver gave up on it.
        QTRY_COMPARE(HeadSimulator::hexList(head.receivedFrames()), expected);
        SerialLine other;
        // A second line can open the port only while the driver does not hold it, so this shows
        // both that a successful open() keeps the port and that a failed one lets it go.
        QCOMPARE(other.open(head.portPath(), SerialLine::Settings()), !found);
    }

    void busyReplyWaitsForTheAnswer_data()
    {
        QTest::addColumn<int>("finalStatus");
        QTest::addColumn<bool>("answered");
        QTest::newRow("answer 0x50") << 0x50 << true;
        // A status with the high nibble 4 is still "busy": the driver waits on and times out.
        QTest::newRow("answer 0x4A") << 0x4A << false;
    }

    // The Busy fault makes the head send two replies to one request, the second with the chosen
    // status. The driver must wait for that one without sending its request again, and leave the
    // caller's value alone if it gives up.
    void busyReplyWaitsForTheAnswer()
    {
        QFETCH(int, finalStatus);
        QFETCH(bool, answered);
        m_head->setBusyFinalStatus(quint8(finalStatus));
        m_head->setRegister16(0x10, 0x0A, 450);
        m_head->addFault(HeadSimulator::Busy);
        int focus = 0;
        QCOMPARE(m_camera->getFocus(focus), answered);
        QCOMPARE(focus, answered ? 450 : 0);
        QCOMPARE(m_head->receivedFrames().size(), 1);
        // In the 0x4A row the driver times out. Waiting until both replies have been sent keeps
        // the first exchange from running on into the write below.
        QTRY_COMPARE_WITH_TIMEOUT(m_head->sentReplies().size(), 2, 10000);

        m_head->addFault(HeadSimulator::Busy);
        QCOMPARE(m_camera->setZoom(3), answered);
        // Step 3 is 153 in the register in both rows: the head carries out the write even when the
        // driver reports failure for want of a final answer.
        QCOMPARE(m_head->register16(0x10, 0x08), quint16(153));
    }

    void whiteBalancePresetIgnoresTheAnswers()
    {
        // A fault added without a count spoils one exchange, as badRepliesAreFailures() relies on.
        // The preset takes two writes, so -1 is passed to spoil both replies; the second frame
        // must go out although the first was answered with garbage.
        m_head->addFault(HeadSimulator::Garbage, QByteArray(), -1);
        QVERIFY(m_camera->setWhiteBalanceMode(0));
        QCOMPARE(HeadSimulator::hexList(m_head->receivedFrames()), QStringList({ "02 4A 80 07 80 00 62 00 63 F2 01 09 03",
                                                                  "02 4A 80 07 80 00 66 00 67 50 00 6E 03" }));
    }

    void badRepliesAreFailures_data()
    {
        // The fault travels as an int and is cast back in the test, so the enum needs no meta-type
        // of its own.
        QTest::addColumn<int>("fault");
        QTest::newRow("silence") << int(HeadSimulator::Silence);
        QTest::newRow("checksum error") << int(HeadSimulator::BadChecksum);
        QTest::newRow("garbage") << int(HeadSimulator::Garbage);
        QTest::newRow("reply without data") << int(HeadSimulator::ErrorReply);
    }

    void badRepliesAreFailures()
    {
        QFETCH(int, fault);
        m_head->addFault(HeadSimulator::Fault(fault));
        int focus = -1;
        QVERIFY(!m_camera->getFocus(focus));
        // A failed read must leave the caller's variable as it was. The second read then gives
        // 300, the focus a new head starts with, which shows that nothing of the bad reply was
        // left to be taken for the next answer.
        QCOMPARE(focus, -1);
        // The next exchange is not disturbed.
        QVERIFY(m_camera->getFocus(focus));
        QCOMPARE(focus, 300);
    }

    // The good answer to this write is 02 4A 80 05 10 00 08 00 09 F0 03, and the first three rows
    // each depart from it in one respect. In "wrong length" the checksum is raised to F1 to match
    // the length 06, so only the length can cause the refusal. "two replies" is the good answer
    // twice over and is refused as well.
    void badReplyToAWriteIsAFailure_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("checksum error") << HeadSimulator::bytes("02 4A 80 05 10 00 08 00 09 EF 03");
        QTest::newRow("no end byte") << HeadSimulator::bytes("02 4A 80 05 10 00 08 00 09 F0 04");
        QTest::newRow("wrong length") << HeadSimulator::bytes("02 4A 80 06 10 00 08 00 09 F1 03");
        QTest::newRow("two replies") << HeadSimulator::bytes("02 4A 80 05 10 00 08 00 09 F0 03 02 4A 80 05 10 00 08 00 09 F0 03");
    }

    void badReplyToAWriteIsAFailure()
    {
        QFETCH(QByteArray, reply);
        m_head->addReply(reply);
        QVERIFY(!m_camera->setZoom(1));
        // The canned reply serves one exchange, so the same write now gets the head's own answer
        // and must succeed despite any bytes left from the bad one.
        QVERIFY(m_camera->setZoom(1));
    }
};

QTEST_GUILESS_MAIN(TestFramedCamera)
#include "tst_framedcamera.moc"
