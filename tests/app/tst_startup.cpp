/*
 * Runs the start-up functions inside one test process and checks what they leave behind in
 * settings files, lock files, installed translators and dialogs. Each test builds its own
 * TestEnvironment, writes the settings it starts from in an inner scope so that they are on disk,
 * and then calls the function under test. Where a dialog or message could appear, a FakePrompt
 * answers it or records it. Translators, the launcher instance and the working folder belong to
 * the whole process, so they have to be put back before the next case runs.
 */
#include "FakePrompt.h"
#include "TestEnvironment.h"

#include "app/StartUp.h"
#include "platform/RestartLauncher.h"
#include "platform/SettingsFile.h"
#include "platform/SettingsFileCheck.h"
#include "platform/SingleInstanceLock.h"
#include "platform/TranslatorLoader.h"
#include "widgets/BrelvantaCustom.h"

#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <memory>

#include <sys/stat.h>

namespace {

// Checks the lock at the moment of the launch itself. After restartIfAsked has returned, it could
// no longer be told whether the release came before the launch or after it.
struct RecordingLauncher : RestartLauncher
{
    QString program;
    QStringList arguments;
    // Starts as false, so a restart that never reaches launch() also fails the check.
    bool lockWasFree = false;
    // Has to be set before the launch, to the folder of the lock under test; otherwise the probe
    // would try a different lock file and find it free.
    QString lockFolder;
    bool launch(const QString &p, const QStringList &a) override
    {
        program = p;
        arguments = a;
        SingleInstanceLock other(QStringLiteral("BRELVANTAOverlay_IS_RUNNING"), lockFolder);
        lockWasFree = other.tryLock();
        return true;
    }
};

// Finds the translators through their parent, so it reaches only those owned by the application
// object. The list is a copy, which makes deleting its objects while looping over it harmless.
void removeInstalledTranslators()
{
    const auto translators = qApp->findChildren<QTranslator *>();
    for (QTranslator *t : translators) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

// Builds a dialog answer that checks one radio button and accepts. The index is captured by value
// because the callback runs after this function has returned. Positions follow the order of
// findChildren; -1 leaves the dialog's own preselection as it is.
std::function<int(QDialog &)> chooseRadio(int index)
{
    return [index](QDialog &dialog) {
        const auto radios = dialog.findChildren<QRadioButton *>();
        if (index >= 0)
            radios.at(index)->setChecked(true);
        return int(QDialog::Accepted);
    };
}

} // namespace

class TestStartUp : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and after each data row, so the French
    // translators of one row are gone when the Spanish row installs its own.
    void cleanup() { removeInstalledTranslators(); }

