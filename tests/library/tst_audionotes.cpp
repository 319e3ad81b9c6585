/*
 * Drives the recorder from synthetic sound and checks the WAV bytes, the level and the signals
 * that end a recording. A test gets its recorder from recorder(), pushes milliseconds of sound or
 * a failure into the source, and reads the outcome from recordingDone or recordingFailed. Notes
 * arrive as bytes in the signal and are taken apart by a chunk walk that shares no code with the
 * writer. The expected sizes follow from 44100 samples a second of 16-bit mono, which is 88200
 * bytes a second.
 */
#include "FakePrompt.h"
#include "PeriodAudioScope.h"
#include "SyntheticAudioScope.h"
#include "TestEnvironment.h"

#include "library/AudioInfo.h"
#include "library/AudioInput.h"
#include "library/AudioSource.h"
#include "library/SyntheticAudioSource.h"
#include "library/WavFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// A WAV reader of its own: the RIFF chunks as a player walks them.
struct Wav
{
    // Set only at the end of a complete walk. When it is false, the other fields may hold whatever
    // was read before the walk stopped.
    bool valid = false;
    quint16 format = 0, channels = 0, bits = 0, blockAlign = 0;
    quint32 rate = 0, byteRate = 0, riffSize = 0;
    QByteArray data;
};

Wav parse(const QByteArray &file)
{
    Wav wav;
    const auto *p = reinterpret_cast<const uchar *>(file.constData());
    // The first 12 bytes are "RIFF", the size and "WAVE". The length is tested first, since the
    // size is read straight through the pointer.
    if (file.size() < 12 || file.left(4) != "RIFF" || file.mid(8, 4) != "WAVE")
        return wav;
    wav.riffSize = qFromLittleEndian<quint32>(p + 4);
    int at = 12;
    bool haveFormat = false;
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(p + at + 4);
        // Added up in 64 bits, so a declared size near 4 GiB cannot wrap and pass. Past this check
        // the size fits an int.
        if (at + 8 + qint64(size) > file.size())
            return wav;
        if (id == "fmt ") {
            wav.format = qFromLittleEndian<quint16>(p + at + 8);
            wav.channels = qFromLittleEndian<quint16>(p + at + 10);
            wav.rate = qFromLittleEndian<quint32>(p + at + 12);
            wav.byteRate = qFromLittleEndian<quint32>(p + at + 16);
            wav.blockAlign = qFromLittleEndian<quint16>(p + at + 20);
            wav.bits = qFromLittleEndian<quint16>(p + at + 22);
            haveFormat = true;
        } else if (id == "data") {
            wav.data = file.mid(at + 8, int(size));
        }
        // RIFF pads a chunk to an even length without counting the pad: a chunk of 5 bytes moves
        // the walk on by 8 + 5 + 1 = 14.
        at += 8 + int(size) + int(size & 1);
    }
    // The RIFF size leaves out its own 8 bytes of tag and size: a two-second note of 176444 bytes
    // must say 176436.
    wav.valid = haveFormat && wav.riffSize == quint32(file.size() - 8);
    return wav;
}

// Differs from the note's format in sample size, channels and rate, yet a frame is again 2 bytes:
// two channels of one byte each.
QAudioFormat format8Bit()
{
    QAudioFormat format = AudioSource::noteFormat();
    format.setSampleSize(8);
    format.setSampleType(QAudioFormat::UnSignedInt);
    format.setChannelCount(2);
    format.setSampleRate(22050);
    return format;
}

} // namespace

