#pragma once

#include "items/MeasurementAction.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QString>

// The main window's record of the current tool, calibration, look and
// switches. Both scenes hold a pointer to the one record, so a command of the
// main window reaches whichever scene is on display.
struct SceneData
{
    QString title;                         // picture on display, "Untitled" for a new one
    int currentTool = IDLE_ACTION;         // tool of the next press
    int lastChosenTool = IDLE_ACTION;      // choosing it again turns it off
    int previousTool = IDLE_ACTION;        // tool of the last completed release
    int magnificationIndex = 0;            // entry of the magnification table, -1 none
    int unitType = 0;                      // 0 metric, 1 imperial
    double gridSize = 0.0;                 // grid spacing in picture pixels
    double calibration = 1.0;              // units per picture pixel
    double previousCalibration = 1.0;      // before the last change
    double penWidth = 1.5;                 // items and overlays, pixels
    QColor overlayColor = QColor(0, 178, 255);
    bool calibrated = false;
    bool saved = true;                     // no measurement shown differs from the last save
    QString unit = QStringLiteral("pixels");
    QFont labelFont = QFont(QStringLiteral("Verdana"), 12);
    QBrush labelBrush = QBrush(QColor(23, 23, 23));
    QColor itemColor = QColor(255, 0, 0);
    bool concentric = false;               // circle tools draw concentric circles
    bool snap = false;                     // pointer snaps to points of items
    bool labelBackground = true;           // labels on a translucent grey background
};
