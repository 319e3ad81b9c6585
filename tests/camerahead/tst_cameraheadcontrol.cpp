/*
 * Exercises the camera-head controller against simulated heads reached through real serial device
 * paths. An environment variable points the port list at those paths, the controller detects a
 * head there, and the tests then compare its return values with the registers and frames the
 * simulator recorded. Most tests share one head, port list and controller, built by a common
 * detection helper and torn down in a fixed order; detection tests build their own. The rest
 * covers failure counting, locking between threads and the different units of the two protocols.
 */
#include "headsim/HeadSimulator.h"

#include "camerahead/Control.h"
#include "platform/serial/SerialLine.h"
#include "platform/serial/SerialPortCatalog.h"

#include <QSignalSpy>
#include <QTest>

#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Points the camera-port list at the given paths for one test.
class CameraPortsEnvironment
{
public:
    // The old value is read in the member initialisers, before the body overwrites it. The
    // variable belongs to the whole process, so nested objects must end in reverse order to
    // restore it properly.
    explicit CameraPortsEnvironment(const QStringList &paths)
        : m_old(qgetenv(SerialPortCatalog::environmentVariable()))
        , m_had(qEnvironmentVariableIsSet(SerialPortCatalog::environmentVariable()))
    {
        qputenv(SerialPortCatalog::environmentVariable(), paths.join(QLatin1Char(';')).toLocal8Bit());
    }
    ~CameraPortsEnvironment()
    {
        // An unset variable and an empty one both read as an empty array, so the flag decides
        // whether to write the old value back or remove the variable.
        if (m_had)
            qputenv(SerialPortCatalog::environmentVariable(), m_old);
        else
            qunsetenv(SerialPortCatalog::environmentVariable());
    }

private:
    QByteArray m_old;
    bool m_had;
};

// Heads on pseudo-terminals, described as "framed", "visca:<model id>",
// "silent" (a line without a head) or "missing" (no such device).
struct Bench
{
    // Runs parallel to paths: the same index means the same port, and a missing device holds a
    // null pointer that users must check.
    std::vector<std::unique_ptr<HeadSimulator>> heads;
    QStringList paths;

    // Stops with false at the first simulator that does not start, leaving the lists partly
    // filled, so callers must check the result before using them.
    bool build(const QStringList &layout)
    {
        for (const QString &entry : layout) {
            if (entry == QLatin1String("missing")) {
                heads.push_back(nullptr);
                paths << QStringLiteral("/nonexistent/ttyUSB9");
                continue;
            }
            // Everything but "framed" becomes a VISCA simulator, "silent" included; that one is
            // then muted by a fault.
            auto head = std::make_unique<HeadSimulator>(entry == QLatin1String("framed") ? HeadSimulator::Framed
                                                                                        : HeadSimulator::Visca);
            if (!head->start())
                return false;
            // The count of -1 keeps the fault in force for every exchange instead of a limited
            // number.
            if (entry == QLatin1String("silent"))
                head->addFault(HeadSimulator::Silence, QByteArray(), -1);
            // Skips the six characters of "visca:" and reads the rest as hexadecimal, so
            // "visca:070A" sets model 0x070A.
            if (entry.startsWith(QLatin1String("visca:")))
                head->setModelId(entry.mid(6).toInt(nullptr, 16));
            paths << head->portPath();
            heads.push_back(std::move(head));
        }
        return true;
    }
};

} // namespace

class TestCameraHeadControl : public QObject
{
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so the controller goes before the port list and the
    // head it talks to.
    std::unique_ptr<HeadSimulator> m_head;
    std::unique_ptr<CameraPortsEnvironment> m_ports;
    std::unique_ptr<Control> m_control;

