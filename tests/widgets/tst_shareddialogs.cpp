/*
 * Runs the shared dialogs and the icon button through Qt Test and checks their look, limits,
 * results and stored settings. For the number and text prompts, a data row carries an Answer
 * functor; the test queues a handler on FakePrompt, calls the static getter, and the handler
 * inspects the open dialog before letting the Answer act on it. The Ui forms and the font dialog
 * are built directly and driven through child widgets found by object name or type. Tests that
 * touch settings create a TestEnvironment first and then compare the stored keys with what the
 * dialog reports.
 */
#include "FakePrompt.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "platform/PlatformFonts.h"
#include "platform/SettingsFile.h"
#include "widgets/BrelvantaFontDialog.h"
#include "widgets/BrelvantaGridDialog.h"
#include "widgets/CustomizeFont.h"
#include "widgets/SharedInputForms.h"
#include "widgets/VereviduZiveziv.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSignalSpy>
#include <QTest>
#include <climits>
#include <functional>

namespace {

using Answer = std::function<int(QDialog &)>;

// Enters a number without pressing a button: the lambda returns Accepted itself. The spin box
// applies its own range, so setting 80 where the maximum is 50 leaves 50 in the field.
Answer typeNumber(double value)
{
    // The value is captured by copy because the lambda runs later, when the test has fetched it
    // from the data row.
    return [value](QDialog &dialog) {
        dialog.findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox"))->setValue(value);
        return int(QDialog::Accepted);
    };
}

// The result code is a parameter so that one helper covers both typing followed by acceptance and
// typing followed by cancelling, where the typed text must not come back.
Answer typeText(const QString &text, QDialog::DialogCode result)
{
    return [text, result](QDialog &dialog) {
        dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(text);
        return int(result);
    };
}

// Presses the named button, as the user would, and answers with the dialog's result.
Answer press(const QString &button)
{
    return [button](QDialog &dialog) {
        // click() emits its signals before it returns, so a directly connected accept or reject
        // has already set the result that is read next.
        dialog.findChild<QPushButton *>(button)->click();
        return dialog.result();
    };
}

// Snapshot of the three font settings. The tests take an invalid QVariant as a sign that the key
// was not stored, which is how they prove that nothing was written.
struct FontKeys
{
    QVariant font, color, background;
    static FontKeys read()
    {
        SettingsFile s;
        return {s.value("Font&Color/Font Type"), s.value("Font&Color/Font Color"),
                s.value("Font&Color/Background Visibility")};
    }
};

// The form as a user meets it: shown at a size the user cannot change, near
// its usual size when its texts are short (larger for a larger font), and wide enough for every text
// (a longer translation widens it). Empty when all holds.
QString formFault(QDialog &dialog, const QSize &usual = QSize())
{
    // The dialog has to be shown before it is measured, since layouts settle their final geometry
    // and children become visible only then. It stays open on return, so callers go on with a
    // visible dialog.
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return QStringLiteral("not shown");
    // Lets pending layout and resize events run, so the sizes below are the settled ones.
    QCoreApplication::processEvents();
    // Equal minimum and maximum sizes are what stop the user from resizing; the current size must
    // match them too.
    if (dialog.minimumSize() != dialog.maximumSize() || dialog.size() != dialog.minimumSize())
        return QStringLiteral("resizable");
    // Width may grow by a quarter but not shrink; height has an upper bound only. For a usual size
    // of 400 x 156, widths from 400 to 500 and heights up to 195 pass. The default QSize is
    // invalid and skips this check.
    if (usual.isValid()
        && (dialog.width() < usual.width() || dialog.width() > usual.width() * 5 / 4
            || dialog.height() > usual.height() * 5 / 4))
        return QStringLiteral("%1 x %2 for about %3 x %4")
            .arg(dialog.width())
            .arg(dialog.height())
            .arg(usual.width())
            .arg(usual.height());
    for (QWidget *widget : dialog.findChildren<QWidget *>()) {
        // Hidden children are skipped because their text is not on screen and cannot be cut off.
        if (!widget->isVisible())
            continue;
        // Stays -1 for widgets that are neither push buttons nor labels, which keeps them out of
        // the width check below.
        int room = -1;
        QString text;
        if (auto *button = qobject_cast<QPushButton *>(widget)) {
            if (button->height() != 25)
                return QStringLiteral("button '%1' %2 px high").arg(button->text()).arg(button->height());
            // The style is asked for the contents rectangle because a button's frame and padding
            // take part of its width; the full width would overstate the room for text.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = text = button->text();
            room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            text = label->text();
            room = label->contentsRect().width();
        }
        // With TextShowMnemonic the ampersand that marks a shortcut letter is not counted as a
        // drawn character. A text needing 72 px in 60 px of room is reported; an exact fit passes.
        const int needed = widget->fontMetrics().size(Qt::TextShowMnemonic, text).width();
        if (room >= 0 && room < needed)
            return QStringLiteral("'%1': %2 px for %3 px").arg(text).arg(room).arg(needed);
    }
    // The null string means no fault, so callers test isEmpty() and can print anything else as the
    // reason.
    return QString();
}

} // namespace

