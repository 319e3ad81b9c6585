/*
 * Simulates one camera in memory. The constructor builds a tree of properties, elements and
 * interfaces; writes to the camera's settings reach observers that log them in the shared State,
 * and pressing the GPIO read button copies the trigger level from State into the input element.
 * The test hooks change State or the tree. A grabber takes the camera with attach, learns of a
 * loss through the callback it gave, and frees the camera with detach. One mutex guards the fields
 * of State, and it is released before that callback runs.
 */
#include "platform/sdk/SimulatedSdkCamera.h"

#include "platform/sdk/SdkAbsoluteValueInterface.h"
#include "platform/sdk/SdkButtonInterface.h"
#include "platform/sdk/SdkError.h"
#include "platform/sdk/SdkPropertyElement.h"
#include "platform/sdk/SdkPropertyIds.h"
#include "platform/sdk/SdkPropertyItem.h"
#include "platform/sdk/SdkPropertyItems.h"
#include "platform/sdk/SdkRangeInterface.h"
#include "platform/sdk/SdkSwitchInterface.h"

#include <mutex>

namespace {
// Elements that the camera names but whose identifiers nobody looks up.
const QUuid autoReferenceId{QStringLiteral("{3A1F6D2E-5C47-4B8A-9E21-7D0C4F6B8A11}")};
const QUuid whiteBalanceGreenId{QStringLiteral("{3A1F6D2E-5C47-4B8A-9E21-7D0C4F6B8A12}")};
// This one identifies a property item; its switch is stored under valueElement.
const QUuid colorEnhancementId{QStringLiteral("{3A1F6D2E-5C47-4B8A-9E21-7D0C4F6B8A13}")};
} // namespace

// The mutable side of the camera, held by shared pointer. Observers in the property tree own a
// share, and State holds no pointer back to the tree, so no ownership cycle forms.
struct SimulatedSdkCamera::State
{
    // Not recursive: code holding it must not call record or a public method that locks it.
    std::mutex mutex;
    bool propertiesAvailable = true;
    // Independent of lost: an unplugged camera stays attached until detach.
    bool attached = false;
    bool lost = false;
    int triggerLevel = 0;
    bool triggerFails = false;
    int triggerReads = 0;
    int framesDelivered = 0;
    QStringList writeLog;
    std::function<void()> onLost;

    void record(const QString &entry)
    {
        std::lock_guard<std::mutex> lock(mutex);
        writeLog.append(entry);
    }
};

SimulatedSdkCamera::SimulatedSdkCamera(const QString &name)
    : m_name(name)
    , m_state(std::make_shared<State>())
{
    buildProperties();
}

