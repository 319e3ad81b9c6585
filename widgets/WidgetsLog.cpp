/*
 * Defines the widgets log category, which passes warnings and above by default.
 */
#include "widgets/WidgetsLog.h"

Q_LOGGING_CATEGORY(lcWidgets, "brelvanta.widgets", QtWarningMsg)
