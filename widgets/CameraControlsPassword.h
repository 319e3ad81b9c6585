#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// The camera-controls password in the main settings file, and the two
// dialogs that ask for it: used by the camera-controls lock and by the
// preferences, so that both read and write the same form.
//
// The password is kept only as a salted hash (see PasswordHash). An optional
// master password, set by the administrator in the same form, opens the lock
// as well; the program has none of its own.
class CameraControlsPassword
{
    Q_DECLARE_TR_FUNCTIONS(CameraControlsPassword)

public:
    static const QString PasswordKey;       // "CameraControlsPassword"
    static const QString MasterPasswordKey; // "CameraControlsMasterPassword"
    static const QString LockKey;           // "CCCP"

    enum class Refusal { None, ContainsSpace, Empty, Mismatch };
    enum class Login { Accepted, Refused, Cancelled };

    // A password is stored (an empty value counts as none).
    static bool isSet();
    // The stored password can be verified: a usable hash, or a password an
    // earlier installation kept in clear. A missing or damaged one is not.
    static bool isUsable();
    // True when the entry is the stored password or the master password. A
    // password an earlier installation kept in clear is replaced by its hash
    // the first time it is typed correctly.
    static bool verify(const QString &entry);
    // Why a new password (typed twice) cannot be taken, or Refusal::None.
    static Refusal refusal(const QString &entry, const QString &retyped);
    // Stores a new password as a hash; false when it is refused or the
    // settings file cannot be written.
    static bool store(const QString &password);

    // The lock switch; it can only be on while a password is stored.
    static bool lockOn();
    static void setLockOn(bool on);

    // The login dialog; a wrong entry is told to the user and gives Refused.
    // While the stored password is missing or damaged it asks for the
    // master password, which alone can then open the lock. The dialogs and
    // their messages open over `parent`, the window asking.
    static Login askLogin(QWidget *parent = nullptr);
    // The new-password dialog, asked again until two acceptable, equal
    // entries are stored (true) or the user cancels (false). The caller
    // names the text shown when the two entries differ.
    static bool askNewPassword(const QString &mismatchMessage, QWidget *parent = nullptr);
};