void SimulatedSdkCamera::buildProperties()
{
    m_properties = std::make_shared<SdkPropertyItems>();
    // Captured by value in the observers below; capturing this would leave them dangling once the
    // camera is gone.
    const std::shared_ptr<State> state = m_state;
    auto item = [&](const QUuid &id, const QString &name) {
        auto i = std::make_shared<SdkPropertyItem>(id, name);
        m_properties->addItem(i);
        return i;
    };
    auto element = [&](const std::shared_ptr<SdkPropertyItem> &owner, const QUuid &id, const QString &name) {
        auto e = std::make_shared<SdkPropertyElement>(id, name);
        owner->addElement(e);
        return e;
    };
    auto range = [&](const std::shared_ptr<SdkPropertyItem> &owner, const std::shared_ptr<SdkPropertyElement> &e, int min,
                     int max, int value) {
        auto r = std::make_shared<SdkRangeInterface>(min, max, value);
        const QString key = owner->name() + QLatin1Char('/') + e->name() + QLatin1Char('=');
        // The key makes entries such as "Gain/Value=10". The initial value went in through the
        // constructor, so it is not logged.
        r->setWriteObserver([state, key](int v) { state->record(key + QString::number(v)); });
        e->setRangeInterface(r);
        return r;
    };
    auto onOff = [&](const std::shared_ptr<SdkPropertyItem> &owner, const std::shared_ptr<SdkPropertyElement> &e, bool on) {
        auto s = std::make_shared<SdkSwitchInterface>(on);
        const QString key = owner->name() + QLatin1Char('/') + e->name() + QLatin1Char('=');
        s->setWriteObserver([state, key](bool v) { state->record(key + (v ? QStringLiteral("on") : QStringLiteral("off"))); });
        e->setSwitchInterface(s);
    };
    auto valueItem = [&](const QUuid &id, const QString &name, int min, int max, int value) {
        auto i = item(id, name);
        range(i, element(i, SdkPropertyIds::valueElement, QStringLiteral("Value")), min, max, value);
        return i;
    };

    auto exposure = item(SdkPropertyIds::exposure, QStringLiteral("Exposure"));
    auto exposureValue = element(exposure, SdkPropertyIds::valueElement, QStringLiteral("Value"));
    range(exposure, exposureValue, 1, 40000, 333);
    // Both scales match at 0.0001 s a step: 333 is 0.0333 s and 40000 is 4 s. They are separate
    // values, and nothing here carries a write from one to the other.
    auto seconds = std::make_shared<SdkAbsoluteValueInterface>(0.0001, 4.0, 0.0333);
    // The unit tells these entries from the integer ones: "Exposure/Value=0.0333 s" against
    // "Exposure/Value=333".
    seconds->setWriteObserver([state](double v) { state->record(QStringLiteral("Exposure/Value=%1 s").arg(v)); });
    exposureValue->setAbsoluteValueInterface(seconds);
    onOff(exposure, element(exposure, SdkPropertyIds::autoElement, QStringLiteral("Auto")), true);
    range(exposure, element(exposure, autoReferenceId, SdkPropertyIds::autoReferenceName), 0, 255, 128);

    auto white = item(SdkPropertyIds::whiteBalance, QStringLiteral("White Balance"));
    onOff(white, element(white, SdkPropertyIds::autoElement, QStringLiteral("Auto")), true);
    auto red = range(white, element(white, SdkPropertyIds::whiteBalanceRed, QStringLiteral("White Balance Red")), 0, 255, 64);
    auto green = range(white, element(white, whiteBalanceGreenId, SdkPropertyIds::whiteBalanceGreenName), 0, 255, 64);
    auto blue = range(white, element(white, SdkPropertyIds::whiteBalanceBlue, QStringLiteral("White Balance Blue")), 0, 255, 64);
    // A press sets fixed values through setValue, so each channel is logged, green too although 64
    // is its starting value. The press itself adds no entry.
    element(white, SdkPropertyIds::onePushElement, QStringLiteral("One Push"))
        ->setButtonInterface(std::make_shared<SdkButtonInterface>([red, green, blue] {
            red->setValue(70);
            green->setValue(64);
            blue->setValue(83);
        }));

    auto gain = valueItem(SdkPropertyIds::gain, QStringLiteral("Gain"), 4, 63, 4);
    onOff(gain, element(gain, SdkPropertyIds::autoElement, QStringLiteral("Auto")), false);
    valueItem(SdkPropertyIds::brightness, QStringLiteral("Brightness"), 0, 255, 128);
    valueItem(SdkPropertyIds::contrast, QStringLiteral("Contrast"), 0, 100, 50);
    valueItem(SdkPropertyIds::hue, QStringLiteral("Hue"), -180, 180, 0);
    valueItem(SdkPropertyIds::saturation, QStringLiteral("Saturation"), 0, 200, 100);
    valueItem(SdkPropertyIds::sharpness, QStringLiteral("Sharpness"), 0, 14, 0);
    valueItem(SdkPropertyIds::gamma, QStringLiteral("Gamma"), 20, 500, 100);
    valueItem(SdkPropertyIds::denoise, QStringLiteral("Denoise"), 0, 25, 0);

    auto enhancement = item(colorEnhancementId, SdkPropertyIds::colorEnhancementName);
    onOff(enhancement, element(enhancement, SdkPropertyIds::valueElement, QStringLiteral("Value")), false);

    auto gpio = item(SdkPropertyIds::gpio, QStringLiteral("GPIO"));
    // No observer is set, so reading the trigger input leaves the write log alone.
    auto input = std::make_shared<SdkRangeInterface>(0, 1, 0);
    element(gpio, SdkPropertyIds::gpioInput, QStringLiteral("GP IN"))->setRangeInterface(input);
    element(gpio, SdkPropertyIds::gpioRead, QStringLiteral("Read"))
        ->setButtonInterface(std::make_shared<SdkButtonInterface>([state, input] {
            int level = 0;
            {
                std::lock_guard<std::mutex> lock(state->mutex);
                ++state->triggerReads;
                // The throw releases the lock and skips setValue, so the input keeps its last
                // level.
                if (state->triggerFails || state->lost)
                    throw SdkError("trigger input cannot be read");
                level = state->triggerLevel;
            }
            // The input accepts 0 or 1; a level of 2 is refused here and the earlier value stays.
            input->setValue(level);
        }));
}

std::shared_ptr<SdkPropertyItems> SimulatedSdkCamera::properties() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    // Switching the list off hides the tree without destroying it; whoever already holds it can go
    // on using it.
    return m_state->propertiesAvailable ? m_properties : nullptr;
}

void SimulatedSdkCamera::setTriggerInput(int level)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    // Just stores the level; the GP IN element shows it after the next successful press of the
    // read button.
    m_state->triggerLevel = level;
}

void SimulatedSdkCamera::setTriggerReadFails(bool fails)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->triggerFails = fails;
}

int SimulatedSdkCamera::triggerReads() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->triggerReads;
}

void SimulatedSdkCamera::loseDevice()
{
    std::function<void()> onLost;
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->lost = true;
        // Copied out because the callback may call isLost or detach, which take the same mutex and
        // would deadlock if it ran under the lock.
        onLost = m_state->onLost;
    }
    if (onLost)
        onLost();
}

void SimulatedSdkCamera::reconnect()
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    // Clears the flag alone: a grabber still attached stays so, and no callback tells of the
    // return.
    m_state->lost = false;
}

bool SimulatedSdkCamera::isLost() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->lost;
}

void SimulatedSdkCamera::setPropertiesAvailable(bool available)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->propertiesAvailable = available;
}

void SimulatedSdkCamera::removeProperty(const QUuid &itemId)
{
    // The pointer m_properties is set once, during construction, so it needs no lock here; the
    // list has its own.
    m_properties->removeItem(itemId);
}

void SimulatedSdkCamera::removeElement(const QUuid &itemId, const QString &elementName)
{
    if (auto i = m_properties->findItem(itemId))
        i->removeElement(elementName);
}

int SimulatedSdkCamera::framesDelivered() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->framesDelivered;
}

void SimulatedSdkCamera::countFrame()
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    ++m_state->framesDelivered;
}

QStringList SimulatedSdkCamera::writeLog() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->writeLog;
}

void SimulatedSdkCamera::clearWriteLog()
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->writeLog.clear();
}

bool SimulatedSdkCamera::attach(std::function<void()> onLost)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    // A refusal leaves the present grabber's callback in place. A lost camera needs reconnect
    // first, and one held by a grabber needs detach.
    if (m_state->attached || m_state->lost)
        return false;
    m_state->attached = true;
    m_state->onLost = std::move(onLost);
    return true;
}

void SimulatedSdkCamera::detach()
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->attached = false;
    // Without a callback, a later loseDevice still sets lost but notifies nobody.
    m_state->onLost = nullptr;
}
