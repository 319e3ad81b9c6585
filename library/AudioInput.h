#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

// The recorder of one audio note for a picture folder.
// stand-in: nothing is recorded yet; a stop reports a note without sound,
// as the recorder does when its WAV file cannot be made.
class AudioInput : public QWidget
{
    Q_OBJECT

public:
    explicit AudioInput(const QString &folder, QWidget *parent = nullptr);

    QString folder() const { return m_folder; }
    bool isRecording() const { return m_recording; }

signals:
    // name: the note's file name (no folder); wav: the whole WAV file.
    void recordingDone(QString name, QByteArray wav);

public slots:
    void startRecording();
    void stopRecording();

private:
    QString m_folder;
    bool m_recording = false;
};
