#include "JpegFixture.h"
#include "TestEnvironment.h"
#include "TextBombPng.h"
#include "TiffFixture.h"

#include "compare/ImageComparisonWidget.h"
#include "formats/PictureFile.h"
#include "library/BrelvantaPicturesLoader.h"
#include "library/PictureComment.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <opencv2/imgcodecs.hpp>

namespace {

QByteArray encoded(const char *format)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return buffer.data();
}

void putBigEndian(QByteArray &bytes, int at, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char(value >> (8 * (size - 1 - i)));
}

// 58 bytes: the signature, the header chunk, then a text chunk that claims
// 2 GB of which a few bytes follow.
QByteArray pngWithGreedyText()
{
    QByteArray png = encoded("PNG").left(33);
    png += QByteArray("\x7f\xff\xff\xff" "tEXt" "Comments", 16);
    png += QByteArray(1, '\0') + "a picture";
    return png;
}

// A JPEG whose frame header declares width x height over 8 x 6 pixels of data.
QByteArray jpegDeclaring(quint32 width, quint32 height)
{
    QByteArray jpeg = encoded("JPG");
    const int frame = jpeg.indexOf(QByteArray("\xff\xc0", 2));
    putBigEndian(jpeg, frame + 5, height, 2);
    putBigEndian(jpeg, frame + 7, width, 2);
    return jpeg;
}

QByteArray bmpDeclaring(qint32 width, qint32 height)
{
    QByteArray bmp = encoded("BMP");
    for (int i = 0; i < 4; ++i) {
        bmp[18 + i] = char(width >> (8 * i));
        bmp[22 + i] = char(height >> (8 * i));
    }
    return bmp;
}

// A few blocks of one grey, coded as asked, whose frame header declares
// more: a few hundred bytes.
QByteArray hollowJpeg(const JpegFixture::Coding &coding, int width = 12000, int height = 9000)
{
    QImage grey(16, 16, QImage::Format_RGB32);
    grey.fill(Qt::gray);
    return JpegFixture::declaring(JpegFixture::encode(grey, coding), width, height);
}

// A stored table's comment cut short with the file: it claims 62 bytes, 6 follow.
QByteArray jpegWithCommentCut()
{
    const QByteArray jpeg = encoded("JPG");
    return jpeg.left(JpegFixture::frameAt(jpeg)) + QByteArray("\xFF\xFE\x00\x40" "00: L1", 10);
}

