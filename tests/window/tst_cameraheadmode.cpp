/*
 * Runs the main window against simulated camera heads and checks what the window, its settings and
 * its menus show as the head is found, zoomed, silenced and let go. Test functions get a fresh
 * environment, prompt and window from init, start a simulator whose port path is passed through a
 * process-wide environment variable, then switch the mode on and wait for the outcome. Message
 * boxes and login dialogs end up in the fake prompt, which records their titles and gives queued
 * answers. The simulator must be started and its port published before the mode is switched on,
 * and it must outlive the window, which still writes to the head while being destroyed.
 */
#include "FakePrompt.h"
#include "headsim/HeadSimulator.h"
#include "SceneInput.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "camerahead/CameraControlForm.h"
#include "camerahead/CameraControls.h"
#include "camerahead/Presets.h"
#include "camerahead/ZoomandFocus.h"
#include "capture/BrelvantaLiveScene.h"
#include "platform/serial/SerialPortCatalog.h"
#include "platform/SettingsFile.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/MeasurementTableView.h"
#include "widgets/CameraControlsPassword.h"
#include "widgets/PasswordHash.h"
#include "widgets/VereviduZiveziv.h"
#include "window/CameraCaptureBox.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QSlider>
#include <QSplashScreen>
#include <QTest>

#include <memory>
#include <vector>

// Camera-settings mode of the main window with a head on a pseudo-terminal.
class TestCameraHeadMode : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<HeadSimulator> m_head;
    std::unique_ptr<MainWindowCameraControls> m_window;

    // Starts the head and publishes its port, so it has to run before enter. It returns false,
    // leaving the variable untouched, when the simulator does not start.
    bool startHead(HeadSimulator::Protocol protocol, bool silent = false)
    {
        m_head = std::make_unique<HeadSimulator>(protocol);
        if (!m_head->start())
            return false;
        // The silence is in place before the port is published, so the window never meets an
        // answering head.
        if (silent)
            m_head->addFault(HeadSimulator::Silence, QByteArray(), -1);
        qputenv(SerialPortCatalog::environmentVariable(), m_head->portPath().toLocal8Bit());
        return true;
    }

    // Switches the mode on and waits up to 10 s for either end of the search: controls enabled, or
    // cameraControls gone back to null. The second condition ends the wait early when no head is
    // found, and the last check turns that into false. It relies on cameraControls being set by
    // the time cameraSettings returns.
    bool enter()
    {
        m_window->cameraSettings(true);
        return QTest::qWaitFor([this] { return m_window->cameraControlsEnabled || !m_window->cameraControls; }, 10000)
               && m_window->cameraControlsEnabled;
    }

    // Gives the position of the first magnification entry with this text, or -1 if there is none.
    // The action list is fetched anew on each call because the head's entry is added while the
    // mode is running.
    int entryOf(const QString &name) const
    {
        const QList<QAction *> actions = m_window->magnificationGroup->actions();
        for (int i = 0; i < actions.size(); ++i) {
            if (actions.at(i)->text() == name)
                return i;
        }
        return -1;
    }

    // Titles come in the order the boxes were raised, so comparing the whole list also proves that
    // no further box appeared.
    QStringList messageTitles() const
    {
        QStringList titles;
        for (const FakePrompt::Message &m : m_prompt->messages)
            titles << m.title;
        return titles;
    }

