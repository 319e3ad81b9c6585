#pragma once

#include <QLoggingCategory>

// Log lines of capture/: debug lines are off unless QT_LOGGING_RULES switches on "brelvanta.capture.debug".
Q_DECLARE_LOGGING_CATEGORY(lcCapture)
