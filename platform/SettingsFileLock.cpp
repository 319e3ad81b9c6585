#include "platform/SettingsFileLock.h"

#include "platform/PlatformLog.h"
#include "platform/SettingsFileCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QMutex>
#include <QSet>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {

// The lock files this run could not take: told once, and never waited for again.
struct Refused
{
    QMutex mutex;
    QSet<QString> paths;
};

Refused &refused()
{
    static Refused r;
    return r;
}

std::atomic<int> wait{SettingsFileLock::defaultWaitMs};

QByteArray lockText(const QString &path)
{
    QFile file(path);
    // A lock file is a few short lines; anything else is no lock of Qt's.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(4096);
}

// The process id of a lock file of Qt's; 0 when it holds none.
qint64 holder(const QByteArray &text)
{
    bool ok = false;
    const qint64 pid = text.left(text.indexOf('\n')).trimmed().toLongLong(&ok);
    return ok && pid > 0 && pid <= qint64(INT_MAX) ? pid : 0;
}

// Worth a wait: a lock file whose program runs on, not stopped.
bool mayBeLetGo(const QString &lockPath)
{
    const qint64 pid = holder(lockText(lockPath));
    if (pid == 0)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    // "pid (name) state ...": the name may hold anything but the last ")".
    const QByteArray line = stat.readAll();
    const int after = line.lastIndexOf(')');
    const char state = after >= 0 && after + 2 < line.size() ? line.at(after + 2) : 'R';
    return state != 'T' && state != 't';
}

} // namespace

bool SettingsFileLock::removeIfProvenStale(const QString &lockPath)
{
    // Qt's lock file: the process id, the program's name, the host's name.
    const QByteArray text = lockText(lockPath);
    const QList<QByteArray> lines = text.split('\n');
    const qint64 pid = holder(text);
    if (lines.size() < 3 || pid == 0)
        return false;
    const QByteArray host = lines.at(2).trimmed();
    if (!host.isEmpty() && host != QHostInfo::localHostName().toLocal8Bit())
        return false;
    // Only a process that does not exist proves it; one of another user's
    // answers EPERM, and runs.
    if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH)
        return false;
    // One copy at a time removes it, as QLockFile does; and still the file
    // judged: a copy that took the lock meanwhile keeps it.
    QLockFile removing(lockPath + QStringLiteral(".rmlock"));
    if (!removing.tryLock(0) || lockText(lockPath) != text)
        return false;
    return ::unlink(QFile::encodeName(lockPath).constData()) == 0;
}

void SettingsFileLock::setWaitMs(int ms)
{
    wait = ms;
}

SettingsFileLock::SettingsFileLock(const QString &settingsPath)
    : m_lock(settingsPath + QStringLiteral(".change.lock"))
{
    const QString path = settingsPath + QStringLiteral(".change.lock");
    Refused &r = refused();
    bool refusedBefore = false;
    {
        QMutexLocker lock(&r.mutex);
        refusedBefore = r.paths.contains(path);
    }
    // A copy that ended without letting go leaves a lock its process no
    // longer holds; QLockFile takes that over at once, unless another user
    // ran the copy: then it is removed here where that is proven.
    m_locked = m_lock.tryLock(0);
    if (!m_locked && m_lock.error() == QLockFile::LockFailedError && removeIfProvenStale(path))
        m_locked = m_lock.tryLock(0);
    if (!m_locked && !refusedBefore && m_lock.error() == QLockFile::LockFailedError && mayBeLetGo(path))
        m_locked = m_lock.tryLock(wait.load());
    {
        QMutexLocker lock(&r.mutex);
        if (m_locked)
            r.paths.remove(path);
        else
            r.paths.insert(path);
    }
    if (m_locked || refusedBefore)
        return;
    qCWarning(lcPlatform).noquote() << QStringLiteral("Settings file %1: changed without its lock (%2)")
                                           .arg(settingsPath)
                                           .arg(int(m_lock.error()));
    SettingsFileCheck::lockRefused(
        settingsPath, m_lock.error() == QLockFile::LockFailedError
                          ? QCoreApplication::translate("SettingsFileLock",
                                                        "another running copy of the program holds its lock file %1.")
                                .arg(path)
                          : QCoreApplication::translate("SettingsFileLock", "its lock file %1 cannot be made.")
                                .arg(path));
}
