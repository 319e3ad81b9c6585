#pragma once

#include "camerahead/CameraHeadType.h"

#include <QWidget>

class QDoubleSpinBox;
class QFrame;
class QGridLayout;
class QLabel;
class QSlider;
class VereviduZiveziv;

// The compact camera panel beside the picture: focus, auto focus, zoom with
// its magnification and iris in the first row, exposure, auto exposure,
// shutter and gain in the second. It only holds the controls; the camera
// controls connect them and keep them in step with the window.
class ZoomandFocus : public QWidget
{
    Q_OBJECT

public:
    explicit ZoomandFocus(QWidget *parent = nullptr);
    ~ZoomandFocus() override;

    void hidePanel(bool hide);
    // Showing is refused while the camera controls are password-protected.
    void showControls(bool show);
    void setManualExposure(bool manual);
    void setSliderRanges(int headType);

    QList<QWidget *> lockableControls() const;

    QLabel *focusLabel;
    VereviduZiveziv *incrFocus;
    QSlider *focusSlider;
    VereviduZiveziv *decrFocus;
    QSlider *autoFocus;
    QLabel *autoFocusLabel;
    QLabel *zoomLabel;
    VereviduZiveziv *decrZoom;
    QSlider *zoomSlider;
    VereviduZiveziv *incrZoom;
    QDoubleSpinBox *zoomValue;
    QLabel *irisLabel;
    VereviduZiveziv *decrIris;
    QSlider *irisSlider;
    VereviduZiveziv *incrIris;
    QLabel *irisValue;

    QLabel *expLabel;
    VereviduZiveziv *decrExp;
    QSlider *expSlider;
    VereviduZiveziv *incrExp;
    QSlider *autoBrightness;
    QLabel *autoBrightnessLabel;
    QLabel *shutterLabel;
    VereviduZiveziv *decrShutter;
    QSlider *shutterSlider;
    VereviduZiveziv *incrShutter;
    QLabel *shutterValue;
    QLabel *gainLabel;
    VereviduZiveziv *decrGain;
    QSlider *gainSlider;
    VereviduZiveziv *incrGain;
    QLabel *gainValue;

private:
    VereviduZiveziv *stepButton(const QString &text, bool autoRepeat, const QString &style);
    QSlider *valueSlider();
    QSlider *onOffSwitch(const QString &toolTip);
    QLabel *nameLabel(const QString &text);
    QLabel *valueLabel(const QString &text);
    QLabel *gap();
    QFrame *line(bool vertical);

    QGridLayout *m_layout;
};