private slots:
    void initTestCase()
    {
        initBrelvantaResources();
    }

    // Qt Test calls this before each test function and each data row, so no state of the window
    // carries over between rows. The environment and the prompt exist before the window is built.
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_prompt = std::make_unique<FakePrompt>();
        m_window = std::make_unique<MainWindowCameraControls>();
        // The timing has to be set before a test switches the mode on and the head is first
        // contacted.
        m_window->cameraHeadTiming = HeadSimulator::patientTiming();
        m_window->readSettings();
        // The live frame's width, without a capture device.
        m_window->frameWidth = 1920;
        m_window->frameHeight = 1080;
    }

    void cleanup()
    {
        // The window goes first because its destructor still talks to the head; the simulator has
        // to be there to take those last commands. The environment goes last, after its users.
        m_window.reset();
        m_head.reset();
        m_prompt.reset();
        m_env.reset();
        // The variable belongs to the whole process, so a stale port path would otherwise reach
        // the next test.
        qunsetenv(SerialPortCatalog::environmentVariable());
    }

    // perMillimetre converts the head's field, given in millimetres, to the unit under test: 1 /
    // 25.4 = 0.0393700787 inch.
    void headsFieldBecomesTheCalibration_data()
    {
        QTest::addColumn<int>("unitType");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("perMillimetre");
        QTest::newRow("metric") << 0 << "mm" << 1.0;
        QTest::newRow("imperial") << 1 << "inch" << 0.0393700787;
    }

    void headsFieldBecomesTheCalibration()
    {
        QFETCH(int, unitType);
        QFETCH(QString, unit);
        QFETCH(double, perMillimetre);
        // The window has already read its settings in init, so the unit is set both in the
        // settings file and in the scene data in memory.
        SettingsFile().setValue(QStringLiteral("Unit Type"), unitType);
        m_window->sceneData.unitType = unitType;
        QVERIFY(startHead(HeadSimulator::Visca));
        QVERIFY(enter());

        // The panels sit in the top bar, the presets bar visible.
        QHBoxLayout *bar = m_window->ui->horizontalLayout;
        CameraControls *controls = m_window->cameraControls;
        // indexOf gives -1 for a widget outside the layout, so a result above 0 means the panel is
        // present and not in the first place.
        QVERIFY(bar->indexOf(controls->panel) > 0);
        QVERIFY(bar->indexOf(controls->presetsBar) > bar->indexOf(m_window->captureBar->captureContainer));
        QVERIFY(m_window->toolPanel->cameraControlsButton->isChecked());
        QVERIFY(m_prompt->messages.isEmpty());

        // ×1 at 228 mm: a field of 270 mm over 1920 pixels.
        QTRY_VERIFY_WITH_TIMEOUT(entryOf(QStringLiteral("V74")) >= 0, 10000);
        const int entry = entryOf(QStringLiteral("V74"));
        // Counted once the head's entry exists, so the later comparison shows that a zoom changes
        // this entry and adds no other.
        const int entries = m_window->magnificationGroup->actions().size();
        QCOMPARE(m_window->sceneData.magnificationIndex, entry);
        QCOMPARE(m_window->sceneData.unit, unit);
        // The calibration is length per pixel: 270 / 1920 = 0.140625 mm, or about 0.005536 inch.
        QVERIFY(qFuzzyCompare(m_window->sceneData.calibration, 270.0 / 1920 * perMillimetre));
        QCOMPARE(m_window->calibrationUnits->last(), unit);

        // The next report updates the same entry.
        controls->panel->zoomSlider->setValue(100);
        // The slider counts tenths of a magnification, so 100 is ×10, where the field is 27.8 mm
        // and a pixel is about 0.01448 mm.
        QTRY_VERIFY(qFuzzyCompare(m_window->sceneData.calibration, 27.8 / 1920 * perMillimetre));
        QCOMPARE(m_window->magnificationGroup->actions().size(), entries);
        QVERIFY(qFuzzyCompare(m_window->calibrationValues->last(), 27.8 / 1920 * perMillimetre));
        // The factor is 520 divided by the field width: 520 / 27.8 = 18.705, shown with one
        // decimal and stored unrounded.
        QCOMPARE(m_window->magFactorText, QStringLiteral("18.7x"));
        QVERIFY(qFuzzyCompare(SettingsFile().value(QStringLiteral("magFactorValue")).toDouble(), 520 / 27.8));

        // Keys and wheel step the zoom: one slider step, then to the next whole magnification.
        m_window->cameraZoomIn(false);
        QCOMPARE(controls->panel->zoomSlider->value(), 101);
        m_window->cameraZoomIn(true);
        QCOMPARE(controls->panel->zoomSlider->value(), 110);
        m_window->cameraZoomOut(true);
        QCOMPARE(controls->panel->zoomSlider->value(), 100);
    }

    // A line measured on the live picture follows the head's zoom, as it
    // follows the same magnification chosen from the menu.
    void measuredLineFollowsTheHeadsZoom()
    {
        // The status bar the frozen picture reports to; no capture device.
        m_window->initializeBrelvantaSoftware();
        m_window->frameWidth = 1920;
        m_window->frameHeight = 1080;
        QVERIFY(startHead(HeadSimulator::Visca));
        QVERIFY(enter());
        QTRY_VERIFY_WITH_TIMEOUT(entryOf(QStringLiteral("V74")) >= 0, 10000);
        // Kept as a pointer so that the same entry can be chosen again after another one has been
        // selected.
        QAction *headEntry = m_window->magnificationGroup->actions().at(entryOf(QStringLiteral("V74")));

        MeasurementTableView *table = m_window->measurementTable;
        QVERIFY(table);
        // A live frame on display; the tool freezes it and the line is drawn on it.
        QPixmap frame(1920, 1080);
        frame.fill(Qt::darkGray);
        m_window->liveScene->setFramePixmap(frame);
        m_window->imageMode = 0;
        m_window->currentScene = m_window->liveScene;
        m_window->simplelineItemClicked();
        QCOMPARE(m_window->currentScene, static_cast<BrelvantaSceneHandler *>(m_window->measurementScene));
        SceneInput::drag(m_window->measurementScene, QPointF(100, 100), QPointF(484, 100)); // 384 pixels
        // Joins the value and unit columns of the single row. With no row or more than one it
        // gives an empty string, so a missing or doubled measurement fails the comparisons.
        const auto row = [table] {
            return table->rowCount() == 1 ? table->text(0, 2) + QLatin1Char(' ') + table->text(0, 3) : QString();
        };
        // The head's field may come after the line on a busy machine: the line follows it.
        QTRY_COMPARE(row(), QStringLiteral("54 mm")); // 270 mm over 1920 pixels

        m_window->cameraControls->panel->zoomSlider->setValue(100);
        QTRY_VERIFY(qFuzzyCompare(m_window->sceneData.calibration, 27.8 / 1920));
        // 384 × 27.8 / 1920 = 5.56. There is no waiting here: the row must already be up to date
        // when the new calibration becomes visible.
        QCOMPARE(row(), QStringLiteral("5.56 mm"));

        // The menu's way to the same entry gives the same row.
        m_window->setCalibration(m_window->magnificationGroup->actions().first());
        // The first entry of the group carries no length unit, so the line is shown as its plain
        // pixel count.
        QCOMPARE(row(), QStringLiteral("384 pixels"));
        m_window->setCalibration(headEntry);
        QCOMPARE(row(), QStringLiteral("5.56 mm"));
    }

    void calibrationByHandCorrectsTheHead()
    {
        QVERIFY(startHead(HeadSimulator::Visca));
        QVERIFY(enter());
        m_window->cameraControls->panel->zoomSlider->setValue(100);
        // The correction is a ratio to the head's own field, so that field must have arrived
        // before the calibration is changed by hand.
        QTRY_VERIFY(qFuzzyCompare(m_window->cameraControls->fieldOfView, 27.8));
        // 30 mm over the frame, kept in micrometres.
        m_window->sceneData.calibration = 30000.0 / 1920;
        // The unit differs from the head's millimetres, so the factor comes out right only if it
        // is converted: 15.625 µm × 1920 pixels = 30 mm, and 30 / 27.8 is about 1.079.
        m_window->sceneData.unit = QStringLiteral("µm");
        m_window->updateAutoCalibrationError();
        QVERIFY(qFuzzyCompare(m_window->cameraMagnificationFactor(), 30 / 27.8));
        QCOMPARE(messageTitles(), QStringList{QStringLiteral("Calibration Modified!")});
        // The text gives the deviation from 1 with two significant digits, here 0.079.
        QVERIFY(m_prompt->messages.last().text.contains(QString::number(30 / 27.8 - 1, 'g', 2)));

        // The answer is queued before the call, since the reset asks for confirmation while it
        // runs. Yes brings the factor back to 1.
        m_prompt->buttons.enqueue(QMessageBox::Yes);
        m_window->resetAutoCalibrationError();
        QCOMPARE(m_window->cameraMagnificationFactor(), 1.0);
    }

    // The zoom is in tenths, so 30 is ×3 and 50 is ×5. Without force the correction needs both a
    // low magnification and the setting switched on; the last row shows that force works with the
    // setting off.
    void stillPicturesCorrectedAtLowMagnification_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("force");
        QTest::addColumn<bool>("corrected");
        QTest::newRow("×3 with correction on") << 30 << true << false << true;
        QTest::newRow("×5 is not low") << 50 << true << false << false;
        QTest::newRow("correction off") << 30 << false << false << false;
        QTest::newRow("correction off, forced") << 30 << false << true << true;
    }

    void stillPicturesCorrectedAtLowMagnification()
    {
        QFETCH(int, zoom);
        QFETCH(bool, enabled);
        QFETCH(bool, force);
        QFETCH(bool, corrected);
        QImage picture(64, 36, QImage::Format_RGB888);
        picture.fill(Qt::gray);
        // Before a head is attached there is nothing to correct for, and the calibration reports
        // false. result() blocks until the future is done.
        QVERIFY(!m_window->calibrateLens(picture.size()).result());

        QVERIFY(startHead(HeadSimulator::Visca));
        QVERIFY(enter());
        // The live frame is given the picture's size once the mode is on, replacing the 1920 ×
        // 1080 set in init.
        m_window->frameWidth = 64;
        m_window->frameHeight = 36;
        m_window->cameraControls->panel->zoomSlider->setValue(zoom);
        m_window->cameraControls->form->lensCorrection->setValue(enabled ? 1 : 0);
        QCOMPARE(SettingsFile().value(QStringLiteral("Camera Model")).toInt(), 1);
        // Forced: the live correction's maps, written off the window's thread.
        QCOMPARE(force ? m_window->calibrateLens(picture.size()).result() : m_window->checkLensCorrection(&picture), corrected);
        // The picture is handed over by pointer and may be changed in place, so it must still be
        // valid and of the same size, corrected or not.
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), QSize(64, 36));
    }

    // Register 0x10, 0x00 reads 0 while the mode holds the head and 1 once it has been given back.
    void closingTheWindowGivesTheHeadBack()
    {
        QFETCH(bool, letGoFirst);
        QVERIFY(startHead(HeadSimulator::Framed));
        QVERIFY(enter());
        QCOMPARE(m_head->registerValue(0x10, 0x00), quint8(0x00));
        // No event loop runs between letting go and destroying the window, so the destructor has
        // to complete a release that has just begun.
        if (letGoFirst)
            m_window->cameraSettings(false);
        m_window.reset();
        // Read without waiting: the head must have been given back by the time the destructor
        // returns.
        QCOMPARE(m_head->registerValue(0x10, 0x00), quint8(0x01));
    }

    void closingTheWindowGivesTheHeadBack_data()
    {
        QTest::addColumn<bool>("letGoFirst");
        QTest::newRow("mode still on") << false;
        QTest::newRow("let go just before") << true;
    }

    // The port exists but nothing answers on it. The search must end with one message, no controls
    // left behind, and a button that is unchecked yet enabled for another try.
    void noHeadIsReported()
    {
        QVERIFY(startHead(HeadSimulator::Framed, true));
        QVERIFY(!enter());
        QCOMPARE(messageTitles(), QStringList{QStringLiteral("No BRELVANTA Camera!")});
        QVERIFY(!m_window->cameraControls);
        QVERIFY(!m_window->toolPanel->cameraControlsButton->isChecked());
        QVERIFY(m_window->toolPanel->cameraControlsButton->isEnabled());
    }

    // A zoom the head leaves unanswered changes no calibration and says so
    // in the status bar until the head answers again.
    void silentHeadShowsInTheStatusBarUntilItAnswers()
    {
        QVERIFY(startHead(HeadSimulator::Visca));
        // The window must be on screen because isVisible of the status label is false while its
        // parent is hidden.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY(enter());
        CameraControls *controls = m_window->cameraControls;
        controls->panel->zoomSlider->setValue(100);
        QTRY_VERIFY(qFuzzyCompare(m_window->sceneData.calibration, 27.8 / 1920));
        // With no command left in flight, the silence that follows can hit nothing but the key
        // press under test.
        QTRY_VERIFY(!controls->commandsPending());
        // The key goes to the widget with the focus, as a real key press would, and to the window
        // itself when nothing has it. Q zooms in by one slider step.
        const auto pressQ = [this] {
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : m_window.get(), Qt::Key_Q);
        };

        m_head->addFault(HeadSimulator::Silence, QByteArray(), -1);
        pressQ();
        // The slider moves at once, before the head has answered; the calibration waits for the
        // head's report.
        QCOMPARE(controls->panel->zoomSlider->value(), 101);
        QTRY_VERIFY_WITH_TIMEOUT(m_window->headStatusLabel && m_window->headStatusLabel->isVisible(), 5000);
        QVERIFY(m_window->headStatusLabel->text().contains(QStringLiteral("not answering")));
        QTRY_VERIFY_WITH_TIMEOUT(!controls->commandsPending(), 5000);
        // Delivers events still queued after the command was given up, so a late calibration
        // change would show in the next check.
        QCoreApplication::processEvents();
        QVERIFY(qFuzzyCompare(m_window->sceneData.calibration, 27.8 / 1920));

        m_head->clearFaults();
        pressQ();
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->headStatusLabel->isVisible(), 5000);
        // A higher zoom has a narrower field, so a calibration below 27.8 / 1920 shows that the
        // head's new report was taken over.
        QTRY_VERIFY(m_window->sceneData.calibration < 27.8 / 1920);
        QVERIFY(m_prompt->messages.isEmpty());
    }

    // Closing the program while heads are searched for closes it at once
    // and ends the search before the next port.
    void closingDuringTheSearchEndsIt()
    {
        // Three silent heads keep the search busy on the first port long enough to close the
        // window in the middle of it.
        std::vector<std::unique_ptr<HeadSimulator>> heads;
        QStringList ports;
        for (int i = 0; i < 3; ++i) {
            heads.push_back(std::make_unique<HeadSimulator>(HeadSimulator::Visca));
            QVERIFY(heads.back()->start());
            heads.back()->addFault(HeadSimulator::Silence, QByteArray(), -1);
            ports << heads.back()->portPath();
        }
        // The variable takes several ports, separated by semicolons.
        qputenv(SerialPortCatalog::environmentVariable(), ports.join(QLatin1Char(';')).toLocal8Bit());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Called directly instead of through enter, which would wait for the search to finish.
        m_window->cameraSettings(true);
        QVERIFY(m_window->cameraControls);
        QVERIFY(m_window->searchingSplash->isVisible());
        // A modal splash would block input to the window and keep the user from closing it during
        // the search.
        QCOMPARE(m_window->searchingSplash->windowModality(), Qt::NonModal);
        // Waits until the first head has been sent something, whether the simulator recognised it
        // or not, so the close falls within a running search.
        QVERIFY(QTest::qWaitFor([&] { return !heads[0]->receivedFrames().isEmpty() || !heads[0]->ignoredFrames().isEmpty(); },
                                5000));

        QVERIFY(m_window->close());
        QVERIFY(!m_window->isVisible());
        QVERIFY(!m_window->searchingSplash->isVisible());
        // The controls may already be deleted or may still exist with their work finished; both
        // count as an ended search.
        QVERIFY(QTest::qWaitFor([&] { return !m_window->cameraControls || m_window->cameraControls->isFinished(); },
                                5000));
        // Both lists are checked, since a frame the simulator did not recognise would still show
        // that the last port had been opened and asked.
        QVERIFY(heads[2]->receivedFrames().isEmpty());
        QVERIFY(heads[2]->ignoredFrames().isEmpty());
        // The heads are local to this function and are gone before cleanup runs, so the window is
        // destroyed here while they still exist.
        m_window.reset();
    }

    // Where a single unanswered zoom just shows in the status bar, a run of unanswered commands
    // ends the mode.
    void headThatFallsSilentIsLetGo()
    {
        QVERIFY(startHead(HeadSimulator::Visca));
        QVERIFY(enter());
        CameraControls *controls = m_window->cameraControls;
        // Every command goes unanswered from here on.
        m_head->addFault(HeadSimulator::Silence, HeadSimulator::bytes("81 01 04"), -1);
        // Seven changes on different controls give the head several commands to leave unanswered.
        controls->panel->gainSlider->setValue(4);
        controls->form->irisSlider->setValue(6);
        controls->form->shutterSlider->setValue(7);
        controls->panel->zoomSlider->setValue(50);
        controls->form->cold->click();
        controls->form->autoBrightness->setValue(1);
        controls->form->expSlider->setValue(3);
        // The list holds one title, so the many failures lead to a single message box.
        QTRY_COMPARE_WITH_TIMEOUT(messageTitles(), QStringList{QStringLiteral("Camera Failure!")}, 10000);
        QVERIFY(!m_window->cameraControlsEnabled);
        QVERIFY(!m_window->cameraControls);
        QVERIFY(!m_window->toolPanel->cameraControlsButton->isChecked());
        // The top bar is back to the logo and the capture bar.
        QHBoxLayout *bar = m_window->ui->horizontalLayout;
        QCOMPARE(bar->indexOf(m_window->logoButton), 0);
        QCOMPARE(bar->indexOf(m_window->captureBar->captureContainer), 1);
        // The logo, the capture bar and one more item remain, which shows that the camera panel
        // and the presets bar have left the layout.
        QCOMPARE(bar->count(), 3);
    }

    void protectedWindowStaysShutWithoutThePassword()
    {
        // A small iteration count keeps hashing the password quick in the test.
        PasswordHash::setIterations(20);
        QVERIFY(CameraControlsPassword::store(QStringLiteral("Blue42")));
        SettingsFile().setValue(QStringLiteral("CCCP"), true);
        QVERIFY(startHead(HeadSimulator::Visca));
        // Unanswered logins are cancelled.
        QVERIFY(enter());
        // The head is in use although the login was cancelled; the password guards the settings
        // dialog, not the mode.
        QVERIFY(!m_window->cameraControls->dialog->isVisible());
        m_window->openCameraSettings();
        QVERIFY(!m_window->cameraControls->dialog->isVisible());

        // The queued function stands in for the user at the next dialog: it types the password and
        // returns the result the dialog would have given.
        m_prompt->dialogs.enqueue([](QDialog &login) {
            login.findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(QStringLiteral("Blue42"));
            return int(QDialog::Accepted);
        });
        m_window->openCameraSettings();
        QVERIFY(m_window->cameraControls->dialog->isVisible());
        // One login during enter, one for the cancelled opening and one for the accepted opening
        // make three.
        QCOMPARE(m_prompt->dialogTitles.count(QStringLiteral("BRELVANTA Camera Controls Login")), 3);
        m_window->cameraControls->dialog->reject();
    }
};

// Supplies main with the application object and runs the private slots as tests. The moc include
// after it is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestCameraHeadMode)
#include "tst_cameraheadmode.moc"
