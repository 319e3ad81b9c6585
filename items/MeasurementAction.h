#pragma once

#include <QString>

// The measurement tool ids: the current tool of the scene and the type every
// item stores. 8 and 9 have no enumerator.
enum MeasurementAction : int {
    GAUGE_ACTION = 0,
    IDLE_ACTION = 1,
    CALIBRATE_ACTION = 2,
    SIMPLE_LINE_ACTION = 3,
    LINE_ACTION = 4,
    CIRCLE_ACTION = 5,
    CIRCLE3P_ACTION = 6,
    CIRCLEBR_ACTION = 7,
    ANGLE_ACTION = 10,
    ANGLE2L_ACTION = 11,
    ANGLE3P_ACTION = 12,
    CURVE_ACTION = 13,
    FREEFORM_ACTION = 14,
    POLYGON_ACTION = 15,
    FREELINE_ACTION = 16,
    RECTANGLE_ACTION = 17,
    COUNT_ACTION = 18,
    LINETEXT_ACTION = 19,
    RULER_ACTION = 20,
    NO_ACTION = 21,
    NOCHANGE_ACTION = 22,
    PAN_ACTION = 23,
    SIMPLE_LINE_VARIANT_ACTION = 24,
    FREEFORM_VARIANT_ACTION = 25,
    ELLIPSE_ACTION = 26,
    RECTANGLE_ITEM_ACTION = 27,
    ARROW_ACTION = 28
};

// The name a tool id is logged with; 8, 9, 28 and ids outside 0-27 have
// none and give "NO ACTIONS WITH THAT ID".
QString measurementActionName(int action);
