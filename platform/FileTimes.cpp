/*
 * Reads the birth or modification time; a missing file gives an invalid date.
 */
#include "platform/FileTimes.h"

#include <QFileInfo>

QDateTime FileTimes::creationTime(const QString &path)
{
    const QFileInfo info(path);
    const QDateTime birth = info.birthTime();
    return birth.isValid() ? birth : info.lastModified();
}
