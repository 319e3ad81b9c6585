/*
 * Drives the lock check box and the password change of the preferences dialog with scripted
 * answers. A row stores a starting state, queues one handler for each dialog it expects, clicks
 * once and compares the check box, the stored lock, the messages and the password that the stored
 * value opens. Passwords are stored as hashes, so the result is found by trying candidates against
 * the stored value. A last test reads the raw settings file to see that no password stands there
 * in clear.
 */
#include "FakePrompt.h"
#include "TestEnvironment.h"

#include "platform/SettingsFile.h"
#include "preferences/BrelvantaSettings.h"
#include "widgets/CameraControlsPassword.h"
#include "widgets/PasswordHash.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString LoginTitle = QStringLiteral("BRELVANTA Camera Controls Login");
const QString NewTitle = QStringLiteral("Camera Controls Password");
const QString Wrong = QStringLiteral("Wrong Password! If you forgot your password, contact Brelvanta!");
const QString Space = QStringLiteral("Password should not contain empty space!");
const QString Empty = QStringLiteral("Password should not be empty!");
// The same mistake is worded differently when a first password is set from the check box and when
// it is set from the change button. Messages are compared letter by letter, so the two texts stay
// separate.
const QString MismatchOnLock = QStringLiteral("Passwords does not match! Retry!");
const QString MismatchOnChange = QStringLiteral("Passwords doesn't match!");

// One answer per dialog: "login:<entry>", "new:<entry>|<retyped>" or "cancel".
std::function<int(QDialog &)> answer(const QString &script)
{
    // The script is captured by value, because the handler runs later, when the dialog opens, and
    // must not depend on the caller's string.
    return [script](QDialog &dialog) {
        if (script == QLatin1String("cancel"))
            return int(QDialog::Rejected);
        // Everything after the first colon is the entry, so "login:" types an empty text and
        // further colons would stay part of the password.
        const QString texts = script.section(QLatin1Char(':'), 1);
        dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(texts.section(QLatin1Char('|'), 0, 0));
        // A login dialog is expected to have no second field, so the retyped part is filled in
        // just where that field is found.
        if (auto *second = dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_2")))
            second->setText(texts.section(QLatin1Char('|'), 1));
        return int(QDialog::Accepted);
    };
}

// Keeps the order in which the messages came, so that a missing, extra or swapped message fails
// the comparison.
QStringList messageTexts(const FakePrompt &prompt)
{
    QStringList texts;
    for (const FakePrompt::Message &m : prompt.messages)
        texts << m.text;
    return texts;
}

// Which password the stored value opens: "none" when nothing is stored.
QString storedPassword(const QStringList &candidates)
{
    // A new SettingsFile is opened for the lookup, so the answer comes from the settings and not
    // from anything the dialog holds.
    const QString stored = SettingsFile().value(CameraControlsPassword::PasswordKey).toString();
    if (stored.isEmpty())
        return QStringLiteral("none");
    // The first matching candidate wins. A stored password that none of them opens gives "other",
    // which keeps an unexpected password apart from no password at all.
    for (const QString &candidate : candidates)
        if (PasswordHash::matches(candidate, stored))
            return candidate;
    return QStringLiteral("other");
}

} // namespace

