#include "platform/StagingFolder.h"

#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QSet>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char prefix[] = ".brelvanta-paste-";
constexpr int prefixBytes = int(sizeof(prefix)) - 1;
constexpr int randomBytes = 6;
constexpr char mark[] = ".brelvanta-staging";
constexpr char markHeader[] = "brelvanta-staging 1";
// A mark lists one short line an entry made; a paste of millions of files stays far below.
constexpr qint64 maxMarkBytes = qint64(1) << 30;

QByteArray folderBytes(const QString &folder)
{
    QByteArray bytes = QFile::encodeName(folder);
    while (bytes.size() > 1 && bytes.endsWith('/'))
        bytes.chop(1);
    return bytes.isEmpty() ? QByteArray(".") : bytes;
}

// mkdtemp's letters after the prefix, whatever the locale calls a letter.
bool isStagingName(const QByteArray &name)
{
    if (name.size() != prefixBytes + randomBytes || !name.startsWith(prefix))
        return false;
    for (int i = prefixBytes; i < name.size(); ++i) {
        const char c = name.at(i);
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    }
    return true;
}

// What tells an entry from any other: its inode, and its birth where the
// file system keeps one, so that an inode freed and given to a later file
// is not taken for the one made.
QByteArray identity(int dirFd, const char *name, int flags)
{
    struct statx status {};
    if (::statx(dirFd, name, flags | AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_BTIME, &status) != 0)
        return QByteArray();
    QByteArray line = QByteArray::number(quint64(status.stx_ino));
    if (status.stx_mask & STATX_BTIME)
        line += ' ' + QByteArray::number(qint64(status.stx_btime.tv_sec)) + '.'
                + QByteArray::number(quint32(status.stx_btime.tv_nsec));
    return line;
}

