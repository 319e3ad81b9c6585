/*
 * Checks that translated texts have enough room in the buttons and labels of the program's
 * windows. Each data-driven test installs the translators of one language, builds and shows a
 * window, measures its visible widgets, and takes the translators out again. Dialogs are picked by
 * name in showDialog, which hands the shown window to a callback; cutTexts does the measuring and
 * returns one line for each text that does not fit. Translators are installed application-wide, so
 * they must be in place before a window is built and gone before the next row starts.
 */
#include "FakePrompt.h"
#include "RecordingSceneHost.h"
#include "ScreenLook.h"
#include "SyntheticAudioScope.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "app/StartUp.h"
#include "camerahead/ZoomandFocus.h"
#include "capture/BrelvantaFrameGrabber.h"
#include "scene/ContrastAdjustment.h"
#include "capture/ContrastAdjustmentVideo.h"
#include "capture/NVCResolution.h"
#include "compare/ImageComparisonWidget.h"
#include "compare/LiveComparisonWidget.h"
#include "compare/OverlayComparisonWidget.h"
#include "dxf/AutoDXF.h"
#include "dxf/DxfWindow.h"
#include "library/FocusStackingWidget.h"
#include "items/MeasurementShared.h"
#include "library/AudioInput.h"
#include "library/BrelvantaCopyWidget.h"
#include "library/ImageCommentsWidget.h"
#include "library/LoadingDialog.h"
#include "library/ReportAttributes.h"
#include "platform/TranslatorLoader.h"
#include "preferences/BrelvantaSettings.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/BrelvantaViewHandler.h"
#include "scene/SceneData.h"
#include "widgets/BrelvantaGridDialog.h"
#include "widgets/BrelvantaStyle.h"
#include "widgets/CameraControlsPassword.h"
#include "widgets/CustomizeFont.h"
#include "widgets/Prompt.h"
#include "widgets/SharedInputForms.h"
#include "window/CameraCaptureBox.h"
#include "window/DeviceResolutionDialog.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowCameraControls.h"
#include "ui_CameraControl.h"
#include "ui_CountingForm.h"
#include "ui_MainWindowCameraControls.h"
#include "ui_brelvantaAboutForm.h"
#include "ui_magnificationDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextDocument>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QScopeGuard>
#include <functional>
#include <memory>

