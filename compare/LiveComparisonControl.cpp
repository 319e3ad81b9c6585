/*
 * Gives the interface's virtual destructor its single out-of-line definition.
 */
#include "compare/LiveComparisonControl.h"

LiveComparisonControl::~LiveComparisonControl() = default;
