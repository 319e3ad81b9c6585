/*
 * Replaces the disk of FileSaver while it lives and counts the bytes the real one took.
 */
#include "FullDisk.h"

#include <algorithm>
#include <cerrno>

FullDisk::FullDisk(qint64 room, bool failSync)
    : m_room(room)
    , m_failSync(failSync)
    , m_previous(FileSaver::setDisk(this))
{
}

FullDisk::~FullDisk()
{
    FileSaver::setDisk(m_previous);
}

qint64 FullDisk::write(int fd, const char *data, qint64 size)
{
    // With 10 of room and 8 written, a write of 5 takes 2 and the next one fails.
    const qint64 fits = std::min(size, m_room - m_written);
    if (fits <= 0) {
        errno = ENOSPC;
        return -1;
    }
    const qint64 taken = FileSaver::Disk::write(fd, data, fits);
    if (taken > 0)
        m_written += taken;
    return taken;
}

bool FullDisk::sync(int fd)
{
    if (m_failSync) {
        errno = EIO;
        return false;
    }
    return FileSaver::Disk::sync(fd);
}
