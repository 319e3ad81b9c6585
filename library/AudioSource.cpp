/*
 * Chooses the object that delivers an audio note's samples. create() asks an injected factory
 * first, then takes the default input device, and otherwise falls back to a source whose start()
 * fails with a readable reason, so a recorder without a microphone still has an object to
 * question.
 */
#include "library/AudioSource.h"

#include "library/DeviceAudioSource.h"

#include <QAudioDeviceInfo>

namespace {
AudioSource::Factory &injectedFactory()
{
    static AudioSource::Factory factory;
    return factory;
}

class MissingAudioSource : public AudioSource
{
public:
    explicit MissingAudioSource(const QAudioFormat &format)
        : m_format(format)
    {
        // Set here rather than in start(), so errorString() gives the reason from the beginning.
        m_error = AudioSource::tr("This computer has no audio input. Connect a microphone and record the note again.");
    }

    QAudioFormat format() const override { return m_format; }
    bool start() override { return false; }
    void stop() override {}

private:
    QAudioFormat m_format;
};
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
    // An empty std::function tests false, which is how setFactory(nullptr) leads back to the input
    // device.
    if (injectedFactory())
        return injectedFactory()(wanted);
    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultInputDevice();
    if (!device.isNull())
        return std::make_unique<DeviceAudioSource>(device, wanted);
    return missing(wanted);
}

std::unique_ptr<AudioSource> AudioSource::missing(const QAudioFormat &format)
{
    return std::make_unique<MissingAudioSource>(format);
}
