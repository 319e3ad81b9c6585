/*
 * Exercises the frame grabber, the contrast filter and the camera SDK layer against simulated
 * devices, without hardware. Most grabber cases set up a test environment and a simulated scope,
 * optionally write settings or strip a camera's properties, and only then call initCamera, because
 * opening is when stored settings are read and sent to the camera. Results are checked from three
 * sides: the camera's property items, the settings file and the camera's own write log. The last
 * two cases bypass the grabber and drive the SDK directly, with frames arriving on another thread.
 */
#include "SimulatedCaptureScope.h"
#include "TestEnvironment.h"

#include "capture/BrelvantaFrameGrabber.h"
#include "capture/NVCContrast.h"
#include "platform/SettingsFile.h"
#include "platform/sdk/SdkAbsoluteValueInterface.h"
#include "platform/sdk/SdkFrameHandlerSink.h"
#include "platform/sdk/SdkGrabber.h"
#include "platform/sdk/SdkGrabberListener.h"
#include "platform/sdk/SdkLibrary.h"
#include "platform/sdk/SdkMemBuffer.h"
#include "platform/sdk/SdkPropertyElement.h"
#include "platform/sdk/SdkPropertyIds.h"
#include "platform/sdk/SdkPropertyItem.h"
#include "platform/sdk/SdkPropertyItems.h"
#include "platform/sdk/SdkRangeInterface.h"
#include "platform/sdk/SdkSwitchInterface.h"
#include "platform/sdk/SimulatedSdkCamera.h"
#include "platform/sdk/SimulatedSdkCameras.h"

#include <QRegularExpression>
#include <QSemaphore>
#include <QTest>

#include <vector>

namespace {

// Entries are name=WIDTHxHEIGHT, and an entry's position is the index that initCamera receives.
// "Scope Cam" and "Varnoke USB3.0 CAM" are left out of the camera list below, so they exist as
// capture devices but have no SDK camera behind them.
const QString devices = QStringLiteral("Brelvanta USB3.0 QV=64x48;Brelvanta QV=64x48;Scope Cam=32x32;"
                                       "Vevidad 5MP Cam=64x48;Varnoke 2.0MP Camera=64x48;Varnoke USB3.0 CAM=64x48");
const QString cameras = QStringLiteral("Brelvanta USB3.0 QV;Brelvanta QV;Vevidad 5MP Cam;Varnoke 2.0MP Camera");

// The whole entry has to match, so the pattern covers the size after the equals sign. Escaping
// keeps the dots in names such as "USB3.0" literal. A name that is not listed gives -1.
int indexOf(const QString &name)
{
    return devices.split(';').indexOf(QRegularExpression(QRegularExpression::escape(name) + "=.*"));
}

// The camera's current values, by the names the checks below use.
QVariantMap cameraValues(const std::shared_ptr<SdkPropertyItems> &items)
{
    QVariantMap v;
    if (!items)
        return v;
    // Gives null when either the item or the element is missing. The helpers below then leave the
    // key out of the map, so an expected value that is absent fails the comparison instead of
    // crashing the test.
    auto element = [&](const QUuid &item, const QUuid &id) -> std::shared_ptr<SdkPropertyElement> {
        const auto i = items->findItem(item);
        return i ? i->findElement(id) : nullptr;
    };
    auto value = [&](const char *key, const QUuid &item) {
        if (const auto e = element(item, SdkPropertyIds::valueElement))
            v[key] = e->rangeInterface()->getValue();
    };
    auto automatic = [&](const char *key, const QUuid &item) {
        if (const auto e = element(item, SdkPropertyIds::autoElement))
            v[key] = e->switchInterface()->getSwitch();
    };
    value("Gain", SdkPropertyIds::gain);
    value("Gamma", SdkPropertyIds::gamma);
    value("Denoise", SdkPropertyIds::denoise);
    value("Sharpness", SdkPropertyIds::sharpness);
    value("Saturation", SdkPropertyIds::saturation);
    value("Brightness", SdkPropertyIds::brightness);
    value("Contrast", SdkPropertyIds::contrast);
    automatic("AutoExposure", SdkPropertyIds::exposure);
    automatic("AutoGain", SdkPropertyIds::gain);
    automatic("AutoWhiteBalance", SdkPropertyIds::whiteBalance);
    if (const auto e = element(SdkPropertyIds::exposure, SdkPropertyIds::valueElement))
        v["ExposureSeconds"] = e->absoluteValueInterface()->getValue();
    // The auto reference is looked up by its element name, not by an id as the other elements are,
    // hence the walk over the exposure item's elements.
    if (const auto i = items->findItem(SdkPropertyIds::exposure))
        for (const auto &e : i->elements())
            if (e->name() == SdkPropertyIds::autoReferenceName)
                v["AutoReference"] = e->rangeInterface()->getValue();
    return v;
}

// Blocks in its frame callback until released.
class BlockingListener : public SdkGrabberListener
{
public:
    // entered gains one permit per callback, which tells the test that a callback is running.
    // release holds that callback until the test gives a permit, and one permit frees one callback
    // only.
    QSemaphore entered, release;
    void frameReady(SdkGrabber &, std::shared_ptr<SdkMemBuffer>, unsigned long) override
    {
        entered.release();
        release.acquire();
    }
};

} // namespace

