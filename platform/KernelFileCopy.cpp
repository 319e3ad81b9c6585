#include "platform/KernelFileCopy.h"

#include <cerrno>
#include <unistd.h>

namespace KernelFileCopy {

Step copyChunk(int fromFd, int toFd, qint64 maxBytes)
{
    for (;;) {
        const ssize_t n = ::copy_file_range(fromFd, nullptr, toFd, nullptr, size_t(maxBytes), 0);
        if (n > 0)
            return {Outcome::Copied, qint64(n), 0};
        if (n == 0)
            return {Outcome::EndOfFile, 0, 0};
        if (errno == EINTR)
            continue;
        // Across file systems on older kernels, or files that are not plain files.
        if (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP || errno == EBADF)
            return {Outcome::Unsupported, 0, errno};
        return {Outcome::Failed, 0, errno};
    }
}

} // namespace KernelFileCopy
