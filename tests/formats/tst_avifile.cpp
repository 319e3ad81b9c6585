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


// A recording of `count` frames, a moving disc on a changing ground, as the
// encoder writes it (a key frame among several that are not).
QByteArray longRecording(const QString &path, int count)
{
    cv::VideoWriter writer(QFile::encodeName(path).toStdString(), cv::VideoWriter::fourcc('F', 'M', 'P', '4'), 25,
                           cv::Size(160, 120), true);
    for (int i = 0; i < count; ++i) {
        cv::Mat frame(120, 160, CV_8UC3, cv::Scalar(5 * i % 255, 80, 200 - 3 * i % 200));
        cv::circle(frame, cv::Point(10 + 4 * i % 140, 60), 12, cv::Scalar(255, 255, 255), -1);
        writer.write(frame);
    }
    writer.release();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put32(QByteArray &bytes, int at, quint32 value)
{
    qToLittleEndian<quint32>(value, bytes.data() + at);
}

QByteArray word32(quint32 value)
{
    char b[4];
    qToLittleEndian<quint32>(value, b);
    return QByteArray(b, 4);
}

// The writes of the encoder's AVI writer in their order, so that the file
// can be read as it lies on the disk at any moment: what was appended up
// to a length, and what was written over before. A killed writer leaves
// such a file.
class WriteLog
{
public:
    qint64 append(const QByteArray &bytes)
    {
        const qint64 at = m_size;
        m_writes.append({-1, bytes});
        m_size += bytes.size();
        return at;
    }
    void writeAt(qint64 at, const QByteArray &bytes) { m_writes.append({at, bytes}); }
    qint64 size() const { return m_size; }

    // The file once `length` bytes are appended, and `overwrites` of the
    // writes over earlier bytes that follow.
    QByteArray upTo(qint64 length, int overwrites = 0) const
    {
        QByteArray file;
        bool reached = false;
        for (const auto &write : m_writes) {
            if (write.first >= 0) {
                if (reached && overwrites-- <= 0)
                    break;
                file.replace(int(write.first), write.second.size(), write.second);
                continue;
            }
            if (reached)
                break;
            if (file.size() + write.second.size() >= length) {
                file.append(write.second.left(int(length - file.size())));
                reached = true;
                continue;
            }
            file.append(write.second);
        }
        return file;
    }

private:
    QVector<QPair<qint64, QByteArray>> m_writes;
    qint64 m_size = 0;
};

// Where the writes of a file of several parts fall.
struct PartedFile
{
    WriteLog log;
    QVector<qint64> partStarts;    // each "RIFF"
    QVector<qint64> indexStarts;   // each part's "ix00"
    qint64 idx1At = -1;            // the first part's index
    QVector<qint64> frameEnds;     // past each frame chunk, in order
    QVector<bool> empty;           // the chunk is empty (a period without a frame)
};

// The recording laid out as the encoder lays out a file past a gigabyte,
// in parts of `perPart` chunks: the first part "AVI " with its header list,
// frames, index of chunks ("ix00") and old index ("idx1"), further parts
// "AVIX" with frames and "ix00"; the stream's index of indexes ("indx")
// and the OpenDML header ("dmlh") are padding until the writer fills them.
// Every `emptyEvery`-th period is an empty chunk, as a pause of the camera
// leaves.
PartedFile parted(const QByteArray &recorded, int perPart, int emptyEvery)
{
    PartedFile out;
    const QVector<int> frames = frameChunks(recorded);
    const int movi = recorded.indexOf("movi");
    const int idx1 = recorded.lastIndexOf("idx1");
    QVector<bool> keys;
    for (int i = 0; i < frames.size(); ++i)
        keys.append(qFromLittleEndian<quint32>(recorded.constData() + idx1 + 8 + 16 * i + 4) & 0x10);
    // The headers as the writer starts them: counts 0, sizes placeholders.
    QByteArray head = recorded.left(movi - 8);
    const int avih = head.indexOf("avih");
    const int strh = head.indexOf("strh");
    const int odml = head.indexOf("odmldmlh") - 8;
    const int indx = head.indexOf(QByteArray("\x04\x00\x00\x00\x00\x00\x00\x00" "00dc", 12)) - 8;
    put32(head, 4, 0xffffffffu);
    put32(head, avih + 8 + 16, 0);
    put32(head, strh + 8 + 32, 0);
    const qint64 superIndex = indx;

    struct Indexed
    {
        qint64 at;
        quint32 size;
        bool key;
    };
    QVector<Indexed> firstPart; // for idx1
    QVector<Indexed> part;
    qint64 partAt = 0, listAt = 0;
    int packets = 0;
    int parts = 0;
    const QByteArray placeholder = word32(0xffffffffu);
    out.partStarts.append(out.log.append(head));
    listAt = out.log.append("LIST" + placeholder + "movi");
    const auto endPart = [&](bool last) {
        // Its index of chunks, then its entry in the index of indexes.
        QByteArray ix = "ix00" + word32(quint32(24 + 8 * part.size()));
        ix += QByteArray("\x02\x00\x00\x01", 4) + word32(quint32(part.size())) + "00dc";
        ix += word32(quint32(listAt + 8)) + word32(0) + word32(0);
        for (const Indexed &entry : part)
            ix += word32(quint32(entry.at + 8 - (listAt + 8))) + word32(entry.size | (entry.key ? 0 : 0x80000000u));
        const qint64 ixAt = out.log.append(ix);
        out.indexStarts.append(ixAt);
        ++parts;
        out.log.writeAt(superIndex, "indx");
        out.log.writeAt(superIndex + 12, word32(quint32(parts)));
        out.log.writeAt(superIndex + 8 + 24 + 16 * (parts - 1),
                        word32(quint32(ixAt)) + word32(0) + word32(quint32(ix.size())) + word32(quint32(part.size())));
        out.log.writeAt(listAt + 4, word32(quint32(out.log.size() - listAt - 8)));
        if (parts == 1) {
            QByteArray index = "idx1" + word32(quint32(16 * firstPart.size()));
            for (const Indexed &entry : firstPart)
                index += "00dc" + word32(entry.key ? 0x10 : 0) + word32(quint32(entry.at - (listAt + 8)))
                         + word32(entry.size);
            out.idx1At = out.log.append(index);
            out.log.writeAt(strh + 8 + 32, word32(quint32(packets)));
            out.log.writeAt(avih + 8 + 16, word32(quint32(packets)));
        }
        out.log.writeAt(partAt + 4, word32(quint32(out.log.size() - partAt - 8)));
        if (last) {
            out.log.writeAt(odml, "LIST");
            out.log.writeAt(odml + 20, word32(quint32(packets)));
            out.log.writeAt(strh + 8 + 32, word32(quint32(packets)));
            return;
        }
        part.clear();
        partAt = out.log.append("RIFF" + placeholder + "AVIX");
        out.partStarts.append(partAt);
        listAt = out.log.append("LIST" + placeholder + "movi");
    };
    for (int i = 0, period = 0; i < frames.size(); ++period) {
        QByteArray chunk;
        bool key = false;
        const bool isEmpty = emptyEvery > 0 && period % emptyEvery == emptyEvery - 1;
        if (isEmpty) {
            chunk = "00dc" + word32(0);
        } else {
            const quint32 size = qFromLittleEndian<quint32>(recorded.constData() + frames.at(i) + 4);
            chunk = recorded.mid(frames.at(i), 8 + int(size + (size & 1)));
            key = keys.at(i);
            ++i;
        }
        const qint64 at = out.log.append(chunk);
        const Indexed entry{at, qFromLittleEndian<quint32>(chunk.constData() + 4), key};
        part.append(entry);
        if (parts == 0)
            firstPart.append(entry);
        ++packets;
        out.frameEnds.append(out.log.size());
        out.empty.append(isEmpty);
        if (part.size() == perPart && i < frames.size())
            endPart(false);
    }
    endPart(true);
    return out;
}

// ffprobe's count of the video frames it decodes, and what it said on its
// error output (empty when it read the file without a fault); -1 without
// ffprobe.
int probedFrames(const QString &path, QString *errors)
{
    const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    if (ffprobe.isEmpty())
        return -1;
    QProcess probe;
    probe.start(ffprobe, {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                          "stream=nb_read_frames", "-of", "csv=p=0", path});
    if (!probe.waitForFinished(60000))
        return -2;
    *errors = QString::fromUtf8(probe.readAllStandardError()).trimmed();
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed().toInt();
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

    // A file of several parts (past a gigabyte, here parts of 10 periods)
    // cut off wherever a killed writer leaves it is mended to a finished
    // file that ffprobe reads without a fault, holding every period whose
    // chunk was whole; the program's own check calls it finished.
    void cutPartsAreMended_data()
    {
        QTest::addColumn<QString>("where"); // "period n", "ix n" (the part's index), "idx1", "part n", "after ix n"
        QTest::addColumn<int>("offset");     // bytes past it
        QTest::addColumn<int>("overwrites"); // of earlier bytes done after that
        QTest::newRow("as the writer finishes it") << "end" << 0 << 0;
        QTest::newRow("inside the first part's frames") << "period 5" << 30 << 0;
        QTest::newRow("inside the first part's index of chunks") << "ix 0" << 20 << 0;
        QTest::newRow("inside the first part's old index") << "idx1" << 40 << 0;
        QTest::newRow("first part written, its sizes not") << "part 1" << 0 << 0;
        QTest::newRow("in the second part's header") << "part 1" << 12 << 0;
        QTest::newRow("just after a part boundary, no frame yet") << "part 2" << 24 << 0;
        QTest::newRow("inside the second part's frames") << "period 14" << 9 << 0;
        QTest::newRow("inside the second part's index") << "ix 1" << 30 << 0;
        QTest::newRow("inside a later part's index header") << "ix 2" << 4 << 0;
        QTest::newRow("second part's index whole, its sizes not") << "after ix 1" << 0 << 0;
        QTest::newRow("second part's index whole and listed, its sizes not") << "after ix 1" << 0 << 3;
        QTest::newRow("first part's index listed, the old index not begun") << "after ix 0" << 0 << 3;
        QTest::newRow("inside the last part's frames") << "period 44" << 1 << 0;
        QTest::newRow("last index whole, the writer's end not written") << "after ix 4" << 0 << 0;
    }

    void cutPartsAreMended()
    {
        QFETCH(QString, where);
        QFETCH(int, offset);
        QFETCH(int, overwrites);
        QTemporaryDir dir;
        // One recording for every row.
        static const QByteArray recorded = longRecording(dir.filePath(QStringLiteral("long.avi")), 40);
        QCOMPARE(frameChunks(recorded).size(), 40);
        const PartedFile file = parted(recorded, 10, 7);
        QCOMPARE(file.partStarts.size(), 5);
        const int n = where.section(QLatin1Char(' '), -1).toInt();
        qint64 cut = file.log.size();
        if (where.startsWith(QLatin1String("period ")))
            cut = file.frameEnds.at(n - 1) + offset;
        else if (where.startsWith(QLatin1String("ix ")))
            cut = file.indexStarts.at(n) + offset;
        else if (where == QLatin1String("idx1"))
            cut = file.idx1At + offset;
        else if (where.startsWith(QLatin1String("part ")))
            cut = file.partStarts.at(n) + offset;
        else if (where.startsWith(QLatin1String("after ix ")))
            cut = (n == 0 ? file.idx1At : n + 1 < file.partStarts.size() ? file.partStarts.at(n + 1) : file.log.size())
                  + offset;
        const bool finishedAsCut = where == QLatin1String("end");
        // Every period whose chunk lies whole before the cut, and of them
        // the frames that decode.
        int periods = 0, decodable = 0;
        for (int i = 0; i < file.frameEnds.size(); ++i) {
            if (file.frameEnds.at(i) <= cut) {
                ++periods;
                decodable += file.empty.at(i) ? 0 : 1;
            }
        }
        const QString path = dir.filePath(QStringLiteral("cut.avi"));
        {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            const QByteArray bytes = file.log.upTo(finishedAsCut ? cut + 1 : cut, overwrites);
            QCOMPARE(bytes.size(), int(cut));
            QVERIFY(out.write(bytes) == bytes.size());
        }
        const AviFile::Facts before = AviFile::inspect(path);
        QCOMPARE(before.finished, finishedAsCut);
        const AviFile::Mended mended = AviFile::mend(path);
        QVERIFY2(mended.problem.isEmpty(), qPrintable(mended.problem));
        QCOMPARE(mended.mended, !finishedAsCut);
        QCOMPARE(mended.frames, periods);
        const AviFile::Facts after = AviFile::inspect(path);
        QVERIFY2(after.finished, qPrintable(after.problem));
        QCOMPARE(after.frames, periods);
        QCOMPARE(after.storedFrames, periods);
        QString errors;
        const int probed = probedFrames(path, &errors);
        if (probed == -1)
            QSKIP("no ffprobe");
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
        QCOMPARE(probed, decodable);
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
