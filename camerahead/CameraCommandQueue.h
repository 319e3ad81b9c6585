#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// Runs the camera-head commands one after the other on a thread of its own,
// so that the GUI thread never waits on the serial line. A command posted
// under a key replaces a waiting command of the same key: a slider dragged
// across its range sends its last position, not every step on the way.
class CameraCommandQueue
{
public:
    CameraCommandQueue();
    // Drops what waits; the running command ends on the thread, which then
    // runs `farewell` (when given) and ends without being waited for.
    ~CameraCommandQueue();
    CameraCommandQueue(const CameraCommandQueue &) = delete;
    CameraCommandQueue &operator=(const CameraCommandQueue &) = delete;

    // An empty key never replaces anything.
    void post(std::function<void()> command, int key = 0);
    void clear();
    // The last work of the thread, run after the queue is destroyed.
    void setFarewell(std::function<void()> farewell);
    // True while a command runs or waits.
    bool busy() const;

    // Waits, at most timeoutMs, until the threads of destroyed queues have
    // done their last work; for the end of the program, so that a head is
    // given back before the process goes.
    static bool drain(int timeoutMs);

private:
    struct State;
    static void run(std::shared_ptr<State> state);

    std::shared_ptr<State> m_state;
};
