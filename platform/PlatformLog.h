#pragma once

#include <QLoggingCategory>

// Log lines of platform/: debug lines are off unless QT_LOGGING_RULES switches on "brelvanta.platform.debug".
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
