/*
 * Runs the camera-controls password lock against scripted dialogs and checks what it opens, shows,
 * stores and logs. Each scripted answer is queued in a FakePrompt, which hands it a dialog in
 * turn, while a TestEnvironment stands first in each test that touches the settings. The
 * table-driven lock test seeds the settings, calls the lock once, then compares result, dialog
 * titles, messages, stored value, log and settings file with its row. Smaller tests cover choosing
 * a password, the rule that the lock needs one, and the generated password form by itself. The log
 * list is shared by the whole program, so it must be cleared before each capture.
 */
#include "FakePrompt.h"
#include "TestEnvironment.h"

#include "camerahead/CameraControlsLock.h"
#include "platform/SettingsFile.h"
#include "ui_ControlPassword.h"
#include "widgets/CameraControlsPassword.h"
#include "widgets/PasswordHash.h"

#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString LoginTitle = QStringLiteral("BRELVANTA Camera Controls Login");
const QString NewTitle = QStringLiteral("Camera Controls Password");
const QString Wrong = QStringLiteral("Wrong Password! If you forgot your password, contact Brelvanta!");
const QString Space = QStringLiteral("Password should not contain empty space!");
const QString Mismatch = QStringLiteral("Passwords does not match! Retry!");
const QString Empty = QStringLiteral("Password should not be empty!");

QStringList g_log;

// Qt takes a plain function pointer as message handler, so the texts go to a global instead of a
// captured list. They are not passed on to the handler installed before.
void recordLog(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_log << text;
}

// One answer per dialog: "login:<entry>", "new:<entry>|<retyped>" or "cancel".
// Each answer fills the fields it finds, and fails the test when a field is
// not masked.
std::function<int(QDialog &)> answer(const QString &script, QStringList *problems)
{
    // The script is captured by value but the problem list by pointer, because the answer runs
    // later, when its dialog is shown. The list must still exist then.
    return [script, problems](QDialog &dialog) {
        for (QLineEdit *field : dialog.findChildren<QLineEdit *>()) {
            if (field->echoMode() != QLineEdit::Password)
                *problems << QStringLiteral("unmasked field %1").arg(field->objectName());
            // Just the login must start out empty; the check goes by title, so the form for a new
            // password is exempt from it.
            if (!field->text().isEmpty() && dialog.windowTitle() == LoginTitle)
                *problems << QStringLiteral("login field not empty");
        }
        // Cancelling comes after the field checks, so a cancelled dialog still has its masking
        // examined.
        if (script == QLatin1String("cancel"))
            return int(QDialog::Rejected);
        // Everything after the first colon is the entry, so "login:" types an empty text.
        // "new:Blue42|Blue43" leaves "Blue42|Blue43", of which lineEdit gets Blue42 and lineEdit_2
        // gets Blue43.
        const QString texts = script.section(QLatin1Char(':'), 1);
        dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(texts.section(QLatin1Char('|'), 0, 0));
        // A dialog may lack the second field, but lineEdit must exist, since its pointer is used
        // without a check.
        if (auto *second = dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_2")))
            second->setText(texts.section(QLatin1Char('|'), 1));
        return int(QDialog::Accepted);
    };
}

// "none", "hash:<password>" or "plain:<password>".
void storeValue(const QString &key, const QString &how)
{
    SettingsFile settings;
    // "none" has neither prefix, so the key is not written at all, while "plain:" writes an empty
    // string under it. The text after "plain:" is stored as it stands, which is how the rows plant
    // damaged hashes.
    const QString password = how.section(QLatin1Char(':'), 1);
    if (how.startsWith(QLatin1String("hash:")))
        settings.setValue(key, PasswordHash::make(password));
    else if (how.startsWith(QLatin1String("plain:")))
        settings.setValue(key, password);
}

// Turns the stored value back into the notation of storeValue. A hash cannot be reversed, so the
// caller names the password to try, and a hash that does not match it reads "hash:other".
QString describeStored(const QString &password)
{
    const QString stored = SettingsFile().value(CameraControlsPassword::PasswordKey).toString();
    // An absent key and an empty stored value both read as an empty string; asking for the key
    // itself keeps "none" apart from "plain:".
    if (!SettingsFile().contains(CameraControlsPassword::PasswordKey))
        return QStringLiteral("none");
    if (!PasswordHash::isHashed(stored))
        return QStringLiteral("plain:") + stored;
    return PasswordHash::matches(password, stored) ? QStringLiteral("hash:") + password
                                                   : QStringLiteral("hash:other");
}

} // namespace

