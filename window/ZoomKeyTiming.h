#pragma once

#include <QtGlobal>
#include <functional>

// The Q and W keys zoom the camera head by one step when they are released:
// a normal step after a short tap, a fast step after a longer hold.
class ZoomKeyTiming
{
public:
    using Clock = std::function<qint64()>;

    // A hold of exactly this long is still a tap.
    static constexpr qint64 tapLimitMs = 600;

    // Milliseconds since the epoch, from the installed clock.
    static qint64 now();
    // Tests install their own clock; an empty one restores the system clock.
    static void setClock(Clock clock);

    // Longer than the tap limit is fast; so is a difference that does not fit
    // into 32 bits (a release before its press, or one without any press).
    static bool isFast(qint64 pressMs, qint64 releaseMs);
};
