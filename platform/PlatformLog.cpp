/*
 * Defines the platform log category, with warnings and above on by default.
 */
#include "platform/PlatformLog.h"

Q_LOGGING_CATEGORY(lcPlatform, "brelvanta.platform", QtWarningMsg)
