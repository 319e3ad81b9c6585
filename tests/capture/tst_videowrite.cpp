#include "DecodedVideo.h"
#include "FillingDisk.h"
#include "TestEnvironment.h"

#include "capture/BrelvantaVideoWrite.h"
#include "formats/AviFile.h"
#include "platform/SettingsFile.h"
#include "platform/capture/CaptureTestPattern.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QtEndian>
#include <QMap>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>

namespace {

// Only reached when something is wrong; a loaded machine stays far below.
constexpr int timeout = 60000;

QImage patternFrame(int width, int height, int shade)
{
    QImage frame(width, height, QImage::Format_RGB888);
    frame.fill(QColor(shade, 255 - shade, 90));
    return frame;
}

// Frames that compress as a camera's do, not to nearly nothing: each differs.
// Drawn by OpenCV, as the test's own loops run slowly in a sanitized build.
QImage noisyFrame(int width, int height, quint32 seed)
{
    QImage frame(width, height, QImage::Format_RGB888);
    cv::Mat pixels(height, width, CV_8UC3, frame.bits(), size_t(frame.bytesPerLine()));
    cv::RNG(seed + 1).fill(pixels, cv::RNG::UNIFORM, 0, 256);
    cv::bitwise_and(pixels, cv::Scalar::all(0x2f), pixels);
    return frame;
}

// The writer encodes on its own thread and needs no event to be ready
// again (or failed): asked every millisecond, not at QTest::qWaitFor's
// 10 ms steps.
bool readyWithin(const BrelvantaVideoWrite &writer)
{
    QDeadlineTimer deadline(timeout);
    while (!writer.isReady() && !writer.hasFailed()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}

struct AviFacts
{
    int frames = 0;
    QString fourcc;
    QSize size;
    bool opened = false;
};

AviFacts readBack(const QString &path)
{
    AviFacts facts;
    cv::VideoCapture capture(QFile::encodeName(path).toStdString());
    facts.opened = capture.isOpened();
    if (!facts.opened)
        return facts;
    const int code = int(capture.get(cv::CAP_PROP_FOURCC));
    for (int i = 0; i < 4; ++i)
        facts.fourcc.append(QChar(char((code >> (8 * i)) & 0xff)));
    facts.size = QSize(int(capture.get(cv::CAP_PROP_FRAME_WIDTH)), int(capture.get(cv::CAP_PROP_FRAME_HEIGHT)));
    cv::Mat frame;
    while (capture.read(frame))
        ++facts.frames;
    return facts;
}

// What ffprobe reads of a file, decoding every frame; frames -1 without ffprobe.
struct Probe
{
    int frames = -1;
    double seconds = 0;
};

Probe ffprobeFrames(const QString &path)
{
    Probe probe;
    const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    if (ffprobe.isEmpty())
        return probe;
    QProcess process;
    process.start(ffprobe, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                            QStringLiteral("-select_streams"), QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                            QStringLiteral("stream=nb_read_frames:format=duration"), QStringLiteral("-of"),
                            QStringLiteral("default=noprint_wrappers=1"), path});
    probe.frames = 0;
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return probe;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        if (line.startsWith("nb_read_frames="))
            probe.frames = line.mid(15).toInt();
        else if (line.startsWith("duration="))
            probe.seconds = line.mid(9).toDouble();
    }
    return probe;
}

// The simulated camera's picture with its counter, upright, red first.
QImage counterFrame(int width, int height, std::uint32_t counter)
{
    std::vector<std::uint8_t> device = CaptureTestPattern::deviceFrame(width, height);
    CaptureTestPattern::stampCounter(device.data(), width, height, counter);
    QImage frame(width, height, QImage::Format_RGB888);
    // The device's rows run bottom-up, blue first.
    for (int y = 0; y < height; ++y) {
        const std::uint8_t *in = device.data() + size_t(height - 1 - y) * size_t(width) * 3;
        uchar *out = frame.scanLine(y);
        for (int x = 0; x < width; ++x, in += 3, out += 3) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
        }
    }
    return frame;
}

using Decoded = DecodedVideo::Frame;

QVector<Decoded> decodeFrames(const QString &path, int width, int height, QString *problem)
{
    return DecodedVideo::decode(path, width, height, problem);
}

// Every frame of the file plays at its capture time after the first
// frame's, within a period of the rate, and the first is the camera's
// first: as the counter in its picture tells.
void checkFrameTimes(const QString &path, int width, int height, int rate, const QMap<qint64, qint64> &capturedAt,
                     qint64 firstCounter, int *decodedCount = nullptr)
{
    QString problem;
    const QVector<Decoded> frames = decodeFrames(path, width, height, &problem);
    if (decodedCount)
        *decodedCount = int(frames.size());
    if (frames.isEmpty() && problem.isEmpty())
        QSKIP("ffmpeg is not installed");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(!frames.isEmpty());
    QCOMPARE(frames.first().counter, firstCounter);
    const qint64 start = capturedAt.value(firstCounter);
    qint64 previous = -1;
    for (const Decoded &frame : frames) {
        QVERIFY2(capturedAt.contains(frame.counter), qPrintable(QStringLiteral("counter %1").arg(frame.counter)));
        QVERIFY2(frame.counter > previous, qPrintable(QStringLiteral("%1 after %2").arg(frame.counter).arg(previous)));
        previous = frame.counter;
        const double captured = double(capturedAt.value(frame.counter) - start) / 1000;
        QVERIFY2(qAbs(frame.seconds - captured) < 1.0 / rate,
                 qPrintable(QStringLiteral("frame %1 captured at %2 s plays at %3 s")
                                .arg(frame.counter)
                                .arg(captured)
                                .arg(frame.seconds)));
    }
}

