/*
 * Checks picture alignment on scenes whose true overlay-to-reference matrix is chosen beforehand.
 * makeScene cuts a reference from a synthetic texture and samples an overlay from the same texture
 * through that matrix, so a found homography can be judged by how far probe points miss, and an
 * aligned picture by its mean difference from the reference. Other tests feed hand-made matrices
 * to the shear refusal, or pictures that cannot be aligned. Tests with a matching _data function
 * run once per row of it, and the fixed seeds make every run see the same pictures.
 */
#include "SyntheticPicture.h"

#include "imaging/ImageEditing.h"

#include <QTest>

#include <opencv2/imgproc.hpp>

// QTest passes row values through QVariant, so the enum must be a known metatype before it can
// serve as a column type in addColumn and QFETCH.
Q_DECLARE_METATYPE(QImage::Format)

namespace {
// The reference is the middle of a large texture; the overlay sees the same
// texture through the inverse of overlayToReference, so it has no empty corners.
struct Scene
{
    cv::Mat reference;
    cv::Mat overlay;
};

Scene makeScene(const cv::Mat &overlayToReference)
{
    const cv::Mat texture = SyntheticPicture::textured(cv::Size(1400, 1400), 7);
    // Moves reference coordinates to texture coordinates, so its 380 and 460 must equal the corner
    // of the cut-out below. The product sends an overlay pixel first to the reference, then to the
    // texture: with an identity matrix overlay (0, 0) reads texture (380, 460), which is reference
    // (0, 0). The margin suffices for any turn about the middle, because the half diagonal is 400
    // pixels and the texture's centre is 700 from its edges.
    const cv::Mat origin = (cv::Mat_<double>(3, 3) << 1, 0, 380, 0, 1, 460, 0, 0, 1);
    Scene scene;
    scene.reference = texture(cv::Rect(380, 460, 640, 480)).clone();
    // WARP_INVERSE_MAP makes OpenCV take the matrix as overlay to texture, as it stands. Without
    // the flag it would be inverted first and the overlay would show the opposite motion.
    cv::warpPerspective(texture, scene.overlay, origin * overlayToReference, cv::Size(640, 480),
                        cv::INTER_LINEAR | cv::WARP_INVERSE_MAP);
    return scene;
}

cv::Mat turnAndShift(double degrees, double dx, double dy)
{
    const cv::Mat affine = cv::getRotationMatrix2D(cv::Point2f(320, 240), degrees, 1.0);
    cv::Mat h = cv::Mat::eye(3, 3, CV_64F);
    // The rotation is 2 x 3 and CV_64F, the same size and type as the target rows, so copyTo
    // writes into h itself and the bottom row stays 0, 0, 1.
    affine.copyTo(h.rowRange(0, 2));
    // Added after the turn, so the centre (320, 240) ends up at exactly (320 + dx, 240 + dy), for
    // example (335, 230) in the "turn and shift" row.
    h.at<double>(0, 2) += dx;
    h.at<double>(1, 2) += dy;
    return h;
}

// Where the homography sends a few points of the overlay, worst miss in pixels.
double worstMiss(const cv::Mat &found, const cv::Mat &expected)
{
    // Four points 100 pixels inside the edges and the centre. The centre alone would hide a wrong
    // turn. Comparing positions instead of matrix entries gives an error in pixels and ignores a
    // common factor, which the perspective division cancels. The found matrix must not be empty,
    // so callers check that first.
    const std::vector<cv::Point2f> probes{{100, 100}, {540, 100}, {320, 240}, {100, 380}, {540, 380}};
    std::vector<cv::Point2f> a, b;
    cv::perspectiveTransform(probes, a, found);
    cv::perspectiveTransform(probes, b, expected);
    double worst = 0.0;
    for (size_t i = 0; i < probes.size(); ++i)
        worst = std::max(worst, double(cv::norm(a[i] - b[i])));
    return worst;
}

QImage toImage(const cv::Mat &bgr)
{
    return ImageEditing::Mat2QImage(bgr);
}
}

