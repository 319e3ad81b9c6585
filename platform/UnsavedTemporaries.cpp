#include "platform/UnsavedTemporaries.h"

#include "platform/PlatformLog.h"
#include "platform/SettingsLocation.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What every temporary file's name carries (FileSaver's mark).
constexpr char temporaryMark[] = ".brelvanta-unsaved-";
constexpr char recordSuffix[] = ".run";

std::mutex recordMutex;
int recordFd = -1;
QByteArray recordPath;
QString recordIn;

// This run's record, made at its first temporary and locked for the run's life.
bool openRecord()
{
    const QString folder = UnsavedTemporaries::recordFolder();
    if (recordFd >= 0 && folder == recordIn)
        return true;
    // Another settings root (tests): the record there is a new one.
    if (recordFd >= 0) {
        ::close(recordFd);
        recordFd = -1;
    }
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    // One a remover of ended runs took for a leftover before it was locked is made again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QByteArray path = QFile::encodeName(folder) + '/' + QByteArray::number(qint64(::getpid())) + '-'
                                + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + recordSuffix;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        struct stat status {};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &status) == 0 && status.st_nlink > 0) {
            recordFd = fd;
            recordPath = path;
            recordIn = folder;
            return true;
        }
        ::close(fd);
    }
    return false;
}

// When the file was made, in nanoseconds; 0 where the file system does not
// keep it. An inode number is given again to the next file made.
qint64 birthOf(int fd)
{
    struct statx status {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_BTIME, &status) != 0 || !(status.stx_mask & STATX_BTIME))
        return 0;
    return qint64(status.stx_btime.tv_sec) * 1000000000 + status.stx_btime.tv_nsec;
}

bool hasMark(const QByteArray &path)
{
    const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
    return name.contains(temporaryMark) && name.endsWith('~');
}

// Removes the recorded file when it is the very one recorded and a leftover.
bool removeRecorded(const QByteArray &path, dev_t device, ino_t inode, qint64 birth)
{
    if (!path.startsWith('/') || !hasMark(path))
        return false;
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat opened {};
    struct stat named {};
    bool removed = false;
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_dev == device && opened.st_ino == inode
        && birthOf(fd) == birth && opened.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0
        // Still under that name: not renamed into a user's file meanwhile.
        && ::lstat(path.constData(), &named) == 0 && named.st_dev == device && named.st_ino == inode)
        removed = ::unlink(path.constData()) == 0;
    ::close(fd);
    return removed;
}

} // namespace

QString UnsavedTemporaries::recordFolder()
{
    const QString root = SettingsLocation::root();
    return root.isEmpty() ? QString() : root + QStringLiteral("/unsaved-temporaries");
}

void UnsavedTemporaries::made(const QByteArray &path, int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return;
    const QByteArray absolute = path.startsWith('/') ? path : QFile::encodeName(QDir::currentPath()) + '/' + path;
    const QByteArray line = QByteArray::number(quint64(status.st_dev)) + ' ' + QByteArray::number(quint64(status.st_ino))
                            + ' ' + QByteArray::number(birthOf(fd)) + ' ' + absolute.toHex() + '\n';
    std::lock_guard<std::mutex> lock(recordMutex);
    if (!openRecord())
        return;
    // One write: appended whole, or a line a later read skips.
    if (::write(recordFd, line.constData(), size_t(line.size())) != line.size())
        qCWarning(lcPlatform) << "UnsavedTemporaries: not recorded:" << path;
}

QStringList UnsavedTemporaries::removeLeftovers(const std::function<bool()> &stopped)
{
    QStringList removed;
    const QString folder = recordFolder();
    if (folder.isEmpty())
        return removed;
    const QStringList records =
        QDir(folder).entryList({QStringLiteral("*") + QLatin1String(recordSuffix)}, QDir::Files | QDir::Hidden);
    for (const QString &name : records) {
        if (stopped && stopped())
            break;
        const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + name);
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status {};
        // Locked: its run lives (this one among them).
        if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()
            || status.st_nlink == 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue;
        }
        QFile record;
        QByteArray text;
        if (record.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
            text = record.readAll();
        bool all = true;
        for (const QByteArray &line : text.split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() != 4)
                continue;
            if (stopped && stopped()) {
                all = false;
                break;
            }
            bool deviceOk = false;
            bool inodeOk = false;
            bool birthOk = false;
            const dev_t device = dev_t(fields.at(0).toULongLong(&deviceOk));
            const ino_t inode = ino_t(fields.at(1).toULongLong(&inodeOk));
            const qint64 birth = fields.at(2).toLongLong(&birthOk);
            const QByteArray temporary = QByteArray::fromHex(fields.at(3));
            if (deviceOk && inodeOk && birthOk && removeRecorded(temporary, device, inode, birth))
                removed << QFile::decodeName(temporary);
        }
        if (all)
            ::unlink(path.constData());
        ::close(fd);
    }
    if (!removed.isEmpty())
        qCInfo(lcPlatform) << "UnsavedTemporaries: removed what ended runs left:" << removed;
    return removed;
}

void UnsavedTemporaries::closeRecord()
{
    std::lock_guard<std::mutex> lock(recordMutex);
    if (recordFd < 0)
        return;
    ::unlink(recordPath.constData());
    ::close(recordFd);
    recordFd = -1;
    recordPath.clear();
}
