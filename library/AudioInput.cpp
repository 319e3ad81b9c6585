/*
 * Listens to an audio source from construction on and passes each block to the meter, whose signal
 * repaints the level bar. Only while recording are blocks also collected in m_raw. The timer, a
 * full buffer, a caller's stop and a source failing after some sound all lead to stopRecording(),
 * which wraps the samples as WAV and emits the note.
 */
#include "library/AudioInput.h"

#include "library/AudioInfo.h"
#include "library/AudioSource.h"
#include "library/LibraryLog.h"
#include "library/WavFile.h"

#include <QDebug>
#include <QPainter>

AudioInput::AudioInput(const QString &folder, QWidget *parent)
    : QWidget(parent)
    , m_folder(folder + QLatin1Char('/'))
    , m_source(AudioSource::create())
{
    m_meter = new AudioInfo(m_source->format(), this);
    connect(m_meter, &AudioInfo::update, this, &AudioInput::refreshDisplay);
    m_meter->start();
    // Connected before start(), so a block or failure reported during the start is not missed.
    connect(m_source.get(), &AudioSource::samples, this, &AudioInput::received);
    connect(m_source.get(), &AudioSource::failed, this, &AudioInput::sourceFailed);
    // The level shows before the recording starts.
    m_sourceStarted = m_source->start();
    m_limitTimer.setSingleShot(true);
    connect(&m_limitTimer, &QTimer::timeout, this, &AudioInput::stopRecording);
}

AudioInput::~AudioInput()
{
    // Cut off first, so that stopping the source cannot call back into a widget being destroyed.
    m_source->disconnect(this);
    m_source->stop();
}

void AudioInput::setTimeLimit(int milliseconds)
{
    m_timeLimitMs = qMax(1, milliseconds);
}

QString AudioInput::noteName(const QDateTime &end)
{
    return QStringLiteral("A") + end.toString(QStringLiteral("ddMMyyyy")) + QLatin1Char('_')
           + end.toString(QStringLiteral("hhmmss")) + QStringLiteral(".wav");
}

qint64 AudioInput::limitBytes() const
{
    const QAudioFormat format = m_source->format();
    const qint64 frameBytes = qMax(1, format.channelCount()) * qMax(1, format.sampleSize() / 8);
    // Dividing before multiplying by the frame size keeps the limit at whole frames: 180000 ms at
    // 44100 Hz in 16-bit stereo is 7938000 frames of 4 bytes, 31752000 bytes.
    return qint64(m_timeLimitMs) * format.sampleRate() / 1000 * frameBytes;
}

void AudioInput::startRecording()
{
    if (m_recording)
        return;
    if (!WavFile::storable(m_source->format())) {
        emit recordingFailed(tr("The audio input offers no format an audio note can be stored in."));
        return;
    }
    // The constructor's start may have failed, or the source since then, so it is tried again
    // here.
    if (!m_sourceStarted)
        m_sourceStarted = m_source->start();
    if (!m_sourceStarted) {
        qCWarning(lcLibrary) << "audio note not started:" << m_source->errorString();
        emit recordingFailed(m_source->errorString());
        return;
    }
    m_raw.clear();
    m_raw.reserve(int(qMin<qint64>(limitBytes(), 64 << 20)));
    m_recording = true;
    m_limitTimer.start(m_timeLimitMs);
}

void AudioInput::stopRecording()
{
    // Nothing recorded, nothing to deliver: an empty note would only be an empty file.
    if (!m_recording || m_flushing)
        return;
    m_limitTimer.stop();
    // The sound up to the stop belongs to the note, also what the input still holds.
    m_flushing = true;
    // Blocks handed over during the flush are still stored, as m_recording is still true. If one
    // fills the buffer, received() calls stopRecording() again and m_flushing turns that call
    // away.
    m_source->flush();
    m_flushing = false;
    m_recording = false;
    if (m_raw.isEmpty()) {
        emit recordingFailed(tr("The audio input delivered no sound."));
        return;
    }
    const QByteArray wav = WavFile::fromRaw(m_raw, m_source->format());
    m_raw.clear();
    emit recordingDone(noteName(QDateTime::currentDateTime()), wav);
}

void AudioInput::received(const QByteArray &data)
{
    m_meter->write(data);
    if (!m_recording)
        return;
    // The block that reaches the limit is cut there; later blocks of the same flush find a room of
    // 0 and add nothing.
    const qint64 room = limitBytes() - m_raw.size();
    m_raw.append(data.constData(), int(qMin<qint64>(room, data.size())));
    if (m_raw.size() >= limitBytes())
        stopRecording();
}

void AudioInput::sourceFailed(const QString &reason)
{
    qCWarning(lcLibrary) << "audio input failed:" << reason;
    // Makes the next startRecording() start the source again.
    m_sourceStarted = false;
    if (!m_recording)
        return;
    if (m_raw.isEmpty()) {
        // Said once, with the reason the input gave.
        m_recording = false;
        m_limitTimer.stop();
        emit recordingFailed(reason);
        return;
    }
    // What was recorded before the input went away is still a whole note.
    stopRecording();
    // Outside a flush, recordingDone() has already gone out, so a listener gets both signals, the
    // note first.
    emit recordingFailed(reason);
}

void AudioInput::refreshDisplay()
{
    m_level = m_meter->level();
    update();
}

void AudioInput::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect frame = rect();
    painter.setPen(Qt::black);
    painter.drawRect(QRect(QPoint(10, 10), QPoint(frame.right() - 11, frame.bottom() - 11)));
    // Even a width of 0 would fill a strip one pixel wide.
    if (m_level == 0.0)
        return;
    // In a widget 232 pixels wide, frame.right() is 231, so level 0.5 gives width 100 and the bar
    // ends at x = 111.
    const int width = int((frame.right() - 31) * m_level);
    painter.fillRect(QRect(QPoint(11, 10), QPoint(11 + width, frame.bottom() - 11)), Qt::red);
}
