#include "platform/DiskWaiter.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <typeinfo>
#include <unistd.h>
#include <vector>

namespace {

enum class Op : int { Sync, Range, Hold };

struct Request
{
    Op op;
    qint64 offset;
    qint64 length;
};

struct Reply
{
    int ok;
    int error;
};

struct Helper
{
    pid_t pid = -1;
    int socket = -1;
    const FileSaver::Disk *disk = nullptr;
};

// A helper nobody asks for a while ends: it shares the program's memory as
// it was when it started, which the program may since have given back.
constexpr int idleMs = 30000;
// How soon a stop is seen while the helper waits.
constexpr int stopPollMs = 20;

std::mutex poolMutex;
std::vector<Helper> idle;
std::vector<pid_t> ending;
const FileSaver::Disk *forkSafeDisk = nullptr;
bool closeOneByOne = false;
thread_local const std::atomic<bool> *routeStop = nullptr;

bool sendRequest(int socket, const Request &request, int fd)
{
    char control[CMSG_SPACE(sizeof(int))] = {};
    iovec part{const_cast<Request *>(&request), sizeof request};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    cmsghdr *header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(header), &fd, sizeof fd);
    for (;;) {
        const ssize_t sent = ::sendmsg(socket, &message, MSG_NOSIGNAL);
        if (sent == ssize_t(sizeof request))
            return true;
        if (sent < 0 && errno == EINTR)
            continue;
        return false;
    }
}

// Closes every descriptor from `from` on but `keep`. close_range needs
// Linux 5.9; before it, one close() each up to the limit the program read
// before the fork, as nothing else may be asked here.
void closeInherited(unsigned from, int keep, rlim_t limit, bool oneByOne)
{
    const unsigned kept = unsigned(keep);
    if (!oneByOne && kept >= from) {
        const bool below = kept == from || ::close_range(from, kept - 1, 0) == 0;
        if (below && ::close_range(kept + 1, ~0U, 0) == 0)
            return;
    }
    for (rlim_t fd = from; fd < limit; ++fd) {
        if (fd != kept)
            ::close(int(fd));
    }
}

// The helper's loop. Runs in a forked copy of a threaded program: only
// calls a signal handler may make, nothing that allocates or locks.
[[noreturn]] void serve(int socket, const FileSaver::Disk *disk, rlim_t limit, bool oneByOne)
{
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGCHLD})
        ::sigaction(signal, &plain, nullptr);
    plain.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &plain, nullptr);
    // Nothing of the program's stays open here: its window's connection,
    // another helper's end of its socket.
    closeInherited(3, socket, limit, oneByOne);
    auto *own = const_cast<FileSaver::Disk *>(disk);
    for (;;) {
        pollfd ready{socket, POLLIN, 0};
        const int seen = ::poll(&ready, 1, idleMs);
        if (seen < 0 && errno == EINTR)
            continue;
        if (seen <= 0)
            ::_exit(0);
        Request request{};
        char control[CMSG_SPACE(sizeof(int))] = {};
        iovec part{&request, sizeof request};
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t got = ::recvmsg(socket, &message, MSG_CMSG_CLOEXEC);
        if (got < 0 && errno == EINTR)
            continue;
        if (got != ssize_t(sizeof request))
            ::_exit(0);
        int fd = -1;
        const cmsghdr *header = CMSG_FIRSTHDR(&message);
        if (header && header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_RIGHTS)
            std::memcpy(&fd, CMSG_DATA(header), sizeof fd);
        Reply reply{0, EBADF};
        if (fd >= 0 && request.op == Op::Sync) {
            reply.ok = own->sync(fd) ? 1 : 0;
            reply.error = reply.ok ? 0 : errno;
        } else if (fd >= 0 && request.op == Op::Range) {
            reply.ok = own->syncRange(fd, request.offset, request.length,
                                      SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER)
                           ? 1
                           : 0;
            reply.error = reply.ok ? 0 : errno;
        }
        if (request.op != Op::Hold)
            ::send(socket, &reply, sizeof reply, MSG_NOSIGNAL);
        // The last close of a file given up waits for its bytes: here, where nobody waits for it.
        if (fd >= 0)
            ::close(fd);
    }
}

void reapEnded()
{
    for (auto it = ending.begin(); it != ending.end();) {
        if (::waitpid(*it, nullptr, WNOHANG) != 0)
            it = ending.erase(it);
        else
            ++it;
    }
}

// Closing its end tells the helper to end once its request is done.
void discard(const Helper &helper)
{
    ::close(helper.socket);
    const std::lock_guard<std::mutex> lock(poolMutex);
    if (::waitpid(helper.pid, nullptr, WNOHANG) == 0)
        ending.push_back(helper.pid);
}

void giveBack(const Helper &helper)
{
    const std::lock_guard<std::mutex> lock(poolMutex);
    idle.push_back(helper);
}

