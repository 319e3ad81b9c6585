/*
 * Carries out the commands of the picture list on the files behind its items, each found by
 * putting m_shownFolder in front of an item's text. Copy and cut only gather paths in m_clipboard;
 * startPaste turns such a list into entries for a helper object, whose report comes back to
 * pasteFinished. A paste and a saved picture copy each run one at a time, and a non-null
 * m_pasteHelper or m_pictureCopy is the sign that one is under way. A picture and the side file
 * with its comment are copied, renamed and deleted as a pair, unless another picture that stays
 * behind reads the same side file. Paste, rename, delete and comment edits finish by loading
 * m_folder again, so the list follows the disk.
 */
#include "library/PicturesWidget.h"

#include "library/BrelvantaPicturesLoader.h"
#include "library/ImageCommentsWidget.h"
#include "library/BrelvantaCopyHelper.h"
#include "library/FileCopier.h"
#include "library/PictureComment.h"
#include "library/PictureCopy.h"
#include "platform/FileErrorText.h"
#include "platform/FilePlacement.h"
#include "platform/MailHandoff.h"
#include "widgets/BrelvantaCustom.h"
#include "widgets/BrelvantaGridDialog.h"
#include "widgets/BrelvantaMessageBox.h"
#include "widgets/BrelvantaStyle.h"
#include "widgets/Prompt.h"

#include <QAction>
#include <QDir>
#include <QProgressDialog>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QIcon>
#include <QMenu>
#include <QMimeData>

#include <algorithm>
#include <atomic>

// The context menu and the file commands: open, copy, cut, paste, e-mail,
// comments, rename and delete.

