#include "platform/FileSaver.h"

#include "platform/DiskWaiter.h"
#include "platform/FileErrorText.h"
#include "platform/UnsavedTemporaries.h"
#include "platform/FilePlacement.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

FileSaver::Disk systemDisk;
FileSaver::Disk *currentDisk = &systemDisk;

// What a temporary name adds to the file's name. Leftovers are removed by
// this mark alone, so it is one no user's file carries: six letters and a
// "~" after a file's name are any editor's backup.
constexpr char temporaryMark[] = ".brelvanta-unsaved-XXXXXX~";
constexpr int temporaryMarkBytes = int(sizeof(temporaryMark)) - 1;
// Where the random letters stand in the mark, and how many.
constexpr int randomOffset = temporaryMarkBytes - 7;
constexpr int randomBytes = 6;

// Whether a name is the stem's temporary name, its random letters filled in.
bool isTemporaryOf(const QByteArray &name, const QByteArray &stem)
{
    if (name.size() != stem.size() + temporaryMarkBytes || !name.startsWith(stem))
        return false;
    const char *mark = name.constData() + stem.size();
    for (int i = 0; i < temporaryMarkBytes; ++i) {
        const bool random = i >= randomOffset && i < randomOffset + randomBytes;
        const char c = mark[i];
        // mkstemp's letters, whatever the locale calls a letter.
        const bool letter = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (random ? !letter : c != temporaryMark[i])
            return false;
    }
    return true;
}

// The rename is kept only once the folder's entry is on the disk too.
void syncFolder(const QString &path)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    // A stop leaves the rest to the helper: the file has its name already.
    DiskWaiter::syncHere(fd);
    ::close(fd);
}

// Read, not set and set back: umask(2) changes it for every thread meanwhile.
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = status.readAll().split('\n');
        for (const QByteArray &line : lines) {
            if (line.startsWith("Umask:"))
                return mode_t(line.mid(6).trimmed().toUInt(nullptr, 8));
        }
    }
    return 022;
}

// The temporary files of a name that a killed write left: carrying the
// mark, regular, the user's own, and locked by no write still running.
// Names of the shorter mark earlier versions used ("<name>.XXXXXX~") stay:
// they cannot be told from a user's backups.
void removeLeftovers(const QByteArray &folder, const QByteArray &stem)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!isTemporaryOf(name, stem))
            continue;
        const int fd = ::openat(dirFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (info.st_uid == ::geteuid() || ::geteuid() == 0)
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dirFd, name.constData(), 0);
        ::close(fd);
    }
    ::closedir(dir);
}

} // namespace

qint64 FileSaver::Disk::write(int fd, const char *data, qint64 size)
{
    return qint64(::write(fd, data, size_t(size)));
}

bool FileSaver::Disk::sync(int fd)
{
    return ::fsync(fd) == 0;
}

bool FileSaver::Disk::syncRange(int fd, qint64 offset, qint64 length, unsigned int flags)
{
    return ::sync_file_range(fd, off64_t(offset), off64_t(length), flags) == 0;
}

FileSaver::Disk *FileSaver::setDisk(Disk *disk)
{
    Disk *previous = currentDisk == &systemDisk ? nullptr : currentDisk;
    currentDisk = disk ? disk : &systemDisk;
    return previous;
}

FileSaver::Disk *FileSaver::disk()
{
    return currentDisk;
}

FileSaver::FileSaver(const QString &path)
    : m_path(path)
{
}

FileSaver::~FileSaver()
{
    cancel();
}

QString FileSaver::outcome(bool existed)
{
    return existed ? tr("The file as it was is unchanged.") : tr("No part of it was left on the disk.");
}

QString FileSaver::readOnlyRefusal(const QString &path)
{
    const QFileInfo info(path);
    // The permission bits, not access(2): an administrator may write anything,
    // but a file marked read-only is still not to be replaced.
    const QFile::Permissions writable = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (info.exists() && info.isFile() && (!info.isWritable() || !(info.permissions() & writable)))
        return tr("the file is read-only. Save it under another name, or allow changes to it first.");
    return QString();
}

QString FileSaver::refusal(const QString &path)
{
    const QString readOnly = readOnlyRefusal(path);
    if (!readOnly.isEmpty())
        return readOnly;
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink > 1)
        return tr("the file has other names (hard links), which would keep its old content if it were replaced. "
                  "Save it under another name.");
    return QString();
}

