#include "SimulatedCaptureScope.h"

#include "platform/capture/CaptureKit.h"
#include "platform/capture/CaptureTestPattern.h"
#include "platform/capture/FrameTransform.h"
#include "platform/capture/SimulatedCaptureKit.h"
#include "platform/capture/V4l2CaptureKit.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

using Corner = CaptureTestPattern::Corner;

namespace {

QString pixelAt(const unsigned char *frame, int width, int x, int y)
{
    const unsigned char *p = frame + (size_t(y) * size_t(width) + size_t(x)) * 3;
    return QStringLiteral("%1,%2,%3").arg(p[0]).arg(p[1]).arg(p[2]);
}

// isFrameNew answers once per frame, and QTRY_VERIFY asks again at its end.
bool waitForNewFrame(CaptureKit &kit, int index)
{
    bool fresh = false;
    return QTest::qWaitFor([&] { return fresh || (fresh = kit.isFrameNew(index)); }, 5000);
}

QString colour(Corner corner, bool blueFirst)
{
    const auto c = CaptureTestPattern::cornerColour(corner);
    return blueFirst ? QStringLiteral("%1,%2,%3").arg(c[2]).arg(c[1]).arg(c[0])
                     : QStringLiteral("%1,%2,%3").arg(c[0]).arg(c[1]).arg(c[2]);
}

void writeNode(const QString &root, const QString &node, const QString &name, const QString &index)
{
    QDir(root).mkpath(node);
    QFile n(root + "/" + node + "/name");
    QVERIFY(n.open(QIODevice::WriteOnly));
    n.write(name.toUtf8() + "\n");
    if (!index.isEmpty()) {
        QFile i(root + "/" + node + "/index");
        QVERIFY(i.open(QIODevice::WriteOnly));
        i.write(index.toUtf8() + "\n");
    }
}

} // namespace

class TestCaptureKit : public QObject
{
    Q_OBJECT

private slots:
    // The lines these cases expect are debug lines, which are off unless switched on.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("brelvanta.platform.debug=true")); }