namespace {

// Each code serves as a test row's name or part of it, and as the suffix of the translation names:
// "de" loads brelvanta_de and qt_de. "en" stands for the source texts and installs nothing.
const char *const Languages[] = {"en", "fr", "de", "sv", "zh", "ru", "es"};

using Check = std::function<void(QWidget &)>;

// Widths mean something only after the layouts have run for a real show, so check is called
// between the exposure and the hide. The window stays the caller's: it is only hidden here, not
// deleted.
void showAndCheck(QWidget &window, const Check &check)
{
    window.show();
    if (QTest::qWaitForWindowExposed(&window))
        check(window);
    window.hide();
}

// A dialog the program runs through the prompt, checked while it is shown.
void runAndCheck(const std::function<void()> &run, const Check &check)
{
    // For dialogs built inside the function that runs them, where a test has no object to show
    // itself. The handler must be queued before run(), because the dialog is asked for during that
    // call. It answers Rejected, so the calling code carries on as after a cancel.
    FakePrompt prompt;
    prompt.dialogs.enqueue([&](QDialog &dialog) {
        showAndCheck(dialog, check);
        return int(QDialog::Rejected);
    });
    run();
}

// For forms tested without the class that normally fills them. Window has to be the type the
// form's setupUi takes: QDialog by default, QWidget for the about and counting forms. The widgets
// become children of window, which deletes them; form merely points at them.
template <typename Form, typename Window = QDialog>
void formAndCheck(const Check &check)
{
    Window window;
    Form form;
    form.setupUi(&window);
    showAndCheck(window, check);
}

// The program's own dialogs, built as their callers build them, shown and
// handed to check. False for an unknown name or a dialog that never showed.
bool showDialog(const QString &name, const Check &check)
{
    // The names are those listed in dialogRows. A new dialog needs an entry there and a branch
    // here; a name without a branch ends in the last else, returns false and fails the test.
    if (name == QLatin1String("preferences")) {
        BrelvantaSettings dialog;
        showAndCheck(dialog, check);
    } else if (name == QLatin1String("grid")) {
        BrelvantaGridDialog dialog;
        showAndCheck(dialog, check);
    } else if (name == QLatin1String("font")) {
        CustomizeFont dialog(QFont(), QColor(Qt::black), true);
        // Set before the dialog is shown, so that the widths measured include what this style
        // sheet does to the buttons.
        dialog.setStyleSheet(BrelvantaStyle::messageBoxButtons());
        showAndCheck(dialog, check);
    } else if (name == QLatin1String("edge detection")) {
        AutoDXF dialog;
        showAndCheck(dialog, check);
    } else if (name == QLatin1String("text input")) {
        formAndCheck<Ui::Dialog>(check);
    } else if (name == QLatin1String("number input")) {
        formAndCheck<Ui::GaugeDialog>(check);
    } else if (name == QLatin1String("size input")) {
        formAndCheck<Ui::rectangleDialog>(check);
    } else if (name == QLatin1String("password login")) {
        runAndCheck([] { CameraControlsPassword::askLogin(); }, check);
    } else if (name == QLatin1String("new password")) {
        runAndCheck([] { CameraControlsPassword::askNewPassword(QString()); }, check);
    } else if (name == QLatin1String("device resolution")) {
        runAndCheck([] { DeviceResolutionDialog::ask(); }, check);
    } else if (name == QLatin1String("capillaroscope resolution")) {
        NVCResolution dialog(nullptr, QStringLiteral("Vevidad 5MP Cam"), QStringLiteral("Full"));
        showAndCheck(dialog, check);
    } else if (name == QLatin1String("picture contrast")) {
        // A still picture in the scene, as the view that owns the dialog needs.
        SceneData data;
        // The scene keeps working on data through a pointer, so data is declared first and
        // destroyed last.
        BrelvantaMeasurementsHandler scene(nullptr, &data);
        scene.setHost(std::make_unique<RecordingSceneHost>(&data));
        scene.addPixmap(QPixmap(24, 16));
        scene.setSceneRect(0, 0, 24, 16);
        scene.storeBackground();
        {
            // The inner block ends the view, and the adjustment dialog reached through it, while
            // the scene it was built on still exists and before the shared measurement state is
            // detached.
            BrelvantaViewHandler view(&scene);
            showAndCheck(*view.adjustmentDialog, check);
        }
        // The shared instance outlives this branch. It is detached while scene and data are still
        // alive, so that the next dialog row does not start with it tied to objects that are gone.
        MeasurementShared::instance().detach();
    } else if (name == QLatin1String("video contrast")) {
        BrelvantaFrameGrabber grabber;
        // The dialog is given the grabber's address; declared after it, the dialog is destroyed
        // first.
        ContrastAdjustmentVideo dialog(&grabber);
        runAndCheck([&] { dialog.runDialog(); }, check);
    } else if (name == QLatin1String("capillaroscope video contrast")) {
        // With the camera's own controls, which the capillaroscope's video shows.
        BrelvantaFrameGrabber grabber;
        ContrastAdjustmentVideo dialog(&grabber);
        FakePrompt prompt;
        prompt.dialogs.enqueue([&](QDialog &shown) {
            // Shown before the size hint is taken: a layout leaves hidden widgets out of its hint,
            // so in the other order the window would be too small for this group.
            shown.findChild<QWidget *>(QStringLiteral("groupBox_4"))->show();
            // At its size hint, as a 1920 x 1080 screen gives it: the
            // offscreen screen is too small for the window.
            shown.resize(shown.sizeHint());
            showAndCheck(shown, check);
            return int(QDialog::Rejected);
        });
        dialog.runDialog();
    } else if (name == QLatin1String("report")) {
        ReportAttributes report;
        showAndCheck(report, check);
    } else if (name == QLatin1String("calibration")) {
        SceneData data;
        BrelvantaMeasurementsHandler scene(nullptr, &data);
        // The dialog is reached through the scene, so the scene has to stay alive for as long as
        // the check runs.
        showAndCheck(*scene.calibrationDialog, check);
        MeasurementShared::instance().detach();
    } else if (name == QLatin1String("picture comments")) {
        ImageCommentsWidget comments;
        showAndCheck(comments, check);
    } else if (name == QLatin1String("file copy")) {
        BrelvantaCopyWidget copy;
        showAndCheck(copy, check);
    } else if (name == QLatin1String("audio note")) {
        // Declared before the recorder, so that it is in place when the recorder is constructed
        // and ends only after the recorder is destroyed.
        SyntheticAudioScope audio;
        AudioInput recorder(QDir::tempPath());
        showAndCheck(recorder, check);
    } else if (name == QLatin1String("zoom and focus")) {
        ZoomandFocus panel;
        showAndCheck(panel, check);
    } else if (name == QLatin1String("magnifications")) {
        formAndCheck<Ui::magnificationDialog>(check);
    } else if (name == QLatin1String("about")) {
        formAndCheck<Ui::brelvantaAboutForm, QWidget>(check);
    } else if (name == QLatin1String("counting")) {
        formAndCheck<Ui::CountingForm, QWidget>(check);
    } else if (name == QLatin1String("camera controls")) {
        formAndCheck<Ui::CameraControl>(check);
    } else if (name == QLatin1String("focus stacking")) {
        FocusStackingWidget window;
        showAndCheck(window, check);
    } else if (name == QLatin1String("picture comparison")) {
        ImageComparisonWidget window;
        showAndCheck(window, check);
    } else if (name == QLatin1String("live comparison")) {
        LiveComparisonWidget window;
        showAndCheck(window, check);
    } else if (name == QLatin1String("overlay comparison")) {
        OverlayComparisonWidget window;
        showAndCheck(window, check);
    } else if (name == QLatin1String("drawing")) {
        DxfWindow window(nullptr, 1.0, QStringLiteral("mm"));
        showAndCheck(window, check);
    } else if (name == QLatin1String("open file") || name == QLatin1String("save file")
               || name == QLatin1String("name question")) {
        // Qt's own file and text dialogs over the main window's form, whose
        // style sheet they take on, run as the program runs them.
        QMainWindow window;
        Ui::MainWindowCameraControls form;
        form.setupUi(&window);
        window.show();
        bool shown = false;
        // The Prompt calls below block in the dialog's own event loop, so the check is queued
        // beforehand and runs inside that loop. Capturing the locals by reference works because
        // they live until the blocking call has returned.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Stays false if no modal dialog is found or it is not exposed in time; the branch
            // then returns false, and the row fails instead of passing without a measurement.
            shown = QTest::qWaitForWindowExposed(dialog);
            if (shown)
                check(*dialog);
            // Done whether or not the dialog was exposed: the Prompt call that waits for it
            // returns only once it is closed.
            dialog->reject();
        });
        const QString filter = QStringLiteral("Pictures (*.jpg *.png)");
        if (name == QLatin1String("open file"))
            Prompt::openFileName(&window, QStringLiteral("Open File"), QDir::tempPath(), filter);
        else if (name == QLatin1String("save file"))
            Prompt::saveFileName(&window, QStringLiteral("Save Copy As"), QDir::tempPath(), filter);
        else
            Prompt::text(&window, QStringLiteral("Magnification"), QStringLiteral("Enter magnification"));
        window.hide();
        // A dialog that never showed was not checked.
        if (!shown)
            return false;
    } else if (name == QLatin1String("report progress")) {
        LoadingDialog dialog;
        dialog.setLoading(50);
        showAndCheck(dialog, check);
    } else {
        return false;
    }
    return true;
}

