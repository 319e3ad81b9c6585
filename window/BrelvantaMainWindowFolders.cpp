/*
 * Ties the picture folder of the main window to a directory tree, carries out the commands that
 * make, rename and delete folders, and shows the help, about and licence windows.
 * generateSourcePath() builds the tree and settles the stored folder. Later changes go through
 * setSourcePath(), which selects a folder in the tree, and getSourcePath(), which reads that
 * selection back and hands it to the pictures, the report window and the settings. An empty
 * currentFolder means that there is no picture folder. The folder commands refresh the model
 * before they select their result.
 */
#include "window/BrelvantaMainWindow.h"

#include "library/PicturesWidget.h"
#include "library/ReportAttributes.h"
#include "platform/FileErrorText.h"
#include "platform/SettingsFile.h"
#include "widgets/BrelvantaCustom.h"
#include "widgets/BrelvantaHelp.h"
#include "widgets/BrelvantaStyle.h"
#include "widgets/Prompt.h"
#include "widgets/WindowPlacement.h"
#include "window/FolderOperations.h"
#include "window/FolderTreeWatcher.h"
#include "window/MainWindowForm.h"
#include "window/WindowLog.h"

#include <QAction>
#include <QDebug>
#include <QDesktopServices>
#include <QDirModel>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cerrno>
#include <sys/stat.h>

namespace {

const QString currentFolderKey = QStringLiteral("BrelvantaMainWindow/folder");
const QString folderRootKey = QStringLiteral("BrelvantaMainWindow/root");
const QString makerWebSite = QStringLiteral("https://www.brelvanta.com");
const QString makerWebSiteText = QStringLiteral("www.brelvanta.com");

} // namespace

// ---------------------------------------------------------------------------
// Picture folder tree

void BrelvantaMainWindow::applyFolderViewSettings()
{
    folderModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    ui->folderView->setModel(folderModel);
    ui->folderView->setDragEnabled(true);
    ui->folderView->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The directory model's columns 1 to 3 are size, type and date; column 0, the name, stays.
    for (int column = 1; column <= 3; ++column)
        ui->folderView->hideColumn(column);
    ui->folderView->show();
}

// A tree view cannot show its root index as a row, so the parent becomes the view's root and the
// siblings are hidden one by one. With /data holding a, b and c in rows 0 to 2, choosing b hides
// rows 0 and 2. An invalid index undoes the hiding and leaves folderRoot invalid, but does not
// touch the view's root index, which setHomeDirectoryRoot() resets itself.
void BrelvantaMainWindow::showOnlyRootFolderRow(const QModelIndex &index)
{
    // The view remembers hidden rows by index, so those around the previous root must be shown
    // again before another row is singled out; otherwise siblings hidden earlier would stay out of
    // sight.
    if (folderRoot.isValid()) {
        const QModelIndex parent = folderRoot.parent();
        for (int row = 0; row < folderModel->rowCount(parent); ++row)
            ui->folderView->setRowHidden(row, parent, false);
    }
    folderRoot = index;
    if (!index.isValid())
        return;
    const QModelIndex parent = index.parent();
    ui->folderView->setRootIndex(parent);
    for (int row = 0; row < folderModel->rowCount(parent); ++row)
        ui->folderView->setRowHidden(row, parent, row != index.row());
}

