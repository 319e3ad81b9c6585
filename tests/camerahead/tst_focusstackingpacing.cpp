/*
 * Runs automated focus stacking through CameraControls and judges it from both ends: the signals
 * it emits and the focus commands that the simulated head logged. initTestCase() starts one head
 * and one CameraControls, and all tests share them, so each test begins with holdFocus() to bring
 * both to a known state with an empty log. From there a test starts a series, lets it finish,
 * cancels it or makes the head fail, and compares frames, positions and slider. cleanup() stops
 * any series that a failed check left running.
 */
#include "TestEnvironment.h"
#include "headsim/HeadSimulator.h"

#include "app/BrelvantaResources.h"
#include "camerahead/CameraControlForm.h"
#include "camerahead/CameraControls.h"
#include "camerahead/CameraSettingsKeys.h"
#include "platform/serial/SerialPortCatalog.h"
#include "platform/SettingsFile.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The focus steps of automated focus stacking against a VISCA head on a
// pseudo-terminal, with the pacing's waits shortened.
class TestFocusStackingPacing : public QObject
{
    Q_OBJECT

private:
    // These three live for the whole run, unlike the local environments of tests that rebuild
    // everything. The controls talk to the head through its port, so they are created last and
    // released first.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<HeadSimulator> m_head;
    std::unique_ptr<CameraControls> m_controls;

    // Also the unit for the quiet periods in the tests: 8 * StepMs is 240 ms, time for several
    // more steps if a series were still going.
    static constexpr int StepMs = 30;

    // The positions of the direct focus commands the head received.
    QList<int> focusCommands() const
    {
        QList<int> positions;
        for (const QByteArray &f : m_head->receivedFrames()) {
            // A direct focus command is 9 bytes long, counting the terminator. The mask accepts
            // any head address, and the position is spread over the low halves of four bytes,
            // highest first. 30000 is 0x7530 and arrives as 07 05 03 00.
            if (f.size() == 9 && (quint8(f[0]) & 0xF0) == 0x80 && f[1] == 0x01 && f[2] == 0x04 && f[3] == 0x48)
                positions << ((f[4] & 0x0F) << 12 | (f[5] & 0x0F) << 8 | (f[6] & 0x0F) << 4 | (f[7] & 0x0F));
        }
        // Kept in order of arrival with repeats, because the tests compare the sequence and look
        // at its last entry.
        return positions;
    }

    // Manual focus at the position, with the head's answers all in.
    bool holdFocus(int position, bool autoFocus)
    {
        // A series or a fault left by the previous test would disturb the commands that follow, so
        // both go first.
        m_controls->stopAutomatedFocusStacking();
        m_head->clearFaults();
        // Switching auto focus reads the focus back: let that land first.
        m_controls->form->autoFocus->setValue(autoFocus ? 1 : 0);
        if (!settle())
            return false;
        // With auto focus on, the position is not applied and the result does not check it. A
        // caller that needs a start position has to hold it with auto focus off beforehand.
        if (!autoFocus)
            m_controls->form->focusSlider->setValue(position);
        if (!settle())
            return false;
        // Emptied only after the head has settled, so that the commands of this preparation do not
        // show up in focusCommands().
        m_head->clearLog();
        return autoFocus || m_controls->form->focusSlider->value() == position;
    }

    bool settle()
    {
        const bool idle = QTest::qWaitFor([this] { return !m_controls->commandsPending(); }, 5000);
        // The wait can return at once when nothing is pending, without running the event loop.
        // This call delivers what is still queued, such as updates to the form.
        QCoreApplication::processEvents();
        return idle;
    }

private slots:
    void cleanup()
    {
        if (m_controls)
            m_controls->stopAutomatedFocusStacking();
    }

