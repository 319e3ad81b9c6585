/*
 * Stands in as FileSaver's disk while it lives, running the test's hook, if set, before passing
 * each call on.
 */
#include "WatchedDisk.h"

#include <fcntl.h>

WatchedDisk::WatchedDisk()
    : m_previous(FileSaver::setDisk(this))
{
}

WatchedDisk::~WatchedDisk()
{
    // Nested objects must go in reverse order, since each puts back the disk it found.
    FileSaver::setDisk(m_previous);
}

bool WatchedDisk::sync(int fd)
{
    if (beforeSync)
        beforeSync();
    return FileSaver::Disk::sync(fd);
}

bool WatchedDisk::syncRange(int fd, qint64 offset, qint64 length, unsigned int flags)
{
    if (beforeStep)
        beforeStep(offset, length, flags & SYNC_FILE_RANGE_WAIT_AFTER);
    return FileSaver::Disk::syncRange(fd, offset, length, flags);
}
