/*
 * Uses the sliders and check boxes as the single route for adjustments: buttons, presets and
 * loaders set a widget, and its change signal runs the slot that informs the grabber and stores
 * the value. Setting a widget to the value it already has emits nothing, so nothing is sent or
 * stored again. Contrast and flips are stored under adjustmentMode, which the loaders taking a
 * mode set, so one of them has to run before changes are stored. Camera values go to a settings
 * file of their own. Without a grabber the slots still store.
 */
#include "capture/ContrastAdjustmentVideo.h"

#include "capture/BrelvantaFrameGrabber.h"
#include "platform/SettingsFile.h"
#include "platform/SettingsFileCheck.h"
#include "widgets/BrelvantaHelp.h"
#include "widgets/Prompt.h"

#include "ui_videoContrastForm.h"


#include <cmath>

namespace {

const QString cameraSettingsFile = QStringLiteral("CameraSettings");
// Appended directly to the mode, hence the leading slash: a mode "live" keeps its contrast under
// "live/adjustmentVideo/contrast".
const QString contrastKey = QStringLiteral("/adjustmentVideo/contrast");
const QString flipHorizontalKey = QStringLiteral("/flipVideo/flipHorizontal");
const QString flipVerticalKey = QStringLiteral("/flipVideo/flipVertical");
constexpr int storedContrastDefault = 120;

// "+" and "-" act only while the result stays in the slider's range.
void stepSlider(QSlider *slider, int delta)
{
    const int v = slider->value() + delta;
    if (v >= slider->minimum() && v <= slider->maximum())
        slider->setValue(v);
}

} // namespace

ContrastAdjustmentVideo::ContrastAdjustmentVideo(BrelvantaFrameGrabber *grabber, QWidget *parent)
    : QDialog(parent)
    , frameGrabber(grabber)
    , ui(new Ui::videoContrastForm)
{
    setWindowModality(Qt::WindowModal);
    setWindowFlags(Qt::WindowStaysOnTopHint);
    // Creates the widgets, so it has to precede the connections; with no slots connected yet, the
    // form's initial values are neither sent nor stored.
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
    setWindowTitle(tr("Video Adjustment"));

    connect(ui->horizontal, &QCheckBox::stateChanged, this, &ContrastAdjustmentVideo::horizontalFlip);
    connect(ui->vertical, &QCheckBox::stateChanged, this, &ContrastAdjustmentVideo::verticalFlip);
    connect(ui->contrast, &QSlider::valueChanged, this, &ContrastAdjustmentVideo::updateContrastValue);
    // These buttons act as soon as they are pressed; only the help button waits for the release.
    connect(ui->incrContrastButton, &QPushButton::pressed, this, &ContrastAdjustmentVideo::increaseContrast);
    connect(ui->decrContrastButton, &QPushButton::pressed, this, &ContrastAdjustmentVideo::decreaseContrast);
    connect(ui->ok, &QPushButton::pressed, this, &QDialog::accept);
    connect(ui->cancel, &QPushButton::pressed, this, &ContrastAdjustmentVideo::cancel);
    connect(ui->help, &QPushButton::clicked, this, &ContrastAdjustmentVideo::brelvantaHelpClicked);
    connect(ui->gammaSlider, &QSlider::valueChanged, this, &ContrastAdjustmentVideo::setGammaValue);
    connect(ui->sharpnessSlider, &QSlider::valueChanged, this, &ContrastAdjustmentVideo::setSharpnessValue);
    connect(ui->denoiseSlider, &QSlider::valueChanged, this, &ContrastAdjustmentVideo::setDenoiseValue);
    connect(ui->gainSlider, &QSlider::valueChanged, this, &ContrastAdjustmentVideo::setGainValue);
    connect(ui->expSlider, &QSlider::valueChanged, this, &ContrastAdjustmentVideo::setExposureValue);
    connect(ui->incrGamma, &QPushButton::pressed, this, &ContrastAdjustmentVideo::increaseGamma);
    connect(ui->decrGamma, &QPushButton::pressed, this, &ContrastAdjustmentVideo::decreaseGamma);
    connect(ui->incrSharpness, &QPushButton::pressed, this, &ContrastAdjustmentVideo::increaseSharpness);
    connect(ui->decrSharpness, &QPushButton::pressed, this, &ContrastAdjustmentVideo::decreaseSharpness);
    connect(ui->incrDenoise, &QPushButton::pressed, this, &ContrastAdjustmentVideo::increaseDenoise);
    connect(ui->decrDenoise, &QPushButton::pressed, this, &ContrastAdjustmentVideo::decreaseDenoise);
    connect(ui->incrGain, &QPushButton::pressed, this, &ContrastAdjustmentVideo::increaseGain);
    connect(ui->decrGain, &QPushButton::pressed, this, &ContrastAdjustmentVideo::decreaseGain);
    connect(ui->incrExposure, &QPushButton::pressed, this, &ContrastAdjustmentVideo::increaseExposure);
    connect(ui->decrExposure, &QPushButton::pressed, this, &ContrastAdjustmentVideo::decreaseExposure);
    // A slider used as a switch: 1 is automatic, other values are manual.
    connect(ui->autoExposure, &QSlider::valueChanged, this, &ContrastAdjustmentVideo::autoCameraProperties);
    connect(ui->preset1, &QPushButton::pressed, this, &ContrastAdjustmentVideo::resetPreset1);
    connect(ui->preset2, &QPushButton::pressed, this, &ContrastAdjustmentVideo::resetPreset2);
    connect(ui->preset3, &QPushButton::pressed, this, &ContrastAdjustmentVideo::resetPreset3);
}

