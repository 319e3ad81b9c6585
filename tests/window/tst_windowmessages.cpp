#include "FakePrompt.h"
#include "ProgramStart.h"
#include "QueuedKeys.h"
#include "SimulatedCaptureScope.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "widgets/Prompt.h"
#include "window/MainWindowCameraControls.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

struct Seen
{
    bool pictureTyped = false;
    bool box = false;
    QPointer<QWidget> boxOver; // the window the message was shown over
    QString unexpected;        // the text of any other message
    bool nextDialog = false;
};

// Plays the user among the real modal windows of one command. In a file
// dialog before the message the user types the name of `picture` and Enter.
// Once the message with `text` shows with the focus, the key that closes it
// and Ctrl+O right after are queued to it, then the focus to `window`, as the
// window manager gives it back. The next file dialog, which that Ctrl+O
// should open, is noted and cancelled.
void playUser(const QString &text, const QString &closing, const QString &picture, QWidget *window, Seen *seen)
{
    QTimer::singleShot(0, window, [=] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || QGuiApplication::focusWindow() != modal->windowHandle()) {
            playUser(text, closing, picture, window, seen);
            return;
        }
        if (auto *files = qobject_cast<QFileDialog *>(modal)) {
            if (seen->box) {
                seen->nextDialog = true;
                files->reject();
                return;
            }
            if (!seen->pictureTyped) {
                seen->pictureTyped = true;
                QueuedKeys::spell(files->windowHandle(), QFileInfo(picture).fileName());
                QueuedKeys::type(files->windowHandle(), QStringLiteral("Return"));
            }
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            if (box->text() != text) {
                seen->unexpected = box->text();
                box->reject();
                return;
            }
            if (!seen->box) {
                seen->box = true;
                seen->boxOver = box->parentWidget() ? box->parentWidget()->window() : nullptr;
                QueuedKeys::type(box->windowHandle(), closing + QStringLiteral(" Ctrl+O"));
                QueuedKeys::focus(window->windowHandle());
            }
        }
        playUser(text, closing, picture, window, seen);
    });
}

} // namespace

// The messages the main window shows while the user works in it open over
// it, so that a key typed as one closes reaches the window, not the hidden
// message.
class TestWindowMessages : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<SimulatedCaptureScope> m_devices;
    std::unique_ptr<MainWindowCameraControls> m_window;
    // Outlives the window, whose timers the user's play runs on.
    Seen m_seen;

private slots:
    void initTestCase() { initBrelvantaResources(); }

    void init()
    {
        m_seen = Seen();
        m_env = std::make_unique<TestEnvironment>();
        m_prompt = std::make_unique<FakePrompt>();
        // No camera: nothing live to capture.
        m_devices = std::make_unique<SimulatedCaptureScope>(QString(), QString());
    }

    void cleanup()
    {
        Prompt::setHandler(m_prompt.get());
        m_window.reset();
        m_devices.reset();
        m_prompt.reset();
        m_env.reset();
    }

    void keyTypedAsAMessageClosesReachesTheWindow_data()
    {
        QTest::addColumn<QString>("command"); // typed into the window
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("closing");
        const QString noLiveImage = QStringLiteral("There is no live image to capture!");
        QTest::newRow("capture (F11) with no live image, Enter") << "F11" << noLiveImage << "Return";
        QTest::newRow("Save As (Ctrl+A) with no live image, Escape") << "Ctrl+A" << noLiveImage << "Escape";
        QTest::newRow("Open (Ctrl+O) of an uncalibrated picture, Enter")
            << "Ctrl+O" << "The image is not calibrated." << "Return";
    }

    void keyTypedAsAMessageClosesReachesTheWindow()
    {
        QFETCH(QString, command);
        QFETCH(QString, text);
        QFETCH(QString, closing);
        // Calibrated by nothing: no side file, no keys. Where the open dialog starts.
        const QString folder = m_env->root() + QStringLiteral("/home/Pictures");
        QVERIFY(QDir().mkpath(folder));
        const QString picture = folder + QStringLiteral("/plain.png");
        QImage pixels(64, 48, QImage::Format_RGB32);
        pixels.fill(Qt::darkCyan);
        QVERIFY(pixels.save(picture));
        QVERIFY(ProgramStart::start(m_window));
        QWindow *window = m_window->windowHandle();

        Prompt::setHandler(nullptr);
        playUser(text, closing, picture, m_window.get(), &m_seen);
        QueuedKeys::type(window, command);
        QTRY_VERIFY2(m_seen.box || !m_seen.unexpected.isEmpty(), "no message");
        QCOMPARE(m_seen.unexpected, QString());
        QTRY_VERIFY(m_seen.nextDialog);
        QCOMPARE(m_seen.boxOver.data(), static_cast<QWidget *>(m_window.get()));
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(TestWindowMessages)
#include "tst_windowmessages.moc"
