#include "library/FilePaste.h"

#include "library/FileCopier.h"
#include "platform/FileErrorText.h"
#include "platform/FilePlacement.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/stat.h>

namespace {

// Enough for any folder a user keeps; a folder full of copies ends the paste with a reason.
constexpr int maxAttempts = 10000;

bool isFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

qint64 sizeOf(const QString &path)
{
    if (path.isEmpty())
        return 0;
    if (!isFolder(path))
        return QFileInfo(path).size();
    qint64 total = 0;
    QDirIterator files(path, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        total += files.fileInfo().size();
    }
    return total;
}

} // namespace

FilePaste::FilePaste(QList<Entry> entries, QString folder, bool move)
    : m_entries(std::move(entries))
    , m_folder(std::move(folder))
    , m_move(move)
{
}

QString FilePaste::pasteName(const QString &name, int attempt)
{
    if (attempt == 0)
        return name;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? name : name.left(dot);
    const QString suffix = dot < 0 ? QString() : name.mid(dot);
    if (attempt == 1)
        return base + QStringLiteral(" - Copy") + suffix;
    return base + QStringLiteral(" - Copy (") + QString::number(attempt) + QLatin1Char(')') + suffix;
}

bool FilePaste::takesComment(const QString &name)
{
    return QFileInfo(name).suffix().contains(QLatin1String("jpg"));
}

