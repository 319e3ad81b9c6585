#include "JpegFixture.h"

#include "formats/JpegReader.h"
#include "formats/PictureFile.h"
#include "platform/OpenCvIo.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <opencv2/imgcodecs.hpp>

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
        JpegFixture::Coding cmyk;
        cmyk.components = 4;
        QTest::newRow("CMYK") << JpegFixture::encode(picture, cmyk);
        cmyk.arithmetic = cmyk.progressive = true;
        QTest::newRow("CMYK progressive arithmetic") << JpegFixture::encode(picture, cmyk);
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
        // Focus stacking's colour matrix: the window's pixels, or OpenCV's
        // own decode of colours left to it.
        const cv::Mat colour = PictureFile::readMat(path, cv::IMREAD_COLOR, &error);
        QCOMPARE(colour.type(), CV_8UC3);
        const QImage bgr = opened.convertToFormat(QImage::Format_BGR888);
        const cv::Mat colourExpected =
            JpegReader::header(bytes).plain
                ? cv::Mat(bgr.height(), bgr.width(), CV_8UC3, const_cast<uchar *>(bgr.constBits()),
                          size_t(bgr.bytesPerLine()))
                : OpenCvIo::imdecode(cv::Mat(1, int(bytes.size()), CV_8UC1, const_cast<char *>(bytes.constData())),
                                     cv::IMREAD_COLOR);
        QCOMPARE(cv::norm(colour, colourExpected, cv::NORM_INF), 0.0);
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
    // before the picture is done.
    void scansPastWhatAPictureNeedsAreStopped_data()
    {
        QTest::addColumn<JpegFixture::Coding>("coding");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("scansRead");
        JpegFixture::Coding cmyk{true, true, 0, 90, true};
        cmyk.components = 4;
        // 4:2:0 at 1024 x 768: 18,432 blocks in the first scan, then 12,288
        // a luma scan; past the least bound of 4 Mi blocks at the 341st.
        QTest::newRow("Huffman, 2080 scans") << JpegFixture::Coding{false, true, 0, 90, true} << QSize(1024, 768) << 340;
        QTest::newRow("arithmetic, 2080 scans") << JpegFixture::Coding{true, true, 0, 90, true} << QSize(1024, 768)
                                                << 340;
        // Four components of 3,072 blocks: past 4 Mi blocks at the 1,363rd scan.
        QTest::newRow("CMYK arithmetic, 2773 scans") << cmyk << QSize(512, 384) << 1362;
        // 375,000 blocks a component: past 4 Mi blocks at the tenth scan,
        // and the seventeenth passes over the first component a 17th time,
        // where all the scans' blocks together are not yet 16 passes over
        // each component.
        JpegFixture::Coding oneByOne{false, true};
        oneByOne.components = 4;
        static const QByteArray oneByOneScans = [] {
            QByteArray scans = "0,1,2,3: 0-0, 0, 0;";
            for (int k = 1; k <= 30; ++k)
                scans += "0: " + QByteArray::number(k) + "-" + QByteArray::number(k) + ", 0, 0;";
            return scans;
        }();
        oneByOne.scans = oneByOneScans.constData();
        QTest::newRow("CMYK 6000 x 4000, 30 scans of its first component") << oneByOne << QSize(6000, 4000) << 16;
    }

    void scansPastWhatAPictureNeedsAreStopped()
    {
        QFETCH(JpegFixture::Coding, coding);
        QFETCH(QSize, size);
        QFETCH(int, scansRead);
        QImage plain(size, QImage::Format_RGB32);
        plain.fill(qRgb(40, 90, 160));
        const QByteArray bytes = JpegFixture::encode(plain, coding);
        QTemporaryDir dir;
        const QString path = written(dir, QStringLiteral("scans.jpg"), bytes);
        QString error;
        QVERIFY(PictureFile::load(path, &error).isNull());
        QString matError;
        QVERIFY(PictureFile::readMat(path, 0, &matError).empty());
        QImage eighth;
        QString eighthError;
        // At an eighth, as a thumbnail: the scans are read whole all the same.
        QCOMPARE(PictureFile::readJpeg(bytes, 8, &eighth, &eighthError), PictureFile::JpegRead::Refused);
        QString decodeError;
        QVERIFY(PictureFile::decode(bytes, QStringLiteral("scans.jpg"), &decodeError).isNull());
        const QString reason =
            QStringLiteral("more than %1 scans, more passes over its pixels than a picture needs").arg(scansRead);
        for (const QString &why : {error, matError, eighthError, decodeError})
            QVERIFY2(why.contains(reason), qPrintable(why));
    }

    // The scans of every progressive or multi-scan file the program and
    // common tools make pass the bound, small or of 100 megapixels, in
    // every reader: cjpeg's and jpegtran's -progressive (libjpeg's own
    // script, grey, 4:2:0, 4:4:4 and CMYK), with -arithmetic, and with
    // -scans and the scripts of libjpeg's wizard.txt.
    void soundScansPass_data()
    {
        QTest::addColumn<JpegFixture::Coding>("coding");
        QTest::addColumn<QSize>("size");
        const auto coding = [](bool arithmetic, int components, bool fullChroma, const char *scans = nullptr) {
            JpegFixture::Coding c{arithmetic, true};
            c.components = components;
            c.fullChroma = fullChroma;
            c.scans = scans;
            return c;
        };
        // wizard.txt's example of spectral selection alone.
        const char *const spectral = "0,1,2: 0-0, 0, 0; 0: 1-2, 0, 0; 0: 3-5, 0, 0; 1: 1-63, 0, 0;"
                                    "2: 1-63, 0, 0; 0: 6-9, 0, 0; 0: 10-63, 0, 0;";
        // wizard.txt's partially interleaved sequential file.
        const char *const interleaved = "0; 1 2;";
        // More stages of successive approximation, as wizard.txt suggests
        // for high qualities: nine passes over the luma.
        const char *const stages = "0,1,2: 0-0, 0, 2; 0: 1-5, 0, 3; 2: 1-63, 0, 2; 1: 1-63, 0, 2;"
                                  "0: 6-63, 0, 3; 0: 1-63, 3, 2; 0,1,2: 0-0, 2, 1; 0: 1-63, 2, 1;"
                                  "2: 1-63, 2, 1; 1: 1-63, 2, 1; 0,1,2: 0-0, 1, 0; 2: 1-63, 1, 0;"
                                  "1: 1-63, 1, 0; 0: 1-63, 1, 0;";
        // Each component's DC apart, then its bands: a scan search's output.
        const char *const apart = "0: 0-0, 0, 0; 1: 0-0, 0, 0; 2: 0-0, 0, 0; 0: 1-8, 0, 2; 0: 9-63, 0, 2;"
                                 "0: 1-63, 2, 1; 0: 1-63, 1, 0; 1: 1-8, 0, 0; 1: 9-63, 0, 0; 2: 1-8, 0, 0;"
                                 "2: 9-63, 0, 0;";
        const QSize small(640, 480);
        QTest::newRow("-progressive") << coding(false, 3, false) << small;
        QTest::newRow("-progressive -sample 1x1") << coding(false, 3, true) << small;
        QTest::newRow("-progressive -grayscale") << coding(false, 1, false) << small;
        QTest::newRow("-progressive -arithmetic") << coding(true, 3, true) << small;
        QTest::newRow("-progressive CMYK") << coding(false, 4, true) << small;
        QTest::newRow("-progressive -arithmetic CMYK") << coding(true, 4, true) << small;
        QTest::newRow("-scans spectral selection") << coding(false, 3, true, spectral) << small;
        QTest::newRow("-scans partially interleaved") << coding(false, 3, false, interleaved) << small;
        QTest::newRow("-scans more stages") << coding(false, 3, true, stages) << small;
        QTest::newRow("-scans more stages -arithmetic") << coding(true, 3, true, stages) << small;
        QTest::newRow("-scans each DC apart") << coding(false, 3, true, apart) << small;
        // Large enough that their scans pass over more than the least bound
        // of blocks: the passes over each component count.
        const QSize large(6000, 4000);
        QTest::newRow("-progressive -sample 1x1, 24 MP") << coding(false, 3, true) << large;
        QTest::newRow("-progressive -arithmetic CMYK, 24 MP") << coding(true, 4, true) << large;
        QTest::newRow("-scans spectral selection, 24 MP") << coding(false, 3, true, spectral) << large;
        QTest::newRow("-scans more stages -arithmetic, 24 MP") << coding(true, 3, true, stages) << large;
        // Grey, for the memory: the coder and the decoder each hold the
        // whole picture's coefficients.
        const char *const greyStages = "0: 0-0, 0, 2; 0: 1-5, 0, 3; 0: 6-63, 0, 3; 0: 1-63, 3, 2; 0: 0-0, 2, 1;"
                                       "0: 1-63, 2, 1; 0: 0-0, 1, 0; 0: 1-63, 1, 0;";
        const QSize hundred(10000, 10000);
        QTest::newRow("-progressive -grayscale, 100 MP") << coding(false, 1, false) << hundred;
        QTest::newRow("-scans more stages -grayscale, 100 MP") << coding(false, 1, false, greyStages) << hundred;
    }

    void soundScansPass()
    {
        QFETCH(JpegFixture::Coding, coding);
        QFETCH(QSize, size);
        // Noise for a small picture, a plain frame for a large one (a lens
        // cap): the scans cost the same.
        QImage picture = JpegFixture::noise(std::min(size.width(), 640), std::min(size.height(), 480));
        if (picture.size() != size) {
            picture = QImage(size, coding.components == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
            picture.fill(Qt::darkGray);
        }
        const QByteArray bytes = JpegFixture::encode(picture, coding);
        QVERIFY(!bytes.isEmpty());
        QImage eighth;
        QString why;
        // The thumbnail's reader, and the check every reader makes of a
        // colour space left to the general reader.
        const PictureFile::JpegRead read = PictureFile::readJpeg(bytes, 8, &eighth, &why);
        QVERIFY2(read == PictureFile::JpegRead::Done || read == PictureFile::JpegRead::Other, qPrintable(why));
        // The bound is the same at any scale; whole, the small ones.
        if (size.width() > 640)
            return;
        QTemporaryDir dir;
        const QString path = written(dir, QStringLiteral("p.jpg"), bytes);
        QString error;
        const QImage opened = PictureFile::load(path, &error);
        QVERIFY2(!opened.isNull(), qPrintable(error));
        QCOMPARE(opened.size(), size);
        QVERIFY(opened == QImageReader(path).read().convertToFormat(opened.format()));
        QVERIFY2(!PictureFile::readMat(path, 0, &error).empty(), qPrintable(error));
        // Focus stacking's colour matrix holds the window's pixels.
        const cv::Mat colour = PictureFile::readMat(path, cv::IMREAD_COLOR, &error);
        QCOMPARE(colour.type(), CV_8UC3);
        if (JpegReader::header(bytes).plain) {
            const QImage bgr = opened.convertToFormat(QImage::Format_BGR888);
            for (int y = 0; y < bgr.height(); ++y)
                QVERIFY(std::memcmp(colour.ptr(y), bgr.constScanLine(y), size_t(bgr.width()) * 3) == 0);
        }
        QVERIFY2(!PictureFile::decode(bytes, QStringLiteral("p.jpg"), &error).isNull(), qPrintable(error));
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
