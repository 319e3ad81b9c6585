#pragma once

#include <QDialog>

namespace Ui {
class DXFThresh;
}

// "Optical Edge Detection": automatic thresholds or three sliders; every
// change asks the window to find the outlines again.
class AutoDXF : public QDialog
{
    Q_OBJECT

public:
    explicit AutoDXF(QWidget *parent = nullptr);
    ~AutoDXF() override;

    int filterValue() const;
    int lowerThresholdValue() const;
    int higherThresholdValue() const;
    bool isAutoThresholding() const;
    void setThresholdValues(int filter, int lower, int higher);

    Ui::DXFThresh *form() const { return m_form; }

signals:
    void processReleased();

public slots:
    void setAutoThresholding(bool on);
    void setFilterValue(int value);
    void setLowerThresholdValue(int value);
    void setHigherThresholdValue(int value);
    void processClicked();

private:
    Ui::DXFThresh *m_form;
};
