#pragma once

#include <opencv2/core.hpp>

#include <cstddef>
#include <mutex>
#include <vector>

// Memory for the copies of camera frames kept beside live frames made
// smaller (LiveFullFrame): a copy is written into memory again once nobody
// holds it any more. A fresh 4K frame is 25 MB, some six thousand page
// faults, on every frame otherwise.
class SpareFrameMemory
{
public:
    // A block of that many bytes for the caller alone to fill: memory no
    // one else holds, or fresh memory asked for in huge pages. It is kept
    // for a later frame; a block still held anywhere is never handed out.
    cv::Mat take(std::size_t bytes);

private:
    std::mutex m_mutex;
    std::vector<cv::Mat> m_blocks; // oldest first
};
