#include "platform/SettingsFile.h"

#include "platform/SettingsFileCheck.h"

SettingsFile::SettingsFile(const QString &application)
    : SettingsFile(QSettings::SystemScope, application)
{
}

SettingsFile::SettingsFile(QSettings::Scope scope, const QString &application)
    : QSettings(QSettings::IniFormat, scope, QStringLiteral("Brelvanta"), application)
{
    setFallbacksEnabled(false);
    // A value Qt could not decode safely is taken out before any is read:
    // so far Qt has only split the file into its groups, and decodes a
    // group's values when one of them is first read.
    if (SettingsFileCheck::check(fileName()))
        sync();
}

SettingsFile *SettingsFile::openLegacy()
{
    return new SettingsFile(QSettings::UserScope, QStringLiteral("Tavrix"));
}

QString SettingsFile::pathFor(const QString &application)
{
    return SettingsFile(application).fileName();
}

void SettingsFile::setValue(const QString &key, const QVariant &value)
{
    if (!holds(key, value))
        QSettings::setValue(key, value);
}

bool SettingsFile::holds(const QString &key, const QVariant &value) const
{
    if (!contains(key))
        return false;
    const QVariant stored = QSettings::value(key);
    if (stored.userType() == value.userType())
        return stored == value;
    // Plain values are written as their text and read back as a string.
    switch (value.userType()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return stored.userType() == QMetaType::QString && stored.toString() == value.toString();
    default:
        return false;
    }
}
