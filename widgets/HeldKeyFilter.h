#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>

class QKeyEvent;
class QWindow;

// One press, one action, for the keys that toggle something or act once.
// Qt's auto-repeat flag cannot be relied on: some X servers deliver a held
// key as release/press pairs, the flag on a few of them only. A press belongs
// to the hold when the flag says so, when the key was not released since its
// last press, or when it follows the key's release within holdGapMs (the two
// halves of a pair carry the same time); such a press reaches no shortcut and
// no widget. A release is passed on once holdGapMs have shown that no press
// of the hold follows it, so that keys acting on their release act once too.
// Installed on the application, the filter looks at key events where they
// enter a window, once each, before the shortcuts.
class HeldKeyFilter : public QObject
{
    Q_OBJECT

public:
    // Milliseconds; by default the event's own time (the window system's),
    // else a steady clock. Tests replace it.
    using Clock = std::function<qint64(const QKeyEvent &)>;
    static constexpr qint64 holdGapMs = 10;
    // A key held down repeats well within this; a press this long after the
    // last one, with no release seen, is a new press whose release was lost
    // (the window manager had the keyboard for a moment, as it does while
    // a window goes full screen).
    static constexpr qint64 repeatWithinMs = 1000;

    explicit HeldKeyFilter(const QList<int> &keys, QObject *parent = nullptr);
    ~HeldKeyFilter() override;

    void setClock(Clock clock) { this->clock = std::move(clock); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct KeyState
    {
        bool down = false;
        qint64 pressedAt = -1;
        qint64 releasedAt = -1;
    };
    bool guards(const QKeyEvent &event) const;
    bool continuesHold(const QKeyEvent &press) const;
    // Every key but `except` counts as released.
    void forgetKeysDown(int except);
    bool filterPress(QKeyEvent &press);
    void holdRelease(QWindow *window, const QKeyEvent &release);
    void passHeldRelease();

    QSet<int> keys;
    QHash<int, KeyState> states;
    Clock clock;
    // The key whose shortcut override was seen; its press, when no shortcut
    // took it, comes next and shares the decision.
    int awaitedPress = 0;
    bool awaitedHeld = false;
    // A release not yet passed on, and the window it was going to.
    std::unique_ptr<QKeyEvent> heldRelease;
    QPointer<QWindow> heldReleaseWindow;
    QTimer releaseTimer;
    bool passing = false;
};
