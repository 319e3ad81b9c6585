#include "library/FilePaste.h"

#include "formats/PictureFile.h"
#include "library/FileCopier.h"
#include "library/FolderCopy.h"
#include "platform/DiskWaiter.h"
#include "platform/FileErrorText.h"
#include "platform/FilePlacement.h"
#include "platform/StagingFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVector>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

// Enough for any folder a user keeps; a folder full of copies ends the paste with a reason.
constexpr int maxAttempts = 10000;

// The folder's names are on the disk: a cut removes its source only then.
void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    DiskWaiter::syncHere(fd);
    ::close(fd);
}

bool isFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

qint64 sizeOf(const QString &path)
{
    if (path.isEmpty())
        return 0;
    return isFolder(path) ? FolderCopy::sizeOf(path) : QFileInfo(path).size();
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
    const QString suffix = QFileInfo(name).suffix().toLower();
    return suffix.contains(QLatin1String("jpg")) || suffix == QLatin1String("jpeg");
}

QStringList FilePaste::namesBeside(const QString &path)
{
    return QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QStringList FilePaste::sharers(const QString &path)
{
    return sharers(path, namesBeside(path));
}

QStringList FilePaste::sharers(const QString &path, const QStringList &beside)
{
    const QString own = QFileInfo(path).fileName();
    const QString base = baseOf(own);
    QStringList names;
    for (const QString &name : beside) {
        if (name != own && baseOf(name) == base && PictureFile::kindOf(name) == PictureFile::Picture)
            names << name;
    }
    return names;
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
    const bool comment = takesComment(name) && !isFolder(from);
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

// What one run of a paste shares between its entries.
struct FilePaste::Run
{
    const std::atomic<bool> &cancel;
    const Progress &progress;
    Report report;
    qint64 done = 0;
    qint64 total = 0;
    std::unique_ptr<StagingFolder> stagingFolder;

    void show(qint64 bytes) const
    {
        if (progress)
            progress(bytes, total);
    }

    // The run's staging folder, made when first needed; nullptr with the failure told.
    StagingFolder *staging(const QString &folder, const QString &name)
    {
        if (!stagingFolder)
            stagingFolder = std::make_unique<StagingFolder>(folder);
        if (stagingFolder->isValid())
            return stagingFolder.get();
        report.failures << tr("%1 could not be pasted: %2").arg(name, FileErrorText::forErrno(stagingFolder->error()));
        stagingFolder.reset();
        return nullptr;
    }

    // Enters each file the copy makes in the staging folder as the program's own.
    FileCopier::Made recorder() const
    {
        StagingFolder *folder = stagingFolder.get();
        return [folder](int fd) { folder->record(fd); };
    }
};

FilePaste::Report FilePaste::run(const std::atomic<bool> &cancel, const Progress &progress) const
{
    // What a paste killed before it ended left here goes first, as far as it is proven its own.
    StagingFolder::removeLeftovers(m_folder, &cancel);
    // Every sync of this paste waits for the disk where a stop is seen at once.
    const DiskWaiter::Route route(cancel);
    Run run{cancel, progress, {}, 0, 0, nullptr};
    // Measured once: a folder's size is a walk through all it holds.
    QVector<qint64> sizes;
    sizes.reserve(m_entries.size());
    for (const Entry &entry : m_entries) {
        sizes << sizeOf(entry.path) + sizeOf(entry.side);
        run.total += sizes.last();
    }
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry &entry = m_entries.at(i);
        if (cancel.load()) {
            run.report.cancelled = true;
            break;
        }
        const QString name = QFileInfo(QDir::cleanPath(entry.path)).fileName();
        if (!present(entry.path)) {
            run.report.gone << name;
            continue;
        }
        if (isFolder(entry.path))
            pasteFolder(entry.path, name, sizes.at(i), run);
        else
            pasteFile(entry, name, run);
        if (run.report.cancelled)
            break;
    }
    return run.report;
}

void FilePaste::pasteFile(const Entry &entry, const QString &name, Run &run) const
{
    Report &report = run.report;
    const QString side = !entry.side.isEmpty() && present(entry.side) ? entry.side : QString();
    const qint64 bytes = sizeOf(entry.path) + sizeOf(side);
    // A comment file that stays for another picture is copied, never moved.
    const bool sideMoves = m_move && !entry.sideStays;
    QString failure;
    if (m_move && (side.isEmpty() || sideMoves)) {
        // Within one file system the file itself moves, at once.
        const QString taken = place(entry.path, side, name, &failure);
        if (!taken.isEmpty()) {
            report.pasted << taken;
            run.done += bytes;
            run.show(run.done);
            return;
        }
        if (!failure.isEmpty()) {
            report.failures << tr("%1 could not be pasted: %2").arg(name, failure);
            return;
        }
    }
    // The copies are made whole in the staging folder beside the names they take.
    StagingFolder *staging = run.staging(m_folder, name);
    if (!staging)
        return;
    const QString copy = staging->filePath(name);
    const QString sideName = side.isEmpty() ? QString() : QFileInfo(side).fileName();
    const QString sideCopy = side.isEmpty() ? QString() : staging->filePath(sideName);
    const auto removeCopies = [&] {
        staging->removeMade(name);
        if (!sideName.isEmpty())
            staging->removeMade(sideName);
    };
    qint64 before = 0;
    const qint64 start = run.done;
    const auto relay = [&](qint64 written, qint64) { run.show(start + before + written); };
    FileCopier::Result copied = FileCopier::copyNew(entry.path, copy, run.cancel, relay,
                                                    FileCopier::defaultChunkBytes, run.recorder());
    if (copied.ok && !side.isEmpty()) {
        before = sizeOf(entry.path);
        copied = FileCopier::copyNew(side, sideCopy, run.cancel, relay, FileCopier::defaultChunkBytes,
                                     run.recorder());
    }
    run.done += bytes;
    // Nothing has its name yet: a cancel up to here keeps nothing of this file.
    if (run.cancel.load()) {
        removeCopies();
        report.cancelled = true;
        return;
    }
    if (!copied.ok) {
        removeCopies();
        report.failures << tr("%1 could not be pasted: %2").arg(name, copied.error);
        return;
    }
    const QString taken = place(copy, sideCopy, name, &failure);
    if (taken.isEmpty()) {
        removeCopies();
        report.failures << tr("%1 could not be pasted: %2")
                               .arg(name, failure.isEmpty() ? FileErrorText::forErrno(EXDEV) : failure);
        return;
    }
    report.pasted << taken;
    // Stopped while its name went to the disk: the source stays.
    if (m_move && run.cancel.load()) {
        report.cancelled = true;
        return;
    }
    if (m_move && (!QFile::remove(entry.path) || (sideMoves && !side.isEmpty() && !QFile::remove(side))))
        report.failures << tr("%1 was copied but could not be removed from its folder.").arg(name);
}

// A folder is copied whole into the staging folder and then takes its own
// name, or the next free one, with all it holds at once: taking a name
// never takes over a folder that exists. A cut folder within one file
// system is only renamed; across file systems its copy is whole and on the
// disk before the source goes, and of the source only what the copy holds.
void FilePaste::pasteFolder(const QString &source, const QString &name, qint64 bytes, Run &run) const
{
    Report &report = run.report;
    // A folder pasted into itself would copy its own copy without end.
    const QString from = QFileInfo(source).canonicalFilePath() + QLatin1Char('/');
    if ((QFileInfo(m_folder).canonicalFilePath() + QLatin1Char('/')).startsWith(from)) {
        report.failures << tr("%1 could not be pasted: %2").arg(name, tr("a folder cannot be pasted into itself."));
        return;
    }
    QString failure;
    if (m_move) {
        const QString moved = place(source, QString(), name, &failure);
        if (!moved.isEmpty()) {
            report.pasted << moved;
            run.done += bytes;
            run.show(run.done);
            return;
        }
        if (!failure.isEmpty()) {
            report.failures << tr("%1 could not be pasted: %2").arg(name, failure);
            return;
        }
    }
    StagingFolder *staging = run.staging(m_folder, name);
    if (!staging)
        return;
    const QString staged = staging->filePath(name);
    const QByteArray stagedBytes = QFile::encodeName(staged);
    if (::mkdir(stagedBytes.constData(), 0700) != 0) {
        report.failures << tr("%1 could not be pasted: %2").arg(name, FileErrorText::forErrno(errno));
        return;
    }
    const int made = ::open(stagedBytes.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (made >= 0) {
        staging->record(made);
        ::close(made);
    }
    const qint64 start = run.done;
    const FolderCopy::Result copied = FolderCopy::copy(
        source, staged, run.cancel, [&](qint64 written) { run.show(start + written); }, run.recorder());
    run.done = start + bytes;
    failure = copied.error;
    QString taken;
    if (copied.ok && !run.cancel.load()) {
        taken = place(staged, QString(), name, &failure);
        if (taken.isEmpty() && failure.isEmpty())
            failure = FileErrorText::forErrno(EXDEV);
    }
    if (taken.isEmpty()) {
        staging->removeMade(name);
        if (run.cancel.load())
            report.cancelled = true;
        else
            report.failures << tr("%1 could not be pasted: %2").arg(name, failure);
        return;
    }
    FolderCopy::keepAttributes(m_folder + taken, copied);
    syncFolder(m_folder);
    report.pasted << taken;
    if (m_move && run.cancel.load()) {
        report.cancelled = true;
        return;
    }
    if (!copied.leftOut.isEmpty())
        report.failures << tr("In %1, these are no files, folders or links and were not copied: %2")
                               .arg(taken, copied.leftOut.join(QStringLiteral(", ")));
    // What changed in the source meanwhile, or was left out, stays there: the user is told.
    if (m_move && !FolderCopy::removeCopied(source, m_folder + taken))
        report.failures << tr("%1 was copied but could not be removed from its folder.").arg(name);
}
