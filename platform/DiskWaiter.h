#pragma once

#include "platform/FileSaver.h"

#include <QtGlobal>

#include <atomic>

// Waits for a file's bytes to reach the disk in a small process of its own,
// so that a stop is honoured at once and the program's end never waits for
// a slow disk: a thread of the program blocked in fsync(2) or in the last
// close of a file whose bytes are still on their way holds the whole
// process until the disk is done, and no signal ends that wait. The helper
// gets the file's descriptor with each request; a wait given up goes on
// there by itself, and the helper ends once it is done and nobody asks it
// for more. It only calls what a forked copy of a threaded program may,
// through the saver's disk as it was when the helper started.
class DiskWaiter
{
public:
    enum class Outcome { Done, Failed, Stopped, Unavailable };

    // Whether this disk's waits can run in the helper: the system's own, or
    // one a test declared safe for a forked process.
    static bool serves(const FileSaver::Disk *disk);
    // For a test: a disk whose sync only calls what a forked process may.
    static void declareForkSafe(const FileSaver::Disk *disk);
    // For a test: helpers started from now on close what they inherited
    // one descriptor at a time, as on a kernel without close_range.
    static void closeInheritedOneByOne(bool oneByOne);

    // As FileSaver::Disk::sync on fd, waited for only while stop is unset.
    // Unavailable when no helper could be started; *error is errno on Failed.
    static Outcome sync(int fd, const std::atomic<bool> &stop, int *error);
    // As syncRange with every wait: the range is on the disk.
    static Outcome waitRange(int fd, qint64 offset, qint64 length, const std::atomic<bool> &stop, int *error);
    // Gives the helper a descriptor of a file given up, whose last close
    // waits for its bytes on their way: the caller may then close its own.
    static bool release(int fd);

    // While one lives, the syncs FileSaver and FilePlacement make on its
    // thread run in the helper, waited for only while `stop` is unset: a
    // folder's sync after a rename waits behind all the disk has queued.
    class Route
    {
    public:
        explicit Route(const std::atomic<bool> &stop);
        ~Route();
        Route(const Route &) = delete;
        Route &operator=(const Route &) = delete;

    private:
        const std::atomic<bool> *m_previous;
    };
    // As sync(), with the stop of this thread's Route. Unavailable with no
    // Route, or where the helper does not serve: the caller syncs itself.
    static Outcome syncOnRoute(int fd, int *error);
    // fsync(2) of fd through this thread's Route where there is one: false
    // with errno, ECANCELED when the stop came first.
    static bool syncHere(int fd);
};
