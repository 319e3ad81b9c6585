/*
 * Holds the interface's virtual destructor, so implementations can be deleted through it.
 */
#include "dxf/DxfWindowControl.h"

DxfWindowControl::~DxfWindowControl() = default;