// The recorder's clock, moved by the test, and an encoder that takes
// encodeMs of that clock for each frame: the recorder's thread waits in
// the write check until the test has moved the clock past the encode.
class SimulatedTime
{
public:
    explicit SimulatedTime(qint64 start)
        : now(start)
    {
    }

    void attach(BrelvantaVideoWrite &writer, int encodeMs, int firstEncodeMs = -1)
    {
        this->encodeMs = encodeMs;
        this->firstEncodeMs = firstEncodeMs < 0 ? encodeMs : firstEncodeMs;
        writer.setClock([this] { return read(); });
        writer.setWriteCheck([this](const QString &, qint64, QString *) {
            encode();
            return true;
        });
    }
    qint64 read()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return now;
    }
    void moveTo(qint64 ms)
    {
        std::lock_guard<std::mutex> lock(mutex);
        now = ms;
        moved.notify_all();
    }
    // The recorder's thread is in an encode that ends later than now.
    bool encoding()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return busyUntil > now;
    }
    int encodes()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return started;
    }
    // Until the recorder waits for the clock or for a frame.
    bool settle(const BrelvantaVideoWrite &writer)
    {
        QDeadlineTimer deadline(timeout);
        while (!encoding() && !writer.isReady()) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(1);
        }
        return true;
    }

private:
    void encode()
    {
        std::unique_lock<std::mutex> lock(mutex);
        busyUntil = now + (started == 0 ? firstEncodeMs : encodeMs);
        ++started;
        moved.wait(lock, [this] { return now >= busyUntil; });
    }

    std::mutex mutex;
    std::condition_variable moved;
    qint64 now;
    qint64 busyUntil = -1;
    int encodeMs = 0;
    int firstEncodeMs = 0;
    int started = 0;
};

// Offers `count` frames at the rate, one period apart on the writer's clock,
// until the writer fails.
void offerFrames(BrelvantaVideoWrite &writer, qint64 &now, int count, const std::function<QImage(int)> &frameAt)
{
    const int rate = writer.frameRate();
    const qint64 start = now;
    for (int i = 0; i < count; ++i) {
        // Rounded up, so that each frame falls into a period of its own.
        now = start + (i * 1000 + rate - 1) / rate;
        QVERIFY(readyWithin(writer));
        if (writer.hasFailed())
            return;
        QVERIFY(writer.offerFrame(frameAt(i)));
    }
    QVERIFY(readyWithin(writer));
}

} // namespace

