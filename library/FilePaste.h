#pragma once

#include <QCoreApplication>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// A paste of the browser's files (or a whole folder) into a folder, run on the copy thread. A
// picture and its comment file take one free name together, and a name is
// taken only while it is free, also at the moment the copy is complete: a
// file that appeared under it meanwhile is never replaced, the next free
// name is taken instead. Copies are made whole in a staging folder beside
// their names (see StagingFolder) and take a name only then, a folder with
// all it holds at once: a cancelled, failed or killed paste leaves nothing
// under a name of the folder, and a cancel is honoured until then.
class FilePaste
{
    Q_DECLARE_TR_FUNCTIONS(FilePaste)

public:
    struct Entry
    {
        QString path;
        QString side; // its comment file, or empty
        // The comment file is another picture's as well: a cut copies it, and it stays.
        bool sideStays = false;
    };
    struct Report
    {
        QStringList pasted;   // the names taken in the folder
        QStringList gone;     // sources no longer there
        QStringList failures; // one text a file that failed
        bool cancelled = false;
    };
    using Progress = std::function<void(qint64 written, qint64 total)>;

    FilePaste() = default;
    // move: the sources go (a cut); folder ends in "/".
    FilePaste(QList<Entry> entries, QString folder, bool move);

    bool isEmpty() const { return m_entries.isEmpty(); }
    bool moves() const { return m_move; }
    QString folder() const { return m_folder; }
    const QList<Entry> &entries() const { return m_entries; }

    Report run(const std::atomic<bool> &cancel, const Progress &progress) const;

    // The name of a pasted copy of name at its attempt: the name itself, then
    // " - Copy", then " - Copy (n)" before the suffix.
    static QString pasteName(const QString &name, int attempt);
    // A comment file beside a picture of this name is read as its comment,
    // and goes with it: a JPEG picture's, whatever the case of its suffix.
    static bool takesComment(const QString &name);
    // The comment file of a picture: its name up to the last "." and ".txt".
    static QString sideFileOf(const QString &path);
    // The other pictures beside path (by name) whose comment file is path's own.
    static QStringList sharers(const QString &path);
    // The same among the names of its folder, listed once for many.
    static QStringList sharers(const QString &path, const QStringList &beside);
    // The names in the folder of path, for sharers().
    static QStringList namesBeside(const QString &path);
    // A name taken: a file, a folder or a link, even one that leads nowhere.
    static bool present(const QString &path);
    // A file name up to its last ".".
    static QString baseOf(const QString &name);

private:
    struct Run;

    QString place(const QString &from, const QString &fromSide, const QString &name, QString *failure) const;
    void pasteFile(const Entry &entry, const QString &name, Run &run) const;
    // bytes: what the folder holds, as the paste's total counted it.
    void pasteFolder(const QString &source, const QString &name, qint64 bytes, Run &run) const;

    QList<Entry> m_entries;
    QString m_folder;
    bool m_move = false;
};

Q_DECLARE_METATYPE(FilePaste::Report)
