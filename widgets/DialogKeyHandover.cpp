#include "widgets/DialogKeyHandover.h"

#include "widgets/WidgetsLog.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <xcb/xcb.h>

int DialogKeyHandover::exec(QDialog &dialog)
{
    QWidget *parent = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    if (!parent)
        return dialog.exec();
    // Deleted once done, which may be inside the dialog's loop, or with the
    // parent window.
    const QPointer<DialogKeyHandover> handover = new DialogKeyHandover(dialog, *parent);
    const int result = dialog.exec();
    if (handover)
        handover->loopReturned();
    return result;
}

DialogKeyHandover::DialogKeyHandover(QDialog &dialog, QWidget &parent)
    : QObject(&parent)
    , dialog(&dialog)
    , parent(&parent)
{
    focusWait.setSingleShot(true);
    connect(&focusWait, &QTimer::timeout, this, [this] {
        if (finished) {
            end();
            return;
        }
        qCDebug(lcWidgets) << "DialogKeyHandover: the parent window did not get the focus back; held key events:"
                           << keys.size();
        handOver(ParentsOwn);
    });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &DialogKeyHandover::focusChanged);
    // Installed last, the filter sees key events before any other of the
    // application's (the held-key filter): what it takes, they see once,
    // when it reaches the parent.
    qApp->installEventFilter(this);
    qApp->installNativeEventFilter(this);
}

bool DialogKeyHandover::nativeEventFilter(const QByteArray &eventType, void *message, long *)
{
    // Also once the keys are handed over: a loop that held input back may
    // read the last ones only now.
    if (!parent || (dialog && dialog->isVisible()) || eventType != "xcb_generic_event_t")
        return false;
    auto *event = static_cast<xcb_generic_event_t *>(message);
    const int type = event->response_type & ~0x80;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    auto *key = reinterpret_cast<xcb_key_press_event_t *>(event);
    const QWindowList windows = QGuiApplication::allWindows();
    // A hidden window (the closed dialog's, kept a moment) is as good as gone.
    for (const QWindow *window : windows) {
        if (window->handle() && window->isVisible() && xcb_window_t(window->winId()) == key->event)
            return false;
    }
    QWindow *target = parent->windowHandle();
    if (!target || !target->handle())
        return false;
    key->event = xcb_window_t(target->winId());
    key->child = XCB_NONE;
    return false;
}

bool DialogKeyHandover::takes(const QKeyEvent &key) const
{
    // A release whose press went to the open dialog stays with the dialog.
    if (key.type() == QEvent::KeyRelease)
        return down.contains(key.key());
    return true;
}

bool DialogKeyHandover::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    // Keys reach a window first at its QWindow, then its focus widget.
    if (finished || !parent || (dialog && dialog->isVisible()))
        return false;
    if (!watched->isWindowType())
        return false;
    auto *window = static_cast<QWindow *>(watched);
    // Keys for the parent's window before it has the focus back would miss
    // its shortcuts, which need it active: they wait for it too.
    const bool early = window == parent->windowHandle() && QGuiApplication::focusWindow() != window;
    // The dialog's window, or a popup it had (a completer's list holds the
    // keyboard), hidden now: what reaches it is lost.
    const bool lost = window != parent->windowHandle() && !window->isVisible();
    if (!early && !lost)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (!takes(*key))
        return false;
    if (type == QEvent::ShortcutOverride) {
        // Accepted, the override keeps the press from the shortcuts while
        // the dialog is still the active window; the press comes next.
        key->accept();
        return true;
    }
    if (type == QEvent::KeyPress)
        down.insert(key->key());
    else if (!key->isAutoRepeat())
        down.remove(key->key());
    keys.append(Key{type, key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                    key->nativeModifiers(), key->text(), key->isAutoRepeat(), ushort(key->count()), key->timestamp(),
                    early});
    return true;
}

void DialogKeyHandover::focusChanged(QWindow *focus)
{
    if (finished || (dialog && dialog->isVisible()))
        return;
    if (!parent) {
        finish();
        return;
    }
    if (focus == parent->windowHandle()) {
        // Handed over once the dialog's caller has its answer: a shortcut
        // opening another dialog must not run inside this one's loop.
        if (returned)
            handOver(All);
        return;
    }
    // A hidden window (the dialog's, a popup it had) is no one's choice.
    if (!focus || !focus->isVisible())
        return;
    // Not typed for the window that has the focus now, and no longer for
    // the parent.
    qCDebug(lcWidgets) << "DialogKeyHandover: another window has the focus:" << focus
                       << "; held key events:" << keys.size();
    handOver(ParentsOwn);
}

void DialogKeyHandover::loopReturned()
{
    returned = true;
    if (finished)
        return;
    if (parent && QGuiApplication::focusWindow() == parent->windowHandle()) {
        handOver(All);
        return;
    }
    focusWait.start(focusWaitMs);
}

void DialogKeyHandover::handOver(Keys which)
{
    QWindow *target = parent ? parent->windowHandle() : nullptr;
    if (target) {
        // Queued as the window system queues keys: a loop that holds input
        // back holds these too. Without the focus, the parent gets back only
        // the keys that came to its own window, as they came.
        for (const Key &key : qAsConst(keys)) {
            if (which == ParentsOwn && !key.toParent)
                continue;
            QWindowSystemInterface::handleExtendedKeyEvent(target, key.timestamp, key.type, key.key, key.modifiers,
                                                           key.nativeScanCode, key.nativeVirtualKey,
                                                           key.nativeModifiers, key.text, key.autoRepeat, key.count);
        }
    }
    keys.clear();
    finished = true;
    qApp->removeEventFilter(this);
    if (which == ParentsOwn) {
        end();
        return;
    }
    // Keys to the gone windows still reach the parent for a while.
    focusWait.start(focusWaitMs);
}

void DialogKeyHandover::finish()
{
    finished = true;
    qApp->removeEventFilter(this);
    end();
}

void DialogKeyHandover::end()
{
    focusWait.stop();
    qApp->removeNativeEventFilter(this);
    deleteLater();
}
