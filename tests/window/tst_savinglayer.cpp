/*
 * Drives the main window on simulated devices and checks what reaches the disk and what the user
 * is told, for pictures, tables, recordings, audio notes and copies. init() makes a new settings
 * environment, prompt and picture folder for each test, and startWindow() then builds the window
 * on them; settings a test needs must be written before that call. Pictures are written in the
 * background, so tests wait until runningSaves() is empty before they look at the folder. The fake
 * prompt takes its answers from queues filled before the action that asks, and keeps the messages
 * to be counted.
 */
#include "FakePrompt.h"
#include "FullDisk.h"
#include "SimulatedCaptureScope.h"
#include "SyntheticAudioScope.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "capture/BrelvantaVideoHandler.h"
#include "capture/BrelvantaVideoView.h"
#include "capture/NVCResolution.h"
#include "formats/ImageTextKeys.h"
#include "formats/PictureFile.h"
#include "library/AudioInput.h"
#include "library/BrelvantaCopierWorker.h"
#include "library/BrelvantaCopyWidget.h"
#include "library/PicturesWidget.h"
#include "library/SyntheticAudioSource.h"
#include "platform/SettingsFile.h"
#include "scene/MeasurementTable.h"
#include "scene/MeasurementTableView.h"
#include "widgets/VereviduZiveziv.h"
#include "window/CameraCaptureBox.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QLCDNumber>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QProcess>
#include <QStandardPaths>
#include <QSemaphore>
#include <QTest>
#include <QToolButton>

#include <cerrno>
#include <cstring>
#include <memory>

// The saving layer and the capture-device life of the main window, on a
// simulated capture device.
class TestSavingLayer : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<SimulatedCaptureScope> m_devices;
    // Declared after the devices, prompt and environment so that it is destroyed before them, as
    // cleanup() also does.
    std::unique_ptr<MainWindowCameraControls> m_window;
    QString m_folder;

    // The simulated devices are put in place before the window exists. The settings are read first
    // and the test's own values set after them, so that these win whatever the settings hold. The
    // three zero delays keep the tests from waiting on them.
    void startWindow(const QString &devices)
    {
        m_devices = std::make_unique<SimulatedCaptureScope>(devices, QString());
        m_window = std::make_unique<MainWindowCameraControls>();
        m_window->readSettings();
        m_window->restartPauseMs = 0;
        m_window->recordingStopWaitMs = 0;
        m_window->recordingEnableDelayMs = 0;
        m_window->currentFolder = m_folder;
        m_window->generateSourcePath();
        m_window->snapImageFormat = QStringLiteral(".png");
        m_window->imagePrefix = QStringLiteral("Name_");
        // The clock stands still at 14:23:05.123 on 31 May 2017, so each capture of a test asks
        // for the same name, Name_2017-05-31-T142305123 with its suffix.
        m_window->clock = [] { return QDateTime(QDate(2017, 5, 31), QTime(14, 23, 5, 123)); };
    }

    // The view gives a null image until a frame has arrived; a capture before that would have
    // nothing to save.
    bool waitForLiveFrame()
    {
        return QTest::qWaitFor([this] { return !m_window->videoView->getFreezedImage().isNull(); }, 5000);
    }

    // Sorted by name and without hidden files. Tests that look for leftovers of a broken write
    // list the folder themselves with QDir::Hidden.
    QStringList savedFiles() const
    {
        return QDir(m_folder).entryList(QDir::Files, QDir::Name);
    }

