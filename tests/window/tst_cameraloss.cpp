#include "DecodedVideo.h"
#include "FakePrompt.h"
#include "PrintDialogDriver.h"
#include "ProgramStart.h"
#include "SimulatedCaptureScope.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "capture/BrelvantaVideoView.h"
#include "capture/BrelvantaViewScrollArea.h"
#include "capture/BrelvantaVideoWrite.h"
#include "formats/AviFile.h"
#include "platform/SettingsFile.h"
#include "platform/capture/CaptureClock.h"
#include "platform/capture/CaptureKit.h"
#include "platform/capture/SimulatedCaptureKit.h"
#include "widgets/HeldKeyFilter.h"
#include "window/CameraCaptureBox.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>

#include <opencv2/videoio.hpp>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The steady clock, moved on at once when the test says: a camera away for
// a minute costs the test nothing. The devices keep their schedules by it
// and the recording places its frames by it.
class JumpingClock : public CaptureClock
{
public:
    TimePoint now() override { return std::chrono::steady_clock::now() + std::chrono::milliseconds(m_skipped.load()); }

    bool waitUntil(std::unique_lock<std::mutex> &lock, std::condition_variable &wake, TimePoint deadline,
                   const std::function<bool()> &done) override
    {
        // In short slices: a jump brings the deadline nearer.
        while (!done()) {
            const auto left = deadline - now();
            if (left <= TimePoint::duration::zero())
                return false;
            wake.wait_for(lock, std::min<TimePoint::duration>(left, std::chrono::milliseconds(5)));
        }
        return true;
    }

    void jump(int ms) { m_skipped += ms; }
    qint64 ms() { return std::chrono::duration_cast<std::chrono::milliseconds>(now().time_since_epoch()).count(); }

private:
    std::atomic<qint64> m_skipped{0};
};

// The frame log of the simulated devices: for each set-up of the camera in
// turn (its counter starts again), each counter's capture time.
QVector<QMap<qint64, qint64>> loggedRuns(const QString &path)
{
    QVector<QMap<qint64, qint64>> runs;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return runs;
    qint64 previous = -1;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() != 3)
            continue;
        const qint64 counter = fields.at(1).toLongLong();
        if (runs.isEmpty() || counter <= previous)
            runs.append(QMap<qint64, qint64>());
        runs.last().insert(counter, qint64(fields.at(2).toDouble()));
        previous = counter;
    }
    return runs;
}

} // namespace

// Cameras that fail to start, are unplugged or stall, on the simulated kit,
// driven as a user meets them in the running program.
class TestCameraLoss : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<QTemporaryDir> m_controlDir;
    std::unique_ptr<SimulatedCaptureScope> m_devices;
    std::unique_ptr<MainWindowCameraControls> m_window;
    SimulatedCaptureKit *m_kit = nullptr;

    QString controlFile() const { return m_controlDir->filePath(QStringLiteral("devices")); }

    // The devices of the run, driven by a control file as from the command line.
    void plugIn(const QString &devices)
    {
        qputenv("BRELVANTA_SIMULATED_DEVICES_CONTROL", controlFile().toUtf8());
        m_devices = std::make_unique<SimulatedCaptureScope>(devices, QString());
        m_kit = dynamic_cast<SimulatedCaptureKit *>(&CaptureKit::instance());
        qunsetenv("BRELVANTA_SIMULATED_DEVICES_CONTROL");
    }

    bool writeControl(const QByteArray &text)
    {
        QFile file(controlFile());
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
    }

    bool startProgram()
    {
        return ProgramStart::start(m_window, ProgramStart::Shown::Active, [](MainWindowCameraControls &window) {
            window.restartPauseMs = 0;
            window.deviceWatchMs = 20;
        });
    }

    bool liveFrameArrives() { return ProgramStart::liveFrameShown(*m_window); }

    // The program on one camera, live, a recording stopped and its button
    // given back at once.
    bool readyToRecord()
    {
        plugIn(QStringLiteral("Scope=640x480"));
        if (!startProgram() || !liveFrameArrives())
            return false;
        m_window->videoView->setStopDelay(0);
        m_window->recordingEnableDelayMs = 0;
        return true;
    }

    // A key pressed where the focus is, as the user presses it.
    void press(Qt::Key key)
    {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : m_window.get(), key);
    }

    // Frames that keep coming: the picture on display changes.
    bool pictureMoves()
    {
        const QImage before = m_window->videoView->getFreezedImage();
        return QTest::qWaitFor([&] { return m_window->videoView->getFreezedImage() != before; }, 5000);
    }

    bool bannerShows(const QString &part)
    {
        return QTest::qWaitFor(
            [&] {
                const QLabel *banner = m_window->liveStateBanner;
                return banner && banner->isVisible() && banner->text().contains(part);
            },
            5000);
    }

    bool bannerGone()
    {
        return QTest::qWaitFor(
            [&] { return !m_window->liveStateBanner || !m_window->liveStateBanner->isVisible(); }, 5000);
    }