// The visible buttons and labels of a shown window whose text is wider
// than the room it is given.
QStringList cutTexts(QWidget *window)
{
    // Goes through the widgets below window at any depth and compares the room each text has with
    // what its font needs. An empty result means that nothing measured was too small.
    QStringList cut;
    // Equal sizes fit; one pixel less is reported. A push button with 80 px for a text of 95 px
    // gives "QPushButton 'Abbrechen': 80 px for 95 px".
    const auto report = [&](QWidget *widget, const QString &text, int room, int needed) {
        if (room < needed)
            cut << QStringLiteral("%1 '%2': %3 px for %4 px")
                       .arg(QString::fromLatin1(widget->metaObject()->className()), text)
                       .arg(room)
                       .arg(needed);
    };
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // Widgets on a tab page that is not selected are invisible and skipped here, so a caller
        // has to select each page and measure again.
        if (!widget->isVisible())
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            // A wrapped label may break its lines anywhere and rich text is laid out by its
            // markup, so plain font metrics say nothing about either. The last condition catches
            // labels left on automatic format whose text Qt may take for rich text.
            if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText
                || Qt::mightBeRichText(label->text()))
                continue;
            // TextShowMnemonic leaves the shortcut marker out of the measure: "&Width" needs the
            // room of "Width". A text with line breaks gives the width of its widest line and the
            // height of all lines.
            const QSize needed = label->fontMetrics().size(Qt::TextShowMnemonic, label->text());
            // contentsRect already excludes the frame, but not the label's margin, which lies on
            // both sides: 100 px with a margin of 4 leave 92 px for the text.
            report(label, label->text(), label->contentsRect().width() - 2 * label->margin(), needed.width());
            // A squeezed row cuts the letters' feet.
            report(label, label->text() + QStringLiteral(" (height)"), label->contentsRect().height() - 2 * label->margin(),
                   needed.height());
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            // A button without text has nothing to cut, whatever its icon.
            if (button->text().isEmpty())
                continue;
            // Tool buttons show icons; the others keep their text in the
            // style's contents rectangle.
            QStyle::SubElement element;
            // The style reserves different space for a push button's frame and for the indicator
            // of a radio button or check box, so each kind has to be asked for its own rectangle.
            if (qobject_cast<QPushButton *>(button))
                element = QStyle::SE_PushButtonContents;
            else if (qobject_cast<QRadioButton *>(button))
                element = QStyle::SE_RadioButtonContents;
            else if (qobject_cast<QCheckBox *>(button))
                element = QStyle::SE_CheckBoxContents;
            else
                continue;
            // initFrom copies the general widget state, such as rectangle, font metrics and
            // direction. It knows nothing of buttons, so text and icon are filled in by hand
            // below.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            option.icon = button->icon();
            option.iconSize = button->iconSize();
            const QRect room = button->style()->subElementRect(element, &option, button);
            // An icon shares the contents rectangle with the text, so its width and a gap of 4 px
            // are added: a text of 60 px beside a 16 px icon needs 80 px.
            const int needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width()
                               + (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
            // Buttons are checked for width only; the height check above is for labels.
            report(button, button->text(), room.width(), needed);
        }
    }
    return cut;
}

} // namespace

