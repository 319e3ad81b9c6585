/*
 * Checks whether a sample format fits plain PCM WAV and wraps raw samples in a 44-byte header
 * followed by the data. The two are independent: fromRaw() does not ask storable(), so the caller
 * has to.
 */
#include "library/WavFile.h"

#include <QtEndian>
#include <cstring>

namespace WavFile {

bool storable(const QAudioFormat &format)
{
    if (format.channelCount() < 1 || format.sampleRate() < 1)
        return false;
    if (format.sampleSize() == 8)
        return format.sampleType() == QAudioFormat::UnSignedInt;
    return format.sampleSize() == 16 && format.sampleType() == QAudioFormat::SignedInt
           && format.byteOrder() == QAudioFormat::LittleEndian;
}

QByteArray fromRaw(const QByteArray &raw, const QAudioFormat &format)
{
    const quint16 channels = quint16(qMax(1, format.channelCount()));
    const quint16 bits = quint16(format.sampleSize() == 8 ? 8 : 16);
    const quint16 blockAlign = quint16(channels * bits / 8);
    const quint32 rate = quint32(qMax(1, format.sampleRate()));
    // A trailing partial frame is dropped: 10 bytes of 16-bit stereo, 4 bytes a frame, leave 8.
    const quint32 dataSize = quint32(raw.size() - raw.size() % blockAlign);

    uchar h[44] = {};
    memcpy(h, "RIFF", 4);
    // The RIFF size leaves out its own 8 bytes of tag and size: 44 - 8 = 36, plus the data.
    qToLittleEndian<quint32>(dataSize + 36, h + 4);
    memcpy(h + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, h + 16);
    qToLittleEndian<quint16>(1, h + 20);
    qToLittleEndian<quint16>(channels, h + 22);
    qToLittleEndian<quint32>(rate, h + 24);
    // Bytes per second: 44100 Hz at 4 bytes a frame gives 176400.
    qToLittleEndian<quint32>(rate * blockAlign, h + 28);
    qToLittleEndian<quint16>(blockAlign, h + 32);
    qToLittleEndian<quint16>(bits, h + 34);
    memcpy(h + 36, "data", 4);
    qToLittleEndian<quint32>(dataSize, h + 40);
    QByteArray file(reinterpret_cast<const char *>(h), sizeof h);
    file.append(raw.constData(), int(dataSize));
    return file;
}

} // namespace WavFile
