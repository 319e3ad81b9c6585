/*
 * Checks how CameraPresets stores a camera's presets, the switches for its preset buttons and its
 * optics, using one SettingsFile per camera model. Tests write through one route and read through
 * the other: they save with CameraPresets and inspect the raw keys, or plant raw keys and load
 * them. Each test that touches settings first builds a local TestEnvironment and counts on finding
 * nothing stored for the model. Presets are numbered from 1 to CameraPresets::Count, and load()
 * gives an empty result for one that was never saved.
 */
#include "TestEnvironment.h"

#include "camerahead/CameraPresets.h"
#include "platform/SettingsFile.h"

#include <QTest>

// Lets QVariant hold a CameraPreset, which addColumn() and QFETCH need for the "stored" column. It
// has to stand outside any namespace and ahead of the first use.
Q_DECLARE_METATYPE(CameraPreset)

namespace {

// Arguments are positional and mostly plain ints, so a swapped pair still compiles. The last four
// run exposure, gain, shutter, iris. The first belongs to auto exposure and the other three to
// manual exposure.
CameraPreset preset(int zoom, int focus, bool af, int wb, bool ae, int exposure, int gain, int shutter, int iris)
{
    CameraPreset p;
    p.zoom = zoom;
    p.focus = focus;
    p.autoFocus = af;
    p.whiteBalance = wb;
    p.autoExposure = ae;
    p.exposure = exposure;
    p.gain = gain;
    p.shutter = shutter;
    p.iris = iris;
    return p;
}

// Compares field by field. A field added to CameraPreset has to be added here and in preset(), or
// the tests will not notice when it is lost.
bool same(const CameraPreset &a, const CameraPreset &b)
{
    return a.zoom == b.zoom && a.focus == b.focus && a.autoFocus == b.autoFocus && a.whiteBalance == b.whiteBalance
        && a.autoExposure == b.autoExposure && a.exposure == b.exposure && a.gain == b.gain && a.shutter == b.shutter
        && a.iris == b.iris;
}

} // namespace

class TestCameraPresets : public QObject
{
    Q_OBJECT

private slots:
    void roundTripPerModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("n");
        QTest::addColumn<CameraPreset>("stored");

