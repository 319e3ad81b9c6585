/*
 * Runs the VISCA camera driver against a simulated head and compares the exact frames the head
 * receives and the values the driver hands back. Most tests go through openHead, which starts a
 * head with a chosen model, opens the camera on its port and leaves both in members that cleanup
 * drops after each run. Data rows carry the driver call itself as a function, so one short test
 * body serves many commands. Later tests make the head answer late, wrongly or not at all, and
 * check that the driver reports failure and recovers on the next call.
 */
#include "headsim/HeadSimulator.h"

#include "camerahead/ViscaCamera.h"
#include "platform/serial/SerialLine.h"

#include <QTest>

#include <functional>
#include <memory>

namespace {

using Operation = std::function<bool(ViscaCamera &)>;
using ValueRead = std::function<int(ViscaCamera &)>;

// The VISCA interface clear for the device at address 1. The driver sends it ahead of many
// commands but not all, so each row spells out whether it is expected.
const char *const Clear = "81 01 00 01 FF";

} // namespace

// Lets the function types be used as test data columns and fetched with QFETCH.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(ValueRead)

class TestViscaCamera : public QObject
{
    Q_OBJECT

private:
    // Declared before the camera so that it is destroyed after it, and the camera never outlives
    // the head it talks to.
    std::unique_ptr<HeadSimulator> m_head;
    std::unique_ptr<ViscaCamera> m_camera;

    // Returns whether the driver accepted the head. After a refusal m_camera still exists, so a
    // test can look at the family it found.
    bool openHead(int modelId)
    {
        // The old camera goes first, because replacing m_head below destroys the head whose port
        // that camera may still hold.
        m_camera.reset();
        m_head = std::make_unique<HeadSimulator>(HeadSimulator::Visca);
        if (!m_head->start())
            return false;
        // The model must be set before open, since the driver asks for it while opening.
        m_head->setModelId(modelId);
        m_head->setBusyDelayMs(40);
        m_camera = std::make_unique<ViscaCamera>(QStringList{ m_head->portPath() }, HeadSimulator::testTiming());
        return m_camera->open(m_head->portPath());
    }

private slots:
    // Qt Test calls this after each test function and each data row, also after a failed one, so
    // no head or open port carries over into the next run.
    void cleanup()
    {
        m_camera.reset();
        m_head.reset();
    }

    // Family 0 stands for a model the driver does not support, and open must then fail.
    void detectsTheModel_data()
    {
        QTest::addColumn<int>("modelId");
        QTest::addColumn<int>("family");
        QTest::newRow("0x0467") << 0x0467 << 1;
        QTest::newRow("0x0640") << 0x0640 << 1;
        QTest::newRow("0x0700") << 0x0700 << 2;
        QTest::newRow("0x0709") << 0x0709 << 3;
        QTest::newRow("0x070A") << 0x070A << 3;
        QTest::newRow("unknown 0x0400") << 0x0400 << 0;
        QTest::newRow("unknown 0x0000") << 0x0000 << 0;
    }

    void detectsTheModel()
    {
        QFETCH(int, modelId);
        QFETCH(int, family);
        QCOMPARE(openHead(modelId), family != 0);
        QCOMPARE(m_camera->modelFamily(), family);
        // Opening sends the address broadcast twice, then a clear, then the version inquiry whose
        // answer carries the model. Only a supported model gets the further clear and the 04 74
        // packet, so an unknown head sees four frames and a known one six.
        QStringList expected{ "88 30 01 FF", "88 30 01 FF", Clear, "81 09 00 02 FF" };
        if (family != 0) {
            expected << Clear << "81 01 04 74 3F FF";
            QCOMPARE(m_camera->camera().modelId, modelId);
            QCOMPARE(m_camera->camera().address, 1);
        }
        QCOMPARE(HeadSimulator::hexList(m_head->receivedFrames()), expected);
        // An unsupported head leaves the port free; a supported one keeps it.
        SerialLine other;
        // A SerialLine refuses a port that is already held, so this open succeeds exactly when the
        // driver has let go of it.
        QCOMPARE(other.open(m_head->portPath(), SerialLine::Settings()), family == 0);
    }

    void silentPortHoldsNoHead()
    {
        HeadSimulator head(HeadSimulator::Visca);
        QVERIFY(head.start());
        // The head is silenced before open, so the driver has to give up by its own timeouts.
        head.addFault(HeadSimulator::Silence, QByteArray(), -1);
        ViscaCamera camera({}, HeadSimulator::testTiming());
        QVERIFY(!camera.open(head.portPath()));
        QCOMPARE(camera.modelFamily(), 0);
    }

