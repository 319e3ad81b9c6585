/*
 * Gives a scene harmless answers when no window stands behind it: commands do nothing and
 * questions return empty, zero, false or null. Running a popup menu is the exception and really
 * shows it. A host overrides just what it can serve.
 */
#include "scene/SceneHost.h"

#include <QMenu>

SceneHost::~SceneHost() = default;

void SceneHost::changeCursor(bool) {}
void SceneHost::calibrationMeasured(const ImageCalibration &) {}

void SceneHost::calibrateDone(bool) {}
void SceneHost::clearButtonClicked() {}
void SceneHost::saveImageClicked() {}
void SceneHost::captureImageClicked() {}
void SceneHost::fullScreenView() {}
void SceneHost::showZoomMenu() {}
bool SceneHost::isFullScreen() const { return false; }
int SceneHost::frameWidth() const { return 0; }
QString SceneHost::magnificationName() const { return QString(); }
QString SceneHost::magnificationFactorText() const { return QString(); }
bool SceneHost::cameraHeadAttached() const { return false; }
MeasurementTableView *SceneHost::measurementTable() const { return nullptr; }
// 0 is a category of its own, so none has to be -1.
int SceneHost::countingCategory() const { return -1; }
void SceneHost::updateCapillaryTable() {}
QString SceneHost::resolutionText() const { return QString(); }
QString SceneHost::deviceText() const { return QString(); }
QString SceneHost::magnificationEntryName(int) const { return QString(); }
QWidget *SceneHost::dialogParent() const { return nullptr; }

// Blocks in the menu's own event loop until it closes; a dismissed menu gives null, which callers
// must expect.
QAction *SceneHost::execMenu(QMenu &menu, const QPoint &screenPos)
{
    return menu.exec(screenPos);
}
