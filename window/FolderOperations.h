#pragma once

#include <QString>

// File-system work behind the folder tree's commands.
namespace FolderOperations {

// A name typed for a new or renamed folder: one path element, nothing else.
bool isAcceptableName(const QString &name);

// The file-system root and the home folder are never removed.
bool isProtected(const QString &path);

// Removes a folder with everything in it. A symbolic link is removed itself,
// never followed, so nothing outside the folder is touched. A folder that
// does not exist counts as removed. Returns whether the folder is gone.
bool removeTree(const QString &path);

struct Contents
{
    int files = 0;
    int folders = 0;
};
// What removeTree would remove inside the folder, counted the same way.
Contents contentsOf(const QString &path);

} // namespace FolderOperations
