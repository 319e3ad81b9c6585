/*
 * Drives the graticule button of a live window with real clicks and follows the read it starts. A
 * new environment, fake prompt, simulated camera and window are built for each data row and taken
 * down in reverse order. A test writes its picture files, queues a path as the answer to the file
 * question, clicks, and then watches graticuleReading, which is set while a read is under way and
 * null afterwards. The outcome shows in graticuleShown, fullScreen, the action's checked state and
 * the prompt's recorded messages.
 */
#include "FakePrompt.h"
#include "JpegFixture.h"
#include "ProgramStart.h"
#include "SimulatedCaptureScope.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "formats/PictureLoading.h"
#include "platform/SettingsFile.h"
#include "scene/BrelvantaSceneHandler.h"
#include "widgets/VereviduZiveziv.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

// The graticule chosen with the tool panel's button in the window as the
// program starts it, over the live image: its picture is read off the
// window's thread and shown in full screen when it has the live image's size.
class TestGraticule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initBrelvantaResources(); }

    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_prompt = std::make_unique<FakePrompt>();
        m_devices = std::make_unique<SimulatedCaptureScope>(QStringLiteral("Cam A=64x48"), QString());
        // Started last, so that the window comes up with the prompt and the simulated camera in
        // place. If this check fails, Qt Test skips the test function for the row.
        QVERIFY(ProgramStart::startLive(m_window));
    }

    void cleanup()
    {
        m_window.reset();
        // Objects the window handed to deleteLater() are deleted here, while the devices, the
        // prompt and the environment they may still refer to exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_devices.reset();
        m_prompt.reset();
        m_env.reset();
    }

    // Read off the window's thread, the picture is checked against the
    // picture on display once it is in: of its size it is shown in full
    // screen, one pixel off it is refused with the size it must have.
    void graticuleOfTheSizeOnDisplayIsShown_data()
    {
        QTest::addColumn<QSize>("lessThanShown"); // the picture's size below the scene's
        QTest::addColumn<bool>("shown");
        QTest::newRow("the size on display") << QSize(0, 0) << true;
        QTest::newRow("one pixel narrower") << QSize(1, 0) << false;
        QTest::newRow("one pixel lower") << QSize(0, 1) << false;
    }

    void graticuleOfTheSizeOnDisplayIsShown()
    {
        QFETCH(QSize, lessThanShown);
        QFETCH(bool, shown);
        QVERIFY(m_window->currentScene);
        // sceneRect() is in floating point; toSize() rounds it to the whole pixels a picture can
        // have.
        const QSize scene = m_window->currentScene->sceneRect().size().toSize();
        QVERIFY(!scene.isEmpty());
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/reticle.png");
        // If the scene were 64x48, the three rows would write pictures of 64x48, 63x48 and 64x47.
        QImage reticle(scene - lessThanShown, QImage::Format_ARGB32);
        // A new QImage has undefined pixels, so it is filled before the one red pixel is set. That
        // pixel is looked for again in the shown pixmap.
        reticle.fill(Qt::transparent);
        reticle.setPixelColor(reticle.width() / 2, reticle.height() / 2, Qt::red);
        QVERIFY(reticle.save(path));
        // Queued before the click, because the click leads to the file question and the answer
        // must be waiting.
        m_prompt->files.enqueue(path);
        QTest::mouseClick(m_window->toolPanel->graticuleButton, Qt::LeftButton);
        // The switch goes on with the click, before the picture has been judged; a refusal turns
        // it off again, which is checked once the read has ended.
        QVERIFY(m_window->ui->actionGraticule->isChecked());
        QTRY_VERIFY(!m_window->graticuleReading);

        QCOMPARE(m_window->graticuleShown, shown);
        QCOMPARE(m_window->ui->actionGraticule->isChecked(), shown);
        QCOMPARE(m_window->fullScreen, shown);
        if (shown) {
            QVERIFY(m_prompt->messages.isEmpty());
            QVERIFY(m_window->graticuleItem);
            QCOMPARE(m_window->graticuleItem->scene(), static_cast<QGraphicsScene *>(m_window->currentScene));
            // In this branch the picture has the scene's size, so the middle of the scene is the
            // pixel painted red above. Finding it there shows that the item holds the file's
            // picture, not merely one of the right size.
            QCOMPARE(m_window->graticuleItem->pixmap().toImage().pixelColor(scene.width() / 2, scene.height() / 2),
                     QColor(Qt::red));
        } else {
            QCOMPARE(m_prompt->messages.size(), 1);
            QCOMPARE(m_prompt->messages.first().title, QStringLiteral("Error"));
            // The size named is the scene's, not that of the refused picture: with a scene of
            // 64x48 and a picture of 63x48 the text ends in "(64x48)".
            QVERIFY2(m_prompt->messages.first().text.endsWith(
                         QStringLiteral("(%1x%2)").arg(scene.width()).arg(scene.height())),
                     qPrintable(m_prompt->messages.first().text));
        }
    }

    // A graticule picture that takes long to decode leaves the window
    // answering; a newer choice, the switch turned off, another picture
    // opened or the window closed cancel it without a wait or a word.
    void slowGraticuleLeavesTheWindowAnswering_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("read to its end") << "end";
        QTest::newRow("another graticule chosen") << "second";
        QTest::newRow("switched off") << "off";
        QTest::newRow("another picture opened") << "picture";
        QTest::newRow("window closed") << "close";
    }

    void slowGraticuleLeavesTheWindowAnswering()
    {
        QFETCH(QString, then);
        QTemporaryDir dir;
        const QString slow = dir.path() + QStringLiteral("/scans.jpg");
        QFile file(slow);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(JpegFixture::slowToRead());
        file.close();
        const QString sound = dir.path() + QStringLiteral("/reticle.png");
        QImage reticle(m_window->currentScene->sceneRect().size().toSize(), QImage::Format_ARGB32);
        reticle.fill(Qt::transparent);
        QVERIFY(reticle.save(sound));

        m_prompt->files.enqueue(slow);
        QTest::mouseClick(m_window->toolPanel->graticuleButton, Qt::LeftButton);
        // The guarded pointer turns null when the reading object is deleted. That tells a read
        // that is really gone from one the window has merely let go of, which graticuleReading
        // alone can't show.
        const QPointer<PictureLoading> first = m_window->graticuleReading;
        QVERIFY(first);
        bool answered = false;
        bool whileReading = false;
        // A zero timer fires from the event loop, so the lambda runs only if the click has
        // returned and the loop turns. It also notes whether the same read was still current then;
        // an answer after the read would prove nothing.
        QTimer::singleShot(0, m_window.get(), [&] {
            answered = true;
            whileReading = first && m_window->graticuleReading == first;
        });
        QTRY_VERIFY(answered);
        QVERIFY(whileReading);
        QVERIFY(!m_window->graticuleShown);

        if (then == QLatin1String("end")) {
            // The slow picture may need far longer than the five seconds QTRY_VERIFY allows by
            // default.
            QTRY_VERIFY_WITH_TIMEOUT(!m_window->graticuleReading, 60000);
            QCOMPARE(m_prompt->messages.size(), 1);
            QVERIFY2(m_prompt->messages.first().text.contains(QStringLiteral("scans")),
                     qPrintable(m_prompt->messages.first().text));
            QVERIFY(!m_window->ui->actionGraticule->isChecked());
            QVERIFY(!m_window->fullScreen);
            return;
        }
        if (then == QLatin1String("second")) {
            // The right click on the button asks for another file.
            m_prompt->files.enqueue(sound);
            QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5));
            // The event is sent straight to the button, and the file queued above answers the
            // question it raises. The first read must then vanish, and the path kept in the
            // settings must be the second file's.
            QApplication::sendEvent(m_window->toolPanel->graticuleButton, &click);
            QTRY_VERIFY(!first);
            QTRY_VERIFY(m_window->graticuleShown);
            QVERIFY(m_window->fullScreen);
            QVERIFY(m_window->ui->actionGraticule->isChecked());
            QCOMPARE(SettingsFile().value(QStringLiteral("Graticule/path")).toString(), sound);
        } else if (then == QLatin1String("off")) {
            QTest::mouseClick(m_window->toolPanel->graticuleButton, Qt::LeftButton);
            // The window drops the read within the click, so this is checked without waiting; the
            // object itself may take a few turns of the event loop to go, hence the retry below.
            QVERIFY(!m_window->graticuleReading);
            QVERIFY(!m_window->ui->actionGraticule->isChecked());
            QTRY_VERIFY(!first);
        } else if (then == QLatin1String("picture")) {
            m_window->changeImage(sound);
            QVERIFY(!m_window->graticuleReading);
            QVERIFY(!m_window->ui->actionGraticule->isChecked());
            QTRY_VERIFY(!first);
            QTRY_VERIFY(!m_window->pictureLoading);
            QCOMPARE(m_window->frameWidth, reticle.width());
            // The picture's own notice alone: it carries no calibration.
            QCOMPARE(m_prompt->messages.size(), 1);
            QCOMPARE(m_prompt->messages.first().text, QStringLiteral("The image is not calibrated."));
            // Cleared so that the check shared by the cancelled rows, which expects no message,
            // sees only what came of the graticule.
            m_prompt->messages.clear();
        } else {
            m_window->close();
            // The window is destroyed with its read still possibly under way; the read must end
            // without it.
            m_window.reset();
            QTRY_VERIFY(!first);
        }
        // value(0) yields a default message when the list is empty, where first() would not be
        // allowed; the description may be evaluated even when the check passes.
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
        if (m_window)
            QVERIFY(!m_window->graticuleReading);
    }
private:
    // The order of declaration matters too: members are destroyed from the last to the first, so
    // the window goes before what it uses even if cleanup() did not run.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<SimulatedCaptureScope> m_devices;
    std::unique_ptr<MainWindowCameraControls> m_window;
};

QTEST_MAIN(TestGraticule)
#include "tst_graticule.moc"
