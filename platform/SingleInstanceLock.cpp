#include "platform/SingleInstanceLock.h"

#include <QDir>
#include <cerrno>
#include <csignal>

SingleInstanceLock::SingleInstanceLock(const QString &name, const QString &folder)
{
    QString dir = folder;
    if (dir.isEmpty())
        dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (dir.isEmpty() || !QDir(dir).exists())
        dir = QDir::tempPath();
    m_fileName = QDir(dir).filePath(name + QStringLiteral(".lock"));
    m_lock = std::make_unique<QLockFile>(m_fileName);
    // Age alone never makes the lock stale: the program runs for days.
    m_lock->setStaleLockTime(0);
}

SingleInstanceLock::~SingleInstanceLock() = default;

bool SingleInstanceLock::tryLock()
{
    if (m_lock->tryLock(0))
        return true;
    if (m_lock->error() != QLockFile::LockFailedError)
        return false;
    qint64 pid = 0;
    QString host;
    QString app;
    if (!m_lock->getLockInfo(&pid, &host, &app))
        return m_lock->removeStaleLockFile() && m_lock->tryLock(0);
    const bool holderGone = pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == -1 && errno == ESRCH;
    if (!holderGone)
        return false;
    return m_lock->removeStaleLockFile() && m_lock->tryLock(0);
}

void SingleInstanceLock::release()
{
    m_lock->unlock();
}

bool SingleInstanceLock::isLocked() const
{
    return m_lock->isLocked();
}

QString SingleInstanceLock::fileName() const
{
    return m_fileName;
}
