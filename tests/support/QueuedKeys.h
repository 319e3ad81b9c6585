#pragma once

#include <QString>

class QWindow;

// Input as the window system queues it: the event loop that runs next
// delivers it in order, after what is queued already, and a loop that holds
// user input back holds it too.
class QueuedKeys
{
public:
    // `keys` are space-separated key sequences ("Return", "Ctrl+O", "x").
    static void type(QWindow *window, const QString &keys);
    // Typed characters, one key each.
    static void spell(QWindow *window, const QString &text);
    // The focus given to `window`, as the window manager gives it.
    static void focus(QWindow *window);
};
