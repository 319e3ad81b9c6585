/*
 * Shows a camera's exposure, gain and white balance as sliders and check boxes and writes each
 * change to the camera at once. The constructor looks up the property interfaces, fits the sliders
 * to the camera's ranges, fills the form and connects the slots last. Two flags hold writes back:
 * updating is set while code moves the controls, and lost once the camera is gone. updateForm
 * remembers the values it reads; ok keeps what was written since, and closeForm writes back from
 * the remembered values.
 */
#include "capture/NVCProperties.h"

#include "capture/CaptureLog.h"
#include "platform/sdk/SdkAbsoluteValueInterface.h"
#include "platform/sdk/SdkButtonInterface.h"
#include "platform/sdk/SdkError.h"
#include "platform/sdk/SdkPropertyElement.h"
#include "platform/sdk/SdkPropertyIds.h"
#include "platform/sdk/SdkPropertyItem.h"
#include "platform/sdk/SdkPropertyItems.h"
#include "platform/sdk/SdkRangeInterface.h"
#include "platform/sdk/SdkSwitchInterface.h"

#include "ui_capillaroscopecameraproperties.h"

#include <QCloseEvent>
#include <QDebug>
#include <QLoggingCategory>
#include <QSignalBlocker>
#include <QThread>

#include <cmath>

namespace {

Q_LOGGING_CATEGORY(cameraProperties, "brelvanta.capture.properties")

constexpr int fixedBlueGain = 83;
constexpr int fixedRedGain = 64;
constexpr int fixedGreenGain = 64;

// A failed camera call ends the operation it belongs to; the window stays.
template <typename F>
void cameraCall(const char *operation, F call)
{
    // Only SdkError is caught. The rest of the lambda is skipped on an error, but statements after
    // cameraCall still run, so clean-up that must happen belongs outside the lambda.
    try {
        call();
    } catch (const SdkError &error) {
        qCWarning(cameraProperties) << operation << "failed:" << error.what();
    }
}

// Returns the first element with this name, or null when the item is missing or has no such
// element. Callers have to test the result.
std::shared_ptr<SdkPropertyElement> elementNamed(const std::shared_ptr<SdkPropertyItem> &item, const QString &name)
{
    if (!item)
        return nullptr;
    for (const auto &element : item->elements())
        if (element && element->name() == name)
            return element;
    return nullptr;
}

// Sets a control without the write its signal would make.
class Updating
{
public:
    // Remembers the earlier value instead of clearing the flag at the end, so guards can nest:
    // when showValue's guard ends inside updateForm, the flag is still true and the slots stay
    // silent.
    explicit Updating(bool &flag)
        : m_flag(flag)
        , m_before(flag)
    {
        m_flag = true;
    }
    ~Updating() { m_flag = m_before; }

private:
    bool &m_flag;
    const bool m_before;
};

} // namespace

NVCProperties::NVCProperties(std::shared_ptr<SdkPropertyItems> propertiesArg, QWidget *parent)
    : NVCProperties(std::move(propertiesArg), parent, Pauses())
{
}

NVCProperties::NVCProperties(std::shared_ptr<SdkPropertyItems> propertiesArg, QWidget *parent, Pauses pausesArg)
    : QWidget(parent)
    , pauses(pausesArg)
    , properties(std::move(propertiesArg))
    , form(new Ui::capillaroscopecameraproperties)
{
    // Set before the window is shown, because Qt applies a changed modality only at the next show.
    setWindowModality(Qt::WindowModal);
    // A window of its own above the main window, even with a parent.
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
    form->setupUi(this);

    // The interfaces looked up here are kept for the life of the window. Each may stay null on a
    // camera without that property, so later code tests them before use.
    if (properties) {
        exposureItem = properties->findItem(SdkPropertyIds::exposure);
        whiteBalanceItem = properties->findItem(SdkPropertyIds::whiteBalance);
    }
    // The exposure target and the green gain are found by element name; the other values are found
    // by identifier.
    if (const auto target = elementNamed(exposureItem, SdkPropertyIds::autoReferenceName))
        targetRange = target->rangeInterface();
    if (const auto green = elementNamed(whiteBalanceItem, SdkPropertyIds::whiteBalanceGreenName))
        greenRange = green->rangeInterface();
    if (const auto value = exposureItem ? exposureItem->findElement(SdkPropertyIds::valueElement) : nullptr)
        exposureTime = value->absoluteValueInterface();
    if (exposureTime)
        qCDebug(lcCapture) << "Exposure Absolute Val" << exposureTime->getValue();

    // Ranges go before values: setRange moves a slider whose value lies outside the new range.
    fitSliderRanges();
    updating = false;
    // Runs before updateForm, so that the gain read there is the one after the switch. With
    // automatic exposure off, the gain switch is left as it is.
    cameraCall("switching automatic gain off", [&] {
        if (readSwitch(SdkPropertyIds::exposure))
            writeSwitch(SdkPropertyIds::gain, false);
    });
    // Comes before connectControls, so the first values reach no slot and cause no write.
    updateForm();
    connectControls();

    // Hidden, not removed: updateForm, doDefault and the slots still use these widgets, so they
    // must stay in the form. adjustSize then fits the window to what is left.
    for (QWidget *w : std::initializer_list<QWidget *>{form->autoExposure, form->WBGroup, form->timeL, form->timeS,
                                                       form->timeVL, form->gainL, form->gainS, form->gainVL})
        w->hide();
    adjustSize();
}

