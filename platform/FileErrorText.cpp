/*
 * Maps errno values to translated sentences, and maps Qt's error strings back to an errno by
 * comparing them with the system's text for each known value. What matches nothing keeps the
 * system's wording.
 */
#include "platform/FileErrorText.h"

#include <QFileDevice>
#include <cerrno>
#include <cstring>

namespace {

// The errno values that have words of their own.
const int knownErrors[] = {ENOSPC, EDQUOT, EROFS, EACCES, EPERM, EFBIG, ENAMETOOLONG, EIO, ENOENT, EMFILE, ENFILE};

// Copied into a QString at once, as a later strerror may overwrite its buffer.
QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QString FileErrorText::forErrno(int error)
{
    // The worded reasons end in a full stop because FileSaver::failWith appends another sentence
    // after a space. A new case also belongs in knownErrors, or forSystemText will not find it.
    switch (error) {
    case ENOSPC:
        return tr("the disk is full. Free some space on it, or choose another disk, and try again.");
    case EDQUOT:
        return tr("your share of the disk (quota) is used up. Free some space, or choose another disk, and try again.");
    case EROFS:
        return tr("the disk is read-only (write-protected). Choose another disk.");
    case EACCES:
    case EPERM:
        return tr("you do not have permission to change files there. Choose another folder.");
    case EFBIG:
        return tr("the file is too large for that disk.");
    case ENAMETOOLONG:
        return tr("the name is too long for that disk.");
    case EIO:
        return tr("the disk could not be read or written. Check that it is still connected.");
    case ENOENT:
        return tr("the file or folder does not exist (any more).");
    case EMFILE:
    case ENFILE:
        return tr("too many files are open. Close some programs and try again.");
    default:
        return systemText(error);
    }
}

QString FileErrorText::forSystemText(const QString &text)
{
    // For EACCES, "Permission denied" matches strerror's text and becomes the permission sentence;
    // in another locale both sides must be worded alike.
    for (const int error : knownErrors)
        if (text == systemText(error))
            return forErrno(error);
    // Qt's own text for a copy whose write failed carries no reason at all.
    if (text == QLatin1String("Failure to write block"))
        return tr("the copy could not be written. Check that the disk is not full and can be written.");
    return text;
}

QString FileErrorText::of(const QFileDevice &file)
{
    return forSystemText(file.errorString());
}