    // The result is the stored index plus one, which keeps 0 free for an abandoned start: French
    // is stored as 1 and gives 2, Spanish is stored as 6 and gives 7. The translator count is 2
    // where a language has both the program's texts and Qt's own.
    void storedLanguage_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("expectedResult");
        QTest::addColumn<int>("expectedTranslators");
        // English: the plural forms of its own texts.
        QTest::newRow("English") << QVariant(0) << 1 << 1;
        QTest::newRow("French") << QVariant(1) << 2 << 2;
        QTest::newRow("Spanish") << QVariant(6) << 7 << 2;
    }

    // Writing what the file already holds leaves the file alone: a rewrite
    // is flushed to disk, and the start sets several keys it has set before.
    void unchangedValueLeavesTheFileAlone_data()
    {
        // An invalid seed means that the key is not written beforehand, as in the "missing key"
        // row.
        QTest::addColumn<QVariant>("seed");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("rewritten");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("same bool") << QVariant(true) << QVariant(true) << false << "true";
        QTest::newRow("other bool") << QVariant(false) << QVariant(true) << true << "true";
        QTest::newRow("same int") << QVariant(3) << QVariant(3) << false << "3";
        QTest::newRow("same double") << QVariant(0.5) << QVariant(0.5) << false << "0.5";
        // The comparison is made on the text that would be stored. The double 1.0 is written as
        // "1", which differs from "1.0", so the file is rewritten although the numbers are equal.
        QTest::newRow("same number, other text") << QVariant("1.0") << QVariant(1.0) << true << "1";
        QTest::newRow("same folder") << QVariant("/a/b c/") << QVariant("/a/b c/") << false << "/a/b c/";
        // The reverse case: the types differ, but the integer 3 is stored as the same text "3", so
        // nothing is written.
        QTest::newRow("text of a number") << QVariant("3") << QVariant(3) << false << "3";
        // Colours are compared by name: 10, 20, 30 is #0a141e, and the next row's 10, 20, 31 is
        // #0a141f, the smallest possible difference in one channel.
        QTest::newRow("same colour") << QVariant(QColor(10, 20, 30)) << QVariant(QColor(10, 20, 30)) << false
                                     << QColor(10, 20, 30).name();
        QTest::newRow("other colour") << QVariant(QColor(10, 20, 30)) << QVariant(QColor(10, 20, 31)) << true
                                      << QColor(10, 20, 31).name();
        QTest::newRow("missing key") << QVariant() << QVariant(7) << true << "7";
    }

    // Tells a rewrite by the file's inode number. QSettings saves an ini file by renaming a new
    // temporary file over the old one, and as both exist at that moment their numbers differ. An
    // untouched file keeps its number.
    void unchangedValueLeavesTheFileAlone()
    {
        QFETCH(QVariant, seed);
        QFETCH(QVariant, value);
        QFETCH(bool, rewritten);
        QFETCH(QString, readBack);
        TestEnvironment env;
        const QString path = env.settingsPath();
        {
            // Seeds through a plain QSettings, so the behaviour under test has no part in the
            // preparation. Its destructor writes the file, which is why the scope closes before
            // the inode is read.
            QSettings plain(path, QSettings::IniFormat);
            // Makes sure the file exists even in the row without a seed; without it there would be
            // no inode to compare with.
            plain.setValue(QStringLiteral("Other/Key"), 1);
            if (seed.isValid())
                plain.setValue(QStringLiteral("Group/Key"), seed);
        }
        const auto fileId = [&path] {
            struct stat info {};
            return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? qint64(info.st_ino) : -1;
        };
        const qint64 before = fileId();
        QVERIFY(before > 0);

        {
            SettingsFile settings;
            settings.setValue(QStringLiteral("Group/Key"), value);
            // Forces any pending write now, so that status() reports on it and the inode read
            // below is the final one.
            settings.sync();
            QCOMPARE(settings.status(), QSettings::NoError);
        }

        QCOMPARE(fileId() != before, rewritten);
        const QVariant stored = QSettings(path, QSettings::IniFormat).value(QStringLiteral("Group/Key"));
        // A colour comes back from the ini file as a QColor, while the other values come back as
        // text, hence the two ways to compare.
        QCOMPARE(stored.userType() == QMetaType::QColor ? stored.value<QColor>().name() : stored.toString(), readBack);
    }

    // A damaged language is no first run: the file's other settings stay,
    // the program starts in English without the language dialog, says so,
    // and keeps the file as it was. A file of settings that lost its
    // language line altogether starts so too.
    void damagedLanguageStartsInEnglish_data()
    {
        QTest::addColumn<QVariant>("stored");
        // The first index past the end: 6 is still accepted in the rows of storedLanguage.
        QTest::newRow("past the list") << QVariant(7);
        QTest::newRow("-1") << QVariant(-1);
        QTest::newRow("largest int") << QVariant(2147483647);
        QTest::newRow("not a number") << QVariant(QStringLiteral("deutsch"));
        // An invalid value leaves the language key out, so the file holds only the magnification
        // name.
        QTest::newRow("no language line") << QVariant();
    }

    // The magnification name is the sign that the file is not a first run. It has to survive both
    // in the repaired file and in the copy kept of the damaged one.
    void damagedLanguageStartsInEnglish()
    {
        QFETCH(QVariant, stored);
        TestEnvironment env;
        FakePrompt prompt;
        {
            SettingsFile s;
            if (stored.isValid())
                s.setValue("Language/Select Language", stored);
            s.setValue("MagNames/0", "x10");
        }
        // Empties the list of repairs, so that the single entry counted below can only come from
        // this row.
        SettingsFileCheck::takeRepairs();
        // Both warnings have to be announced before the call that logs them; the test also fails
        // if one of them does not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be used"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kept as it was"));

        QCOMPARE(readLanguageSetting(), 1);
        QVERIFY(prompt.dialogTitles.isEmpty());
        SettingsFile s;
        QCOMPARE(s.value("Language/Select Language").toInt(), 0);
        QCOMPARE(s.value("MagNames/0").toString(), QStringLiteral("x10"));
        const QList<SettingsFileCheck::Repair> told = SettingsFileCheck::takeRepairs();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().keys, QStringList{"Language/Select Language"});
        const QSettings copy(told.first().copy, QSettings::IniFormat);
        // In the row without a language line both sides are empty strings, so the same comparison
        // holds there too.
        QCOMPARE(copy.value("Language/Select Language").toString(), stored.toString());
        QCOMPARE(copy.value("MagNames/0").toString(), QStringLiteral("x10"));
    }

    // One entry is listed while the count claims 2147483647. The migration has to rename that
    // entry, its folder key and its folder path, and then stop at the first index that has no
    // entry.
    void damagedDatabaseCountStopsAtTheListedEntries()
    {
        // A count of 2147483647 once meant hours of looping before the window showed.
        TestEnvironment env;
        {
            SettingsFile s;
            s.setValue("CapillaroscopyDatabases/DatabaseCount", 2147483647);
            s.setValue("CapillaroscopyDatabases/DatabaseList/0", "TavrixData");
            s.setValue("CapillaroscopyDatabases/databaseDir/TavrixData", "/data/TavrixDatabase/");
        }
        migrateCapillaroscopySettings();
        SettingsFile s;
        QCOMPARE(s.value("CapillaroscopyDatabases/DatabaseList/0").toString(), QStringLiteral("BrelvantaData"));
        QCOMPARE(s.value("CapillaroscopyDatabases/databaseDir/BrelvantaData").toString(),
                 QStringLiteral("/data/BrelvantaDatabase/"));
        // Only key 0 may exist afterwards; more keys would mean that the loop had written entries
        // for indexes that were never listed.
        s.beginGroup("CapillaroscopyDatabases/DatabaseList");
        QCOMPARE(s.childKeys(), QStringList{"0"});
    }

    void storedLanguage()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, expectedResult);
        QFETCH(int, expectedTranslators);
        TestEnvironment env;
        FakePrompt prompt;
        { SettingsFile s; s.setValue("Language/Select Language", stored); }
        // A legacy file is never consulted when the main file has the language.
        { std::unique_ptr<SettingsFile> legacy(SettingsFile::openLegacy()); legacy->setValue("Language/Select Language", 3); }

        // The legacy file holds 3, which would give 4. No row expects 4, so reading the wrong file
        // cannot pass unnoticed.
        const int result = readLanguageSetting();
        QCOMPARE(result, expectedResult);
        QVERIFY(prompt.dialogTitles.isEmpty());
        // Proves that the legacy file really was on disk; otherwise ignoring it would show
        // nothing.
        QVERIFY(QFile::exists(env.root() + "/config/user/Brelvanta/Tavrix.ini"));
        // installTranslators takes the index from zero, so the one added by readLanguageSetting is
        // taken off again.
        if (result > 0)
            QCOMPARE(installTranslators(result - 1), expectedTranslators);
    }

    void translatorsComeFromTheProgramFolder()
    {
        // A translation lying in the working folder must not be picked up.
        TestEnvironment env;
        QTemporaryDir cwd;
        const QString old = QDir::currentPath();
        QDir::setCurrent(cwd.path());
        // Carries the same file name as the real French translation, so a lookup relative to the
        // working folder would find this one first.
        QFile fake(cwd.path() + "/brelvanta_fr.qm");
        QVERIFY(fake.open(QIODevice::WriteOnly));
        fake.write("not a translation");
        fake.close();
        QCOMPARE(installTranslators(1), 2);
        QDir::setCurrent(old);
        QStringList loaded;
        for (QTranslator *t : qApp->findChildren<QTranslator *>())
            loaded << QFileInfo(t->filePath()).absoluteFilePath();
        // The count alone does not say where the files came from, so the full paths are compared;
        // the translated menu text below then shows that the translation is in use.
        QVERIFY(loaded.contains(QFileInfo(TranslatorLoader::programTranslationsFolder() + "/brelvanta_fr.qm").absoluteFilePath()));
        QVERIFY(loaded.contains(QFileInfo(TranslatorLoader::qtTranslationsFolder() + "/qt_fr.qm").absoluteFilePath()));
        QCOMPARE(QCoreApplication::translate("MainWindowCameraControls", "File"), QStringLiteral("Fichier"));
    }

    void firstRun_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("expectedResult");
        // With choice -1 no button is touched, so accepting stores the preselected first entry:
        // index 0, result 1.
        QTest::newRow("Next untouched stores English") << -1 << true << 1;
        QTest::newRow("Deutsch") << 2 << true << 3;
        // The choice of 4 is never applied, because the dialog is rejected before a button is
        // checked.
        QTest::newRow("cancel abandons") << 4 << false << 0;
    }

    void firstRun()
    {
        QFETCH(int, choice);
        QFETCH(bool, accept);
        QFETCH(int, expectedResult);
        TestEnvironment env;
        FakePrompt prompt;
        QStringList shown;
        bool firstChecked = false;
        // Queued before the call, since readLanguageSetting runs the dialog and returns only when
        // it is answered. The callback may capture locals by reference because it runs while this
        // function is still active.
        prompt.dialogs.enqueue([&](QDialog &dialog) {
            const auto radios = dialog.findChildren<QRadioButton *>();
            for (auto *r : radios)
                shown << r->text();
            // value(0) gives null for an empty list, so at(0) is reached only if there is at least
            // one button.
            firstChecked = radios.value(0) && radios.at(0)->isChecked();
            if (!accept)
                return int(QDialog::Rejected);
            return chooseRadio(choice)(dialog);
        });

        QCOMPARE(readLanguageSetting(), expectedResult);
        QCOMPARE(shown, BrelvantaCustom::languageList());
        QVERIFY(firstChecked);
        SettingsFile s;
        if (accept)
            QCOMPARE(s.value("Language/Select Language").toInt(), expectedResult - 1);
        else
            QVERIFY(!s.contains("Language/Select Language"));
    }

    // Starts with no main file and a legacy file under the old names. The take-over has to rename
    // the folder and the database file on disk and also each setting that refers to them, or the
    // settings would point to folders that no longer exist.
    void legacyMigration()
    {
        TestEnvironment env;
        FakePrompt prompt;
        const QString docs = env.home() + "/Documents";
        QVERIFY(QDir(docs).mkpath("TavrixDatabase"));
        QFile db(docs + "/TavrixDatabase/TavrixData.dbb2");
        QVERIFY(db.open(QIODevice::WriteOnly));
        db.write("records");
        db.close();
        const QString oldFolder = docs + "/TavrixDatabase/";
        {
            std::unique_ptr<SettingsFile> legacy(SettingsFile::openLegacy());
            legacy->setValue("Language/Select Language", 5);
            // Names a folder that is gone: the Documents folder's one is renamed.
            legacy->setValue("Capillaroscopy/databaseDir", env.root() + "/missing/TavrixDatabase/");
            legacy->setValue("CapillaroscopyDatabases/DatabaseCount", 2);
            legacy->setValue("CapillaroscopyDatabases/DatabaseList/0", "TavrixData");
            legacy->setValue("CapillaroscopyDatabases/DatabaseList/1", "Clinic");
            legacy->setValue("CapillaroscopyDatabases/databaseDir/TavrixData", oldFolder);
            // The old name occurs twice in this path and both are replaced, while the entry's own
            // name, Clinic, does not contain it and stays.
            legacy->setValue("CapillaroscopyDatabases/databaseDir/Clinic", env.root() + "/Clinic/TavrixDatabase/TavrixDatabase");
            legacy->setValue("CapillaroscopyDatabases/currentDatabase", "TavrixData");
            legacy->setValue("databaseDir", oldFolder);
            legacy->setValue("Keep/me", "yes");
        }

        QCOMPARE(readLanguageSetting(), 6);
        QVERIFY(prompt.dialogTitles.isEmpty());
        // The file is renamed along with its folder, and the old folder must be gone, so this is a
        // move and not a copy.
        QVERIFY(QFile::exists(docs + "/BrelvantaDatabase/BrelvantaData.dbb2"));
        QVERIFY(!QDir(docs + "/TavrixDatabase").exists());

        SettingsFile s;
        QCOMPARE(s.value("Language/Select Language").toInt(), 5);
        QCOMPARE(s.value("Keep/me").toString(), QStringLiteral("yes"));
        QCOMPARE(s.value("CapillaroscopyDatabases/DatabaseList/0").toString(), QStringLiteral("BrelvantaData"));
        // The database name is part of this key, so the renamed entry needs a new key and the old
        // one has to be removed.
        QVERIFY(!s.contains("CapillaroscopyDatabases/databaseDir/TavrixData"));
        QCOMPARE(s.value("CapillaroscopyDatabases/databaseDir/BrelvantaData").toString(), docs + "/BrelvantaDatabase/");
        QCOMPARE(s.value("CapillaroscopyDatabases/databaseDir/Clinic").toString(),
                 env.root() + "/Clinic/BrelvantaDatabase/BrelvantaDatabase");
        QCOMPARE(s.value("CapillaroscopyDatabases/currentDatabase").toString(), QStringLiteral("BrelvantaData"));
        QCOMPARE(s.value("databaseDir").toString(), docs + "/BrelvantaDatabase/");
        QCOMPARE(s.value("CapillaroscopyDatabases/selectedIndex").toInt(), 0);

        // The take-over happens once: the next start reads the main file.
        QCOMPARE(readLanguageSetting(), 6);
    }

    // The two files are merged key by key. Unit Type is in both and keeps the main file's 1 over
    // the legacy 0; the language and the item thickness are only in the legacy file and are taken
    // from there. Language 2 gives the result 3.
    void legacyMigrationWhenMainFileExists()
    {
        // A main file without a language (written by an earlier start that was
        // cancelled) must not make the take-over repeat at every start.
        TestEnvironment env;
        FakePrompt prompt;
        { SettingsFile s; s.setValue("Unit Type", 1); }
        {
            std::unique_ptr<SettingsFile> legacy(SettingsFile::openLegacy());
            legacy->setValue("Language/Select Language", 2);
            legacy->setValue("Unit Type", 0);
            legacy->setValue("Font&Color/Item Thickness", 3.0);
        }
        QCOMPARE(readLanguageSetting(), 3);
        SettingsFile s;
        QCOMPARE(s.value("Language/Select Language").toInt(), 2);
        QCOMPARE(s.value("Unit Type").toInt(), 1);
        QCOMPARE(s.value("Font&Color/Item Thickness").toDouble(), 3.0);
    }

    void restartReleasesTheLockBeforeLaunching()
    {
        TestEnvironment env;
        RecordingLauncher launcher;
        launcher.lockFolder = env.root() + "/runtime";
        RestartLauncher::setInstance(&launcher);
        SingleInstanceLock lock(QStringLiteral("BRELVANTAOverlay_IS_RUNNING"), launcher.lockFolder);
        QVERIFY(lock.tryLock());

        // An ordinary exit code must change nothing: no launch, and the lock stays held.
        QVERIFY(!restartIfAsked(0, lock));
        QVERIFY(launcher.program.isEmpty());
        QVERIFY(lock.isLocked());

        QVERIFY(restartIfAsked(RestartExitCode, lock));
        // The launcher is a local object, so the pointer to it must be withdrawn before the
        // function ends.
        RestartLauncher::setInstance(nullptr);
        QCOMPARE(launcher.program, QCoreApplication::applicationFilePath());
        // The first argument is the program's own name, which is passed separately, so only the
        // rest is expected here.
        QCOMPARE(launcher.arguments, QCoreApplication::arguments().mid(1));
        QVERIFY(launcher.lockWasFree);
    }

    // Past the quiet wait for an earlier copy still ending, the notice says
    // the program is still closing: it goes by itself once that copy has let
    // the lock go, and the start goes on; Cancel, or a copy that runs taking
    // the lock meanwhile, ends the start.
    void noticeWhileAnEarlierCopyEnds_data()
    {
        QTest::addColumn<QString>("then");
        QTest::addColumn<bool>("started");
        QTest::newRow("the earlier copy lets the lock go") << "let go" << true;
        QTest::newRow("Cancel") << "Cancel" << false;
        QTest::newRow("another copy takes the lock and runs") << "taken" << false;
    }

    // Three locks on the same file play three copies: "earlier" is ending, "other" may step in,
    // and "lock" belongs to the start under test. The wait blocks in the notice's event loop, so a
    // timer plays the user and the other copies from inside that loop.
    void noticeWhileAnEarlierCopyEnds()
    {
        QFETCH(QString, then);
        QFETCH(bool, started);
        TestEnvironment env;
        const QString folder = env.root() + "/runtime";
        SingleInstanceLock earlier(QStringLiteral("BRELVANTAOverlay_IS_RUNNING"), folder);
        SingleInstanceLock other(QStringLiteral("BRELVANTAOverlay_IS_RUNNING"), folder);
        SingleInstanceLock lock(QStringLiteral("BRELVANTAOverlay_IS_RUNNING"), folder);
        QVERIFY(earlier.tryLock());
        earlier.markEnding();
        QVERIFY(!lock.tryLock());

        QString noticeText;
        QTimer user;
        connect(&user, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // The timer fires every 20 ms, but it acts only once the notice is visible, and only
            // the first time: a noticeText that is no longer empty marks the step as done.
            if (!box || !box->isVisible() || !noticeText.isEmpty())
                return;
            noticeText = box->text();
            if (then == QLatin1String("Cancel")) {
                QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
                return;
            }
            // Release and take-over happen within one timer call, so the notice's event loop gets
            // no turn between them in which the waiting start could take the lock itself.
            earlier.release();
            if (then == QLatin1String("taken"))
                QVERIFY(other.tryLock());
        });
        user.start(20);
        // Inside the event loop: a quit an earlier case asked for would end the notice's loop at once.
        bool waited = !started;
        QTimer::singleShot(0, qApp, [&] {
            waited = waitForEndingCopy(lock);
            QCoreApplication::exit(0);
        });
        QCOMPARE(qApp->exec(), 0);
        QCOMPARE(waited, started);
        QCOMPARE(noticeText, QStringLiteral("Brelvanta is still closing.\nIt starts as soon as it has closed."));
        // A successful wait must leave this start holding the lock, not merely report that the
        // lock is free.
        QCOMPARE(lock.isLocked(), started);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // When the launch fails, restartIfAsked has to return false and show exactly one critical
    // message, since the user would otherwise see the program close and not come back.
    void failedRestartIsReported()
    {
        TestEnvironment env;
        FakePrompt prompt;
        struct FailingLauncher : RestartLauncher
        {
            bool launch(const QString &, const QStringList &) override { return false; }
        } launcher;
        RestartLauncher::setInstance(&launcher);
        SingleInstanceLock lock(QStringLiteral("BRELVANTAOverlay_IS_RUNNING"), env.root() + "/runtime");
        QVERIFY(lock.tryLock());
        const bool restarted = restartIfAsked(RestartExitCode, lock);
        // Withdrawn before the checks, because a failing check returns at once and would leave the
        // pointer aimed at a destroyed local object.
        RestartLauncher::setInstance(nullptr);
        QVERIFY(!restarted);
        QCOMPARE(prompt.messages.size(), 1);
        QCOMPARE(prompt.messages.first().icon, QMessageBox::Critical);
        QVERIFY(prompt.messages.first().text.contains("could not be started again"));
    }
};

// Supplies the main function and the application object that the dialogs, translators and timers
// above depend on. The moc file is included after it because the Q_OBJECT class is defined in a
// source file and not in a header.
QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
