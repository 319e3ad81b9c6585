#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <atomic>

// "Save A Copy" of a picture of the browser: the file itself, byte for byte,
// so that its keys, its comment and its kind stay as they are, and its side
// file of measurements beside it. Re-encoding would cost quality and could
// not write every kind the dialog used to offer.
//
// A side file is named after its picture without the suffix, so "X.jpg" and
// "X.png" share "X.txt": one already beside the copy is replaced only when
// it is the one of the picture the user agreed to replace and of no other
// picture; any other is the user's to decide about.
class PictureCopy
{
    Q_DECLARE_TR_FUNCTIONS(PictureCopy)

public:
    // What the copy does with the picture's side file.
    enum class SideFile {
        None,    // the picture has none, or the copy shares it
        New,     // copied under its name while that is free, never over a file that appears meanwhile
        Replace, // copied over the one of the picture being replaced
        Taken,   // the name is another picture's side file or a file of the user's: ask first
        Keep     // the user keeps the file there: the picture goes without its measurements
    };

    // The save dialog's filter: the picture's own kind only.
    static QString filter(const QString &source);
    // The file a chosen name stands for: the picture's suffix is added to a
    // name that has none of its kind.
    static QString target(const QString &source, const QString &chosen);
    // The side file of a picture: its name up to the last "." and ".txt".
    static QString sideFileOf(const QString &path);
    // What becomes of the side file; replacing: the user agreed to replace
    // the picture at target.
    static SideFile sideFileFor(const QString &source, const QString &target, bool replacing);
    // The question for a side file that is Taken, with the files' names.
    static QString takenQuestion(const QString &source, const QString &target);
    // Copies the picture, then its side file as `side` says; false with
    // the reason and what became of the files in *error. Not replacing, a
    // file that appears at target meanwhile is kept and nothing is copied.
    static bool copy(const QString &source, const QString &target, bool replacing, SideFile side, QString *error);
    // The same, given up when stop is set: nothing of the file being copied
    // takes its name, and *stopped says so.
    static bool copy(const QString &source, const QString &target, bool replacing, SideFile side,
                     const std::atomic<bool> &stop, QString *error, bool *stopped);
};
