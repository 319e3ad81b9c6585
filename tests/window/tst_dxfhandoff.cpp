/*
 * Tests the DXF window together with the main window that opens it, with a simulated 64x48 camera
 * and a scripted prompt in place of real dialogs. Before a test, init() starts a main window with
 * its camera running; most tests then click the tool panel's DXF button through
 * openFromToolPanel() and work on the window this returns. Answers and file names are queued in
 * the prompt before the click that uses them, and messages shown are read back from it. Loading,
 * reading and saving finish later, so those tests wait on the windows' own flags. The graticule
 * tests work on the main window alone and check either the picture shown or the refusal.
 */
#include "FakePrompt.h"
#include "TextBombPng.h"
#include "SimulatedCaptureScope.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "dxf/DXFImage.h"
#include "dxf/DXFSceneHandler.h"
#include "dxf/DxfWindow.h"
#include "formats/PictureLoading.h"
#include "platform/SettingsFile.h"
#include "platform/TerminationSignals.h"
#include "scene/BrelvantaSceneHandler.h"
#include "window/CameraCaptureBox.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include "widgets/VereviduZiveziv.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QThreadPool>
#include <QLabel>
#include <QPointer>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <csignal>
#include <memory>
#include <unistd.h>

// The main window and the DXF window together: the tool panel opens it,
// pictures and frames reach it, closing it gives everything back; and a DXF
// drawing chosen as graticule becomes a picture over the live image.
class TestDxfHandOff : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initBrelvantaResources(); }

    // Environment, camera and prompt stand before the window starts, because startWindow()
    // switches the camera on at once. A failed check in startWindow() returns only from that
    // method, but Qt Test then skips the test function.
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_devices = std::make_unique<SimulatedCaptureScope>(QStringLiteral("Cam A=64x48"), QString());
        m_prompt = std::make_unique<FakePrompt>();
        startWindow();
    }

    // Takes things down in the reverse order of init(), so the window goes while its camera and
    // prompt still exist.
    void cleanup()
    {
        m_window.reset();
        // Objects given to deleteLater() go only when their event is delivered. Sending it here
        // keeps them from outliving the prompt and the devices released next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_prompt.reset();
        m_devices.reset();
        m_env.reset();
    }

    void toolPanelOpensTheWindow()
    {
        DxfWindow *dxf = openFromToolPanel();
        QVERIFY(dxf);
        QVERIFY(dxf->isVisible());
        QVERIFY(m_prompt->messages.isEmpty());
        QVERIFY(dxf->overlay());
        QVERIFY(dxf->calibrationLabel->text().startsWith(QStringLiteral("Calibrated Pixel Size: ")));
        // Its own buttons work while the main window's rest.
        QVERIFY(dxf->liveButton->isEnabled());
        QVERIFY(!m_window->toolPanel->graticuleButton->isEnabled());
    }

    // A frozen picture arrives within the changeScene() call, so it is compared at once. An opened
    // file is loaded later, so that half of the test has to wait.
    void frozenAndOpenedPicturesReachIt()
    {
        DxfWindow *dxf = openFromToolPanel();
        QVERIFY(dxf);
        QImage frozen(64, 48, QImage::Format_RGB888);
        frozen.fill(QColor(10, 200, 30));
        m_window->changeScene(frozen);
        // The pixmap may give back another pixel format, and images of different formats do not
        // compare equal, hence the conversion first.
        QCOMPARE(dxf->background().toImage().convertToFormat(QImage::Format_RGB888), frozen);

        QTemporaryDir dir;
        // The size and colour differ from the frozen picture's, so a background left over from the
        // first half cannot pass the last check.
        QImage picture(80, 60, QImage::Format_RGB888);
        picture.fill(QColor(200, 20, 20));
        const QString path = dir.path() + QStringLiteral("/picture.png");
        QVERIFY(picture.save(path));
        m_window->changeImage(path);
        // Two waits in the order the picture travels: first the main window's loading, then the
        // DXF window's own reading. Checking after the first alone could still find the old
        // background.
        QTRY_VERIFY(!m_window->pictureLoading);
        QTRY_VERIFY(!dxf->readingPicture());
        QCOMPARE(dxf->background().toImage().convertToFormat(QImage::Format_RGB888), picture);
    }

    // The live button is a toggle: the first click lets frames in, the second stops them. The grey
    // must be back when the second click returns, as nothing waits for it.
    void liveFramesFlowIntoIt()
    {
        DxfWindow *dxf = openFromToolPanel();
        QVERIFY(dxf);
        QTest::mouseClick(dxf->liveButton, Qt::LeftButton);
        QVERIFY(dxf->isLive());
        // The simulated camera's frames replace the grey placeholder.
        QTRY_COMPARE_WITH_TIMEOUT(dxf->background().size(), QSize(64, 48), 5000);
        QTest::mouseClick(dxf->liveButton, Qt::LeftButton);
        QVERIFY(!dxf->isLive());
        // This is the colour Qt names Qt::gray.
        QCOMPARE(dxf->background().toImage().pixelColor(0, 0), QColor(160, 160, 164));
    }

    // A camera started anew (a new frame size, a reconnected device) feeds
    // the open window, not the main view behind it.
    void liveFramesFollowARestartedCamera()
    {
        DxfWindow *dxf = openFromToolPanel();
        QVERIFY(dxf);
        QTest::mouseClick(dxf->liveButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(dxf->background().size(), QSize(64, 48), 5000);
        // Without the pause the restart still ends the video at once and brings it back later from
        // the event loop, so the flag is seen false and then true.
        m_window->restartPauseMs = 0;
        m_window->restartCamera();
        QVERIFY(!m_window->videoRunning);
        QTRY_VERIFY_WITH_TIMEOUT(m_window->videoRunning, 5000);
        // The background was 64x48 before the restart too, so its size alone would prove nothing.
        // The 8x8 marker replaces it, and only a frame that arrives afterwards can bring 64x48
        // back.
        QImage marker(8, 8, QImage::Format_RGB888);
        marker.fill(Qt::red);
        dxf->changeScene(marker);
        // No events are processed between setting the marker and this check, so no frame can slip
        // in between them.
        QCOMPARE(dxf->background().size(), QSize(8, 8));
        QTRY_COMPARE_WITH_TIMEOUT(dxf->background().size(), QSize(64, 48), 5000);
        QVERIFY(dxf->isLive());
    }

    // fullScreenView() switches both ways: the first call enters full screen, the second leaves
    // it.
    void staysInFrontAroundFullScreen()
    {
        DxfWindow *dxf = openFromToolPanel();
        QVERIFY(dxf);
        m_window->fullScreenView();
        QVERIFY(m_window->fullScreen);
        QVERIFY(dxf->isVisible());
        m_window->fullScreenView();
        QVERIFY(!m_window->fullScreen);
        QVERIFY(dxf->isVisible());
    }

    void closingGivesTheMainWindowBack()
    {
        // The QPointer turns null when the window is deleted, which is how the test sees that
        // closing destroys it and does not merely hide it.
        QPointer<DxfWindow> dxf = openFromToolPanel();
        QVERIFY(dxf);
        // Live is switched on first, so the window closes while frames are flowing into it.
        QTest::mouseClick(dxf->liveButton, Qt::LeftButton);
        QTest::mouseClick(dxf->closeButton, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dxf);
        QVERIFY(!m_window->dxfWindowOpen);
        QVERIFY(m_window->captureBar->saveImageButton->isEnabled());
        // Frames keep coming after it has gone, into the main window again.
        QTest::qWait(100);
        QVERIFY(m_window->videoRunning);
    }

    // The third row queues no answer: with the outlines saved no question is expected, so its
    // Cancel is never given and the exit goes through.
    void exitAsksAboutUnsavedOutlines_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("ended");
        QTest::newRow("outlines, Cancel") << false << int(QMessageBox::Cancel) << true << false;
        QTest::newRow("outlines, OK") << false << int(QMessageBox::Ok) << true << true;
        QTest::newRow("outlines saved") << true << int(QMessageBox::Cancel) << false << true;
    }

    // Outlines found in the picture are in no file until saved: the
    // program's exit asks about them as about any unsaved drawing, and
    // Cancel keeps every window with the outlines as they were.
    void exitAsksAboutUnsavedOutlines()
    {
        QFETCH(bool, saved);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, ended);
        QPointer<DxfWindow> dxf = openFromToolPanel();
        QVERIFY(dxf);
        // A dark 200x120 rectangle on a light ground gives the edge search clear outlines to find.
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(QColor(220, 220, 220));
        QPainter painter(&picture);
        painter.fillRect(QRect(100, 100, 200, 120), QColor(20, 20, 20));
        // The painter has to let go of the image before the image is handed on.
        painter.end();
        dxf->changeScene(picture);
        // Queued before the click on the edge button, which opens the dialog this function then
        // operates. It waits up to 30 seconds for outlines to appear on the overlay, accepts them
        // with the process button and returns the dialog's result.
        m_prompt->dialogs.enqueue([&dxf](QDialog &dialog) {
            QTest::qWaitFor([&dxf] { return !dxf->overlay()->items().isEmpty(); }, 30000);
            dialog.findChild<QPushButton *>(QStringLiteral("processButton"))->click();
            return dialog.result();
        });
        QTest::mouseClick(dxf->edgeButton, Qt::LeftButton);
        // Work may still be running in the thread pool when the dialog ends. Waiting for it and
        // then delivering the posted events settles the overlay before its items are listed.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        // The list holds pointers. Comparing it again after Cancel shows that the very same items
        // are still there, not new ones of the same shape.
        const QList<QGraphicsItem *> outlines = dxf->overlay()->items();
        QVERIFY(!outlines.isEmpty());
        QTemporaryDir dir;
        if (saved) {
            m_prompt->files.enqueue(dir.filePath(QStringLiteral("outlines.dxf")));
            // F10 saves the drawing under the queued name. The writing goes on after the key
            // press, so the test waits for it to end before it looks at the file.
            QTest::keyClick(dxf.data(), Qt::Key_F10);
            QTRY_VERIFY_WITH_TIMEOUT(!dxf->isSavingDrawing(), 30000);
            QVERIFY(QFileInfo(dir.filePath(QStringLiteral("outlines.dxf"))).size() > 0);
        }
        // Nothing may have been asked so far, so the count after close() covers the exit's
        // question alone.
        QVERIFY(m_prompt->messages.isEmpty());
        // The answer has to be queued before close(), which asks and has finished by the time it
        // returns.
        if (asked)
            m_prompt->buttons.enqueue(QMessageBox::StandardButton(answer));
        m_window->close();
        QCOMPARE(m_prompt->messages.size(), asked ? 1 : 0);
        if (asked)
            QVERIFY(m_prompt->messages.first().text.contains(QStringLiteral("Unsaved drawings will be erased")));
        QCOMPARE(m_window->closing, ended);
        QCOMPARE(m_window->isVisible(), !ended);
        if (!ended) {
            QVERIFY(dxf && dxf->isVisible());
            QCOMPARE(dxf->overlay()->items(), outlines);
            QVERIFY(dxf->hasUnsavedDrawing());
        }
    }

    // A shutdown or kill while the DXF window reads a large drawing the user
    // chose, before its progress shows and while it does: the program ends
    // as Exit ends it, and the end touches no window an earlier close of
    // the end took along (the sanitizers see such a touch).
    void aSignalDuringADrawingReadEndsTheProgram()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/lines.dxf");
        // The drawing is this large so that reading it is still under way when the signal arrives.
        QVERIFY(writeLines(path, 300001));
        // The end goes through the windows in an order that changes from one
        // set of windows to the next: each case is run on a few.
        for (const bool progressShown : {false, true}) {
            for (int round = 0; round < 3; ++round) {
                const QByteArray when = QByteArray(progressShown ? "with the progress shown" : "at once")
                                        + ", round " + QByteArray::number(round + 1);
                // The first round uses the window from init(). Later rounds find the window that
                // the signal closed and replace it, with its deferred deletions carried out before
                // the new one starts.
                if (m_window->closing) {
                    m_window.reset();
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    startWindow();
                    // A failed check in startWindow() leaves only that method, so the failure has
                    // to be asked for here to stop the test.
                    if (QTest::currentTestFailed())
                        return;
                }
                TerminationSignals termination;
                // Checked before anything is sent: SIGTERM without a handler would end the test
                // program itself.
                QVERIFY(termination.isInstalled());
                MainWindowCameraControls *window = m_window.get();
                // With the window as context object the connection ends with the window, so a
                // replaced window is never called.
                connect(&termination, &TerminationSignals::received, window,
                        [window](int signal) { window->endOnSignal(signal); });

                QPointer<DxfWindow> dxf = openFromToolPanel();
                QVERIFY2(dxf, when.constData());
                // Attached before the read starts, so that no report of its end is missed. The spy
                // keeps what it recorded after the window is deleted.
                QSignalSpy read(dxf.data(), &DxfWindow::drawingRead);
                m_prompt->files.enqueue(path);
                QTest::mouseClick(dxf->openButton, Qt::LeftButton);
                // The reading state is already set when the click returns. In the rounds without
                // progress the signal follows directly from here.
                QVERIFY2(dxf->isReadingDrawing(), when.constData());
                if (progressShown) {
                    QTRY_VERIFY2(dxf->findChild<QProgressDialog *>() && dxf->findChild<QProgressDialog *>()->isVisible(),
                                 when.constData());
                }
                // The process signals itself. The end then runs from the event loop, which the
                // next wait keeps going.
                QCOMPARE(::kill(::getpid(), SIGTERM), 0);
                QTRY_VERIFY2(m_window->closing, when.constData());
                // Ended while still reading: no drawing came in (the end's
                // closing of the progress may tell the read given up).
                for (const QList<QVariant> &told : qAsConst(read))
                    QVERIFY2(!told.first().toBool(), when.constData());
                QVERIFY2(!m_window->isVisible(), when.constData());
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QVERIFY2(!dxf, when.constData());
                // Looks through the top-level widgets of the whole application, so a progress
                // dialog or another window left on the screen fails the round and is named by its
                // class.
                for (QWidget *open : QApplication::topLevelWidgets())
                    QVERIFY2(!open->isVisible(), qPrintable(when + ' ' + open->metaObject()->className()));
            }
        }
    }

    void dxfGraticuleIsRenderedAndShown()
    {
        QTemporaryDir dir;
        QFile file(dir.path() + QStringLiteral("/reticle.dxf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One LINE entity on layer 0 in colour 1, red, from (0, 0) to (200, 100), as alternating
        // lines of group code and value.
        file.write("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n62\n1\n10\n0\n20\n0\n30\n0\n11\n200\n21\n100\n31\n0\n"
                   "0\nENDSEC\n0\nEOF\n");
        file.close();
        QVERIFY(m_window->currentScene);
        // Taken before the graticule is chosen, because the rendered picture must come out in
        // exactly this size.
        const QSizeF sceneSize = m_window->currentScene->sceneRect().size();
        QVERIFY(!sceneSize.isEmpty());
        m_prompt->files.enqueue(file.fileName());
        QTest::mouseClick(m_window->toolPanel->graticuleButton, Qt::LeftButton);
        // The rendered picture is read back off the window's thread.
        QTRY_VERIFY(!m_window->graticuleReading);

        // The text may be worked out even when the check holds, and first() must not be called on
        // an empty list, hence the test for emptiness inside it.
        QVERIFY2(m_prompt->messages.isEmpty(),
                 qPrintable(m_prompt->messages.isEmpty() ? QString() : m_prompt->messages.first().text));
        // The settings keep the path of the rendered picture, not that of the DXF file chosen.
        const QString stored = SettingsFile().value(QStringLiteral("Graticule/path")).toString();
        QCOMPARE(stored, DXFImage::picturePath());
        QVERIFY(QFileInfo(stored).isAbsolute());
        const QImage rendered(stored);
        QCOMPARE(QSizeF(rendered.size()), sceneSize);
        // Some red line, the rest see-through.
        QCOMPARE(qAlpha(rendered.pixel(0, 0)), 0);
        QVERIFY(m_window->graticuleShown);
        QVERIFY(m_window->fullScreen);
        QVERIFY(m_window->graticuleItem);
        // The cast gives both sides the same pointer type, which QCOMPARE needs.
        QCOMPARE(m_window->graticuleItem->scene(), static_cast<QGraphicsScene *>(m_window->currentScene));
    }

    // The 10x10 picture does not match the scene. The refusal must leave one message and undo the
    // choice: action unticked, nothing shown, no full screen.
    void graticuleOfAnotherSizeIsRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/small.png");
        QImage small(10, 10, QImage::Format_ARGB32);
        small.fill(Qt::transparent);
        QVERIFY(small.save(path));
        m_prompt->files.enqueue(path);
        m_window->ui->actionGraticule->setChecked(true);
        QTRY_VERIFY(!m_window->graticuleReading);
        QCOMPARE(m_prompt->messages.size(), 1);
        QCOMPARE(m_prompt->messages.first().title, QStringLiteral("Error"));
        QVERIFY(!m_window->graticuleShown);
        QVERIFY(!m_window->ui->actionGraticule->isChecked());
        QVERIFY(!m_window->fullScreen);
    }

    // The graticule picture, picked by the user or the overlay picture the
    // program wrote and kept in the settings, is bounded as the window's
    // pictures are: refused before it is decoded, with the reason.
    void hostileGraticuleIsRefusedWithTheReason_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("reason");
        // A genuine 16x16 JPEG whose header is then altered to claim a huge picture, while its
        // data stays small.
        QByteArray hollow = [] {
            QImage picture(16, 16, QImage::Format_RGB32);
            picture.fill(Qt::red);
            QByteArray jpeg;
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, "JPG");
            return jpeg;
        }();
        // FF C0 starts the baseline frame header. After the two marker bytes come two of length
        // and one of precision, so the height stands at +5 and the width at +7.
        const int frame = hollow.indexOf(QByteArray("\xff\xc0", 2));
        for (int at : {frame + 5, frame + 7}) {
            // Both numbers are stored high byte first: 22000 is 85 * 256 + 240, so the bytes
            // written are 85 and 240.
            hollow[at] = char(22000 >> 8);
            hollow[at + 1] = char(22000 & 0xFF);
        }
        // 1 << 30 is 1 GB once inflated, far above the 16 MB named in the expected reason.
        const QByteArray bomb = TextBombPng::make("zTXt", qint64(1) << 30);
        const QString inflates = QStringLiteral("(zTXt chunk) inflates to more than 16 MB");
        const QString cannotHold = QStringLiteral("its header declares 22000 × 22000 pixels, which");
        QTest::newRow("picked: zTXt of 1 GB") << bomb << false << inflates;
        QTest::newRow("picked: JPEG declaring 22000 x 22000") << hollow << false << cannotHold;
        QTest::newRow("stored overlay picture: zTXt of 1 GB") << bomb << true << inflates;
        QTest::newRow("stored overlay picture: JPEG declaring 22000 x 22000") << hollow << true << cannotHold;
    }

    void hostileGraticuleIsRefusedWithTheReason()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, stored);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        // The stored case puts the bytes where the program keeps its own overlay picture. The
        // picked case uses a .png name for the JPEG too, so its reason has to come from the
        // content and not from the suffix.
        const QString path = stored ? DXFImage::picturePath() : dir.path() + QStringLiteral("/graticule.png");
        // The folder of the stored picture need not exist yet in a fresh environment.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        file.close();
        // The two ways in: a path from the settings with the flag set, or the flag cleared and the
        // path given by the prompt.
        if (stored) {
            SettingsFile().setValue(QStringLiteral("Graticule/path"), path);
            m_window->useStoredGraticulePath = true;
        } else {
            m_window->useStoredGraticulePath = false;
            m_prompt->files.enqueue(path);
        }
        m_window->ui->actionGraticule->setChecked(true);

        QTRY_VERIFY(!m_window->graticuleReading);
        QCOMPARE(m_prompt->messages.size(), 1);
        QVERIFY2(m_prompt->messages.first().text.contains(reason), qPrintable(m_prompt->messages.first().text));
        QVERIFY(!m_window->graticuleShown);
        QVERIFY(!m_window->ui->actionGraticule->isChecked());
        QVERIFY(!m_window->fullScreen);
    }

