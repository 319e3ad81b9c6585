#include "platform/FileSaver.h"

#include "platform/FileErrorText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

FileSaver::Disk systemDisk;
FileSaver::Disk *currentDisk = &systemDisk;

// The rename is kept only once the folder's entry is on the disk too.
void syncFolder(const QString &path)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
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

FileSaver::Disk *FileSaver::setDisk(Disk *disk)
{
    Disk *previous = currentDisk == &systemDisk ? nullptr : currentDisk;
    currentDisk = disk ? disk : &systemDisk;
    return previous;
}

FileSaver::FileSaver(const QString &path)
    : m_file(path)
    , m_path(path)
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

QString FileSaver::refusal(const QString &path)
{
    const QFileInfo info(path);
    // The permission bits, not access(2): an administrator may write anything,
    // but a file marked read-only is still not to be replaced.
    const QFile::Permissions writable = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (info.exists() && info.isFile() && (!info.isWritable() || !(info.permissions() & writable)))
        return tr("the file is read-only. Save it under another name, or allow changes to it first.");
    return QString();
}

void FileSaver::failWith(const QString &why)
{
    if (m_reason.isEmpty())
        m_reason = why + QLatin1Char(' ') + outcome(m_existed);
    if (m_open) {
        m_file.cancelWriting();
        m_open = false;
    }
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
    const QString refused = refusal(m_path);
    if (!refused.isEmpty()) {
        m_error = EROFS;
        failWith(refused);
        return false;
    }
    // Unbuffered: every byte passes write() here, where its failure is seen.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        failWith(FileErrorText::of(m_file));
        return false;
    }
    m_open = true;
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
    const int error = writeAll(m_file.handle(), data, size);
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

bool FileSaver::commit()
{
    if (!m_open)
        return false;
    // A disk that cannot keep the bytes may say so only here.
    if (!currentDisk->sync(m_file.handle())) {
        fail(errno);
        return false;
    }
    m_open = false;
    if (!m_file.commit()) {
        failWith(FileErrorText::of(m_file));
        return false;
    }
    syncFolder(m_path);
    return true;
}

void FileSaver::cancel()
{
    if (m_open) {
        m_file.cancelWriting();
        m_open = false;
    }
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

bool FileSaver::commitBuilt(const QString &built, const QString &path, QString *reason)
{
    const bool existed = QFileInfo::exists(path);
    const auto fail = [&](const QString &why) {
        QFile::remove(built);
        if (reason)
            *reason = why + QLatin1Char(' ') + outcome(existed);
        return false;
    };
    const QString refused = refusal(path);
    if (!refused.isEmpty())
        return fail(refused);
    const int fd = ::open(QFile::encodeName(built).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return fail(FileErrorText::forErrno(errno));
    // The library's temporary file is private; the file it becomes is not.
    if (existed) {
        QFile::setPermissions(built, QFileInfo(path).permissions());
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    const bool synced = currentDisk->sync(fd);
    const int syncError = errno;
    ::close(fd);
    if (!synced)
        return fail(FileErrorText::forErrno(syncError));
    if (::rename(QFile::encodeName(built).constData(), QFile::encodeName(path).constData()) != 0)
        return fail(FileErrorText::forErrno(errno));
    syncFolder(path);
    return true;
}

QString FileSaver::shortFileReason(const QString &path)
{
    struct statvfs disk {};
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    // A few blocks may be left over that the last write could not use.
    if (::statvfs(folder.constData(), &disk) == 0 && qint64(disk.f_bavail) * qint64(disk.f_frsize) < 256 * 1024)
        return FileErrorText::forErrno(ENOSPC);
    return tr("the file could not be written whole.");
}