class TestAlignment : public QObject
{
    Q_OBJECT

private slots:
    void recoversTurnAndShift_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::newRow("shift") << 0.0 << 12.0 << -7.0;
        QTest::newRow("turn and shift") << 10.0 << 15.0 << -10.0;
        QTest::newRow("large turn") << 60.0 << 0.0 << 0.0;
    }

    void recoversTurnAndShift()
    {
        QFETCH(double, degrees);
        QFETCH(double, dx);
        QFETCH(double, dy);
        const cv::Mat expected = turnAndShift(degrees, dx, dy);
        const Scene scene = makeScene(expected);
        const cv::Mat found = ImageEditing::findAlignmentHomography(scene.reference, scene.overlay);
        QVERIFY(!found.empty());
        QVERIFY2(worstMiss(found, expected) < 2.0, qPrintable(QString::number(worstMiss(found, expected))));

        bool ok = true;
        const QImage aligned = ImageEditing::automaticPictureAlignment(
            toImage(scene.reference).convertToFormat(QImage::Format_RGB32),
            toImage(scene.overlay).convertToFormat(QImage::Format_RGB32), ok);
        QVERIFY(ok);
        QCOMPARE(aligned.format(), QImage::Format_RGB888);
        QCOMPARE(aligned.size(), QSize(640, 480));
        // Pixel on pixel in the middle, where the overlay has content.
        const QRect middle(220, 160, 200, 160);
        // The true argument yields B,G,R from the RGB888 result, matching the channel order of the
        // reference. The L1 norm divided by 200 x 160 x 3 values is the mean error per channel
        // value.
        const cv::Mat a = ImageEditing::QImage2Mat(aligned.copy(middle), true);
        const cv::Mat r = scene.reference(cv::Rect(220, 160, 200, 160));
        QVERIFY(cv::norm(a, r, cv::NORM_L1) / double(r.total() * 3) < 8.0);
    }

    void keepsTheColours_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("RGB32") << QImage::Format_RGB32;
        QTest::newRow("ARGB32 premultiplied") << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("RGB888") << QImage::Format_RGB888;
        QTest::newRow("RGBA8888") << QImage::Format_RGBA8888;
    }

    void keepsTheColours()
    {
        QFETCH(QImage::Format, format);
        const Scene scene = makeScene(turnAndShift(0.0, 12.0, -7.0));
        bool ok = true;
        const QImage aligned = ImageEditing::automaticPictureAlignment(
            toImage(scene.reference).convertToFormat(format), toImage(scene.overlay).convertToFormat(format), ok);
        QVERIFY(ok);
        // The middle, where the overlay has content, in the reference's colours.
        const QImage middle = aligned.copy(220, 160, 200, 160);
        const QImage expected = toImage(scene.reference(cv::Rect(220, 160, 200, 160)).clone());
        // Red and blue are summed apart because a channel exchange alters just these two; green
        // would look right either way.
        double red = 0.0, blue = 0.0;
        for (int y = 0; y < middle.height(); ++y)
            for (int x = 0; x < middle.width(); ++x) {
                red += std::abs(qRed(middle.pixel(x, y)) - qRed(expected.pixel(x, y)));
                blue += std::abs(qBlue(middle.pixel(x, y)) - qBlue(expected.pixel(x, y)));
            }
        const double pixels = middle.width() * middle.height();
        QVERIFY2(red / pixels < 8.0 && blue / pixels < 8.0,
                 qPrintable(QStringLiteral("red off by %1, blue by %2").arg(red / pixels).arg(blue / pixels)));
    }

    void overlayOfAnotherSize()
    {
        const Scene scene = makeScene(turnAndShift(0.0, 5.0, 5.0));
        // Cropping from (0, 0) leaves the overlay's coordinates, and so the homography, unchanged.
        // With the shift of 5 the 600 x 440 content ends near (604, 444) in the reference, so the
        // pixel checked at (635, 475) lies outside it.
        const cv::Mat smaller = scene.overlay(cv::Rect(0, 0, 600, 440)).clone();
        bool ok = true;
        const QImage aligned = ImageEditing::automaticPictureAlignment(toImage(scene.reference),
                                                                       toImage(smaller), ok);
        QVERIFY(ok);
        QCOMPARE(aligned.size(), QSize(640, 480));
        // Where the overlay had no pixels the aligned picture is black.
        QCOMPARE(aligned.pixel(635, 475), qRgb(0, 0, 0));
    }

    void refusesTurnWithShear_data()
    {
        QTest::addColumn<double>("h00");
        QTest::addColumn<double>("h01");
        QTest::addColumn<double>("h10");
        QTest::addColumn<double>("h11");
        QTest::addColumn<bool>("refused");
        const double c = std::cos(CV_PI / 3), s = std::sin(CV_PI / 3);
        QTest::newRow("turn 60 without shear") << c << -s << s << c << false;
        // The shear measure is (h11 h01 + h10 h00) / (h11 h00 - h10 h01).
        QTest::newRow("turn 63 shear exactly 0.5") << 1.0 << 2.0 << -0.75 << 1.0 << false;
        // Shear (2 - 0.7) / (1 + 1.4) = 0.54, just past the limit, while exactly 0.5 still passes.
        // The turn in the row names is the arctangent of h01 / h00, here 63 degrees.
        QTest::newRow("turn 63 shear 0.54") << 1.0 << 2.0 << -0.7 << 1.0 << true;
        QTest::newRow("turn -63 shear 1.33") << 1.0 << -2.0 << 2.0 << -1.0 << true;
        QTest::newRow("turn 60 shear 0.6") << c << -s << s << -0.0146 << true;
        // Strong shear alone is no reason to refuse: the turn of 10 degrees here and of 45 in the
        // next row is small enough to let shears of 0.8 and 2 through.
        QTest::newRow("turn 10 shear 0.8") << 1.0 << 0.176327 << 0.5466 << 1.0 << false;
        QTest::newRow("turn 45 shear 2") << 1.0 << 1.0 << 1.0 << 3.0 << false;
    }

    void refusesTurnWithShear()
    {
        QFETCH(double, h00);
        QFETCH(double, h01);
        QFETCH(double, h10);
        QFETCH(double, h11);
        QFETCH(bool, refused);
        const cv::Mat h = (cv::Mat_<double>(3, 3) << h00, h01, 0, h10, h11, 0, 0, 0, 1);
        QCOMPARE(ImageEditing::alignmentWarpRefused(h), refused);
    }

    void failures_data()
    {
        QTest::addColumn<QImage>("reference");
        QTest::addColumn<QImage>("overlay");
        const QImage textured = toImage(SyntheticPicture::textured(cv::Size(320, 240), 3));
        QImage blank(320, 240, QImage::Format_RGB32);
        blank.fill(Qt::gray);
        QTest::newRow("blank surfaces") << blank << blank;
        QTest::newRow("indexed overlay") << textured << textured.convertToFormat(QImage::Format_Indexed8);
        QTest::newRow("null overlay") << textured << QImage();
        QTest::newRow("unrelated pictures")
            << textured << toImage(SyntheticPicture::textured(cv::Size(320, 240), 99));
    }

    void failures()
    {
        QFETCH(QImage, reference);
        QFETCH(QImage, overlay);
        // Starts as true, so the check below holds only if the call itself clears it.
        bool ok = true;
        const QImage aligned = ImageEditing::automaticPictureAlignment(reference, overlay, ok);
        QVERIFY(!ok);
        QVERIFY(aligned.isNull());
    }
};

QTEST_GUILESS_MAIN(TestAlignment)
#include "tst_alignment.moc"
