#include "library/AudioSource.h"

#include "library/DeviceAudioSource.h"
#include "library/SyntheticAudioSource.h"

#include <QAudioDeviceInfo>

namespace {
AudioSource::Factory &injectedFactory()
{
    static AudioSource::Factory factory;
    return factory;
}
} // namespace

QAudioFormat AudioSource::noteFormat()
{
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(1);
    format.setSampleSize(16);
    format.setSampleType(QAudioFormat::SignedInt);
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setCodec(QStringLiteral("audio/pcm"));
    return format;
}

void AudioSource::setFactory(Factory factory)
{
    injectedFactory() = std::move(factory);
}

std::unique_ptr<AudioSource> AudioSource::create()
{
    const QAudioFormat wanted = noteFormat();
    if (injectedFactory())
        return injectedFactory()(wanted);
    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultInputDevice();
    if (!device.isNull())
        return std::make_unique<DeviceAudioSource>(device, wanted);
    return std::make_unique<SyntheticAudioSource>(wanted, SyntheticAudioSource::Silence);
}
