#include "capture/QNVC.h"
