#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QPointer>
#include <QString>

class QAudioOutput;
class QBuffer;

// The camera shutter sound of a written picture, played from its samples
// through an audio output of its own: a sound effect's sample cache waits,
// as the application ends, for a load still under way, and could hold the
// end for good. Tests and machines without an audio device use the silent
// one.
class ShutterSound
{
public:
    virtual ~ShutterSound();

    // Plays without waiting for the sound to end.
    virtual void play();

    // The program's sound; setInstance(nullptr) restores the real one.
    static ShutterSound *instance();
    static void setInstance(ShutterSound *sound);
    // Stops the real sound and lets its output go, before the application
    // ends: nothing of the sound is left for the end to wait on.
    static void release();

    static const QString soundPath;

    // The samples of a PCM WAV file and their format; false for any other file.
    static bool readWav(const QByteArray &wav, QAudioFormat *format, QByteArray *samples);

private:
    void stop();

    QPointer<QAudioOutput> m_output;
    QPointer<QBuffer> m_buffer;
    bool m_loaded = false;
    QAudioFormat m_format;
    QByteArray m_samples;
};
