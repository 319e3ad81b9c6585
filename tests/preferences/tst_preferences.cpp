/*
 * Drives the real BrelvantaSettings dialog through its named child widgets and compares what it
 * shows, what it reports and what lands in the settings. A typical test makes a TestEnvironment,
 * writes the starting keys with store(), opens the dialog with openDialog(), edits fields through
 * child() and presses OK or Cancel, then reads the keys back with stored(). The order matters,
 * since the dialog reads the settings when it is built and again in update(), not when a key
 * changes. The last two tests leave the settings aside and measure the drawn widgets under
 * different fonts, styles and style sheets.
 */
#include "FakePrompt.h"
#include "ScreenLook.h"
#include "TestEnvironment.h"

#include "app/StartUp.h"
#include "platform/SettingsFile.h"
#include "preferences/BrelvantaSettings.h"
#include "widgets/BrelvantaStyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QAbstractItemView>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QStyleFactory>
#include <QTest>
#include <memory>

namespace {

// The settings of a program that has run before: everything stored, the six
// category names included.
const QVariantMap usedBefore{{"Language/Select Language", 0},
                             {"Unit Type", 0},
                             {"Icons Sorted", true},
                             {"Hide Warning Message", false},
                             {"Font&Color/Item Thickness", 2.0},
                             {"Font&Color/Color of Overlay Patterns", QColor(0, 178, 255)},
                             {"Brelvanta/Category/0", "Normal"},
                             {"Brelvanta/Category/1", "Tortuous"},
                             {"Brelvanta/Category/2", "Enlarged"},
                             {"Brelvanta/Category/3", "Giant"},
                             {"Brelvanta/Category/4", "Hemorrhage"},
                             {"Brelvanta/Category/5", "Avascular"},
                             {"BrelvantaSettings/image_prefix", "Sample"},
                             {"snapImageFormat", ".jpg"}};

// An invalid value removes the key.
void store(const QVariantMap &keys)
{
    // Keys not named in the map are left alone, so two calls layer: a test can store usedBefore
    // and then a few keys that override or remove some of it.
    SettingsFile settings;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        if (it.value().isValid())
            settings.setValue(it.key(), it.value());
        else
            settings.remove(it.key());
    }
}

// Reads through a SettingsFile of its own, so a test sees what the dialog has stored rather than
// what its widgets hold.
QVariant stored(const QString &key)
{
    return SettingsFile().value(key);
}

// The dialog as the main window keeps it: built, categories read, reloaded.
std::unique_ptr<BrelvantaSettings> openDialog()
{
    // The same dialog object can be reused after OK or Cancel; a test then calls update() on it
    // again, as for a next opening.
    auto dialog = std::make_unique<BrelvantaSettings>();
    dialog->updateCategories(QStringLiteral("Brelvanta"));
    dialog->update();
    return dialog;
}

// Looks the widget up by object name and type, at any depth in the dialog. A missing one ends the
// whole run through qFatal, so callers use the result without a null check. Renaming a widget in
// the dialog therefore has to be matched here.
template<typename T>
T *child(BrelvantaSettings &dialog, const char *name)
{
    T *found = dialog.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// OK pressed; the flags reported, as a string of 0 and 1.
QString pressOk(BrelvantaSettings &dialog)
{
    // The spy has to be listening before the click. Anything but exactly one applySettings signal
    // gives "not reported", which matches no expected flag string, so a silent OK and a doubled
    // signal both fail the comparison.
    QSignalSpy spy(&dialog, &BrelvantaSettings::applySettings);
    child<QPushButton>(dialog, "okButton")->click();
    if (spy.count() != 1)
        return QStringLiteral("not reported");
    QString flags;
    for (bool changed : spy.first().first().value<QList<bool>>())
        flags += changed ? QLatin1Char('1') : QLatin1Char('0');
    // One character for each flag, in the order of the signal's list: a change of line thickness
    // alone reads "1000000".
    return flags;
}

} // namespace

