#pragma once

#include <QString>

// Where the program's INI files live. The files are opened with the system
// scope; on this platform that scope is redirected to a folder the user owns.
class SettingsLocation
{
public:
    // $BRELVANTA_CONFIG_DIR when set, else the user's configuration folder.
    static QString rootFromEnvironment();

    // Must run before the first QSettings object exists.
    static void install(const QString &root);

    // The root installed last (empty before install()).
    static QString root();

    // The folder that holds the files of the organisation "Brelvanta".
    static QString settingsFolder();
};
