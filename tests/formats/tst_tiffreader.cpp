/*
 * Writes TIFFs of many layouts with libtiff and checks that PictureFile::load gives the picture
 * Qt's own reader gives, and that TiffReader::read decodes just the layouts meant for it. A Layout
 * goes from a data row to writeTiff, which turns it into tags and pixel data; the file is then
 * opened by Qt, by PictureFile and, from its bytes, by TiffReader. The other tests save through
 * PictureFile or damage a written file before they compare.
 */
#include "JpegFixture.h"

#include "formats/PictureFile.h"
#include "formats/TiffReader.h"

#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <tiffio.h>
#include <vector>

namespace {

// How a test TIFF is laid out; the defaults are the program's own.
struct Layout
{
    // The data rows fill these fields by position, so their order matters: Layout{8, 3,
    // PHOTOMETRIC_RGB, COMPRESSION_LZW, ORIENTATION_TOPLEFT, 0, 32} sets tile to 32. Fields left
    // out keep their defaults.
    uint16_t bits = 8;
    uint16_t samples = 3;
    uint16_t photometric = PHOTOMETRIC_RGB;
    uint16_t compression = COMPRESSION_LZW;
    uint16_t orientation = ORIENTATION_TOPLEFT;
    uint32_t rowsPerStrip = 0; // 0: libtiff's default
    uint32_t tile = 0;         // tiles of tile x tile pixels instead of strips
    // 0 writes no resolution tags at all.
    uint16_t resolutionUnit = 0;
    // Embeds an Adobe RGB profile.
    bool profile = false;
};

} // namespace

// Declared before its first use: an optimised build instantiates it sooner.
Q_DECLARE_METATYPE(Layout)