ContrastAdjustmentVideo::~ContrastAdjustmentVideo()
{
    remove();
}

void ContrastAdjustmentVideo::remove()
{
    close();
    // Frees only the struct of pointers; the widgets belong to the dialog. Clearing ui makes the
    // destructor's second call harmless after an explicit remove(), but methods that use ui must
    // not be called afterwards.
    delete ui;
    ui = nullptr;
}

QString ContrastAdjustmentVideo::contrastText(int value)
{
    // 120 gives "10 %", 100 gives "0 %" and 75 gives "-12 %". Integer division also shows 99 as "0
    // %".
    return QString::number((value - 100) / 2) + QStringLiteral(" %");
}

// ---------------------------------------------------------------------------
// Loading and opening

void ContrastAdjustmentVideo::setContrast(int value)
{
    // Keeps the current mode, so a changed value is stored under the mode loaded last. The slider
    // clamps a value outside its range.
    ui->contrast->setValue(value);
}

void ContrastAdjustmentVideo::setContrast(const QString &mode)
{
    // Must come before the slider is set: updateContrastValue stores under this mode, and the new
    // contrast would otherwise land in the previous group.
    adjustmentMode = mode;
    int stored = storedContrastDefault;
    {
        // The block destroys this object before the slider's slot opens its own on the same
        // settings.
        SettingsFile settings;
        const QString key = mode + contrastKey;
        // A value the slider has not (NaN would read as 0, a flat grey
        // picture) is replaced by the default.
        stored = int(SettingsFileCheck::number(settings, key, ui->contrast->minimum(), ui->contrast->maximum(),
                                                storedContrastDefault));
        if (!settings.contains(key))
            settings.setValue(key, stored);
    }
    // Through the slider's own signal: only a change reaches the capture thread.
    ui->contrast->setValue(stored);
}

