#include "imaging/SpareMapMemory.h"

#include "platform/capture/FrameMemory.h"

#include <algorithm>

namespace {
constexpr std::size_t keptPairs = 2;

bool heldHereAlone(const cv::Mat &m)
{
    // Read as the holders change it: one that let go last wrote its last before.
    return m.u && CV_XADD(&m.u->refcount, 0) == 1;
}

void fresh(cv::Mat &m, cv::Size size, int type)
{
    m.create(size, type);
    FrameMemory::adviseHugePages(m.data, m.total() * m.elemSize());
}
} // namespace

SpareMapMemory &SpareMapMemory::ofMaps()
{
    static SpareMapMemory memory;
    return memory;
}

void SpareMapMemory::take(cv::Size size, int type1, int type2, cv::Mat &first, cv::Mat &second)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Maps of another frame size or form are not taken again soon.
    const auto other = [&](const std::pair<cv::Mat, cv::Mat> &p) {
        return p.first.size() != size || p.first.type() != type1 || p.second.type() != type2;
    };
    m_pairs.erase(std::remove_if(m_pairs.begin(), m_pairs.end(), other), m_pairs.end());
    const auto free = std::find_if(m_pairs.begin(), m_pairs.end(), [](const std::pair<cv::Mat, cv::Mat> &p) {
        return heldHereAlone(p.first) && heldHereAlone(p.second);
    });
    cv::Mat one, two;
    if (free != m_pairs.end()) {
        one = free->first;
        two = free->second;
        m_pairs.erase(free);
    } else {
        fresh(one, size, type1);
        fresh(two, size, type2);
    }
    m_pairs.emplace_back(one, two);
    if (m_pairs.size() > keptPairs)
        m_pairs.erase(m_pairs.begin());
    first = one;
    second = two;
}

bool SpareMapMemory::heldAlone(const cv::Mat &m, int holders)
{
    if (!m.u)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Under the lock the pool neither takes nor hands out a hold.
    const bool kept = std::any_of(m_pairs.begin(), m_pairs.end(), [&m](const std::pair<cv::Mat, cv::Mat> &p) {
        return p.first.u == m.u || p.second.u == m.u;
    });
    return CV_XADD(&m.u->refcount, 0) == holders + (kept ? 1 : 0);
}
