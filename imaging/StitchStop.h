#pragma once

#include <opencv2/core.hpp>
#include <opencv2/stitching.hpp>

#include <atomic>
#include <functional>

// OpenCV's stitcher has no stop of its own: this puts one into every stage
// it drives (finding features, matching, estimating and adjusting the
// cameras, warping, exposure, seams, blending), as wrappers around the
// stitcher's own parts, each asking the stop before a piece of its work.
// Set, the next check on the stitching thread throws Stopped, which ends the
// stitch there with everything it made freed; the matching, which runs on
// OpenCV's workers, gives up its pairs instead, and the stitch ends at the
// check after it. No piece between two checks takes long at the sizes the
// stitch is given, so a stop is felt within a fraction of a second.
class StitchStop
{
public:
    enum class Stage { Features, Matching, Estimation, Adjustment, Warping, Exposure, Seams, Blending };
    // Told at every check, on the thread that checks, before the stop is
    // read: a test holds a stitch at a stage there, or sets the stop.
    using Checkpoint = std::function<void(Stage)>;
    // What the check throws on the stitching thread.
    struct Stopped
    {
    };

    StitchStop(const std::atomic<bool> *stop, Checkpoint checkpoint = {});

    // Wraps the stitcher's parts as they are set now: set its own parts first.
    void install(cv::Stitcher &stitcher) const;
    bool stopped() const;

    // The check itself: throws Stopped once the stop is set.
    void check(Stage stage) const;
    // For a stage on OpenCV's workers, where nothing may be thrown: false
    // once the stop is set.
    bool goOn(Stage stage) const;

private:
    const std::atomic<bool> *m_stop;
    Checkpoint m_checkpoint;
};
