#include "platform/SettingsFileLock.h"

#include "platform/PlatformLog.h"

SettingsFileLock::SettingsFileLock(const QString &settingsPath)
    : m_lock(settingsPath + QStringLiteral(".change.lock"))
{
    // A copy that ended without letting go leaves a lock its process no
    // longer holds; QLockFile takes that over at once.
    m_locked = m_lock.tryLock(waitMs);
    if (!m_locked)
        qCWarning(lcPlatform).noquote() << QStringLiteral("Settings file %1: changed without its lock (%2)")
                                               .arg(settingsPath)
                                               .arg(int(m_lock.error()));
}
