#pragma once

#include <QLoggingCategory>

// Log lines of library/: debug lines are off unless QT_LOGGING_RULES switches on "brelvanta.library.debug".
Q_DECLARE_LOGGING_CATEGORY(lcLibrary)
