/*
 * Defines the scene's logging category, with warnings and above enabled by default.
 */
#include "scene/SceneLog.h"

Q_LOGGING_CATEGORY(lcScene, "brelvanta.scene", QtWarningMsg)
