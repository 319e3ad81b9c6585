#include "library/AudioInput.h"

#include <QDateTime>

AudioInput::AudioInput(const QString &folder, QWidget *parent)
    : QWidget(parent)
    , m_folder(folder + QLatin1Char('/'))
{
}

void AudioInput::startRecording()
{
    m_recording = true;
}

void AudioInput::stopRecording()
{
    if (!m_recording)
        return;
    m_recording = false;
    const QString name = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
    emit recordingDone(name, QByteArray());
}
