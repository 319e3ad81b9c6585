#pragma once

#include "library/AudioSource.h"

// While it lives, every new audio recorder takes its samples from a source
// that hands sound over as a device's input does: in whole periods, holding
// the rest until it is asked for it; a stop drops what it holds.
class PeriodAudioScope
{
public:
    enum class Delivery {
        InPeriods,
        // The input starts and never delivers anything, not even when asked.
        Nothing,
    };
    explicit PeriodAudioScope(Delivery delivery, int periodMs = 1000);
    ~PeriodAudioScope();
    PeriodAudioScope(const PeriodAudioScope &) = delete;
    PeriodAudioScope &operator=(const PeriodAudioScope &) = delete;

    // Sound reaching the input of a recorder's source made by this scope;
    // false when the source is not one.
    static bool push(AudioSource *source, int milliseconds);
};
