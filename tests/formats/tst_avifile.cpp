#include "formats/AviFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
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

} // namespace

class TestAviFile : public QObject
{
    Q_OBJECT

private slots:
    // The file's chunks tell a finished recording from one whose writes
    // stopped: sizes that run past the end, or no index.
    void finishedOnlyWhenWhole_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<QString>("problem");
        QTest::newRow("as recorded") << "none" << true << "";
        QTest::newRow("cut in its frames") << "cut" << false << "the file was not written to its end";
        QTest::newRow("sizes left as placeholders") << "placeholders" << false
                                                    << "the file was not written to its end";
        QTest::newRow("index missing") << "no index" << false << "the file has no index";
        QTest::newRow("not a RIFF file") << "garbage" << false << "the file was not written to its end";
    }

    void finishedOnlyWhenWhole()
    {
        QFETCH(QString, damage);
        QFETCH(bool, finished);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        QByteArray bytes = recording(dir.path());
        QVERIFY(bytes.size() > 1000);
        const int index = bytes.lastIndexOf("idx1");
        QVERIFY(index > 0);
        if (damage == QLatin1String("cut")) {
            bytes.truncate(bytes.size() / 2);
        } else if (damage == QLatin1String("placeholders")) {
            // What the encoder leaves when the disk fills: the sizes it fills
            // in last never written, the file ending where the writes stopped.
            bytes.truncate(index);
            qToLittleEndian<quint32>(0xffffffffu, bytes.data() + 4);
        } else if (damage == QLatin1String("no index")) {
            // Whole chunks, but the index never came.
            bytes.truncate(index);
            qToLittleEndian<quint32>(quint32(bytes.size() - 8), bytes.data() + 4);
        } else if (damage == QLatin1String("garbage")) {
            bytes.fill('x', 64);
        }
        const QString path = dir.filePath(QStringLiteral("checked.avi"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();

        const AviFile::Facts facts = AviFile::inspect(path);
        QCOMPARE(facts.finished, finished);
        QCOMPARE(facts.problem, problem);
        QCOMPARE(facts.frames, finished ? recordedFrames : 0);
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