private slots:
    // A picture on a full disk is refused with the disk's own reason, in
    // every format the writer knows.
    void fullDiskNamesItsReason_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("JPEG") << QByteArray("jpeg");
        QTest::newRow("PNG") << QByteArray("png");
        QTest::newRow("BMP") << QByteArray("bmp");
    }

    // On Linux /dev/full opens normally and fails each write with ENOSPC. This goes through the
    // image writer alone, with no window, and compares the reason with the system's own text for
    // that error.
    void fullDiskNamesItsReason()
    {
        QFETCH(QByteArray, format);
        QFile full(QStringLiteral("/dev/full"));
        if (!full.open(QIODevice::WriteOnly))
            QSKIP("no /dev/full here");
        // Drawn once for every format, line by line: pixel by pixel is slow in a sanitized build.
        static const QImage picture = [] {
            QImage image(1200, 900, QImage::Format_RGB888);
            for (int y = 0; y < image.height(); ++y) {
                uchar *line = image.scanLine(y);
                for (int x = 0; x < image.width(); ++x) {
                    // Three bytes to a pixel, each kept to 0..255 by the remainder: at x = 40 the
                    // red value is 280 % 256 = 24.
                    line[3 * x] = uchar(x * 7 % 256);
                    line[3 * x + 1] = uchar(y * 13 % 256);
                    line[3 * x + 2] = uchar((x ^ y) % 256);
                }
            }
            return image;
        }();
        QImageWriter writer(&full, format);
        // QFile buffers, so the writer may report success for bytes that have not reached the
        // device. The flush brings such an error out.
        const bool written = writer.write(picture) && full.flush();
        QVERIFY(!written);
        QCOMPARE(PictureFile::writeError(writer, full), QString::fromLocal8Bit(std::strerror(ENOSPC)));
    }

    void initTestCase()
    {
        initBrelvantaResources();
    }

    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_prompt = std::make_unique<FakePrompt>();
        // The folder ends in a slash because file names are appended to it directly.
        m_folder = m_env->root() + QStringLiteral("/pictures/");
        QVERIFY(QDir().mkpath(m_folder));
    }

    void cleanup()
    {
        // A check that fails returns from its test at once and can leave the hook set. The hook
        // refers to semaphores local to that test, so it must not last into the next one.
        BrelvantaCopierWorker::setChunkHook({});
        m_window.reset();
        m_devices.reset();
        m_prompt.reset();
        m_env.reset();
    }

    void captureInSameMillisecondKeepsBothFiles()
    {
        startWindow(QStringLiteral("Bench Cam=640x480"));
        m_window->detectSettingsDevice();
        QVERIFY(m_window->videoRunning);
        QCOMPARE(m_window->imageMode, 0);
        QVERIFY(waitForLiveFrame());

        // Both captures get the same name from the fixed clock. The second has to see that the
        // name is taken although the first file may not be finished, and moves on to the one with
        // _1.
        m_window->captureImageClicked();
        m_window->captureImageClicked();
        // Written beside the window, the first still under way when the second is named.
        QTRY_VERIFY(m_window->runningSaves().isEmpty());
        // The order is that of QDir::Name: '.' sorts before '_', so the plain name comes first and
        // is the file opened below.
        QCOMPARE(savedFiles(), QStringList({QStringLiteral("Name_2017-05-31-T142305123.png"),
                                            QStringLiteral("Name_2017-05-31-T142305123_1.png")}));
        QVERIFY(m_prompt->messages.isEmpty());
        const QImage saved(m_folder + savedFiles().first());
        QCOMPARE(saved.size(), QSize(640, 480));
        QCOMPARE(saved.text(QStringLiteral("SaveFlag")), QStringLiteral("1"));
        QCOMPARE(saved.text(QStringLiteral("Device")), QStringLiteral("Bench Cam"));
        QCOMPARE(saved.text(QStringLiteral("Format")), QStringLiteral("640x480"));
        // text() is empty for a key the picture does not have: without a table no row count is
        // written.
        QVERIFY(saved.text(QStringLiteral("rowCount")).isEmpty());
    }

    // A saved table reopens whole, whatever its size and picture format; one
    // that a format cannot carry whole is refused at once, never cut.
    void tableTravelsWholeOrIsRefused_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("firstTool");
        QTest::addColumn<bool>("saved");
        // A JPEG segment gives its length in 16 bits, the two length bytes included, so it carries
        // at most 65,533 bytes. This name takes 70,000 and fits no single segment, while the 1000
        // short rows pass because each key has a segment to itself. PNG and TIFF count in 32 bits
        // and take the long cell.
        const QString longName(70000, QLatin1Char('T'));
        QTest::newRow("png, 1000 rows") << ".png" << 1000 << "TT" << true;
        QTest::newRow("jpeg, 1000 rows") << ".jpg" << 1000 << "TT" << true;
        QTest::newRow("tiff, 1000 rows") << ".tif" << 1000 << "TT" << true;
        QTest::newRow("png, a 70,000-character cell") << ".png" << 2 << longName << true;
        QTest::newRow("jpeg, a 70,000-character cell") << ".jpg" << 2 << longName << false;
        QTest::newRow("tiff, a 70,000-character cell") << ".tif" << 2 << longName << true;
        QTest::newRow("tiff, a cell with blank lines") << ".tif" << 2 << "A\n\nB:\n\n\nC" << true;
        // The blank line and "word: " would read as a key of its own.
        QTest::newRow("tiff, a cell that reads as a key") << ".tif" << 2 << "A\n\n13: B" << false;
        QTest::newRow("png, 10,001 rows") << ".png" << 10001 << "TT" << false;
    }

    void tableTravelsWholeOrIsRefused()
    {
        QFETCH(QString, suffix);
        QFETCH(int, rows);
        QFETCH(QString, firstTool);
        QFETCH(bool, saved);
        startWindow(QStringLiteral("Bench Cam=640x480"));
        // The window as the user has it (status bar, table, labels), then
        // the picture folder and format chosen here.
        m_window->initializeBrelvantaSoftware();
        m_window->currentFolder = m_folder;
        m_window->snapImageFormat = suffix;
        QVERIFY(waitForLiveFrame());
        m_window->sceneData.calibration = 0.0025;
        m_window->sceneData.unit = QStringLiteral("mm");
        // The window may have no table yet; one it already has is used as it is.
        if (!m_window->measurementTable)
            m_window->measurementTable = MeasurementTable::create(m_window.get());
        MeasurementTableView *table = m_window->measurementTable;
        table->setRowCount(rows);
        // Row r holds the tool L(r + 1) and the length r + 0.5, except that row 0 takes the tool
        // under test. With 1000 rows the last is row 999, with L1000 and 999.5, which is what the
        // checks after reopening work out from the row count.
        for (int r = 0; r < rows; ++r)
            MeasurementTable::setRow(table, r,
                                     MeasurementRow(r == 0 ? firstTool : QStringLiteral("L%1").arg(r + 1),
                                                    QStringLiteral("Length"), r + 0.5, QStringLiteral("mm")));

        m_window->saveImageClicked();
        QTRY_VERIFY(m_window->runningSaves().isEmpty());
        // A refusal must leave the folder empty and give exactly one message; there is then
        // nothing to reopen and the test ends.
        QCOMPARE(savedFiles().size(), saved ? 1 : 0);
        if (!saved) {
            QCOMPARE(m_prompt->messages.size(), 1);
            QVERIFY(m_prompt->messages.first().text.contains(QStringLiteral("too large")));
            return;
        }
        QVERIFY(m_prompt->messages.isEmpty());
        const QString path = m_folder + savedFiles().first();

        // Opened again as the user opens it: the whole table, calibrated.
        table->setRowCount(0);
        // The table is emptied and the calibration set to another value, so what is found after
        // loading can only have come from the file.
        m_window->sceneData.calibration = 1.0;
        m_window->changeImage(path);
        // The picture is loaded in the background; table and calibration are compared only once
        // that is over.
        QTRY_VERIFY(!m_window->pictureLoading);
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
        QCOMPARE(m_window->currentPicturePath, path);
        QCOMPARE(m_window->sceneData.calibration, 0.0025);
        QCOMPARE(m_window->sceneData.unit, QStringLiteral("mm"));
        QCOMPARE(table->rowCount(), rows);
        QCOMPARE(MeasurementTable::text(table, 0, 0), firstTool);
        QCOMPARE(MeasurementTable::text(table, rows - 1, 0), QStringLiteral("L%1").arg(rows));
        QCOMPARE(MeasurementTable::text(table, rows - 1, 2), QString::number(rows - 0.5));

        // An independent reader finds the same keys.
        if (QStandardPaths::findExecutable(QStringLiteral("exiftool")).isEmpty())
            QSKIP("exiftool is not installed");
        // Reached only with exiftool installed. Without it the test counts as skipped, although
        // the checks on reopening have already been made.
        QProcess exiftool;
        const bool png = suffix == QLatin1String(".png");
        // A JPEG keeps each key in a comment segment of its own, a TIFF all
        // of them in its image description.
        exiftool.start(QStringLiteral("exiftool"),
                       png ? QStringList{QStringLiteral("-j"), QStringLiteral("-b"), path}
                       : suffix == QLatin1String(".jpg")
                           ? QStringList{QStringLiteral("-a"), QStringLiteral("-s3"), QStringLiteral("-Comment"), path}
                           : QStringList{QStringLiteral("-b"), QStringLiteral("-ImageDescription"), path});
        QVERIFY(exiftool.waitForFinished(30000));
        // This is JSON only for a PNG. For the other two it is the bare text of the comments or of
        // the description, in "key: value" form.
        const QByteArray json = exiftool.readAllStandardOutput();
        if (png) {
            // The number may come with or without quotes; both are accepted.
            QVERIFY(json.contains("\"Calibration\": 0.0025") || json.contains("\"Calibration\": \"0.0025\""));
            QVERIFY(json.contains(QStringLiteral("\"L%1\"").arg(rows).toUtf8()));
        } else {
            QVERIFY(json.contains("Calibration: 0.0025"));
            // The first and the last row are both looked for, so a table cut at either end is
            // noticed. The key 00 is the first cell of row 0.
            const QString lastTool = ImageTextKeys::cellKey(rows - 1, 0) + QStringLiteral(": L%1").arg(rows);
            QVERIFY(json.contains(lastTool.toUtf8()));
            QVERIFY(json.contains((QStringLiteral("00: ") + firstTool).toUtf8()));
        }
    }

    void failedWriteIsShownAndLeavesNothing()
    {
        startWindow(QStringLiteral("Bench Cam=640x480"));
        m_window->detectSettingsDevice();
        QVERIFY(waitForLiveFrame());
        // A folder that cannot exist: its parent is a file.
        const QString blocker = m_env->root() + QStringLiteral("/blocked");
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("kept");
        file.close();
        m_window->currentFolder = blocker + QStringLiteral("/");
        // Set to unsaved beforehand, so that the check at the end shows that a failed save does
        // not mark the measurements as saved.
        m_window->sceneData.saved = false;
        m_window->saveImageClicked();
        m_window->captureImageClicked();
        QTRY_VERIFY(m_window->runningSaves().isEmpty());

        // One message for the save and one for the capture.
        QCOMPARE(m_prompt->messages.size(), 2);
        for (const FakePrompt::Message &message : m_prompt->messages) {
            QCOMPARE(message.icon, QMessageBox::Warning);
            QVERIFY2(message.text.contains(QDir::toNativeSeparators(blocker + QStringLiteral("/Name_"))),
                     qPrintable(message.text));
            // lastWriteError holds the reason of the latest failure only. Both writes fail on the
            // same folder for the same reason, so the first message must contain it as well.
            QVERIFY(!m_window->lastWriteError.isEmpty());
            QVERIFY(message.text.contains(m_window->lastWriteError));
        }
        // The file standing in the way must not be replaced or emptied by the attempts to write
        // below it.
        QFile kept(blocker);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("kept"));
        QVERIFY(QDir(blocker).entryList(QDir::Files).isEmpty());
        // Nothing was saved, so the measurements still count as unsaved.
        QVERIFY(!m_window->sceneData.saved);
    }

    // A disk that fills while a picture or an audio note is written: no
    // part of the file stays, and the message says the disk is full.
    void aDiskThatFillsKeepsNoPartOfAFile_data()
    {
        QTest::addColumn<QString>("what");
        // The note is 4000 bytes long and has room for 100, so it breaks off part of the way; the
        // row with no room at all fails at the first byte.
        QTest::addColumn<qint64>("room");
        QTest::newRow("PNG capture") << ".png" << qint64(20000);
        QTest::newRow("JPEG capture") << ".jpg" << qint64(20000);
        QTest::newRow("TIFF capture") << ".tif" << qint64(20000);
        QTest::newRow("PNG capture, no room at all") << ".png" << qint64(0);
        QTest::newRow("audio note") << ".wav" << qint64(100);
    }

    void aDiskThatFillsKeepsNoPartOfAFile()
    {
        QFETCH(QString, what);
        QFETCH(qint64, room);
        startWindow(QStringLiteral("Bench Cam=640x480"));
        m_window->detectSettingsDevice();
        QVERIFY(waitForLiveFrame());
        m_window->snapImageFormat = what;
        {
            // The disk has to stay full until the background write is over, so the wait is inside
            // the block. If the block ended earlier, the write could still succeed.
            FullDisk disk(room);
            if (what == QLatin1String(".wav"))
                m_window->saveAudio(QStringLiteral("A31052017_142305.wav"), QByteArray(4000, 'a'));
            else
                m_window->captureImageClicked();
            QTRY_VERIFY(m_window->runningSaves().isEmpty());
        }
        QCOMPARE(m_prompt->messages.size(), 1);
        const QString text = m_prompt->messages.first().text;
        QVERIFY2(text.contains(QDir::toNativeSeparators(m_folder)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("the disk is full")), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("No part of it was left on the disk.")), qPrintable(text));
        // Hidden files are listed too, so that a temporary file left behind would be seen.
        QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // Save As over a picture: when the new one does not fit, the old one stays.
    void saveAsOnAFullDiskKeepsThePictureThere()
    {
        startWindow(QStringLiteral("Bench Cam=640x480"));
        m_window->initializeBrelvantaSoftware();
        m_window->currentFolder = m_folder;
        m_window->snapImageFormat = QStringLiteral(".png");
        m_window->detectSettingsDevice();
        QVERIFY(waitForLiveFrame());
        const QString old = m_folder + QStringLiteral("kept.png");
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(old));
        // The bytes are compared and not the picture, so that even writing the same image again
        // would be noticed if it changed the file.
        const QByteArray before = [&old] {
            QFile file(old);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        // The file dialog and the question about overwriting take their answers from these queues,
        // so both must be filled before Save As is called.
        m_prompt->files.enqueue(old);
        m_prompt->buttons.enqueue(QMessageBox::Ok); // overwrite it
        {
            FullDisk disk(8192);
            m_window->saveAsImageClicked();
            QTRY_VERIFY(m_window->runningSaves().isEmpty());
        }
        // The question about overwriting counts as a message too; the failure is the second one.
        QCOMPARE(m_prompt->messages.size(), 2);
        const QString text = m_prompt->messages.last().text;
        QVERIFY2(text.contains(QDir::toNativeSeparators(old)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("the disk is full")), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("The file as it was is unchanged.")), qPrintable(text));
        QFile file(old);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        // Only the old picture may be there, with no temporary file beside it.
        QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kept.png")});
    }

    void noLiveImageWritesNothing()
    {
        startWindow(QString());
        m_window->imageMode = 0;
        m_window->saveImageClicked();
        m_window->captureImageClicked();
        // Saving and capturing each give their own message, and neither creates a file.
        QCOMPARE(m_prompt->messages.size(), 2);
        QCOMPARE(m_prompt->messages.first().text, QStringLiteral("There is no live image to capture!"));
        QVERIFY(savedFiles().isEmpty());
    }

    void captureAfterResolutionChangeCarriesNewCalibration()
    {
        {
            SettingsFile settings;
            // Written before the window starts, since startWindow() reads the settings. The device
            // offers 3840x2160 but the stored size is 1920x1080, so the camera opens at the
            // smaller one.
            settings.setValue(QStringLiteral("Device/Device Name"), QStringLiteral("USB Capture HDMI 4K+"));
            settings.setValue(QStringLiteral("Device/Frame_Width"), 1920);
            settings.setValue(QStringLiteral("Device/Frame_Height"), 1080);
        }
        startWindow(QStringLiteral("USB Capture HDMI 4K+=3840x2160"));
        m_window->detectSettingsDevice();
        QVERIFY(waitForLiveFrame());
        // Makes sure the calibration below is set at the stored width; the halving at the end
        // depends on it.
        QCOMPARE(m_window->frameWidth, 1920);
        // A calibration of the user's, stored for a frame 1920 pixels wide.
        const int entry = m_window->magnificationGroup->actions().size();
        m_window->calibrationValues->append(0.004);
        m_window->calibrationUnits->append(QStringLiteral("mm"));
        // An action whose parent is an action group joins that group, so the entry's index had to
        // be taken from the group's size before this line. The index points at the values just
        // appended only as long as the group and both lists are equally long.
        QAction *magnification = new QAction(QStringLiteral("Bench"), m_window->magnificationGroup);
        magnification->setCheckable(true);
        magnification->setData(entry);
        magnification->setChecked(true);
        m_window->sceneData.magnificationIndex = entry;
        m_window->setCalibration(magnification);
        const double atFullHd = m_window->sceneData.calibration;
        QCOMPARE(atFullHd, 0.004);

        m_window->changeResolution(3840, 2160);
        // The new handler comes once the old one is gone.
        QVERIFY(QTest::qWaitFor([this] { return m_window->videoRunning && m_window->frameWidth == 3840; }, 5000));
        // The new width alone is not enough: the view may still show a frame of the old size, and
        // a capture would save that one. So a frame 3840 wide is waited for too.
        QVERIFY(QTest::qWaitFor([this] { return m_window->videoView->getFreezedImage().width() == 3840; }, 5000));
        m_window->captureImageClicked();
        QTRY_VERIFY(m_window->runningSaves().isEmpty());
        const QImage saved(m_folder + savedFiles().value(0));
        QCOMPARE(saved.width(), 3840);
        QCOMPARE(saved.text(QStringLiteral("Format")), QStringLiteral("3840x2160"));
        // Twice as many pixels now span the same view, so each covers half the length: 0.004 mm at
        // 1920 becomes 0.002 mm at 3840.
        QCOMPARE(saved.text(QStringLiteral("Calibration")).toDouble(), atFullHd / 2);
    }

    void recordingStopsAtItsTimeLimit()
    {
        // The limit is in minutes: 0.05 is three seconds, well inside the 15 seconds the test
        // allows for the stop. It is stored before the window reads its settings.
        SettingsFile().setValue(QStringLiteral("Video Recording Time Limit"), 0.05);
        startWindow(QStringLiteral("Bench Cam=640x480"));
        m_window->detectSettingsDevice();
        QVERIFY(waitForLiveFrame());
        // The recorder needs the measured display rate.
        QVERIFY(QTest::qWaitFor([this] { return m_window->videoView->getMeasuredFps() >= 5; }, 5000));
        // Checking the button is enough to start the recording. An early refusal would show as a
        // message, which the next line would print.
        m_window->captureBar->recordVideoButton->setChecked(true);
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
        QVERIFY(!m_window->captureBar->recordingTimeDisplay->isHidden());
        QVERIFY(m_window->videoView->isRecording());

        QVERIFY(QTest::qWaitFor([this] { return !m_window->videoView->isRecording(); }, 15000));
        // When the limit ends the recording, the button and the time display must go back as if
        // the user had stopped it.
        QVERIFY(!m_window->captureBar->recordVideoButton->isChecked());
        QVERIFY(m_window->captureBar->recordingTimeDisplay->isHidden());
        // Stopped by itself: the user is told why.
        QCOMPARE(m_prompt->messages.size(), 1);
        QCOMPARE(m_prompt->messages.first().icon, QMessageBox::Information);
        QCOMPARE(m_prompt->messages.first().text,
                 QStringLiteral("The recording has reached its time limit of 0.05 minutes and has stopped."));
        // The button becomes usable again, and the file appears, some time after the recording has
        // stopped, so both are waited for.
        QVERIFY(QTest::qWaitFor([this] { return m_window->captureBar->recordVideoButton->isEnabled(); }, 10000));
        QVERIFY(QTest::qWaitFor([this] { return savedFiles().filter(QStringLiteral(".avi")).size() == 1; }, 10000));
    }

    // The clock is stepped by hand, with no recording: each call adds a second. After 59 calls it
    // stands at 0:59, and the 60th must carry over to 1:00, not 0:60.
    void recordingClock()
    {
        startWindow(QString());
        for (int i = 0; i < 59; ++i)
            m_window->displayRecording();
        QCOMPARE(m_window->recordingMinutes, 0);
        QCOMPARE(m_window->recordingSeconds, 59);
        m_window->displayRecording();
        QCOMPARE(m_window->recordingMinutes, 1);
        QCOMPARE(m_window->recordingSeconds, 0);
    }

    void audioNoteKeepsAnEarlierOne()
    {
        startWindow(QString());
        const QString name = QStringLiteral("A31052017_142305.wav");
        m_window->saveAudio(name, QByteArray("first"));
        m_window->saveAudio(name, QByteArray("second"));
        // Read with no wait, so both notes must be on the disk when saveAudio() returns. The
        // second one takes the _1 name and leaves the first one's bytes alone.
        QCOMPARE(savedFiles(), QStringList({name, QStringLiteral("A31052017_142305_1.wav")}));
        QFile first(m_folder + name);
        QVERIFY(first.open(QIODevice::ReadOnly));
        QCOMPARE(first.readAll(), QByteArray("first"));
    }

    // The capture bar's microphone records a note from the input and stores it in the picture folder.
    void audioNoteFromTheCaptureBar_data()
    {
        QTest::addColumn<bool>("inputLost");
        QTest::newRow("stopped by the user") << false;
        QTest::newRow("input unplugged") << true;
    }

    void audioNoteFromTheCaptureBar()
    {
        QFETCH(bool, inputLost);
        // Has to exist before the button is pressed, so that the recorder gets the synthetic
        // source, which the cast below confirms.
        const SyntheticAudioScope audio;
        startWindow(QString());
        QAbstractButton *button = m_window->captureBar->recordAudioButton;
        button->click();
        QVERIFY(button->isChecked());
        QVERIFY(m_window->audioRecorder && m_window->audioRecorder->isRecording());
        auto *source = qobject_cast<SyntheticAudioSource *>(m_window->audioRecorder->source());
        QVERIFY(source);
        source->push(1000);
        // Both ways of ending lead to the same checks: the button comes up, the recorder is gone
        // and what was recorded until then is stored. Only the lost input also gives a message.
        if (inputLost) {
            source->fail(QStringLiteral("the microphone was unplugged"));
            QTRY_COMPARE(m_prompt->messages.size(), 1);
            QVERIFY(m_prompt->messages.first().text.contains(QStringLiteral("the microphone was unplugged")));
        } else {
            button->click();
            QVERIFY(m_prompt->messages.isEmpty());
        }
        QTRY_VERIFY(!button->isChecked());
        QVERIFY(!m_window->audioRecorder);
        const QStringList files = savedFiles();
        QCOMPARE(files.size(), 1);
        // The time in the name is not compared, only its shape: A, eight digits, an underscore and
        // six digits, as in A31052017_142305.wav.
        QVERIFY2(QRegularExpression(QStringLiteral("^A\\d{8}_\\d{6}\\.wav$")).match(files.first()).hasMatch(),
                 qPrintable(files.first()));
        // A plain WAV header takes 44 bytes; the rest is the sound pushed above. A note cut short
        // by the lost input must be just as complete.
        QCOMPARE(QFileInfo(m_folder + files.first()).size(), qint64(44 + 88200));
    }

    // "Save A Copy" on a video or an audio note of the browser reaches the copy window.
    void copyOfANoteOrVideo()
    {
        startWindow(QString());
        QFile video(m_folder + QStringLiteral("V31052017_142305.avi"));
        QVERIFY(video.open(QIODevice::WriteOnly));
        video.write(QByteArray(50000, 'v'));
        video.close();
        const QString destination = m_env->root() + QStringLiteral("/copy.avi");
        // A name that leaves the folder is not copied; nothing is asked.
        emit m_window->picturesWidget->saveVideoAs(QStringLiteral("../V31052017_142305.avi"));
        // Queued only now, so the refused request had no file to take. The single message awaited
        // below shows that it gave none of its own.
        m_prompt->files.enqueue(destination);
        emit m_window->picturesWidget->saveVideoAs(QStringLiteral("V31052017_142305.avi"));
        QTRY_COMPARE(m_prompt->messages.size(), 1);
        QVERIFY(m_prompt->messages.first().text.contains(QStringLiteral("is now exported to")));
        QCOMPARE(QFileInfo(destination).size(), qint64(50000));

        // An audio note goes to the copy window and not straight to a file dialog. No such note
        // exists in the folder; only the name handed over is checked.
        emit m_window->picturesWidget->saveAudioAs(QStringLiteral("A31052017_142305.wav"));
        BrelvantaCopyWidget *copyWindow = nullptr;
        // The window is looked for among the visible top-level ones, as the user would see it.
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *candidate = qobject_cast<BrelvantaCopyWidget *>(widget); candidate && candidate->isVisible())
                copyWindow = candidate;
        QVERIFY(copyWindow);
        QCOMPARE(copyWindow->sourceField->text(), QStringLiteral("A31052017_142305.wav"));
        copyWindow->close();
    }

    // Closing the window while a copy runs asks: Cancel lets the copy finish,
    // OK stops it and leaves nothing of the destination.
    void closingDuringACopyAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("cancel") << int(QMessageBox::Cancel);
        QTest::newRow("ok") << int(QMessageBox::Ok);
    }

    void closingDuringACopyAsks()
    {
        QFETCH(int, answer);
        startWindow(QString());
        m_window->show();
        QFile video(m_folder + QStringLiteral("V31052017_142305.avi"));
        QVERIFY(video.open(QIODevice::WriteOnly));
        // 3 << 20 is 3,145,728 bytes, the size the finished copy is compared with.
        video.write(QByteArray(3 << 20, 'v'));
        video.close();
        const QString destination = m_env->root() + QStringLiteral("/copy.avi");
        QSemaphore reached, release;
        // The hook reports that the copy has begun and then holds the copier, so that the window
        // is closed in the middle of it. It waits 200 ms at most: while close() runs, this thread
        // cannot release it, and an endless wait would block a close that waits for the copier.
        BrelvantaCopierWorker::setChunkHook([&] {
            reached.release();
            release.tryAcquire(1, 200);
        });
        m_prompt->files.enqueue(destination);
        emit m_window->picturesWidget->saveVideoAs(QStringLiteral("V31052017_142305.avi"));
        QVERIFY(reached.tryAcquire(1, 10000));
        // close() asks before it returns, so the answer must be queued already.
        m_prompt->buttons.enqueue(QMessageBox::StandardButton(answer));
        const bool closed = m_window->close();
        // First no further chunk gets the hook, then a copier still held in it is let go. The
        // semaphores are local and must not be in use when the test ends.
        BrelvantaCopierWorker::setChunkHook({});
        release.release(1000);
        QCOMPARE(m_prompt->messages.size(), 1);
        QVERIFY2(m_prompt->messages.first().text.contains(QStringLiteral("copy.avi")),
                 qPrintable(m_prompt->messages.first().text));
        QCOMPARE(closed, answer == QMessageBox::Ok);
        if (closed) {
            QVERIFY(!QFileInfo::exists(destination));
            // The pattern also finds a partial file whose name adds something to that of the
            // destination.
            QCOMPARE(QDir(m_env->root()).entryList({QStringLiteral("copy.avi*")}, QDir::Files | QDir::Hidden),
                     QStringList());
            return;
        }
        // After Cancel the copy goes on to its end: the second message reports it and the file has
        // its full size.
        QTRY_COMPARE(m_prompt->messages.size(), 2);
        QVERIFY(m_prompt->messages.last().text.contains(QStringLiteral("is now exported to")));
        QCOMPARE(QFileInfo(destination).size(), qint64(3 << 20));
    }

    // "Copy All" of the copy window copies the databases folder, whole, into
    // the folder chosen, beside a copy already there rather than over it.
    void copyAllCopiesTheDatabases()
    {
        startWindow(QString());
        const QString database = m_env->root() + QStringLiteral("/Database/");
        QVERIFY(QDir().mkpath(database + QStringLiteral("patient/visit")));
        // The files lie at two depths, so the copy has to go into subfolders, and the larger ones
        // are more than a few bytes long.
        const QMap<QString, QByteArray> files{{"patient/a.jpg", QByteArray(300000, 'j')},
                                              {"patient/a.txt", "comment"},
                                              {"patient/visit/b.avi", QByteArray(2 << 20, 'v')}};
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            QFile file(database + it.key());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(it.value());
        }
        m_window->databaseFolder = database;
        const QString backups = m_env->root() + QStringLiteral("/backups");
        // An empty folder of the same name stands in the way, so the copy has to go to "Database -
        // Copy".
        QVERIFY(QDir().mkpath(backups + QStringLiteral("/Database")));
        // Asking for a copy of a note is just a way to open the copy window; the note itself is
        // not copied here.
        emit m_window->picturesWidget->saveAudioAs(QStringLiteral("A31052017_142305.wav"));
        BrelvantaCopyWidget *copyWindow = m_window->copyWidget;
        QVERIFY(copyWindow->isVisible());
        m_prompt->files.enqueue(backups);
        QTest::mouseClick(copyWindow->copyAllButton, Qt::LeftButton);
        QTRY_COMPARE(m_prompt->messages.size(), 1);
        QVERIFY2(m_prompt->messages.first().text.contains(QStringLiteral("is now exported to")),
                 qPrintable(m_prompt->messages.first().text));
        // The folder that was there first must still be empty: the copy was not mixed into it.
        QCOMPARE(QDir(backups + QStringLiteral("/Database")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            QFile copy(backups + QStringLiteral("/Database - Copy/") + it.key());
            QVERIFY2(copy.open(QIODevice::ReadOnly), qPrintable(copy.fileName()));
            QCOMPARE(copy.readAll(), it.value());
        }

        // Into the databases folder itself, nothing is copied.
        m_prompt->files.enqueue(database + QStringLiteral("patient"));
        QTest::mouseClick(copyWindow->copyAllButton, Qt::LeftButton);
        // Compared at once, without waiting: the refusal comes before any copying starts.
        QCOMPARE(m_prompt->messages.size(), 2);
        QVERIFY(m_prompt->messages.last().text.contains(QStringLiteral("own folder")));
        QCOMPARE(QDir(database + QStringLiteral("patient")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{"a.jpg", "a.txt", "visit"}));

        // Cancelled half-way, the copy leaves no folder behind.
        QSemaphore reached, release;
        // Here the copier may be held for up to ten seconds, because the click on Cancel returns
        // to the test, which then lets it go.
        BrelvantaCopierWorker::setChunkHook([&] {
            reached.release();
            release.tryAcquire(1, 10000);
        });
        m_prompt->files.enqueue(backups);
        QTest::mouseClick(copyWindow->copyAllButton, Qt::LeftButton);
        QVERIFY(reached.tryAcquire(1, 10000));
        QTest::mouseClick(copyWindow->cancelButton, Qt::LeftButton);
        BrelvantaCopierWorker::setChunkHook({});
        release.release(1000);
        // The wait for the failure message also keeps the local semaphores alive until the copier
        // has finished with them.
        QTRY_COMPARE(m_prompt->messages.size(), 3);
        QVERIFY2(m_prompt->messages.last().text.contains(QStringLiteral("could not be exported to")),
                 qPrintable(m_prompt->messages.last().text));
        // Both folders are from the first part of the test. A third one, hidden or not, would be a
        // remnant of the cancelled copy.
        QCOMPARE(QDir(backups).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{"Database", "Database - Copy"}));
    }

    void resolutionDialog_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("storedWidth"); // 0: none stored
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QSize>("stored");
        QTest::newRow("nothing stored") << "Varnoke 5MP Cam" << 0 << "res2592" << "" << QSize(2592, 1944);
        // The stored width of 1280 matches none of the buttons, so none is checked, and OK still
        // stores 2592x1944.
        QTest::newRow("width not offered") << "Varnoke 5MP Cam" << 1280 << "" << "" << QSize(2592, 1944);
        QTest::newRow("640 chosen") << "Brelvanta USB3.0 QV" << 1920 << "res1920" << "res640" << QSize(640, 480);
        QTest::newRow("no choice for this camera") << "Varnoke 2.0MP Camera" << 1920 << "" << "" << QSize();
    }

    void resolutionDialog()
    {
        QFETCH(QString, device);
        QFETCH(int, storedWidth);
        QFETCH(QString, checked);
        QFETCH(QString, choice);
        QFETCH(QSize, stored);
        // The width has to be stored before the dialog is built, which picks its checked button by
        // it. With 0 the key stays absent.
        if (storedWidth > 0)
            SettingsFile().setValue(QStringLiteral("Device/Frame_Width"), storedWidth);
        NVCResolution dialog(nullptr, device, QStringLiteral("Brelvanta"));
        // A camera with no sizes to choose from gets a dialog without a form. Accepting it must
        // neither count as accepted nor store a device.
        if (!dialog.form) {
            dialog.accept();
            QVERIFY(dialog.result() != QDialog::Accepted);
            QCOMPARE(SettingsFile().value(QStringLiteral("Device/Device Name")).toString(), QString());
            return;
        }
        QAbstractButton *checkedButton = dialog.resolutionGroup->checkedButton();
        // checkedButton() is null when no button is checked, so the name is read only if there is
        // one.
        QCOMPARE(checkedButton ? checkedButton->objectName() : QString(), checked);

        // Cancel stores nothing.
        emit dialog.findChild<QPushButton *>(QStringLiteral("cancel"))->pressed();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!SettingsFile().contains(QStringLiteral("Device/Device Name")));

        if (!choice.isEmpty())
            dialog.findChild<QAbstractButton *>(choice)->setChecked(true);
        // The dialog is never run with exec(); its buttons are worked by emitting their signals,
        // and result() is read directly. This is the same dialog that was just cancelled, so OK
        // has to work after that too.
        emit dialog.findChild<QPushButton *>(QStringLiteral("ok"))->pressed();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        SettingsFile settings;
        QCOMPARE(settings.value(QStringLiteral("Device/Device Name")).toString(), device);
        // Width and height are compared as a pair: 640 chosen over a stored 1920 must replace both
        // with 640x480.
        QCOMPARE(QSize(settings.value(QStringLiteral("Device/Frame_Width")).toInt(),
                       settings.value(QStringLiteral("Device/Frame_Height")).toInt()),
                 stored);
    }
};

// The class is declared with Q_OBJECT in a .cpp file, so its moc output has to be included after
// it.
QTEST_MAIN(TestSavingLayer)
#include "tst_savinglayer.moc"
