/*
 * Gives the measurement overrides of NVCMainWindow empty bodies, so a call that arrives through
 * the base class returns at once and changes no state. The parameters are unnamed because no body
 * reads them.
 */
#include "scene/MainwindowMeasurements.h"

MainwindowMeasurements::MainwindowMeasurements() = default;

// As overrides these take the place of any base behaviour; none of them calls the base version, so
// a caller must not count on an effect afterwards.
void MainwindowMeasurements::readSnapMeasurement() {}
void MainwindowMeasurements::disconnectOverlayAction() {}
void MainwindowMeasurements::connectAnnotationAction() {}
void MainwindowMeasurements::updateSnapMeasurement() {}
// Both strings are ignored and no image is opened or written.
void MainwindowMeasurements::addGridToImages(QString, QString) {}
void MainwindowMeasurements::drawCircleItemClicked() {}
void MainwindowMeasurements::drawArrowItemClicked() {}
void MainwindowMeasurements::simplelineItemClicked() {}
void MainwindowMeasurements::lineItemClicked() {}
void MainwindowMeasurements::circle3PItemClicked() {}
void MainwindowMeasurements::radiusCircleItemClicked() {}
void MainwindowMeasurements::angle2LItemClicked() {}
void MainwindowMeasurements::angle3PItemClicked() {}
void MainwindowMeasurements::curveItemClicked() {}
void MainwindowMeasurements::freeFormItemClicked() {}
void MainwindowMeasurements::polygonItemClicked() {}
void MainwindowMeasurements::freelineItemClicked() {}
void MainwindowMeasurements::rectangleItemClicked() {}
// Switching on and switching off are the same here, since the flag is dropped.
void MainwindowMeasurements::measurementDisplay(bool) {}
void MainwindowMeasurements::measurementTableClicked(bool) {}
void MainwindowMeasurements::crossHairClicked() {}
void MainwindowMeasurements::gridButtonClicked() {}
void MainwindowMeasurements::annotationLineClicked() {}
void MainwindowMeasurements::crossHairRulerClicked() {}
void MainwindowMeasurements::concentric3PCircleItemClicked() {}
void MainwindowMeasurements::concentricBRCircleItemClicked() {}
