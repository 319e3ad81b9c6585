#include "platform/BackgroundJobs.h"

#include "platform/PlatformLog.h"

#include <QMutex>
#include <QMutexLocker>

#include <map>
#include <vector>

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
};

namespace {

struct Registry
{
    QMutex mutex;
    quint64 lastKey = 0;
    std::map<quint64, std::weak_ptr<void>> entries;
};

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

void BackgroundJobs::leave(Entry &entry)
{
    Registry &jobs = registry();
    QMutexLocker locked(&jobs.mutex);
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
    QObject::connect(thread, &QThread::finished, thread, ended, Qt::DirectConnection);
    QObject::connect(thread, &QObject::destroyed, ended);
    thread->start(priority);
}

std::thread BackgroundJobs::thread(const char *name, std::function<void()> stop, std::function<void()> body)
{
    std::shared_ptr<Entry> entry = enrol(name, std::move(stop));
    return std::thread([entry = std::move(entry), body = std::move(body)] {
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
