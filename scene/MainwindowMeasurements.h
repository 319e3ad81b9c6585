/*
 * Declares a main window that answers the measurement commands of NVCMainWindow and adds no fields
 * or new virtual methods of its own. Code holding an NVCMainWindow pointer reaches these methods
 * by virtual dispatch.
 */
#pragma once

#include "capture/NVCMainWindow.h"

// Minimal stand-in until the real class lands.
class MainwindowMeasurements : public NVCMainWindow
{
public:
    MainwindowMeasurements();

    // With override on each method, a signature changed in the base class fails to compile here
    // instead of quietly becoming a separate method.
    void readSnapMeasurement() override;
    void disconnectOverlayAction() override;
    void connectAnnotationAction() override;
    void updateSnapMeasurement() override;
    // The strings are taken by value, which has to match the base declaration.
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
};
