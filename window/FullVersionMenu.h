#pragma once

#include <QWidget>

class QGridLayout;
class VereviduZiveziv;

// The narrow side tool panel with one button per tool family; the main
// window gives the buttons their actions and connections.
class FullVersionMenu : public QWidget
{
    Q_OBJECT

public:
    explicit FullVersionMenu(QWidget *parent = nullptr);
    ~FullVersionMenu() override;

    VereviduZiveziv *measurementButton;
    VereviduZiveziv *magnificationButton;
    VereviduZiveziv *overlayButton;
    VereviduZiveziv *annotationButton;
    VereviduZiveziv *compareButton;
    VereviduZiveziv *liveCompareButton;
    VereviduZiveziv *overlayCompareButton;
    VereviduZiveziv *graticuleButton;
    VereviduZiveziv *dxfButton;
    VereviduZiveziv *reportButton;
    VereviduZiveziv *deviceSettingsButton;
    VereviduZiveziv *cameraControlsButton;
    VereviduZiveziv *focusStackingButton;
    VereviduZiveziv *calibrationsButton;
    VereviduZiveziv *adjustmentButton;
    VereviduZiveziv *preferencesButton;
    VereviduZiveziv *distortionButton;
    // The measurement table's toggle, in the column's once empty square.
    VereviduZiveziv *tableButton;
    QGridLayout *toolsGrid;
    QGridLayout *bottomGrid;
};
