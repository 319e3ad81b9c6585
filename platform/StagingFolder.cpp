#include "platform/StagingFolder.h"

#include <QFile>
#include <QList>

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

bool removeAt(int parentFd, const QByteArray &name)
{
    struct stat status {};
    if (::fstatat(parentFd, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(status.st_mode))
        return ::unlinkat(parentFd, name.constData(), 0) == 0 || errno == ENOENT;
    const int fd = ::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    QList<QByteArray> names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray child(entry->d_name);
        if (child != "." && child != "..")
            names << child;
    }
    bool removed = true;
    for (const QByteArray &child : names)
        removed = removeAt(::dirfd(dir), child) && removed;
    ::closedir(dir);
    return ::unlinkat(parentFd, name.constData(), AT_REMOVEDIR) == 0 && removed;
}

} // namespace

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
        if ((locked || noLocks) && ::fstat(fd, &status) == 0 && status.st_nlink > 0) {
            m_fd = fd;
            m_path = QFile::decodeName(path);
        } else {
            ::close(fd);
            m_error = EBUSY;
        }
    }
}

StagingFolder::~StagingFolder()
{
    if (m_fd < 0)
        return;
    // Removed while locked: no removal of leftovers takes part in it.
    removeTree(m_path);
    ::close(m_fd);
}

bool StagingFolder::removeTree(const QString &path)
{
    const QByteArray bytes = QFile::encodeName(path);
    const int slash = bytes.lastIndexOf('/');
    const QByteArray parent = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : bytes.left(slash);
    const int fd = ::open(parent.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool removed = removeAt(fd, bytes.mid(slash + 1));
    ::close(fd);
    return removed;
}

void StagingFolder::removeLeftovers(const QString &folder)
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
        const int fd = ::openat(dirFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status {};
        // Held while it goes: a copy that finds it locked makes another.
        if (::fstat(fd, &status) == 0 && (status.st_uid == ::geteuid() || ::geteuid() == 0)
            && (status.st_mode & 07777) == 0700 && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            removeAt(dirFd, name);
        ::close(fd);
    }
    ::closedir(dir);
}
