/*
 * Checks how the main window turns stored settings into its own state, and what it writes back. A
 * test seeds keys through SettingsFile where it needs them, builds a MainWindowCameraControls,
 * calls readSettings() and compares the window's members with the expected values. Tests of saving
 * then call saveProgState() and read the store again, either directly or through a second window.
 * The settings store is the only link between those steps, so the order of seeding, reading,
 * saving and reading again matters. The two helpers reduce the magnification lists and a settings
 * group to plain values that can be compared in one go.
 */
#include "FakePrompt.h"
#include "TestEnvironment.h"

#include "platform/SettingsFile.h"
#include "platform/StandardFolders.h"
#include "scene/MeasurementTableView.h"
#include "window/MainWindowCameraControls.h"

#include <QActionGroup>
#include <QDir>
#include <QFont>
#include <QTest>
#include <memory>

namespace {

using Entries = QList<QVariantList>; // name, calibration, unit

// Collects what the window holds for each magnification after the seven predefined ones, in menu
// order. The fallbacks -1.0 and "missing" match no expected row, so a calibration or unit list
// that is too short shows up as a difference.
Entries userEntries(const BrelvantaMainWindow &w)
{
    Entries entries;
    const QList<QAction *> actions = w.magnificationGroup->actions();
    for (int i = 7; i < actions.size(); ++i) {
        // While the predefined calibrations are pending, the two lists hold user values only, so
        // action 7 belongs to list entry 0. Once the seven predefined values are in front, action
        // 7 belongs to list entry 7.
        const int list = w.defaultCalibrationPending ? i - 7 : i;
        entries << QVariantList{actions.at(i)->text(), w.calibrationValues->value(list, -1.0),
                                w.calibrationUnits->value(list, QStringLiteral("missing"))};
    }
    return entries;
}

// The names directly inside one settings group, sorted as text. Text order equals number order
// only for single digits ("10" sorts before "2"), so comparisons with a counted list hold for up
// to ten entries.
QStringList keysOf(const QString &group)
{
    SettingsFile s;
    s.beginGroup(group);
    QStringList keys = s.childKeys();
    keys.sort();
    return keys;
}

} // namespace

// Qt Test runs the private slots one by one, and a slot ending in _data supplies the rows for the
// slot of the same name. Each test declares its own TestEnvironment ahead of any settings or
// window, so it is in place before the first access and destroyed last.
class TestProgramState : public QObject
{
    Q_OBJECT

private slots:
    // With nothing stored, reading must both fill the window and write some of the defaults to the
    // store. The two halves are checked apart, because certain defaults stay in the window only.
    void firstStartWritesDefaults()
    {
        TestEnvironment env;
        MainWindowCameraControls w;
        w.readSettings();

        SettingsFile s;
        QCOMPARE(s.value("Font&Color/Item Thickness").toDouble(), 1.5);
        QCOMPARE(s.value("Unit Type").toInt(), 0);
        QCOMPARE(s.value("Hide Warning Message").toBool(), false);
        QCOMPARE(s.value("Hide Text File").toBool(), true);
        QCOMPARE(s.value("Font&Color/Color of Overlay Patterns").value<QColor>(), QColor(0, 178, 255));
        const QString database = StandardFolders::documents() + "/BrelvantaDatabase/";
        for (const char *key : {"databaseDir", "Capillaroscopy/databaseDir", "Database/dir"})
            QCOMPARE(s.value(key).toString(), database);
        // The default database folder must exist on disk by now, not just be named in the
        // settings.
        QVERIFY(QDir(database).exists());
        // Not written as defaults.
        for (const char *key : {"Font&Color/Font Type", "Font&Color/Font Color", "Font&Color/Item Color",
                                "Brelvanta/Current Mag"})
            QVERIFY2(!s.contains(key), key);

        // Font, label colour and item colour have defaults here although their keys were just
        // shown to be absent from the store.
        QCOMPARE(w.sceneData.labelFont.family(), QStringLiteral("Verdana"));
        QCOMPARE(w.sceneData.labelFont.pointSize(), 12);
        QCOMPARE(w.sceneData.labelBrush.color(), QColor(23, 23, 23));
        QCOMPARE(w.sceneData.itemColor, QColor(255, 0, 0));
        QCOMPARE(w.sceneData.penWidth, 1.5);
        QCOMPARE(w.tableColumnWidths, (QList<int>{90, 100, 60, 40}));
        QCOMPARE(w.currentFolder, StandardFolders::pictures());
        QCOMPARE(w.databaseFolder, database);
        QCOMPARE(w.imagePrefix, QStringLiteral("Name_"));
        QCOMPARE(w.sceneData.unit, QStringLiteral("pixels"));
        // One pixel per pixel is the uncalibrated state: factor 1.0, unit "pixels" and the
        // calibrated flag off go together.
        QCOMPARE(w.sceneData.calibration, 1.0);
        QVERIFY(!w.sceneData.calibrated);
        // The seven predefined actions exist from the start, but their calibrations do not: both
        // lists stay empty until a frame width is known.
        QCOMPARE(w.magnificationGroup->actions().size(), 7);
        QCOMPARE(w.magnificationGroup->actions().at(1)->text(), QStringLiteral("Predefined 300x"));
        QVERIFY(w.calibrationValues->isEmpty() && w.calibrationUnits->isEmpty());
    }

