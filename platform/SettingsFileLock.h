#pragma once

#include <QLockFile>
#include <QString>

// Held while entries of a settings file are read and written again as one
// change (a template saved under a name not taken yet, the magnifications
// merged with another copy's): another running copy of the program makes
// its change before or after, never in between. Qt itself locks the file
// only while it writes it, under another name.
class SettingsFileLock
{
public:
    explicit SettingsFileLock(const QString &settingsPath);

    // False when another copy held it too long, or no lock file can be made
    // beside the settings (the change goes on then, as without the lock).
    bool isLocked() const { return m_locked; }

    // How long a change waits for another copy's.
    static constexpr int waitMs = 5000;

private:
    QLockFile m_lock;
    bool m_locked = false;
};
