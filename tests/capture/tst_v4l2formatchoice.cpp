/*
 * Checks how V4l2FormatChoice::choose picks one camera format from a list of offers. Rows of a
 * data table supply the offers, a requested size and an ideal rate; the test function hands them
 * to the chooser and compares the result as one line of text. That text joins code, size and rate,
 * so a single comparison covers the whole choice.
 */
#include "platform/capture/V4l2FormatChoice.h"

#include <QTest>

// Test columns carry their values in QVariant, which needs the vector type declared before
// addColumn and QFETCH name it.
Q_DECLARE_METATYPE(std::vector<V4l2FormatOffer>)

namespace {

// The reference to an array of five takes only four-letter literals with their closing null; a
// shorter or longer code does not compile.
V4l2FormatOffer offer(const char (&fourcc)[5], int width, int height, double maxFps)
{
    return {V4l2FormatChoice::fourccOf(fourcc), width, height, maxFps};
}

QString describe(const V4l2FormatChoice &c)
{
    if (!c.isValid())
        return QStringLiteral("none");
    QString code;
    // The first letter sits in the lowest byte, so shifts of 0, 8, 16 and 24 bits read the code in
    // writing order.
    for (int i = 0; i < 4; ++i)
        code += QLatin1Char(char((c.fourcc >> (8 * i)) & 0xff));
    return QStringLiteral("%1 %2x%3 @%4").arg(code).arg(c.width).arg(c.height).arg(c.fps);
}

// A common USB camera: uncompressed only at low rates above VGA.
const std::vector<V4l2FormatOffer> webcam{
    offer("YUYV", 640, 480, 30),   offer("YUYV", 1280, 720, 10), offer("YUYV", 1920, 1080, 5),
    offer("MJPG", 640, 480, 30),   offer("MJPG", 1280, 720, 30), offer("MJPG", 1920, 1080, 30),
    offer("H264", 3840, 2160, 30),
};

} // namespace

class TestV4l2FormatChoice : public QObject
{
    Q_OBJECT

private slots:
    void choosesSizeAndFormat_data()
    {
        QTest::addColumn<std::vector<V4l2FormatOffer>>("offers");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<int>("idealFps");
        QTest::addColumn<QString>("chosen");

        // The 3840x2160 offer is larger but comes only as H264, which counts as unreadable, so
        // 1920x1080 is the largest left; there MJPG's 30 beats YUYV's 5.
        QTest::newRow("largest readable size, at full rate compressed") << webcam << QSize() << 0 << "MJPG 1920x1080 @30";
        QTest::newRow("stored size offered") << webcam << QSize(1280, 720) << 0 << "MJPG 1280x720 @30";
        QTest::newRow("same rate: uncompressed") << webcam << QSize(640, 480) << 0 << "YUYV 640x480 @30";
        QTest::newRow("stored size not offered: largest") << webcam << QSize(800, 600) << 0 << "MJPG 1920x1080 @30";
        // With a cap of 30, MJPG's 60 brings no gain over YUYV's 30, and the tie goes to the
        // uncompressed format.
        QTest::newRow("ideal rate caps the choice")
            << std::vector<V4l2FormatOffer>{offer("YUYV", 1920, 1080, 30), offer("MJPG", 1920, 1080, 60)} << QSize()
            << 30 << "YUYV 1920x1080 @30";
        QTest::newRow("ideal rate above what the uncompressed format reaches")
            << std::vector<V4l2FormatOffer>{offer("YUYV", 1920, 1080, 30), offer("MJPG", 1920, 1080, 60)} << QSize()
            << 60 << "MJPG 1920x1080 @60";
        QTest::newRow("HDMI capture at its fixed 4K size")
            << std::vector<V4l2FormatOffer>{offer("NV12", 3840, 2160, 30), offer("YUYV", 3840, 2160, 30),
                                            offer("MJPG", 1920, 1080, 60)}
            << QSize(3840, 2160) << 30 << "YUYV 3840x2160 @30";
        // 2000 x 100 is 200,000 pixels, 1600 x 1200 is 1,920,000; the lower rate of 15 does not
        // count against the larger area.
        QTest::newRow("larger area wins over larger width")
            << std::vector<V4l2FormatOffer>{offer("YUYV", 2000, 100, 30), offer("YUYV", 1600, 1200, 15)} << QSize()
            << 0 << "YUYV 1600x1200 @15";
        QTest::newRow("rate unknown") << std::vector<V4l2FormatOffer>{offer("GREY", 752, 480, 0)} << QSize() << 0
                                      << "GREY 752x480 @0";
        QTest::newRow("nothing readable") << std::vector<V4l2FormatOffer>{offer("H264", 1920, 1080, 30)} << QSize()
                                          << 0 << "none";
        QTest::newRow("no formats") << std::vector<V4l2FormatOffer>{} << QSize(640, 480) << 30 << "none";
    }

    void choosesSizeAndFormat()
    {
        QFETCH(std::vector<V4l2FormatOffer>, offers);
        QFETCH(QSize, requested);
        QFETCH(int, idealFps);
        QFETCH(QString, chosen);
        // A default QSize is -1 x -1 and not valid; it goes in as 0 x 0, meaning no size was asked
        // for.
        const int w = requested.isValid() ? requested.width() : 0;
        const int h = requested.isValid() ? requested.height() : 0;
        QCOMPARE(describe(V4l2FormatChoice::choose(offers, w, h, idealFps)), chosen);
    }
};

QTEST_GUILESS_MAIN(TestV4l2FormatChoice)
#include "tst_v4l2formatchoice.moc"
