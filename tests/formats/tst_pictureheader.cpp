#include "TextBombPng.h"
#include "TiffFixture.h"

#include "formats/PictureFile.h"
#include "formats/PictureHeader.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray encoded(QImage::Format format, const char *type)
{
    QImage image(16, 16, format);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, type);
    return buffer.data();
}

// The frame header made to declare width x height, under another frame marker when given.
QByteArray jpegDeclaring(QImage::Format format, int width, int height, uchar marker = 0xC0)
{
    QByteArray jpeg = encoded(format, "JPG");
    const int frame = jpeg.indexOf(QByteArray("\xff\xc0", 2));
    jpeg[frame + 1] = char(marker);
    jpeg[frame + 5] = char(height >> 8);
    jpeg[frame + 6] = char(height);
    jpeg[frame + 7] = char(width >> 8);
    jpeg[frame + 8] = char(width);
    return jpeg;
}

QByteArray bmpDeclaring(int width, int height, quint32 compression = 0)
{
    QByteArray bmp = encoded(QImage::Format_RGB32, "BMP");
    for (int i = 0; i < 4; ++i) {
        bmp[18 + i] = char(width >> (8 * i));
        bmp[22 + i] = char(height >> (8 * i));
        bmp[30 + i] = char(compression >> (8 * i));
    }
    return bmp;
}

QByteArray pngWith(const QByteArray &chunks)
{
    const QByteArray png = encoded(QImage::Format_RGB32, "PNG");
    return png.left(33) + chunks + png.mid(33);
}

QByteArray zTxt(const QByteArray &key, qint64 inflated)
{
    return TextBombPng::chunk("zTXt", key + QByteArray(2, '\0') + TextBombPng::deflatedZeros(inflated));
}

} // namespace

class TestPictureHeader : public QObject
{
    Q_OBJECT

private slots:
    // The fewest bytes the declared picture data takes: a JPEG's smallest
    // component at a bit a block (4:2:0 colour: the chroma planes), a
    // BMP's rows whole. Only where the format allows telling.
    void leastBytesOfTheDeclaredPicture_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qint64>("leastBytes");
        // 1375 x 1375 chroma blocks; 2750 x 2750 grey blocks.
        QTest::newRow("colour JPEG 22000 x 22000")
            << jpegDeclaring(QImage::Format_RGB32, 22000, 22000) << QSize(22000, 22000) << qint64(236329);
        QTest::newRow("progressive colour JPEG 22000 x 22000")
            << jpegDeclaring(QImage::Format_RGB32, 22000, 22000, 0xC2) << QSize(22000, 22000) << qint64(236329);
        QTest::newRow("grey JPEG 22000 x 22000")
            << jpegDeclaring(QImage::Format_Grayscale8, 22000, 22000) << QSize(22000, 22000) << qint64(945313);
        QTest::newRow("grey JPEG 9 x 17, blocks rounded up")
            << jpegDeclaring(QImage::Format_Grayscale8, 9, 17) << QSize(9, 17) << qint64(1);
        QTest::newRow("arithmetic-coded JPEG: unknown")
            << jpegDeclaring(QImage::Format_RGB32, 22000, 22000, 0xC9) << QSize(22000, 22000) << qint64(0);
        // 24 bits a pixel, 66,000 bytes a row, after the 54 bytes of headers.
        QTest::newRow("BMP 22000 x 22000")
            << bmpDeclaring(22000, 22000) << QSize(22000, 22000) << qint64(54 + qint64(66000) * 22000);
        QTest::newRow("BMP stored top down")
            << bmpDeclaring(22000, -22000) << QSize(22000, 22000) << qint64(54 + qint64(66000) * 22000);
        QTest::newRow("BMP 5 wide, rows padded to 4 bytes")
            << bmpDeclaring(5, 3) << QSize(5, 3) << qint64(54 + 16 * 3);
        QTest::newRow("run-length BMP: unknown") << bmpDeclaring(22000, 22000, 1) << QSize(22000, 22000) << qint64(0);
        QTest::newRow("PNG: unknown") << encoded(QImage::Format_RGB32, "PNG") << QSize(16, 16) << qint64(0);
    }

    void leastBytesOfTheDeclaredPicture()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QFETCH(qint64, leastBytes);
        const PictureHeader header = PictureHeader::read(bytes);
        QCOMPARE(header.size, size);
        QCOMPARE(header.leastBytes, leastBytes);
        QVERIFY(!header.overrun);
    }

    // A TIFF's size in every integer type libtiff reads: one typed signed
    // passed the header's walk while libtiff read it, and a few hundred
    // bytes opened as 12,000 x 12,000 pixels.
    void tiffSizeInEveryIntegerType_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("BYTE") << int(TiffFixture::Byte);
        QTest::newRow("SHORT") << int(TiffFixture::Short);
        QTest::newRow("LONG") << int(TiffFixture::Long);
        QTest::newRow("SSHORT") << int(TiffFixture::SignedShort);
        QTest::newRow("SLONG") << int(TiffFixture::SignedLong);
        QTest::newRow("LONG8 in a BigTIFF") << int(TiffFixture::Long8);
    }

    void tiffSizeInEveryIntegerType()
    {
        QFETCH(int, type);
        const auto kind = TiffFixture::Type(type);
        const QByteArray sound = TiffFixture::grey(200, 150, kind, 200, 150);
        QCOMPARE(PictureHeader::read(sound).size, QSize(200, 150));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("grey.tif"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(sound) == sound.size());
        file.close();
        QString error;
        QCOMPARE(PictureFile::load(path, &error).size(), QSize(200, 150));
        if (type == TiffFixture::Byte)
            return;
        const QByteArray hollow = TiffFixture::grey(12000, 12000, kind, 16, 16);
        QCOMPARE(PictureHeader::read(hollow).size, QSize(12000, 12000));
        QVERIFY2(PictureFile::boundsRefusal(hollow).contains(QStringLiteral("12000 × 12000 pixels, more than its")),
                 qPrintable(PictureFile::boundsRefusal(hollow)));
    }

    // Compressed text that inflates past the bound, in one chunk or in
    // several together, is told from the header; it is measured within the
    // bound, so a gigabyte of it costs no more than the bound.
    void compressedTextPastItsBound_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("part"); // empty: within the bound
        const qint64 mb = 1 << 20;
        QTest::newRow("zTXt of 1 GB") << TextBombPng::make("zTXt", 1024 * mb) << QByteArray("zTXt");
        QTest::newRow("compressed iTXt of 1 GB") << TextBombPng::make("iTXt", 1024 * mb) << QByteArray("iTXt");
        QTest::newRow("two zTXt of 10 MB") << pngWith(zTxt("One", 10 * mb) + zTxt("Two", 10 * mb))
                                           << QByteArray("zTXt");
        QTest::newRow("zTXt of 8 MB") << pngWith(zTxt("One", 8 * mb)) << QByteArray();
        QTest::newRow("uncompressed iTXt")
            << pngWith(TextBombPng::chunk("iTXt", QByteArray("Comments\0\0\0\0\0", 13) + QByteArray(4000, 'c')))
            << QByteArray();
    }

    void compressedTextPastItsBound()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, part);
        const PictureHeader header = PictureHeader::read(bytes);
        QCOMPARE(header.textTooLarge, !part.isEmpty());
        QCOMPARE(header.textPart, part);
        QCOMPARE(header.size, QSize(16, 16));
        QVERIFY(!header.overrun);
    }
};

// The readers alone, with no window: they may decode on the test's thread.
QTEST_GUILESS_MAIN(TestPictureHeader)
#include "tst_pictureheader.moc"
