#pragma once

#include <opencv2/core.hpp>

// Memory for the pairs of remap tables the live correction takes in turn,
// made or read: the pair before the last is written into again once nobody
// else holds it. Fresh memory for the maps of a 4K frame is 50 MB: thousands
// of page faults, tens of milliseconds of the kernel's time, which a busy
// machine stretches to hundreds; and blocks this large made on a worker
// thread go back to the system as soon as they are let go. The live
// correction lets its maps go only once the next are in use, so the pair
// before the last is the one free: two pairs are kept, one of them in use.
class SpareMapMemory
{
public:
    // A pair of that size and those types for the caller alone to fill:
    // memory nobody else holds, or fresh memory asked for in huge pages.
    // It is kept for a later pair; maps still held anywhere, wholly or in
    // part, are never handed out.
    static void take(cv::Size size, int type1, int type2, cv::Mat &first, cv::Mat &second);
};
