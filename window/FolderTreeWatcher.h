#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

class QDirModel;
class QTreeView;

// Keeps the folder tree in step with the disk: the model reads a folder
// once, so a folder made or removed by another program would show only
// after a restart. The current folder and the one holding it (where a new
// folder to paste into is made) are watched; any other folder is read
// again when it is opened. A folder's row is read again only when its
// subfolders differ from what the tree holds: reading it again drops the
// rows below it.
class FolderTreeWatcher : public QObject
{
    Q_OBJECT

public:
    FolderTreeWatcher(QDirModel *model, QTreeView *view, QObject *parent);

    // The folder the window shows.
    void setCurrentFolder(const QString &path);
    // Reads the folder's row again when its subfolders changed on the disk.
    void sync(const QString &path);

private:
    QDirModel *m_model;
    QFileSystemWatcher m_watcher;
};