    // One head of the protocol, detected by a controller with short time-outs.
    bool detect(HeadSimulator::Protocol protocol, int modelId = 0x0467)
    {
        m_head = std::make_unique<HeadSimulator>(protocol);
        // The simulator has to run before its port path is asked for, and the port list must be
        // set before the controller looks for a head.
        if (!m_head->start())
            return false;
        m_head->setModelId(modelId);
        m_ports = std::make_unique<CameraPortsEnvironment>(QStringList{ m_head->portPath() });
        m_control = std::make_unique<Control>();
        m_control->setTiming(HeadSimulator::testTiming());
        m_control->detectCamera();
        // Dropping the frames of the detection lets each test compare the log with its own
        // commands alone.
        m_head->clearLog();
        return m_control->cameraFound;
    }

private slots:
    // Runs after every test, a failed one too. The controller must go first because its destructor
    // still writes to the head.
    void cleanup()
    {
        m_control.reset();
        m_ports.reset();
        m_head.reset();
    }

    void detectsTheHeadAmongThePorts_data()
    {
        QTest::addColumn<QStringList>("layout");
        QTest::addColumn<int>("headType");
        QTest::addColumn<int>("headPort");
        // Head type 4 is the framed head, and ports count from zero, so the third one is 2.
        QTest::newRow("framed head on the third port") << QStringList{ "missing", "silent", "framed" } << 4 << 2;
        // The VISCA head comes first in the list, yet the framed one wins, so detection cannot
        // simply go port by port through both protocols.
        QTest::newRow("framed tried on every port before VISCA")
            << QStringList{ "visca:0467", "framed" } << 4 << 1;
        QTest::newRow("VISCA family 2 behind a silent port") << QStringList{ "silent", "visca:0700" } << 2 << 1;
        // Model 0x0400 answers but belongs to no known type, so the search must go on to 0x070A,
        // which is type 3.
        QTest::newRow("unknown model skipped") << QStringList{ "visca:0400", "visca:070A" } << 3 << 1;
        // Type 0 and port -1 mean that nothing was found.
        QTest::newRow("no head") << QStringList{ "silent", "missing" } << 0 << -1;
        QTest::newRow("no ports") << QStringList{} << 0 << -1;
    }

    void detectsTheHeadAmongThePorts()
    {
        QFETCH(QStringList, layout);
        QFETCH(int, headType);
        QFETCH(int, headPort);
        Bench bench;
        QVERIFY(bench.build(layout));
        CameraPortsEnvironment ports(bench.paths);

        auto control = std::make_unique<Control>();
        control->setTiming(HeadSimulator::testTiming());
        control->detectCamera();
        QCOMPARE(control->portPaths, bench.paths);
        QCOMPARE(control->cameraFound, headType != 0);
        QCOMPARE(int(control->headType), headType);

        // Only the detected head's port stays open.
        for (int i = 0; i < bench.paths.size(); ++i) {
            if (!bench.heads[size_t(i)])
                continue;
            SerialLine line;
            // The controller is still alive and holds its head's port, so opening that one must
            // fail and every other must succeed. With a head port of -1 all of them must open.
            QCOMPARE(line.open(bench.paths.at(i), SerialLine::Settings()), i != headPort);
        }
        // The framed probe reaches a VISCA head at 38400 baud and goes unanswered;
        // once a framed head is found, no port is tried with VISCA.
        for (const auto &head : bench.heads) {
            if (!head || head->protocol() != HeadSimulator::Visca)
                continue;
            QVERIFY(!head->ignoredFrames().isEmpty());
            if (headType == 4)
                QVERIFY(head->receivedFrames().isEmpty());
        }
    }

    void powerOffHeadIsPresent()
    {
        m_head = std::make_unique<HeadSimulator>(HeadSimulator::Visca);
        QVERIFY(m_head->start());
        // The power is off before detection starts: a head in standby must still be found and must
        // still answer the check.
        m_head->setPowerOn(false);
        CameraPortsEnvironment ports({ m_head->portPath() });
        Control control;
        control.setTiming(HeadSimulator::testTiming());
        control.detectCamera();
        QVERIFY(control.cameraFound);
        QCOMPARE(int(control.headType), 1);
        QCOMPARE(control.checkCamera(), 1);
    }

