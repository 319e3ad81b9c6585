#pragma once

#include <QAudioFormat>
#include <QIODevice>

// The input level of a recording: the peak of every block written to it,
// relative to the format's largest amplitude.
class AudioInfo : public QIODevice
{
    Q_OBJECT

public:
    AudioInfo(const QAudioFormat &format, QObject *parent);

    void start() { open(QIODevice::WriteOnly); }
    void stop() { close(); }
    double level() const { return m_level; }

signals:
    void update();

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    QAudioFormat m_format;
    quint32 m_maxAmplitude = 0;
    double m_level = 0.0;
};
