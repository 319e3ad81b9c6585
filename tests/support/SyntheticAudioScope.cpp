#include "SyntheticAudioScope.h"

#include "library/AudioSource.h"
#include "library/SyntheticAudioSource.h"

SyntheticAudioScope::SyntheticAudioScope()
{
    AudioSource::setFactory([](const QAudioFormat &format) {
        auto source = std::make_unique<SyntheticAudioSource>(format, SyntheticAudioSource::Tone);
        source->setRealTime(false);
        return std::unique_ptr<AudioSource>(std::move(source));
    });
}

SyntheticAudioScope::~SyntheticAudioScope()
{
    AudioSource::setFactory(nullptr);
}