class TestCameraControlsLock : public QObject
{
    Q_OBJECT

private slots:
    // The cost of a hash grows with its rounds, so a low count keeps the many rows quick. Qt Test
    // runs this before the first test, so every hash made here uses it.
    void initTestCase() { PasswordHash::setIterations(20); }

    void lock_data()
    {
        QTest::addColumn<bool>("lockOn");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("master");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QStringList>("messages");
        // What "CameraControlsPassword" holds afterwards, checked against the
        // password named after "hash:".
        QTest::addColumn<QString>("after");

        // Serves both as the value stored beforehand and as the one expected afterwards, so a row
        // with it in both places also checks that the password was left alone.
        const QString set = QStringLiteral("hash:Blue42");
        const QString master = QStringLiteral("hash:Admin7");
        const QStringList quiet;
        QTest::newRow("lock off") << false << set << "none" << quiet << true << quiet << set;
        QTest::newRow("right password") << true << set << "none" << QStringList{"login:Blue42"} << true << quiet << set;
        // The entry differs from Blue42 just in the case of its first letter, so the comparison
        // must respect case.
        QTest::newRow("wrong password") << true << set << "none" << QStringList{"login:blue42"} << false
                                        << QStringList{Wrong} << set;
        QTest::newRow("empty entry") << true << set << "none" << QStringList{"login:"} << false << QStringList{Wrong}
                                     << set;
        QTest::newRow("cancelled login") << true << set << "none" << QStringList{"cancel"} << false << quiet << set;
        QTest::newRow("master password") << true << set << master << QStringList{"login:Admin7"} << true << quiet
                                         << set;
        QTest::newRow("user password beside a master") << true << set << master << QStringList{"login:Blue42"} << true
                                                       << quiet << set;
        QTest::newRow("master word without a master") << true << set << "none" << QStringList{"login:Admin7"} << false
                                                      << QStringList{Wrong} << set;
        // The entry equals the stored master text exactly and is still refused: a master password
        // counts only when it is kept as a hash.
        QTest::newRow("master kept in clear is ignored") << true << set << "plain:Admin7"
                                                         << QStringList{"login:Admin7"} << false << QStringList{Wrong}
                                                         << set;
        // A correct login replaces a password kept in clear by its hash, hence "plain:Blue42"
        // before and "hash:Blue42" after. The next row shows that a wrong entry leaves the clear
        // text in place.
        QTest::newRow("earlier plain password, right") << true << "plain:Blue42" << "none"
                                                       << QStringList{"login:Blue42"} << true << quiet << set;
        QTest::newRow("earlier plain password, wrong") << true << "plain:Blue42" << "none"
                                                       << QStringList{"login:Blue4"} << false << QStringList{Wrong}
                                                       << "plain:Blue42";
        // The master opens the lock but says nothing about the user's password, so the clear text
        // is not converted here.
        QTest::newRow("master with an earlier plain password") << true << "plain:Blue42" << master
                                                               << QStringList{"login:Admin7"} << true << quiet
                                                               << "plain:Blue42";
        // With the lock on, a missing or damaged stored password leaves only
        // the master password; it is never replaced by a new one.
        QTest::newRow("missing password, the master opens")
            << true << "none" << master << QStringList{"login:Admin7"} << true << quiet << "none";
        QTest::newRow("missing password, no master") << true << "none" << "none" << QStringList{"login:Blue42"}
                                                     << false << QStringList{Wrong} << "none";
        QTest::newRow("missing password, cancelled") << true << "none" << master << QStringList{"cancel"} << false
                                                     << quiet << "none";
        QTest::newRow("an empty stored value counts as missing")
            << true << "plain:" << master << QStringList{"login:Admin7"} << true << quiet << "plain:";
        // The expected "hash:other" makes the check try the word "other", which does not match the
        // damaged text. It also requires that text to be recognised as a hash by its beginning.
        QTest::newRow("damaged hash, the master opens")
            << true << "plain:pbkdf2-sha256$garbage" << master << QStringList{"login:Admin7"} << true << quiet
            << "hash:other";
        QTest::newRow("damaged hash, the old word is refused")
            << true << "plain:pbkdf2-sha256$garbage" << "none" << QStringList{"login:Blue42"} << false
            << QStringList{Wrong} << "hash:other";
        // Ten million rounds would freeze the login: refused at once, kept.
        QTest::newRow("too many rounds")
            << true << QStringLiteral("plain:pbkdf2-sha256$10000000$%1$%2").arg(QString(QByteArray(16, 'a').toBase64()),
                                                                              QString(QByteArray(32, 'b').toBase64()))
            << master << QStringList{"login:Blue42", } << false << QStringList{Wrong} << "hash:other";
    }

