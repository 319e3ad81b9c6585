/*
 * Sends synthetic key, mouse and context-menu events to the main window and compares what follows
 * with expected lists, flags and popup contents. A window subclass turns the camera and capture
 * operations into text entries, so a test reads the outcome as a list of strings in call order.
 * Some tests hand events straight to a window that is never shown, while others start and activate
 * it and feed its native window, so that focus, shortcuts and the held-key filter take part. Both
 * clocks in use, the zoom timing and the held-key filter, can be made to read one counter that the
 * tests advance by hand. The fixture rebuilds the environment, the prompt recorder and the window
 * around each data row, so rows share no state.
 */
#include "FakePrompt.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "widgets/HeldKeyFilter.h"
#include "widgets/VereviduZiveziv.h"
#include "window/CameraCaptureBox.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"
#include "window/ZoomKeyTiming.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGraphicsPixmapItem>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWidgetAction>
#include <QWindow>
#include <limits>
#include <memory>

namespace {

// Spells a switch the way the expected strings in the data tables do, for example
// "recordVideo(true)".
QString flag(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// The layers' operations replaced by recorders; each also notes the
// switches the caller set around it.
class RecordingWindow : public MainWindowCameraControls
{
public:
    // Entries stand in call order and are compared as a whole list, so an additional call fails a
    // test just as a missing one does. Tests that run the window's start-up clear the list
    // afterwards, which keeps start-up calls out of the comparison.
    QStringList calls;

    void playPauseVideoSwitch() override { calls << QStringLiteral("playPause"); }
    void captureImageClicked() override { calls << QStringLiteral("capture"); }
    void saveImageClicked() override { calls << QStringLiteral("save"); }
    // The override keeps no recording state, yet held F9 is expected to give true and then false.
    // The alternation therefore has to come from the code that calls this, not from the operation
    // itself.
    void recordVideo(bool on) override { calls << QStringLiteral("recordVideo(%1)").arg(flag(on)); }
    void automaticallyDetectDevice() override { calls << QStringLiteral("detectDevice"); }
    void cameraZoomIn(bool fast) override { calls << QStringLiteral("zoomIn(%1)").arg(flag(fast)); }
    void cameraZoomOut(bool fast) override { calls << QStringLiteral("zoomOut(%1)").arg(flag(fast)); }
    void openCameraSettings() override { calls << QStringLiteral("openCameraSettings"); }
    void cameraSettings(bool on) override { calls << QStringLiteral("cameraSettings(%1)").arg(flag(on)); }
    void simplelineItemClicked() override { calls << QStringLiteral("simpleLine"); }
    void gridButtonClicked() override
    {
        // The switch is read during the call, because a look at it after the event would miss a
        // value the caller had already put back. A right click on the grid button, for instance,
        // is expected to leave "grid(stored false)".
        calls << QStringLiteral("grid(stored %1)").arg(flag(useStoredGridSize));
    }
    void rectangleItemClicked() override
    {
        calls << QStringLiteral("rectangle(ask %1)").arg(flag(askRectangleSize));
    }
};

} // namespace


// Qt Test runs each private slot as a test, except the fixture slots and those ending in _data,
// which supply the rows for the slot of the same name. init() and cleanup() run around each row,
// not once per function, so a row may change the window freely.
class TestKeysAndPopups : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, ahead of the first init(), so the resources are set up before any window is
    // built.
    void initTestCase() { initBrelvantaResources(); }

    void init()
    {
        // The environment and the prompt recorder are created before the window, so they are
        // already in place while its constructor runs.
        m_env = std::make_unique<TestEnvironment>();
        m_prompt = std::make_unique<FakePrompt>();
        m_window = std::make_unique<RecordingWindow>();
        // A start well above zero keeps a recorded press time distinct from the 0 that stands for
        // "no press recorded" in the timing table.
        m_now = 1000000;
        // The lambda reads m_now on each call, so adding to m_now moves the zoom timing forward
        // without any real waiting.
        ZoomKeyTiming::setClock([this] { return m_now; });
    }

    void cleanup()
    {
        // The clock is static and would outlive this test while still holding a pointer to it, so
        // it is replaced first. The objects then go in the reverse order of their creation, the
        // window before the prompt and the environment it was built with.
        ZoomKeyTiming::setClock({});
        m_window.reset();
        m_prompt.reset();
        m_env.reset();
    }

    // The limit lies between 600 and 601 ms: a hold of exactly 600 is still slow and one more
    // millisecond is fast. A press time of 0 and a release earlier than its press also count as
    // fast, so a negative difference must not be taken for a short tap.
    void zoomKeyTiming_data()
    {
        QTest::addColumn<qint64>("press");
        QTest::addColumn<qint64>("release");
        QTest::addColumn<bool>("fast");
        const qint64 t = 1700000000000;
        QTest::newRow("tap") << t << t + 100 << false;
        QTest::newRow("600 ms is still a tap") << t << t + 600 << false;
        QTest::newRow("601 ms") << t << t + 601 << true;
        QTest::newRow("released before pressed") << t << t - 1 << true;
        QTest::newRow("no press recorded") << qint64(0) << t << true;
        // The hold here is 4294967296 ms, which is 2 to the power of 32. Cut down to 32 bits it
        // would become 0 and look like a tap, so this row fails if the difference is ever
        // narrowed.
        QTest::newRow("beyond 32 bits") << t << t + qint64(std::numeric_limits<quint32>::max()) + 1 << true;
    }