// Lets QVariant hold an Answer, which addColumn<Answer> and QFETCH need. The macro specializes a
// Qt template, so it has to stand outside the unnamed namespace and before the first use.
Q_DECLARE_METATYPE(Answer)

class TestSharedDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt Test calls initTestCase once, ahead of the test functions, so this is done before any
        // dialog or icon is created.
        initBrelvantaResources();
    }

    void getDouble_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<Answer>("answer");
        // What the spin box holds when the dialog opens, as distinct from the returned value in
        // the next column.
        QTest::addColumn<double>("shown");
        QTest::addColumn<double>("result");
        QTest::addColumn<bool>("accepted");
        const Answer ok = press("ok");
        QTest::newRow("grid size in pixels") << 600.0 << 5.0 << double(INT_MAX) << 0 << ok << 600.0 << 600.0 << true;
        // An out-of-range start value is moved to the nearest limit before the user sees it: 2 in
        // the range 5 to 100 opens as 5, and 500 in the next row opens as 100.
        QTest::newRow("value below the minimum") << 2.0 << 5.0 << 100.0 << 1 << ok << 5.0 << 5.0 << true;
        QTest::newRow("value above the maximum") << 500.0 << 5.0 << 100.0 << 1 << ok << 100.0 << 100.0 << true;
        QTest::newRow("rounded to the decimals") << 3.14159 << 0.0 << 10.0 << 2 << ok << 3.14 << 3.14 << true;
        // The dialog opens with 10, then 80 is entered; the maximum of 50 limits it, so 50 is
        // returned and still counts as accepted.
        QTest::newRow("typed beyond the limit") << 10.0 << 1.0 << 50.0 << 0 << typeNumber(80) << 10.0 << 50.0 << true;
        // A rejected prompt returns 0 rather than the start value of 10, so callers must look at
        // the ok flag to tell it from an entered number.
        QTest::newRow("cancelled") << 10.0 << 1.0 << 50.0 << 0 << press("cancel") << 10.0 << 0.0 << false;
        // Closing the window without a button has to give the same outcome as Cancel.
        QTest::newRow("closed") << 10.0 << 1.0 << 50.0 << 0 << Answer([](QDialog &d) {
            d.close();
            return d.result();
        }) << 10.0 << 0.0 << false;
    }

    void getDouble()
    {
        QFETCH(double, value);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(int, decimals);
        QFETCH(Answer, answer);
        QFETCH(double, shown);
        QFETCH(double, result);
        QFETCH(bool, accepted);
        FakePrompt prompt;
        // No row expects -1 to be shown, so the comparison with seen fails if the handler never
        // ran.
        double seen = -1;
        // Runs while getDouble is waiting for its dialog. Locals are captured by reference, which
        // holds because the call below finishes within this function.
        prompt.dialogs.enqueue([&](QDialog &dialog) {
            auto *spin = dialog.findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox"));
            seen = spin->value();
            // The form: the caller's texts on the gauge form at about 400 x 156, not
            // resizable, modal over everything.
            const QGroupBox *group = dialog.findChild<QGroupBox *>(QStringLiteral("groupBox"));
            const QLabel *label = dialog.findChild<QLabel *>(QStringLiteral("label"));
            // A mismatch returns -1, which is neither Accepted nor Rejected, and skips the answer.
            // The test macros cannot be used here: they leave with a plain return, which does not
            // compile in a lambda that returns a number.
            if (group->title() != QStringLiteral("Grid") || label->text() != QStringLiteral("Size:")
                || !formFault(dialog, QSize(400, 156)).isEmpty()
                || dialog.windowModality() != Qt::ApplicationModal
                || !dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint)
                || !dialog.windowFlags().testFlag(Qt::FramelessWindowHint) || spin->decimals() != decimals)
                return -1;
            return answer(dialog);
        });
        // Starts as the opposite of the expected flag, so the last comparison passes only if
        // getDouble really writes to it.
        bool ok = !accepted;
        const double got = BrelvantaGridDialog::getDouble("Grid", "Size:", value, minimum, maximum, decimals, 1.0, &ok);
        // Comparing the whole list also pins the count: one entry, titled with the caller's first
        // argument.
        QCOMPARE(prompt.dialogTitles, QStringList{QStringLiteral("Grid")});
        QCOMPARE(seen, shown);
        QCOMPARE(got, result);
        QCOMPARE(ok, accepted);
    }

    void getText_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("accepted as proposed") << press("okButton") << "proposal" << true;
        QTest::newRow("typed and accepted") << typeText("new text", QDialog::Accepted) << "new text" << true;
        QTest::newRow("empty text accepted") << typeText(QString(), QDialog::Accepted) << "" << true;
        // The typed text is discarded on rejection; neither it nor the proposal may be returned.
        QTest::newRow("typed and cancelled") << typeText("typed", QDialog::Rejected) << QString() << false;
        QTest::newRow("cancel button") << press("cancelButton") << QString() << false;
    }

    void getText()
    {
        QFETCH(Answer, answer);
        QFETCH(QString, result);
        QFETCH(bool, accepted);
        FakePrompt prompt;
        prompt.dialogs.enqueue([&](QDialog &dialog) {
            const auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
            // The proposal must already be in the field when the dialog opens, and the first
            // argument of getText must appear as the group title.
            if (edit->text() != QStringLiteral("proposal") || !formFault(dialog, QSize(400, 152)).isEmpty()
                || dialog.findChild<QGroupBox *>(QStringLiteral("groupBox"))->title() != QStringLiteral("Rename"))
                return -1;
            return answer(dialog);
        });
        bool ok = !accepted;
        const QString got = BrelvantaGridDialog::getText("Rename", "New name:", "proposal", &ok);
        QCOMPARE(got, result);
        // QCOMPARE treats a null and an empty string as equal, so cancellation needs this separate
        // check for null. Callers can then tell it from an accepted empty text.
        if (!accepted)
            QVERIFY(got.isNull());
        QCOMPARE(ok, accepted);
        // Titled with what it asks, in the task bar and on Alt+Tab.
        QCOMPARE(prompt.dialogTitles, QStringList{QStringLiteral("Rename")});
    }

    void inputForms_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("title");
        // Trailing spaces and colons in these entries are part of the expected text, since the
        // comparison is exact.
        QTest::addColumn<QStringList>("texts"); // objectName=text
        QTest::newRow("Dialog") << "Dialog" << QSize(400, 152) << "Annotation text"
                                << QStringList{"groupBox=Database", "label=Enter annotation text: ", "okButton=OK",
                                               "cancelButton=Cancel"};
        QTest::newRow("rectangleDialog") << "rectangleDialog" << QSize(470, 156) << "Rectangle Dialog"
                                         << QStringList{"groupBox=Rectangle",
                                                        "label=A rectangle will be drawn. Choose width and height:",
                                                        "label_3=Width (mm/pixels):", "label_2=Height (mm/pixels):",
                                                        "ok=OK", "cancel=Cancel"};
        QTest::newRow("GaugeDialog") << "GaugeDialog" << QSize(400, 156) << "GaugeDialog"
                                     << QStringList{"groupBox=Gauge", "label=Enter annotation text: ", "ok=OK",
                                                    "cancel=Cancel"};
    }

    void inputForms()
    {
        QFETCH(QString, form);
        QFETCH(QSize, size);
        QFETCH(QString, title);
        QFETCH(QStringList, texts);
        // One plain QDialog receives whichever form the row names. The other two Ui objects are
        // never set up, so their member pointers must not be used; children are looked up by
        // object name instead.
        QDialog dialog;
        Ui::Dialog text;
        Ui::rectangleDialog rectangle;
        Ui::GaugeDialog gauge;
        if (form == "Dialog")
            text.setupUi(&dialog);
        else if (form == "rectangleDialog")
            rectangle.setupUi(&dialog);
        else
            gauge.setupUi(&dialog);
        QCOMPARE(dialog.objectName(), form);
        QCOMPARE(dialog.windowTitle(), title);
        for (const QString &entry : texts) {
            const QString name = entry.section('=', 0, 0);
            // Takes everything after the first equals sign, so a text that contains another one
            // would stay whole.
            const QString want = entry.section('=', 1);
            QObject *child = dialog.findChild<QObject *>(name);
            QVERIFY2(child, qPrintable(name));
            // A group box keeps its caption in title; labels and buttons expose theirs as the text
            // property.
            const QString got = qobject_cast<QGroupBox *>(child) ? qobject_cast<QGroupBox *>(child)->title()
                                                                 : child->property("text").toString();
            QCOMPARE(got, want);
        }
        QString fault = formFault(dialog, size);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        for (auto *button : dialog.findChildren<QPushButton *>())
            QVERIFY(button->width() >= 90);

        // A longer translation widens the form instead of being cut; the
        // user still cannot resize it.
        const int widthBefore = dialog.width();
        // Triples each caption, so "OK" becomes "OK OK OK", and sets it on the dialog already
        // shown. The form has to follow text changes made after setup.
        for (const QString &entry : texts) {
            QObject *child = dialog.findChild<QObject *>(entry.section('=', 0, 0));
            const QString text = entry.section('=', 1);
            const QString longer = text + QLatin1Char(' ') + text + QLatin1Char(' ') + text;
            if (auto *group = qobject_cast<QGroupBox *>(child))
                group->setTitle(longer);
            else
                child->setProperty("text", longer);
        }
        // No usual size is passed this time, because the form is meant to outgrow it; the fixed
        // size, button height and text fit are still checked.
        fault = formFault(dialog);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(dialog.width() > widthBefore);
    }

    void rectangleLimits()
    {
        QDialog dialog;
        Ui::rectangleDialog form;
        form.setupUi(&dialog);
        for (QDoubleSpinBox *spin : {form.width, form.height}) {
            QCOMPARE(spin->minimum(), 0.001);
            QCOMPARE(spin->maximum(), 1000000.0);
            QCOMPARE(spin->decimals(), 3);
            QCOMPARE(spin->value(), 1.0);
            // Zero lies below the minimum, so the spin box moves it to 0.001; a rectangle side
            // therefore cannot be zero.
            spin->setValue(0.0);
            QCOMPARE(spin->value(), 0.001);
        }
        QCOMPARE(form.ok->shortcut(), QKeySequence(Qt::Key_Return));
        // Return presses OK.
        QObject::connect(form.ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        dialog.show();
        // Shortcuts are delivered only in the active window, so the key must wait for activation,
        // not just for the window to be exposed.
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Return);
        // A shortcut clicks its button with a short animation.
        QTRY_COMPARE_WITH_TIMEOUT(dialog.result(), int(QDialog::Accepted), 10000);
    }

    void fontDialogBackgroundSwitch_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QVariant>("storedAfter");
        // An invalid QVariant stands for a key that was never stored: the box starts checked, and
        // true is expected in the settings afterwards.
        QTest::newRow("missing") << QVariant() << true << QVariant(true);
        QTest::newRow("false") << QVariant(false) << false << QVariant(false);
        QTest::newRow("true") << QVariant(true) << true << QVariant(true);
    }

    void fontDialogBackgroundSwitch()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, checked);
        QFETCH(QVariant, storedAfter);
        TestEnvironment env;
        // Writes the key only for rows that have a value, leaving it absent for the "missing" row.
        if (stored.isValid()) {
            SettingsFile s;
            s.setValue("Font&Color/Background Visibility", stored);
        }
        CustomizeFont dialog(QFont("Verdana", 12), QColor(1, 2, 3));
        QCOMPARE(dialog.backgroundVisible(), checked);
        const FontKeys keys = FontKeys::read();
        // An absent key would convert to false, so the "missing" row passes only because building
        // the dialog has stored true.
        QCOMPARE(keys.background.toBool(), storedAfter.toBool());
        // Opening the dialog must not store a font or color; those belong to acceptance.
        QVERIFY(!keys.font.isValid() && !keys.color.isValid());

        // The caller's switch; no settings are read or written.
        TestEnvironment other;
        CustomizeFont fromCaller(QFont("Verdana", 12), QColor(1, 2, 3), false);
        QVERIFY(!fromCaller.backgroundVisible());
        // Even the background default must not be written when the caller supplies the switch, so
        // the settings file must not come into being.
        QVERIFY(!QFile::exists(other.settingsPath()));
    }

    void fontDialogOkAndCancel_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("stored");
        QTest::newRow("OK button") << "ok" << true;
        // The embedded font chooser finishing counts as acceptance even though the test passes
        // Rejected to done(); Escape sent to the same chooser cancels.
        QTest::newRow("font chooser finished") << "done" << true;
        QTest::newRow("Cancel button") << "cancel" << false;
        QTest::newRow("Escape in the font chooser") << "escape" << false;
    }

    void fontDialogOkAndCancel()
    {
        QFETCH(QString, how);
        QFETCH(bool, stored);
        TestEnvironment env;
        {
            // The braces end this SettingsFile before the dialog is built, so the two do not
            // overlap.
            SettingsFile s;
            s.setValue("Font&Color/Background Visibility", true);
        }
        const QFont initialFont("Verdana", 12);
        CustomizeFont dialog(initialFont, QColor(1, 2, 3));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *fontChooser = dialog.findChild<BrelvantaFontDialog *>();
        auto *colorChooser = dialog.findChild<QColorDialog *>();
        QVERIFY(fontChooser && fontChooser->isVisible() && colorChooser->isVisible());
        // Font, color and switch are all moved away from their starting values, so a kept change
        // and a discarded one give different results below.
        fontChooser->setCurrentFont(QFont("Liberation Sans", 20));
        colorChooser->setCurrentColor(QColor(200, 100, 50));
        // Direct children only, because the embedded choosers may hold check boxes and push
        // buttons of their own.
        dialog.findChild<QCheckBox *>(QString(), Qt::FindDirectChildrenOnly)->setChecked(false);
        const auto buttons = dialog.findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
        // The buttons are told apart by position, OK first and Cancel second, so the order in
        // which the dialog creates them matters.
        QCOMPARE(buttons.size(), 2);

        if (how == "ok") {
            QTest::mouseClick(buttons.at(0), Qt::LeftButton);
        } else if (how == "cancel") {
            QTest::mouseClick(buttons.at(1), Qt::LeftButton);
        } else if (how == "done") {
            fontChooser->done(QDialog::Rejected);
        } else {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // sendEvent delivers the key synchronously to the chooser itself, so the result can be
            // checked right after.
            QCoreApplication::sendEvent(fontChooser, &escape);
        }
        QCOMPARE(dialog.result(), stored ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());

        QFont font;
        QColor color;
        bool background = true;
        dialog.getFont(font, color, background);
        const FontKeys keys = FontKeys::read();
        if (stored) {
            QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
            QCOMPARE(color, QColor(200, 100, 50));
            QCOMPARE(keys.font.value<QFont>().family(), QStringLiteral("Liberation Sans"));
            QCOMPARE(keys.color.value<QColor>(), QColor(200, 100, 50));
            QCOMPARE(keys.background.toBool(), false);
        } else {
            // After cancelling, getFont gives back the color passed to the constructor, not the
            // one picked in the chooser.
            QCOMPARE(color, QColor(1, 2, 3));
            QVERIFY(!keys.font.isValid() && !keys.color.isValid());
            // Still the true stored at the start, although the box was unchecked before
            // cancelling.
            QCOMPARE(keys.background.toBool(), true);
        }
    }

    void fontDialogIsTitled()
    {
        const CustomizeFont dialog(QFont(), Qt::black, true);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Font and Color"));
    }

    void fontDialogAcceptedUnchangedKeepsTheFont()
    {
        TestEnvironment env;
        // Registered before the first font is made, since substitutions influence which family a
        // name resolves to.
        PlatformFonts::registerSubstitutions();
        const QFont original("Verdana", 12);
        CustomizeFont dialog(original, QColor(1, 2, 3));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.okReleased();
        QFont font;
        QColor color;
        bool background = false;
        dialog.getFont(font, color, background);
        // Compares resolved families: with substitutions, the returned font may carry another
        // family name than "Verdana" and still be the same face on screen.
        QCOMPARE(QFontInfo(font).family(), QFontInfo(original).family());
        QCOMPARE(QFontInfo(font).italic(), false);
        QCOMPARE(QFontInfo(font).bold(), false);
        QCOMPARE(font.pointSize(), 12);
        QCOMPARE(color, QColor(1, 2, 3));
    }

    void fontDialogSwallowsKeys()
    {
        TestEnvironment env;
        CustomizeFont dialog(QFont("Verdana", 12), QColor(1, 2, 3));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Return and the keypad's Enter are separate key codes, so both are tried. The events go
        // to the outer dialog, unlike the Escape that cancels when sent to the font chooser.
        for (int key : {int(Qt::Key_Escape), int(Qt::Key_Return), int(Qt::Key_Enter)}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(&dialog, &press);
        }
        QVERIFY(dialog.isVisible());
        // Accepting would have stored the font, so an absent key shows that neither Return nor
        // Enter was taken as OK.
        QVERIFY(!FontKeys::read().font.isValid());
    }

    void toolButtonIcon_data()
    {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<int>("margin");
        QTest::addColumn<QSize>("iconSize");
        // The margin is taken off the button size once, not per side: 45 - 15 = 30. A negative
        // margin enlarges the icon past the button: 45 + 10 = 55.
        QTest::newRow("margins 15") << ":/Tavrix/images/transparent icons/erase.png" << 15 << QSize(30, 30);
        QTest::newRow("larger than the button") << ":/Tavrix/images/transparent icons/device-settings.png" << -10
                                                << QSize(55, 55);
        QTest::newRow("text only") << QString() << 0 << QSize(45, 45);
    }

    void toolButtonIcon()
    {
        QFETCH(QString, icon);
        QFETCH(int, margin);
        QFETCH(QSize, iconSize);
        VereviduZiveziv button(nullptr, icon, "UC", 45, 45, margin, margin);
        QCOMPARE(button.iconSize(), iconSize);
        // Equal minimum and maximum keep the button at 45 x 45 whatever the icon size, including
        // the 55 px icon.
        QCOMPARE(button.minimumSize(), QSize(45, 45));
        QCOMPARE(button.maximumSize(), QSize(45, 45));
        QCOMPARE(button.icon().isNull(), icon.isEmpty());
        QCOMPARE(button.text(), QStringLiteral("UC"));
        QVERIFY(button.autoRaise() && button.hasMouseTracking());
    }
};

// Generates main() with an application object, which widgets require. The moc output is included
// below because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(TestSharedDialogs)
#include "tst_shareddialogs.moc"
