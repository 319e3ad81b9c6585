#include "platform/SettingsFile.h"

SettingsFile::SettingsFile(const QString &application)
    : SettingsFile(QSettings::SystemScope, application)
{
}

SettingsFile::SettingsFile(QSettings::Scope scope, const QString &application)
    : QSettings(QSettings::IniFormat, scope, QStringLiteral("Brelvanta"), application)
{
    setFallbacksEnabled(false);
}

SettingsFile *SettingsFile::openLegacy()
{
    return new SettingsFile(QSettings::UserScope, QStringLiteral("Tavrix"));
}

QString SettingsFile::pathFor(const QString &application)
{
    return SettingsFile(application).fileName();
}
