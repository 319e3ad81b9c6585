// The jobs check's own fixture: threads started through BackgroundJobs go
// unnamed; of the jobs without a stop, the one the list leaves out is named.
#include "platform/BackgroundJobs.h"

void startsThroughTheJobs()
{
    BackgroundJobs::Stop stop;
    BackgroundJobs::run("stoppable", stop, [stop] { return stop.requested(); }).waitForFinished();
    BackgroundJobs::withoutStop("listed", [] {});
    BackgroundJobs::withoutStop(
        "unlisted", [] {});
    BackgroundJobs::threadWithoutStop("listed too", [] {}).join();
}