    void cancelledDetectionProbesNoHead()
    {
        m_head = std::make_unique<HeadSimulator>(HeadSimulator::Framed);
        QVERIFY(m_head->start());
        CameraPortsEnvironment ports({ m_head->portPath() });
        Control control;
        control.setTiming(HeadSimulator::testTiming());
        // The request comes before the detection and must still hold when it starts, so not one
        // frame may reach the head.
        control.cancelDetection();
        control.detectCamera();
        QVERIFY(!control.cameraFound);
        QCOMPARE(int(control.headType), 0);
        QVERIFY(m_head->receivedFrames().isEmpty());
    }

    void destructionGivesBackHostControl()
    {
        QVERIFY(detect(HeadSimulator::Framed));
        QCOMPARE(m_head->registerValue(0x10, 0x00), quint8(0x00));
        // Destroying the controller must set this register back to 0x01 and release the port; the
        // open below fails if the port is still held.
        m_control.reset();
        QCOMPARE(m_head->registerValue(0x10, 0x00), quint8(0x01));
        SerialLine line;
        QVERIFY(line.open(m_head->portPath(), SerialLine::Settings()));
    }

    void sixFailuresInARowAreReported()
    {
        QVERIFY(detect(HeadSimulator::Framed));
        QSignalSpy failures(m_control.get(), &Control::cameraSignalFailure);
        // The head answers every command with garbage until the faults are cleared, so each
        // setZoom counts as one failure.
        m_head->addFault(HeadSimulator::Garbage, QByteArray(), -1);
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(m_control->setZoom(3), 0);
        QCOMPARE(failures.count(), 0);
        QCOMPARE(m_control->setZoom(3), 0);
        QCOMPARE(failures.count(), 1);
        // Signalling does not reset the count, so the seventh failure in a row is reported as
        // well.
        QCOMPARE(m_control->setZoom(3), 0);
        QCOMPARE(failures.count(), 2);

        // A success starts the count anew.
        m_head->clearFaults();
        QCOMPARE(m_control->setZoom(3), 1);
        QCOMPARE(m_control->failureCount, 0);
        for (int i = 1; i <= 5; ++i)
            m_control->setZoom(0); // refused by the driver, counted all the same
        QCOMPARE(failures.count(), 2);
        // Zoom 36 lies past the last step. After the five refusals above it is the sixth failure,
        // which raises the third signal.
        m_control->setZoom(36);
        QCOMPARE(failures.count(), 3);
    }

    void goodGainReadsDoNotClearTheCount()
    {
        QVERIFY(detect(HeadSimulator::Framed));
        QSignalSpy failures(m_control.get(), &Control::cameraSignalFailure);
        for (int i = 0; i < 3; ++i)
            m_control->setZoom(0);
        // The read succeeds but leaves the count at 3. Two more failures make 5 without a signal,
        // and the next one makes 6; had the read cleared the count, it would stand at 3.
        QCOMPARE(m_control->getGain(), 1);
        for (int i = 0; i < 2; ++i)
            m_control->setZoom(0);
        QCOMPARE(failures.count(), 0);
        m_control->setZoom(0);
        QCOMPARE(failures.count(), 1);
        QCOMPARE(m_control->failureCount, 6);
    }

    void failureSignalComesAfterTheLockIsReleased()
    {
        QVERIFY(detect(HeadSimulator::Framed));
        // Five failures bring the count just below the limit, so the next call is the one that
        // emits the signal.
        for (int i = 0; i < 5; ++i)
            m_control->setIris(1);
        bool otherThreadGotThrough = false;
        connect(m_control.get(), &Control::cameraSignalFailure, this, [&] {
            // The slot runs inside the failing setIris call. A second thread can finish getZoom
            // only if that call has already let go of the lock, which is what the wait of up to
            // five seconds finds out.
            auto other = std::async(std::launch::async, [this] { return m_control->getZoom(); });
            otherThreadGotThrough = other.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        });
        m_control->setIris(1);
        QVERIFY(otherThreadGotThrough);
    }

