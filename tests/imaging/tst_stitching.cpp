#include "SyntheticPicture.h"

#include "imaging/ImageEditing.h"

#include <QLoggingCategory>
#include <QTest>
#include <algorithm>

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
