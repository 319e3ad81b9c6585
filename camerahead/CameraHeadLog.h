#pragma once

#include <QLoggingCategory>

// The camera head's drivers, its controller and the camera-controls window.
Q_DECLARE_LOGGING_CATEGORY(lcCameraHead)
