/*
 * Defines the lcDxf category; by default only warnings and worse pass.
 */
#include "dxf/DxfLog.h"

Q_LOGGING_CATEGORY(lcDxf, "brelvanta.dxf", QtWarningMsg)