    void storedValuesAreRead()
    {
        TestEnvironment env;
        {
            // The inner block destroys this writer before the window is built, so the values are
            // in place when readSettings() runs.
            SettingsFile s;
            s.setValue("Database/dir", "/data/db/");
            // Stored without the underscore on purpose: reading adds it, so "Sample" becomes
            // "Sample_".
            s.setValue("BrelvantaSettings/image_prefix", "Sample");
            s.setValue("BrelvantaMainWindow/folder", "/pictures/today/");
            s.setValue("Unit Type", 1);
            s.setValue("Font&Color/Font Color", QColor(1, 2, 3)); // as the font dialog stores it
            s.setValue("Font&Color/Item Thickness", 3.0);
        }
        MainWindowCameraControls w;
        w.readSettings();
        QCOMPARE(w.databaseFolder, QStringLiteral("/data/db/"));
        QCOMPARE(w.imagePrefix, QStringLiteral("Sample_"));
        QCOMPARE(w.currentFolder, QStringLiteral("/pictures/today/"));
        QCOMPARE(w.sceneData.unitType, 1);
        QCOMPARE(w.sceneData.labelBrush.color(), QColor(1, 2, 3));
        QCOMPARE(w.sceneData.penWidth, 3.0);
        SettingsFile s;
        // The other two database keys only get the default.
        QCOMPARE(s.value("databaseDir").toString(), StandardFolders::documents() + "/BrelvantaDatabase/");
    }

