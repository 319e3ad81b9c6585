/*
 * Captures sound from an input device and emits what arrives through samples(). start() opens the
 * input and ties its stream to readMore(); an input that stops with an error ends in failed().
 * Bytes still unread when stop() runs are dropped, so flush() has to come before it.
 */
#include "library/DeviceAudioSource.h"

#include "library/LibraryLog.h"

#include <QAudioInput>
#include <QDebug>

DeviceAudioSource::DeviceAudioSource(const QAudioDeviceInfo &device, const QAudioFormat &wanted)
    : m_device(device)
    , m_format(wanted)
{
    if (!m_device.isFormatSupported(wanted)) {
        qCWarning(lcLibrary) << "Default format not supported - trying to use nearest";
        m_format = m_device.nearestFormat(wanted);
    }
}

DeviceAudioSource::~DeviceAudioSource()
{
    stop();
}

bool DeviceAudioSource::start()
{
    stop();
    m_input = new QAudioInput(m_device, m_format, this);
    connect(m_input, &QAudioInput::stateChanged, this, &DeviceAudioSource::stateChanged);
    m_stream = m_input->start();
    if (!m_stream || m_input->error() != QAudio::NoError) {
        m_error = tr("The audio input \"%1\" could not be started.").arg(m_device.deviceName());
        stop();
        return false;
    }
    connect(m_stream, &QIODevice::readyRead, this, &DeviceAudioSource::readMore);
    return true;
}

void DeviceAudioSource::stop()
{
    if (!m_input)
        return;
    // The members go null before the input is stopped, so a readMore() or stateChanged() reached
    // from here on returns at once.
    QAudioInput *input = m_input;
    m_input = nullptr;
    m_stream = nullptr;
    input->disconnect(this);
    input->stop();
    delete input;
}

void DeviceAudioSource::flush()
{
    // Qt hands the sound over on a timer of its own (a 50 ms period for
    // PulseAudio); what came in since the last one is still in the input.
    readMore();
}

void DeviceAudioSource::readMore()
{
    if (!m_stream)
        return;
    const QByteArray data = m_stream->readAll();
    if (!data.isEmpty())
        emit samples(data);
}

void DeviceAudioSource::stateChanged(QAudio::State state)
{
    qCDebug(lcLibrary) << "state =" << state;
    // Only a stop that carries an error counts as a failure; going idle or active passes.
    if (!m_input || state != QAudio::StoppedState || m_input->error() == QAudio::NoError)
        return;
    // Hands over the last bytes before failed() is emitted, while the stream still exists.
    readMore();
    m_error = tr("The audio input \"%1\" stopped delivering sound.").arg(m_device.deviceName());
    stop();
    emit failed(m_error);
}
