#pragma once

// While it lives, every new audio recorder takes its samples from a tone
// source that delivers only what the test pushes.
class SyntheticAudioScope
{
public:
    enum class Stopping {
        Quietly,
        // As a device's input does: Qt's PulseAudio input runs the event
        // loop while it is deleted.
        RunningEvents,
    };
    explicit SyntheticAudioScope(Stopping stopping = Stopping::Quietly);
    ~SyntheticAudioScope();
    SyntheticAudioScope(const SyntheticAudioScope &) = delete;
    SyntheticAudioScope &operator=(const SyntheticAudioScope &) = delete;
};