QString FileSaver::target(const QString &path)
{
    QFileInfo info(path);
    // As the system follows links, at most 40 of them.
    for (int hops = 0; hops < 40 && info.isSymLink(); ++hops)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

QByteArray FileSaver::temporaryName(const QByteArray &name, long nameMax)
{
    int keep = int(qMin<qint64>(name.size(), qMax<qint64>(1, nameMax - temporaryMarkBytes)));
    // Cut before a character, not inside its UTF-8 bytes.
    while (keep > 1 && keep < name.size() && (uchar(name.at(keep)) & 0xC0) == 0x80)
        --keep;
    return name.left(keep) + temporaryMark;
}

QString FileSaver::keepAttributes(int fd, const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        ::fchmod(fd, 0666 & ~currentUmask());
        return QString();
    }
    // The owner first: a change of owner clears set-ID bits the mode then gives back.
    // Where the user may not give the file its owner, its group may still be theirs.
    // A disk that keeps no owners (a FAT stick) gives every file the same
    // group: only a group that would change is a loss.
    struct stat made {};
    if (::fchown(fd, status.st_uid, status.st_gid) != 0 && ::fchown(fd, uid_t(-1), status.st_gid) != 0
        && ::fstat(fd, &made) == 0 && made.st_gid != status.st_gid)
        return tr("the file belongs to a group you are not a member of, which would lose its rights to it if it "
                  "were replaced. Save it under another name.");
    ::fchmod(fd, status.st_mode & 07777);
    return QString();
}

void FileSaver::removeTemporary()
{
    if (m_fd >= 0) {
        ::unlink(m_temporary.constData());
        ::close(m_fd);
    }
    m_fd = -1;
    m_temporary.clear();
    m_open = false;
}

void FileSaver::failWith(const QString &why)
{
    if (m_reason.isEmpty())
        m_reason = why + QLatin1Char(' ') + outcome(m_existed);
    removeTemporary();
}

void FileSaver::fail(int error)
{
    if (m_error == 0)
        m_error = error;
    failWith(FileErrorText::forErrno(error));
}

bool FileSaver::open()
{
    m_existed = QFileInfo::exists(m_path);
    m_target = target(m_path);
    const QString refused = refusal(m_target);
    if (!refused.isEmpty()) {
        m_error = EROFS;
        failWith(refused);
        return false;
    }
    const QByteArray target = QFile::encodeName(m_target);
    const int slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
    long nameMax = ::pathconf(folder.constData(), _PC_NAME_MAX);
    if (nameMax <= temporaryMarkBytes)
        nameMax = 255;
    const QByteArray name = temporaryName(target.mid(slash + 1), nameMax);
    removeLeftovers(folder, name.left(name.size() - temporaryMarkBytes));
    // A write of the same file elsewhere may take a fresh one for a leftover
    // before it is locked: then another is made.
    for (int attempt = 0; attempt < 8 && m_fd < 0; ++attempt) {
        QByteArray path = folder + '/' + name;
        const int fd = ::mkostemps(path.data(), 1, O_CLOEXEC);
        if (fd < 0) {
            fail(errno);
            return false;
        }
        struct stat status {};
        const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        // Where the file system keeps no locks, the fresh file is ours all the same.
        const bool noLocks = !locked && errno != EWOULDBLOCK;
        if ((locked || noLocks) && ::fstat(fd, &status) == 0 && status.st_nlink > 0) {
            m_fd = fd;
            m_temporary = path;
            // A killed run's leftover is removed by a later start only when recorded.
            UnsavedTemporaries::made(path, fd);
        } else {
            ::close(fd);
        }
    }
    if (m_fd < 0) {
        fail(EBUSY);
        return false;
    }
    m_open = true;
    const QString kept = keepAttributes(m_fd, m_target);
    if (!kept.isEmpty()) {
        failWith(kept);
        return false;
    }
    return true;
}

int FileSaver::writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const qint64 written = currentDisk->write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        // A short write is followed by one that says why; none is a full disk.
        if (written <= 0)
            return written < 0 ? errno : ENOSPC;
        data += written;
        size -= written;
    }
    return 0;
}

bool FileSaver::write(const char *data, qint64 size)
{
    if (!m_open)
        return false;
    const int error = writeAll(m_fd, data, size);
    if (error != 0) {
        fail(error);
        return false;
    }
    return true;
}

bool FileSaver::writeAndSync(int fd, const QByteArray &bytes, QString *reason)
{
    int error = writeAll(fd, bytes.constData(), bytes.size());
    if (error == 0 && !currentDisk->sync(fd))
        error = errno;
    if (error != 0 && reason)
        *reason = FileErrorText::forErrno(error);
    return error == 0;
}

