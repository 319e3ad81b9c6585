#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

// Where an audio note's samples come from: the default input device, or in
// tests a synthetic source.
class AudioSource : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<std::unique_ptr<AudioSource>(const QAudioFormat &)>;

    // The 44,100 Hz, mono, signed 16-bit little-endian PCM a note is made of.
    static QAudioFormat noteFormat();

    // The source for a new recorder: the injected factory's, else the
    // default input device's, else missing().
    static std::unique_ptr<AudioSource> create();
    // The source of a computer without an audio input: it never starts, and
    // its reason says there is no input, so that no note of silence is kept.
    static std::unique_ptr<AudioSource> missing(const QAudioFormat &format);
    // nullptr restores the default.
    static void setFactory(Factory factory);

    // The format the samples arrive in (the device may offer only a nearest one).
    virtual QAudioFormat format() const = 0;
    virtual bool start() = 0;
    virtual void stop() = 0;
    // Hands over at once what the input still holds back: a device delivers
    // its sound a period at a time, and what it holds when stopped is lost.
    virtual void flush() {}
    // Why the last start failed or the source stopped.
    QString errorString() const { return m_error; }

signals:
    void samples(const QByteArray &data);
    // The source stopped on its own (a device that went away).
    void failed(const QString &reason);

protected:
    QString m_error;
};