// Qt Test runs each private slot as a case, and a slot ending in _data supplies the rows for the
// slot of the same name. Where a case has an environment, a scope and a grabber, they are declared
// in that order so that the grabber is destroyed first, while the simulated devices still exist.
class TestCapillaroscope : public QObject
{
    Q_OBJECT

private slots:
    void contrastFilterStretchesAround127_data()
    {
        QTest::addColumn<int>("contrast");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");
        QTest::newRow("150, 0 clamps") << 150 << true << 0 << 0;
        QTest::newRow("150, 127 stays") << 150 << true << 127 << 127;
        // The distance from 127 is scaled by contrast/100: (200 - 127) * 1.5 = 109.5, cut to 109,
        // plus 127 gives 236.
        QTest::newRow("150, 200 truncates") << 150 << true << 200 << 236;
        // Shows that the cut happens before 127 is added back: -127 * 0.99 = -125.73 becomes -125,
        // giving 2. Truncating the final sum of 1.27 would give 1.
        QTest::newRow("99, 0 truncates toward zero") << 99 << true << 0 << 2;
        // (27 - 127) * 2 + 127 = -73, which has to clamp to 0 and not wrap round in a byte. The
        // next row does the same at the top, with 327 clamped to 255.
        QTest::newRow("200, 27 to black") << 200 << true << 27 << 0;
        QTest::newRow("200, 227 to white") << 200 << true << 227 << 255;
        QTest::newRow("0, all grey") << 0 << true << 250 << 127;
        QTest::newRow("100 unchanged") << 100 << true << 33 << 33;
        QTest::newRow("disabled copies") << 0 << false << 250 << 250;
    }

    void contrastFilterStretchesAround127()
    {
        QFETCH(int, contrast);
        QFETCH(bool, enabled);
        QFETCH(int, in);
        QFETCH(int, out);
        NVCContrast filter;
        filter.beginParamTransfer();
        filter.setContrast(contrast);
        filter.setEnabled(enabled);
        filter.endParamTransfer();
        // One RGB32 pixel with all four bytes alike, so the fourth byte is checked as well. The
        // destination starts at 1, a value no row expects, so a filter that writes nothing cannot
        // pass.
        std::vector<std::uint8_t> src(4, std::uint8_t(in)), dst(4, 1);
        const SdkFrame source{SdkFrameType::RGB32, 1, 1, src.data(), src.size()};
        SdkFrame destination{SdkFrameType::RGB32, 1, 1, dst.data(), dst.size()};
        QVERIFY(filter.transform(source, destination));
        QCOMPARE(dst, std::vector<std::uint8_t>(4, std::uint8_t(out)));
    }

    void contrastFilterWithoutDestinationWritesNothing()
    {
        NVCContrast filter;
        std::vector<std::uint8_t> src(3, 9);
        const SdkFrame source{SdkFrameType::RGB24, 1, 1, src.data(), src.size()};
        SdkFrame destination{SdkFrameType::RGB24, 1, 1, nullptr, 3};
        QVERIFY(!filter.transform(source, destination));
        QCOMPARE(NVCContrast::getStaticFilterInfo().name, QStringLiteral("Contrast"));
        QCOMPARE(NVCContrast::getStaticFilterInfo().filterClass, 2);
    }

