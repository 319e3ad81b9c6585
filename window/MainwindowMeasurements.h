#pragma once

#include "window/NVCMainWindow.h"

// The measurement layer of the main window: the commands that choose a
// measuring or annotation tool, return to select mode, and switch the cross
// hair, ruler, scale bar, measurement table and snapping.
class MainwindowMeasurements : public NVCMainWindow
{
    // Its own texts are translated under its own name.
    Q_DECLARE_TR_FUNCTIONS(MainwindowMeasurements)

public:
    MainwindowMeasurements();

    // Reads a picture's side file: the calibration and unit of its sixth line.
    bool readCalibrationAndUnit(QString picturePath, QString &unit, double &calibration);

    void readSnapMeasurement() override;
    void disconnectOverlayAction() override;
    void connectAnnotationAction() override;
    void updateSnapMeasurement() override;
    void addGridToImages(QString folder, QString file) override;
    void drawCircleItemClicked() override;
    void drawArrowItemClicked() override;
    void simplelineItemClicked() override;
    void lineItemClicked() override;
    void circle3PItemClicked() override;
    void radiusCircleItemClicked() override;
    void angle2LItemClicked() override;
    void angle3PItemClicked() override;
    void curveItemClicked() override;
    void freeFormItemClicked() override;
    void polygonItemClicked() override;
    void freelineItemClicked() override;
    void rectangleItemClicked() override;
    void measurementDisplay(bool on) override;
    void measurementTableClicked(bool on) override;
    void crossHairClicked() override;
    void gridButtonClicked() override;
    void annotationLineClicked() override;
    void crossHairRulerClicked() override;
    void concentric3PCircleItemClicked() override;
    void concentricBRCircleItemClicked() override;

private:
    // The common steps of the twelve measuring-tool commands.
    void chooseMeasuringTool(const char *slot, int tool, int code, const QString &instruction);
    // Puts an overlay command's action on the "OverLay Menu" button.
    void putOverlayAction(int code, QAction *action);
    // The grid's cell size in pixels from the stored or asked size; false
    // when there is none (cancelled, or no unit to measure it in).
    bool askCalibratedGridSize();
    bool askPixelGridSize();
    void warnDistanceAboveZero();
    // Lays the fixed-size rectangle over the picture, asking its size when
    // none is stored or the user asked for it.
    void placeRectangle();
    // Runs the width-and-height dialog; the values in and out are in the
    // entered unit.
    bool askSizeOfRectangle(bool calibrated, int unitType, bool stored, double *width, double *height);
};
