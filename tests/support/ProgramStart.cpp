/*
 * Brings up the main window in a fixed order and waits for it to show. startLive() adds a wait for
 * the first live frame through liveFrameShown(), which polls the window's state while events are
 * processed.
 */
#include "ProgramStart.h"

#include "capture/BrelvantaVideoView.h"
#include "widgets/DeferredIconEnginePlugin.h"
#include "window/MainWindowCameraControls.h"

#include <QTest>

bool ProgramStart::start(std::unique_ptr<MainWindowCameraControls> &window, Shown shown,
                         const std::function<void(MainWindowCameraControls &)> &prepare)
{
    // The program's icons, as main() has them.
    DeferredIconEnginePlugin::install();
    window = std::make_unique<MainWindowCameraControls>();
    window->lateStartDelayMs = 0;
    // After the delay default, so a test can override it, and before the settings are read.
    if (prepare)
        prepare(*window);
    window->readSettings();
    window->initializeBrelvantaSoftware();
    window->generateSourcePath();
    window->show();
    window->activateWindow();
    if (shown == Shown::Maximized) {
        // Waits for exposure only; activation is not checked for a maximized window.
        window->showMaximized();
        return QTest::qWaitForWindowExposed(window.get());
    }
    return QTest::qWaitForWindowActive(window.get());
}

bool ProgramStart::startLive(std::unique_ptr<MainWindowCameraControls> &window, Shown shown,
                             const std::function<void(MainWindowCameraControls &)> &prepare)
{
    // The frame is waited for only once the window has shown.
    return start(window, shown, prepare) && liveFrameShown(*window);
}

bool ProgramStart::liveFrameShown(const MainWindowCameraControls &window, int timeoutMs)
{
    return QTest::qWaitFor(
        [&window] {
            return window.imageMode == 0 && window.videoRunning && !window.videoView->getFreezedImage().isNull();
        },
        timeoutMs);
}
