#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// Keeps a second copy of the program from running. A lock left behind by a
// process that no longer exists is taken over.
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

private:
    QString m_fileName;
    std::unique_ptr<QLockFile> m_lock;
};
