#pragma once

// The main window's form records for the layers in every folder: "ui" of
// BrelvantaMainWindow (actions, menus, layouts, folder view, status bar) and
// the forms of its counting window, about box and magnifications manager.
#include "ui_brelvantaAboutForm.h"
#include "ui_CountingForm.h"
#include "ui_magnificationDialog.h"
#include "ui_MainWindowCameraControls.h"
