/*
 * Works on whole folder trees through open descriptors: it measures one, copies one into an empty
 * folder, and removes from a source what the copy already holds. copy() starts one Walk, whose
 * copyInto() lists a folder and calls copyFolder(), which calls copyInto() again one level down;
 * the running byte count and the result are shared by all levels. Entries are looked up relative
 * to the open folder by their raw bytes, and links are not followed. A caller moves the finished
 * copy into place, then calls keepAttributes(), and for a move removeCopied() last, since that
 * compares against the copy.
 */
#include "library/FolderCopy.h"

#include "library/FileCopier.h"
#include "platform/DiskWaiter.h"
#include "platform/FileErrorText.h"
#include "platform/FileSaver.h"

#include <QFile>
#include <QList>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The names in an open folder, which stays open; 0, or the errno of why it cannot be read.
int namesIn(int fd, QList<QByteArray> *names)
{
    // closedir() closes the descriptor it was given, so a duplicate is handed over. The two share
    // one reading position: a descriptor is listed once, as a second listing would start at the
    // end.
    const int listed = ::dup(fd);
    DIR *dir = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!dir) {
        const int error = errno;
        if (listed >= 0)
            ::close(listed);
        return error;
    }
    // readdir() returns null both at the end and on an error; only errno, cleared beforehand,
    // tells them apart.
    errno = 0;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            *names << name;
    }
    // Kept before closedir() can overwrite it.
    const int error = errno;
    ::closedir(dir);
    return error;
}

