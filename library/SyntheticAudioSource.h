#pragma once

#include "library/AudioSource.h"

#include <QElapsedTimer>
#include <QTimer>

// Samples made up in real time (silence, or a 440 Hz tone) for tests, which
// also push exact amounts and make it fail.
class SyntheticAudioSource : public AudioSource
{
    Q_OBJECT

public:
    enum Sound { Silence, Tone };

    SyntheticAudioSource(const QAudioFormat &format, Sound sound);

    QAudioFormat format() const override { return m_format; }
    bool start() override;
    void stop() override;

    // Delivers this many milliseconds of sound at once.
    void push(int milliseconds);
    // Stops as a device that went away does.
    void fail(const QString &reason);
    // When false, start() does nothing but the tests' pushes arrive.
    void setRealTime(bool on) { m_realTime = on; }
    bool isRunning() const { return m_running; }

private:
    void tick();
    QByteArray make(qint64 frames);

    QAudioFormat m_format;
    Sound m_sound;
    bool m_realTime = true;
    bool m_running = false;
    qint64 m_frames = 0; // sent since start
    QTimer m_timer;
    QElapsedTimer m_clock;
};
