#pragma once

#include <QLoggingCategory>

// Log lines of app/: debug lines are off unless QT_LOGGING_RULES switches on "brelvanta.app.debug".
Q_DECLARE_LOGGING_CATEGORY(lcApp)
