#pragma once

#include <QList>
#include <QWidget>

class QGridLayout;
class VereviduZiveziv;

// The narrow side tool panel with one button per tool family; the main
// window gives the buttons their actions and connections. When the panel is
// too short for its shown buttons at their full size, the gaps and then the
// buttons with their icons shrink, so that every button stays whole.
class FullVersionMenu : public QWidget
{
    Q_OBJECT

public:
    explicit FullVersionMenu(QWidget *parent = nullptr);
    ~FullVersionMenu() override;

    static constexpr int fullButtonSize = 45;
    static constexpr int fullSpacing = 9;
    static constexpr int narrowSpacing = 3;

    // The height of the shown buttons at their full size, whatever size they
    // have now: the panel takes what the window has and fits into it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int shownButtons() const;
    void fitButtons();

    QList<VereviduZiveziv *> m_buttons;
    QList<int> m_iconSizes;
};
