#pragma once

// While it lives, every new audio recorder takes its samples from a tone
// source that delivers only what the test pushes.
class SyntheticAudioScope
{
public:
    SyntheticAudioScope();
    ~SyntheticAudioScope();
    SyntheticAudioScope(const SyntheticAudioScope &) = delete;
    SyntheticAudioScope &operator=(const SyntheticAudioScope &) = delete;
};