bool FileSaver::writeUnsynced(int fd, const QByteArray &bytes, QString *reason)
{
    const int error = writeAll(fd, bytes.constData(), bytes.size());
    if (error != 0 && reason)
        *reason = FileErrorText::forErrno(error);
    return error == 0;
}

bool FileSaver::writeBack(qint64 end)
{
    if (!m_open)
        return false;
    if (!m_writeBack)
        return true;
    bool kept = true;
    if (end > m_started) {
        kept = currentDisk->syncRange(m_fd, m_started, end - m_started, SYNC_FILE_RANGE_WRITE);
        if (kept)
            m_started = end;
    }
    // A few chunks stay on their way, so that the disk always has work.
    const qint64 settled = end - writeBackAhead;
    if (kept && settled > m_settled) {
        kept = m_wait ? m_wait(m_fd, m_settled, settled - m_settled)
                      : currentDisk->syncRange(m_fd, m_settled, settled - m_settled,
                                               SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE
                                                   | SYNC_FILE_RANGE_WAIT_AFTER);
        // What is on the disk leaves the memory: a large file would fill
        // it, and a file given up would keep its removal busy freeing it.
        if (kept)
            ::posix_fadvise(m_fd, off_t(m_settled), off_t(settled - m_settled), POSIX_FADV_DONTNEED);
        if (kept)
            m_settled = settled;
    }
    if (!kept && errno == ECANCELED)
        return false;
    if (!kept) {
        // A file system that offers no such steps leaves it all to the sync at the end.
        if (errno == EINVAL || errno == ESPIPE || errno == ENOSYS || errno == EOPNOTSUPP) {
            m_writeBack = false;
            return true;
        }
        fail(errno);
        return false;
    }
    return true;
}

bool FileSaver::sync()
{
    if (!m_open)
        return false;
    // A disk that cannot keep the bytes may say so only here.
    int error = 0;
    switch (DiskWaiter::syncOnRoute(m_fd, &error)) {
    case DiskWaiter::Outcome::Done:
        return true;
    case DiskWaiter::Outcome::Stopped:
        // The writer's own stop: it gives the file up as it does on any stop.
        return false;
    case DiskWaiter::Outcome::Failed:
        fail(error);
        return false;
    case DiskWaiter::Outcome::Unavailable:
        break;
    }
    if (!currentDisk->sync(m_fd)) {
        fail(errno);
        return false;
    }
    return true;
}

bool FileSaver::commit()
{
    return finish(true);
}

bool FileSaver::commitIfFree()
{
    return finish(false);
}

bool FileSaver::finish(bool replace)
{
    if (!sync())
        return false;
    if (replace) {
        if (::rename(m_temporary.constData(), QFile::encodeName(m_target).constData()) != 0) {
            fail(errno);
            return false;
        }
    } else {
        const FilePlacement::Result placed =
            FilePlacement::moveIfFree(QFile::decodeName(m_temporary), m_target);
        if (placed.outcome == FilePlacement::Outcome::Taken) {
            m_error = EEXIST;
            m_reason = tr("another program saved a file under this name meanwhile. That file was kept as it is, "
                          "and nothing of this one was left on the disk.");
            removeTemporary();
            return false;
        }
        if (placed.outcome == FilePlacement::Outcome::Failed) {
            fail(placed.error);
            return false;
        }
    }
    // Closed only now: the lock kept it from being taken for a leftover.
    ::close(m_fd);
    m_fd = -1;
    m_temporary.clear();
    m_open = false;
    syncFolder(m_target);
    return true;
}

void FileSaver::cancel()
{
    if (m_open)
        removeTemporary();
}

bool FileSaver::save(const QString &path, const QByteArray &bytes, QString *reason)
{
    FileSaver saver(path);
    if (saver.open() && saver.write(bytes) && saver.commit())
        return true;
    if (reason)
        *reason = saver.reason();
    return false;
}

qint64 FileSaver::freeBytesBeside(const QString &path)
{
    struct statvfs disk {};
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::statvfs(folder.constData(), &disk) != 0)
        return -1;
    return qint64(disk.f_bavail) * qint64(disk.f_frsize);
}

QString FileSaver::shortFileReason(const QString &path)
{
    // A few blocks may be left over that the last write could not use.
    const qint64 free = freeBytesBeside(path);
    if (free >= 0 && free < 256 * 1024)
        return FileErrorText::forErrno(ENOSPC);
    return tr("the file could not be written whole.");
}
