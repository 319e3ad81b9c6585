#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A private world for one test: settings root, home, documents and pictures
// folders, runtime folder, all inside one temporary folder that goes away.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();

    QString root() const { return m_dir.path(); }
    QString configRoot() const;
    QString home() const;
    // Path of an INI file of the settings root (application name chooses it).
    QString settingsPath(const QString &application = QStringLiteral("Brelvanta")) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome, m_oldConfig, m_oldRuntime, m_oldBrelvanta;
};
