#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <sys/stat.h>

// Copies what a folder holds, and every folder in it, by the bytes of each
// name: a name that is no valid text (written on another system, or in
// another encoding) is copied as it is, not passed over. A link is copied
// as a link; what is neither a file, a folder nor a link (a pipe, a device)
// is no file to copy and is named among those left out. Every entry keeps
// its modification time and, never wider, its permissions (set-ID bits
// dropped); each folder is on the disk, with all it holds, when the copy
// ends.
class FolderCopy
{
public:
    // The bytes of the files copied so far.
    using Progress = std::function<void(qint64 bytes)>;
    // Called with a descriptor of every file, folder and link made, as soon as it is made.
    using Made = std::function<void(int fd)>;
    struct Result
    {
        bool ok = false;
        bool cancelled = false;
        QString error;       // why it failed, with the entry's name
        QStringList leftOut; // the entries that are no file, folder or link, by their place in the folder
        // The source folder's own permissions and times, for keepAttributes().
        unsigned int mode = 0700;
        struct timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_OMIT}};
    };

    // The bytes of the files in folder and in every folder in it, links not followed.
    static qint64 sizeOf(const QString &folder);
    // Copies what source holds into target, an empty folder of the caller's
    // making; each entry is made under a name of plain letters and given its
    // own name once it is whole. A failed or cancelled copy leaves what it
    // made to the caller.
    static Result copy(const QString &source, const QString &target, const std::atomic<bool> &cancel,
                       const Progress &progress = {}, const Made &made = {});
    // Gives the copy the source folder's own permissions and times, once
    // it is in its place: a folder the user may not write in could not
    // have been moved there.
    static void keepAttributes(const QString &target, const Result &copied);
    // Removes from source what target holds a copy of: a file of the same
    // size and modification time, a link to the same place, and a folder
    // once it is empty. What changed since, or was never copied, stays;
    // true when source is gone.
    static bool removeCopied(const QString &source, const QString &target);
};
