#include "formats/AviFile.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVector>
#include <QtEndian>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

namespace {

constexpr int recordedFrames = 6;

// A recording as the encoder leaves it: RIFF "AVI ", its header list, the
// frames' list and the index at the end.
QByteArray recording(const QString &folder)
{
    const QString path = folder + QStringLiteral("/whole.avi");
    cv::VideoWriter writer(QFile::encodeName(path).toStdString(), cv::VideoWriter::fourcc('F', 'M', 'P', '4'), 25,
                           cv::Size(320, 240), true);
    for (int i = 0; i < recordedFrames; ++i) {
        cv::Mat frame(240, 320, CV_8UC3, cv::Scalar(20 * i, 80, 200 - 20 * i));
        cv::circle(frame, cv::Point(40 + 30 * i, 120), 25, cv::Scalar(255, 255, 255), -1);
        writer.write(frame);
    }
    writer.release();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where each frame chunk of the recording's frame list starts.
QVector<int> frameChunks(const QByteArray &bytes)
{
    QVector<int> starts;
    const int list = bytes.indexOf("movi");
    const int end = list - 8 + 8 + int(qFromLittleEndian<quint32>(bytes.constData() + list - 4));
    for (int at = list + 4; at + 8 <= end;) {
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        if (bytes.mid(at + 2, 2) == "dc")
            starts.append(at);
        at += 8 + int(size + (size & 1));
    }
    return starts;
}

QByteArray chunk(const QByteArray &id, const QByteArray &data)
{
    QByteArray bytes = id;
    char size[4];
    qToLittleEndian<quint32>(quint32(data.size()), size);
    bytes.append(size, 4).append(data);
    if (data.size() & 1)
        bytes.append('\0');
    return bytes;
}

// The recording as the encoder leaves it past a gigabyte, made small: a
// second RIFF part "AVIX" with frames of its own and their standard index,
// the whole file's count in the OpenDML header (written over the space the
// encoder kept for it), the first part's alone in the main header.
QByteArray twoParts(QByteArray first, int extraFrames, bool totalWritten)
{
    const QVector<int> frames = frameChunks(first);
    QByteArray movi = "movi";
    for (int i = 0; i < extraFrames; ++i) {
        const int at = frames.at(1 + i % (frames.size() - 1));
        const quint32 size = qFromLittleEndian<quint32>(first.constData() + at + 4);
        movi.append(first.mid(at, 8 + int(size + (size & 1))));
    }
    movi.append(chunk("ix00", QByteArray(24 + 8 * extraFrames, '\0')));
    const QByteArray second = chunk("RIFF", "AVIX" + chunk("LIST", movi));
    const int odml = first.indexOf("odmldmlh");
    if (totalWritten) {
        first.replace(odml - 8, 4, "LIST");
        qToLittleEndian<quint32>(quint32(recordedFrames + extraFrames), first.data() + odml + 12);
    }
    return first + second;
}

// The bytes as a file of the folder, as the check reads it.
AviFile::Facts inspected(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("checked.avi"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return AviFile::Facts();
    file.close();
    return AviFile::inspect(path);
}

} // namespace

class TestAviFile : public QObject
{
    Q_OBJECT

private slots:
    // The file's chunks tell a finished recording from one whose writes
    // stopped: sizes that run past the end, or no index. What was written
    // whole is counted either way.
    void finishedOnlyWhenWhole_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<int>("stored");
        QTest::newRow("as recorded") << "none" << true << "" << recordedFrames;
        QTest::newRow("cut in its fourth frame") << "cut" << false << "the file was not written to its end" << 3;
        QTest::newRow("sizes left as placeholders")
            << "placeholders" << false << "the file was not written to its end" << recordedFrames;
        QTest::newRow("index missing") << "no index" << false << "the file has no index" << recordedFrames;
        QTest::newRow("not a RIFF file") << "garbage" << false << "the file was not written to its end" << 0;
    }

    void finishedOnlyWhenWhole()
    {
        QFETCH(QString, damage);
        QFETCH(bool, finished);
        QFETCH(QString, problem);
        QFETCH(int, stored);
        QTemporaryDir dir;
        QByteArray bytes = recording(dir.path());
        QVERIFY(bytes.size() > 1000);
        const int index = bytes.lastIndexOf("idx1");
        QVERIFY(index > 0);
        QCOMPARE(frameChunks(bytes).size(), recordedFrames);
        if (damage == QLatin1String("cut")) {
            bytes.truncate(frameChunks(bytes).at(3) + 20);
        } else if (damage == QLatin1String("placeholders")) {
            // What the encoder leaves when the disk fills: the sizes it fills
            // in last never written, the file ending where the writes stopped.
            bytes.truncate(index);
            qToLittleEndian<quint32>(0xffffffffu, bytes.data() + 4);
            qToLittleEndian<quint32>(0xffffffffu, bytes.data() + bytes.indexOf("movi") - 4);
        } else if (damage == QLatin1String("no index")) {
            // Whole chunks, but the index never came.
            bytes.truncate(index);
            qToLittleEndian<quint32>(quint32(bytes.size() - 8), bytes.data() + 4);
        } else if (damage == QLatin1String("garbage")) {
            bytes.fill('x', 64);
        }
        const AviFile::Facts facts = inspected(dir, bytes);
        QCOMPARE(facts.finished, finished);
        QCOMPARE(facts.problem, problem);
        QCOMPARE(facts.frames, finished ? recordedFrames : 0);
        QCOMPARE(facts.storedFrames, stored);
    }

    // Past a gigabyte the file goes on in further parts: the total is the
    // OpenDML header's (the main header keeps the first part's count), and
    // the file is finished once that header is written and every part whole.
    void readsEveryPart_data()
    {
        QTest::addColumn<bool>("totalWritten");
        QTest::addColumn<bool>("cut"); // in the second frame of the second part
        QTest::addColumn<bool>("finished");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<int>("stored");
        QTest::newRow("two parts, finished") << true << false << true << "" << recordedFrames + 3;
        QTest::newRow("two parts, total never written")
            << false << false << false << "the file has no index" << recordedFrames + 3;
        QTest::newRow("second part cut in its second frame")
            << true << true << false << "the file was not written to its end" << recordedFrames + 1;
    }

    void readsEveryPart()
    {
        QFETCH(bool, totalWritten);
        QFETCH(bool, cut);
        QFETCH(bool, finished);
        QFETCH(QString, problem);
        QFETCH(int, stored);
        QTemporaryDir dir;
        const QByteArray first = recording(dir.path());
        QByteArray bytes = twoParts(first, 3, totalWritten);
        if (cut) {
            // After 24 bytes of part and list headers, the first frame of
            // the second part whole, 60 bytes of the next.
            const int frame = first.size() + 24;
            const int size = int(qFromLittleEndian<quint32>(bytes.constData() + frame + 4));
            bytes.truncate(frame + 8 + size + (size & 1) + 60);
        }
        const AviFile::Facts facts = inspected(dir, bytes);
        QCOMPARE(facts.finished, finished);
        QCOMPARE(facts.problem, problem);
        QCOMPARE(facts.frames, finished ? recordedFrames + 3 : 0);
        QCOMPARE(facts.storedFrames, stored);
    }

    // The rate written into the headers is the one an independent reader
    // plays the file at.
    void frameRateIsWhatPlays()
    {
        QTemporaryDir dir;
        recording(dir.path());
        const QString path = dir.filePath(QStringLiteral("whole.avi"));
        QString error;
        // 6 frames over 2.4 s.
        QVERIFY2(AviFile::setFrameRate(path, 2500, 1000, &error), qPrintable(error));
        QCOMPARE(AviFile::inspect(path).finished, true);
        const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
        if (ffprobe.isEmpty())
            QSKIP("no ffprobe");
        QProcess probe;
        probe.start(ffprobe, {"-v", "error", "-show_entries", "stream=avg_frame_rate:format=duration", "-of",
                              "default=noprint_wrappers=1", path});
        QVERIFY(probe.waitForFinished(30000));
        const QString out = QString::fromUtf8(probe.readAllStandardOutput());
        QVERIFY2(out.contains(QStringLiteral("avg_frame_rate=5/2")), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("duration=2.400000")), qPrintable(out));
    }