namespace {

QString suffixOf(const QString &name)
{
    // What follows the last dot counts, without the dot: "a.b.jpg" gives "jpg", while a string
    // with no dot, or with one at its end, gives an empty suffix.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

// The parts are searched for inside the suffix, so "tif" accepts "tiff" as well. Case counts, and
// an empty suffix matches none of the parts used here.
bool suffixContainsAny(const QString &suffix, std::initializer_list<const char *> parts)
{
    for (const char *part : parts) {
        if (suffix.contains(QLatin1String(part)))
            return true;
    }
    return false;
}

// Pictures whose comment the program keeps among their keys.
bool holdsComment(const QString &name)
{
    // Lowered first, so "P.JPG" passes. The whole suffix must be equal, unlike the search inside
    // it that suffixContainsAny does.
    const QString suffix = QFileInfo(name).suffix().toLower();
    return suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") || suffix == QLatin1String("png");
}

QString sideFileOf(const QString &path)
{
    return FilePaste::sideFileOf(path);
}

// The pictures beside path, by name, that read its side file as well and
// stay where they are while the files at `going` go; beside: the names in
// its folder.
QStringList stayingSharers(const QString &path, const QStringList &going, const QStringList &beside)
{
    // The entries of beside are bare names, so the folder is put in front of each before it is
    // compared with the absolute form of the paths in going.
    const QString folder = QFileInfo(path).absolutePath() + QLatin1Char('/');
    QStringList staying = FilePaste::sharers(path, beside);
    // A sharer that goes too does not hold the side file back: when two pictures with one side
    // file are both in going, neither keeps it.
    staying.erase(std::remove_if(staying.begin(), staying.end(),
                                 [&](const QString &name) {
                                     return std::any_of(going.cbegin(), going.cend(), [&](const QString &gone) {
                                         return QFileInfo(gone).absoluteFilePath() == folder + name;
                                     });
                                 }),
                  staying.end());
    return staying;
}

// The names are appended to folder as it stands, so it must end with a separator.
QStringList pathsOf(const QString &folder, const QStringList &names)
{
    QStringList paths;
    for (const QString &name : names)
        paths << folder + name;
    return paths;
}

// The side file of the picture at path, when it has one that goes with it.
QString sideFileTaken(const QString &path)
{
    // Two things must hold: the kind of picture takes a comment, and the side file exists at this
    // moment. Otherwise the result is empty, which callers read as "nothing goes with it".
    const QString side = sideFileOf(path);
    return FilePaste::takesComment(QFileInfo(path).fileName()) && QFileInfo::exists(side) ? side : QString();
}

} // namespace

// Has to run before a context menu is built, since rightClickIcon and fillContextMenu add these
// pointers unchecked. The actions are children of the widget, so the short-lived menus only refer
// to them and do not destroy them.
void PicturesWidget::buildActions()
{
    m_openAction = new QAction(tr("Open"), this);
    m_copyAction = new QAction(tr("Copy"), this);
    m_cutAction = new QAction(tr("Cut"), this);
    m_pasteAction = new QAction(tr("Paste"), this);
    m_emailAction = new QAction(tr("Send As Email"), this);
    m_commentsAction = new QAction(tr("Comments"), this);
    m_renameAction = new QAction(tr("Rename"), this);
    m_deleteAction = new QAction(tr("Delete"), this);
    m_saveCopyAction = new QAction(tr("Save A Copy"), this);
    connect(m_openAction, &QAction::triggered, this, &PicturesWidget::openPicture);
    connect(m_copyAction, &QAction::triggered, this, &PicturesWidget::copyPicture);
    connect(m_cutAction, &QAction::triggered, this, &PicturesWidget::cutPicture);
    connect(m_pasteAction, &QAction::triggered, this, &PicturesWidget::pastePicture);
    connect(m_emailAction, &QAction::triggered, this, &PicturesWidget::sendEmail);
    connect(m_commentsAction, &QAction::triggered, this, &PicturesWidget::openTextFile);
    connect(m_renameAction, &QAction::triggered, this, &PicturesWidget::renamePicture);
    connect(m_deleteAction, &QAction::triggered, this, &PicturesWidget::deletePicture);
    connect(m_saveCopyAction, &QAction::triggered, this, &PicturesWidget::saveCopy);
}

void PicturesWidget::contextMenuEvent(QContextMenuEvent *event)
{
    // itemAt gives null when the click hits no item, and rightClickIcon takes that as a click on
    // the empty area.
    rightClickIcon(itemAt(event->pos()), event->globalPos());
}

void PicturesWidget::rightClickIcon(QListWidgetItem *item, const QPoint &globalPosition)
{
    QMenu menu;
    if (item) {
        const QString suffix = suffixOf(m_shownFolder + item->text());
        const bool image = suffixContainsAny(suffix.toLower(), {"jpg", "jpeg", "bmp", "tif", "png"});
        const bool renamable = image || suffixContainsAny(suffix, {"avi", "wav"});
        // A BMP or TIFF keeps no comment of the user's: the command is not offered for it.
        fillContextMenu(menu, renamable, holdsComment(item->text()));
    } else {
        // On the empty area Paste is the sole entry, so with nothing to paste no menu is shown at
        // all.
        if (!m_pasteAvailable)
            return;
        menu.addAction(m_pasteAction);
    }
    // The chosen entry runs its command from inside the menu.
    Prompt::menu(menu, globalPosition);
}

// renamable decides on both Save A Copy and Rename, commentable on Comments alone. Paste is added
// here whether or not there is something to paste; pastePicture makes that check when it is
// chosen.
void PicturesWidget::fillContextMenu(QMenu &menu, bool renamable, bool commentable)
{
    menu.addAction(m_openAction);
    menu.addSeparator();
    menu.addAction(m_copyAction);
    menu.addAction(m_cutAction);
    menu.addAction(m_pasteAction);
    menu.addSeparator();
    menu.addAction(m_emailAction);
    // A picture is copied here, a video or an audio note by the main window's copy window.
    if (renamable)
        menu.addAction(m_saveCopyAction);
    if (commentable)
        menu.addAction(m_commentsAction);
    if (renamable)
        menu.addAction(m_renameAction);
    menu.addAction(m_deleteAction);
}

// The texts are file names without a folder; callers put m_shownFolder in front.
QStringList PicturesWidget::selectedNames() const
{
    QStringList names;
    const QList<QListWidgetItem *> chosen = selectedItems();
    for (const QListWidgetItem *entry : chosen)
        names << entry->text();
    return names;
}

void PicturesWidget::openPicture()
{
    changeIcon(currentItem());
}

void PicturesWidget::saveCopy()
{
    QListWidgetItem *current = currentItem();
    if (!current)
        return;
    const QString suffix = suffixOf(current->text());
    // For a video or an audio note only the name leaves by the signal, without its folder, and
    // nothing is copied here.
    if (suffix.contains(QLatin1String("avi")))
        emit saveVideoAs(current->text());
    else if (suffix.contains(QLatin1String("wav")))
        emit saveAudioAs(current->text());
    else
        savePictureCopy(current->text());
}

namespace {

// What the background job hands to the finished handler, returned by value so that the two share
// no variable. A copy that was stopped is not reported as a failure; error is shown only when both
// flags are false.
struct SavedCopy
{
    bool copied = false;
    bool stopped = false;
    QString error;
};

} // namespace

// The picture chosen, not the one on display: the file as it is, in its own kind.
void PicturesWidget::savePictureCopy(const QString &name)
{
    // Set when a job is prepared and cleared by its finished handler or by cancelPictureCopy, so a
    // second copy cannot start in between.
    if (m_pictureCopy) {
        Prompt::information(this, tr("Save A Copy"),
                            tr("A copy is still being saved:\n%1\n\nWait for it to end, then save the next one.")
                                .arg(m_pictureCopyDescription));
        return;
    }
    const QString source = m_shownFolder + name;
    // The dialog does not ask about the name typed: a suffix added here names
    // another file, and only the file written is asked about.
    const QString chosen = Prompt::saveFileNameUnconfirmed(
        this, tr("Save A Copy"), BrelvantaCustom::lastUsedFolder(m_shownFolder), PictureCopy::filter(source));
    if (chosen.isEmpty())
        return;
    const QString target = PictureCopy::target(source, chosen);
    // The answer is kept and handed to both sideFileFor and PictureCopy::copy, so the job goes by
    // what the user was asked about.
    const bool replacing = FilePaste::present(target);
    if (replacing) {
        const QString question = tr("%1 already exists. Do you want to replace it?").arg(QFileInfo(target).fileName());
        if (Prompt::warning(this, tr("Save A Copy"), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
            return;
    }
    // Asked before anything is written: the side file there may be another picture's or the user's.
    PictureCopy::SideFile side = PictureCopy::sideFileFor(source, target, replacing);
    // Taken is the one value that needs the user: Yes turns it into Replace and No into Keep,
    // while any other answer leaves before something is written. The remaining values go to the
    // copy unchanged.
    if (side == PictureCopy::SideFile::Taken) {
        const QMessageBox::StandardButton answer =
            Prompt::warning(this, tr("Save A Copy"), PictureCopy::takenQuestion(source, target),
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Yes && answer != QMessageBox::No)
            return;
        side = answer == QMessageBox::Yes ? PictureCopy::SideFile::Replace : PictureCopy::SideFile::Keep;
    }
    // Remembered only once all the questions are answered, so a save given up halfway leaves the
    // last used folder as it was.
    BrelvantaCustom::setLastUsedFolder(QFileInfo(target).absolutePath());
    // A large picture on a slow disk takes seconds: the window goes on meanwhile.
    const BackgroundJobs::Stop stop;
    // cancelPictureCopy makes its request through this member, while the job reads the flag
    // through the copy it captured.
    m_pictureCopyStop = stop;
    m_pictureCopyDescription =
        tr("%1 being saved as %2").arg(QFileInfo(source).fileName(), QDir::toNativeSeparators(target));
    auto *watcher = new QFutureWatcher<SavedCopy>(this);
    m_pictureCopy = watcher;
    // Connected before setFuture, so that a job that ends at once is noticed too. The paths are
    // captured by value, since the locals are gone when this runs.
    connect(watcher, &QFutureWatcher<SavedCopy>::finished, this, [this, watcher, source, target] {
        const SavedCopy saved = watcher->result();
        // The watcher is still sending the signal handled here, so it may not be deleted on the
        // spot.
        watcher->deleteLater();
        // Cleared before the signal and before the warning, so that whoever reacts to either finds
        // no copy running and can start the next.
        m_pictureCopy = nullptr;
        m_pictureCopyDescription.clear();
        emit pictureCopyEnded();
        // A copy written beside its source may belong in the list; one written to another folder
        // leaves the list as it is.
        if (QFileInfo(target).absolutePath() == QFileInfo(source).absolutePath())
            loadPictures(m_folder);
        if (!saved.copied && !saved.stopped)
            Prompt::warning(this, tr("Save A Copy"), saved.error);
    });
    // The job captures values only and touches no member, because cancelPictureCopy does not wait
    // for it: it may still be running when the watcher is gone.
    watcher->setFuture(BackgroundJobs::run("picture copy", stop, [source, target, replacing, side, stop] {
        SavedCopy saved;
        saved.copied = PictureCopy::copy(source, target, replacing, side, *stop.flag(), &saved.error, &saved.stopped);
        return saved;
    }));
}

void PicturesWidget::cancelPictureCopy()
{
    if (!m_pictureCopy)
        return;
    // Deleting the watcher also drops its connection, so the finished handler does not run. What
    // that handler would have reset and signalled is therefore done here.
    m_pictureCopyStop.request();
    // Its end is not waited for, and nothing of it is told.
    delete m_pictureCopy;
    m_pictureCopy = nullptr;
    m_pictureCopyDescription.clear();
    emit pictureCopyEnded();
}

void PicturesWidget::copyPicture()
{
    saveCopyFiles(false);
}

void PicturesWidget::cutPicture()
{
    saveCopyFiles(true);
}

void PicturesWidget::pastePicture()
{
    if (m_pasteAvailable)
        pasteFiles();
}

void PicturesWidget::saveCopyFiles(bool cut)
{
    // m_clipboard is this widget's own list of paths, not the system clipboard. Nothing on disk
    // changes yet: a cut only sets m_cutMode, and the files stay where they are until the paste.
    m_clipboard.clear();
    m_cutMode = cut;
    // The selection alone, as Delete takes it: a current item the user deselected stays.
    const QStringList names = selectedNames();
    for (const QString &name : names) {
        const QString path = m_shownFolder + name;
        if (m_clipboard.contains(path))
            continue;
        m_clipboard << path;
        // The side file is listed as a path of its own, once even when several chosen pictures
        // share it. startPaste finds it again and joins it to the picture's entry.
        const QString side = sideFileTaken(path);
        if (!side.isEmpty() && !m_clipboard.contains(side))
            m_clipboard << side;
    }
    if (!m_clipboard.isEmpty())
        m_pasteAvailable = true;
}

// Adds the full paths, one to a line in UTF-8, to the base class's data, so that draggedFiles can
// read them at the place of the drop. The base class gives null when there are no items, and that
// null is passed on.
QMimeData *PicturesWidget::mimeData(const QList<QListWidgetItem *> items) const
{
    QMimeData *data = QListWidget::mimeData(items);
    QStringList paths;
    for (const QListWidgetItem *item : items)
        paths << m_shownFolder + item->text();
    if (data)
        data->setData(QLatin1String(draggedFilesFormat), paths.join(QLatin1Char('\n')).toUtf8());
    return data;
}

// Reads back what mimeData wrote. Null data, or a drag that lacks this format, gives an empty
// list. Empty parts are skipped because splitting an empty string would otherwise give one empty
// path.
QStringList PicturesWidget::draggedFiles(const QMimeData *data)
{
    if (!data || !data->hasFormat(QLatin1String(draggedFilesFormat)))
        return {};
    return QString::fromUtf8(data->data(QLatin1String(draggedFilesFormat))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString PicturesWidget::pasteName(const QString &name, int attempt)
{
    return FilePaste::pasteName(name, attempt);
}

// Empty while no paste is running. The number is that of entries, so a picture with its side file
// counts as one.
QString PicturesWidget::pasteDescription() const
{
    if (!m_pasteHelper)
        return QString();
    return tr("%1 file(s) being pasted into %2")
        .arg(m_paste.entries().size())
        .arg(QDir::toNativeSeparators(m_paste.folder()));
}

void PicturesWidget::cancelPaste()
{
    if (!m_pasteHelper)
        return;
    // Waits for the copy to stop: its partial file is gone before the program is.
    delete m_pasteHelper;
    m_pasteHelper = nullptr;
    delete m_pasteProgress;
    m_pasteProgress = nullptr;
    m_paste = FilePaste();
    // m_clipboard is left alone, but with the cut mode off a later paste of the same list copies
    // the files and does not move them.
    m_cutMode = false;
    loadPictures(m_folder);
    emit pasteEnded();
}

void PicturesWidget::pasteFiles()
{
    if (m_folder.isEmpty() || m_clipboard.isEmpty())
        return;
    // False means that no entry was left, as when files are cut and pasted into their own folder;
    // the cut is then used up. A paste refused because another is running gives true, so the
    // clipboard survives for the next try.
    if (!startPaste(m_clipboard, m_folder, m_cutMode, true)) {
        m_clipboard.clear();
        m_pasteAvailable = false;
        m_cutMode = false;
    }
}

// The last argument keeps pasteFinished away from m_clipboard, so the paths last copied or cut
// remain ready. The result can be ignored, as there is no clipboard state to reset.
void PicturesWidget::pasteInto(const QString &folder, const QStringList &paths, bool move)
{
    startPaste(paths, folder, move, false);
}

// Groups a flat list of paths into entries, starts the helper and returns; the outcome arrives
// later in pasteFinished. Until then m_paste, m_pasteHelper and m_pasteProgress belong to this
// paste.
bool PicturesWidget::startPaste(const QStringList &paths, const QString &folder, bool move, bool fromClipboard)
{
    if (m_pasteHelper) {
        Prompt::information(this, tr("Paste"),
                            tr("The files of the last paste are still being copied. Wait for them, or cancel "
                               "that paste, then paste again."));
        return true;
    }
    // A picture and its comment file are one entry: they take one name together.
    QList<FilePaste::Entry> entries;
    // Each folder the files come from is listed once.
    QHash<QString, QStringList> listed;
    for (const QString &path : paths) {
        // With "a.jpg" and "a.txt" both listed, "a.txt" is the side file of the other: it is
        // skipped here and comes back as the side of the entry for "a.jpg". A text file listed
        // without its picture becomes an entry of its own.
        const bool attached = std::any_of(paths.cbegin(), paths.cend(), [&path](const QString &other) {
            return other != path && FilePaste::takesComment(other) && sideFileOf(other) == path;
        });
        if (attached)
            continue;
        // Moving a file into its own folder changes nothing.
        if (move && QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath()
                        == QFileInfo(folder).canonicalFilePath())
            continue;
        const QString side = sideFileTaken(path);
        // A cut leaves a side file that a picture staying behind reads as well, and copies it.
        bool sideStays = false;
        // Only a move can take a side file away from another picture. A copy leaves the sources in
        // place, so sideStays remains false for it.
        if (move && !side.isEmpty()) {
            const QString from = QFileInfo(path).absolutePath();
            if (!listed.contains(from))
                listed.insert(from, FilePaste::namesBeside(path));
            // The whole list is passed, not just this path, so pictures cut together do not count
            // as staying behind for one another.
            sideStays = !stayingSharers(path, paths, listed.value(from)).isEmpty();
        }
        entries << FilePaste::Entry{path, side, sideStays};
    }
    if (entries.isEmpty())
        return false;
    // Kept for pasteFinished, which may reset the clipboard only when the paste came from it.
    m_pasteFromClipboard = fromClipboard;
    m_paste = FilePaste(entries, folder, move);
    // Must be set before the progress window is built, since pasteDescription gives an empty text
    // while m_pasteHelper is null.
    m_pasteHelper = new BrelvantaCopyHelper(m_paste, this);
    m_pasteProgress = new QProgressDialog(pasteDescription(), tr("Cancel"), 0, 100, this);
    m_pasteProgress->setWindowTitle(tr("Paste"));
    // With both switched off the window neither hides nor resets itself on reaching 100;
    // pasteFinished deletes it when the report is in.
    m_pasteProgress->setAutoClose(false);
    m_pasteProgress->setAutoReset(false);
    // A short paste ends before anything is shown.
    m_pasteProgress->setMinimumDuration(500);
    m_pasteProgress->setValue(0);
    connect(m_pasteHelper, &BrelvantaCopyHelper::progressed, m_pasteProgress, &QProgressDialog::setValue);
    // Cancel only asks the helper to stop. The window and the paste state are cleared when
    // pasteDone arrives, and the report tells what had been pasted by then.
    connect(m_pasteProgress, &QProgressDialog::canceled, m_pasteHelper, &BrelvantaCopyHelper::stop);
    connect(m_pasteHelper, &BrelvantaCopyHelper::pasteDone, this, &PicturesWidget::pasteFinished);
    // Started last, with all the signals connected, so neither progress nor the result can be
    // missed.
    m_pasteHelper->start();
    return true;
}

void PicturesWidget::pasteFinished(const FilePaste::Report &report)
{
    // Read now, because m_paste is emptied below before the list is loaded again.
    const bool moved = m_paste.moves();
    delete m_pasteProgress;
    m_pasteProgress = nullptr;
    // The helper sent the signal being handled, so it is deleted later. The pointer is cleared
    // before pasteEnded goes out, so that its receivers find no paste running.
    m_pasteHelper->deleteLater();
    m_pasteHelper = nullptr;
    emit pasteEnded();
    QStringList messages = report.failures;
    for (const QString &name : report.gone)
        messages << tr("%1 is no longer where it was copied or cut from (it was moved or deleted since) and was "
                       "not pasted.")
                        .arg(name);
    if (report.cancelled)
        messages << tr("The paste was cancelled: %1 file(s) had been pasted; nothing of the file being "
                       "copied was kept.")
                        .arg(report.pasted.size());
    if (m_pasteFromClipboard) {
        // After a move, or once a listed file has proved to be gone, the paths no longer fit the
        // disk and are dropped. After a plain copy that found them all they stay, so the same
        // files can be pasted again.
        if (moved || !report.gone.isEmpty()) {
            m_clipboard.clear();
            m_pasteAvailable = false;
        }
        m_cutMode = false;
    }
    m_paste = FilePaste();
    loadPictures(m_folder);
    if (!messages.isEmpty())
        Prompt::warning(this, tr("Paste"), messages.join(QLatin1Char('\n')));
}

// Refuses what cannot be one name inside the folder: nothing at all, the folder itself, its
// parent, either kind of separator, or a null character.
bool PicturesWidget::isRefusedName(const QString &name)
{
    return name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
           name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0));
}

// Asks for the new name, checks it and writes it to the item. The file itself is moved in
// thumbnailChanged, for the item noted in m_renaming.
void PicturesWidget::renamePicture()
{
    QListWidgetItem *current = currentItem();
    if (!current)
        return;
    m_nameBeforeRenaming = current->text();
    bool accepted = false;
    QString newName = BrelvantaGridDialog::getText(tr("Rename"), tr("New name:"), m_nameBeforeRenaming, &accepted, this);
    if (!accepted)
        return;
    // In whatever case the old name writes it: "P.JPG" is a JPEG picture as well.
    static const char *const kept[] = {".jpg", ".jpeg", ".bmp", ".tif", ".png", ".avi", ".wav"};
    // Puts back an extension the user left out, spelled as in the old name: "P.JPG" renamed to "Q"
    // becomes "Q.JPG". The loop ends at the first one added. With "a.jpg" renamed to "b.png",
    // ".jpg" is missing and the name becomes "b.png.jpg".
    for (const char *extension : kept) {
        const int at = m_nameBeforeRenaming.lastIndexOf(QLatin1String(extension), -1, Qt::CaseInsensitive);
        if (at >= 0 && !newName.contains(QLatin1String(extension), Qt::CaseInsensitive)) {
            newName += m_nameBeforeRenaming.mid(at, int(qstrlen(extension)));
            break;
        }
    }
    // Compared after the extension is back, so typing "P" for "P.JPG" counts as no change.
    if (newName == m_nameBeforeRenaming)
        return;
    const int dot = newName.lastIndexOf(QLatin1Char('.'));
    const QString newBase = dot < 0 ? newName : newName.left(dot);
    // The base is checked on its own because the target is built from it: ".jpg" is not empty but
    // leaves an empty base, and "...jpg" leaves "..".
    if (isRefusedName(newName) || isRefusedName(newBase)) {
        Prompt::warning(this, tr("Rename"),
                        tr("\"%1\" cannot be used as a file name: a name may not be empty, \".\" or \"..\", "
                           "and may not contain a folder separator.")
                            .arg(newName));
        return;
    }
    const int oldDot = m_nameBeforeRenaming.lastIndexOf(QLatin1Char('.'));
    // The file keeps its old extension to the letter: for "P.JPG" renamed to "q.jpg" the name
    // looked up is "q.JPG".
    const QString target = newBase + (oldDot < 0 ? QString() : m_nameBeforeRenaming.mid(oldDot));
    // exists follows a link and is false when the link leads nowhere. The name is taken all the
    // same, so links are asked about separately.
    if (QFileInfo::exists(m_shownFolder + target) || QFileInfo(m_shownFolder + target).isSymLink()) {
        Prompt::warning(this, tr("Rename"),
                        tr("%1 could not be renamed: %2 exists already.").arg(m_nameBeforeRenaming, target));
        return;
    }
    // A comment file of the new name would become this picture's comment.
    const QString sideTarget = newBase + QStringLiteral(".txt");
    if (FilePaste::takesComment(target) && sideTarget != target
        && (QFileInfo::exists(m_shownFolder + sideTarget) || QFileInfo(m_shownFolder + sideTarget).isSymLink())) {
        Prompt::warning(this, tr("Rename"),
                        tr("%1 could not be renamed: the comments file %2 exists already and would become "
                           "its comment.")
                            .arg(m_nameBeforeRenaming, sideTarget));
        return;
    }
    // Only this change of the item renames the file.
    m_renaming = current;
    current->setText(newName);
}

// Performs the rename that renamePicture prepared. A change of an item other than m_renaming
// returns at once and touches no file.
void PicturesWidget::thumbnailChanged(QListWidgetItem *item)
{
    if (!item || item != m_renaming)
        return;
    // Cleared before any work, so a further change of the same item does not start a second
    // rename.
    m_renaming = nullptr;
    const QString oldName = m_nameBeforeRenaming;
    const QString newName = item->text();
    const int oldDot = oldName.lastIndexOf(QLatin1Char('.'));
    const QString oldExtension = oldDot < 0 ? QString() : oldName.mid(oldDot);
    const int newDot = newName.lastIndexOf(QLatin1Char('.'));
    const QString newBase = newDot < 0 ? newName : newName.left(newDot);
    const QString folder = m_shownFolder;

    // Built from the new base and the old extension just as in renamePicture, so the path moved to
    // is the one that was checked there.
    const QString target = folder + newBase + oldExtension;
    // Looked up by the old name, before the picture moves away from it.
    const QString side = sideFileTaken(folder + oldName);
    const QString sideTarget = folder + newBase + QStringLiteral(".txt");
    const bool withSide = !side.isEmpty();
    // A side file another picture reads as well stays for it, and the renamed picture gets a copy.
    const bool sideStays = withSide && !FilePaste::sharers(folder + oldName).isEmpty();
    QStringList failures;
    // The names are taken only while free, the picture and its comment file together.
    const FilePlacement::Result moved = FilePlacement::moveIfFree(folder + oldName, target);
    if (moved.outcome == FilePlacement::Outcome::Taken)
        failures << tr("%1 could not be renamed: %2 exists already.").arg(oldName, newBase + oldExtension);
    else if (moved.outcome == FilePlacement::Outcome::Failed)
        failures << tr("%1 could not be renamed: %2").arg(oldName, FileErrorText::forErrno(moved.error));
    else if (withSide) {
        QString why;
        if (sideStays) {
            // This copy runs to its end right here with no way to cancel it, so the stop flag it
            // asks for stays false.
            const std::atomic<bool> never{false};
            why = FileCopier::copyNew(side, sideTarget, never).error;
        } else {
            const FilePlacement::Result sideMoved = FilePlacement::moveIfFree(side, sideTarget);
            if (sideMoved.outcome == FilePlacement::Outcome::Taken)
                why = tr("%1 exists already.").arg(QFileInfo(sideTarget).fileName());
            else if (sideMoved.outcome == FilePlacement::Outcome::Failed)
                why = FileErrorText::forErrno(sideMoved.error);
        }
        // The picture has moved by now. If its side file cannot follow, the picture is moved back,
        // so that the two stay together under the old name; only when that fails as well does the
        // message speak of the side file alone.
        if (!why.isEmpty()) {
            if (FilePlacement::moveIfFree(target, folder + oldName).outcome == FilePlacement::Outcome::Placed)
                failures << tr("%1 was not renamed: its comments file %2 could not be renamed: %3")
                                .arg(oldName, QFileInfo(side).fileName(), why);
            else
                failures << tr("The comments file %1 could not be renamed: %2").arg(QFileInfo(side).fileName(), why);
        }
    }
    // moved still says Placed after the picture was put back, so the existence of target is what
    // tells whether the rename held.
    if (moved.outcome == FilePlacement::Outcome::Placed && QFileInfo::exists(target)) {
        m_loader->removeThumbnail(folder + oldName);
        emit renameFile(oldName, newName);
    }
    // Done after a failure too: the item already shows the new text while the file may still have
    // its old name.
    loadPictures(m_folder);
    if (!failures.isEmpty())
        Prompt::warning(this, tr("Rename"), failures.join(QLatin1Char('\n')));
}

void PicturesWidget::deletePicture()
{
    deleteSelectedFiles();
}

void PicturesWidget::deleteSelectedFiles()
{
    const QStringList names = selectedNames();
    if (names.isEmpty())
        return;
    // The question names what goes: the file, or how many, and the side files with them.
    QString question =
        names.size() == 1
            ? tr("Are you sure you want to delete %1 permanently?").arg(names.first())
            : tr("Are you sure you want to delete these %1 files permanently?").arg(names.size());
    QStringList staying;
    QStringList going;
    // There is one string for each picture: empty where no side file goes, and repeated where two
    // pictures share one. The test below keeps the question to distinct names.
    for (const QString &side : sideFilesGoing(pathsOf(m_shownFolder, names), &staying)) {
        const QString name = QFileInfo(side).fileName();
        if (!name.isEmpty() && !going.contains(name))
            going << name;
    }
    if (!going.isEmpty())
        question += QStringLiteral("\n\n")
                    + (names.size() == 1 ? tr("Its measurements file %1 is deleted with it.").arg(going.first())
                                         : tr("These measurements files are deleted with them: %1")
                                               .arg(going.join(QStringLiteral(", "))));
    if (!staying.isEmpty())
        question += QStringLiteral("\n\n") + staying.join(QLatin1Char('\n'));
    // Declared outside the braces, so that the answer outlasts the box, which is destroyed before
    // the first file is deleted.
    int answer = QMessageBox::Cancel;
    {
        BrelvantaMessageBox box(this);
        box.setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
        box.setStyleSheet(BrelvantaStyle::messageBoxButtons());
        box.setTitleAndText(tr("Delete File(s)"), question);
        answer = box.exec();
    }
    if (answer != QMessageBox::Ok)
        return;
    // These are the names taken before the question was put, so what is deleted is what it named,
    // even if the selection has changed since.
    deleteFiles(names);
}

// The result runs parallel to paths, with an empty string where there is no side file or where it
// stays for another picture; deleteFiles relies on the equal positions. staying may be null;
// otherwise it receives one sentence for each picture whose side file stays.
QStringList PicturesWidget::sideFilesGoing(const QStringList &paths, QStringList *staying) const
{
    QStringList sides;
    if (paths.isEmpty())
        return sides;
    // One listing, taken from the first path, serves them all, so the paths must lie in the same
    // folder, as they do for both callers here.
    const QStringList beside = FilePaste::namesBeside(paths.first());
    for (const QString &path : paths) {
        const QString side = sideFileTaken(path);
        const QStringList sharers = side.isEmpty() ? QStringList() : stayingSharers(path, paths, beside);
        sides << (sharers.isEmpty() ? side : QString());
        if (staying && !sharers.isEmpty())
            *staying << tr("%1 stays: it is the measurements file of %2 as well.")
                            .arg(QFileInfo(side).fileName(), sharers.join(QStringLiteral(", ")));
    }
    return sides;
}

void PicturesWidget::deleteFiles(const QStringList &names)
{
    const QString folder = m_shownFolder;
    const QStringList paths = pathsOf(folder, names);
    // Decided before anything goes, as the question told.
    const QStringList sides = sideFilesGoing(paths, nullptr);
    QStringList failures;
    for (int i = 0; i < names.size(); ++i) {
        const QString &name = names.at(i);
        const QString path = paths.at(i);
        m_loader->removeThumbnail(path);
        QFile file(path);
        // A picture that could not be removed keeps its side file, and no signal is sent for it.
        // The loop goes on, and the failures are told together at the end.
        if (!file.remove()) {
            failures << tr("%1 could not be deleted: %2").arg(name, FileErrorText::of(file));
            continue;
        }
        // Its comment file goes with it: left behind, it would become the comment of the next picture of that name.
        const QString side = sides.at(i);
        // Two pictures deleted together may share a side file. The first takes it along, and the
        // second finds it gone without reporting a failure.
        if (!side.isEmpty() && QFileInfo::exists(side)) {
            QFile sideFile(side);
            if (!sideFile.remove())
                failures << tr("The comments file %1 could not be deleted: %2")
                                .arg(QFileInfo(side).fileName(), FileErrorText::of(sideFile));
        }
        // m_clipboard may name the file that has just gone, so Paste is withdrawn until the next
        // copy or cut.
        m_pasteAvailable = false;
        emit deleteFile(name);
        // Called by its name, so the compiler does not check it: removeFile must remain a slot or
        // invokable method taking one QString. The direct connection finishes the call before the
        // next file is deleted.
        if (m_focusStacking && focusStackingWidget)
            QMetaObject::invokeMethod(focusStackingWidget, "removeFile", Qt::DirectConnection, Q_ARG(QString, path));
    }
    loadPictures(m_folder);
    if (!failures.isEmpty())
        Prompt::warning(this, tr("Delete File(s)"), failures.join(QLatin1Char('\n')));
}

void PicturesWidget::openTextFile()
{
    QListWidgetItem *current = currentItem();
    if (!current)
        return;
    const QString name = current->text();
    if (!holdsComment(name))
        return;
    const QString path = m_shownFolder + name;
    const QString side = sideFileOf(path);
    // An existing side file wins over the picture. openTXTFile tells the two apart by suffix: a
    // text file goes to the desktop's program, a picture to the comments editor.
    openTXTFile(QFileInfo::exists(side) ? side : path);
}

void PicturesWidget::openTXTFile(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    if (!holdsComment(name)) {
        if (!m_openWithDesktop(path))
            Prompt::warning(this, tr("Comments"), tr("%1 could not be opened.").arg(name));
        return;
    }
    showCommentsEditor(path, PictureComment::read(path));
}

void PicturesWidget::showCommentsEditor(const QString &path, const QString &text)
{
    // Keeps to one editor at a time. Deleting a null pointer does nothing, so the first call needs
    // no check.
    delete m_commentsEditor;
    // Created without a parent, so the widget does not delete it by itself; it goes on the next
    // call here or in changeImageTextInfo.
    m_commentsEditor = new ImageCommentsWidget;
    connect(m_commentsEditor, &ImageCommentsWidget::txtFileChanged, this, &PicturesWidget::changeImageTextInfo);
    // Frameless, it has no place of its own: over the middle of the window it is asked from.
    m_commentsEditor->move(window()->geometry().center() - m_commentsEditor->rect().center());
    m_commentsEditor->exec(path, text);
}

// Both strings are taken by value, so they outlast the editor that sent them; after a failed write
// they fill a new one.
void PicturesWidget::changeImageTextInfo(QString path, QString text)
{
    QString error;
    const bool written = PictureComment::write(path, text, &error);
    // The editor's signal is still being handled, so it is deleted later. Clearing the pointer at
    // once keeps showCommentsEditor, called below after a failure, from deleting it immediately.
    if (m_commentsEditor)
        m_commentsEditor->deleteLater();
    m_commentsEditor = nullptr;
    loadPictures(m_folder);
    if (written)
        return;
    // The editor has closed: the refusal is not hidden under it, and the
    // comment as typed comes back for another try or Cancel.
    Prompt::warning(this, tr("Comments"), error);
    showCommentsEditor(path, text);
}

void PicturesWidget::sendEmail()
{
    QStringList paths;
    const QStringList names = selectedNames();
    for (const QString &name : names)
        paths << QFileInfo(m_shownFolder + name).absoluteFilePath();
    // The result may come after the widget is gone: the guarded pointer is then null and the
    // message has no parent. Only a failure is told, with the same paths that were sent.
    MailHandoff::instance()->send(paths, [shown = QPointer<QWidget>(this), paths](MailHandoff::Result result) {
        if (result != MailHandoff::HandedOver)
            Prompt::information(shown, MailHandoff::failureTitle(result), MailHandoff::failureText(result, paths));
    });
}

// Null while no comments editor exists.
ImageCommentsWidget *PicturesWidget::commentsEditor() const
{
    return m_commentsEditor.data();
}
