/*
 * Checks the grid-based lens correction and the field-of-view measurement on drawn grids whose
 * bend, spacing and line counts are known. worstBend runs the calibration's own steps to measure
 * how crooked a picture is, before and after applyCorrection. The tests also look at what a call
 * leaves behind: the line counts on the calibration object, the output arguments and the map file
 * in the settings folder. Tests that involve map files create a TestEnvironment and then the
 * settings folder before they call applyCorrection.
 */
#include "SyntheticPicture.h"
#include "TestEnvironment.h"

#include "imaging/CameraCalibration.h"
#include "imaging/UndistortionMapFile.h"
#include "platform/SettingsLocation.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <opencv2/core/persistence.hpp>
#include <opencv2/imgproc.hpp>

namespace {
// How far the grid crossings of a picture stray from straight rows, worst case.
double worstBend(const cv::Mat &picture)
{
    // A separate instance, so the line counts of the object under test stay as they were. The
    // steps build on each other: the mask gives the two line pictures, these are freed of small
    // contours, and their crossings become points. A picture that binarize refuses returns -1,
    // which callers must not take for a very small bend.
    CameraCalibration calibration;
    cv::Mat mask, horizontal, vertical;
    if (!calibration.binarize(picture, mask))
        return -1.0;
    calibration.extractLines(mask, horizontal, true);
    calibration.extractLines(mask, vertical, false);
    calibration.removeSmallContours(horizontal);
    calibration.removeSmallContours(vertical);
    std::vector<cv::Point3f> objects;
    std::vector<cv::Point2f> points;
    calibration.findGridPoints(horizontal, vertical, objects, points);
    double worst = 0.0;
    // objects and points run in parallel, and neighbours with the same object x belong to one grid
    // row. This relies on findGridPoints delivering a row's points together. The inner loop always
    // takes at least the starting point, so the outer one ends.
    for (size_t start = 0; start < points.size();) {
        size_t end = start;
        while (end < points.size() && objects[end].x == objects[start].x)
            ++end;
        const std::vector<cv::Point2f> row(points.begin() + long(start), points.begin() + long(end));
        // Two points always lie on their own line and would report no bend.
        if (row.size() >= 3) {
            // Holds a unit direction in [0], [1] and a point on the line in [2], [3], so the cross
            // product below is the distance at right angles. For direction (1, 0) through (0,
            // 100), the point (50, 103) gives |50 x 0 - 3 x 1| = 3.
            cv::Vec4f line;
            cv::fitLine(row, line, cv::DIST_L2, 0, 0.01, 0.01);
            for (const cv::Point2f &p : row)
                worst = std::max(worst, double(std::abs((p.x - line[2]) * line[1] - (p.y - line[3]) * line[0])));
        }
        start = end;
    }
    return worst;
}

cv::Mat gridPicture(double k1)
{
    // The horizontal lines lie at y = 20 to 420 and the vertical ones at x = 40 to 600. With k1 =
    // -0.15 a picture corner has r = 400 / 500 = 0.8, so the factor is 1 - 0.15 x 0.64 = 0.904 and
    // the corner moves about 38 pixels inwards.
    return SyntheticPicture::grid(cv::Size(640, 480), 40, cv::Point(40, 20), 11, 15, k1, 500.0);
}
}

class TestCameraCalibration : public QObject
{
    Q_OBJECT

private slots:
    void removesKnownDistortion_data()
    {
        QTest::addColumn<double>("k1");
        QTest::addColumn<QString>("fileName");
        // "test.xml" takes the place of the live map file and drops its "enable".
        QTest::newRow("barrel, live map file") << -0.15 << QStringLiteral("test.xml");
        QTest::newRow("pincushion, own file") << 0.1 << QStringLiteral("graticule.xml");
    }

