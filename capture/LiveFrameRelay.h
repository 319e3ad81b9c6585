#pragma once

#include <QMetaObject>

class BrelvantaVideoHandler;
class QObject;

// Hands the live frames of a video handler to a window that shows them, on
// the capture thread: before every frame the window's setFrameSize(int, int)
// learns the frame's size, then its updateScene(uchar*) signal carries the
// frame. The window copies the frame during the call. Frames made smaller
// for the live view are not handed on: the window's owner keeps them at the
// camera's size while it is connected.
class LiveFrameRelay
{
public:
    // Nothing is connected when the window lacks either member.
    static QMetaObject::Connection connect(BrelvantaVideoHandler *handler, QObject *window);
    // Returns once the frame in flight, if any, has left the window: the
    // window may then be destroyed while the camera keeps running.
    static void disconnect(BrelvantaVideoHandler *handler, QMetaObject::Connection &connection);
};
