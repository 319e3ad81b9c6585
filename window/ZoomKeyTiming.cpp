/*
 * Classifies a key hold from its two timestamps, and supplies the time from one replaceable clock
 * shared by the whole process.
 */
#include "window/ZoomKeyTiming.h"

#include <QDateTime>
#include <limits>

namespace {

ZoomKeyTiming::Clock &installedClock()
{
    // Built on first use, so callers running during static initialisation also find it ready.
    static ZoomKeyTiming::Clock clock;
    return clock;
}

} // namespace

qint64 ZoomKeyTiming::now()
{
    const Clock &clock = installedClock();
    return clock ? clock() : QDateTime::currentMSecsSinceEpoch();
}

void ZoomKeyTiming::setClock(Clock clock)
{
    installedClock() = std::move(clock);
}

bool ZoomKeyTiming::isFast(qint64 pressMs, qint64 releaseMs)
{
    const qint64 held = releaseMs - pressMs;
    // Press 1000, release 900 gives -100, which the limit check alone would call a tap.
    if (held < 0 || held > qint64(std::numeric_limits<quint32>::max()))
        return true;
    return held > tapLimitMs;
}
