/*
 * Checks the assembled main window: its actions, menus, widgets, layouts, shortcuts, slot names,
 * signal connections and the order in which it is torn down. QtTest calls init() before and
 * cleanup() after each test function, and again for each data row, so a test starts with a fresh
 * environment and window and may leave them changed or already destroyed. The window is a subclass
 * whose overrides append text to a list instead of acting, which lets the connection tests fire a
 * control and compare the list. The _data functions hold the expected values as tables, and the
 * function of the same name checks one row at a time.
 */
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "capture/BrelvantaLiveScene.h"
#include "capture/BrelvantaVideoHandler.h"
#include "capture/BrelvantaViewScrollArea.h"
#include "library/PicturesWidget.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/BrelvantaViewHandler.h"
#include "widgets/VereviduZiveziv.h"
#include "window/CameraCaptureBox.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QDialog>
#include <QMenu>
#include <QMetaMethod>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// QString::arg() has no overload for bool and would print a number, so the recorders pass their
// flag through here. A call with true is logged as "recordVideo(true)", the exact text the
// expected lists use.
QString flag(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// The main window with the layers' operations replaced by recorders, so that
// a connection made by name shows which operation it reaches.
class RecordingWindow : public MainWindowCameraControls
{
public:
    // Filled in call order and never cleared here; a new window per data row is what makes it
    // start empty. Calls made while the base constructors run cannot land in it, because C++ does
    // not dispatch to these overrides until the base part is finished.
    QStringList calls;

    // None of the overrides calls its base version, so firing a control in a test leaves only a
    // line of text behind. Each text is the method name, followed by the argument in brackets
    // where there is one; changing the format means changing the lists in
    // connectionsReachTheLayers_data() too.
    void saveImageClicked() override { calls << QStringLiteral("saveImageClicked"); }
    void captureImageClicked() override { calls << QStringLiteral("captureImageClicked"); }
    void recordVideo(bool on) override { calls << QStringLiteral("recordVideo(%1)").arg(flag(on)); }
    void playPauseVideoSwitch() override { calls << QStringLiteral("playPauseVideoSwitch"); }
    void measurementDisplay(bool on) override { calls << QStringLiteral("measurementDisplay(%1)").arg(flag(on)); }
    void measurementTableClicked(bool on) override { calls << QStringLiteral("measurementTableClicked(%1)").arg(flag(on)); }
    void countToggled(bool on) override { calls << QStringLiteral("countToggled(%1)").arg(flag(on)); }
    void crossHairClicked() override { calls << QStringLiteral("crossHairClicked"); }
    void gridButtonClicked() override { calls << QStringLiteral("gridButtonClicked"); }
    void annotationLineClicked() override { calls << QStringLiteral("annotationLineClicked"); }
    void crossHairRulerClicked() override { calls << QStringLiteral("crossHairRulerClicked"); }
    void enableFocusStackingGUI(bool on) override { calls << QStringLiteral("enableFocusStackingGUI(%1)").arg(flag(on)); }
    void resetAutoCalibrationError() override { calls << QStringLiteral("resetAutoCalibrationError"); }
    void chooseDevice() override { calls << QStringLiteral("chooseDevice"); }
    void automaticallyDetectDevice() override { calls << QStringLiteral("automaticallyDetectDevice"); }
    void videoPin() override { calls << QStringLiteral("videoPin"); }
    // The name is logged unchanged, so the test also sees that the argument survived the
    // connection: "a.avi" gives "saveVideoAs(a.avi)".
    void saveVideoAs(QString name) override { calls << QStringLiteral("saveVideoAs(%1)").arg(name); }
    void saveAudioAs(QString name) override { calls << QStringLiteral("saveAudioAs(%1)").arg(name); }
};

// Turns a shortcut list into one string that a table cell can hold. The keys {F10, Ctrl+S} give
// "F10; Ctrl+S", and an action without shortcuts gives an empty string. The list order is kept, so
// the test also fixes which key is the primary one. PortableText keeps the result the same on
// every platform and in every language.
QString shortcutsText(const QList<QKeySequence> &keys)
{
    QStringList parts;
    for (const QKeySequence &key : keys)
        parts << key.toString(QKeySequence::PortableText);
    return parts.join(QStringLiteral("; "));
}

// Flattens a menu to the object names of its entries, in menu order. Separators carry no useful
// name and become "-", and a submenu appears under the name of its QMenu rather than of the action
// that opens it. The submenu's own entries are not followed; they need a row of their own.
QStringList menuEntries(QMenu *menu)
{
    QStringList names;
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        // The order of these tests matters: a plain entry is whatever is neither a separator nor
        // the opener of a submenu, so the action's own name is the last resort.
        if (action->isSeparator())
            names << QStringLiteral("-");
        else if (action->menu())
            names << action->menu()->objectName();
        else
            names << action->objectName();
    }
    return names;
}

} // namespace

