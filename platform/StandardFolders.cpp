/*
 * Asks Qt where the user's files belong and hands the paths back; documents and pictures share one
 * helper, the other two ask Qt directly.
 */
#include "platform/StandardFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {
QString location(QStandardPaths::StandardLocation which)
{
    QString path = QStandardPaths::writableLocation(which);
    // Qt gives an empty path when it cannot determine the location; the home folder then stands
    // in.
    if (path.isEmpty())
        path = QDir::homePath();
    return QDir::fromNativeSeparators(QDir::cleanPath(path));
}
}

QString StandardFolders::documents()
{
    return location(QStandardPaths::DocumentsLocation);
}

QString StandardFolders::pictures()
{
    return location(QStandardPaths::PicturesLocation);
}

QString StandardFolders::temporary()
{
    return QDir::fromNativeSeparators(QDir::tempPath());
}

QString StandardFolders::programFolder()
{
    return QCoreApplication::applicationDirPath();
}
