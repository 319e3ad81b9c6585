#include "capture/LiveFrameAdjuster.h"
#include "capture/LiveLensCorrectionMaps.h"
#include "platform/capture/FrameTransform.h"

#include <QTest>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// A barrel correction that reaches past every edge, plus a shift, so that
// fractions, borders and the flips all show; on the widest frames most rows
// are long runs of pixels inside.
void barrelMaps(int w, int h, cv::Mat &x, cv::Mat &y)
{
    const double bend = 0.0004 * std::min(1.0, 64.0 * 64.0 / (w * w));
    x.create(h, w, CV_32FC1);
    y.create(h, w, CV_32FC1);
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            const double dx = c - w / 2.0, dy = r - h / 2.0, k = 1.0 + bend * (dx * dx + dy * dy);
            x.at<float>(r, c) = float(w / 2.0 + dx * k + 2.3);
            y.at<float>(r, c) = float(h / 2.0 + dy * k - 0.7);
        }
}

} // namespace

class TestFrameTransform : public QObject
{
    Q_OBJECT

private slots:
    // Every combination of steps, on widths around the vector steps, against
    // the plain definition of each step; a step of 2 keeps the pixels
    // (2x, 2y) of the whole result.
    void matchesTheDefinition_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("step");
        for (int step : {1, 2})
            for (int w : {1, 5, 6, 7, 11, 16, 17, 33, 641})
                QTest::addRow("width %d step %d", w, step) << w << step;
    }

    void matchesTheDefinition()
    {
        QFETCH(int, width);
        QFETCH(int, step);
        const int height = 5;
        const int outWidth = width / step, outHeight = height / step;
        std::vector<std::uint8_t> src(size_t(width) * height * 3), dst(size_t(outWidth) * outHeight * 3 + 3);
        for (size_t i = 0; i < src.size(); ++i)
            src[i] = std::uint8_t(i * 37 + 11);
        for (int flags = 0; flags < 16; ++flags) {
            FrameTransform t;
            t.swapRedBlue = flags & 1;
            t.turnRows = flags & 2;
            t.mirror = flags & 4;
            t.scaleLevels = flags & 8;
            t.alpha = 1.37;
            t.beta = -20.3; // no value lands half-way between two levels
            t.step = step;
            std::fill(dst.begin(), dst.end(), std::uint8_t(0xa5));
            t.apply(src.data(), dst.data(), width, height);
            for (int y = 0; y < outHeight; ++y)
                for (int x = 0; x < outWidth; ++x)
                    for (int c = 0; c < 3; ++c) {
                        const int sy = t.turnRows ? height - 1 - step * y : step * y;
                        const int sx = t.mirror ? width - 1 - step * x : step * x;
                        const int sc = t.swapRedBlue ? 2 - c : c;
                        int v = src[(size_t(sy) * width + sx) * 3 + sc];
                        if (t.scaleLevels)
                            v = cv::saturate_cast<std::uint8_t>(1.37 * v - 20.3);
                        if (dst[(size_t(y) * outWidth + x) * 3 + c] != v)
                            QFAIL(qPrintable(QStringLiteral("flags %1 at %2,%3,%4").arg(flags).arg(x).arg(y).arg(c)));
                    }
            // Nothing written past the frame.
            QCOMPARE(int(dst.back()), 0xa5);
        }
    }

    void contrastFactors_data()
    {
        QTest::addColumn<int>("contrast");
        QTest::addColumn<double>("alpha");
        QTest::addColumn<double>("beta");
        QTest::newRow("unchanged") << 100 << 1.0 << 0.0;
        QTest::newRow("160") << 160 << 190.0 / 130.0 << -60.0;
        QTest::newRow("40") << 40 << 0.4 << 60.0;
    }

    void contrastFactors()
    {
        QFETCH(int, contrast);
        QFETCH(double, alpha);
        QFETCH(double, beta);
        double a = 0, b = 0;
        LiveFrameAdjuster::contrastFactors(contrast, a, b);
        QCOMPARE(a, alpha);
        QCOMPARE(b, beta);
    }

    void contrast100LeavesTheFrameUnchanged()
    {
        std::vector<std::uint8_t> src(40 * 30 * 3), out(src.size());
        for (size_t i = 0; i < src.size(); ++i)
            src[i] = std::uint8_t(i);
        LiveFrameAdjuster adjuster;
        adjuster.process(src.data(), 40, 30, 100, false, nullptr, out.data());
        QCOMPARE(out, src);
    }

    // The same correction given in each of OpenCV's forms, at the frame size
    // or at half of it, remaps alike.
    void lensMapsInEveryForm_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("scale");
        for (int scale : {1, 2}) {
            QTest::addRow("two float maps, 1/%d", scale) << 0 << scale;
            QTest::addRow("one two-channel map, 1/%d", scale) << 1 << scale;
            QTest::addRow("fixed-point pair, 1/%d", scale) << 2 << scale;
            QTest::addRow("fixed-point map alone, 1/%d", scale) << 3 << scale;
            // Bits above the fractions, as a damaged file may hold: ignored.
            QTest::addRow("fixed-point pair with stray bits, 1/%d", scale) << 4 << scale;
        }
    }

    void lensMapsInEveryForm()
    {
        QFETCH(int, form);
        QFETCH(int, scale);
        const int w = 40, h = 24, shift = 6;
        cv::Mat x(h / scale, w / scale, CV_32FC1), y(x.size(), CV_32FC1);
        for (int r = 0; r < x.rows; ++r)
            for (int c = 0; c < x.cols; ++c) {
                x.at<float>(r, c) = float(c + shift / scale);
                y.at<float>(r, c) = float(r);
            }
        cv::Mat m1, m2;
        if (form == 0) {
            m1 = x;
            m2 = y;
        } else if (form == 1) {
            cv::merge(std::vector<cv::Mat>{x, y}, m1);
        } else {
            cv::convertMaps(x, y, m1, m2, CV_16SC2);
            if (form == 3)
                m2.release();
            else if (form == 4)
                m2 |= cv::Scalar(0xfc00);
        }
        // Taking over the maps of an earlier load, of the same size and
        // form with clean fractions, changes nothing.
        LiveLensCorrectionMaps earlier;
        if (form >= 2) {
            const cv::Mat clean = m2.empty() ? cv::Mat() : cv::Mat(m2 & cv::Scalar(0x3ff));
            QVERIFY(earlier.assign(m1.clone(), clean, w, h));
        }
        LiveLensCorrectionMaps maps = earlier.given();
        QVERIFY(maps.assign(m1, m2, w, h));
        QVERIFY(maps.fits(w, h));

        std::vector<std::uint8_t> src(size_t(w) * h * 3), out(src.size());
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c)
                for (int k = 0; k < 3; ++k)
                    src[(size_t(r) * w + c) * 3 + k] = std::uint8_t(c * 5 + k);
        maps.remap(src.data(), out.data(), w, h);
        QCOMPARE(int(out[(size_t(10) * w + 3) * 3]), (3 + shift) * 5);
        QCOMPARE(int(out[(size_t(10) * w + w - 1) * 3]), 0);
    }

    // The one-pass lens path (flips folded into the maps, colour swap and
    // contrast as the source is read, fixed-point blend) against OpenCV's
    // steps one after the other: swap, turn, contrast, mirror, remap.
    void lensPathMatchesTheStepsInTurn_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("swap");
        QTest::addColumn<bool>("turn");
        QTest::addColumn<bool>("mirror");
        QTest::addColumn<int>("contrast");
        for (int width : {37, 64, 203})
            for (int flips = 0; flips < 8; ++flips)
                for (int contrast : {100, 160, 40, 1100}) // 1100: too steep for the one pass
                    QTest::addRow("%d wide, flips %d, contrast %d", width, flips, contrast)
                        << width << bool(flips & 1) << bool(flips & 2) << bool(flips & 4) << contrast;
    }

    void lensPathMatchesTheStepsInTurn()
    {
        QFETCH(int, width);
        QFETCH(bool, swap);
        QFETCH(bool, turn);
        QFETCH(bool, mirror);
        QFETCH(int, contrast);
        const int w = width, h = 29;
        cv::Mat x, y;
        barrelMaps(w, h, x, y);
        cv::Mat fixedXY, fixedFractions;
        cv::convertMaps(x, y, fixedXY, fixedFractions, CV_16SC2);
        LiveLensCorrectionMaps maps;
        QVERIFY(maps.assign(fixedXY, fixedFractions, w, h));

        cv::Mat src(h, w, CV_8UC3);
        cv::randu(src, 0, 256);
        cv::Mat out(h, w, CV_8UC3, cv::Scalar::all(7));
        LiveFrameAdjuster adjuster;
        // Twice, so that flips folded in are also folded out again.
        for (int pass = 0; pass < 2; ++pass) {
            maps.setSourceFlips(!mirror, !turn);
            adjuster.processLens(src.data, w, h, swap, turn, contrast, mirror, maps, out.data);
        }

        double alpha = 1, beta = 0;
        LiveFrameAdjuster::contrastFactors(contrast, alpha, beta);
        cv::Mat expected = src.clone();
        if (swap)
            cv::cvtColor(expected, expected, cv::COLOR_BGR2RGB);
        if (turn)
            cv::flip(expected, expected, 0);
        expected.convertTo(expected, CV_8U, alpha, beta);
        if (mirror)
            cv::flip(expected, expected, 1);
        cv::remap(expected.clone(), expected, fixedXY, fixedFractions, cv::INTER_LINEAR, cv::BORDER_CONSTANT);
        cv::Mat difference;
        cv::absdiff(out, expected, difference);
        double worst = 0;
        cv::minMaxLoc(difference.reshape(1), nullptr, &worst);
        // The two blends round their weights apart.
        QVERIFY2(worst <= 1, qPrintable(QStringLiteral("largest difference %1").arg(worst)));
    }

    // At half the size the lens path gives every other pixel of every other
    // row of its whole frame, to the bit: half widths off the vector steps,
    // every flip, contrast in the remap and in a pass of its own.
    void halvedLensPathIsEveryOtherPixel_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("swap");
        QTest::addColumn<bool>("turn");
        QTest::addColumn<bool>("mirror");
        QTest::addColumn<int>("contrast");
        for (int width : {50, 64, 406})
            for (int flips = 0; flips < 8; ++flips)
                for (int contrast : {100, 40, 1100})
                    QTest::addRow("%d wide, flips %d, contrast %d", width, flips, contrast)
                        << width << bool(flips & 1) << bool(flips & 2) << bool(flips & 4) << contrast;
    }

    void halvedLensPathIsEveryOtherPixel()
    {
        QFETCH(int, width);
        QFETCH(bool, swap);
        QFETCH(bool, turn);
        QFETCH(bool, mirror);
        QFETCH(int, contrast);
        const int w = width, h = 30;
        cv::Mat x, y;
        barrelMaps(w, h, x, y);
        LiveLensCorrectionMaps maps;
        QVERIFY(maps.assign(x, y, w, h));
        QVERIFY(maps.halves(w, h));
        cv::Mat src(h, w, CV_8UC3);
        cv::randu(src, 0, 256);
        cv::Mat whole(h, w, CV_8UC3, cv::Scalar::all(7));
        cv::Mat half(h / 2, w / 2, CV_8UC3, cv::Scalar::all(7));
        LiveFrameAdjuster adjuster;
        // Flips folded in, and out again, before each.
        maps.setSourceFlips(!mirror, !turn);
        adjuster.processLens(src.data, w, h, swap, turn, contrast, mirror, maps, whole.data);
        maps.setSourceFlips(!mirror, !turn);
        adjuster.processLens(src.data, w, h, swap, turn, contrast, mirror, maps, half.data, true);

        cv::Mat expected(h / 2, w / 2, CV_8UC3);
        for (int r = 0; r < h / 2; ++r)
            for (int c = 0; c < w / 2; ++c)
                expected.at<cv::Vec3b>(r, c) = whole.at<cv::Vec3b>(2 * r, 2 * c);
        QCOMPARE(cv::norm(half, expected, cv::NORM_INF), 0.0);
    }

    // New maps on the same object (a new calibration, or a refused pair in
    // between) remap exactly as a fresh object with those maps and flips.
    void newMapsReplaceTheOld_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("scale");
        QTest::newRow("fixed-point pair") << 0 << 1;
        QTest::newRow("float maps") << 1 << 1;
        QTest::newRow("fixed-point pair, half size") << 0 << 2;
    }

    void newMapsReplaceTheOld()
    {
        QFETCH(int, form);
        QFETCH(int, scale);
        const int w = 48, h = 20;
        const auto makeMaps = [&](double shift, cv::Mat &m1, cv::Mat &m2) {
            cv::Mat x(h / scale, w / scale, CV_32FC1), y(x.size(), CV_32FC1);
            for (int r = 0; r < x.rows; ++r)
                for (int c = 0; c < x.cols; ++c) {
                    x.at<float>(r, c) = float(c * 0.9 + shift);
                    y.at<float>(r, c) = float(r * 1.1 - shift / 2);
                }
            if (form == 1) {
                m1 = x;
                m2 = y;
            } else {
                cv::convertMaps(x, y, m1, m2, CV_16SC2);
            }
        };
        cv::Mat oldMap1, oldMap2, newMap1, newMap2;
        makeMaps(3.4, oldMap1, oldMap2);
        makeMaps(1.3 / scale, newMap1, newMap2);
        cv::Mat src(h, w, CV_8UC3), reused(h, w, CV_8UC3), fresh(h, w, CV_8UC3);
        cv::randu(src, 0, 256);

        LiveLensCorrectionMaps maps;
        maps.setSourceFlips(true, false);
        QVERIFY(maps.assign(oldMap1, oldMap2, w, h));
        maps.remap(src.data, reused.data, w, h);
        QVERIFY(!maps.assign(cv::Mat(h, w, CV_8UC1), cv::Mat(), w, h));
        QVERIFY(maps.fits(w, h));
        maps.setSourceFlips(true, true);
        QVERIFY(maps.assign(newMap1, newMap2, w, h));
        maps.remap(src.data, reused.data, w, h, 190.0 / 130, -60, true);

        LiveLensCorrectionMaps other;
        other.setSourceFlips(true, true);
        QVERIFY(other.assign(newMap1, newMap2, w, h));
        other.remap(src.data, fresh.data, w, h, 190.0 / 130, -60, true);
        QCOMPARE(cv::norm(reused, fresh, cv::NORM_INF), 0.0);
    }

    // Flips asked for before the maps are fitted are folded in as they are
    // copied: the same maps, to the bit, as flips folded in afterwards; and
    // the maps given (shared, or copied when their fractions need a mask)
    // are never written into.
    void flipsBeforeFittingAreFlipsAfter_data()
    {
        QTest::addColumn<bool>("mirror");
        QTest::addColumn<bool>("turn");
        QTest::addColumn<bool>("strayBits");
        for (int flips = 1; flips < 4; ++flips)
            for (bool stray : {false, true})
                QTest::addRow("flips %d%s", flips, stray ? ", stray fraction bits" : "")
                    << bool(flips & 1) << bool(flips & 2) << stray;
    }

    void flipsBeforeFittingAreFlipsAfter()
    {
        QFETCH(bool, mirror);
        QFETCH(bool, turn);
        QFETCH(bool, strayBits);
        const int w = 53, h = 31;
        cv::Mat x(h, w, CV_32FC1), y(h, w, CV_32FC1);
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c) {
                const double dx = c - w / 2.0, dy = r - h / 2.0, k = 1.0 + 0.0003 * (dx * dx + dy * dy);
                x.at<float>(r, c) = float(w / 2.0 + dx * k + 1.7);
                y.at<float>(r, c) = float(h / 2.0 + dy * k - 0.45);
            }
        cv::Mat map1, map2;
        cv::convertMaps(x, y, map1, map2, CV_16SC2);
        if (strayBits)
            map2.row(5) |= cv::Scalar(0xfc00);
        const cv::Mat given1 = map1.clone(), given2 = map2.clone();

        LiveLensCorrectionMaps before, after;
        before.setSourceFlips(mirror, turn);
        QVERIFY(before.assign(map1, map2, w, h));
        QVERIFY(after.assign(map1, map2, w, h));
        after.setSourceFlips(mirror, turn);
        QCOMPARE(before.isSourceMirrored(), mirror);
        QCOMPARE(before.isSourceTurned(), turn);

        cv::Mat src(h, w, CV_8UC3), fromBefore(h, w, CV_8UC3), fromAfter(h, w, CV_8UC3);
        cv::randu(src, 0, 256);
        before.remap(src.data, fromBefore.data, w, h);
        after.remap(src.data, fromAfter.data, w, h);
        QCOMPARE(cv::norm(fromBefore, fromAfter, cv::NORM_INF), 0.0);
        // Flipped back, both read the source as the maps say.
        before.setSourceFlips(false, false);
        before.remap(src.data, fromBefore.data, w, h);
        cv::Mat masked = given2 & cv::Scalar(0x3ff), expected;
        cv::remap(src, expected, given1, masked, cv::INTER_LINEAR, cv::BORDER_CONSTANT);
        QVERIFY(cv::norm(fromBefore, expected, cv::NORM_INF) <= 1.0);
        QCOMPARE(cv::norm(map1, given1, cv::NORM_INF), 0.0);
        QCOMPARE(cv::norm(map2, given2, cv::NORM_INF), 0.0);
    }

    // A fixed-point pair of the frame size is used as given, not copied:
    // what comes after (flips switched on, other maps of another size that
    // are fitted into the buffers held) goes into memory of its own, and
    // the pair given, which the map file's copy in memory shares, stays as
    // it was.
    void mapsUsedAsGivenAreNeverWrittenInto_data()
    {
        QTest::addColumn<bool>("flipAfter");
        QTest::addColumn<int>("nextScale");
        QTest::newRow("flips switched on afterwards") << true << 0;
        QTest::newRow("maps of half the size afterwards") << false << 2;
        QTest::newRow("maps of the same size afterwards") << false << 1;
    }

    void mapsUsedAsGivenAreNeverWrittenInto()
    {
        QFETCH(bool, flipAfter);
        QFETCH(int, nextScale);
        const int w = 40, h = 18;
        const auto makeMaps = [](int cols, int rows, double shift, cv::Mat &m1, cv::Mat &m2) {
            cv::Mat x(rows, cols, CV_32FC1), y(rows, cols, CV_32FC1);
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < cols; ++c) {
                    x.at<float>(r, c) = float(c * 0.93 + shift);
                    y.at<float>(r, c) = float(r * 1.07 - shift / 3);
                }
            cv::convertMaps(x, y, m1, m2, CV_16SC2);
        };
        cv::Mat map1, map2;
        makeMaps(w, h, 1.6, map1, map2);
        const cv::Mat given1 = map1.clone(), given2 = map2.clone();
        cv::Mat src(h, w, CV_8UC3), used(h, w, CV_8UC3), fresh(h, w, CV_8UC3);
        cv::randu(src, 0, 256);

        LiveLensCorrectionMaps maps, reference;
        QVERIFY(maps.assign(map1, map2, w, h));
        maps.remap(src.data, used.data, w, h);
        if (flipAfter) {
            maps.setSourceFlips(true, true);
            reference.setSourceFlips(true, true);
            QVERIFY(reference.assign(given1, given2, w, h));
        } else {
            cv::Mat next1, next2;
            makeMaps(w / nextScale, h / nextScale, 0.7, next1, next2);
            QVERIFY(maps.assign(next1, next2, w, h));
            QVERIFY(reference.assign(next1.clone(), next2.clone(), w, h));
        }
        maps.remap(src.data, used.data, w, h);
        reference.remap(src.data, fresh.data, w, h);
        QCOMPARE(cv::norm(used, fresh, cv::NORM_INF), 0.0);
        QCOMPARE(cv::norm(map1, given1, cv::NORM_INF), 0.0);
        QCOMPARE(cv::norm(map2, given2, cv::NORM_INF), 0.0);
    }

    // Switch-ons of a flipped camera one after the other, as the live
    // correction holds their maps: each folds the maps given into a copy,
    // in the memory of a copy let go; a copy still held, or folded again in
    // place as the flips change, never writes into another one.
    void foldedCopiesHeldElsewhereAreNeverWrittenInto()
    {
        const int w = 53, h = 31;
        cv::Mat x(h, w, CV_32FC1), y(h, w, CV_32FC1);
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c) {
                x.at<float>(r, c) = float(c * 0.91 + 2.3 + 0.01 * r);
                y.at<float>(r, c) = float(r * 1.05 - 0.7 + 0.02 * c);
            }
        cv::Mat map1, map2;
        cv::convertMaps(x, y, map1, map2, CV_16SC2);
        cv::Mat src(h, w, CV_8UC3);
        cv::randu(src, 0, 256);
        const std::pair<bool, bool> flips[] = {{false, true}, {true, false}, {true, true}, {false, false}};
        // What each flip gives, from maps of their own.
        cv::Mat expected[4];
        for (int i = 0; i < 4; ++i) {
            LiveLensCorrectionMaps own;
            own.setSourceFlips(flips[i].first, flips[i].second);
            QVERIFY(own.assign(map1.clone(), map2.clone(), w, h));
            expected[i].create(h, w, CV_8UC3);
            own.remap(src.data, expected[i].data, w, h);
        }
        const auto gives = [&](const LiveLensCorrectionMaps &maps, int i) {
            cv::Mat out(h, w, CV_8UC3);
            maps.remap(src.data, out.data, w, h);
            return cv::norm(out, expected[i], cv::NORM_INF) == 0.0;
        };
        const auto switchOn = [&](int i) {
            LiveLensCorrectionMaps loaded;
            loaded.setSourceFlips(flips[i].first, flips[i].second);
            loaded.assign(map1, map2, w, h);
            return loaded;
        };
        LiveLensCorrectionMaps inUse = switchOn(0);
        QVERIFY(gives(inUse, 0));
        LiveLensCorrectionMaps next = switchOn(1);
        QVERIFY(gives(next, 1));
        QVERIFY(gives(inUse, 0));
        // The first let go by all once the second is in use.
        inUse = std::move(next);
        next = switchOn(2);
        QVERIFY(gives(next, 2));
        QVERIFY(gives(inUse, 1));
        // The flips changed while the second is live: folded again where it is.
        inUse.setSourceFlips(flips[3].first, flips[3].second);
        QVERIFY(gives(inUse, 3));
        QVERIFY(gives(next, 2));
    }

    void lensMapsThatAreNoRemapPairAreRefused()
    {
        LiveLensCorrectionMaps maps;
        QVERIFY(!maps.assign(cv::Mat(), cv::Mat(), 4, 4));
        QVERIFY(!maps.assign(cv::Mat(4, 4, CV_8UC3, cv::Scalar::all(0)), cv::Mat(), 4, 4));
        QVERIFY(!maps.assign(cv::Mat(4, 4, CV_32FC1, cv::Scalar(0)), cv::Mat(5, 4, CV_32FC1, cv::Scalar(0)), 4, 4));
        QVERIFY(maps.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFrameTransform)
#include "tst_frametransform.moc"
