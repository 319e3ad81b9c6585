/*
 * Turns a tool id into its log name by using the id as an index into a fixed table.
 */
#include "items/MeasurementAction.h"

QString measurementActionName(int action)
{
    // The reserved variants 24 to 27 log under the name of the tool they stand for.
    static const char *const names[] = {
        "GAUGE_ACTION", "IDLE_ACTION", "CALIBRATE_ACTION", "SIMPLE_LINE_ACTION", "LINE_ACTION",
        "CIRCLE_ACTION", "CIRCLE3P_ACTION", "CIRCLEBR_ACTION", "", "",
        "ANGLE_ACTION", "ANGLE2L_ACTION", "ANGLE3P_ACTION", "CURVE_ACTION", "FREEFORM_ACTION",
        "POLYGON_ACTION", "FREELINE_ACTION", "RECTANGLE_ACTION", "COUNT_ACTION", "LINETEXT_ACTION",
        "RULER_ACTION", "NO_ACTION", "NOCHANGE_ACTION", "PAN_ACTION", "SIMPLE_LINE_ACTION",
        "FREEFORM_ACTION", "CIRCLE_ACTION", "RECTANGLE_ACTION", ""};
    // The empty entries at 8, 9 and 28 hold the later names at their ids and share the fallback.
    // The range must be tested first, before names[action] is read.
    if (action < 0 || action >= int(sizeof(names) / sizeof(names[0])) || !*names[action])
        return QStringLiteral("NO ACTIONS WITH THAT ID");
    return QLatin1String(names[action]);
}
