/*
 * Checks the look and placing of the main window's fixed parts: captions, tooltips, sizes,
 * positions and which buttons are shown. Most tests build one part alone on the stack, a bare
 * widget or a form set up on an empty one, and read back its properties, so they need neither
 * camera nor program. The exception starts the whole program with a simulated camera and measures
 * the tool panel inside the real window, once for each row of its data function. The tests share
 * no members; the resources are set up once before the first of them.
 */
#include "ProgramStart.h"
#include "SimulatedCaptureScope.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "widgets/VereviduZiveziv.h"
#include "window/CameraCaptureBox.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QLCDNumber>
#include <QStatusBar>
#include <QTest>

#include <memory>

// The main window's own parts as they are built: the capture bar, the tool
// panel and the forms of the counting window, about box and magnification manager.
class TestWindowParts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initBrelvantaResources();
    }

    void captureBar()
    {
        CameraCaptureBox bar;
        // The two lists run in parallel, and the index is also the button's place in the bar's
        // layout. Moving a button in the bar means moving it in both lists.
        const QList<QAbstractButton *> buttons{bar.playPauseButton,    bar.saveCopyButton,    bar.saveImageButton,
                                               bar.captureImageButton, bar.recordAudioButton, bar.recordVideoButton};
        const QStringList tips{"Play/Pause [Space]",  "Save as Copy [Ctrl+A]", "Save Image [F10]",
                               "Capture Image [F11]", "Record Audio [F1]",     "Capture Video [F9]"};
        for (int i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons.at(i)->size(), QSize(45, 45));
            QCOMPARE(buttons.at(i)->toolTip(), tips.at(i));
            // indexOf gives -1 for a widget that is not in the layout, so this also fails for a
            // button that was created but never added.
            QCOMPARE(bar.captureLayout->indexOf(buttons.at(i)), i);
        }
        QVERIFY(bar.playPauseButton->isCheckable() && bar.recordAudioButton->isCheckable()
                && bar.recordVideoButton->isCheckable());
        QCOMPARE(bar.recordAudioButton->iconSize(), QSize(37, 37));
        // The bar is never shown, so isVisible() would be false for every child. isHidden() is
        // true here only if the display itself was hidden.
        QVERIFY(bar.recordingTimeDisplay->isHidden());
        QCOMPARE(bar.recordingTimeDisplay->size(), QSize(100, 45));
        QCOMPARE(bar.captureLayout->spacing(), 10);
        QCOMPARE(bar.captureContainer->layout(), bar.captureLayout);
    }

    void toolPanelKeepsItsShape()
    {
        FullVersionMenu panel;
        QCOMPARE(panel.calibrationsButton->text(), QStringLiteral("UC"));
        QCOMPARE(panel.deviceSettingsButton->iconSize(), QSize(55, 55));
        for (int height : {900, 1400}) {
            // The width of 300 is asked for on purpose: the panel has to hold its 65 whatever it
            // is given, while the height follows the request.
            panel.resize(300, height);
            panel.show();
            QVERIFY(QTest::qWaitForWindowExposed(&panel));
            QCOMPARE(panel.width(), 65);
            // Tools from the top, the camera and preferences group at the bottom.
            QVERIFY(panel.measurementButton->geometry().top() < 30);
            // bottom() is the last pixel row inside the button, so at a height of 900 it must be
            // 871 or more, and at 1400 it must be 1371 or more.
            QVERIFY2(panel.height() - panel.preferencesButton->geometry().bottom() < 30,
                     qPrintable(QString::number(panel.preferencesButton->geometry().bottom())));
            QVERIFY(panel.cameraControlsButton->geometry().top() > panel.calibrationsButton->geometry().bottom());
        }
    }

    // In the real window at every size it allows, each shown button of the
    // tool panel is whole: square, with its whole icon, inside the panel,
    // apart from its neighbours and never under the status bar.
    void toolPanelButtonsWholeInTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("everyButton");
        QTest::newRow("smallest, usual buttons") << BrelvantaMainWindow::smallestSize << false;
        QTest::newRow("smallest, every button") << BrelvantaMainWindow::smallestSize << true;
        QTest::newRow("a screen of 1600 x 900, every button") << QSize(1600, 860) << true;
        QTest::newRow("a little taller, every button") << QSize(1600, 1000) << true;
        QTest::newRow("full HD, every button") << QSize(1920, 1080) << true;
        // 1400 is the height from which the test also demands full-size buttons; in lower windows
        // they may shrink, though not below 30.
        QTest::newRow("tall") << QSize(1600, 1400) << true;
    }

    void toolPanelButtonsWholeInTheWindow()
    {
        QFETCH(QSize, size);
        QFETCH(bool, everyButton);
        // The order of these three matters: locals are destroyed in reverse, so the window goes
        // first, while the simulated camera and the environment still exist.
        TestEnvironment env;
        SimulatedCaptureScope devices(QStringLiteral("Scope=1920x1080"), QString());
        std::unique_ptr<MainWindowCameraControls> window;
        QVERIFY(ProgramStart::start(window));
        FullVersionMenu *panel = window->toolPanel;
        if (everyButton) {
            // As with a camera head and a camera with predefined calibrations.
            panel->cameraControlsButton->show();
            panel->calibrationsButton->show();
            panel->reportButton->show();
        }
        // resize() never goes below the minimum size, so the rows for the smallest window rely on
        // this being exactly smallestSize.
        QCOMPARE(window->minimumSize(), BrelvantaMainWindow::smallestSize);
        window->resize(size);
        QTRY_COMPARE(window->size(), size);
        // Showing buttons and resizing can leave layout requests queued. They are handled here,
        // before any geometry is read.
        QCoreApplication::processEvents();
        // Button geometry is relative to the button's parent and is compared with this rectangle
        // directly, which relies on the buttons being direct children of the panel. The status bar
        // is held in window coordinates, so buttons are mapped to the window before that
        // comparison.
        const QRect inside = panel->rect();
        const QRect statusBar(window->statusBar()->mapTo(window.get(), QPoint(0, 0)), window->statusBar()->size());
        const QList<VereviduZiveziv *> buttons = panel->findChildren<VereviduZiveziv *>();
        QRect last;
        int shown = 0;
        for (VereviduZiveziv *button : buttons) {
            if (button->isHidden())
                continue;
            ++shown;
            const QRect area = button->geometry();
            // Built before the checks so that a failure names the button and its geometry, not
            // just the condition.
            const QString where = QStringLiteral("%1 at %2,%3 %4x%5 in a panel %6 high")
                                      .arg(button->toolTip()).arg(area.x()).arg(area.y())
                                      .arg(area.width()).arg(area.height()).arg(panel->height());
            QVERIFY2(area.width() == area.height(), qPrintable(where));
            QVERIFY2(area.height() >= 30, qPrintable(where));
            QVERIFY2(inside.contains(area), qPrintable(where));
            QVERIFY2(!QRect(panel->mapTo(window.get(), area.topLeft()), area.size()).intersects(statusBar),
                     qPrintable(where));
            // The icon keeps its share of the button (the largest is 55 of 45).
            QVERIFY2(button->iconSize().height() * FullVersionMenu::fullButtonSize <= area.height() * 55,
                     qPrintable(where));
            // Buttons may touch but not overlap: one covering rows 0 to 44 does not intersect its
            // neighbour starting at row 45.
            for (VereviduZiveziv *other : buttons) {
                if (other != button && !other->isHidden())
                    QVERIFY2(!area.intersects(other->geometry()), qPrintable(where));
            }
            last = area;
        }
        // Hidden buttons are skipped above, so without this count a button that vanished would go
        // unnoticed. Adding or removing a panel button changes the number.
        if (everyButton)
            QCOMPARE(shown, 18);
        // With room to spare, the buttons keep their full size.
        if (size.height() >= 1400)
            QCOMPARE(last.height(), FullVersionMenu::fullButtonSize);
    }

    void countingForm()
    {
        QWidget widget;
        Ui::CountingForm form;
        form.setupUi(&widget);
        QCOMPARE(widget.objectName(), QStringLiteral("CountingForm"));
        QCOMPARE(widget.windowTitle(), QStringLiteral("Counting"));
        QCOMPARE(widget.maximumWidth(), 140);
        QCOMPARE(widget.minimumWidth(), 135);
        const QStringList rows{"cata", "catb", "catc", "catd", "cate", "catf"};
        const QStringList counters{"NormalEdit",   "TortuousEdit",   "EnlargedEdit",
                                   "GiantEdit",    "HemorrhageEdit", "AvascularEdit"};
        // The children are found by object name, so the names are part of what is tested. For k =
        // 2 they are catcLabel, catcButton and EnlargedEdit, with the caption "c" and a top edge
        // at 30 + 70 * 2 = 170.
        for (int k = 0; k < rows.size(); ++k) {
            auto *label = widget.findChild<QLabel *>(rows.at(k) + "Label");
            auto *radio = widget.findChild<QRadioButton *>(rows.at(k) + "Button");
            auto *counter = widget.findChild<QLineEdit *>(counters.at(k));
            QVERIFY(label && radio && counter);
            QCOMPARE(label->text(), QString(QChar('a' + k)));
            QCOMPARE(radio->geometry(), QRect(20, 30 + 70 * k, 30, 30));
            // Wide enough for five digits (the counts reach the thousands).
            QCOMPARE(counter->geometry(), QRect(76, 30 + 70 * k, 52, 31));
            QCOMPARE(counter->text(), QStringLiteral("0"));
            QVERIFY(counter->isReadOnly());
        }
        QCOMPARE(form.doneButton->text(), QStringLiteral("OK"));
    }

    void aboutForm()
    {
        QWidget widget;
        Ui::brelvantaAboutForm form;
        form.setupUi(&widget);
        QCOMPARE(widget.windowTitle(), QStringLiteral("About Brelvanta Image Viewer"));
        QCOMPARE(widget.minimumSize(), QSize(350, 250));
        QCOMPARE(widget.maximumSize(), QSize(350, 250));
        // These are the texts setupUi() itself puts in the labels, before any other code fills
        // them.
        QCOMPARE(form.picLabel->text(), QStringLiteral("BILD"));
        QCOMPARE(form.aboutLabel->text(), QStringLiteral("info"));
        QCOMPARE(form.linkLabel->text(), QStringLiteral("link"));
        QCOMPARE(form.OKpushButton_2->text(), QStringLiteral("License Agreement"));
        // Shown first because a widget that was never shown is not visible either, and the check
        // after the click would prove nothing.
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        // Nothing in this test connects the button, so the closing has to come from setupUi().
        // click() emits its signal at once, so no wait is needed.
        form.OKpushButton->click();
        QVERIFY(!widget.isVisible());
    }

    void magnificationForm()
    {
        QDialog dialog;
        Ui::magnificationDialog form;
        form.setupUi(&dialog);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Magnifications and Calibration Manager"));
        // Not resizable, at least its usual 360 x 320 and not much larger
        // (a longer translation widens it).
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Equal minimum and maximum sizes are what makes the dialog fixed. They are read once it
        // is exposed, when its layout has been applied.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(dialog.size(), dialog.minimumSize());
        QVERIFY2(dialog.width() >= 360 && dialog.height() >= 320 && dialog.width() <= 450 && dialog.height() <= 400,
                 qPrintable(QStringLiteral("%1 x %2").arg(dialog.width()).arg(dialog.height())));
        QCOMPARE(form.listWidget->minimumSize(), QSize(200, 130));
        // Each entry pairs a button with its caption and then its tooltip.
        const QList<QPair<QPushButton *, QStringList>> buttons{
            {form.addButton, {"Add", "Add Magnification"}},
            {form.calibrateButton, {"Calibrate", "Calibrate Magnification"}},
            {form.removeButton, {"Remove", "Remove Magnification"}},
            {form.resetErrorButton, {"Reset", "Reset Calibration"}},
            {form.ok, {"OK", ""}},
            {form.cancel, {"Cancel", ""}},
            {form.Help, {"Help", ""}}};
        for (const auto &entry : buttons) {
            QCOMPARE(entry.first->text(), entry.second.at(0));
            QCOMPARE(entry.first->toolTip(), entry.second.at(1));
        }
        QCOMPARE(form.label_3->text(), QStringLiteral("Current Magnification:"));
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestWindowParts)
#include "tst_windowparts.moc"
