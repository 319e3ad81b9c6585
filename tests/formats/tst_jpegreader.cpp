#include "JpegFixture.h"

#include "formats/JpegReader.h"
#include "formats/PictureFile.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString written(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

} // namespace

Q_DECLARE_METATYPE(JpegFixture::Coding)

class TestJpegReader : public QObject
{
    Q_OBJECT

private slots:
    // Every coding libjpeg reads opens as the general reader decodes it:
    // the bounds refuse none of them.
    void soundCodingsOpenWhole_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QImage picture = JpegFixture::noise(203, 117);
        const QByteArray plain = JpegFixture::encode(picture, {});
        QTest::newRow("sequential Huffman") << plain;
        QTest::newRow("progressive Huffman") << JpegFixture::encode(picture, {false, true});
        QTest::newRow("arithmetic") << JpegFixture::encode(picture, {true, false});
        QTest::newRow("progressive arithmetic") << JpegFixture::encode(picture, {true, true});
        QTest::newRow("restart markers each row") << JpegFixture::encode(picture, {false, false, 1});
        QTest::newRow("arithmetic with restart markers") << JpegFixture::encode(picture, {true, false, 2});
        QTest::newRow("fill bytes before the frame header")
            << JpegFixture::beforeFrame(plain, QByteArray(5, char(0xFF)));
    }

    void soundCodingsOpenWhole()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = written(dir, QStringLiteral("p.jpg"), bytes);
        QString error;
        const QImage opened = PictureFile::load(path, &error);
        QVERIFY2(!opened.isNull(), qPrintable(error));
        const QImage expected = QImageReader(path).read();
        QCOMPARE(opened.size(), QSize(203, 117));
        QVERIFY(opened == expected.convertToFormat(opened.format()));
        QCOMPARE(PictureFile::readMat(path, 0, &error).cols, 203);
    }

    // Where the data runs out libjpeg would fill the rest with grey: the
    // reader stops there, at every scale and in the check alone.
    void dataThatEndsEarlyIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("reason");
        const QImage picture = JpegFixture::noise(320, 240);
        const int incomplete = int(JpegReader::Result::Incomplete);
        const int damaged = int(JpegReader::Result::Damaged);
        for (const bool arithmetic : {false, true}) {
            for (const bool progressive : {false, true}) {
                const QByteArray whole = JpegFixture::encode(picture, {arithmetic, progressive});
                const QByteArray cut = whole.left(whole.size() * 2 / 3);
                const QByteArray name = QByteArray(arithmetic ? "arithmetic" : "Huffman")
                                        + (progressive ? " progressive" : "");
                QTest::newRow(name + ", cut") << cut << incomplete << "its data ends before the picture does";
                if (!arithmetic) // a marker inside arithmetic data is allowed: zeros follow
                    QTest::newRow(name + ", cut and ended")
                        << cut + QByteArray("\xFF\xD9", 2) << damaged << "premature end of data segment";
            }
        }
        const QByteArray restarts = JpegFixture::encode(picture, {false, false, 1});
        QByteArray wrongRestart = restarts;
        const int restart = wrongRestart.indexOf(QByteArray("\xFF\xD3", 2));
        wrongRestart[restart + 1] = char(0xD5);
        QTest::newRow("restart marker out of turn") << wrongRestart << damaged << "instead of RST";
    }

    void dataThatEndsEarlyIsRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, result);
        QFETCH(QString, reason);
        QVERIFY(JpegReader::header(bytes).read);
        for (const int denominator : {1, 8}) {
            QImage picture(1, 1, QImage::Format_RGB32);
            QString why;
            QCOMPARE(int(JpegReader::decode(bytes, denominator, 0, &picture, &why)), result);
            QVERIFY(picture.isNull());
            QVERIFY2(why.contains(reason, Qt::CaseInsensitive), qPrintable(why));
        }
        QString why;
        QCOMPARE(int(JpegReader::decode(bytes, 8, 0, nullptr, &why)), result);
        QVERIFY2(why.contains(reason, Qt::CaseInsensitive), qPrintable(why));
    }

    // A progressive picture's coefficients are held whole: libjpeg's memory
    // limit refuses them before they are reserved.
    void memoryLimitHoldsTheWholePictureBuffer()
    {
        const QByteArray progressive = JpegFixture::encode(JpegFixture::noise(1024, 768), {false, true});
        const JpegReader::Header header = JpegReader::header(progressive);
        QVERIFY(header.read);
        QVERIFY(header.progressive);
        // 4:2:0: the luma blocks, and a quarter as many for each chroma.
        QCOMPARE(header.coefficientBytes, qint64(128 * 96 + 2 * 64 * 48) * 128);
        QImage picture;
        QString why;
        QCOMPARE(JpegReader::decode(progressive, 8, header.coefficientBytes / 2, &picture, &why),
                 JpegReader::Result::TooLarge);
        QVERIFY2(why.contains(QStringLiteral("more than the 1 MB")), qPrintable(why));
        QCOMPARE(JpegReader::decode(progressive, 8, header.coefficientBytes * 2, &picture, &why),
                 JpegReader::Result::Done);
        QCOMPARE(picture.size(), QSize(128, 96));
        QCOMPARE(JpegReader::header(JpegFixture::encode(JpegFixture::noise(64, 64), {})).coefficientBytes, 0);
    }

    // Each scan passes over every block of its components however few
    // bytes code it: thousands of scans in a few kilobytes kept a reader
    // busy for minutes. They are stopped past a bound, by every reader,
    // before the picture is done; a sound encoder's scans pass.
    void scansPastWhatAPictureNeedsAreStopped_data()
    {
        QTest::addColumn<JpegFixture::Coding>("coding");
        QTest::addColumn<bool>("refused");
        QTest::newRow("Huffman, 2080 scans") << JpegFixture::Coding{false, true, 0, 90, true} << true;
        QTest::newRow("arithmetic, 2080 scans") << JpegFixture::Coding{true, true, 0, 90, true} << true;
        QTest::newRow("Huffman, libjpeg's 10 scans") << JpegFixture::Coding{false, true} << false;
        QTest::newRow("arithmetic, libjpeg's 10 scans") << JpegFixture::Coding{true, true} << false;
    }

    void scansPastWhatAPictureNeedsAreStopped()
    {
        QFETCH(JpegFixture::Coding, coding);
        QFETCH(bool, refused);
        QImage plain(1024, 768, QImage::Format_RGB32);
        plain.fill(qRgb(40, 90, 160));
        const QByteArray bytes = JpegFixture::encode(plain, coding);
        QTemporaryDir dir;
        const QString path = written(dir, QStringLiteral("scans.jpg"), bytes);
        QString error;
        const QImage opened = PictureFile::load(path, &error);
        QCOMPARE(opened.isNull(), refused);
        QString matError;
        QCOMPARE(PictureFile::readMat(path, 0, &matError).empty(), refused);
        QImage eighth;
        QString eighthError;
        // At an eighth, as a thumbnail: the scans are read whole all the same.
        QCOMPARE(PictureFile::readJpeg(bytes, 8, &eighth, &eighthError) == PictureFile::JpegRead::Refused, refused);
        if (!refused) {
            QCOMPARE(opened.size(), plain.size());
            return;
        }
        // 4:2:0 at 1024 x 768: 18,432 blocks in the first scan, then 12,288
        // a luma scan; past the least bound of 4 Mi blocks at the 341st.
        for (const QString &why : {error, matError, eighthError})
            QVERIFY2(why.contains(QStringLiteral("more than 340 scans, more passes over its pixels than a picture needs")),
                     qPrintable(why));
    }

    // A stored table's comments are passed as libjpeg reads markers: those
    // in a row, with fill bytes between them or empty, open as the picture
    // without them; a stray byte between two is libjpeg's warning; a
    // comment the file ends in leaves the picture incomplete.
    void commentsArePassedAsLibjpegReadsThem_data()
    {
        QTest::addColumn<QByteArray>("between"); // put before the frame header
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("reason");
        const auto comment = [](const QByteArray &text) {
            const int length = text.size() + 2;
            return QByteArray("\xFF\xFE", 2) + char(length >> 8) + char(length & 0xFF) + text;
        };
        QByteArray many;
        for (int i = 0; i < 300; ++i)
            many += comment(QByteArray::number(i / 4) + QByteArray::number(i % 4) + ": " + QByteArray::number(i));
        const int done = int(JpegReader::Result::Done);
        QTest::newRow("in a row") << many << done << QString();
        QTest::newRow("fill bytes between")
            << comment("00: a") + "\xFF\xFF" + comment("01: b") + "\xFF" + comment("02: c") << done << QString();
        QTest::newRow("empty ones") << comment("") + comment("") + comment("03: d") << done << QString();
        // A length below two skips nothing: the next marker follows it.
        QTest::newRow("lengths below two")
            << QByteArray("\xFF\xFE\x00\x00\xFF\xFE\x00\x01", 8) + comment("03: d") << done << QString();
        QTest::newRow("stray byte between") << comment("00: a") + "x" + comment("01: b")
                                            << int(JpegReader::Result::Damaged)
                                            << "1 extraneous bytes before marker 0xfe";
    }

    void commentsArePassedAsLibjpegReadsThem()
    {
        QFETCH(QByteArray, between);
        QFETCH(int, result);
        QFETCH(QString, reason);
        const QByteArray plain = JpegFixture::encode(JpegFixture::noise(40, 30), {});
        QImage expected;
        QString why;
        QCOMPARE(JpegReader::decode(plain, 1, 0, &expected, &why), JpegReader::Result::Done);
        const QByteArray bytes = JpegFixture::beforeFrame(plain, between);
        QImage picture;
        QCOMPARE(int(JpegReader::decode(bytes, 1, 0, &picture, &why)), result);
        QVERIFY2(why.contains(reason), qPrintable(why));
        QCOMPARE(JpegReader::header(bytes).read, result == int(JpegReader::Result::Done));
        if (result != int(JpegReader::Result::Done))
            return;
        QVERIFY(picture == expected);
        // The file ending inside the last of them.
        const QByteArray cut = bytes.left(JpegFixture::frameAt(bytes) - 1);
        QCOMPARE(JpegReader::decode(cut, 1, 0, &picture, &why), JpegReader::Result::Incomplete);
        QVERIFY(JpegReader::header(cut).incomplete);
    }

    // The header as libjpeg reads it when decoding: a stray byte is its
    // warning, fill bytes are allowed, an arithmetic frame gives its size.
    void headerIsReadAsTheDecoderReadsIt()
    {
        const QByteArray plain = JpegFixture::encode(JpegFixture::noise(40, 30), {});
        const JpegReader::Header stray = JpegReader::header(JpegFixture::beforeFrame(plain, QByteArray(1, 'x')));
        QVERIFY(!stray.read);
        QVERIFY2(stray.damage.contains(QStringLiteral("extraneous bytes before marker 0xc0")),
                 qPrintable(stray.damage));
        const JpegReader::Header filled = JpegReader::header(JpegFixture::beforeFrame(plain, "\xFF\xFF"));
        QVERIFY(filled.read);
        QCOMPARE(filled.size, QSize(40, 30));
        const JpegReader::Header arithmetic = JpegReader::header(
            JpegFixture::declaring(JpegFixture::encode(JpegFixture::noise(40, 30), {true, true}), 22000, 21000));
        QVERIFY(arithmetic.read && arithmetic.arithmetic && arithmetic.progressive);
        QCOMPARE(arithmetic.size, QSize(22000, 21000));
        const JpegReader::Header cut = JpegReader::header(plain.left(100));
        QVERIFY(!cut.read && cut.incomplete);
    }
};

// The readers alone, with no window: they may decode on the test's thread.
QTEST_GUILESS_MAIN(TestJpegReader)
#include "tst_jpegreader.moc"