void ContrastAdjustmentVideo::setFlip(const QString &mode)
{
    // Set before the check boxes change, because their slots store under this mode.
    adjustmentMode = mode;
    bool horizontalOn = false, verticalOn = false;
    {
        SettingsFile settings;
        for (const QString &key : {mode + flipHorizontalKey, mode + flipVerticalKey}) {
            if (!settings.contains(key))
                settings.setValue(key, 0);
        }
        // Any nonzero integer counts as on; text that is not a number reads as 0 and therefore as
        // off.
        horizontalOn = settings.value(mode + flipHorizontalKey).toInt() != 0;
        verticalOn = settings.value(mode + flipVerticalKey).toInt() != 0;
    }
    ui->horizontal->setChecked(horizontalOn);
    ui->vertical->setChecked(verticalOn);
}

void ContrastAdjustmentVideo::runDialog()
{
    refreshCameraControls();
    // The state cancel() returns to. It has to be taken before the dialog runs, since a click
    // changes the flips at once.
    horizontalFlipOnOpen = ui->horizontal->isChecked();
    verticalFlipOnOpen = ui->vertical->isChecked();
    move(300, 200);
    Prompt::exec(*this);
}

void ContrastAdjustmentVideo::refreshCameraControls()
{
    if (frameGrabber && frameGrabber->getCaptureType() == 1) {
        ui->groupBox_4->show();
        updateAllValues();
        return;
    }
    // Also reached without a grabber. The dialog is then resized to fit what remains visible.
    ui->groupBox_4->hide();
    adjustSize();
}

void ContrastAdjustmentVideo::resetFlips()
{
    // Unchecking runs the slots, so a flip that was on is also switched off in the grabber and
    // stored as 0 for the current mode.
    ui->horizontal->setChecked(false);
    ui->vertical->setChecked(false);
}

void ContrastAdjustmentVideo::cancel()
{
    // Done through the check boxes so that the grabber and the stored flips go back too; a flip
    // that did not change triggers nothing.
    ui->horizontal->setChecked(horizontalFlipOnOpen);
    ui->vertical->setChecked(verticalFlipOnOpen);
    reject();
}

void ContrastAdjustmentVideo::brelvantaHelpClicked()
{
    BrelvantaHelp::showTopic(this, BrelvantaHelp::helpFile, QStringLiteral("ImageAdjustments.htm"));
}

// ---------------------------------------------------------------------------
// Contrast and flips

void ContrastAdjustmentVideo::storeFlip(const char *key, bool on)
{
    SettingsFile settings;
    // The key must begin with a slash, as it is joined to the mode unchanged. The 1 or 0 is what
    // setFlip reads back.
    settings.setValue(adjustmentMode + QLatin1String(key), on ? 1 : 0);
}

void ContrastAdjustmentVideo::horizontalFlip(int state)
{
    const bool on = state == Qt::Checked;
    if (frameGrabber)
        frameGrabber->setHorizontalFlip(on);
    storeFlip("/flipVideo/flipHorizontal", on);
}

void ContrastAdjustmentVideo::verticalFlip(int state)
{
    const bool on = state == Qt::Checked;
    if (frameGrabber)
        frameGrabber->setVerticalFlip(on);
    storeFlip("/flipVideo/flipVertical", on);
}

void ContrastAdjustmentVideo::updateContrastValue(int)
{
    const int value = ui->contrast->value();
    ui->cValue->setText(contrastText(value));
    // The grabber and the settings get the raw slider value; only the label is converted. At 120
    // the label reads "10 %" while 120 is sent and stored.
    if (frameGrabber)
        frameGrabber->updateContrast(value);
    SettingsFile settings;
    settings.setValue(adjustmentMode + contrastKey, value);
}

void ContrastAdjustmentVideo::increaseContrast()
{
    const int v = ui->contrast->value();
    // Goes to the next multiple of 20 above the value: 120 gives 140, and 125 gives floor(7.25) *
    // 20 = 140. Unlike stepSlider, a result past the maximum is clamped by the slider instead of
    // dropped.
    ui->contrast->setValue(int(std::floor((v + 20) / 20.0)) * 20);
}

