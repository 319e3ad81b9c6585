/*
 * Trims a block to the 2 MiB pages wholly inside it and passes those to madvise; does nothing
 * elsewhere.
 */
#include "platform/capture/FrameMemory.h"

#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#endif

void FrameMemory::adviseHugePages(void *data, std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t hugePage = std::uintptr_t(2) << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    // Start rounds up, end down: 4 MiB at address 3 MiB leaves 4 to 6 MiB.
    const std::uintptr_t first = (start + hugePage - 1) & ~(hugePage - 1);
    const std::uintptr_t end = (start + bytes) & ~(hugePage - 1);
    if (!data || end <= first)
        return;
    // Only advice: memory without huge pages works the same, only slower.
    madvise(reinterpret_cast<void *>(first), end - first, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}
