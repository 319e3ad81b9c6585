#pragma once

#include <QLoggingCategory>

// Log lines of widgets/: debug lines are off unless QT_LOGGING_RULES switches on "brelvanta.widgets.debug".
Q_DECLARE_LOGGING_CATEGORY(lcWidgets)
