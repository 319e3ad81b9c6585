#pragma once

// The shared one-line input forms, for callers in any folder: "Dialog" (a
// text), "rectangleDialog" (width and height) and "GaugeDialog" (a number).
// Each caller owns its dialog and the form object and connects the buttons.
#include "ui_Dialog.h"
#include "ui_GaugeDialog.h"
#include "ui_rectangleDialog.h"