    void parsesTheDeviceList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::addColumn<int>("warnings");
        QTest::newRow("two devices") << "Cam A=640x480;USB Capture HDMI+=1920x1080"
                                     << QStringList{"Cam A", "USB Capture HDMI+"}
                                     << QList<QSize>{{640, 480}, {1920, 1080}} << 0;
        QTest::newRow("no size given") << "Cam A" << QStringList{"Cam A"} << QList<QSize>{{640, 480}} << 0;
        QTest::newRow("unreadable and out-of-range sizes left out")
            << "Bad=axb;Tiny=8x8;Huge=9000x10;Good=32x16;" << QStringList{"Good"} << QList<QSize>{{32, 16}} << 3;
        QTest::newRow("empty") << "" << QStringList{} << QList<QSize>{} << 0;
    }

    void parsesTheDeviceList()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        QFETCH(QList<QSize>, sizes);
        QFETCH(int, warnings);
        for (int i = 0; i < warnings; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("left out"));
        const auto devices = SimulatedCaptureKit::parseDevices(text);
        QCOMPARE(devices.size(), names.size());
        for (int i = 0; i < devices.size(); ++i) {
            QCOMPARE(devices[i].name, names[i]);
            QCOMPARE(QSize(devices[i].width, devices[i].height), sizes[i]);
        }
    }

    void framesArriveBottomUpAndAreTurnedOnRequest()
    {
        SimulatedCaptureKit kit({{"Cam", 48, 32}});
        QVERIFY(kit.setupDevice(0));
        QVERIFY(waitForNewFrame(kit, 0));
        // As the device delivers it: blue first, bottom row first.
        const unsigned char *raw = kit.pixels(0, false, false);
        QVERIFY(raw);
        const QPoint topLeft = CaptureTestPattern::markerPoint(Corner::TopLeft, 48, 32);
        QCOMPARE(pixelAt(raw, 48, topLeft.x(), topLeft.y()), colour(Corner::BottomLeft, true));
        // Swapped and turned: the picture as meant.
        const unsigned char *upright = kit.pixels(0, true, true);
        for (Corner c : {Corner::TopLeft, Corner::TopRight, Corner::BottomLeft, Corner::BottomRight}) {
            const QPoint at = CaptureTestPattern::markerPoint(c, 48, 32);
            QCOMPARE(pixelAt(upright, 48, at.x(), at.y()), colour(c, false));
        }
        const quint32 first = CaptureTestPattern::readCounter(upright, 48, 32);
        QVERIFY(first >= 1);
        QVERIFY(waitForNewFrame(kit, 0));
        QVERIFY(CaptureTestPattern::readCounter(kit.pixels(0, true, true), 48, 32) > first);
    }

    // The picture is drawn off the caller's thread, and pixels() asked for
    // at once, before the device has drawn it, still gives it. A large
    // frame makes pixels() come first.
    void pixelsAtOnceGiveThePicture()
    {
        SimulatedCaptureKit kit({{"Cam", 3840, 2160}});
        QVERIFY(kit.setupDevice(0));
        const unsigned char *upright = kit.pixels(0, true, true);
        QVERIFY(upright);
        for (Corner c : {Corner::TopLeft, Corner::TopRight, Corner::BottomLeft, Corner::BottomRight}) {
            const QPoint at = CaptureTestPattern::markerPoint(c, 3840, 2160);
            QCOMPARE(pixelAt(upright, 3840, at.x(), at.y()), colour(c, false));
        }
        QVERIFY(waitForNewFrame(kit, 0));
        QVERIFY(CaptureTestPattern::readCounter(kit.pixels(0, true, true), 3840, 2160) >= 1);
    }

    // The counter is drawn for a person too: the next count changes whole
    // cells of white on black inside the digits' box, clear of the corner
    // squares and of the counter's pixels, and nothing else of the picture.
    void counterDigitsChangeOnlyTheirBox_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("cellsChanged");
        // A 7 and an 8 of the 3 x 5 digits differ in six cells.
        QTest::newRow("VGA") << QSize(640, 480) << 6;
        QTest::newRow("1080p") << QSize(1920, 1080) << 6;
        QTest::newRow("too small for digits") << QSize(64, 48) << 0;
    }

    void counterDigitsChangeOnlyTheirBox()
    {
        QFETCH(QSize, size);
        QFETCH(int, cellsChanged);
        const int w = size.width(), h = size.height();
        const QRect box = CaptureTestPattern::counterDigitsBox(w, h);
        QCOMPARE(box.isEmpty(), cellsChanged == 0);
        const int marker = CaptureTestPattern::markerSize(w, h);
        for (const QPoint corner : {QPoint(0, 0), QPoint(w - marker, 0), QPoint(0, h - marker), QPoint(w - marker, h - marker)})
            QVERIFY(!box.intersects(QRect(corner, QSize(marker, marker))));

        std::vector<std::uint8_t> seven = CaptureTestPattern::deviceFrame(w, h);
        std::vector<std::uint8_t> eight = seven;
        CaptureTestPattern::stampCounter(seven.data(), w, h, 1234567);
        CaptureTestPattern::stampCounter(eight.data(), w, h, 1234568);
        int changed = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Device order: the bottom row first.
                const size_t at = (size_t(h - 1 - y) * size_t(w) + size_t(x)) * 3;
                if (std::equal(seven.begin() + at, seven.begin() + at + 3, eight.begin() + at))
                    continue;
                if (y == h / 2 && x >= w / 2 && x < w / 2 + 4)
                    continue; // the counter's own pixels
                QVERIFY2(box.contains(x, y), qPrintable(QStringLiteral("%1,%2 changed").arg(x).arg(y)));
                const std::uint8_t v = eight[at];
                QVERIFY((v == 0 || v == 255) && eight[at + 1] == v && eight[at + 2] == v);
                ++changed;
            }
        }
        const int cell = box.height() / 7;
        QCOMPARE(changed, cellsChanged * cell * cell);
    }

    // Each frame handed out is the whole picture with its own count,
    // whatever was asked for before it: one made from the frame handed out
    // last must bring every row a count changes up to date, in its place.
    void pixelsAreTheWholeNewFrame_data()
    {
        QTest::addColumn<QList<int>>("asked"); // per frame: 1 swapped, 2 turned
        QTest::newRow("upright each time") << QList<int>{3, 3, 3, 3};
        QTest::newRow("as the device delivers") << QList<int>{0, 0, 0};
        QTest::newRow("turned only") << QList<int>{2, 2, 2};
        QTest::newRow("changing") << QList<int>{3, 0, 0, 2, 1, 3, 3};
    }

    void pixelsAreTheWholeNewFrame()
    {
        QFETCH(QList<int>, asked);
        // Large enough for the counter's digits.
        const int w = 480, h = 160;
        QVERIFY(!CaptureTestPattern::counterDigitsBox(w, h).isEmpty());
        SimulatedCaptureKit kit({{"Cam", w, h}});
        kit.setIdealFramerate(0, 60);
        QVERIFY(kit.setupDevice(0));
        std::uint32_t last = 0;
        std::vector<std::uint8_t> upright(size_t(w) * h * 3), expected(upright.size());
        for (const int flags : asked) {
            FrameTransform steps;
            steps.swapRedBlue = flags & 1;
            steps.turnRows = flags & 2;
            FrameTransform toUpright;
            toUpright.turnRows = !steps.turnRows;
            // A frame that arrives between the question and the pixels is
            // handed out at once, and the next question tells of it again.
            const unsigned char *frame = nullptr;
            std::uint32_t count = last;
            for (int asks = 0; asks < 2 && count == last; ++asks) {
                QVERIFY(waitForNewFrame(kit, 0));
                frame = kit.pixels(0, steps.swapRedBlue, steps.turnRows);
                QVERIFY(frame);
                toUpright.apply(frame, upright.data(), w, h);
                count = CaptureTestPattern::readCounter(upright.data(), w, h);
            }
            QVERIFY2(count > last, qPrintable(QStringLiteral("%1 after %2").arg(count).arg(last)));
            last = count;
            std::vector<std::uint8_t> device = CaptureTestPattern::deviceFrame(w, h);
            CaptureTestPattern::stampCounter(device.data(), w, h, count);
            steps.apply(device.data(), expected.data(), w, h);
            for (int y = 0; y < h; ++y) {
                const size_t at = size_t(y) * size_t(w) * 3;
                QVERIFY2(std::equal(expected.begin() + at, expected.begin() + at + size_t(w) * 3, frame + at),
                         qPrintable(QStringLiteral("row %1 of frame %2").arg(y).arg(count)));
            }
        }
    }

    // A frame held stays as it was handed out however many newer ones come,
    // held or let go: the live view keeps it to make the whole picture of a
    // frame it shows smaller. Memory let go is handed out again, brought up
    // to its new frame.
    void heldFramesStayAsHandedOut_data()
    {
        QTest::addColumn<int>("kept"); // the newest frames held at each step
        QTest::addColumn<bool>("askTwice");
        QTest::newRow("each let go at once") << 0 << false;
        QTest::newRow("the last one held") << 1 << false;
        QTest::newRow("more held than the kit keeps") << 5 << false;
        QTest::newRow("asked again before the next frame") << 2 << true;
    }

    void heldFramesStayAsHandedOut()
    {
        QFETCH(int, kept);
        QFETCH(bool, askTwice);
        const int w = 480, h = 160;
        SimulatedCaptureKit kit({{"Cam", w, h}});
        kit.setIdealFramerate(0, 60);
        QVERIFY(kit.setupDevice(0));
        const size_t bytes = size_t(w) * h * 3;
        const auto expected = [&](std::uint32_t count) {
            std::vector<std::uint8_t> device = CaptureTestPattern::deviceFrame(w, h), upright(bytes);
            CaptureTestPattern::stampCounter(device.data(), w, h, count);
            FrameTransform turn;
            turn.turnRows = true;
            turn.apply(device.data(), upright.data(), w, h);
            return upright;
        };
        struct Held
        {
            std::shared_ptr<const unsigned char> frame;
            std::vector<std::uint8_t> was;
        };
        std::vector<Held> held;
        std::uint32_t last = 0;
        for (int step = 0; step < 8; ++step) {
            QVERIFY(waitForNewFrame(kit, 0));
            std::shared_ptr<const unsigned char> frame = kit.heldPixels(0);
            QVERIFY(frame);
            const std::uint32_t count = CaptureTestPattern::readCounter(frame.get(), w, h);
            QVERIFY2(count > last, qPrintable(QStringLiteral("%1 after %2").arg(count).arg(last)));
            last = count;
            const std::vector<std::uint8_t> was = expected(count);
            QVERIFY2(std::equal(was.begin(), was.end(), frame.get()), qPrintable(QString::number(count)));
            if (askTwice) {
                // The same frame, unless a newer one came meanwhile.
                const std::shared_ptr<const unsigned char> again = kit.heldPixels(0);
                if (CaptureTestPattern::readCounter(again.get(), w, h) == count)
                    QCOMPARE(again.get(), frame.get());
            }
            for (const Held &f : held)
                QVERIFY2(std::equal(f.was.begin(), f.was.end(), f.frame.get()),
                         qPrintable(QStringLiteral("frame %1 at step %2")
                                        .arg(CaptureTestPattern::readCounter(f.was.data(), w, h))
                                        .arg(step)));
            held.push_back({std::move(frame), was});
            if (int(held.size()) > kept)
                held.erase(held.begin());
        }
    }

    void newFrameIsReportedOncePerFrame()
    {
        SimulatedCaptureKit kit({{"Cam", 32, 32}});
        kit.setIdealFramerate(0, 2);
        QVERIFY(kit.setupDevice(0));
        QVERIFY(waitForNewFrame(kit, 0));
        const quint32 seen = CaptureTestPattern::readCounter(kit.pixels(0, true, true), 32, 32);
        // A second "new" without a newer frame would be a repeat.
        if (kit.isFrameNew(0))
            QVERIFY(CaptureTestPattern::readCounter(kit.pixels(0, true, true), 32, 32) > seen);
    }

    void setupAndStopFollowTheKitRules()
    {
        SimulatedCaptureKit kit({{"Cam", 32, 32}});
        QCOMPARE(kit.width(0), 0);
        QVERIFY(!kit.isFrameNew(0));
        QVERIFY(!kit.pixels(0, true, true));
        QVERIFY(!kit.setupDevice(1));
        QVERIFY(!kit.setupDevice(CaptureKit::maxDevices));
        QVERIFY(kit.deviceName(CaptureKit::maxDevices).isEmpty());
        QVERIFY(kit.setupDevice(0, 64, 40));
        QVERIFY(!kit.setupDevice(0));
        QCOMPARE(QSize(kit.width(0), kit.height(0)), QSize(64, 40));
        kit.stopDevice(0);
        QVERIFY(!kit.isDeviceSetup(0));
        QCOMPARE(kit.width(0), 0);
        QVERIFY(!kit.pixels(0, true, true));
        kit.setSetupFails(0, true);
        QVERIFY(!kit.setupDevice(0));
        QCOMPARE(kit.height(0), 0);
    }

    void kitShowsItsBannerAndTakesOnlyTheFirstCallbackChoice()
    {
        QTest::ignoreMessage(QtDebugMsg, "VIDEOINPUT LIBRARY");
        SimulatedCaptureKit kit({});
        kit.setUseCallback(true);
        QTest::ignoreMessage(QtDebugMsg, "ERROR: setUseCallback can only be called before setup");
        kit.setUseCallback(false);
        QVERIFY(kit.usesCallback());
    }

    void instanceFollowsTheEnvironment()
    {
        SimulatedCaptureScope scope("First=32x32;Second=64x48", "");
        CaptureKit &kit = CaptureKit::instance();
        QVERIFY(dynamic_cast<SimulatedCaptureKit *>(&kit));
        QCOMPARE(kit.listDevices(), 2);
        QCOMPARE(kit.deviceName(1), QStringLiteral("Second"));
    }

    // The control file, as a person or a test writes it beside the running
    // program: each state reaches the device, and the file's absence or an
    // unnamed device means live.
    void controlFileDrivesTheDevices_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("lost");
        QTest::addColumn<bool>("hanging");
        QTest::newRow("gone") << "Cam=gone\n" << false << true << false;
        QTest::newRow("stalled") << "Other=gone\nCam = stalled\n" << true << false << true;
        QTest::newRow("live") << "Cam=live" << true << false << false;
        QTest::newRow("not named") << "Other=gone" << true << false << false;
        QTest::newRow("no file") << QString() << true << false << false;
    }

    void controlFileDrivesTheDevices()
    {
        QFETCH(QString, text);
        QFETCH(bool, present);
        QFETCH(bool, lost);
        QFETCH(bool, hanging);
        QTemporaryDir dir;
        const QString control = dir.filePath("devices");
        qputenv("BRELVANTA_SIMULATED_DEVICES_CONTROL", control.toUtf8());
        SimulatedCaptureScope scope("Cam=32x32;Other=32x32", "");
        auto *kit = dynamic_cast<SimulatedCaptureKit *>(&CaptureKit::instance());
        qunsetenv("BRELVANTA_SIMULATED_DEVICES_CONTROL");
        QVERIFY(kit);
        kit->setIdealFramerate(0, 200);
        QVERIFY(kit->setupDevice(0));
        QVERIFY(waitForNewFrame(*kit, 0));

        if (!text.isNull()) {
            QFile file(control);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text.toUtf8());
        }
        const auto reached = [&] {
            return kit->isDevicePresent(0) == present && kit->isDeviceLost(0) == lost && kit->isHanging(0) == hanging;
        };
        QVERIFY(QTest::qWaitFor(reached, 10000));
        QCOMPARE(kit->listDevices(), 2);
        if (present && !hanging)
            QVERIFY(waitForNewFrame(*kit, 0));

        // Back to live when the file goes: the device delivers again.
        QFile::remove(control);
        QTRY_VERIFY_WITH_TIMEOUT(kit->isDevicePresent(0) && !kit->isHanging(0), 10000);
        QVERIFY(waitForNewFrame(*kit, 0));
        kit->stopDevice(0);
    }

    void v4l2ListsCaptureNodesInOrder()
    {
        QTemporaryDir sysfs;
        writeNode(sysfs.path(), "video10", "Cam C", "0");
        writeNode(sysfs.path(), "video2", "Cam B", "");
        writeNode(sysfs.path(), "video0", "Cam A", "0");
        writeNode(sysfs.path(), "video1", "Cam A", "1"); // its metadata node
        writeNode(sysfs.path(), "v4l-subdev0", "Sensor", "0");
        const bool timeoutGiven = qEnvironmentVariableIsSet("OPENCV_VIDEOIO_V4L_SELECT_TIMEOUT");
        V4l2CaptureKit kit(sysfs.path());
        // A stalled camera holds a read for a second, not OpenCV's ten.
        if (!timeoutGiven)
            QCOMPARE(qgetenv("OPENCV_VIDEOIO_V4L_SELECT_TIMEOUT"), QByteArray("1"));
        QCOMPARE(kit.listDevices(), 3);
        QCOMPARE(kit.deviceName(0), QStringLiteral("Cam A"));
        QCOMPARE(kit.deviceName(1), QStringLiteral("Cam B"));
        QCOMPARE(kit.deviceName(2), QStringLiteral("Cam C"));
        QCOMPARE(kit.nodeNumber(2), 10);
        QVERIFY(kit.deviceName(3).isEmpty());
        QVERIFY(!kit.setupDevice(5));
        QCOMPARE(kit.width(0), 0);
        QVERIFY(!kit.isFrameNew(0));
        QVERIFY(!kit.pixels(0, true, true));
    }
};

QTEST_GUILESS_MAIN(TestCaptureKit)
#include "tst_capturekit.moc"
