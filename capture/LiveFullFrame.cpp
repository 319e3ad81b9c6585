#include "capture/LiveFullFrame.h"

LiveFullFrame::~LiveFullFrame() = default;
