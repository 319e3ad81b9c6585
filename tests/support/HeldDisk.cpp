/*
 * Parks the first worker call of the chosen kind in holdHere() until the test releases go.
 */
#include "HeldDisk.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

HeldDisk::HeldDisk(Held held)
    : m_held(held)
{
    m_previous = FileSaver::setDisk(this);
}

HeldDisk::~HeldDisk()
{
    // Comes before waitForDone(), which would not return while a worker still waits in
    // go.acquire().
    go.release(16);
    QThreadPool::globalInstance()->waitForDone();
    FileSaver::setDisk(m_previous);
}

// Only a save beside the window: the window's own writes (its settings) go on.
bool HeldDisk::holdHere()
{
    // The thread is checked first, so a call on the window's thread does not use up m_first.
    if (QThread::currentThread() == QCoreApplication::instance()->thread() || m_first.exchange(true))
        return false;
    started.release();
    go.acquire();
    return true;
}

qint64 HeldDisk::write(int fd, const char *data, qint64 size)
{
    if (m_held == FirstWrite)
        holdHere();
    return FileSaver::Disk::write(fd, data, size);
}

bool HeldDisk::sync(int fd)
{
    ++syncs;
    const bool held = m_held == FirstSync && holdHere();
    const bool ok = FileSaver::Disk::sync(fd);
    if (held)
        syncEnded = true;
    return ok;
}
