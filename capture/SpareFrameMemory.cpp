#include "capture/SpareFrameMemory.h"

#include "platform/capture/FrameMemory.h"

#include <algorithm>

namespace {
// The copy being made, the one the view shows and one taken for a picture:
// more are let go when they are let go.
constexpr std::size_t keptBlocks = 3;

bool heldHereAlone(const cv::Mat &m)
{
    // Read as the holders change it: one that let go last read its last before.
    return m.u && CV_XADD(&m.u->refcount, 0) == 1;
}
} // namespace

cv::Mat SpareFrameMemory::take(std::size_t bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_blocks.erase(std::remove_if(m_blocks.begin(), m_blocks.end(),
                                  [bytes](const cv::Mat &m) { return m.total() != bytes; }),
                   m_blocks.end());
    const auto free = std::find_if(m_blocks.begin(), m_blocks.end(), heldHereAlone);
    cv::Mat block;
    if (free != m_blocks.end()) {
        block = *free;
        m_blocks.erase(free);
    } else {
        block.create(1, int(bytes), CV_8UC1);
        FrameMemory::adviseHugePages(block.data, bytes);
    }
    m_blocks.push_back(block);
    if (m_blocks.size() > keptBlocks)
        m_blocks.erase(m_blocks.begin());
    return block;
}
