#pragma once

#include "platform/FileSaver.h"

#include <QSemaphore>

#include <atomic>

// A disk whose first write beside the window's thread waits to be let go:
// a save held part-way, its temporary file made and nothing in place yet.
// started is released when that write comes, go lets it on; the end lets
// it go and waits for the workers. Holding the first sync instead, a copy
// made inside the kernel is held with all its bytes written; syncEnded
// tells when that sync is over.
class HeldDisk : public FileSaver::Disk
{
public:
    enum Held { FirstWrite, FirstSync };
    explicit HeldDisk(Held held = FirstWrite);
    ~HeldDisk() override;
    HeldDisk(const HeldDisk &) = delete;
    HeldDisk &operator=(const HeldDisk &) = delete;

    qint64 write(int fd, const char *data, qint64 size) override;
    bool sync(int fd) override;

    QSemaphore started;
    QSemaphore go;
    std::atomic<int> syncs{0};
    std::atomic<bool> syncEnded{false};

private:
    bool holdHere();

    Held m_held;
    std::atomic<bool> m_first{false};
    FileSaver::Disk *m_previous = nullptr;
};
