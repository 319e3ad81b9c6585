#pragma once

// State of the keyboard's lock keys.
class KeyboardState
{
public:
    // stand-in: the X11 keyboard state is not read yet; Caps Lock counts as
    // off unless a test sets it.
    static bool capsLockOn();
    static void setCapsLock(bool on);
};
