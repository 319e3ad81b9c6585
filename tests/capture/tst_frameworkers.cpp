#include "platform/capture/FrameWorkers.h"

#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Runs one job of count items and checks that each item was done exactly
// once; returns a description of the first fault, empty when none.
QString coverOnce(FrameWorkers &workers, int count, int grain, const std::function<void(int, int)> &extra = {})
{
    std::vector<std::atomic<int>> done(size_t(std::max(count, 0)));
    std::atomic<bool> tooLong{false};
    workers.run(count, grain, [&](int first, int last) {
        if (first < 0 || last > count || last <= first || last - first > std::max(grain, 1))
            tooLong = true;
        for (int i = std::max(first, 0); i < std::min(last, count); ++i)
            ++done[size_t(i)];
        if (extra)
            extra(first, last);
    });
    if (tooLong)
        return QStringLiteral("a range out of bounds or longer than the grain");
    for (int i = 0; i < count; ++i)
        if (done[size_t(i)] != 1)
            return QStringLiteral("item %1 done %2 times").arg(i).arg(done[size_t(i)].load());
    return {};
}

} // namespace

class TestFrameWorkers : public QObject
{
    Q_OBJECT

private slots:
    void everyItemOnce_data()
    {
        QTest::addColumn<int>("helpers");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("grain");
        QTest::newRow("nothing to do") << 3 << 0 << 4;
        QTest::newRow("one range") << 3 << 5 << 16;
        QTest::newRow("ranges left over") << 3 << 2161 << 16;
        QTest::newRow("grain of one") << 3 << 1080 << 1;
        QTest::newRow("grain below one") << 3 << 100 << 0;
        QTest::newRow("no helpers") << 0 << 100 << 7;
    }

    // Many jobs in a row, so that a helper waking late for the last one
    // meets the next.
    void everyItemOnce()
    {
        QFETCH(int, helpers);
        QFETCH(int, count);
        QFETCH(int, grain);
        FrameWorkers workers(helpers);
        for (int job = 0; job < 200; ++job) {
            const QString fault = coverOnce(workers, count, grain);
            if (!fault.isEmpty())
                QFAIL(qPrintable(QStringLiteral("job %1: %2").arg(job).arg(fault)));
        }
    }

    // A body that itself asks for the workers, and a second thread asking
    // while they serve the first: each is done whole on its caller.
    void busyWorkersLeaveTheCallerToDoItAll()
    {
        FrameWorkers workers(3);
        QString nestedFault;
        std::atomic<int> nestedCalls{0};
        const QString fault = coverOnce(workers, 64, 4, [&](int, int) {
            const std::thread::id caller = std::this_thread::get_id();
            bool elsewhere = false;
            workers.run(10, 1, [&](int, int) { elsewhere |= std::this_thread::get_id() != caller; });
            if (elsewhere)
                nestedFault = QStringLiteral("a nested call went to another thread");
            ++nestedCalls;
        });
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY2(nestedFault.isEmpty(), qPrintable(nestedFault));
        QCOMPARE(nestedCalls.load(), 16);

        QString otherFault;
        std::thread other([&] {
            for (int job = 0; job < 200 && otherFault.isEmpty(); ++job)
                otherFault = coverOnce(workers, 500, 8);
        });
        for (int job = 0; job < 200; ++job) {
            const QString f = coverOnce(workers, 500, 8);
            if (!f.isEmpty())
                QFAIL(qPrintable(f));
        }
        other.join();
        QVERIFY2(otherFault.isEmpty(), qPrintable(otherFault));
    }

    // What a body throws reaches the caller once every helper has left the
    // job, and the workers serve the next job.
    void aThrowReachesTheCaller()
    {
        FrameWorkers workers(3);
        std::atomic<int> inside{0};
        std::atomic<bool> leftInside{false};
        bool thrown = false;
        try {
            workers.run(400, 1, [&](int first, int) {
                ++inside;
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                --inside;
                if (first == 37)
                    throw std::runtime_error("bad row");
            });
        } catch (const std::runtime_error &) {
            thrown = true;
            leftInside = inside != 0;
        }
        QVERIFY(thrown);
        QVERIFY(!leftInside);
        const QString fault = coverOnce(workers, 400, 3);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_GUILESS_MAIN(TestFrameWorkers)
#include "tst_frameworkers.moc"