Helper take()
{
    const FileSaver::Disk *disk = FileSaver::disk();
    bool oneByOne = false;
    {
        const std::lock_guard<std::mutex> lock(poolMutex);
        oneByOne = closeOneByOne;
        reapEnded();
        while (!idle.empty()) {
            const Helper helper = idle.back();
            idle.pop_back();
            if (helper.disk == disk)
                return helper;
            ::close(helper.socket);
            ending.push_back(helper.pid);
        }
    }
    // The child may not ask for it: getrlimit is not among the calls a
    // forked copy of a threaded program may make.
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY)
        files.rlim_cur = rlim_t(::sysconf(_SC_OPEN_MAX) > 0 ? ::sysconf(_SC_OPEN_MAX) : 1024);
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0)
        return Helper();
    const pid_t pid = ::fork();
    if (pid == 0)
        serve(ends[1], disk, files.rlim_cur, oneByOne);
    ::close(ends[1]);
    if (pid < 0) {
        ::close(ends[0]);
        return Helper();
    }
    return Helper{pid, ends[0], disk};
}

DiskWaiter::Outcome ask(Op op, int fd, qint64 offset, qint64 length, const std::atomic<bool> *stop, int *error)
{
    // Once stopped, nothing more is asked: the waits still going on carry on there.
    if (stop && stop->load())
        return DiskWaiter::Outcome::Stopped;
    const Request request{op, offset, length};
    // A helper that ended meanwhile (nobody had asked it for long) is replaced once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Helper helper = take();
        if (helper.pid < 0)
            return DiskWaiter::Outcome::Unavailable;
        if (!sendRequest(helper.socket, request, fd)) {
            discard(helper);
            continue;
        }
        if (op == Op::Hold) {
            // Nobody is to wait behind its close.
            discard(helper);
            return DiskWaiter::Outcome::Done;
        }
        for (;;) {
            if (stop && stop->load()) {
                discard(helper);
                return DiskWaiter::Outcome::Stopped;
            }
            pollfd ready{helper.socket, POLLIN, 0};
            const int seen = ::poll(&ready, 1, stopPollMs);
            if (seen == 0 || (seen < 0 && errno == EINTR))
                continue;
            Reply reply{};
            const ssize_t got = seen > 0 ? ::recv(helper.socket, &reply, sizeof reply, 0) : -1;
            if (got != ssize_t(sizeof reply)) {
                discard(helper);
                break;
            }
            giveBack(helper);
            if (reply.ok)
                return DiskWaiter::Outcome::Done;
            *error = reply.error;
            return DiskWaiter::Outcome::Failed;
        }
    }
    return DiskWaiter::Outcome::Unavailable;
}

} // namespace

bool DiskWaiter::serves(const FileSaver::Disk *disk)
{
    if (!disk)
        return false;
    {
        const std::lock_guard<std::mutex> lock(poolMutex);
        if (disk == forkSafeDisk)
            return true;
    }
    return typeid(*disk) == typeid(FileSaver::Disk);
}

void DiskWaiter::declareForkSafe(const FileSaver::Disk *disk)
{
    const std::lock_guard<std::mutex> lock(poolMutex);
    forkSafeDisk = disk;
}

void DiskWaiter::closeInheritedOneByOne(bool oneByOne)
{
    const std::lock_guard<std::mutex> lock(poolMutex);
    closeOneByOne = oneByOne;
}

DiskWaiter::Outcome DiskWaiter::sync(int fd, const std::atomic<bool> &stop, int *error)
{
    return ask(Op::Sync, fd, 0, 0, &stop, error);
}

DiskWaiter::Outcome DiskWaiter::waitRange(int fd, qint64 offset, qint64 length, const std::atomic<bool> &stop,
                                          int *error)
{
    return ask(Op::Range, fd, offset, length, &stop, error);
}

DiskWaiter::Route::Route(const std::atomic<bool> &stop)
    : m_previous(routeStop)
{
    routeStop = &stop;
}

DiskWaiter::Route::~Route()
{
    routeStop = m_previous;
}

DiskWaiter::Outcome DiskWaiter::syncOnRoute(int fd, int *error)
{
    if (!routeStop || !serves(FileSaver::disk()))
        return Outcome::Unavailable;
    return ask(Op::Sync, fd, 0, 0, routeStop, error);
}

bool DiskWaiter::syncHere(int fd)
{
    int error = 0;
    switch (syncOnRoute(fd, &error)) {
    case Outcome::Done:
        return true;
    case Outcome::Failed:
        errno = error;
        return false;
    case Outcome::Stopped:
        errno = ECANCELED;
        return false;
    case Outcome::Unavailable:
        break;
    }
    return ::fsync(fd) == 0;
}

bool DiskWaiter::release(int fd)
{
    int error = 0;
    return ask(Op::Hold, fd, 0, 0, nullptr, &error) == Outcome::Done;
}
