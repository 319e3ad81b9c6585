/*
 * Runs a body on its own thread, which raises a shared flag after the body returns; finish() waits
 * for that flag, then joins or detaches.
 */
#include "platform/capture/CaptureWorker.h"

#include "platform/BackgroundJobs.h"

#include <condition_variable>
#include <mutex>

struct CaptureWorker::Done
{
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
};

CaptureWorker::~CaptureWorker()
{
    if (m_thread.joinable())
        m_thread.join();
}

void CaptureWorker::start(std::function<void()> body, std::function<void()> stop)
{
    // Assigning to a std::thread that is still joinable would terminate the program.
    if (m_thread.joinable())
        m_thread.join();
    m_done = std::make_shared<Done>();
    // The thread holds its own reference to Done, so it can still raise the flag after being
    // detached.
    m_thread = BackgroundJobs::thread("capture device read", std::move(stop), [done = m_done, body = std::move(body)] {
        body();
        std::lock_guard<std::mutex> lock(done->mutex);
        done->done = true;
        done->ended.notify_all();
    });
}

bool CaptureWorker::finish(std::chrono::milliseconds timeout)
{
    if (!m_thread.joinable())
        return true;
    bool ended = false;
    {
        std::unique_lock<std::mutex> lock(m_done->mutex);
        ended = m_done->ended.wait_for(lock, timeout, [this] { return m_done->done; });
    }
    if (ended)
        m_thread.join();
    else
        m_thread.detach();
    m_done.reset();
    return ended;
}
