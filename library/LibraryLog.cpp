/*
 * Defines the log category; info lines are off by default too.
 */
#include "library/LibraryLog.h"

Q_LOGGING_CATEGORY(lcLibrary, "brelvanta.library", QtWarningMsg)
