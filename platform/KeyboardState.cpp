/*
 * Holds one process-wide flag, off until setCapsLock changes it.
 */
#include "platform/KeyboardState.h"

namespace {
bool capsLock = false;
}

bool KeyboardState::capsLockOn()
{
    return capsLock;
}

void KeyboardState::setCapsLock(bool on)
{
    capsLock = on;
}
