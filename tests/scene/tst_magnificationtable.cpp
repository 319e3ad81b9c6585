/*
 * Checks the arithmetic of MagnificationTable without a GUI: predefined calibrations per frame
 * width, conversion between metric and imperial units, scaling between frame widths, and which
 * numbers can be a calibration at all. A data function fills rows that the test of the same name
 * reads back by column name, so a column renamed in one must be renamed in the other. Conversion
 * changes its unit and value arguments in place, so the tests hand over their own variables and
 * compare those afterwards.
 */
#include "scene/MagnificationTable.h"

#include <QTest>
#include <cmath>
#include <limits>

class TestMagnificationTable : public QObject
{
    Q_OBJECT

private slots:
    void predefinedCalibrations_data()
    {
        QTest::addColumn<int>("frameWidth");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("unitType");
        QTest::addColumn<double>("calibration");
        QTest::addColumn<QString>("unit");
        QTest::newRow("300x at 1920") << 1920 << 1 << 0 << 0.655 << QStringLiteral("µm");
        QTest::newRow("300x at 2000 like 1920") << 2000 << 1 << 0 << 0.655 << QStringLiteral("µm");
        QTest::newRow("300x at 2592") << 2592 << 1 << 0 << 0.655 << QStringLiteral("µm");
        QTest::newRow("100x at 640") << 640 << 3 << 0 << 0.0043875 << QStringLiteral("mm");
        QTest::newRow("20x at 768") << 768 << 6 << 0 << 17.667 / 768 << QStringLiteral("mm");
        // The divisor is 1600 although the frame is 1280 wide, so about 0.0047 is expected, not
        // the 0.0059 that 7.525 / 1280 would give.
        QTest::newRow("50x at 1280") << 1280 << 4 << 0 << 7.525 / 1600 << QStringLiteral("mm");
        // The same entry as in the metric rows: 51.574803097 / 2000 is about 0.02579 mil, which is
        // 0.655 µm times 0.0393700787.
        QTest::newRow("300x imperial") << 2000 << 1 << 1 << 51.574803097 / 2000 << QStringLiteral("mil");
        QTest::newRow("30x imperial") << 800 << 5 << 1 << 0.4488976373374 / 800 << QStringLiteral("inch");
        // Entry 0 is never a predefined calibration, nor is a width outside the list.
        QTest::newRow("uncalibrated") << 1920 << 0 << 0 << 1.0 << QStringLiteral("pixels");
        QTest::newRow("1024 wide") << 1024 << 1 << 0 << 1.0 << QStringLiteral("pixels");
    }

    void predefinedCalibrations()
    {
        QFETCH(int, frameWidth);
        QFETCH(int, index);
        QFETCH(int, unitType);
        QFETCH(double, calibration);
        QFETCH(QString, unit);
        // The frame width goes through referenceWidth first; that is how 2000 finds the 1920
        // entry, while 1024 ends in the plain 1.0 pixels answer.
        const ImageCalibration entry =
            MagnificationTable::predefined(index, unitType, MagnificationTable::referenceWidth(frameWidth));
        QCOMPARE(entry.calibration, calibration);
        QCOMPARE(entry.unit, unit);
    }

    void unitConversion_data()
    {
        QTest::addColumn<int>("unitType");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("convertedUnit");
        QTest::addColumn<double>("converted");
        // The first column is the system wanted, not the one given: 1 is imperial, 0 metric.
        QTest::newRow("mm to inch") << 1 << "mm" << 0.01 << "inch" << 0.000393700787;
        QTest::newRow("µm to mil") << 1 << "µm" << 2.0 << "mil" << 0.0787401574;
        // The way back divides by the rounded factor 0.0393700787, hence 0.025400000025908 and not
        // an exact 0.0254; the round trip below depends on that.
        QTest::newRow("inch to mm") << 0 << "inch" << 0.001 << "mm" << 0.025400000025908;
        QTest::newRow("mil to µm") << 0 << "mil" << 0.5 << "µm" << 12.700000012954;
        QTest::newRow("metric stays metric") << 0 << "mm" << 0.01 << "mm" << 0.01;
        QTest::newRow("imperial stays imperial") << 1 << "mil" << 0.5 << "mil" << 0.5;
        // A pixel has no physical size, so neither the unit nor the value may change.
        QTest::newRow("pixels never convert") << 1 << "pixels" << 1.0 << "pixels" << 1.0;
        QTest::newRow("unknown unit type") << 7 << "mm" << 0.01 << "mm" << 0.01;
    }

    void unitConversion()
    {
        QFETCH(int, unitType);
        QFETCH(QString, unit);
        QFETCH(double, value);
        QFETCH(QString, convertedUnit);
        QFETCH(double, converted);
        MagnificationTable::convert(unitType, unit, value);
        QCOMPARE(unit, convertedUnit);
        QCOMPARE(value, converted);
    }

    // Metric to imperial and back gives the calibration it started from.
    void conversionRoundTrip()
    {
        for (const double start : {0.000625, 0.01, 1.5, 1310.0 / 2000}) {
            QString unit = QStringLiteral("mm");
            double value = start;
            MagnificationTable::convert(1, unit, value);
            MagnificationTable::convert(0, unit, value);
            QCOMPARE(unit, QStringLiteral("mm"));
            // The bound is relative, so 0.000625 is held as tightly as 1.5.
            QVERIFY(std::abs(value - start) < start * 1e-8);
        }
    }

    void normalisation_data()
    {
        QTest::addColumn<int>("selectedAt");
        QTest::addColumn<double>("calibration");
        // 0.01 mm per pixel measured at 1280 pixels.
        QTest::newRow("same width") << 1280 << 0.01;
        // The same view spread over more pixels makes each one smaller: 0.01 * 1280 / 1920 is
        // about 0.00667, and at 640 it doubles to 0.02.
        QTest::newRow("1920") << 1920 << 0.01 * 1280 / 1920;
        QTest::newRow("640") << 640 << 0.02;
    }

    void normalisation()
    {
        QFETCH(int, selectedAt);
        QFETCH(double, calibration);
        // The stored value refers to a width of 1920; atFrameWidth scales it from there to the
        // width selected.
        const double stored = MagnificationTable::normalised(0.01, 1280);
        QCOMPARE(stored, 0.01 * 1280 / 1920);
        QCOMPARE(MagnificationTable::atFrameWidth(stored, selectedAt), calibration);
    }

    void usable_data()
    {
        QTest::addColumn<double>("calibration");
        QTest::addColumn<bool>("usable");
        QTest::newRow("small") << 1e-9 << true;
        QTest::newRow("large") << 1e9 << true;
        // Finite and above zero, so a check for just those two would accept it.
        QTest::newRow("denormal") << 1e-320 << false;
        QTest::newRow("absurdly large") << 1e300 << false;
        QTest::newRow("zero") << 0.0 << false;
        QTest::newRow("negative") << -1.0 << false;
        // NaN fails every ordered comparison, so a check written only as "reject if <= 0" would
        // let it through.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << false;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << false;
    }

    void usable()
    {
        QFETCH(double, calibration);
        QFETCH(bool, usable);
        QCOMPARE(MagnificationTable::usable(calibration), usable);
    }
};

QTEST_GUILESS_MAIN(TestMagnificationTable)
#include "tst_magnificationtable.moc"
