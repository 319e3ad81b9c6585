/*
 * Commands run one at a time on a detached thread that shares a State with the queue object, so
 * the state lives until the later of the two lets it go. Posting, clearing and destruction change
 * that state under its mutex, while the command itself runs unlocked. A process-wide count of
 * threads, under a mutex of its own, lets drain() wait for final work after the queue objects are
 * gone.
 */
#include "camerahead/CameraCommandQueue.h"

#include "platform/BackgroundJobs.h"

#include <chrono>

namespace {

// Threads of queues that still run.
std::mutex liveMutex;
std::condition_variable liveChanged;
int liveThreads = 0;

} // namespace

struct CameraCommandQueue::State
{
    struct Command
    {
        int key;
        std::function<void()> run;
    };
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::deque<Command> commands;
    std::function<void()> farewell;
    bool running = false;
    bool stopping = false;
};

CameraCommandQueue::CameraCommandQueue()
    : m_state(std::make_shared<State>())
{
    {
        // Counted before the thread starts, so that a drain() right after construction can't find
        // zero.
        std::lock_guard<std::mutex> hold(liveMutex);
        ++liveThreads;
    }
    // Stopped, it ends once the command in hand returns, giving the head back.
    const std::shared_ptr<State> state = m_state;
    BackgroundJobs::thread("camera head commands", [state] {
        {
            std::lock_guard<std::mutex> hold(state->mutex);
            state->commands.clear();
            state->stopping = true;
        }
        state->wake.notify_all();
    }, [state] { run(state); }).detach();
}

CameraCommandQueue::~CameraCommandQueue()
{
    std::lock_guard<std::mutex> hold(m_state->mutex);
    m_state->commands.clear();
    m_state->stopping = true;
    m_state->wake.notify_all();
}

void CameraCommandQueue::post(std::function<void()> command, int key)
{
    std::lock_guard<std::mutex> hold(m_state->mutex);
    if (key != 0) {
        for (State::Command &waiting : m_state->commands) {
            if (waiting.key == key) {
                // The new command takes the old one's place in the line: zoom 10, focus, zoom 50
                // runs as zoom 50, focus.
                waiting.run = std::move(command);
                return;
            }
        }
    }
    m_state->commands.push_back({key, std::move(command)});
    m_state->wake.notify_all();
}

void CameraCommandQueue::clear()
{
    std::lock_guard<std::mutex> hold(m_state->mutex);
    m_state->commands.clear();
}

void CameraCommandQueue::setFarewell(std::function<void()> farewell)
{
    std::lock_guard<std::mutex> hold(m_state->mutex);
    m_state->farewell = std::move(farewell);
}

bool CameraCommandQueue::busy() const
{
    std::lock_guard<std::mutex> hold(m_state->mutex);
    return m_state->running || !m_state->commands.empty();
}

void CameraCommandQueue::run(std::shared_ptr<State> state)
{
    std::unique_lock<std::mutex> lock(state->mutex);
    for (;;) {
        state->wake.wait(lock, [&] { return state->stopping || !state->commands.empty(); });
        // The wait ended with nothing queued, so this is a stop.
        if (state->commands.empty())
            break;
        std::function<void()> command = std::move(state->commands.front().run);
        state->commands.pop_front();
        state->running = true;
        // Unlocked, so that post() isn't held up by the serial line; running keeps busy() true
        // meanwhile.
        lock.unlock();
        command();
        lock.lock();
        state->running = false;
    }
    std::function<void()> farewell = std::move(state->farewell);
    lock.unlock();
    if (farewell)
        farewell();
    // Counted down after the farewell, so a drained program has given its heads back.
    std::lock_guard<std::mutex> hold(liveMutex);
    --liveThreads;
    liveChanged.notify_all();
}

bool CameraCommandQueue::drain(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(liveMutex);
    return liveChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [] { return liveThreads == 0; });
}