    // The expected frames are those sent after opening. A refused value often still shows the
    // clear, because the driver sends it before it checks the range.
    void sendsThePackets_data()
    {
        QTest::addColumn<int>("modelId");
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("expected");

        const int f1 = 0x0467, f2 = 0x0700, f3 = 0x0709;
        // Magnification is given in tenths, so 15 means x1.5. The position goes out as four
        // half-bytes, one per byte: 0B4F becomes 00 0B 04 0F.
        QTest::newRow("zoom x1.5") << f1 << Operation([](ViscaCamera &c) { return c.setZoomMagnification(15); }) << true
                                   << QStringList{ Clear, "81 01 04 47 00 0B 04 0F FF" };
        QTest::newRow("zoom x1") << f1 << Operation([](ViscaCamera &c) { return c.setZoomMagnification(10); }) << true
                                 << QStringList{ Clear, "81 01 04 47 00 00 00 00 FF" };
        QTest::newRow("zoom x29") << f1 << Operation([](ViscaCamera &c) { return c.setZoomMagnification(290); }) << true
                                  << QStringList{ Clear, "81 01 04 47 03 0F 0D 0C FF" };
        // Values up to 310 are accepted here and 311 is refused, although reading a position back
        // gives 300 at most.
        QTest::newRow("zoom x31 is the top") << f1 << Operation([](ViscaCamera &c) { return c.setZoomMagnification(310); }) << true
                                             << QStringList{ Clear, "81 01 04 47 04 00 00 00 FF" };
        QTest::newRow("zoom x0.9 refused") << f1 << Operation([](ViscaCamera &c) { return c.setZoomMagnification(9); }) << false
                                           << QStringList{ Clear };
        QTest::newRow("zoom x31.1 refused") << f1 << Operation([](ViscaCamera &c) { return c.setZoomMagnification(311); }) << false
                                            << QStringList{ Clear };
        // Family 2 has its own positions and a lower limit: 110 is accepted and 111 refused.
        QTest::newRow("family 2 zoom x11") << f2 << Operation([](ViscaCamera &c) { return c.setZoomMagnification(110); }) << true
                                           << QStringList{ Clear, "81 01 04 47 04 09 0A 00 FF" };
        QTest::newRow("family 2 zoom x9.5") << f2 << Operation([](ViscaCamera &c) { return c.setZoomMagnification(95); }) << true
                                            << QStringList{ Clear, "81 01 04 47 04 06 06 0F FF" };
        QTest::newRow("family 2 zoom x11.1 refused") << f2 << Operation([](ViscaCamera &c) { return c.setZoomMagnification(111); }) << false
                                                     << QStringList{ Clear };
        // A zoom read also writes the title, so one call leads to three frames. The head starts at
        // x1, which the title shows as 1.0.
        QTest::newRow("zoom inquiry and title") << f1 << Operation([](ViscaCamera &c) { int v; return c.getZoomMagnification(v); }) << true
                                                << QStringList{ Clear, "81 09 04 47 FF", "81 01 04 73 20 42 1E 4C 27 42 17 42 42 42 42 FF" };
        // 61440 is F000, the highest focus position accepted. Setting the focus sends no clear,
        // which is why the refused row below expects no frame at all.
        QTest::newRow("focus 61440") << f1 << Operation([](ViscaCamera &c) { return c.setFocusPosition(61440); }) << true
                                     << QStringList{ "81 01 04 48 0F 00 00 00 FF" };
        QTest::newRow("focus 61441 refused") << f1 << Operation([](ViscaCamera &c) { return c.setFocusPosition(61441); }) << false
                                             << QStringList{};
        QTest::newRow("focus inquiry") << f1 << Operation([](ViscaCamera &c) { int v; return c.getFocusPosition(v); }) << true
                                       << QStringList{ Clear, "81 09 04 48 FF" };
        // Modes are the driver's own small numbers, translated to the head's codes: focus 0 and 1
        // become 02 and 03, and exposure 2 and 4 become 0A and 0D.
        QTest::newRow("auto focus") << f1 << Operation([](ViscaCamera &c) { return c.setFocusMode(0); }) << true
                                    << QStringList{ Clear, "81 01 04 38 02 FF" };
        QTest::newRow("manual focus") << f1 << Operation([](ViscaCamera &c) { return c.setFocusMode(1); }) << true
                                      << QStringList{ Clear, "81 01 04 38 03 FF" };
        QTest::newRow("exposure shutter priority") << f1 << Operation([](ViscaCamera &c) { return c.setAutoExposureMode(2); }) << true
                                                   << QStringList{ Clear, "81 01 04 39 0A FF" };
        QTest::newRow("exposure bright") << f1 << Operation([](ViscaCamera &c) { return c.setAutoExposureMode(4); }) << true
                                         << QStringList{ Clear, "81 01 04 39 0D FF" };
        // The iris index is not the position on the wire: 1 goes out as 05, while 0 stays 00.
        // Index 14 is out of range.
        QTest::newRow("iris 1") << f1 << Operation([](ViscaCamera &c) { return c.setIris(1); }) << true
                                << QStringList{ Clear, "81 01 04 4B 00 00 00 05 FF" };
        QTest::newRow("iris 0") << f1 << Operation([](ViscaCamera &c) { return c.setIris(0); }) << true
                                << QStringList{ Clear, "81 01 04 4B 00 00 00 00 FF" };
        QTest::newRow("iris 14 refused") << f1 << Operation([](ViscaCamera &c) { return c.setIris(14); }) << false
                                         << QStringList{ Clear };
        // 21 is the highest shutter index and goes out as hex 15, split into 01 05.
        QTest::newRow("shutter 21") << f1 << Operation([](ViscaCamera &c) { return c.setShutter(21); }) << true
                                    << QStringList{ Clear, "81 01 04 4A 00 00 01 05 FF" };
        QTest::newRow("shutter 22 refused") << f1 << Operation([](ViscaCamera &c) { return c.setShutter(22); }) << false
                                            << QStringList{ Clear };
        QTest::newRow("gain 15") << f1 << Operation([](ViscaCamera &c) { return c.setGain(15); }) << true
                                 << QStringList{ Clear, "81 01 04 4C 00 00 00 0F FF" };
        QTest::newRow("gain 0 refused") << f1 << Operation([](ViscaCamera &c) { return c.setGain(0); }) << false
                                        << QStringList{ Clear };
        QTest::newRow("white balance manual") << f1 << Operation([](ViscaCamera &c) { return c.setWhiteBalanceMode(4); }) << true
                                              << QStringList{ Clear, "81 01 04 35 05 FF" };
        QTest::newRow("one push white balance") << f1 << Operation([](ViscaCamera &c) { return c.onePushWhiteBalance(); }) << true
                                                << QStringList{ Clear, "81 01 04 10 05 FF" };
        QTest::newRow("compensation on") << f1 << Operation([](ViscaCamera &c) { return c.setExposureCompensation(1); }) << true
                                         << QStringList{ Clear, "81 01 04 3E 02 FF" };
        // Compensation runs from -7 to 7 and is sent with 7 added, so -7 becomes 0 and 7 becomes
        // 0E.
        QTest::newRow("compensation -7") << f1 << Operation([](ViscaCamera &c) { return c.setExposureCompensationValue(-7); }) << true
                                         << QStringList{ Clear, "81 01 04 4E 00 00 00 00 FF" };
        QTest::newRow("compensation 7") << f1 << Operation([](ViscaCamera &c) { return c.setExposureCompensationValue(7); }) << true
                                        << QStringList{ Clear, "81 01 04 4E 00 00 00 0E FF" };
        QTest::newRow("memory set 2") << f1 << Operation([](ViscaCamera &c) { return c.setMemory(2); }) << true
                                      << QStringList{ Clear, "81 01 04 3F 01 02 FF" };
        // Recalling a memory sends no clear, unlike setting one.
        QTest::newRow("memory recall 3") << f1 << Operation([](ViscaCamera &c) { return c.recallMemory(3); }) << true
                                         << QStringList{ "81 01 04 3F 02 03 FF" };
        QTest::newRow("video format family 1 refused") << f1 << Operation([](ViscaCamera &c) { return c.setVideoFormat(6); }) << false
                                                       << QStringList{ Clear };
        // The format is written as code 1D, in two half-bytes, and a second packet follows it.
        // Family 1 refuses to set a format, after the clear has gone out.
        QTest::newRow("video format family 2") << f2 << Operation([](ViscaCamera &c) { return c.setVideoFormat(6); }) << true
                                               << QStringList{ Clear, "81 01 04 24 72 01 0D FF", "81 01 04 19 03 FF" };
        QTest::newRow("video format family 3") << f3 << Operation([](ViscaCamera &c) { return c.setVideoFormat(4); }) << true
                                               << QStringList{ Clear, "81 01 04 24 72 01 03 FF", "81 01 04 19 03 FF" };
        QTest::newRow("power inquiry") << f1 << Operation([](ViscaCamera &c) { int v; return c.inquirePower(v); }) << true
                                       << QStringList{ "81 09 04 00 FF" };
        // The title holds tens, units, the sign 4C and tenths: 123 gives 1E 1F 4C 20. For 5 the
        // missing tens digit becomes 42, the zero is 27 and the five 22.
        QTest::newRow("title x12.3") << f1 << Operation([](ViscaCamera &c) { return c.setTitleText(123); }) << true
                                     << QStringList{ "81 01 04 73 20 1E 1F 4C 20 42 17 42 42 42 42 FF" };
        QTest::newRow("title x0.5") << f1 << Operation([](ViscaCamera &c) { return c.setTitleText(5); }) << true
                                    << QStringList{ "81 01 04 73 20 42 27 4C 22 42 17 42 42 42 42 FF" };
        QTest::newRow("title display on") << f1 << Operation([](ViscaCamera &c) { return c.setTitleDisplay(1); }) << true
                                          << QStringList{ Clear, "81 01 04 74 20 FF" };
    }