// Fails with errno set when name is a link or no folder, so a walk cannot be led out of its tree.
// The caller closes the descriptor.
int openFolder(int parentFd, const char *name)
{
    return ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// What cannot be listed or examined counts as nothing, so the total can be too low but the walk
// still ends normally. A file of 100 bytes beside a folder holding one of 50 gives 150.
qint64 sizeAt(int fd)
{
    QList<QByteArray> names;
    if (namesIn(fd, &names) != 0)
        return 0;
    qint64 total = 0;
    for (const QByteArray &name : names) {
        struct stat status {};
        if (::fstatat(fd, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(status.st_mode)) {
            total += status.st_size;
        } else if (S_ISDIR(status.st_mode)) {
            const int inner = openFolder(fd, name.constData());
            if (inner >= 0) {
                total += sizeAt(inner);
                ::close(inner);
            }
        }
    }
    return total;
}

// O_PATH with O_NOFOLLOW yields a descriptor of the entry itself, even for a link, without opening
// it for reading. It is closed once the callback returns, so a receiver that needs it longer must
// duplicate it.
void tell(const FolderCopy::Made &made, int dirFd, const char *name)
{
    if (!made)
        return;
    const int fd = ::openat(dirFd, name, O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        made(fd);
        ::close(fd);
    }
}

// The state of one copy. It keeps references to the caller's flag and callbacks, which must
// outlive it.
class Walk
{
public:
    Walk(const std::atomic<bool> &cancel, const FolderCopy::Progress &progress, const FolderCopy::Made &made)
        : m_cancel(cancel)
        , m_progress(progress)
        , m_made(made)
    {
    }

    // Copies what the folder open as fd holds (its place: `place`) into the
    // folder at `to`; fd stays open.
    bool copyInto(int fd, const QByteArray &place, const QString &to)
    {
        QList<QByteArray> names;
        if (const int error = namesIn(fd, &names))
            return failed(place, error);
        const QByteArray toBytes = QFile::encodeName(to) + '/';
        int made = 0;
        for (const QByteArray &name : names) {
            if (m_cancel.load()) {
                result.cancelled = true;
                return false;
            }
            // The place is relative to the source and serves messages and the list of left-out
            // entries: "b" inside "a" becomes "a/b".
            const QByteArray inside = place.isEmpty() ? name : place + '/' + name;
            struct stat status {};
            if (::fstatat(fd, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
                return failed(inside, errno);
            // A link goes straight under its own name, since symlink() makes it whole in one call.
            if (S_ISLNK(status.st_mode)) {
                if (!copyLink(fd, name, toBytes + name))
                    return failed(inside, errno);
                tell(m_made, AT_FDCWD, (toBytes + name).constData());
                const struct timespec times[2] = {status.st_atim, status.st_mtim};
                ::utimensat(AT_FDCWD, (toBytes + name).constData(), times, AT_SYMLINK_NOFOLLOW);
                continue;
            }
            if (!S_ISDIR(status.st_mode) && !S_ISREG(status.st_mode)) {
                // A pipe or a device is no file to copy: opening one could wait for ever.
                result.leftOut << QFile::decodeName(inside);
                continue;
            }
            // Made under a plain name: a name no text can hold never passes through one.
            QByteArray plain;
            // lstat() also finds a link that leads nowhere, so such a name counts as taken. If the
            // source has its own ".entry-0" and it was copied earlier, the next entry tries
            // ".entry-1".
            struct stat there {};
            do
                plain = ".entry-" + QByteArray::number(made++);
            while (::lstat((toBytes + plain).constData(), &there) == 0);
            // Both helpers have already filled in the result when they return false, so nothing is
            // added here.
            if (S_ISDIR(status.st_mode)) {
                if (!copyFolder(fd, name, inside, status, toBytes + plain))
                    return false;
            } else if (!copyFile(fd, name, inside, status.st_size, toBytes + plain)) {
                return false;
            }
            // A rename within one folder: the entry's own name appears only once its content is
            // complete.
            if (::rename((toBytes + plain).constData(), (toBytes + name).constData()) != 0)
                return failed(inside, errno);
        }
        // The names it holds are on the disk before anything trusts the copy.
        const int folder = ::open(toBytes.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            // Beside the program where it can: a stop is not held by a slow disk.
            int error = 0;
            // Inner folders pass here before the folder that holds them, because the recursion
            // ends first. Without the waiter a plain fsync() is used, which the cancel flag cannot
            // interrupt.
            const DiskWaiter::Outcome synced = DiskWaiter::serves(FileSaver::disk())
                                                   ? DiskWaiter::sync(folder, m_cancel, &error)
                                                   : DiskWaiter::Outcome::Unavailable;
            if (synced == DiskWaiter::Outcome::Unavailable)
                ::fsync(folder);
            ::close(folder);
            // Stopped before its names were surely on the disk: nothing may trust it.
            if (synced == DiskWaiter::Outcome::Stopped) {
                result.cancelled = true;
                return false;
            }
        }
        return true;
    }

    FolderCopy::Result result;

private:
    bool failed(const QByteArray &place, int error)
    {
        return failedWith(place, FileErrorText::forErrno(error));
    }

    // An empty place means the source folder itself, so the reason stands alone; otherwise it
    // reads "a/b: reason". Returns false so that callers can return it directly.
    bool failedWith(const QByteArray &place, const QString &why)
    {
        result.error = place.isEmpty() ? why : QFile::decodeName(place) + QStringLiteral(": ") + why;
        return false;
    }

    static bool copyLink(int fd, const QByteArray &name, const QByteArray &to)
    {
        // readlinkat() cuts a long target silently and adds no end mark. A length equal to the
        // buffer may therefore be a cut one: a target of 256 bytes fills the first buffer and is
        // read again with 512.
        QByteArray target(256, Qt::Uninitialized);
        for (;;) {
            const ssize_t length = ::readlinkat(fd, name.constData(), target.data(), size_t(target.size()));
            if (length < 0)
                return false;
            if (length < target.size()) {
                target.truncate(int(length));
                break;
            }
            target.resize(target.size() * 2);
        }
        return ::symlink(target.constData(), to.constData()) == 0;
    }

    bool copyFolder(int fd, const QByteArray &name, const QByteArray &inside, const struct stat &status,
                    const QByteArray &to)
    {
        // Private while it fills; its own mode once it holds all.
        if (::mkdir(to.constData(), 0700) != 0)
            return failed(inside, errno);
        tell(m_made, AT_FDCWD, to.constData());
        const int inner = openFolder(fd, name.constData());
        if (inner < 0)
            return failed(inside, errno);
        const bool copied = copyInto(inner, inside, QFile::decodeName(to));
        ::close(inner);
        if (copied) {
            // Set after filling, because every entry made inside changes the folder's modification
            // time.
            const struct timespec times[2] = {status.st_atim, status.st_mtim};
            ::utimensat(AT_FDCWD, to.constData(), times, AT_SYMLINK_NOFOLLOW);
            ::chmod(to.constData(), status.st_mode & 0777);
        }
        return copied;
    }

    bool copyFile(int fd, const QByteArray &name, const QByteArray &inside, qint64 size, const QByteArray &to)
    {
        const int file = ::openat(fd, name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (file < 0)
            return failed(inside, errno);
        // Progress counts over the whole tree: with 100 bytes done before, 20 written of this file
        // report 120.
        const qint64 before = m_done;
        const FileCopier::Result copied =
            FileCopier::copyNew(
                file, QFile::decodeName(to), m_cancel,
                [this, before](qint64 written, qint64) {
                    if (m_progress)
                        m_progress(before + written);
                },
                m_made);
        ::close(file);
        // Advances by the size found when the entry was examined, the same measure sizeOf() adds
        // up.
        m_done = before + size;
        if (copied.ok)
            return true;
        // Asked before the error is used: a stopped copy is reported as cancelled, without an
        // error text.
        if (m_cancel.load()) {
            result.cancelled = true;
            return false;
        }
        return failedWith(inside, copied.error);
    }

    const std::atomic<bool> &m_cancel;
    const FolderCopy::Progress &m_progress;
    const FolderCopy::Made &m_made;
    qint64 m_done = 0;
};

} // namespace

qint64 FolderCopy::sizeOf(const QString &folder)
{
    const int fd = openFolder(AT_FDCWD, QFile::encodeName(folder).constData());
    if (fd < 0)
        return 0;
    const qint64 total = sizeAt(fd);
    ::close(fd);
    return total;
}

FolderCopy::Result FolderCopy::copy(const QString &source, const QString &target, const std::atomic<bool> &cancel,
                                    const Progress &progress, const Made &made)
{
    Walk walk(cancel, progress, made);
    const int fd = openFolder(AT_FDCWD, QFile::encodeName(source).constData());
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0) {
        walk.result.error = FileErrorText::forErrno(errno);
        if (fd >= 0)
            ::close(fd);
        return walk.result;
    }
    // Taken before the folder is listed, as reading it may change its access time.
    walk.result.mode = status.st_mode & 0777;
    walk.result.times[0] = status.st_atim;
    walk.result.times[1] = status.st_mtim;
    walk.result.ok = walk.copyInto(fd, QByteArray(), target);
    ::close(fd);
    return walk.result;
}

// A result whose source could not be opened still holds its defaults: the times are then left
// alone and the mode becomes 0700.
void FolderCopy::keepAttributes(const QString &target, const Result &copied)
{
    const QByteArray path = QFile::encodeName(target);
    ::utimensat(AT_FDCWD, path.constData(), copied.times, AT_SYMLINK_NOFOLLOW);
    ::chmod(path.constData(), copied.mode);
}

namespace {

// Empty on failure or when the target fills the buffer; isCopy() takes empty as no match, so the
// source link stays.
QByteArray linkAt(int fd, const char *name)
{
    QByteArray target(4096, Qt::Uninitialized);
    const ssize_t length = ::readlinkat(fd, name, target.data(), size_t(target.size()));
    return length < 0 || length >= target.size() ? QByteArray() : target.left(int(length));
}

// Whether what copyFd holds under name is a copy of what sourceFd holds.
bool isCopy(int sourceFd, int copyFd, const char *name, const struct stat &source)
{
    struct stat copy {};
    if (::fstatat(copyFd, name, &copy, AT_SYMLINK_NOFOLLOW) != 0 || (copy.st_mode & S_IFMT) != (source.st_mode & S_IFMT))
        return false;
    // The contents are not compared. Times must agree to the nanosecond, so a copy on a disk with
    // coarser times does not match and the source file stays.
    if (S_ISREG(source.st_mode))
        return copy.st_size == source.st_size && copy.st_mtim.tv_sec == source.st_mtim.tv_sec
               && copy.st_mtim.tv_nsec == source.st_mtim.tv_nsec;
    if (S_ISLNK(source.st_mode)) {
        const QByteArray link = linkAt(sourceFd, name);
        return !link.isEmpty() && link == linkAt(copyFd, name);
    }
    return false;
}

// Goes on past an entry that must stay and removes the others; true only if every listed entry
// went.
bool removeCopiedAt(int sourceFd, int copyFd)
{
    QList<QByteArray> names;
    if (namesIn(sourceFd, &names) != 0)
        return false;
    bool gone = true;
    for (const QByteArray &name : names) {
        struct stat status {};
        if (::fstatat(sourceFd, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            gone = false;
            continue;
        }
        if (!S_ISDIR(status.st_mode)) {
            // The earlier outcome stands last: placed first, one entry kept would stop the removal
            // of all that follow.
            gone = isCopy(sourceFd, copyFd, name.constData(), status)
                   && ::unlinkat(sourceFd, name.constData(), 0) == 0 && gone;
            continue;
        }
        const int inner = openFolder(sourceFd, name.constData());
        const int innerCopy = openFolder(copyFd, name.constData());
        // A folder with no counterpart in the copy is not entered and keeps all it holds.
        const bool emptied = inner >= 0 && innerCopy >= 0 && removeCopiedAt(inner, innerCopy);
        if (inner >= 0)
            ::close(inner);
        if (innerCopy >= 0)
            ::close(innerCopy);
        // AT_REMOVEDIR refuses a folder that is not empty, so an entry added since the listing
        // keeps it in place.
        gone = emptied && ::unlinkat(sourceFd, name.constData(), AT_REMOVEDIR) == 0 && gone;
    }
    return gone;
}

} // namespace

bool FolderCopy::removeCopied(const QString &source, const QString &target)
{
    const QByteArray path = QFile::encodeName(source);
    const int fd = openFolder(AT_FDCWD, path.constData());
    const int copyFd = openFolder(AT_FDCWD, QFile::encodeName(target).constData());
    const bool emptied = fd >= 0 && copyFd >= 0 && removeCopiedAt(fd, copyFd);
    if (fd >= 0)
        ::close(fd);
    if (copyFd >= 0)
        ::close(copyFd);
    return emptied && ::rmdir(path.constData()) == 0;
}