private:
    // Also called in the middle of a test to replace a closed window. It returns nothing, so a
    // caller learns of a failure through QTest::currentTestFailed().
    void startWindow()
    {
        m_window = std::make_unique<MainWindowCameraControls>();
        m_window->show();
        m_window->switchOnCamera();
        QVERIFY(m_window->videoRunning);
    }

    // A drawing of count lines in rows, with handles, as a CAD program writes R2000.
    static bool writeLines(const QString &path, int count)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        QByteArray text = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
        for (int i = 0; i < count; ++i) {
            // A thousand lines to a row, 1.25 apart both ways. The division for y is a
            // whole-number one: i = 2345 gives x = 431.25 and y = 2.5, and the line ends at
            // (432.25, 3.25). The largest x, 1249.75, just fits the six digits
            // QByteArray::number() writes by default.
            const double x = (i % 1000) * 1.25;
            const double y = (i / 1000) * 1.25;
            // Handles count up from 30 in hexadecimal, so no two lines share one: i = 0 gives 30,
            // and i = 300000 gives 49410.
            text += "0\nLINE\n5\n" + QByteArray::number(0x30 + i, 16).toUpper()
                    + "\n330\n1F\n100\nAcDbEntity\n8\n0\n100\nAcDbLine\n10\n" + QByteArray::number(x)
                    + "\n20\n" + QByteArray::number(y) + "\n30\n0\n11\n" + QByteArray::number(x + 1)
                    + "\n21\n" + QByteArray::number(y + 0.75) + "\n31\n0\n";
            // Written out whenever more than 1 MB has gathered, so the whole drawing is never held
            // in memory. A short write ends it with false.
            if (text.size() > (1 << 20)) {
                if (file.write(text) != text.size())
                    return false;
                text.clear();
            }
        }
        text += "0\nENDSEC\n0\nEOF\n";
        // flush() is part of the result, because a full disk may show only when the buffered rest
        // is written.
        return file.write(text) == text.size() && file.flush();
    }

    // Gives null when no window opened or when it is of another class, so callers check the result
    // before using it.
    DxfWindow *openFromToolPanel()
    {
        QTest::mouseClick(m_window->toolPanel->dxfButton, Qt::LeftButton);
        return qobject_cast<DxfWindow *>(m_window->dxfWindow);
    }

    // Members are destroyed in reverse order, so the window, declared last, goes first here as in
    // cleanup().
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<SimulatedCaptureScope> m_devices;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<MainWindowCameraControls> m_window;
};

QTEST_MAIN(TestDxfHandOff)
#include "tst_dxfhandoff.moc"
