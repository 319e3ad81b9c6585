#include "camerahead/CameraControlsLock.h"

#include "camerahead/CameraHeadLog.h"
#include "widgets/CameraControlsPassword.h"

bool CameraControlsLock::setPassword(QWidget *parent)
{
    qCDebug(lcCameraHead) << "CameraControls::setPassword";
    // With the lock on, a stored password that is missing or damaged (an
    // edited settings file) leaves only the master password: never a new one.
    if (CameraControlsPassword::isSet() || CameraControlsPassword::lockOn())
        return CameraControlsPassword::askLogin(parent) == CameraControlsPassword::Login::Accepted;
    return CameraControlsPassword::askNewPassword(tr("Passwords does not match! Retry!"), parent);
}

bool CameraControlsLock::mayOpen(QWidget *parent)
{
    return !CameraControlsPassword::lockOn() || setPassword(parent);
}
