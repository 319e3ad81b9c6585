/*
 * Checks that reading a file whole and copying a picture without its texts can both be ended part
 * way. The read test writes a patterned file, reads it back with a callback that asks for the stop
 * after a given number of pieces, and counts the pieces through a hook. The copy test encodes a
 * noise picture with two keys and strips it twice, with the stop flag clear and then set. That
 * flag reaches the stripping code through a StopScope, not through an argument.
 */
#include "formats/ImageTextKeys.h"
#include "formats/JpegReader.h"
#include "formats/JpegWriter.h"
#include "platform/FileBytes.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

namespace {

// A picture no coder shrinks much: its file is several pieces long.
QImage noise(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    // The fixed seed gives the same pixels, and so the same file sizes, on each run.
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<quint32 *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = 0xff000000u | (random.generate() & 0xffffffu);
    }
    return picture;
}

} // namespace

// The whole-file reads and copies on the way to a thumbnail end at the
// next piece once stopped, and read every byte otherwise.
class TestStoppedReads : public QObject
{
    Q_OBJECT

private slots:
    void fileBytesReadWholeOrStopAtAPiece_data()
    {
        const qint64 piece = FileBytes::pieceBytes;
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("stopAfter"); // pieces read before the stop; -1 none
        QTest::newRow("empty") << qint64(0) << -1;
        QTest::newRow("one byte") << qint64(1) << -1;
        QTest::newRow("a piece") << piece << -1;
        QTest::newRow("a piece and a byte") << piece + 1 << -1;
        QTest::newRow("three pieces and some") << 3 * piece + 5 << -1;
        QTest::newRow("stopped before the first piece") << 3 * piece + 5 << 0;
        QTest::newRow("stopped after one piece") << 3 * piece + 5 << 1;
        QTest::newRow("stopped after two pieces") << 3 * piece + 5 << 2;
    }

    void fileBytesReadWholeOrStopAtAPiece()
    {
        QFETCH(qint64, size);
        QFETCH(int, stopAfter);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("large.jpg"));
        QByteArray written(int(size), Qt::Uninitialized);
        // i * 131 alone repeats every 256 bytes; i / 4099 shifts the pattern by one every 4099
        // bytes, so that misplaced data is more likely to show.
        for (int i = 0; i < written.size(); ++i)
            written[i] = char(i * 131 + i / 4099);
        {
            // The block closes the file, which flushes it, before it is read back.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(written), size);
        }
        int asked = 0;
        qint64 pieces = 0;
        // The hook holds a reference to a local, so it is cleared right after the read, before a
        // failing check can return from the function.
        FileBytes::setPieceHook([&pieces] { ++pieces; });
        // Filled beforehand, so the stopped cases prove that old content is cleared.
        QByteArray bytes("left from before");
        QString reason;
        // With stopAfter 1 the first call gives 0 >= 1, false, and the second 1 >= 1, true; with
        // -1 it stays false.
        const FileBytes::Outcome outcome = FileBytes::read(path, &bytes, &reason, [&] {
            return stopAfter >= 0 && asked++ >= stopAfter;
        });
        FileBytes::setPieceHook({});
        if (stopAfter < 0) {
            QCOMPARE(outcome, FileBytes::Outcome::Read);
            QVERIFY(bytes == written);
        } else {
            QCOMPARE(outcome, FileBytes::Outcome::Stopped);
            QVERIFY(bytes.isEmpty());
            // Asked before every piece: no more read than the stop let through.
            QCOMPARE(pieces, qint64(stopAfter) + 1);
        }
    }

    void aVanishedFileFailsWithItsReason()
    {
        QByteArray bytes;
        QString reason;
        QCOMPARE(FileBytes::read(QStringLiteral("/nonexistent/picture.jpg"), &bytes, &reason, {}),
                 FileBytes::Outcome::Failed);
        QVERIFY(!reason.isEmpty());
    }

    // A measured picture's copy without its keys, as the thumbnail and the
    // window's decoders get it: empty once the thread's stop is set.
    void copiesWithoutKeysStop_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("JPEG") << QByteArray("jpeg");
        QTest::newRow("PNG") << QByteArray("png");
    }

    void copiesWithoutKeysStop()
    {
        QFETCH(QByteArray, format);
        const QImage picture = noise(2400, 1600);
        const ImageTextKeys::Keys keys{{QStringLiteral("SaveFlag"), QStringLiteral("1")},
                                       {QStringLiteral("Comments"), QStringLiteral("a line, 12 mm")}};
        QByteArray file;
        if (format == "jpeg") {
            QString error;
            file = JpegWriter::encode(picture, 100, keys, &error);
        } else {
            QBuffer buffer(&file);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, format);
            for (const auto &[key, value] : keys)
                writer.setText(key, value);
            QVERIFY(writer.write(picture));
        }
        // The file must span several pieces, or a stop between pieces would not be put to the
        // test.
        QVERIFY(file.size() > 2 * FileBytes::pieceBytes);

        std::atomic<bool> stop{false};
        // Declared after the flag, so it is destroyed before the flag it points to.
        const JpegReader::StopScope stoppable(&stop);
        const QByteArray stripped = ImageTextKeys::withoutTexts(file);
        QVERIFY(stripped.size() > 2 * FileBytes::pieceBytes && stripped.size() < file.size());
        const QImage decoded = QImage::fromData(stripped, format.constData());
        QCOMPARE(decoded.size(), picture.size());
        stop = true;
        // The same call as above, still inside the scope: only the flag has changed.
        QVERIFY(ImageTextKeys::withoutTexts(file).isEmpty());
    }
};

QTEST_MAIN(TestStoppedReads)
#include "tst_stoppedreads.moc"
