#pragma once

#include <QLoggingCategory>

// Log lines of compare/: debug lines are off unless QT_LOGGING_RULES switches on "brelvanta.compare.debug".
Q_DECLARE_LOGGING_CATEGORY(lcCompare)
