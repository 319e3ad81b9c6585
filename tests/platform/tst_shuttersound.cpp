/*
 * Builds small WAV files in memory and checks which of them ShutterSound::readWav accepts. The
 * helpers nest: le16 and le32 write little-endian numbers, chunk wraps a body in its id and size,
 * format makes the "fmt " chunk, and riff puts the outer header round the joined chunks. A last
 * test runs the same reader over the sound file found at ShutterSound::soundPath.
 */
#include "app/BrelvantaResources.h"
#include "platform/ShutterSound.h"

#include <QFile>
#include <QTest>
#include <QtEndian>

namespace {

QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian(v, reinterpret_cast<uchar *>(b.data()));
    return b;
}

QByteArray le16(quint16 v)
{
    QByteArray b(2, 0);
    qToLittleEndian(v, reinterpret_cast<uchar *>(b.data()));
    return b;
}

// The size field counts the body alone, while an odd body gets a zero byte after it to keep chunks
// on even offsets: 5 bytes of data give 8 + 5 + 1 = 14 bytes with 5 as the stated size.
QByteArray chunk(const QByteArray &id, const QByteArray &body)
{
    return id + le32(quint32(body.size())) + body + (body.size() % 2 ? QByteArray(1, 0) : QByteArray());
}

// Byte rate and frame size are derived from the rest: 44100 Hz, mono, 16 bits give 88200 bytes a
// second and 2 bytes a frame.
QByteArray format(quint16 code, quint16 channels, quint32 rate, quint16 bits)
{
    return chunk("fmt ", le16(code) + le16(channels) + le32(rate) + le32(rate * channels * bits / 8)
                             + le16(quint16(channels * bits / 8)) + le16(bits));
}

// The 4 added to the size is the "WAVE" tag, which counts as content; "RIFF" and the size field
// itself do not.
QByteArray riff(const QByteArray &chunks)
{
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

} // namespace

// The shutter sound's samples come from its WAV file as it is: a file of
// another kind, or cut short, plays nothing rather than noise.
class TestShutterSound : public QObject
{
    Q_OBJECT

private slots:
    void readsPcmWav_data()
    {
        const QByteArray samples("\x01\x02\x03\x04\x05\x06", 6);
        QTest::addColumn<QByteArray>("wav");
        QTest::addColumn<QByteArray>("samples"); // empty: refused
        QTest::addColumn<int>("bits");
        QTest::newRow("16-bit mono") << riff(format(1, 1, 44100, 16) + chunk("data", samples)) << samples << 16;
        QTest::newRow("8-bit stereo, odd data")
            << riff(format(1, 2, 8000, 8) + chunk("data", samples.left(5))) << samples.left(5) << 8;
        // The LIST body has 7 bytes, so the reader must step over its padding byte too to find the
        // data chunk.
        QTest::newRow("another chunk between")
            << riff(format(1, 1, 22050, 16) + chunk("LIST", "INFOabc") + chunk("data", samples)) << samples << 16;
        QTest::newRow("not PCM") << riff(format(3, 1, 44100, 32) + chunk("data", samples)) << QByteArray() << 0;
        QTest::newRow("24-bit") << riff(format(1, 1, 44100, 24) + chunk("data", samples)) << QByteArray() << 0;
        QTest::newRow("data before its format")
            << riff(chunk("data", samples) + format(1, 1, 44100, 16)) << QByteArray() << 0;
        // The data header still announces 6 bytes, but only 3 follow it.
        QTest::newRow("data cut short")
            << riff(format(1, 1, 44100, 16) + chunk("data", samples)).chopped(3) << QByteArray() << 0;
        QTest::newRow("no data") << riff(format(1, 1, 44100, 16)) << QByteArray() << 0;
        QTest::newRow("not RIFF") << QByteArray("ID3\x03 an MP3") << QByteArray() << 0;
    }

    void readsPcmWav()
    {
        QFETCH(QByteArray, wav);
        QFETCH(QByteArray, samples);
        QFETCH(int, bits);
        QAudioFormat read;
        QByteArray readSamples;
        QCOMPARE(ShutterSound::readWav(wav, &read, &readSamples), !samples.isEmpty());
        if (samples.isEmpty())
            return;
        QCOMPARE(readSamples, samples);
        QCOMPARE(read.sampleSize(), bits);
        QVERIFY(read.isValid());
    }

    // The program's own sound is one it reads.
    void theShutterSoundIsRead()
    {
        initBrelvantaResources();
        QFile file(ShutterSound::soundPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QAudioFormat read;
        QByteArray samples;
        QVERIFY(ShutterSound::readWav(file.readAll(), &read, &samples));
        QCOMPARE(read.sampleRate(), 44100);
        QCOMPARE(read.channelCount(), 1);
        // 6615 frames of 2 bytes each, which at 44100 Hz last 0.15 seconds.
        QCOMPARE(samples.size(), 6615 * 2);
    }
};

QTEST_MAIN(TestShutterSound)
#include "tst_shuttersound.moc"
