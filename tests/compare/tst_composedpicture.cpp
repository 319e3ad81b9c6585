/*
 * Checks how several source pictures are summed up as one set of text keys, and how a picture's
 * size is fitted inside a bound. Each test has a data function whose rows Qt Test feeds to it one
 * at a time. The description rows build small in-memory pictures carrying text keys, pass them in
 * with the scale each is drawn at, and compare the result with the expected values. That result is
 * then written onto another picture and read back, so both directions are covered.
 */
#include "compare/ComposedPicture.h"

#include <QTest>

namespace {

// An empty argument leaves its key out altogether rather than storing an empty one. The unit is
// written only along with a calibration, so a unit passed without one is dropped.
QImage keyed(const QString &calibration, const QString &unit, const QString &magnification = QString(),
             const QString &device = QString())
{
    QImage picture(8, 8, QImage::Format_RGB32);
    // A QImage made from a size has uninitialised pixels until it is filled.
    picture.fill(Qt::gray);
    if (!calibration.isEmpty()) {
        picture.setText(QStringLiteral("Calibration"), calibration);
        picture.setText(QStringLiteral("Unit"), unit);
    }
    if (!magnification.isEmpty())
        picture.setText(QStringLiteral("Magnification"), magnification);
    if (!device.isEmpty())
        picture.setText(QStringLiteral("Device"), device);
    return picture;
}

} // namespace

// A picture made of others says only what they agree on, in its own pixels.
class TestComposedPicture : public QObject
{
    Q_OBJECT

private slots:
    void describe_data()
    {
        // The values streamed into each row must follow this order and these types, and the names
        // must match the QFETCH calls.
        QTest::addColumn<QImage>("first");
        QTest::addColumn<double>("firstScale");
        QTest::addColumn<QImage>("second");
        QTest::addColumn<double>("secondScale");
        QTest::addColumn<double>("calibration");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("magnification");
        QTest::addColumn<QString>("device");

        const QImage fine = keyed("0.004", "mm", "Fixture 5x", "Bench cam");
        QTest::newRow("shared, at full size") << fine << 1.0 << fine << 1.0 << 0.004 << "mm" << "Fixture 5x"
                                              << "Bench cam";
        // Shrinking makes each pixel cover more: 0.004 / (2/3) = 0.006 mm.
        QTest::newRow("shared, shrunk to two thirds")
            << fine << 2.0 / 3 << fine << 2.0 / 3 << 0.006 << "mm" << "Fixture 5x" << "Bench cam";
        // Twice the pixels at half the size each: one scale once shrunk.
        QTest::newRow("one scale from two sizes") << fine << 2.0 / 3 << keyed("0.002", "mm", "Fixture 10x")
                                                  << 1.0 / 3 << 0.006 << "mm" << QString() << QString();
        // A difference in the sixth significant digit still counts as agreement, and the first
        // picture's value is expected.
        QTest::newRow("six digits apart") << keyed("0.00123457", "mm") << 1.0 << keyed("0.00123456", "mm") << 1.0
                                          << 0.00123457 << "mm" << QString() << QString();
        // Each key is judged on its own: losing the calibration leaves the shared magnification
        // and device in place.
        QTest::newRow("different calibrations") << fine << 1.0 << keyed("0.005", "mm", "Fixture 5x", "Bench cam")
                                                << 1.0 << 1.0 << "pixels" << "Fixture 5x" << "Bench cam";
        QTest::newRow("different units") << fine << 1.0 << keyed("0.004", "inch") << 1.0 << 1.0 << "pixels"
                                         << QString() << QString();
        QTest::newRow("one uncalibrated") << fine << 1.0 << keyed(QString(), QString(), "Fixture 5x") << 1.0 << 1.0
                                          << "pixels" << "Fixture 5x" << QString();
        QTest::newRow("none calibrated") << keyed(QString(), QString()) << 1.0 << keyed(QString(), QString())
                                         << 1.0 << 1.0 << "pixels" << QString() << QString();
        // An uncalibrated picture saved by the program says "1 pixels".
        QTest::newRow("saved uncalibrated, shrunk") << keyed("1", "pixels") << 0.5 << keyed("1", "pixels") << 0.5
                                                    << 1.0 << "pixels" << QString() << QString();
        QTest::newRow("a source with no keys (a live frame)")
            << QImage() << 1.0 << fine << 1.0 << 1.0 << "pixels" << QString() << QString();
    }

    void describe()
    {
        QFETCH(QImage, first);
        QFETCH(double, firstScale);
        QFETCH(QImage, second);
        QFETCH(double, secondScale);
        QFETCH(double, calibration);
        QFETCH(QString, unit);
        QFETCH(QString, magnification);
        QFETCH(QString, device);
        const ImageTextKeys::Description d =
            ComposedPicture::describe({{first, firstScale}, {second, secondScale}}, QSize(1712, 707));
        // Both sides go through number(), so they are compared in its form, not as raw doubles.
        QCOMPARE(ImageTextKeys::number(d.calibration), ImageTextKeys::number(calibration));
        QCOMPARE(d.unit, unit);
        QCOMPARE(d.magnification, magnification);
        QCOMPARE(d.device, device);
        QCOMPARE(d.frameWidth, 1712);
        QCOMPARE(d.frameHeight, 707);

        // The keys go with the picture, read back as any saved picture's.
        const QImage made = ComposedPicture::withKeys(keyed(QString(), QString()), d);
        QVERIFY(ImageTextKeys::isSaved(made));
        // The base picture is 8x8, so this size can only have come from the description.
        QCOMPARE(made.text(QStringLiteral("Format")), QStringLiteral("1712x707"));
        ImageCalibration read;
        // Reading must succeed for the uncalibrated rows too, which give "pixels" as their unit.
        QVERIFY(ImageTextKeys::readCalibration(made, &read));
        QCOMPARE(read.unit, unit);
    }

    void fitScale_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("scale");
        QTest::newRow("fits") << QSize(1280, 720) << 1.0;
        QTest::newRow("wide") << QSize(1920, 1080) << 2.0 / 3;
        // The tighter side decides: 1280 / 1000 = 1.28 but 720 / 1440 = 0.5.
        QTest::newRow("tall") << QSize(1000, 1440) << 0.5;
        QTest::newRow("wider than tall bound") << QSize(2560, 900) << 0.5;
    }

    void fitScale()
    {
        QFETCH(QSize, size);
        QFETCH(double, scale);
        QCOMPARE(ComposedPicture::fitScale(size, QSize(1280, 720)), scale);
        // The size Qt shrinks to has that scale on its bounded side.
        const QSize shrunk = size.scaled(QSize(1280, 720), Qt::KeepAspectRatio);
        // One matching side is enough, since Qt's rounding of the other may differ from qRound.
        if (scale < 1)
            QVERIFY(shrunk.width() == qRound(size.width() * scale) || shrunk.height() == qRound(size.height() * scale));
    }
};

// QImage needs no GUI application, so the test can run without a display.
QTEST_GUILESS_MAIN(TestComposedPicture)
#include "tst_composedpicture.moc"