void ContrastAdjustmentVideo::decreaseContrast()
{
    const int v = ui->contrast->value();
    // The mirror image, to the next multiple of 20 below: 120 gives 100, and 125 gives ceil(5.25)
    // * 20 = 120.
    ui->contrast->setValue(int(std::ceil((v - 20) / 20.0)) * 20);
}

// ---------------------------------------------------------------------------
// Camera properties

void ContrastAdjustmentVideo::storeCameraValue(const char *key, int value)
{
    SettingsFile settings(cameraSettingsFile);
    // Writes the same ungrouped keys that CapillaroscopeCameraSettings::loadAndStore reads, so the
    // spellings must match in both places.
    settings.setValue(QLatin1String(key), value);
}

void ContrastAdjustmentVideo::setGammaValue(int value)
{
    if (frameGrabber)
        frameGrabber->setGamma(value);
    // Only the label is shifted by 20: a slider value of 170 shows "150", while 170 is sent and
    // stored.
    ui->gammaValue->setText(QString::number(value - 20));
    storeCameraValue("Gamma", value);
}

void ContrastAdjustmentVideo::setSharpnessValue(int value)
{
    if (frameGrabber)
        frameGrabber->setSharpness(value);
    ui->sharpnessValue->setText(QString::number(value));
    storeCameraValue("Sharpness", value);
}

void ContrastAdjustmentVideo::setDenoiseValue(int value)
{
    if (frameGrabber)
        frameGrabber->setDenoise(value);
    ui->denoiseValue->setText(QString::number(value));
    storeCameraValue("Denoise", value);
}

void ContrastAdjustmentVideo::setExposureValue(int value)
{
    if (frameGrabber) {
        // One slider serves two quantities: the target while automatic is on, the exposure time
        // otherwise. Both are stored under "Exposure", so that number has a meaning only together
        // with "autoBrightness".
        if (ui->autoExposure->value() == 1)
            frameGrabber->setAETargetValue(value);
        else
            frameGrabber->setTimeValue(value);
    }
    ui->expValue->setText(QString::number(value));
    storeCameraValue("Exposure", value);
}

void ContrastAdjustmentVideo::setGainValue(int value)
{
    if (frameGrabber)
        frameGrabber->setGainValue(value);
    // The label is offset by 4, so a slider value of 4 shows "0".
    ui->gainValue->setText(QString::number(value - 4));
    storeCameraValue("Gain", value);
}

// The steppers only move a slider; its slot sends and stores the new value. At the end of the
// range nothing happens.
void ContrastAdjustmentVideo::increaseGamma() { stepSlider(ui->gammaSlider, 1); }
void ContrastAdjustmentVideo::decreaseGamma() { stepSlider(ui->gammaSlider, -1); }
void ContrastAdjustmentVideo::increaseGain() { stepSlider(ui->gainSlider, 1); }
void ContrastAdjustmentVideo::decreaseGain() { stepSlider(ui->gainSlider, -1); }
void ContrastAdjustmentVideo::decreaseSharpness() { stepSlider(ui->sharpnessSlider, -1); }
void ContrastAdjustmentVideo::increaseSharpness() { stepSlider(ui->sharpnessSlider, 1); }
void ContrastAdjustmentVideo::decreaseDenoise() { stepSlider(ui->denoiseSlider, -1); }
void ContrastAdjustmentVideo::increaseDenoise() { stepSlider(ui->denoiseSlider, 1); }
void ContrastAdjustmentVideo::decreaseExposure() { stepSlider(ui->expSlider, -1); }
void ContrastAdjustmentVideo::increaseExposure() { stepSlider(ui->expSlider, 1); }