NVCProperties::~NVCProperties()
{
    // Frees only the structure of pointers. The widgets are children of this window and go with
    // it.
    delete form;
}

QString NVCProperties::gainText(int value)
{
    // One step is 1/64, so 64 reads as 1.00 and 83 as 1.30.
    return QString::number(value * 0.015625, 'f', 2);
}

// To be called once. A second call would connect each slot twice, and every change would be
// written twice.
void NVCProperties::connectControls()
{
    connect(form->AETargetS, &QSlider::valueChanged, this, &NVCProperties::changeAETarget);
    connect(form->autoExposure, &QCheckBox::stateChanged, this, &NVCProperties::changeAutoExposure);
    connect(form->gainS, &QSlider::valueChanged, this, &NVCProperties::changeAnalogGain);
    connect(form->timeS, &QSlider::valueChanged, this, &NVCProperties::changeTime);
    connect(form->rGainS, &QSlider::valueChanged, this, &NVCProperties::changeRGain);
    connect(form->bGainS, &QSlider::valueChanged, this, &NVCProperties::changeBGain);
    connect(form->gGainS, &QSlider::valueChanged, this, &NVCProperties::changeGGain);
    connect(form->ok, &QPushButton::clicked, this, &NVCProperties::ok);
    connect(form->exit, &QPushButton::clicked, this, &NVCProperties::closeForm);
    connect(form->oneWb, &QPushButton::clicked, this, &NVCProperties::doWB);
    connect(form->autoWB, &QCheckBox::stateChanged, this, &NVCProperties::doWBAuto);
    connect(form->defaultButton, &QPushButton::clicked, this, &NVCProperties::doDefault);
}

// ---------------------------------------------------------------------------
// Camera access: a property or element the camera lacks reads 0 or off and
// takes no write.

std::shared_ptr<SdkRangeInterface> NVCProperties::range(const QUuid &item, const QUuid &element) const
{
    // Walks from property to element to interface and gives null at the first missing link. The
    // result can go straight into writeRange or fitRange, which both accept null.
    const auto i = properties ? properties->findItem(item) : nullptr;
    const auto e = i ? i->findElement(element) : nullptr;
    return e ? e->rangeInterface() : nullptr;
}

std::shared_ptr<SdkSwitchInterface> NVCProperties::automatic(const QUuid &item) const
{
    const auto i = properties ? properties->findItem(item) : nullptr;
    const auto e = i ? i->findElement(SdkPropertyIds::autoElement) : nullptr;
    return e ? e->switchInterface() : nullptr;
}

bool NVCProperties::readSwitch(const QUuid &item) const
{
    const auto s = automatic(item);
    return s && s->getSwitch();
}

void NVCProperties::writeSwitch(const QUuid &item, bool on)
{
    // Switch writes test lost here, but writeRange does not, so its callers have to test it
    // themselves.
    if (lost)
        return;
    if (const auto s = automatic(item))
        s->setSwitch(on);
}

void NVCProperties::writeRange(const std::shared_ptr<SdkRangeInterface> &range, int value)
{
    // A value outside the camera's range is refused by the camera.
    if (range)
        range->setValue(value);
}

// ---------------------------------------------------------------------------
// Showing values