class TestPreferencesPassword : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots, so the same iteration count applies to the hashes that
    // each row makes and checks.
    void initTestCase() { PasswordHash::setIterations(1000); }

    // The lock switch and the password change of the preferences: what the
    // check box and "CCCP" end up as, what was said, which password is stored.
    void passwordCommands_data()
    {
        QTest::addColumn<QString>("password"); // stored before, "none" or the password
        QTest::addColumn<bool>("lockBefore");
        QTest::addColumn<QString>("command");  // "click" (the check box) or "change"
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("lockAfter");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("passwordAfter");

        // The click itself ticks the box before the dialog is answered, so after a cancel the box
        // has to be put back as well as the lock left off.
        QTest::newRow("no password: tick, cancel") << "none" << false << "click" << QStringList{"cancel"} << false
                                                   << QStringList() << "none";
        QTest::newRow("no password: tick, two equal entries") << "none" << false << "click"
                                                              << QStringList{"new:tulip7|tulip7"} << true
                                                              << QStringList() << "tulip7";
        // A refused entry opens the same dialog again, hence two answers and one message.
        QTest::newRow("no password: blank refused, then equal") << "none" << false << "click"
                                                                << QStringList{"new:tu lip|tu lip", "new:tulip|tulip"}
                                                                << true << QStringList{Space} << "tulip";
        // The blank is looked for in the first field: "tulip" passes that check, and "tu lip" in
        // the second is then reported as a mismatch.
        QTest::newRow("no password: blank only in the second field") << "none" << false << "click"
                                                                     << QStringList{"new:tulip|tu lip", "cancel"}
                                                                     << false << QStringList{MismatchOnLock}
                                                                     << "none";
        QTest::newRow("no password: a tab is no blank") << "none" << false << "click"
                                                        << QStringList{"new:tu\tlip|tu\tlip"} << true << QStringList()
                                                        << "tu\tlip";
        // The two entries are equal, yet empty is refused before that can count.
        QTest::newRow("no password: empty refused") << "none" << false << "click" << QStringList{"new:|", "cancel"}
                                                    << false << QStringList{Empty} << "none";
        // An edited file without the password: only the master password
        // switches the lock or sets a new password.
        QTest::newRow("lock on without a password: untick, wrong entry")
            << "none" << true << "click" << QStringList{"login:rose"} << true << QStringList{Wrong} << "none";
        QTest::newRow("lock on without a password: untick, master password")
            << "none" << true << "click" << QStringList{"login:master9"} << false << QStringList() << "none";
        // With the lock on, the change asks for a login even though no password is stored; with
        // the lock off it goes straight to the new password, as a later row shows.
        QTest::newRow("lock on without a password: change, wrong entry")
            << "none" << true << "change" << QStringList{"login:lily"} << true << QStringList{Wrong} << "none";
        QTest::newRow("password: untick, cancel") << "rose" << true << "click" << QStringList{"cancel"} << true
                                                  << QStringList() << "rose";
        // Unlike a refused new password, a wrong login ends the command: there is one message and
        // no second dialog.
        QTest::newRow("password: untick, wrong entry") << "rose" << true << "click" << QStringList{"login:daisy"}
                                                       << true << QStringList{Wrong} << "rose";
        // An empty login is reported as a wrong password, not with the message for an empty new
        // one.
        QTest::newRow("password: untick, empty entry") << "rose" << true << "click" << QStringList{"login:"} << true
                                                       << QStringList{Wrong} << "rose";
        // Unlocking leaves the password stored, so locking again asks for it instead of for a new
        // one.
        QTest::newRow("password: untick, right entry") << "rose" << true << "click" << QStringList{"login:rose"}
                                                       << false << QStringList() << "rose";
        QTest::newRow("password: tick, right entry") << "rose" << false << "click" << QStringList{"login:rose"} << true
                                                     << QStringList() << "rose";
        QTest::newRow("password: tick, cancel") << "rose" << false << "click" << QStringList{"cancel"} << false
                                                << QStringList() << "rose";
        QTest::newRow("password: untick, master password") << "rose" << true << "click"
                                                           << QStringList{"login:master9"} << false << QStringList()
                                                           << "rose";

        QTest::newRow("change, no password: asks only the new one")
            << "none" << false << "change" << QStringList{"new:lily|lily"} << false << QStringList() << "lily";
        QTest::newRow("change: wrong entry") << "rose" << true << "change" << QStringList{"login:daisy"} << true
                                             << QStringList{Wrong} << "rose";
        QTest::newRow("change: login cancelled") << "rose" << true << "change" << QStringList{"cancel"} << true
                                                 << QStringList() << "rose";
        // After a mismatch the new password alone is asked for again; the login is not repeated.
        QTest::newRow("change: mismatch, then equal") << "rose" << true << "change"
                                                      << QStringList{"login:rose", "new:lily|lilly", "new:lily|lily"}
                                                      << true << QStringList{MismatchOnChange} << "lily";
        // The old password is replaced only after the new one is accepted, so a cancel at this
        // point keeps it.
        QTest::newRow("change: new password cancelled") << "rose" << false << "change"
                                                        << QStringList{"login:rose", "cancel"} << false << QStringList()
                                                        << "rose";
        QTest::newRow("change: master password") << "rose" << true << "change"
                                                 << QStringList{"login:master9", "new:lily|lily"} << true
                                                 << QStringList() << "lily";
    }

    void passwordCommands()
    {
        QFETCH(QString, password);
        QFETCH(bool, lockBefore);
        QFETCH(QString, command);
        QFETCH(QStringList, answers);
        QFETCH(bool, lockAfter);
        QFETCH(QStringList, messages);
        QFETCH(QString, passwordAfter);
        TestEnvironment env;
        FakePrompt prompt;
        {
            // The block ends the life of this SettingsFile before the dialog is built, so the
            // dialog starts from the finished settings.
            SettingsFile settings;
            // "none" means that the key is not written at all, and storedPassword() answers with
            // the same word when it finds nothing.
            if (password != "none")
                settings.setValue(CameraControlsPassword::PasswordKey, PasswordHash::make(password));
            settings.setValue(CameraControlsPassword::MasterPasswordKey, PasswordHash::make("master9"));
            settings.setValue(CameraControlsPassword::LockKey, lockBefore);
        }
        BrelvantaSettings dialog;
        dialog.update();
        auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("enablePasswordBox"));
        // The click toggles the box, so a wrong starting state would test the opposite command.
        QCOMPARE(box->isChecked(), lockBefore);
        for (const QString &a : answers)
            prompt.dialogs << answer(a);

        if (command == "click")
            box->click();
        else
            dialog.findChild<QPushButton *>(QStringLiteral("changePasswordButton"))->click();

        // Handlers left over mean too few dialogs; the count of titles below also notices one too
        // many.
        QVERIFY2(prompt.dialogs.isEmpty(), "a dialog that was expected was not shown");
        QCOMPARE(prompt.dialogTitles.size(), answers.size());
        QCOMPARE(box->isChecked(), lockAfter);
        QCOMPARE(SettingsFile().value(CameraControlsPassword::LockKey).toBool(), lockAfter);
        QCOMPARE(messageTexts(prompt), messages);
        // A password that a new row expects to be stored must be added to this list, otherwise the
        // result is "other".
        QCOMPARE(storedPassword({"rose", "tulip7", "tulip", "tu\tlip", "lily", "master9"}), passwordAfter);
    }

    void passwordNeverStoredInClear()
    {
        TestEnvironment env;
        FakePrompt prompt;
        BrelvantaSettings dialog;
        // Nothing is stored yet, so ticking the box asks for a new password; the change further
        // down then needs the login first.
        prompt.dialogs << answer("new:Marigold-4711|Marigold-4711");
        dialog.findChild<QCheckBox *>(QStringLiteral("enablePasswordBox"))->click();
        prompt.dialogs << answer("login:Marigold-4711") << answer("new:Heather-0815|Heather-0815");
        dialog.findChild<QPushButton *>(QStringLiteral("changePasswordButton"))->click();
        QVERIFY(prompt.dialogs.isEmpty());
        // The file is read as raw bytes next, so the settings have to be written to disk first.
        SettingsFile().sync();

        QFile file(env.settingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray contents = file.readAll();
        // Shows that the password entry did reach the file; on an empty file the two checks that
        // follow would pass without proving anything.
        QVERIFY(contents.contains("CameraControlsPassword"));
        // Searches for the word without its digits, so that a partly altered copy of the password
        // is found too.
        QVERIFY(!contents.contains("Marigold"));
        QVERIFY(!contents.contains("Heather"));
        QCOMPARE(storedPassword({"Heather-0815"}), QStringLiteral("Heather-0815"));
    }
};

QTEST_MAIN(TestPreferencesPassword)
#include "tst_preferencespassword.moc"