class TestVideoWrite : public QObject
{
    Q_OBJECT

private slots:
    void frameRateFollowsWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("fps");
        QTest::addColumn<int>("written");
        QTest::newRow("2000 wide loses two") << 2000 << 22 << 20;
        QTest::newRow("3840 wide is always 9") << 3840 << 30 << 9;
        QTest::newRow("3840 wide at a low rate") << 3840 << 6 << 9;
        QTest::newRow("640 wide loses one") << 640 << 30 << 29;
        QTest::newRow("1280 kept") << 1280 << 30 << 30;
        QTest::newRow("1920 kept") << 1920 << 25 << 25;
        QTest::newRow("2592 kept") << 2592 << 15 << 15;
        QTest::newRow("another width loses one") << 1024 << 12 << 11;
    }
    void frameRateFollowsWidth()
    {
        QFETCH(int, width);
        QFETCH(int, fps);
        QFETCH(int, written);
        QCOMPARE(BrelvantaVideoWrite::adjustedFrameRate(width, fps), written);
    }

    // The preference is stored in minutes with decimals.
    void timeLimitInFrames_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("fps");
        QTest::addColumn<int>("limit");
        QTest::newRow("two minutes at 20") << QVariant(2) << 20 << 2400;
        QTest::newRow("one and a half minutes, as text") << QVariant(QStringLiteral("1.5")) << 29 << 2610;
        QTest::newRow("a quarter minute") << QVariant(0.25) << 30 << 450;
        QTest::newRow("no key, no limit") << QVariant() << 29 << 0;
        QTest::newRow("garbage, no limit") << QVariant(QStringLiteral("soon")) << 29 << 0;
    }
    void timeLimitInFrames()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, fps);
        QFETCH(int, limit);
        TestEnvironment env;
        if (stored.isValid())
            SettingsFile().setValue(QStringLiteral("Video Recording Time Limit"), stored);
        QTemporaryDir dir;
        BrelvantaVideoWrite writer;
        // 1280 keeps the rate as measured.
        QVERIFY(writer.initializeVideo(dir.path() + QStringLiteral("/V"), 1280, 720, fps));
        QCOMPARE(writer.frameLimit(), limit);
        writer.close();
    }

    // Sizes the encoder cannot take are refused with the reason, as the
    // encoder would fail at its opening.
    void refusesBeforeMakingAFile_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("fps");
        QTest::addColumn<QString>("reason");
        QTest::newRow("4 frames a second") << 1280 << 720 << 4 << QString();
        QTest::newRow("200 wide") << 200 << 1000 << 30 << QString();
        QTest::newRow("200 high") << 1000 << 200 << 30 << QString();
        const QString tooLarge = QStringLiteral("the video encoder takes frames of at most 8191 × 8191 pixels; "
                                                "the camera's are %1");
        QTest::newRow("8192 wide") << 8192 << 240 << 30 << tooLarge.arg(QStringLiteral("8192 × 240"));
        QTest::newRow("8192 high") << 240 << 8192 << 30 << tooLarge.arg(QStringLiteral("240 × 8192"));
    }
    void refusesBeforeMakingAFile()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, fps);
        QFETCH(QString, reason);
        TestEnvironment env;
        QTemporaryDir dir;
        BrelvantaVideoWrite writer;
        QVERIFY(!writer.initializeVideo(dir.path() + QStringLiteral("/V"), width, height, fps));
        QCOMPARE(writer.errorString(), reason);
        QVERIFY(writer.filePath().isEmpty());
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
        QVERIFY(!SettingsFile().contains(QStringLiteral("Video Record Filename")));
    }

    // The largest sides the encoder takes are recorded, and read back at
    // their size.
    void recordsTheLargestSides_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("8191 wide") << 8191 << 202;
        QTest::newRow("8191 high") << 202 << 8191;
    }
    void recordsTheLargestSides()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        TestEnvironment env;
        QTemporaryDir dir;
        qint64 now = 0;
        BrelvantaVideoWrite writer;
        writer.setClock([&now] { return now; });
        QVERIFY(writer.initializeVideo(dir.path() + QStringLiteral("/V"), width, height, 30));
        offerFrames(writer, now, 2, [&](int i) { return patternFrame(width, height, 60 * i); });
        writer.close();
        QVERIFY(!writer.hasFailed());
        // The whole frame, an odd side too.
        const AviFacts avi = readBack(writer.filePath());
        QCOMPARE(avi.size, QSize(width, height));
        QCOMPARE(avi.frames, 2);
    }

    // At the limit the recorder asks once to stop; the file holds what was
    // encoded, as an FMP4 AVI of the frame size.
    void recordsUpToTheLimit()
    {
        TestEnvironment env;
        // 29 frames a second at 640 wide: 0.1 s is 3 frames.
        SettingsFile().setValue(QStringLiteral("Video Recording Time Limit"), 0.1 / 60);
        QTemporaryDir dir;
        BrelvantaVideoWrite writer;
        QVERIFY(writer.initializeVideo(dir.path() + QStringLiteral("/V"), 640, 480, 30));
        QCOMPARE(writer.frameLimit(), 3);
        // Written beside the caller, which never waits for the disk.
        QTRY_COMPARE_WITH_TIMEOUT(SettingsFile().value(QStringLiteral("Video Record Filename")).toString(),
                                  writer.fileName(), timeout);
        QVERIFY(writer.fileName().endsWith(QLatin1String(".avi")));
        QVERIFY(writer.filePath().startsWith(dir.path() + QStringLiteral("/V")));

        QSignalSpy stop(&writer, &BrelvantaVideoWrite::stopRecording);
        int shade = 0;
        QVERIFY(QTest::qWaitFor([&] {
            writer.offerFrame(patternFrame(640, 480, (shade += 20) % 256));
            return stop.count() > 0;
        }, timeout));
        // Frames go on arriving until the window stops the recording.
        for (int i = 0; i < 10; ++i) {
            writer.offerFrame(patternFrame(640, 480, (shade += 20) % 256));
            QTest::qWait(20);
        }
        writer.close();
        writer.close();
        QCOMPARE(stop.count(), 1);
        // No more than the limit's time.
        QVERIFY2(writer.periodsWritten() <= 3, qPrintable(QString::number(writer.periodsWritten())));

        const AviFacts avi = readBack(writer.filePath());
        QVERIFY(avi.opened);
        QCOMPARE(avi.fourcc, QStringLiteral("FMP4"));
        QCOMPARE(avi.size, QSize(640, 480));
        QCOMPARE(avi.frames, writer.framesWritten());
    }

    // Red stays red in the file as ffmpeg decodes it, also from a frame
    // whose rows are padded (642 pixels of 3 bytes), and from the frames
    // the live view converted for the display.
    void recordsTheColoursShown_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("rows packed") << 640 << QImage::Format_RGB888;
        QTest::newRow("rows padded") << 642 << QImage::Format_RGB888;
        QTest::newRow("as the display has it") << 642 << QImage::Format_RGB32;
    }

    void recordsTheColoursShown()
    {
        QFETCH(int, width);
        QFETCH(QImage::Format, format);
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty())
            QSKIP("ffmpeg is not installed");
        TestEnvironment env;
        QTemporaryDir dir;
        qint64 now = 100000;
        BrelvantaVideoWrite writer;
        writer.setClock([&now] { return now; });
        QVERIFY(writer.initializeVideo(dir.path() + QStringLiteral("/V"), width, 480, 30));
        QImage frame(width, 480, format);
        frame.fill(QColor(220, 20, 20));
        for (int y = 0; y < 480; ++y)
            for (int x = width / 2; x < width; ++x)
                frame.setPixelColor(x, y, QColor(20, 20, 220));
        offerFrames(writer, now, 3, [&](int) { return frame; });
        writer.close();
        QVERIFY(!writer.hasFailed());

        QProcess decode;
        decode.start(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), writer.filePath(),
                              QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-f"),
                              QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"),
                              QStringLiteral("-")});
        QVERIFY(decode.waitForFinished(30000));
        const QByteArray rgb = decode.readAllStandardOutput();
        QCOMPARE(rgb.size(), width * 480 * 3);
        const auto pixel = [&](int x, int y) {
            const char *p = rgb.constData() + (size_t(y) * width + x) * 3;
            return QColor(quint8(p[0]), quint8(p[1]), quint8(p[2]));
        };
        for (int y : {10, 240, 470}) {
            const QColor left = pixel(width / 4, y), right = pixel(width * 3 / 4, y);
            QVERIFY2(left.red() > 180 && left.blue() < 60, qPrintable(left.name()));
            QVERIFY2(right.blue() > 180 && right.red() < 60, qPrintable(right.name()));
        }
    }

    // Each frame plays at the time the camera gave it, counted from the
    // first frame's, within a period of the rate, whatever the camera and
    // the encoder do: the counter in each decoded picture names its frame.
    // A frame is encoded once, none after the stop, never more than the
    // encoder's time allows, and a pause of the camera costs no encoding.
    void framesPlayAtTheirCaptureTimes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("shownFps");
        QTest::addColumn<int>("cameraFps");
        QTest::addColumn<int>("pauseAtMs"); // the camera gives no frame from here
        QTest::addColumn<int>("pauseMs");   // for this long
        QTest::addColumn<int>("encodeMs");  // of the recorder's clock for each frame
        QTest::addColumn<int>("firstEncodeMs");
        // The width decides the rate written (frameRateFollowsWidth); the
        // height only the encoder's work, so the frames are low.
        QTest::newRow("as shown") << 1920 << 30 << 30 << 0 << 0 << 0 << 0;
        QTest::newRow("camera slower than shown") << 1920 << 30 << 12 << 0 << 0 << 0 << 0;
        QTest::newRow("camera faster than shown") << 640 << 25 << 60 << 0 << 0 << 0 << 0;
        QTest::newRow("camera a little faster than the rate") << 640 << 30 << 30 << 0 << 0 << 0 << 0;
        QTest::newRow("3840 wide, written at 9") << 3840 << 30 << 30 << 0 << 0 << 0 << 0;
        QTest::newRow("camera pauses for 10 s") << 1920 << 30 << 30 << 1500 << 10000 << 0 << 0;
        QTest::newRow("camera lost, back 12 s later") << 1920 << 30 << 30 << 2000 << 12000 << 0 << 0;
        QTest::newRow("encoder slower than the camera") << 1920 << 30 << 30 << 0 << 0 << 90 << 90;
        QTest::newRow("encoder far slower than a period") << 1920 << 30 << 30 << 0 << 0 << 700 << 700;
        QTest::newRow("slow first frame") << 1920 << 30 << 30 << 0 << 0 << 20 << 3500;
        QTest::newRow("camera pauses, encoder slow") << 640 << 30 << 30 << 1000 << 1000 << 150 << 150;
    }

    void framesPlayAtTheirCaptureTimes()
    {
        QFETCH(int, width);
        QFETCH(int, shownFps);
        QFETCH(int, cameraFps);
        QFETCH(int, pauseAtMs);
        QFETCH(int, pauseMs);
        QFETCH(int, encodeMs);
        QFETCH(int, firstEncodeMs);
        const int height = 240;
        TestEnvironment env;
        QTemporaryDir dir;
        SimulatedTime time(100000);
        BrelvantaVideoWrite writer;
        time.attach(writer, encodeMs, firstEncodeMs);
        QVERIFY(writer.initializeVideo(dir.path() + QStringLiteral("/V"), width, height, shownFps));
        const qint64 start = time.read();
        const qint64 length = 5000 + pauseMs;
        QMap<qint64, qint64> capturedAt;
        // The camera's count goes on through the pause, as a device's does.
        for (std::uint32_t counter = 7;; ++counter) {
            const qint64 at = start + 40 + (counter - 7) * 1000 / cameraFps;
            if (at >= start + length)
                break;
            if (pauseMs > 0 && at >= start + pauseAtMs && at < start + pauseAtMs + pauseMs)
                continue;
            time.moveTo(at);
            QVERIFY(time.settle(writer));
            if (writer.offerFrame(counterFrame(width, height, counter)))
                capturedAt.insert(counter, at);
            QVERIFY(time.settle(writer));
        }
        time.moveTo(start + length);
        QVERIFY(time.settle(writer));
        const int startedAtStop = time.encodes();
        writer.markEnd();
        QVERIFY(!writer.offerFrame(counterFrame(width, height, 1)));
        time.moveTo(start + length + 10000);
        writer.close();
        QVERIFY2(!writer.hasFailed(), qPrintable(writer.errorString()));

        QCOMPARE(time.encodes(), startedAtStop);
        QVERIFY(writer.framesWritten() <= time.encodes());
        if (encodeMs > 0)
            QVERIFY2(writer.framesWritten() <= 5000 / encodeMs + 2, qPrintable(QString::number(writer.framesWritten())));
        // The file's periods: from the first frame to the last.
        const AviFile::Facts facts = AviFile::inspect(writer.filePath());
        QVERIFY2(facts.finished, qPrintable(facts.problem));
        QCOMPARE(facts.frames, writer.periodsWritten());
        int decoded = 0;
        checkFrameTimes(writer.filePath(), width, height, writer.frameRate(), capturedAt, 7, &decoded);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(decoded, writer.framesWritten());
        // Played for as long as the camera gave frames, pause included.
        const Probe probe = ffprobeFrames(writer.filePath());
        const double lastCaptured = double(capturedAt.last() - capturedAt.first()) / 1000;
        QVERIFY2(probe.seconds <= lastCaptured + 2.0 / writer.frameRate() && probe.seconds > lastCaptured - 1.0,
                 qPrintable(QStringLiteral("%1 s for %2 s").arg(probe.seconds).arg(lastCaptured)));
    }

    // The camera's first frame after the start is in the file, however
    // long the encoder takes to open and whatever follows it, also when
    // the recording stops at once.
    void firstFrameIsRecorded()
    {
        TestEnvironment env;
        QTemporaryDir dir;
        qint64 now = 5000;
        BrelvantaVideoWrite writer;
        writer.setClock([&now] { return now; });
        QVERIFY(writer.initializeVideo(dir.path() + QStringLiteral("/V"), 640, 240, 30));
        QMap<qint64, qint64> capturedAt;
        for (std::uint32_t counter = 3; counter < 6; ++counter) {
            now += 33;
            capturedAt.insert(counter, now);
            writer.offerFrame(counterFrame(640, 240, counter));
        }
        writer.markEnd();
        writer.close();
        QVERIFY2(!writer.hasFailed(), qPrintable(writer.errorString()));
        QVERIFY(writer.framesWritten() >= 1);
        checkFrameTimes(writer.filePath(), 640, 240, writer.frameRate(), capturedAt, 3);
    }

    // A recording cut off where it stands (a killed program, a lost power)
    // keeps every frame written a second before: the file as it lies on
    // the disk while the recorder runs is mended to a finished file whose
    // frames play at their times, wherever in a chunk the cut falls. The
    // settings name the file until it is finished.
    void cutOffRecordingIsMended_data()
    {
        QTest::addColumn<int>("cutBytes"); // taken off the end of the file left
        QTest::addColumn<int>("lostFrames");
        QTest::newRow("as left on the disk") << 0 << 0;
        QTest::newRow("inside the last frame") << 3 << 1;
        QTest::newRow("inside the last chunk's header") << -4 << 1;
    }

    void cutOffRecordingIsMended()
    {
        QFETCH(int, cutBytes);
        QFETCH(int, lostFrames);
        TestEnvironment env;
        QTemporaryDir dir;
        std::atomic<qint64> now{1000};
        BrelvantaVideoWrite writer;
        writer.setClock([&now] { return qint64(now); });
        QVERIFY(writer.initializeVideo(dir.path() + QStringLiteral("/V"), 640, 240, 30));
        QMap<qint64, qint64> capturedAt;
        const auto offer = [&](std::uint32_t from, std::uint32_t to) {
            for (std::uint32_t counter = from; counter < to; ++counter) {
                // Two frames, then a pause of a second.
                now += counter % 3 == 0 ? 1000 : 33;
                QVERIFY(readyWithin(writer));
                if (writer.offerFrame(counterFrame(640, 240, counter)))
                    capturedAt.insert(counter, now);
            }
            QVERIFY(readyWithin(writer));
        };
        offer(1, 12);
        QTRY_COMPARE_WITH_TIMEOUT(SettingsFile().value(BrelvantaVideoWrite::unfinishedKey()).toString(),
                                  writer.filePath(), timeout);
        // On the disk within a second, though the camera gives nothing more.
        const int periods = writer.periodsWritten();
        QVERIFY(QTest::qWaitFor([&] { return AviFile::inspect(writer.filePath()).storedFrames == periods; }, 10000));
        QFile recording(writer.filePath());
        QVERIFY(recording.open(QIODevice::ReadOnly));
        QByteArray left = recording.readAll();
        recording.close();
        offer(12, 20);
        writer.close();
        QVERIFY(!writer.hasFailed());
        QTRY_VERIFY_WITH_TIMEOUT(!SettingsFile().contains(BrelvantaVideoWrite::unfinishedKey()), timeout);

        // The cut: the last chunk's header is its 8 bytes before its data.
        const QString cut = dir.path() + QStringLiteral("/cut.avi");
        int lastSize = 0;
        {
            QFile file(cut);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(left) == left.size());
            file.close();
            const AviFile::Facts facts = AviFile::inspect(cut);
            QVERIFY(!facts.finished);
            QCOMPARE(facts.storedFrames, periods);
            const int last = left.lastIndexOf("00dc");
            QVERIFY(last > 0);
            lastSize = qFromLittleEndian<quint32>(left.constData() + last + 4);
            QCOMPARE(last + 8 + lastSize + (lastSize & 1), left.size());
        }
        QVERIFY(QFile::resize(cut, left.size() - (cutBytes >= 0 ? cutBytes : lastSize + 8 + cutBytes)));
        const AviFile::Mended mended = AviFile::mend(cut);
        QVERIFY2(mended.mended, qPrintable(mended.problem));
        const AviFile::Facts facts = AviFile::inspect(cut);
        QVERIFY2(facts.finished, qPrintable(facts.problem));
        QCOMPARE(facts.frames, periods - lostFrames);
        QCOMPARE(mended.frames, facts.frames);
        // Mended once: a second time changes nothing.
        const QByteArray once = [&] {
            QFile file(cut);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        QVERIFY(!AviFile::mend(cut).mended);
        QFile again(cut);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), once);
        int decoded = 0;
        checkFrameTimes(cut, 640, 240, writer.frameRate(), capturedAt, 1, &decoded);
        QVERIFY(decoded >= 1);
    }

    // Stopping never waits for the encoder: closeLater returns while a frame
    // is being encoded, and the file is finished, and finished() told, once
    // that frame is written, without the frame that waited for it.
    void stopFinishesBesideTheCaller()
    {
        TestEnvironment env;
        QTemporaryDir dir;
        SimulatedTime time(0);
        BrelvantaVideoWrite writer;
        time.attach(writer, 2000);
        QSignalSpy finished(&writer, &BrelvantaVideoWrite::finished);
        QVERIFY(writer.initializeVideo(dir.path() + QStringLiteral("/V"), 1920, 240, 30));
        const QImage frame = patternFrame(1920, 240, 90);
        QVERIFY(writer.offerFrame(frame));
        QVERIFY(time.settle(writer));
        time.moveTo(2500);
        QVERIFY(time.settle(writer));
        QVERIFY(writer.offerFrame(frame));
        QVERIFY(time.settle(writer));
        time.moveTo(2600);
        QVERIFY(writer.offerFrame(frame));

        writer.closeLater();
        QVERIFY(time.encoding());
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 0);
        time.moveTo(4500);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, timeout);
        QVERIFY(!writer.hasFailed());
        QCOMPARE(writer.framesWritten(), 2);
        QCOMPARE(time.encodes(), 2);
        const Probe probe = ffprobeFrames(writer.filePath());
        if (probe.frames >= 0) {
            QCOMPARE(probe.frames, 2);
            // The second frame plays 2.5 s after the first, for a period.
            QVERIFY2(qAbs(probe.seconds - (2.5 + 1.0 / writer.frameRate())) <= 0.05,
                     qPrintable(QString::number(probe.seconds)));
        }
    }

    // The time limit stops a recording whose encoder writes fewer frames
    // than its rate at the same time as one that keeps up, and once.
    void timeLimitCountsTime_data()
    {
        QTest::addColumn<int>("encodeMs");
        QTest::newRow("encoder keeps up") << 0;
        QTest::newRow("encoder writes four frames a second") << 250;
    }

    void timeLimitCountsTime()
    {
        QFETCH(int, encodeMs);
        TestEnvironment env;
        SettingsFile().setValue(QStringLiteral("Video Recording Time Limit"), 0.05);
        QTemporaryDir dir;
        SimulatedTime time(0);
        BrelvantaVideoWrite writer;
        time.attach(writer, encodeMs);
        QList<qint64> stops;
        connect(&writer, &BrelvantaVideoWrite::stopRecording, &writer, [&] { stops.append(time.read()); },
                Qt::DirectConnection);
        QVERIFY(writer.initializeVideo(dir.path() + QStringLiteral("/V"), 1280, 240, 30));
        QCOMPARE(writer.frameLimit(), 90);
        const QImage frame = patternFrame(1280, 240, 30);
        for (qint64 at = 0; at < 4000; at += 1000 / 30) {
            time.moveTo(at);
            QVERIFY(time.settle(writer));
            writer.offerFrame(frame);
            QVERIFY(time.settle(writer));
        }
        QCOMPARE(stops.size(), 1);
        QVERIFY2(stops.first() >= 2900 && stops.first() <= 3040, qPrintable(QString::number(stops.first())));
        QVERIFY(writer.reachedTimeLimit());
        QCOMPARE(writer.timeLimitMinutes(), 0.05);
        time.moveTo(5000);
        writer.close();
        QVERIFY(!writer.hasFailed());
    }

    // A write that fails (a full disk) stops the recording once, names the
    // file and the reason, and leaves what was written as a file that plays,
    // or no file at all.
    void failedWriteStopsAndKeepsOnlyWhatPlays_data()
    {
        QTest::addColumn<int>("goodFrames");
        QTest::addColumn<bool>("kept");
        QTest::newRow("after 20 frames") << 20 << true;
        QTest::newRow("at the first frame") << 0 << false;
    }

    void failedWriteStopsAndKeepsOnlyWhatPlays()
    {
        QFETCH(int, goodFrames);
        QFETCH(bool, kept);
        TestEnvironment env;
        QTemporaryDir dir;
        qint64 now = 0;
        BrelvantaVideoWrite writer;
        writer.setClock([&now] { return now; });
        int checks = 0;
        const QString full = QString::fromLocal8Bit(std::strerror(ENOSPC));
        writer.setWriteCheck([&](const QString &, qint64, QString *reason) {
            if (++checks <= goodFrames)
                return true;
            *reason = full;
            return false;
        });
        QSignalSpy stop(&writer, &BrelvantaVideoWrite::stopRecording);
        QSignalSpy failure(&writer, &BrelvantaVideoWrite::recordingFailed);
        QVERIFY(writer.initializeVideo(dir.path() + QStringLiteral("/V"), 640, 480, 30));
        const QImage frame = patternFrame(640, 480, 120);
        for (int i = 0; i < 40; ++i) {
            now = (i * 1000 + writer.frameRate() - 1) / writer.frameRate();
            QVERIFY(readyWithin(writer));
            if (writer.hasFailed())
                break;
            QVERIFY(writer.offerFrame(frame));
        }
        QVERIFY(readyWithin(writer));
        QVERIFY(writer.hasFailed());
        QVERIFY(!writer.offerFrame(frame));
        QTRY_COMPARE_WITH_TIMEOUT(stop.count(), 1, timeout);
        writer.close();
        writer.close();
        // The file is checked on the thread pool.
        QTRY_COMPARE_WITH_TIMEOUT(failure.count(), 1, timeout);
        QCOMPARE(failure.first().at(0).toString(), writer.filePath());
        QCOMPARE(failure.first().at(1).toString(), full);
        QCOMPARE(failure.first().at(2).toBool(), kept);
        QCOMPARE(QFileInfo::exists(writer.filePath()), kept);
        if (kept) {
            const AviFacts avi = readBack(writer.filePath());
            QVERIFY(avi.opened);
            QCOMPARE(avi.frames, goodFrames);
        }
    }

    // The room asked before each frame is what the recording will take: a
    // 4K recording starts on a disk with 30 MB free. A refusal says what
    // was free and what was needed, and leaves no file.
    void roomCheckFollowsTheRecording_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<qint64>("free");
        QTest::addColumn<bool>("refused");
        const qint64 mb = 1024 * 1024;
        QTest::newRow("4K, 30 MB free") << 3840 << 2160 << 30 * mb << false;
        QTest::newRow("4K, 5 MB free") << 3840 << 2160 << 5 * mb << true;
        QTest::newRow("VGA, 2 MB free") << 640 << 480 << 2 * mb << false;
        QTest::newRow("VGA, 1 MB free") << 640 << 480 << 1 * mb << true;
    }

    void roomCheckFollowsTheRecording()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(qint64, free);
        QFETCH(bool, refused);
        TestEnvironment env;
        QTemporaryDir dir;
        qint64 now = 0;
        BrelvantaVideoWrite writer;
        writer.setClock([&now] { return now; });
        writer.setFreeSpace([free](const QString &) { return free; });
        QSignalSpy failure(&writer, &BrelvantaVideoWrite::recordingFailed);
        QVERIFY(writer.initializeVideo(dir.path() + QStringLiteral("/V"), width, height, 30));
        offerFrames(writer, now, 3, [&](int i) { return patternFrame(width, height, 40 * i); });
        writer.close();
        QCOMPARE(writer.hasFailed(), refused);
        if (!refused) {
            QCOMPARE(writer.framesWritten(), 3);
            QCOMPARE(readBack(writer.filePath()).frames, 3);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(failure.count(), 1, timeout);
        const QString reason = failure.first().at(1).toString();
        const qint64 needed = BrelvantaVideoWrite::roomNeeded(qint64(width) * height * 3, 0, 0);
        QVERIFY2(reason.startsWith(QString::fromLocal8Bit(std::strerror(ENOSPC))), qPrintable(reason));
        QVERIFY2(reason.contains(QString::number(double(free) / (1024 * 1024), 'f', 1) + QStringLiteral(" MB free")),
                 qPrintable(reason));
        QVERIFY2(reason.contains(QString::number(double(needed) / (1024 * 1024), 'f', 1) + QStringLiteral(" MB")),
                 qPrintable(reason));
        QVERIFY(!failure.first().at(2).toBool());
        QVERIFY(!QFileInfo::exists(writer.filePath()));
    }

    // Another program fills the disk during a recording. When the room
    // check sees it coming, the frames before stay as a whole file: index
    // written, every frame decoding, as long as it says. When the disk is
    // taken at once the encoder's writes fail unseen and the file has no
    // index; it is reported as failed, and kept: its whole frames play.
    void fillingDiskKeepsEveryFrameThatPlays_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::addColumn<bool>("checkSeesIt");
        QTest::newRow("filling, seen by the room check") << qint64(3 * 1024 * 1024) << true;
        QTest::newRow("taken at once by another program") << qint64(1024 * 1024) << false;
    }

    void fillingDiskKeepsEveryFrameThatPlays()
    {
        QFETCH(qint64, room);
        QFETCH(bool, checkSeesIt);
        TestEnvironment env;
        QTemporaryDir dir;
        qint64 now = 0;
        BrelvantaVideoWrite writer;
        writer.setClock([&now] { return now; });
        QSignalSpy failure(&writer, &BrelvantaVideoWrite::recordingFailed);
        QSignalSpy finished(&writer, &BrelvantaVideoWrite::finished);
        QVERIFY(writer.initializeVideo(dir.path() + QStringLiteral("/V"), 640, 480, 30));
        {
            FillingDisk disk(room);
            if (!disk.isActive())
                QSKIP("no file-size limit here");
            if (checkSeesIt)
                writer.setFreeSpace([&disk, &writer](const QString &) { return disk.room(writer.filePath()); });
            offerFrames(writer, now, 40, [](int i) { return noisyFrame(640, 480, quint32(i)); });
            now += 1000;
            writer.markEnd();
            writer.close();
            QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, timeout);
        }
        QCOMPARE(failure.count(), 1);
        QVERIFY(failure.first().at(2).toBool());
        QVERIFY(!failure.first().at(1).toString().isEmpty());
        QVERIFY(QFileInfo::exists(writer.filePath()));
        const AviFile::Facts facts = AviFile::inspect(writer.filePath());
        QCOMPARE(facts.finished, checkSeesIt);
        const int frames = facts.storedFrames;
        QVERIFY2(frames > 3 && frames < 40, qPrintable(QString::number(frames)));
        if (checkSeesIt) {
            QCOMPARE(frames, writer.framesWritten());
            QCOMPARE(facts.frames, frames);
            QCOMPARE(readBack(writer.filePath()).frames, frames);
        }
        const Probe probe = ffprobeFrames(writer.filePath());
        if (probe.frames < 0)
            return;
        // The frame cut by the full disk may be read as one more, damaged.
        QVERIFY2(probe.frames == frames || probe.frames == frames + 1, qPrintable(QString::number(probe.frames)));
        if (checkSeesIt)
            QVERIFY2(qAbs(probe.seconds - double(frames) / writer.frameRate()) < 0.05,
                     qPrintable(QString::number(probe.seconds)));
    }

    // A recording that got no frame leaves no file and is not called saved.
    void recordingWithoutAFrameLeavesNoFile()
    {
        TestEnvironment env;
        QTemporaryDir dir;
        BrelvantaVideoWrite writer;
        QSignalSpy failure(&writer, &BrelvantaVideoWrite::recordingFailed);
        QSignalSpy finished(&writer, &BrelvantaVideoWrite::finished);
        QVERIFY(writer.initializeVideo(dir.path() + QStringLiteral("/V"), 640, 480, 30));
        writer.markEnd();
        writer.close();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, timeout);
        QCOMPARE(failure.count(), 1);
        QCOMPARE(failure.first().at(1).toString(), QStringLiteral("no frame came from the camera"));
        QVERIFY(!failure.first().at(2).toBool());
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    // A folder where no file can be made: the reason is the system's.
    void unwritableFolderNamesTheReason_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("error");
        QTest::newRow("folder gone") << false << ENOENT;
        QTest::newRow("read-only folder") << true << EACCES;
    }

    void unwritableFolderNamesTheReason()
    {
        QFETCH(bool, readOnly);
        QFETCH(int, error);
        TestEnvironment env;
        QTemporaryDir dir;
        QString prefix = dir.path() + QStringLiteral("/gone/V");
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });
        if (readOnly) {
            prefix = dir.path() + QStringLiteral("/V");
            QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            QFile probe(dir.filePath(QStringLiteral("probe")));
            if (probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                QSKIP("this user writes into read-only folders (root)");
            }
        }
        BrelvantaVideoWrite writer;
        QVERIFY(!writer.initializeVideo(prefix, 640, 480, 30));
        QCOMPARE(writer.errorString(), QString::fromLocal8Bit(std::strerror(error)));
        QVERIFY(writer.filePath().startsWith(prefix));
    }

    // Frames of another size, or offered after closing, are never encoded.
    void takesOnlyFramesItCanWrite()
    {
        TestEnvironment env;
        QTemporaryDir dir;
        BrelvantaVideoWrite writer;
        QVERIFY(writer.initializeVideo(dir.path() + QStringLiteral("/V"), 640, 480, 30));
        QVERIFY(!writer.offerFrame(patternFrame(320, 240, 10)));
        QVERIFY(!writer.offerFrame(QImage()));
        writer.close();
        QVERIFY(!writer.offerFrame(patternFrame(640, 480, 10)));
        QCOMPARE(writer.framesWritten(), 0);
    }

    // Two recordings started in one second keep both files.
    void neverOverwritesARecording()
    {
        TestEnvironment env;
        QTemporaryDir dir;
        const QString prefix = dir.path() + QStringLiteral("/V");
        BrelvantaVideoWrite first;
        QVERIFY(first.initializeVideo(prefix, 640, 480, 30));
        QVERIFY(first.offerFrame(patternFrame(640, 480, 50)));
        QVERIFY(readyWithin(first));
        first.close();
        const qint64 firstSize = QFileInfo(first.filePath()).size();
        QVERIFY(firstSize > 0);

        // The same name as the first, as in the same second.
        QFile::copy(first.filePath(), prefix + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyy_hhmmss"))
                                          + QStringLiteral(".avi"));
        BrelvantaVideoWrite second;
        QVERIFY(second.initializeVideo(prefix, 640, 480, 30));
        QVERIFY(second.offerFrame(patternFrame(640, 480, 60)));
        QVERIFY(readyWithin(second));
        second.close();
        QVERIFY(second.filePath() != first.filePath());
        QCOMPARE(QFileInfo(first.filePath()).size(), firstSize);
        QVERIFY(QFileInfo::exists(second.filePath()));
    }
};

QTEST_GUILESS_MAIN(TestVideoWrite)
#include "tst_videowrite.moc"