    void removesKnownDistortion()
    {
        QFETCH(double, k1);
        QFETCH(QString, fileName);
        TestEnvironment env;
        QVERIFY(QDir().mkpath(SettingsLocation::settingsFolder()));
        // The live map starts out only 16 columns wide, so its width at the end tells whether the
        // correction replaced it (640) or left it alone (16).
        const cv::Mat liveMap(12, 16, CV_16SC2, cv::Scalar(1, 2));
        QVERIFY(UndistortionMapFile::write(liveMap, cv::Mat(12, 16, CV_16UC1, cv::Scalar(3)), 1));
        const cv::Mat picture = gridPicture(k1);
        // A deep copy: plain assignment would share the pixels and could never show a change to
        // the input.
        const cv::Mat untouched = picture.clone();
        const double before = worstBend(picture);
        // Without a clear bend at the start, the later demand for a third of it would prove
        // nothing.
        QVERIFY(before > 3.0);

        CameraCalibration calibration;
        cv::Mat corrected;
        QVERIFY(calibration.applyCorrection(picture, corrected, fileName.toStdString()));
        QCOMPARE(calibration.horizontalLineCount, 11);
        QCOMPARE(calibration.verticalLineCount, 15);
        QCOMPARE(corrected.size(), picture.size());
        QCOMPARE(corrected.type(), picture.type());
        QCOMPARE(cv::norm(picture, untouched, cv::NORM_INF), 0.0);
        // Must also be checked against zero, since the -1 of a failed measurement would pass as
        // smaller than before / 3.
        const double after = worstBend(corrected);
        QVERIFY2(after >= 0.0 && after < before / 3.0,
                 qPrintable(QStringLiteral("bend %1 -> %2").arg(before).arg(after)));

        const QString path = SettingsLocation::settingsFolder() + QLatin1Char('/') + fileName;
        cv::Mat map1, map2;
        QVERIFY(UndistortionMapFile::read(path, map1, map2));
        QCOMPARE(map1.type(), CV_16SC2);
        QCOMPARE(map1.rows, 480);
        QCOMPARE(map2.cols, 640);
        cv::FileStorage fs(path.toStdString(), cv::FileStorage::READ);
        QVERIFY(fs["enable"].empty());
        const bool replacesLiveMaps = path == UndistortionMapFile::path();
        QCOMPARE(replacesLiveMaps, fileName == QLatin1String("test.xml"));
        // Reads the live file into the same matrices, so the checks on the row's own file have to
        // come first.
        QVERIFY(UndistortionMapFile::read(map1, map2));
        QCOMPARE(map1.cols, replacesLiveMaps ? 640 : liveMap.cols);
    }

    void measuresTheFieldOfView_data()
    {
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("horizontalLines");
        QTest::addColumn<float>("divisions");
        // The expected width is the picture width in grid spacings: 640 / 40 = 16 here and 640 /
        // 64 = 10 in the next row.
        QTest::newRow("40 pixels, odd count") << 40 << 11 << 16.0f;
        QTest::newRow("64 pixels, even count") << 64 << 6 << 10.0f;
    }

    void measuresTheFieldOfView()
    {
        QFETCH(int, spacing);
        QFETCH(int, horizontalLines);
        QFETCH(float, divisions);
        // Integer division gives 15 or 9 lines. The last one lies at 30 + 14 x 40 = 590 or 30 + 8
        // x 64 = 542, still inside the 640 columns.
        const int verticalLines = 600 / spacing;
        const cv::Mat picture = SyntheticPicture::grid(cv::Size(640, 480), spacing, cv::Point(30, 60),
                                                       horizontalLines, verticalLines);
        CameraCalibration calibration;
        float width = -1.0f;
        QVERIFY(calibration.measureFieldOfView(picture, width));
        QVERIFY2(std::abs(width - divisions) < 0.05f, qPrintable(QString::number(double(width))));
        QCOMPARE(calibration.horizontalLineCount, horizontalLines);
        QCOMPARE(calibration.verticalLineCount, verticalLines);
    }

    void refusals()
    {
        TestEnvironment env;
        QVERIFY(QDir().mkpath(SettingsLocation::settingsFolder()));
        CameraCalibration calibration;
        // Arbitrary counts, like the width of 3 below, that must survive: a picture with four
        // channels is refused before any earlier result is overwritten.
        calibration.horizontalLineCount = 7;
        calibration.verticalLineCount = 8;
        cv::Mat corrected, fourChannels;
        cv::cvtColor(gridPicture(0.0), fourChannels, cv::COLOR_BGR2BGRA);
        float width = 3.0f;
        QVERIFY(!calibration.applyCorrection(fourChannels, corrected, "a.xml"));
        QVERIFY(!calibration.measureFieldOfView(fourChannels, width));
        QCOMPARE(width, 3.0f);
        QCOMPARE(calibration.horizontalLineCount, 7);
        QCOMPARE(calibration.verticalLineCount, 8);

        // The name is joined to the settings folder: it may not lead out of it.
        for (const char *name : {"../a.xml", "sub/a.xml", "..", ""})
            QVERIFY(!calibration.applyCorrection(gridPicture(0.0), corrected, name));
        QVERIFY(corrected.empty());
        QVERIFY(!QFile::exists(SettingsLocation::root() + QStringLiteral("/a.xml")));
    }

