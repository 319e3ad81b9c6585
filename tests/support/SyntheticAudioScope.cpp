/*
 * Installs a factory that builds tone sources for AudioSource, and clears it when the scope ends.
 */
#include "SyntheticAudioScope.h"

#include "library/AudioSource.h"
#include "library/SyntheticAudioSource.h"

#include <QCoreApplication>

namespace {

class EventsOnStop : public SyntheticAudioSource
{
public:
    using SyntheticAudioSource::SyntheticAudioSource;
    void stop() override
    {
        // The source has stopped before events run, but the caller has not got control back, so
        // queued calls can re-enter its code here.
        SyntheticAudioSource::stop();
        QCoreApplication::processEvents();
    }
};

} // namespace

SyntheticAudioScope::SyntheticAudioScope(Stopping stopping)
{
    // Captured by value, because the factory is used after this constructor has returned.
    AudioSource::setFactory([stopping](const QAudioFormat &format) {
        auto source = stopping == Stopping::RunningEvents
                          ? std::make_unique<EventsOnStop>(format, SyntheticAudioSource::Tone)
                          : std::make_unique<SyntheticAudioSource>(format, SyntheticAudioSource::Tone);
        source->setRealTime(false);
        return std::unique_ptr<AudioSource>(std::move(source));
    });
}

SyntheticAudioScope::~SyntheticAudioScope()
{
    AudioSource::setFactory(nullptr);
}
