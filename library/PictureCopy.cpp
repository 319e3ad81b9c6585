/*
 * Copies a picture file to a chosen name and settles what becomes of the text file of measurements
 * beside it. A chosen name passes through target, sideFileFor then classes the side file, and that
 * class steers copy; for Taken, takenQuestion supplies the wording, and the answer has to reach
 * copy as Replace or Keep. The picture goes first and the side file second, so a false result can
 * still mean that the picture was saved. Nothing is remembered between calls: paths and the class
 * are passed in each time.
 */
#include "library/PictureCopy.h"

#include "library/FileCopier.h"
#include "library/FilePaste.h"
#include "platform/BackgroundJobs.h"
#include "platform/DiskWaiter.h"
#include "platform/FileErrorText.h"
#include "platform/FilePlacement.h"
#include "platform/StagingFolder.h"

#include <QFileInfo>

#include <cerrno>

namespace {

// The suffixes of one kind, as the dialog lists them.
QStringList kindSuffixes(const QString &source)
{
    const QString suffix = QFileInfo(source).suffix().toLower();
    // Both spellings count as one kind, compared in lower case: "a.JPG" yields jpg and jpeg.
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return {QStringLiteral("jpg"), QStringLiteral("jpeg")};
    if (suffix == QLatin1String("tif") || suffix == QLatin1String("tiff"))
        return {QStringLiteral("tif"), QStringLiteral("tiff")};
    return {suffix};
}

} // namespace

