#include "window/FolderTreeWatcher.h"

#include <QDir>
#include <QDirModel>
#include <QFileInfo>
#include <QTreeView>

FolderTreeWatcher::FolderTreeWatcher(QDirModel *model, QTreeView *view, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_view(view)
{
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &FolderTreeWatcher::sync);
    connect(view, &QTreeView::expanded, this, [this](const QModelIndex &index) {
        const QString path = m_model->filePath(index);
        watch(path);
        // A folder read while it was empty may have been filled since.
        sync(path);
    });
    connect(view, &QTreeView::collapsed, this, [this](const QModelIndex &index) {
        const QString path = m_model->filePath(index);
        if (path != m_current)
            m_watcher.removePath(path);
    });
}

void FolderTreeWatcher::watch(const QString &path)
{
    if (!path.isEmpty() && !m_watcher.directories().contains(path))
        m_watcher.addPath(path);
}

void FolderTreeWatcher::setCurrentFolder(const QString &path)
{
    const QString folder = QDir::cleanPath(path);
    if (folder == m_current)
        return;
    if (!m_current.isEmpty() && !m_view->isExpanded(m_model->index(m_current)))
        m_watcher.removePath(m_current);
    m_current = folder;
    watch(folder);
}

// Pictures saved into a folder change nothing in the tree: only a change of
// its subfolders makes the model read it again.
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
    QStringList present = QDir(path).entryList(m_model->filter());
    shown.sort();
    present.sort();
    if (shown != present)
        m_model->refresh(index);
}