namespace {

// A slider never offers a value the camera would refuse.
void fitRange(QSlider *slider, int cameraMinimum, int cameraMaximum)
{
    // Keeps the overlap of both ranges: a slider of 0 to 100 and a camera range of 16 to 255 give
    // 16 to 100. Without any overlap the slider keeps its own range.
    const int low = qMax(slider->minimum(), cameraMinimum);
    const int high = qMin(slider->maximum(), cameraMaximum);
    if (low <= high)
        slider->setRange(low, high);
}

void fitRange(QSlider *slider, const std::shared_ptr<SdkRangeInterface> &range)
{
    if (range)
        fitRange(slider, range->getRangeMin(), range->getRangeMax());
}

} // namespace

void NVCProperties::fitSliderRanges()
{
    Updating guard(updating);
    fitRange(form->AETargetS, targetRange);
    fitRange(form->gainS, range(SdkPropertyIds::gain, SdkPropertyIds::valueElement));
    fitRange(form->rGainS, range(SdkPropertyIds::whiteBalance, SdkPropertyIds::whiteBalanceRed));
    fitRange(form->bGainS, range(SdkPropertyIds::whiteBalance, SdkPropertyIds::whiteBalanceBlue));
    fitRange(form->gGainS, greenRange);
    if (exposureTime) {
        // The camera counts in seconds, the slider in whole milliseconds. Rounding goes inward so
        // that both ends stay allowed: 0.0001 s to 0.0333 s becomes 1 to 33 ms.
        const double lowMs = std::ceil(exposureTime->getRangeMin() * 1000.0);
        const double highMs = std::floor(exposureTime->getRangeMax() * 1000.0);
        // Converting a double that does not fit into int is undefined, so infinite or NaN limits
        // are skipped and large ones are cut to a billion first.
        if (std::isfinite(lowMs) && std::isfinite(highMs))
            fitRange(form->timeS, int(qBound(-1e9, lowMs, 1e9)), int(qBound(-1e9, highMs, 1e9)));
    }
}

void NVCProperties::showValue(QSlider *slider, QLabel *label, const QString &text, int value)
{
    Updating guard(updating);
    // The slider stops at its end; the label tells the camera's own value.
    slider->setValue(value);
    label->setText(text);
}

void NVCProperties::showGain(QSlider *slider, QLabel *label, int value)
{
    // The slider takes the raw number and the label the factor: 96 stands at 96 and reads 1.50.
    showValue(slider, label, gainText(value), value);
}

void NVCProperties::showTime(double seconds)
{
    // The cast drops the fraction, so 0.0337 s shows as 33 ms and anything under a millisecond as
    // 0 ms. A value that is not finite also shows as 0.
    const int ms = std::isfinite(seconds) ? int(qBound(-1e9, seconds * 1000.0, 1e9)) : 0;
    showValue(form->timeS, form->timeVL, QString::number(ms) + QStringLiteral(" ms"), ms);
}

void NVCProperties::enableExposureRows(bool autoExposure)
{
    // Time and gain belong to manual exposure, the target to automatic exposure, so the two sets
    // are never enabled together. Once the camera is lost, all rows go off.
    const bool manual = !autoExposure && !lost;
    const bool time = manual && exposureTime;
    const bool gain = manual && range(SdkPropertyIds::gain, SdkPropertyIds::valueElement);
    const bool target = autoExposure && !lost && targetRange;
    for (QWidget *w : std::initializer_list<QWidget *>{form->timeS, form->timeL, form->timeVL})
        w->setEnabled(time);
    for (QWidget *w : std::initializer_list<QWidget *>{form->gainS, form->gainL, form->gainVL})
        w->setEnabled(gain);
    for (QWidget *w : std::initializer_list<QWidget *>{form->AETargetS, form->AETargetL, form->AETargerVL})
        w->setEnabled(target);
}

void NVCProperties::enableWhiteBalanceControls(bool autoWhiteBalance)
{
    // Automatic white balance or a lost camera makes this false, which switches off the one-push
    // button and the three colour rows together.
    const bool manual = !autoWhiteBalance && !lost;
    const auto onePush = whiteBalanceItem ? whiteBalanceItem->findElement(SdkPropertyIds::onePushElement) : nullptr;
    // The button needs both the element and its button interface, the same test doWB makes before
    // it pushes.
    form->oneWb->setEnabled(manual && onePush && onePush->buttonInterface());
    const bool red = manual && range(SdkPropertyIds::whiteBalance, SdkPropertyIds::whiteBalanceRed);
    const bool blue = manual && range(SdkPropertyIds::whiteBalance, SdkPropertyIds::whiteBalanceBlue);
    const bool green = manual && greenRange;
    form->rGainS->setEnabled(red);
    form->rGainVL->setEnabled(red);
    form->bGainS->setEnabled(blue);
    form->bGainVL->setEnabled(blue);
    form->gGainS->setEnabled(green);
    form->gGainVL->setEnabled(green);
}

