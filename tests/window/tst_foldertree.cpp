/*
 * Drives a real main window against real folders on disk and checks that its folder tree, its
 * picture browser, the stored settings and the file system agree after folders are chosen, made,
 * renamed, deleted or dropped on. Before each test row init() builds a fresh environment, folder
 * layout and window with tree/a current, and cleanup() takes them down in reverse. Tests queue the
 * user's answers in a FakePrompt before they call the window, then read back the messages it
 * recorded. Browser listings, pastes and changes made by other programs arrive through the event
 * loop, so those checks poll with the QTRY macros, while the rest expect the result as soon as the
 * call returns.
 */
#include "FakePrompt.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "library/PicturesWidget.h"
#include "platform/SettingsFile.h"
#include "window/FolderOperations.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QApplication>
#include <QDirModel>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTreeView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Leaves a one-byte file at the path, cutting an existing one down to that byte, as WriteOnly
// truncates. The folder has to exist already. A failed QVERIFY returns from this helper alone: the
// test is marked as failed, but its caller runs on.
void makeFile(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

} // namespace

// A picture tree with a neighbour folder outside it:
//   tree/a/{pic.jpg, .hidden, sub/notes.txt, escape -> outside}
//   tree/b/
//   tree/linkdir -> outside
//   outside/keep.txt
class TestFolderTree : public QObject
{
    Q_OBJECT

private:
    // Declared in the order of creation, so that even without cleanup() the window would be
    // destroyed before the folders, and the folders before the environment.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindowCameraControls> m_window;
    // Both are absolute and have no trailing slash, whereas the window's currentFolder ends in
    // one. Comparisons therefore use tree("a/") or append '/'.
    QString m_tree, m_outside;

    // A trailing slash or a leading ".." in the argument is kept as it stands: tree("a/") ends in
    // "/tree/a/", and tree("../outside/keep.txt") reaches the neighbour folder. The empty string
    // gives the tree itself, without a slash.
    QString tree(const QString &relative) const { return relative.isEmpty() ? m_tree : m_tree + '/' + relative; }

    // Tells a null string from an empty one: null clears the view's current index, while "" would
    // choose the tree itself. Clearing the index leaves currentFolder as init() set it, which is
    // why the rows with nothing selected still expect "a/".
    void select(const QString &relative)
    {
        if (relative.isNull())
            m_window->ui->folderView->setCurrentIndex(QModelIndex());
        else
            m_window->setSourcePath(tree(relative));
    }

private slots:
    // Runs once, before the first init(), whereas init() and cleanup() surround every test and
    // every data row.
    void initTestCase() { initBrelvantaResources(); }

    void init()
    {
        // The environment comes before the window so that it is in place during the window's whole
        // life, including its constructor and destructor.
        m_env = std::make_unique<TestEnvironment>();
        m_dir = std::make_unique<QTemporaryDir>();
        m_tree = m_dir->path() + QStringLiteral("/tree");
        m_outside = m_dir->path() + QStringLiteral("/outside");
        QDir().mkpath(tree("a/sub"));
        QDir().mkpath(tree("b"));
        QDir().mkpath(m_outside);
        makeFile(tree("a/pic.jpg"));
        makeFile(tree("a/.hidden"));
        makeFile(tree("a/sub/notes.txt"));
        makeFile(m_outside + QStringLiteral("/keep.txt"));
        // Both links lead to outside/, where keep.txt shows whether a deletion went through them:
        // one lies inside a folder that gets deleted, the other is itself the thing deleted.
        QVERIFY(QFile::link(m_outside, tree("a/escape")));
        QVERIFY(QFile::link(m_outside, tree("linkdir")));

        m_window = std::make_unique<MainWindowCameraControls>();
        // The folder is set without a trailing slash, and generateSourcePath() then makes it
        // current in the tree, the browser and the settings. The slash that the tests expect on
        // currentFolder is added on that way.
        m_window->currentFolder = tree("a");
        m_window->generateSourcePath();
    }

    void cleanup()
    {
        // The window goes first, while the folders it shows and the environment it runs in still
        // exist.
        m_window.reset();
        m_dir.reset();
        m_env.reset();
    }

