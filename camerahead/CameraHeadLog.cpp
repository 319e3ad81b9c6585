#include "camerahead/CameraHeadLog.h"

// Debug lines stay quiet unless switched on; warnings show.
Q_LOGGING_CATEGORY(lcCameraHead, "brelvanta.camerahead", QtWarningMsg)
