/*
 * Finds threads of the running process that neither a registered job nor a known library accounts
 * for. The file defines pthread_create itself, so a thread made through it begins in startNoted(),
 * which files the maker's library under the kernel thread id before the real routine runs.
 * unexplained() lists /proc/self/task and holds each id against the main thread, the accepted ids,
 * the jobs and the known makers. lastingUnexplained() compares two such looks, and look() gathers
 * what remains, by hand or from a timer that start() arms. acceptPresent() must come before the
 * first look for its ids to be passed over.
 */
#include "ThreadAudit.h"

#include "platform/BackgroundJobs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <dlfcn.h>
#include <map>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

struct Made
{
    QString maker;
};

// Allocated once and never deleted, like the table it guards, so a thread that starts during
// static destruction still finds a live mutex. It is not recursive: a function holding it must not
// call another that takes it.
QMutex &madeLock()
{
    static auto *lock = new QMutex;
    return *lock;
}

// Kernel thread id -> what made it; never destroyed, threads outlive main().
std::map<qint64, Made> &madeThreads()
{
    static auto *made = new std::map<qint64, Made>;
    return *made;
}

// Carries the caller's routine and argument across to startNoted(). The new thread owns it once
// creation has succeeded; until then pthread_create() does.
struct Start
{
    void *(*routine)(void *);
    void *argument;
    QString maker;
};

// Runs on the new thread, because the kernel id can be asked for only there. The assignment
// replaces an older entry, which matters as the kernel gives ids of ended threads out again.
void *startNoted(void *raw)
{
    Start *start = static_cast<Start *>(raw);
    {
        QMutexLocker locked(&madeLock());
        madeThreads()[qint64(::syscall(SYS_gettid))] = Made{start->maker};
    }
    // Copied out and deleted before the call, since a routine may end its thread with
    // pthread_exit() and never return here.
    void *(*routine)(void *) = start->routine;
    void *argument = start->argument;
    delete start;
    return routine(argument);
}