// A quantisation table's segment made to claim 4 KB: libjpeg reads the next
// marker as a table and stops with a reason of its own.
QByteArray jpegWithGreedyTable()
{
    QByteArray jpeg = encoded("JPG");
    putBigEndian(jpeg, jpeg.indexOf(QByteArray("\xff\xdb", 2)) + 2, 0x1000, 2);
    return jpeg;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestHostilePictures : public QObject
{
    Q_OBJECT

private:
    TestEnvironment m_environment;

private slots:
    // Pictures that claim more than they hold. Every reader (the window, a
    // thumbnail, the comment editor, the compare window) refuses them with
    // the reason before a decoder reserves what they claim: libpng took the
    // 2 GB of the text chunk on each of them, and the comment editor decoded
    // 610 megapixels the window refuses.
    void everyReaderRefusesWithTheReason_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("PNG text of 2 GB") << "greedy.png" << pngWithGreedyText()
                                          << "tEXt chunk claims 2147483647 bytes";
        QTest::newRow("JPEG of 22644 x 26964") << "large.jpg" << jpegDeclaring(22644, 26964) << "22644 × 26964";
        QTest::newRow("BMP of 30000 x 30000") << "large.bmp" << bmpDeclaring(30000, 30000) << "30000 × 30000";
        // A megabyte of compressed text that inflates to a gigabyte.
        QTest::newRow("PNG zTXt inflating to 1 GB") << "ztxt.png" << TextBombPng::make("zTXt", qint64(1) << 30)
                                                    << "(zTXt chunk) inflates to more than 16 MB";
        QTest::newRow("PNG iTXt inflating to 1 GB") << "itxt.png" << TextBombPng::make("iTXt", qint64(1) << 30)
                                                    << "(iTXt chunk) inflates to more than 16 MB";
        // No bit a block to count in arithmetic coding: the bytes the size needs.
        QTest::newRow("arithmetic JPEG declaring 12000 x 9000")
            << "arithmetic.jpg" << hollowJpeg({true, false}) << "12000 × 9000 pixels, more than its";
        QTest::newRow("progressive arithmetic JPEG declaring 12000 x 9000")
            << "progarith.jpg" << hollowJpeg({true, true}) << "12000 × 9000 pixels, more than its";
        QTest::newRow("progressive JPEG declaring 12000 x 9000")
            << "progressive.jpg" << hollowJpeg({false, true}) << "bytes cannot hold";
        // libjpeg passes the byte with a warning; a walk of the segments stopped there.
        QTest::newRow("stray byte before a frame header of 12000 x 9000")
            << "stray.jpg" << JpegFixture::beforeFrame(hollowJpeg({}), QByteArray(1, '\0'))
            << "1 extraneous bytes before marker 0xc0";
        // Sizes typed signed passed a walk of the directory that libtiff reads them in.
        QTest::newRow("TIFF sized in SLONG, 12000 x 12000")
            << "slong.tif" << TiffFixture::grey(12000, 12000, TiffFixture::SignedLong, 16, 16)
            << "12000 × 12000 pixels, more than its";
        QTest::newRow("TIFF sized in SSHORT, 12000 x 12000")
            << "sshort.tif" << TiffFixture::grey(12000, 12000, TiffFixture::SignedShort, 16, 16)
            << "12000 × 12000 pixels, more than its";
        QTest::newRow("empty file") << "empty.jpg" << QByteArray() << "the file is empty";
        QTest::newRow("JPEG comment cut short") << "cutcomment.jpg" << jpegWithCommentCut()
                                                << "its segment FFFE claims 62 bytes, but only 6 follow";
        QTest::newRow("JPEG table claiming 4 KB") << "greedytable.jpg" << jpegWithGreedyTable()
                                                  << "its segment FFDB claims 4094 bytes";
        // Found by fuzzing: stray bytes right after the start marker.
        QTest::newRow("stray bytes after the start of image, 12000 x 9000")
            << "straystart.jpg" << QByteArray("\xFF\xD8\0\0\0", 5) + hollowJpeg({}).mid(2)
            << "3 extraneous bytes before marker 0xe0";
    }

    void everyReaderRefusesWithTheReason()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), qint64(bytes.size()));
        }

        QString error;
        QVERIFY(PictureFile::load(path, &error).isNull());
        QVERIFY2(error.contains(reason), qPrintable(error));

        error.clear();
        QVERIFY(BrelvantaPicturesLoader::readScaledImage(path, BrelvantaPicturesLoader::PictureSide, &error).isNull());
        QVERIFY2(error.contains(reason), qPrintable(error));

        error.clear();
        QVERIFY(!PictureComment::write(path, QStringLiteral("a comment"), &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
        QVERIFY(PictureComment::read(path).isEmpty());

        error.clear();
        QVERIFY(ImageComparisonWidget::loadPicture(path, &error).isNull());
        QVERIFY2(error.contains(reason), qPrintable(error));

        error.clear();
        QVERIFY(PictureFile::readMat(path, cv::IMREAD_COLOR, &error).empty());
        QVERIFY2(error.contains(reason), qPrintable(error));
    }

    // A file whose data is damaged or runs out gets from the browser the
    // reason the window gives, and no grey thumbnail.
    void browserGivesTheWindowsReason_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QImage picture = JpegFixture::noise(640, 480);
        const QByteArray plain = JpegFixture::encode(picture, {});
        const QByteArray progressive = JpegFixture::encode(picture, {false, true});
        const QByteArray arithmetic = JpegFixture::encode(picture, {true, false});
        QTest::newRow("empty") << QByteArray() << "the file is empty";
        QTest::newRow("cut JPEG") << plain.left(plain.size() / 2) << "its data ends before the picture does";
        QTest::newRow("cut progressive JPEG")
            << progressive.left(progressive.size() / 2) << "its data ends before the picture does";
        QTest::newRow("cut arithmetic JPEG")
            << arithmetic.left(arithmetic.size() / 2) << "its data ends before the picture does";
        QTest::newRow("cut JPEG given an end marker")
            << plain.left(plain.size() / 2) + "\xFF\xD9" << "premature end of data segment";
        QTest::newRow("stray byte") << JpegFixture::beforeFrame(plain, "x") << "extraneous bytes";
        QTest::newRow("arithmetic JPEG of a few hundred bytes declaring 22000 x 22000")
            << hollowJpeg({true, false}, 22000, 22000) << "22000 × 22000 pixels, more than its";
        QTest::newRow("progressive JPEG declaring 22000 x 22000")
            << hollowJpeg({false, true}, 22000, 22000) << "bytes cannot hold";
    }

    void browserGivesTheWindowsReason()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("damaged.jpg"));
        QVERIFY(writeFile(path, bytes));
        QString window;
        QVERIFY(PictureFile::load(path, &window).isNull());
        QString browser;
        QVERIFY(BrelvantaPicturesLoader::readScaledImage(path, BrelvantaPicturesLoader::PictureSide, &browser).isNull());
        QVERIFY2(browser.contains(reason), qPrintable(browser));
        QVERIFY2(window.endsWith(QStringLiteral(": ") + browser), qPrintable(window + " / " + browser));
    }

    // Sound files of every coding pass every reader whole.
    void everyReaderOpensSoundCodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QImage picture = JpegFixture::noise(640, 480);
        QTest::newRow("progressive") << JpegFixture::encode(picture, {false, true});
        QTest::newRow("arithmetic") << JpegFixture::encode(picture, {true, false});
        QTest::newRow("progressive arithmetic") << JpegFixture::encode(picture, {true, true});
        QTest::newRow("restart markers") << JpegFixture::encode(picture, {false, false, 1});
        QTest::newRow("fill bytes") << JpegFixture::beforeFrame(JpegFixture::encode(picture, {}), "\xFF\xFF\xFF");
    }

    void everyReaderOpensSoundCodings()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sound.jpg"));
        QVERIFY(writeFile(path, bytes));
        QString error;
        QCOMPARE(PictureFile::load(path, &error).size(), QSize(640, 480));
        const QImage thumbnail =
            BrelvantaPicturesLoader::readScaledImage(path, BrelvantaPicturesLoader::PictureSide, &error);
        QVERIFY2(!thumbnail.isNull(), qPrintable(error));
        QCOMPARE(thumbnail.size(), QSize(BrelvantaPicturesLoader::PictureSide, BrelvantaPicturesLoader::PictureSide * 3 / 4));
        QCOMPARE(ImageComparisonWidget::loadPicture(path, &error).size(), QSize(640, 480));
        QCOMPARE(PictureFile::readMat(path, cv::IMREAD_COLOR, &error).cols, 640);
        QVERIFY2(PictureComment::write(path, QStringLiteral("noted"), &error), qPrintable(error));
        QCOMPARE(PictureComment::read(path), QStringLiteral("noted"));
    }
};

// The readers alone, with no window: they may decode on the test's thread.
QTEST_GUILESS_MAIN(TestHostilePictures)
#include "tst_hostilepictures.moc"
