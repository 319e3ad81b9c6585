#pragma once

#include <QGroupBox>

class QLabel;
class QSlider;
class QToolButton;

// One of the overlay controls (rotation, scale, opacity): its name at the
// left, its value in the middle, a reset button at the right, and the
// slider below.
class OverlaySliderBox : public QGroupBox
{
    Q_OBJECT

public:
    OverlaySliderBox(const QString &name, const QString &resetToolTip, int minimum, int maximum, int start,
                     QWidget *parent = nullptr);

    QSlider *slider() const { return m_slider; }
    QLabel *valueLabel() const { return m_value; }
    QToolButton *resetButton() const { return m_reset; }

    // The look of the overlay sliders, for a slider of the window's own.
    static QString sliderStyle();

private:
    QSlider *m_slider;
    QLabel *m_value;
    QToolButton *m_reset;
};
