/*
 * Builds a folder tree in a temporary directory and points the home, configuration and runtime
 * variables into it, so that paths looked up from then on land there. The old values are read
 * before anything changes. They go back in the destructor's body, which runs before the
 * QTemporaryDir member removes the tree.
 */
#include "TestEnvironment.h"

#include "platform/SettingsFile.h"
#include "platform/SettingsLocation.h"

#include <QDir>

TestEnvironment::TestEnvironment()
    : m_oldHome(qgetenv("HOME"))
    , m_oldConfig(qgetenv("XDG_CONFIG_HOME"))
    , m_oldRuntime(qgetenv("XDG_RUNTIME_DIR"))
    , m_oldBrelvanta(qgetenv("BRELVANTA_CONFIG_DIR"))
{
    QDir(root()).mkpath(QStringLiteral("home/Documents"));
    QDir(root()).mkpath(QStringLiteral("home/Pictures"));
    QDir(root()).mkpath(QStringLiteral("home/.config"));
    QDir(root()).mkpath(QStringLiteral("runtime"));
    QDir(root()).mkpath(QStringLiteral("config"));
    // The XDG convention wants a runtime folder open to its owner alone, mode 0700.
    QFile::setPermissions(root() + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", home().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home() + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (root() + QStringLiteral("/runtime")).toLocal8Bit());
    qputenv("BRELVANTA_CONFIG_DIR", configRoot().toLocal8Bit());
    SettingsLocation::install(configRoot());
}

TestEnvironment::~TestEnvironment()
{
    qputenv("HOME", m_oldHome);
    qputenv("XDG_CONFIG_HOME", m_oldConfig);
    qputenv("XDG_RUNTIME_DIR", m_oldRuntime);
    // qgetenv() does not tell unset from empty; both end as unset here.
    if (m_oldBrelvanta.isEmpty())
        qunsetenv("BRELVANTA_CONFIG_DIR");
    else
        qputenv("BRELVANTA_CONFIG_DIR", m_oldBrelvanta);
}

QString TestEnvironment::configRoot() const
{
    return root() + QStringLiteral("/config");
}

QString TestEnvironment::home() const
{
    return root() + QStringLiteral("/home");
}

QString TestEnvironment::settingsPath(const QString &application) const
{
    return SettingsFile::pathFor(application);
}
