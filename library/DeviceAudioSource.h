/*
 * Declares an audio source that owns its Qt input between start() and stop() and can be started
 * again afterwards.
 */
#pragma once

#include "library/AudioSource.h"

#include <QAudio>
#include <QAudioDeviceInfo>

class QAudioInput;
class QIODevice;

// The samples of an input device through Qt Multimedia, pushed as they come.
class DeviceAudioSource : public AudioSource
{
    Q_OBJECT

public:
    DeviceAudioSource(const QAudioDeviceInfo &device, const QAudioFormat &wanted);
    ~DeviceAudioSource() override;

    // May differ from the wanted format, as the constructor falls back to the device's nearest.
    QAudioFormat format() const override { return m_format; }
    bool start() override;
    void stop() override;
    void flush() override;

private:
    void readMore();
    void stateChanged(QAudio::State state);

    QAudioDeviceInfo m_device;
    QAudioFormat m_format;
    QAudioInput *m_input = nullptr;
    // Belongs to m_input and goes with it.
    QIODevice *m_stream = nullptr;
};