    void framedUnits()
    {
        QVERIFY(detect(HeadSimulator::Framed));
        // White-balance mode 2 is the driver's preset 1.
        QCOMPARE(m_control->setWBMode(2), 1);
        QCOMPARE(m_head->register16(0x80, 0x62), quint16(201));
        QCOMPARE(m_head->register16(0x80, 0x66), quint16(275));
        QCOMPARE(m_control->getWBMode(), 2);

        // setAF(true) selects manual focus.
        QCOMPARE(m_control->setAF(true), 1);
        QCOMPARE(m_head->registerValue(0x10, 0x01), quint8(0x00));
        QVERIFY(!m_control->getAutoFocus());
        QCOMPARE(m_control->setAF(false), 1);
        QVERIFY(m_control->getAutoFocus());

        // setAB(0) is automatic exposure, anything else manual.
        QCOMPARE(m_control->setAB(1), 1);
        QCOMPARE(m_head->registerValue(0x80, 0x00), quint8(0x00));
        QVERIFY(!m_control->getAutoBright());
        QCOMPARE(m_control->setAB(0), 1);
        QCOMPARE(m_head->registerValue(0x80, 0x00), quint8(0xC0));

        QCOMPARE(m_control->setZoom(35), 1);
        QCOMPARE(m_control->getZoom(), 35);
        QCOMPARE(m_control->setFocus(400), 1);
        QCOMPARE(m_control->getFocus(), 400);
        QCOMPARE(m_control->setIris(20), 1);
        QCOMPARE(m_control->getIris(), 20);
        QCOMPARE(m_control->setShutter(4), 1);
        QCOMPARE(m_control->getShutter(), 4);
        QCOMPARE(m_control->setGain(6), 1);
        QCOMPARE(m_control->getGain(), 6);
        QCOMPARE(m_control->setExposure(3), 1);

        // Neither resolution nor memories exist on this head: nothing is sent.
        m_head->clearLog();
        QVERIFY(!m_control->getCameraRes());
        QVERIFY(!m_control->setCameraRes(1));
        // Recalling reports success although the head has no memories and receives nothing.
        QVERIFY(m_control->recallMemory(2));
        m_control->setMemory(2);
        QCOMPARE(m_control->checkCamera(), 0);
        QVERIFY(m_head->receivedFrames().isEmpty());
    }

    void framedExposureReadSwitchesAutoExposureOnFirst()
    {
        QVERIFY(detect(HeadSimulator::Framed));
        m_head->setRegister(0x80, 0x02, 37);
        // The 37 written above is not what comes back, because this read first replaces it.
        QCOMPARE(m_control->getExposure(), 6); // the auto-exposure preset wrote 65
        // 0x00 is what setAB(1) leaves in this register, that is manual exposure. With it the read
        // keeps the 37 and gives 3.
        m_head->setRegister(0x80, 0x00, 0x00);
        m_head->setRegister(0x80, 0x02, 37);
        QCOMPARE(m_control->getExposure(), 3);
    }

    void framedWhiteBalanceReadFailureGivesMode1()
    {
        QVERIFY(detect(HeadSimulator::Framed));
        m_head->addFault(HeadSimulator::Silence);
        // The returned mode does not show that the read failed; the failure count does.
        QCOMPARE(m_control->getWBMode(), 1);
        QCOMPARE(m_control->failureCount, 1);
    }

