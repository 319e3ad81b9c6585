#include "FakePrompt.h"
#include "HeldDisk.h"
#include "ProgramStart.h"
#include "SimulatedCaptureScope.h"
#include "SyntheticAudioScope.h"
#include "TestEnvironment.h"

#include "library/AudioInput.h"
#include "library/BrelvantaCopierWorker.h"
#include "library/PicturesWidget.h"
#include "library/ReportAttributes.h"
#include "platform/BackgroundJobs.h"
#include "platform/RestartLauncher.h"
#include "platform/SettingsFile.h"
#include "preferences/BrelvantaSettings.h"
#include "scene/MeasurementTableView.h"
#include "widgets/VereviduZiveziv.h"
#include "window/CameraCaptureBox.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QMenuBar>
#include <QSemaphore>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <memory>
#include <optional>

Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

// The start as main() runs it, without the event loop.
std::unique_ptr<MainWindowCameraControls> startWindow()
{
    auto window = std::make_unique<MainWindowCameraControls>();
    window->readSettings();
    window->initializeBrelvantaSoftware();
    window->generateSourcePath();
    return window;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void storeTwoMagnifications()
{
    SettingsFile s;
    for (int i = 0; i < 2; ++i) {
        s.setValue(QStringLiteral("MagNames/%1").arg(i), QStringLiteral("M%1").arg(i));
        s.setValue(QStringLiteral("Calibrations/%1").arg(i), 0.5 + i);
        s.setValue(QStringLiteral("Units/%1").arg(i), "mm");
    }
}

// The camera layer's restart during the device search saves the state while
// the start has not applied it yet.
class SavingDuringDeviceSearch : public MainWindowCameraControls
{
public:
    void detectSettingsDevice() override { saveProgState(); }
};

} // namespace

class TestMainWindowLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void initialisationBuildsTheWindow()
    {
        TestEnvironment env;
        auto w = startWindow();

        QCOMPARE(w->statusBar()->findChildren<QLabel *>().contains(w->deviceLabel), true);
        QVERIFY(w->deviceLabel->text().startsWith("Device Name: "));
        QCOMPARE(w->resolutionLabel->text(), QStringLiteral("Resolution"));
        QCOMPARE(w->instructionLabel->text(), QStringLiteral("Instructions"));
        QCOMPARE(w->progressBar->maximumHeight(), 35);
        // No magnification stored: uncalibrated, in the words every other way there says it.
        QCOMPARE(w->calibrationLabel->text(), QStringLiteral("Calibrated Pixel Size: Uncalibrated"));

        QCOMPARE(w->measurementTable->columnCount(), 4);
        QCOMPARE(w->measurementTable->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Unit"));
        QVERIFY(w->sceneData.saved);
        QCOMPARE(w->countingButtons->id(w->countingForm->catfButton), 5);
        QVERIFY(w->measurementTypeGroup->isExclusive());
        QCOMPARE(w->measurementTypeGroup->actions().size(), 17);
        QVERIFY(w->closeFullscreenAction);
        QVERIFY(w->preferencesDialog && w->fontDialog);
        // The Device commands are in the device popup; View is the only way in to panning and full size.
        QVERIFY(!w->ui->menuDevice->menuAction()->isVisible());
        for (QMenu *menu : {w->ui->menuMeasurements, w->ui->menuMagnifications, w->ui->menuTransport})
            QVERIFY(menu->menuAction()->isVisible());

        SettingsFile s;
        QCOMPARE(s.value("ReportFonts/TableTextSize").toInt(), 11);
        QCOMPARE(s.value("snapImageFormat").toString(), QStringLiteral(".jpg"));
        QCOMPARE(w->snapImageFormat, QStringLiteral(".jpg"));

        // The late start: the live comparison waits for it.
        QVERIFY(!w->ui->actionLiveCompare->isEnabled());
        w->windowsDidLoad();
        QVERIFY(w->ui->actionLiveCompare->isEnabled());
        QVERIFY(w->ui->actionCreate_Report->isVisible());
    }

    // A damaged value taken out of a settings file was told on standard
    // error only. It is told once, in the window: which settings are back
    // at their defaults, and where the file as it was is kept.
    void damagedSettingsAreToldInTheWindow_data()
    {
        QTest::addColumn<QString>("application");
        QTest::addColumn<bool>("report"); // the file is read when the report window opens
        QTest::addColumn<QString>("key");
        QTest::newRow("settings, at the start") << "Brelvanta" << false << "Font&Color/Item Color";
        QTest::newRow("report templates, at the report") << "Brelvanta_Templates" << true << "Inspection/logo";
    }

    void damagedSettingsAreToldInTheWindow()
    {
        QFETCH(QString, application);
        QFETCH(bool, report);
        QFETCH(QString, key);
        TestEnvironment env;
        FakePrompt prompt;
        // A polygon that claims 2^30 points, beside a sound value.
        const QByteArray damaged = "[" + QUrl::toPercentEncoding(key.section('/', 0, 0)) + "]\n"
                                   + QUrl::toPercentEncoding(key.section('/', 1)) + "="
                                   + R"(@Variant(\0\0\0\xa8\x40\0\0\0))" + "\nsound=3\n";
        const QString path = env.settingsPath(application);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(damaged), qint64(damaged.size()));
        }

        std::unique_ptr<MainWindowCameraControls> window;
        const auto start = [&] {
            QVERIFY(ProgramStart::start(window));
            if (!report)
                return;
            QTRY_VERIFY(window->toolPanel->reportButton->isEnabled());
            QVERIFY(prompt.messages.isEmpty());
            QTest::mouseClick(window->toolPanel->reportButton, Qt::LeftButton);
        };
        start();
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE(prompt.messages.size(), 1);
        const FakePrompt::Message told = prompt.messages.first();
        QCOMPARE(told.icon, QMessageBox::Warning);
        QCOMPARE(told.title, QStringLiteral("Damaged Settings"));
        for (const QString &part : {path, key, path + QStringLiteral(".damaged")})
            QVERIFY2(told.text.contains(part), qPrintable(told.text + QStringLiteral("\nlacks: ") + part));
        QCOMPARE(bytesOf(path + QStringLiteral(".damaged")), damaged);
        QVERIFY(!bytesOf(path).contains(R"(\xa8\x40)"));
        QVERIFY(bytesOf(path).contains("sound=3"));
        window.reset();

        // Once: the next start finds nothing to tell.
        prompt.messages.clear();
        start();
        QCoreApplication::processEvents();
        QVERIFY(prompt.messages.isEmpty());
    }

    // A picture folder missing at the start (an unplugged drive, a share
    // not yet mounted) became "/" and was stored so, and as root a save
    // then wrote into "/". It stays the stored folder and is told once; this
    // run has no picture folder and saves nowhere the user did not choose;
    // with the drive back, the next start opens it.
    void aMissingPictureFolderStaysStored()
    {
        TestEnvironment env;
        FakePrompt prompt;
        const SimulatedCaptureScope devices(QStringLiteral("Scope=640x480"), QString());
        const QString folder = env.root() + QStringLiteral("/usb/Patient 7/");
        SettingsFile().setValue("BrelvantaMainWindow/folder", folder);
        const auto filesUnder = [&env] {
            QStringList files;
            QDirIterator it(env.root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                if (!path.startsWith(env.configRoot()))
                    files << path;
            }
            return files;
        };
        const QStringList before = filesUnder();

        std::unique_ptr<MainWindowCameraControls> window;
        QVERIFY(ProgramStart::startLive(window));
        QTRY_COMPARE(prompt.messages.size(), 1);
        QCOMPARE(prompt.messages.first().title, QStringLiteral("Picture Folder"));
        QVERIFY2(prompt.messages.first().text.contains(folder), qPrintable(prompt.messages.first().text));
        QCOMPARE(window->currentFolder, QString());
        QCOMPARE(window->picturesWidget->folder(), QString());

        // Capture, save with measurements, an audio note and a video: each refused with the reason.
        prompt.messages.clear();
        QTest::mouseClick(window->captureBar->captureImageButton, Qt::LeftButton);
        QTest::mouseClick(window->captureBar->saveImageButton, Qt::LeftButton);
        QTest::mouseClick(window->captureBar->recordAudioButton, Qt::LeftButton);
        QTest::mouseClick(window->captureBar->recordVideoButton, Qt::LeftButton);
        QCOMPARE(prompt.messages.size(), 4);
        for (const FakePrompt::Message &message : qAsConst(prompt.messages))
            QVERIFY2(message.text.contains(folder), qPrintable(message.text));
        QVERIFY(!window->audioRecorder);
        QVERIFY(!window->captureBar->recordVideoButton->isChecked());
        QCOMPARE(filesUnder(), before);

        window->saveProgState();
        window.reset();
        QCOMPARE(SettingsFile().value("BrelvantaMainWindow/folder").toString(), folder);

        // The drive is back: the next start opens the folder, and says nothing.
        QVERIFY(QDir().mkpath(folder));
        prompt.messages.clear();
        QVERIFY(ProgramStart::start(window));
        QCoreApplication::processEvents();
        QVERIFY(prompt.messages.isEmpty());
        QCOMPARE(window->currentFolder, folder);
    }

    void storedMagnificationOutsideTheTable_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("storedAfter");
        // Seven predefined entries and two of the user: nine.
        QTest::newRow("last entry") << QVariant(8) << 8 << 8;
        QTest::newRow("one past the end") << QVariant(9) << 0 << 0;
        QTest::newRow("negative") << QVariant(-1) << 0 << 0;
    }

    void storedMagnificationOutsideTheTable()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, index);
        QFETCH(int, storedAfter);
        TestEnvironment env;
        storeTwoMagnifications();
        SettingsFile().setValue("Brelvanta/Current Mag", stored);
        auto w = startWindow();
        QCOMPARE(w->sceneData.magnificationIndex, index);
        QVERIFY(w->magnificationGroup->actions().at(index)->isChecked());
        QCOMPARE(SettingsFile().value("Brelvanta/Current Mag").toInt(), storedAfter);
    }

    void runCloseRunKeepsTheState()
    {
        TestEnvironment env;
        FakePrompt prompt;
        storeTwoMagnifications();
        const QString folder = env.home() + "/Pictures/kept/";
        QDir().mkpath(folder);
        const QRect geometry(30, 40, 1700, 950);
        {
            auto w = startWindow();
            w->setGeometry(geometry);
            w->setSourcePath(folder);
            w->sceneData.labelFont = QFont("Liberation Sans", 17);
            w->sceneData.labelBackground = false;
            QAction *entry = w->magnificationGroup->actions().at(8);
            entry->setChecked(true);
            w->sceneData.magnificationIndex = 8;
            w->show();
            QVERIFY(w->close());
        }
        QVERIFY(prompt.messages.isEmpty()); // saved measurements: nothing asked

        auto w = startWindow();
        QCOMPARE(w->geometry(), geometry);
        QCOMPARE(w->currentFolder, folder);
        QCOMPARE(w->sceneData.labelFont.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(w->sceneData.labelFont.pointSize(), 17);
        QCOMPARE(w->sceneData.labelBackground, false);
        QCOMPARE(w->sceneData.magnificationIndex, 8);
        QVERIFY(w->magnificationGroup->actions().at(8)->isChecked());
    }

    void saveDuringTheStartKeepsWhatIsStored()
    {
        TestEnvironment env;
        storeTwoMagnifications();
        {
            SettingsFile s;
            s.setValue("Brelvanta/Current Mag", 8);
            s.setValue("Font&Color/Background Visibility", false);
            s.setValue("BrelvantaMainWindow/geometry", QByteArray("stored geometry"));
        }
        SavingDuringDeviceSearch w;
        w.readSettings();
        w.initializeBrelvantaSoftware();
        SettingsFile s;
        QCOMPARE(s.value("Brelvanta/Current Mag").toInt(), 8);
        QCOMPARE(s.value("Font&Color/Background Visibility").toBool(), false);
        QCOMPARE(s.value("BrelvantaMainWindow/geometry").toByteArray(), QByteArray("stored geometry"));
    }

    void closingWithUnsavedMeasurements_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("Cancel changes nothing") << QMessageBox::Cancel << false;
        QTest::newRow("Ok closes and saves") << QMessageBox::Ok << true;
    }

    void closingWithUnsavedMeasurements()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, closed);
        TestEnvironment env;
        FakePrompt prompt;
        const SyntheticAudioScope audio; // an audio note under way
        prompt.buttons.enqueue(answer);
        auto w = startWindow();
        QWidget report; // another window of the program, with work in it
        report.show();
        w->show();
        w->captureBar->recordAudioButton->setChecked(true);
        w->sceneData.saved = false;

        QCOMPARE(w->close(), closed);
        QCOMPARE(prompt.messages.size(), 1);
        QCOMPARE(prompt.messages.first().title, QStringLiteral("Exit Brelvanta"));
        QCOMPARE(w->isVisible(), !closed);
        QCOMPARE(report.isVisible(), !closed);
        QCOMPARE(w->closing, closed);
        QCOMPARE(SettingsFile().contains("BrelvantaMainWindow/geometry"), closed);
        if (!closed) {
            // Nothing stopped; the still picture stays still.
            QVERIFY(w->captureBar->recordAudioButton->isChecked());
            QVERIFY(w->captureBar->playPauseButton->isChecked());
        }
    }

    // Every way that ends or restarts the program asks the one question
    // about unsaved measurements: Cancel leaves the program running as it
    // was (its language too), Ok lets it go.
    void endingWithUnsavedMeasurements_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<int>("exitCode");
        for (const char *way : {"File > Exit", "language changed in the preferences", "restart after an error"}) {
            const int code = QByteArray(way) == "File > Exit" ? 0 : RestartExitCode;
            QTest::addRow("%s, Cancel", way) << QString::fromLatin1(way) << QMessageBox::Cancel << -1;
            QTest::addRow("%s, Ok", way) << QString::fromLatin1(way) << QMessageBox::Ok << code;
        }
    }

    void endingWithUnsavedMeasurements()
    {
        QFETCH(QString, way);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(int, exitCode);
        TestEnvironment env;
        FakePrompt prompt;
        SettingsFile().setValue("Language/Select Language", 0);
        auto w = startWindow();
        w->show();
        w->sceneData.saved = false; // a line drawn
        if (way.startsWith(QLatin1String("restart")))
            prompt.buttons.enqueue(QMessageBox::Ok); // the error's notice
        prompt.buttons.enqueue(answer);
        prompt.dialogs.enqueue([](QDialog &dialog) {
            dialog.findChild<QComboBox *>(QStringLiteral("languageBox"))->setCurrentIndex(2);
            dialog.findChild<QPushButton *>(QStringLiteral("okButton"))->click();
            return dialog.result();
        });
        QTimer::singleShot(0, w.get(), [&w, way] {
            if (way == QLatin1String("File > Exit"))
                w->ui->actionClose->trigger();
            else if (way.startsWith(QLatin1String("language")))
                w->ui->actionPreferences->trigger();
            else
                w->restartSoftware();
            // Still running: the loop ends here (closed, it has ended by then).
            QTimer::singleShot(1000, w.get(), [] { QCoreApplication::exit(-1); });
        });
        QCOMPARE(qApp->exec(), exitCode);
        QStringList questions;
        for (const FakePrompt::Message &message : qAsConst(prompt.messages)) {
            if (message.title != QLatin1String("System Error!"))
                questions << message.title + QLatin1Char('/') + message.text;
        }
        QCOMPARE(questions, QStringList{QStringLiteral("Exit Brelvanta/Unsaved Measurements data will be erased.\n"
                                                       "Are you sure you want to close?")});
        const bool ended = answer == QMessageBox::Ok;
        if (!ended)
            QVERIFY(w->isVisible());
        QCOMPARE(SettingsFile().value("Language/Select Language").toInt(),
                 ended && way.startsWith(QLatin1String("language")) ? 2 : 0);
        if (!ended)
            QVERIFY(!w->sceneData.saved);
    }

    // The restart a language change needs would cut a copy under way or a
    // picture on its way to the disk, and drop what the user typed into the
    // report: it asks first. Cancel leaves the copy or the save running, the
    // report as it was and the language; Ok stops the copy or the save,
    // keeping nothing of it, and restarts.
    void languageChangeAsksFirst_data()
    {
        QTest::addColumn<QString>("work");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<QString>("question"); // empty: none
        const QString copying = QStringLiteral("A copy is still running:");
        const QString report = QStringLiteral("The report's ID, name and notes are not kept");
        const QString writing = QStringLiteral("A file is still being written:");
        for (const auto answer : {QMessageBox::Cancel, QMessageBox::Ok}) {
            const char *said = answer == QMessageBox::Ok ? "Ok" : "Cancel";
            QTest::addRow("a video being exported, %s", said) << "export" << answer << copying;
            QTest::addRow("a paste, %s", said) << "paste" << answer << copying;
            QTest::addRow("a picture's Save A Copy, %s", said) << "picture copy" << answer << copying;
            QTest::addRow("a captured picture being written, %s", said) << "capture" << answer << writing;
            QTest::addRow("the report's ID typed, %s", said) << "ID" << answer << report;
            QTest::addRow("the report's name typed, %s", said) << "name" << answer << report;
            QTest::addRow("the report's notes typed, %s", said) << "notes" << answer << report;
        }
        QTest::newRow("the report open, nothing typed") << "report" << QMessageBox::Cancel << QString();
    }

    void languageChangeAsksFirst()
    {
        QFETCH(QString, work);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(QString, question);
        TestEnvironment env;
        FakePrompt prompt;
        SettingsFile().setValue("Language/Select Language", 0);
        std::optional<SimulatedCaptureScope> devices;
        std::unique_ptr<MainWindowCameraControls> w;
        if (work == QLatin1String("capture")) {
            devices.emplace(QStringLiteral("Scope=640x480"), QString());
            QVERIFY(ProgramStart::startLive(w));
        } else {
            w = startWindow();
            w->show();
        }
        const QString folder = w->currentFolder;
        QVERIFY(!folder.isEmpty());
        const QStringList filesBefore = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        // The captured picture held on its way to the disk, through the questions.
        std::optional<HeldDisk> disk;
        if (work == QLatin1String("capture")) {
            disk.emplace();
            QTest::mouseClick(w->captureBar->captureImageButton, Qt::LeftButton);
            QVERIFY(disk->started.tryAcquire(1, 10000));
            QVERIFY(!w->runningSaves().isEmpty());
        }
        const QString target = env.root() + QStringLiteral("/target/");
        QVERIFY(QDir().mkpath(target));
        // A copy of sixteen chunks, each held a moment until the questions are answered: it runs through them.
        QSemaphore reached;
        std::atomic<bool> held{true};
        BrelvantaCopierWorker::setChunkHook([&reached, &held] {
            reached.release();
            if (held)
                QThread::msleep(200);
        });
        const qint64 size = 16 << 20;
        const QString video = QStringLiteral("V31052017_142305.avi");
        if (work == QLatin1String("export") || work == QLatin1String("paste")) {
            QFile file(folder + video);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(size));
        }
        if (work == QLatin1String("export")) {
            prompt.files.enqueue(target + video);
            emit w->picturesWidget->saveVideoAs(video);
        } else if (work == QLatin1String("paste")) {
            w->picturesWidget->pasteInto(target, {folder + video}, false);
        }
        // A picture's copy, held with all its bytes written until its sync is let go.
        const QString picture = QStringLiteral("P.jpg");
        const bool pictureCopy = work == QLatin1String("picture copy");
        if (pictureCopy) {
            QImage image(64, 40, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            QVERIFY(image.save(folder + picture));
            w->picturesWidget->loadPictures(folder);
            QTRY_VERIFY(!w->picturesWidget->findItems(picture, Qt::MatchExactly).isEmpty());
            w->picturesWidget->setCurrentItem(w->picturesWidget->findItems(picture, Qt::MatchExactly).first());
            disk.emplace(HeldDisk::FirstSync);
            prompt.files.enqueue(target + picture);
            w->picturesWidget->saveCopy();
            QVERIFY(disk->started.tryAcquire(1, 10000));
            QVERIFY(!w->runningCopies().isEmpty());
        }
        ReportAttributes *report = nullptr;
        const bool copying = work == QLatin1String("export") || work == QLatin1String("paste");
        if (!copying && !disk) {
            w->ui->actionCreate_Report->trigger();
            report = w->reportWindow;
            QVERIFY(report && report->isVisible());
            if (work == QLatin1String("ID"))
                QTest::keyClicks(report->idField(), QStringLiteral("P-0042"));
            else if (work == QLatin1String("name"))
                QTest::keyClicks(report->nameField(), QStringLiteral("Ana Ruiz"));
            else if (work == QLatin1String("notes"))
                QTest::keyClicks(report->notesEditor(), QStringLiteral("Nailfold, left ring finger"));
        } else if (copying) {
            QVERIFY(reached.tryAcquire(1, 10000));
            QVERIFY(!w->runningCopies().isEmpty());
        }
        const QString typed = report ? report->idField()->text() + report->nameField()->text()
                                           + report->notesEditor()->toPlainText()
                                     : QString();

        prompt.buttons.enqueue(answer);
        prompt.dialogs.enqueue([](QDialog &dialog) {
            dialog.findChild<QComboBox *>(QStringLiteral("languageBox"))->setCurrentIndex(2);
            dialog.findChild<QPushButton *>(QStringLiteral("okButton"))->click();
            return dialog.result();
        });
        QTimer::singleShot(0, w.get(), [&w] {
            w->ui->actionPreferences->trigger();
            // The restart is decided and under way before the command returns; without it the loop ends here.
            if (!w->findChild<QLabel *>(QStringLiteral("restartNotice")))
                QCoreApplication::exit(-1);
        });
        const int code = qApp->exec();
        held = false;
        BrelvantaCopierWorker::setChunkHook({});
        const bool restarted = question.isEmpty() || answer == QMessageBox::Ok;
        QCOMPARE(code, restarted ? int(RestartExitCode) : -1);
        QStringList asked;
        for (const FakePrompt::Message &message : qAsConst(prompt.messages))
            asked << message.text;
        if (question.isEmpty()) {
            QCOMPARE(asked, QStringList());
        } else {
            QCOMPARE(asked.size(), 1);
            QVERIFY2(asked.first().startsWith(question), qPrintable(asked.first()));
        }
        QCOMPARE(SettingsFile().value("Language/Select Language").toInt(), restarted ? 2 : 0);
        if (report) {
            QCOMPARE(report->idField()->text() + report->nameField()->text() + report->notesEditor()->toPlainText(),
                     typed);
            return;
        }
        if (pictureCopy) {
            // Stopped, nothing of it is left though the disk still holds it; left running, it ends whole.
            const auto entries = [&target] {
                return QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            };
            if (restarted) {
                QVERIFY(w->runningCopies().isEmpty());
                // Its job gives the part file up at once, not waited for.
                QTRY_VERIFY(!BackgroundJobs::running().contains("picture copy"));
                QCOMPARE(entries(), QStringList());
            }
            disk->go.release();
            QTRY_VERIFY(disk->syncEnded);
            QTRY_VERIFY_WITH_TIMEOUT(w->runningCopies().isEmpty(), 30000);
            QCOMPARE(entries(), restarted ? QStringList() : QStringList{picture});
            return;
        }
        if (disk) {
            disk->go.release();
            QTRY_VERIFY(w->runningSaves().isEmpty());
            // Stopped, the picture is in no file; left to finish, it is in place.
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(),
                     filesBefore.size() + (restarted ? 0 : 1));
            return;
        }
        if (restarted) {
            // Stopped, the copy leaves nothing behind.
            QVERIFY(w->runningCopies().isEmpty());
            QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        } else {
            // Left running, it ends whole.
            QVERIFY(!w->runningCopies().isEmpty());
            QTRY_VERIFY_WITH_TIMEOUT(w->runningCopies().isEmpty(), 30000);
            QCOMPARE(QFileInfo(target + video).size(), size);
        }
    }

    // The close asks about a copy under way and then about a picture on its
    // way to the disk: a Cancel to the second stops neither, and the copy
    // ends whole.
    void closeStopsNothingBeforeTheLastAnswer_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::newRow("closed") << false;
        QTest::newRow("restart after an error") << true;
    }

    void closeStopsNothingBeforeTheLastAnswer()
    {
        QFETCH(bool, restart);
        TestEnvironment env;
        FakePrompt prompt;
        const SimulatedCaptureScope devices(QStringLiteral("Scope=640x480"), QString());
        std::unique_ptr<MainWindowCameraControls> w;
        QVERIFY(ProgramStart::startLive(w));
        const QString folder = w->currentFolder;
        const QString target = env.root() + QStringLiteral("/target/");
        QVERIFY(QDir().mkpath(target));
        const qint64 size = 16 << 20;
        const QString video = QStringLiteral("V31052017_142305.avi");
        {
            QFile file(folder + video);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(size));
        }
        QSemaphore reached;
        std::atomic<bool> held{true};
        BrelvantaCopierWorker::setChunkHook([&reached, &held] {
            reached.release();
            if (held)
                QThread::msleep(200);
        });
        w->picturesWidget->pasteInto(target, {folder + video}, false);
        QVERIFY(reached.tryAcquire(1, 10000));
        {
            HeldDisk disk;
            QTest::mouseClick(w->captureBar->captureImageButton, Qt::LeftButton);
            QVERIFY(disk.started.tryAcquire(1, 10000));
            if (restart)
                prompt.buttons.enqueue(QMessageBox::Ok); // the error's notice
            prompt.buttons.enqueue(QMessageBox::Ok);
            prompt.buttons.enqueue(QMessageBox::Cancel);
            if (restart) {
                QTimer::singleShot(0, w.get(), [&w] {
                    w->restartSoftware();
                    // Still running: the loop ends here.
                    QTimer::singleShot(0, w.get(), [] { QCoreApplication::exit(-1); });
                });
                QCOMPARE(qApp->exec(), -1);
            } else {
                QVERIFY(!w->close());
            }
            QVERIFY(w->isVisible());
            QStringList asked;
            for (const FakePrompt::Message &message : qAsConst(prompt.messages)) {
                if (message.title != QLatin1String("System Error!"))
                    asked << message.text.section(QLatin1Char('\n'), 0, 0);
            }
            QCOMPARE(asked, (QStringList{QStringLiteral("A copy is still running:"),
                                         QStringLiteral("A file is still being written:")}));
            QVERIFY(!w->runningCopies().isEmpty());
            // Answered: the rest of the copy runs unheld.
            held = false;
            disk.go.release();
            QTRY_VERIFY(w->runningSaves().isEmpty());
            // The copy's last sync goes to this disk too, beside the window: it stays until the copy ends.
            QTRY_VERIFY_WITH_TIMEOUT(w->runningCopies().isEmpty(), 30000);
        }
        BrelvantaCopierWorker::setChunkHook({});
        QCOMPARE(QFileInfo(target + video).size(), size);
    }

    // A copy that ends while the close asks about it is kept whole, and the
    // close goes no further: its OK would now stop nothing. The user is told.
    void aCopyThatEndsWhileAskedIsKept()
    {
        TestEnvironment env;
        FakePrompt prompt;
        const SimulatedCaptureScope devices(QStringLiteral("Scope=640x480"), QString());
        std::unique_ptr<MainWindowCameraControls> w;
        QVERIFY(ProgramStart::startLive(w));
        const QString folder = w->currentFolder;
        const QString target = env.root() + QStringLiteral("/target/");
        QVERIFY(QDir().mkpath(target));
        const qint64 size = 16 << 20;
        const QString video = QStringLiteral("V31052017_142305.avi");
        {
            QFile file(folder + video);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(size));
        }
        QSemaphore reached, release;
        BrelvantaCopierWorker::setChunkHook([&] {
            reached.release();
            release.tryAcquire(1, 10000);
        });
        w->picturesWidget->pasteInto(target, {folder + video}, false);
        QVERIFY(reached.tryAcquire(1, 10000));
        // While the question is open the copy goes on to its end.
        prompt.whileAsked.enqueue([&] {
            BrelvantaCopierWorker::setChunkHook({});
            release.release(1000);
            QTRY_VERIFY_WITH_TIMEOUT(w->runningCopies().isEmpty(), 30000);
        });
        prompt.buttons.enqueue(QMessageBox::Ok);
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        QStringList asked;
        for (const FakePrompt::Message &message : qAsConst(prompt.messages))
            asked << message.text.section(QLatin1Char('\n'), 0, 0);
        QCOMPARE(asked, (QStringList{QStringLiteral("A copy is still running:"),
                                     QStringLiteral("The copy ended before you answered, and is kept whole. Close "
                                                    "again to exit.")}));
        QCOMPARE(QFileInfo(target + video).size(), size);
    }

    void languageChangeRestartsAfterSavingTheState()
    {
        TestEnvironment env;
        auto w = startWindow();
        w->sceneData.magnificationIndex = 3;
        const QList<bool> changes{false, false, false, false, false, true, false};
        QString said;
        QTimer::singleShot(0, w.get(), [&w, &said, changes] {
            w->applySettings(changes);
            // The window says why it is about to go.
            if (auto *notice = w->findChild<QLabel *>(QStringLiteral("restartNotice")))
                said = notice->isVisibleTo(w.get()) ? notice->text() : QString();
        });
        QCOMPARE(qApp->exec(), RestartExitCode);
        QCOMPARE(said, QStringLiteral("The program restarts in the new language..."));
        SettingsFile s;
        QVERIFY(s.contains("BrelvantaMainWindow/geometry"));
        QCOMPARE(s.value("Brelvanta/Current Mag").toInt(), 3);
    }

    void preferenceChanges()
    {
        TestEnvironment env;
        auto w = startWindow();
        {
            SettingsFile s;
            s.setValue("Font&Color/Item Thickness", 4.5);
            s.setValue("snapImageFormat", ".png");
            s.setValue("BrelvantaSettings/image_prefix", "Patient");
        }
        // Only the flagged changes are taken; the prefix always.
        w->applySettings({false, false, false, false, false, false, true});
        QCOMPARE(w->sceneData.penWidth, 1.5);
        QCOMPARE(w->snapImageFormat, QStringLiteral(".png"));
        QCOMPARE(w->imagePrefix, QStringLiteral("Patient_"));
        w->applySettings({true, false, false, false, false, false, false});
        QCOMPARE(w->sceneData.penWidth, 4.5);
    }

    void unwritableSettingsAreReported()
    {
        TestEnvironment env;
        FakePrompt prompt;
        // A folder where the settings file belongs: nothing can be written.
        QDir().mkpath(env.settingsPath());
        MainWindowCameraControls w;
        w.readSettings();
        QCOMPARE(prompt.messages.size(), 1);
        QVERIFY(prompt.messages.first().text.contains("cannot be written"));
        w.saveProgState();
        QCOMPARE(prompt.messages.size(), 2);
        QVERIFY(prompt.messages.last().text.contains("could not be saved"));
    }
};

QTEST_MAIN(TestMainWindowLifecycle)
#include "tst_mainwindowlifecycle.moc"
