/*
 * Runs the shift, brightness, contrast and gamma operations of ImageLevels on tiny pictures and
 * compares exact pixel values. Table rows name an operation by string; one shared test body builds
 * the picture, applies the operation and checks the format, the size, the first pixel and that the
 * input was left alone. Separate cases cover padded rows, text keys, null pictures and two lookup
 * tables chained into one. The expected numbers fix the rounding as well: an operation that rounds
 * to nearest where these truncate fails here.
 */
#include "imaging/ImageLevels.h"

#include <QTest>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>

Q_DECLARE_METATYPE(QImage::Format)

namespace {

using Operation = std::function<QImage(const QImage &, double)>;

// Parameters travel as doubles so that one column serves all operations; int(v) is exact for the
// rows that use it, INT_MAX and INT_MIN included. A name that is none of the first three gets
// gamma, the one operation that keeps the fraction and can be given NaN or infinity.
Operation operationNamed(const QString &name)
{
    if (name == QLatin1String("shift"))
        return [](const QImage &p, double v) { return ImageLevels::levelShiftImage(p, int(v)); };
    if (name == QLatin1String("brightness"))
        return [](const QImage &p, double v) { return ImageLevels::brightenImage(p, int(v)); };
    if (name == QLatin1String("contrast"))
        return [](const QImage &p, double v) { return ImageLevels::contrastImage(p, int(v)); };
    return [](const QImage &p, double v) { return ImageLevels::gammaImage(p, v); };
}

// A 2 x 1 picture: the pixel under test, then a black one.
QImage pictureOf(QImage::Format format, QRgb pixel)
{
    // Pixels are set in ARGB32 and converted afterwards, because in an indexed picture setPixel
    // would take a palette index instead of a colour.
    QImage argb(2, 1, QImage::Format_ARGB32);
    argb.setPixel(0, 0, pixel);
    argb.setPixel(1, 0, qRgba(0, 0, 0, 255));
    return argb.convertToFormat(format);
}

} // namespace

class TestImageLevels : public QObject
{
    Q_OBJECT

private slots:
    // One row per operation, parameter and picture format: the level of each
    // channel before and after, including the clamping at 0 and 255, the
    // neutral parameters and the parameters that must not overflow.
    void levels_data()
    {
        // Values streamed into a row must follow this column order and have exactly these types,
        // hence 50.0 and double(INT_MAX) rather than ints.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<double>("parameter");
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<QRgb>("input");
        QTest::addColumn<QRgb>("output");
        QTest::addColumn<QImage::Format>("resultFormat");

        const auto rgb = QImage::Format_RGB32;
        const auto argb = QImage::Format_ARGB32;
        const auto grey = QImage::Format_Grayscale8;
        const auto indexed = QImage::Format_Indexed8;
        const auto rgb888 = QImage::Format_RGB888;
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();

        QTest::newRow("shift +10") << "shift" << 10.0 << rgb << qRgb(10, 20, 250) << qRgb(20, 30, 255) << rgb;
        QTest::newRow("shift 300 clamps") << "shift" << 300.0 << rgb << qRgb(0, 1, 2) << qRgb(255, 255, 255) << rgb;
        QTest::newRow("shift -300 clamps") << "shift" << -300.0 << rgb << qRgb(255, 128, 1) << qRgb(0, 0, 0) << rgb;
        QTest::newRow("shift INT_MAX") << "shift" << double(INT_MAX) << rgb << qRgb(0, 9, 99) << qRgb(255, 255, 255)
                                       << rgb;
        // Brightness is a percentage of 255: 50 gives 127.5, cut to 127, so 10 becomes 137 and 200
        // + 127 = 327 clamps to 255.
        QTest::newRow("brightness 50 truncates") << "brightness" << 50.0 << rgb << qRgb(10, 0, 200)
                                                 << qRgb(137, 127, 255) << rgb;
        QTest::newRow("brightness -50") << "brightness" << -50.0 << rgb << qRgb(200, 100, 127) << qRgb(73, 0, 0)
                                        << rgb;
        QTest::newRow("brightness 100") << "brightness" << 100.0 << rgb << qRgb(0, 64, 255) << qRgb(255, 255, 255)
                                        << rgb;
        QTest::newRow("brightness INT_MAX") << "brightness" << double(INT_MAX) << rgb << qRgb(0, 0, 0)
                                            << qRgb(255, 255, 255) << rgb;
        QTest::newRow("brightness INT_MIN") << "brightness" << double(INT_MIN) << rgb << qRgb(255, 255, 255)
                                            << qRgb(0, 0, 0) << rgb;
        QTest::newRow("contrast 0") << "contrast" << 0.0 << rgb << qRgb(0, 200, 255) << qRgb(127, 127, 127) << rgb;
        QTest::newRow("contrast 200 clamps") << "contrast" << 200.0 << rgb << qRgb(0, 127, 200) << qRgb(0, 127, 255)
                                             << rgb;
        // Contrast scales the distance from 127. (0 - 127) / 2 = -63.5 is cut to -63, giving 64
        // where rounding down would give 63; 128 gives 0.5, cut to 0, so 127.
        QTest::newRow("contrast 50 truncates toward zero") << "contrast" << 50.0 << rgb << qRgb(0, 255, 128)
                                                           << qRgb(64, 191, 127) << rgb;
        QTest::newRow("contrast INT_MAX") << "contrast" << double(INT_MAX) << rgb << qRgb(0, 127, 128)
                                          << qRgb(0, 127, 255) << rgb;
        // The level is 255 x (level / 255) ^ (100 / parameter), cut to a whole number: at 200 the
        // exponent is 0.5 and 64 gives 127.75, so 127; at 50 it is 2 and 128 gives 64.25, so 64.
        QTest::newRow("gamma 200") << "gamma" << 200.0 << rgb << qRgb(64, 0, 255) << qRgb(127, 0, 255) << rgb;
        QTest::newRow("gamma 50") << "gamma" << 50.0 << rgb << qRgb(128, 0, 255) << qRgb(64, 0, 255) << rgb;
        QTest::newRow("gamma 0 is neutral") << "gamma" << 0.0 << rgb << qRgb(64, 1, 254) << qRgb(64, 1, 254) << rgb;
        QTest::newRow("gamma -50 is neutral") << "gamma" << -50.0 << rgb << qRgb(64, 1, 254) << qRgb(64, 1, 254)
                                              << rgb;
        QTest::newRow("gamma NaN is neutral") << "gamma" << nan << rgb << qRgb(64, 1, 254) << qRgb(64, 1, 254) << rgb;
        QTest::newRow("gamma infinite is neutral") << "gamma" << inf << rgb << qRgb(64, 1, 254) << qRgb(64, 1, 254)
                                                   << rgb;

        QTest::newRow("grey stays grey") << "brightness" << 50.0 << grey << qRgb(10, 10, 10) << qRgb(137, 137, 137)
                                         << grey;
        QTest::newRow("alpha untouched") << "brightness" << 50.0 << argb << qRgba(10, 0, 200, 128)
                                         << qRgba(137, 127, 255, 128) << argb;
        QTest::newRow("transparent stays transparent") << "shift" << 300.0 << argb << qRgba(5, 5, 5, 0)
                                                       << qRgba(255, 255, 255, 0) << argb;
        QTest::newRow("indexed maps its colours") << "contrast" << 0.0 << indexed << qRgb(0, 200, 255)
                                                  << qRgb(127, 127, 127) << indexed;
        // RGB888 comes back as RGB32 once levels change, while the neutral parameter 100 below
        // returns it in its own format, so callers must look at the format of the result.
        QTest::newRow("other formats become RGB32") << "shift" << 10.0 << rgb888 << qRgb(10, 20, 250)
                                                    << qRgb(20, 30, 255) << rgb;
        QTest::newRow("neutral keeps the format") << "contrast" << 100.0 << rgb888 << qRgb(10, 20, 250)
                                                  << qRgb(10, 20, 250) << rgb888;
        QTest::newRow("neutral gamma keeps the format") << "gamma" << 100.0 << rgb888 << qRgb(10, 20, 250)
                                                        << qRgb(10, 20, 250) << rgb888;
    }

