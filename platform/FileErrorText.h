#pragma once

#include <QCoreApplication>
#include <QString>

class QFileDevice;

// Why a file operation failed, in the user's words: a full disk says the
// disk is full, not "No space left on device" or "Failure to write block".
// Reasons without words of their own keep the system's text.
class FileErrorText
{
    Q_DECLARE_TR_FUNCTIONS(FileErrorText)

public:
    // The reason for an errno value (ENOSPC, EDQUOT, EROFS, EACCES, ...).
    static QString forErrno(int error);
    // The reason a file's last operation failed; Qt keeps only the
    // system's text, which is matched back to its errno.
    static QString of(const QFileDevice &file);
    // The same for a system text already taken from a file.
    static QString forSystemText(const QString &systemText);
};
