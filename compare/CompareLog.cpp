/*
 * Defines the compare log category with a warning threshold, which silences info lines too.
 */
#include "compare/CompareLog.h"

Q_LOGGING_CATEGORY(lcCompare, "brelvanta.compare", QtWarningMsg)