// The tests that touch settings make their TestEnvironment first, ahead of any store() or dialog.
// firstStartStoresItsDefaults relies on that environment starting with no keys at all. The _data
// methods fill the table for the test of the same name, which then runs once for each row.
class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy records arguments by their registered meta type, and pressOk takes a QList<bool>
    // out of the recorded signal.
    void initTestCase() { qRegisterMetaType<QList<bool>>(); }

    // Building the dialog is enough to store the defaults; neither update() nor OK is called. The
    // key list is compared whole, so a default added to or dropped from the constructor fails here
    // until the list is changed with it.
    void firstStartStoresItsDefaults()
    {
        TestEnvironment env;
        BrelvantaSettings dialog;
        SettingsFile settings;
        QStringList keys = settings.allKeys();
        // Sorting makes the comparison independent of the order the settings return. It goes by
        // character code, so "FSimageQuality" comes before "Font&Color" and the names starting in
        // lower case come last.
        keys.sort();
        QCOMPARE(keys, QStringList({"BrelvantaSettings/image_prefix", "CCCP", "FSimageQuality",
                                    "Font&Color/Color of Overlay Patterns", "Icons Sorted", "RulerValue",
                                    "Save Processed Images in Auto FocusStacking", "Video Recording Time Limit",
                                    "checkSnapMeasurement", "snapImageFormat"}));
        QCOMPARE(settings.value("Icons Sorted").toBool(), true);
        QCOMPARE(settings.value("Font&Color/Color of Overlay Patterns").value<QColor>(), QColor(0, 178, 255));
        QCOMPARE(settings.value("RulerValue").toInt(), 2);
        QCOMPARE(settings.value("BrelvantaSettings/image_prefix").toString(), QStringLiteral("Name"));
        QCOMPARE(settings.value("snapImageFormat").toString(), QStringLiteral(".jpg"));
        QCOMPARE(settings.value("checkSnapMeasurement").toBool(), false);
        QCOMPARE(settings.value("Video Recording Time Limit").toDouble(), 3.0);
        QCOMPARE(settings.value("Save Processed Images in Auto FocusStacking").toBool(), false);
        QCOMPARE(settings.value("FSimageQuality").toInt(), 2);
        QCOMPARE(settings.value("CCCP").toBool(), false);
        // The label already matches the default limit of 3 minutes: 3 x 71.4 = 214.2.
        QCOMPARE(child<QLabel>(dialog, "recordingSizeLabel")->text(), QStringLiteral("~214.2MB Size"));
    }

    // A stored value the widget cannot show is replaced by the one shown, so
    // that the readers of the key get what the user sees; at construction
    // and when the dialog is opened again.
    void storedValueOutsideTheWidget_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("widget");
        // Compared as a QVariant with the widget's own value, so its type has to match too: a
        // double for the recording limit, an int for the crosshair scale and the list index, a
        // string for the picture format.
        QTest::addColumn<QVariant>("shown");
        QTest::newRow("recording limit above 10") << "Video Recording Time Limit" << QVariant(20) << "recordingLimitBox"
                                                  << QVariant(10.0);
        QTest::newRow("recording limit below 1") << "Video Recording Time Limit" << QVariant(0.25)
                                                 << "recordingLimitBox" << QVariant(1.0);
        // Text that is no number gives the default of 3 minutes, not the nearest end of the range
        // as 20 and 0.25 do.
        QTest::newRow("recording limit not a number") << "Video Recording Time Limit" << QVariant("soon")
                                                      << "recordingLimitBox" << QVariant(3.0);
        QTest::newRow("recording limit kept") << "Video Recording Time Limit" << QVariant(2.5) << "recordingLimitBox"
                                              << QVariant(2.5);
        QTest::newRow("crosshair scale above 3") << "RulerValue" << QVariant(7) << "crosshairScaleBox" << QVariant(3);
        QTest::newRow("focus stacking level unknown") << "FSimageQuality" << QVariant(9) << "focusStackQualityBox"
                                                      << QVariant(2);
        QTest::newRow("picture format unknown") << "snapImageFormat" << QVariant(".bmp") << "imageFormatBox"
                                                << QVariant(".jpg");
    }

    void storedValueOutsideTheWidget()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QString, widget);
        QFETCH(QVariant, shown);
        // Finds the widget's kind by trying casts, the two spin boxes first. What remains is a
        // combo box, and there the key decides: the focus stacking level is stored as the list
        // index, the picture format as the item's text.
        const auto shownBy = [&](BrelvantaSettings &dialog) -> QVariant {
            QWidget *w = dialog.findChild<QWidget *>(widget);
            if (auto *box = qobject_cast<QDoubleSpinBox *>(w))
                return box->value();
            if (auto *box = qobject_cast<QSpinBox *>(w))
                return box->value();
            if (key == "FSimageQuality")
                return qobject_cast<QComboBox *>(w)->currentIndex();
            return qobject_cast<QComboBox *>(w)->currentText();
        };
        TestEnvironment env;
        store({{key, value}});
        BrelvantaSettings dialog;
        QCOMPARE(shownBy(dialog), shown);
        // Compared as text, since a value read back from the settings need not have the type it
        // was stored with; 10.0 and "10" both read as "10".
        QCOMPARE(stored(key).toString(), shown.toString());

        // The bad value is put back behind the open dialog. Its widget already shows the corrected
        // value, so setting that again raises no change signal, and update() has to store the
        // correction without relying on one.
        store({{key, value}});
        dialog.update();
        QCOMPARE(shownBy(dialog), shown);
        QCOMPARE(stored(key).toString(), shown.toString());
    }

    void recordingSize_data()
    {
        // The size grows by 71.4 MB a minute: 10 minutes give 714, written without a decimal, and
        // 20 minutes give 1428 MB, which is shown as 1.4GB.
        QTest::addColumn<double>("minutes");
        QTest::addColumn<QString>("text");
        QTest::newRow("1 minute") << 1.0 << "~71.4MB Size";
        QTest::newRow("3 minutes") << 3.0 << "~214.2MB Size";
        QTest::newRow("10 minutes") << 10.0 << "~714MB Size";
        QTest::newRow("over a gigabyte") << 20.0 << "~1.4GB Size";
    }

    void recordingSize()
    {
        QFETCH(double, minutes);
        QFETCH(QString, text);
        QCOMPARE(BrelvantaSettings::recordingSizeText(minutes), text);
    }

    // Each field changed alone: the flags OK reports, in the order item
    // thickness, unit type, icons sorted, overlay colour, category names,
    // language, picture format. A second OK then has nothing left to report.
    void okReportsWhatChanged_data()
    {
        // Keys laid over usedBefore ahead of opening the dialog; "change" then names the one edit
        // made in it, and an empty string means OK is pressed on the untouched dialog.
        QTest::addColumn<QVariantMap>("before");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("flags");
        QTest::newRow("nothing") << QVariantMap() << "" << "0000000";
        QTest::newRow("line thickness") << QVariantMap() << "thickness" << "1000000";
        // Nothing is edited here, yet OK reports the thickness: the stored 0.5 counts as changed
        // against what the dialog holds.
        QTest::newRow("stored thickness below 1") << QVariantMap{{"Font&Color/Item Thickness", 0.5}} << ""
                                                   << "1000000";
        QTest::newRow("imperial units") << QVariantMap() << "imperial" << "0100000";
        QTest::newRow("icon sorting") << QVariantMap() << "latest first" << "0010000";
        QTest::newRow("overlay colour") << QVariantMap() << "colour" << "0001000";
        QTest::newRow("overlay colour looked at and cancelled") << QVariantMap() << "colour cancelled" << "0000000";
        QTest::newRow("a category name") << QVariantMap() << "category" << "0000100";
        // The invalid value makes store() remove "Brelvanta/Category", the group that holds the
        // six names, so the dialog opens with no stored category and OK reports the names as
        // changed without an edit.
        QTest::newRow("no category stored yet") << QVariantMap{{"Brelvanta/Category", QVariant()}} << ""
                                                << "0000100";
        QTest::newRow("same language again") << QVariantMap() << "language 0" << "0000000";
        QTest::newRow("another language") << QVariantMap() << "language 2" << "0000010";
        QTest::newRow("unknown language kept as English") << QVariantMap{{"Language/Select Language", 9}} << ""
                                                          << "0000000";
        QTest::newRow("picture format") << QVariantMap() << "png" << "0000001";
        // The prefix and the message setting are saved by OK, as okStoresTheFields shows, but have
        // no place among the seven flags, so changing them reports nothing.
        QTest::newRow("name prefix") << QVariantMap() << "prefix" << "0000000";
        QTest::newRow("delete messages") << QVariantMap() << "hide" << "0000000";
    }

    void okReportsWhatChanged()
    {
        QFETCH(QVariantMap, before);
        QFETCH(QString, change);
        QFETCH(QString, flags);
        TestEnvironment env;
        FakePrompt prompt;
        // The order of these two calls matters: the row's keys must come second to override the
        // common ones, and both must be stored before the dialog reads them.
        store(usedBefore);
        store(before);
        auto dialog = openDialog();

        if (change == "thickness") {
            child<QDoubleSpinBox>(*dialog, "thicknessBox")->setValue(3.5);
        } else if (change == "imperial") {
            child<QRadioButton>(*dialog, "imperialButton")->setChecked(true);
        } else if (change == "latest first") {
            child<QCheckBox>(*dialog, "latestFirstBox")->setChecked(false);
        } else if (change.startsWith("colour")) {
            const int answer = change == "colour" ? QDialog::Accepted : QDialog::Rejected;
            // The answer is queued before the click that opens the colour dialog. Red is chosen in
            // both colour rows and only the result differs, so the cancelled row shows that a
            // colour picked and then rejected does not count as a change.
            prompt.dialogs << [answer](QDialog &d) {
                static_cast<QColorDialog &>(d).setCurrentColor(Qt::red);
                return answer;
            };
            child<QPushButton>(*dialog, "chooseColorButton")->click();
        } else if (change == "category") {
            child<QLineEdit>(*dialog, "categoryEdit3")->setText("Huge");
        } else if (change.startsWith("language")) {
            // The last character is the list index: "language 2" selects entry 2, while "language
            // 0" selects the entry that is already current.
            child<QComboBox>(*dialog, "languageBox")->setCurrentIndex(change.back().digitValue());
        } else if (change == "png") {
            child<QComboBox>(*dialog, "imageFormatBox")->setCurrentIndex(1);
        } else if (change == "prefix") {
            child<QLineEdit>(*dialog, "imagePrefixEdit")->setText("Slide");
        } else if (change == "hide") {
            child<QCheckBox>(*dialog, "hideMessagesBox")->setChecked(true);
        }
        QCOMPARE(pressOk(*dialog), flags);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));

        // The reload makes the dialog compare with what the first OK stored. This also covers the
        // rows where a missing or odd stored value was reported without an edit: one OK has to
        // settle it.
        dialog->update();
        QCOMPARE(pressOk(*dialog), QStringLiteral("0000000"));
    }

    // Changes several fields at once and checks each key afterwards, where okReportsWhatChanged
    // looks only at the flags.
    void okStoresTheFields()
    {
        TestEnvironment env;
        FakePrompt prompt;
        store(usedBefore);
        auto dialog = openDialog();
        child<QDoubleSpinBox>(*dialog, "thicknessBox")->setValue(3.5);
        child<QRadioButton>(*dialog, "imperialButton")->setChecked(true);
        child<QCheckBox>(*dialog, "latestFirstBox")->setChecked(false);
        child<QCheckBox>(*dialog, "hideMessagesBox")->setChecked(true);
        child<QLineEdit>(*dialog, "categoryEdit0")->setText("Regular");
        child<QComboBox>(*dialog, "languageBox")->setCurrentIndex(3);
        child<QComboBox>(*dialog, "imageFormatBox")->setCurrentIndex(1);
        child<QLineEdit>(*dialog, "imagePrefixEdit")->setText("Slide");
        // Only the fourth flag stays 0, as the overlay colour is the one reported field left
        // untouched.
        QCOMPARE(pressOk(*dialog), QStringLiteral("1110111"));

        QCOMPARE(stored("Font&Color/Item Thickness").toDouble(), 3.5);
        QCOMPARE(stored("Unit Type").toInt(), 1);
        QCOMPARE(stored("Icons Sorted").toBool(), false);
        QCOMPARE(stored("Hide Warning Message").toBool(), true);
        QCOMPARE(stored("Brelvanta/Category/0").toString(), QStringLiteral("Regular"));
        // A category that was not edited keeps its stored name when OK writes its neighbour.
        QCOMPARE(stored("Brelvanta/Category/5").toString(), QStringLiteral("Avascular"));
        QCOMPARE(stored("Language/Select Language").toInt(), 3);
        QCOMPARE(stored("snapImageFormat").toString(), QStringLiteral(".png"));
        QCOMPARE(stored("BrelvantaSettings/image_prefix").toString(), QStringLiteral("Slide"));
        // The dialog's own list of names has to follow as well, not just the stored keys.
        QCOMPARE(dialog->categories().first(), QStringLiteral("Regular"));
    }

    // Cancel stores nothing, and the next opening shows what is stored, not
    // what was typed before the cancel.
    void cancelledEditsAreForgotten()
    {
        TestEnvironment env;
        FakePrompt prompt;
        store(usedBefore);
        auto dialog = openDialog();
        // Attached before the edits, so a signal sent while a field changes would be counted as
        // well as one sent by Cancel.
        QSignalSpy applied(dialog.get(), &BrelvantaSettings::applySettings);
        child<QLineEdit>(*dialog, "imagePrefixEdit")->setText("Slide");
        child<QComboBox>(*dialog, "imageFormatBox")->setCurrentIndex(1);
        child<QLineEdit>(*dialog, "categoryEdit2")->setText("Wide");
        child<QDoubleSpinBox>(*dialog, "thicknessBox")->setValue(5);
        child<QRadioButton>(*dialog, "imperialButton")->setChecked(true);
        child<QPushButton>(*dialog, "cancelButton")->click();
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(applied.count(), 0);
        QCOMPARE(stored("BrelvantaSettings/image_prefix").toString(), QStringLiteral("Sample"));

        // The dialog object still exists with the typed text in it, so the reload is what brings
        // the stored values back.
        dialog->update();
        QCOMPARE(child<QLineEdit>(*dialog, "imagePrefixEdit")->text(), QStringLiteral("Sample"));
        QCOMPARE(child<QComboBox>(*dialog, "imageFormatBox")->currentText(), QStringLiteral(".jpg"));
        QCOMPARE(child<QLineEdit>(*dialog, "categoryEdit2")->text(), QStringLiteral("Enlarged"));
        QCOMPARE(child<QDoubleSpinBox>(*dialog, "thicknessBox")->value(), 2.0);
        QVERIFY(child<QRadioButton>(*dialog, "metricButton")->isChecked());
        // OK straight after the reload reports no change, which also covers the reported fields
        // not looked at one by one above.
        QCOMPARE(pressOk(*dialog), QStringLiteral("0000000"));
    }

    // These are stored as soon as they change, so Cancel keeps them.
    void immediateSettingsSurviveCancel_data()
    {
        // Each value differs from the default that firstStartStoresItsDefaults lists, and
        // usedBefore holds none of these keys. The stored value can therefore only match if the
        // edit itself was written: the crosshair scale, for instance, goes from 2 to 3.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("crosshair scale") << "RulerValue" << QVariant(3);
        QTest::newRow("auto snap") << "checkSnapMeasurement" << QVariant(true);
        QTest::newRow("recording limit") << "Video Recording Time Limit" << QVariant(7.5);
        QTest::newRow("focus stacking images") << "Save Processed Images in Auto FocusStacking" << QVariant(true);
        QTest::newRow("focus stacking level") << "FSimageQuality" << QVariant(0);
    }

    void immediateSettingsSurviveCancel()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        TestEnvironment env;
        FakePrompt prompt;
        store(usedBefore);
        auto dialog = openDialog();
        // Only the auto snap box may send this signal, and just once for a click; the other rows
        // expect a count of 0.
        QSignalSpy snap(dialog.get(), &BrelvantaSettings::changeSnapMeasurement);
        if (key == "RulerValue")
            child<QSpinBox>(*dialog, "crosshairScaleBox")->setValue(value.toInt());
        else if (key == "checkSnapMeasurement")
            child<QCheckBox>(*dialog, "autoSnapBox")->click();
        else if (key == "Video Recording Time Limit")
            child<QDoubleSpinBox>(*dialog, "recordingLimitBox")->setValue(value.toDouble());
        else if (key == "FSimageQuality")
            child<QComboBox>(*dialog, "focusStackQualityBox")->setCurrentIndex(value.toInt());
        else
            child<QCheckBox>(*dialog, "saveFocusStackImagesBox")->click();
        // Checked before Cancel as well as after it, so a setting that is stored only on closing
        // the dialog fails here.
        QCOMPARE(stored(key).toString(), value.toString());
        QCOMPARE(snap.count(), key == "checkSnapMeasurement" ? 1 : 0);

        child<QPushButton>(*dialog, "cancelButton")->click();
        dialog->update();
        QCOMPARE(stored(key).toString(), value.toString());
    }

    // The label follows the spin box at once, with neither OK nor update() in between: 10 x 71.4 =
    // 714.
    void recordingLimitShowsItsSize()
    {
        TestEnvironment env;
        BrelvantaSettings dialog;
        child<QDoubleSpinBox>(dialog, "recordingLimitBox")->setValue(10);
        QCOMPARE(child<QLabel>(dialog, "recordingSizeLabel")->text(), QStringLiteral("~714MB Size"));
    }

    // A button narrower than its text shows a cut-off word: on every page,
    // in the font the dialog has on screen (a window manager's default font
    // is larger than the one the dialog may be built with), the text fits
    // between the button's paddings. On screen the program starts with its
    // own font and style, and a first run keeps the language question's
    // application style sheet, whose fixed button width cut "Choose Color".
    void buttonsShowTheirWholeText_data()
    {
        // With look at -1, 0 leaves the application font alone and any other size is set after the
        // dialog is built; with a ScreenLook run the size is handed to ScreenLook instead.
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<int>("look"); // -1: the test's own; else a ScreenLook::Run
        QTest::newRow("built-in font") << 0 << -1;
        QTest::newRow("larger desktop font") << 12 << -1;
        QTest::newRow("screen, first run") << 9 << int(ScreenLook::FirstRun);
        QTest::newRow("screen, first run, larger desktop font") << 12 << int(ScreenLook::FirstRun);
        QTest::newRow("screen, later run") << 9 << int(ScreenLook::LaterRun);
    }

    void buttonsShowTheirWholeText()
    {
        QFETCH(int, pointSize);
        QFETCH(int, look);
        TestEnvironment env;
        // Declared before the dialog so that the look is in place when the dialog is built and is
        // taken down only after the dialog is destroyed.
        std::unique_ptr<ScreenLook> screen;
        if (look >= 0)
            screen = std::make_unique<ScreenLook>(pointSize, ScreenLook::Run(look));
        const QFont before = QApplication::font();
        BrelvantaSettings dialog;
        // The font changes after the dialog is built and before it is shown, so widths worked out
        // in the constructor from the smaller font would be caught.
        if (look < 0 && pointSize > 0) {
            QFont font = before;
            font.setPointSize(pointSize);
            QApplication::setFont(font);
        }
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *tabs = dialog.findChild<QTabBar *>();
        QVERIFY(tabs);
        int checked = 0;
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            // Lets the page just selected be laid out before its buttons are measured; without it
            // the widths could be those from before the switch.
            QCoreApplication::processEvents();
            for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
                // The search returns the buttons of every page, and those on hidden pages are not
                // visible, so each page is measured while it is the current one.
                if (!button->isVisible() || button->text().isEmpty())
                    continue;
                QStyleOptionButton option;
                option.initFrom(button);
                option.text = button->text();
                option.icon = button->icon();
                option.iconSize = button->iconSize();
                // The style's contents rectangle leaves out the paddings, including those a style
                // sheet sets, so it is the room the text really has; the button's own width would
                // hide a cut-off word.
                const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
                // An icon takes its width plus a gap of 4 from the same room: a 70 pixel text
                // beside a 16 pixel icon needs 90.
                const int needed = button->fontMetrics().horizontalAdvance(button->text())
                                   + (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
                QVERIFY2(contents.width() >= needed,
                         qPrintable(QStringLiteral("%1: %2 of %3").arg(button->text()).arg(contents.width()).arg(needed)));
                ++checked;
            }
        }
        QApplication::setFont(before);
        // Guards against passing because no button was found or visible.
        QVERIFY(checked > 0);
    }

    // A combo box shows its current item readably, in its field with and
    // without the focus and in its open list, under the program's own style
    // and application style sheet: the darkest and lightest pixels differ
    // well (white text on the white field was all one light grey).
    void comboBoxesShowTheirCurrentItem_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("field without focus") << QStringLiteral("field");
        QTest::newRow("field with focus") << QStringLiteral("focus");
        QTest::newRow("open list") << QStringLiteral("list");
    }

    void comboBoxesShowTheirCurrentItem()
    {
        QFETCH(QString, where);
        TestEnvironment env;
        // Only the name of the style is kept, because setStyle deletes the style it replaces; the
        // guard below creates a new one from that name.
        const QString styleBefore = QApplication::style()->objectName();
        const QString sheetBefore = qApp->styleSheet();
        QApplication::setStyle(new QProxyStyle(QStyleFactory::create(QStringLiteral("fusion"))));
        qApp->setStyleSheet(BrelvantaStyle::firstRunApplication());
        // A failed check returns from the middle of the test, so the restoring is left to a guard.
        // It is declared before the dialog and therefore runs after the dialog is gone.
        const auto restore = qScopeGuard([&] {
            qApp->setStyleSheet(sheetBefore);
            QApplication::setStyle(QStyleFactory::create(styleBefore));
        });
        BrelvantaSettings dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The difference between the lightest and darkest pixel on a scale of 0 to 255: black on
        // white gives 255, a single flat colour 0. The starting values are reversed so that the
        // first pixel sets both; an image without pixels gives -255 and fails the check.
        const auto contrast = [](const QImage &image) {
            int darkest = 255;
            int lightest = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const int lightness = QColor(image.pixel(x, y)).lightness();
                    darkest = qMin(darkest, lightness);
                    lightest = qMax(lightest, lightness);
                }
            }
            return lightest - darkest;
        };
        int checked = 0;
        for (QComboBox *combo : dialog.findChildren<QComboBox *>()) {
            // No page is switched here, so only the combo boxes on the page the dialog opens with
            // are looked at.
            if (!combo->isVisible() || combo->currentText().isEmpty())
                continue;
            QImage image;
            if (where == QLatin1String("list")) {
                combo->showPopup();
                QAbstractItemView *list = combo->view();
                QTRY_VERIFY(list->isVisible());
                // The item's rectangle is in the coordinates of the list's viewport, so the
                // picture has to be taken from the viewport, not from the view with its frame.
                const QRect item = list->visualRect(list->currentIndex());
                image = list->viewport()->grab(item).toImage();
                combo->hidePopup();
            } else {
                if (where == QLatin1String("focus")) {
                    // A widget gets the keyboard focus only in the active window, and activation
                    // arrives later through the event loop, so the focus is waited for before the
                    // picture is taken.
                    dialog.activateWindow();
                    combo->setFocus(Qt::TabFocusReason);
                    QTRY_VERIFY(combo->hasFocus());
                }
                QStyleOptionComboBox option;
                option.initFrom(combo);
                option.editable = combo->isEditable();
                option.currentText = combo->currentText();
                // Cut down to the text field, since the frame and the arrow would bring dark
                // pixels of their own and hide unreadable text.
                image = combo->grab(combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                   QStyle::SC_ComboBoxEditField, combo))
                            .toImage();
            }
            // The limit of 120 leaves room for smoothed letters that never reach full black, yet
            // refuses pale text: a lightness of 200 on white gives only 55.
            QVERIFY2(contrast(image) >= 120,
                     qPrintable(QStringLiteral("'%1': contrast %2").arg(combo->currentText()).arg(contrast(image))));
            ++checked;
        }
        // With no visible combo box the loop would check nothing, and the test must not pass on
        // that.
        QVERIFY(checked > 0);
    }
};

// A main of its own instead of QTEST_MAIN, which would construct the QApplication with no place
// for prepareApplication() ahead of it.
int main(int argc, char *argv[])
{
    // Started as the program starts, so that texts measure as on screen.
    prepareApplication();
    QApplication app(argc, argv);
    TestPreferences test;
    // QTEST_MAIN would set this as well; it records the source folder that QFINDTESTDATA searches.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_preferences.moc"