QString PictureCopy::filter(const QString &source)
{
    QStringList patterns;
    // Each suffix goes in twice because file name patterns can be case-sensitive: "a.jpg" gives
    // "*.jpg *.JPG *.jpeg *.JPEG".
    for (const QString &suffix : kindSuffixes(source))
        patterns << QStringLiteral("*.") + suffix << QStringLiteral("*.") + suffix.toUpper();
    return tr("Images") + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QString PictureCopy::target(const QString &source, const QString &chosen)
{
    const QString suffix = QFileInfo(chosen).suffix().toLower();
    // For a source "a.jpg", "b.jpeg" stays as chosen, while "b" becomes "b.jpg" and "b.png"
    // becomes "b.png.jpg".
    if (kindSuffixes(source).contains(suffix))
        return chosen;
    // The source's suffix keeps its own case here. The result differs from the chosen name, so it
    // can name an existing file even where the chosen name was free.
    return chosen + QLatin1Char('.') + QFileInfo(source).suffix();
}

QString PictureCopy::sideFileOf(const QString &path)
{
    return FilePaste::sideFileOf(path);
}

PictureCopy::SideFile PictureCopy::sideFileFor(const QString &source, const QString &target, bool replacing)
{
    const QString side = sideFileOf(source);
    if (!QFileInfo::exists(side))
        return SideFile::None;
    const QString sideTarget = sideFileOf(target);
    if (!FilePaste::present(sideTarget))
        return SideFile::New;
    // A copy beside the picture under the same base name shares its side file.
    if (FileCopier::sameFile(side, sideTarget))
        return SideFile::None;
    // Agreeing to replace "X.jpg" covers "X.txt" only while no other picture uses it; with "X.png"
    // beside it the answer is Taken.
    return replacing && FilePaste::sharers(target).isEmpty() ? SideFile::Replace : SideFile::Taken;
}

QString PictureCopy::takenQuestion(const QString &source, const QString &target)
{
    const QString side = QFileInfo(sideFileOf(target)).fileName();
    const QStringList others = FilePaste::sharers(target);
    // No sharers means that no picture there accounts for the file, so the question warns that it
    // may be the user's own.
    const QString why = others.isEmpty()
                            ? tr("%1 already exists, but it is the measurements file of no picture there: it may be "
                                 "a file of your own.")
                                  .arg(side)
                            : tr("%1 already exists and is the measurements file of %2 as well: a measurements file "
                                 "is named after its picture without the suffix.")
                                  .arg(side, others.join(QStringLiteral(", ")));
    return why + QStringLiteral("\n\n")
           + tr("Replace it with the measurements of %1?\nYes replaces it. No saves %2 without its measurements "
                "and keeps %3 as it is. Cancel saves nothing.")
                 .arg(QFileInfo(source).fileName(), QFileInfo(target).fileName(), side);
}

bool PictureCopy::copy(const QString &source, const QString &target, bool replacing, SideFile side, QString *error)
{
    // This flag is never set, so the call runs to success or failure and the stopped result can be
    // dropped.
    const std::atomic<bool> never{false};
    bool stopped = false;
    return copy(source, target, replacing, side, never, error, &stopped);
}

bool PictureCopy::copy(const QString &source, const QString &target, bool replacing, SideFile side,
                       const std::atomic<bool> &stop, QString *error, bool *stopped)
{
    *stopped = false;
    const QString name = QFileInfo(target).fileName();
    // The waits on the disk go to the helper, so that a stop is not held by them.
    const DiskWaiter::Route route(stop);
    // Asked only after a step has failed: a stop that arrives too late to interrupt the copying
    // leaves *stopped false and the result a success.
    const auto given = [&stop, stopped] { return *stopped = stop.load(); };
    // A name that was free when it was chosen is taken only while it still is.
    const FileCopier::Result picture =
        replacing ? FileCopier::copy(source, target, stop) : FileCopier::copyNew(source, target, stop);
    if (!picture.ok) {
        // A stop during the picture's copy returns without touching *error.
        if (given())
            return false;
        *error = tr("%1 could not be saved: %2").arg(name, picture.error);
        return false;
    }
    // Taken is not settled here: it fails further down, after the picture has been saved.
    if (side == SideFile::None || side == SideFile::Keep)
        return true;
    const QString sideSource = sideFileOf(source);
    const QString sideTarget = sideFileOf(target);
    const QString sideName = QFileInfo(sideTarget).fileName();
    // Nobody decided about the file there: it stays, and the user is told.
    if (side == SideFile::Taken) {
        *error = tr("%1 was saved without its measurements: %2 already exists and was kept as it is.")
                     .arg(name, sideName);
        return false;
    }
    if (side == SideFile::Replace) {
        const FileCopier::Result sideCopy = FileCopier::copy(sideSource, sideTarget, stop);
        if (!sideCopy.ok) {
            // Unlike a stop during the picture, this one also fills *error, since the picture is
            // already in place without its measurements.
            given();
            *error = tr("%1 was saved, but its measurements file %2 could not be: %3")
                         .arg(name, sideName, sideCopy.error);
            return false;
        }
        return true;
    }
    // Made whole in a private folder beside it, then given the name only while it is free.
    const QString folder = QFileInfo(sideTarget).absolutePath();
    // A killed paste may have left a large file or many: they go beside the window.
    const BackgroundJobs::Stop leftovers;
    // The job holds its own copies of the folder and of a separate stop, so it can outlast this
    // call and is not ended by the caller's stop.
    BackgroundJobs::run("staging leftovers", leftovers,
                        [folder, leftovers] { StagingFolder::removeLeftovers(folder, leftovers.flag()); });
    StagingFolder staging(folder);
    if (!staging.isValid()) {
        *error = tr("%1 was saved, but its measurements file %2 could not be: %3")
                     .arg(name, sideName, FileErrorText::forErrno(staging.error()));
        return false;
    }
    // The staged file already bears its final name, inside the staging folder, so the last step is
    // a move. The staging object must stay in scope until that move is done.
    const QString staged = staging.filePath(sideName);
    const FileCopier::Result sideCopy = FileCopier::copyNew(sideSource, staged, stop, {},
                                                            FileCopier::defaultChunkBytes,
                                                            [&staging](int fd) { staging.record(fd); });
    if (!sideCopy.ok) {
        given();
        *error = tr("%1 was saved, but its measurements file %2 could not be: %3")
                     .arg(name, sideName, sideCopy.error);
        return false;
    }
    // The name was free when sideFileFor looked, but may have been taken since; the move itself
    // decides, and a file found there wins.
    const FilePlacement::Result placed = FilePlacement::moveIfFree(staged, sideTarget);
    if (placed.outcome == FilePlacement::Outcome::Taken) {
        *error = tr("%1 was saved without its measurements: %2 appeared meanwhile and was kept as it is.")
                     .arg(name, sideName);
        return false;
    }
    if (placed.outcome == FilePlacement::Outcome::Failed) {
        *error = tr("%1 was saved, but its measurements file %2 could not be: %3")
                     .arg(name, sideName, FileErrorText::forErrno(placed.error));
        return false;
    }
    return true;
}