bool NVCProperties::showColourGain(const std::shared_ptr<SdkRangeInterface> &range, QSlider *slider, QLabel *label,
                                   QLabel *caption, int *remembered)
{
    // Goes only by whether the camera has this gain. Whether the slider may be used in the current
    // mode is decided by enableWhiteBalanceControls, which leaves the captions alone.
    for (QWidget *w : std::initializer_list<QWidget *>{slider, label, caption})
        w->setEnabled(range != nullptr);
    // Without an interface the remembered value keeps its old content, and the result tells the
    // caller that nothing was read.
    if (!range)
        return false;
    const int value = range->getValue();
    showGain(slider, label, value);
    *remembered = value;
    return true;
}

void NVCProperties::disableAll()
{
    // Qt disables the children along with their parent, so naming the groups covers the widgets
    // inside them.
    for (QWidget *w : std::initializer_list<QWidget *>{form->ExposureGroup, form->WBGroup, form->defaultButton})
        w->setEnabled(false);
}

// ---------------------------------------------------------------------------
// Refresh from the camera

void NVCProperties::updateForm()
{
    // Covers the whole refresh. The setChecked calls below would otherwise run changeAutoExposure
    // and doWBAuto, which write to the camera.
    Updating guard(updating);
    form->timeS->setTracking(false);
    form->AETargetS->setTracking(false);
    cameraCall("reading the camera", [&] {
        qCDebug(lcCapture) << "GET AE Target";
        if (targetRange) {
            // The remembered values are what closeForm writes back. They are replaced on each run,
            // so after doDefault they describe the camera with the defaults set.
            rememberedTarget = targetRange->getValue();
            showValue(form->AETargetS, form->AETargerVL, QString::number(rememberedTarget), rememberedTarget);
        }

        qCDebug(lcCapture) << "GET AE State";
        rememberedAutoExposure = readSwitch(SdkPropertyIds::exposure);
        form->autoExposure->setChecked(rememberedAutoExposure);
        enableExposureRows(rememberedAutoExposure);

        qCDebug(lcCapture) << "GET Gain";
        if (const auto gain = range(SdkPropertyIds::gain, SdkPropertyIds::valueElement)) {
            rememberedGain = gain->getValue();
            // The analog gain is shown as the camera's raw number; gainText is for the colour
            // gains.
            showValue(form->gainS, form->gainVL, QString::number(rememberedGain), rememberedGain);
        }

        qCDebug(lcCapture) << "GET Exp Time";
        if (exposureTime) {
            rememberedSeconds = exposureTime->getValue();
            showTime(rememberedSeconds);
        }

        qCDebug(lcCapture) << "GET White Balance Blue";
        // Green is read only when the camera has a blue gain; red is read either way.
        if (showColourGain(range(SdkPropertyIds::whiteBalance, SdkPropertyIds::whiteBalanceBlue), form->bGainS,
                           form->bGainVL, form->bGainL, &rememberedBlue)) {
            qCDebug(lcCapture) << "GET White Balance Green";
            showColourGain(greenRange, form->gGainS, form->gGainVL, form->gGainL, &rememberedGreen);
        }
        qCDebug(lcCapture) << "GET White Balance Red";
        showColourGain(range(SdkPropertyIds::whiteBalance, SdkPropertyIds::whiteBalanceRed), form->rGainS,
                       form->rGainVL, form->rGainL, &rememberedRed);

        qCDebug(lcCapture) << "GET White Balance";
        rememberedAutoWhiteBalance = readSwitch(SdkPropertyIds::whiteBalance);
        form->autoWB->setChecked(rememberedAutoWhiteBalance);
        // Has to follow the showColourGain calls, which enable the sliders just by their presence;
        // under automatic white balance this switches them off again.
        enableWhiteBalanceControls(rememberedAutoWhiteBalance);
    });
    // Outside cameraCall, so tracking comes back even when a read failed halfway.
    form->timeS->setTracking(true);
    form->AETargetS->setTracking(true);
}

