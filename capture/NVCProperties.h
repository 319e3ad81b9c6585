#pragma once

#include <QUuid>
#include <QWidget>

#include <memory>

class QLabel;
class QSlider;
class SdkAbsoluteValueInterface;
class SdkButtonInterface;
class SdkPropertyItem;
class SdkPropertyItems;
class SdkRangeInterface;
class SdkSwitchInterface;

namespace Ui {
class capillaroscopecameraproperties;
}

// The capillaroscope camera's exposure and white balance, written to the
// camera as the controls move. Cancel puts back the values read when the
// window opened (or after Default); OK and closing keep the camera as it is.
// Controls whose property the camera lacks are disabled; once the camera is
// lost (cameraLost) the window writes nothing more and only closes.
class NVCProperties : public QWidget
{
    Q_OBJECT

public:
    // The blocking pauses the camera needs after a one-push white balance and
    // after switching automatic exposure on; tests shorten them.
    struct Pauses
    {
        int onePushMs = 500;
        int autoExposureMs = 250;
    };

    // The property list of the capture thread's grabber: the window keeps it
    // alive, so a camera closed meanwhile leaves nothing dangling.
    explicit NVCProperties(std::shared_ptr<SdkPropertyItems> properties, QWidget *parent = nullptr);
    NVCProperties(std::shared_ptr<SdkPropertyItems> properties, QWidget *parent, Pauses pauses);
    ~NVCProperties() override;

    static QString gainText(int value);
    bool isCameraLost() const { return lost; }

signals:
    void destroySignal();

public slots:
    void changeAETarget(int);
    void changeAutoExposure(int state);
    void changeAnalogGain(int);
    void changeTime(int);
    void changeRGain(int);
    void changeBGain(int);
    void changeGGain(int);
    void save();
    void ok();
    void closeForm();
    void doWB();
    void doWBAuto(int state);
    void doDefault();
    void updateForm();
    // The camera was unplugged: every control but OK and Cancel goes grey.
    void cameraLost();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::shared_ptr<SdkRangeInterface> range(const QUuid &item, const QUuid &element) const;
    std::shared_ptr<SdkSwitchInterface> automatic(const QUuid &item) const;
    bool readSwitch(const QUuid &item) const;
    void writeSwitch(const QUuid &item, bool on);
    static void writeRange(const std::shared_ptr<SdkRangeInterface> &range, int value);
    void showValue(QSlider *slider, QLabel *label, const QString &text, int value);
    void showTime(double seconds);
    void showGain(QSlider *slider, QLabel *label, int value);
    void enableExposureRows(bool autoExposure);
    void enableWhiteBalanceControls(bool autoWhiteBalance);
    // Reads a colour gain into its row; false (row disabled) when the camera lacks it.
    bool showColourGain(const std::shared_ptr<SdkRangeInterface> &range, QSlider *slider, QLabel *label,
                        QLabel *caption, int *remembered);
    void connectControls();
    // Each slider's range narrowed to what the camera accepts.
    void fitSliderRanges();
    void disableAll();

    static constexpr int defaultTarget = 140;
    Pauses pauses;
    std::shared_ptr<SdkPropertyItems> properties;
    std::shared_ptr<SdkPropertyItem> exposureItem;
    std::shared_ptr<SdkPropertyItem> whiteBalanceItem;
    std::shared_ptr<SdkRangeInterface> targetRange;
    std::shared_ptr<SdkRangeInterface> greenRange;
    std::shared_ptr<SdkAbsoluteValueInterface> exposureTime;

    int rememberedRed = 0;
    int rememberedBlue = 0;
    int rememberedGreen = 0;
    int rememberedGain = 0;
    int rememberedTarget = 0;
    double rememberedSeconds = 0;
    bool rememberedAutoExposure = false;
    bool rememberedAutoWhiteBalance = false;
    bool updating = false;
    bool lost = false;

    Ui::capillaroscopecameraproperties *form;
};
