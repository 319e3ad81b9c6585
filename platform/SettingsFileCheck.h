#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QSettings;

// Qt's INI reader takes a whole file as empty for one line it refuses (the
// program's reader gives up on it), reads on from a cut line into the lines
// after it, and decodes a value stored as a serialized object
// ("@Variant(...)") with no bound on the sizes it claims. A file is checked
// here, on its bytes, before any QSettings reads it: what is damaged is
// mended or taken out of the file (SettingsFileMend), so that only its own
// keys read their defaults, and the file as it was is kept beside it for
// the user.
class SettingsFileCheck
{
public:
    // A file whose damage was mended or taken out: the keys that now read
    // their defaults (as the program names them), the lines taken out that
    // named no key and the lines mended (from 1, in the file as it was), and
    // the copy of the file as it was ("<file>.damaged", "<file>.damaged-2",
    // ...; empty, with the reason in copyError, when none could be kept).
    struct Repair
    {
        QString path;
        QStringList keys;
        QList<int> lines;
        QList<int> mendedLines;
        QString copy;
        QString copyError;
        // The copy held these bytes already: the file is as it was at an
        // earlier repair that could not write it.
        bool keptBefore = false;
        // Why the file could not be written without them (it is unchanged,
        // the reason says so); empty when it was.
        QString writeError;
        // Why the file could not be read whole; empty when it was. Nothing
        // of it is known then, and nothing writes over it until the end.
        QString readError;
        // Why a change of the file was made without its lock; empty when it was not.
        QString lockError;
    };
    // The repairs since the last call, oldest first; any thread.
    static QList<Repair> takeRepairs();
    // Called after each repair, on the thread that made it, to tell a
    // window; it must only post. nullptr: none.
    static void setRepairListener(std::function<void()> listener);

    // Mends or takes the damage out of the file, keeping a copy of the file
    // as it was; one line per line mended or taken out, with its key and
    // the reason.
    static QStringList repair(const QString &path);

    // repair() with a warning per line mended or taken out, unless the file
    // is unchanged since its last check; true when it was changed. Every
    // SettingsFile checks its file so; other readers of an INI file call it.
    static bool check(const QString &path);

    // A value the reader cannot use (a damaged one Qt reads without a word,
    // or one missing that a file of settings always holds): told as a
    // repair is, unless its check told it already, the file as it is kept
    // beside it, before the reader writes the default over it.
    static void unusable(const QString &path, const QString &key, const QString &reason);

    // A file that could not be read whole (no right to read it, a read
    // error, no room for the copy Qt reads it from): Qt would take it as
    // empty, and its next write would replace it with the few keys changed.
    // Told once; from now on every write of it is refused.
    static void unreadable(const QString &path, const QString &reason);
    // A change of the file made without its lock (SettingsFileLock): told as a repair is.
    static void lockRefused(const QString &path, const QString &reason);
    // Why the file (or the file a link names) was unreadable in this run; empty when it was not.
    static QString unreadableReason(const QString &path);

    // The number stored under key when it is a finite one within [minimum,
    // maximum], else fallback. A stored value that is no such number is
    // taken out of the file with a warning, so that it is reported once.
    static double number(QSettings &settings, const QString &key, double minimum, double maximum, double fallback);

    // Why the serialized value (the bytes after "@Variant(" or, in the
    // date form, "@DateTime(") must not be decoded; empty when it may.
    static QString damage(const QByteArray &serialized, bool dateForm = false);
    // Why one of the serialized values in the value bytes [from, to) of an
    // INI line must not be decoded; empty when none.
    static QString valueDamage(const QByteArray &data, int from, int to);

    // A picture kept as a value (a report logo) is refused above this.
    static constexpr qint64 maximumPicturePixels = 50000000;

private:
    static void tell(const Repair &repair);
    // repair(), saying in *repair which keys were taken out and where the
    // file as it was is kept.
    static QStringList repairFile(const QString &path, Repair *repair);
};
