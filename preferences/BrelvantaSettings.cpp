#include "preferences/BrelvantaSettings.h"

BrelvantaSettings::BrelvantaSettings() = default;
