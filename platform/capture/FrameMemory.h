#pragma once

#include <cstddef>
#include <new>

// Memory for whole frames. Fresh memory costs a page fault per 4 KiB on
// its first touch, six thousand for one 4K frame, which at start-up is most
// of the wait for the first picture; frame-sized blocks are therefore asked
// for in huge pages where the system gives them on request (transparent
// huge pages in "madvise" mode). Elsewhere nothing changes.
class FrameMemory
{
public:
    // Before the first touch of [data, data + bytes): the whole 2 MiB
    // stretches inside it are asked for as huge pages. Small blocks and
    // systems without the advice are left alone.
    static void adviseHugePages(void *data, std::size_t bytes);

    // For std::vector: what it allocates is advised before the vector
    // touches it.
    template <typename T>
    struct Allocator
    {
        using value_type = T;
        Allocator() = default;
        template <typename U>
        Allocator(const Allocator<U> &) noexcept
        {
        }
        T *allocate(std::size_t n)
        {
            T *p = static_cast<T *>(::operator new(n * sizeof(T)));
            adviseHugePages(p, n * sizeof(T));
            return p;
        }
        void deallocate(T *p, std::size_t) noexcept { ::operator delete(p); }
        template <typename U>
        bool operator==(const Allocator<U> &) const noexcept
        {
            return true;
        }
        template <typename U>
        bool operator!=(const Allocator<U> &) const noexcept
        {
            return false;
        }
    };
};
