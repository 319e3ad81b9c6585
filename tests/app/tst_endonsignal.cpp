#include "FakePrompt.h"
#include "ProgramStart.h"
#include "SimulatedCaptureScope.h"
#include "TestEnvironment.h"
#include "WorkerRead.h"

#include "app/BrelvantaResources.h"
#include "capture/BrelvantaVideoView.h"
#include "formats/PictureFile.h"
#include "items/MeasurementAction.h"
#include "platform/SettingsFile.h"
#include "platform/TerminationSignals.h"
#include "scene/BrelvantaViewHandler.h"
#include "scene/MeasurementTableView.h"
#include "scene/PictureTableKeys.h"
#include "widgets/VereviduZiveziv.h"
#include "window/CameraCaptureBox.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowCameraControls.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <csignal>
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

} // namespace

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
        QTest::qWait(2000);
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
        QVERIFY2(frames > 0 && indexed == frames && seconds > 0, qPrintable(out));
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
