/*
 * Starts the program's main window on a simulated camera and compares its calibration and
 * magnification texts with what the stored magnifications, an opened picture or a menu choice
 * should give. For every test row, init() makes a fresh environment, prompt and camera. The test
 * then writes the settings, and only after that does ProgramStart::startLive() fill m_window,
 * since the window has to find those settings at its start. Dialog answers are queued in the
 * prompt beforehand, and messages are read from it afterwards. Two tests install a translator
 * first and build their expected texts through it; the last one runs without a translator and
 * expects English.
 */
#include "FakePrompt.h"
#include "ProgramStart.h"
#include "SimulatedCaptureScope.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "capture/BrelvantaLiveScene.h"
#include "capture/BrelvantaVideoView.h"
#include "platform/SettingsFile.h"
#include "platform/TranslatorLoader.h"
#include "scene/PictureSideFile.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QTranslator>
#include <memory>

namespace {

// Looks the text up in the translators installed at the time of the call and returns the source
// text when none has it. Expected texts must therefore be built after installTranslator().
QString translated(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

// What the status bar shows for a calibration in the language in force.
QString calibrationText(const QString &value, const char *unit)
{
    // Label and unit are looked up separately, in two contexts, and the number stays as given:
    // without a translator, "0.001000" and "mm" give "Calibrated Pixel Size: 0.001000 mm".
    return translated("BrelvantaMainWindow", "Calibrated Pixel Size: ") + value + QLatin1Char(' ')
           + translated("BrelvantaMeasurementsSegment", unit);
}

} // namespace

// The status bar's calibration and magnification texts as a user of each
// language reads them, however the calibration came; and what the window
// says of a stored calibration it cannot use.
class TestCalibrationLabels : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<SimulatedCaptureScope> m_devices;
    // Empty until ProgramStart::startLive() fills it. Declared last, it would also be destroyed
    // before the members above.
    std::unique_ptr<MainWindowCameraControls> m_window;

    // Writes name, calibration and unit under the same number, counted from 0. The calibration is
    // a QVariant so that a test can store text or an unusable number as well. The current
    // magnification counts menu entries instead: seven fixed ones, 0 to 6, come first, so stored
    // entry 0 is menu entry 7 and stored entry 1 is 8.
    static void storeEntries(const QList<std::tuple<QString, QVariant, QString>> &entries, int current)
    {
        SettingsFile settings;
        for (int i = 0; i < entries.size(); ++i) {
            settings.setValue(QStringLiteral("MagNames/%1").arg(i), std::get<0>(entries.at(i)));
            settings.setValue(QStringLiteral("Calibrations/%1").arg(i), std::get<1>(entries.at(i)));
            settings.setValue(QStringLiteral("Units/%1").arg(i), std::get<2>(entries.at(i)));
        }
        settings.setValue(QStringLiteral("Brelvanta/Current Mag"), current);
        // Written out now, before the window is started and reads them.
        settings.sync();
    }

    // Opens a picture as the user does, with Ctrl+O and the file dialog.
    bool openPicture(const QString &path)
    {
        // The answer has to be waiting before the key press opens the file dialog.
        m_prompt->files.enqueue(path);
        // Typed in the main window, active again once a menu closed over it.
        m_window->activateWindow();
        // Bounds for a busy machine: the read goes on beside the window.
        if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == m_window.get(); }, 30000))
            return false;
        QTest::keyClick(m_window.get(), Qt::Key_O, Qt::ControlModifier);
        // Opening is finished once the window names this path as its current picture; false after
        // 30 seconds without it.
        return QTest::qWaitFor([this, path] { return m_window->currentPicturePath == path; }, 30000);
    }