void ContrastAdjustmentVideo::autoCameraProperties(int automatic)
{
    // Stored as a number; readBool accepts "1" and "0" as well as "true" and "false".
    storeCameraValue("autoBrightness", automatic);
    const bool on = automatic == 1;
    // The mode is switched before the range, so a clamped value is sent after the camera has been
    // told its new mode. Leaving automatic at 230, the maximum of 200 pulls the slider to 200,
    // which goes out through setTimeValue.
    if (frameGrabber)
        frameGrabber->setAEMode(on);
    // A range change clamps the value, which runs its slot with the clamped value.
    if (on) {
        ui->expSlider->setMinimum(0);
        ui->expSlider->setMaximum(255);
        ui->expLabel->setText(QStringLiteral("Target"));
    } else {
        ui->expSlider->setMinimum(1);
        ui->expSlider->setMaximum(200);
        ui->expLabel->setText(QStringLiteral("Exposure"));
    }
    // Shows the exposure the grabber reports for the new mode. Without a grabber the 0 stays 0 in
    // automatic mode and is clamped to 1 in manual mode.
    ui->expSlider->setValue(frameGrabber ? frameGrabber->readExposureValue(on) : 0);
}

void ContrastAdjustmentVideo::updateAllValues()
{
    SettingsFile settings(cameraSettingsFile);
    // Goes first because its slot sets the range of expSlider and decides whether the exposure
    // below is sent as target or time. A missing key reads as false or 0 here, without the
    // defaults that loadAndStore applies.
    ui->autoExposure->setValue(settings.value(QStringLiteral("autoBrightness")).toBool() ? 1 : 0);
    ui->gainSlider->setValue(settings.value(QStringLiteral("Gain")).toInt());
    ui->expSlider->setValue(settings.value(QStringLiteral("Exposure")).toInt());
    ui->sharpnessSlider->setValue(settings.value(QStringLiteral("Sharpness")).toInt());
    ui->gammaSlider->setValue(settings.value(QStringLiteral("Gamma")).toInt());
    ui->denoiseSlider->setValue(settings.value(QStringLiteral("Denoise")).toInt());
}

void ContrastAdjustmentVideo::applyPreset(const Preset &p)
{
    // Automatic has to be on before the exposure is set, so that the preset's number fits the 0 to
    // 255 range and is sent as a target, not as a time.
    ui->autoExposure->setValue(1);
    ui->gainSlider->setValue(4);
    ui->expSlider->setValue(p.exposureTarget);
    ui->sharpnessSlider->setValue(0);
    ui->gammaSlider->setValue(p.gamma);
    ui->denoiseSlider->setValue(p.denoise);
    if (frameGrabber) {
        // Sent straight to the grabber on each use of a preset, with no slider in between, and not
        // stored by this dialog.
        frameGrabber->setContrast(p.cameraContrast);
        // Both branches send the same three values; only the order of the calls differs.
        if (p.brightnessBeforeHue) {
            frameGrabber->setBrightness(0);
            frameGrabber->setSaturation(p.saturation);
            frameGrabber->setHue(0);
        } else {
            frameGrabber->setHue(0);
            frameGrabber->setBrightness(0);
            frameGrabber->setSaturation(p.saturation);
        }
        frameGrabber->setColorEnhancement(p.colorEnhancement);
    }
    // This is the contrast of the live image, separate from cameraContrast above. Through the
    // slider it is also stored under the current mode.
    ui->contrast->setValue(p.contrast);
}

void ContrastAdjustmentVideo::resetPreset1()
{
    // Values follow the field order of Preset: target 165, gamma 170, denoise 20, camera contrast
    // 20, saturation 105, colour enhancement on, hue before brightness, and slider contrast 100,
    // which shows "0 %".
    applyPreset({165, 170, 20, 20, 105, true, false, 100});
}

void ContrastAdjustmentVideo::resetPreset2()
{
    // The one preset that turns colour enhancement off and sends brightness before hue. Its
    // contrast of 120 equals storedContrastDefault and shows "10 %".
    applyPreset({185, 170, 20, 30, 100, false, true, 120});
}

void ContrastAdjustmentVideo::resetPreset3()
{
    // The strongest gamma and contrast of the three: the labels read "180" for gamma 200 and "20
    // %" for contrast 140.
    applyPreset({180, 200, 25, 30, 105, true, false, 140});
}
