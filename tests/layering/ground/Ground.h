#pragma once

// Upwards: what the layering check must report.
#include "top/Top.h"
