/*
 * Compares what the tree's model holds of a folder with what the disk holds, and refreshes the
 * model where the two differ. The disk watcher's signal and the opening of a branch both end in
 * sync(), while setCurrentFolder() only decides which one or two folders are watched.
 */
#include "window/FolderTreeWatcher.h"

#include <QDir>
#include <QDirModel>
#include <QFileInfo>
#include <QTreeView>

FolderTreeWatcher::FolderTreeWatcher(QDirModel *model, QTreeView *view, QObject *parent)
    : QObject(parent)
    , m_model(model)
{
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &FolderTreeWatcher::sync);
    // A folder read while it was empty may have been filled since.
    connect(view, &QTreeView::expanded, this,
            [this](const QModelIndex &index) { sync(m_model->filePath(index)); });
}

void FolderTreeWatcher::setCurrentFolder(const QString &path)
{
    const QString folder = QDir::cleanPath(path);
    QStringList wanted{folder};
    const QString parentFolder = QFileInfo(folder).absolutePath();
    // The root is its own parent, so there it is listed once.
    if (parentFolder != folder)
        wanted << parentFolder;
    const QStringList watched = m_watcher.directories();
    for (const QString &old : watched)
        if (!wanted.contains(old))
            m_watcher.removePath(old);
    for (const QString &next : qAsConst(wanted))
        if (!watched.contains(next) && QFileInfo(next).isDir())
            m_watcher.addPath(next);
}

void FolderTreeWatcher::sync(const QString &path)
{
    const QModelIndex index = m_model->index(path);
    if (!index.isValid() || !QFileInfo(path).isDir()) {
        // Removed by another program: its parent's row is read again.
        const QModelIndex parent = m_model->index(QFileInfo(path).absolutePath());
        if (parent.isValid())
            m_model->refresh(parent);
        return;
    }
    QStringList shown;
    for (int row = 0; row < m_model->rowCount(index); ++row)
        shown << m_model->fileName(m_model->index(row, 0, index));
    // Read with the model's own filter, and both lists are sorted below, so that neither a
    // different order nor entries the tree leaves out count as a change.
    QStringList present = QDir(path).entryList(m_model->filter());
    shown.sort();
    present.sort();
    if (shown != present)
        m_model->refresh(index);
}