    void storedSettingsAreAppliedOnOpening_data()
    {
        QTest::addColumn<QString>("camera");
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QVariantMap>("expected");
        QTest::addColumn<QVariantMap>("file");
        QTest::addColumn<int>("warnings");
        // What the settings file must hold after opening with nothing stored. Exposure has two
        // meanings: with autoBrightness on it is the auto reference (185 here), with it off it is
        // a time in milliseconds.
        const QVariantMap defaults{{"autoBrightness", true}, {"Gain", 4},    {"Exposure", 185},
                                   {"Gamma", 170},           {"Denoise", 20}, {"Sharpness", 0}};
        QTest::newRow("defaults on a USB3.0 camera")
            << "Brelvanta USB3.0 QV" << QVariantMap()
            << QVariantMap{{"AutoExposure", true}, {"AutoReference", 185}, {"AutoGain", false},
                           {"AutoWhiteBalance", true}, {"Gain", 4}, {"Denoise", 20}, {"Saturation", 100},
                           {"Sharpness", 0}, {"Gamma", 170}, {"Brightness", 190}, {"Contrast", 30}}
            << defaults << 0;
        QVariantMap manual = defaults;
        manual["autoBrightness"] = false;
        manual["Exposure"] = 30;
        manual["Sharpness"] = 7;
        // Exposure 30 arrives as 0.03 seconds and the auto reference stays at 128 because auto
        // exposure is off. Brightness also stays at 128, whereas the USB3.0 row above expects 190.
        QTest::newRow("manual exposure, brightness left alone")
            << "Brelvanta QV" << QVariantMap{{"autoBrightness", false}, {"Exposure", 30}, {"Sharpness", 7}}
            << QVariantMap{{"AutoExposure", false}, {"ExposureSeconds", 0.03}, {"AutoReference", 128},
                           {"Sharpness", 7}, {"Brightness", 128}}
            << manual << 0;
        QVariantMap repaired = defaults;
        repaired["Gamma"] = 200;
        // "loud" and "maybe" cannot be read as a number and a switch, so each costs one warning
        // and falls back to its default, in the camera and in the file. The readable Gamma of 200
        // beside them must survive.
        QTest::newRow("unreadable values keep their defaults")
            << "Brelvanta QV" << QVariantMap{{"Gain", "loud"}, {"autoBrightness", "maybe"}, {"Gamma", 200}}
            << QVariantMap{{"Gain", 4}, {"AutoExposure", true}, {"Gamma", 200}} << repaired << 2;
    }

    void storedSettingsAreAppliedOnOpening()
    {
        QFETCH(QString, camera);
        QFETCH(QVariantMap, stored);
        QFETCH(QVariantMap, expected);
        QFETCH(QVariantMap, file);
        QFETCH(int, warnings);
        TestEnvironment env;
        SimulatedCaptureScope scope(devices, cameras);
        {
            // The inner block ends this settings object before the grabber is created, so the
            // values are in place when the camera opens.
            SettingsFile s(QStringLiteral("CameraSettings"));
            for (auto it = stored.cbegin(); it != stored.cend(); ++it)
                s.setValue(it.key(), it.value());
        }
        // Each call expects one message, and Qt Test fails the case if an expected message never
        // comes. The count is therefore checked from below too.
        for (int i = 0; i < warnings; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unreadable value"));
        BrelvantaFrameGrabber g;
        g.initCamera(indexOf(camera));
        QVERIFY(g.isCapillaroscopeOpen());

        const QVariantMap values = cameraValues(g.propertyItems());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            // Seconds are compared with a tolerance because they come from a floating-point
            // conversion. Everything else is compared as text with the key appended, so that a
            // failure names the setting.
            if (it.value().type() == QVariant::Double)
                QVERIFY2(qAbs(values.value(it.key()).toDouble() - it.value().toDouble()) < 1e-9, qPrintable(it.key()));
            else
                QCOMPARE(values.value(it.key()).toString() + " " + it.key(), it.value().toString() + " " + it.key());
        }
        SettingsFile s(QStringLiteral("CameraSettings"));
        // The size check catches keys that opening wrote beyond the expected ones, which the loop
        // below would not notice.
        QCOMPARE(s.allKeys().size(), file.size());
        for (auto it = file.cbegin(); it != file.cend(); ++it)
            QCOMPARE(s.value(it.key()).toString() + " " + it.key(), it.value().toString() + " " + it.key());
    }

