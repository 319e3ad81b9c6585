#pragma once

#include <functional>
#include <memory>

class MainWindowCameraControls;

// The main window started as main() starts it, with the late start at once
// and the program's icons.
class ProgramStart
{
public:
    enum class Shown {
        Active,   // shown and active, at its own size
        Maximized // shown maximized, waited for until exposed
    };
    // `prepare` sets what a test changes (waits, timings, a size) before the
    // settings are read. True once the window is shown as asked.
    static bool start(std::unique_ptr<MainWindowCameraControls> &window, Shown shown = Shown::Active,
                      const std::function<void(MainWindowCameraControls &)> &prepare = {});
    // As start(), then up to the first live frame on display.
    static bool startLive(std::unique_ptr<MainWindowCameraControls> &window, Shown shown = Shown::Active,
                          const std::function<void(MainWindowCameraControls &)> &prepare = {});
    // True once the window is live with a frame on display (pausing then
    // freezes a picture), within `timeoutMs`.
    static bool liveFrameShown(const MainWindowCameraControls &window, int timeoutMs = 5000);
};