    void zoomKeyTiming()
    {
        QFETCH(qint64, press);
        QFETCH(qint64, release);
        QFETCH(bool, fast);
        QCOMPARE(ZoomKeyTiming::isFast(press, release), fast);
    }

    // One table of key and mouse input -> what the window does. The target
    // is the window itself or one of the buttons it watches.
    void keyTable_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("input"); // press, repeat, release, releaseRepeat, context, left, right
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("fullScreen");
        // Written to cameraControlsEnabled before the event is sent. It decides whether Q and W
        // zoom, and which way a right press on the camera controls switches the panel.
        QTest::addColumn<bool>("headPanel");
        QTest::addColumn<QStringList>("calls");
        // Compared for the watched buttons only, where it is the event filter's return value. Rows
        // aimed at the window carry false here merely to fill the column.
        QTest::addColumn<bool>("consumed");

        const int none = Qt::NoModifier;
        // The int parameters convert Qt::Key and Qt::KeyboardModifier values on the way in. Qt
        // Test requires the streamed type to match the column exactly, so an enum streamed
        // directly into an int column would abort the run.
        const auto row = [&](const char *name, const char *target, const char *input, int key, int modifiers,
                             bool full, bool head, const QStringList &calls, bool consumed) {
            QTest::newRow(name) << QString::fromLatin1(target) << QString::fromLatin1(input) << key << modifiers
                                << full << head << calls << consumed;
        };
        // Space and F9 act on the press, while F10, F11, F12, Ctrl+S, Q and W act on the release.
        // A row that sends the wrong half of a keystroke would find an empty call list.
        row("Space plays or pauses", "window", "press", Qt::Key_Space, none, false, false, {"playPause"}, false);
        row("repeated Space ignored", "window", "repeat", Qt::Key_Space, none, false, false, {}, false);
        row("F9 toggles recording", "window", "press", Qt::Key_F9, none, false, false, {"recordVideo(true)"}, false);
        row("F11 captures", "window", "release", Qt::Key_F11, none, false, false, {"capture"}, false);
        row("repeated F11 ignored", "window", "releaseRepeat", Qt::Key_F11, none, false, false, {}, false);
        row("F10 outside full screen", "window", "release", Qt::Key_F10, none, false, false, {}, false);
        row("F10 in full screen saves", "window", "release", Qt::Key_F10, none, true, false, {"save"}, false);
        row("Ctrl+S in full screen saves", "window", "release", Qt::Key_S, Qt::ControlModifier, true, false,
            {"save"}, false);
        row("Ctrl+S outside full screen", "window", "release", Qt::Key_S, Qt::ControlModifier, false, false, {},
            false);
        row("F12 finds the device", "window", "release", Qt::Key_F12, none, false, false, {"detectDevice"}, false);
        row("Q without a camera panel", "window", "release", Qt::Key_Q, none, false, false, {}, false);
        // With no press seen beforehand the stored press time gives no short hold, so the zoom is
        // the fast one, in line with the "no press recorded" row of the timing table.
        row("Q released without press", "window", "release", Qt::Key_Q, none, false, true, {"zoomIn(true)"},
            false);
        row("W released without press", "window", "release", Qt::Key_W, none, false, true, {"zoomOut(true)"},
            false);
        row("repeated Q release", "window", "releaseRepeat", Qt::Key_Q, none, false, true, {}, false);
        // The filter has to consume Space here, since a focused button would otherwise take the
        // key as its own click and open the zoom popup.
        row("Space on the zoom button", "ZoomButton", "press", Qt::Key_Space, none, false, false, {"playPause"},
            true);
        // An auto-repeat is swallowed although it calls nothing. Passing it on would let the
        // button react to a key that has already done its work.
        row("held Space on the grid button", "grid", "repeat", Qt::Key_Space, none, false, false, {}, true);
        row("left press on camera controls", "cameraControls", "left", 0, none, false, false,
            {"openCameraSettings"}, true);
        // The argument is the opposite of the current panel state: headPanel false asks for true,
        // and the next row, with headPanel true, asks for false.
        row("right press opens the panel", "cameraControls", "right", 0, none, false, false,
            {"cameraSettings(true)"}, true);
        row("right press closes the panel", "cameraControls", "right", 0, none, false, true,
            {"cameraSettings(false)"}, true);
        // The right click opens the tools' popup instead of choosing one.
        row("right click on measurements", "measurement", "context", 0, none, false, false, {}, true);
        row("right click on grid asks the size", "grid", "context", 0, none, false, false,
            {"grid(stored false)"}, true);
        row("right click on rectangle asks the size", "rectangle", "context", 0, none, false, false,
            {"rectangle(ask true)"}, true);
        // Not consumed, so the button goes on to handle its own left click; the filter steps in
        // for the right click on this button.
        row("left press on the grid button passes", "grid", "left", 0, none, false, false, {}, false);
    }

    void keyTable()
    {
        QFETCH(QString, target);
        QFETCH(QString, input);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, fullScreen);
        QFETCH(bool, headPanel);
        QFETCH(QStringList, calls);
        QFETCH(bool, consumed);

        m_window->fullScreen = fullScreen;
        m_window->cameraControlsEnabled = headPanel;
        // The window is the default receiver, so the target "window" needs no branch of its own
        // below.
        QObject *receiver = m_window.get();
        if (target == QLatin1String("ZoomButton"))
            receiver = m_window->ui->ZoomButton;
        else if (target == QLatin1String("grid"))
            receiver = m_window->gridButton;
        else if (target == QLatin1String("rectangle"))
            receiver = m_window->rectangleButton;
        else if (target == QLatin1String("cameraControls"))
            receiver = m_window->toolPanel->cameraControlsButton;
        else if (target == QLatin1String("measurement"))
            receiver = m_window->toolPanel->measurementButton;

        // A base-class pointer lets the key, context-menu and mouse events share the sending code
        // below.
        std::unique_ptr<QEvent> event;
        const auto keyModifiers = Qt::KeyboardModifiers(modifiers);
        // "repeat" builds the same key press as "press" but with the auto-repeat flag set. The
        // release branch works likewise: its prefix test accepts both "release" and
        // "releaseRepeat", and the exact comparison then sets the flag.
        if (input == QLatin1String("press") || input == QLatin1String("repeat"))
            event = std::make_unique<QKeyEvent>(QEvent::KeyPress, key, keyModifiers, QString(), input == "repeat");
        else if (input.startsWith(QLatin1String("release")))
            event = std::make_unique<QKeyEvent>(QEvent::KeyRelease, key, keyModifiers, QString(),
                                                input == "releaseRepeat");
        else if (input == QLatin1String("context"))
            event = std::make_unique<QContextMenuEvent>(QContextMenuEvent::Mouse, QPoint(5, 5));
        else
            event = std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, QPointF(5, 5),
                                                  input == "left" ? Qt::LeftButton : Qt::RightButton,
                                                  input == "left" ? Qt::LeftButton : Qt::RightButton,
                                                  Qt::NoModifier);
        // The window gets its event through normal delivery, so its key handlers run. For a button
        // the filter is called directly, because its return value is what tells whether the button
        // would still have seen the event.
        if (receiver == m_window.get()) {
            QCoreApplication::sendEvent(receiver, event.get());
        } else {
            QCOMPARE(m_window->eventFilter(receiver, event.get()), consumed);
        }
        QCOMPARE(m_window->calls, calls);
    }

    // Pressing and releasing Control must only set and clear a flag that other handlers can look
    // at; neither half may reach one of the recorded operations.
    void controlKeyIsFollowed()
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
        QCoreApplication::sendEvent(m_window.get(), &press);
        QVERIFY(m_window->controlKeyHeld);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window.get(), &release);
        QVERIFY(!m_window->controlKeyHeld);
        QVERIFY(m_window->calls.isEmpty());
    }

    // Repeats the 600 and 601 ms limit through the window's own key handling, which shows that
    // press and release times are taken from the right events and passed on in the right order.
    void heldZoomKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("heldMs");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("Q tapped") << int(Qt::Key_Q) << 600 << QStringList{"zoomIn(false)"};
        QTest::newRow("Q held") << int(Qt::Key_Q) << 601 << QStringList{"zoomIn(true)"};
        QTest::newRow("W tapped") << int(Qt::Key_W) << 0 << QStringList{"zoomOut(false)"};
        QTest::newRow("W held") << int(Qt::Key_W) << 2000 << QStringList{"zoomOut(true)"};
    }

    void heldZoomKey()
    {
        QFETCH(int, key);
        QFETCH(int, heldMs);
        QFETCH(QStringList, calls);
        // The key table shows Q doing nothing without a camera panel, so a camera state has to be
        // in place before the keys are sent. This test sets the head flag where that table sets
        // cameraControlsEnabled.
        m_window->cameraHeadPresent = true;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window.get(), &press);
        // Auto-repeated presses while held do not restart the time.
        m_now += heldMs / 2;
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(m_window.get(), &repeat);
        // Adds what the halving left over, so odd times stay exact: 601 is split into 300 and 301.
        // If the repeat restarted the measurement, the hold would come out as 301 ms, a tap, and
        // the row expecting zoomIn(true) would fail.
        m_now += heldMs - heldMs / 2;
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window.get(), &release);
        QCOMPARE(m_window->calls, calls);
    }

    void heldSpaceTogglesOnce_data()
    {
        QTest::addColumn<bool>("onZoomButton");
        QTest::newRow("window") << false;
        QTest::newRow("zoom button has the focus") << true;
    }

    void heldSpaceTogglesOnce()
    {
        QFETCH(bool, onZoomButton);
        // The cast gives both arms of the conditional a common type; the button and window pointer
        // types do not convert to each other.
        QObject *receiver = onZoomButton ? static_cast<QObject *>(m_window->ui->ZoomButton) : m_window.get();
        for (int i = 0; i < 5; ++i) {
            // The first event is a real press and the next four carry the auto-repeat flag, so
            // five events have to give a single call. Delivery through sendEvent runs the button's
            // installed event filters, unlike the direct filter call in the key table.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QString(), i > 0);
            QCoreApplication::sendEvent(receiver, &press);
        }
        QCOMPARE(m_window->calls, QStringList{"playPause"});
        // The zoom popup did not open instead.
        QVERIFY(m_prompt->menus.isEmpty());
    }

    // The zoom popup opens on the press and takes the release: once it is
    // dismissed the button looks up again.
    void zoomButtonIsUpAfterItsPopup()
    {
        // No mouse release is sent afterwards, so the button has to be up already when the press
        // returns. The recorded menu shows that the popup really was opened by this press.
        QTest::mousePress(m_window->ui->ZoomButton, Qt::LeftButton);
        QCOMPARE(m_prompt->menus.size(), 1);
        QVERIFY(!m_window->ui->ZoomButton->isDown());
    }

    // The key as a user's keyboard sends it: through the shortcut map of the
    // shown, active window, with the keyboard's auto-repeats while held.
    void heldSpaceThroughTheShortcutTogglesOnce()
    {
        // The start-up order is kept: settings are read first, then the window is initialised, and
        // only then is it shown. The shortcut map needs an active window, hence the wait before
        // any key is sent.
        m_window->readSettings();
        m_window->initializeBrelvantaSoftware();
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_window->calls.clear();
        // With no widget holding the focus the window itself takes the key, so the simulated event
        // always has a receiver.
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get();
        // Each hold is one real press, five flagged repeats and one release, so twelve presses in
        // total must give exactly two calls. The second hold proves that the release makes the key
        // ready again.
        for (int hold = 0; hold < 2; ++hold) {
            for (int i = 0; i < 6; ++i)
                QTest::simulateEvent(focus, true, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), i > 0);
            QTest::simulateEvent(focus, false, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), false);
        }
        QCOMPARE(m_window->calls, (QStringList{"playPause", "playPause"}));
    }

    // A held key as some X servers deliver it, into the shown window:
    // release/press pairs at one time without the auto-repeat flag, the
    // flag on a few pairs only, or presses without releases. Each hold acts
    // once, whether the key acts on its press (Space through the capture
    // bar's shortcut, F9) or on its release (F11), and the next press acts
    // again.
    void heldKeyActsOncePerPress_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("hold");
        QTest::addColumn<QStringList>("calls");
        const QStringList space{"playPause", "playPause"};
        const QStringList f9{"recordVideo(true)", "recordVideo(false)"};
        const QStringList f11{"capture", "capture"};
        // Three ways of delivering a hold times three keys gives nine rows. Space and F11 repeat
        // the same call on the second hold, while F9 has to switch from true to false, so an extra
        // action within a hold would show in its arguments too.
        for (const char *hold : {"pairs", "pairs, some flagged", "presses only"}) {
            QTest::addRow("Space, %s", hold) << int(Qt::Key_Space) << QString::fromLatin1(hold) << space;
            QTest::addRow("F9, %s", hold) << int(Qt::Key_F9) << QString::fromLatin1(hold) << f9;
            QTest::addRow("F11, %s", hold) << int(Qt::Key_F11) << QString::fromLatin1(hold) << f11;
        }
    }

    void heldKeyActsOncePerPress()
    {
        QFETCH(int, key);
        QFETCH(QString, hold);
        QFETCH(QStringList, calls);
        m_window->readSettings();
        m_window->initializeBrelvantaSoftware();
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_window->calls.clear();
        // The event's own timestamp is ignored in favour of m_now. A release and the press after
        // it therefore carry exactly the same time, which is the pattern under test.
        m_window->heldKeys->setClock([this](const QKeyEvent &) { return m_now; });
        // Sending to the native window takes the route of platform key events, including the
        // choice of focus widget and shortcuts, instead of addressing a widget directly.
        QWindow *window = m_window->windowHandle();
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
        const auto send = [&](bool press, bool flagged) {
            QTest::simulateEvent(window, press, key, Qt::NoModifier, text, flagged);
        };
        // One hold lasts 660 + 20 * 40 = 1460 ms on the test clock and the next press comes 80 ms
        // after its last release. Although twenty more presses arrive in between, the call count
        // may grow by just one per round.
        for (int press = 0; press < 2; ++press) {
            send(true, false);
            // The keyboard's delay, then its repeats.
            m_now += 660;
            for (int i = 0; i < 20; ++i) {
                // With i running from 0 to 19 this flags the pairs 0, 3, 6, 9, 12, 15 and 18,
                // seven of twenty. The filter thus cannot rely on the flag being present
                // throughout a hold.
                const bool flagged = hold == QLatin1String("pairs, some flagged") && i % 3 == 0;
                if (hold != QLatin1String("presses only"))
                    send(false, flagged);
                send(true, flagged);
                m_now += 40;
            }
            send(false, false);
            // A key acting on its release acts once no press of the hold follows.
            QTRY_COMPARE(m_window->calls.size(), press + 1);
            m_now += 80;
        }
        QCOMPARE(m_window->calls, calls);
    }

    // Full screen as the user meets it, keys typed into the window that has
    // the focus: F6 enters it, and F6 or one Escape leaves it, however often
    // in a row. The floating zoom column is shown beside it, not run as a
    // modal window that would hold the keys and their releases.
    void fullScreenEnteredAndLeftByKeys_data()
    {
        QTest::addColumn<int>("leaveKey");
        QTest::newRow("F6, Escape, Escape") << int(Qt::Key_Escape);
        QTest::newRow("F6, F6") << int(Qt::Key_F6);
    }

    void fullScreenEnteredAndLeftByKeys()
    {
        QFETCH(int, leaveKey);
        startShown();
        // Going round six times catches a state left behind by one change of view that would make
        // a later key press go missing. The round number is put into the failure message to show
        // how far it got.
        for (int round = 0; round < 6; ++round) {
            typeKey(Qt::Key_F6);
            QVERIFY2(m_window->fullScreen, qPrintable(QStringLiteral("press %1").arg(round + 1)));
            QVERIFY(m_window->popupDialog && m_window->popupDialog->isVisible());
            QVERIFY(!QApplication::activeModalWidget());
            typeKey(leaveKey);
            QVERIFY2(!m_window->fullScreen, qPrintable(QStringLiteral("press %1").arg(round + 1)));
            // The pointer is still used after full screen has ended, so leaving must hide the zoom
            // column rather than destroy it and leave the pointer dangling or null.
            QVERIFY(!m_window->popupDialog->isVisible());
            // A second Escape in the normal view has to change nothing; in particular it must not
            // bring full screen back.
            if (leaveKey == Qt::Key_Escape) {
                typeKey(Qt::Key_Escape);
                QVERIFY(!m_window->fullScreen);
            }
        }
    }

    // Every key of the window works in full screen, where the menu bar,
    // the tool panel and the capture bar that carry many of them are hidden.
    void everyKeyWorksInFullScreen_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("outcome"); // "leaves", "audio", "call:<call>" or "action:<name>"
        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        // The outcome can be streamed as a plain literal because Qt Test stores a const char
        // pointer as a QString, which matches the column. Key values need the int cast, as no such
        // conversion exists for them.
        QTest::newRow("F6 leaves") << int(Qt::Key_F6) << none << "leaves";
        QTest::newRow("Escape leaves") << int(Qt::Key_Escape) << none << "leaves";
        QTest::newRow("F1 records an audio note") << int(Qt::Key_F1) << none << "audio";
        QTest::newRow("F9 records a video") << int(Qt::Key_F9) << none << "call:recordVideo(true)";
        QTest::newRow("Space plays or pauses") << int(Qt::Key_Space) << none << "call:playPause";
        QTest::newRow("F11 captures") << int(Qt::Key_F11) << none << "call:capture";
        QTest::newRow("F10 saves") << int(Qt::Key_F10) << none << "call:save";
        QTest::newRow("Ctrl+S saves") << int(Qt::Key_S) << ctrl << "call:save";
        QTest::newRow("F12 finds the device") << int(Qt::Key_F12) << none << "call:detectDevice";
        QTest::newRow("Ctrl+O opens a picture") << int(Qt::Key_O) << ctrl << "action:actionOpen";
        QTest::newRow("Ctrl+A saves a copy") << int(Qt::Key_A) << ctrl << "action:actionSaveAs";
        QTest::newRow("F2 fits") << int(Qt::Key_F2) << none << "action:actionZoom_Fit";
        QTest::newRow("F3 zooms out") << int(Qt::Key_F3) << none << "action:actionZoom_Out";
        QTest::newRow("F4 zooms in") << int(Qt::Key_F4) << none << "action:actionZoom_In";
        QTest::newRow("F5 full size") << int(Qt::Key_F5) << none << "action:actionFullSize";
        QTest::newRow("Ctrl+Del clears") << int(Qt::Key_Delete) << ctrl << "action:actionClear";
        QTest::newRow("Ctrl+Z undoes") << int(Qt::Key_Z) << ctrl << "action:actionUndo";
        QTest::newRow("Ctrl+Shift+Z redoes") << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                             << "action:actionRedo";
    }

    void everyKeyWorksInFullScreen()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, outcome);
        startShown();
        typeKey(Qt::Key_F6);
        QVERIFY(m_window->fullScreen);
        // Confirms the condition this test is about: with the menu bar hidden, the shortcuts of
        // its actions must still be reached some other way.
        QVERIFY(m_window->menuBar()->isHidden());
        m_window->calls.clear();

        // What the key reaches is counted; what it would go on to do (a file
        // dialog, a recording) is not the point here.
        VereviduZiveziv *audio = m_window->captureBar->recordAudioButton;
        // Cuts the connections from the button to the window only. The spy created next is a
        // separate receiver and still counts the clicks.
        disconnect(audio, nullptr, m_window.get(), nullptr);
        QSignalSpy audioClicks(audio, &QAbstractButton::clicked);
        QAction *action = nullptr;
        if (outcome.startsWith(QLatin1String("action:"))) {
            // The prefix "action:" has seven characters, so mid(7) turns "action:actionOpen" into
            // the object name "actionOpen". The prefix "call:" has five, which is where the mid(5)
            // further down comes from.
            action = m_window->findChild<QAction *>(outcome.mid(7));
            QVERIFY(action);
            disconnect(action, nullptr, m_window.get(), nullptr);
            // A disabled action ignores its shortcut, and an action such as undo may well be off
            // in a freshly started window. Enabling it leaves the key as the one thing under test.
            action->setEnabled(true);
        }
        // A spy needs a valid object, so rows without an action get a throwaway one. The test
        // object owns it and deletes it at the end of the run.
        QSignalSpy triggered(action ? action : new QAction(this), &QAction::triggered);

        typeKey(key, Qt::KeyboardModifiers(modifiers));
        // Returns early because the remaining checks require the window to stay in full screen,
        // which is the opposite of what these rows expect.
        if (outcome == QLatin1String("leaves")) {
            QVERIFY(!m_window->fullScreen);
            return;
        }
        if (outcome == QLatin1String("audio"))
            QTRY_COMPARE(audioClicks.count(), 1);
        else if (action)
            QTRY_COMPARE(triggered.count(), 1);
        else
            QTRY_COMPARE(m_window->calls, QStringList{outcome.mid(5)});
        // A key that does its work must not throw the user out of full screen as a side effect.
        QVERIFY(m_window->fullScreen);
    }

    // A key whose release never reached the filter (it went to a window a
    // modal one blocks, or to no window of the program) still acts on its
    // next press.
    void keyWhoseReleaseWentElsewhereActsAgain_data()
    {
        QTest::addColumn<QString>("releaseTo");
        QTest::newRow("a window a modal one blocks") << "blocked";
        QTest::newRow("nowhere, then another key") << "nowhere";
        // Going full screen, the window gives up the keyboard for a moment.
        QTest::newRow("nowhere while the window lost the keyboard") << "deactivated";
        QTest::newRow("nowhere, pressed again a while later") << "later";
    }

    // F9 is pressed in the window and its release is then lost in one of four ways. The second
    // press must still count as new, which the change from recordVideo(true) to recordVideo(false)
    // makes visible.
    void keyWhoseReleaseWentElsewhereActsAgain()
    {
        QFETCH(QString, releaseTo);
        startShown();
        QWindow *window = m_window->windowHandle();
        QTest::simulateEvent(window, true, Qt::Key_F9, Qt::NoModifier, QString(), false);
        QCOMPARE(m_window->calls, QStringList{"recordVideo(true)"});
        m_now += 80;
        if (releaseTo == QLatin1String("blocked")) {
            // The dialog lives in this branch only, so it is closed and destroyed before the
            // window is activated again for the second press.
            QDialog modal;
            modal.setModal(true);
            modal.show();
            QVERIFY(QTest::qWaitForWindowExposed(&modal));
            // Qt drops a key event to a window a modal one blocks.
            QTest::simulateEvent(window, false, Qt::Key_F9, Qt::NoModifier, QString(), false);
            modal.close();
        } else if (releaseTo == QLatin1String("deactivated")) {
            // Another active window takes the keyboard away while F9 is still down. It is
            // destroyed at the end of the branch, and the main window is then activated anew.
            QWidget other;
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        } else if (releaseTo == QLatin1String("later")) {
            // Here no other key and no focus change hints that the hold is over, so elapsed time
            // has to do it. The second press comes repeatWithinMs + 380 ms after the first: 80
            // before this step and 300 after it.
            m_now += HeldKeyFilter::repeatWithinMs;
        } else {
            // Typing a different key stands in for the missing release. It also moves the clock by
            // 380 ms, so the second F9 comes 760 ms after the first.
            typeKey(Qt::Key_Escape);
        }
        m_now += 300;
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTest::simulateEvent(window, true, Qt::Key_F9, Qt::NoModifier, QString(), false);
        QCOMPARE(m_window->calls, (QStringList{"recordVideo(true)", "recordVideo(false)"}));
    }

    void escapeRestoresTheLayout()
    {
        // Builds the collapsed layout by hand instead of entering full screen, so the test covers
        // what Escape restores and does not depend on how the view was entered.
        m_window->ui->widget->hide();
        m_window->toolPanel->hide();
        m_window->ui->horizontalWidget->hide();
        m_window->statusBar()->hide();
        m_window->ui->verticalLayout_3->setContentsMargins(0, 0, 0, 0);
        // The item is in no scene and belongs to the test, which deletes it at the end and clears
        // the window's pointer so that the window's destruction cannot meet a freed item.
        m_window->graticuleItem = new QGraphicsPixmapItem;
        m_window->graticuleShown = true;
        {
            // The state a shown graticule leaves, without choosing one.
            const QSignalBlocker blocker(m_window->ui->actionGraticule);
            m_window->ui->actionGraticule->setChecked(true);
        }
        // Unchecked beforehand so that the later check proves Escape selected it, rather than
        // finding it in its starting state.
        m_window->ui->actionSelect->setChecked(false);

        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window.get(), &escape);
        QVERIFY(!m_window->graticuleShown);
        QVERIFY(!m_window->graticuleItem->isVisible());
        QVERIFY(!m_window->ui->actionGraticule->isChecked());
        QVERIFY(m_window->ui->actionSelect->isChecked());
        // isHidden() is used because the window is never shown: isVisible() would be false for its
        // child widgets whatever Escape did, while isHidden() reports whether the widget itself
        // was hidden. The graphics item above keeps its own visibility and can be asked directly.
        QVERIFY(!m_window->statusBar()->isHidden());
        QVERIFY(!m_window->ui->widget->isHidden());
        QCOMPARE(m_window->ui->widget->height(), 65);
        QVERIFY(!m_window->toolPanel->isHidden());
        QVERIFY(!m_window->ui->horizontalWidget->isHidden());
        QCOMPARE(m_window->ui->verticalLayout_3->contentsMargins(), QMargins(3, 3, 3, 3));
        QCOMPARE(m_window->ui->folderSpacer->sizeHint(), QSize(20, 3));
        delete m_window->graticuleItem;
        m_window->graticuleItem = nullptr;
    }

    void graticuleButtonRightClick_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("fileAsked");
        QTest::newRow("graticule shown: hidden without a file") << true << false;
        QTest::newRow("no graticule: a file is chosen") << false << true;
    }

    void graticuleButtonRightClick()
    {
        QFETCH(bool, shown);
        QFETCH(bool, fileAsked);
        // The item lives on the stack, so the window's pointer to it has to be reset before this
        // function returns.
        QGraphicsPixmapItem item;
        m_window->graticuleItem = &item;
        m_window->graticuleShown = shown;
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5));
        QVERIFY(m_window->eventFilter(m_window->toolPanel->graticuleButton, &event));
        QVERIFY(!m_window->graticuleShown || fileAsked);
        if (shown)
            QVERIFY(!item.isVisible());
        // Must hold at the end of both rows, so a right click that chose a new file may not leave
        // the stored path switched off for the next use.
        QVERIFY(m_window->useStoredGraticulePath);
        m_window->graticuleItem = nullptr;
    }

    // The camera's name alone decides whether the measurement display button is offered, so the
    // rows differ in nothing but the name and the expected visibility.
    void overlayPopupKeepsItsButtons_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("displayShown");
        QTest::newRow("ordinary camera") << "Cam A" << true;
        QTest::newRow("five-megapixel camera") << "Vevidad 5MP Cam" << false;
        QTest::newRow("capillaroscope camera") << "Brelvanta USB3.0 QV" << false;
    }

    void overlayPopupKeepsItsButtons()
    {
        QFETCH(QString, device);
        QFETCH(bool, displayShown);
        m_window->captureDeviceName = device;
        QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        // The grid and rectangle buttons belong to the window and are placed in each new popup.
        // The second round shows that taking down the first popup neither deleted nor hid them.
        for (int round = 0; round < 2; ++round) {
            QVERIFY(m_window->eventFilter(m_window->toolPanel->overlayButton, &right));
            QVERIFY(m_window->overlayMenu);
            const QList<QToolButton *> buttons = popupButtons(m_window->overlayMenu);
            QCOMPARE(buttons.size(), 6);
            QCOMPARE(buttons.at(0)->defaultAction(), m_window->ui->actionCross);
            QCOMPARE(buttons.at(1), m_window->gridButton);
            QCOMPARE(buttons.at(2), m_window->rectangleButton);
            QCOMPARE(buttons.at(3)->defaultAction(), m_window->ui->actionRuler);
            QCOMPARE(buttons.at(4)->defaultAction(), m_window->ui->actionMeasurement_Display);
            // A button that is not offered is hidden but stays in the layout. The count therefore
            // remains six and the info button keeps index 5 for any camera.
            QCOMPARE(!buttons.at(4)->isHidden(), displayShown);
            QCOMPARE(buttons.at(5)->defaultAction(), m_window->ui->actionInfo);
            for (QToolButton *button : buttons)
                QCOMPARE(button->size(), QSize(41, 41));
            // Shown with the popup, also after the previous popup went.
            QVERIFY(!m_window->gridButton->isHidden());
            QVERIFY(!m_window->rectangleButton->isHidden());
        }
        QCOMPARE(m_prompt->menus.size(), 2);
    }

    void devicePopup()
    {
        QMouseEvent left(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QVERIFY(m_window->eventFilter(m_window->toolPanel->deviceSettingsButton, &left));
        // The fourth button's action is identified by its object name, unlike the first three,
        // which are compared with actions of the window's form.
        const QList<QToolButton *> buttons = popupButtons(m_window->devicePropertiesMenu);
        QCOMPARE(buttons.size(), 4);
        QCOMPARE(buttons.at(0)->defaultAction(), m_window->ui->actionInput_Device);
        QCOMPARE(buttons.at(0)->toolTip(), QStringLiteral("Select Device"));
        QCOMPARE(buttons.at(1)->defaultAction(), m_window->ui->actionDetectDevice);
        QCOMPARE(buttons.at(2)->defaultAction(), m_window->ui->actionCamera_Pin);
        QCOMPARE(buttons.at(2)->iconSize(), QSize(32, 32));
        // The capillaroscope's properties, off while no capillaroscope is live.
        QCOMPARE(buttons.at(3)->defaultAction()->objectName(), QStringLiteral("capillaroscopePropertiesAction"));
        QVERIFY(!buttons.at(3)->isEnabled());
    }

    void notationPopup()
    {
        QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QVERIFY(m_window->eventFilter(m_window->toolPanel->annotationButton, &right));
        const QList<QToolButton *> buttons = popupButtons(m_window->notationMenu);
        QCOMPARE(buttons.size(), 4);
        QCOMPARE(buttons.at(0)->defaultAction(), m_window->ui->actionAnnotationLine);
        QCOMPARE(buttons.at(0)->iconSize(), QSize(28, 28));
        QCOMPARE(buttons.at(1)->defaultAction(), m_window->ui->actionCount);
        QCOMPARE(buttons.at(2)->defaultAction(), m_window->ui->actionArrow_Drawing);
        QCOMPARE(buttons.at(3)->defaultAction(), m_window->ui->actionCircle_Drawing);
        // A left click runs the button's own action.
        QMouseEvent left(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // The filter leaves the left click to the button, while the right click above was consumed
        // to open the popup.
        QVERIFY(!m_window->eventFilter(m_window->toolPanel->annotationButton, &left));
    }

    void zoomPopup_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("normal view") << false;
        QTest::newRow("full screen") << true;
    }

    void zoomPopup()
    {
        QFETCH(bool, fullScreen);
        // Only the flag is set; the view itself is not changed. That is enough to make the right
        // click choose between the popup menu and the floating column.
        m_window->fullScreen = fullScreen;
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5));
        // The zoom button still gets its right click.
        QVERIFY(!m_window->eventFilter(m_window->ui->ZoomButton, &event));
        // The two holders have different pointer types, so both are cast to QWidget to share the
        // checks that follow.
        QWidget *holder = fullScreen ? static_cast<QWidget *>(m_window->popupDialog)
                                     : static_cast<QWidget *>(m_window->zoomMenu);
        QVERIFY(holder);
        // The children come back in the order they were added, which the index checks below rely
        // on. The layout walk of popupButtons() does not fit here, since it starts from a menu's
        // widget action and the dialog has none.
        const QList<QToolButton *> buttons = holder->findChildren<QToolButton *>();
        QCOMPARE(buttons.size(), 5);
        QCOMPARE(buttons.at(0)->defaultAction(), m_window->ui->actionZoom_In);
        QCOMPARE(buttons.at(1)->defaultAction(), m_window->ui->actionZoom_Out);
        QCOMPARE(buttons.at(2)->defaultAction(), m_window->ui->actionZoom_Fit);
        QToolButton *capture = buttons.at(3);
        QToolButton *full = buttons.at(4);
        // The capture button exists in both views and is merely hidden in the normal one, so the
        // full-screen toggle keeps index 4.
        QCOMPARE(!capture->isHidden(), fullScreen);
        QCOMPARE(full->isChecked(), fullScreen);
        QCOMPARE(full->toolTip(), fullScreen ? QStringLiteral("Exit Full Screen") : QStringLiteral("Full Screen"));
        // Buttons that take no focus leave the keyboard with the main window, so its keys go on
        // working after a click in the popup.
        for (QToolButton *button : buttons)
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        if (fullScreen) {
            // Shown beside the window, not run as a modal window.
            QVERIFY(m_prompt->dialogTitles.isEmpty());
            QVERIFY(m_window->popupDialog->isVisible());
            QVERIFY(!m_window->popupDialog->isModal());
            QVERIFY(m_window->popupDialog->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
            QCOMPARE(m_window->popupDialog->parentWidget(), m_window.get());
            // The position follows from the central widget's width: at 800 pixels, for example,
            // the column would stand at x = 700, y = 50.
            QCOMPARE(m_window->popupDialog->pos(), QPoint(m_window->ui->centralwidget->width() - 100, 50));
            QVERIFY(m_window->popupDialog->windowFlags() & Qt::WindowStaysOnTopHint);
            QVERIFY(m_prompt->menus.isEmpty());
        } else {
            QCOMPARE(m_prompt->menus.size(), 1);
        }
        // click() works on a hidden button as long as it is enabled, so the capture connection is
        // checked in both views.
        capture->click();
        QCOMPARE(m_window->calls, QStringList{"capture"});
    }

