#include "platform/ThreadPriority.h"

#ifdef __linux__
#include <cerrno>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

#ifdef __linux__
// On Linux the nice value belongs to the thread, named by its own id.
id_t currentThreadId()
{
    return id_t(::syscall(SYS_gettid));
}
#endif

} // namespace

bool ThreadPriority::lowerCurrentThread()
{
#ifdef __linux__
    if (currentNice() >= backgroundNice)
        return true;
    return ::setpriority(PRIO_PROCESS, currentThreadId(), backgroundNice) == 0;
#else
    return false;
#endif
}

int ThreadPriority::currentNice()
{
#ifdef __linux__
    errno = 0;
    const int nice = ::getpriority(PRIO_PROCESS, currentThreadId());
    return errno == 0 ? nice : 0;
#else
    return 0;
#endif
}