    void cameraOperationsDoNothingOnACaptureKitDevice()
    {
        TestEnvironment env;
        SimulatedCaptureScope scope(devices, cameras);
        BrelvantaFrameGrabber g;
        g.initCamera(indexOf("Scope Cam"));
        QCOMPARE(g.getCaptureType(), 0);
        g.setAEMode(false);
        g.setGainValue(10);
        g.setTimeValue(30);
        g.setAETargetValue(100);
        g.setBrightness(10);
        g.setColorEnhancement(true);
        g.initUSB30Defaults();
        QCOMPARE(g.readExposureValue(true), 0);
        QCOMPARE(g.readExposureValue(false), 0);
        // The device has no SDK camera of its own, so every simulated camera is searched for
        // writes that might have gone to the wrong one.
        for (const QString &name : SimulatedSdkCameras::names())
            QVERIFY2(SimulatedSdkCameras::find(name)->writeLog().isEmpty(), qPrintable(name));
    }

    void exposureReadsBackAndRefusedValuesChangeNothing()
    {
        TestEnvironment env;
        SimulatedCaptureScope scope(devices, cameras);
        BrelvantaFrameGrabber g;
        g.initCamera(indexOf("Brelvanta QV"));
        g.setTimeValue(30);
        QCOMPARE(g.readExposureValue(false), 30);
        // The refused time must leave the earlier 30 ms in force, neither clamped to the limit nor
        // cleared.
        g.setTimeValue(5000); // beyond the camera's range
        QCOMPARE(g.readExposureValue(false), 30);
        // Every whole millisecond reads back as set, beyond the dialog's range too.
        for (int ms : {1, 7, 29, 57, 113, 199, 200, 1001, 1003, 2009, 4000}) {
            g.setTimeValue(ms);
            // The camera holds seconds, so a time passes through a fraction and back. A conversion
            // that dropped the remainder instead of rounding could return one millisecond less for
            // some of these values.
            QCOMPARE(g.readExposureValue(false), ms);
        }
        g.setAETargetValue(140);
        QCOMPARE(g.readExposureValue(true), 140);
        g.setColorEnhancement(true);
        QVERIFY(SimulatedSdkCameras::find("Brelvanta QV")->writeLog().contains("Color Enhancement/Value=on"));
    }

    void missingPropertiesAreSkipped()
    {
        TestEnvironment env;
        SimulatedCaptureScope scope(devices, cameras);
        const auto camera = SimulatedSdkCameras::find("Brelvanta QV");
        // Properties have to be removed before initCamera, which is when the defaults are written.
        // Gain is removed as a whole item, while exposure loses only its auto reference and keeps
        // its other elements.
        camera->removeProperty(SdkPropertyIds::gain);
        camera->removeElement(SdkPropertyIds::exposure, SdkPropertyIds::autoReferenceName);
        BrelvantaFrameGrabber g;
        g.initCamera(indexOf("Brelvanta QV"));
        QVERIFY(g.isCapillaroscopeOpen());
        const QStringList log = camera->writeLog();
        QVERIFY(log.contains("Gamma/Value=170"));
        // Log entries read Item/Element=value, so filtering on "Gain/" finds a write to any
        // element of that item.
        QVERIFY(log.filter("Gain/").isEmpty());
        QVERIFY(log.filter(SdkPropertyIds::autoReferenceName).isEmpty());
        QCOMPARE(g.readExposureValue(true), 0);
    }

    void cameraWithoutPropertyListStaysClosed()
    {
        TestEnvironment env;
        SimulatedCaptureScope scope(devices, cameras);
        SimulatedSdkCameras::find("Brelvanta QV")->setPropertiesAvailable(false);
        BrelvantaFrameGrabber g;
        g.initCamera(indexOf("Brelvanta QV"));
        QVERIFY(!g.isCapillaroscopeOpen());
        QCOMPARE(g.getCaptureType(), 1);
        QVERIFY(!g.propertyItems());
        // The chosen device's name is expected in the settings even though its camera did not
        // open.
        QCOMPARE(SettingsFile().value("Device/Device Name").toString(), QStringLiteral("Brelvanta QV"));
    }