        // Values that do not belong to the row's exposure mode are 0, because load() returns 0 for
        // them. Any other number there would make the round trip fail in same().
        QTest::newRow("V74 preset 3, manual exposure")
            << "V74" << 3 << preset(150, 1200, false, CameraPreset::Cold, false, 0, 4, 12, 7);
        QTest::newRow("Q74 preset 1, auto exposure")
            << "Q74" << 1 << preset(10, 0, true, CameraPreset::Warm, true, 9, 0, 0, 0);
        QTest::newRow("J18 preset 5, one-push white balance")
            << "J18" << 5 << preset(21, 400, false, CameraPreset::OnePush, false, 0, 2, 5, 16);
    }

    void roundTripPerModel()
    {
        QFETCH(QString, model);
        QFETCH(int, n);
        QFETCH(CameraPreset, stored);
        TestEnvironment env;

        // Saving and loading go through separate temporary objects, so the values have to come
        // from the settings and not from something the object remembers.
        QVERIFY(CameraPresets(model).save(n, stored));
        const auto back = CameraPresets(model).load(n);
        QVERIFY(back);
        QVERIFY(same(*back, stored));

        // One file per model, the preset in its own subgroup of "Presets".
        SettingsFile file(model);
        // For n = 3 the key is "Presets/Preset3/Zoom".
        QCOMPARE(file.value(QStringLiteral("Presets/Preset%1/Zoom").arg(n)).toInt(), stored.zoom);
        QCOMPARE(file.value(QStringLiteral("Presets/Preset%1/AB").arg(n)).toBool(), stored.autoExposure);
        // Saving writes only the keys of the mode in use: "Exp." for auto exposure, "Gain" for
        // manual. The dot is part of the key's name.
        QCOMPARE(file.contains(QStringLiteral("Presets/Preset%1/Exp.").arg(n)), stored.autoExposure);
        QCOMPARE(file.contains(QStringLiteral("Presets/Preset%1/Gain").arg(n)), !stored.autoExposure);
        // Saving one preset must not make any of its neighbours look saved.
        for (int other = 1; other <= CameraPresets::Count; ++other) {
            if (other != n)
                QVERIFY(!CameraPresets(model).load(other));
        }
        // Picks a model that differs from the row's own: Q54 for V74, and V74 for the others.
        const QString otherModel = model == QLatin1String("V74") ? QStringLiteral("Q54") : QStringLiteral("V74");
        QVERIFY(!CameraPresets(otherModel).load(n));
    }

    void recallReadsOnlyTheKeysOfItsExposureMode()
    {
        TestEnvironment env;
        const CameraPresets presets(QStringLiteral("V74"));
        presets.save(2, preset(100, 50, true, CameraPreset::Warm, true, 11, 0, 0, 0));
        // Same preset, now with manual exposure. The "Exp." value 11 from the first save stays in
        // the file, yet the loaded preset has exposure 0, since the stored mode decides which keys
        // are read.
        presets.save(2, preset(120, 60, false, CameraPreset::Warm, false, 0, 3, 8, 5));

        SettingsFile file(QStringLiteral("V74"));
        QCOMPARE(file.value(QStringLiteral("Presets/Preset2/Exp.")).toInt(), 11);
        auto back = presets.load(2);
        QVERIFY(back);
        QVERIFY(same(*back, preset(120, 60, false, CameraPreset::Warm, false, 0, 3, 8, 5)));

        // The same in the other direction: gain 3 is left behind by the manual save, and the
        // loaded gain is 0.
        presets.save(2, preset(120, 60, false, CameraPreset::Warm, true, 13, 0, 0, 0));
        QCOMPARE(file.value(QStringLiteral("Presets/Preset2/Gain")).toInt(), 3);
        back = presets.load(2);
        QVERIFY(same(*back, preset(120, 60, false, CameraPreset::Warm, true, 13, 0, 0, 0)));
    }

    void keysMissingInsideASavedPresetReadAsZero()
    {
        TestEnvironment env;
        // One key in the group is enough for the preset to count as saved. Here only "AF" exists,
        // so load() returns a preset with auto focus on and 0 or false in the other fields, not
        // the defaults for an unsaved one.
        SettingsFile(QStringLiteral("Q54")).setValue(QStringLiteral("Presets/Preset4/AF"), 1);
        const auto back = CameraPresets(QStringLiteral("Q54")).load(4);
        QVERIFY(back);
        QVERIFY(same(*back, preset(0, 0, true, 0, false, 0, 0, 0, 0)));
    }

    void neverSavedPresetRecallsTheDefaults_data()
    {
        QTest::addColumn<int>("zoomMaximum");
        QTest::addColumn<int>("shutterMaximum");
        QTest::addColumn<int>("irisMaximum");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("shutter");
        QTest::addColumn<int>("iris");
        // Defaults are half of each maximum in whole numbers: 301 gives 150, 21 gives 10 and 13
        // gives 6.
        QTest::newRow("odd maxima round down") << 301 << 21 << 13 << 150 << 10 << 6;
        QTest::newRow("even maxima") << 34 << 10 << 32 << 17 << 5 << 16;
    }

    void neverSavedPresetRecallsTheDefaults()
    {
        QFETCH(int, zoomMaximum);
        QFETCH(int, shutterMaximum);
        QFETCH(int, irisMaximum);
        TestEnvironment env;
        // load() does not fill in defaults itself. It comes back empty, and the caller asks
        // unsavedDefaults() with the slider limits of the head.
        QVERIFY(!CameraPresets(QStringLiteral("J18")).load(1));

        const CameraPreset d = CameraPresets::unsavedDefaults(zoomMaximum, shutterMaximum, irisMaximum);
        QTEST(d.zoom, "zoom");
        QTEST(d.shutter, "shutter");
        QTEST(d.iris, "iris");
        // The gain is a fixed 2 and does not depend on the maxima passed in.
        QCOMPARE(d.gain, 2);
        QVERIFY(d.autoFocus);
        QCOMPARE(d.whiteBalance, int(CameraPreset::Warm));
        QVERIFY(!d.autoExposure);
    }

    void buttonSwitches()
    {
        TestEnvironment env;
        const CameraPresets presets(QStringLiteral("Q74"));
        // Reading the switches on empty settings also writes them. The text is compared with "0"
        // below because a missing key would give an empty string, while toInt() would turn both
        // into 0.
        QCOMPARE(presets.buttonsShown(), QVector<bool>(CameraPresets::Count, false));
        {
            SettingsFile file(QStringLiteral("Q74"));
            for (int n = 1; n <= CameraPresets::Count; ++n)
                QCOMPARE(file.value(QStringLiteral("Preset%1check").arg(n)).toString(), QStringLiteral("0"));
        }
        QVERIFY(presets.noButtonShown());

        presets.setButtonShown(2, 1);
        QCOMPARE(SettingsFile(QStringLiteral("Q74")).value(QStringLiteral("Preset2check")).toInt(), 1);
        QVERIFY(presets.buttonShown(2));
        // Preset numbers start at 1 and the vector at 0, so preset 2 is the second entry, index 1.
        QCOMPARE(presets.buttonsShown(), (QVector<bool>{false, true, false, false, false}));
        QVERIFY(!presets.noButtonShown());

        presets.setButtonShown(2, 0);
        // Turning on the last preset alone shows that noButtonShown() looks as far as preset 5.
        presets.setButtonShown(5, 1);
        QVERIFY(!presets.noButtonShown());
        presets.setButtonShown(5, 0);
        QVERIFY(presets.noButtonShown());
    }

    void checkingTheSwitchesWritesMissingOnesAsOff()
    {
        TestEnvironment env;
        SettingsFile(QStringLiteral("V74")).setValue(QStringLiteral("Preset1check"), 0);
        QVERIFY(CameraPresets(QStringLiteral("V74")).noButtonShown());
        SettingsFile file(QStringLiteral("V74"));
        // Asks contains() and not the value, since a missing switch would also read as 0. Only
        // preset 1 was stored beforehand, so the other entries must come from noButtonShown().
        for (int n = 1; n <= CameraPresets::Count; ++n)
            QVERIFY(file.contains(QStringLiteral("Preset%1check").arg(n)));
    }

    void firstStartWritesTheOptics_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<double>("distance");
        QTest::newRow("V74") << "V74" << 228.0;
        QTest::newRow("J18") << "J18" << 240.0;
    }

    void firstStartWritesTheOptics()
    {
        QFETCH(QString, model);
        QFETCH(double, distance);
        TestEnvironment env;
        const CameraPresets presets(model);
        // The argument is the working distance to use when none is stored. On empty settings
        // loadOptics() also writes what it returns, as the raw keys below confirm.
        const CameraOptics optics = presets.loadOptics(distance);
        QCOMPARE(optics.lensIndex, 0);
        QCOMPARE(optics.workingDistance, distance);
        QCOMPARE(optics.screenSize, 24);
        SettingsFile file(model);
        QCOMPARE(file.value(QStringLiteral("ExtraLensValue")).toInt(), 0);
        QCOMPARE(file.value(QStringLiteral("WDValue")).toDouble(), distance);
        QCOMPARE(file.value(QStringLiteral("screenSize")).toInt(), 24);
    }

    void storedOpticsAreKeptInRange_data()
    {
        QTest::addColumn<double>("storedScreen");
        QTest::addColumn<double>("storedDistance");
        QTest::addColumn<int>("screen");
        QTest::addColumn<double>("distance");
        // Values outside the range are replaced by the default and not moved to the nearest limit:
        // a screen of 130 becomes 24, not 125. The limits themselves, 125 for the screen and 75
        // and 600 for the distance, are kept. A screen of 32.6 loses its fraction and becomes 32.
        QTest::newRow("in range") << 27.0 << 180.5 << 27 << 180.5;
        QTest::newRow("screen too small") << 3.0 << 180.0 << 24 << 180.0;
        QTest::newRow("screen too large") << 130.0 << 180.0 << 24 << 180.0;
        QTest::newRow("largest screen") << 125.0 << 180.0 << 125 << 180.0;
        QTest::newRow("screen with a fraction") << 32.6 << 180.0 << 32 << 180.0;
        QTest::newRow("distance too short") << 24.0 << 74.9 << 24 << 228.0;
        QTest::newRow("shortest distance") << 24.0 << 75.0 << 24 << 75.0;
        // Above what the form can show: taken as missing, not used raw.
        QTest::newRow("longest distance") << 24.0 << 600.0 << 24 << 600.0;
        QTest::newRow("distance too long") << 24.0 << 900.0 << 24 << 228.0;
        // NaN fails every ordered comparison. A check that only rejects values below 75 or above
        // 600 would let it through, so the value has to be shown to lie inside the range.
        QTest::newRow("distance not a number") << 24.0 << qQNaN() << 24 << 228.0;
    }

    void storedOpticsAreKeptInRange()
    {
        QFETCH(double, storedScreen);
        QFETCH(double, storedDistance);
        TestEnvironment env;
        const CameraPresets presets(QStringLiteral("V74"));
        // Index 2 differs from the default 0, so the rows also show that a rejected screen or
        // distance leaves the lens choice alone.
        presets.setLensIndex(2);
        presets.setScreenSize(storedScreen);
        presets.setWorkingDistance(storedDistance);
        const CameraOptics optics = presets.loadOptics(228.0);
        QCOMPARE(optics.lensIndex, 2);
        // QTEST compares with the named column of the current row, which is why "screen" and
        // "distance" are not fetched above.
        QTEST(optics.screenSize, "screen");
        QTEST(optics.workingDistance, "distance");
    }

    void missingDistanceTakesTheDefault()
    {
        TestEnvironment env;
        // Each missing key is filled on its own: the stored lens 1 survives, while distance and
        // screen take 240 and 24.
        SettingsFile(QStringLiteral("J18")).setValue(QStringLiteral("ExtraLensValue"), 1);
        const CameraOptics optics = CameraPresets(QStringLiteral("J18")).loadOptics(240.0);
        QCOMPARE(optics.lensIndex, 1);
        QCOMPARE(optics.workingDistance, 240.0);
        QCOMPARE(optics.screenSize, 24);
    }
};

// No widgets are used here, so a QCoreApplication is enough and the test needs no display.
QTEST_GUILESS_MAIN(TestCameraPresets)
#include "tst_camerapresets.moc"
