/*
 * Records from a simulated camera, copies the file's bytes while the recording still runs, and
 * lets that recording end in the normal way. The copied bytes, whole or cut short, then become a
 * second file, and its path goes into the settings under the unfinished-recording key, as if the
 * program had died. A new window must find the key, deal with the file, give one message and drop
 * the key; a third window must stay silent. The prompt, settings and folder outlive the windows
 * within a test, so messages add up from start to start.
 */
#include "FakePrompt.h"
#include "ProgramStart.h"
#include "SimulatedCaptureScope.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "capture/BrelvantaVideoView.h"
#include "capture/BrelvantaVideoWrite.h"
#include "formats/AviFile.h"
#include "platform/SettingsFile.h"
#include "window/CameraCaptureBox.h"
#include "window/MainWindowCameraControls.h"

#include <QAbstractButton>
#include <QToolButton>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

constexpr int timeout = 20000;

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A recording the program's end cut off (kill -9, a lost power) is mended
// at the next start, and the user told, once; one that cannot be mended is
// told with the reason and left as it was.
class TestRecordingMend : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<SimulatedCaptureScope> m_devices;
    std::unique_ptr<QTemporaryDir> m_folder;
    // Declared last so that it is destroyed first, the same order cleanup() follows by hand: the
    // window goes before the folder, devices and prompt it works with.
    std::unique_ptr<MainWindowCameraControls> m_window;

private slots:
    void initTestCase() { initBrelvantaResources(); }

    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_prompt = std::make_unique<FakePrompt>();
        m_devices = std::make_unique<SimulatedCaptureScope>(QStringLiteral("Scope=640x480"), QString());
        m_folder = std::make_unique<QTemporaryDir>();
    }

    void cleanup()
    {
        m_window.reset();
        // Objects given to deleteLater() wait for an event loop to delete them. Sending these
        // events here removes them while the devices and the prompt still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_folder.reset();
        m_devices.reset();
        m_prompt.reset();
        m_env.reset();
    }

    void mendedAtTheNextStart_data()
    {
        QTest::addColumn<int>("keptBytes"); // of the file left; 0: all of it
        QTest::addColumn<bool>("mended");
        QTest::newRow("cut while recording") << 0 << true;
        QTest::newRow("cut in its headers") << 200 << false;
    }

    void mendedAtTheNextStart()
    {
        QFETCH(int, keptBytes);
        QFETCH(bool, mended);
        const auto noWaits = [](MainWindowCameraControls &w) {
            w.recordingStopWaitMs = 0;
            w.recordingEnableDelayMs = 0;
        };
        QVERIFY(ProgramStart::startLive(m_window, ProgramStart::Shown::Active, noWaits));
        m_window->currentFolder = m_folder->path() + QLatin1Char('/');
        QVERIFY(QTest::qWaitFor([this] { return m_window->videoView->getMeasuredFps() >= 5; }, timeout));
        QTest::mouseClick(m_window->captureBar->recordVideoButton, Qt::LeftButton);
        // The QPointer turns null when the writer is deleted, which is how the test later sees
        // that the recording has ended. The path is copied out before that.
        QPointer<BrelvantaVideoWrite> writer = m_window->videoView->videoRecorder();
        QVERIFY(writer);
        QTRY_VERIFY_WITH_TIMEOUT(writer->framesWritten() >= 5, timeout);
        const QString recording = writer->filePath();
        QTRY_COMPARE_WITH_TIMEOUT(SettingsFile().value(BrelvantaVideoWrite::unfinishedKey()).toString(), recording,
                                  timeout);
        // What a program killed now leaves: the file as it is on the disk,
        // every frame written a second ago in it.
        const int periods = writer->periodsWritten();
        // The count is read before the file, so it is a lower bound: frames that arrive in between
        // only add to what the file holds. The mended file is measured against the same number
        // below.
        QTRY_VERIFY_WITH_TIMEOUT(AviFile::inspect(recording).storedFrames >= periods, timeout);
        QByteArray left = contents(recording);
        QTest::mouseClick(m_window->captureBar->recordVideoButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!writer, timeout);
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
        // A recording that ends normally takes its key away, so the key found at the next start is
        // the one set by this test.
        QTRY_VERIFY_WITH_TIMEOUT(!SettingsFile().contains(BrelvantaVideoWrite::unfinishedKey()), timeout);
        m_window.reset();

        if (keptBytes > 0)
            left.truncate(keptBytes);
        const QString cut = m_folder->path() + QStringLiteral("/cut.avi");
        {
            // The inner block closes the file, which writes out what QFile still buffers, before
            // inspect() reads it.
            QFile file(cut);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(left) == left.size());
        }
        QVERIFY(!AviFile::inspect(cut).finished);
        SettingsFile().setValue(BrelvantaVideoWrite::unfinishedKey(), cut);

        QVERIFY(ProgramStart::start(m_window, ProgramStart::Shown::Active, noWaits));
        QTRY_COMPARE_WITH_TIMEOUT(m_prompt->messages.size(), 1, timeout);
        const FakePrompt::Message told = m_prompt->messages.first();
        QCOMPARE(told.title, QStringLiteral("Video Recording"));
        QVERIFY2(told.text.contains(QDir::toNativeSeparators(cut)), qPrintable(told.text));
        QVERIFY2(told.text.contains(mended ? QStringLiteral("has been mended") : QStringLiteral("cannot be mended")),
                 qPrintable(told.text));
        // The key goes whether or not the mending worked.
        QTRY_VERIFY_WITH_TIMEOUT(!SettingsFile().contains(BrelvantaVideoWrite::unfinishedKey()), timeout);
        const AviFile::Facts facts = AviFile::inspect(cut);
        QCOMPARE(facts.finished, mended);
        if (!mended) {
            // The refused file must still be the same bytes, here the first 200 of the recording.
            QCOMPARE(contents(cut), left);
        } else {
            QVERIFY(facts.frames >= periods);
            const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
            if (!ffprobe.isEmpty()) {
                QProcess probe;
                // With "-v error" the tool prints only errors, so anything on its error output
                // means the mended file does not read well. "-count_frames" makes it go through
                // the stream instead of quoting the header.
                probe.start(ffprobe, {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                      "stream=nb_read_frames,width,height", "-of", "default=noprint_wrappers=1", cut});
                QVERIFY(probe.waitForFinished(30000));
                const QString errors = QString::fromUtf8(probe.readAllStandardError());
                QVERIFY2(errors.trimmed().isEmpty(), qPrintable(errors));
                const QString out = QString::fromUtf8(probe.readAllStandardOutput());
                QVERIFY2(out.contains(QStringLiteral("width=640")) && out.contains(QStringLiteral("height=480")),
                         qPrintable(out));
                QVERIFY2(!out.contains(QStringLiteral("nb_read_frames=0")), qPrintable(out));
            }
        }

        // Told once.
        m_window.reset();
        QVERIFY(ProgramStart::start(m_window, ProgramStart::Shown::Active, noWaits));
        QTest::qWait(200);
        // The one message is from the start before; 200 ms give a second one time to show up.
        QCOMPARE(m_prompt->messages.size(), 1);
    }
};

QTEST_MAIN(TestRecordingMend)
#include "tst_recordingmend.moc"
