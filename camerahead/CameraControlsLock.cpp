#include "camerahead/CameraControlsLock.h"

#include "widgets/CameraControlsPassword.h"

#include <QDebug>

bool CameraControlsLock::setPassword()
{
    qDebug() << "CameraControls::setPassword";
    if (CameraControlsPassword::isSet())
        return CameraControlsPassword::askLogin() == CameraControlsPassword::Login::Accepted;
    // The lock is on but no password exists (an edited settings file): the
    // controls open only once one has been chosen.
    return CameraControlsPassword::askNewPassword(tr("Passwords does not match! Retry!"));
}

bool CameraControlsLock::mayOpen()
{
    return !CameraControlsPassword::lockOn() || setPassword();
}
