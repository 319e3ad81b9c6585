/*
 * Checks the conversions between QImage and cv::Mat, and the CLAHE, gamma, brightness and scale
 * functions built around pictures. The main risk is an unnoticed exchange of red and blue, so the
 * colour test runs a deliberately red picture through many Qt formats and compares every pixel
 * with what Qt itself reads. Its expected CLAHE picture is computed separately in claheOfColours,
 * without the conversions under test. The other tests cover ownership of pixels, row padding,
 * input without usable colours and limits of the arithmetic.
 */
#include "SyntheticPicture.h"

#include "imaging/ImageEditing.h"

#include <QTest>

#include <opencv2/imgproc.hpp>

// Needed to hand the format through the QVariant-based test columns.
Q_DECLARE_METATYPE(QImage::Format)

namespace {
// A red-heavy textured picture, 61 x 43: RGB888 rows carry padding (183 ->
// 184 bytes) and neither side is a multiple of the 8 x 8 CLAHE tiles.
QImage redHeavyPicture(QImage::Format format)
{
    const cv::Mat texture = SyntheticPicture::textured(cv::Size(61, 43), 17);
    QImage picture(texture.cols, texture.rows, QImage::Format_RGB32);
    for (int y = 0; y < texture.rows; ++y) {
        for (int x = 0; x < texture.cols; ++x) {
            const cv::Vec3b t = texture.at<cv::Vec3b>(y, x);
            // The texture is B,G,R, so t[2] is red. The results span 100 to 253 for red, 20 to 83
            // for green and 10 to 52 for blue: nothing leaves 0 to 255, and red exceeds blue in
            // every pixel.
            picture.setPixel(x, y, qRgb(100 + t[2] * 3 / 5, 20 + t[1] / 4, 10 + t[0] / 6));
        }
    }
    // Qt does the conversion, so a mistake in ImageEditing cannot creep into its own test input.
    return picture.convertToFormat(format);
}

// CLAHE worked out independently of the conversions under test: from the
// colours Qt reads, in R,G,B order.
QImage claheOfColours(const QImage &picture)
{
    cv::Mat rgb(picture.height(), picture.width(), CV_8UC3);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            rgb.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(qRed(p)), uchar(qGreen(p)), uchar(qBlue(p)));
        }
    cv::Mat lab;
    // In Lab the lightness is a plane of its own. Only that plane is equalised and the two colour
    // planes go back unchanged, which raises the contrast without shifting the hue.
    cv::cvtColor(rgb, lab, cv::COLOR_RGB2Lab);
    std::vector<cv::Mat> planes;
    cv::split(lab, planes);
    cv::Mat lightness;
    // The clip limit and tile grid have to agree with those of contrastWithClahe, because the two
    // pictures are compared without any tolerance.
    cv::createCLAHE(4.0, cv::Size(8, 8))->apply(planes[0], lightness);
    planes[0] = lightness;
    cv::merge(planes, lab);
    cv::cvtColor(lab, rgb, cv::COLOR_Lab2RGB);
    QImage result(rgb.cols, rgb.rows, QImage::Format_RGB32);
    for (int y = 0; y < rgb.rows; ++y)
        for (int x = 0; x < rgb.cols; ++x) {
            const cv::Vec3b p = rgb.at<cv::Vec3b>(y, x);
            result.setPixel(x, y, qRgb(p[0], p[1], p[2]));
        }
    return result;
}

// Mean red minus mean blue.
double redOverBlue(const QImage &picture)
{
    // The sign shows the swap: a pixel of (200, 50, 40) adds 160, with red and blue exchanged it
    // would add -160. The picture must not be empty, as the sum is divided by its pixel count.
    double sum = 0.0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            sum += qRed(picture.pixel(x, y)) - qBlue(picture.pixel(x, y));
    return sum / (picture.width() * picture.height());
}

bool samePixels(const QImage &a, const QImage &b, bool redBlueExchanged, int tolerance = 0)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // With redBlueExchanged set, red of a is held against blue of b and the other way
            // round, while green is always compared directly. Reading through pixel() makes the
            // comparison independent of how the two pictures lay out their bytes.
            const int qr = redBlueExchanged ? qBlue(q) : qRed(q);
            const int qb = redBlueExchanged ? qRed(q) : qBlue(q);
            if (std::abs(qRed(p) - qr) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance
                || std::abs(qBlue(p) - qb) > tolerance)
                return false;
        }
    }
    return true;
}