private:
    // The window shown and active as the program starts it, the held-key
    // filter on the test's clock.
    void startShown()
    {
        // Has to run before typeKey(), which advances only m_now: with its own clock the held-key
        // filter would not see the gaps between typed keys. The calls are cleared last but one, so
        // that nothing recorded during start-up remains.
        m_window->readSettings();
        m_window->initializeBrelvantaSoftware();
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_window->calls.clear();
        m_window->heldKeys->setClock([this](const QKeyEvent &) { return m_now; });
    }

    // A key as the keyboard sends it: pressed into the window that has the
    // focus, released into the one that has it then.
    void typeKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
        const auto focus = [this] {
            // Looked up again for each half of the keystroke, since F6 or Escape can change the
            // focus window in between. The main window's handle steps in when no window has the
            // focus.
            QWindow *window = QGuiApplication::focusWindow();
            return window ? window : m_window->windowHandle();
        };
        QTest::simulateEvent(focus(), true, key, modifiers, text, false);
        m_now += 80;
        QTest::simulateEvent(focus(), false, key, modifiers, text, false);
        // A typed key takes 380 ms on the test clock, 80 held and 300 released. Advancing m_now
        // fires no timers, though, so the event loop also has to run for a short real time before
        // the outcome can be checked.
        m_now += 300;
        // A release is passed on once no press of a hold can follow it.
        QTest::qWait(2 * int(HeldKeyFilter::holdGapMs) + 10);
    }

    // The tool buttons of a popup, in order (the notation popup's separator is no button).
    static QList<QToolButton *> popupButtons(QMenu *menu)
    {
        // For an empty menu value(0) gives null, and the cast passes null through. The caller then
        // gets an empty list and fails on its size check instead of crashing.
        auto *entry = qobject_cast<QWidgetAction *>(menu->actions().value(0));
        if (!entry || !entry->defaultWidget())
            return {};
        QList<QToolButton *> buttons;
        QLayout *layout = entry->defaultWidget()->layout();
        for (int i = 0; i < layout->count(); ++i) {
            // Layout items without a widget, and widgets of other kinds, fail the cast and are
            // skipped. Hidden buttons are kept, so callers can check their visibility by index.
            if (auto *button = qobject_cast<QToolButton *>(layout->itemAt(i)->widget()))
                buttons << button;
        }
        return buttons;
    }

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<RecordingWindow> m_window;
    // Milliseconds on the test clock, moved by the tests alone. It is 64 bits wide like the times
    // ZoomKeyTiming compares.
    qint64 m_now = 0;
};

// Creates the QApplication that widgets need before the test object is built. The moc output is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestKeysAndPopups)
#include "tst_keysandpopups.moc"
