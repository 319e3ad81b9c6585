#pragma once

#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QVector>

class QDialog;
class QKeyEvent;
class QWidget;
class QWindow;

// Keys typed right after a modal dialog closes. The window system still
// sends them to the dialog's window until the window manager gives the focus
// back, and the dialog's loop delivers those it has already read: a shortcut
// of the window beneath (Ctrl+O just after Enter in the open dialog) went to
// the hidden dialog and was lost. Such keys are taken from the hidden dialog
// and given to its parent window once that window has the focus and the
// dialog's loop has returned, through the window system's own queue: they
// meet the shortcuts, the focus widget and any loop that holds input back
// as keys typed into that window. Keys the window system sent to a window
// gone or hidden with the dialog (it, a popup it had) would be dropped unread:
// they are readdressed to the parent's window. Keys that reach the parent's window
// before it is active again wait for it too. When another window takes the
// focus first, or the parent's does not come back in time, the dialog's
// keys are dropped and the parent's own go to it as they came.
class DialogKeyHandover : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // Runs `dialog` modally; returns its result code.
    static int exec(QDialog &dialog);

    // Milliseconds the parent window has to get the focus back after the
    // loop returned.
    static constexpr int focusWaitMs = 2000;

    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Key
    {
        QEvent::Type type;
        int key;
        Qt::KeyboardModifiers modifiers;
        quint32 nativeScanCode;
        quint32 nativeVirtualKey;
        quint32 nativeModifiers;
        QString text;
        bool autoRepeat;
        ushort count;
        ulong timestamp;
        bool toParent; // came to the parent's window before it had the focus
    };
    enum Keys { All, ParentsOwn };

    DialogKeyHandover(QDialog &dialog, QWidget &parent);
    bool takes(const QKeyEvent &key) const;
    void focusChanged(QWindow *focus);
    void loopReturned();
    void handOver(Keys which);
    void finish();
    void end();

    QPointer<QDialog> dialog;
    QPointer<QWidget> parent;
    QVector<Key> keys;
    // Keys whose press was taken: their releases follow it.
    QSet<int> down;
    QTimer focusWait;
    bool returned = false;
    bool finished = false;
};