private slots:
    void initTestCase() { initBrelvantaResources(); }

    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_prompt = std::make_unique<FakePrompt>();
        m_controlDir = std::make_unique<QTemporaryDir>();
    }

    void cleanup()
    {
        if (m_kit) {
            m_kit->setStalled(0, false);
            m_kit = nullptr;
        }
        m_window.reset();
        m_devices.reset();
        m_controlDir.reset();
        m_prompt.reset();
        m_env.reset();
    }

    // A camera that was busy at the start is brought back, once it is free,
    // by each of the user's three ways to start a camera.
    void failedStartIsRestartedByTheUser_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("F12") << "F12";
        QTest::newRow("status bar menu") << "menu";
        QTest::newRow("Select Device") << "select";
    }

    void failedStartIsRestartedByTheUser()
    {
        QFETCH(QString, way);
        plugIn(QStringLiteral("Scope=640x480"));
        QVERIFY(m_kit);
        m_kit->setSetupFails(0, true);
        QVERIFY(startProgram());
        QVERIFY(bannerShows(QStringLiteral("\"Scope\" could not be started")));
        QVERIFY(!m_window->videoRunning);

        m_kit->setSetupFails(0, false);
        if (way == QLatin1String("F12")) {
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : m_window.get(), Qt::Key_F12);
        } else if (way == QLatin1String("menu")) {
            m_prompt->menuChoices << QStringLiteral("Scope");
            QTest::mouseClick(m_window->deviceLabel, Qt::RightButton);
            QCOMPARE(m_prompt->menus.value(0), QStringList{QStringLiteral("Scope")});
        } else {
            m_prompt->dialogs << [](QDialog &dialog) {
                auto *input = qobject_cast<QInputDialog *>(&dialog);
                if (!input)
                    return int(QDialog::Rejected);
                input->setTextValue(QStringLiteral("Scope"));
                return int(QDialog::Accepted);
            };
            m_window->ui->actionInput_Device->trigger();
        }
        QVERIFY(liveFrameArrives());
        QVERIFY(pictureMoves());
        QVERIFY(bannerGone());
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
    }

    // Unplugged: said once with the camera's name, the last picture stays
    // marked as not live, no other camera is taken, and the same camera
    // starts again when it is back.
    void unpluggedCameraIsReportedAndRestartedWhenBack()
    {
        plugIn(QStringLiteral("Scope=640x480;Other=320x240"));
        QVERIFY(startProgram());
        QVERIFY(liveFrameArrives());
        QCOMPARE(m_window->captureDeviceName, QStringLiteral("Scope"));

        QVERIFY(writeControl("Scope=gone\n"));
        QVERIFY(QTest::qWaitFor([&] { return !m_prompt->messages.isEmpty(); }, 5000));
        QCOMPARE(m_prompt->messages.size(), 1);
        QCOMPARE(m_prompt->messages.first().icon, QMessageBox::Warning);
        QVERIFY2(m_prompt->messages.first().text.contains(QStringLiteral("\"Scope\" is disconnected")),
                 qPrintable(m_prompt->messages.first().text));
        QVERIFY(bannerShows(QStringLiteral("Not live: the camera \"Scope\" is disconnected")));
        QVERIFY(!m_window->videoView->getFreezedImage().isNull());
        QCOMPARE(m_window->captureDeviceName, QStringLiteral("Scope"));
        QCOMPARE(m_window->deviceIndex, 0);

        QVERIFY(writeControl("Scope=live\n"));
        QVERIFY(bannerGone());
        QVERIFY(liveFrameArrives());
        QVERIFY(pictureMoves());
        QCOMPARE(m_window->captureDeviceName, QStringLiteral("Scope"));
        QCOMPARE(m_prompt->messages.size(), 1);
    }

    // The message about an unplugged camera closes by itself once the camera
    // is back: the user finds the live picture, not a message that no longer holds.
    void disconnectedMessageClosesWhenTheCameraIsBack()
    {
        plugIn(QStringLiteral("Scope=640x480"));
        QVERIFY(startProgram());
        QVERIFY(liveFrameArrives());
        m_prompt.reset(); // the real message box
        bool shown = false;
        bool closedByTest = false;
        QElapsedTimer waiting;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || box->windowTitle() != QStringLiteral("Camera Disconnected"))
                return;
            if (!shown) {
                shown = true;
                waiting.start();
                QVERIFY(writeControl("Scope=live\n"));
            } else if (waiting.elapsed() > 10000) {
                closedByTest = true;
                box->reject();
            }
        });
        watch.start(10);
        QVERIFY(writeControl("Scope=gone\n"));
        QVERIFY(QTest::qWaitFor([&] { return shown && !QApplication::activeModalWidget(); }, 20000));
        watch.stop();
        QVERIFY(!closedByTest);
        QVERIFY(liveFrameArrives());
        QVERIFY(bannerGone());
    }

    // Retry while the camera is still gone says that it did not start, and
    // the watch still brings it back.
    void retryWhileGoneKeepsWatching()
    {
        plugIn(QStringLiteral("Scope=640x480"));
        QVERIFY(startProgram());
        QVERIFY(liveFrameArrives());
        m_prompt->buttons << QMessageBox::Retry;
        QVERIFY(writeControl("Scope=gone\n"));
        QVERIFY(bannerShows(QStringLiteral("\"Scope\" could not be started")));
        QVERIFY(!m_window->videoRunning);
        QVERIFY(writeControl(""));
        QVERIFY(liveFrameArrives());
        QVERIFY(pictureMoves());
        QVERIFY(bannerGone());
    }

    // A camera missing at the start is said so across the top of the live
    // area and is started by itself once it is plugged in.
    void cameraGoneAtStartIsPickedUpWhenPluggedIn()
    {
        plugIn(QStringLiteral("Scope=640x480"));
        QVERIFY(writeControl("Scope=gone\n"));
        QVERIFY(startProgram());
        m_window->showMaximized();
        QVERIFY(bannerShows(QStringLiteral("\"Scope\"")));
        QVERIFY(!m_window->videoRunning);
        const auto centred = [this] {
            const int area = m_window->liveScrollArea->width();
            const QRect banner = m_window->liveStateBanner->geometry();
            return area > 300 && banner.width() == qBound(200, area - 40, 700)
                   && std::abs(banner.center().x() - area / 2) <= 1;
        };
        QTRY_VERIFY2(centred(), qPrintable(QStringLiteral("banner %1 px at %2 in %3 px")
                                               .arg(m_window->liveStateBanner->width())
                                               .arg(m_window->liveStateBanner->x())
                                               .arg(m_window->liveScrollArea->width())));

        QVERIFY(writeControl("Scope=live\n"));
        QVERIFY(liveFrameArrives());
        QVERIFY(pictureMoves());
        QVERIFY(bannerGone());
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
    }

    // F12 on a camera that delivers nothing says that it restarts while the
    // stop takes its time, never a grey view without a word.
    void restartOfAStalledCameraIsSaid()
    {
        plugIn(QStringLiteral("Scope=640x480"));
        QVERIFY(startProgram());
        QVERIFY(liveFrameArrives());
        m_kit->setStalled(0, true);
        QVERIFY(bannerShows(QStringLiteral("\"Scope\" delivers no picture")));
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : m_window.get(), Qt::Key_F12);
        QVERIFY(m_window->liveStateBanner->isVisible());
        QCOMPARE(m_window->liveStateBanner->text(), QStringLiteral("Restarting the camera \"Scope\"..."));
        m_kit->setStalled(0, false);
        QVERIFY(liveFrameArrives());
        QVERIFY(pictureMoves());
        QVERIFY(bannerGone());
    }

    // F9 on a frozen picture goes back to the live picture and records it,
    // although no frame was shown during the frozen second.
    void f9OnAFrozenPictureRecords()
    {
        QVERIFY(readyToRecord());
        press(Qt::Key_Space);
        QVERIFY(QTest::qWaitFor([&] { return m_window->imageMode == 1; }, 5000));
        QVERIFY(QTest::qWaitFor([&] { return m_window->videoView->getMeasuredFps() == 0; }, 5000));

        press(Qt::Key_F9);
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
        QVERIFY(m_window->videoView->isRecording());
        QCOMPARE(m_window->imageMode, 0);
        QPointer<BrelvantaVideoWrite> writer = m_window->videoView->videoRecorder();
        QVERIFY(writer);
        const QString path = writer->filePath();
        QVERIFY(QTest::qWaitFor([&] { return writer->framesWritten() >= 5; }, 5000));
        press(Qt::Key_F9);
        // The recorder goes once its file is finished.
        QVERIFY(QTest::qWaitFor([&] { return !writer; }, 5000));
        cv::VideoCapture avi(QFile::encodeName(path).toStdString());
        QVERIFY(avi.isOpened());
        cv::Mat frame;
        QVERIFY(avi.read(frame));
        QCOMPARE(QSize(frame.cols, frame.rows), QSize(640, 480));
    }

    // Print Image during a recording prints the live picture as it is shown
    // and lets the recording go on: the button still shows it, the next F9
    // stops it, and one file plays through the print.
    void printDuringARecordingLetsItGoOn()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("pdfinfo (poppler-utils) is not installed");
        QVERIFY(readyToRecord());
        QTemporaryDir folder;
        m_window->currentFolder = folder.path() + QLatin1Char('/');
        press(Qt::Key_F9);
        QVERIFY(m_window->videoView->isRecording());
        BrelvantaVideoWrite *writer = m_window->videoView->videoRecorder();
        QVERIFY(writer);
        const QString path = writer->filePath();
        QVERIFY(QTest::qWaitFor([&] { return writer->framesWritten() >= 5; }, 5000));

        const QString pdf = m_controlDir->filePath(QStringLiteral("print.pdf"));
        PrintDialogDriver driver(pdf);
        m_prompt->dialogs.enqueue([&driver](QDialog &dialog) { return driver.print(dialog); });
        m_window->ui->actionPrint->trigger();
        QCOMPARE(driver.printed(), 1);
        QCOMPARE(m_window->imageMode, 0);
        QVERIFY(m_window->videoView->isRecording());
        QVERIFY(m_window->captureBar->recordVideoButton->isChecked());
        QCOMPARE(m_window->videoView->videoRecorder(), writer);
        const int atPrint = writer->framesWritten();
        QVERIFY(QTest::qWaitFor([&] { return writer->framesWritten() >= atPrint + 5; }, 5000));
        QTRY_VERIFY(m_window->runningSaves().isEmpty());
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info.waitForFinished(30000));
        const QString text = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(text));

        press(Qt::Key_F9);
        QVERIFY(QTest::qWaitFor([&] { return !m_window->videoView->videoRecorder(); }, 5000));
        QVERIFY(!m_window->captureBar->recordVideoButton->isChecked());
        QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("*.avi")}, QDir::Files).size(), 1);
        cv::VideoCapture avi(QFile::encodeName(path).toStdString());
        int frames = 0;
        cv::Mat frame;
        while (avi.read(frame))
            ++frames;
        QVERIFY2(frames >= atPrint + 5, qPrintable(QStringLiteral("%1 frames, %2 at the print").arg(frames).arg(atPrint)));
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
    }

    // F9 held as some X servers send it, release/press pairs without the
    // auto-repeat flag, starts one recording; the next press stops it. One
    // file, which plays, and nothing to say.
    void heldF9RecordsOneFile()
    {
        plugIn(QStringLiteral("Scope=640x480"));
        QVERIFY(startProgram());
        QVERIFY(liveFrameArrives());
        m_window->videoView->setStopDelay(0);
        m_window->recordingEnableDelayMs = 0;
        QTemporaryDir folder;
        m_window->currentFolder = folder.path() + QLatin1Char('/');
        qint64 now = 1000;
        m_window->heldKeys->setClock([&now](const QKeyEvent &) { return now; });
        QWindow *window = m_window->windowHandle();
        const auto send = [window](bool press) {
            QTest::simulateEvent(window, press, Qt::Key_F9, Qt::NoModifier, QString(), false);
        };
        send(true);
        now += 660;
        for (int i = 0; i < 30; ++i) {
            send(false);
            send(true);
            now += 40;
            QTest::qWait(5);
        }
        send(false);
        QVERIFY(m_window->videoView->isRecording());
        QPointer<BrelvantaVideoWrite> writer = m_window->videoView->videoRecorder();
        QVERIFY(writer);
        QVERIFY(QTest::qWaitFor([&] { return writer->framesWritten() >= 5; }, 5000));
        now += 200;
        send(true);
        send(false);
        // The recorder goes once its file is finished.
        QVERIFY(QTest::qWaitFor([&] { return !writer; }, 5000));
        const QStringList files = QDir(folder.path()).entryList({QStringLiteral("*.avi")}, QDir::Files);
        QCOMPARE(files.size(), 1);
        cv::VideoCapture avi(QFile::encodeName(folder.filePath(files.first())).toStdString());
        int frames = 0;
        cv::Mat frame;
        while (avi.read(frame))
            ++frames;
        QVERIFY2(frames >= 5, qPrintable(QString::number(frames)));
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
    }

    // A recording whose file cannot be made says which file and why.
    void recordingIntoAMissingFolderNamesFileAndReason()
    {
        plugIn(QStringLiteral("Scope=640x480"));
        QVERIFY(startProgram());
        QVERIFY(liveFrameArrives());
        m_window->currentFolder = m_controlDir->filePath(QStringLiteral("gone/"));
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : m_window.get(), Qt::Key_F9);
        QCOMPARE(m_prompt->messages.size(), 1);
        const QString text = m_prompt->messages.first().text;
        QVERIFY2(text.contains(QDir::toNativeSeparators(m_window->currentFolder)), qPrintable(text));
        QVERIFY2(text.contains(QString::fromLocal8Bit(std::strerror(ENOENT))), qPrintable(text));
        QVERIFY(!m_window->videoView->isRecording());
        QVERIFY(!m_window->captureBar->recordVideoButton->isChecked());
    }

    // A camera whose frames the encoder cannot take is told so at F9,
    // with the largest size it takes, before any file is made.
    void recordingFramesTooLargeSaysWhyBeforeAFile()
    {
        plugIn(QStringLiteral("Scope=8192x202"));
        QVERIFY(startProgram());
        QVERIFY(liveFrameArrives());
        QTemporaryDir folder;
        m_window->currentFolder = folder.path() + QLatin1Char('/');
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : m_window.get(), Qt::Key_F9);
        QCOMPARE(m_prompt->messages.size(), 1);
        QCOMPARE(m_prompt->messages.first().text,
                 QStringLiteral("Video Recording Failed! The camera's frames cannot be recorded: the video encoder "
                                "takes frames of at most 8191 × 8191 pixels; the camera's are 8192 × 202"));
        QVERIFY(!m_window->videoView->isRecording());
        QVERIFY(!m_window->captureBar->recordVideoButton->isChecked());
        QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    }

    // A recording goes on through an unplugged camera that comes back as it
    // was: one file, the time without the camera played as its last frame,
    // each frame at its capture time, and the user told at the return.
    // Back with frames of another size, or past the recording's time limit,
    // the recording ends, its file finished and playing, and says why.
    void recordingThroughALostCamera_data()
    {
        QTest::addColumn<QString>("back");      // as it was, at another size
        QTest::addColumn<double>("limitMinutes"); // 0: the one in force, longer than the camera is away
        QTest::addColumn<QString>("told");      // at the return or at the limit
        QTest::newRow("back as it was") << "same" << 0.0 << "is back: the recording goes on in the same video";
        QTest::newRow("back at another size")
            << "800x600" << 0.0
            << "the camera \"Scope\" came back with frames of 800 × 600 pixels; the recording's are 640 × 480";
        QTest::newRow("back after the time limit") << "same" << 1.0 << "reached its time limit of 1 minutes";
    }

    void recordingThroughALostCamera()
    {
        QFETCH(QString, back);
        QFETCH(double, limitMinutes);
        QFETCH(QString, told);
        constexpr int awayMs = 70000;
        const auto clock = std::make_shared<JumpingClock>();
        const QString log = m_controlDir->filePath(QStringLiteral("frames.log"));
        plugIn(QStringLiteral("Scope=640x480"));
        QVERIFY(m_kit);
        m_kit->setClock(clock);
        m_kit->setFrameLog(log);
        if (limitMinutes > 0)
            SettingsFile().setValue(QStringLiteral("Video Recording Time Limit"), limitMinutes);
        QVERIFY(startProgram());
        QVERIFY(liveFrameArrives());
        m_window->videoView->setStopDelay(0);
        m_window->recordingEnableDelayMs = 0;
        m_window->recordingNoticeMs = 60000;
        m_window->videoView->setRecordingClock([clock] { return clock->ms(); });
        m_window->videoView->setCaptureClock([clock] { return clock->ms(); });
        QTemporaryDir folder;
        m_window->currentFolder = folder.path() + QLatin1Char('/');

        const int setUps = loggedRuns(log).size();
        press(Qt::Key_F9);
        QVERIFY(m_window->videoView->isRecording());
        QPointer<BrelvantaVideoWrite> writer = m_window->videoView->videoRecorder();
        QVERIFY(writer);
        const QString path = writer->filePath();
        const int rate = writer->frameRate();
        QVERIFY(QTest::qWaitFor([&] { return writer->framesWritten() >= 10; }, 10000));

        QVERIFY(writeControl("Scope=gone\n"));
        QVERIFY(QTest::qWaitFor([&] { return !m_prompt->messages.isEmpty(); }, 5000));
        QVERIFY2(m_prompt->messages.first().text.contains(QStringLiteral("\"Scope\" is disconnected")),
                 qPrintable(m_prompt->messages.first().text));
        clock->jump(awayMs);
        if (back != QLatin1String("same")) {
            // The camera set up at another size when it comes back.
            SettingsFile settings;
            settings.setValue(QStringLiteral("Device/Device Name"), QStringLiteral("Scope"));
            settings.setValue(QStringLiteral("Device/Frame_Width"), back.section(QLatin1Char('x'), 0, 0).toInt());
            settings.setValue(QStringLiteral("Device/Frame_Height"), back.section(QLatin1Char('x'), 1, 1).toInt());
        }
        if (limitMinutes > 0) {
            // The limit passes while the camera is away.
            QVERIFY(QTest::qWaitFor([&] { return m_prompt->messages.size() >= 2; }, 5000));
            QVERIFY(!m_window->videoView->isRecording());
        }
        QVERIFY(writeControl("Scope=live\n"));
        QVERIFY(QTest::qWaitFor([&] { return loggedRuns(log).size() == setUps + 1; }, 10000));
        QVERIFY(liveFrameArrives());
        if (back == QLatin1String("same") && limitMinutes == 0) {
            QVERIFY(bannerShows(told));
            // The time the camera was away, as the user lived it.
            const QRegularExpressionMatch said
                = QRegularExpression(QStringLiteral("its ([0-9.]+) s without")).match(m_window->liveStateBanner->text());
            QVERIFY2(said.hasMatch(), qPrintable(m_window->liveStateBanner->text()));
            QVERIFY2(said.captured(1).toDouble() >= awayMs / 1000.0 && said.captured(1).toDouble() < awayMs / 1000.0 + 10,
                     qPrintable(m_window->liveStateBanner->text()));
            QVERIFY(m_window->videoView->isRecording());
            QCOMPARE(m_window->videoView->videoRecorder(), writer.data());
            // Frames of the camera set up again from now on.
            const int atReturn = writer->framesWritten();
            QVERIFY(QTest::qWaitFor([&] { return writer->framesWritten() >= atReturn + 10; }, 10000));
            QCOMPARE(m_prompt->messages.size(), 1);
            press(Qt::Key_F9);
        } else {
            QVERIFY(QTest::qWaitFor([&] { return m_prompt->messages.size() >= 2; }, 5000));
            QCOMPARE(m_prompt->messages.size(), 2);
            QVERIFY2(m_prompt->messages.at(1).text.contains(told), qPrintable(m_prompt->messages.at(1).text));
            QVERIFY(!m_window->videoView->isRecording());
            QVERIFY(!m_window->captureBar->recordVideoButton->isChecked());
        }
        QVERIFY(QTest::qWaitFor([&] { return !writer; }, 10000));
        QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("*.avi")}, QDir::Files),
                 QStringList{QFileInfo(path).fileName()});

        // Each frame against its capture time, counted from the first;
        // the counter starts again with the camera's new set-up.
        QString problem;
        const QVector<DecodedVideo::Frame> frames = DecodedVideo::decode(path, 640, 480, &problem);
        if (frames.isEmpty() && problem.isEmpty())
            QSKIP("ffmpeg is not installed");
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const QVector<QMap<qint64, qint64>> runs = loggedRuns(log);
        int run = setUps - 1;
        QVERIFY(run >= 0 && runs.size() > run + 1);
        const qint64 first = runs.at(run).value(frames.first().counter, -1);
        QVERIFY(first >= 0);
        qint64 previous = -1;
        int afterReturn = 0;
        double gap = 0, lastBefore = 0;
        for (const DecodedVideo::Frame &frame : frames) {
            // The longest stretch without a frame: the old set-up may still
            // deliver a few frames once the camera is back, before the new
            // one starts its counter again.
            if (previous >= 0)
                gap = std::max(gap, frame.seconds - lastBefore);
            if (frame.counter <= previous)
                ++run;
            afterReturn += run == setUps ? 1 : 0;
            previous = frame.counter;
            lastBefore = frame.seconds;
            QVERIFY2(run < runs.size() && runs.at(run).contains(frame.counter),
                     qPrintable(QStringLiteral("counter %1 of set-up %2").arg(frame.counter).arg(run)));
            const double captured = double(runs.at(run).value(frame.counter) - first) / 1000;
            QVERIFY2(qAbs(frame.seconds - captured) < 1.0 / rate,
                     qPrintable(QStringLiteral("frame %1 captured at %2 s plays at %3 s")
                                    .arg(frame.counter)
                                    .arg(captured)
                                    .arg(frame.seconds)));
        }
        if (back == QLatin1String("same") && limitMinutes == 0) {
            QVERIFY2(afterReturn >= 10, qPrintable(QString::number(afterReturn)));
            QVERIFY2(gap > awayMs / 1000.0, qPrintable(QString::number(gap)));
        } else {
            QCOMPARE(afterReturn, 0);
        }
        const AviFile::Facts facts = AviFile::inspect(path);
        QVERIFY2(facts.finished, qPrintable(facts.problem));
    }

    // A camera that delivers nothing without an error is marked within the
    // grabber's bound, and unmarked when frames come again.
    void stalledCameraIsMarkedUntilItDeliversAgain()
    {
        plugIn(QStringLiteral("Scope=640x480"));
        QVERIFY(startProgram());
        QVERIFY(liveFrameArrives());
        m_kit->setStalled(0, true);
        QVERIFY(bannerShows(QStringLiteral("\"Scope\" delivers no picture")));
        m_kit->setStalled(0, false);
        QVERIFY(bannerGone());
        QVERIFY(pictureMoves());
        QVERIFY(m_prompt->messages.isEmpty());
    }
};

QTEST_MAIN(TestCameraLoss)
#include "tst_cameraloss.moc"
