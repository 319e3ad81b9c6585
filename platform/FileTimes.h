#pragma once

#include <QDateTime>
#include <QString>

// When a file was made: its birth time where the file system keeps one,
// else its last modification (tmpfs and some overlay file systems keep none).
namespace FileTimes {
QDateTime creationTime(const QString &path);
}
