/*
 * Defines the capture log category, with warnings as its lowest default level.
 */
#include "capture/CaptureLog.h"

Q_LOGGING_CATEGORY(lcCapture, "brelvanta.capture", QtWarningMsg)
