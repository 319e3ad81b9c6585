/*
 * Defines the imaging log category, which passes warnings and above by default.
 */
#include "imaging/ImagingLog.h"

Q_LOGGING_CATEGORY(lcImaging, "brelvanta.imaging", QtWarningMsg)