QByteArray header(const struct stat &folder)
{
    return QByteArray(markHeader) + ' ' + StagingFolder::runToken() + ' ' + QByteArray::number(quint64(folder.st_dev))
           + ' ' + QByteArray::number(quint64(folder.st_ino)) + ' ' + QByteArray::number(quint64(folder.st_uid));
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// The entries a staging folder's mark lists, when the mark is the
// program's own and names this very folder (open as fd); else false.
bool readMark(int fd, const struct stat &folder, QSet<QByteArray> *made)
{
    const int markFd = ::openat(fd, mark, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (markFd < 0)
        return false;
    struct stat status {};
    QByteArray bytes;
    if (::fstat(markFd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid()
        && status.st_nlink == 1 && status.st_size <= maxMarkBytes) {
        QFile file;
        // What it holds, not the bound: a read of the bound takes that much memory first.
        if (file.open(markFd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
            bytes = file.read(status.st_size);
    }
    ::close(markFd);
    const QList<QByteArray> lines = bytes.split('\n');
    const QList<QByteArray> fields = lines.first().split(' ');
    // The run token may be any run's; the folder it names must be this one.
    if (fields.size() != 6 || fields.at(0) + ' ' + fields.at(1) != markHeader
        || fields.at(3) != QByteArray::number(quint64(folder.st_dev))
        || fields.at(4) != QByteArray::number(quint64(folder.st_ino))
        || fields.at(5) != QByteArray::number(quint64(folder.st_uid)))
        return false;
    for (int i = 1; i < lines.size(); ++i) {
        if (!lines.at(i).isEmpty())
            made->insert(lines.at(i));
    }
    return true;
}

// Removes, inside the folder open as fd, what `made` lists, folders with
// what they hold; what it does not list stays, and so do the folders above
// it. True when nothing was left.
bool removeListed(int fd, const QSet<QByteArray> &made, const std::atomic<bool> *stop)
{
    const int listed = ::dup(fd);
    DIR *dir = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!dir) {
        if (listed >= 0)
            ::close(listed);
        return false;
    }
    QList<QByteArray> names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != ".." && name != mark)
            names << name;
    }
    ::closedir(dir);
    bool empty = true;
    for (const QByteArray &name : names) {
        if (stop && stop->load())
            return false;
        if (!made.contains(identity(fd, name.constData(), 0))) {
            empty = false;
            continue;
        }
        struct stat status {};
        if (::fstatat(fd, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (!S_ISDIR(status.st_mode)) {
            empty = (::unlinkat(fd, name.constData(), 0) == 0 || errno == ENOENT) && empty;
            continue;
        }
        const int inner = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (inner < 0) {
            empty = false;
            continue;
        }
        // A copied folder may have been given its source's mode: no writing in it.
        if ((status.st_mode & 0700) != 0700)
            ::fchmod(inner, (status.st_mode & 07777) | 0700);
        const bool innerEmpty = removeListed(inner, made, stop);
        ::close(inner);
        empty = innerEmpty && ::unlinkat(fd, name.constData(), AT_REMOVEDIR) == 0 && empty;
    }
    return empty;
}

// Removes what was made in the staging folder open as fd (named `name` in
// the folder open as parentFd), and the folder once nothing else is left.
void removeProven(int parentFd, const QByteArray &name, int fd, const std::atomic<bool> *stop)
{
    struct stat folder {};
    QSet<QByteArray> made;
    if (::fstat(fd, &folder) != 0 || !readMark(fd, folder, &made))
        return;
    if (!removeListed(fd, made, stop))
        return;
    ::unlinkat(fd, mark, 0);
    // Fails, keeping the folder, when a file was put there meanwhile.
    ::unlinkat(parentFd, name.constData(), AT_REMOVEDIR);
}

} // namespace

QByteArray StagingFolder::markName()
{
    return QByteArray(mark);
}

QByteArray StagingFolder::runToken()
{
    static const QByteArray token = [] {
        quint32 words[4];
        QRandomGenerator::system()->fillRange(words);
        return QByteArray(reinterpret_cast<const char *>(words), sizeof(words)).toHex();
    }();
    return token;
}

StagingFolder::StagingFolder(const QString &folder)
{
    const QByteArray base = folderBytes(folder);
    // Another copy's removal of leftovers may take a fresh folder for one
    // before it is locked: then another is made.
    for (int attempt = 0; attempt < 8 && m_fd < 0; ++attempt) {
        QByteArray path = base + '/' + prefix + QByteArray(randomBytes, 'X');
        if (!::mkdtemp(path.data())) {
            m_error = errno;
            return;
        }
        const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            m_error = errno;
            continue;
        }
        struct stat status {};
        const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        // Where the file system keeps no locks, the fresh folder is ours all the same.
        const bool noLocks = !locked && errno != EWOULDBLOCK;
        if (!(locked || noLocks) || ::fstat(fd, &status) != 0 || status.st_nlink == 0) {
            ::close(fd);
            m_error = EBUSY;
            continue;
        }
        const int markFd = ::openat(fd, mark, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_APPEND | O_CLOEXEC, 0600);
        if (markFd < 0 || !writeAll(markFd, header(status) + '\n')) {
            m_error = markFd < 0 ? errno : EIO;
            if (markFd >= 0)
                ::close(markFd);
            ::unlinkat(fd, mark, 0);
            ::rmdir(path.constData());
            ::close(fd);
            return;
        }
        m_fd = fd;
        m_markFd = markFd;
        m_path = QFile::decodeName(path);
    }
}

StagingFolder::~StagingFolder()
{
    if (m_fd < 0)
        return;
    ::close(m_markFd);
    // Removed while locked: no removal of leftovers takes part in it.
    const QByteArray bytes = QFile::encodeName(m_path);
    const int slash = bytes.lastIndexOf('/');
    const int parentFd = ::open(slash <= 0 ? "/" : bytes.left(slash).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd >= 0) {
        removeProven(parentFd, bytes.mid(slash + 1), m_fd, nullptr);
        ::close(parentFd);
    }
    ::close(m_fd);
}

bool StagingFolder::record(int fd) const
{
    if (m_markFd < 0)
        return false;
    const QByteArray line = identity(fd, "", AT_EMPTY_PATH);
    // One write a line: appended whole, whatever ends the program.
    return !line.isEmpty() && writeAll(m_markFd, line + '\n');
}

void StagingFolder::removeMade(const QString &name) const
{
    if (m_fd < 0)
        return;
    struct stat folder {};
    QSet<QByteArray> made;
    if (::fstat(m_fd, &folder) != 0 || !readMark(m_fd, folder, &made))
        return;
    const QByteArray bytes = QFile::encodeName(name);
    if (!made.contains(identity(m_fd, bytes.constData(), 0)))
        return;
    struct stat status {};
    if (::fstatat(m_fd, bytes.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return;
    if (!S_ISDIR(status.st_mode)) {
        ::unlinkat(m_fd, bytes.constData(), 0);
        return;
    }
    const int inner = ::openat(m_fd, bytes.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (inner < 0)
        return;
    if ((status.st_mode & 0700) != 0700)
        ::fchmod(inner, (status.st_mode & 07777) | 0700);
    const bool empty = removeListed(inner, made, nullptr);
    ::close(inner);
    if (empty)
        ::unlinkat(m_fd, bytes.constData(), AT_REMOVEDIR);
}

void StagingFolder::removeLeftovers(const QString &folder, const std::atomic<bool> *stop)
{
    DIR *dir = ::opendir(folderBytes(folder).constData());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    QList<QByteArray> candidates;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (isStagingName(name))
            candidates << name;
    }
    for (const QByteArray &name : candidates) {
        if (stop && stop->load())
            break;
        const int fd = ::openat(dirFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status {};
        // Only the user's own, also for root: never another user's folder.
        // Held while it goes: a copy that finds it locked makes another.
        if (::fstat(fd, &status) == 0 && status.st_uid == ::geteuid() && (status.st_mode & 07777) == 0700
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            removeProven(dirFd, name, fd, stop);
        ::close(fd);
    }
    ::closedir(dir);
}
