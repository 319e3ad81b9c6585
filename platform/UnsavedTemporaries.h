#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// The temporary files of the program's saves, each recorded as it is made
// (its path, device, inode and, where the file system keeps it, the time
// it was made) in a record of the run, under the settings
// root, that the run keeps locked while it lives. A run killed in the midst
// of a save leaves its temporary file (a large picture's, tens of
// megabytes) under a new picture's name that no later save writes again: a
// later start removes it, and only what it can prove is its own: a file in
// the record of a run that holds its lock no longer, still the very file
// recorded (device, inode and time made: an inode number is given again to
// the next file made), regular, the user's, with the temporaries'
// mark in its name and locked by no writer.
class UnsavedTemporaries
{
public:
    // Records a temporary file just made, open on fd; nothing without a settings root.
    static void made(const QByteArray &path, int fd);
    // Removes the temporaries of ended runs still there, and their records;
    // the paths removed. Asks stopped() between files.
    static QStringList removeLeftovers(const std::function<bool()> &stopped = {});
    // Ends this run's record: an end of its own leaves nothing to remove.
    static void closeRecord();
    // Where the records are.
    static QString recordFolder();
};
