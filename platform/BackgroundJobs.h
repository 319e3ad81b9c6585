#pragma once

#include <QException>
#include <QFuture>
#include <QFutureInterface>
#include <QRunnable>
#include <QStringList>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <type_traits>
#include <utility>

// Every thread the program starts beside its windows is started here, each
// job under a name and with its stop: the owner sets the stop when it no
// longer wants the job (its window closes, a newer choice replaces it), the
// job asks it between small pieces of its work and so ends within a moment,
// and no close or exit waits long for it. What is still running when the
// program's windows are gone is stopped by stopAll(). A job without a stop
// says so by its form, withoutStop() or threadWithoutStop(): one that ends
// by itself in a moment (memory let go, a library loaded) or that its
// caller waits for anyway. The test background_jobs fails on a thread
// started anywhere else, and on a job without a stop that its list of them,
// with the reason for each, does not name.
class BackgroundJobs
{
public:
    // Shared by the owner, who sets it, and the job, which asks it.
    class Stop
    {
    public:
        Stop();
        void request() const;
        bool requested() const;
        // For the readers that take a flag (JpegReader::StopScope, FocusStacking).
        const std::atomic<bool> *flag() const;

    private:
        std::shared_ptr<std::atomic<bool>> m_flag;
    };

    // Runs work() on the pool (Qt's own without one); its future as
    // QtConcurrent::run gives it.
    template <typename Work>
    static auto run(const char *name, const Stop &stop, Work work, QThreadPool *pool = nullptr)
    {
        return submit(name, [stop] { stop.request(); }, std::move(work), pool);
    }
    // The same for a job whose stop its owner keeps in a form of its own.
    template <typename Work>
    static auto run(const char *name, std::function<void()> stop, Work work, QThreadPool *pool = nullptr)
    {
        return submit(name, std::move(stop), std::move(work), pool);
    }
    template <typename Work>
    static auto withoutStop(const char *name, Work work, QThreadPool *pool = nullptr)
    {
        return submit(name, {}, std::move(work), pool);
    }

    // A thread of its own, which runs until stop() tells it to end.
    static void start(const char *name, QThread *thread, std::function<void()> stop,
                      QThread::Priority priority = QThread::InheritPriority);
    static std::thread thread(const char *name, std::function<void()> stop, std::function<void()> body);
    static std::thread threadWithoutStop(const char *name, std::function<void()> body);

    // Sets the stop of every job still running: the program's windows, which
    // would have set them, are gone.
    static void stopAll();
    // The names of the jobs running, one for each.
    static QStringList running();

    // A thread of the process (its kernel id) that runs a job now, or a pool
    // thread that ran one and waits for the next: what a look at the
    // process's threads holds against the jobs.
    struct Thread
    {
        qint64 id = 0;
        QString job; // empty for a pool thread between jobs
    };
    static QList<Thread> threads();
    // Jobs running on the pool now: a pool with more threads at work runs
    // something started around this class.
    static int runningOn(const QThreadPool *pool);

private:
    class Entry;
    template <typename T, typename Work>
    class Job;

    static std::shared_ptr<Entry> enrol(const char *name, std::function<void()> stop);
    // Called on the job's thread as its work begins.
    static void enter(Entry &entry, const QThreadPool *pool);
    static void leave(Entry &entry);
    static void enqueue(QThreadPool *pool, QRunnable *job);

    template <typename Work>
    static auto submit(const char *name, std::function<void()> stop, Work work, QThreadPool *pool)
    {
        using Result = std::invoke_result_t<Work &>;
        auto *job = new Job<Result, Work>(std::move(work), enrol(name, std::move(stop)));
        return job->start(pool ? pool : QThreadPool::globalInstance());
    }
};

// What QtConcurrent::run makes of a function: a task that reports its result
// to its future, and that a wait for the future runs itself when the pool
// has not started it yet.
template <typename T, typename Work>
class BackgroundJobs::Job final : public QFutureInterface<T>, public QRunnable
{
public:
    Job(Work work, std::shared_ptr<Entry> entry)
        : m_work(std::move(work))
        , m_entry(std::move(entry))
    {
    }
    ~Job() override { BackgroundJobs::leave(*m_entry); }

    QFuture<T> start(QThreadPool *pool)
    {
        m_pool = pool;
        this->setThreadPool(pool);
        this->setRunnable(this);
        this->reportStarted();
        QFuture<T> future = this->future();
        BackgroundJobs::enqueue(pool, this);
        return future;
    }

    void run() override
    {
        // Run by a wait for its future, this may be the waiting thread's own.
        BackgroundJobs::enter(*m_entry, m_pool);
        if (!this->isCanceled()) {
            try {
                if constexpr (std::is_void_v<T>) {
                    m_work();
                } else {
                    const T result = m_work();
                    this->reportResult(result);
                }
            } catch (QException &e) {
                QFutureInterface<T>::reportException(e);
            } catch (...) {
                QFutureInterface<T>::reportException(QUnhandledException());
            }
        }
        // Off the list before anyone learns that it finished.
        BackgroundJobs::leave(*m_entry);
        this->reportFinished();
    }

private:
    Work m_work;
    std::shared_ptr<Entry> m_entry;
    const QThreadPool *m_pool = nullptr;
};