QImage toImage(const cv::Mat &bgr)
{
    return ImageEditing::Mat2QImage(bgr);
}
}

class TestImageEditing : public QObject
{
    Q_OBJECT

private slots:
    // Every conversion path and CLAHE, per input format: the colours must be
    // the picture's own (or red and blue exchanged where that is the contract).
    void colours_data()
    {
        QTest::addColumn<QImage::Format>("format");
        // The channel count QImage2Mat gives without the exchange. Apart from RGB888 and Indexed8,
        // the formats listed come back with four channels, even the three-byte BGR888 and the grey
        // ones.
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("exchanged");
        QTest::newRow("RGB32") << QImage::Format_RGB32 << 4 << false;
        QTest::newRow("ARGB32") << QImage::Format_ARGB32 << 4 << false;
        QTest::newRow("ARGB32 premultiplied") << QImage::Format_ARGB32_Premultiplied << 4 << false;
        // Wrapped in R,G,B order: a round trip without the exchange swaps red and blue.
        QTest::newRow("RGB888") << QImage::Format_RGB888 << 3 << true;
        QTest::newRow("BGR888") << QImage::Format_BGR888 << 4 << false;
        QTest::newRow("RGBX8888") << QImage::Format_RGBX8888 << 4 << false;
        QTest::newRow("RGBA8888") << QImage::Format_RGBA8888 << 4 << false;
        QTest::newRow("BGR30") << QImage::Format_BGR30 << 4 << false;
        QTest::newRow("RGB16") << QImage::Format_RGB16 << 4 << false;
        QTest::newRow("RGB666") << QImage::Format_RGB666 << 4 << false;
        QTest::newRow("RGBA64") << QImage::Format_RGBA64 << 4 << false;
        QTest::newRow("Grayscale8") << QImage::Format_Grayscale8 << 4 << false;
        QTest::newRow("Grayscale16") << QImage::Format_Grayscale16 << 4 << false;
        QTest::newRow("Mono") << QImage::Format_Mono << 4 << false;
        // Colour-table indices: no colours to convert, but CLAHE works on the colours.
        QTest::newRow("Indexed8") << QImage::Format_Indexed8 << 1 << false;
    }

    void colours()
    {
        QFETCH(QImage::Format, format);
        QFETCH(int, channels);
        QFETCH(bool, exchanged);
        const QImage picture = redHeavyPicture(format);
        // Lossy formats are compared with Qt's own reading of the same picture.
        const QImage truth = picture.convertToFormat(QImage::Format_RGB32);

        const cv::Mat plain = ImageEditing::QImage2Mat(picture, false);
        QCOMPARE(plain.channels(), channels);
        QCOMPARE(plain.rows, picture.height());
        QCOMPARE(plain.cols, picture.width());
        const cv::Mat swapped = ImageEditing::QImage2Mat(picture, true);
        // Indices have no red and blue to exchange, so the result is empty and there is no round
        // trip to compare.
        if (channels == 1) {
            QVERIFY(swapped.empty());
        } else {
            const QImage back = ImageEditing::Mat2QImage(plain);
            QCOMPARE(back.format(), QImage::Format_RGB888);
            // Mat2QImage reads its input as B,G,R. The plain matrix of an RGB888 picture is in
            // R,G,B order, so it comes back exchanged; the four-channel ones come back right.
            QVERIFY(samePixels(truth, back, exchanged));
            QCOMPARE(swapped.channels(), 3);
            // Asking for the exchange reverses the outcome: RGB888 becomes B,G,R and returns with
            // true colours, while the four-channel formats turn into R,G,B and return exchanged.
            QVERIFY(samePixels(truth, ImageEditing::Mat2QImage(swapped), !exchanged));
        }

        const QImage contrasted = ImageEditing::contrastWithClahe(picture);
        QCOMPARE(contrasted.format(), QImage::Format_RGB888);
        QCOMPARE(contrasted.size(), picture.size());
        // An exact comparison. For the full-colour formats red starts at least 100 - 52 = 48 above
        // blue, so a plain swap would move the mean checked next by 96 or more, well over its
        // limit of 30.
        QVERIFY(samePixels(claheOfColours(truth), contrasted, false));
        // The symptom of a swap: a red picture turning blue.
        QVERIFY2(std::abs(redOverBlue(contrasted) - redOverBlue(truth)) < 30.0,
                 qPrintable(QStringLiteral("red - blue %1 -> %2")
                                .arg(redOverBlue(truth))
                                .arg(redOverBlue(contrasted))));
    }