    void sendsThePackets()
    {
        QFETCH(int, modelId);
        QFETCH(Operation, operation);
        QFETCH(bool, result);
        QFETCH(QStringList, expected);
        QVERIFY(openHead(modelId));
        // Drops the frames that opening sent, so the log holds only what the operation causes.
        m_head->clearLog();
        QCOMPARE(operation(*m_camera), result);
        QCOMPARE(HeadSimulator::hexList(m_head->receivedFrames()), expected);
    }

    void readsTheAnswers_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("value");
        QTest::addColumn<ValueRead>("read");
        QTest::addColumn<int>("expected");

        // Each read gives the value delivered, or -100 - that value when it failed;
        // the value starts at -50 so that an untouched value shows.
        auto zoom = ValueRead([](ViscaCamera &c) { int v = -50; return c.getZoomMagnification(v) ? v : -100 - v; });
        auto iris = ValueRead([](ViscaCamera &c) { int v = -50; return c.getIris(v) ? v : -100 - v; });
        auto compensation = ValueRead([](ViscaCamera &c) { int v = -50; return c.getExposureCompensationValue(v) ? v : -100 - v; });
        auto focusMode = ValueRead([](ViscaCamera &c) { int v = -50; return c.getFocusMode(v) ? v : -100 - v; });
        auto exposureMode = ValueRead([](ViscaCamera &c) { int v = -50; return c.getAutoExposureMode(v) ? v : -100 - v; });
        auto whiteBalance = ValueRead([](ViscaCamera &c) { int v = -50; return c.getWhiteBalanceMode(v) ? v : -100 - v; });
        auto format = ValueRead([](ViscaCamera &c) { int v = -50; return c.getVideoFormat(v) ? v : -100 - v; });
        auto power = ValueRead([](ViscaCamera &c) { int v = -50; return c.inquirePower(v) ? v : -100 - v; });
        auto focus = ValueRead([](ViscaCamera &c) { int v = -50; return c.getFocusPosition(v) ? v : -100 - v; });

