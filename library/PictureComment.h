#pragma once

#include <QCoreApplication>
#include <QString>

// The comment a picture carries among its text keys ("Comments").
class PictureComment
{
    Q_DECLARE_TR_FUNCTIONS(PictureComment)

public:
    // The stored comment; empty when there is none or the picture cannot be read.
    static QString read(const QString &path);
    // Stores the comment and "SaveFlag" = "1", keeping every other key of the
    // picture. The file is replaced only once the new one is complete; on
    // failure it is left as it was and *error says why.
    static bool write(const QString &path, const QString &comment, QString *error);
};
