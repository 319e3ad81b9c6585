#include "widgets/HeldKeyFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <chrono>

namespace {

qint64 eventTime(const QKeyEvent &event)
{
    if (event.timestamp() != 0)
        return qint64(event.timestamp());
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A text field takes a held key's characters as the user types them.
bool typedIntoText(const QKeyEvent &event)
{
    const QWidget *focus = QApplication::focusWidget();
    return !event.text().isEmpty() && focus && focus->testAttribute(Qt::WA_InputMethodEnabled);
}

bool isModifier(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return true;
    default:
        return false;
    }
}

} // namespace

HeldKeyFilter::HeldKeyFilter(const QList<int> &keys, QObject *parent)
    : QObject(parent)
    , keys(keys.cbegin(), keys.cend())
    , clock(eventTime)
{
    releaseTimer.setSingleShot(true);
    // A pair's press arrives a few milliseconds after its release at most.
    releaseTimer.setInterval(int(holdGapMs) * 2);
    connect(&releaseTimer, &QTimer::timeout, this, &HeldKeyFilter::passHeldRelease);
}

HeldKeyFilter::~HeldKeyFilter() = default;

bool HeldKeyFilter::guards(const QKeyEvent &event) const
{
    return keys.contains(event.key()) && !typedIntoText(event);
}

bool HeldKeyFilter::continuesHold(const QKeyEvent &press) const
{
    if (press.isAutoRepeat())
        return true;
    const KeyState state = states.value(press.key());
    if (state.down) {
        const qint64 since = clock(press) - state.pressedAt;
        return state.pressedAt < 0 || since < 0 || since <= repeatWithinMs;
    }
    const qint64 gap = clock(press) - state.releasedAt;
    return state.releasedAt >= 0 && gap >= 0 && gap <= holdGapMs;
}

void HeldKeyFilter::forgetKeysDown(int except)
{
    for (auto state = states.begin(); state != states.end(); ++state) {
        if (state.key() != except)
            state->down = false;
    }
}

void HeldKeyFilter::holdRelease(QWindow *window, const QKeyEvent &release)
{
    passHeldRelease();
    heldRelease = std::make_unique<QKeyEvent>(QEvent::KeyRelease, release.key(), release.modifiers(),
                                              release.nativeScanCode(), release.nativeVirtualKey(),
                                              release.nativeModifiers(), release.text(), false, release.count());
    heldRelease->setTimestamp(release.timestamp());
    heldReleaseWindow = window;
    releaseTimer.start();
}

void HeldKeyFilter::passHeldRelease()
{
    releaseTimer.stop();
    const std::unique_ptr<QKeyEvent> release = std::move(heldRelease);
    if (!release || !heldReleaseWindow)
        return;
    passing = true;
    QCoreApplication::sendEvent(heldReleaseWindow, release.get());
    passing = false;
}

bool HeldKeyFilter::filterPress(QKeyEvent &press)
{
    // The shortcut override comes first; when a shortcut takes the press,
    // the press itself never comes.
    bool held = false;
    if (press.type() == QEvent::KeyPress && awaitedPress == press.key()) {
        held = awaitedHeld;
        awaitedPress = 0;
    } else {
        held = continuesHold(press);
        KeyState &state = states[press.key()];
        state.down = true;
        state.pressedAt = clock(press);
        if (press.type() == QEvent::ShortcutOverride) {
            awaitedPress = press.key();
            awaitedHeld = held;
        }
    }
    if (held && heldRelease && heldRelease->key() == press.key()) {
        // The release was the first half of a pair: the key never went up.
        releaseTimer.stop();
        heldRelease.reset();
    }
    if (!held)
        return false;
    // Accepted, the override keeps the press from the shortcuts.
    press.accept();
    return true;
}

bool HeldKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // A key released in another program leaves no state behind.
    if (type == QEvent::ApplicationDeactivate) {
        passHeldRelease();
        states.clear();
        awaitedPress = 0;
        return false;
    }
    // A window a modal one now blocks gets no key events: the release of a
    // key held down into it is lost, and must not make its next press a hold.
    if (type == QEvent::WindowBlocked && watched->isWindowType()) {
        forgetKeysDown(0);
        return false;
    }
    // Nor does a window that has lost the keyboard (for a moment, as one
    // going full screen does, or to another window of the program).
    if (type == QEvent::WindowDeactivate && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
        forgetKeysDown(0);
        return false;
    }
    if (passing || !watched->isWindowType()
        || (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease))
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // The keyboard repeats only the key pressed last: once another key is
    // pressed, the next press of any other is a new one, wherever its
    // release went (to another window, or to none).
    if (type != QEvent::KeyRelease && !key->isAutoRepeat() && !isModifier(key->key()))
        forgetKeysDown(key->key());
    if (!guards(*key)) {
        // Keys keep their order.
        passHeldRelease();
        return false;
    }
    if (type != QEvent::KeyRelease) {
        const bool swallowed = filterPress(*key);
        if (!swallowed)
            passHeldRelease();
        return swallowed;
    }
    if (key->isAutoRepeat())
        return true;
    KeyState &state = states[key->key()];
    state.down = false;
    state.releasedAt = clock(*key);
    awaitedPress = 0;
    holdRelease(static_cast<QWindow *>(watched), *key);
    return true;
}
