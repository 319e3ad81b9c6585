#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// Keeps a second copy of the program from running. A lock left behind by a
// process that no longer exists is taken over. A copy that is ending says
// so beside its lock, so that a start meanwhile can wait for it rather than
// take it for a copy that runs.
class SingleInstanceLock
{
public:
    // name: the lock's name; folder: where the lock file lives
    // (empty: $XDG_RUNTIME_DIR, else the temporary folder).
    explicit SingleInstanceLock(const QString &name, const QString &folder = QString());
    ~SingleInstanceLock();

    // True when this process now holds the lock.
    bool tryLock();
    void release();
    bool isLocked() const;
    QString fileName() const;

    // This process, which holds the lock, is ending.
    void markEnding();
    // After a refused tryLock: whether the copy holding the lock is ending
    // (or has just let it go).
    bool heldByEndingCopy() const;
    // Tries again every few milliseconds while the copy holding the lock is
    // ending, for at most `ms`; true once this process holds it.
    bool waitWhileHolderEnds(int ms);

private:
    QString endingFileName() const;

    QString m_fileName;
    std::unique_ptr<QLockFile> m_lock;
    bool m_markedEnding = false;
};
