/*
 * Counts library starts atomically; the library is initialised while any remain unmatched.
 */
#include "platform/sdk/SdkLibrary.h"

#include "platform/sdk/SimulatedSdkGrabber.h"

#include <atomic>

namespace {
std::atomic<int> starts{0};
}

bool SdkLibrary::initLibrary()
{
    ++starts;
    return true;
}

void SdkLibrary::exitLibrary()
{
    int n = starts.load();
    // A failed exchange reloads n; an end at zero changes nothing.
    while (n > 0 && !starts.compare_exchange_weak(n, n - 1)) {
    }
}

bool SdkLibrary::isInitialized()
{
    return starts.load() > 0;
}

std::unique_ptr<SdkGrabber> SdkLibrary::createGrabber()
{
    return std::make_unique<SimulatedSdkGrabber>();
}
