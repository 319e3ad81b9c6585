/*
 * Checks the lens correction from calibration lookup to corrected picture. One group hands
 * LensCorrection::prepare a member, zoom, lens and frame size and compares the band, factor, row
 * and camera values it fills in. A second stores zoom and lens in the settings, runs the still
 * corrections of ImageEditing and looks at the picture and at the map file left behind. A third
 * holds makeMaps to the values of OpenCV's own initUndistortRectifyMap. Settings and map file are
 * state shared between steps, so the cases that use them construct a TestEnvironment before they
 * store, correct or read.
 */
#include "SyntheticPicture.h"
#include "TestEnvironment.h"

#include "imaging/ImageEditing.h"
#include "imaging/LensCorrection.h"
#include "imaging/UndistortionMapFile.h"
#include "platform/SettingsFile.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTest>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

using Member = LensCalibrationTable::Member;
using Correction = void (*)(QImage *, int, int, bool);
Q_DECLARE_METATYPE(Member)
Q_DECLARE_METATYPE(QImage::Format)
Q_DECLARE_METATYPE(cv::Mat)

namespace {
// The return type selects the overload that takes a QImage pointer; model1lensCorrection can also
// be called with the picture itself. Zoom and lens are not among the arguments, because the
// corrections take both from the settings. A member without a case yields nullptr, so a new one
// needs its case here before a test row uses it.
Correction operation(Member member)
{
    switch (member) {
    case LensCalibrationTable::Model4: return &ImageEditing::model4lensCorrection;
    case LensCalibrationTable::Model1: return &ImageEditing::model1lensCorrection;
    case LensCalibrationTable::Model1WD500: return &ImageEditing::model1500lensCorrection;
    case LensCalibrationTable::Q54At2160p: return &ImageEditing::Q542160plensCorrection;
    case LensCalibrationTable::Q54: return &ImageEditing::Q54lensCorrection;
    case LensCalibrationTable::Q74: return &ImageEditing::Q74lensCorrection;
    case LensCalibrationTable::Q74At2160p: return &ImageEditing::Q742160PlensCorrection;
    case LensCalibrationTable::Q74WD500: return &ImageEditing::Q74500lensCorrection;
    case LensCalibrationTable::Q74At2160pWD500: return &ImageEditing::Q742160P500lensCorrection;
    }
    return nullptr;
}

// An invalid QVariant leaves its key unwritten, which is how a row tests a setting that was never
// stored. The type also lets a row store text where a number belongs.
void storeZoomAndLens(const QVariant &zoom, const QVariant &lens)
{
    SettingsFile settings;
    if (zoom.isValid())
        settings.setValue(QStringLiteral("Camera Zoom"), zoom);
    if (lens.isValid())
        settings.setValue(QStringLiteral("Camera Lens"), lens);
}

// The detail matters: in a flat picture moved pixels look the same as unmoved ones, and the checks
// that a correction changed something would have nothing to see.
QImage texturedPicture(int width, int height)
{
    return ImageEditing::Mat2QImage(SyntheticPicture::textured(cv::Size(width, height), 5));
}
}

class TestLensCorrection : public QObject
{
    Q_OBJECT

private slots:
    // The lines these cases expect are debug lines, which are off unless switched on.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("brelvanta.imaging.debug=true")); }

