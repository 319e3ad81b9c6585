/*
 * Makes sample blocks from a format and a frame counter, with no device behind them. In real time
 * a timer drives tick(), which compares a clock with the frames already sent and emits the
 * difference; push() emits a chosen amount through the same make(), so both advance one counter.
 */
#include "library/SyntheticAudioSource.h"

#include <QtEndian>
#include <cmath>

SyntheticAudioSource::SyntheticAudioSource(const QAudioFormat &format, Sound sound)
    : m_format(format)
    , m_sound(sound)
{
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &SyntheticAudioSource::tick);
}

bool SyntheticAudioSource::start()
{
    m_running = true;
    m_frames = 0;
    if (m_realTime) {
        m_clock.start();
        m_timer.start();
    }
    return true;
}

void SyntheticAudioSource::stop()
{
    m_running = false;
    m_timer.stop();
}

void SyntheticAudioSource::push(int milliseconds)
{
    if (!m_running)
        return;
    emit samples(make(qint64(m_format.sampleRate()) * milliseconds / 1000));
}

void SyntheticAudioSource::fail(const QString &reason)
{
    stop();
    m_error = reason;
    emit failed(reason);
}

void SyntheticAudioSource::tick()
{
    // Reckoned from the clock, not the tick count, so a late timer loses nothing: at 48000 Hz,
    // 1000 ms elapsed with 47040 frames sent leaves 960 to send.
    const qint64 due = m_clock.elapsed() * m_format.sampleRate() / 1000;
    if (due > m_frames)
        emit samples(make(due - m_frames));
}

QByteArray SyntheticAudioSource::make(qint64 frames)
{
    const int channels = qMax(1, m_format.channelCount());
    QByteArray data(int(frames * channels * 2), '\0');
    if (m_sound == Tone) {
        auto *out = reinterpret_cast<uchar *>(data.data());
        for (qint64 i = 0; i < frames; ++i) {
            // Time runs on from the frames already sent, so the tone's phase continues across
            // blocks.
            const double t = double(m_frames + i) / m_format.sampleRate();
            const auto value = qint16(std::lround(8000.0 * std::sin(2.0 * M_PI * 440.0 * t)));
            for (int c = 0; c < channels; ++c, out += 2)
                qToLittleEndian(value, out);
        }
    }
    m_frames += frames;
    return data;
}
