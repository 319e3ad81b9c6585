#pragma once

#include <opencv2/core.hpp>

#include <mutex>
#include <utility>
#include <vector>

// Memory for the pairs of remap tables the live correction takes in turn:
// the pair before the last is written into again once nobody else holds
// it. Fresh memory for the maps of a 4K frame is 50 MB: thousands of page
// faults, tens of milliseconds of the kernel's time, which a busy machine
// stretches to hundreds; and blocks this large made on a worker thread go
// back to the system as soon as they are let go. The live correction lets
// its maps go only once the next are in use, so the pair before the last
// is the one free: two pairs are kept, one of them in use.
class SpareMapMemory
{
public:
    // The maps as made or read. Copies made of them while they are in use
    // take memory of their own pool: here they would keep both pairs held.
    static SpareMapMemory &ofMaps();

    // A pair of that size and those types for the caller alone to fill:
    // memory nobody else holds, or fresh memory asked for in huge pages.
    // It is kept for a later pair; maps still held anywhere, wholly or in
    // part, are never handed out.
    void take(cv::Size size, int type1, int type2, cv::Mat &first, cv::Mat &second);
    // Whether m's memory is held by `holders` headers of the caller's and,
    // besides them, at most by this pool: the caller may then write into it.
    bool heldAlone(const cv::Mat &m, int holders);

private:
    std::mutex m_mutex;
    std::vector<std::pair<cv::Mat, cv::Mat>> m_pairs; // oldest first
};
