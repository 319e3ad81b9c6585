#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

class QDirModel;
class QTreeView;

// Keeps the folder tree in step with the disk: the model reads a folder
// once, so a folder made or removed by another program would show only
// after a restart. The folders the tree shows open, and the current one,
// are watched; a changed folder's row is read again when its subfolders
// differ from what the tree holds.
class FolderTreeWatcher : public QObject
{
    Q_OBJECT

public:
    FolderTreeWatcher(QDirModel *model, QTreeView *view, QObject *parent);

    // The folder the window shows; the one before it is let go unless it is open.
    void setCurrentFolder(const QString &path);
    // Reads the folder's row again when its subfolders changed on the disk.
    void sync(const QString &path);

private:
    void watch(const QString &path);

    QDirModel *m_model;
    QTreeView *m_view;
    QFileSystemWatcher m_watcher;
    QString m_current;
};