// Names the loaded object that holds a code address, without its folder: "/usr/lib/libx.so.1"
// gives "libx.so.1". With no slash lastIndexOf() gives -1, so mid(0) keeps the whole name.
QString makerOf(void *address)
{
    Dl_info info;
    if (::dladdr(address, &info) == 0 || !info.dli_fname)
        return QStringLiteral("?");
    const QString path = QString::fromLocal8Bit(info.dli_fname);
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QSet<QString> &seenKnown()
{
    static QSet<QString> seen;
    return seen;
}

// The ids of the threads accepted as the test's own.
QSet<qint64> &testsOwn()
{
    static QSet<qint64> own;
    return own;
}

QStringList taskIds()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

// Takes the thread's folder, not its bare id. A thread that has ended has no file to open and
// gives an empty name; trimmed() drops the newline the kernel adds.
QString threadName(const QString &task)
{
    QFile comm(task + QStringLiteral("/comm"));
    if (!comm.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
}

} // namespace

extern "C" int pthread_create(pthread_t *thread, const pthread_attr_t *attributes, void *(*routine)(void *),
                              void *argument)
{
    using Create = int (*)(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *);
    // RTLD_NEXT looks past this definition to the library's own; a plain call by name would come
    // back here without end.
    static const auto real = reinterpret_cast<Create>(::dlsym(RTLD_NEXT, "pthread_create"));
    auto *start = new Start{routine, argument, makerOf(__builtin_return_address(0))};
    const int failed = real(thread, attributes, startNoted, start);
    // startNoted() never runs after a failure, so the note is freed here. After a success it must
    // not be touched: the new thread may have deleted it already.
    if (failed)
        delete start;
    return failed;
}

const QList<ThreadAudit::Known> &ThreadAudit::known()
{
    static const QList<Known> list = {
        {"libtbb.so.12", "",
         "OpenCV's parallel loop (TBB's workers): work shared out and waited for by the thread that asked"},
        {"libQt5Core.so.5", "QFileInfoGatherer",
         "Qt's file system model (the file dialogs and the folder tree) reads file details beside the window"},
        {"libQt5Core.so.5", "QProcessManager", "Qt's QProcess watches its children's ends"},
        {"libQt5Core.so.5", "QDBusConnection", "Qt's D-Bus connection, where a session bus is found"},
        {"libQt5Core.so.5", "QXcbEventQueue", "Qt's X11 platform reads the display's events"},
        {"libQt5Core.so.5", "Qt bearer threa", "Qt's network bearer manager"},
        {"libpulse.so.0", "", "PulseAudio's own main loop for the shutter sound and audio notes"},
        {"libglib-2.0.so.0", "", "GLib's main context and D-Bus worker, started by Qt's GLib event dispatcher"},
        {"libgio-2.0.so.0", "", "GLib's D-Bus worker"},
    };
    return list;
}

QStringList ThreadAudit::knownSeen()
{
    QMutexLocker locked(&madeLock());
    QStringList seen = seenKnown().values();
    seen.sort();
    return seen;
}

void ThreadAudit::acceptPresent()
{
    for (const QString &entry : taskIds())
        testsOwn().insert(entry.toLongLong());
}

QStringList ThreadAudit::unexplained()
{
    QStringList found;
    // On Linux the main thread's id equals the process id.
    const qint64 main = qint64(::getpid());
    QMap<qint64, QString> jobs;
    for (const BackgroundJobs::Thread &thread : BackgroundJobs::threads())
        jobs.insert(thread.id, thread.job);
    std::map<qint64, Made> made;
    {
        // Copied so that the lock is free again for the rest of the look, which takes it once more
        // for seenKnown().
        QMutexLocker locked(&madeLock());
        made = madeThreads();
    }
    const QString tasks = QStringLiteral("/proc/self/task");
    for (const QString &entry : taskIds()) {
        const qint64 id = entry.toLongLong();
        if (id == main || testsOwn().contains(id))
            continue;
        const QString name = threadName(tasks + QLatin1Char('/') + entry);
        if (name.isEmpty())
            continue; // ended while looked at
        // A pool thread between jobs by its name too: its id may be another's by now.
        if (jobs.contains(id) && (!jobs.value(id).isEmpty() || name == QLatin1String("Thread (pooled)")))
            continue;
        // A thread that did not come through pthread_create() here has no entry. Its maker "?"
        // matches nothing in known(), so it is reported.
        const auto noted = made.find(id);
        const QString maker = noted == made.end() ? QStringLiteral("?") : noted->second.maker;
        bool explained = false;
        for (const Known &k : known()) {
            if (maker == QLatin1String(k.maker) && (!*k.name || name == QLatin1String(k.name))) {
                explained = true;
                QMutexLocker locked(&madeLock());
                seenKnown().insert(QStringLiteral("%1 (%2)").arg(name, maker));
            }
        }
        if (!explained)
            found << QStringLiteral("%1 (made by %2, id %3)").arg(name, maker).arg(id);
    }
    // Only an excess counts: 3 at work with 2 on jobs is reported, 2 with 2 is not.
    QThreadPool *pool = QThreadPool::globalInstance();
    const int atWork = pool->activeThreadCount();
    const int registered = BackgroundJobs::runningOn(pool);
    if (atWork > registered)
        found << QStringLiteral("Qt's pool has %1 threads at work, %2 of them on jobs").arg(atWork).arg(registered);
    return found;
}

void ThreadAudit::start()
{
    m_timer.setSingleShot(true);
    // The unique connection keeps a second start() from running two looks for each timeout.
    connect(&m_timer, &QTimer::timeout, this, &ThreadAudit::lookThenPause, Qt::UniqueConnection);
    m_timer.start(5);
}

void ThreadAudit::lookThenPause()
{
    QElapsedTimer took;
    took.start();
    look();
    // Armed only after the look has ended, so looks do not pile up. A look of 60 ms is followed by
    // a pause of 180 ms, one of 1 ms by the least pause of 5 ms.
    m_timer.start(int(std::max<qint64>(5, 3 * took.elapsed())));
}

void ThreadAudit::stop()
{
    m_timer.stop();
}

// The second look, and the wait before it, are spent only when the first found something. Lines
// are compared as whole text, id included, so another thread of the same name does not count as
// lasting.
QStringList ThreadAudit::lastingUnexplained()
{
    const QStringList first = unexplained();
    if (first.isEmpty())
        return first;
    QThread::msleep(50);
    const QStringList second = unexplained();
    const QString pool = QStringLiteral("Qt's pool");
    QStringList lasting;
    for (const QString &thread : first) {
        // The pool's counts may have changed between the looks, not its excess.
        if (thread.startsWith(pool) ? std::any_of(second.begin(), second.end(),
                                                  [&pool](const QString &again) { return again.startsWith(pool); })
                                    : second.contains(thread))
            lasting << thread;
    }
    return lasting;
}

void ThreadAudit::look()
{
    for (const BackgroundJobs::Thread &thread : BackgroundJobs::threads()) {
        if (!thread.job.isEmpty() && !m_jobs.contains(thread.job))
            m_jobs << thread.job;
    }
    for (const QString &thread : lastingUnexplained()) {
        if (!m_found.contains(thread))
            m_found << thread;
    }
}
