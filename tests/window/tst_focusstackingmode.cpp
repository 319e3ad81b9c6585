/*
 * Tests focus stacking in the main window, both the automatic run that drives a camera head and
 * stacking by hand from picture files. A test starts the simulated head first, then the program,
 * and then enters the mode with the tool panel's button. Finding the head, running the stack and
 * saving pictures go on in the event loop, so the tests wait on the window's flags and the panel's
 * texts. Runs are ended in four ways: finished, cancelled, by a silent head and by a vanished
 * camera; after each, the panel must be ready again and the folder of temporary frames empty.
 */
#include "FakePrompt.h"
#include "ProgramStart.h"
#include "SimulatedCaptureScope.h"
#include "TestEnvironment.h"
#include "headsim/HeadSimulator.h"

#include "app/BrelvantaResources.h"
#include "camerahead/CameraControls.h"
#include "camerahead/CameraSettingsKeys.h"
#include "camerahead/ZoomandFocus.h"
#include "capture/BrelvantaVideoView.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "imaging/FocusStacking.h"
#include "library/FocusStackingWidget.h"
#include "library/PicturesWidget.h"
#include "platform/capture/SimulatedCaptureKit.h"
#include "platform/serial/SerialPortCatalog.h"
#include "platform/SettingsFile.h"
#include "widgets/VereviduZiveziv.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QSplashScreen>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <opencv2/imgcodecs.hpp>

#include <memory>

// Focus-stacking mode of the main window: the window beside the picture
// browser, a VISCA head on a pseudo-terminal and the simulated live camera.
class TestFocusStackingMode : public QObject
{
    Q_OBJECT

private:
    // Declared in the order of need: destruction runs backwards, so the window goes before the
    // head, camera and prompt it uses.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<SimulatedCaptureScope> m_devices;
    std::unique_ptr<HeadSimulator> m_head;
    std::unique_ptr<MainWindowCameraControls> m_window;

    // The prepare function sets the window's timing. It starts from the simulator's patient values
    // and changes only the two stacking delays, to 40 ms and 10 ms.
    bool startProgram()
    {
        const auto prepare = [](MainWindowCameraControls &window) {
            CameraHeadTiming timing = HeadSimulator::patientTiming();
            timing.focusStackingStepMs = 40;
            timing.focusStackingProcessDelayMs = 10;
            window.cameraHeadTiming = timing;
        };
        return ProgramStart::startLive(m_window, ProgramStart::Shown::Maximized, prepare);
    }

    // The tests call this before startProgram(), so the port's path is already in the environment
    // when the program looks for a head. With silent set, the head has a port but does not answer.
    bool startHead(bool silent = false)
    {
        m_head = std::make_unique<HeadSimulator>(HeadSimulator::Visca);
        if (!m_head->start())
            return false;
        if (silent)
            m_head->addFault(HeadSimulator::Silence, QByteArray(), -1);
        // The variable belongs to the process, not to m_head, so it outlives the simulator until
        // cleanup() removes it.
        qputenv(SerialPortCatalog::environmentVariable(), m_head->portPath().toLocal8Bit());
        return true;
    }

    // The tool panel's button, as the user clicks it.
    void clickFocusStacking()
    {
        // Shown first, so that the click lands on a visible button. The same click enters the mode
        // and leaves it.
        m_window->toolPanel->focusStackingButton->show();
        QTest::mouseClick(m_window->toolPanel->focusStackingButton, Qt::LeftButton);
    }

    // Null while the mode is off. The tests ask again each time instead of keeping the pointer,
    // because leaving the mode removes the panel.
    FocusStackingWidget *panel() const { return m_window->focusStackingWidget.data(); }