    // Qt Test runs setup() once for each row added here. The row column is band + 3 x lens: band 2
    // with lens 4 gives 14, band 1 with lens 5 gives 16, and band 1 with lens -1 gives -2. Where
    // band is 0, factor and row are placeholders, as setup() returns before comparing them.
    void setup_data()
    {
        QTest::addColumn<Member>("member");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("lens");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("band");
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("row");
        // Empty when the row gives no correction; else fx, fy, cx, cy, k1, k2 (, k3).
        QTest::addColumn<QVector<double>>("expected");

        const double v74fx = 14188.584987, v74fy = 14214.63829;
        // These focal lengths belong to a width of 1920: a frame of 3840 doubles them and one of
        // 1280 divides them by 1.5. The distortion coefficients do not depend on the frame size
        // and stay the same.
        QTest::newRow("V74 at 1920") << Member::Model1 << 10.0 << 0 << 1920 << 1080 << 1 << 1.0 << 1
            << QVector<double>{v74fx, v74fy, 960, 540, 4.777434, 1511.156289, -46588.22465};
        QTest::newRow("V74 at 3840") << Member::Model1 << 10.0 << 0 << 3840 << 2160 << 1 << 1.0 << 1
            << QVector<double>{2 * v74fx, 2 * v74fy, 1920, 1080, 4.777434, 1511.156289, -46588.22465};
        QTest::newRow("V74 at 1280") << Member::Model1 << 10.0 << 0 << 1280 << 720 << 1 << 1.0 << 1
            << QVector<double>{v74fx / 1.5, v74fy / 1.5, 640, 360, 4.777434, 1511.156289, -46588.22465};
        // Both focal lengths scale by the width ratio 1281 / 1920, although the height ratio 721 /
        // 1080 differs slightly. The principal point is half the size in whole pixels: 1281 / 2
        // gives 640 and 721 / 2 gives 360.
        QTest::newRow("V74 at 1281") << Member::Model1 << 10.0 << 0 << 1281 << 721 << 1 << 1.0 << 1
            << QVector<double>{v74fx * 1281 / 1920, v74fy * 1281 / 1920, 640, 360, 4.777434, 1511.156289,
                               -46588.22465};
        // The factor is 1.5, yet the expected coefficients are not divided by it, while lens 5 in
        // the next row divides both k1 and k2 by 1.5. How the factor enters differs from one
        // calibration to another.
        QTest::newRow("V74 fixed coefficients") << Member::Model1 << 25.0 << 4 << 1920 << 1080 << 2 << 1.5 << 14
            << QVector<double>{22571.353094, 22543.819483, 960, 540, 21.207624, 1543.352401, 713811.855859};
        QTest::newRow("V74 lens 5 without k3") << Member::Model1 << 15.0 << 5 << 1920 << 1080 << 1 << 1.5 << 16
            << QVector<double>{9637.89002412179, 9634.53607590145, 960, 540, 13.2096859901719 / 1.5,
                               1117.92697351781 / 1.5};
        // The lower limit is inclusive and the upper one exclusive: 10 already falls in a band,
        // while 9.9 and 40 fall in none.
        QTest::newRow("V74 zoom 40") << Member::Model1 << 40.0 << 0 << 1920 << 1080 << 0 << 1.0 << 0
            << QVector<double>{};
        QTest::newRow("V74 zoom below 10") << Member::Model1 << 9.9 << 0 << 1920 << 1080 << 0 << 1.0 << 0
            << QVector<double>{};
        // The zoom is good, but lens 6 leads to row 19 and lens -1 to row -2, which give no
        // calibration. prepare() must return false there and still report band, factor and row.
        QTest::newRow("V74 lens 6") << Member::Model1 << 10.0 << 6 << 1920 << 1080 << 1 << 1.0 << 19
            << QVector<double>{};
        QTest::newRow("V74 negative lens") << Member::Model1 << 10.0 << -1 << 1920 << 1080 << 1 << 1.0 << -2
            << QVector<double>{};
        QTest::newRow("V74 zoom not a number") << Member::Model1 << qQNaN() << 0 << 1920 << 1080 << 0 << 1.0
            << 0 << QVector<double>{};
        QTest::newRow("Q54 zoom 14") << Member::Q54 << 14.0 << 0 << 1920 << 1080 << 1 << 2.1 << 1
            << QVector<double>{};
        QTest::newRow("Q54 zoom 15") << Member::Q54 << 15.0 << 0 << 1920 << 1080 << 1 << 2.75 << 1
            << QVector<double>{};
        QTest::newRow("Q54 2160p empty row 12") << Member::Q54At2160p << 35.0 << 3 << 3840 << 2160 << 3 << 2.75
            << 12 << QVector<double>{};
        QTest::newRow("Q74 zoom 20") << Member::Q74 << 20.0 << 0 << 1920 << 1080 << 2 << 1.0 << 2
            << QVector<double>{};
        // Here the factor divides k1 but multiplies k2: 246.913 / 2.25 is about 109.74, and
        // -135920.89 x 2.25 is about -305822.
        QTest::newRow("Q74 zoom 35 lens 5") << Member::Q74 << 35.0 << 5 << 1920 << 1080 << 3 << 2.25 << 18
            << QVector<double>{82147.5249206952, 82684.7227928203, 960, 540, 246.91300268021 / 2.25,
                               -135920.890270427 * 2.25};
        // This calibration has its own principal point, so cx and cy scale with the frame like the
        // focal lengths instead of being half the size: 2 x 969.30 = 1938.60, not 1920.
        QTest::newRow("Q74 2160p own principal point") << Member::Q74At2160p << 10.0 << 0 << 3840 << 2160 << 1
            << 1.0 << 1
            << QVector<double>{2 * 5855.255959, 2 * 5843.029123, 2 * 969.301632457805, 2 * 541.9865369,
                               2.634546, 15.243891};
        QTest::newRow("J18 step 1") << Member::Model4 << 1.0 << 0 << 1280 << 720 << 1 << 1.0 << 1
            << QVector<double>{16053.194365, 16092.678783, 640, 360, -24.507798, 2771.255871};
        QTest::newRow("J18 step 11") << Member::Model4 << 11.0 << 0 << 1280 << 720 << 2 << 1.0 << 2
            << QVector<double>{};
        QTest::newRow("J18 step 16") << Member::Model4 << 16.0 << 0 << 1280 << 720 << 2 << 2.25 << 2
            << QVector<double>{};
        // The negative factor flips both signs: 5.33901 / -1.35 is about -3.95, and -1365.04 /
        // -1.35 is about 1011.14.
        QTest::newRow("J18 step 18 lens 2") << Member::Model4 << 18.0 << 2 << 1280 << 720 << 3 << -1.35 << 9
            << QVector<double>{36042.292149, 35966.305009, 640, 360, 5.33901 / -1.35, -1365.038178 / -1.35};
        QTest::newRow("J18 step 21") << Member::Model4 << 21.0 << 0 << 1280 << 720 << 0 << 1.0 << 0
            << QVector<double>{};
        QTest::newRow("J18 lens 5") << Member::Model4 << 1.0 << 5 << 1280 << 720 << 1 << 1.0 << 16
            << QVector<double>{};
    }

