#include "FakePrompt.h"
#include "FullDisk.h"
#include "ProgramStart.h"
#include "QueuedKeys.h"
#include "SimulatedCaptureScope.h"
#include "TestEnvironment.h"
#include "WorkerRead.h"

#include "app/BrelvantaResources.h"
#include "capture/BrelvantaVideoView.h"
#include "capture/BrelvantaVideoWrite.h"
#include "formats/PictureFile.h"
#include "items/MeasurementAction.h"
#include "library/BrelvantaCopierWorker.h"
#include "library/PicturesWidget.h"
#include "library/ReportAttributes.h"
#include "platform/SettingsFile.h"
#include "platform/TerminationSignals.h"
#include "scene/BrelvantaViewHandler.h"
#include "scene/MeasurementTableView.h"
#include "scene/PictureTableKeys.h"
#include "widgets/VereviduZiveziv.h"
#include "window/CameraCaptureBox.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSemaphore>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <functional>
#include <atomic>
#include <memory>
#include <unistd.h>

namespace {

QStringList toolNames(const QString &path)
{
    QString error;
    MeasurementTableView table;
    PictureTableKeys::readTable(WorkerRead::run([&] { return PictureFile::load(path, &error); }), table.rows());
    QStringList names;
    for (int r = 0; r < table.rowCount(); ++r)
        names << table.text(r, 0);
    return names;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The windows shown from some moment on, by their class and title.
class ShownWindows : public QObject
{
public:
    ShownWindows() { qApp->installEventFilter(this); }
    QStringList shown;
    bool watching = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watching && event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow())
                shown << QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ')
                             + widget->windowTitle();
        }
        return false;
    }
};

// The text of a modal window, as a user tells one from another: a message
// box by its text, any other by its class.
QString described(const QWidget *modal)
{
    if (const auto *box = qobject_cast<const QMessageBox *>(modal))
        return box->text();
    return QString::fromLatin1(modal->metaObject()->className());
}

} // namespace

class TestEndOnSignal;
// What the user does in the window to open the modal window of a case.
using Command = std::function<void(TestEndOnSignal &)>;
// The user's step in each modal window before the one of the case.
using Play = std::function<void(QWidget *modal)>;
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Play)

// A shutdown, a logout or kill ends the program as Exit does, without a
// question: a recording is finished whole, unsaved measurements are saved
// as Ctrl+S saves them and the next start says where.
class TestEndOnSignal : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<SimulatedCaptureScope> m_devices;
    std::unique_ptr<MainWindowCameraControls> m_window;
    std::unique_ptr<TerminationSignals> m_signals;

    // The window started as main() starts it, the signals taken up as there.
    bool start()
    {
        if (!ProgramStart::startLive(m_window, ProgramStart::Shown::Maximized))
            return false;
        m_signals = std::make_unique<TerminationSignals>();
        MainWindowCameraControls *window = m_window.get();
        connect(m_signals.get(), &TerminationSignals::received, window,
                [window](int signal) { window->endOnSignal(signal); });
        return m_signals->isInstalled();
    }

    QStringList files() const { return QDir(m_window->currentFolder).entryList(QDir::Files, QDir::Name); }

    // Started with a plain picture where the open dialog starts, the live
    // picture frozen and a line drawn on it, not saved.
    bool startWithALine()
    {
        const QString pictures = m_env->home() + QStringLiteral("/Pictures");
        QImage plain(64, 48, QImage::Format_RGB32);
        plain.fill(Qt::darkCyan);
        plainPicture = QStringLiteral("plain.png");
        if (!QDir().mkpath(pictures) || !plain.save(pictures + QLatin1Char('/') + plainPicture) || !start())
            return false;
        QTest::mouseClick(m_window->captureBar->playPauseButton, Qt::LeftButton);
        drawDistance(QPointF(100, 100), QPointF(400, 100));
        return !m_window->sceneData.saved;
    }

    void drawDistance(QPointF from, QPointF to)
    {
        QTest::mouseClick(m_window->toolPanel->measurementButton, Qt::LeftButton);
        QWidget *viewport = m_window->imageView->viewport();
        const QPoint a = m_window->imageView->mapFromScene(from);
        const QPoint b = m_window->imageView->mapFromScene(to);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, a);
        QTest::mouseMove(viewport, (a + b) / 2);
        QTest::mouseMove(viewport, b);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, b);
    }