// Runs in a fixed order: model, view settings, root row, then the folder, because setSourcePath()
// needs the model to find the folder and the root row decides what part of the tree is in view.
// The model and its watcher are made on the first call; a later call reuses them.
void BrelvantaMainWindow::generateSourcePath()
{
    if (!folderModel) {
        // The synchronous directory model: a folder made or renamed by a
        // command is found at once, which the selection after it relies on.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        folderModel = new QDirModel(this);
        QT_WARNING_POP
        // A link stays a link: commands on it never reach its target.
        folderModel->setResolveSymlinks(false);
        connect(ui->actionRefreshTree, &QAction::triggered, this, [this] { folderModel->refresh(); });
        // The model reads a folder once; the watcher tells it when one changes.
        new FolderTreeWatcher(folderModel, ui->folderView, this);
    }
    applyFolderViewSettings();
    SettingsFile settings;
    if (settings.contains(folderRootKey))
        showOnlyRootFolderRow(folderModel->index(settings.value(folderRootKey).toString()));
    // A stored folder that is not there stays the stored one (the drive may
    // come back): this run has none, and saves nothing where the user did
    // not choose. "/" was stored for such a folder once, meaning none.
    if (currentFolder == QLatin1String("/")) {
        currentFolder.clear();
    } else if (!currentFolder.isEmpty() && !QFileInfo(currentFolder).isDir()) {
        qCWarning(lcWindow) << "BrelvantaMainWindow::generateSourcePath: the picture folder is not there"
                            << currentFolder;
        missingPictureFolder = currentFolder;
        currentFolder.clear();
    }
    if (currentFolder.isEmpty())
        getSourcePath();
    else
        setSourcePath(currentFolder);
}

QString BrelvantaMainWindow::noPictureFolderReason() const
{
    if (!currentFolder.isEmpty())
        return QString();
    if (!missingPictureFolder.isEmpty())
        return tr("The picture folder %1 is not there: the drive or network share that holds it may not be "
                  "connected. Choose a folder in the folder tree.")
            .arg(QDir::toNativeSeparators(missingPictureFolder));
    return tr("No picture folder is chosen. Choose one in the folder tree.");
}

void BrelvantaMainWindow::tellMissingPictureFolder()
{
    if (missingPictureFolder.isEmpty() || !currentFolder.isEmpty())
        return;
    Prompt::warning(this, tr("Picture Folder"),
                    tr("The picture folder %1 is not there: the drive or network share that holds it may not be "
                       "connected.\n\nIt stays the picture folder, and is opened at the next start when it is "
                       "there. Until a folder is chosen in the folder tree, no picture, video or audio note is "
                       "saved.")
                        .arg(QDir::toNativeSeparators(missingPictureFolder)));
}

void BrelvantaMainWindow::getSourcePath()
{
    const QModelIndex index = ui->folderView->currentIndex();
    // No folder of the tree is current: there is no picture folder, and
    // the stored one stays.
    if (!folderModel || !index.isValid()) {
        currentFolder.clear();
        picturesWidget->loadPictures(currentFolder);
        if (reportWindow)
            reportWindow->setPictureFolder(currentFolder);
        ui->folderView->setToolTip(QString());
        return;
    }
    // The folder is kept with a closing slash: /data/pics becomes /data/pics/, while / itself
    // already ends in one and stays as it is.
    QString folder = folderModel->filePath(index);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    currentFolder = folder;
    missingPictureFolder.clear();
    // generateSourcePath() keeps no pointer to the watcher but makes it a child of this window, so
    // it is looked up among the direct children. It gets the model's path, without the slash added
    // above.
    if (auto *watcher = findChild<FolderTreeWatcher *>(QString(), Qt::FindDirectChildrenOnly); watcher && index.isValid())
        watcher->setCurrentFolder(folderModel->filePath(index));
    picturesWidget->loadPictures(currentFolder);
    if (reportWindow)
        reportWindow->setPictureFolder(currentFolder);
    // A folder in sight stays where it is, under the pointer that clicked it:
    // the next right click must land on the folder the user sees there.
    ui->folderView->scrollTo(index, QAbstractItemView::EnsureVisible);
    SettingsFile().setValue(currentFolderKey, currentFolder);
    ui->folderView->setToolTip(currentFolder);
}

// Before the tree exists the path is only noted, and generateSourcePath() checks and selects it
// later. Afterwards the path goes through the tree: a folder the model does not know gives an
// invalid index, which clears the selection, and getSourcePath() then leaves no picture folder.
void BrelvantaMainWindow::setSourcePath(QString path)
{
    if (!folderModel) {
        // The tree is not built yet: it selects the folder when it is.
        currentFolder = path;
        return;
    }
    const QModelIndex index = folderModel->index(path);
    ui->folderView->setExpanded(index, true);
    ui->folderView->expand(index);
    ui->folderView->setCurrentIndex(index);
    currentFolder = path;
    getSourcePath();
}

