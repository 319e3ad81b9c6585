#pragma once

#include <future>

// A test's own read of a picture, run as the program's workers run it: off
// the test's main thread, the window's thread, where no picture of a
// user's is decoded (DecodeThread fails such a decode).
class WorkerRead
{
public:
    template <typename Read>
    static auto run(Read read)
    {
        return std::async(std::launch::async, read).get();
    }
};