class TestAudioNotes : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<SyntheticAudioScope> m_audio;
    // Not owned: the QPointer turns null once the source is destroyed.
    QPointer<SyntheticAudioSource> m_source;

    std::unique_ptr<AudioInput> recorder()
    {
        auto input = std::make_unique<AudioInput>(m_env->root());
        // The cast gives null for a source of another class, so tests that push through m_source
        // need the synthetic one.
        m_source = qobject_cast<SyntheticAudioSource *>(input->source());
        return input;
    }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_prompt = std::make_unique<FakePrompt>();
        m_audio = std::make_unique<SyntheticAudioScope>();
    }

    void cleanup()
    {
        // Torn down in the reverse order of init, so the environment goes last.
        m_audio.reset();
        m_prompt.reset();
        m_env.reset();
    }

    // Qt Test runs the function of the same name once for each row here, with init and cleanup
    // around every run. Two seconds are 2 * 44100 * 2 = 176400 bytes, and 1001 bytes lose the last
    // one because a frame takes 2 in both formats.
    void wavHeader_data()
    {
        QTest::addColumn<int>("rawBytes");
        QTest::addColumn<bool>("eightBit");
        QTest::addColumn<int>("dataBytes");
        QTest::newRow("two seconds") << 176400 << false << 176400;
        QTest::newRow("odd length rounded down") << 1001 << false << 1000;
        QTest::newRow("nothing") << 0 << false << 0;
        QTest::newRow("8-bit stereo, half a frame cut") << 1001 << true << 1000;
    }

    void wavHeader()
    {
        QFETCH(int, rawBytes);
        QFETCH(bool, eightBit);
        QFETCH(int, dataBytes);
        QByteArray raw(rawBytes, Qt::Uninitialized);
        // Seven is odd, so the values repeat only after 256 bytes, and a shifted or missing byte
        // shows in the comparison.
        for (int i = 0; i < raw.size(); ++i)
            raw[i] = char(i * 7);
        const QAudioFormat format = eightBit ? format8Bit() : AudioSource::noteFormat();
        const Wav wav = parse(WavFile::fromRaw(raw, format));
        QVERIFY(wav.valid);
        QCOMPARE(wav.format, quint16(1));
        QCOMPARE(wav.channels, quint16(format.channelCount()));
        QCOMPARE(wav.rate, quint32(format.sampleRate()));
        QCOMPARE(wav.bits, quint16(format.sampleSize()));
        QCOMPARE(wav.blockAlign, quint16(format.channelCount() * format.sampleSize() / 8));
        // 44100 * 2 = 88200 for the note's format and 22050 * 2 = 44100 for the 8-bit stereo one.
        QCOMPARE(wav.byteRate, wav.rate * wav.blockAlign);
        QCOMPARE(wav.data, raw.left(dataBytes));
    }

    void levelMeter_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<double>("level");
        QTest::newRow("silence") << QByteArray(8, '\0') << 0.0;
        // 16384 and -32768, little-endian: the negative peak counts by its amount, clamped.
        QTest::newRow("half") << QByteArray("\x00\x40\x00\x00", 4) << 16384.0 / 32767;
        // 32768 / 32767 is just above 1, hence the clamp. The second sample, 16, must not pull the
        // peak down.
        QTest::newRow("full negative") << QByteArray("\x00\x80\x10\x00", 4) << 1.0;
    }

    void levelMeter()
    {
        QFETCH(QByteArray, block);
        QFETCH(double, level);
        AudioInfo meter(AudioSource::noteFormat(), nullptr);
        meter.start();
        QSignalSpy updates(&meter, &AudioInfo::update);
        meter.write(block);
        QCOMPARE(updates.size(), 1);
        // One sample step is 1 / 32767, about 0.00003, so this tolerance forgives rounding but not
        // a peak that is off by one.
        QVERIFY(qAbs(meter.level() - level) < 1e-9);
    }

    // Two seconds from the synthetic input make a WAV that an outside reader agrees with.
    void twoSecondNote()
    {
        auto input = recorder();
        QVERIFY(m_source);
        QSignalSpy done(input.get(), &AudioInput::recordingDone);
        input->startRecording();
        QVERIFY(input->isRecording());
        // Twenty pushes of 100 ms make the two seconds: 88200 samples, or 176400 bytes.
        for (int i = 0; i < 20; ++i)
            m_source->push(100);
        input->stopRecording();
        QCOMPARE(done.size(), 1);
        const QString name = done.first().at(0).toString();
        QVERIFY2(QRegularExpression(QStringLiteral("^A\\d{8}_\\d{6}\\.wav$")).match(name).hasMatch(), qPrintable(name));
        const QByteArray file = done.first().at(1).toByteArray();
        // The 44 bytes are 12 of RIFF header, 24 of format chunk and 8 of data chunk header.
        QCOMPARE(file.size(), 44 + 176400);
        const Wav wav = parse(file);
        QVERIFY(wav.valid);
        QCOMPARE(wav.rate, 44100u);
        QCOMPARE(wav.channels, quint16(1));
        QCOMPARE(wav.bits, quint16(16));
        QCOMPARE(wav.data.size() / wav.blockAlign, 88200);
        // Read after the stop: the level of the last sound is still there, and it is not silence.
        QVERIFY(input->level() > 0.2);
        // The note is handed over in the signal alone; recording has put no file in the root
        // folder.
        QVERIFY(QDir(m_env->root()).entryList(QDir::Files).isEmpty());

        // Looked up only now, so the checks above run on a machine without the tool too, before
        // the test counts as skipped.
        const QString soxi = QStandardPaths::findExecutable(QStringLiteral("soxi"));
        if (soxi.isEmpty())
            QSKIP("soxi (Debian package sox) is not installed");
        const QString path = m_env->root() + QStringLiteral("/") + name;
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        out.close();
        const QList<QPair<QString, QString>> fields{
            {"-r", "44100"}, {"-c", "1"}, {"-b", "16"}, {"-s", "88200"}, {"-t", "wav"}};
        for (const auto &field : fields) {
            QProcess process;
            process.start(soxi, {field.first, path});
            QVERIFY(process.waitForFinished(10000));
            QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()).trimmed(), field.second);
        }
    }

    void stopsAtTheTimeLimit()
    {
        auto input = recorder();
        input->setTimeLimit(1000);
        QSignalSpy done(input.get(), &AudioInput::recordingDone);
        input->startRecording();
        m_source->push(700);
        QVERIFY(done.isEmpty());
        // This push takes the sound to 1400 ms, past the limit of 1000. The note ends at the
        // limit, with 88200 bytes, and the recorder stops without being asked.
        m_source->push(700);
        QCOMPARE(done.size(), 1);
        QVERIFY(!input->isRecording());
        QCOMPARE(parse(done.first().at(1).toByteArray()).data.size(), 88200);
        // A stop after that has nothing left to deliver.
        input->stopRecording();
        QCOMPARE(done.size(), 1);
    }

    void lostInputKeepsWhatWasRecorded()
    {
        auto input = recorder();
        QSignalSpy done(input.get(), &AudioInput::recordingDone);
        QSignalSpy failed(input.get(), &AudioInput::recordingFailed);
        input->startRecording();
        m_source->push(500);
        // A failing source ends the recording with both signals: the 500 ms so far come as a note
        // of 44100 bytes, and the reason comes as a failure.
        m_source->fail(QStringLiteral("the microphone was unplugged"));
        QCOMPARE(done.size(), 1);
        QCOMPARE(parse(done.first().at(1).toByteArray()).data.size(), 44100);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).toString(), QStringLiteral("the microphone was unplugged"));
    }

    // A device's input hands sound over a period at a time and holds the
    // rest; the note still holds every sample up to the stop, and no more than the limit.
    void noteHoldsTheSoundUpToTheStop_data()
    {
        // A limit of 0 means that none is set. The period is 1000 ms, so 1500 ms leave half a
        // period held at the stop, and 900 ms never fill one.
        QTest::addColumn<int>("limitMs");
        QTest::addColumn<int>("pushedMs");
        QTest::addColumn<int>("noteMs");
        QTest::newRow("half a period held at the stop") << 0 << 1500 << 1500;
        QTest::newRow("less than a period") << 0 << 600 << 600;
        QTest::newRow("time limit while a period is held") << 1000 << 900 << 900;
        QTest::newRow("time limit reached by a period") << 1000 << 1400 << 1000;
    }

    void noteHoldsTheSoundUpToTheStop()
    {
        QFETCH(int, limitMs);
        QFETCH(int, pushedMs);
        QFETCH(int, noteMs);
        // Made before the recorder and so destroyed after it.
        const PeriodAudioScope periods(PeriodAudioScope::Delivery::InPeriods, 1000);
        auto input = recorder();
        if (limitMs > 0)
            input->setTimeLimit(limitMs);
        QSignalSpy done(input.get(), &AudioInput::recordingDone);
        QSignalSpy failed(input.get(), &AudioInput::recordingFailed);
        input->startRecording();
        for (int ms = 0; ms < pushedMs; ms += 100)
            QVERIFY(PeriodAudioScope::push(input->source(), 100));
        // With a limit the recording has to end by itself. In the row of 900 ms no further sound
        // is pushed, so the test waits with the event loop running.
        if (limitMs > 0)
            QTRY_COMPARE(done.size(), 1);
        else
            input->stopRecording();
        QCOMPARE(done.size(), 1);
        QVERIFY(!input->isRecording());
        const Wav wav = parse(done.first().at(1).toByteArray());
        QVERIFY(wav.valid);
        // The source counts its bytes up: nothing lost, doubled or out of order.
        QByteArray expected(noteMs * 88200 / 1000, Qt::Uninitialized);
        // The same rule as the source's bytes. For 900 ms there are 900 * 88200 / 1000 = 79380 of
        // them.
        for (int i = 0; i < expected.size(); ++i)
            expected[i] = char(i * 3);
        QCOMPARE(wav.data.size(), expected.size());
        QVERIFY(wav.data == expected);
        QVERIFY(failed.isEmpty());
        // A stop after the end must not deliver the note a second time.
        input->stopRecording();
        QCOMPARE(done.size(), 1);
    }

    // A recording with no sound at all is no note: the user is told why, once.
    void recordingWithoutSound_data()
    {
        QTest::addColumn<bool>("inputGoesAway");
        QTest::addColumn<QString>("reason");
        QTest::newRow("input delivers nothing") << false << "The audio input delivered no sound.";
        QTest::newRow("input goes away first") << true << "the microphone was unplugged";
    }

    void recordingWithoutSound()
    {
        QFETCH(bool, inputGoesAway);
        QFETCH(QString, reason);
        // Declared outside the condition so that it lasts for the whole test. When the input is to
        // go away it stays empty, and the synthetic source is used through m_source.
        std::unique_ptr<PeriodAudioScope> silent;
        if (!inputGoesAway)
            silent = std::make_unique<PeriodAudioScope>(PeriodAudioScope::Delivery::Nothing);
        auto input = recorder();
        QSignalSpy done(input.get(), &AudioInput::recordingDone);
        QSignalSpy failed(input.get(), &AudioInput::recordingFailed);
        input->startRecording();
        QVERIFY(input->isRecording());
        if (inputGoesAway) {
            m_source->fail(reason);
        } else {
            QVERIFY(PeriodAudioScope::push(input->source(), 500));
            input->stopRecording();
        }
        QVERIFY(!input->isRecording());
        QVERIFY(done.isEmpty());
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).toString(), reason);
        input->stopRecording();
        QCOMPARE(failed.size(), 1);
    }

    void formatThatCannotBeStoredIsRefused()
    {
        // Set before the recorder is made. It answers the wanted format with 32-bit float samples,
        // so the recorder meets a source that does not give what was asked for.
        AudioSource::setFactory([](const QAudioFormat &wanted) {
            QAudioFormat format = wanted;
            format.setSampleType(QAudioFormat::Float);
            format.setSampleSize(32);
            return std::unique_ptr<AudioSource>(new SyntheticAudioSource(format, SyntheticAudioSource::Silence));
        });
        AudioInput input(m_env->root());
        QSignalSpy failed(&input, &AudioInput::recordingFailed);
        input.startRecording();
        // No event loop runs in between, so the refusal has to come from within startRecording
        // itself.
        QVERIFY(!input.isRecording());
        QCOMPARE(failed.size(), 1);
    }
};

// The class with Q_OBJECT lives in this source file, so moc's output is included after it.
QTEST_MAIN(TestAudioNotes)
#include "tst_audionotes.moc"
