#pragma once

// Downwards: allowed.
#include "ground/Ground.h"
