#include "SyntheticPicture.h"

#include "imaging/ImageEditing.h"
#include "imaging/StitchStop.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <atomic>

namespace {

using Stage = StitchStop::Stage;

// Three pictures of one scene, each overlapping the next.
std::vector<cv::Mat> threeCrops()
{
    const cv::Mat scene = SyntheticPicture::textured(cv::Size(1240, 480), 11);
    return {scene(cv::Rect(0, 0, 560, 480)).clone(), scene(cv::Rect(340, 0, 560, 480)).clone(),
            scene(cv::Rect(680, 0, 560, 480)).clone()};
}

} // namespace

class TestStitching : public QObject
{
    Q_OBJECT

private slots:
    // The lines these cases expect are debug lines, which are off unless switched on.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("brelvanta.imaging.debug=true")); }

    void joinsOverlappingCrops()
    {
        const cv::Mat scene = SyntheticPicture::textured(cv::Size(900, 480), 11);
        const std::vector<cv::Mat> pictures{scene(cv::Rect(0, 0, 560, 480)).clone(),
                                            scene(cv::Rect(340, 0, 560, 480)).clone()};
        bool ok = false;
        const QImage panorama = ImageEditing::automaticImageStitching(pictures, ok);
        QVERIFY(ok);
        QCOMPARE(panorama.format(), QImage::Format_RGB888);
        // About the width of the whole scene, far more than one crop.
        QVERIFY2(panorama.width() > 820 && panorama.width() < 980, qPrintable(QString::number(panorama.width())));
        QVERIFY(panorama.height() > 430 && panorama.height() < 530);
    }

    // A picture that matches none of the others is left out, and the
    // caller learns which.
    void tellsWhichPicturesWereJoined()
    {
        const cv::Mat scene = SyntheticPicture::textured(cv::Size(900, 480), 11);
        const std::vector<cv::Mat> pictures{scene(cv::Rect(0, 0, 560, 480)).clone(),
                                            SyntheticPicture::textured(cv::Size(560, 480), 77),
                                            scene(cv::Rect(340, 0, 560, 480)).clone()};
        bool ok = false;
        std::vector<int> joined{5};
        const QImage panorama = ImageEditing::automaticImageStitching(pictures, ok, &joined);
        QVERIFY(ok);
        QVERIFY2(panorama.width() > 820 && panorama.width() < 980, qPrintable(QString::number(panorama.width())));
        std::sort(joined.begin(), joined.end());
        QCOMPARE(joined, (std::vector<int>{0, 2}));
    }

    void failures_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("related");
        QTest::newRow("one picture") << 1 << true;
        QTest::newRow("nothing in common") << 2 << false;
        QTest::newRow("no pictures") << 0 << true;
    }

    void failures()
    {
        QFETCH(int, count);
        QFETCH(bool, related);
        std::vector<cv::Mat> pictures;
        for (int k = 0; k < count; ++k)
            pictures.push_back(SyntheticPicture::textured(cv::Size(400, 300), related ? 1 : uint64_t(k + 40)));
        bool ok = true;
        // Written before the stitch, whatever its outcome.
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("set Features %1").arg(count)));
        const QImage panorama = ImageEditing::automaticImageStitching(pictures, ok);
        QVERIFY(!ok);
        QVERIFY(panorama.isNull());
    }

    // Every stage asks the stop, and a stop never set changes nothing: the
    // panorama is the stitcher's own, pixel for pixel.
    void everyStageAsksTheStop()
    {
        const std::vector<cv::Mat> pictures = threeCrops();
        bool ok = false;
        // The stitcher draws on OpenCV's random numbers: both start alike.
        cv::theRNG() = cv::RNG(4242);
        const QImage alone = ImageEditing::automaticImageStitching(pictures, ok);
        QVERIFY(ok);
        std::atomic<bool> stop{false};
        QMutex lock;
        QSet<int> asked;
        const StitchStop stitchStop(&stop, [&](Stage stage) {
            QMutexLocker locked(&lock);
            asked.insert(int(stage));
        });
        std::vector<int> joined;
        cv::theRNG() = cv::RNG(4242);
        const QImage stoppable = ImageEditing::automaticImageStitching(pictures, ok, &joined, &stitchStop);
        QVERIFY(ok);
        QCOMPARE(stoppable, alone);
        QCOMPARE(int(joined.size()), 3);
        for (Stage stage : {Stage::Features, Stage::Matching, Stage::Estimation, Stage::Adjustment, Stage::Warping,
                            Stage::Exposure, Stage::Seams, Stage::Blending})
            QVERIFY2(asked.contains(int(stage)), qPrintable(QString::number(int(stage))));
    }

    // Set at a stage's check, or well inside the adjustment's rounds, the
    // stop ends the stitch there: no panorama, and nothing of a later
    // stage begun. The matching, on OpenCV's workers, may ask again for
    // the pairs under way.
    void stopEndsTheStitchWhereItIs_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("atCheck");
        QTest::newRow("finding features") << int(Stage::Features) << 1;
        QTest::newRow("matching") << int(Stage::Matching) << 1;
        QTest::newRow("estimating the cameras") << int(Stage::Estimation) << 1;
        QTest::newRow("adjusting the cameras") << int(Stage::Adjustment) << 1;
        QTest::newRow("inside the adjustment's rounds") << int(Stage::Adjustment) << 50;
        QTest::newRow("warping") << int(Stage::Warping) << 1;
        QTest::newRow("exposure") << int(Stage::Exposure) << 1;
        QTest::newRow("seams") << int(Stage::Seams) << 1;
        QTest::newRow("blending") << int(Stage::Blending) << 1;
    }

    void stopEndsTheStitchWhereItIs()
    {
        QFETCH(int, stage);
        QFETCH(int, atCheck);
        std::atomic<bool> stop{false};
        QMutex lock;
        int seen = 0;
        QList<int> askedOnceStopped;
        const StitchStop stitchStop(&stop, [&](Stage asked) {
            QMutexLocker locked(&lock);
            if (stop)
                askedOnceStopped << int(asked);
            else if (int(asked) == stage && ++seen == atCheck)
                stop = true;
        });
        bool ok = true;
        const QImage panorama = ImageEditing::automaticImageStitching(threeCrops(), ok, nullptr, &stitchStop);
        QVERIFY(stop);
        QVERIFY(!ok);
        QVERIFY(panorama.isNull());
        for (int asked : qAsConst(askedOnceStopped))
            QCOMPARE(asked, int(Stage::Matching));
        if (stage != int(Stage::Matching))
            QVERIFY(askedOnceStopped.isEmpty());
    }

    void emptyMatrixIsAFailure()
    {
        const std::vector<cv::Mat> pictures{SyntheticPicture::textured(cv::Size(400, 300), 1), cv::Mat()};
        bool ok = true;
        QVERIFY(ImageEditing::automaticImageStitching(pictures, ok).isNull());
        QVERIFY(!ok);
    }
};

QTEST_GUILESS_MAIN(TestStitching)
#include "tst_stitching.moc"