private slots:
    void initTestCase() { initBrelvantaResources(); }

    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_prompt = std::make_unique<FakePrompt>();
        m_devices = std::make_unique<SimulatedCaptureScope>(QStringLiteral("Scope=1920x1080"), QString());
    }

    void cleanup()
    {
        // The window goes first, while the camera and the prompt it was started with still exist;
        // the rest follow in the reverse order of init().
        m_window.reset();
        m_devices.reset();
        m_prompt.reset();
        m_env.reset();
    }

    void calibrationTextInEachLanguage_data()
    {
        // Two languages times five ways make ten rows, with names such as "de, stored entry".
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("how");
        // German read "Uncalibrated", Russian "mm".
        for (const char *language : {"de", "ru"})
            for (const char *how : {"stored entry", "entry chosen", "picture opened", "picture with a side file",
                                    "uncalibrated chosen"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(language), QLatin1String(how))))
                    << QString::fromLatin1(language) << QString::fromLatin1(how);
    }

    // Every way a calibration comes into force shows it in the user's
    // language, the unit too.
    void calibrationTextInEachLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, how);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("brelvanta_") + language, TranslatorLoader::programTranslationsFolder()));
        QCoreApplication::installTranslator(&translator);
        // A failing QVERIFY or QCOMPARE returns from the function at once. The guard removes the
        // translator on that path too, so the next row doesn't start in this row's language.
        const auto remove = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        // Current entry 8 is "High", the second one stored.
        storeEntries({{QStringLiteral("Low"), 0.004, QStringLiteral("mm")},
                      {QStringLiteral("High"), 0.001, QStringLiteral("mm")}},
                     8);
        QVERIFY(ProgramStart::startLive(m_window));
        // These two values are what the "stored entry" row expects, as it has no branch below. The
        // label shows six decimals, and at a frame width of 1920 the stored 0.001 appears
        // unscaled.
        QString expected = calibrationText(QStringLiteral("0.001000"), "mm");
        QString magnification = QStringLiteral("High");

        const QString folder = m_window->currentFolder;
        if (how == "entry chosen") {
            // Menu entry 7 is the first stored one, "Low".
            m_window->magnificationGroup->actions().at(7)->trigger();
            expected = calibrationText(QStringLiteral("0.004000"), "mm");
            magnification = QStringLiteral("Low");
        } else if (how == "picture opened") {
            QImage picture(64, 48, QImage::Format_RGB32);
            picture.fill(Qt::gray);
            picture.setText(QStringLiteral("SaveFlag"), QStringLiteral("1"));
            // 0.0025 is neither the 0.004 stored for "Low" nor the 0.001 in force, so the label
            // can show it only if the calibration was taken from the picture.
            picture.setText(QStringLiteral("Calibration"), QStringLiteral("0.0025"));
            picture.setText(QStringLiteral("Unit"), QStringLiteral("mm"));
            picture.setText(QStringLiteral("Magnification"), QStringLiteral("Low"));
            const QString path = folder + QStringLiteral("/keys.png");
            QVERIFY(picture.save(path));
            QVERIFY(openPicture(path));
            expected = calibrationText(QStringLiteral("0.002500"), "mm");
            magnification = QStringLiteral("Low");
        } else if (how == "picture with a side file") {
            // No text keys are set in this picture, which leaves the side file as the source of
            // 0.0025.
            QImage picture(64, 48, QImage::Format_RGB32);
            picture.fill(Qt::gray);
            const QString path = folder + QStringLiteral("/side.png");
            QVERIFY(picture.save(path));
            QFile side(PictureSideFile::pathFor(path));
            QVERIFY(side.open(QIODevice::WriteOnly));
            side.write("Device:\tScope\nFormat:\t1920x1080\nMagnification:\tLow\nCalibration:\t0.0025\n"
                       "Magnification:\tLow\nPixel size:\t0.0025\tmm\n\n");
            // Closing writes out the buffered text, so the window reads a complete side file.
            side.close();
            QVERIFY(openPicture(path));
            expected = calibrationText(QStringLiteral("0.002500"), "mm");
            magnification = QStringLiteral("Low");
        } else if (how == "uncalibrated chosen") {
            m_window->magnificationGroup->actions().at(0)->trigger();
            // Looked up as one whole text, not put together from label, value and unit like the
            // others.
            expected = translated("BrelvantaMainWindow", "Calibrated Pixel Size: Uncalibrated");
            magnification = translated("BrelvantaMainWindow", "Uncalibrated");
            // With a missing translation both sides of the comparisons would be the same English
            // text and would agree; this makes such a row fail.
            QVERIFY(magnification != QLatin1String("Uncalibrated"));
            // The caption over the live picture reads the same.
            QCOMPARE(m_window->liveScene->magnificationCaption(), magnification);
        }
        QCOMPARE(m_window->calibrationLabel->text(), expected);
        QVERIFY(m_window->calibrationLabel->isVisible());
        QCOMPARE(m_window->magnificationLabel->text(), translated("BrelvantaMainWindow", "Magnification: ") + magnification);
    }

    void predefinedEntriesInTheUsersLanguage_data()
    {
        // The entry is the position in the menu: 0 is the uncalibrated one, 1 and 6 are predefined
        // ones.
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Uncalibrated") << "Scope" << 0 << "Uncalibrated";
        QTest::newRow("Predefined 300x") << "Vevidad 5MP Cam" << 1 << "Predefined 300x";
        QTest::newRow("Predefined 20x") << "Vevidad 5MP Cam" << 6 << "Predefined 20x";
    }

    // The Magnifications menu names its predefined entries in the user's
    // language, as the status bar does; an entry keeps its stored name, so a
    // picture taken with it says "Uncalibrated" or "Predefined 300x" and
    // reopens on that entry.
    void predefinedEntriesInTheUsersLanguage()
    {
        QFETCH(QString, device);
        QFETCH(int, entry);
        QFETCH(QString, stored);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("brelvanta_de"), TranslatorLoader::programTranslationsFolder()));
        QCoreApplication::installTranslator(&translator);
        const auto remove = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        // Reset first, because a plain assignment would make the new camera while the one from
        // init() still exists.
        m_devices.reset();
        // The predefined entries come with the capillaroscope cameras.
        m_devices = std::make_unique<SimulatedCaptureScope>(device + QStringLiteral("=1920x1080"),
                                                            entry == 0 ? QString() : device);
        // Current entry 7 is "Low", so the entry under test is not yet in force and the click has
        // to change it.
        storeEntries({{QStringLiteral("Low"), 0.004, QStringLiteral("mm")}}, 7);
        QVERIFY(ProgramStart::startLive(m_window));
        const QString shown = translated("BrelvantaMainWindow", qPrintable(stored));
        // The stored and the shown name must differ, or the later check that the picture's keys
        // lack the shown name would mean nothing.
        QVERIFY(shown != stored);
        const QString entryLabels = translated("BrelvantaMainWindow", "Magnification: ") + shown;

        // Through the menu bar, then the entry, with the mouse.
        QMenuBar *bar = m_window->menuBar();
        QMenu *menu = m_window->ui->menuMagnifications;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        QTRY_VERIFY(menu->isVisible());
        QAction *chosen = m_window->magnificationGroup->actions().at(entry);
        QVERIFY(menu->actions().contains(chosen));
        QCOMPARE(chosen->text(), shown);
        // An item without an area would leave the click below with nothing to hit.
        QVERIFY(!menu->actionGeometry(chosen).isEmpty());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        QTRY_VERIFY(!menu->isVisible());
        QVERIFY(chosen->isChecked());
        QCOMPARE(m_window->magnificationLabel->text(), entryLabels);
        // The uncalibrated text is known in full; for the predefined entries only the label before
        // the value is compared.
        if (entry == 0)
            QCOMPARE(m_window->calibrationLabel->text(),
                     translated("BrelvantaMainWindow", "Calibrated Pixel Size: Uncalibrated"));
        else
            QVERIFY2(m_window->calibrationLabel->text().startsWith(
                         translated("BrelvantaMainWindow", "Calibrated Pixel Size: ")),
                     qPrintable(m_window->calibrationLabel->text()));
        // The caption over the live picture reads the same.
        QCOMPARE(m_window->liveScene->magnificationCaption(), shown);

        // A picture captured with F11, as an independent reader finds its keys.
        const QDir folder(m_window->currentFolder);
        // Taken before the capture, so that the new file is found as the one name not in this
        // list.
        const QStringList before = folder.entryList(QDir::Files);
        QTest::keyClick(m_window.get(), Qt::Key_F11);
        // Written beside the window's thread.
        QTRY_VERIFY(m_window->runningSaves().isEmpty());
        QCOMPARE(folder.entryList(QDir::Files).size(), before.size() + 1);
        QString captured;
        for (const QString &name : folder.entryList(QDir::Files))
            if (!before.contains(name))
                captured = folder.filePath(name);
        // Left out where exiftool is not installed. With -a it lists repeated tags too, and -s
        // prints tag names instead of descriptions.
        if (!QStandardPaths::findExecutable(QStringLiteral("exiftool")).isEmpty()) {
            QProcess exiftool;
            exiftool.start(QStringLiteral("exiftool"), {QStringLiteral("-a"), QStringLiteral("-s"), captured});
            QVERIFY(exiftool.waitForFinished(30000));
            const QString keys = QString::fromUtf8(exiftool.readAllStandardOutput());
            // \W* spans the blanks and the colon between tag and value. The stored names hold only
            // letters, digits and blanks, so they can stand in the pattern unescaped.
            QVERIFY2(keys.contains(QRegularExpression(QStringLiteral("Magnification\\W*") + stored)),
                     qPrintable(keys));
            QVERIFY2(!keys.contains(shown), qPrintable(keys));
        }

        // Opened again on another entry, it goes back to the one it was taken with.
        m_window->magnificationGroup->actions().at(7)->trigger();
        // The picture must be what brings the entry back, so it may not be checked already.
        QVERIFY(!chosen->isChecked());
        QVERIFY(openPicture(captured));
        QVERIFY(chosen->isChecked());
        QCOMPARE(m_window->magnificationLabel->text(), entryLabels);
    }

    void refusedStoredCalibrationIsSaid_data()
    {
        // Each row has one fault: a value of zero or below, text that does not read as a number, a
        // value beyond either limit (5e12 above 1e+09, 1e-12 below 1e-09), or a good value with a
        // wrong unit.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("reason");
        QTest::newRow("negative") << QVariant(-0.002) << "mm" << "not above zero";
        QTest::newRow("zero") << QVariant(0.0) << "mm" << "not above zero";
        QTest::newRow("not a number") << QVariant(QStringLiteral("nan")) << "mm" << "not a number";
        QTest::newRow("text") << QVariant(QStringLiteral("0,002")) << "mm" << "not a number";
        QTest::newRow("too large") << QVariant(5e12) << "mm" << "outside the accepted range from 1e-09 to 1e+09";
        QTest::newRow("too small") << QVariant(1e-12) << "µm" << "outside the accepted range from 1e-09 to 1e+09";
        QTest::newRow("no length unit") << QVariant(0.002) << "furlong" << "\"furlong\" is not a length unit";
    }

    // A stored calibration the window cannot use is named with its reason,
    // once, in the window and in the log; its entry is uncalibrated.
    void refusedStoredCalibrationIsSaid()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, unit);
        QFETCH(QString, reason);
        // "Low" is a usable neighbour that must stay out of the message. "Damaged" is stored entry
        // 1, thus menu entry 8, the one in force at the start.
        storeEntries({{QStringLiteral("Low"), 0.004, QStringLiteral("mm")},
                      {QStringLiteral("Damaged"), stored, unit}},
                     8);
        // Set up before the start that logs it; the test fails if no such warning comes. The
        // reason is escaped because the "+" in "1e+09" would otherwise mean "one or more e" and
        // the pattern would miss the text.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("stored calibration \"?Calibrations/1.*Damaged.*refused: ")
                                                + QRegularExpression::escape(reason)));
        QVERIFY(ProgramStart::startLive(m_window));
        QCOMPARE(m_prompt->messages.size(), 1);
        const FakePrompt::Message message = m_prompt->messages.first();
        QCOMPARE(message.icon, QMessageBox::Warning);
        // Over the window, not over the splash screen before it.
        QCOMPARE(message.window.data(), static_cast<QWidget *>(m_window.get()));
        // The value is read back from the settings, so it is compared as stored, for example
        // "Damaged": -0.002 mm (not above zero). This has to happen before saveProgState() below
        // writes the entry anew.
        QVERIFY2(message.text.contains(QStringLiteral("\"Damaged\": %1 %2 (%3)")
                                           .arg(SettingsFile().value(QStringLiteral("Calibrations/1")).toString(),
                                                unit, reason)),
                 qPrintable(message.text));
        QVERIFY(!message.text.contains(QStringLiteral("Low")));
        // The refused entry keeps its name and stays the current one; only its calibration is
        // dropped.
        QCOMPARE(m_window->magnificationLabel->text(), QStringLiteral("Magnification: Damaged"));
        QCOMPARE(m_window->calibrationLabel->text(), QStringLiteral("Calibrated Pixel Size: Uncalibrated"));
        QVERIFY(!m_window->sceneData.calibrated);

        // Said once: the next start finds the entry stored uncalibrated.
        m_window->saveProgState();
        m_window.reset();
        // Emptied so that the check below counts only messages of the second start.
        m_prompt->messages.clear();
        QVERIFY(ProgramStart::startLive(m_window));
        QVERIFY(m_prompt->messages.isEmpty());
    }
};

// The class has Q_OBJECT inside a .cpp file, so its moc output is included below, after the class
// is complete.
QTEST_MAIN(TestCalibrationLabels)
#include "tst_calibrationlabels.moc"
