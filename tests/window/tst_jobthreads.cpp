/*
 * Checks that threads at work are accounted for by BackgroundJobs or by the audit's list of known
 * ones. The first test proves the audit itself: it starts a thread in one of several ways, holds
 * it at a gate, and looks whether the audit names it. The second runs commands of a live window
 * while a ThreadAudit watches, then demands that nothing unexplained was found and that the
 * expected jobs were seen. In both, the data rows carry functions, so the test bodies hold only
 * the common frame.
 */
#include "DxfFixtures.h"
#include "FakePrompt.h"
#include "ProgramStart.h"
#include "SimulatedCaptureScope.h"
#include "TestEnvironment.h"
#include "ThreadAudit.h"

#include "app/BrelvantaResources.h"
#include "capture/BrelvantaVideoView.h"
#include "dxf/DxfWindow.h"
#include "library/BrelvantaCopierWorker.h"
#include "library/PicturesWidget.h"
#include "platform/BackgroundJobs.h"
#include "window/CameraCaptureBox.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowCameraControls.h"
#include "widgets/VereviduZiveziv.h"

#include <QImage>
#include <QMetaObject>
#include <QMutex>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QToolButton>
#include <QTimer>
#include <QtConcurrent>

#include <functional>
#include <memory>
#include <pthread.h>
#include <thread>

namespace {

// Holds whatever runs it until let go.
struct Gate
{
    // Starts without permits, so pass() blocks until release() is called. Permits given early are
    // kept, so a thread that reaches the gate after the release goes straight through.
    QSemaphore open;
    void pass() { open.acquire(); }
    // Far more permits than there are threads at the gate, and a second release does no harm. That
    // matters because a job's stop function may open the gate as well as the test.
    void release() { open.release(1000); }
};

// A way of starting a thread: started holding at the gate; what lets it end.
using Starting = std::function<std::function<void()>(Gate &)>;

// What a command of the window works with.
struct AtWork
{
    // References to locals of the running test; a command must not keep them beyond its own call.
    TestEnvironment &env;
    FakePrompt &prompt;
    MainWindowCameraControls &window;
    ThreadAudit &audit;
};
using Command = std::function<void(AtWork &)>;

} // namespace

// Both function types travel through QTest data columns, which store their values as QVariant and
// need them declared as metatypes.
Q_DECLARE_METATYPE(Starting)
Q_DECLARE_METATYPE(Command)

// Every thread the program has at work is a job it registered, or one that
// Qt or a library makes for itself, named in the audit's list.
class TestJobThreads : public QObject
{
    Q_OBJECT