namespace {

// One pixel's samples in the layout: the noise's red, green and blue (and
// green again as alpha), 16-bit samples spread over the whole range.
void putSamples(QRgb pixel, const Layout &layout, uchar *to)
{
    // Four values, so a layout may have at most four samples; a layout with one sample takes the
    // red alone, as grey level or palette index.
    const int values[4] = {qRed(pixel), qGreen(pixel), qBlue(pixel), qGreen(pixel)};
    for (int s = 0; s < layout.samples; ++s) {
        // 257 maps 0 to 0 and 255 to 65535, so both ends of the 16-bit range are reached.
        if (layout.bits == 16)
            reinterpret_cast<uint16_t *>(to)[s] = uint16_t(values[s] * 257);
        else
            to[s] = uchar(values[s]);
    }
}

// Returns the path, or an empty string when the file cannot be created or a tile or row cannot be
// written. The tags are set before any pixel data, since libtiff works out tile, strip and row
// sizes from them.
QString writeTiff(const QString &path, const QImage &noise, const Layout &layout)
{
    TIFF *tiff = TIFFOpen(path.toLocal8Bit().constData(), "w");
    if (!tiff)
        return QString();
    const int width = noise.width(), height = noise.height();
    // TIFFSetField takes variable arguments, which the compiler cannot convert, so the casts give
    // each value the type its tag is read as.
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(height));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, layout.bits);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, layout.samples);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, layout.photometric);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, layout.orientation);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, layout.compression);
    // The fourth sample has to be declared as an extra one; unassociated alpha means the colours
    // are not multiplied by it.
    if (layout.samples == 4) {
        const uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, uint16_t(1), extra);
    }
    std::vector<uint16_t> map(256);
    if (layout.photometric == PHOTOMETRIC_PALETTE) {
        std::vector<uint16_t> red(256), green(256), blue(256);
        // Three different ramps, so that swapped channels or a wrong index show: entry 100 is red
        // 100, green 155 and blue 700 % 256 = 188, each times 257.
        for (int i = 0; i < 256; ++i) {
            red[size_t(i)] = uint16_t(i * 257);
            green[size_t(i)] = uint16_t((255 - i) * 257);
            blue[size_t(i)] = uint16_t((i * 7 % 256) * 257);
        }
        TIFFSetField(tiff, TIFFTAG_COLORMAP, red.data(), green.data(), blue.data());
    }
    // The two resolutions differ, so exchanged axes would fail the comparison.
    if (layout.resolutionUnit) {
        TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, layout.resolutionUnit);
        TIFFSetField(tiff, TIFFTAG_XRESOLUTION, 118.3f);
        TIFFSetField(tiff, TIFFTAG_YRESOLUTION, 300.0f);
    }
    const QByteArray profile = QColorSpace(QColorSpace::AdobeRgb).iccProfile();
    if (layout.profile)
        TIFFSetField(tiff, TIFFTAG_ICCPROFILE, uint32_t(profile.size()), profile.constData());
    // For example 3 samples of 16 bits take 6 bytes, and one of 8 bits takes 1.
    const int pixelBytes = layout.samples * layout.bits / 8;
    bool ok = true;
    if (layout.tile) {
        // The tile size must be known before TIFFTileSize can give the buffer's length.
        TIFFSetField(tiff, TIFFTAG_TILEWIDTH, layout.tile);
        TIFFSetField(tiff, TIFFTAG_TILELENGTH, layout.tile);
        std::vector<uchar> buffer(size_t(TIFFTileSize(tiff)));
        for (int ty = 0; ty < height; ty += int(layout.tile)) {
            for (int tx = 0; tx < width; tx += int(layout.tile)) {
                // Tiles are written at full size even where the picture ends inside them: at width
                // 203 the tile starting at 192 holds 11 columns of picture. Clearing the buffer
                // keeps the previous tile's pixels out of the rest.
                std::fill(buffer.begin(), buffer.end(), uchar(0));
                for (int y = ty; y < std::min(height, ty + int(layout.tile)); ++y)
                    for (int x = tx; x < std::min(width, tx + int(layout.tile)); ++x)
                        putSamples(noise.pixel(x, y), layout,
                                   buffer.data() + (size_t(y - ty) * layout.tile + size_t(x - tx)) * size_t(pixelBytes));
                ok = ok && TIFFWriteTile(tiff, buffer.data(), uint32_t(tx), uint32_t(ty), 0, 0) >= 0;
            }
        }
    } else {
        // The default strip size is worked out from the tags above, so it is asked for only now. A
        // value above the height, such as 1000 for 117 rows, puts the whole picture in one strip.
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP,
                     layout.rowsPerStrip ? layout.rowsPerStrip : TIFFDefaultStripSize(tiff, 0));
        std::vector<uchar> row(size_t(width) * size_t(pixelBytes));
        // Rows go in order from the top, as compressed strips need, and the first failure ends the
        // loop.
        for (int y = 0; ok && y < height; ++y) {
            for (int x = 0; x < width; ++x)
                putSamples(noise.pixel(x, y), layout, row.data() + size_t(x) * size_t(pixelBytes));
            ok = TIFFWriteScanline(tiff, row.data(), uint32_t(y), 0) == 1;
        }
    }
    // Closing writes out what is still buffered and the directory; the file can be read only after
    // this.
    TIFFClose(tiff);
    return ok ? path : QString();
}

// Empty when the file cannot be opened, which looks the same as an empty file.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the file's content; returns the path, or an empty string when opening fails or not all
// bytes are written.
QString written(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? path : QString();
}

} // namespace

