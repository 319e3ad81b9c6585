#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// Copies what a folder holds, and every folder in it, by the bytes of each
// name: a name that is no valid text (written on another system, or in
// another encoding) is copied as it is, not passed over. A link is copied
// as a link; what is neither a file, a folder nor a link (a pipe, a device)
// is no file to copy and is named among those left out.
class FolderCopy
{
public:
    // The bytes of the files copied so far.
    using Progress = std::function<void(qint64 bytes)>;
    struct Result
    {
        bool ok = false;
        bool cancelled = false;
        QString error;       // why it failed, with the entry's name
        QStringList leftOut; // the entries that are no file, folder or link, by their place in the folder
    };

    // The bytes of the files in folder and in every folder in it, links not followed.
    static qint64 sizeOf(const QString &folder);
    // Copies what source holds into target, an empty folder of the caller's
    // making; each entry is made under a name of plain letters and given its
    // own name once it is whole. A failed or cancelled copy leaves what it
    // made to the caller.
    static Result copy(const QString &source, const QString &target, const std::atomic<bool> &cancel,
                       const Progress &progress = {});
};
