#include "platform/capture/FrameWorkers.h"

#include "platform/BackgroundJobs.h"

#include <algorithm>

#ifdef __linux__
#include <pthread.h>
#endif

FrameWorkers::FrameWorkers(int helpers)
{
    for (int i = 0; i < helpers; ++i) {
        // Each share of a frame is waited for by the frame's own thread.
        m_threads.push_back(BackgroundJobs::threadWithoutStop("frame rows shared", [this] { serve(); }));
#ifdef __linux__
        pthread_setname_np(m_threads.back().native_handle(), "FrameWorker");
#endif
    }
}

FrameWorkers::~FrameWorkers()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread &t : m_threads)
        t.join();
}

FrameWorkers &FrameWorkers::shared()
{
    static FrameWorkers workers(std::clamp(int(std::thread::hardware_concurrency()) - 1, 0, 7));
    return workers;
}

void FrameWorkers::drain(const std::function<void(int, int)> &body, int count, int grain)
{
    try {
        for (;;) {
            const int first = m_next.fetch_add(grain);
            if (first >= count)
                return;
            body(first, std::min(count, first + grain));
        }
    } catch (...) {
        // The rest is left undone; the caller throws once all have left.
        m_next.store(count);
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_error)
            m_error = std::current_exception();
    }
}

void FrameWorkers::serve()
{
    unsigned seen = 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stopping || m_generation != seen; });
        if (m_stopping)
            return;
        seen = m_generation;
        // A helper that wakes after its job ended finds nothing left to take;
        // the next job waits for it to leave before it starts.
        const std::function<void(int, int)> *body = m_body;
        if (!body)
            continue;
        const int count = m_count, grain = m_grain;
        ++m_busy;
        lock.unlock();
        drain(*body, count, grain);
        lock.lock();
        if (--m_busy == 0)
            m_done.notify_all();
    }
}

void FrameWorkers::run(int count, int grain, const std::function<void(int, int)> &body)
{
    if (count <= 0)
        return;
    grain = std::max(1, grain);
    bool expected = false;
    if (m_threads.empty() || count <= grain || !m_taken.compare_exchange_strong(expected, true)) {
        for (int first = 0; first < count; first += grain)
            body(first, std::min(count, first + grain));
        return;
    }
    ++m_sharedRuns;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_done.wait(lock, [&] { return m_busy == 0; });
        m_body = &body;
        m_count = count;
        m_grain = grain;
        m_next.store(0);
        m_error = nullptr;
        ++m_generation;
    }
    m_wake.notify_all();
    drain(body, count, grain);
    std::exception_ptr error;
    {
        // Every range is taken; those the helpers took end before they leave.
        std::unique_lock<std::mutex> lock(m_mutex);
        m_done.wait(lock, [&] { return m_busy == 0; });
        m_body = nullptr;
        std::swap(error, m_error);
    }
    m_taken.store(false);
    if (error)
        std::rethrow_exception(error);
}