        // Position 5794 is x2, reported in tenths as 20.
        QTest::newRow("zoom x2") << 0x47 << 5794 << zoom << 20;
        QTest::newRow("zoom x1") << 0x47 << 0 << zoom << 10;
        // One step below 4000 hex still reads as 299, so a position between two entries gives the
        // lower magnification. Past the end, the next row stays at 300.
        QTest::newRow("zoom just below x30") << 0x47 << 16383 << zoom << 299;
        QTest::newRow("zoom beyond the table") << 0x47 << 0x4001 << zoom << 300;
        QTest::newRow("focus") << 0x48 << 0xF000 << focus << 0xF000;
        QTest::newRow("iris closed") << 0x4B << 0 << iris << 0;
        QTest::newRow("iris 3") << 0x4B << 3 << iris << 3;
        // Position 9 reads as index 5, four less, in line with index 1 being sent as 05. Position
        // 3 in the row above comes back as it is.
        QTest::newRow("iris 9") << 0x4B << 9 << iris << 5;
        QTest::newRow("compensation -7") << 0x4E << 0 << compensation << -7;
        QTest::newRow("compensation 7") << 0x4E << 14 << compensation << 7;
        QTest::newRow("manual focus") << 0x38 << 0x03 << focusMode << 1;
        // The read fails and sets the value to -1, which shows as -100 - (-1) = -99.
        QTest::newRow("unknown focus mode") << 0x38 << 0x10 << focusMode << -99;
        QTest::newRow("exposure bright") << 0x39 << 0x0D << exposureMode << 4;
        QTest::newRow("unknown exposure mode") << 0x39 << 0x05 << exposureMode << -99;
        QTest::newRow("white balance manual") << 0x35 << 0x05 << whiteBalance << 4;
        QTest::newRow("white balance one push") << 0x35 << 0x03 << whiteBalance << 3;
        // This failed read leaves the head's own code 7 in the value, so the result is -100 - 7 =
        // -107 and not -99 as for the other unknown modes.
        QTest::newRow("unknown white balance") << 0x35 << 0x07 << whiteBalance << -107;
        // Reading a format works on the family 1 head used here, though setting one is refused.
        QTest::newRow("video 2160p") << 0x72 << 0x1D << format << 6;
        QTest::newRow("unknown video format") << 0x72 << 0x55 << format << -99;
        QTest::newRow("power on") << 0x00 << 0x02 << power << 1;
        QTest::newRow("power off") << 0x00 << 0x03 << power << 0;
    }

    void readsTheAnswers()
    {
        QFETCH(int, command);
        QFETCH(int, value);
        QFETCH(ValueRead, read);
        QFETCH(int, expected);
        QVERIFY(openHead(0x0467));
        // Puts the value straight into the simulated head, so the read is tested without relying
        // on the matching set command.
        m_head->setViscaValue(quint8(command), value);
        QCOMPARE(read(*m_camera), expected);
    }

    // The top column is the highest magnification a position can read back as, in tenths.
    void zoomRoundTripIsExact_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("top");
        QTest::newRow("family 1") << 1 << 300;
        QTest::newRow("family 2") << 2 << 100;
        QTest::newRow("family 3") << 3 << 300;
    }

    // Converts each tenth to a position and back without a head. An exact result for every step
    // means that no two magnifications share a position, which any change to the zoom tables has
    // to keep.
    void zoomRoundTripIsExact()
    {
        QFETCH(int, family);
        QFETCH(int, top);
        for (int m = 10; m <= top; ++m)
            QCOMPARE(ViscaCamera::magnificationAt(family, ViscaCamera::zoomPosition(family, m)), m);
        QCOMPARE(ViscaCamera::zoomPosition(family, 9), -1);
        // The limit for setting lies ten tenths above the top, so the first refused value is 311
        // for families 1 and 3 and 111 for family 2.
        QCOMPARE(ViscaCamera::zoomPosition(family, top + 11), -1);
        QCOMPARE(ViscaCamera::magnificationAt(family, 0x7FFF), top);
    }

    void acknowledgeThenCompletionCompletes()
    {
        QVERIFY(openHead(0x0467));
        // A busy head acknowledges first and completes after the 40 ms set in openHead. The driver
        // must take the acknowledge as a sign to read on, not as the final answer.
        m_head->addFault(HeadSimulator::Busy, HeadSimulator::bytes("81 01 04 4C"));
        QVERIFY(m_camera->setGain(7));
        // Asks the head itself, so the command is known to have taken effect and not just to have
        // returned true.
        QCOMPARE(m_head->viscaValue(0x4C), 7);

        // The same two-step answer to an inquiry must still deliver the value from the second
        // reply.
        m_head->addFault(HeadSimulator::Busy, HeadSimulator::bytes("81 09 04 4C"));
        int gain = 0;
        QVERIFY(m_camera->getGain(gain));
        QCOMPARE(gain, 7);
    }

    void memoryRecallPausesBeforeTheAnswer_data()
    {
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<bool>("answered");
        // 350 ms outlasts the 200 ms the head needs, while 0 leaves only the normal wait for a
        // byte.
        QTest::newRow("with the pause") << 350 << true;
        QTest::newRow("without it") << 0 << false;
    }

    void memoryRecallPausesBeforeTheAnswer()
    {
        QFETCH(int, waitMs);
        QFETCH(bool, answered);
        HeadSimulator head(HeadSimulator::Visca);
        QVERIFY(head.start());
        // The head completes 200 ms after its acknowledge, later than the
        // driver waits for a byte: only the pause lets it see the completion.
        head.setBusyDelayMs(200);
        CameraHeadTiming timing = HeadSimulator::testTiming();
        timing.memoryWaitMs = waitMs;
        // The list of ports is empty, yet open works with a path given directly.
        ViscaCamera camera({}, timing);
        QVERIFY(camera.open(head.portPath()));
        // The prefix ends in 02, so it matches a memory recall but not a set, which has 01 in that
        // place.
        head.addFault(HeadSimulator::Busy, HeadSimulator::bytes("81 01 04 3F 02"));
        QCOMPARE(camera.recallMemory(3), answered);
        // The late completion has come and gone.
        QTRY_VERIFY_WITH_TIMEOUT(head.sentReplies().endsWith(HeadSimulator::bytes("90 51 FF")), 10000);

        // The pause is for that one exchange only.
        head.addFault(HeadSimulator::Busy, HeadSimulator::bytes("81 01 04 48"));
        // The focus command is delayed by the same 200 ms and gets no pause, so it must fail even
        // in the row where the recall succeeded.
        QVERIFY(!camera.setFocusPosition(100));
    }

    // Each prefix ties the prepared reply to one kind of frame, so the clear sent ahead of it is
    // answered normally.
    void badAnswersAreFailures_data()
    {
        QTest::addColumn<QByteArray>("prefix");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<Operation>("operation");
        const QByteArray focusInquiry = HeadSimulator::bytes("81 09 04 48");
        const QByteArray gainCommand = HeadSimulator::bytes("81 01 04 4C");
        auto inquire = Operation([](ViscaCamera &c) { int v; return c.getFocusPosition(v); });
        auto command = Operation([](ViscaCamera &c) { return c.setGain(3); });
        QTest::newRow("error to a command") << gainCommand << HeadSimulator::bytes("90 60 02 FF") << command;
        // Both replies arrive together. The driver must go on past the acknowledge in the same
        // bytes and find the error behind it.
        QTest::newRow("ack then error") << gainCommand << HeadSimulator::bytes("90 41 FF 90 61 41 FF") << command;
        QTest::newRow("error to an inquiry") << focusInquiry << HeadSimulator::bytes("90 60 02 FF") << inquire;
        // A focus answer carries exactly four half-bytes; this row sends one and the next sends
        // five, and neither may be taken as a position.
        QTest::newRow("short answer to an inquiry") << focusInquiry << HeadSimulator::bytes("90 50 02 FF") << inquire;
        QTest::newRow("long answer to an inquiry") << focusInquiry << HeadSimulator::bytes("90 50 00 01 02 03 04 FF") << inquire;
        // With no FF in 32 bytes, the driver must stop collecting and report failure instead of
        // waiting for an end.
        QTest::newRow("32 bytes without terminator") << focusInquiry << QByteArray(32, '\x11') << inquire;
        QTest::newRow("unknown reply type") << gainCommand << HeadSimulator::bytes("90 70 FF") << command;
    }

    void badAnswersAreFailures()
    {
        QFETCH(QByteArray, prefix);
        QFETCH(QByteArray, reply);
        QFETCH(Operation, operation);
        QVERIFY(openHead(0x0467));
        m_head->addReply(reply, prefix);
        QVERIFY(!operation(*m_camera));
        // The prepared reply serves one exchange. The same call must then succeed, so nothing left
        // over from the bad answer may be read as the start of the next.
        QVERIFY(operation(*m_camera));
    }

    void silenceAndGarbageAreFailures_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("silence") << int(HeadSimulator::Silence);
        QTest::newRow("garbage") << int(HeadSimulator::Garbage);
        QTest::newRow("error") << int(HeadSimulator::ErrorReply);
    }

    void silenceAndGarbageAreFailures()
    {
        QFETCH(int, fault);
        QVERIFY(openHead(0x0467));
        // The prefix limits the fault to the power inquiry, and the second call below shows that
        // it lasts for one exchange.
        m_head->addFault(HeadSimulator::Fault(fault), HeadSimulator::bytes("81 09 04 00"));
        int power = -50;
        QVERIFY(!m_camera->inquirePower(power));
        // A failed power inquiry must leave the caller's value alone, unlike the mode reads that
        // set it to -1.
        QCOMPARE(power, -50);
        QVERIFY(m_camera->inquirePower(power));
        QCOMPARE(power, 1);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestViscaCamera)
#include "tst_viscacamera.moc"