public:
    // A plain picture in the folder the open dialog starts in, and its name.
    QString plainPicture;
    // A copy of a video to the user's home, held chunk by chunk while it runs.
    QString copyDestination;
    std::shared_ptr<std::atomic<bool>> copyLetGo = std::make_shared<std::atomic<bool>>(false);

    void startHeldCopy()
    {
        QFile video(m_window->currentFolder + QStringLiteral("V31052017_142305.avi"));
        QVERIFY(video.open(QIODevice::WriteOnly));
        video.write(QByteArray(3 << 20, 'v'));
        video.close();
        copyDestination = m_env->home() + QStringLiteral("/copy.avi");
        auto reached = std::make_shared<QSemaphore>();
        // Held until the signal, so that the copy is still running however slow the machine.
        const std::shared_ptr<std::atomic<bool>> letGo = copyLetGo;
        BrelvantaCopierWorker::setChunkHook([reached, letGo] {
            reached->release();
            for (int waited = 0; !letGo->load() && waited < 30000; waited += 5)
                QThread::msleep(5);
            QThread::msleep(50);
        });
        m_prompt->files.enqueue(copyDestination);
        emit m_window->picturesWidget->saveVideoAs(QStringLiteral("V31052017_142305.avi"));
        QVERIFY(reached->tryAcquire(1, 10000));
        QVERIFY(!m_window->runningCopies().isEmpty());
    }

    MainWindowCameraControls &window() { return *m_window; }
    // Kept while a case's saves should find the disk full.
    std::unique_ptr<FullDisk> fullDisk;

    // The user's step in the open dialog: the plain picture's name, then Enter.
    static void typeThePicture(QWidget *modal, const QString &name)
    {
        auto *files = qobject_cast<QFileDialog *>(modal);
        if (!files || QGuiApplication::focusWindow() != files->windowHandle() || files->property("typed").toBool())
            return;
        files->setProperty("typed", true);
        QueuedKeys::spell(files->windowHandle(), name);
        QueuedKeys::type(files->windowHandle(), QStringLiteral("Return"));
    }

    // In the preferences, another language, then OK.
    static void chooseGerman(QWidget *modal)
    {
        auto *languages = modal->findChild<QComboBox *>(QStringLiteral("languageBox"));
        if (!languages || languages->currentIndex() == 2)
            return;
        languages->setCurrentIndex(2);
        // Clicked once the step has returned: the questions it opens run their own loops.
        QPushButton *ok = modal->findChild<QPushButton *>(QStringLiteral("okButton"));
        QTimer::singleShot(0, ok, [ok] { QTest::mouseClick(ok, Qt::LeftButton); });
    }

private:
    static QProcessEnvironment programEnvironment(const TestEnvironment &env)
    {
        QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
        pe.insert("QT_QPA_PLATFORM", "offscreen");
        pe.insert("HOME", env.home());
        pe.insert("XDG_RUNTIME_DIR", env.root() + "/runtime");
        pe.insert("BRELVANTA_CONFIG_DIR", env.configRoot());
        pe.insert("BRELVANTA_SIMULATED_DEVICES", "Scope=640x480");
        pe.insert("QT_LOGGING_RULES", "brelvanta.startup.debug=true");
        return pe;
    }

