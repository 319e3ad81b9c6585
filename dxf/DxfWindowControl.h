#pragma once

#include <QString>

class QWidget;

// What the main window asks of the DXF window besides what it asks of
// every auxiliary window.
class DxfWindowControl
{
public:
    virtual ~DxfWindowControl();

    // The camera head's presets bar moves in (add) and out again.
    virtual void addPresetWidget(QWidget *widget, bool add) = 0;
    // The live frames' size; called on the capture thread as well.
    virtual void setFrameSize(int width, int height) = 0;
    virtual void stopLive() = 0;
    virtual void updateCalibration(double pixelSize, const QString &unit) = 0;
    // Asks before the drawing's unsaved edits are closed away; false: keep them.
    virtual bool drawingMayBeClosed() = 0;
};
