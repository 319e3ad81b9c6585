#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A few threads that share out the rows of one live frame with the thread
// that asks, and sleep between frames. OpenCV's pool (TBB in the Debian
// build) keeps its threads spinning for milliseconds after every loop: at
// 30 frames a second they hardly sleep, and take the cores from the window's
// thread for no work.
class FrameWorkers
{
public:
    // helpers: threads besides the caller.
    explicit FrameWorkers(int helpers);
    ~FrameWorkers();
    FrameWorkers(const FrameWorkers &) = delete;
    FrameWorkers &operator=(const FrameWorkers &) = delete;

    // One helper less than the machine has cores (at most 7), made at the
    // first use.
    static FrameWorkers &shared();

    int helpers() const { return int(m_threads.size()); }
    // The calls so far that shared their rows with the helpers.
    unsigned sharedRuns() const { return m_sharedRuns.load(); }

    // Calls body(first, last) on ranges of at most grain items that together
    // cover [0, count) once, on the caller and on the helpers, and returns
    // when all are done; what a body throws is thrown here then. While the
    // helpers serve another call (another thread's frame, or a call from
    // inside a body) the caller does it all.
    void run(int count, int grain, const std::function<void(int, int)> &body);

private:
    void serve();
    void drain(const std::function<void(int, int)> &body, int count, int grain);

    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake; // a new job, or the end
    std::condition_variable m_done; // the last helper left a job
    std::atomic<bool> m_taken{false};
    std::atomic<unsigned> m_sharedRuns{0};
    // Under m_mutex:
    bool m_stopping = false;
    unsigned m_generation = 0;
    int m_busy = 0; // helpers inside drain()
    const std::function<void(int, int)> *m_body = nullptr;
    int m_count = 0;
    int m_grain = 1;
    std::exception_ptr m_error; // the first a body threw
    std::atomic<int> m_next{0};
};