    void tooLittleToWorkWith_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("horizontalLines");
        QTest::addColumn<int>("verticalLines");
        QTest::addColumn<int>("foundHorizontal");
        QTest::addColumn<int>("foundVertical");
        QTest::addColumn<bool>("fieldOfView");
        // One line crossing three gives three points: too few for a correction, yet enough to
        // measure the spacing.
        QTest::newRow("three crossings") << 640 << 100 << 1 << 3 << 1 << 3 << true;
        QTest::newRow("no horizontal line") << 640 << 100 << 0 << 3 << 0 << 3 << false;
        QTest::newRow("blank picture") << 640 << 100 << 0 << 0 << 0 << 0 << false;
        // Three lines each way are drawn, but both counts must be 0 at this width.
        QTest::newRow("narrower than 48 columns") << 40 << 15 << 3 << 3 << 0 << 0 << false;
    }

    void tooLittleToWorkWith()
    {
        QFETCH(int, width);
        QFETCH(int, spacing);
        QFETCH(int, horizontalLines);
        QFETCH(int, verticalLines);
        QFETCH(int, foundHorizontal);
        QFETCH(int, foundVertical);
        QFETCH(bool, fieldOfView);
        TestEnvironment env;
        QVERIFY(QDir().mkpath(SettingsLocation::settingsFolder()));
        // The narrow picture needs its own start: vertical lines at x = 5, 20 and 35 fit into 40
        // columns, whereas a start at 150 would lie outside.
        const cv::Point offset = width < 48 ? cv::Point(5, 200) : cv::Point(150, 190);
        const cv::Mat picture = SyntheticPicture::grid(cv::Size(width, 480), spacing, offset,
                                                       horizontalLines, verticalLines);
        CameraCalibration calibration;
        cv::Mat corrected;
        QVERIFY(!calibration.applyCorrection(picture, corrected, "a.xml"));
        // Unlike a refused picture type, a picture with too few crossings does update the counts,
        // even though the correction fails.
        QCOMPARE(calibration.horizontalLineCount, foundHorizontal);
        QCOMPARE(calibration.verticalLineCount, foundVertical);
        QVERIFY(corrected.empty());
        QVERIFY(!QFile::exists(SettingsLocation::settingsFolder() + QStringLiteral("/a.xml")));

        float measured = -1.0f;
        QCOMPARE(calibration.measureFieldOfView(picture, measured), fieldOfView);
        // A failed measurement here sets the value to 0 and does not leave the -1.
        QVERIFY(fieldOfView ? measured > 0.0f : measured == 0.0f);
    }

    void skeletonize_data()
    {
        // The bar is 50 x 7 pixels, so each end loses 3 columns to the diagonals: 50 - 6 = 44
        // pixels remain in the middle row, and four diagonals of 3 make 56. The middle row is 10 +
        // 3 = 13.
        QTest::addColumn<bool>("filled");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("middleRow");
        // A 7-pixel bar thins to its middle row and four short diagonals.
        QTest::newRow("bar") << false << 56 << 44;
        // Erosion takes the outside as set: a mask without a clear pixel never shrinks.
        QTest::newRow("no clear pixel") << true << 0 << 0;
    }

    void skeletonize()
    {
        QFETCH(bool, filled);
        QFETCH(int, pixels);
        QFETCH(int, middleRow);
        cv::Mat mask(30, 60, CV_8UC1, cv::Scalar(filled ? 255 : 0));
        mask(cv::Rect(5, 10, 50, 7)).setTo(255);
        CameraCalibration().skeletonize(mask);
        QCOMPARE(mask.type(), CV_8UC1);
        QCOMPARE(cv::countNonZero(mask), pixels);
        QCOMPARE(cv::countNonZero(mask.row(13)), middleRow);
    }

    void ordersLinesBeyondAThousandPixels()
    {
        // A line that starts one row higher comes first, however far right it starts.
        const CameraCalibration::Outline high{{1500, 10}, {1900, 10}, {1900, 12}, {1500, 12}};
        // A combined key such as 1000 y + x would order these two wrongly, with 11500 for the
        // upper line and 11000 for this one.
        const CameraCalibration::Outline low{{0, 11}, {1900, 11}, {1900, 13}, {0, 13}};
        QVERIFY(CameraCalibration::byTopThenLeft(high, low));
        // Sorting needs a strict order, so the reversed question has to be false.
        QVERIFY(!CameraCalibration::byTopThenLeft(low, high));
        const CameraCalibration::Outline left{{10, 1500}, {12, 1500}, {12, 1900}, {10, 1900}};
        const CameraCalibration::Outline right{{11, 0}, {13, 0}, {13, 1900}, {11, 1900}};
        QVERIFY(CameraCalibration::byLeftThenTop(left, right));
    }
};

QTEST_GUILESS_MAIN(TestCameraCalibration)
#include "tst_cameracalibration.moc"
