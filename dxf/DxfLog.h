#pragma once

#include <QLoggingCategory>

// Log lines of dxf/: debug lines are off unless QT_LOGGING_RULES switches on "brelvanta.dxf.debug".
Q_DECLARE_LOGGING_CATEGORY(lcDxf)
