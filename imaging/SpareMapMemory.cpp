#include "imaging/SpareMapMemory.h"

#include "platform/capture/FrameMemory.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace {
struct Spare
{
    static constexpr std::size_t kept = 2;
    std::mutex mutex;
    std::vector<std::pair<cv::Mat, cv::Mat>> pairs; // oldest first
};

Spare &spare()
{
    static Spare s;
    return s;
}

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

void SpareMapMemory::take(cv::Size size, int type1, int type2, cv::Mat &first, cv::Mat &second)
{
    Spare &s = spare();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto &pairs = s.pairs;
    // Maps of another frame size or form are not taken again soon.
    const auto other = [&](const std::pair<cv::Mat, cv::Mat> &p) {
        return p.first.size() != size || p.first.type() != type1 || p.second.type() != type2;
    };
    pairs.erase(std::remove_if(pairs.begin(), pairs.end(), other), pairs.end());
    const auto free = std::find_if(pairs.begin(), pairs.end(), [](const std::pair<cv::Mat, cv::Mat> &p) {
        return heldHereAlone(p.first) && heldHereAlone(p.second);
    });
    cv::Mat one, two;
    if (free != pairs.end()) {
        one = free->first;
        two = free->second;
        pairs.erase(free);
    } else {
        fresh(one, size, type1);
        fresh(two, size, type2);
    }
    pairs.emplace_back(one, two);
    if (pairs.size() > Spare::kept)
        pairs.erase(pairs.begin());
    first = one;
    second = two;
}
