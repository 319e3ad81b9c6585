#include "HeldDisk.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

HeldDisk::HeldDisk()
{
    m_previous = FileSaver::setDisk(this);
}

HeldDisk::~HeldDisk()
{
    go.release(16);
    QThreadPool::globalInstance()->waitForDone();
    FileSaver::setDisk(m_previous);
}

qint64 HeldDisk::write(int fd, const char *data, qint64 size)
{
    // Only a save beside the window: the window's own writes (its settings) go on.
    if (QThread::currentThread() != QCoreApplication::instance()->thread() && !m_first.exchange(true)) {
        started.release();
        go.acquire();
    }
    return FileSaver::Disk::write(fd, data, size);
}

bool HeldDisk::sync(int fd)
{
    ++syncs;
    return FileSaver::Disk::sync(fd);
}