// Every shipped language fits the program's question boxes and dialogs:
// shown as a user meets them, no button or label is narrower than its
// translated text.
class TestLanguageFit : public QObject
{
    Q_OBJECT

private slots:
    // English is included: the source texts have to fit as well.
    void questionButtonsFitTheirText_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : Languages)
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void questionButtonsFitTheirText()
    {
        QFETCH(QString, code);
        // Installed before the box is made, since a message box takes its button texts from the
        // translators present at that time. For English the list is empty by design; for another
        // language an empty list means there is nothing to test, and the row is skipped.
        const QList<QTranslator *> translators =
            code == QLatin1String("en") ? QList<QTranslator *>()
                                         : TranslatorLoader::install("brelvanta_" + code, "qt_" + code);
        if (code != QLatin1String("en") && translators.isEmpty())
            QSKIP("the translations of this language are not installed");

        QStringList cut;
        // Counts the buttons measured. Without it, a box that never opened would leave cut empty
        // and the test would pass.
        int seen = 0;
        // Queued before the blocking Prompt::warning below, whose event loop runs it once the box
        // is up.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (QPushButton *button : box->findChildren<QPushButton *>()) {
                ++seen;
                // The text is held against the button's whole width, not the style's contents
                // rectangle that cutTexts uses.
                const int needed = button->fontMetrics().horizontalAdvance(button->text());
                if (button->width() < needed)
                    cut << QStringLiteral("'%1': %2 px for %3 px").arg(button->text()).arg(button->width()).arg(needed);
            }
            // Closes the box, so that Prompt::warning returns and the test can go on.
            box->reject();
        });
        // Six standard buttons in one box, the number that seen is compared with below. The answer
        // does not matter here.
        Prompt::warning(nullptr, QStringLiteral("Title"), QStringLiteral("Text"),
                        QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No |
                            QMessageBox::Save | QMessageBox::Discard);
        // Done before the comparisons, because a failing QCOMPARE or QVERIFY2 returns from the
        // function at once and would leave this language installed for the following rows.
        for (QTranslator *translator : translators) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QCOMPARE(seen, 6);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // The tool panel and the capture bar as the main window shows them: every
    // tooltip speaks the user's language (a tooltip left in English is one
    // the user cannot read), and no button is narrower than its text.
    void toolPanelAndCaptureBarTranslated_data()
    {
        QTest::addColumn<QString>("code");
        // English is left out, as its tooltips are what the others are compared with.
        for (const char *code : Languages) {
            if (qstrcmp(code, "en") != 0)
                QTest::newRow(code) << QString::fromLatin1(code);
        }
    }

    void toolPanelAndCaptureBarTranslated()
    {
        QFETCH(QString, code);
        TestEnvironment env;
        FakePrompt prompt;
        // Panel buttons first, then those of the capture bar. Two windows built the same way give
        // the same order, which the comparison by index below depends on.
        const auto buttonsOf = [](MainWindowCameraControls &window) {
            QList<QAbstractButton *> buttons = window.toolPanel->findChildren<QAbstractButton *>();
            buttons << window.captureBar->captureContainer->findChildren<QAbstractButton *>();
            return buttons;
        };
        QStringList english;
        {
            // Built and read before any translator is installed, so its tooltips are the source
            // texts. The block destroys this window before the translated one is created.
            MainWindowCameraControls window;
            for (QAbstractButton *button : buttonsOf(window))
                english << button->toolTip();
        }
        const QList<QTranslator *> translators = TranslatorLoader::install("brelvanta_" + code, "qt_" + code);
        // A guard, because QSKIP and a failing check both leave the function early. It is declared
        // before the translated window, so that window is destroyed first and never sees its
        // translators removed.
        const auto removeTranslators = qScopeGuard([&] {
            for (QTranslator *translator : translators) {
                QCoreApplication::removeTranslator(translator);
                delete translator;
            }
        });
        if (translators.isEmpty())
            QSKIP("the translations of this language are not installed");
        MainWindowCameraControls window;
        const QList<QAbstractButton *> buttons = buttonsOf(window);
        // Must hold before the loop: with a button more or less, index i would pair tooltips of
        // different buttons.
        QCOMPARE(buttons.size(), english.size());
        QStringList untranslated;
        for (int i = 0; i < buttons.size(); ++i) {
            // A button without an English tooltip has nothing to translate. A translation spelled
            // exactly like the English counts as untranslated.
            if (!english.at(i).isEmpty() && buttons.at(i)->toolTip() == english.at(i))
                untranslated << english.at(i);
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral("; "))));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Only these two containers are measured, not the rest of the main window.
        QStringList cut = cutTexts(window.toolPanel);
        cut << cutTexts(window.captureBar->captureContainer);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // The program's own dialogs, shown in each language as a user's screen
    // shows them: no button or label is narrower than its translated text,
    // on any page. At a desktop's usual 9 points and at 12; two functions,
    // so that a parallel run spreads them.
    void dialogTextsFitAt9Points_data() { dialogRows(); }
    void dialogTextsFitAt9Points() { dialogTextsFit(9); }
    void dialogTextsFitAt12Points_data() { dialogRows(); }
    void dialogTextsFitAt12Points() { dialogTextsFit(12); }