    void initTestCase()
    {
        initBrelvantaResources();
        m_env = std::make_unique<TestEnvironment>();
        m_head = std::make_unique<HeadSimulator>(HeadSimulator::Visca);
        QVERIFY(m_head->start());
        // The variable has to be set before CameraControls is built, since that object looks for
        // its head at the port named there.
        qputenv(SerialPortCatalog::environmentVariable(), m_head->portPath().toLocal8Bit());
        CameraHeadTiming timing = HeadSimulator::patientTiming();
        // Steps and the final delay are shortened to keep the run quick, while the answer time-out
        // stays at 3 seconds so that a slow machine is not mistaken for a silent head.
        timing.focusStackingStepMs = StepMs;
        timing.focusStackingProcessDelayMs = 10;
        timing.focusStackingAnswerTimeoutMs = 3000;
        m_controls = std::make_unique<CameraControls>(timing);
        // The spy can be attached only after construction, so this relies on the signal arriving
        // later, from the event loop that wait() runs.
        QSignalSpy updated(m_controls.get(), &CameraControls::cameraControlsUpdated);
        QVERIFY(updated.wait(10000));
        QVERIFY(m_controls->cameraFound);
    }

    void cleanupTestCase()
    {
        m_controls.reset();
        m_head.reset();
        m_env.reset();
        qunsetenv(SerialPortCatalog::environmentVariable());
    }

    void stepsAsTheQualityAsks_data()
    {
        QTest::addColumn<QVariant>("quality");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("autoFocus");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("firstPosition");
        QTest::addColumn<int>("step");
        QTest::newRow("level 2 from 30000") << QVariant(2) << 30000 << false << 10 << 30000 << 3000;
        QTest::newRow("level 3, auto focus on") << QVariant(3) << 30000 << true << 6 << 30000 << 5000;
        // With no level set there are 22 steps, and 30000 / 22 = 1363.6 is rounded up to 1364. As
        // 22 * 1364 is 30008, the last steps would fall below zero and are held at 0.
        QTest::newRow("no level set") << QVariant() << 30000 << false << 22 << 30000 << 1364;
        // From position 5 there is no room to step down, so the series first moves to 10000 and
        // divides that into 10 steps of 1000.
        QTest::newRow("too near the end") << QVariant(2) << 5 << false << 10 << 10000 << 1000;
    }

    void stepsAsTheQualityAsks()
    {
        QFETCH(QVariant, quality);
        QFETCH(int, start);
        QFETCH(bool, autoFocus);
        QFETCH(int, steps);
        QFETCH(int, firstPosition);
        QFETCH(int, step);
        {
            // Rows share the same settings, so the row without a level has to remove what an
            // earlier row stored.
            SettingsFile settings;
            if (quality.isValid())
                settings.setValue(CameraSettingsKeys::focusStackingQuality(), quality);
            else
                settings.remove(CameraSettingsKeys::focusStackingQuality());
        }
        // Puts the lens at the start position first, because the second call, with auto focus on,
        // does not move it.
        if (autoFocus)
            QVERIFY(holdFocus(start, false));
        QVERIFY(holdFocus(start, autoFocus));

        QSignalSpy processed(m_controls.get(), &CameraControls::processAutomatedFocusStacking);
        QSignalSpy failed(m_controls.get(), &CameraControls::cameraSignalFailure);
        // Each frame is asked for only when the head has answered every step
        // before it.
        QList<int> answeredAtGrab;
        auto connection = connect(m_controls.get(), &CameraControls::grabAFSImage, this, [&] {
            answeredAtGrab << focusCommands().size();
        });
        // The connection's sender and context both outlive this function, while the lambda writes
        // to a local list. Without the guard, a frame grabbed after an early return would write to
        // a list that is gone.
        const auto release = qScopeGuard([connection] { disconnect(connection); });
        m_controls->startAutomatedFocusStacking();
        QCOMPARE(m_controls->focusStep, step);
        QVERIFY(processed.wait(20000));

        // One frame is taken before the first step and one after each of steps + 1 moves: 10 steps
        // give 12 frames.
        QCOMPARE(answeredAtGrab.size(), steps + 2);
        // Frame i needs at least i commands before it. The comparison is not exact, because an
        // opening move to another first position adds one more.
        for (int i = 0; i < answeredAtGrab.size(); ++i)
            QVERIFY2(answeredAtGrab.at(i) >= i, qPrintable(QStringLiteral("frame %1 before step %1").arg(i)));
        QList<int> expected;
        if (firstPosition != start)
            expected << firstPosition;
        // For level 2 this gives 27000, 24000 and so on down to 0 at the tenth move, and 0 again
        // at the eleventh, where -3000 is cut off.
        for (int i = 1; i <= steps + 1; ++i)
            expected << std::max(0, firstPosition - i * step);
        QList<int> sent = focusCommands();
        QVERIFY(sent.size() >= expected.size());
        // Only the beginning is compared, since the series ends with a further command that brings
        // the focus back.
        QCOMPARE(sent.mid(0, expected.size()), expected);
        if (autoFocus) {
            QCOMPARE(m_controls->form->autoFocus->value(), 1);
        } else {
            // The focus returns to where the series began, which is 10000 and not 5 in the row
            // that starts too near the end.
            QCOMPARE(m_controls->form->focusSlider->value(), firstPosition);
            QCOMPARE(sent.last(), firstPosition);
        }
        QCOMPARE(processed.size(), 1);
        QVERIFY(failed.isEmpty());
        QVERIFY(!m_controls->automatedFocusStackingRunning());
    }