void BrelvantaMainWindow::selectFolderClicked()
{
    const QString folder = Prompt::existingDirectory(this, tr("Select Folder"), BrelvantaCustom::lastUsedFolder());
    if (folder.isEmpty())
        return;
    // The root row is lifted first, since a folder outside it would have no visible row. If there
    // was a root, this selects the old folder once more before the next line selects the new one.
    setHomeDirectoryRoot();
    setSourcePath(folder);
    BrelvantaCustom::setLastUsedFolder(folder);
}

void BrelvantaMainWindow::setDirectoryRoot()
{
    if (folderModel)
        showOnlyRootFolderRow(ui->folderView->currentIndex());
}

void BrelvantaMainWindow::setHomeDirectoryRoot()
{
    if (!folderModel || !folderRoot.isValid())
        return;
    ui->folderView->setRootIndex(QModelIndex());
    ui->folderView->setCurrentIndex(QModelIndex());
    applyFolderViewSettings();
    // The selection was cleared above, so this passes an invalid index: the siblings hidden for
    // the old root are shown again and folderRoot becomes invalid.
    showOnlyRootFolderRow(ui->folderView->currentIndex());
    setSourcePath(currentFolder);
}

// The name may be used only when *ok is true on return; a refused name is returned as well, with
// *ok set to false after the warning. ok must point to a bool, as it is read without a test.
QString BrelvantaMainWindow::askFolderName(const QString &title, const QString &proposal, bool *ok)
{
    const QString name = Prompt::text(this, title, tr("Directory name"), QLineEdit::Normal, proposal, ok);
    if (*ok && !FolderOperations::isAcceptableName(name)) {
        // A typed name never reaches outside the selected folder.
        Prompt::warning(this, title,
                        tr("\"%1\" is not a valid folder name. A folder name must not be empty, "
                           "\".\" or \"..\", and must not contain \"/\".")
                            .arg(name));
        *ok = false;
    }
    return name;
}

// Creates the folder inside the tree's current one and makes it the picture folder. mkdir()
// reports through errno why it failed, and the message passes that on; the mode 0777 is still cut
// down by the process's umask. Nothing happens without a current folder or while the picture
// folder is "/".
void BrelvantaMainWindow::newFolder()
{
    const QModelIndex index = folderModel ? ui->folderView->currentIndex() : QModelIndex();
    if (!index.isValid() || currentFolder == QLatin1String("/"))
        return;
    bool ok = false;
    const QString name = askFolderName(tr("Create Folder"), tr("New Folder"), &ok);
    if (!ok)
        return;
    const QString parentPath = folderModel->filePath(index);
    const QString path = QDir(parentPath).filePath(name);
    // A folder that was not made is never made current: the current folder and its setting stay.
    // An existing folder of the name is simply opened.
    if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0 && !(errno == EEXIST && QFileInfo(path).isDir())) {
        const int error = errno;
        Prompt::warning(this, tr("Create Folder"),
                        tr("The folder \"%1\" could not be created in %2: %3")
                            .arg(name, QDir::toNativeSeparators(parentPath),
                                 error == EEXIST ? tr("a file of that name exists already.")
                                                 : FileErrorText::forErrno(error)));
        return;
    }
    // The parent is read again before the selection, because the model would otherwise have no row
    // for the new folder. index is not used after this, as a refresh can make it stale.
    folderModel->refresh(index);
    setSourcePath(path);
}

