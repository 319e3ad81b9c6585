/*
 * Ends the main window by a real SIGTERM while a read or a save is held midway, and checks whether
 * the closing waits for it. A data row names the work under way, whether the end must wait and how
 * many new pictures must remain. start() opens the window and joins the signal to endOnSignal();
 * the test then prepares the row's picture, records the folder's checksums, holds the work and
 * raises the signal. Once the window is destroyed, the folder is compared with that record.
 */
#include "FakePrompt.h"
#include "HeldDisk.h"
#include "ProgramStart.h"
#include "SimulatedCaptureScope.h"
#include "SyntheticPicture.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "compare/CompareToolButton.h"
#include "compare/ImageComparisonWidget.h"
#include "formats/JpegReader.h"
#include "platform/FileBytes.h"
#include "platform/TerminationSignals.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/BrelvantaViewHandler.h"
#include "widgets/VereviduZiveziv.h"
#include "window/CameraCaptureBox.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QCryptographicHash>
#include <QDir>
#include <QImageReader>
#include <QPointer>
#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <atomic>
#include <csignal>
#include <memory>
#include <unistd.h>

namespace {

// The data is hashed through the open file and returned as hex. A file that cannot be opened gives
// an empty array, not a failure.
QByteArray md5(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(&file);
    return hash.result().toHex();
}

QImage fromMat(const cv::Mat &bgr)
{
    // The inner QImage only borrows the matrix's pixels, with its step as the row length. copy()
    // gives the result pixels of its own, so it outlives a temporary matrix such as the clone
    // passed in below.
    return QImage(bgr.data, bgr.cols, bgr.rows, int(bgr.step), QImage::Format_BGR888).copy();
}

// A disk so slow that a thumbnail's read goes on until stopped: its first
// piece waits for the reader's stop (or, the stop never coming, for long).
struct HeldRead
{
    // Released when a piece begins to wait, so a test that acquires it knows a read is under way.
    QSemaphore reading;
    std::atomic<bool> stopped{false};
    // Set when no stop came within about 60 seconds: the reader then goes on, and the test fails
    // on this flag instead of hanging.
    std::atomic<bool> outwaited{false};

    HeldRead()
    {
        // Once either flag is set, later pieces pass straight through, so only the beginning of
        // the read is held.
        FileBytes::setPieceHook([this] {
            if (stopped || outwaited)
                return;
            reading.release();
            for (int waited = 0; !JpegReader::StopScope::requested(); waited += 5) {
                if (waited > 60000) {
                    outwaited = true;
                    return;
                }
                QThread::msleep(5);
            }
            stopped = true;
        });
    }
    // The hook captures this object, so it must be taken out before the object goes.
    ~HeldRead() { FileBytes::setPieceHook({}); }
};

} // namespace