    void setup()
    {
        QFETCH(Member, member);
        QFETCH(double, zoom);
        QFETCH(int, lens);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, band);
        QFETCH(double, factor);
        QFETCH(int, row);
        QFETCH(QVector<double>, expected);

        LensCorrection::Setup s;
        QCOMPARE(LensCorrection::prepare(member, zoom, lens, width, height, s), !expected.isEmpty());
        QCOMPARE(s.band, band);
        if (band == 0)
            return;
        QVERIFY(qAbs(s.factor - factor) < 1e-9);
        QCOMPARE(s.row, row);
        if (expected.isEmpty())
            return;
        const cv::Mat_<double> k = s.cameraMatrix;
        const cv::Mat_<double> d = s.distortion;
        const double tolerance = 1e-9;
        // The tolerance is relative, since the focal lengths run from under 10000 to over 80000.
        // It relies on positive expected values; a negative one would make the bound negative and
        // fail every result.
        QVERIFY(qAbs(k(0, 0) - expected[0]) < tolerance * expected[0]);
        QVERIFY(qAbs(k(1, 1) - expected[1]) < tolerance * expected[1]);
        QCOMPARE(k(0, 2), expected[2]);
        QCOMPARE(k(1, 2), expected[3]);
        // OpenCV orders the coefficients k1, k2, p1, p2, k3. Seven expected values mean that k3 is
        // present and the vector has five columns, otherwise four; the two tangential places are
        // zero either way.
        QCOMPARE(d.cols, expected.size() == 7 ? 5 : 4);
        QVERIFY(qFuzzyCompare(d(0, 0), expected[4]));
        QVERIFY(qFuzzyCompare(d(0, 1), expected[5]));
        QCOMPARE(d(0, 2), 0.0);
        QCOMPARE(d(0, 3), 0.0);
        if (expected.size() == 7)
            QVERIFY(qFuzzyCompare(d(0, 4), expected[6]));
    }

    void correctsLikeTheLiveMaps()
    {
        TestEnvironment env;
        storeZoomAndLens(10, 0);
        const QImage original = texturedPicture(640, 480);
        QImage picture = original;
        ImageEditing::model1lensCorrection(&picture, 640, 480, true);
        QCOMPARE(picture.format(), QImage::Format_RGB888);
        QCOMPARE(picture.size(), original.size());
        QVERIFY(picture != original);

        // The live capture remaps its frames with the stored maps: it must
        // get the same picture as the still correction.
        cv::Mat map1, map2;
        // The still correction stores its maps as a side effect, and read() gets them back. The
        // types checked below are OpenCV's fixed-point pair: whole pixel positions in map1,
        // indices into the interpolation table in map2.
        QVERIFY(UndistortionMapFile::read(map1, map2));
        QCOMPARE(map1.type(), CV_16SC2);
        QCOMPARE(map1.rows, 480);
        QCOMPARE(map1.cols, 640);
        QCOMPARE(map2.type(), CV_16UC1);
        cv::Mat live;
        cv::remap(ImageEditing::QImage2Mat(original, false), live, map1, map2, cv::INTER_LINEAR,
                  cv::BORDER_CONSTANT, cv::Scalar::all(0));
        QVERIFY(cv::norm(live, ImageEditing::QImage2Mat(picture, false), cv::NORM_INF) <= 1.0);

        // A second correction at another frame size replaces the maps.
        picture = texturedPicture(320, 240);
        // Member, zoom and lens are unchanged, so the frame size is what tells the new maps from
        // the old. read() has to return the pair just written, not an earlier one from its cache.
        ImageEditing::model1lensCorrection(picture, 320, 240, true);
        QVERIFY(UndistortionMapFile::read(map1, map2));
        QCOMPARE(map1.cols, 320);
    }

    // Zoom and lens are picked so that each member lands on a calibrated row, such as 25 with lens
    // 4 for Model1; on an empty row the picture would stay as it was.
    // mapsAloneAreTheStillCorrectionsMaps runs on the same rows.
    void correctsEveryCalibratedMember_data()
    {
        QTest::addColumn<Member>("member");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("lens");
        QTest::newRow("J18") << Member::Model4 << 1.0 << 0;
        QTest::newRow("V74") << Member::Model1 << 25.0 << 4;
        QTest::newRow("Q74") << Member::Q74 << 35.0 << 5;
        QTest::newRow("Q74 2160p") << Member::Q74At2160p << 10.0 << 0;
    }

    void correctsEveryCalibratedMember()
    {
        QFETCH(Member, member);
        QFETCH(double, zoom);
        QFETCH(int, lens);
        TestEnvironment env;
        storeZoomAndLens(zoom, lens);
        const QImage original = texturedPicture(640, 360);
        QImage picture = original;
        operation(member)(&picture, 640, 360, true);
        QVERIFY(picture != original);
        QCOMPARE(picture.size(), original.size());
        QVERIFY(QFile::exists(UndistortionMapFile::path()));
    }

    // Switching the live correction on makes the maps alone: they must be
    // the maps the still correction of the same frame writes.
    void mapsAloneAreTheStillCorrectionsMaps_data() { correctsEveryCalibratedMember_data(); }

    void mapsAloneAreTheStillCorrectionsMaps()
    {
        QFETCH(Member, member);
        QFETCH(double, zoom);
        QFETCH(int, lens);
        TestEnvironment env;
        storeZoomAndLens(zoom, lens);
        QImage picture = texturedPicture(640, 360);
        operation(member)(&picture, 640, 360, true);
        cv::Mat still1, still2;
        QVERIFY(UndistortionMapFile::read(still1, still2));
        // The map file, the binary file and the cache all have to go, or read() below could hand
        // back the still correction's maps and the test would compare them with themselves.
        // Removing the binary file is not verified, so the test does not require it to exist.
        QVERIFY(QFile::remove(UndistortionMapFile::path()));
        QFile::remove(UndistortionMapFile::binaryPath());
        UndistortionMapFile::dropCache();

        // No zoom or lens is passed: writeMaps() works from the settings stored above, the same
        // ones the still correction used.
        QVERIFY(LensCorrection::writeMaps(member, 640, 360));
        cv::Mat live1, live2;
        QVERIFY(UndistortionMapFile::read(live1, live2));
        // cv::norm needs equal types and sizes, so these are compared first; a mismatch then shows
        // as a readable failure and not as an OpenCV exception.
        QCOMPARE(live1.type(), still1.type());
        QCOMPARE(live1.size(), still1.size());
        QCOMPARE(cv::norm(live1, still1, cv::NORM_INF), 0.0);
        QCOMPARE(cv::norm(live2, still2, cv::NORM_INF), 0.0);
    }

    // The maps made a row at a time on two threads are OpenCV's maps made
    // at once, value for value: odd sizes, a principal point off the pixel
    // grid, four and five coefficients, one row.
    void makeMapsAreOpenCVsMaps_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("k3");
        QTest::addColumn<bool>("optimal");
        QTest::newRow("640 x 360, k3, optimal") << QSize(640, 360) << true << true;
        QTest::newRow("203 x 117, four, optimal") << QSize(203, 117) << false << true;
        QTest::newRow("97 x 61, k3, plain") << QSize(97, 61) << true << false;
        QTest::newRow("one row") << QSize(50, 1) << true << true;
    }

    void makeMapsAreOpenCVsMaps()
    {
        QFETCH(QSize, size);
        QFETCH(bool, k3);
        QFETCH(bool, optimal);
        const cv::Size s(size.width(), size.height());
        // The offsets keep the principal point off whole pixels: 203 x 117 gives cx = 101.5 + 3.37
        // = 104.87 and cy = 58.5 - 2.71 = 55.79. With a single row cy is 0.5 - 2.71 = -2.21, above
        // the picture.
        const cv::Mat camera = (cv::Mat_<double>(3, 3) << s.width * 0.93, 0.0, s.width / 2.0 + 3.37, 0.0,
                                s.width * 0.91, s.height / 2.0 - 2.71, 0.0, 0.0, 1.0);
        const cv::Mat distortion = k3 ? cv::Mat((cv::Mat_<double>(1, 5) << -0.21, 0.052, 0.0, 0.0, 0.013))
                                      : cv::Mat((cv::Mat_<double>(1, 4) << 0.17, -0.04, 0.0, 0.0));
        const cv::Mat newCamera
            = optimal ? cv::getOptimalNewCameraMatrix(camera, distortion, s, 0.0, cv::Size(), nullptr, false) : camera;
        cv::Mat expected1, expected2, made1, made2;
        cv::initUndistortRectifyMap(camera, distortion, cv::Mat(), newCamera, s, CV_16SC2, expected1, expected2);
        LensCorrection::makeMaps(camera, distortion, newCamera, s, made1, made2);
        QCOMPARE(made1.type(), CV_16SC2);
        QCOMPARE(made2.type(), CV_16UC1);
        QCOMPARE(made1.size(), s);
        QCOMPARE(made2.size(), s);
        QCOMPARE(cv::norm(made1, expected1, cv::NORM_INF), 0.0);
        QCOMPARE(cv::norm(made2, expected2, cv::NORM_INF), 0.0);
    }

    // Every calibration of the table at the frame sizes the cameras give,
    // a camera whose inverse matrix is not exactly one in its corner, and a
    // lens with a tangential term: the maps made are OpenCV's, value for
    // value, however they are made.
    void makeMapsAreOpenCVsMapsForTheTable_data()
    {
        QTest::addColumn<cv::Mat>("camera");
        QTest::addColumn<cv::Mat>("distortion");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("optimal");
        const struct
        {
            const char *name;
            Member member;
            double zoom;
            int lens;
        } rows[] = {
            {"Model4 row 1", Member::Model4, 5, 0},      {"Model4 row 9", Member::Model4, 18, 2},
            {"Model1 row 1", Member::Model1, 15, 0},     {"Model1 row 14", Member::Model1, 27, 4},
            {"Model1 row 16", Member::Model1, 13.5, 5}, {"Q74At2160p row 1", Member::Q74At2160p, 15, 0},
            {"Q74 row 18", Member::Q74, 38, 5},
        };
        for (const QSize size : {QSize(1280, 720), QSize(1920, 1080), QSize(3840, 2160)})
            for (const auto &row : rows) {
                // A new Setup for each row: copies of a cv::Mat share their elements, so reusing
                // one could let a later prepare() overwrite the matrices of rows already added.
                LensCorrection::Setup setup;
                QVERIFY(LensCorrection::prepare(row.member, row.zoom, row.lens, size.width(), size.height(), setup));
                QTest::addRow("%s, %dx%d", row.name, size.width(), size.height())
                    << setup.cameraMatrix << setup.distortion << size << true;
            }
        const cv::Mat plain = (cv::Mat_<double>(3, 3) << 3456, 0, 1920, 0, 3456, 1080, 0, 0, 1);
        // Not optimal, so that this very camera also serves as the new camera and its inverse is
        // the one used; getOptimalNewCameraMatrix would put another matrix in its place.
        QTest::newRow("corner not one") << plain << cv::Mat((cv::Mat_<double>(1, 4) << -0.2, 0.05, 0, 0))
                                        << QSize(3840, 2160) << false;
        // The third coefficient is the tangential p1. The calibrations above have zero there, so
        // this row alone exercises that term.
        QTest::newRow("tangential") << plain << cv::Mat((cv::Mat_<double>(1, 5) << -0.2, 0.05, 1e-4, 0, 0.01))
                                    << QSize(3840, 2160) << true;
    }

    void makeMapsAreOpenCVsMapsForTheTable()
    {
        QFETCH(cv::Mat, camera);
        QFETCH(cv::Mat, distortion);
        QFETCH(QSize, size);
        QFETCH(bool, optimal);
        const cv::Size s(size.width(), size.height());
        const cv::Mat newCamera
            = optimal ? cv::getOptimalNewCameraMatrix(camera, distortion, s, 0.0, cv::Size(), nullptr, false) : camera;
        cv::Mat expected1, expected2, made1, made2;
        cv::initUndistortRectifyMap(camera, distortion, cv::Mat(), newCamera, s, CV_16SC2, expected1, expected2);
        LensCorrection::makeMaps(camera, distortion, newCamera, s, made1, made2);
        QCOMPARE(made1.type(), CV_16SC2);
        QCOMPARE(made2.type(), CV_16UC1);
        QCOMPARE(made1.size(), s);
        QCOMPARE(cv::norm(made1, expected1, cv::NORM_INF), 0.0);
        QCOMPARE(cv::norm(made2, expected2, cv::NORM_INF), 0.0);
    }

    // Switch-ons one after the other, as the live correction holds their
    // maps: the capture thread the last pair until the next is in use. Maps
    // still held, wholly or in part, are never written into; the pair let go
    // by all is made into again, not fresh memory (thousands of page faults
    // at 4K); every pair made is OpenCV's.
    void makeMapsAgainLeavesHeldMapsAlone()
    {
        const cv::Size s(320, 240);
        const cv::Mat camera = (cv::Mat_<double>(3, 3) << 300.0, 0.0, 161.3, 0.0, 298.0, 118.6, 0.0, 0.0, 1.0);
        // Each index has its own k1, so the four pairs of maps differ and a held pair that was
        // written over would be noticed.
        const double k1s[] = {-0.21, 0.17, -0.05, 0.09};
        cv::Mat expected1[4], expected2[4];
        // Builds OpenCV's reference for one index, then the maps under test, and tells whether
        // both match exactly. The references stay in expected1 and expected2 so that unchanged()
        // can check the same pair again after later calls; there an empty map counts as unchanged.
        const auto make = [&](int lens, cv::Mat &map1, cv::Mat &map2) {
            const cv::Mat distortion = (cv::Mat_<double>(1, 4) << k1s[lens], 0.03, 0.0, 0.0);
            cv::initUndistortRectifyMap(camera, distortion, cv::Mat(), camera, s, CV_16SC2, expected1[lens],
                                        expected2[lens]);
            LensCorrection::makeMaps(camera, distortion, camera, s, map1, map2);
            return cv::norm(map1, expected1[lens], cv::NORM_INF) == 0.0
                   && cv::norm(map2, expected2[lens], cv::NORM_INF) == 0.0;
        };
        const auto unchanged = [&](int lens, const cv::Mat &map1, const cv::Mat &map2) {
            return (map1.empty() || cv::norm(map1, expected1[lens], cv::NORM_INF) == 0.0)
                   && (map2.empty() || cv::norm(map2, expected2[lens], cv::NORM_INF) == 0.0);
        };
        cv::Mat a1, a2, b1, b2, c1, c2, d1, d2;
        QVERIFY(make(0, a1, a2));
        QVERIFY(make(1, b1, b2));
        QVERIFY(unchanged(0, a1, a2));
        // The first pair let go once the second is in use.
        const uchar *aMemory = a1.data;
        // cv::Mat counts its references, so releasing both halves leaves the test with no hold on
        // the first pair and makes it available for reuse. aMemory is kept as an address to
        // compare with, not to read through.
        a1.release();
        a2.release();
        QVERIFY(make(2, c1, c2));
        QVERIFY(unchanged(1, b1, b2));
        QCOMPARE(static_cast<const void *>(c1.data), static_cast<const void *>(aMemory));
        // Half a pair still held keeps the pair from being made into.
        b1.release();
        // b2 and the whole third pair are still held, so the fourth pair must go into other
        // memory; the two checks after it would show a write into either.
        QVERIFY(make(3, d1, d2));
        QVERIFY(unchanged(1, cv::Mat(), b2));
        QVERIFY(unchanged(2, c1, c2));
    }

    // A zoom outside every band has nothing to correct: no maps, and no failure.
    void mapsAloneOutsideTheBandsWriteNothing()
    {
        TestEnvironment env;
        storeZoomAndLens(95, 0);
        // True means that nothing went wrong, not that maps were written; a caller has to look for
        // the file to tell the two apart.
        QVERIFY(LensCorrection::writeMaps(Member::Model1, 640, 360));
        QVERIFY(!QFile::exists(UndistortionMapFile::path()));
    }

    void keepsThePictureSize()
    {
        TestEnvironment env;
        storeZoomAndLens(10, 0);
        QImage picture = texturedPicture(320, 240);
        // The frame size passed in is larger than the picture. The maps follow the frame, with 640
        // columns, while the picture comes back at its own 320 x 240.
        ImageEditing::model1lensCorrection(&picture, 640, 480, true);
        QCOMPARE(picture.size(), QSize(320, 240));
        cv::Mat map1, map2;
        QVERIFY(UndistortionMapFile::read(map1, map2));
        QCOMPARE(map1.cols, 640);
    }

    void colours_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<bool>("rgbOrder");
        QTest::addColumn<QRgb>("expected");
        QTest::newRow("RGB888 in red-green-blue order") << QImage::Format_RGB888 << true << qRgb(200, 100, 30);
        QTest::newRow("RGB32") << QImage::Format_RGB32 << false << qRgb(200, 100, 30);
        // What a painted 32-bit picture usually is.
        QTest::newRow("ARGB32 premultiplied") << QImage::Format_ARGB32_Premultiplied << false << qRgb(200, 100, 30);
        // With rgbOrder false the first and last channels of an RGB888 picture trade places, 200
        // with 30, while green stays. For the 32-bit formats above, false is the setting that
        // keeps the colours.
        QTest::newRow("RGB888 taken for RGB32") << QImage::Format_RGB888 << false << qRgb(30, 100, 200);
    }

    void colours()
    {
        QFETCH(QImage::Format, format);
        QFETCH(bool, rgbOrder);
        QFETCH(QRgb, expected);
        TestEnvironment env;
        storeZoomAndLens(10, 0);
        QImage picture(64, 48, format);
        // Interpolating between equal pixels gives the same colour again, so the centre pixel
        // shows the channel order alone, away from whatever happens at the edges.
        picture.fill(QColor(200, 100, 30));
        ImageEditing::model1lensCorrection(&picture, 64, 48, rgbOrder);
        QCOMPARE(picture.format(), QImage::Format_RGB888);
        QCOMPARE(picture.pixel(32, 24), expected);
    }

    void leavesThePictureUnchanged_data()
    {
        QTest::addColumn<Member>("member");
        QTest::addColumn<QVariant>("zoom");
        QTest::addColumn<QVariant>("lens");
        QTest::addColumn<int>("width");
        // Debug lines that must still be written.
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("no zoom stored") << Member::Model1 << QVariant() << QVariant(0) << 640 << QStringList();
        QTest::newRow("zoom out of the bands") << Member::Model1 << QVariant(40) << QVariant(0) << 640
            << QStringList();
        QTest::newRow("zoom not a number") << Member::Model1 << QVariant("fast") << QVariant(0) << 640
            << QStringList();
        // Lens 6 passes the zoom test and fails only at the table, so the closing line is still
        // written, with band 1. Rows with an empty list make no claim about what is logged.
        QTest::newRow("lens out of the table") << Member::Model1 << QVariant(10) << QVariant(6) << 640
            << QStringList{"Lens Correction Done 1"};
        QTest::newRow("empty row") << Member::Q54At2160p << QVariant(35) << QVariant(3) << 640
            << QStringList{"ImageEditing::Q542160plensCorrection", "Lens Correction Done 3"};
        // The Q74 members report the row (band 2 + 3 x lens 1), the others the band.
        QTest::newRow("not yet calibrated") << Member::Q74WD500 << QVariant(25) << QVariant(1) << 640
            << QStringList{"ImageEditing::Q74500lensCorrection", "Lens Correction Done 5"};
        QTest::newRow("no frame width") << Member::Model1 << QVariant(10) << QVariant(0) << 0 << QStringList();
    }

    void leavesThePictureUnchanged()
    {
        QFETCH(Member, member);
        QFETCH(QVariant, zoom);
        QFETCH(QVariant, lens);
        QFETCH(int, width);
        QFETCH(QStringList, lines);
        TestEnvironment env;
        storeZoomAndLens(zoom, lens);
        const QImage original = texturedPicture(64, 48);
        QImage picture = original;
        // ignoreMessage also fails the test if the line never arrives, so each line has to be
        // announced before the correction runs.
        for (const QString &line : lines)
            QTest::ignoreMessage(QtDebugMsg, qPrintable(line));
        operation(member)(&picture, width, 48, true);
        QCOMPARE(picture, original);
        QVERIFY(!QFile::exists(UndistortionMapFile::path()));
    }

    void survivesBadPictures()
    {
        TestEnvironment env;
        storeZoomAndLens(10, 0);
        QImage null;
        // The stored zoom and lens would give a correction, so it is the picture alone that stops
        // it: a null image, a null pointer and an indexed image must each be left as they are
        // without a crash.
        ImageEditing::model1lensCorrection(&null, 640, 480, true);
        QVERIFY(null.isNull());
        ImageEditing::model1lensCorrection(nullptr, 640, 480, true);
        QImage indexed(64, 48, QImage::Format_Indexed8);
        indexed.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        indexed.fill(1);
        const QImage original = indexed;
        ImageEditing::model1lensCorrection(&indexed, 64, 48, true);
        QCOMPARE(indexed, original);
    }
};

QTEST_GUILESS_MAIN(TestLensCorrection)
#include "tst_lenscorrection.moc"
