#pragma once

#include "platform/FileSaver.h"

#include <functional>

// The system's disk, with the test called on the writing thread before each
// sync of a file and each step of its writing back: there it may stand for
// a user who cancels, or another program that writes, at that moment.
class WatchedDisk : public FileSaver::Disk
{
public:
    WatchedDisk();
    ~WatchedDisk() override;
    WatchedDisk(const WatchedDisk &) = delete;
    WatchedDisk &operator=(const WatchedDisk &) = delete;

    std::function<void()> beforeSync;
    // waits: the step waits until the range is on the disk.
    std::function<void(qint64 offset, qint64 length, bool waits)> beforeStep;

    bool sync(int fd) override;
    bool syncRange(int fd, qint64 offset, qint64 length, unsigned int flags) override;

private:
    FileSaver::Disk *m_previous;
};
