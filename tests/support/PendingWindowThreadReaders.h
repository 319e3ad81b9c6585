#pragma once

#include "formats/DecodeThread.h"

// Readers known to decode a user's picture on the window's thread while
// their move off it is under way: a test that drives one tolerates it for
// as long as an object of this lives; every other decode there still fails.
// Remove an entry, and the uses of this where none is left, once its
// reader moved.
class PendingWindowThreadReaders
{
public:
    PendingWindowThreadReaders();
    ~PendingWindowThreadReaders();
    PendingWindowThreadReaders(const PendingWindowThreadReaders &) = delete;
    PendingWindowThreadReaders &operator=(const PendingWindowThreadReaders &) = delete;

private:
    DecodeThread::Handler m_previous;
};
