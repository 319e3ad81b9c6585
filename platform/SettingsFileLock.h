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

    // How long a change waits for another copy's. A lock that could not be
    // taken once is told once, and tried from then on without a wait.
    static constexpr int defaultWaitMs = 5000;
    static void setWaitMs(int ms);

    // True when the lock file was left by a program on this computer that
    // no longer runs, whoever it ran as: it is removed. A lock whose program
    // still runs (also stopped, or another user's), or that is no lock
    // file of Qt's, is never removed.
    static bool removeIfProvenStale(const QString &lockPath);

private:
    QLockFile m_lock;
    bool m_locked = false;
};
