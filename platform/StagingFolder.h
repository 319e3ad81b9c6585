#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>

// A private hidden folder ".brelvanta-paste-XXXXXX" inside a folder, where
// copies are made whole before they take their names beside it: a copy
// ended at any moment, even by a kill, leaves nothing under a name of the
// folder.
//
// Only what the program can prove it made is ever removed. The folder holds
// a mark, made with it, that names the folder itself (device, inode, owner)
// and the run that made it, and lists every file, folder and link made in
// it (inode and birth) as it is made. A folder is the program's own only
// when it is the user's own (root's alone for root), private, not a link,
// locked by no running copy, and carries such a mark naming it; of such a
// folder only the entries the mark lists go, and the folder itself only
// once nothing else is left in it. A folder of the user's of that name, a
// copy of a leftover, or files put into one later all stay.
class StagingFolder
{
public:
    explicit StagingFolder(const QString &folder);
    // Removes what was made in it, and the folder once it is empty.
    ~StagingFolder();
    StagingFolder(const StagingFolder &) = delete;
    StagingFolder &operator=(const StagingFolder &) = delete;

    bool isValid() const { return m_fd >= 0; }
    // errno when it could not be made.
    int error() const { return m_error; }
    QString path() const { return m_path; }
    QString filePath(const QString &name) const { return m_path + QLatin1Char('/') + name; }

    // Enters the file, folder or link open as fd (O_PATH will do) in the
    // mark as made here; false when it could not be.
    bool record(int fd) const;
    // Removes the entry of that name and all in it that was made here.
    void removeMade(const QString &name) const;

    // Removes the staging folders in folder that a killed program left, as
    // far as they are proven its own; stop is asked between entries. For
    // work beside the window: a leftover may hold a large file or many.
    static void removeLeftovers(const QString &folder, const std::atomic<bool> *stop = nullptr);
    // The name of the mark inside a staging folder.
    static QByteArray markName();
    // The token of this run that its marks carry.
    static QByteArray runToken();

private:
    int m_fd = -1;
    int m_markFd = -1;
    int m_error = 0;
    QString m_path;
};
