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

    // Path of the file for an application name (it may not exist yet).
    static QString pathFor(const QString &application);

private:
    SettingsFile(QSettings::Scope scope, const QString &application);
};