bool FilePaste::present(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString FilePaste::baseOf(const QString &name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString FilePaste::sideFileOf(const QString &path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return (dot > slash ? path.left(dot) : path) + QStringLiteral(".txt");
}

// Moves `from` (and `fromSide`) to the first free name; the name taken, or empty with *failure.
QString FilePaste::place(const QString &from, const QString &fromSide, const QString &name, QString *failure) const
{
    const bool comment = takesComment(name);
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        const QString target = pasteName(name, attempt);
        const QString sideTarget = m_folder + baseOf(target) + QStringLiteral(".txt");
        // A comment file already there would become this picture's comment.
        if (present(m_folder + target) || (comment && present(sideTarget)))
            continue;
        const FilePlacement::Result picture = FilePlacement::moveIfFree(from, m_folder + target);
        if (picture.outcome == FilePlacement::Outcome::Taken)
            continue;
        if (picture.outcome == FilePlacement::Outcome::Failed) {
            *failure = picture.error == EXDEV ? QString() : FileErrorText::forErrno(picture.error);
            return QString();
        }
        if (fromSide.isEmpty())
            return target;
        const FilePlacement::Result side = FilePlacement::moveIfFree(fromSide, sideTarget);
        if (side.outcome == FilePlacement::Outcome::Placed)
            return target;
        // The picture goes back where it came from; the pair tries the next name.
        if (FilePlacement::moveIfFree(m_folder + target, from).outcome != FilePlacement::Outcome::Placed) {
            *failure = tr("its comment file could not follow it; the picture is now named %1.").arg(target);
            return QString();
        }
        if (side.outcome == FilePlacement::Outcome::Failed) {
            *failure = side.error == EXDEV ? QString() : FileErrorText::forErrno(side.error);
            return QString();
        }
    }
    *failure = tr("no free name was found for it in the folder.");
    return QString();
}

FilePaste::Report FilePaste::run(const std::atomic<bool> &cancel, const Progress &progress) const
{
    Report report;
    qint64 total = 0;
    for (const Entry &entry : m_entries)
        total += sizeOf(entry.path) + sizeOf(entry.side);
    qint64 done = 0;
    for (const Entry &entry : m_entries) {
        if (cancel.load()) {
            report.cancelled = true;
            break;
        }
        const QString name = QFileInfo(QDir::cleanPath(entry.path)).fileName();
        if (!present(entry.path)) {
            report.gone << name;
            continue;
        }
        if (isFolder(entry.path)) {
            // A folder pasted into itself would copy its own copy without end.
            const QString from = QFileInfo(entry.path).canonicalFilePath() + QLatin1Char('/');
            if ((QFileInfo(m_folder).canonicalFilePath() + QLatin1Char('/')).startsWith(from)) {
                report.failures << tr("%1 could not be pasted: %2").arg(name, tr("a folder cannot be pasted into itself."));
                continue;
            }
            const QString taken = copyFolder(entry.path, name, cancel, progress, done, total, report);
            if (!taken.isEmpty())
                report.pasted << taken;
            // A cut folder is copied, never removed with all it holds: the user is told it stays.
            if (!taken.isEmpty() && m_move)
                report.failures << tr("%1 was copied but could not be removed from its folder.").arg(name);
            if (report.cancelled)
                break;
            continue;
        }
        const QString side = !entry.side.isEmpty() && present(entry.side) ? entry.side : QString();
        const qint64 bytes = sizeOf(entry.path) + sizeOf(side);
        QString failure;
        if (m_move) {
            // Within one file system the file itself moves, at once.
            const QString taken = place(entry.path, side, name, &failure);
            if (!taken.isEmpty()) {
                report.pasted << taken;
                done += bytes;
                if (progress)
                    progress(done, total);
                continue;
            }
            if (!failure.isEmpty()) {
                report.failures << tr("%1 could not be pasted: %2").arg(name, failure);
                continue;
            }
        }
        // The copies are made whole in a private folder beside the names they take.
        QTemporaryDir staging(m_folder + QStringLiteral(".paste-XXXXXX"));
        if (!staging.isValid()) {
            report.failures << tr("%1 could not be pasted: %2").arg(name, FileErrorText::forSystemText(staging.errorString()));
            continue;
        }
        const QString copy = staging.filePath(name);
        const QString sideCopy = side.isEmpty() ? QString() : staging.filePath(QFileInfo(side).fileName());
        qint64 before = 0;
        const auto relay = [&](qint64 written, qint64) {
            if (progress)
                progress(done + before + written, total);
        };
        FileCopier::Result copied = FileCopier::copy(entry.path, copy, cancel, relay);
        if (copied.ok && !side.isEmpty()) {
            before = sizeOf(entry.path);
            copied = FileCopier::copy(side, sideCopy, cancel, relay);
        }
        done += bytes;
        if (!copied.ok) {
            if (cancel.load()) {
                report.cancelled = true;
                break;
            }
            report.failures << tr("%1 could not be pasted: %2").arg(name, copied.error);
            continue;
        }
        const QString taken = place(copy, sideCopy, name, &failure);
        if (taken.isEmpty()) {
            report.failures << tr("%1 could not be pasted: %2")
                                   .arg(name, failure.isEmpty() ? FileErrorText::forErrno(EXDEV) : failure);
            continue;
        }
        report.pasted << taken;
        if (m_move && (!QFile::remove(entry.path) || (!side.isEmpty() && !QFile::remove(side))))
            report.failures << tr("%1 was copied but could not be removed from its folder.").arg(name);
    }
    return report;
}

// A folder is copied into a new folder of its own name, or the next free one:
// making a folder never takes over one that exists. A cancelled or failed
// copy removes what it made.
QString FilePaste::copyFolder(const QString &source, const QString &name, const std::atomic<bool> &cancel,
                              const Progress &progress, qint64 &done, qint64 total, Report &report) const
{
    QString target;
    for (int attempt = 0; attempt < maxAttempts && target.isEmpty(); ++attempt) {
        const QString candidate = pasteName(name, attempt);
        if (::mkdir(QFile::encodeName(m_folder + candidate).constData(), 0777) == 0)
            target = candidate;
        else if (errno != EEXIST) {
            report.failures << tr("%1 could not be pasted: %2").arg(name, FileErrorText::forErrno(errno));
            return QString();
        }
    }
    if (target.isEmpty()) {
        report.failures << tr("%1 could not be pasted: %2").arg(name, tr("no free name was found for it in the folder."));
        return QString();
    }
    const QDir from(source);
    const QString root = m_folder + target + QLatin1Char('/');
    QString failure;
    QDirIterator entries(source, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (failure.isEmpty() && entries.hasNext()) {
        entries.next();
        const QFileInfo info = entries.fileInfo();
        const QString path = root + from.relativeFilePath(info.filePath());
        if (info.isSymLink()) {
            if (!QFile::link(info.symLinkTarget(), path))
                failure = tr("the link %1 could not be copied.").arg(from.relativeFilePath(info.filePath()));
        } else if (info.isDir()) {
            if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0)
                failure = FileErrorText::forErrno(errno);
        } else if (!info.isFile()) {
            // A pipe or a device is no file to copy: opening one could wait for ever.
            continue;
        } else {
            const qint64 before = done;
            const FileCopier::Result copied = FileCopier::copy(info.filePath(), path, cancel, [&](qint64 written, qint64) {
                if (progress)
                    progress(before + written, total);
            });
            done += info.size();
            if (!copied.ok)
                failure = cancel.load() ? QStringLiteral("-") : copied.error;
        }
    }
    if (failure.isEmpty() && cancel.load())
        failure = QStringLiteral("-");
    if (failure.isEmpty())
        return target;
    QDir(root).removeRecursively();
    if (cancel.load())
        report.cancelled = true;
    else
        report.failures << tr("%1 could not be pasted: %2").arg(name, failure);
    return QString();
}