    // Bare file names in the window's current folder. Tests take this list before and after a run
    // to see what was saved.
    QStringList pictures() const
    {
        return QDir(m_window->currentFolder).entryList(QDir::Files);
    }

private slots:
    void initTestCase()
    {
        initBrelvantaResources();
    }

    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_prompt = std::make_unique<FakePrompt>();
        m_devices = std::make_unique<SimulatedCaptureScope>(QStringLiteral("Scope=320x240"), QString());
        // The default level for the tests. Those that set 0 overwrite it before they start the
        // program.
        SettingsFile().setValue(CameraSettingsKeys::focusStackingQuality(), 3);
    }

    // The window goes first, while head and camera still exist.
    void cleanup()
    {
        m_window.reset();
        m_head.reset();
        m_devices.reset();
        m_prompt.reset();
        m_env.reset();
        // A path left behind would give the next test a port, and the case without any serial port
        // must not see one.
        qunsetenv(SerialPortCatalog::environmentVariable());
    }

    // With every frame saved, the eight frames and the stacked picture make nine new files;
    // otherwise only the picture is added.
    void automatedRunStacksAndSavesThePicture_data()
    {
        QTest::addColumn<bool>("saveFrames");
        QTest::addColumn<int>("newFiles");
        QTest::newRow("the stacked picture") << false << 1;
        // Quality level 3: six steps, eight frames, then the stack.
        QTest::newRow("with every frame") << true << 9;
    }

    void automatedRunStacksAndSavesThePicture()
    {
        QFETCH(bool, saveFrames);
        QFETCH(int, newFiles);
        SettingsFile().setValue(QStringLiteral("Save Processed Images in Auto FocusStacking"), saveFrames);
        QVERIFY(startHead());
        QVERIFY(startProgram());
        clickFocusStacking();
        QVERIFY(panel());
        QVERIFY(panel()->isVisible());
        QVERIFY(m_window->ui->folderView->isHidden());
        // The panel takes a place in the layout while the folder view is hidden; indexOf() would
        // give -1 if it were not there.
        QVERIFY(m_window->ui->verticalLayout_4->indexOf(panel()) >= 0);
        // The search for the head runs in the background, and Auto can be used only once it has
        // succeeded.
        QTRY_VERIFY_WITH_TIMEOUT(m_window->cameraHeadPresent, 10000);
        QVERIFY(panel()->autoButton->isEnabled());
        QVERIFY(m_window->cameraControls->panel->isVisible());
        const QStringList before = pictures();

        QTest::mouseClick(panel()->autoButton, Qt::LeftButton);
        // The Auto button turns into Cancel for the length of the run, and Manual is locked
        // meanwhile.
        QCOMPARE(panel()->autoButton->text(), QStringLiteral("Cancel"));
        QVERIFY(!panel()->manualButton->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->automatedFocusStackingRunning, 15000);

        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
        QCOMPARE(panel()->messageLabel->text(), QStringLiteral("Processed!"));
        QCOMPARE(panel()->progressBar->value(), 100);
        QCOMPARE(panel()->autoButton->text(), QStringLiteral("Auto"));
        QVERIFY(panel()->manualButton->isEnabled());
        // The pictures are written beside the window: each in place once whole.
        QTRY_VERIFY_WITH_TIMEOUT(pictures().size() == before.size() + newFiles
                                     && pictures().filter(QStringLiteral("brelvanta-unsaved")).isEmpty(),
                                 15000);
        const QStringList after = pictures();
        QCOMPARE(after.size(), before.size() + newFiles);
        QString saved;
        // Picks the new file whose name sorts last. The saved path includes the folder, so its
        // file name is taken out again for the comparison.
        for (const QString &name : after) {
            if (!before.contains(name) && (saved.isEmpty() || name > QFileInfo(saved).fileName()))
                saved = m_window->currentFolder + name;
        }
        // The expected size is that of the simulated camera, 320x240. An unreadable file gives an
        // empty matrix with 0 columns and fails here.
        const cv::Mat picture = cv::imread(QFile::encodeName(saved).toStdString(), cv::IMREAD_COLOR);
        QCOMPARE(picture.cols, 320);
        QCOMPARE(picture.rows, 240);
        QVERIFY(QDir(FocusStacking::defaultStoreFolder()).entryList(QDir::Files).isEmpty());

        // Leaving the mode closes the window and lets the head go.
        clickFocusStacking();
        QVERIFY(!panel());
        QVERIFY(!m_window->ui->folderView->isHidden());
        QVERIFY(!m_window->cameraHeadPresent);
        QVERIFY(!m_window->toolPanel->focusStackingButton->isChecked());
    }

    // Both modes must work with one controller. The pointer is kept and compared after each change
    // of mode, which would show a controller made anew.
    void modesShareTheHead()
    {
        QVERIFY(startHead());
        QVERIFY(startProgram());
        clickFocusStacking();
        QTRY_VERIFY_WITH_TIMEOUT(m_window->cameraHeadPresent, 10000);
        CameraControls *shared = m_window->cameraControls;

        // Camera-settings mode takes the same controller, without a new detection.
        QTest::mouseClick(m_window->toolPanel->cameraControlsButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(m_window->cameraControlsEnabled, 5000);
        QCOMPARE(m_window->cameraControls, shared);

        // Leaving focus stacking keeps the head for the camera settings.
        clickFocusStacking();
        // This flag follows the stacking mode: it drops when the mode is left, although the
        // controller lives on for the camera settings.
        QVERIFY(!m_window->cameraHeadPresent);
        QCOMPARE(m_window->cameraControls, shared);
        // Above 0 means that the panel is in the layout, but not in the first place; -1 would mean
        // that it is missing.
        QVERIFY(m_window->ui->horizontalLayout->indexOf(shared->panel) > 0);

        // And back: focus stacking finds the head at once.
        clickFocusStacking();
        // No wait here, unlike the first time: the head is already known, so the flag is set when
        // the click returns.
        QVERIFY(m_window->cameraHeadPresent);
        QCOMPARE(m_window->cameraControls, shared);
        QVERIFY(panel()->autoButton->isEnabled());
        QVERIFY(m_prompt->messages.isEmpty());
    }

    // Cancelling takes effect within the click. The checks follow without a wait and cover the
    // window's flag, its stacking object and the controller.
    void cancelEndsTheRun()
    {
        SettingsFile().setValue(CameraSettingsKeys::focusStackingQuality(), 0);
        QVERIFY(startHead());
        QVERIFY(startProgram());
        clickFocusStacking();
        QTRY_VERIFY_WITH_TIMEOUT(m_window->cameraHeadPresent, 10000);
        const QStringList before = pictures();

        QTest::mouseClick(panel()->autoButton, Qt::LeftButton);
        QVERIFY(m_window->automatedFocusStackingRunning);
        // Waits until progress has moved, so the run is cancelled in its midst and the later
        // return to 0 is a real change.
        QTRY_VERIFY_WITH_TIMEOUT(panel()->progressBar->value() >= 11, 10000);
        QTest::mouseClick(panel()->autoButton, Qt::LeftButton);

        QVERIFY(!m_window->automatedFocusStackingRunning);
        QVERIFY(!m_window->automatedFocusStacking);
        QVERIFY(!m_window->cameraControls->automatedFocusStackingRunning());
        QCOMPARE(panel()->autoButton->text(), QStringLiteral("Auto"));
        QCOMPARE(panel()->progressBar->value(), 0);
        QVERIFY(panel()->messageLabel->text().isEmpty());
        QVERIFY(QDir(FocusStacking::defaultStoreFolder()).entryList(QDir::Files).isEmpty());
        // A cancelled run adds no file to the user's folder.
        QCOMPARE(pictures(), before);
    }

    // The head answers while it is searched for and when the run begins, and falls silent only
    // once progress shows. The run has to notice the missing replies and end by itself.
    void headThatFallsSilentEndsTheRun()
    {
        SettingsFile().setValue(CameraSettingsKeys::focusStackingQuality(), 0);
        QVERIFY(startHead());
        QVERIFY(startProgram());
        clickFocusStacking();
        QTRY_VERIFY_WITH_TIMEOUT(m_window->cameraHeadPresent, 10000);
        QTest::mouseClick(panel()->autoButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(panel()->progressBar->value() >= 11, 10000);
        m_head->addFault(HeadSimulator::Silence, QByteArray(), -1);

        QTRY_VERIFY_WITH_TIMEOUT(!m_window->automatedFocusStackingRunning, 15000);
        QVERIFY(!m_window->automatedFocusStacking);
        // A failure leaves its message in the panel, whereas a cancelled run leaves the message
        // empty.
        QCOMPARE(panel()->messageLabel->text(), QStringLiteral("Processing Failed!"));
        QCOMPARE(panel()->autoButton->text(), QStringLiteral("Auto"));
        QVERIFY(panel()->manualButton->isEnabled());
        QVERIFY(QDir(FocusStacking::defaultStoreFolder()).entryList(QDir::Files).isEmpty());
    }

    void cameraThatVanishesEndsTheRun()
    {
        SettingsFile().setValue(CameraSettingsKeys::focusStackingQuality(), 0);
        QVERIFY(startHead());
        QVERIFY(startProgram());
        clickFocusStacking();
        QTRY_VERIFY_WITH_TIMEOUT(m_window->cameraHeadPresent, 10000);
        QTest::mouseClick(panel()->autoButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(panel()->progressBar->value() >= 11, 10000);
        // setVanished() belongs to the simulated kit, so the general instance is cast to it.
        // Another kit would give null and fail the check below.
        auto *kit = dynamic_cast<SimulatedCaptureKit *>(&CaptureKit::instance());
        QVERIFY(kit);
        kit->setVanished(0, true);

        QTRY_VERIFY_WITH_TIMEOUT(!m_window->automatedFocusStackingRunning, 10000);
        QVERIFY(!m_window->automatedFocusStacking);
        // Losing the camera may take the controller along or leave it. Either will do, as long as
        // no run goes on in it.
        QVERIFY(!m_window->cameraControls || !m_window->cameraControls->automatedFocusStackingRunning());
        QCOMPARE(panel()->messageLabel->text(), QStringLiteral("Processing Failed!"));
        QCOMPARE(panel()->autoButton->text(), QStringLiteral("Auto"));
        QVERIFY(panel()->manualButton->isEnabled());
        QVERIFY(QDir(FocusStacking::defaultStoreFolder()).entryList(QDir::Files).isEmpty());
    }

    // In the first row a port exists, but its head stays silent; in the second no head is started
    // and no port is named.
    void noHeadLeavesManualStacking_data()
    {
        QTest::addColumn<bool>("port");
        QTest::newRow("a head that does not answer") << true;
        QTest::newRow("no serial port at all") << false;
    }

    // Stacking by hand needs no head: the panel says once, in itself, what
    // Auto lacks, and no message box stands in the way.
    void noHeadLeavesManualStacking()
    {
        QFETCH(bool, port);
        if (port)
            QVERIFY(startHead(true));
        QVERIFY(startProgram());
        clickFocusStacking();
        QVERIFY(panel());
        // The label stays empty while the search is on, so its first text marks the end of the
        // search.
        QTRY_VERIFY_WITH_TIMEOUT(!panel()->messageLabel->text().isEmpty(), 20000);
        QCOMPARE(panel()->messageLabel->text(),
                 QStringLiteral("Auto needs the camera head, and none was found. Stack pictures by hand with Manual."));
        QVERIFY(panel()->messageLabel->isVisible());
        // The search's splash may close a moment after the message appears, hence another wait.
        QTRY_VERIFY(!m_window->searchingSplash->isVisible());
        QVERIFY(m_prompt->messages.isEmpty());
        QVERIFY(!panel()->autoButton->isEnabled());
        QVERIFY(panel()->manualButton->isEnabled());
        QVERIFY(!m_window->cameraHeadPresent);
    }

    // A picture the browser deletes leaves the panel, as one it opens joins it.
    void deletedPictureLeavesThePanel()
    {
        QVERIFY(startHead());
        QVERIFY(startProgram());
        clickFocusStacking();
        QVERIFY(panel());
        const QString folder = m_window->currentFolder;
        const QString path = folder + QStringLiteral("layer.png");
        QImage picture(64, 48, QImage::Format_RGB888);
        picture.fill(QColor(10, 120, 230));
        QVERIFY(picture.save(path));
        PicturesWidget *browser = m_window->picturesWidget;
        browser->loadPictures(folder);
        // The browser lists the folder in the background, and the picture has to be in the list
        // before it can be added and later selected.
        QTRY_VERIFY_WITH_TIMEOUT(!browser->findItems(QStringLiteral("layer.png"), Qt::MatchExactly).isEmpty(), 10000);
        browser->addFocusStackingImage(folder, QStringLiteral("layer.png"));
        // The panel keeps full paths, folder and name joined, so the list must hold exactly the
        // saved file's path.
        QTRY_COMPARE(panel()->pictures(), QStringList{path});

        // With this setting the deletion asks nothing, and no answer is queued for it.
        SettingsFile().setValue(QStringLiteral("Hide Warning Message"), true);
        browser->clearSelection();
        browser->findItems(QStringLiteral("layer.png"), Qt::MatchExactly).first()->setSelected(true);
        browser->deleteSelectedFiles();
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(panel()->pictures().isEmpty());
    }

    void manualResultIsShownAndSaved()
    {
        QVERIFY(startHead(true));
        QVERIFY(startProgram());
        clickFocusStacking();
        QVERIFY(panel());
        // The search for the head is over once the panel says none was found.
        QTRY_VERIFY_WITH_TIMEOUT(!panel()->messageLabel->text().isEmpty(), 20000);
        // The source pictures lie in a folder of their own, so they do not count among the files
        // that pictures() compares.
        QTemporaryDir files;
        for (const QString &name : {QStringLiteral("near.png"), QStringLiteral("far.png")}) {
            // Both are 200x100, unlike the camera's 320x240, so the size of the scene's background
            // at the end tells the stacked result from a live frame.
            QImage picture(200, 100, QImage::Format_RGB888);
            picture.fill(name == QLatin1String("near.png") ? QColor(10, 120, 230) : QColor(200, 30, 60));
            QVERIFY(picture.save(files.filePath(name)));
            panel()->addImage(files.path() + QLatin1Char('/'), name);
        }
        // Added pictures join the list later, and stacking must not start before both are in.
        QTRY_COMPARE(panel()->pictures().size(), 2);
        const QStringList before = pictures();
        QTest::mouseClick(panel()->manualButton, Qt::LeftButton);
        // This text has three exclamation marks, where the automatic run ends with "Processed!"
        // and just one.
        QTRY_COMPARE_WITH_TIMEOUT(panel()->messageLabel->text(), QStringLiteral("Processed!!!"), 30000);
        QVERIFY2(m_prompt->messages.isEmpty(), "the missing head is said in the panel alone");
        const QStringList after = pictures();
        QCOMPARE(after.size(), before.size() + 1);
        QCOMPARE(m_window->measurementScene->backgroundImage.size(), QSize(200, 100));
        // Showing the result also takes the window out of its live state into showing a picture.
        QVERIFY(m_window->imageMode != 0);
    }
};

QTEST_MAIN(TestFocusStackingMode)
#include "tst_focusstackingmode.moc"
