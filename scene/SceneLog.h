#pragma once

#include <QLoggingCategory>

// Log lines of scene/: debug lines are off unless QT_LOGGING_RULES switches on "brelvanta.scene.debug".
Q_DECLARE_LOGGING_CATEGORY(lcScene)
