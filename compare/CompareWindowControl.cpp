/*
 * Defines the virtual destructor, so deleting through this interface destroys the whole window.
 */
#include "compare/CompareWindowControl.h"

CompareWindowControl::~CompareWindowControl() = default;
