/*
 * Filters the whole application's events and drops key events bound for one question widget or its
 * descendants while they come too early. The question's first show starts the clock; from then on
 * a press is either swallowed or remembered in taken, and a release gets through only when its
 * press did.
 */
#include "widgets/EarlyKeyGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <chrono>

namespace {

qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

EarlyKeyGuard::Clock &guardClock()
{
    static EarlyKeyGuard::Clock c;
    return c;
}

qint64 now()
{
    return guardClock() ? guardClock()() : steadyMs();
}

} // namespace

void EarlyKeyGuard::setClock(Clock c)
{
    guardClock() = std::move(c);
}

EarlyKeyGuard::EarlyKeyGuard(QWidget &question)
    : QObject(&question)
    , question(&question)
{
    // A widget already on screen gets no new Show event, so its time starts here.
    if (question.isVisible())
        shownAt = now();
    qApp->installEventFilter(this);
}

EarlyKeyGuard::~EarlyKeyGuard()
{
    qApp->removeEventFilter(this);
}

bool EarlyKeyGuard::within(QObject *watched) const
{
    if (!question || !watched->isWidgetType())
        return false;
    const QWidget *widget = static_cast<QWidget *>(watched);
    // isAncestorOf stays within one window, so keys for a separate dialog parented to the question
    // pass untouched.
    return widget == question || question->isAncestorOf(widget);
}

bool EarlyKeyGuard::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Show && watched == question && shownAt < 0) {
        shownAt = now();
        return false;
    }
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    if (!within(watched))
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (type == QEvent::KeyRelease) {
        if (taken.contains(key->key())) {
            // Repeat releases keep the key in taken, so the final release still passes.
            if (!key->isAutoRepeat())
                taken.remove(key->key());
            return false;
        }
        return true;
    }
    // With shownAt at 1000, a press at 1399 is dropped and one at 1400 passes; repeats are dropped
    // at any time.
    const bool early = shownAt < 0 || now() - shownAt < guardMs || key->isAutoRepeat();
    if (early) {
        // The shortcut override accepted keeps the press from the window's shortcuts too.
        if (type == QEvent::ShortcutOverride)
            key->accept();
        return true;
    }
    if (type == QEvent::KeyPress)
        taken.insert(key->key());
    return false;
}
