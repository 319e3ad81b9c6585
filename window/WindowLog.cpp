/*
 * Defines the logging category, with warnings and above enabled by default.
 */
#include "window/WindowLog.h"

Q_LOGGING_CATEGORY(lcWindow, "brelvanta.window", QtWarningMsg)
