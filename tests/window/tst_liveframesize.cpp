#include "FakePrompt.h"
#include "ProgramStart.h"
#include "SimulatedCaptureScope.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "capture/BrelvantaFrameGrabber.h"
#include "capture/BrelvantaLiveScene.h"
#include "capture/BrelvantaVideoHandler.h"
#include "capture/BrelvantaVideoView.h"
#include "capture/BrelvantaVideoWrite.h"
#include "capture/BrelvantaViewScrollArea.h"
#include "formats/AviFile.h"
#include "platform/capture/CaptureKit.h"
#include "platform/capture/CaptureTestPattern.h"
#include "platform/capture/SimulatedCaptureKit.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "widgets/VereviduZiveziv.h"
#include "window/CameraCaptureBox.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowCameraControls.h"

#include <QAbstractButton>
#include <QDir>
#include <QGraphicsTextItem>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

constexpr int timeout = 20000;
constexpr int cameraWidth = 640;
constexpr int cameraHeight = 480;

// Maps that move and shrink the picture a little, between pixels: every
// pixel of the corrected frame is a blend the remap works out.
void warpMaps(cv::Mat &map1, cv::Mat &map2)
{
    map1.create(cameraHeight, cameraWidth, CV_32FC1);
    map2.create(cameraHeight, cameraWidth, CV_32FC1);
    for (int y = 0; y < cameraHeight; ++y)
        for (int x = 0; x < cameraWidth; ++x) {
            map1.at<float>(y, x) = 3.3f + 0.93f * float(x);
            map2.at<float>(y, x) = 1.7f + 0.96f * float(y);
        }
}

} // namespace

// The live frames the main window asks of the capture thread: smaller only
// where the view shows them small and nothing takes them whole; and every
// picture taken of the live view is the camera's whole frame.
class TestLiveFrameSize : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<SimulatedCaptureScope> m_devices;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MainWindowCameraControls> m_window;
    std::atomic<int> m_delivered{0};

    BrelvantaFrameGrabber *grabber() const { return m_window->videoHandler->grabber(); }

    // With the zoom keys, as the user zooms.
    void zoomTo(bool small)
    {
        for (int key = 0; key < 40 && (m_window->liveZoomCoefficient > 0.5) == small; ++key)
            QTest::keyClick(m_window.get(), small ? Qt::Key_F3 : Qt::Key_F4);
        QCOMPARE(m_window->liveZoomCoefficient <= 0.5, small);
    }

    // The camera's last frame once more, shown by the display's tick.
    bool deliverAgain()
    {
        const int before = m_delivered;
        grabber()->deliverLastFrameAgain();
        return QTest::qWaitFor([&] { return m_delivered > before && !m_window->videoView->hasPendingFrame(); },
                               timeout);
    }

    bool savedNoteShown() const
    {
        const QList<QGraphicsItem *> items = m_window->liveScene->items();
        return std::any_of(items.begin(), items.end(), [](QGraphicsItem *item) {
            auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(item);
            return text && text->toPlainText() == QLatin1String("Image Saved!");
        });
    }

    QStringList savedPictures() const
    {
        return QDir(m_folder->path()).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    }