    void levels()
    {
        QFETCH(QString, operation);
        QFETCH(double, parameter);
        QFETCH(QImage::Format, format);
        QFETCH(QRgb, input);
        QFETCH(QRgb, output);
        QFETCH(QImage::Format, resultFormat);

        const QImage picture = pictureOf(format, input);
        // A deep copy: plain assignment would share the pixels, and a write into the shared buffer
        // would change both sides of the later comparison.
        const QImage before = picture.copy();
        const QImage result = operationNamed(operation)(picture, parameter);

        QCOMPARE(result.format(), resultFormat);
        QCOMPARE(result.size(), picture.size());
        QCOMPARE(QString::number(result.pixel(0, 0), 16), QString::number(output, 16));
        // The argument is left as it was, and shares no pixels with the result.
        QCOMPARE(picture, before);
        // constBits() does not detach, so equal pointers would reveal a shared buffer. The neutral
        // rows need a buffer of their own too.
        QVERIFY(result.constBits() != picture.constBits());
    }

    // Rows are padded in a grey picture of odd width; the padding is no pixel.
    void paddedRowsAndKeys()
    {
        // Three one-byte pixels take a four-byte scan line, so pixels are addressed per row;
        // treating the buffer as six consecutive bytes would go wrong from the second row on.
        QImage grey(3, 2, QImage::Format_Grayscale8);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                grey.scanLine(y)[x] = uchar(40 * (x + 3 * y));
        grey.setText(QStringLiteral("Calibration"), QStringLiteral("0.01"));
        const QImage result = ImageLevels::levelShiftImage(grey, 10);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                QCOMPARE(int(result.constScanLine(y)[x]), 40 * (x + 3 * y) + 10);
        QCOMPARE(result.text(QStringLiteral("Calibration")), QStringLiteral("0.01"));
    }

    void nullPicture()
    {
        QVERIFY(ImageLevels::brightenImage(QImage(), 40).isNull());
        QVERIFY(ImageLevels::gammaImage(QImage(), 150).isNull());
    }

    // The preview's one table is brightness, then contrast.
    void chainedTables()
    {
        // The first argument is applied first; the other way round, 100 would give 114 + 51 = 165.
        const ImageLevels::Table both =
            ImageLevels::chain(ImageLevels::brightnessTable(20), ImageLevels::contrastTable(50));
        QCOMPARE(int(both[100]), 139); // 100 + 51 = 151, (151 - 127) / 2 + 127
        // 255 + 51 is clamped to 255 before the contrast step, and (255 - 127) / 2 + 127 = 191;
        // unclamped, 306 would give 216.
        QCOMPARE(int(both[255]), 191);
    }
};

QTEST_MAIN(TestImageLevels)
#include "tst_imagelevels.moc"