    void viscaUnits()
    {
        QVERIFY(detect(HeadSimulator::Visca, 0x0709));
        QCOMPARE(int(m_control->headType), 3);
        QCOMPARE(m_control->setAF(true), 1);
        QCOMPARE(m_control->setZoom(15), 1);
        // Every command is preceded by an interface clear, so two calls make four frames. A
        // position is sent as four half-bytes: 00 06 0E 00 stands for 0x06E0.
        QCOMPARE(HeadSimulator::hexList(m_head->receivedFrames()),
                 QStringList({ "81 01 00 01 FF", "81 01 04 38 03 FF", "81 01 00 01 FF", "81 01 04 47 00 06 0E 00 FF" }));
        QCOMPARE(m_control->getZoom(), 15);
        QVERIFY(!m_control->getAutoFocus());

        QCOMPARE(m_control->setAB(3), 1);
        QCOMPARE(m_head->viscaValue(0x39), 0x0B);
        QVERIFY(!m_control->getAutoBright());
        QCOMPARE(m_control->setAB(0), 1);
        QVERIFY(m_control->getAutoBright());

        m_head->clearLog();
        QCOMPARE(m_control->setExposure(-3), 1);
        // Exposure compensation is switched on before its value is set. The level -3 travels as
        // the positive number 4, again split into half-bytes.
        QCOMPARE(HeadSimulator::hexList(m_head->receivedFrames()),
                 QStringList({ "81 01 00 01 FF", "81 01 04 3E 02 FF", "81 01 00 01 FF", "81 01 04 4E 00 00 00 04 FF" }));
        QCOMPARE(m_control->getExposure(), -3);

        QCOMPARE(m_control->setWBMode(3), 1);
        QCOMPARE(m_control->getWBMode(), 3);

        QVERIFY(m_control->setCameraRes(1));
        QVERIFY(m_control->getCameraRes());
        QVERIFY(m_control->setCameraRes(0));
        QCOMPARE(m_head->viscaValue(0x72), 0x13);
        QVERIFY(!m_control->getCameraRes());
    }

    void viscaFamily1HasNoResolutionChoice()
    {
        QVERIFY(detect(HeadSimulator::Visca, 0x0640));
        QVERIFY(!m_control->setCameraRes(1));
        QVERIFY(!m_control->getCameraRes());
        // Both calls are answered from the head type alone, without any traffic.
        QVERIFY(m_head->receivedFrames().isEmpty());
    }

    void viscaMemories()
    {
        QVERIFY(detect(HeadSimulator::Visca));
        QCOMPARE(m_control->setZoom(50), 1);
        m_control->setMemory(4);
        QCOMPARE(m_control->setZoom(20), 1);
        // The zoom was moved to 20 after saving, so reading 50 afterwards proves that the recall
        // reached the head. Memory 16 is out of range and refused.
        QVERIFY(m_control->recallMemory(4));
        QCOMPARE(m_control->getZoom(), 50);
        QVERIFY(!m_control->recallMemory(16));
    }

    void callsFromTwoThreadsNeverInterleave()
    {
        QVERIFY(detect(HeadSimulator::Visca));
        std::atomic<int> succeeded { 0 };
        auto work = [&](bool iris) {
            for (int i = 1; i <= 10; ++i)
                succeeded += iris ? m_control->setIris(i) : m_control->setGain(i);
        };
        std::thread other(work, true);
        work(false);
        other.join();
        QCOMPARE(succeeded.load(), 20);
        const QStringList frames = HeadSimulator::hexList(m_head->receivedFrames());
        // Twenty calls at two frames each, the interface clear and the command.
        QCOMPARE(frames.size(), 40);
        // Every interface clear is followed by its own command.
        for (int i = 0; i < frames.size(); i += 2) {
            // If the threads could cut in between the two frames of a call, a clear would turn up
            // at an odd position or a command at an even one.
            QCOMPARE(frames.at(i), QStringLiteral("81 01 00 01 FF"));
            QVERIFY(frames.at(i + 1) != frames.at(i));
        }
    }

    void withoutAHeadNothingIsCounted()
    {
        Control control;
        QSignalSpy failures(&control, &Control::cameraSignalFailure);
        // Seven failed calls would pass the limit of six, but without a detected head they return
        // 0 and raise no signal.
        for (int i = 0; i < 7; ++i)
            QCOMPARE(control.setZoom(3), 0);
        QCOMPARE(control.getZoom(), 0);
        QVERIFY(!control.getAutoFocus());
        QCOMPARE(control.setWBMode(2), 0);
        QCOMPARE(failures.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestCameraHeadControl)
#include "tst_cameraheadcontrol.moc"
