#include "FakePrompt.h"
#include "ProgramStart.h"
#include "PeriodAudioScope.h"
#include "SimulatedCaptureScope.h"
#include "SyntheticAudioScope.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "capture/BrelvantaVideoView.h"
#include "capture/NVCProperties.h"
#include "library/AudioInput.h"
#include "library/ReportAttributes.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/BrelvantaViewHandler.h"
#include "library/SyntheticAudioSource.h"
#include "widgets/Prompt.h"
#include "widgets/VereviduZiveziv.h"
#include "window/CameraCaptureBox.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QtEndian>
#include <functional>
#include <memory>

using ButtonOf = std::function<QAbstractButton *(MainWindowCameraControls &)>;
Q_DECLARE_METATYPE(ButtonOf)
// Where the audio note's samples come from.
enum class AudioInputKind { StopsQuietly, RunsEventsAsItStops, InPeriods, Nothing };
Q_DECLARE_METATYPE(AudioInputKind)

// What a user reaches in the running window: the buttons of built features,
// their keys, files dropped from a file manager, and where the windows the
// main window opens appear.
class TestWindowReach : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<SimulatedCaptureScope> m_devices;
    std::unique_ptr<MainWindowCameraControls> m_window;

    bool startProgram() { return ProgramStart::start(m_window); }

