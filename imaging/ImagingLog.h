#pragma once

#include <QLoggingCategory>

// Log lines of imaging/: debug lines are off unless QT_LOGGING_RULES switches on "brelvanta.imaging.debug".
Q_DECLARE_LOGGING_CATEGORY(lcImaging)