    void cancelStopsWhereItIs()
    {
        SettingsFile().setValue(CameraSettingsKeys::focusStackingQuality(), 0);
        QVERIFY(holdFocus(40000, false));
        QSignalSpy grabs(m_controls.get(), &CameraControls::grabAFSImage);
        QSignalSpy processed(m_controls.get(), &CameraControls::processAutomatedFocusStacking);
        m_controls->startAutomatedFocusStacking();
        QVERIFY(QTest::qWaitFor([&] { return grabs.size() >= 4; }, 10000));
        m_controls->stopAutomatedFocusStacking();
        const int taken = grabs.size();
        QVERIFY(!m_controls->automatedFocusStackingRunning());
        // A step already on its way when the series was stopped may still finish, so the position
        // is read only after the head has answered.
        QVERIFY(QTest::qWaitFor([this] { return !m_controls->commandsPending(); }, 5000));
        const int position = m_controls->form->focusSlider->value();

        QVERIFY(!grabs.wait(8 * StepMs));
        QCOMPARE(grabs.size(), taken);
        QVERIFY(processed.isEmpty());
        QCOMPARE(m_controls->form->focusSlider->value(), position);
        QVERIFY(position < 40000);
        // The last command received matches the slider, so cancelling leaves the focus at the step
        // reached and does not return it to 40000.
        QCOMPARE(focusCommands().last(), position);
    }

    void headThatFailsAStepEndsTheSeries_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("times");
        QTest::newRow("head falls silent") << int(HeadSimulator::Silence) << -1;
        QTest::newRow("one error reply") << int(HeadSimulator::ErrorReply) << 1;
    }

    void headThatFailsAStepEndsTheSeries()
    {
        QFETCH(int, fault);
        QFETCH(int, times);
        SettingsFile().setValue(CameraSettingsKeys::focusStackingQuality(), 0);
        QVERIFY(holdFocus(40000, false));
        QSignalSpy grabs(m_controls.get(), &CameraControls::grabAFSImage);
        QSignalSpy processed(m_controls.get(), &CameraControls::processAutomatedFocusStacking);
        QSignalSpy ended(m_controls.get(), &CameraControls::automatedFocusStackingFailed);
        m_controls->startAutomatedFocusStacking();
        QVERIFY(QTest::qWaitFor([&] { return grabs.size() >= 3; }, 10000));
        // The fault is added once three frames are in, so the series is known to be under way. The
        // prefix limits it to direct focus commands, the same ones that focusCommands() picks out.
        m_head->addFault(HeadSimulator::Fault(fault), HeadSimulator::bytes("81010448"), times);

        // The wait is well above the 3 second answer time-out, which has to run out before a
        // silent head counts as failed.
        QVERIFY(ended.wait(10000));
        QVERIFY(!m_controls->automatedFocusStackingRunning());
        const int taken = grabs.size();
        // A complete series of 22 steps would take 24 frames, so a smaller number shows that it
        // was cut short.
        QVERIFY(taken < 22 + 2);
        QVERIFY(!processed.wait(8 * StepMs));
        QCOMPARE(grabs.size(), taken);
        QCOMPARE(ended.size(), 1);
    }
};

QTEST_MAIN(TestFocusStackingPacing)
#include "tst_focusstackingpacing.moc"