private slots:
    void initTestCase() { initBrelvantaResources(); }

    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_prompt = std::make_unique<FakePrompt>();
        m_devices = std::make_unique<SimulatedCaptureScope>(
            QStringLiteral("Scope=%1x%2").arg(cameraWidth).arg(cameraHeight), QString());
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(ProgramStart::startLive(m_window, ProgramStart::Shown::Active, [](MainWindowCameraControls &w) {
            w.recordingStopWaitMs = 0;
            w.recordingEnableDelayMs = 0;
        }));
        // The folder chosen in the folder tree, where pictures go.
        m_window->currentFolder = m_folder->path() + QLatin1Char('/');
        m_window->generateSourcePath();
        m_window->snapImageFormat = QStringLiteral(".png");
        m_delivered = 0;
        connect(m_window->videoHandler, &BrelvantaVideoHandler::updateVideoSignal, this, [this] { ++m_delivered; },
                Qt::DirectConnection);
    }

    void cleanup()
    {
        if (auto *kit = dynamic_cast<SimulatedCaptureKit *>(&CaptureKit::instance()))
            kit->setStalled(0, false);
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_folder.reset();
        m_devices.reset();
        m_prompt.reset();
        m_env.reset();
    }

    void smallerFramesOnlyWhereNothingNeedsThemWhole_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("expected");
        QTest::newRow("zoomed out") << QStringList{} << 2;
        QTest::newRow("zoomed in again") << QStringList{"zoom in"} << 1;
        // The recorder makes its frames whole itself.
        QTest::newRow("recording") << QStringList{"record"} << 2;
        QTest::newRow("recording stopped") << QStringList{"record", "record"} << 2;
        QTest::newRow("DXF window open") << QStringList{"DXF"} << 1;
    }

    void smallerFramesOnlyWhereNothingNeedsThemWhole()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, expected);
        zoomTo(true);
        QTRY_COMPARE_WITH_TIMEOUT(grabber()->liveReduction(), 2, timeout);
        for (const QString &step : steps) {
            if (step == QLatin1String("zoom in"))
                zoomTo(false);
            else if (step == QLatin1String("record"))
                QTest::mouseClick(m_window->captureBar->recordVideoButton, Qt::LeftButton);
            else if (step == QLatin1String("DXF"))
                QTest::mouseClick(m_window->toolPanel->dxfButton, Qt::LeftButton);
        }
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
        if (steps.contains(QStringLiteral("DXF")))
            QVERIFY(m_window->dxfWindowOpen);
        QTRY_COMPARE_WITH_TIMEOUT(grabber()->liveReduction(), expected, timeout);
        if (steps.count(QStringLiteral("record")) != 1)
            return;
        QVERIFY(m_window->videoView->isRecording());
        // The recording holds the camera's whole frames, made from the
        // smaller ones the view shows: at the camera's size, counter and all.
        QPointer<BrelvantaVideoWrite> writer = m_window->videoView->videoRecorder();
        QVERIFY(writer);
        QTRY_VERIFY_WITH_TIMEOUT(writer->framesWritten() >= 3, timeout);
        const QString path = writer->filePath();
        QTest::mouseClick(m_window->captureBar->recordVideoButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!writer, timeout);
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
        QVERIFY(AviFile::inspect(path).finished);
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty())
            QSKIP("no ffmpeg");
        QProcess decode;
        decode.start(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                              QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-f"),
                              QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"),
                              QStringLiteral("-")});
        QVERIFY(decode.waitForFinished(30000));
        const QByteArray rgb = decode.readAllStandardOutput();
        QCOMPARE(rgb.size(), cameraWidth * cameraHeight * 3);
        QVERIFY(CaptureTestPattern::readDigits(reinterpret_cast<const std::uint8_t *>(rgb.constData()), cameraWidth,
                                               cameraHeight) > 0);
    }

    // A live frame repaints the live view alone: the area it lies on is not
    // painted first, at either size of frame; only what the frame leaves
    // uncovered keeps its colour.
    void aLiveFrameRepaintsOnlyTheLiveView()
    {
        struct Paints : QObject
        {
            int count = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                count += event->type() == QEvent::Paint;
                return false;
            }
        };
        // The camera held by the test is no stalled camera to the program: on
        // a slow machine its notice would be painted among the paints counted.
        BrelvantaFrameGrabber::Timings patient;
        patient.stallMs = 10 * 60 * 1000;
        grabber()->setTimings(patient);
        auto &kit = dynamic_cast<SimulatedCaptureKit &>(CaptureKit::instance());
        kit.setStalled(0, true);
        QTRY_VERIFY_WITH_TIMEOUT(kit.isHanging(0), timeout);
        QWidget *under = m_window->liveScrollArea->viewport();
        QVERIFY(m_window->videoView->parentWidget() == under);
        for (const bool small : {false, true}) {
            zoomTo(small);
            QTRY_COMPARE_WITH_TIMEOUT(grabber()->liveReduction(), small ? 2 : 1, timeout);
            QVERIFY(deliverAgain());
            QCoreApplication::processEvents();
            Paints view, area;
            m_window->videoView->viewport()->installEventFilter(&view);
            under->installEventFilter(&area);
            for (int i = 0; i < 3; ++i) {
                const int before = view.count;
                QVERIFY(deliverAgain());
                QTRY_VERIFY_WITH_TIMEOUT(view.count > before, timeout);
            }
            QCOMPARE(area.count, 0);
            const QImage shown = m_window->videoView->grab().toImage();
            QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2) == QColor(171, 168, 168), false);
        }
    }

    // One corrected camera frame, held: the picture saved with the
    // measurements and the frozen picture are the same bytes whether the
    // view showed it whole or made smaller, at the camera's size.
    void picturesOfTheLiveViewAreWhole()
    {
        cv::Mat map1, map2;
        warpMaps(map1, map2);
        QVERIFY(grabber()->setLensCorrectionMaps(map1, map2));
        grabber()->setLensCorrectionEnabled(true);
        auto &kit = dynamic_cast<SimulatedCaptureKit &>(CaptureKit::instance());
        kit.setStalled(0, true);
        QTRY_VERIFY_WITH_TIMEOUT(kit.isHanging(0), timeout);

        zoomTo(false);
        QTRY_COMPARE_WITH_TIMEOUT(grabber()->liveReduction(), 1, timeout);
        QVERIFY(deliverAgain());
        QCOMPARE(m_window->videoView->shownFrameTag().reduction, 1);
        const QImage whole = m_window->videoView->getFreezedImage().convertToFormat(QImage::Format_RGB888);
        QCOMPARE(whole.size(), QSize(cameraWidth, cameraHeight));
        QTest::mouseClick(m_window->captureBar->saveImageButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(savedPictures().size(), 1, timeout);
        // Saved again once the note of the first save, shown when its file
        // is in place, went.
        QTRY_VERIFY_WITH_TIMEOUT(savedNoteShown(), timeout);
        QTRY_VERIFY_WITH_TIMEOUT(!savedNoteShown(), timeout);

        zoomTo(true);
        QTRY_COMPARE_WITH_TIMEOUT(grabber()->liveReduction(), 2, timeout);
        QVERIFY(deliverAgain());
        QCOMPARE(m_window->videoView->shownFrameTag().reduction, 2);
        QTest::mouseClick(m_window->captureBar->saveImageButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(savedPictures().size(), 2, timeout);
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));

        const QStringList saved = savedPictures();
        const QString folder = m_folder->path() + QLatin1Char('/');
        const cv::Mat first = cv::imread(QFile::encodeName(folder + saved.at(0)).toStdString(), cv::IMREAD_COLOR);
        const cv::Mat second = cv::imread(QFile::encodeName(folder + saved.at(1)).toStdString(), cv::IMREAD_COLOR);
        QCOMPARE(first.cols, cameraWidth);
        QCOMPARE(first.rows, cameraHeight);
        QCOMPARE(second.size(), first.size());
        QCOMPARE(cv::norm(first, second, cv::NORM_INF), 0.0);

        // Frozen with the capture bar's button: the whole frame, shown.
        QVERIFY(deliverAgain());
        QCOMPARE(m_window->videoView->shownFrameTag().reduction, 2);
        QTest::mouseClick(m_window->captureBar->playPauseButton, Qt::LeftButton);
        QCOMPARE(m_window->imageMode, 1);
        const QImage frozen = m_window->measurementScene->backgroundImage.convertToFormat(QImage::Format_RGB888);
        QCOMPARE(frozen.size(), QSize(cameraWidth, cameraHeight));
        QCOMPARE(frozen, whole);
    }
};

QTEST_MAIN(TestLiveFrameSize)
#include "tst_liveframesize.moc"