    void theChosenCameraOpensFirst_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("opened");
        QTest::newRow("chosen while another is attached") << "Brelvanta QV" << "Brelvanta QV";
        QTest::newRow("a name missing from the fallback list") << "Varnoke 2.0MP Camera" << "Varnoke 2.0MP Camera";
        // This device has no SDK camera. The expected replacement stands third in the simulated
        // camera list, so the choice follows the grabber's own order of known names and not the
        // order of attachment.
        QTest::newRow("chosen camera absent: the first known one") << "Varnoke USB3.0 CAM" << "Vevidad 5MP Cam";
    }

    void theChosenCameraOpensFirst()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, opened);
        TestEnvironment env;
        SimulatedCaptureScope scope(devices, cameras);
        BrelvantaFrameGrabber g;
        g.initCamera(indexOf(chosen));
        QVERIFY(g.isCapillaroscopeOpen());
        // Opening writes settings to the camera, so a non-empty log marks the one that was opened.
        // Checking them all also proves that no other camera was written to along the way.
        for (const QString &name : SimulatedSdkCameras::names())
            QCOMPARE(name + (SimulatedSdkCameras::find(name)->writeLog().isEmpty() ? " untouched" : " opened"),
                     name + (name == opened ? " opened" : " untouched"));
    }

    void listenerStaysRegisteredWhileItsCallbackRuns()
    {
        SimulatedCaptureScope scope("", "Brelvanta QV");
        SdkLibrary::initLibrary();
        // Declared outside the block so that it outlives the grabber that calls it. The block
        // itself makes the grabber and sink go away before exitLibrary.
        BlockingListener listener;
        {
            auto grabber = SdkLibrary::createGrabber();
            auto sink = SdkFrameHandlerSink::create(SdkFrameType::RGB24, 5);
            QVERIFY(grabber->openDev("Brelvanta QV"));
            QVERIFY(grabber->setVideoFormat("RGB24 (64x48)"));
            grabber->setFPS(200);
            grabber->setSinkType(sink);
            grabber->addListener(&listener, SdkGrabberListener::FrameReady);
            QVERIFY(grabber->startLive(false));
            QVERIFY(listener.entered.tryAcquire(1, 5000));
            // Called while the callback is still blocked. It must return without waiting for the
            // callback, since only this thread can release it, two lines further on.
            grabber->removeListener(&listener, SdkGrabberListener::AllEvents);
            QVERIFY(grabber->isListenerRegistered(&listener));
            listener.release.release();
            // Polled, because the registration ends only once the callback has returned on its own
            // thread.
            QTRY_VERIFY(!grabber->isListenerRegistered(&listener));
            grabber->closeDev();
        }
        SdkLibrary::exitLibrary();
    }

    void lockedSinkBufferIsNotOverwritten()
    {
        SimulatedCaptureScope scope("", "Brelvanta QV");
        SdkLibrary::initLibrary();
        {
            auto grabber = SdkLibrary::createGrabber();
            auto sink = SdkFrameHandlerSink::create(SdkFrameType::RGB24, 5);
            QVERIFY(grabber->openDev("Brelvanta QV"));
            QVERIFY(grabber->setVideoFormat("RGB24 (64x48)"));
            grabber->setFPS(200);
            grabber->setSinkType(sink);
            QVERIFY(grabber->startLive(false));
            QTRY_VERIFY(sink->getLastAcqMemBuffer());
            const auto held = sink->getLastAcqMemBuffer();
            // The number and the bytes are read only after locking; before that, a new frame could
            // still replace them. Holding the shared pointer keeps the buffer alive, but the lock
            // is what keeps its content.
            held->lock();
            const unsigned long number = held->frameNumber();
            const std::vector<std::uint8_t> content(held->getPtr(), held->getPtr() + held->getBufferSize());
            // Waits until more than ten newer frames have gone through the sink, so that it has
            // had to pass over the locked buffer repeatedly.
            QTRY_VERIFY(sink->getLastAcqMemBuffer()->frameNumber() > number + 10);
            QCOMPARE(held->frameNumber(), number);
            QVERIFY(std::equal(content.begin(), content.end(), held->getPtr()));
            held->unlock();
            grabber->closeDev();
        }
        SdkLibrary::exitLibrary();
    }
};

// Runs the cases under a core application, so no display is needed. The moc include has to follow
// the class, because a Q_OBJECT class defined in a source file needs its generated code in the
// same unit.
QTEST_GUILESS_MAIN(TestCapillaroscope)
#include "tst_capillaroscope.moc"