private slots:
    void initTestCase() { initBrelvantaResources(); }

    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_prompt = std::make_unique<FakePrompt>();
        m_devices = std::make_unique<SimulatedCaptureScope>(QStringLiteral("Scope=640x480"), QString());
    }

    void cleanup()
    {
        copyLetGo->store(true);
        BrelvantaCopierWorker::setChunkHook({});
        copyLetGo = std::make_shared<std::atomic<bool>>(false);
        fullDisk.reset();
        Prompt::setHandler(m_prompt.get());
        m_signals.reset();
        m_window.reset();
        m_devices.reset();
        m_prompt.reset();
        m_env.reset();
    }

    void unsavedMeasurementsAreSaved_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void unsavedMeasurementsAreSaved()
    {
        QFETCH(int, signal);
        QVERIFY(start());
        QTest::mouseClick(m_window->captureBar->playPauseButton, Qt::LeftButton);
        drawDistance(QPointF(100, 100), QPointF(400, 100));
        QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(m_window->runningSaves().isEmpty());
        QCOMPARE(files().size(), 1);
        const QString first = m_window->currentFolder + files().first();
        const QByteArray firstBytes = contents(first);
        drawDistance(QPointF(100, 300), QPointF(500, 300));
        QVERIFY(!m_window->sceneData.saved);

        QCOMPARE(::kill(::getpid(), signal), 0);
        QTRY_VERIFY(m_window->closing);
        QVERIFY(!m_window->isVisible());
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
        // A new file beside the first, which is as it was.
        QCOMPARE(files().size(), 2);
        QCOMPARE(contents(first), firstBytes);
        QStringList names = files();
        names.removeOne(QFileInfo(first).fileName());
        const QString second = m_window->currentFolder + names.first();
        QCOMPARE(toolNames(first), QStringList{"D1"});
        QCOMPARE(toolNames(second), (QStringList{"D1", "D2"}));
        // The program state was saved, as Exit saves it.
        QVERIFY(SettingsFile().contains("BrelvantaMainWindow/geometry"));

        // The next start says where they went, once.
        m_signals.reset();
        m_window.reset();
        QVERIFY(ProgramStart::start(m_window, ProgramStart::Shown::Maximized));
        QCOMPARE(m_prompt->messages.size(), 1);
        QCOMPARE(m_prompt->messages.first().title, QStringLiteral("Measurements Saved"));
        QVERIFY2(m_prompt->messages.first().text.contains(second), qPrintable(m_prompt->messages.first().text));
        m_window->windowsDidLoad();
        QCOMPARE(m_prompt->messages.size(), 1);
    }

    // Nothing unsaved: nothing written, nothing said at the next start.
    void savedMeasurementsWriteNothing()
    {
        QVERIFY(start());
        QTest::mouseClick(m_window->captureBar->playPauseButton, Qt::LeftButton);
        drawDistance(QPointF(100, 100), QPointF(400, 100));
        QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(::kill(::getpid(), SIGTERM), 0);
        QTRY_VERIFY(m_window->closing);
        QCOMPARE(files().size(), 1);
        m_signals.reset();
        m_window.reset();
        QVERIFY(ProgramStart::start(m_window, ProgramStart::Shown::Maximized));
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
    }

    // A recording under way is finished with its index: ffprobe reads its
    // frames and duration without an error.
    void recordingIsFinished()
    {
        QVERIFY(start());
        QVERIFY(QTest::qWaitFor([this] { return m_window->videoView->getMeasuredFps() >= 5; }, 10000));
        m_window->captureBar->recordVideoButton->setChecked(true);
        QVERIFY(m_window->videoView->isRecording());
        // Some frames in the file: a recording with none leaves no file.
        BrelvantaVideoWrite *writer = m_window->videoView->videoRecorder();
        QVERIFY(writer);
        QVERIFY(QTest::qWaitFor([writer] { return writer->framesWritten() >= 10; }, 30000));
        QCOMPARE(::kill(::getpid(), SIGTERM), 0);
        QTRY_VERIFY_WITH_TIMEOUT(m_window->closing && !m_window->videoView->isRecording(), 10000);
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
        // The program's end as main() ends it: the window goes after its event loop.
        const QString folder = m_window->currentFolder;
        m_signals.reset();
        m_window.reset();
        const QStringList videos = QDir(folder).entryList({QStringLiteral("*.avi")}, QDir::Files);
        QCOMPARE(videos.size(), 1);
        const QString video = folder + videos.first();
        const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
        if (ffprobe.isEmpty())
            QSKIP("no ffprobe");
        QProcess probe;
        probe.start(ffprobe, {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                              "stream=nb_frames,nb_read_frames:format=duration", "-of", "default=noprint_wrappers=1",
                              video});
        QVERIFY(probe.waitForFinished(30000));
        const QString out = QString::fromUtf8(probe.readAllStandardOutput());
        const QString errors = QString::fromUtf8(probe.readAllStandardError());
        QVERIFY2(errors.trimmed().isEmpty(), qPrintable(errors));
        int frames = -1;
        int indexed = -1;
        double seconds = 0;
        for (const QString &line : out.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("nb_read_frames=")))
                frames = line.mid(15).toInt();
            else if (line.startsWith(QLatin1String("nb_frames=")))
                indexed = line.mid(10).toInt();
            else if (line.startsWith(QLatin1String("duration=")))
                seconds = line.mid(9).toDouble();
        }
        // The index counts the periods, a period without a frame included.
        QVERIFY2(frames > 0 && indexed >= frames && seconds > 0, qPrintable(out));
    }

    // Whatever question or dialog is open, run through the program's
    // prompts or not, a signal ends the program as Exit would: the question
    // goes, the caller that waited in it goes no further (no message after,
    // no picture opened over the closing window), the unsaved measurements
    // are saved to a new file and the window closes. A modal window of a
    // kind that would hold the end fails here.
    void aSignalEndsWhateverIsOpen_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<Command>("prepare");
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("target"); // the modal window the signal comes in, as described()
        QTest::addColumn<Play>("play");
        const Command nothing = [](TestEndOnSignal &) {};
        const Play none = [](QWidget *) {};
        const Command exit = [](TestEndOnSignal &t) { t.window().ui->actionClose->trigger(); };
        const Command open = [](TestEndOnSignal &t) {
            QTest::keyClick(&t.window(), Qt::Key_O, Qt::ControlModifier);
        };
        const Play typePicture = [this](QWidget *modal) { typeThePicture(modal, plainPicture); };
        const QString closeQuestion = QStringLiteral("Unsaved Measurements data will be erased.\n"
                                                     "Are you sure you want to close?");
        QTest::newRow("File > Exit, unsaved measurements, SIGTERM")
            << int(SIGTERM) << true << nothing << exit << closeQuestion << none;
        QTest::newRow("the close button, unsaved measurements, SIGHUP")
            << int(SIGHUP) << true << nothing << Command([](TestEndOnSignal &t) { t.window().close(); })
            << closeQuestion << none;
        QTest::newRow("File > Exit, a copy still running, SIGINT")
            << int(SIGINT) << false << Command([](TestEndOnSignal &t) { t.startHeldCopy(); }) << exit
            << QStringLiteral("A copy is still running") << none;
        QTest::newRow("Ctrl+O, the open dialog, SIGTERM")
            << int(SIGTERM) << true << nothing << open << QStringLiteral("QFileDialog") << none;
        QTest::newRow("Ctrl+O, unsaved measurements, SIGTERM")
            << int(SIGTERM) << true << nothing << open
            << QStringLiteral("Unsaved Measurements will be erased.\nAre you sure you want to continue?")
            << typePicture;
        QTest::newRow("Ctrl+O, a message, SIGHUP")
            << int(SIGHUP) << false << nothing << open << QStringLiteral("The image is not calibrated.")
            << typePicture;
        QTest::newRow("the calibration dialog, SIGINT")
            << int(SIGINT) << true << nothing
            << Command([](TestEndOnSignal &t) { t.window().ui->actionCalibrate->trigger(); })
            << QStringLiteral("QDialog") << none;
        QTest::newRow("the preferences, SIGTERM")
            << int(SIGTERM) << true << nothing
            << Command([](TestEndOnSignal &t) { t.window().ui->actionPreferences->trigger(); })
            << QStringLiteral("BrelvantaSettings") << none;
        QTest::newRow("a language change, unsaved measurements, SIGHUP")
            << int(SIGHUP) << true << nothing
            << Command([](TestEndOnSignal &t) { t.window().ui->actionPreferences->trigger(); }) << closeQuestion
            << Play(&TestEndOnSignal::chooseGerman);
        const Command report = [](TestEndOnSignal &t) { t.window().ui->actionCreate_Report->trigger(); };
        QTest::newRow("the report's Save As PDF, SIGTERM")
            << int(SIGTERM) << true << report
            << Command([](TestEndOnSignal &t) { t.window().reportWindow->saveAsPdfAction()->trigger(); })
            << QStringLiteral("QFileDialog") << none;
        QTest::newRow("the report's template name, SIGINT")
            << int(SIGINT) << true << report << Command([](TestEndOnSignal &t) {
                   t.window().reportWindow->newTemplateAction()->trigger();
                   t.window().reportWindow->saveTemplateAction()->trigger();
               }) << QStringLiteral("QInputDialog")
            << none;
        QTest::newRow("a dialog run on its own, SIGTERM")
            << int(SIGTERM) << true << nothing << Command([](TestEndOnSignal &t) {
                   QDialog dialog(&t.window());
                   dialog.exec();
               }) << QStringLiteral("QDialog")
            << none;
    }

    void aSignalEndsWhateverIsOpen()
    {
        QFETCH(int, signal);
        QFETCH(bool, unsaved);
        QFETCH(Command, prepare);
        QFETCH(Command, command);
        QFETCH(QString, target);
        QFETCH(Play, play);
        QVERIFY(startWithALine());
        if (!unsaved) {
            QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier);
            QTRY_VERIFY(m_window->runningSaves().isEmpty());
        }
        prepare(*this);
        if (QTest::currentTestFailed())
            return;
        const QStringList before = files();

        // The real dialogs from here on.
        Prompt::setHandler(nullptr);
        ShownWindows after;
        QString signalledIn;
        QTimer user;
        connect(&user, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || !signalledIn.isEmpty())
                return;
            if (!described(modal).startsWith(target)) {
                play(modal);
                return;
            }
            signalledIn = described(modal);
            after.watching = true;
            QCOMPARE(::kill(::getpid(), signal), 0);
            copyLetGo->store(true);
        });
        // A window the end leaves open is closed here, late, and the case fails.
        QStringList held;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, this, [&held] {
            for (QWidget *open : QApplication::topLevelWidgets()) {
                if (open->isVisible() && (open->isModal() || open->windowType() == Qt::Popup)) {
                    held << described(open);
                    open->hide();
                }
            }
        });
        watchdog.start(30000);
        user.start(20);
        command(*this);
        QTRY_VERIFY2(!signalledIn.isEmpty(), "the modal window never showed");
        QTRY_VERIFY(m_window->closing);
        user.stop();
        QVERIFY2(held.isEmpty(), qPrintable(QStringLiteral("the end was held by ") + held.join(QStringLiteral(", "))));
        QVERIFY(!m_window->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        for (QWidget *window : QApplication::topLevelWidgets())
            QVERIFY2(!window->isVisible(), qPrintable(described(window) + QLatin1Char(' ') + window->windowTitle()));
        QVERIFY2(after.shown.isEmpty(), qPrintable(after.shown.join(QStringLiteral(", "))));
        // The picture the user was opening was not shown.
        QVERIFY(m_window->currentPicturePath.isEmpty() || !unsaved);

        QStringList written = files();
        for (const QString &name : before)
            written.removeOne(name);
        if (unsaved) {
            QCOMPARE(written.size(), 1);
            QCOMPARE(toolNames(m_window->currentFolder + written.first()), QStringList{"D1"});
        } else {
            QCOMPARE(written, QStringList());
        }
        if (!copyDestination.isEmpty()) {
            QVERIFY(m_window->runningCopies().isEmpty());
            QCOMPARE(QDir(m_env->home()).entryList({QStringLiteral("copy.avi*")}, QDir::Files | QDir::Hidden),
                     QStringList());
        }
    }

    // A job that ends after the signal came shows no box, though the window
    // has not taken the signal up yet (its notifier is held here, as a busy
    // window thread holds it): a copy done, a save that failed, a picture
    // that could not be read. A box shown any way, through the program's
    // prompts or around them, fails the case.
    void noJobBoxOnceTheEndBegan_data()
    {
        QTest::addColumn<Command>("startJob");
        QTest::addColumn<Command>("waitForItsEnd");
        QTest::newRow("a copy done") << Command([](TestEndOnSignal &t) { t.startHeldCopy(); })
                                     << Command([](TestEndOnSignal &t) {
                                            QTRY_VERIFY_WITH_TIMEOUT(t.window().runningCopies().isEmpty(), 30000);
                                        });
        QTest::newRow("a save that failed") << Command([](TestEndOnSignal &t) {
            t.fullDisk = std::make_unique<FullDisk>(0);
            QTest::keyClick(&t.window(), Qt::Key_S, Qt::ControlModifier);
            QVERIFY(!t.window().runningSaves().isEmpty());
        }) << Command([](TestEndOnSignal &t) {
            QTRY_VERIFY_WITH_TIMEOUT(t.window().runningSaves().isEmpty(), 30000);
            QVERIFY(!t.window().lastWriteError.isEmpty());
        });
        QTest::newRow("a picture that could not be read") << Command([](TestEndOnSignal &t) {
            const QString bad = t.window().currentFolder + QStringLiteral("broken.png");
            QFile file(bad);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(4096, 'x'));
            file.close();
            t.m_prompt->files.enqueue(bad);
            QTest::keyClick(&t.window(), Qt::Key_O, Qt::ControlModifier);
            QVERIFY(t.window().pictureLoading);
        }) << Command([](TestEndOnSignal &t) {
            QTRY_VERIFY_WITH_TIMEOUT(!t.window().pictureLoading, 30000);
        });
    }

    void noJobBoxOnceTheEndBegan()
    {
        QFETCH(Command, startJob);
        QFETCH(Command, waitForItsEnd);
        QVERIFY(start());
        QTest::mouseClick(m_window->captureBar->playPauseButton, Qt::LeftButton);
        m_signals->setListening(false);
        startJob(*this);
        if (QTest::currentTestFailed())
            return;
        ShownWindows after;
        after.watching = true;
        QCOMPARE(::kill(::getpid(), SIGTERM), 0);
        copyLetGo->store(true);
        waitForItsEnd(*this);
        if (QTest::currentTestFailed())
            return;
        // Its end has been taken up: what it would have said, it said by now.
        QTest::qWait(100);
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
        QVERIFY2(after.shown.isEmpty(), qPrintable(after.shown.join(QStringLiteral(", "))));
        fullDisk.reset();
        m_signals->setListening(true);
        QTRY_VERIFY(m_window->closing);
        QVERIFY(!m_window->isVisible());
    }

    // A question answered Cancel leaves everything as before it: closing
    // asks again, and a signal later still ends the program with the
    // measurements drawn since saved.
    void cancelLeavesQuestionsAndSignalsWorking_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("question");
        QTest::addColumn<Play>("play");
        const Play none = [](QWidget *) {};
        QTest::newRow("File > Exit")
            << Command([](TestEndOnSignal &t) { t.window().ui->actionClose->trigger(); })
            << QStringLiteral("Unsaved Measurements data will be erased.") << none;
        QTest::newRow("Ctrl+O") << Command([](TestEndOnSignal &t) {
            QTest::keyClick(&t.window(), Qt::Key_O, Qt::ControlModifier);
        }) << QStringLiteral("Unsaved Measurements will be erased.")
                                << Play([this](QWidget *modal) { typeThePicture(modal, plainPicture); });
        QTest::newRow("a language change")
            << Command([](TestEndOnSignal &t) { t.window().ui->actionPreferences->trigger(); })
            << QStringLiteral("Unsaved Measurements data will be erased.") << Play(&TestEndOnSignal::chooseGerman);
    }

    void cancelLeavesQuestionsAndSignalsWorking()
    {
        QFETCH(Command, command);
        QFETCH(QString, question);
        QFETCH(Play, play);
        QVERIFY(startWithALine());

        Prompt::setHandler(nullptr);
        QStringList asked;
        QTimer user;
        connect(&user, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box) {
                play(modal);
                return;
            }
            asked << box->text();
            QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
        });
        user.start(20);
        command(*this);
        QTRY_COMPARE(asked.size(), 1);
        QVERIFY2(asked.first().startsWith(question), qPrintable(asked.first()));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(m_window->isVisible());
        QCOMPARE(SettingsFile().value("Language/Select Language").toInt(), 0);

        // Closing asks again, and Cancel keeps the window.
        drawDistance(QPointF(100, 300), QPointF(500, 300));
        m_window->ui->actionClose->trigger();
        QCOMPARE(asked.size(), 2);
        QVERIFY(asked.last().startsWith(QStringLiteral("Unsaved Measurements data will be erased.")));
        QVERIFY(m_window->isVisible());
        user.stop();

        // A signal still ends it, with both lines saved.
        const QStringList before = files();
        QCOMPARE(::kill(::getpid(), SIGTERM), 0);
        QTRY_VERIFY(m_window->closing);
        QVERIFY(!m_window->isVisible());
        QStringList written = files();
        for (const QString &name : before)
            written.removeOne(name);
        QCOMPARE(written.size(), 1);
        QCOMPARE(toolNames(m_window->currentFolder + written.first()), (QStringList{"D1", "D2"}));
    }

    // The program itself, ended by each signal: it leaves as Exit leaves
    // (its state saved, a normal exit), not killed where it stood.
    void programEndsAsExitDoes_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void programEndsAsExitDoes()
    {
        QFETCH(int, signal);
        // English chosen before: no language question at the start.
        SettingsFile().setValue(QStringLiteral("Language/Select Language"), 0);
        QProcess program;
        program.setProcessEnvironment(programEnvironment(*m_env));
        program.start(QStringLiteral(BRELVANTA_EXECUTABLE), QStringList());
        QVERIFY(program.waitForStarted());
        QByteArray said;
        QVERIFY(QTest::qWaitFor(
            [&] {
                said += program.readAllStandardError();
                return said.contains("live frame painted");
            },
            60000));
        QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
        QVERIFY(program.waitForFinished(60000));
        said += program.readAllStandardError();
        QVERIFY2(program.exitStatus() == QProcess::NormalExit, said.right(3000).constData());
        QCOMPARE(program.exitCode(), 0);
        QVERIFY2(said.contains("ended by signal"), said.right(2000).constData());
        QVERIFY(SettingsFile().contains("BrelvantaMainWindow/geometry"));
    }
};

QTEST_MAIN(TestEndOnSignal)
#include "tst_endonsignal.moc"
