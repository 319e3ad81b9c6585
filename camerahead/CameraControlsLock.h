#pragma once

#include <QCoreApplication>

class QWidget;

// The password that guards the camera-controls window. The camera layer asks
// mayOpen() each time before it shows the window; nothing else opens it.
class CameraControlsLock
{
    Q_DECLARE_TR_FUNCTIONS(CameraControlsLock)

public:
    // Asks for the stored password (the master password while the lock is on
    // and the stored one missing or damaged), or, with the lock off and none
    // stored, lets the user choose one. True when the window may open; a
    // cancelled dialog never opens it. The dialogs open over `parent`.
    static bool setPassword(QWidget *parent = nullptr);
    // True at once while the lock is off; otherwise setPassword().
    static bool mayOpen(QWidget *parent = nullptr);
};
