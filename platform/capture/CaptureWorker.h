#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

// The reading thread of one capture device. Ending it waits for a limited
// time only: a driver that hangs in a read must not hang the caller, so a
// thread that does not end in time is let go and ends on its own. Its body
// must therefore own everything it uses.
class CaptureWorker
{
public:
    CaptureWorker() = default;
    // Finishes without a limit.
    ~CaptureWorker();
    CaptureWorker(const CaptureWorker &) = delete;
    CaptureWorker &operator=(const CaptureWorker &) = delete;

    // stop tells the body to end, as its owner does before finish().
    void start(std::function<void()> body, std::function<void()> stop);
    bool isStarted() const { return m_thread.joinable(); }
    // After the body was told to end: true when it ended within `timeout`,
    // false when it was let go.
    bool finish(std::chrono::milliseconds timeout);

private:
    struct Done;
    std::shared_ptr<Done> m_done;
    std::thread m_thread;
};
