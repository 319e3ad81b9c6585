#pragma once

#include <QString>

#include <sys/resource.h>

// A disk that fills while a test writes: from construction on, no file of
// this process grows past `bytes` (the process's file-size limit), and a
// write beyond fails as on a full disk, with no signal. room() is what a file
// may still grow, as the disk's free space would say. The limit and the
// signal's handling come back at destruction.
class FillingDisk
{
public:
    explicit FillingDisk(qint64 bytes);
    ~FillingDisk();
    FillingDisk(const FillingDisk &) = delete;
    FillingDisk &operator=(const FillingDisk &) = delete;

    bool isActive() const { return active; }
    qint64 room(const QString &path) const;

private:
    qint64 limit;
    bool active = false;
    rlimit previous{};
    void (*previousHandler)(int) = nullptr;
};
