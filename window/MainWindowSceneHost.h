#pragma once

#include "scene/SceneHost.h"

#include <QPointer>

class BrelvantaMainWindow;

// The scenes' host inside the main window: their commands reach the window's
// slots and their questions its members. Gone with the window, it answers as
// a scene shown in no window.
class MainWindowSceneHost : public SceneHost
{
public:
    explicit MainWindowSceneHost(BrelvantaMainWindow *window);

    void changeCursor(bool select) override;
    void calibrationMeasured(const ImageCalibration &calibration) override;
    void calibrateDone(bool accepted) override;
    void clearButtonClicked() override;
    void saveImageClicked() override;
    void captureImageClicked() override;
    void fullScreenView() override;
    void showZoomMenu() override;
    bool isFullScreen() const override;
    int frameWidth() const override;
    QString magnificationName() const override;
    QString magnificationFactorText() const override;
    bool cameraHeadAttached() const override;
    MeasurementTableView *measurementTable() const override;
    int countingCategory() const override;
    void updateCapillaryTable() override;
    QString resolutionText() const override;
    QString deviceText() const override;
    QString magnificationEntryName(int index) const override;
    QWidget *dialogParent() const override;

private:
    BrelvantaMainWindow *window() const { return m_window.data(); }

    QPointer<BrelvantaMainWindow> m_window;
};
