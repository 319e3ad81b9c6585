#include "HeldDisk.h"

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
    if (!m_first.exchange(true)) {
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
