#include "library/ReportAttributes.h"

ReportAttributes::ReportAttributes() = default;