// ---------------------------------------------------------------------------
// Controls

void NVCProperties::changeAETarget(int)
{
    // The slider slots share this pattern: return if the change came from code or the camera is
    // gone, take the value from the slider itself, write it, then update the label.
    if (updating || lost)
        return;
    const int value = form->AETargetS->value();
    cameraCall("writing the exposure target", [&] { writeRange(targetRange, value); });
    form->AETargerVL->setText(QString::number(value));
}

void NVCProperties::changeAutoExposure(int state)
{
    if (updating || lost)
        return;
    cameraCall("switching automatic exposure", [&] {
        // Only Qt::Checked counts as on; any other state takes the manual branch.
        if (state == Qt::Checked) {
            writeSwitch(SdkPropertyIds::exposure, true);
            // Automatic gain is switched off in both branches, so the gain stays a fixed value
            // whichever way the exposure is controlled.
            writeSwitch(SdkPropertyIds::gain, false);
            enableExposureRows(true);
        } else {
            writeSwitch(SdkPropertyIds::exposure, false);
            enableExposureRows(false);
            // The gain is read again so that the row being enabled starts from the camera's
            // present value. showValue moves the slider under a guard, so nothing is written back.
            if (const auto gain = range(SdkPropertyIds::gain, SdkPropertyIds::valueElement))
                showValue(form->gainS, form->gainVL, QString::number(gain->getValue()), gain->getValue());
            writeSwitch(SdkPropertyIds::gain, false);
        }
        // Read from the camera in both cases, since the time may have changed while automatic
        // exposure ran.
        if (exposureTime)
            showTime(exposureTime->getValue());
    });
}

void NVCProperties::changeAnalogGain(int)
{
    if (updating || lost)
        return;
    const int value = form->gainS->value();
    cameraCall("writing the gain", [&] { writeRange(range(SdkPropertyIds::gain, SdkPropertyIds::valueElement), value); });
    form->gainVL->setText(QString::number(value));
}

void NVCProperties::changeTime(int)
{
    if (updating || lost)
        return;
    const int ms = form->timeS->value();
    cameraCall("writing the exposure time", [&] {
        // The divisor is a double on purpose: 40 ms gives 0.04 s, where integer division would
        // give 0.
        if (exposureTime)
            exposureTime->setValue(ms / 1000.0);
    });
    form->timeVL->setText(QString::number(ms) + QStringLiteral(" ms"));
}

void NVCProperties::changeRGain(int)
{
    if (updating || lost)
        return;
    const int value = form->rGainS->value();
    cameraCall("writing the red gain",
               [&] { writeRange(range(SdkPropertyIds::whiteBalance, SdkPropertyIds::whiteBalanceRed), value); });
    // The camera gets the raw number and the label shows the factor: 80 is written as 80 and reads
    // 1.25.
    form->rGainVL->setText(gainText(value));
}

void NVCProperties::changeBGain(int)
{
    if (updating || lost)
        return;
    const int value = form->bGainS->value();
    cameraCall("writing the blue gain",
               [&] { writeRange(range(SdkPropertyIds::whiteBalance, SdkPropertyIds::whiteBalanceBlue), value); });
    form->bGainVL->setText(gainText(value));
}

void NVCProperties::changeGGain(int)
{
    if (updating || lost)
        return;
    const int value = form->gGainS->value();
    cameraCall("writing the green gain", [&] { writeRange(greenRange, value); });
    form->gGainVL->setText(gainText(value));
}

void NVCProperties::save() {}

void NVCProperties::ok()
{
    // Nothing is left to write, because the slots have already sent each change to the camera.
    close();
}

void NVCProperties::closeForm()
{
    {
        Updating guard(updating);
        // A camera that is gone takes no more writes; the window just closes.
        if (!lost) {
            cameraCall("restoring the camera", [&] {
                // With automatic exposure remembered, the target goes back and the time is left
                // out, because the camera then sets the time itself.
                if (rememberedAutoExposure) {
                    writeRange(targetRange, rememberedTarget);
                    writeSwitch(SdkPropertyIds::exposure, true);
                } else if (exposureTime) {
                    exposureTime->setValue(rememberedSeconds);
                }
                writeRange(range(SdkPropertyIds::gain, SdkPropertyIds::valueElement), rememberedGain);
                // The colour gains are written back only when automatic white balance was off;
                // otherwise the camera picks them.
                if (rememberedAutoWhiteBalance) {
                    writeSwitch(SdkPropertyIds::whiteBalance, true);
                } else {
                    writeRange(range(SdkPropertyIds::whiteBalance, SdkPropertyIds::whiteBalanceBlue), rememberedBlue);
                    writeRange(range(SdkPropertyIds::whiteBalance, SdkPropertyIds::whiteBalanceRed), rememberedRed);
                    writeRange(greenRange, rememberedGreen);
                }
            });
        }
    }
    // Stands after the guard and outside cameraCall, so the window closes even when restoring
    // failed.
    close();
}