    void treeShowsFoldersByNameOnly()
    {
        QTreeView *view = m_window->ui->folderView;
        QDirModel *model = m_window->folderModel;
        QCOMPARE(view->model(), model);
        // The filter has neither Files nor Hidden, so of the four entries in "a" just "sub" and
        // "escape" become rows. The link counts as a folder because it points to one.
        QCOMPARE(model->filter(), QDir::AllDirs | QDir::NoDotAndDotDot);
        QVERIFY(!view->isColumnHidden(0));
        // QDirModel has four columns: name, size, type and date. The last three are hidden,
        // leaving the names.
        for (int column = 1; column <= 3; ++column)
            QVERIFY(view->isColumnHidden(column));
        // With this policy Qt builds the context menu from the view's own actions(), whose order
        // contextMenu() checks.
        QCOMPARE(view->contextMenuPolicy(), Qt::ActionsContextMenu);
        const QModelIndex a = model->index(tree("a"));
        QStringList children;
        for (int row = 0; row < model->rowCount(a); ++row)
            children << model->fileName(model->index(row, 0, a));
        // Sorted so that the comparison does not depend on the order in which the model lists
        // folders.
        children.sort();
        QCOMPARE(children, (QStringList{"escape", "sub"}));
    }

    // The Delete key in the browser of the shown window asks, then deletes the picture.
    void deleteKeyInTheWindowsBrowser()
    {
        FakePrompt prompt;
        // The answer has to be queued before the key press, because the dialog and the deletion
        // both run inside keyClick(): the checks after it do not wait.
        prompt.dialogs.enqueue([](QDialog &) { return int(QMessageBox::Ok); });
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        PicturesWidget *browser = m_window->picturesWidget;
        // The listing comes from another thread, so item(0) may be used only after this wait. One
        // entry is expected: pic.jpg is the one picture in "a".
        QTRY_COMPARE(browser->count(), 1);
        QListWidgetItem *entry = browser->item(0);
        browser->scrollToItem(entry);
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, browser->visualItemRect(entry).center());
        browser->setFocus();
        // The key goes to whichever widget holds the focus, not straight to the browser, so the
        // test also fails if the browser cannot take the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QCOMPARE(prompt.dialogTitles, QStringList{"Delete File(s)"});
        QVERIFY(!QFileInfo::exists(tree("a/pic.jpg")));
        // The file is already gone here, but the list follows later and has to be waited for.
        QTRY_COMPARE(browser->count(), 0);
    }

    // Pictures dragged from the browser onto a folder of the tree move there,
    // or are copied with Ctrl; a name taken there is kept.
    void dropOnAFolderOfTheTree_data()
    {
        // "left" holds the pictures that remain in "a" after the drop: none after a move, pic.jpg
        // after a copy.
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("move") << int(Qt::NoModifier) << QStringList();
        QTest::newRow("copy with ctrl") << int(Qt::ControlModifier) << QStringList{"pic.jpg"};
    }

    void dropOnAFolderOfTheTree()
    {
        QFETCH(int, modifiers);
        QFETCH(QStringList, left);
        // Takes the name in the target folder, so the dropped picture has to arrive as "pic -
        // Copy.jpg". This file holds "x" and the dragged one a longer text, so the content read at
        // the end tells which of them landed there.
        makeFile(tree("b/pic.jpg"));
        QFile picture(tree("a/pic.jpg"));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.write("the dragged picture");
        // Closing writes out the buffered bytes. Without it the paste could copy a picture that is
        // still empty.
        picture.close();
        FakePrompt prompt;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        PicturesWidget *browser = m_window->picturesWidget;
        QTRY_COMPARE(browser->count(), 1);
        browser->item(0)->setSelected(true);
        // mimeData() hands its result to the caller, and the drag and drop events keep just a
        // plain pointer to it, so it has to outlive all three events below.
        std::unique_ptr<QMimeData> dragged(
            browser->model()->mimeData(browser->selectionModel()->selectedIndexes()));

        QTreeView *view = m_window->ui->folderView;
        const QModelIndex target = m_window->folderModel->index(tree("b"));
        view->scrollTo(target);
        // The events are sent to the window, not to the view, so the middle of b's row is
        // converted from viewport to screen to window coordinates.
        const QPoint at = m_window->mapFromGlobal(view->viewport()->mapToGlobal(view->visualRect(target).center()));
        // Both actions are offered in either row, which leaves the choice between moving and
        // copying to the keyboard modifiers.
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, dragged.get(), Qt::LeftButton,
                              Qt::KeyboardModifiers(modifiers));
        QCoreApplication::sendEvent(m_window.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, dragged.get(), Qt::LeftButton,
                        Qt::KeyboardModifiers(modifiers));
        QCoreApplication::sendEvent(m_window.get(), &drop);
        QVERIFY(drop.isAccepted());
        QTRY_VERIFY(QFileInfo::exists(tree("b/pic - Copy.jpg")));
        // The new file can exist before the paste has finished with it. Waiting for the end keeps
        // the checks below from seeing half-written content, or a source that is about to be
        // removed.
        QTRY_VERIFY(!browser->pasteRunning());
        QCOMPARE(QDir(tree("a")).entryList({QStringLiteral("*.jpg")}, QDir::Files), left);
        QFile copy(tree("b/pic - Copy.jpg"));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("the dragged picture"));
        // The name clash is settled by the new name alone, without asking the user.
        QVERIFY(prompt.messages.isEmpty());

        // Elsewhere than on a folder the drag is not taken.
        QDragEnterEvent outside(QPoint(m_window->width() / 2, m_window->height() / 2), Qt::MoveAction, dragged.get(),
                                Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window.get(), &outside);
        QVERIFY(!outside.isAccepted());
    }

    void currentFolderIsStoredAndListed()
    {
        QCOMPARE(m_window->currentFolder, tree("a/"));
        QCOMPARE(m_window->ui->folderView->toolTip(), tree("a/"));
        QCOMPARE(m_window->picturesWidget->folder(), tree("a/"));
        // The browser lists the folder on its own thread.
        QTRY_COMPARE(m_window->picturesWidget->count(), 1);
        QCOMPARE(m_window->picturesWidget->item(0)->text(), QStringLiteral("pic.jpg"));
        // The folder is stored as soon as it is chosen: saveProgState() has not been called here.
        QCOMPARE(SettingsFile().value("BrelvantaMainWindow/folder").toString(), tree("a/"));

        // A folder that has gone leaves no folder selected, not "/"; the
        // stored one stays for the folder to come back.
        m_window->setSourcePath(tree("gone"));
        // QCOMPARE treats a null and an empty QString as equal, so either would pass.
        QCOMPARE(m_window->currentFolder, QString());
        QCOMPARE(m_window->picturesWidget->folder(), QString());
        QCOMPARE(SettingsFile().value("BrelvantaMainWindow/folder").toString(), tree("a/"));
    }

    // Folders made or removed by another program while the window runs show
    // in the tree, so that a new folder can be chosen as a paste target.
    void foldersMadeElsewhereAppear()
    {
        QDirModel *model = m_window->folderModel;
        // Looks the parent up by its path on every call, because the model may read its folders
        // again between two polls and an index kept from before would no longer be valid.
        const auto children = [model](const QString &path) {
            const QModelIndex parent = model->index(path);
            QStringList names;
            for (int row = 0; row < model->rowCount(parent); ++row)
                names << model->fileName(model->index(row, 0, parent));
            names.sort();
            return names;
        };
        // This makes the model read "a" before a/fresh exists, so the new folder can appear only
        // if the change on disk is noticed.
        QCOMPARE(children(tree("a")), (QStringList{"escape", "sub"}));
        QVERIFY(QDir().mkdir(tree("a/fresh")));
        QTRY_COMPARE(children(tree("a")), (QStringList{"escape", "fresh", "sub"}));
        m_window->setSourcePath(tree("a/fresh"));
        QCOMPARE(m_window->currentFolder, tree("a/fresh/"));
        QCOMPARE(m_window->picturesWidget->folder(), tree("a/fresh/"));
        QVERIFY(QDir(tree("a/sub")).removeRecursively());
        QTRY_COMPARE(children(tree("a")), (QStringList{"escape", "fresh"}));

        // A folder the tree read while it was empty, opened after another program filled it.
        QTreeView *view = m_window->ui->folderView;
        // Asking for the row count makes the model read "b" while it is empty. Expanding the
        // folder then has to read it again, since the check after it does not wait.
        QCOMPARE(model->rowCount(model->index(tree("b"))), 0);
        QVERIFY(QDir().mkdir(tree("b/late")));
        view->expand(model->index(tree("b")));
        QCOMPARE(children(tree("b")), QStringList{"late"});
    }

    void rootShowsOneFolderAndSurvivesARestart()
    {
        QTreeView *view = m_window->ui->folderView;
        QDirModel *model = m_window->folderModel;
        m_window->setSourcePath(tree("b"));
        m_window->setDirectoryRoot();
        // The view cannot show its root index as a row, so the root folder is shown by rooting the
        // view at its parent and hiding the siblings: with "b" as root, the view starts at tree/,
        // row "b" stays and row "a" is hidden.
        QCOMPARE(view->rootIndex(), model->index(m_tree));
        QVERIFY(!view->isRowHidden(model->index(tree("b")).row(), model->index(m_tree)));
        QVERIFY(view->isRowHidden(model->index(tree("a")).row(), model->index(m_tree)));
        m_window->saveProgState();

        // A second window stands in for a restart. It knows of the folder and the root only
        // through the settings just saved: readSettings() loads them and generateSourcePath() then
        // applies them to its tree.
        auto next = std::make_unique<MainWindowCameraControls>();
        next->readSettings();
        next->generateSourcePath();
        QCOMPARE(next->currentFolder, tree("b/"));
        QCOMPARE(next->folderModel->filePath(next->folderRoot), tree("b"));
        QVERIFY(next->ui->folderView->isRowHidden(next->folderModel->index(tree("a")).row(),
                                                  next->folderModel->index(m_tree)));
        next.reset();

        // Choosing a folder outside the root removes the root first.
        FakePrompt prompt;
        // This is the folder the chooser will return. It lies outside tree/b, so it could not be
        // shown while that root is in force.
        prompt.files.enqueue(m_outside);
        m_window->selectFolderClicked();
        QVERIFY(!m_window->folderRoot.isValid());
        QVERIFY(!view->rootIndex().isValid());
        QVERIFY(!view->isRowHidden(model->index(tree("a")).row(), model->index(m_tree)));
        QCOMPARE(m_window->currentFolder, m_outside + '/');
        m_window->saveProgState();
        // Saving without a root has to clear the stored value, or the next start would bring the
        // old root back.
        QCOMPARE(SettingsFile().value("BrelvantaMainWindow/root").toString(), QString());
    }

    // Paths in "present", "absent" and "current" are relative to the tree. "current" carries the
    // trailing slash of currentFolder.
    void folderNames_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("selected"); // null: nothing selected
        QTest::addColumn<QStringList>("typed"); // empty: the dialog is cancelled
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<QString>("message"); // part of the one message shown, or empty for none
        QTest::addColumn<QString>("current");

        const QStringList none;
        QTest::newRow("new") << "new" << "a" << QStringList{"pics"} << QStringList{"a/pics", "a/pic.jpg"} << none
                             << "" << "a/pics/";
        QTest::newRow("new over an existing folder keeps it") << "new" << "a" << QStringList{"sub"}
                                                              << QStringList{"a/sub/notes.txt"} << none << ""
                                                              << "a/sub/";
        // A folder that could not be made is told, and neither made current nor stored.
        QTest::newRow("new over a file") << "new" << "a" << QStringList{"pic.jpg"} << QStringList{"a/pic.jpg"} << none
                                         << "could not be created" << "a/";
        // Joined to the selected folder, this name would be tree/a/../evil, which is tree/evil, so
        // both that place and a/evil are checked.
        QTest::newRow("new with a separator") << "new" << "a" << QStringList{"../evil"} << none
                                              << QStringList{"evil", "a/evil"} << "not a valid folder name" << "a/";
        QTest::newRow("new named dot-dot") << "new" << "a" << QStringList{".."} << none << none
                                           << "not a valid folder name" << "a/";
        QTest::newRow("new named dot") << "new" << "a" << QStringList{"."} << none << none
                                       << "not a valid folder name" << "a/";
        QTest::newRow("new empty") << "new" << "a" << QStringList{""} << none << none << "not a valid folder name"
                                   << "a/";
        QTest::newRow("new cancelled") << "new" << "a" << none << none << QStringList{"a/New Folder"} << ""
                                       << "a/";
        // The typed name stays in the queue, as no dialog asks for it. Nothing may be made in "a"
        // either, although it is still the current folder.
        QTest::newRow("new without selection") << "new" << QString() << QStringList{"pics"} << none
                                               << QStringList{"pics", "a/pics"} << "" << "a/";
        QTest::newRow("rename") << "rename" << "a" << QStringList{"c"} << QStringList{"c/pic.jpg", "c/sub"}
                                << QStringList{"a"} << "" << "c/";
        QTest::newRow("rename onto a sibling") << "rename" << "a" << QStringList{"b"}
                                               << QStringList{"a/pic.jpg", "b"} << none
                                               << "'b' already exists. Choose a different folder name" << "a/";
        // A rename works in the parent, here tree/a, so "../../moved" would end up beside the
        // tree, at the place tree("../moved") names.
        QTest::newRow("rename out of the tree") << "rename" << "a/sub" << QStringList{"../../moved"}
                                                << QStringList{"a/sub"} << QStringList{"../moved"}
                                                << "not a valid folder name" << "a/sub/";
        QTest::newRow("rename without selection") << "rename" << QString() << QStringList{"c"} << QStringList{"a"}
                                                  << QStringList{"c"} << "" << "a/";
    }

    void folderNames()
    {
        QFETCH(QString, command);
        QFETCH(QString, selected);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        QFETCH(QString, message);
        QFETCH(QString, current);

        select(selected);
        FakePrompt prompt;
        for (const QString &text : typed)
            prompt.texts.enqueue(text);
        if (command == "new")
            m_window->newFolder();
        else
            m_window->renameFolder();

        for (const QString &path : present)
            QVERIFY2(QFileInfo::exists(tree(path)), qPrintable(path));
        for (const QString &path : absent)
            QVERIFY2(!QFileInfo::exists(tree(path)), qPrintable(path));
        if (message.isEmpty()) {
            QVERIFY(prompt.messages.isEmpty());
        } else {
            // The count is checked first, since first() needs a message to be there.
            QCOMPARE(prompt.messages.size(), 1);
            QVERIFY2(prompt.messages.first().text.contains(message), qPrintable(prompt.messages.first().text));
        }
        QCOMPARE(m_window->currentFolder, tree(current));
        // The view has to follow currentFolder as well. filePath() gives no trailing slash, so one
        // is added. Rows without a selection have no index to compare.
        if (!selected.isNull())
            QCOMPARE(m_window->folderModel->filePath(m_window->ui->folderView->currentIndex()) + '/', tree(current));
    }

    void renamingTheRootKeepsIt()
    {
        m_window->setSourcePath(tree("a"));
        m_window->setDirectoryRoot();
        FakePrompt prompt;
        prompt.texts.enqueue(QStringLiteral("c"));
        m_window->renameFolder();
        // The root is held as an index into the model, so after the rename it has to lead to
        // tree/c and not to the vanished tree/a.
        QCOMPARE(m_window->folderModel->filePath(m_window->folderRoot), tree("c"));
        QCOMPARE(m_window->currentFolder, tree("c/"));
    }

    void deletingTheRootClearsIt()
    {
        m_window->setSourcePath(tree("a"));
        m_window->setDirectoryRoot();
        FakePrompt prompt;
        // No answer is queued, yet the folder is removed: FakePrompt's reply to such a question
        // confirms it. A test that wants a refusal has to queue Cancel.
        m_window->deleteFolder();
        QVERIFY(!QFileInfo::exists(tree("a")));
        QVERIFY(!m_window->folderRoot.isValid());
        QVERIFY(!m_window->ui->folderView->rootIndex().isValid());
        // Clearing the root also has to show the siblings it had hidden, or "b" would stay out of
        // sight.
        QVERIFY(!m_window->ui->folderView->isRowHidden(m_window->folderModel->index(tree("b")).row(),
                                                       m_window->folderModel->index(m_tree)));
        // With the current folder deleted, its parent takes its place.
        QCOMPARE(m_window->currentFolder, m_tree + '/');
    }

    void contextMenu()
    {
        // The tests that trigger the window's actions call this first; the others call the
        // window's methods directly.
        m_window->initializeBrelvantaSoftware();
        QStringList names;
        for (QAction *action : m_window->ui->folderView->actions())
            names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
        QCOMPARE(names, (QStringList{"actionRefreshTree", "actionSetRoot", "actionSetHomeRoot", "-", "actionNewFolder",
                                     "actionReFolder", "actionDelFolder"}));

        // Refresh shows a folder made by another program in a folder the
        // tree has read (an opened folder is read again when it changed).
        const QModelIndex b = m_window->folderModel->index(tree("b"));
        QCOMPARE(m_window->folderModel->rowCount(b), 0);
        QDir().mkpath(tree("b/late"));
        // No events are handled between making the folder and this check, so the model still gives
        // the count it read before. The rise to 1 below is therefore the work of the refresh
        // action.
        QCOMPARE(m_window->folderModel->rowCount(b), 0);
        m_window->ui->actionRefreshTree->trigger();
        // The index is looked up anew because a refresh invalidates the ones taken before it, such
        // as b.
        QCOMPARE(m_window->folderModel->rowCount(m_window->folderModel->index(tree("b"))), 1);
    }

    // A left click opens the folder without moving it, so the Delete question
    // names the folder the user sees at that place.
    void clickedFolderStaysUnderThePointer()
    {
        // Makes f00 to f39, padded with a zero so that they sort by number. That puts f20 in the
        // middle, with enough rows on both sides for the view to scroll either way.
        for (int i = 0; i < 40; ++i)
            QDir().mkpath(tree(QStringLiteral("many/f%1").arg(i, 2, 10, QLatin1Char('0'))));
        m_window->initializeBrelvantaSoftware();
        m_window->showMaximized();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTreeView *view = m_window->ui->folderView;
        // Forty rows do not fit into this height, so the view has to scroll. The check that
        // scrolled is above 0 confirms it.
        view->setFixedHeight(240);
        m_window->setSourcePath(tree("many"));
        // The folders were made after the window, so the model is told to read them now. This
        // comes before the target index is taken, as a refresh would invalidate it.
        m_window->folderModel->refresh(m_window->folderModel->index(tree("many")));
        view->expand(m_window->folderModel->index(tree("many")));
        const QModelIndex target = m_window->folderModel->index(tree("many/f20"));
        view->scrollTo(target, QAbstractItemView::PositionAtCenter);
        QCoreApplication::processEvents();
        // Measured from the left edge, because a row's rectangle can be wider than the viewport
        // and its centre could then lie outside it.
        const QPoint point(view->visualRect(target).left() + 30, view->visualRect(target).center().y());
        QVERIFY(view->viewport()->rect().contains(point));
        const int scrolled = view->verticalScrollBar()->value();
        QVERIFY(scrolled > 0);

        // What a left click on it does: it becomes current and the window
        // hears the click.
        view->setCurrentIndex(view->indexAt(point));
        // indexAt() is asked again after the folder became current. If that step had scrolled the
        // view, another folder would lie under the point and be opened, and the checks below would
        // fail.
        emit view->clicked(view->indexAt(point));
        QCOMPARE(m_window->currentFolder, tree("many/f20") + "/");
        QCOMPARE(view->verticalScrollBar()->value(), scrolled);
        QCOMPARE(view->indexAt(point), target);

        FakePrompt prompt;
        // Cancel keeps f20, as this test is about the folder named in the question.
        prompt.buttons.enqueue(QMessageBox::Cancel);
        m_window->ui->actionDelFolder->trigger();
        QCOMPARE(prompt.messages.size(), 1);
        QCOMPARE(prompt.messages.first().text,
                 QStringLiteral("Are you sure you want to remove the folder 'f20' and all its contents?\n\n"
                                "It holds 0 file(s) and 0 folder(s)."));
        QVERIFY(QFileInfo::exists(tree("many/f20")));
    }

    // A subfolder whose name is no valid UTF-8 cannot be shown in the tree:
    // clicking the folder that holds it, the user is told how many there
    // are, under the browser's icons, as for files with such names.
    void foldersNamedInNoTextAreCounted_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QString>("told");
        const QString folders = QStringLiteral("Folders not shown in the folder tree, their names not being valid "
                                               "UTF-8: 1");
        // In UTF-8 the byte 0xe9 has to be followed by two continuation bytes. At the end of a
        // name, or before ".jpg", it is not, so these names cannot be decoded.
        QTest::newRow("folder") << QByteArray("caf\xe9") << QByteArray("folder") << folders;
        QTest::newRow("link to a folder") << QByteArray("caf\xe9") << QByteArray("link") << folders;
        // The tree shows no hidden folder, whatever its name.
        QTest::newRow("hidden folder") << QByteArray(".caf\xe9") << QByteArray("folder") << QString();
        QTest::newRow("picture") << QByteArray("caf\xe9.jpg") << QByteArray("file")
                                 << QStringLiteral("Files not listed, their names not being valid UTF-8: 1");
    }

    void foldersNamedInNoTextAreCounted()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, kind);
        QFETCH(QString, told);
        // Made and removed by their bytes: Qt cannot name them.
        const QByteArray path = QFile::encodeName(tree("b")) + '/' + name;
        // Set up before the entry is made, so it runs on every way out, including a failed check
        // and the early return below. rmdir() fails on a link or a file, and unlink() then removes
        // it.
        const auto made = qScopeGuard([&path] {
            if (::rmdir(path.constData()) != 0)
                ::unlink(path.constData());
        });
        // In the last branch open() gives -1 on failure and close(-1) fails too, so the one check
        // covers both calls.
        if (kind == "folder")
            QCOMPARE(::mkdir(path.constData(), 0700), 0);
        else if (kind == "link")
            QCOMPARE(::symlink(QFile::encodeName(m_outside).constData(), path.constData()), 0);
        else
            QVERIFY(::close(::open(path.constData(), O_CREAT | O_WRONLY, 0600)) == 0);
        // A picture with a plain name gives the test something to wait for: once it is listed, the
        // listing is done, and a note that is absent by then is meant to be absent.
        makeFile(tree("b/in-b.jpg"));

        m_window->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTreeView *view = m_window->ui->folderView;
        const QModelIndex b = m_window->folderModel->index(tree("b"));
        view->scrollTo(b);
        const QPoint at = view->visualRect(b).center();
        // Makes sure that b's row is really in view at this point and not covered by another
        // widget.
        QCOMPARE(m_window->childAt(view->viewport()->mapTo(m_window.get(), at)), view->viewport());
        // The tree opens animated, and takes no click before it is open.
        QVERIFY(QTest::qWaitFor(
            [&] {
                QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                return m_window->currentFolder == tree("b/");
            },
            5000));
        // The oddly named folder has no row, which is why the user has to be told of it in words.
        QCOMPARE(m_window->folderModel->rowCount(b), 0);
        // The note comes with the listing.
        PicturesWidget *browser = m_window->picturesWidget;
        QTRY_VERIFY(browser->count() == 1 && browser->item(0)->text() == QLatin1String("in-b.jpg"));
        const QLabel *note = browser->findChild<QLabel *>(QStringLiteral("unlistedNote"));
        if (told.isEmpty()) {
            // Both are accepted: a browser that has no note yet and one whose note is hidden.
            QVERIFY(!note || note->isHidden());
            return;
        }
        QVERIFY(note && note->isVisible());
        QCOMPARE(note->text(), told);
    }

    void deleteFolder_data()
    {
        QTest::addColumn<QString>("selected"); // null: nothing selected
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("counted"); // what the question says goes

        const int ok = QMessageBox::Ok;
        // The four files are pic.jpg, .hidden, sub/notes.txt and the link escape, and the one
        // folder is sub. Hidden files are counted although the tree and the browser do not show
        // them.
        const int cancel = QMessageBox::Cancel;
        // A link counts as one file and is not followed.
        const QString inA = QStringLiteral("4 file(s) and 1 folder(s)");
        QTest::newRow("folder with a link out of the tree")
            << "a" << ok << QStringList{"b", "../outside/keep.txt"} << QStringList{"a"} << 1 << "" << inA;
        // The counts are 0 and 0 although outside/ holds keep.txt, because what lies behind the
        // link is not going to be deleted.
        QTest::newRow("a link to a folder goes, its target stays")
            << "linkdir" << ok << QStringList{"../outside/keep.txt", "a/escape"} << QStringList{"linkdir"} << 1 << ""
            << "0 file(s) and 0 folder(s)";
        QTest::newRow("cancelled") << "a" << cancel << QStringList{"a/pic.jpg", "a/sub/notes.txt"} << QStringList{}
                                   << 1 << "a/" << inA;
        QTest::newRow("nothing selected") << QString() << ok << QStringList{"a/pic.jpg", "b"} << QStringList{}
                                          << 0 << "a/" << "";
    }

    void deleteFolder()
    {
        QFETCH(QString, selected);
        QFETCH(int, answer);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        QFETCH(int, questions);
        QFETCH(QString, current);
        QFETCH(QString, counted);

        select(selected);
        FakePrompt prompt;
        // Queued in each row, but with nothing selected no question is asked and the answer stays
        // unused.
        prompt.buttons.enqueue(QMessageBox::StandardButton(answer));
        m_window->deleteFolder();

        QCOMPARE(prompt.messages.size(), questions);
        if (questions) {
            QCOMPARE(prompt.messages.first().title, QStringLiteral("Remove directory"));
            QVERIFY2(prompt.messages.first().text.startsWith(
                         "Are you sure you want to remove the folder '" + QFileInfo(tree(selected)).fileName()
                         + "' and all its contents?\n\nIt holds " + counted + "."),
                     qPrintable(prompt.messages.first().text));
        }
        for (const QString &path : present)
            QVERIFY2(QFileInfo::exists(tree(path)), qPrintable(path));
        // exists() follows links and is false for one whose target is gone, so a link left behind
        // is looked for separately.
        for (const QString &path : absent)
            QVERIFY2(!QFileInfo::exists(tree(path)) && !QFileInfo(tree(path)).isSymLink(), qPrintable(path));
        // An empty "current" stands for the tree itself, to which tree() adds no slash. The other
        // rows bring their own, as in "a/".
        QCOMPARE(m_window->currentFolder, tree(current) + (current.isEmpty() ? "/" : ""));
    }

    void deletingAFolderAlreadyGoneSelectsItsParent()
    {
        m_window->setSourcePath(tree("a/sub"));
        // No events are handled between this removal and deleteFolder(), so the window still has
        // the vanished folder selected when it is asked to delete it.
        QVERIFY(QDir(tree("a/sub")).removeRecursively());
        FakePrompt prompt;
        m_window->deleteFolder();
        QCOMPARE(prompt.messages.size(), 1);
        QCOMPARE(m_window->currentFolder, tree("a/"));
    }

    void homeAndFileSystemRootAreNeverRemoved()
    {
        for (const QString &path : {QDir::homePath(), QDir::rootPath()}) {
            // A new prompt for each path, so that the message count starts at zero both times.
            FakePrompt prompt;
            // The marker lies in the home folder on both passes. The file system root contains it
            // too, so it shows in either case whether anything was removed.
            const QString marker = QDir::homePath() + QStringLiteral("/marker");
            makeFile(marker);
            m_window->setSourcePath(path);
            m_window->deleteFolder();
            QCOMPARE(prompt.messages.size(), 1);
            QVERIFY(prompt.messages.first().text.contains("cannot be removed"));
            QVERIFY(QFileInfo::exists(marker));
        }
    }

    void failedRemovalIsReported()
    {
        // The kernel refuses to remove this folder and its entries, whoever asks.
        const QString locked = QStringLiteral("/proc/self/fdinfo");
        QVERIFY(!FolderOperations::removeTree(locked));
        m_window->setSourcePath(locked);
        FakePrompt prompt;
        m_window->deleteFolder();
        // The first message is the question, the second the failure. The folder still exists, so
        // it stays current.
        QCOMPARE(prompt.messages.size(), 2);
        QCOMPARE(prompt.messages.at(1).title, QStringLiteral("Remove directory"));
        QCOMPARE(prompt.messages.at(1).text, QStringLiteral("Could not remove the specified folder!"));
        QCOMPARE(m_window->currentFolder, locked + '/');
    }

    void removeTreeNeverFollowsLinks()
    {
        // The trailing slash matters most for the link below: the system resolves "linkdir/" to
        // the folder it points to, so removeTree() has to deal with the slash to remove the link
        // and leave outside/ alone.
        QVERIFY(FolderOperations::removeTree(tree("a") + '/'));
        QVERIFY(!QFileInfo::exists(tree("a")));
        QVERIFY(QFileInfo::exists(m_outside + QStringLiteral("/keep.txt")));
        QVERIFY(FolderOperations::removeTree(tree("linkdir") + '/'));
        QVERIFY(!QFileInfo(tree("linkdir")).isSymLink());
        QVERIFY(QFileInfo::exists(m_outside + QStringLiteral("/keep.txt")));
        // A folder that does not exist counts as removed.
        QVERIFY(FolderOperations::removeTree(tree("never-there")));
    }

    void toggleTree()
    {
        QTreeView *view = m_window->ui->folderView;
        m_window->toggleTree();
        // isHidden() tells whether the view itself was hidden, which works although the window is
        // not shown in this test. isVisible() would be false before and after.
        QVERIFY(view->isHidden());
        m_window->toggleTree();
        QVERIFY(!view->isHidden());
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestFolderTree)
#include "tst_foldertree.moc"
