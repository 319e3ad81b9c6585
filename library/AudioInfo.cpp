/*
 * Acts as a sink that measures sound without keeping it. The constructor derives the largest
 * amplitude from the format; each write then turns the block's peak into a level from 0 to 1 and
 * emits update().
 */
#include "library/AudioInfo.h"

#include <QtEndian>
#include <cstdlib>

AudioInfo::AudioInfo(const QAudioFormat &format, QObject *parent)
    : QIODevice(parent)
    , m_format(format)
{
    // Other sample types and sizes leave the maximum at 0, and the level then stays 0.
    const bool isSigned = format.sampleType() == QAudioFormat::SignedInt;
    const bool isUnsigned = format.sampleType() == QAudioFormat::UnSignedInt;
    if (format.sampleSize() == 8)
        m_maxAmplitude = isUnsigned ? 255 : isSigned ? 127 : 0;
    else if (format.sampleSize() == 16)
        m_maxAmplitude = isUnsigned ? 65535 : isSigned ? 32767 : 0;
}

qint64 AudioInfo::readData(char *, qint64)
{
    return 0;
}

qint64 AudioInfo::writeData(const char *data, qint64 size)
{
    // A non-zero maximum also means 8 or 16 bits, so the division below is by 1 or 2.
    if (m_maxAmplitude != 0) {
        const int bytes = m_format.sampleSize() / 8;
        const qint64 values = size / bytes;
        const bool isSigned = m_format.sampleType() == QAudioFormat::SignedInt;
        const bool little = m_format.byteOrder() == QAudioFormat::LittleEndian;
        const auto *p = reinterpret_cast<const uchar *>(data);
        quint32 peak = 0;
        for (qint64 i = 0; i < values; ++i, p += bytes) {
            quint32 value = 0;
            if (bytes == 1) {
                value = isSigned ? quint32(std::abs(int(qint8(*p)))) : *p;
            } else {
                const quint16 raw = little ? qFromLittleEndian<quint16>(p) : qFromBigEndian<quint16>(p);
                value = isSigned ? quint32(std::abs(int(qint16(raw)))) : raw;
            }
            peak = qMax(peak, value);
        }
        // A signed sample of -32768 gives a peak of 32768, one above the maximum; the cap holds
        // the level at 1.
        m_level = double(qMin(peak, m_maxAmplitude)) / m_maxAmplitude;
    }
    emit update();
    return size;
}
