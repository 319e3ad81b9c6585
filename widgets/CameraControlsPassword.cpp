/*
 * Keeps the camera-controls password in the settings file and runs the dialogs that ask for it.
 * askNewPassword() passes an entry through refusal() and then store(), which writes a hash;
 * askLogin() leaves the decision to verify(), which tries the stored password first and the master
 * password second. No state is held here between calls.
 */
#include "widgets/CameraControlsPassword.h"

#include "platform/SettingsFile.h"
#include "ui_ControlPassword.h"
#include "ui_Dialog.h"
#include "widgets/PasswordHash.h"
#include "widgets/Prompt.h"

#include <QDialog>
#include <QIcon>

const QString CameraControlsPassword::PasswordKey = QStringLiteral("CameraControlsPassword");
const QString CameraControlsPassword::MasterPasswordKey = QStringLiteral("CameraControlsMasterPassword");
const QString CameraControlsPassword::LockKey = QStringLiteral("CCCP");

namespace {

void prepare(QDialog &dialog)
{
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
}

QString storedPassword(const SettingsFile &settings)
{
    return settings.value(CameraControlsPassword::PasswordKey).toString();
}

} // namespace

// A damaged hash still counts as set here, although isUsable() turns it down.
bool CameraControlsPassword::isSet()
{
    return !storedPassword(SettingsFile()).isEmpty();
}

bool CameraControlsPassword::isUsable()
{
    const QString stored = storedPassword(SettingsFile());
    // A value kept in clear is usable as it stands, since verify() can compare it directly; only a
    // hash needs its form checked.
    return !stored.isEmpty() && (PasswordHash::isHashed(stored) ? PasswordHash::isUsable(stored) : true);
}

bool CameraControlsPassword::verify(const QString &entry)
{
    // An empty password is never accepted, whatever an edited file holds.
    if (entry.isEmpty())
        return false;
    SettingsFile settings;
    const QString stored = storedPassword(settings);
    if (!stored.isEmpty()) {
        if (PasswordHash::isHashed(stored)) {
            if (PasswordHash::matches(entry, stored))
                return true;
        } else if (PasswordHash::matchesPlainText(entry, stored)) {
            // The hash can be made only now, while the matching text is at hand; the next login
            // takes the hashed branch above.
            settings.setValue(PasswordKey, PasswordHash::make(entry));
            return true;
        }
    }
    // Reached when nothing is stored as well as after a failed comparison, so the master password
    // works in both cases. Unlike the stored password, a master password kept in clear is not
    // accepted.
    const QString master = settings.value(MasterPasswordKey).toString();
    return PasswordHash::isHashed(master) && PasswordHash::matches(entry, master);
}

CameraControlsPassword::Refusal CameraControlsPassword::refusal(const QString &entry, const QString &retyped)
{
    // The order picks the message: a single space gives ContainsSpace, two empty entries give
    // Empty, and "abc" with an empty second entry gives Mismatch.
    if (entry.contains(QLatin1Char(' ')))
        return Refusal::ContainsSpace;
    if (entry.isEmpty())
        return Refusal::Empty;
    if (entry != retyped)
        return Refusal::Mismatch;
    return Refusal::None;
}

bool CameraControlsPassword::store(const QString &password)
{
    if (refusal(password, password) != Refusal::None)
        return false;
    SettingsFile settings;
    settings.setValue(PasswordKey, PasswordHash::make(password));
    // Without sync() the value might still wait in memory, and status() could not tell of a failed
    // write.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool CameraControlsPassword::lockOn()
{
    return SettingsFile().value(LockKey, false).toBool();
}

void CameraControlsPassword::setLockOn(bool on)
{
    // Asking for on without a stored password writes false.
    SettingsFile().setValue(LockKey, on && isSet());
}

CameraControlsPassword::Login CameraControlsPassword::askLogin(QWidget *parent)
{
    QDialog dialog(parent);
    prepare(dialog);
    Ui::Dialog form;
    form.setupUi(&dialog);
    form.lineEdit->setEchoMode(QLineEdit::Password);
    form.groupBox->setTitle(tr("Camera Controls Login"));
    form.okButton->setText(tr("Login"));
    dialog.setWindowTitle(tr("BRELVANTA Camera Controls Login"));
    form.label->setText(isUsable() ? tr("Type Password:")
                                   : tr("The stored password is missing or damaged. Type the master password:"));
    QObject::connect(form.okButton, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(form.cancelButton, &QPushButton::clicked, &dialog, &QDialog::reject);

    if (Prompt::exec(dialog) != QDialog::Accepted)
        return Login::Cancelled;
    if (verify(form.lineEdit->text()))
        return Login::Accepted;
    Prompt::warning(parent, QString(), tr("Wrong Password! If you forgot your password, contact Brelvanta!"));
    return Login::Refused;
}

bool CameraControlsPassword::askNewPassword(const QString &mismatchMessage, QWidget *parent)
{
    QDialog dialog(parent);
    prepare(dialog);
    Ui::ControlPassword form;
    form.setupUi(&dialog);
    QObject::connect(form.ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(form.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    // A break below leaves only the switch, so a refused entry opens the same dialog again; Cancel
    // ends the loop.
    while (Prompt::exec(dialog) == QDialog::Accepted) {
        const QString entry = form.lineEdit->text();
        switch (refusal(entry, form.lineEdit_2->text())) {
        case Refusal::ContainsSpace:
            Prompt::warning(parent, QString(), tr("Password should not contain empty space!"));
            break;
        case Refusal::Empty:
            Prompt::warning(parent, QString(), tr("Password should not be empty!"));
            break;
        case Refusal::Mismatch:
            Prompt::warning(parent, QString(), mismatchMessage);
            break;
        case Refusal::None:
            // The entry has already passed refusal(), so a false from store() means the settings
            // file could not be written, and the loop ends.
            if (store(entry))
                return true;
            Prompt::warning(parent, QString(), tr("The password could not be saved."));
            return false;
        }
    }
    return false;
}
