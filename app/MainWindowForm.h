#pragma once

// The main window's form record ("ui" of BrelvantaMainWindow), for the
// layers in every folder: actions, menus, layouts, folder view, status bar.
#include "ui_MainWindowCameraControls.h"
