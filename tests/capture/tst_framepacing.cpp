#include "platform/capture/CaptureClock.h"
#include "platform/capture/CaptureTestPattern.h"
#include "platform/capture/FramePacer.h"
#include "platform/capture/SimulatedCaptureKit.h"

#include <QTest>

#include <vector>

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

namespace {

double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Virtual time: every wait ends at once at its deadline, and each frame's
// work then takes `work` of it. After `wakes` frames the device waits for
// its stop as on a real clock.
class ManualClock : public CaptureClock
{
public:
    ManualClock(int wakes, Clock::duration work)
        : m_wakesLeft(wakes)
        , m_work(work)
    {
    }

    TimePoint now() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_now;
    }

    bool waitUntil(std::unique_lock<std::mutex> &lock, std::condition_variable &wake, TimePoint deadline,
                   const std::function<bool()> &done) override
    {
        if (done())
            return true;
        {
            std::lock_guard<std::mutex> own(m_mutex);
            if (m_wakesLeft > 0) {
                --m_wakesLeft;
                m_now = std::max(m_now, deadline);
                m_wakes.push_back(m_now);
                m_now += m_work;
                return done();
            }
            m_spent = true;
        }
        wake.wait(lock, done);
        return true;
    }

    bool spent() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_spent;
    }

    std::vector<TimePoint> wakes() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_wakes;
    }

private:
    mutable std::mutex m_mutex;
    int m_wakesLeft;
    Clock::duration m_work;
    TimePoint m_now{};
    bool m_spent = false;
    std::vector<TimePoint> m_wakes;
};

} // namespace

class TestFramePacing : public QObject
{
    Q_OBJECT

private slots:
    // A frame or loop pass every period, its work taking part of it: the
    // rate over many frames is that of the period, unless the work itself
    // is longer. A single late frame is caught up within the lag allowed.
    void rateHoldsWhateverTheWork_data()
    {
        QTest::addColumn<double>("fps");
        QTest::addColumn<int>("workMs");
        QTest::addColumn<int>("spikeMs"); // the work of frame 10
        QTest::addColumn<int>("maxLagMs");
        QTest::addColumn<double>("rate");
        QTest::newRow("30 fps, no work") << 30.0 << 0 << 0 << 0 << 30.0;
        QTest::newRow("30 fps, 12 ms of work a frame") << 30.0 << 12 << 12 << 0 << 30.0;
        QTest::newRow("60 fps, 15 ms of work a frame") << 60.0 << 15 << 15 << 0 << 60.0;
        QTest::newRow("100 fps poll, 9 ms of work a pass") << 100.0 << 9 << 9 << 0 << 100.0;
        QTest::newRow("work longer than the period") << 30.0 << 40 << 40 << 0 << 25.0;
        QTest::newRow("one late frame, caught up") << 30.0 << 0 << 500 << 1000 << 30.0;
        QTest::newRow("one late frame, schedule starts again") << 30.0 << 0 << 500 << 0 << 299.0 / (299.0 / 30 + 0.5 - 1.0 / 30);
    }

    void rateHoldsWhateverTheWork()
    {
        QFETCH(double, fps);
        QFETCH(int, workMs);
        QFETCH(int, spikeMs);
        QFETCH(int, maxLagMs);
        QFETCH(double, rate);
        FramePacer pacer(FramePacer::periodOf(fps), std::chrono::milliseconds(maxLagMs));
        Clock::time_point now{};
        pacer.restart(now);
        std::vector<Clock::time_point> frames;
        for (int i = 0; i < 300; ++i) {
            now = std::max(now, pacer.due());
            frames.push_back(now);
            now += std::chrono::milliseconds(i == 10 ? spikeMs : workMs);
            pacer.advance(now);
        }
        const double measured = (frames.size() - 1) / seconds(frames.back() - frames.front());
        QVERIFY2(std::abs(measured - rate) <= rate * 0.002, qPrintable(QString::number(measured)));
    }

    // The simulated device's own schedule, followed on a virtual clock: each
    // frame takes 12 ms of work, and a 30 fps device still delivers 30.
    void simulatedDeviceKeepsItsFrameRate()
    {
        const int frames = 301;
        const auto clock = std::make_shared<ManualClock>(frames, 12ms);
        SimulatedCaptureKit kit({{"Cam", 32, 32}}, clock);
        kit.setIdealFramerate(0, 30);
        QVERIFY(kit.setupDevice(0));
        QVERIFY(QTest::qWaitFor([&] { return clock->spent(); }, 5000));

        QVERIFY(kit.isFrameNew(0));
        QCOMPARE(CaptureTestPattern::readCounter(kit.pixels(0, true, true), 32, 32), std::uint32_t(frames));
        const auto wakes = clock->wakes();
        const double rate = (wakes.size() - 1) / seconds(wakes.back() - wakes.front());
        QVERIFY2(std::abs(rate - 30) <= 30 * 0.05, qPrintable(QString::number(rate)));
        kit.stopDevice(0);
        QVERIFY(!kit.isDeviceSetup(0));
    }
};

QTEST_GUILESS_MAIN(TestFramePacing)
#include "tst_framepacing.moc"
