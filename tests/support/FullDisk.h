#pragma once

#include "platform/FileSaver.h"

// A disk with this much room left, shared by every file saved while it lives: the
// write that reaches the end takes what fits and the next one fails with
// ENOSPC, as a real full disk does. With failSync the bytes all fit, but
// the sync before the rename fails (EIO), as a network or USB disk can.
class FullDisk : public FileSaver::Disk
{
public:
    explicit FullDisk(qint64 room, bool failSync = false);
    ~FullDisk() override;
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    qint64 write(int fd, const char *data, qint64 size) override;
    bool sync(int fd) override;

    qint64 written() const { return m_written; }

private:
    qint64 m_room;
    bool m_failSync;
    qint64 m_written = 0;
    FileSaver::Disk *m_previous;
};
