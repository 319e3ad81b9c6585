/*
 * Puts key and activation events into the window system's queue instead of sending them, so each
 * call returns before they are delivered. spell() goes through type(), which turns each name into
 * its presses and releases.
 */
#include "QueuedKeys.h"

#include <QKeySequence>
#include <QStringList>
#include <qpa/qwindowsysteminterface.h>

namespace {

using Queued = QWindowSystemInterface::AsynchronousDelivery;

void queueKey(QWindow *window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QWindowSystemInterface::handleKeyEvent<Queued>(window, type, key, modifiers, text);
}

} // namespace

void QueuedKeys::type(QWindow *window, const QString &keys)
{
    const QStringList names = keys.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &name : names) {
        // Key and modifiers share one number: "Ctrl+O" splits into Key_O and ControlModifier. Only
        // the first key of a sequence is used.
        const int combined = QKeySequence(name)[0];
        const int key = combined & ~int(Qt::KeyboardModifierMask);
        const auto modifiers = Qt::KeyboardModifiers(combined & int(Qt::KeyboardModifierMask));
        // Only single-character names carry text; "Return" and "Ctrl+O" have none.
        const QString text = name.size() == 1 ? name : QString();
        // Control gets its own press and release around the key, so "Ctrl+O" makes four events.
        if (modifiers & Qt::ControlModifier)
            queueKey(window, QEvent::KeyPress, Qt::Key_Control, modifiers, QString());
        queueKey(window, QEvent::KeyPress, key, modifiers, text);
        queueKey(window, QEvent::KeyRelease, key, modifiers, text);
        if (modifiers & Qt::ControlModifier)
            queueKey(window, QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier, QString());
    }
}

void QueuedKeys::spell(QWindow *window, const QString &text)
{
    for (const QChar c : text) {
        // A space would split the keys.
        if (c == QLatin1Char(' '))
            type(window, QStringLiteral("Space"));
        else
            type(window, QString(c));
    }
}

void QueuedKeys::focus(QWindow *window)
{
    QWindowSystemInterface::handleWindowActivated<Queued>(window);
}