// Lets a std::function travel through the QVariant-like storage behind addColumn() and QFETCH. The
// macro specialises a Qt template, so it has to stand outside the unnamed namespace, and it must
// come before the first use of the type as a column.
Q_DECLARE_METATYPE(std::function<void(RecordingWindow &)>)

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once, ahead of the first init(), so the resources are registered before any
    // window is built.
    void initTestCase()
    {
        initBrelvantaResources();
    }

    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        // The environment comes first so that it already exists while the window's constructor
        // runs. Building a new window for each row costs time but keeps a toggled action or a
        // recorded call from leaking into the next row.
        m_window = std::make_unique<RecordingWindow>();
    }

    void cleanup()
    {
        // Reverse order of init(): the window goes while its environment still exists. The
        // destructor tests reset m_window themselves, and resetting an empty unique_ptr does
        // nothing, so this is fine after them as well.
        m_window.reset();
        m_env.reset();
    }

    // Pins the values a newly built window has before anything was opened or clicked. The members
    // are read directly, so renaming or retyping one of them breaks the build here.
    void window()
    {
        QCOMPARE(m_window->objectName(), QStringLiteral("MainWindowCameraControls"));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("BRELVANTA ZEL"));
        QCOMPARE(m_window->minimumSize(), BrelvantaMainWindow::smallestSize);
        QCOMPARE(m_window->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(m_window->font().pointSize(), 9);
        QCOMPARE(m_window->focusPolicy(), Qt::NoFocus);
        QCOMPARE(m_window->productName, QStringLiteral("Brelvanta"));
        // QCOMPARE wants both sides to have the same type, hence the cast of the enumerator to
        // int.
        QCOMPARE(m_window->toolButtonAction, int(SIMPLE_LINE_ACTION));
        QCOMPARE(m_window->overlayButtonAction, 2);
        QCOMPARE(m_window->annotationButtonAction, 0);
        QVERIFY(m_window->currentScene == nullptr);
        // The flags share one check, so a failure prints the whole expression and does not tell
        // which of them was false.
        QVERIFY(m_window->useStoredGridSize && m_window->centreRectangle && m_window->useStoredGraticulePath
                && m_window->defaultCalibrationPending);
        QCOMPARE(m_window->liveViewWidth, -1);
        // Only the base carries a meta-object.
        QCOMPARE(m_window->metaObject(), &BrelvantaMainWindow::staticMetaObject);
        // Qt bounds a resize by the minimum size, so asking for 100 x 100 has to end at
        // smallestSize. This shows that the minimum is really in force and not just stored.
        m_window->resize(100, 100);
        QCOMPARE(m_window->size(), BrelvantaMainWindow::smallestSize);
    }

    // One row per action, keyed by object name. A new action in the form is not noticed by this
    // table; it needs a row here to be checked, and a place in menus_data() if it sits in a menu.
    void actions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip"); // empty: the text serves as tip
        QTest::addColumn<QString>("shortcuts");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("hasIcon");

        // The name serves twice, as the row's tag in the test output and as the key for
        // findChild(). The columns have to be streamed in the order in which they were added
        // above, with matching types, or QtTest aborts.
        const auto row = [](const char *name, const char *text, const char *tip, const char *keys, bool checkable,
                            bool visible, bool icon) {
            QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(text) << QString::fromUtf8(tip)
                                << QString::fromUtf8(keys) << checkable << visible << icon;
        };
        // The empty tip makes actions() expect "Open Image" as the tool tip, the same as the text.
        row("actionOpen", "Open Image", "", "Ctrl+O", false, true, false);
        // Two shortcuts, with F10 as the primary one. Swapping them in the window would give
        // "Ctrl+S; F10" and fail, even though both keys would still work.
        row("actionSave", "Save Image", "Save Image with Measurements, Annotations etc. [Ctrl+S]||F10", "F10; Ctrl+S",
            false, true, false);
        row("actionSaveAs", "Save a Copy", "", "Ctrl+A", false, true, false);
        row("actionBrowse", "Select Work Folder", "", "", false, true, false);
        // The one action expected to be hidden. Its row therefore also demands that it is
        // disabled, and stateAfterConstruction() expects the report button that carries it to be
        // hidden too.
        row("actionCreate_Report", "Create Report", "", "", false, false, false);
        row("actionPreview", "Preview Image", "", "", false, true, false);
        row("actionPrint", "Print Image", "", "", false, true, false);
        row("actionPreferences", "Preferences", "", "", false, true, false);
        row("actionClose", "Exit Brelvanta", "", "", false, true, false);
        row("actionDetectDevice", "Automatically Detect Device", "Automatically Find Device", "", false, true, true);
        row("actionInput_Device", "Input Device", "", "", false, true, true);
        row("actionCamera_Pin", "Device Resolution", "", "", false, true, true);
        row("actionEditMagnification", "Edit Magnifications", "Edit Magnifications", "", false, true, true);
        row("actionPlay", "Show Live Image", "", "", false, true, true);
        // Checkable actions are listed with true in the first flag. actions() also requires every
        // one of them to start unchecked.
        row("actionPanning", "Panning", "", "", true, true, false);
        row("actionOverlay_View", "Overlay View", "Interval Display", "", false, true, true);
        row("actionCompare_Image", "Compare Image", "", "", false, true, true);
        row("actionLiveCompare", "Compare Live Window", "Compare Live", "", false, true, true);
        row("actionZoom_Out", "Zoom Out", "Zoom Out [F3]", "F3", false, true, true);
        row("actionZoom_In", "Zoom In", "Zoom In [F4]", "F4", false, true, true);
        row("actionZoom_Fit", "Zoom to Fit Screen", "Zoom to Fit Screen [F2]", "F2", false, true, true);
        row("actionFullSize", "Full Image Size", "Ful Imagel Size [F5]", "F5", false, true, false);
        row("actionFull_Screen", "Full Screen", "Full Screen [F6]", "F6", false, true, true);
        row("actionAdjustment", "Image Adjustment", "", "", false, true, true);
        row("actionInfo", "Image Information", "Display Image Information", "", true, true, true);
        row("actionExportTable", "Export Measurement Results", "", "", false, true, false);
        row("actionTable", "Show Table", "", "", true, true, true);
        row("actionClear", "Clear All", "Clear All Items [Ctrl+Del]", "Ctrl+Del", false, true, true);
        row("actionCurve", "Curve Length", "Measure a Free Form Curve", "", true, true, true);
        row("actionFree_Line", "Free Line", "Measure a Free Form Distance", "", true, true, true);
        row("actionFreeForm", "Free Form", "Measure a Free Form Area", "", true, true, true);
        row("actionPolygon", "Polygon", "Measure a Polygon", "", true, true, true);
        row("actionCount", "Count", "Count Objects", "", true, true, true);
        row("actionSelect", "Select", "Select an Item", "", true, true, true);
        row("actionUndo", "Undo", "Undo Last Item [Ctrl+Z]", "Ctrl+Z", false, true, true);
        row("actionRedo", "Redo", "Redo Last Undid Item [Ctrl+Shift+Z]", "Ctrl+Shift+Z", false, true, true);
        row("actionMeasurement_Display", "Reference Scale", "Reference Scale", "", true, true, true);
        row("actionRectangle", "Rectangle", "Draw Rectangle", "", true, true, true);
        row("actionGrid", "Show Grid", "Show Grid", "", true, true, true);
        row("actionRuler", "Show Ruler", "", "", true, true, true);
        row("actionCross", "Show  Crosshair", "", "", true, true, true);
        row("actionGraticule", "Overlay", "Digital Graticule", "", true, true, true);
        row("actionAnnotationLine", "Annotation line", "Annotation with Line", "", true, true, true);
        row("actionArrow_Drawing", "Arrow Drawing", "Draw Arrow", "", false, true, true);
        row("actionCircle_Drawing", "Circle Drawing", "Draw Ellipse", "", false, true, true);
        row("actionLine", "Distance", "Measure a Distance", "", true, true, true);
        row("actionsimple_line", "Simple Distance", "Measure a Distance", "", true, true, true);
        row("actionAngle3Points", "Angle 3 Points", "Measure an Angle by 3 Points", "", true, true, true);
        row("actionAngle2Lines", "Angle 2 Lines", "Measure an angle by drawing two lines", "", true, true, true);
        row("actionCircle3Points", "Radius 3 Points", "Measure a Circle by 3 Points", "", true, true, true);
        row("actionCircleByRad", "Radius By Radius", "Measure a circle by radius", "", true, true, true);
        row("actionConcentricCircle3Point", "ConcentricCircle3Point", "Draw Concentric Circle by 3 Points", "", true, true,
            true);
        row("actionConcentricCircleByRadius", "ConcentricCircleByRadius", "Draw Concentric Circle by Radius", "", true,
            true, true);
        row("actionQuick_Help_2", "Quick Help", "", "", false, true, false);
        row("actionAbout", "About", "", "", false, true, false);
        row("actionCalibrate", "BrelvantaPixelCalibration Magnification",
            "BrelvantaPixelCalibration by Given Distance in [mm]", "", true, true, false);
        row("actionNewFolder", "New Folder", "", "", false, true, false);
        row("actionSetRoot", "Set as Root Directory", "Set as Root Directory", "", false, true, false);
        row("actionSetHomeRoot", "Root to Home Directory", "Sets C:\\ as Root", "", false, true, false);
        row("actionDelFolder", "Delete Folder", "Delete Folder", "", false, true, false);
        row("actionReFolder", "Rename Folder", "", "", false, true, false);
        row("actionRefreshTree", "Refresh", "", "", false, true, false);
        row("actionDXF_Overlay_Window", "DXF Overlay Window", "DXF Edit and Overlay", "", false, true, true);
        // The tip names F11 but the shortcut column is empty on purpose: the key belongs to the
        // window's snapShortcut, checked in windowShortcuts(). If the action claimed F11 as well,
        // Qt would find two matches for the key in one window and treat it as ambiguous.
        row("actionSnap", "Snap", "Snap Image [F11]", "", false, true, true);
    }

    // Finds the action by its object name and compares it with the fetched row. QCOMPARE and
    // QVERIFY return from the function on failure, so only the first mismatch of a row is
    // reported, while the other rows still run.
    void actions()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        QFETCH(QString, shortcuts);
        QFETCH(bool, checkable);
        QFETCH(bool, visible);
        QFETCH(bool, hasIcon);

        auto *action = m_window->findChild<QAction *>(name);
        QVERIFY2(action, qPrintable(name));
        // findChild() searches the whole object tree, so finding the action does not say who owns
        // it. This line requires the window itself to be the parent, which ties the action's
        // lifetime to the window.
        QCOMPARE(action->parent(), m_window.get());
        QCOMPARE(action->text(), text);
        // QAction derives its tool tip from the text when none was set, which is the case the
        // empty cell stands for.
        QCOMPARE(action->toolTip(), toolTip.isEmpty() ? text : toolTip);
        QCOMPARE(shortcutsText(action->shortcuts()), shortcuts);
        QCOMPARE(action->isCheckable(), checkable);
        // Holds for every row, checkable or not, so an action that should start checked would need
        // a column of its own.
        QVERIFY(!action->isChecked());
        QCOMPARE(action->isVisible(), visible);
        // Qt disables whatever it hides.
        QCOMPARE(action->isEnabled(), visible);
        QCOMPARE(!action->icon().isNull(), hasIcon);
        // A QIcon made from a file name is not null even when that file cannot be loaded, so the
        // check above passes for a missing resource. Asking for a 32 x 32 pixmap forces the load
        // and exposes it.
        if (hasIcon)
            QVERIFY2(!action->icon().pixmap(32, 32).isNull(), "the icon's picture is compiled in");
    }

    // Gives the exact contents of each menu, separators included. The row tag follows the visible
    // title, while the first column is the object name used for the lookup; the two can differ, as
    // with "View" and menuTransport.
    void menus_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("File") << "menuFile"
                              << "File"
                              << QStringList{"actionOpen",    "actionSave",        "actionSaveAs", "actionBrowse",
                                             "actionCreate_Report", "actionPreview", "actionPrint", "actionPreferences",
                                             "-",           "actionClose"};
        // The list ends in "-" because QMenu::actions() also returns a trailing separator,
        // although a menu normally does not draw one.
        QTest::newRow("Device") << "menuDevice"
                                << "Device"
                                << QStringList{"actionDetectDevice", "actionInput_Device", "-", "actionCamera_Pin", "-"};
        QTest::newRow("Magnifications") << "menuMagnifications"
                                        << "Magnifications" << QStringList{"actionEditMagnification"};
        QTest::newRow("View") << "menuTransport"
                              << "View"
                              << QStringList{"actionPlay",     "actionPanning",     "actionOverlay_View",
                                             "actionCompare_Image", "actionLiveCompare", "-",
                                             "actionZoom_Out", "actionZoom_In",     "-",
                                             "actionZoom_Fit", "actionFullSize",    "actionFull_Screen",
                                             "-",              "actionAdjustment",  "actionInfo"};
        // The three submenus appear here only by object name. Their entries are listed in the
        // Distances, Angle and Radius rows below, so moving an action into a submenu changes two
        // rows.
        QTest::newRow("Measurement") << "menuMeasurements"
                                     << "Measurement"
                                     << QStringList{"actionExportTable",
                                                    "actionTable",
                                                    "actionClear",
                                                    "-",
                                                    "menuDistances",
                                                    "menuAngle",
                                                    "menuCircle",
                                                    "actionCurve",
                                                    "actionFree_Line",
                                                    "actionFreeForm",
                                                    "actionPolygon",
                                                    "actionCount",
                                                    "-",
                                                    "actionSelect",
                                                    "actionUndo",
                                                    "actionRedo",
                                                    "actionMeasurement_Display",
                                                    "actionRectangle",
                                                    "actionGrid",
                                                    "actionRuler",
                                                    "actionCross",
                                                    "actionGraticule",
                                                    "actionAnnotationLine",
                                                    "-",
                                                    "actionArrow_Drawing",
                                                    "actionCircle_Drawing"};
        QTest::newRow("Distances") << "menuDistances"
                                   << "Distances" << QStringList{"actionLine", "actionsimple_line"};
        QTest::newRow("Angle") << "menuAngle"
                               << "Angle" << QStringList{"actionAngle3Points", "actionAngle2Lines"};
        QTest::newRow("Radius") << "menuCircle"
                                << "Radius"
                                << QStringList{"actionCircle3Points", "actionCircleByRad",
                                               "actionConcentricCircle3Point", "actionConcentricCircleByRadius"};
        QTest::newRow("Help") << "menuAbout"
                              << "Help" << QStringList{"actionQuick_Help_2", "actionAbout"};
    }

    // Compares title and entries with the row. The entry lists are compared whole, so a missing,
    // extra or moved entry fails, and QtTest reports the first index that differs.
    void menus()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QStringList, entries);
        auto *menu = m_window->findChild<QMenu *>(name);
        QVERIFY2(menu, qPrintable(name));
        QCOMPARE(menu->title(), title);
        QCOMPARE(menuEntries(menu), entries);
        // A menu's visibility in its bar or parent menu is that of its menuAction(). The QMenu
        // widget itself is a popup and stays hidden until opened, so asking the menu would not
        // help.
        QVERIFY(menu->menuAction()->isVisible());
        QVERIFY(menu->icon().isNull());
    }

    // menus() finds each menu by name wherever it sits, so the order along the bar needs this
    // separate check. The text of a bar entry is the title of its menu.
    void menuBarOrder()
    {
        QStringList titles;
        const QList<QAction *> actions = m_window->ui->menubar->actions();
        for (QAction *action : actions)
            titles << action->text();
        // The extra brackets are needed: the preprocessor does not treat braces as grouping, so
        // the commas in the list would otherwise split it into several macro arguments.
        QCOMPARE(titles, (QStringList{"File", "Device", "Magnifications", "View", "Measurement", "Help"}));
    }

    // A null tool tip means the tip is not checked, just as an invalid size means the size is not.
    // The name column is the object name given in the form.
    void widgets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QSize>("fixedSize"); // invalid: not fixed
        QTest::addColumn<bool>("hidden");
        QTest::newRow("centralwidget") << "centralwidget" << QString() << QSize() << false;
        QTest::newRow("widget") << "widget" << QString() << QSize() << false;
        QTest::newRow("horizontalWidget") << "horizontalWidget" << QString() << QSize() << false;
        // A fixed size is expected as both minimum and maximum, here 45 x 45 for the square tool
        // buttons.
        QTest::newRow("SelectButton") << "SelectButton" << "Select an Item" << QSize(45, 45) << false;
        QTest::newRow("UndoButton") << "UndoButton" << "Undo Last Item [Ctrl+Z]" << QSize(45, 45) << false;
        QTest::newRow("RedoButton") << "RedoButton" << "Redo Last Undid Item [Ctrl+Shift+Z]" << QSize(45, 45) << false;
        QTest::newRow("ZoomButton") << "ZoomButton" << "Change Image View" << QSize(45, 45) << false;
        QTest::newRow("EraseButton") << "EraseButton" << "Clear All Items [Ctrl+Del]" << QSize(45, 45) << false;
        QTest::newRow("frame_3") << "frame_3" << QString() << QSize() << false;
        QTest::newRow("folderView") << "folderView" << QString() << QSize(270, 300) << false;
        QTest::newRow("menubar") << "menubar" << QString() << QSize() << false;
        QTest::newRow("statusBar") << "statusBar" << QString() << QSize() << false;
    }

    void widgets()
    {
        QFETCH(QString, name);
        QFETCH(QString, toolTip);
        QFETCH(QSize, fixedSize);
        QFETCH(bool, hidden);
        auto *widget = m_window->findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        // The test is for null, not for empty: QString() skips the comparison, whereas an empty
        // but non-null string would demand an empty tip.
        if (!toolTip.isNull())
            QCOMPARE(widget->toolTip(), toolTip);
        // QSize() is -1 x -1 and therefore invalid, which lets the row leave the size open. A
        // valid size must match both limits, since a widget is fixed only when the two are equal.
        if (fixedSize.isValid()) {
            QCOMPARE(widget->minimumSize(), fixedSize);
            QCOMPARE(widget->maximumSize(), fixedSize);
        }
        // The window is never shown in this test, so isVisible() would be false for all its
        // children. isHidden() is true only for a child that was explicitly hidden, which is what
        // the column means.
        QCOMPARE(widget->isHidden(), hidden);
        // A tool button with a default action takes over that action's text, so its text cannot be
        // empty and the icon-only style is checked instead. A button without a default action
        // falls to the second branch and must have no text. For widgets that are not buttons both
        // casts give null and nothing is checked.
        auto *toolButton = qobject_cast<QToolButton *>(widget);
        if (toolButton && toolButton->defaultAction())
            QCOMPARE(toolButton->toolButtonStyle(), Qt::ToolButtonIconOnly);
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            QVERIFY(button->text().isEmpty());
    }

    // Checks that the form's layouts exist under their names and that the widgets created in code
    // were placed into them. The index counts from 0 within a layout, and indexOf() returns -1 for
    // a widget that is not there.
    void layouts()
    {
        for (const char *name : {"verticalLayout_3", "horizontalLayout", "horizontalLayout_3", "verticalLayout_2",
                                 "verticalLayout_4", "verticalLayout_5", "horizontalLayout_16"})
            QVERIFY2(m_window->findChild<QLayout *>(QString::fromLatin1(name)), name);
        // The views and the tool panel went into the form's empty layouts.
        QCOMPARE(m_window->ui->verticalLayout_2->indexOf(m_window->imageScrollArea), 0);
        QCOMPARE(m_window->ui->verticalLayout_2->indexOf(m_window->liveScrollArea), 1);
        // Only membership is required here, since any index from 0 up passes, whereas the
        // neighbouring checks also fix the position.
        QVERIFY(m_window->ui->verticalLayout_4->indexOf(m_window->picturesWidget) >= 0);
        QCOMPARE(m_window->ui->verticalLayout_5->indexOf(m_window->toolPanel), 0);
        // Equal limits make the width fixed at 270, the same width widgets_data() expects for
        // folderView.
        QCOMPARE(m_window->picturesWidget->minimumWidth(), 270);
        QCOMPARE(m_window->picturesWidget->maximumWidth(), 270);
    }

    void stateAfterConstruction()
    {
        // Nothing in the central area until a picture or the live view shows.
        QVERIFY(m_window->imageScrollArea->isHidden());
        // Asks for the explicit hidden state, because a child of a window that was never shown is
        // not visible in any case.
        QVERIFY(m_window->liveScrollArea->isHidden());
        QVERIFY(m_window->toolPanel->reportButton->isHidden());
        QVERIFY(!m_window->toolPanel->isHidden());
        // Together with the values window() checks, this fixes the starting choice of the
        // drop-down tools: toolButtonAction is SIMPLE_LINE_ACTION and the button carries the
        // simple line action.
        QCOMPARE(m_window->toolPanel->measurementButton->defaultAction(), m_window->ui->actionsimple_line);
        QCOMPARE(m_window->toolPanel->overlayButton->defaultAction(), m_window->ui->actionGrid);
        QCOMPARE(m_window->toolPanel->annotationButton->defaultAction(), m_window->ui->actionAnnotationLine);
        QCOMPARE(m_window->toolPanel->reportButton->defaultAction(), m_window->ui->actionCreate_Report);
        QCOMPARE(m_window->captureBar->saveCopyButton->defaultAction(), m_window->ui->actionSaveAs);
        QCOMPARE(m_window->ui->UndoButton->defaultAction(), m_window->ui->actionUndo);
        QCOMPARE(m_window->ui->EraseButton->defaultAction(), m_window->ui->actionClear);
        // Shares its action with the overlay button above, so both buttons show the same checked
        // and enabled state whichever of them is used.
        QCOMPARE(m_window->gridButton->defaultAction(), m_window->ui->actionGrid);
        QCOMPARE(m_window->rectangleButton->defaultAction(), m_window->ui->actionRectangle);
        QCOMPARE(m_window->gridButton->iconSize(), QSize(37, 37));
        QCOMPARE(m_window->rectangleButton->iconSize(), QSize(33, 33));
        QCOMPARE(m_window->logoButton->size(), QSize(260, 30));
        QCOMPARE(m_window->imageView->cursor().shape(), Qt::CrossCursor);
    }

    // These keys belong to QShortcut objects or buttons rather than to menu actions, so the table
    // in actions() does not cover them.
    void windowShortcuts()
    {
        QCOMPARE(m_window->snapShortcut->key(), QKeySequence(Qt::Key_F11));
        QCOMPARE(m_window->pageUpShortcut->key(), QKeySequence(Qt::Key_PageUp));
        QCOMPARE(m_window->pageDownShortcut->key(), QKeySequence(Qt::Key_PageDown));
        for (QShortcut *shortcut : {m_window->snapShortcut, m_window->pageUpShortcut, m_window->pageDownShortcut}) {
            QVERIFY(shortcut->isEnabled());
            // With this context a shortcut fires whenever its window is active, whichever child
            // has the focus. pageKeysDoNothing() depends on that, because there the focus is in
            // the picture list.
            QCOMPARE(shortcut->context(), Qt::WindowShortcut);
        }
        QCOMPARE(m_window->captureBar->playPauseShortcut->key(), QKeySequence(Qt::Key_Space));
        // Without auto-repeat, holding Space down switches between play and pause once rather than
        // over and over.
        QVERIFY(!m_window->captureBar->playPauseShortcut->autoRepeat());
        QCOMPARE(m_window->captureBar->recordAudioButton->shortcut(), QKeySequence(Qt::Key_F1));
    }

    // The window's Page Up and Page Down shortcuts take the keys before the focused picture list
    // sees them, so the current row must stay put. A list outside the window then serves as a
    // control, to show that the simulated keys do move a list when nothing intercepts them.
    void pageKeysDoNothing()
    {
        // Fifty entries with row 20 current leave room to move both ways, so an unchanged row
        // cannot be the result of having hit an end of the list.
        for (int i = 0; i < 50; ++i)
            m_window->picturesWidget->addItem(QStringLiteral("picture %1.jpg").arg(i));
        m_window->picturesWidget->setCurrentRow(20);
        m_window->show();
        // Window shortcuts match only in the active window, so the keys may be sent only once
        // activation is confirmed. Without the wait the list could receive them and the test would
        // fail by timing.
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_window->picturesWidget->setFocus();
        QTest::keyClick(m_window->picturesWidget, Qt::Key_PageDown);
        // One step down and two up, so the moves cannot cancel out: a list that did react to the
        // keys would end above row 20 instead of back on it.
        QTest::keyClick(m_window->picturesWidget, Qt::Key_PageUp);
        QTest::keyClick(m_window->picturesWidget, Qt::Key_PageUp);
        QCOMPARE(m_window->picturesWidget->currentRow(), 20);
        // The same keys move the list anywhere else.
        QListWidget elsewhere;
        elsewhere.addItems({"a", "b", "c"});
        elsewhere.setCurrentRow(0);
        elsewhere.show();
        QApplication::setActiveWindow(&elsewhere);
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        // The three rows fit on one page, so a single Page Down goes from row 0 straight to the
        // last one, row 2.
        QTest::keyClick(&elsewhere, Qt::Key_PageDown);
        QCOMPARE(elsewhere.currentRow(), 2);
    }

    // Name-based connections are resolved at run time, so a renamed or re-typed slot still
    // compiles and merely fails to connect. Keeping the full list here turns such a change into a
    // test failure; whoever adds or removes a slot has to update it.
    void slotsDeclaredOnceByName()
    {
        // The names other objects connect to; every one declared exactly once.
        const QStringList expected{
            // camera layer
            "dxfLiveEnabled()", "dxfLiveDisabled()", "resetAutoCalibrationError()", "restartSoftware()",
            "overlayLiveEnabled()", "overlayLiveDisabled()", "enableFocusStackingGUI(bool)", "playVideo()",
            "stopVideo()", "pauseVideo()", "playPauseVideoSwitch()", "detectSettingsDevice()",
            "automaticallyDetectDevice()", "capillaroscopyDeviceFailure()", "changeResolution(int,int)", "videoPin()",
            "chooseDevice()", "enableRecording()", "displayRecording()", "stopVideoRecording()", "recordVideo(bool)",
            "cameraFailure()", "changeCameraSettings()", "setAutoMagnification(double,double,int)",
            "processAutomatedFocusStacking()", "initializeautomatedFS()", "automateFocusStacking()",
            "cameraSettings(bool)", "cameraSettingsControlsEnabled()", "focusStacking(bool)", "changeFocus(bool)",
            "focusStackingControlsEnabled()", "q54resolutionChanged()", "resetQ54CameraValues()", "switchOnCamera()",
            "restartCamera()", "removeCaptureController()", "resultImageStacking(QImage&)",
            // measurement layer
            "updateSnapMeasurement()", "addGridToImages(QString,QString)", "drawCircleItemClicked()",
            "drawArrowItemClicked()", "simplelineItemClicked()", "lineItemClicked()", "circle3PItemClicked()",
            "radiusCircleItemClicked()", "angle2LItemClicked()", "angle3PItemClicked()", "curveItemClicked()",
            "freeFormItemClicked()", "polygonItemClicked()", "freelineItemClicked()", "rectangleItemClicked()",
            "measurementDisplay(bool)", "measurementTableClicked(bool)", "crossHairClicked()", "gridButtonClicked()",
            "annotationLineClicked()", "crossHairRulerClicked()", "concentric3PCircleItemClicked()",
            "concentricBRCircleItemClicked()",
            // saving layer
            "saveImageClicked()", "captureImageClicked()", "saveOverlayImage(QImage)", "exportMeasurementsTable()",
            "saveVideoAs(QString)", "saveAudioAs(QString)", "saveAudio(QString,QByteArray)", "countToggled(bool)",
            // the shell
            "initializeBrelvantaSoftware()", "windowsDidLoad()", "openPreferences()", "applySettings(QList<bool>)",
            "eventFilter(QObject*,QEvent*)", "showNotationMenu()", "showFontsMenu()", "showMeasurementsMenu()",
            "showZoomMenu()", "showDevicepropertiesMenu()", "showoverLayMenu()", "selectFolderClicked()",
            "generateSourcePath()", "getSourcePath()", "setSourcePath(QString)", "deleteFolder()", "newFolder()",
            "setDirectoryRoot()", "setHomeDirectoryRoot()", "renameFolder()", "deleteDir(QDir)", "toggleTree()",
            "magnificationHelp()", "licenseAgreement()", "brelvantaAboutClicked()", "brelvantaHelpClicked()",
            "openWebLink(QString)", "changeScene(QImage)", "changeNVCScene(QImage)", "changeImage(QString)",
            "changeVideo(QString)", "saveAsImageClicked()", "openFileClicked()", "snapShortcutFunc()", "printFunc()",
            "previewFunc()", "print(QPrinter*)", "recordAudio(bool)", "openAdjust()", "rightClickCamera(QMouseEvent*)",
            "simpleReport()", "showCompareWindow()", "showDXFWindow()", "showOverlayWindow()",
            "showCompareLiveWindow()", "destroyCompareLiveWindow()", "destroyDXFOverlayWindow()",
            "destroyCompareWindow()", "destroyOverlayWindow()", "generateDropData()", "claheFunc(bool)",
            "setLoading(int)", "refreshDevice()", "resizeImageArea()", "fullScreenClick(QPointF)",
            "mousePanCursor()", "scrollUp()", "scrollDown()", "panning(QPointF)", "flipVertical(bool)",
            "flipHorizontal(bool)", "fullView()", "zoomOut()", "zoomIn()", "zoomFit()", "fullScreenView()",
            "updateLiveScene(uchar*)", "zoomWheel(QPoint,QPoint,int)", "undoButtonClicked()", "redoButtonClicked()",
            "clearButtonClicked()", "putMeasurementInTable(QByteArray)", "countingClicked()", "selectCount(bool)",
            "buttonCountFunc(bool)", "settingPreMagnification()", "displayMagnificationMenu()",
            "rightClickMag(QMouseEvent*)", "setCalibration(QAction*)", "addNewCalibration()", "removeCalibration()",
            "openMagnification()", "calibratedSelectedMagnification()", "calibrationClicked()",
            "readTxtToTable(QImage&,QString)", "mouseSelectCursor()", "imageInfoClicked()", "changeCursor(bool)",
            "calibrateCamera()", "setLensCorrection(bool)", "openColorDialogFont()", "changeColorOfFontIcon(QColor)",
            "openColorDialogItem()", "changeColorOfItem(QColor)", "enableCross(bool)",
            "changedMeasurementType(QAction*)", "graticuleFunc(bool)"};

        const QMetaObject &meta = BrelvantaMainWindow::staticMetaObject;
        QStringList declared;
        // Starting at methodOffset() skips everything inherited from the Qt base classes, so only
        // methods declared in BrelvantaMainWindow itself are collected.
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            QCOMPARE(method.methodType(), QMetaMethod::Slot); // no signals of its own
            // The signature comes in Qt's normalized form, which the list above has to follow: no
            // spaces or parameter names, and a const reference reduced to its plain type. A
            // non-const reference stays, as in "resultImageStacking(QImage&)".
            declared << QString::fromLatin1(method.methodSignature());
        }
        // Counting rather than just searching also catches a slot that is declared again further
        // down the class, which would make a name-based call run twice or reach the wrong entry.
        for (const QString &signature : expected)
            QVERIFY2(declared.count(signature) == 1, qPrintable(signature));
        // The loop finds every expected name; equal sizes then leave no room for a slot the list
        // does not mention, provided the list repeats nothing. A slot with a default argument
        // would fail here too, because moc adds a second, shorter signature for it.
        QCOMPARE(declared.size(), expected.size());
        // The layers add no meta-object of their own.
        QCOMPARE(MainWindowCameraControls::staticMetaObject.className(), "BrelvantaMainWindow");
    }

    // Each row pairs an action on the window with the complete list of recorded calls it must
    // cause. The triggers run later, in the test function, on the window built for that row, which
    // is why they take it as a parameter instead of capturing one.
    void connectionsReachTheLayers_data()
    {
        QTest::addColumn<std::function<void(RecordingWindow &)>>("trigger");
        QTest::addColumn<QStringList>("calls");
        using Trigger = std::function<void(RecordingWindow &)>;
        // The lambda is wrapped in Trigger because the streamed type must be exactly the column's
        // type; a bare lambda has a type of its own.
        QTest::newRow("Save Image button")
            << Trigger([](RecordingWindow &w) { w.captureBar->saveImageButton->click(); })
            << QStringList{"saveImageClicked"};
        QTest::newRow("Capture Image button")
            << Trigger([](RecordingWindow &w) { w.captureBar->captureImageButton->click(); })
            << QStringList{"captureImageClicked"};
        // toggle() flips the button without simulating a click, and the expected true shows that
        // it starts unchecked.
        QTest::newRow("Capture Video button")
            << Trigger([](RecordingWindow &w) { w.captureBar->recordVideoButton->toggle(); })
            << QStringList{"recordVideo(true)"};
        QTest::newRow("Play/Pause button")
            << Trigger([](RecordingWindow &w) { w.captureBar->playPauseButton->click(); })
            << QStringList{"playPauseVideoSwitch"};
        // actionPlay toggles the button (no click) and reaches the camera layer itself.
        QTest::newRow("actionPlay") << Trigger([](RecordingWindow &w) { w.ui->actionPlay->trigger(); })
                                    << QStringList{"playPauseVideoSwitch"};
        QTest::newRow("actionSave") << Trigger([](RecordingWindow &w) { w.ui->actionSave->trigger(); })
                                    << QStringList{"saveImageClicked"};
        QTest::newRow("actionSnap") << Trigger([](RecordingWindow &w) { w.ui->actionSnap->trigger(); })
                                    << QStringList{"captureImageClicked"};
        // QAction::toggle() emits toggled() but not triggered(), so this row passes only if the
        // operation is connected to the change of state. The flag in the expected text is the new
        // state, true after the first toggle.
        QTest::newRow("actionMeasurement_Display")
            << Trigger([](RecordingWindow &w) { w.ui->actionMeasurement_Display->toggle(); })
            << QStringList{"measurementDisplay(true)"};
        QTest::newRow("actionTable") << Trigger([](RecordingWindow &w) { w.ui->actionTable->toggle(); })
                                     << QStringList{"measurementTableClicked(true)"};
        QTest::newRow("actionCount") << Trigger([](RecordingWindow &w) { w.ui->actionCount->toggle(); })
                                     << QStringList{"countToggled(true)"};
        // Several actions are fired in one row and the list must hold one entry for each, in the
        // same order. A second connection to the same operation would show up as a repeated name.
        QTest::newRow("overlay actions") << Trigger([](RecordingWindow &w) {
            w.ui->actionCross->trigger();
            w.ui->actionGrid->trigger();
            w.ui->actionAnnotationLine->trigger();
            w.ui->actionRuler->trigger();
        }) << QStringList{"crossHairClicked", "gridButtonClicked", "annotationLineClicked", "crossHairRulerClicked"};
        QTest::newRow("Focus Stacking button")
            << Trigger([](RecordingWindow &w) {
                   w.toolPanel->focusStackingButton->show();
                   w.toolPanel->focusStackingButton->click();
               })
            << QStringList{"enableFocusStackingGUI(true)"};
        // Emits the button's pressed() signal directly, so no dialog has to be open and no mouse
        // is simulated. The button is looked up by object name inside the dialog; the pointer is
        // used unchecked, so that name must stay as it is.
        QTest::newRow("manager's Reset") << Trigger([](RecordingWindow &w) {
            emit w.magnificationDialog->findChild<QPushButton *>(QStringLiteral("resetErrorButton"))->pressed();
        }) << QStringList{"resetAutoCalibrationError"};
        QTest::newRow("device actions") << Trigger([](RecordingWindow &w) {
            w.ui->actionInput_Device->trigger();
            w.ui->actionDetectDevice->trigger();
            w.ui->actionCamera_Pin->trigger();
        }) << QStringList{"chooseDevice", "automaticallyDetectDevice", "videoPin"};
        // The browser's signals are emitted by hand with made-up names, which avoids opening its
        // menus or file dialogs. No file is touched, because the recorders only log the names.
        QTest::newRow("picture browser") << Trigger([](RecordingWindow &w) {
            emit w.picturesWidget->saveVideoAs(QStringLiteral("a.avi"));
            emit w.picturesWidget->saveAudioAs(QStringLiteral("b.wav"));
        }) << QStringList{"saveVideoAs(a.avi)", "saveAudioAs(b.wav)"};
    }

    // Fires the row's trigger and compares the whole list, so an extra call fails as surely as a
    // missing one. The comparison follows at once without running the event loop, so it relies on
    // the connections being direct, which is Qt's default within one thread.
    void connectionsReachTheLayers()
    {
        QFETCH(std::function<void(RecordingWindow &)>, trigger);
        QFETCH(QStringList, calls);
        trigger(*m_window);
        QCOMPARE(m_window->calls, calls);
    }

    // The window has to be on screen first, otherwise the final check would hold without the
    // action doing anything. QTRY_VERIFY keeps processing events and checks again until its
    // timeout, so closing need not be finished when trigger() returns.
    void exitActionClosesTheWindow()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->ui->actionClose->trigger();
        QTRY_VERIFY(!m_window->isVisible());
    }

    // Puts a capturing handler into the window, destroys the window and notes for each scene
    // whether the handler was still capturing when that scene died. Frames arriving for a deleted
    // scene are what this order rules out.
    void destructorStopsCaptureBeforeTheScenes()
    {
        // The camera layer owns the handler and deletes it on the way out.
        QPointer<BrelvantaVideoHandler> handler(new BrelvantaVideoHandler);
        // The next check makes sure that capture really started; without it the test would pass
        // trivially, as nothing would be left to stop.
        handler->startTracking();
        QVERIFY(handler->isCapturing());
        m_window->videoHandler = handler;
        m_window->videoRunning = true;

        QStringList order;
        // The QPointer turns null when the handler is deleted, so a deleted handler counts as not
        // capturing and is never dereferenced.
        const auto capturing = [&] { return handler && handler->isCapturing(); };
        // The test object is the context because it outlives the window. The lambda refers to
        // local variables by reference, which is valid since the window is destroyed before this
        // function returns.
        connect(m_window->measurementScene, &QObject::destroyed, this, [&] {
            order << (capturing() ? QStringLiteral("scene while capturing") : QStringLiteral("scene"));
        });
        connect(m_window->liveScene, &QObject::destroyed, this, [&] {
            order << (capturing() ? QStringLiteral("live scene while capturing") : QStringLiteral("live scene"));
        });
        // Runs the whole chain of destructors synchronously, so the list is complete on the next
        // line.
        m_window.reset();
        // Fixes two things at once: capture has ended before the first scene goes, and the
        // measurement scene goes before the live scene. With the handler still running, the first
        // entry would read "scene while capturing".
        QCOMPARE(order, (QStringList{"scene", "live scene"}));
    }

    void destructorDeletesThePopupMenus()
    {
        // Each popup keeps its last menu without a parent; nothing else deletes it.
        QList<QPointer<QMenu>> menus;
        // The loop runs over the addresses of the window's members, so each new menu is stored in
        // the window itself and its destructor finds it there. A further popup member of this kind
        // needs an entry here to be covered.
        for (QMenu **slot : {&m_window->notationMenu, &m_window->fontsMenu, &m_window->zoomMenu,
                             &m_window->devicePropertiesMenu, &m_window->overlayMenu}) {
            *slot = new QMenu;
            // A QPointer becomes null when its object is deleted, so the test can ask about the
            // menu later without touching freed memory.
            menus << *slot;
        }
        m_window.reset();
        // Checked straight after the reset, with no event loop in between. The menus therefore
        // have to be deleted directly; a deleteLater() would still be pending here and fail the
        // test.
        for (const QPointer<QMenu> &menu : menus)
            QVERIFY(menu.isNull());
    }

private:
    // Declared before the window so that it is destroyed after it, since members go in reverse
    // order. That is the same order cleanup() uses.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<RecordingWindow> m_window;
};

// Supplies main() with the application object that widgets need before any of them is created. The
// include after it brings in the meta-object code for the test class, which moc generates
// separately because the class is declared in a source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
