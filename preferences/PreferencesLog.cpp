/*
 * Defines the log category behind lcPreferences.
 */
#include "preferences/PreferencesLog.h"

// Info messages are off by default too; warnings and above are on.
Q_LOGGING_CATEGORY(lcPreferences, "brelvanta.preferences", QtWarningMsg)