    static bool jobAtWork(const QString &name)
    {
        for (const BackgroundJobs::Thread &thread : BackgroundJobs::threads()) {
            if (thread.job == name)
                return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        // Called before anything else, so that the threads already running at this point are
        // accepted and later ones have to be explained.
        ThreadAudit::acceptPresent();
        initBrelvantaResources();
    }

    // The audit on each way of starting a thread around the jobs: it names
    // the thread; the same work started as a job it lets pass.
    void theAuditNamesAThreadStartedAroundTheJobs_data()
    {
        QTest::addColumn<Starting>("starting");
        // True when the thread is registered as a job, in which case the audit must stay silent;
        // false when the audit must name it.
        QTest::addColumn<bool>("job");
        QTest::newRow("std::thread") << Starting([](Gate &gate) -> std::function<void()> {
            // std::thread can't be copied, but a std::function needs a copyable target, so the
            // thread is held by a shared pointer. The gate is captured by reference and has to
            // outlive the thread, which the returned function sees to by joining.
            auto thread = std::make_shared<std::thread>([&gate] { gate.pass(); });
            return [thread] { thread->join(); };
        }) << false;
        QTest::newRow("pthread_create") << Starting([](Gate &gate) -> std::function<void()> {
            auto thread = std::make_shared<pthread_t>();
            // pthread_create takes a plain function pointer. A lambda without captures converts to
            // one, so the gate is passed through the void pointer instead.
            pthread_create(
                thread.get(), nullptr,
                [](void *raw) -> void * {
                    static_cast<Gate *>(raw)->pass();
                    return nullptr;
                },
                &gate);
            return [thread] { pthread_join(*thread, nullptr); };
        }) << false;
        // Started by name, as a meta-call or a connection of strings would.
        QTest::newRow("QThread started by name") << Starting([](Gate &gate) -> std::function<void()> {
            auto *thread = QThread::create([&gate] { gate.pass(); });
            // Caller and thread object belong to the same thread, so the call by name is made
            // directly and the thread is started on return.
            QMetaObject::invokeMethod(thread, "start");
            return [thread] {
                thread->wait();
                delete thread;
            };
        }) << false;
        QTest::newRow("QThread started by a timer's signal") << Starting([](Gate &gate) -> std::function<void()> {
            auto *thread = QThread::create([&gate] { gate.pass(); });
            auto *timer = new QTimer;
            timer->setSingleShot(true);
            QObject::connect(timer, SIGNAL(timeout()), thread, SLOT(start()));
            // The timer fires only when the event loop turns, so this thread starts during the
            // test's wait for the audit and not within this function.
            timer->start(0);
            return [thread, timer] {
                thread->wait();
                delete thread;
                delete timer;
            };
        }) << false;
        QTest::newRow("Qt's pool") << Starting([](Gate &gate) -> std::function<void()> {
            QThreadPool::globalInstance()->start([&gate] { gate.pass(); });
            // Waits for whatever is on the shared pool, not just this piece of work.
            return [] { QThreadPool::globalInstance()->waitForDone(); };
        }) << false;
        QTest::newRow("QtConcurrent::run") << Starting([](Gate &gate) -> std::function<void()> {
            auto future = std::make_shared<QFuture<void>>(QtConcurrent::run([&gate] { gate.pass(); }));
            return [future] { future->waitForFinished(); };
        }) << false;
        QTest::newRow("a pool of its own") << Starting([](Gate &gate) -> std::function<void()> {
            auto pool = std::make_shared<QThreadPool>();
            pool->start([&gate] { gate.pass(); });
            return [pool] { pool->waitForDone(); };
        }) << false;
        QTest::newRow("a job on Qt's pool") << Starting([](Gate &gate) -> std::function<void()> {
            BackgroundJobs::Stop stop;
            auto future = std::make_shared<QFuture<void>>(BackgroundJobs::run("held", stop, [&gate] { gate.pass(); }));
            return [future] { future->waitForFinished(); };
        }) << true;
        QTest::newRow("a job's thread") << Starting([](Gate &gate) -> std::function<void()> {
            // The job gets two functions: one that opens the gate, so that the job can be told to
            // end, and the work itself, which holds at the gate.
            auto thread = std::make_shared<std::thread>(
                BackgroundJobs::thread("held", [&gate] { gate.release(); }, [&gate] { gate.pass(); }));
            return [thread] { thread->join(); };
        }) << true;
        QTest::newRow("a job's QThread") << Starting([](Gate &gate) -> std::function<void()> {
            auto *thread = QThread::create([&gate] { gate.pass(); });
            // The same work as in the rows above, but the thread is handed to BackgroundJobs to be
            // started under a name, which makes it a job to the audit.
            BackgroundJobs::start("held", thread, [&gate] { gate.release(); });
            return [thread] {
                thread->wait();
                delete thread;
            };
        }) << true;
    }

    void theAuditNamesAThreadStartedAroundTheJobs()
    {
        QFETCH(Starting, starting);
        QFETCH(bool, job);
        // Qt's pool lets its threads go once idle: one left by a case is gone before the next.
        QThreadPool *pool = QThreadPool::globalInstance();
        const int expiry = pool->expiryTimeout();
        // With no idle time allowed, a pool thread ends as soon as it has no more work. The
        // setting belongs to the whole program, so the guard below puts the old value back.
        pool->setExpiryTimeout(0);
        const auto restore = qScopeGuard([pool, expiry] { pool->setExpiryTimeout(expiry); });
        // A loaded machine ends a thread late: wait on the condition, not on a time.
        QTRY_VERIFY2_WITH_TIMEOUT(ThreadAudit::unexplained().isEmpty(),
                                  qPrintable(ThreadAudit::unexplained().join(QLatin1Char('\n'))), 60000);
        Gate gate;
        const std::function<void()> end = starting(gate);
        QStringList found;
        // A job must first be seen at work, since an audit taken before it has started would be
        // empty and prove nothing. For the other rows the audit itself is the condition: it is
        // repeated until it names something, and the last answer is kept in found.
        if (job) {
            QTRY_VERIFY_WITH_TIMEOUT(jobAtWork(QStringLiteral("held")), 60000);
            found = ThreadAudit::unexplained();
        } else {
            QTRY_VERIFY_WITH_TIMEOUT((found = ThreadAudit::unexplained()).size() > 0, 60000);
        }
        // The gate is opened and the thread ended before found is judged, because a failing check
        // returns at once and would take the gate away from a thread still using it.
        gate.release();
        end();
        if (job)
            QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // The window's commands that start work, each looked at while it runs,
    // with the jobs that must be seen at work meanwhile.
    void everyThreadAtWorkIsAJob_data()
    {
        // A command does its own waiting; the jobs beside it are names that must turn up among
        // those the audit saw.
        QTest::addColumn<Command>("command");
        QTest::addColumn<QStringList>("jobs");
        QTest::newRow("Ctrl+S, saved beside the window") << Command([](AtWork &at) {
            QTest::keyClick(&at.window, Qt::Key_S, Qt::ControlModifier);
            QTRY_VERIFY(at.window.runningSaves().isEmpty());
            // An extra look right after the save has left the list of running ones, when the
            // thumbnail work it leads to should be under way.
            at.audit.look();
        }) << QStringList{QStringLiteral("thumbnails")};
        QTest::newRow("a capture, saved beside the window") << Command([](AtWork &at) {
            QTest::mouseClick(at.window.captureBar->captureImageButton, Qt::LeftButton);
            QTRY_VERIFY(at.window.runningSaves().isEmpty());
            at.audit.look();
        }) << QStringList{QStringLiteral("thumbnails")};
        QTest::newRow("a picture opened, read beside the window") << Command([](AtWork &at) {
            const QString picture = at.env.home() + QStringLiteral("/large.png");
            // Large enough for the read to last: 3000 x 2000 pixels of 4 bytes are 24,000,000
            // bytes once decoded.
            QImage large(3000, 2000, QImage::Format_RGB32);
            large.fill(Qt::darkCyan);
            QVERIFY(large.save(picture));
            at.prompt.files.enqueue(picture);
            QTest::keyClick(&at.window, Qt::Key_O, Qt::ControlModifier);
            QTRY_VERIFY_WITH_TIMEOUT(!at.window.pictureLoading, 30000);
            at.audit.look();
        }) << QStringList{QStringLiteral("picture read")};
        QTest::newRow("a video copied, looked at from the copy's own thread too") << Command([](AtWork &at) {
            QFile video(at.window.currentFolder + QStringLiteral("V31052017_142305.avi"));
            QVERIFY(video.open(QIODevice::WriteOnly));
            // 3 << 20 is 3 x 1,048,576 = 3,145,728 bytes. The content is no real video, which is
            // enough for a copy of bytes.
            video.write(QByteArray(3 << 20, 'v'));
            video.close();
            QStringList fromTheCopy;
            int copyLooks = 0;
            QMutex fromTheCopyLock;
            // The hook runs on the copy's thread while the test waits on its own, so the list and
            // the counter are shared under a lock. The audit is asked before the lock is taken,
            // which keeps the locked part short.
            BrelvantaCopierWorker::setChunkHook([&] {
                const QStringList found = ThreadAudit::lastingUnexplained();
                QMutexLocker locked(&fromTheCopyLock);
                fromTheCopy << found;
                ++copyLooks;
            });
            // The hook refers to locals of this command. The guard is declared after them and so
            // removes the hook before they go, also when a check fails.
            const auto unhook = qScopeGuard([] { BrelvantaCopierWorker::setChunkHook({}); });
            at.prompt.files.enqueue(at.env.home() + QStringLiteral("/copy.avi"));
            // The pictures panel's signal is sent directly, in place of a menu choice; the target
            // path has been queued for the question that follows.
            emit at.window.picturesWidget->saveVideoAs(QStringLiteral("V31052017_142305.avi"));
            QTRY_VERIFY(at.window.runningCopies().isEmpty());
            QMutexLocker locked(&fromTheCopyLock);
            QVERIFY2(fromTheCopy.isEmpty(), qPrintable(fromTheCopy.join(QLatin1Char('\n'))));
            // The looks came while the copy ran.
            QVERIFY(copyLooks > 0);
        }) << QStringList();
        QTest::newRow("a second of recording") << Command([](AtWork &at) {
            // The camera at work, at whatever rate a busy machine shows it.
            QTRY_VERIFY_WITH_TIMEOUT(at.window.videoView->getMeasuredFps() > 0, 30000);
            at.window.captureBar->recordVideoButton->setChecked(true);
            QVERIFY(at.window.videoView->isRecording());
            QTest::qWait(1000);
            // On, until a look has come while the recorder was at work, however late a busy machine lets it.
            QTRY_VERIFY_WITH_TIMEOUT(at.audit.jobsSeen().contains(QStringLiteral("video recording")), 30000);
            at.window.captureBar->recordVideoButton->setChecked(false);
            QTRY_VERIFY(!at.window.videoView->isRecording());
        }) << QStringList{QStringLiteral("video recording")};
        QTest::newRow("a DXF drawing of many lines, read beside its window") << Command([](AtWork &at) {
            QByteArray lines;
            // Each line has its own start, counted in rows of a hundred: i = 12345 gives the
            // numbers 45, 123, 46 and 124.
            for (int i = 0; i < 20000; ++i)
                lines += DxfFixtures::line(i % 100, i / 100, i % 100 + 1, i / 100 + 1);
            const QString drawing =
                DxfFixtures::write(at.env.home(), QStringLiteral("many.dxf"), DxfFixtures::drawing(lines));
            QTest::mouseClick(at.window.toolPanel->dxfButton, Qt::LeftButton);
            // The button opens the drawing window, and the cast yields null for an object of
            // another class, so the check comes before its button is used.
            auto *dxf = qobject_cast<DxfWindow *>(at.window.dxfWindow);
            QVERIFY(dxf);
            at.prompt.files.enqueue(drawing);
            QTest::mouseClick(dxf->openButton, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!dxf->isReadingDrawing(), 60000);
            at.audit.look();
        }) << QStringList{QStringLiteral("DXF read")};
    }

    void everyThreadAtWorkIsAJob()
    {
        QFETCH(Command, command);
        QFETCH(QStringList, jobs);
        // A window of its own: one that a command left showing a picture is
        // no longer live, and one with a large drawing paints slowly.
        TestEnvironment env;
        FakePrompt prompt;
        SimulatedCaptureScope devices(QStringLiteral("Scope=640x480"), QString());
        std::unique_ptr<MainWindowCameraControls> window;
        QVERIFY(ProgramStart::startLive(window, ProgramStart::Shown::Active));
        // Started once the window is live. The guard stops the audit however the test ends and,
        // being declared later, does so before the window is destroyed.
        ThreadAudit audit;
        audit.start();
        const auto finish = qScopeGuard([&audit] { audit.stop(); });
        AtWork at{env, prompt, *window, audit};
        command(at);
        // A failed check inside a command returns only from that command, so the failure has to be
        // asked for here; otherwise the test would go on with half-done work.
        if (QTest::currentTestFailed())
            return;
        // Stopped before its results are read. The guard calls stop() once more on the way out, so
        // stop() has to bear being called twice.
        audit.stop();
        QVERIFY2(audit.found().isEmpty(), qPrintable(audit.found().join(QLatin1Char('\n'))));
        // Without this a row could pass merely because the work was over before a look came. The
        // failure text lists what was seen instead.
        for (const QString &job : jobs)
            QVERIFY2(audit.jobsSeen().contains(job),
                     qPrintable(QStringLiteral("%1 not seen at work; seen: %2").arg(job, audit.jobsSeen().join(", "))));
        qInfo().noquote() << "Threads of Qt and the libraries seen:" << ThreadAudit::knownSeen().join(QStringLiteral(", "));
        qInfo().noquote() << "Jobs seen at work:" << audit.jobsSeen().join(QStringLiteral(", "));
        window.reset();
    }
};

QTEST_MAIN(TestJobThreads)
#include "tst_jobthreads.moc"
