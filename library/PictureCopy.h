#pragma once

#include <QCoreApplication>
#include <QString>

// "Save A Copy" of a picture of the browser: the file itself, byte for byte,
// so that its keys, its comment and its kind stay as they are, and its side
// file of measurements beside it. Re-encoding would cost quality and could
// not write every kind the dialog used to offer.
class PictureCopy
{
    Q_DECLARE_TR_FUNCTIONS(PictureCopy)

public:
    // The save dialog's filter: the picture's own kind only.
    static QString filter(const QString &source);
    // The file a chosen name stands for: the picture's suffix is added to a
    // name that has none of its kind.
    static QString target(const QString &source, const QString &chosen);
    // The side file of a picture: its name up to the last "." and ".txt".
    static QString sideFileOf(const QString &path);
    // Copies the picture, then its side file when it has one; false with
    // the reason and what became of the files in *error.
    static bool copy(const QString &source, const QString &target, QString *error);
};
