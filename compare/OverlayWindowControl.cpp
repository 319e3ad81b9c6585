/*
 * Defines the virtual destructor, so deleting through the interface destroys the whole window.
 */
#include "compare/OverlayWindowControl.h"

OverlayWindowControl::~OverlayWindowControl() = default;