class TestTiffReader : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Every TIFF opens exactly as Qt's TIFF reader decodes it (pixels,
    // format, resolution), whether the program decodes it itself or leaves
    // it to that reader; the program's own layouts are decoded by itself.
    void picturesOpenAsQtsReaderDecodesThem_data()
    {
        QTest::addColumn<Layout>("layout");
        // Whether TiffReader::read itself must return a picture; where false it must return a null
        // one.
        QTest::addColumn<bool>("direct");
        QTest::newRow("LZW, default strips") << Layout{} << true;
        QTest::newRow("LZW, one row a strip") << Layout{8, 3, PHOTOMETRIC_RGB, COMPRESSION_LZW, ORIENTATION_TOPLEFT, 1}
                                              << true;
        QTest::newRow("LZW, one strip") << Layout{8, 3, PHOTOMETRIC_RGB, COMPRESSION_LZW, ORIENTATION_TOPLEFT, 1000}
                                        << true;
        QTest::newRow("uncompressed, 7 rows a strip")
            << Layout{8, 3, PHOTOMETRIC_RGB, COMPRESSION_NONE, ORIENTATION_TOPLEFT, 7} << true;
        QTest::newRow("deflate") << Layout{8, 3, PHOTOMETRIC_RGB, COMPRESSION_ADOBE_DEFLATE} << true;
        QTest::newRow("PackBits") << Layout{8, 3, PHOTOMETRIC_RGB, COMPRESSION_PACKBITS} << true;
        QTest::newRow("resolution in centimetres")
            << Layout{8, 3, PHOTOMETRIC_RGB, COMPRESSION_LZW, ORIENTATION_TOPLEFT, 0, 0, RESUNIT_CENTIMETER} << true;
        QTest::newRow("resolution in inches")
            << Layout{8, 3, PHOTOMETRIC_RGB, COMPRESSION_LZW, ORIENTATION_TOPLEFT, 0, 0, RESUNIT_INCH} << true;
        // From here on each layout has something TiffReader::read must turn down, while
        // PictureFile::load must still match Qt.
        QTest::newRow("16-bit RGB") << Layout{16} << false;
        QTest::newRow("RGB and alpha") << Layout{8, 4} << false;
        QTest::newRow("grey") << Layout{8, 1, PHOTOMETRIC_MINISBLACK} << false;
        QTest::newRow("16-bit grey") << Layout{16, 1, PHOTOMETRIC_MINISBLACK} << false;
        QTest::newRow("palette") << Layout{8, 1, PHOTOMETRIC_PALETTE} << false;
        QTest::newRow("tiles") << Layout{8, 3, PHOTOMETRIC_RGB, COMPRESSION_LZW, ORIENTATION_TOPLEFT, 0, 32} << false;
        QTest::newRow("bottom row first") << Layout{8, 3, PHOTOMETRIC_RGB, COMPRESSION_LZW, ORIENTATION_BOTLEFT}
                                          << false;
        QTest::newRow("colour profile")
            << Layout{8, 3, PHOTOMETRIC_RGB, COMPRESSION_LZW, ORIENTATION_TOPLEFT, 0, 0, 0, true} << false;
    }
    void picturesOpenAsQtsReaderDecodesThem()
    {
        QFETCH(Layout, layout);
        QFETCH(bool, direct);
        // An odd width: a row's samples are not a whole number of pixels' words.
        const QImage noise = JpegFixture::noise(203, 117);
        // The row's tag becomes the file name in the shared directory, so tags must differ between
        // tests and hold no path separator.
        const QString path = writeTiff(m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".tif"), noise,
                                       layout);
        QVERIFY(!path.isEmpty());
        QImageReader qt(path);
        const QImage expected = qt.read();
        QVERIFY2(!expected.isNull(), qPrintable(qt.errorString()));
        QString error;
        const QImage loaded = PictureFile::load(path, &error);
        QVERIFY2(!loaded.isNull(), qPrintable(error));
        QCOMPARE(loaded.format(), expected.format());
        QCOMPARE(loaded.size(), expected.size());
        // Comparing two QImages leaves out their resolution, so it is checked on its own.
        QCOMPARE(loaded.dotsPerMeterX(), expected.dotsPerMeterX());
        QCOMPARE(loaded.dotsPerMeterY(), expected.dotsPerMeterY());
        QCOMPARE(loaded.colorSpace(), expected.colorSpace());
        QCOMPARE(loaded, expected);
        QCOMPARE(!TiffReader::read(bytesOf(path), noise.size()).isNull(), direct);
    }

    // A TIFF as the program saves it: its keys come with its pixels, and a
    // size other than the one its bounds were checked with is not decoded.
    void savedPictureKeepsItsKeys()
    {
        // Comparing QImages takes in the format, so the noise is brought to the one expected from
        // the load.
        const QImage noise = JpegFixture::noise(203, 117).convertToFormat(QImage::Format_RGB32);
        const QString path = m_dir.filePath(QStringLiteral("saved.tif"));
        QString error;
        QVERIFY2(PictureFile::save(noise, path, &error, {{QStringLiteral("Device"), QStringLiteral("Bench")}}),
                 qPrintable(error));
        const QImage loaded = PictureFile::load(path, &error);
        QVERIFY2(!loaded.isNull(), qPrintable(error));
        QCOMPARE(loaded, noise);
        QCOMPARE(loaded.text(QStringLiteral("Device")), QStringLiteral("Bench"));
        QVERIFY(!TiffReader::read(bytesOf(path), noise.size()).isNull());
        // One row fewer than the file has.
        QVERIFY(TiffReader::read(bytesOf(path), QSize(203, 116)).isNull());
    }

    // Damage in the pixel data is not decoded here: the file is refused
    // with the general reader's reason, as before, or opened as it opens it.
    void damagedDataIsLeftToTheGeneralReader_data()
    {
        // 117 is the true height and leaves the directory alone; 160 claims 43 rows for which
        // there is no data.
        QTest::addColumn<int>("claimedRows"); // rows the directory is made to claim
        QTest::addColumn<char>("fill");       // written over a run in the middle of the data, or 0
        QTest::newRow("data ends before the rows do") << 160 << char(0);
        QTest::newRow("LZW data overwritten with FF") << 117 << char(0xFF);
        QTest::newRow("LZW data overwritten with 80") << 117 << char(0x80);
    }
    void damagedDataIsLeftToTheGeneralReader()
    {
        QFETCH(int, claimedRows);
        QFETCH(char, fill);
        const QImage noise = JpegFixture::noise(203, 117);
        // At 1000 rows a strip, 117 and 160 rows both make a single strip, so raising the height
        // leaves the strip count valid and only the data falls short.
        const QString path = writeTiff(m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".tif"), noise,
                                       Layout{8, 3, PHOTOMETRIC_RGB, COMPRESSION_LZW, ORIENTATION_TOPLEFT, 1000});
        QVERIFY(!path.isEmpty());
        if (claimedRows != noise.height()) {
            TIFF *tiff = TIFFOpen(path.toLocal8Bit().constData(), "r+");
            QVERIFY(tiff);
            QVERIFY(TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(claimedRows)));
            // Writes the directory anew with the changed height; the pixel data stays as it was.
            QVERIFY(TIFFRewriteDirectory(tiff));
            TIFFClose(tiff);
        }
        QByteArray bytes = bytesOf(path);
        QVERIFY(!bytes.isEmpty());
        // The single strip follows the 8-byte header.
        if (fill) {
            // The run must lie inside the strip; the pixels take 203 x 117 x 3 = 71253 bytes
            // before compression.
            for (int i = 2000; i < 2100; ++i)
                bytes[i] = fill;
            // Written back because Qt and PictureFile read the path, while TiffReader gets the
            // bytes.
            QVERIFY(!written(path, bytes).isEmpty());
        }
        // The size passed is the claimed one, so the null result comes from the data and not from
        // a size that differs.
        QVERIFY(TiffReader::read(bytes, QSize(noise.width(), claimedRows)).isNull());
        QImageReader qt(path);
        const QImage expected = qt.read();
        QString error;
        const QImage loaded = PictureFile::load(path, &error);
        // Two null pictures are equal too, so this holds both when the file is refused and when Qt
        // still gives a picture from it.
        QCOMPARE(loaded, expected);
        if (loaded.isNull())
            QVERIFY2(error.contains(QStringLiteral("is damaged and was not opened")), qPrintable(error));
    }
};

// The readers alone, with no window: they may decode on the test's thread.
QTEST_GUILESS_MAIN(TestTiffReader)
#include "tst_tiffreader.moc"
