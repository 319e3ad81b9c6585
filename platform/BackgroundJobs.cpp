/*
 * Keeps a process-wide list of jobs, guarded by one mutex, from which they can be named, counted,
 * matched to kernel threads and told to stop. A job is enrolled before its thread or pool gets it,
 * enter() records the thread as work begins, and leave() takes it off the list. The job's own side
 * holds the entry; the list has weak references, so each reader locks one before using it.
 */
#include "platform/BackgroundJobs.h"

#include "platform/PlatformLog.h"

#include <QMutex>
#include <QMutexLocker>

#include <map>
#include <set>
#include <vector>

#include <sys/syscall.h>
#include <unistd.h>

// Key, name and stop are fixed at enrolment and can be read without the lock; the other fields
// change under it.
class BackgroundJobs::Entry
{
public:
    Entry(quint64 key, const char *name, std::function<void()> stop)
        : key(key)
        , name(QString::fromLatin1(name))
        , stop(std::move(stop))
    {
    }
    const quint64 key;
    const QString name;
    const std::function<void()> stop;
    bool listed = true; // under the registry's lock
    qint64 thread = 0;  // the thread at work on it, once begun
    const QThreadPool *pool = nullptr; // the pool whose thread that is
};

namespace {

struct Registry
{
    QMutex mutex;
    quint64 lastKey = 0;
    // Held as void because Entry is private to BackgroundJobs and can't be named here; the members
    // cast it back.
    std::map<quint64, std::weak_ptr<void>> entries;
    // Pool threads that have run a job; they wait for the next one.
    std::set<qint64> poolThreads;
};

qint64 threadId()
{
    return qint64(::syscall(SYS_gettid));
}

// Qt's name for the threads of a pool.
bool onPoolThread()
{
    const QThread *thread = QThread::currentThread();
    return thread && thread->objectName() == QLatin1String("Thread (pooled)");
}

// Never destroyed: a thread left to end by itself may leave after main().
Registry &registry()
{
    static auto *shared = new Registry;
    return *shared;
}

} // namespace

BackgroundJobs::Stop::Stop()
    : m_flag(std::make_shared<std::atomic<bool>>(false))
{
}

void BackgroundJobs::Stop::request() const
{
    m_flag->store(true);
}

bool BackgroundJobs::Stop::requested() const
{
    return m_flag->load();
}

const std::atomic<bool> *BackgroundJobs::Stop::flag() const
{
    return m_flag.get();
}

std::shared_ptr<BackgroundJobs::Entry> BackgroundJobs::enrol(const char *name, std::function<void()> stop)
{
    Registry &jobs = registry();
    QMutexLocker locked(&jobs.mutex);
    auto entry = std::make_shared<Entry>(++jobs.lastKey, name, std::move(stop));
    jobs.entries.emplace(entry->key, entry);
    return entry;
}

void BackgroundJobs::enter(Entry &entry, const QThreadPool *pool)
{
    const qint64 id = threadId();
    // A pool job may be run by a thread waiting for its future. That thread is not the pool's, so
    // it must neither count as pool work nor be remembered as a pool thread.
    const bool pooled = pool && onPoolThread();
    Registry &jobs = registry();
    QMutexLocker locked(&jobs.mutex);
    entry.thread = id;
    entry.pool = pooled ? pool : nullptr;
    if (pooled)
        jobs.poolThreads.insert(id);
}

void BackgroundJobs::leave(Entry &entry)
{
    Registry &jobs = registry();
    QMutexLocker locked(&jobs.mutex);
    // Reached twice for one job, as when Job::run() ends and its destructor follows, or a thread
    // finishes and is then destroyed; the second call does nothing.
    if (!entry.listed)
        return;
    entry.listed = false;
    jobs.entries.erase(entry.key);
}

void BackgroundJobs::enqueue(QThreadPool *pool, QRunnable *job)
{
    pool->start(job);
}

void BackgroundJobs::start(const char *name, QThread *thread, std::function<void()> stop, QThread::Priority priority)
{
    const std::shared_ptr<Entry> entry = enrol(name, std::move(stop));
    // On the thread as it ends, or wherever it is destroyed unstarted.
    const auto ended = [entry] { leave(*entry); };
    // Direct, so that enter() runs on the new thread and records its id; a queued call would run
    // on the thread the QThread object belongs to.
    QObject::connect(thread, &QThread::started, thread, [entry] { enter(*entry, nullptr); }, Qt::DirectConnection);
    QObject::connect(thread, &QThread::finished, thread, ended, Qt::DirectConnection);
    QObject::connect(thread, &QObject::destroyed, ended);
    thread->start(priority);
}

std::thread BackgroundJobs::thread(const char *name, std::function<void()> stop, std::function<void()> body)
{
    std::shared_ptr<Entry> entry = enrol(name, std::move(stop));
    // The caller owns the returned thread and must join or detach it before it is destroyed. An
    // exception leaving body() ends the program, as with any std::thread.
    return std::thread([entry = std::move(entry), body = std::move(body)] {
        enter(*entry, nullptr);
        body();
        leave(*entry);
    });
}

std::thread BackgroundJobs::threadWithoutStop(const char *name, std::function<void()> body)
{
    return thread(name, {}, std::move(body));
}

void BackgroundJobs::stopAll()
{
    // These shared pointers keep the entries, and so their stop functions, alive once the lock is
    // released, even if a job ends meanwhile.
    std::vector<std::shared_ptr<Entry>> running;
    {
        Registry &jobs = registry();
        QMutexLocker locked(&jobs.mutex);
        for (const auto &listed : jobs.entries) {
            if (auto entry = std::static_pointer_cast<Entry>(listed.second.lock()))
                running.push_back(std::move(entry));
        }
    }
    // Outside the lock: a stop may end its job at once, which then leaves.
    for (const std::shared_ptr<Entry> &entry : running) {
        qCDebug(lcPlatform) << "BackgroundJobs: still running at the end:" << entry->name
                            << (entry->stop ? "stopped" : "without a stop");
        if (entry->stop)
            entry->stop();
    }
}

// Jobs count from enrolment, so one still waiting in a pool's queue is named too.
QStringList BackgroundJobs::running()
{
    QStringList names;
    Registry &jobs = registry();
    QMutexLocker locked(&jobs.mutex);
    for (const auto &listed : jobs.entries) {
        if (auto entry = std::static_pointer_cast<Entry>(listed.second.lock()))
            names << entry->name;
    }
    return names;
}

QList<BackgroundJobs::Thread> BackgroundJobs::threads()
{
    QList<Thread> found;
    Registry &jobs = registry();
    QMutexLocker locked(&jobs.mutex);
    // Threads already reported with a job, so that a pool thread at work isn't listed again as
    // idle.
    std::set<qint64> busy;
    for (const auto &listed : jobs.entries) {
        if (auto entry = std::static_pointer_cast<Entry>(listed.second.lock())) {
            if (entry->thread != 0) {
                found.append(Thread{entry->thread, entry->name});
                busy.insert(entry->thread);
            }
        }
    }
    for (const qint64 id : jobs.poolThreads) {
        if (busy.count(id) == 0)
            found.append(Thread{id, QString()});
    }
    return found;
}

int BackgroundJobs::runningOn(const QThreadPool *pool)
{
    int count = 0;
    Registry &jobs = registry();
    QMutexLocker locked(&jobs.mutex);
    for (const auto &listed : jobs.entries) {
        // The pool is set in enter(), so a queued job doesn't count yet.
        if (auto entry = std::static_pointer_cast<Entry>(listed.second.lock()))
            count += entry->pool == pool ? 1 : 0;
    }
    return count;
}
