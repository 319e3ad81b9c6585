#pragma once

// The form record of the camera-controls window, for callers in any folder.
#include "ui_CameraControl.h"