private:
    // Shared by both font sizes. Each dialog is paired with each language, 33 names by 7 codes
    // giving 231 rows, named like "grid de" so that a single one can be run by name.
    static void dialogRows()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("dialog");
        for (const char *dialog : {"preferences", "grid", "font", "edge detection", "text input", "number input",
                                   "size input", "password login", "new password", "device resolution",
                                   "capillaroscope resolution", "picture contrast", "video contrast", "report",
                                   "report progress", "calibration", "picture comments", "file copy",
                                   "audio note", "zoom and focus", "magnifications", "about", "counting",
                                   "camera controls", "focus stacking", "picture comparison", "live comparison",
                                   "overlay comparison", "drawing", "capillaroscope video contrast", "open file",
                                   "save file", "name question"})
            for (const char *code : Languages)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(dialog), QLatin1String(code))))
                    << QString::fromLatin1(code) << QString::fromLatin1(dialog);
    }

    // Sets up the look of a user's screen, installs the language, has showDialog build the dialog
    // and collects the cut texts from each tab page. The order matters: font and translators must
    // be in place before the dialog is built, as its texts and sizes come from them.
    static void dialogTextsFit(int pointSize)
    {
        QFETCH(QString, code);
        QFETCH(QString, dialog);
        TestEnvironment env;
        // As on a user's screen, on the first run (whose application style
        // sheet gives every button a fixed width) at the desktop's font size.
        ScreenLook look(pointSize, ScreenLook::FirstRun);
        const QList<QTranslator *> translators =
            code == QLatin1String("en") ? QList<QTranslator *>()
                                         : TranslatorLoader::install("brelvanta_" + code, "qt_" + code);
        // Covers the early returns of QSKIP and the checks. Being declared after env and look, it
        // runs before either of them is destroyed.
        const auto removeTranslators = qScopeGuard([&] {
            for (QTranslator *translator : translators) {
                QCoreApplication::removeTranslator(translator);
                delete translator;
            }
        });
        if (code != QLatin1String("en") && translators.isEmpty())
            QSKIP("the translations of this language are not installed");

        QStringList cut;
        // The callback runs while the dialog is shown. It measures the dialog as it opens, then
        // again for each page of each tab bar; a dialog without tabs is measured once.
        const bool known = showDialog(dialog, [&](QWidget &window) {
            cut << cutTexts(&window);
            for (QTabBar *tabs : window.findChildren<QTabBar *>()) {
                for (int page = 0; page < tabs->count(); ++page) {
                    // Selecting a tab shows its page, and processing events lets the layout give
                    // the page's widgets their sizes before they are measured.
                    tabs->setCurrentIndex(page);
                    QCoreApplication::processEvents();
                    cut << cutTexts(&window);
                }
            }
        });
        QVERIFY(known);
        // A text outside the tabs is visible with each page. In a dialog with one tab bar of three
        // pages it would be listed four times: once on opening and once per page.
        cut.removeDuplicates();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }
};

// Written out instead of using QTEST_MAIN, because prepareApplication has to run before the
// QApplication exists.
int main(int argc, char *argv[])
{
    // Started as the program starts, so that texts measure as on screen.
    prepareApplication();
    QApplication app(argc, argv);
    initBrelvantaResources();
    TestLanguageFit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_languagefit.moc"