void NVCProperties::doWB()
{
    if (updating || lost)
        return;
    cameraCall("one-push white balance", [&] {
        const auto onePush = whiteBalanceItem ? whiteBalanceItem->findElement(SdkPropertyIds::onePushElement) : nullptr;
        // Leaving here ends only the lambda; a camera without the button changes nothing on the
        // form.
        if (!onePush || !onePush->buttonInterface())
            return;
        onePush->buttonInterface()->push();
        // The camera settles its gains before they are read back.
        QThread::msleep(ulong(qMax(0, pauses.onePushMs)));
        // The new gains are shown but not remembered, so closeForm still has the ones from before
        // the push.
        int unused = 0;
        showColourGain(range(SdkPropertyIds::whiteBalance, SdkPropertyIds::whiteBalanceBlue), form->bGainS,
                       form->bGainVL, form->bGainL, &unused);
        showColourGain(range(SdkPropertyIds::whiteBalance, SdkPropertyIds::whiteBalanceRed), form->rGainS,
                       form->rGainVL, form->rGainL, &unused);
        if (greenRange)
            showGain(form->gGainS, form->gGainVL, greenRange->getValue());
    });
}

void NVCProperties::doWBAuto(int state)
{
    if (updating || lost)
        return;
    cameraCall("switching automatic white balance", [&] {
        const bool on = state == Qt::Checked;
        // The switch goes first, so that automatic control is off before the fixed gains below are
        // written.
        writeSwitch(SdkPropertyIds::whiteBalance, on);
        enableWhiteBalanceControls(on);
        if (on)
            return;
        const auto blue = range(SdkPropertyIds::whiteBalance, SdkPropertyIds::whiteBalanceBlue);
        const auto red = range(SdkPropertyIds::whiteBalance, SdkPropertyIds::whiteBalanceRed);
        // Leaving automatic mode sets fixed gains instead of keeping the last automatic ones: blue
        // 83, red 64 and green 64, shown as 1.30, 1.00 and 1.00.
        writeRange(blue, fixedBlueGain);
        showGain(form->bGainS, form->bGainVL, fixedBlueGain);
        writeRange(red, fixedRedGain);
        showGain(form->rGainS, form->rGainVL, fixedRedGain);
        writeRange(greenRange, fixedGreenGain);
        showGain(form->gGainS, form->gGainVL, fixedGreenGain);
    });
}

void NVCProperties::doDefault()
{
    if (lost)
        return;
    cameraCall("setting the defaults", [&] {
        {
            // Keeps the two setChecked calls from running doWBAuto and changeAutoExposure, which
            // would repeat the switch writes made here.
            Updating guard(updating);
            writeSwitch(SdkPropertyIds::whiteBalance, true);
            form->autoWB->setChecked(true);
            enableWhiteBalanceControls(true);
            writeSwitch(SdkPropertyIds::exposure, true);
            writeSwitch(SdkPropertyIds::gain, false);
            form->autoExposure->setChecked(true);
            enableExposureRows(true);
        }
        // The camera takes the target only once automatic exposure runs.
        QThread::msleep(ulong(qMax(0, pauses.autoExposureMs)));
        writeRange(targetRange, defaultTarget);
        showValue(form->AETargetS, form->AETargerVL, QString::number(defaultTarget), defaultTarget);
    });
    // Outside cameraCall, so the form is read again even if setting the defaults stopped halfway,
    // and it shows what the camera really took.
    updateForm();
}

void NVCProperties::cameraLost()
{
    // The flag goes first: from then on the change slots return early and closeForm skips its
    // writes, while disableAll only changes how the form looks and reacts.
    lost = true;
    disableAll();
}

void NVCProperties::closeEvent(QCloseEvent *event)
{
    // Reached from ok, from closeForm and from the window's own close button. The last one
    // restores nothing, just like ok.
    emit destroySignal();
    event->accept();
}
