#include "TestEnvironment.h"

#include "imaging/ImageEditing.h"
#include "imaging/UndistortionMapFile.h"
#include "platform/SettingsFile.h"
#include "platform/SettingsLocation.h"

#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QThreadPool>

#include <opencv2/calib3d.hpp>
#include <opencv2/core/persistence.hpp>

#include <sys/stat.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Heap blocks taken through operator new, by any thread.
std::atomic<long> heapBlocks{0};
}

void *operator new(std::size_t size)
{
    heapBlocks.fetch_add(1, std::memory_order_relaxed);
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void *p) noexcept
{
    std::free(p);
}

void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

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

// A file replaced through QSaveFile gets a new inode: the same inode means not rewritten.
ino_t inodeOf(const QString &path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

void writeXmlByHand(const cv::Mat &map1, const cv::Mat &map2)
{
    cv::FileStorage fs(UndistortionMapFile::path().toStdString(), cv::FileStorage::WRITE);
    fs << "map1" << map1 << "map2" << map2;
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

    // The maps' file holds OpenCV's own text of them, byte for byte, in
    // each format it is named for; a map file larger than the pipe between
    // the encoder and the file included, and fixed-point maps of every
    // 16-bit value (each length of number against the line's wrap) and of
    // narrow and odd widths.
    void writtenAsOpenCvEncodesThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("floatMaps");
        QTest::addColumn<bool>("withEnable");
        QTest::addColumn<bool>("everyValue");
        QTest::newRow("correction file") << QStringLiteral("test.xml") << 640 << false << true << false;
        QTest::newRow("xml, float maps") << QStringLiteral("other.XML") << 96 << true << false << false;
        QTest::newRow("xml, every value") << QStringLiteral("every.xml") << 256 << false << false << true;
        QTest::newRow("xml, one column") << QStringLiteral("narrow.xml") << 1 << false << false << false;
        QTest::newRow("xml, odd width") << QStringLiteral("odd.Xml") << 37 << false << true << false;
        QTest::newRow("yaml") << QStringLiteral("maps.yml") << 96 << false << false << false;
        QTest::newRow("yaml, float maps") << QStringLiteral("maps.yaml") << 96 << true << false << false;
        QTest::newRow("json") << QStringLiteral("maps.json") << 96 << false << false << false;
    }

    void writtenAsOpenCvEncodesThem()
    {
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(bool, floatMaps);
        QFETCH(bool, withEnable);
        QFETCH(bool, everyValue);
        TestEnvironment env;
        QVERIFY(QDir().mkpath(SettingsLocation::settingsFolder()));
        const int height = std::max(width * 3 / 4, 5);
        cv::Mat map1, map2;
        cv::initUndistortRectifyMap(cameraMatrix(width, height), distortion(), cv::Mat(), cameraMatrix(width, height),
                                    cv::Size(width, height), floatMaps ? CV_32FC1 : CV_16SC2, map1, map2);
        if (everyValue) {
            // Each value once in map2, twice in map1, shuffled so that lengths meet at every column.
            map1.create(256, 256, CV_16SC2);
            map2.create(256, 256, CV_16UC1);
            cv::RNG rng(7);
            for (int i = 0; i < 65536; ++i) {
                const int j = int(rng.uniform(0, 65536));
                map2.at<std::uint16_t>(i / 256, i % 256) = std::uint16_t(j);
                map1.at<cv::Vec2s>(i / 256, i % 256) = cv::Vec2s(std::int16_t(i - 32768), std::int16_t(j - 32768));
            }
            map2.at<std::uint16_t>(0, 0) = 65535;
            map2.at<std::uint16_t>(0, 1) = 0;
        }
        cv::FileStorage expected(name.toStdString(), cv::FileStorage::WRITE | cv::FileStorage::MEMORY);
        if (withEnable)
            expected << "enable" << 1;
        expected << "map1" << map1 << "map2" << map2;
        const QByteArray text = QByteArray::fromStdString(expected.releaseAndGetString());

        const QString path = withEnable ? UndistortionMapFile::path()
                                        : SettingsLocation::settingsFolder() + QLatin1Char('/') + name;
        QVERIFY(withEnable ? UndistortionMapFile::write(map1, map2, 1) : UndistortionMapFile::writeMaps(path, map1, map2));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        QCOMPARE(written.size(), text.size());
        QVERIFY(written == text);
    }

    // Writing the maps leaves the heap the window's thread allocates from
    // alone: OpenCV's text of them in memory takes a block per half kilobyte,
    // each under the allocator's lock, which the lens thread then
    // held while preempted on a busy machine, and the window's paints waited.
    void writingLeavesTheHeapAlone()
    {
        TestEnvironment env;
        QVERIFY(QDir().mkpath(SettingsLocation::settingsFolder()));
        cv::Mat map1, map2;
        makeMaps(640, 480, map1, map2);
        long before = heapBlocks.load();
        {
            cv::FileStorage inMemory("test.xml", cv::FileStorage::WRITE | cv::FileStorage::MEMORY);
            inMemory << "enable" << 1 << "map1" << map1 << "map2" << map2;
            QVERIFY(!inMemory.releaseAndGetString().empty());
        }
        const long encodedInMemory = heapBlocks.load() - before;
        before = heapBlocks.load();
        QVERIFY(UndistortionMapFile::write(map1, map2, 1));
        const long written = heapBlocks.load() - before;
        QVERIFY2(written * 20 < encodedInMemory,
                 qPrintable(QStringLiteral("%1 heap blocks to write the maps, %2 to encode them in memory")
                                .arg(written)
                                .arg(encodedInMemory)));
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

    // Files no map is written as, in every format the reader takes: nested
    // deeper than OpenCV's parser survives (it recurses once a level), a
    // matrix claiming more entries than it holds, no format of OpenCV's.
    // Each is refused before it is parsed and set aside, also when the
    // preload at start meets it, and the next correction writes new maps.
    void hostileMapsAreSetAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("atStart");
        const QByteArray xml = "<?xml version=\"1.0\"?>\n<opencv_storage>\n";
        const QByteArray deepXml = xml + QByteArray("<a>").repeated(50000) + QByteArray("</a>").repeated(50000)
                                   + "</opencv_storage>\n";
        const QByteArray deepJson = "{\"map1\": " + QByteArray("[").repeated(200000) + QByteArray("]").repeated(200000)
                                    + "}";
        const QByteArray deepYaml = "%YAML:1.0\nmap1: " + QByteArray("[").repeated(200000)
                                    + QByteArray("]").repeated(200000) + "\n";
        for (const bool atStart : {false, true}) {
            const char *when = atStart ? ", preloaded" : "";
            QTest::addRow("XML 50,000 deep%s", when) << deepXml << atStart;
            QTest::addRow("JSON 200,000 deep%s", when) << deepJson << atStart;
            QTest::addRow("YAML 200,000 deep%s", when) << deepYaml << atStart;
        }
        QTest::newRow("a matrix of 100,000 x 100,000")
            << xml + "<map1 type_id=\"opencv-matrix\"><rows>100000</rows><cols>100000</cols><dt>w</dt>"
                     "<data>1 2 3</data></map1>\n<map2 type_id=\"opencv-matrix\"><rows>1</rows><cols>1</cols>"
                     "<dt>w</dt><data>1</data></map2>\n</opencv_storage>\n"
            << false;
        QTest::newRow("YAML without its header") << QByteArray("map1: [ 1, 2 ]\n") << false;
    }

    void hostileMapsAreSetAside()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, atStart);
        TestEnvironment env;
        UndistortionMapFile::dropCache();
        QVERIFY(QDir().mkpath(SettingsLocation::settingsFolder()));
        cv::Mat map1, map2;
        makeMaps(16, 12, map1, map2);
        // The preload reads the XML when its raw copy is not of it.
        if (atStart)
            QVERIFY(UndistortionMapFile::write(map1, map2, 1));
        QFile file(UndistortionMapFile::path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), qint64(content.size()));
        file.close();

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused .* set aside as"));
        cv::Mat read1, read2;
        if (atStart) {
            UndistortionMapFile::preload();
            QThreadPool::globalInstance()->waitForDone();
        } else {
            QVERIFY(!UndistortionMapFile::read(read1, read2));
        }
        QVERIFY(!QFile::exists(UndistortionMapFile::path()));
        QFile aside(UndistortionMapFile::path() + ".refused");
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), content);

        QVERIFY(UndistortionMapFile::write(map1, map2, 1));
        UndistortionMapFile::dropCache();
        QVERIFY(UndistortionMapFile::read(read1, read2));
        QVERIFY(identical(read1, map1));
    }

    // The raw copy beside the XML gives back every remap form exactly.
    void binaryRoundTrip_data()
    {
        QTest::addColumn<int>("type1");
        QTest::addColumn<int>("type2");
        QTest::newRow("fixed point") << int(CV_16SC2) << int(CV_16UC1);
        QTest::newRow("two float maps") << int(CV_32FC1) << int(CV_32FC1);
    }

    void binaryRoundTrip()
    {
        QFETCH(int, type1);
        QFETCH(int, type2);
        TestEnvironment env;
        QVERIFY(QDir().mkpath(SettingsLocation::settingsFolder()));
        cv::Mat map1, map2;
        cv::initUndistortRectifyMap(cameraMatrix(64, 48), distortion(), cv::Mat(), cameraMatrix(64, 48),
                                    cv::Size(64, 48), type1, map1, map2);
        QCOMPARE(map2.type(), type2);
        QVERIFY(UndistortionMapFile::write(map1, map2, 1, "calibration"));
        QCOMPARE(UndistortionMapFile::binaryPath(), SettingsLocation::settingsFolder() + "/test.maps");

        cv::Mat read1, read2;
        qint64 xmlSize = -1;
        QByteArray calibration;
        QVERIFY(UndistortionMapFile::readBinary(UndistortionMapFile::binaryPath(), read1, read2, &xmlSize,
                                                &calibration));
        QVERIFY(identical(map1, read1));
        QVERIFY(identical(map2, read2));
        QCOMPARE(xmlSize, QFileInfo(UndistortionMapFile::path()).size());
        QCOMPARE(calibration, QByteArray("calibration"));

        // The XML stays what it was for its other readers.
        cv::FileStorage fs(UndistortionMapFile::path().toStdString(), cv::FileStorage::READ);
        cv::Mat xml1, xml2;
        fs["map1"] >> xml1;
        fs["map2"] >> xml2;
        QVERIFY(identical(map1, xml1));
        QVERIFY(identical(map2, xml2));

        // A fresh run reads the raw copy.
        UndistortionMapFile::dropCache();
        QVERIFY(UndistortionMapFile::read(read1, read2));
        QVERIFY(identical(map1, read1));
        QVERIFY(identical(map2, read2));
    }

    // Raw maps read one after the other, as switch-ons read them while the
    // live correction holds the last pair: maps still held, wholly or in
    // part, are never read into; a pair let go by all is read into again
    // rather than fresh memory (thousands of page faults at 4K), and every
    // read gives the file's maps.
    void binaryReadAgainLeavesHeldMapsAlone_data()
    {
        QTest::addColumn<int>("type1");
        QTest::newRow("fixed point") << int(CV_16SC2);
        QTest::newRow("two float maps") << int(CV_32FC1);
    }

    void binaryReadAgainLeavesHeldMapsAlone()
    {
        QFETCH(int, type1);
        TestEnvironment env;
        QVERIFY(QDir().mkpath(SettingsLocation::settingsFolder()));
        const QString path = UndistortionMapFile::binaryPath();
        const cv::Size s(64, 48);
        const double k1s[] = {-0.2, 0.15, -0.05, 0.08};
        cv::Mat written1[4], written2[4];
        const auto readAs = [&](int lens, cv::Mat &map1, cv::Mat &map2) {
            const cv::Mat k = (cv::Mat_<double>(1, 4) << k1s[lens], 0.05, 0.0, 0.0);
            cv::initUndistortRectifyMap(cameraMatrix(s.width, s.height), k, cv::Mat(), cameraMatrix(s.width, s.height),
                                        s, type1, written1[lens], written2[lens]);
            return UndistortionMapFile::writeBinary(path, written1[lens], written2[lens], 0)
                   && UndistortionMapFile::readBinary(path, map1, map2) && identical(map1, written1[lens])
                   && identical(map2, written2[lens]);
        };
        const auto unchanged = [&](int lens, const cv::Mat &map1, const cv::Mat &map2) {
            return (map1.empty() || identical(map1, written1[lens]))
                   && (map2.empty() || identical(map2, written2[lens]));
        };
        cv::Mat a1, a2, b1, b2, c1, c2, d1, d2;
        QVERIFY(readAs(0, a1, a2));
        QVERIFY(readAs(1, b1, b2));
        QVERIFY(unchanged(0, a1, a2));
        // The first pair let go once the second is in use; memory of that
        // size asked for meanwhile does not take it from the next read.
        const uchar *aMemory = a1.data;
        a1.release();
        a2.release();
        const cv::Mat elsewhere(s, type1, cv::Scalar::all(0));
        QVERIFY(readAs(2, c1, c2));
        QVERIFY(unchanged(1, b1, b2));
        QCOMPARE(static_cast<const void *>(c1.data), static_cast<const void *>(aMemory));
        // Half a pair still held keeps the pair from being read into.
        b1.release();
        QVERIFY(readAs(3, d1, d2));
        QVERIFY(unchanged(1, cv::Mat(), b2));
        QVERIFY(unchanged(2, c1, c2));
    }

    // A raw copy that is damaged, cut short or of other maps is refused, and
    // the maps come from the XML.
    void damagedBinaryFallsBackToXml_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("one byte short") << "short";
        QTest::newRow("header only") << "header";
        QTest::newRow("empty") << "empty";
        QTest::newRow("other magic") << "magic";
        QTest::newRow("other version") << "version";
        QTest::newRow("rows grown") << "rows";
        QTest::newRow("XML replaced by hand") << "xml";
    }

    void damagedBinaryFallsBackToXml()
    {
        QFETCH(QString, damage);
        TestEnvironment env;
        QVERIFY(QDir().mkpath(SettingsLocation::settingsFolder()));
        cv::Mat map1, map2, other1, other2;
        makeMaps(64, 48, map1, map2);
        makeMaps(40, 30, other1, other2);
        QVERIFY(UndistortionMapFile::write(map1, map2, 1));

        QFile binary(UndistortionMapFile::binaryPath());
        QVERIFY(binary.open(QIODevice::ReadWrite));
        QByteArray bytes = binary.readAll();
        if (damage == "short")
            bytes.chop(1);
        else if (damage == "header")
            bytes.truncate(48);
        else if (damage == "empty")
            bytes.clear();
        else if (damage == "magic")
            bytes[0] = 'X';
        else if (damage == "version")
            bytes[8] = char(2);
        else if (damage == "rows")
            bytes[24] = char(bytes[24] + 1);
        QVERIFY(binary.resize(0));
        QVERIFY(binary.seek(0));
        QCOMPARE(binary.write(bytes), qint64(bytes.size()));
        binary.close();
        if (damage == "xml")
            writeXmlByHand(other1, other2);
        else
            QVERIFY(!UndistortionMapFile::readBinary(UndistortionMapFile::binaryPath(), map1, map2));

        const cv::Mat &expected1 = damage == "xml" ? other1 : map1;
        UndistortionMapFile::dropCache();
        cv::Mat read1, read2;
        QVERIFY(UndistortionMapFile::read(read1, read2));
        QVERIFY(identical(expected1, read1));
        // Nor is the copy in memory taken for a file replaced since.
        if (damage == "xml") {
            makeMaps(64, 48, map1, map2);
            QVERIFY(UndistortionMapFile::write(map1, map2, 1));
            writeXmlByHand(other1, other2);
            QVERIFY(UndistortionMapFile::read(read1, read2));
            QVERIFY(identical(other1, read1));
            QVERIFY(identical(other2, read2));
        }
    }

    // The seconds of an XML read are paid once: the raw copy written after
    // it is what the next read, in this run or the next, takes.
    void rawCopyWrittenAfterXmlRead()
    {
        TestEnvironment env;
        QVERIFY(QDir().mkpath(SettingsLocation::settingsFolder()));
        cv::Mat map1, map2;
        makeMaps(64, 48, map1, map2);
        writeXmlByHand(map1, map2);
        QVERIFY(!QFile::exists(UndistortionMapFile::binaryPath()));

        cv::Mat read1, read2;
        QVERIFY(UndistortionMapFile::read(read1, read2));
        QVERIFY(identical(map1, read1));
        QVERIFY(identical(map2, read2));
        cv::Mat raw1, raw2;
        qint64 xmlSize = -1;
        QVERIFY(UndistortionMapFile::readBinary(UndistortionMapFile::binaryPath(), raw1, raw2, &xmlSize));
        QVERIFY(identical(map1, raw1));
        QVERIFY(identical(map2, raw2));
        QCOMPARE(xmlSize, QFileInfo(UndistortionMapFile::path()).size());

        // The XML made unreadable with its size and time kept: only the raw
        // copy can give the maps now.
        UndistortionMapFile::dropCache();
        QFile xml(UndistortionMapFile::path());
        const QDateTime modified = QFileInfo(xml).lastModified();
        QVERIFY(xml.open(QIODevice::ReadWrite));
        QCOMPARE(xml.write(QByteArray(int(xml.size()), ' ')), xmlSize);
        QVERIFY(xml.setFileTime(modified, QFileDevice::FileModificationTime));
        xml.close();
        read1.release();
        read2.release();
        QVERIFY(UndistortionMapFile::read(read1, read2));
        QVERIFY(identical(map1, read1));
        QVERIFY(identical(map2, read2));
    }

    // A still correction with the calibration of the maps on disk writes nothing.
    void mapsWrittenOncePerCalibration_data()
    {
        QTest::addColumn<QString>("between");
        QTest::addColumn<int>("secondBand");
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("same calibration") << "" << 1 << false;
        QTest::newRow("same calibration, next run") << "restart" << 1 << false;
        QTest::newRow("other calibration") << "" << 4 << true;
        QTest::newRow("XML replaced by hand") << "xml" << 1 << true;
        QTest::newRow("next run without the raw copy") << "no binary" << 1 << true;
    }

    void mapsWrittenOncePerCalibration()
    {
        QFETCH(QString, between);
        QFETCH(int, secondBand);
        QFETCH(bool, rewritten);
        TestEnvironment env;
        QVERIFY(QDir().mkpath(SettingsLocation::settingsFolder()));
        ImageEditing::mappingDistortionCorrection(cameraMatrix(80, 60), distortion(), cameraMatrix(80, 60), 80,
                                                  60, 1);
        QCOMPARE(storedEnable(), 1);
        cv::Mat map1, map2;
        makeMaps(16, 12, map1, map2);
        if (between == "restart") {
            UndistortionMapFile::dropCache();
        } else if (between == "xml") {
            writeXmlByHand(map1, map2);
        } else if (between == "no binary") {
            UndistortionMapFile::dropCache();
            QVERIFY(QFile::remove(UndistortionMapFile::binaryPath()));
        }
        const ino_t before = inodeOf(UndistortionMapFile::path());
        QVERIFY(before != 0);
        ImageEditing::mappingDistortionCorrection(cameraMatrix(80, 60), distortion(), cameraMatrix(80, 60), 80,
                                                  60, secondBand);
        QCOMPARE(inodeOf(UndistortionMapFile::path()) != before, rewritten);
        QVERIFY(UndistortionMapFile::read(map1, map2));
        cv::Mat expected1, expected2;
        makeMaps(80, 60, expected1, expected2);
        QVERIFY(identical(map1, expected1));
        QVERIFY(identical(map2, expected2));
        QCOMPARE(storedEnable(), secondBand == 1 ? 1 : 0);
    }

    // Maps made for a switch-on are kept for the live correction before
    // their file is written; the write later gives the file a write at once
    // gives, and never puts them over maps written meanwhile.
    void keptMapsComeBeforeTheirFile_data()
    {
        QTest::addColumn<bool>("otherWrittenMeanwhile");
        QTest::newRow("written later") << false;
        QTest::newRow("other maps written meanwhile") << true;
    }

    void keptMapsComeBeforeTheirFile()
    {
        QFETCH(bool, otherWrittenMeanwhile);
        TestEnvironment env;
        QVERIFY(QDir().mkpath(SettingsLocation::settingsFolder()));
        const auto correct = [](bool writeLater) {
            return ImageEditing::mappingDistortionCorrection(cameraMatrix(80, 60), distortion(), cameraMatrix(80, 60),
                                                             80, 60, 1, writeLater);
        };
        QVERIFY(correct(true));
        QVERIFY(!QFileInfo::exists(UndistortionMapFile::path()));
        QVERIFY(UndistortionMapFile::available());
        cv::Mat map1, map2, expected1, expected2, other1, other2;
        makeMaps(80, 60, expected1, expected2);
        makeMaps(16, 12, other1, other2);
        QVERIFY(UndistortionMapFile::read(map1, map2));
        QVERIFY(identical(map1, expected1));
        QVERIFY(identical(map2, expected2));
        if (otherWrittenMeanwhile)
            QVERIFY(UndistortionMapFile::write(other1, other2, 0));

        QString reason;
        QVERIFY(UndistortionMapFile::writeKept(&reason));
        QVERIFY(reason.isEmpty());
        UndistortionMapFile::dropCache();
        QVERIFY(UndistortionMapFile::read(map1, map2));
        QVERIFY(identical(map1, otherWrittenMeanwhile ? other1 : expected1));
        QCOMPARE(storedEnable(), otherWrittenMeanwhile ? 0 : 1);
        if (otherWrittenMeanwhile)
            return;
        const QByteArray xml = [] {
            QFile file(UndistortionMapFile::path());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        // The next run knows the file for this calibration and leaves it.
        const ino_t before = inodeOf(UndistortionMapFile::path());
        QVERIFY(correct(false));
        QCOMPARE(inodeOf(UndistortionMapFile::path()), before);
        // Written at once, the same maps give the same bytes.
        UndistortionMapFile::dropCache();
        QVERIFY(QFile::remove(UndistortionMapFile::binaryPath()));
        QVERIFY(correct(false));
        QVERIFY(inodeOf(UndistortionMapFile::path()) != before);
        QFile file(UndistortionMapFile::path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == xml);
    }
};

QTEST_GUILESS_MAIN(TestUndistortionMapFile)
#include "tst_undistortionmapfile.moc"
