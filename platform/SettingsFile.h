#pragma once

#include <QSettings>

// One of the program's INI files: system scope, organisation "Brelvanta",
// the application name choosing the file. Fallbacks are off so that a key
// never comes from another file of the organisation.
class SettingsFile : public QSettings
{
public:
    explicit SettingsFile(const QString &application = QStringLiteral("Brelvanta"));

    // The legacy user-scope file of an earlier installation.
    static SettingsFile *openLegacy();

    // The INI format as Qt writes it, saved the way every user's file is
    // (FileSaver): Qt's own INI writer keeps a small file's bytes until its
    // commit, and renames a short or empty file over the settings when the
    // disk fills. Registered once; SettingsLocation gives it the same folders.
    static QSettings::Format format();
    // Why the last write of a settings file failed, in the user's words;
    // empty after one that succeeded. For a message after status() says so.
    static QString lastFailure();
    // Why the last sync of this file failed and what became of the file, in
    // the user's words, also where Qt gave up before writing; empty when
    // it did not fail.
    QString failure() const;

    // Path of the file for an application name (it may not exist yet).
    static QString pathFor(const QString &application);

    // As QSettings::setValue, but a value the file already holds changes
    // nothing: otherwise the whole file is rewritten and flushed to disk.
    void setValue(const QString &key, const QVariant &value);
    // True when the file (with the changes not yet written) holds the key
    // with this value, written out as the same text.
    bool holds(const QString &key, const QVariant &value) const;

private:
    SettingsFile(QSettings::Scope scope, const QString &application);
};