    void wrapsWithoutCopying()
    {
        // Three RGB888 pixels take 9 bytes; the row is padded to 12.
        QImage picture(3, 2, QImage::Format_RGB888);
        picture.fill(QColor(1, 2, 3));
        picture.setPixel(2, 1, qRgb(7, 8, 9));
        // Qt changes this key when a picture detaches or is opened for writing, so an equal key
        // afterwards shows that wrapping did neither.
        const qint64 key = picture.cacheKey();
        const cv::Mat matrix = ImageEditing::QImage2Mat(picture, false);
        QCOMPARE(matrix.step[0], size_t(12));
        // The same address means the matrix is only a view: the picture has to outlive it and must
        // not be modified meanwhile.
        QCOMPARE(static_cast<const uchar *>(matrix.data), picture.constBits());
        QCOMPARE(picture.cacheKey(), key);
        // Row 1, column 2 is pixel (2, 1), found at byte 12 + 2 x 3 = 18. With an unpadded step of
        // 9 the matrix would read the wrong place.
        QCOMPARE(matrix.at<cv::Vec3b>(1, 2), cv::Vec3b(7, 8, 9));
    }

    void indexedPicture()
    {
        QImage picture(4, 2, QImage::Format_Indexed8);
        picture.setColorTable({qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 255, 0)});
        picture.fill(2);
        const cv::Mat indices = ImageEditing::QImage2Mat(picture, false);
        QCOMPARE(indices.type(), CV_8UC1);
        // The value is the position in the colour table, not the green that entry 2 stands for.
        QCOMPARE(indices.at<uchar>(1, 3), uchar(2));
        // Outside the domain: no exception, only empty results.
        QVERIFY(ImageEditing::QImage2Mat(picture, true).empty());
        QVERIFY(ImageEditing::Mat2QImage(indices).isNull());
        QVERIFY(ImageEditing::QImage2Mat(QImage(), false).empty());
        QVERIFY(ImageEditing::Mat2QImage(cv::Mat()).isNull());
    }

    void resultOwnsItsPixels()
    {
        cv::Mat matrix(2, 3, CV_8UC4, cv::Scalar(10, 20, 30, 255));
        const QImage picture = ImageEditing::Mat2QImage(matrix);
        // Overwritten first and then released: a picture that still shared the memory would show
        // zeros instead of the colour checked below.
        matrix.setTo(cv::Scalar(0, 0, 0, 0));
        matrix.release();
        QCOMPARE(picture.format(), QImage::Format_RGB888);
        QCOMPARE(picture.pixel(2, 1), qRgb(30, 20, 10));
    }

    void claheSpreadsTheLightness()
    {
        // A dull picture with sides that are no multiple of the 8 x 8 tiles.
        cv::Mat dull = SyntheticPicture::textured(cv::Size(333, 217), 3);
        // Squeezes 0 to 255 into 100 to 151, so there is little contrast left and plenty of room
        // for CLAHE to widen it.
        dull.convertTo(dull, CV_8UC3, 0.2, 100);
        const QImage picture = toImage(dull).convertToFormat(QImage::Format_RGB32);
        const QImage result = ImageEditing::contrastWithClahe(picture);
        QCOMPARE(result.format(), QImage::Format_RGB888);
        QCOMPARE(result.size(), picture.size());

        auto lightnessSpread = [](const QImage &p) {
            // From RGB888 the exchange gives B,G,R, the order COLOR_BGR2GRAY expects. The wrong
            // order would swap the weights of red and blue.
            const cv::Mat m = ImageEditing::QImage2Mat(p.convertToFormat(QImage::Format_RGB888), true);
            cv::Mat grey;
            cv::cvtColor(m, grey, cv::COLOR_BGR2GRAY);
            cv::Scalar mean, deviation;
            cv::meanStdDev(grey, mean, deviation);
            return deviation[0];
        };
        QVERIFY(lightnessSpread(result) > 1.5 * lightnessSpread(picture));
        QVERIFY(ImageEditing::contrastWithClahe(QImage()).isNull());
    }

    void gamma_data()
    {
        QTest::addColumn<float>("exponent");
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("output");
        QTest::newRow("identity") << 1.0f << 128 << 128;
        // 255 x (128 / 255)^2 = 64.25, which gives 64. The square root row gives 255 x (64 /
        // 255)^0.5 = 127.75 and expects 128, so results are rounded and not cut off. Zero to the
        // power of zero counts as 1, hence 255.
        QTest::newRow("square") << 2.0f << 128 << 64;
        QTest::newRow("zero power of black") << 0.0f << 0 << 255;
        QTest::newRow("square root") << 0.5f << 64 << 128;
    }

    void gamma()
    {
        QFETCH(float, exponent);
        QFETCH(int, input);
        QFETCH(int, output);
        cv::Mat grey(2, 2, CV_8UC1, cv::Scalar(input));
        // Source and destination are the same matrix here, so working in place has to be possible.
        // The colour case uses two matrices and checks that its input stays as it was.
        ImageEditing::gammaCorrection(grey, grey, exponent);
        QCOMPARE(int(grey.at<uchar>(1, 1)), output);
        cv::Mat colour(2, 2, CV_8UC3, cv::Scalar(input, input, input)), corrected;
        ImageEditing::gammaCorrection(colour, corrected, exponent);
        QCOMPARE(corrected.at<cv::Vec3b>(0, 1), cv::Vec3b(uchar(output), uchar(output), uchar(output)));
        QCOMPARE(colour.at<cv::Vec3b>(0, 1)[0], uchar(input));
    }

    void brightness()
    {
        double value = -1.0;
        ImageEditing::getPictureBrightness(cv::Mat(4, 4, CV_8UC1, cv::Scalar(200)), value);
        // A one-channel matrix is outside what the function accepts, so the value set beforehand
        // has to remain.
        QCOMPARE(value, -1.0);
        ImageEditing::getPictureBrightness(cv::Mat(4, 4, CV_8UC3, cv::Scalar(0, 0, 0)), value);
        QCOMPARE(value, 0.0);
        ImageEditing::getPictureBrightness(cv::Mat(4, 4, CV_8UC4, cv::Scalar(255, 255, 255, 0)), value);
        // White is 2.0 on a scale that starts at 0 for black. The alpha of 0 must not count, or
        // the mean would drop.
        QCOMPARE(value, 2.0);
        // 4096 x 2160 x 255 no longer fits 32 bits.
        ImageEditing::getPictureBrightness(cv::Mat(2160, 4096, CV_8UC3, cv::Scalar(255, 255, 255)), value);
        // The sum for one channel is 2256076800, past the signed 32-bit limit of 2147483647. A
        // wrapped sum would miss 2.0.
        QCOMPARE(value, 2.0);
    }

    void pictureScale_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("expected");
        QTest::newRow("same picture") << 1.0 << 1.0;
        // The result is the size in the first picture relative to the second: details twice as
        // large in the second give 1 / 2.
        QTest::newRow("enlarged two-fold") << 2.0 << 0.5;
    }

    void pictureScale()
    {
        QFETCH(double, zoom);
        QFETCH(double, expected);
        const cv::Mat first = SyntheticPicture::textured(cv::Size(640, 480), 21);
        // With a turn of 0 this is a pure zoom about the centre, and warpAffine applies it from
        // first to second.
        const cv::Mat transform = cv::getRotationMatrix2D(cv::Point2f(320, 240), 0.0, zoom);
        cv::Mat second;
        cv::warpAffine(first, second, transform, first.size(), cv::INTER_LINEAR);
        QVERIFY(std::abs(ImageEditing::getPictureScale(first, second) - expected) < 0.02);
    }

    void pictureScaleWithoutMatches()
    {
        const cv::Mat blank(240, 320, CV_8UC3, cv::Scalar(90, 90, 90));
        // A uniform picture offers no features to match; the answer is then 0, which no real scale
        // can be.
        QCOMPARE(ImageEditing::getPictureScale(blank, blank), 0.0);
        const cv::Mat grey(240, 320, CV_8UC1, cv::Scalar(90));
        QCOMPARE(ImageEditing::getPictureScale(grey, grey), 0.0);
    }
};

QTEST_GUILESS_MAIN(TestImageEditing)
#include "tst_imageediting.moc"
