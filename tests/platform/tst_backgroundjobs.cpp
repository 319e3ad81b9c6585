#include "platform/BackgroundJobs.h"

#include <QDeadlineTimer>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <memory>

namespace {

// Holds until its stop is set, as a long job does between two pieces of
// its work; the bound only keeps a failing test from hanging.
bool waitForStop(const std::function<bool()> &stopped)
{
    const QDeadlineTimer bound(30000);
    while (!stopped() && !bound.hasExpired())
        QThread::msleep(1);
    return stopped();
}

// A thread of its own that runs until asked to end.
class Looping : public QThread
{
public:
    std::atomic<bool> ending{false};
    QSemaphore running;

protected:
    void run() override
    {
        running.release();
        waitForStop([this] { return ending.load(); });
    }
};

} // namespace

class TestBackgroundJobs : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(QThreadPool::globalInstance()->waitForDone(30000)); }

    // A job is listed under its name while it runs and gives its result as
    // QtConcurrent::run does; stopAll() sets its stop, and it leaves the
    // list before its future says it finished.
    void aJobRunsUntilItsStopUnderItsName_data()
    {
        QTest::addColumn<bool>("ownForm");
        QTest::newRow("the jobs' stop") << false;
        QTest::newRow("a stop of the owner's form") << true;
    }

    void aJobRunsUntilItsStopUnderItsName()
    {
        QFETCH(bool, ownForm);
        QSemaphore started;
        const BackgroundJobs::Stop stop;
        const auto flag = std::make_shared<std::atomic<bool>>(false);
        const auto work = [&started, stop, flag] {
            started.release();
            return waitForStop([stop, flag] { return stop.requested() || flag->load(); }) ? 7 : 0;
        };
        QFuture<int> job = ownForm ? BackgroundJobs::run("held", [flag] { *flag = true; }, work)
                                   : BackgroundJobs::run("held", stop, work);
        QVERIFY(started.tryAcquire(1, 30000));
        QCOMPARE(BackgroundJobs::running(), QStringList{QStringLiteral("held")});
        BackgroundJobs::stopAll();
        job.waitForFinished();
        QCOMPARE(job.result(), 7);
        QVERIFY(BackgroundJobs::running().isEmpty());
    }

    // A job without a stop is listed too, and stopAll() leaves it be.
    void aJobWithoutAStopIsLeftToEnd()
    {
        QSemaphore started;
        QSemaphore letGo;
        QFuture<void> job = BackgroundJobs::withoutStop("brief", [&] {
            started.release();
            letGo.acquire();
        });
        QVERIFY(started.tryAcquire(1, 30000));
        BackgroundJobs::stopAll();
        QCOMPARE(BackgroundJobs::running(), QStringList{QStringLiteral("brief")});
        letGo.release();
        job.waitForFinished();
        QVERIFY(BackgroundJobs::running().isEmpty());
    }

    // Threads of their own are listed until they end, and stopAll() tells
    // each to end.
    void threadsOfTheirOwnAreStopped()
    {
        Looping qtThread;
        BackgroundJobs::start("looping", &qtThread, [&qtThread] { qtThread.ending = true; });
        QVERIFY(qtThread.running.tryAcquire(1, 30000));
        std::atomic<bool> ending{false};
        QSemaphore running;
        std::thread plain = BackgroundJobs::thread("plain", [&ending] { ending = true; }, [&] {
            running.release();
            waitForStop([&ending] { return ending.load(); });
        });
        QVERIFY(running.tryAcquire(1, 30000));
        QStringList names = BackgroundJobs::running();
        names.sort();
        QCOMPARE(names, (QStringList{QStringLiteral("looping"), QStringLiteral("plain")}));
        BackgroundJobs::stopAll();
        plain.join();
        QVERIFY(qtThread.wait(30000));
        QVERIFY(BackgroundJobs::running().isEmpty());
    }

    // A job its pool never started (the pool emptied) leaves the list; one
    // waited for before its pool started it runs on the waiting thread, as
    // QtConcurrent::run's does, so that a wait never hangs on a busy pool.
    void aJobNotStartedLeavesOrRunsOnItsWaiter()
    {
        QThreadPool pool;
        pool.setMaxThreadCount(1);
        QSemaphore started;
        QSemaphore letGo;
        QFuture<void> busy = BackgroundJobs::withoutStop("busy", [&] {
            started.release();
            letGo.acquire();
        }, &pool);
        QVERIFY(started.tryAcquire(1, 30000));
        BackgroundJobs::withoutStop("dropped", [] {}, &pool);
        QThread *ranOn = nullptr;
        QFuture<void> waited = BackgroundJobs::withoutStop("waited", [&ranOn] { ranOn = QThread::currentThread(); }, &pool);
        waited.waitForFinished();
        QCOMPARE(ranOn, QThread::currentThread());
        QCOMPARE(BackgroundJobs::running().count(QStringLiteral("dropped")), 1);
        pool.clear();
        QCOMPARE(BackgroundJobs::running(), QStringList{QStringLiteral("busy")});
        letGo.release();
        busy.waitForFinished();
        QVERIFY(pool.waitForDone(30000));
        QVERIFY(BackgroundJobs::running().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestBackgroundJobs)
#include "tst_backgroundjobs.moc"