// What an end on a signal waits for: a save whose content is in no file
// yet (the user's only copy); not a save of what a file holds already, nor
// a thumbnail's read of a large picture.
class TestEndOnSignalPaths : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<SimulatedCaptureScope> m_devices;
    std::unique_ptr<MainWindowCameraControls> m_window;
    std::unique_ptr<TerminationSignals> m_signals;

    bool start()
    {
        if (!ProgramStart::startLive(m_window, ProgramStart::Shown::Maximized))
            return false;
        m_signals = std::make_unique<TerminationSignals>();
        MainWindowCameraControls *window = m_window.get();
        // The window is the connection's context, so the connection ends with it and the captured
        // pointer is not used afterwards.
        connect(m_signals.get(), &TerminationSignals::received, window,
                [window](int signal) { window->endOnSignal(signal); });
        // Without an installed handler, SIGTERM's default action would end the test process
        // itself.
        return m_signals->isInstalled();
    }

    QStringList files(const QString &folder) const { return QDir(folder).entryList(QDir::Files, QDir::Name); }

    void drawDistance(QPointF from, QPointF to)
    {
        QTest::mouseClick(m_window->toolPanel->measurementButton, Qt::LeftButton);
        QWidget *viewport = m_window->imageView->viewport();
        // The ends are given in scene coordinates, but mouse events need viewport positions, which
        // depend on the view's current zoom and scroll.
        const QPoint a = m_window->imageView->mapFromScene(from);
        const QPoint b = m_window->imageView->mapFromScene(to);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, a);
        QTest::mouseMove(viewport, (a + b) / 2);
        QTest::mouseMove(viewport, b);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, b);
    }

    void save(Qt::Key key)
    {
        // Ctrl+S for the S key; F10, or another key, goes without a modifier.
        QTest::keyClick(m_window.get(), key, key == Qt::Key_S ? Qt::ControlModifier : Qt::NoModifier);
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
        // Taken down in the reverse order of creation. A test that ran to its end has already
        // reset the first two, and resetting an empty pointer does nothing.
        m_signals.reset();
        m_window.reset();
        m_devices.reset();
        m_prompt.reset();
        m_env.reset();
    }

    void endWaitsOnlyForWhatNoFileHolds_data()
    {
        QTest::addColumn<QString>("during");
        QTest::addColumn<bool>("waits");
        // The pictures in the folder once the program has ended, after those there before.
        QTest::addColumn<int>("newPictures");
        QTest::newRow("a thumbnail's read of a saved picture") << "thumbnail" << false << 0;
        QTest::newRow("a save of unsaved measurements") << "unsaved" << true << 1;
        QTest::newRow("a save of measurements saved already") << "saved" << false << 0;
        QTest::newRow("F10 with no measurements") << "F10" << true << 1;
        // Its copy goes outside the folder, named in the file dialog.
        QTest::newRow("the compare window's Save a Copy") << "compare" << true << 0;
    }

    void endWaitsOnlyForWhatNoFileHolds()
    {
        QFETCH(QString, during);
        QFETCH(bool, waits);
        QFETCH(int, newPictures);
        // Filled before start(), so that the hook is in place for the reads the program makes from
        // its beginning. In the other rows it stays empty and reads run freely.
        std::optional<HeldRead> read;
        if (during == QLatin1String("thumbnail"))
            read.emplace();
        QVERIFY(start());
        const QString folder = m_window->currentFolder;
        // Stays null in all rows but the compare one, which is how the step that starts the held
        // work picks its branch.
        QPointer<ImageComparisonWidget> compare;
        QSize panorama;
        if (during == QLatin1String("compare")) {
            // Two overlapping parts of a scene joined into a panorama.
            QTest::mouseClick(m_window->toolPanel->compareButton, Qt::LeftButton);
            compare = qobject_cast<ImageComparisonWidget *>(m_window->compareWindow);
            QVERIFY(compare);
            const cv::Mat scene = SyntheticPicture::textured(cv::Size(600, 320), 11);
            // Part 0 covers columns 0 to 373 and part 1 columns 226 to 599, so they share 148
            // columns to be joined by.
            for (int k = 0; k < 2; ++k) {
                const QString part = m_env->root() + QStringLiteral("/part%1.png").arg(k);
                QVERIFY(fromMat(scene(cv::Rect(226 * k, 0, 374, 320)).clone()).save(part));
                m_window->changeImage(part);
                // Both waits must be over before the next part is opened or the panorama asked
                // for.
                QTRY_VERIFY(!m_window->pictureLoading);
                QTRY_VERIFY(!compare->readingPicture());
            }
            QTest::mouseClick(compare->button(QStringLiteral("Panorama View")), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!compare->stitching(), 120000);
            // Kept by value, as it is compared with the written copy after the window is gone.
            panorama = compare->panorama().size();
            QVERIFY(!panorama.isEmpty());
            QTRY_VERIFY(compare->button(QStringLiteral("Save a Copy"))->isVisible());
        } else if (during != QLatin1String("F10")) {
            // A frozen picture with a line, saved once unless it is the case's save.
            QTest::mouseClick(m_window->captureBar->playPauseButton, Qt::LeftButton);
            drawDistance(QPointF(100, 100), QPointF(400, 100));
            if (during != QLatin1String("unsaved")) {
                save(Qt::Key_S);
                QTRY_VERIFY(m_window->runningSaves().isEmpty());
                QVERIFY(m_window->sceneData.saved || !m_window->measurementScene->hasUnsavedMeasurements());
            }
        }
        // Listed after the preparing save, so a picture written there counts as an old one and
        // only the held work can add to the folder.
        const QStringList before = files(folder);
        QHash<QString, QByteArray> sums;
        for (const QString &name : before)
            sums.insert(name, md5(folder + name));

        const QString copy = m_env->root() + QStringLiteral("/panorama copy.png");
        // The disk is held only from here on; held earlier, it would have blocked the preparing
        // save too.
        std::optional<HeldDisk> disk;
        if (during == QLatin1String("thumbnail")) {
            // The saved picture's thumbnail being read.
            QVERIFY(read->reading.tryAcquire(1, 20000));
        } else if (compare) {
            disk.emplace();
            // The answer is queued before the click, so that it is ready when the file dialog
            // asks.
            m_prompt->files.enqueue(copy);
            QTest::mouseClick(compare->button(QStringLiteral("Save a Copy")), Qt::LeftButton);
            QVERIFY(disk->started.tryAcquire(1, 20000));
        } else {
            disk.emplace();
            save(during == QLatin1String("F10") ? Qt::Key_F10 : Qt::Key_S);
            // The signal must find the save already at the disk, not still on its way there.
            QVERIFY(disk->started.tryAcquire(1, 20000));
        }
        QCOMPARE(::kill(::getpid(), SIGTERM), 0);
        if (waits) {
            // Many turns of the end's retries: it goes on waiting for the held save.
            QTest::qWait(300);
            QVERIFY(!m_window->closing);
            disk->go.release();
        }
        // In the rows that do not wait, nothing has been released, so closing has to come while
        // the work is still held.
        QTRY_VERIFY_WITH_TIMEOUT(m_window->closing, 20000);
        // The end of the window and its parts, as main() ends them, while
        // whatever it did not wait for is still held.
        m_signals.reset();
        m_window.reset();
        if (read) {
            // Shows that the read ended because it was asked to stop, not because its 60 seconds
            // ran out.
            QVERIFY(read->stopped);
            QVERIFY(!read->outwaited);
        }
        disk.reset();

        QStringList after = files(folder);
        for (const QString &name : after)
            QVERIFY2(!name.contains(QLatin1String("brelvanta-unsaved")), qPrintable(name));
        for (const QString &name : before) {
            // Each old name is struck off the list, so what is left are the new pictures: with two
            // files before and three after, one remains.
            QVERIFY2(after.removeOne(name), qPrintable(name));
            QCOMPARE(md5(folder + name), sums.value(name));
        }
        QCOMPARE(after.size(), newPictures);
        if (!panorama.isEmpty())
            QCOMPARE(QImage(copy).size(), panorama);
        for (const QString &name : after) {
            // Decoding the whole picture, not just finding its name, shows that the save was
            // finished; 640x480 is the simulated device's frame size.
            QImageReader reader(folder + name);
            QCOMPARE(reader.read().size(), QSize(640, 480));
        }
    }
};

QTEST_MAIN(TestEndOnSignalPaths)
#include "tst_endonsignalpaths.moc"
