#pragma once

#include "scene/SceneHost.h"

#include <QQueue>
#include <QStringList>

class MeasurementTableView;
struct SceneData;

// A main window for a scene under test: it records the calls the scene makes,
// answers popup menus from a script and, like the main window, returns to
// select mode on changeCursor(true).
class RecordingSceneHost : public SceneHost
{
public:
    explicit RecordingSceneHost(SceneData *data, MeasurementTableView *table = nullptr);

    QStringList calls;
    // The texts of the actions each menu offered, in order.
    QList<QStringList> menus;
    // For each menu, the text of the action to choose; empty or missing dismisses it.
    QQueue<QString> menuAnswers;
    bool fullScreen = false;
    int frame = 1920;
    QString magnification;
    QString magnificationFactor;
    bool headAttached = false;
    MeasurementTableView *table;

    void changeCursor(bool select) override;
    void calibrateDone(bool accepted) override;
    void clearButtonClicked() override;
    void saveImageClicked() override;
    void captureImageClicked() override;
    void fullScreenView() override;
    void showZoomMenu() override;
    bool isFullScreen() const override { return fullScreen; }
    int frameWidth() const override { return frame; }
    QString magnificationName() const override { return magnification; }
    QString magnificationFactorText() const override { return magnificationFactor; }
    bool cameraHeadAttached() const override { return headAttached; }
    MeasurementTableView *measurementTable() const override { return table; }
    QAction *execMenu(QMenu &menu, const QPoint &screenPos) override;

private:
    SceneData *m_data;
};
