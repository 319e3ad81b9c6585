#pragma once

#include <QDialog>
#include <QString>

class BrelvantaFrameGrabber;

namespace Ui {
class videoContrastForm;
}

// The "Video Adjustment" dialog of the live image: the contrast and flips the
// capture thread applies to every frame and, on the capillaroscope camera,
// the camera's own exposure, gain, sharpness, gamma and denoise with three
// presets. Every change reaches the capture thread and the settings at once;
// Cancel undoes only the flips changed since the dialog opened.
class ContrastAdjustmentVideo : public QDialog
{
    Q_OBJECT

public:
    ContrastAdjustmentVideo(BrelvantaFrameGrabber *grabber, QWidget *parent = nullptr);
    ~ContrastAdjustmentVideo() override;

    void setContrast(int value);
    // Loads the contrast of a settings group (stored as 120 when missing)
    // and applies it through the slider.
    void setContrast(const QString &mode);
    // Loads the flips of a settings group (stored as 0 when missing).
    void setFlip(const QString &mode);
    void runDialog();
    void refreshCameraControls();
    void resetFlips();
    void remove();

    QString mode() const { return adjustmentMode; }

    // The contrast label of a slider value: (v - 100) / 2 toward zero, then " %".
    static QString contrastText(int value);

public slots:
    void brelvantaHelpClicked();
    void horizontalFlip(int state);
    void verticalFlip(int state);
    void updateContrastValue(int value);
    void increaseContrast();
    void decreaseContrast();
    void setGammaValue(int value);
    void setSharpnessValue(int value);
    void setDenoiseValue(int value);
    void setExposureValue(int value);
    void setGainValue(int value);
    void increaseGamma();
    void decreaseGamma();
    void increaseGain();
    void decreaseGain();
    void decreaseSharpness();
    void increaseSharpness();
    void decreaseDenoise();
    void increaseDenoise();
    void decreaseExposure();
    void increaseExposure();
    void resetPreset1();
    void resetPreset2();
    void resetPreset3();
    void autoCameraProperties(int automatic);
    void updateAllValues();
    void cancel();

private:
    struct Preset
    {
        int exposureTarget;
        int gamma;
        int denoise;
        int cameraContrast;
        int saturation;
        bool colorEnhancement;
        bool brightnessBeforeHue;
        int contrast;
    };
    void applyPreset(const Preset &preset);
    void storeFlip(const char *key, bool on);
    void storeCameraValue(const char *key, int value);

    BrelvantaFrameGrabber *frameGrabber;
    Ui::videoContrastForm *ui;
    QString adjustmentMode;
    bool horizontalFlipOnOpen = false;
    bool verticalFlipOnOpen = false;
};
