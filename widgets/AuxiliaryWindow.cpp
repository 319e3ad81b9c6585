/*
 * Gives the interface's virtual destructor its one out-of-line definition.
 */
#include "widgets/AuxiliaryWindow.h"

AuxiliaryWindow::~AuxiliaryWindow() = default;