private slots:
    void initTestCase() { initBrelvantaResources(); }

    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_devices = std::make_unique<SimulatedCaptureScope>(QStringLiteral("Scope=320x240"), QString());
        m_prompt = std::make_unique<FakePrompt>();
    }

    void cleanup()
    {
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_prompt.reset();
        m_devices.reset();
        m_env.reset();
    }

    // Built features have a button the user sees, with its translated tooltip and key.
    void featuresWithinReach_data()
    {
        QTest::addColumn<ButtonOf>("button");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("focus stacking")
            << ButtonOf([](MainWindowCameraControls &w) { return w.toolPanel->focusStackingButton; })
            << "Focus Stacking";
        QTest::newRow("audio note")
            << ButtonOf([](MainWindowCameraControls &w) { return w.captureBar->recordAudioButton; })
            << "Record Audio [F1]";
        QTest::newRow("video")
            << ButtonOf([](MainWindowCameraControls &w) { return w.captureBar->recordVideoButton; })
            << "Capture Video [F9]";
        QTest::newRow("DXF window")
            << ButtonOf([](MainWindowCameraControls &w) { return w.toolPanel->dxfButton; })
            << "DXF Edit and Overlay";
    }

    void featuresWithinReach()
    {
        QFETCH(ButtonOf, button);
        QFETCH(QString, toolTip);
        QVERIFY(startProgram());
        QAbstractButton *shown = button(*m_window);
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->toolTip(), toolTip);
        // Whole inside the window, not pushed off its edge.
        const QRect inWindow(shown->mapTo(m_window.get(), QPoint()), shown->size());
        QVERIFY2(m_window->rect().contains(inWindow), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                     .arg(inWindow.x())
                                                                     .arg(inWindow.y())
                                                                     .arg(inWindow.width())
                                                                     .arg(inWindow.height())));
    }

    // The capillaroscope camera's properties window is reached from the
    // device popup while that camera is live; with another camera the
    // entry is there but off.
    void capillaroscopePropertiesFromTheDevicePopup_data()
    {
        QTest::addColumn<QString>("devices");
        QTest::addColumn<QString>("cameras");
        QTest::addColumn<bool>("offered");
        QTest::newRow("capillaroscope live") << "Vevidad 5MP Cam=64x48" << "Vevidad 5MP Cam" << true;
        QTest::newRow("another camera live") << "Scope=64x48" << QString() << false;
    }

    void capillaroscopePropertiesFromTheDevicePopup()
    {
        QFETCH(QString, devices);
        QFETCH(QString, cameras);
        QFETCH(bool, offered);
        m_devices.reset();
        m_devices = std::make_unique<SimulatedCaptureScope>(devices, cameras);
        QVERIFY(startProgram());
        QTRY_VERIFY(m_window->videoRunning);
        QTest::mouseClick(m_window->toolPanel->deviceSettingsButton, Qt::LeftButton);
        auto *entry = m_window->findChild<QAction *>(QStringLiteral("capillaroscopePropertiesAction"));
        QVERIFY(entry);
        QCOMPARE(entry->isEnabled(), offered);
        if (!offered)
            return;
        entry->trigger();
        auto *properties = m_window->findChild<NVCProperties *>();
        QVERIFY(properties);
        QVERIFY(QTest::qWaitForWindowExposed(properties));
        // Asked again, the open window comes forward; no second one.
        entry->trigger();
        QCOMPARE(m_window->findChildren<NVCProperties *>().size(), 1);
    }

    // F1 starts an audio note and F1 again ends it, as the button's tooltip
    // says; also with an input that runs the event loop while it stops, where
    // the note's own queued report once deleted the recorder a second time.
    void f1RecordsAnAudioNote_data()
    {
        QTest::addColumn<AudioInputKind>("input");
        QTest::addColumn<int>("noteMs");
        QTest::newRow("input stops quietly") << AudioInputKind::StopsQuietly << 1500;
        QTest::newRow("input runs events as it stops") << AudioInputKind::RunsEventsAsItStops << 1500;
        // As Qt's PulseAudio input: the period under way at the stop is still held.
        QTest::newRow("input holds back its last period") << AudioInputKind::InPeriods << 1500;
        QTest::newRow("input delivers nothing") << AudioInputKind::Nothing << 0;
    }

    void f1RecordsAnAudioNote()
    {
        QFETCH(AudioInputKind, input);
        QFETCH(int, noteMs);
        std::unique_ptr<SyntheticAudioScope> synthetic;
        std::unique_ptr<PeriodAudioScope> periods;
        if (input == AudioInputKind::StopsQuietly || input == AudioInputKind::RunsEventsAsItStops)
            synthetic = std::make_unique<SyntheticAudioScope>(input == AudioInputKind::StopsQuietly
                                                                  ? SyntheticAudioScope::Stopping::Quietly
                                                                  : SyntheticAudioScope::Stopping::RunningEvents);
        else
            periods = std::make_unique<PeriodAudioScope>(input == AudioInputKind::InPeriods
                                                             ? PeriodAudioScope::Delivery::InPeriods
                                                             : PeriodAudioScope::Delivery::Nothing);
        QVERIFY(startProgram());
        m_prompt->messages.clear();
        VereviduZiveziv *button = m_window->captureBar->recordAudioButton;
        // A button's key clicks it as the mouse would, a moment later.
        QTest::keyClick(m_window.get(), Qt::Key_F1);
        QTRY_VERIFY(m_window->audioRecorder && m_window->audioRecorder->isRecording());
        QVERIFY(button->isChecked());
        QCOMPARE(button->toolTip(), QStringLiteral("Stop Recording [F1]"));
        AudioSource *source = m_window->audioRecorder->source();
        for (int ms = 0; ms < 1500; ms += 100) {
            if (auto *tone = qobject_cast<SyntheticAudioSource *>(source))
                tone->push(100);
            else
                QVERIFY(PeriodAudioScope::push(source, 100));
        }
        QTest::keyClick(m_window.get(), Qt::Key_F1);
        QTRY_VERIFY(!m_window->audioRecorder);
        QVERIFY(!button->isChecked());
        QCOMPARE(button->toolTip(), QStringLiteral("Record Audio [F1]"));
        const QDir folder(m_window->currentFolder);
        if (noteMs == 0) {
            QTRY_COMPARE(m_prompt->messages.size(), 1);
            QCOMPARE(m_prompt->messages.first().text,
                     QStringLiteral("The audio note could not be recorded.\n\nThe audio input delivered no sound."));
            QVERIFY(folder.entryList({QStringLiteral("A*.wav")}, QDir::Files).isEmpty());
            return;
        }
        QTRY_COMPARE(folder.entryList({QStringLiteral("A*.wav")}, QDir::Files).size(), 1);
        QFile note(folder.filePath(folder.entryList({QStringLiteral("A*.wav")}, QDir::Files).first()));
        QVERIFY(note.open(QIODevice::ReadOnly));
        const QByteArray wav = note.readAll();
        // 44,100 Hz mono 16-bit: the header's data size and the file agree on every sample pushed.
        const quint32 dataBytes = quint32(noteMs) * 88200 / 1000;
        QCOMPARE(wav.size(), int(44 + dataBytes));
        QCOMPARE(wav.mid(36, 4), QByteArray("data"));
        QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 40), dataBytes);
        QVERIFY(m_prompt->messages.isEmpty());
    }

    // Without an audio input F1 says so and leaves no note: a silent file
    // would pass for a recording that worked.
    void f1WithoutAnAudioInputSaysSo()
    {
        AudioSource::setFactory([](const QAudioFormat &wanted) { return AudioSource::missing(wanted); });
        const std::shared_ptr<void> restore(nullptr, [](void *) { AudioSource::setFactory(nullptr); });
        QVERIFY(startProgram());
        m_prompt->messages.clear();
        VereviduZiveziv *button = m_window->captureBar->recordAudioButton;
        QTest::keyClick(m_window.get(), Qt::Key_F1);
        QTRY_COMPARE(m_prompt->messages.size(), 1);
        QCOMPARE(m_prompt->messages.first().text,
                 QStringLiteral("The audio note could not be recorded.\n\nThis computer has no audio input. Connect "
                                "a microphone and record the note again."));
        QTRY_VERIFY(!m_window->audioRecorder);
        QVERIFY(!button->isChecked());
        QCOMPARE(button->toolTip(), QStringLiteral("Record Audio [F1]"));
        QTest::qWait(300);
        QCOMPARE(m_prompt->messages.size(), 1);
        QVERIFY(QDir(m_window->currentFolder).entryList({QStringLiteral("A*.wav")}, QDir::Files).isEmpty());
    }

    // A file dragged from a file manager is taken as a copy (a file manager
    // that is told "move" removes the original), wherever on the window it
    // is let go: over the live picture or over a picture on display. A
    // picture opens, anything else is refused with its reason.
    void fileDroppedFromAFileManager_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("overPicture"); // else over the live picture
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("message");
        const QString notAPicture =
            QStringLiteral("'notes.txt' cannot be opened: only pictures open here (JPEG, PNG, BMP and TIFF files).");
        QTest::newRow("picture") << "sample.png" << false << true << QString();
        QTest::newRow("upper-case suffix") << "SAMPLE.JPG" << false << true << QString();
        QTest::newRow("text file") << "notes.txt" << false << false << notAPicture;
        QTest::newRow("folder") << "pictures" << false << false
                                << "'pictures' cannot be opened: only picture files open here, not folders.";
        QTest::newRow("picture over a picture on display") << "sample.png" << true << true << QString();
        QTest::newRow("text file over a picture on display") << "notes.txt" << true << false << notAPicture;
    }

    void fileDroppedFromAFileManager()
    {
        QFETCH(QString, file);
        QFETCH(bool, overPicture);
        QFETCH(bool, opens);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        if (file.contains(QLatin1Char('.'))) {
            if (opens) {
                QImage picture(40, 30, QImage::Format_RGB32);
                picture.fill(Qt::darkCyan);
                QVERIFY(picture.save(path, file.endsWith(QStringLiteral("JPG")) ? "JPG" : "PNG"));
            } else {
                QFile text(path);
                QVERIFY(text.open(QIODevice::WriteOnly));
                text.write("not a picture");
            }
        } else {
            QVERIFY(QDir(dir.path()).mkdir(file));
        }
        QVERIFY(startProgram());
        QTRY_VERIFY(m_window->videoRunning);
        const QString shownBefore = dir.filePath(QStringLiteral("shown.png"));
        if (overPicture) {
            QImage picture(60, 50, QImage::Format_RGB32);
            picture.fill(Qt::red);
            QVERIFY(picture.save(shownBefore, "PNG"));
            m_window->changeImage(shownBefore);
            QTRY_VERIFY(!m_window->pictureLoading);
            QTRY_COMPARE(m_window->currentPicturePath, shownBefore);
            QCOMPARE(m_window->imageMode, 2);
        }
        m_prompt->messages.clear();

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
        // Sent where the user lets go, to the widget under the pointer, as a
        // real drag is: over the middle of the picture on display.
        QWidget *view = overPicture ? static_cast<QWidget *>(m_window->imageView)
                                    : static_cast<QWidget *>(m_window->videoView);
        QVERIFY(view->isVisible());
        const QPoint inWindow = view->mapTo(m_window.get(), view->rect().center());
        QWidget *target = m_window->childAt(inWindow);
        QVERIFY(target && (target == view || view->isAncestorOf(target)));
        const QPoint at = target->mapFrom(m_window.get(), inWindow);

        QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QCOMPARE(enter.dropAction(), Qt::CopyAction);
        QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QVERIFY(move.isAccepted());
        QCOMPARE(move.dropAction(), Qt::CopyAction);
        QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(drop.dropAction(), Qt::CopyAction);

        if (opens) {
            QTRY_COMPARE(m_window->openedFilePath, path);
            QTRY_VERIFY(!m_window->pictureLoading);
            QCOMPARE(m_window->imageMode, 2); // a stored picture on display
            QCOMPARE(m_window->currentPicturePath, path);
            QVERIFY(m_window->imageView->isVisible());
            QCOMPARE(m_window->measurementScene->backgroundImage.size(), QSize(40, 30));
            // As from the Open command: an uncalibrated picture says only that.
            for (const FakePrompt::Message &shown : qAsConst(m_prompt->messages)) {
                QCOMPARE(shown.title, QStringLiteral("Calibration"));
                QCOMPARE(shown.text, QStringLiteral("The image is not calibrated."));
            }
            QVERIFY(QFile::exists(path));
        } else {
            QTRY_COMPARE(m_prompt->messages.size(), 1);
            QCOMPARE(m_prompt->messages.first().text, message);
            if (overPicture)
                QCOMPARE(m_window->currentPicturePath, shownBefore);
        }
    }

    // Full screen hides the report window; leaving it shows the report
    // again, where it was.
    void reportWindowComesBackAfterFullScreen()
    {
        QVERIFY(startProgram());
        m_window->simpleReport();
        QWidget *report = m_window->reportWindow;
        QVERIFY(QTest::qWaitForWindowExposed(report));
        const QPoint where = report->pos();
        m_window->ui->actionFull_Screen->trigger();
        QVERIFY(m_window->fullScreen);
        QVERIFY(!report->isVisible());
        m_window->ui->actionFull_Screen->trigger();
        QVERIFY(!m_window->fullScreen);
        QVERIFY(report->isVisible());
        QCOMPARE(report->pos(), where);
    }

    // F9 over a frozen picture with unsaved measurements asks first:
    // Cancel keeps the picture and its measurements and records nothing,
    // Ok goes live and records.
    void recordingOverUnsavedMeasurements_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Cancel") << int(QMessageBox::Cancel);
        QTest::newRow("Ok") << int(QMessageBox::Ok);
    }

    void recordingOverUnsavedMeasurements()
    {
        QFETCH(int, answer);
        const bool records = answer == QMessageBox::Ok;
        QVERIFY(ProgramStart::startLive(m_window));
        QVERIFY(QTest::qWaitFor([this] { return m_window->videoView->getMeasuredFps() >= 5; }, 5000));
        const auto videos = [this] {
            return QDir(m_window->currentFolder).entryList({QStringLiteral("*.avi")}, QDir::Files);
        };
        const QStringList before = videos();
        QTest::keyClick(m_window.get(), Qt::Key_Space);
        QVERIFY(m_window->imageMode != 0);
        m_window->sceneData.saved = false; // a line drawn on the frozen picture
        m_prompt->buttons.enqueue(QMessageBox::StandardButton(answer));

        QTest::keyClick(m_window.get(), Qt::Key_F9);
        QCOMPARE(m_prompt->messages.size(), 1);
        QCOMPARE(m_prompt->messages.first().text,
                 QStringLiteral("Unsaved Measurements will be erased.\nAre you sure you want to continue?"));
        QCOMPARE(m_window->captureBar->recordVideoButton->isChecked(), records);
        QCOMPARE(m_window->videoView->isRecording(), records);
        QCOMPARE(m_window->imageMode != 0, !records);
        QCOMPARE(m_window->sceneData.saved, records);
        if (!records) {
            QTest::qWait(300);
            QCOMPARE(videos(), before);
            return;
        }
        QTest::qWait(500);
        QTest::keyClick(m_window.get(), Qt::Key_F9);
        QVERIFY(!m_window->videoView->isRecording());
        QTRY_COMPARE_WITH_TIMEOUT(videos().size(), before.size() + 1, 10000);
        QCOMPARE(m_prompt->messages.size(), 1);
    }

    // With the report window shown (it stays on top of every other window),
    // the user clicks the main window and asks for a file: the file dialog
    // opens above the report window, not beneath it holding the program.
    void fileDialogsOpenAboveTheReportWindow_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Ctrl+O (Open File)") << true;
        QTest::newRow("the capture bar's Save as Copy") << false;
    }

    void fileDialogsOpenAboveTheReportWindow()
    {
        QFETCH(bool, byKey);
        QVERIFY(startProgram());
        QTRY_VERIFY(m_window->videoRunning);
        m_window->simpleReport();
        QWidget *report = m_window->reportWindow;
        QVERIFY(QTest::qWaitForWindowExposed(report));
        QVERIFY(report->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

        // The real dialogs: whether one can be seen is what is tested.
        Prompt::setHandler(nullptr);
        QString shown;
        bool above = false;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            shown = QString::fromLatin1(modal->metaObject()->className());
            above = modal->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
        });
        closer.start(20);
        if (byKey) {
            QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get();
            QTest::keyClick(focus, Qt::Key_O, Qt::ControlModifier);
        } else {
            QTest::mouseClick(m_window->captureBar->saveCopyButton, Qt::LeftButton);
        }
        QTRY_VERIFY(!shown.isEmpty());
        closer.stop();
        Prompt::setHandler(m_prompt.get());
        QCOMPARE(shown, QStringLiteral("QFileDialog"));
        QVERIFY(above);
        QVERIFY(report->isVisible());
    }

    // A drag that offers only a move is refused: nothing is ever moved away.
    void dragOfferingOnlyAMoveIsRefused()
    {
        QVERIFY(startProgram());
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QDir::temp().filePath(QStringLiteral("any.png")))});
        QDragEnterEvent enter(m_window->rect().center(), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_window.get(), &enter);
        QVERIFY(!enter.isAccepted());
    }
};

QTEST_MAIN(TestWindowReach)
#include "tst_windowreach.moc"