    // Lists of frames ("rec ") nested deep in a damaged frame list are read
    // through as players read them, each level no deeper into the check.
    void readsThroughNestedLists()
    {
        QTemporaryDir dir;
        const QByteArray bytes = recording(dir.path());
        const int list = bytes.indexOf("movi");
        QVERIFY(list > 4);
        const int listEnd = list + int(qFromLittleEndian<quint32>(bytes.constData() + list - 4));
        const QByteArray frames = bytes.mid(list + 4, listEnd - list - 4);
        constexpr int depth = 400000;
        QByteArray nested;
        nested.reserve(12 * depth + frames.size());
        char size[4];
        for (int level = 0; level < depth; ++level) {
            qToLittleEndian<quint32>(quint32(4 + 12 * (depth - 1 - level) + frames.size()), size);
            nested.append("LIST").append(size, 4).append("rec ");
        }
        nested.append(frames);
        QByteArray damaged = bytes.left(list + 4) + nested + bytes.mid(listEnd);
        qToLittleEndian<quint32>(quint32(4 + nested.size()), damaged.data() + list - 4);
        qToLittleEndian<quint32>(quint32(damaged.size() - 8), damaged.data() + 4);

        const AviFile::Facts facts = inspected(dir, damaged);
        QCOMPARE(facts.storedFrames, recordedFrames);
        QCOMPARE(facts.frames, recordedFrames);
        QVERIFY2(facts.finished, qPrintable(facts.problem));
    }

    void missingFileSaysWhy()
    {
        QTemporaryDir dir;
        const AviFile::Facts facts = AviFile::inspect(dir.filePath(QStringLiteral("gone.avi")));
        QVERIFY(!facts.finished);
        QVERIFY(!facts.problem.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestAviFile)
#include "tst_avifile.moc"
