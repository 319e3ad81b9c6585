/*
 * Points QSettings at one folder for both its INI format and the program's own, and keeps that
 * folder so that later path questions get the same answer. Working out a root changes nothing;
 * only install() does.
 */
#include "platform/SettingsLocation.h"

#include "platform/SettingsFile.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {
QString &installedRoot()
{
    static QString root;
    return root;
}
}

QString SettingsLocation::rootFromEnvironment()
{
    const QString fromEnv = qEnvironmentVariable("BRELVANTA_CONFIG_DIR");
    if (!fromEnv.isEmpty())
        return QDir::cleanPath(fromEnv);
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

void SettingsLocation::install(const QString &root)
{
    const QString clean = QDir::cleanPath(root);
    QDir().mkpath(clean);
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, clean);
    // A subfolder of its own keeps user-scope files from sharing a path with the system-scope
    // ones.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, clean + QStringLiteral("/user"));
    QSettings::setPath(SettingsFile::format(), QSettings::SystemScope, clean);
    QSettings::setPath(SettingsFile::format(), QSettings::UserScope, clean + QStringLiteral("/user"));
    installedRoot() = clean;
}

QString SettingsLocation::root()
{
    return installedRoot();
}

// Needs install() first: with an empty root this gives "/Brelvanta".
QString SettingsLocation::settingsFolder()
{
    return installedRoot() + QStringLiteral("/Brelvanta");
}