    // Three ways a colour entry can be unusable: text that names no colour, a value of another
    // type, and a QColor that is itself invalid.
    void damagedColoursFallBackToTheirDefaults_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("not a colour name") << QVariant(QStringLiteral("not a colour"));
        QTest::newRow("a number") << QVariant(12);
        QTest::newRow("an invalid colour") << QVariant(QColor());
    }

    void damagedColoursFallBackToTheirDefaults()
    {
        QFETCH(QVariant, stored);
        TestEnvironment env;
        {
            SettingsFile s;
            // The same damaged value goes under all three colour keys, so one row covers each of
            // them and shows that every key falls back to its own default.
            for (const char *key : {"Font&Color/Font Color", "Font&Color/Item Color",
                                    "Font&Color/Color of Overlay Patterns"})
                s.setValue(key, stored);
        }
        MainWindowCameraControls w;
        w.readSettings();
        QCOMPARE(w.sceneData.labelBrush.color(), QColor(23, 23, 23));
        QCOMPARE(w.sceneData.itemColor, QColor(255, 0, 0));
        QCOMPARE(w.sceneData.overlayColor, QColor(0, 178, 255));
    }

    // Values that would draw invisible lines or empty labels count as
    // missing: the default is used (and stored in their place).
    void unusableDrawingSettingsFallBackToTheirDefaults_data()
    {
        // Each row damages a single key. The other two settings are absent and must come out as
        // their defaults as well.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        const QString thickness = QStringLiteral("Font&Color/Item Thickness");
        const QString unit = QStringLiteral("Unit Type");
        const QString font = QStringLiteral("Font&Color/Font Type");
        QTest::newRow("thickness 1e308") << thickness << QVariant(1e308);
        // NaN compares false with everything, so a test for "too small or too large" alone would
        // let it through; infinity passes any test that has only a lower bound.
        QTest::newRow("thickness NaN") << thickness << QVariant(QStringLiteral("nan"));
        QTest::newRow("thickness infinite") << thickness << QVariant(QStringLiteral("inf"));
        QTest::newRow("thickness -3") << thickness << QVariant(-3.0);
        QTest::newRow("thickness 0") << thickness << QVariant(0.0);
        // Text that is no number converts to 0, which as a pen width is no more usable than the
        // stored 0 of the row before.
        QTest::newRow("thickness text") << thickness << QVariant(QStringLiteral("thick"));
        QTest::newRow("unit type 2147483647") << unit << QVariant(2147483647);
        QTest::newRow("unit type -1") << unit << QVariant(-1);
        QTest::newRow("unit type text") << unit << QVariant(QStringLiteral("mm"));
        QFont huge(QStringLiteral("Verdana"));
        huge.setPointSizeF(100000);
        QTest::newRow("font size 100000") << font << QVariant(huge);
        QTest::newRow("font not a font") << font << QVariant(QStringLiteral("garbage"));
    }

    void unusableDrawingSettingsFallBackToTheirDefaults()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        TestEnvironment env;
        // The temporary SettingsFile lives for this statement only, so it is gone before the
        // window reads.
        SettingsFile().setValue(key, stored);
        MainWindowCameraControls w;
        w.readSettings();
        // All three settings are checked for every row, so a damaged key may not disturb its
        // neighbours either.
        QCOMPARE(w.sceneData.penWidth, 1.5);
        QCOMPARE(w.sceneData.unitType, 0);
        QCOMPARE(w.sceneData.labelFont.pointSizeF(), 12.0);
        // Read back as an independent reader would: the default replaced it.
        SettingsFile s;
        // The key decides the type to read back, since the rows share one test body: a double, an
        // int or a font.
        if (key.endsWith(QLatin1String("Thickness")))
            QCOMPARE(s.value(key).toDouble(), 1.5);
        else if (key == QLatin1String("Unit Type"))
            QCOMPARE(s.value(key).toInt(), 0);
        else
            QCOMPARE(s.value(key).value<QFont>().pointSizeF(), 12.0);
    }

    // The counterpart of the fallback rows: thin and thick, small and large, and both unit types
    // must come through unchanged, so the range checks may not be tightened past these values.
    void usableDrawingSettingsAreKept_data()
    {
        QTest::addColumn<double>("thickness");
        QTest::addColumn<int>("unitType");
        QTest::addColumn<double>("points");
        QTest::newRow("thin, metric, small") << 1.0 << 0 << 6.0;
        QTest::newRow("thick, imperial, large") << 99.0 << 1 << 72.0;
    }

    void usableDrawingSettingsAreKept()
    {
        QFETCH(double, thickness);
        QFETCH(int, unitType);
        QFETCH(double, points);
        TestEnvironment env;
        {
            SettingsFile s;
            s.setValue("Font&Color/Item Thickness", thickness);
            s.setValue("Unit Type", unitType);
            // The size goes in as a fractional point size and is compared through pointSizeF(), so
            // no rounding to whole points can hide a change.
            QFont font(QStringLiteral("Verdana"));
            font.setPointSizeF(points);
            s.setValue("Font&Color/Font Type", font);
        }
        MainWindowCameraControls w;
        w.readSettings();
        QCOMPARE(w.sceneData.penWidth, thickness);
        QCOMPARE(w.sceneData.unitType, unitType);
        QCOMPARE(w.sceneData.labelFont.pointSizeF(), points);
    }

    // The number after the slash ties a name, a calibration and a unit together. "expected" lists
    // the resulting entries in menu order, each as name, calibration and unit.
    void userMagnifications_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<Entries>("expected");
        QTest::newRow("three entries")
            << QVariantMap{{"MagNames/0", "10x"},       {"MagNames/1", "20x"},    {"MagNames/2", "Q74"},
                           {"Calibrations/0", 0.01},    {"Calibrations/1", 0.005}, {"Calibrations/2", 0.0025},
                           {"Units/0", "mm"},           {"Units/1", "mm"},         {"Units/2", QString::fromUtf8("µm")}}
            << Entries{{"10x", 0.01, "mm"}, {"20x", 0.005, "mm"}, {"Q74", 0.0025, QString::fromUtf8("µm")}};
        // An incomplete entry keeps its place, uncalibrated or without a
        // name; the entries after it keep their own calibration and unit.
        QTest::newRow("gapped calibrations")
            << QVariantMap{{"MagNames/0", "A"},    {"MagNames/1", "B"},    {"MagNames/2", "C"},
                           {"Calibrations/0", 0.1}, {"Calibrations/2", 0.3}, {"Units/0", "mm"},
                           {"Units/1", "inch"},    {"Units/2", "mil"}}
            << Entries{{"A", 0.1, "mm"}, {"B", 1.0, "pixels"}, {"C", 0.3, "mil"}};
        // A calibration without a unit says nothing about length, so A drops its 0.1 and becomes
        // 1.0 pixels, while B keeps 0.2 mm.
        QTest::newRow("missing unit") << QVariantMap{{"MagNames/0", "A"}, {"MagNames/1", "B"}, {"Calibrations/0", 0.1},
                                                     {"Calibrations/1", 0.2}, {"Units/1", "mm"}}
                                      << Entries{{"A", 1.0, "pixels"}, {"B", 0.2, "mm"}};
        // A missing name does not cost the entry its calibration: entry 0 stays as an empty name
        // with 0.1 mm.
        QTest::newRow("missing name") << QVariantMap{{"MagNames/1", "B"}, {"Calibrations/0", 0.1},
                                                     {"Calibrations/1", 0.2}, {"Units/0", "mm"}, {"Units/1", "mm"}}
                                      << Entries{{"", 0.1, "mm"}, {"B", 0.2, "mm"}};
        // Only number 1 is stored. Entry 0 is filled in as an empty name with 1.0 pixels, so B
        // remains second instead of moving up.
        QTest::newRow("a whole entry missing") << QVariantMap{{"MagNames/1", "B"}, {"Calibrations/1", 0.2},
                                                              {"Units/1", "mm"}}
                                               << Entries{{"", 1.0, "pixels"}, {"B", 0.2, "mm"}};
        // Zero, text and a negative factor cannot scale a length. The unit "mm" is dropped along
        // with the factor, so no entry is left with 1.0 mm by accident.
        QTest::newRow("unusable calibrations mean uncalibrated")
            << QVariantMap{{"MagNames/0", "zero"}, {"MagNames/1", "text"}, {"MagNames/2", "negative"},
                           {"Calibrations/0", 0.0}, {"Calibrations/1", "abc"}, {"Calibrations/2", -0.5},
                           {"Units/0", "mm"},       {"Units/1", "mm"},       {"Units/2", "mm"}}
            << Entries{{"zero", 1.0, "pixels"}, {"text", 1.0, "pixels"}, {"negative", 1.0, "pixels"}};
        // 1e300 and 1e-320 are both valid positive doubles, so a check for "greater than zero" is
        // not enough. A unit outside the known ones is refused too, and so is "pixels" with a
        // factor of 0.5, as pixels go with 1.0 only.
        QTest::newRow("absurd calibrations and units mean uncalibrated")
            << QVariantMap{{"MagNames/0", "huge"},    {"MagNames/1", "tiny"},    {"MagNames/2", "furlong"},
                           {"MagNames/3", "half"},    {"Calibrations/0", 1e300}, {"Calibrations/1", 1e-320},
                           {"Calibrations/2", 0.5},   {"Calibrations/3", 0.5},   {"Units/0", "mm"},
                           {"Units/1", "mm"},         {"Units/2", "furlong"},    {"Units/3", "pixels"}}
            << Entries{{"huge", 1.0, "pixels"}, {"tiny", 1.0, "pixels"}, {"furlong", 1.0, "pixels"},
                       {"half", 1.0, "pixels"}};
        // Only plainly written numbers count as entries. "x" is no number, and "00" would convert
        // to 0 but is not how entry 0 is written, so the result is an empty list.
        QTest::newRow("stray keys") << QVariantMap{{"MagNames/x", "odd"}, {"Calibrations/x", 1.0}, {"Units/x", "mm"},
                                                   {"MagNames/00", "odd"}}
                                    << Entries{};
    }

    // Reads the stored entries, checks the window's lists against them, saves, and then checks
    // both the bare keys and what a second window makes of them.
    void userMagnifications()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(Entries, expected);
        TestEnvironment env;
        {
            SettingsFile s;
            for (auto it = stored.cbegin(); it != stored.cend(); ++it)
                s.setValue(it.key(), it.value());
        }
        // Takes the notice about refused calibrations in place of a real dialog and records it in
        // messages.
        FakePrompt prompt;
        MainWindowCameraControls w;
        w.readSettings();
        QCOMPARE(userEntries(w), expected);
        // Refused calibrations are said together, once.
        QVERIFY(prompt.messages.size() <= 1);
        // The lists must hold user entries only at this point. Seven more would mean that the
        // predefined values had already been put in front.
        QCOMPARE(w.calibrationValues->size(), expected.size());
        QCOMPARE(w.calibrationUnits->size(), expected.size());
        // An action's data must equal its position in the group, predefined ones included, so the
        // first user entry carries 7.
        const QList<QAction *> actions = w.magnificationGroup->actions();
        for (int i = 0; i < actions.size(); ++i)
            QCOMPARE(actions.at(i)->data().toInt(), i);

        // Saving writes the same entries back under 0, 1, ... only.
        w.saveProgState();
        // Saving fills gaps and removes strays. The gapped row ends with calibrations 0, 1 and 2
        // although 1 was never stored, and the row of stray keys ends with three empty groups.
        QStringList keys;
        for (int i = 0; i < expected.size(); ++i)
            keys << QString::number(i);
        QCOMPARE(keysOf("MagNames"), keys);
        QCOMPARE(keysOf("Calibrations"), keys);
        QCOMPARE(keysOf("Units"), keys);
        // A second window must read the filled-in values (1.0, "pixels", an empty name) back as
        // the same entries, so saving and reading again changes nothing.
        MainWindowCameraControls again;
        again.readSettings();
        QCOMPARE(userEntries(again), expected);
    }

    // Saving must write the user's entry under number 0 even when it has moved to position 7 of
    // the calibration lists.
    void savedAfterPredefinedEntriesArePutInFront()
    {
        TestEnvironment env;
        {
            SettingsFile s;
            s.setValue("MagNames/0", "A");
            s.setValue("Calibrations/0", 0.25);
            s.setValue("Units/0", "mm");
        }
        MainWindowCameraControls w;
        w.readSettings();
        // What the predefined calibrations do when the first frame width is known.
        for (int i = 6; i >= 0; --i) {
            // Counting down while prepending leaves the values in rising order: 1.0 pixels at 0,
            // then 0.001 to 0.006 mm, and the user's 0.25 mm at 7.
            w.calibrationValues->prepend(i == 0 ? 1.0 : 0.001 * i);
            w.calibrationUnits->prepend(i == 0 ? "pixels" : "mm");
        }
        // The flag has to change together with the lists. While it is set, list entry 0 counts as
        // the user's, and that is now the predefined 1.0.
        w.defaultCalibrationPending = false;
        w.magnificationGroup->actions().at(3)->setVisible(false);
        w.saveProgState();

        SettingsFile s;
        // One key, not eight: the predefined values in front are left out of the store and the
        // user's entry is numbered from 0.
        QCOMPARE(keysOf("Calibrations"), QStringList{"0"});
        QCOMPARE(s.value("Calibrations/0").toDouble(), 0.25);
        QCOMPARE(s.value("Units/0").toString(), QStringLiteral("mm"));
        QCOMPARE(s.value("MagNames/0").toString(), QStringLiteral("A"));
        // Visibility is stored for the seven predefined entries only, though the group has eight
        // actions. A hidden entry is written as -1 and a shown one as 1.
        QCOMPARE(keysOf("MagVisibility"), (QStringList{"0", "1", "2", "3", "4", "5", "6"}));
        QCOMPARE(s.value("MagVisibility/3").toInt(), -1);
        QCOMPARE(s.value("MagVisibility/0").toInt(), 1);
    }

    // "index" is the magnification the window should end up with, and "storedAfter" is what should
    // remain under the current magnification key. An invalid QVariant in any column means that the
    // key is absent.
    void currentMagnification_data()
    {
        QTest::addColumn<QVariant>("currentMag");
        QTest::addColumn<QVariant>("legacyUnit");
        QTest::addColumn<int>("index");
        QTest::addColumn<QVariant>("storedAfter");
        QTest::addColumn<bool>("calibrated");
        // Two user entries: the table has 9 entries.
        QTest::newRow("valid, no legacy key") << QVariant(8) << QVariant() << 0 << QVariant(8) << false;
        QTest::newRow("negative") << QVariant(-3) << QVariant() << 0 << QVariant(0) << false;
        // Valid positions run from 0 to 8, so 9 is the first one past the end and the stored value
        // is reset to 0.
        QTest::newRow("too large") << QVariant(9) << QVariant() << 0 << QVariant(0) << false;
        QTest::newRow("not a number") << QVariant("x") << QVariant() << 0 << QVariant(0) << false;
        // The legacy key alone sets the index and the calibrated flag: the window takes 8, while
        // the stored current magnification of 2 is left as it is.
        QTest::newRow("legacy key") << QVariant(2) << QVariant(8) << 8 << QVariant(2) << true;
        // An index out of range becomes 0, yet the flag is still set, because it follows the
        // presence of the legacy key and not its value.
        QTest::newRow("legacy key too large") << QVariant(2) << QVariant(50) << 0 << QVariant(2) << true;
        // With no current magnification stored, reading must not create that key.
        QTest::newRow("legacy key negative") << QVariant() << QVariant(-1) << 0 << QVariant() << true;
    }

    void currentMagnification()
    {
        QFETCH(QVariant, currentMag);
        QFETCH(QVariant, legacyUnit);
        QFETCH(int, index);
        QFETCH(QVariant, storedAfter);
        QFETCH(bool, calibrated);
        TestEnvironment env;
        {
            SettingsFile s;
            for (int i = 0; i < 2; ++i) {
                s.setValue(QStringLiteral("MagNames/%1").arg(i), QStringLiteral("M%1").arg(i));
                s.setValue(QStringLiteral("Calibrations/%1").arg(i), 0.1);
                s.setValue(QStringLiteral("Units/%1").arg(i), "mm");
            }
            // Writing an invalid QVariant would still create the key, so absent values are skipped
            // instead.
            if (currentMag.isValid())
                s.setValue("Brelvanta/Current Mag", currentMag);
            if (legacyUnit.isValid())
                s.setValue("BrelvantaMainWindow/unit", legacyUnit);
        }
        MainWindowCameraControls w;
        w.readSettings();
        QCOMPARE(w.sceneData.magnificationIndex, index);
        QCOMPARE(w.sceneData.calibrated, calibrated);
        // Whatever was stored, the index must point at an existing action.
        QVERIFY(w.sceneData.magnificationIndex < w.magnificationGroup->actions().size());
        SettingsFile s;
        // Presence is compared first, because an absent key would also convert to 0 and look like
        // one that was reset.
        QCOMPARE(s.value("Brelvanta/Current Mag").isValid(), storedAfter.isValid());
        if (storedAfter.isValid())
            QCOMPARE(s.value("Brelvanta/Current Mag").toInt(), storedAfter.toInt());
    }

    // The first window gets values that differ from the defaults and saves them; the store is then
    // checked directly, and a second window shows which of them are read back.
    void windowStateRoundTrip()
    {
        TestEnvironment env;
        {
            MainWindowCameraControls w;
            w.readSettings();
            w.sceneData.labelFont = QFont("Liberation Sans", 17);
            w.sceneData.labelBrush = QBrush(QColor(10, 20, 30));
            w.sceneData.itemColor = QColor(0, 255, 0);
            w.sceneData.labelBackground = false;
            w.sceneData.magnificationIndex = 4;
            w.magFactorText = "2.5x";
            w.currentFolder = env.home() + "/Pictures/";
            // The column widths are saved from the table, so one is created here. The four widths
            // differ, so that two columns stored under each other's keys would be noticed.
            w.measurementTable = new MeasurementTableView(&w);
            const QList<int> widths{111, 122, 133, 144};
            for (int c = 0; c < 4; ++c)
                w.measurementTable->setColumnWidth(c, widths.at(c));
            w.saveProgState();
        }
        SettingsFile s;
        QCOMPARE(s.value("Brelvanta/Current Mag").toInt(), 4);
        QCOMPARE(s.value("MagFactor").toString(), QStringLiteral("2.5x"));
        QCOMPARE(s.value("BrelvantaMainWindow/folder").toString(), env.home() + "/Pictures/");
        QCOMPARE(s.value("BrelvantaMainWindow/root").toString(), QString());
        // Geometry and window state are opaque byte arrays, so the test asks only that something
        // was stored.
        QVERIFY(!s.value("BrelvantaMainWindow/geometry").toByteArray().isEmpty());
        QVERIFY(!s.value("BrelvantaMainWindow/windowState").toByteArray().isEmpty());
        QCOMPARE(s.value("BrelvantaMainWindow/columnTool").toInt(), 111);
        QCOMPARE(s.value("BrelvantaMainWindow/columnQuant").toInt(), 122);
        QCOMPARE(s.value("BrelvantaMainWindow/columnValue").toInt(), 133);
        QCOMPARE(s.value("BrelvantaMainWindow/columnUnit").toInt(), 144);
        QCOMPARE(s.value("Font&Color/Background Visibility").toBool(), false);

        MainWindowCameraControls w;
        w.readSettings();
        QCOMPARE(w.sceneData.labelFont.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(w.sceneData.labelFont.pointSize(), 17);
        QCOMPARE(w.sceneData.labelBrush.color(), QColor(10, 20, 30));
        QCOMPARE(w.sceneData.itemColor, QColor(0, 255, 0));
        QCOMPARE(w.currentFolder, env.home() + "/Pictures/");
        QCOMPARE(w.sceneData.calibrated, false); // no legacy key: uncalibrated until the start-up applies it
        // The stored widths are not read back.
        QCOMPARE(w.tableColumnWidths, (QList<int>{90, 100, 60, 40}));
    }

    // A device opened in this run replaces the stored name; an empty name means none was opened,
    // and the earlier one must survive the save.
    void deviceKeys_data()
    {
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QString>("stored");
        QTest::newRow("device of this run") << "USB Capture HDMI 4K+"
                                            << "USB Capture HDMI 4K+";
        QTest::newRow("no device opened") << QString() << "Earlier Cam";
    }

    void deviceKeys()
    {
        QFETCH(QString, deviceName);
        QFETCH(QString, stored);
        TestEnvironment env;
        {
            SettingsFile s;
            s.setValue("Device/Device Name", "Earlier Cam");
            // Seeded so that the save has an earlier frame size to preserve. In the first row the
            // new device name ends up beside this old size.
            s.setValue("Device/Frame_Width", 2592);
            s.setValue("Device/Frame_Height", 1944);
        }
        MainWindowCameraControls w;
        w.readSettings();
        // Set directly, so the name is known without a camera being opened or a frame arriving.
        w.captureDeviceName = deviceName;
        w.saveProgState();
        SettingsFile s;
        QCOMPARE(s.value("Device/Device Name").toString(), stored);
        // No frame from a camera in this run: the stored size stays.
        QCOMPARE(s.value("Device/Frame_Width").toInt(), 2592);
        QCOMPARE(s.value("Device/Frame_Height").toInt(), 1944);
    }
};

// Supplies main() with the application object that the windows and fonts need. The .moc include
// that follows is required because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(TestProgramState)
#include "tst_programstate.moc"