    // Choosing a password (the lock off, none stored): the form refuses
    // what it must and asks again.
    void choosingAPassword_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("choose a password") << QStringList{"new:Blue42|Blue42"} << true << QStringList();
        QTest::newRow("cancel choosing") << QStringList{"cancel"} << false << QStringList();
        // A refused entry brings the form up again, so two answers are used up but one message
        // appears.
        QTest::newRow("space, then a good one") << QStringList{"new:Blue 42|Blue 42", "new:Blue42|Blue42"} << true
                                                << QStringList{Space};
        QTest::newRow("mismatch, then cancel") << QStringList{"new:Blue42|Blue43", "cancel"} << false
                                               << QStringList{Mismatch};
        // The first entry is acceptable and the second differs from it, so the mismatch is
        // reported and not the space.
        QTest::newRow("space only in the retyped entry") << QStringList{"new:Blue42|Blue 42", "cancel"} << false
                                                         << QStringList{Mismatch};
        // "|" splits into two empty entries. They agree with each other, so the message is about
        // emptiness and not about a mismatch.
        QTest::newRow("empty twice, then cancel") << QStringList{"new:|", "cancel"} << false << QStringList{Empty};
    }

    // Calls setPassword once and lets it loop through the queued answers until one is accepted or
    // cancelled.
    void choosingAPassword()
    {
        QFETCH(QStringList, script);
        QFETCH(bool, chosen);
        TestEnvironment env;
        FakePrompt prompt;
        QStringList problems;
        for (const QString &step : script)
            prompt.dialogs.enqueue(answer(step, &problems));
        QCOMPARE(CameraControlsLock::setPassword(), chosen);
        QCOMPARE(problems, QStringList());
        // An answer left in the queue means the form was shown fewer times than the row expects.
        QVERIFY(prompt.dialogs.isEmpty());
        // Each step is one showing of the same form, so the title is expected as many times as the
        // script has steps.
        QCOMPARE(prompt.dialogTitles, QVector<QString>(script.size(), NewTitle).toList());
        QStringList texts;
        for (const auto &m : prompt.messages)
            texts << m.text;
        QTEST(texts, "messages");
        QCOMPARE(describeStored(QStringLiteral("Blue42")), chosen ? QStringLiteral("hash:Blue42") : QStringLiteral("none"));
        // Choosing a password must not switch the lock on by itself.
        QVERIFY(!CameraControlsPassword::lockOn());
    }

    void lock()
    {
        QFETCH(bool, lockOn);
        QFETCH(QString, stored);
        QFETCH(QString, master);
        QFETCH(QStringList, script);
        QFETCH(QString, after);
        TestEnvironment env;
        // For "none" nothing is written, so the row depends on the environment starting without a
        // stored password.
        storeValue(CameraControlsPassword::PasswordKey, stored);
        storeValue(CameraControlsPassword::MasterPasswordKey, master);
        // The key is written directly because setLockOn(true) does not lead to an active lock
        // while no password is set, and several rows need exactly that pairing.
        SettingsFile().setValue(CameraControlsPassword::LockKey, lockOn);

        FakePrompt prompt;
        QStringList problems;
        QStringList titles;
        for (const QString &step : script) {
            prompt.dialogs.enqueue(answer(step, &problems));
            // "cancel" does not name its dialog, so it is taken to answer a login.
            titles << (step.startsWith(QLatin1String("new:")) ? NewTitle : LoginTitle);
        }

        g_log.clear();
        // The handler is in place for this one call and restored before any check, so the log
        // holds just what mayOpen wrote and test output goes its usual way.
        const QtMessageHandler previous = qInstallMessageHandler(recordLog);
        const bool opens = CameraControlsLock::mayOpen();
        qInstallMessageHandler(previous);

        QTEST(opens, "opens");
        QCOMPARE(problems, QStringList());
        QVERIFY2(prompt.dialogs.isEmpty(), "every scripted dialog was shown");
        QCOMPARE(prompt.dialogTitles, titles);
        QStringList texts;
        for (const auto &m : prompt.messages) {
            texts << m.text;
            QVERIFY(m.title.isEmpty());
        }
        QTEST(texts, "messages");
        // The word after the colon is the one tried against the stored hash: "hash:Blue42" tries
        // Blue42. "none" gives an empty word, which is not used when the key is absent.
        QCOMPARE(describeStored(after.section(QLatin1Char(':'), 1)), after);

        // Nothing typed reaches the log or the settings file in clear.
        const QByteArray file = [] {
            QFile f(SettingsFile::pathFor(QStringLiteral("Brelvanta")));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        // With the lock on, one log entry naming this call is expected whatever the outcome; with
        // it off, none.
        QCOMPARE(g_log.filter(QStringLiteral("CameraControls::setPassword")).size(), lockOn ? 1 : 0);
        for (const QString &step : script) {
            for (const QString &typed : step.section(QLatin1Char(':'), 1).split(QLatin1Char('|'))) {
                // An empty text is contained in every string, so an empty entry or a "cancel" step
                // would fail the two searches below.
                if (typed.isEmpty())
                    continue;
                QVERIFY2(g_log.filter(typed).isEmpty(), qPrintable(typed));
                // Where a row keeps a password in clear, the file may rightly contain the typed
                // word: the wrong entry Blue4 is part of the kept Blue42. The test looks at the
                // value afterwards, so a clear password that was converted to a hash must be gone
                // from the file.
                if (!master.startsWith(QLatin1String("plain:")) && !after.startsWith(QLatin1String("plain:")))
                    QVERIFY2(!file.contains(typed.toUtf8()), qPrintable(typed));
            }
        }
        QCOMPARE(SettingsFile().value(CameraControlsPassword::LockKey).toBool(), lockOn);
    }

    void lockIsOnOnlyWithAPassword()
    {
        TestEnvironment env;
        CameraControlsPassword::setLockOn(true);
        QVERIFY(!CameraControlsPassword::lockOn());
        // The request is recorded in the settings even though the lock does not count as on.
        QVERIFY(SettingsFile().contains(CameraControlsPassword::LockKey));
        QVERIFY(CameraControlsPassword::store(QStringLiteral("Blue42")));
        // The lock is requested again after storing, so the test does not depend on what became of
        // the first request.
        CameraControlsPassword::setLockOn(true);
        QVERIFY(CameraControlsPassword::lockOn());
        CameraControlsPassword::setLockOn(false);
        QVERIFY(!CameraControlsPassword::lockOn());
    }

    void storeRefusesWhatTheFormRefuses_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("stored");
        QTest::newRow("plain word") << "Blue42" << true;
        // A tab is accepted, so the refusal concerns the space character and not white space in
        // general.
        QTest::newRow("tab inside") << "Blue\t42" << true;
        QTest::newRow("space inside") << "Blue 42" << false;
        QTest::newRow("empty") << "" << false;
    }

    void storeRefusesWhatTheFormRefuses()
    {
        QFETCH(QString, password);
        TestEnvironment env;
        QTEST(CameraControlsPassword::store(password), "stored");
        // Passing the same text twice rules out a mismatch, so the form's rule and the storing
        // rule are compared on the password alone.
        QCOMPARE(CameraControlsPassword::isSet(), CameraControlsPassword::refusal(password, password)
                                                      == CameraControlsPassword::Refusal::None);
        if (CameraControlsPassword::isSet())
            QVERIFY(CameraControlsPassword::verify(password));
    }

    void newPasswordForm()
    {
        QDialog dialog;
        Ui::ControlPassword form;
        form.setupUi(&dialog);
        QCOMPARE(dialog.objectName(), QStringLiteral("ControlPassword"));
        QCOMPARE(dialog.windowTitle(), NewTitle);
        // Equal minimum and maximum sizes fix the dialog at 424 x 177, so wider buttons have to
        // fit inside it.
        QCOMPARE(dialog.minimumSize(), QSize(424, 177));
        QCOMPARE(dialog.maximumSize(), QSize(424, 177));
        QCOMPARE(form.groupBox->title(), QStringLiteral("Password"));
        QCOMPARE(form.label->text(), QStringLiteral("Set Camera Controls Password:"));
        QCOMPARE(form.label_2->text(), QStringLiteral("Password:"));
        QCOMPARE(form.label_3->text(), QStringLiteral("Retype Password:"));
        QCOMPARE(form.ok->text(), QStringLiteral("Set"));
        QCOMPARE(form.cancel->text(), QStringLiteral("Cancel"));
        QCOMPARE(form.ok->parentWidget(), &dialog);
        for (QLineEdit *field : {form.lineEdit, form.lineEdit_2}) {
            QCOMPARE(field->echoMode(), QLineEdit::Password);
            QVERIFY(field->text().isEmpty());
        }
        // The buttons are at least 90 x 25 and widen for a longer translation.
        form.cancel->setText(QStringLiteral("Abbrechen und schlie\u00dfen"));
        dialog.show();
        // The layout gives the buttons their final sizes when the dialog is shown; measured
        // earlier, the widths would not reflect the longer text.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (QPushButton *button : {form.ok, form.cancel}) {
            QCOMPARE(button->minimumSize(), QSize(90, 25));
            QCOMPARE(button->height(), 25);
            QVERIFY(button->width() >= 90);
            QVERIFY(button->width() >= button->fontMetrics().horizontalAdvance(button->text()));
        }
    }

    void returnInEitherFieldSets_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("first") << "lineEdit";
        QTest::newRow("second") << "lineEdit_2";
    }

    void returnInEitherFieldSets()
    {
        QFETCH(QString, field);
        QDialog dialog;
        Ui::ControlPassword form;
        form.setupUi(&dialog);
        // The buttons are wired directly to the dialog's outcome, so no password rule is applied
        // and filling one field is enough.
        QObject::connect(form.ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        QObject::connect(form.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QLineEdit *edit = dialog.findChild<QLineEdit *>(field);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("Blue42"));
        // A line edit lets Return travel on to the dialog, which clicks its default button. That
        // has to be ok: the result starts as Rejected, and cancel would leave it so.
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    }
};

// The forms are widgets and need a full application object, which this macro creates.
QTEST_MAIN(TestCameraControlsLock)
#include "tst_cameracontrolslock.moc"
