/*
 * Holds a lock file for the process and settles what a refused lock means: a holder that is gone,
 * one that is ending, or one that runs. tryLock() answers at once; waitWhileHolderEnds() repeats
 * it while heldByEndingCopy() agrees and time remains. The ending is told by a file beside the
 * lock that holds the process id, written by markEnding() and removed by release().
 */
#include "platform/SingleInstanceLock.h"

#include "platform/FileSaver.h"
#include "platform/PlatformLog.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

constexpr int retryMs = 50;

qint64 pidIn(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.read(32).trimmed().toLongLong();
}

} // namespace

SingleInstanceLock::SingleInstanceLock(const QString &name, const QString &folder)
{
    QString dir = folder;
    if (dir.isEmpty())
        dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // A folder that does not exist, even one passed in, is replaced by the temporary folder.
    if (dir.isEmpty() || !QDir(dir).exists())
        dir = QDir::tempPath();
    m_fileName = QDir(dir).filePath(name + QStringLiteral(".lock"));
    m_lock = std::make_unique<QLockFile>(m_fileName);
    // Age alone never makes the lock stale: the program runs for days.
    m_lock->setStaleLockTime(0);
}

SingleInstanceLock::~SingleInstanceLock()
{
    release();
}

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
    // Signal 0 delivers nothing and only asks whether the process exists. EPERM means it does,
    // under another user, so only ESRCH counts as gone.
    const bool holderGone = pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == -1 && errno == ESRCH;
    if (!holderGone)
        return false;
    return m_lock->removeStaleLockFile() && m_lock->tryLock(0);
}

void SingleInstanceLock::release()
{
    // Read before unlock(), after which it would be false.
    const bool held = m_lock->isLocked();
    m_lock->unlock();
    // Gone after the lock: a start that finds the lock still there waits on.
    // Another copy may have taken the lock meanwhile; its own mark stays.
    if (held && m_markedEnding && pidIn(endingFileName()) == QCoreApplication::applicationPid())
        QFile::remove(endingFileName());
    m_markedEnding = false;
}

bool SingleInstanceLock::isLocked() const
{
    return m_lock->isLocked();
}

QString SingleInstanceLock::fileName() const
{
    return m_fileName;
}

QString SingleInstanceLock::endingFileName() const
{
    // Drops the 5 characters of ".lock": "app.lock" gives "app.ending".
    return m_fileName.left(m_fileName.size() - 5) + QStringLiteral(".ending");
}

void SingleInstanceLock::markEnding()
{
    if (!m_lock->isLocked() || m_markedEnding)
        return;
    QString reason;
    if (!FileSaver::save(endingFileName(), QByteArray::number(QCoreApplication::applicationPid()) + '\n', &reason)) {
        qCWarning(lcPlatform) << "SingleInstanceLock: the end could not be told beside the lock:" << reason;
        return;
    }
    m_markedEnding = true;
}

bool SingleInstanceLock::heldByEndingCopy() const
{
    qint64 pid = 0;
    QString host;
    QString app;
    // Unreadable, the lock is being let go or taken: worth another try.
    if (!m_lock->getLockInfo(&pid, &host, &app))
        return true;
    // The ids must match: a mark left by an earlier copy says nothing about the present holder.
    return pid > 0 && pidIn(endingFileName()) == pid;
}

bool SingleInstanceLock::waitWhileHolderEnds(int ms)
{
    const QDeadlineTimer deadline(ms);
    while (true) {
        // Tried before the deadline is looked at, so 0 ms still gives one try. With 120 ms the
        // tries fall near 0, 50, 100 and 150, the last a little past the limit.
        if (tryLock())
            return true;
        if (!heldByEndingCopy() || deadline.hasExpired())
            return false;
        QThread::msleep(retryMs);
    }
}
