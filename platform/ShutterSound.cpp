/*
 * Plays one short sound from samples held in memory. The first play() reads and decodes the file
 * through readWav(); later ones reuse those samples with a fresh buffer and output. Both objects
 * are dropped by stop() or, once the sound has run out, by the event loop, and the guarded
 * pointers then turn null. Callers reach the sound through instance(), which prefers a replacement
 * set by setInstance().
 */
#include "platform/ShutterSound.h"

#include <QAudioDeviceInfo>
#include <QAudioOutput>
#include <QBuffer>
#include <QFile>
#include <QtEndian>

const QString ShutterSound::soundPath = QStringLiteral(":/Tavrix/sounds/shutter_photo.wav");

namespace {
ShutterSound *installed = nullptr;

// Never destroyed: its output, if any, is let go by release() while the
// application is still there.
ShutterSound &real()
{
    static auto *sound = new ShutterSound;
    return *sound;
}
} // namespace

ShutterSound::~ShutterSound()
{
    stop();
}

bool ShutterSound::readWav(const QByteArray &wav, QAudioFormat *format, QByteArray *samples)
{
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return false;
    const auto *bytes = reinterpret_cast<const uchar *>(wav.constData());
    bool haveFormat = false;
    // Walks chunk by chunk: 4 bytes of name, 4 of size, then the body. A chunk at 12 with size 16
    // has its body at 20, and the next one starts at 36. Chunks of other names are skipped.
    for (qint64 at = 12; at + 8 <= wav.size();) {
        const QByteArray id = wav.mid(int(at), 4);
        const qint64 size = qFromLittleEndian<quint32>(bytes + at + 4);
        const qint64 body = at + 8;
        if (size > wav.size() - body)
            return false;
        if (id == "fmt ") {
            if (size < 16 || qFromLittleEndian<quint16>(bytes + body) != 1)
                return false;
            const int channels = qFromLittleEndian<quint16>(bytes + body + 2);
            const int rate = int(qFromLittleEndian<quint32>(bytes + body + 4));
            const int bits = qFromLittleEndian<quint16>(bytes + body + 14);
            if (channels < 1 || rate < 1 || (bits != 8 && bits != 16))
                return false;
            format->setCodec(QStringLiteral("audio/pcm"));
            format->setChannelCount(channels);
            format->setSampleRate(rate);
            format->setSampleSize(bits);
            format->setByteOrder(QAudioFormat::LittleEndian);
            // WAV keeps 8-bit samples unsigned and 16-bit ones signed.
            format->setSampleType(bits == 8 ? QAudioFormat::UnSignedInt : QAudioFormat::SignedInt);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return false;
            *samples = wav.mid(int(body), int(size));
            return !samples->isEmpty();
        }
        // Chunks are padded to an even size.
        at = body + size + (size & 1);
    }
    return false;
}

void ShutterSound::play()
{
    if (!m_loaded) {
        // Set before the attempt, so a failed load is not repeated: the samples stay empty and
        // play() returns early from then on.
        m_loaded = true;
        QFile file(soundPath);
        if (!file.open(QIODevice::ReadOnly) || !readWav(file.readAll(), &m_format, &m_samples)
            || !QAudioDeviceInfo::defaultOutputDevice().isFormatSupported(m_format))
            m_samples.clear();
    }
    if (m_samples.isEmpty())
        return;
    // A sound still playing starts again from its beginning.
    stop();
    // The buffer reads m_samples in place, without a copy, so the array must not change while it
    // plays.
    m_buffer = new QBuffer(&m_samples);
    m_buffer->open(QIODevice::ReadOnly);
    m_output = new QAudioOutput(m_format);
    QObject::connect(m_output, &QAudioOutput::stateChanged, m_output, [this](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState) {
            // Let go once played, from the event loop: not inside the output's own call.
            if (m_output)
                m_output->deleteLater();
            if (m_buffer)
                m_buffer->deleteLater();
        }
    });
    m_output->start(m_buffer);
}

void ShutterSound::stop()
{
    if (m_output) {
        // Cut off first, or stopping would run the state handler, which schedules the deletion of
        // the very objects deleted here.
        m_output->disconnect();
        m_output->stop();
        delete m_output;
    }
    delete m_buffer;
}

ShutterSound *ShutterSound::instance()
{
    return installed ? installed : &real();
}

// Takes no ownership: the caller keeps the object alive until another is set.
void ShutterSound::setInstance(ShutterSound *sound)
{
    installed = sound;
}

void ShutterSound::release()
{
    // Not instance(): a replacement is left alone.
    real().stop();
}