void BrelvantaMainWindow::renameFolder()
{
    const QModelIndex index = folderModel ? ui->folderView->currentIndex() : QModelIndex();
    if (!index.isValid())
        return;
    bool ok = false;
    const QString name = askFolderName(tr("Rename Folder"), folderModel->fileName(index), &ok);
    if (!ok)
        return;
    const QString oldPath = folderModel->filePath(index);
    // Cuts the old path after its last slash and adds the name: /data/old has that slash at
    // position 5, so left(6) gives /data/ and the name new makes /data/new.
    const QString newPath = oldPath.left(oldPath.lastIndexOf(QLatin1Char('/')) + 1) + name;
    const QPersistentModelIndex parent = index.parent();
    const bool renamingRoot = folderRoot.isValid() && folderRoot == index;

    // The symlink test catches a link whose target is gone, for which exists() is false. An
    // unchanged name ends here too, since the folder itself is then found as the target.
    const QFileInfo target(newPath);
    QString failure;
    if (target.exists() || target.isSymLink())
        failure = QLatin1Char('\'') + name + tr("' already exists. Choose a different folder name");
    else if (!QDir().rename(oldPath, newPath))
        failure = tr("Could not rename the folder.");
    if (!failure.isEmpty())
        Prompt::message(QMessageBox::NoIcon, this, QString(), failure);

    folderModel->refresh(parent);
    if (!failure.isEmpty())
        return;
    if (renamingRoot) {
        // Cleared first, so that showOnlyRootFolderRow() does not try to show the rows around an
        // index from before the refresh, and just sets up the new one.
        folderRoot = QPersistentModelIndex();
        showOnlyRootFolderRow(folderModel->index(newPath));
    }
    setSourcePath(newPath);
}

// Asks, deletes the folder with its contents, and moves the picture folder to the parent. Both
// paths are copied at the start, because the indexes may not outlive the change of root and the
// refresh.
void BrelvantaMainWindow::deleteFolder()
{
    const QModelIndex index = folderModel ? ui->folderView->currentIndex() : QModelIndex();
    if (!index.isValid())
        return;
    const QString path = folderModel->filePath(index);
    const QString parentPath = folderModel->filePath(index.parent());
    const QString title = tr("Remove directory");
    if (FolderOperations::isProtected(path)) {
        Prompt::warning(this, title, tr("The folder '%1' cannot be removed.").arg(path));
        return;
    }
    // The question names what goes with the folder.
    const FolderOperations::Contents contents = FolderOperations::contentsOf(path);
    const QString question = tr("Are you sure you want to remove the folder '%1' and all its contents?\n\n"
                                "It holds %2 file(s) and %3 folder(s).")
                                 .arg(folderModel->fileName(index))
                                 .arg(contents.files)
                                 .arg(contents.folders);
    if (Prompt::warning(this, title, question, QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;

    // The tree forgets a root that is about to go.
    if (folderRoot.isValid() && folderRoot == index)
        setHomeDirectoryRoot();
    const bool failed = deleteDir(QDir(path));
    // Read again whether or not it worked, since a removal that stopped halfway may have taken
    // part of the contents. The parent is looked up by path, as earlier indexes may be stale.
    folderModel->refresh(folderModel->index(parentPath));
    if (failed) {
        Prompt::warning(this, title, tr("Could not remove the specified folder!"), QMessageBox::Ok | QMessageBox::Cancel);
        return;
    }
    currentFolder = parentPath;
    setSourcePath(parentPath);
}

// The result is turned round: true means that the removal failed, and deleteFolder() stores it
// under that sense.
bool BrelvantaMainWindow::deleteDir(QDir folder)
{
    return !FolderOperations::removeTree(folder.absolutePath());
}

void BrelvantaMainWindow::toggleTree()
{
    // The form has no action that names the command, so only the tree changes.
    ui->folderView->setVisible(ui->folderView->isHidden());
}

// ---------------------------------------------------------------------------
// Help, about box and licence agreement

void BrelvantaMainWindow::brelvantaHelpClicked()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::brelvantaHelpClicked";
    BrelvantaHelp::showTopic(this, BrelvantaHelp::helpFile, BrelvantaHelp::generalTopic);
}

void BrelvantaMainWindow::magnificationHelp()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::magnificationHelp";
    BrelvantaHelp::showTopic(magnificationDialog, BrelvantaHelp::helpFile, BrelvantaHelp::magnificationTopic);
}

