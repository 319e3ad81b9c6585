#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <memory>

class AudioInfo;
class AudioSource;

// The recorder of one audio note for a picture folder: samples from the
// default input (or a test's synthetic source) are kept in memory while recording,
// and a stop delivers the whole note as a WAV file. A level bar shows the
// input while the recorder lives.
class AudioInput : public QWidget
{
    Q_OBJECT

public:
    static constexpr int defaultTimeLimitMs = 180000;

    explicit AudioInput(const QString &folder, QWidget *parent = nullptr);
    ~AudioInput() override;

    QString folder() const { return m_folder; }
    bool isRecording() const { return m_recording; }
    double level() const { return m_level; }
    AudioSource *source() const { return m_source.get(); }
    // The longest note; the recording stops by itself when it is reached.
    void setTimeLimit(int milliseconds);

    // "A" + ddMMyyyy + "_" + hhmmss + ".wav".
    static QString noteName(const QDateTime &end);

signals:
    // name: the note's file name (no folder); wav: the whole WAV file.
    void recordingDone(QString name, QByteArray wav);
    // The note could not be recorded, or the input went away during it.
    void recordingFailed(QString reason);

public slots:
    void startRecording();
    void stopRecording();
    void refreshDisplay();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void received(const QByteArray &data);
    void sourceFailed(const QString &reason);
    qint64 limitBytes() const;

    QString m_folder;
    std::unique_ptr<AudioSource> m_source;
    AudioInfo *m_meter = nullptr;
    bool m_sourceStarted = false;
    bool m_recording = false;
    bool m_flushing = false;
    QByteArray m_raw;
    double m_level = 0.0;
    int m_timeLimitMs = defaultTimeLimitMs;
    QTimer m_limitTimer;
};
