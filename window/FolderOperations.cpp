#include "window/FolderOperations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace FolderOperations {

bool isAcceptableName(const QString &name)
{
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QDir::separator()) && !name.contains(QChar(0));
}

bool isProtected(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return false; // only the link would go
    const QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    return canonical == QDir(QDir::rootPath()).canonicalPath() || canonical == QDir(QDir::homePath()).canonicalPath();
}

bool removeTree(const QString &path)
{
    // No trailing separator: a link to a folder must be seen as the link.
    const QString clean = QDir::cleanPath(path);
    const QFileInfo info(clean);
    if (info.isSymLink())
        return QFile::remove(clean);
    if (!info.exists())
        return true;
    if (!info.isDir())
        return QFile::remove(clean);

    const QFileInfoList entries = QDir(clean).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir() && !entry.isSymLink())
            removeTree(entry.absoluteFilePath());
        else
            QFile::remove(entry.absoluteFilePath());
    }
    // Whatever could not be removed inside makes this fail.
    return QDir().rmdir(clean);
}

Contents contentsOf(const QString &path)
{
    Contents contents;
    // A link to a folder goes itself: nothing behind it is removed.
    if (QFileInfo(QDir::cleanPath(path)).isSymLink())
        return contents;
    const QFileInfoList entries = QDir(QDir::cleanPath(path)).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        // As removeTree goes: a link is one file, never followed.
        if (entry.isDir() && !entry.isSymLink()) {
            const Contents inner = contentsOf(entry.absoluteFilePath());
            contents.files += inner.files;
            contents.folders += inner.folders + 1;
        } else {
            ++contents.files;
        }
    }
    return contents;
}

} // namespace FolderOperations
