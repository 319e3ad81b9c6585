#pragma once

#include "formats/ImageCalibration.h"

#include <QPoint>
#include <QString>

class QAction;
class QMenu;
class QWidget;
class MeasurementTableView;

// What a scene asks of the main window that shows it: its slots, a few of
// its members and the running of popup menus. The default is a scene shown
// in no window: commands do nothing and questions get empty answers. The
// main window puts its own host in place; tests and tools put theirs.
class SceneHost
{
public:
    SceneHost() = default;
    virtual ~SceneHost();

    virtual void changeCursor(bool select);
    // A calibration by a known distance measured this calibration; the
    // host brings it in force (the scene does not write it itself).
    virtual void calibrationMeasured(const ImageCalibration &calibration);
    // A calibration by a known distance ended, after calibrationMeasured when accepted.
    virtual void calibrateDone(bool accepted);
    virtual void clearButtonClicked();
    virtual void saveImageClicked();
    virtual void captureImageClicked();
    virtual void fullScreenView();
    virtual void showZoomMenu();
    virtual bool isFullScreen() const;
    virtual int frameWidth() const;
    virtual QString magnificationName() const;
    virtual QString magnificationFactorText() const;
    // A camera-head panel (camera controls or focus stacking) is shown.
    virtual bool cameraHeadAttached() const;
    virtual MeasurementTableView *measurementTable() const;
    // The counting category chosen in the counting window, 0 to 5; -1 when none is.
    virtual int countingCategory() const;
    // The table was refilled: the counting window's totals follow it.
    virtual void updateCapillaryTable();
    // The status-bar texts of the resolution and the device, and the name of
    // the magnification entry at an index (empty outside the table).
    virtual QString resolutionText() const;
    virtual QString deviceText() const;
    virtual QString magnificationEntryName(int index) const;
    // The window the scene is shown in: the parent of the scene's messages,
    // so they show over it and keys typed as they close go back to it.
    virtual QWidget *dialogParent() const;
    // Runs the popup menu at a screen position; the chosen action, or none
    // when the menu was dismissed.
    virtual QAction *execMenu(QMenu &menu, const QPoint &screenPos);
};