void BrelvantaMainWindow::buildAboutWindow()
{
    // A dialog's window, which a window manager keeps above the window it
    // belongs to (the report window while that one is shown).
    aboutWindow = new QWidget(nullptr, Qt::Dialog);
    aboutWindow->setWindowIcon(windowIcon());
    aboutForm = new Ui::brelvantaAboutForm;
    aboutForm->setupUi(aboutWindow);
    // The picture is fitted into 255 by 32 without distortion, so one side may end up smaller: 510
    // by 32 would become 255 by 16.
    aboutForm->picLabel->setPixmap(QPixmap(QStringLiteral(":/Tavrix/images/color icons/logo_new.png"))
                                       .scaled(255, 32, Qt::KeepAspectRatio, Qt::FastTransformation));
    aboutWindow->setWindowTitle(tr("About Brelvanta"));
    aboutForm->linkLabel->setTextFormat(Qt::RichText);
    // A click on the link emits linkActivated with the href, not the shown text, and that address
    // reaches openWebLink().
    aboutForm->linkLabel->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(makerWebSite, makerWebSiteText));
    connect(aboutForm->OKpushButton_2, &QAbstractButton::clicked, this, &BrelvantaMainWindow::licenseAgreement);
    connect(aboutForm->linkLabel, &QLabel::linkActivated, this, &BrelvantaMainWindow::openWebLink);
    // Closed by Escape as a box is, though it is a window of its own.
    auto *closeAbout = new QAction(aboutWindow);
    closeAbout->setShortcut(Qt::Key_Escape);
    connect(closeAbout, &QAction::triggered, aboutWindow, &QWidget::close);
    aboutWindow->addAction(closeAbout);
}

void BrelvantaMainWindow::brelvantaAboutClicked()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::brelvantaAboutClicked";
    if (!aboutWindow)
        buildAboutWindow();
    aboutForm->aboutLabel->setText(QStringLiteral("\nBRELVANTA ZEL\n") + tr("Version:") + QStringLiteral(" 1.0 \n"));
    if (!aboutWindow->isVisible()) {
        WindowPlacement::centreOver(aboutWindow, this);
        // Not under the report window, which stays on top.
        Prompt::keepAbove(*aboutWindow);
    }
    aboutWindow->show();
    aboutWindow->activateWindow();
}

void BrelvantaMainWindow::licenseAgreement()
{
    if (aboutWindow)
        aboutWindow->close();

    auto *dialog = new QDialog(this);
    dialog->setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFixedSize(400, 500);
    dialog->setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
    dialog->setWindowTitle(tr("License Agreement"));
    dialog->setStyleSheet(QStringLiteral("background-color:#e7e7e7;"));

    auto *layout = new QVBoxLayout(dialog);
    auto *text = new QPlainTextEdit(dialog);
    text->setReadOnly(true);
    text->setPlainText(tr("This software is licensed for use with the microscopes and cameras it is supplied "
                          "with. You may install it on the computers that operate them.\n\n"
                          "The software is provided as is, without warranty of any kind. Measured values "
                          "depend on the calibration chosen by the user.\n\n"
                          "By choosing \"I Agree\" you accept these terms."));
    layout->addWidget(text);
    auto *agree = new QPushButton(tr("I Agree"), dialog);
    agree->setFixedSize(90, 25);
    agree->setStyleSheet(BrelvantaStyle::wideMessageBoxButtons());
    connect(agree, &QPushButton::clicked, dialog, &QDialog::accept);
    layout->addWidget(agree, 0, Qt::AlignHCenter);

    // Accepting and closing end alike: the window goes.
    const QPointer<QDialog> guard(dialog);
    // With WA_DeleteOnClose the dialog may be gone once this returns, so only the guarded pointer
    // is looked at afterwards; it is null then, where a plain pointer would dangle.
    Prompt::exec(*dialog);
    if (guard)
        guard->close();
}

void BrelvantaMainWindow::openWebLink(QString link)
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::openWebLink";
    QDesktopServices::openUrl(QUrl(link, QUrl::TolerantMode));
}
