#include "platform/FilePlacement.h"

#include "platform/DiskWaiter.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif

namespace FilePlacement {

namespace {

int renameNoReplace(const char *from, const char *to)
{
#ifdef SYS_renameat2
    return int(::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE));
#else
    errno = ENOSYS;
    return -1;
#endif
}

// The file system does not offer the way asked for (as opposed to refusing this file).
bool lacking(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == ENOTSUP || error == EPERM
           || error == EMLINK;
}

// The new name is kept only once the folder's entry is on the disk too.
Result placed(const QByteArray &target)
{
    const int slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        // A stop leaves the rest to the helper: the name is taken either way.
        DiskWaiter::syncHere(fd);
        ::close(fd);
    }
    return {Outcome::Placed, 0};
}

} // namespace

Result moveIfFree(const QString &from, const QString &to, Method first)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (first == Method::Rename) {
        if (renameNoReplace(source.constData(), target.constData()) == 0)
            return placed(target);
        const int error = errno;
        if (error == EEXIST)
            return {Outcome::Taken, 0};
        // EPERM here is a refusal of this file (a sticky folder), not a missing way.
        if (error != EINVAL && error != ENOSYS && error != EOPNOTSUPP && error != ENOTSUP)
            return {Outcome::Failed, error};
        first = Method::Link;
    }
    if (first == Method::Link) {
        if (::link(source.constData(), target.constData()) == 0) {
            if (::unlink(source.constData()) == 0)
                return placed(target);
            const int error = errno;
            ::unlink(target.constData());
            return {Outcome::Failed, error};
        }
        const int error = errno;
        if (error == EEXIST)
            return {Outcome::Taken, 0};
        if (!lacking(error))
            return {Outcome::Failed, error};
    }
    struct stat status {};
    const bool folder = ::lstat(source.constData(), &status) == 0 && S_ISDIR(status.st_mode);
    // Only the empty file or folder made here is replaced by the rename.
    if (folder) {
        if (::mkdir(target.constData(), 0700) != 0) {
            const int error = errno;
            return error == EEXIST ? Result{Outcome::Taken, 0} : Result{Outcome::Failed, error};
        }
    } else {
        const int fd = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            const int error = errno;
            return error == EEXIST ? Result{Outcome::Taken, 0} : Result{Outcome::Failed, error};
        }
        ::close(fd);
    }
    if (std::rename(source.constData(), target.constData()) == 0)
        return placed(target);
    const int error = errno;
    // A folder another program put something into meanwhile is no longer the empty one made here.
    if (folder) {
        if (::rmdir(target.constData()) != 0)
            return {Outcome::Taken, 0};
    } else {
        ::unlink(target.constData());
    }
    return {Outcome::Failed, error};
}

} // namespace FilePlacement
