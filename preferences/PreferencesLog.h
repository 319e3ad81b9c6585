#pragma once

#include <QLoggingCategory>

// Log lines of preferences/: debug lines are off unless QT_LOGGING_RULES switches on "brelvanta.preferences.debug".
Q_DECLARE_LOGGING_CATEGORY(lcPreferences)
