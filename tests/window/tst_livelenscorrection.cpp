#include "FakePrompt.h"
#include "SimulatedCaptureScope.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "capture/BrelvantaFrameGrabber.h"
#include "capture/BrelvantaVideoHandler.h"
#include "capture/BrelvantaVideoView.h"
#include "imaging/UndistortionMapFile.h"
#include "widgets/VereviduZiveziv.h"
#include "window/CameraCaptureBox.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowCameraControls.h"

#include <QDir>
#include <QTest>
#include <memory>
#include <opencv2/core.hpp>

namespace {

// The camera model's correction replaced by one that notes the picture it
// was given and, when it can, writes maps that leave the picture as it is.
class LensWindow : public MainWindowCameraControls
{
public:
    QList<QSize> calibrated;
    bool correctionWorks = true;

    bool checkLensCorrection(QImage *picture, bool force) override
    {
        if (!force)
            return MainWindowCameraControls::checkLensCorrection(picture, force);
        calibrated << (picture ? picture->size() : QSize());
        if (!correctionWorks || !picture || picture->isNull())
            return false;
        cv::Mat map1(picture->height(), picture->width(), CV_32FC1);
        cv::Mat map2(picture->height(), picture->width(), CV_32FC1);
        for (int y = 0; y < picture->height(); ++y) {
            for (int x = 0; x < picture->width(); ++x) {
                map1.at<float>(y, x) = float(x);
                map2.at<float>(y, x) = float(y);
            }
        }
        return QDir().mkpath(UndistortionMapFile::folder()) && UndistortionMapFile::write(map1, map2, 1);
    }
};

} // namespace

// The "Distortion Correction" button: checked exactly while the live
// picture is corrected, calibrated on the picture the user sees.
class TestLiveLensCorrection : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<SimulatedCaptureScope> m_devices;
    std::unique_ptr<LensWindow> m_window;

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
        m_window.reset();
        m_devices.reset();
        m_prompt.reset();
        m_env.reset();
    }

    void buttonFollowsTheLiveCorrection_data()
    {
        QTest::addColumn<bool>("frozen");
        QTest::addColumn<bool>("works");
        QTest::newRow("live") << false << true;
        QTest::newRow("frozen") << true << true;
        QTest::newRow("live, the correction fails") << false << false;
    }

    void buttonFollowsTheLiveCorrection()
    {
        QFETCH(bool, frozen);
        QFETCH(bool, works);
        m_window = std::make_unique<LensWindow>();
        m_window->lateStartDelayMs = 0;
        m_window->readSettings();
        m_window->initializeBrelvantaSoftware();
        m_window->generateSourcePath();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY(QTest::qWaitFor(
            [this] { return m_window->videoRunning && !m_window->videoView->getFreezedImage().isNull(); }, 5000));
        m_window->cameraControlsEnabled = true;
        m_window->correctionWorks = works;
        if (frozen) {
            QTest::mouseClick(m_window->captureBar->playPauseButton, Qt::LeftButton);
            QCOMPARE(m_window->imageMode, 1);
        }
        VereviduZiveziv *button = m_window->toolPanel->distortionButton;
        BrelvantaFrameGrabber *grabber = m_window->videoHandler->grabber();

        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(m_window->calibrated, QList<QSize>{QSize(640, 480)});
        QCOMPARE(button->isChecked(), works);
        QCOMPARE(grabber->isLensCorrectionEnabled(), works);
        QCOMPARE(m_prompt->messages.size(), works ? 0 : 1);
        if (!works)
            return;

        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!button->isChecked());
        QVERIFY(!grabber->isLensCorrectionEnabled());
    }
};

QTEST_MAIN(TestLiveLensCorrection)
#include "tst_livelenscorrection.moc"
