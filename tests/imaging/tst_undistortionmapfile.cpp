#include "TestEnvironment.h"

#include "imaging/ImageEditing.h"
#include "imaging/UndistortionMapFile.h"
#include "platform/SettingsFile.h"
#include "platform/SettingsLocation.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <opencv2/calib3d.hpp>
#include <opencv2/core/persistence.hpp>

namespace {
cv::Mat cameraMatrix(int width, int height)
{
    return (cv::Mat_<double>(3, 3) << 800.0, 0.0, width / 2, 0.0, 800.0, height / 2, 0.0, 0.0, 1.0);
}

cv::Mat distortion()
{
    return (cv::Mat_<double>(1, 4) << -0.2, 0.05, 0.0, 0.0);
}

void makeMaps(int width, int height, cv::Mat &map1, cv::Mat &map2)
{
    cv::initUndistortRectifyMap(cameraMatrix(width, height), distortion(), cv::Mat(),
                                cameraMatrix(width, height), cv::Size(width, height), CV_16SC2, map1, map2);
}

bool identical(const cv::Mat &a, const cv::Mat &b)
{
    return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0.0;
}

int storedEnable()
{
    cv::FileStorage fs(UndistortionMapFile::path().toStdString(), cv::FileStorage::READ);
    return fs["enable"].empty() ? -1 : int(fs["enable"]);
}
}

class TestUndistortionMapFile : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip()
    {
        TestEnvironment env;
        QVERIFY(QDir().mkpath(SettingsLocation::settingsFolder()));
        QCOMPARE(UndistortionMapFile::path(),
                 QFileInfo(SettingsFile::pathFor(QStringLiteral("DEV Idododoze"))).absolutePath()
                     + QStringLiteral("/test.xml"));
        cv::Mat map1, map2, read1, read2;
        makeMaps(64, 48, map1, map2);
        QVERIFY(UndistortionMapFile::write(map1, map2, 1));
        QVERIFY(UndistortionMapFile::read(read1, read2));
        QVERIFY(identical(map1, read1));
        QVERIFY(identical(map2, read2));
        QCOMPARE(storedEnable(), 1);

        // A second write replaces the whole file.
        makeMaps(32, 24, map1, map2);
        QVERIFY(UndistortionMapFile::write(map1, map2, 0));
        QVERIFY(UndistortionMapFile::read(read1, read2));
        QCOMPARE(read1.rows, 24);
        QCOMPARE(read2.cols, 32);
        QCOMPARE(storedEnable(), 0);
    }

    void writerOfTheCorrection_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("enable");
        QTest::newRow("band 1") << 1 << 1;
        QTest::newRow("band 3") << 3 << 1;
        QTest::newRow("band 0") << 0 << 0;
        QTest::newRow("band 4") << 4 << 0;
    }

    void writerOfTheCorrection()
    {
        QFETCH(int, band);
        QFETCH(int, enable);
        TestEnvironment env;
        QVERIFY(QDir().mkpath(SettingsLocation::settingsFolder()));
        ImageEditing::mappingDistortionCorrection(cameraMatrix(80, 60), distortion(), cameraMatrix(80, 60), 80,
                                                  60, band);
        QCOMPARE(storedEnable(), enable);
        cv::Mat map1, map2, expected1, expected2;
        QVERIFY(UndistortionMapFile::read(map1, map2));
        makeMaps(80, 60, expected1, expected2);
        QVERIFY(identical(map1, expected1));
        QCOMPARE(map1.type(), CV_16SC2);
        QCOMPARE(map2.type(), CV_16UC1);
    }

    void failures()
    {
        TestEnvironment env;
        cv::Mat map1, map2;
        makeMaps(16, 12, map1, map2);
        // No settings folder yet: nothing is written, nothing is thrown.
        QVERIFY(!QDir(SettingsLocation::settingsFolder()).exists());
        QVERIFY(!UndistortionMapFile::write(map1, map2, 1));
        ImageEditing::mappingDistortionCorrection(cv::Mat(), distortion(), cv::Mat(), 16, 12, 1);
        QVERIFY(!QFile::exists(UndistortionMapFile::path()));
        QVERIFY(!UndistortionMapFile::read(map1, map2));

        QVERIFY(QDir().mkpath(SettingsLocation::settingsFolder()));
        QFile garbage(UndistortionMapFile::path());
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("<?xml version=\"1.0\"?>\n<opencv_storage>\n<map1 type_id=");
        garbage.close();
        QVERIFY(!UndistortionMapFile::read(map1, map2));

        // A file without "map2" is refused too.
        cv::FileStorage fs(UndistortionMapFile::path().toStdString(), cv::FileStorage::WRITE);
        fs << "map1" << map1;
        fs.release();
        QVERIFY(!UndistortionMapFile::read(map1, map2));
    }

    // Damaged files are refused, whatever OpenCV's reader throws on them.
    void damagedFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        // OpenCV's YAML parser throws std::length_error on these 16 bytes.
        QTest::newRow("16 bytes of YAML") << QByteArray("%YAML:1.0\n{ :*fc");
        QTest::newRow("cut-off XML") << QByteArray("<?xml version=\"1.0\"?>\n<opencv_storage>\n<map1 type_id=");
        QTest::newRow("binary") << QByteArray("\x00\x01\x02\xff\xfe", 5);
        QTest::newRow("empty") << QByteArray();
    }

    void damagedFilesAreRefused()
    {
        QFETCH(QByteArray, content);
        TestEnvironment env;
        QVERIFY(QDir().mkpath(SettingsLocation::settingsFolder()));
        QFile file(UndistortionMapFile::path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        cv::Mat map1, map2;
        QVERIFY(!UndistortionMapFile::read(map1, map2));
        QVERIFY(map1.empty() && map2.empty());
    }
};

QTEST_GUILESS_MAIN(TestUndistortionMapFile)
#include "tst_undistortionmapfile.moc"
