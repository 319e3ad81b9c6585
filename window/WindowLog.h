#pragma once

#include <QLoggingCategory>

// Log lines of window/: debug lines are off unless QT_LOGGING_RULES switches on "brelvanta.window.debug".
Q_DECLARE_LOGGING_CATEGORY(lcWindow)
