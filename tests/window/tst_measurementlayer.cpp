/*
 * Drives a measurement window without a user and checks what its commands, calibration changes and
 * settings leave behind. A typical test sets up a TestEnvironment and a FakePrompt, writes
 * settings keys, then lets openWindow read them and put a picture on display. Mouse input goes
 * through SceneInput, while answers to dialogs are queued in FakePrompt before the call that opens
 * them. The results are read back from the window's shared sceneData, the magnification lists, the
 * measurement table and the labels. Order matters throughout: settings must be stored before the
 * window opens, and answers queued before the command runs.
 */
#include "FakePrompt.h"
#include "SceneInput.h"
#include "TestEnvironment.h"

#include "capture/BrelvantaVideoHandler.h"
#include "items/BrelvantaPixelCalibration.h"
#include "platform/SettingsFile.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/MeasurementTableView.h"
#include "widgets/VereviduZiveziv.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QActionGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <memory>

namespace {

using Window = MainWindowCameraControls;

// Two user entries after the seven predefined ones, unless a test stores its own.
const QVariantMap twoEntries{{"MagNames/0", "A"},    {"MagNames/1", "B"},    {"Calibrations/0", 0.1},
                             {"Calibrations/1", 0.2}, {"Units/0", "mm"},      {"Units/1", "mm"}};

// Call this after the test's TestEnvironment exists and before the window reads its settings. Keys
// that are not in the map are left as they are, so a second call adds to or overwrites the first.
void store(const QVariantMap &keys)
{
    SettingsFile settings;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        settings.setValue(it.key(), it.value());
}

// A still picture of the given size on display in the measurement scene.
void showPicture(Window &w, int width, int height)
{
    // Earlier measurements are cleared first, so a test that changes the picture starts with no
    // items from the old one.
    BrelvantaMeasurementsHandler *scene = w.measurementScene;
    scene->clearMeasure();
    // Width alone decides whether a new picture is needed, since a pixel's calibration depends on
    // the frame width. An earlier pixmap is not removed; the new one is added after it and so lies
    // on top.
    if (scene->items().isEmpty() || scene->sceneRect().width() != width) {
        QPixmap picture(width, height);
        picture.fill(Qt::darkGray);
        scene->addPixmap(picture);
        scene->setSceneRect(0, 0, width, height);
    }
    w.imageMode = 1;
    w.currentScene = scene;
}

// The window as the start leaves it: the table read, a frame width known,
// the stored magnification restored, a picture on display.
std::unique_ptr<Window> openWindow(const QString &device = QStringLiteral("Vevidad 5MP Cam"), int frameWidth = 1920)
{
    // Order counts here: readSettings supplies the magnification entries and the stored index, the
    // device name and frame width are set next, and setDefCalibration and onlyShowCalibrations
    // then work on that state. The table must exist before a test draws, because drawn items are
    // checked through their rows.
    auto w = std::make_unique<Window>();
    w->readSettings();
    w->captureDeviceName = device;
    w->frameWidth = frameWidth;
    w->referenceFrameWidth = frameWidth;
    w->measurementTable = new MeasurementTableView(w.get());
    int width = frameWidth;
    w->setDefCalibration(width);
    w->onlyShowCalibrations({}, 0);
    showPicture(*w, frameWidth, 1000);
    return w;
}

// Turns each row into one string so that a whole table compares with a string list in a single
// check. The first four columns are joined by single spaces, giving for example "D1 Length 30 mm";
// an empty table gives an empty list.
QStringList tableText(const MeasurementTableView *table)
{
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells << table->text(r, c);
        rows << cells.join(QLatin1Char(' '));
    }
    return rows;
}

// The label is a text item parented to the segment, so it is searched for among the children and
// the first one found wins. A segment without a label gives a null string, which fails a
// comparison with the expected text.
QString labelOf(BrelvantaMeasurementsSegment *item)
{
    for (QGraphicsItem *child : item->childItems())
        if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(child))
            return text->toPlainText();
    return QString();
}

// The command is a switch, so the distance line tool must not be armed already: it would then be
// disarmed and the drag would draw nothing. Calls can follow one another because a finished line
// puts the window back in select mode.
void drawLine(Window &w, QPointF from, QPointF to)
{
    w.simplelineItemClicked();
    SceneInput::drag(w.measurementScene, from, to);
}

// A dialog answer: OK with a known distance.
std::function<int(QDialog &)> enterDistance(double distance)
{
    // The distance is captured by value because the function runs later, when the command under
    // test opens its dialog and enterDistance has long returned.
    return [distance](QDialog &dialog) {
        dialog.findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox"))->setValue(distance);
        return int(QDialog::Accepted);
    };
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the rows for the slot
// of the same name, which then runs once per row. A failed QVERIFY or QCOMPARE returns from the
// slot at once. Each test builds its own environment and window, so no state is carried from one
// to the next.
class TestMeasurementLayer : public QObject
{
    Q_OBJECT

private slots:
    // Slots are named as text because the test calls them through the meta-object. Tool numbers
    // are written out rather than taken from the constants, so a renumbering of the tools shows up
    // as a failure.
    void toolCommands_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<QString>("buttonAction");
        QTest::addColumn<bool>("concentric");
        const QString line = "Draw a line by dragging it.";
        const QString circle3 = "Draw a circle by marking three points on the periphery.";
        const QString circleR = "Draw a circle by dragging its radius.";
        QTest::newRow("distance line") << "simplelineItemClicked" << 3 << line << "actionsimple_line" << false;
        QTest::newRow("gauge line") << "lineItemClicked" << 4 << line << "actionLine" << false;
        QTest::newRow("three-point circle") << "circle3PItemClicked" << 6 << circle3 << "actionCircle3Points" << false;
        QTest::newRow("radius circle") << "radiusCircleItemClicked" << 7 << circleR << "actionCircleByRad" << false;
        // The concentric commands share the tool number and hint of their plain counterparts, 6
        // here and 7 for the radius circle. Only the concentric flag and the button's action tell
        // them apart.
        QTest::newRow("concentric three-point") << "concentric3PCircleItemClicked" << 6 << circle3
                                                << "actionConcentricCircle3Point" << true;
        QTest::newRow("concentric radius") << "concentricBRCircleItemClicked" << 7 << circleR
                                           << "actionConcentricCircleByRadius" << true;
        QTest::newRow("two-line angle") << "angle2LItemClicked" << 11 << "Draw an angle by dragging two lines."
                                        << "actionAngle2Lines" << false;
        QTest::newRow("three-point angle") << "angle3PItemClicked" << 12 << "Draw an angle by marking three points."
                                           << "actionAngle3Points" << false;
        QTest::newRow("curve") << "curveItemClicked" << 13 << "Draw a path to create a curve." << "actionCurve" << false;
        QTest::newRow("free form") << "freeFormItemClicked" << 14 << "Draw a path to create a free form area."
                                   << "actionFreeForm" << false;
        QTest::newRow("polygon") << "polygonItemClicked" << 15
                                 << "Draw a polygon by clicking its corners. Double click to close the polygon."
                                 << "actionPolygon" << false;
        QTest::newRow("free line") << "freelineItemClicked" << 16
                                   << "Draw point to point Free Lines . Double click to end the line."
                                   << "actionFree_Line" << false;
    }

    // A command arms its tool with its hint; the same command again returns
    // to select mode. The "Measurement Menu" button offers the last command.
    void toolCommands()
    {
        QFETCH(QString, slot);
        QFETCH(int, tool);
        QFETCH(QString, instruction);
        QFETCH(QString, buttonAction);
        QFETCH(bool, concentric);
        TestEnvironment env;
        FakePrompt prompt;
        auto w = openWindow();

        // invokeMethod returns false when the window has no invokable method of that name, so a
        // renamed slot fails here instead of being passed over.
        QVERIFY(QMetaObject::invokeMethod(w.get(), qPrintable(slot)));
        QCOMPARE(w->sceneData.currentTool, tool);
        QCOMPARE(w->sceneData.lastChosenTool, tool);
        QCOMPARE(w->sceneData.concentric, concentric);
        QCOMPARE(w->instructionLabel->text(), instruction);
        QCOMPARE(w->toolPanel->measurementButton->defaultAction()->objectName(), buttonAction);
        QVERIFY(!w->ui->actionSelect->isChecked());

        // The second call must undo the first in every field but one: the button keeps the command
        // as its default action, so that a click on it can arm the tool again.
        QVERIFY(QMetaObject::invokeMethod(w.get(), qPrintable(slot)));
        QCOMPARE(w->sceneData.currentTool, int(IDLE_ACTION));
        QCOMPARE(w->sceneData.lastChosenTool, int(IDLE_ACTION));
        QVERIFY(!w->sceneData.concentric);
        QCOMPARE(w->instructionLabel->text(), QStringLiteral("Select an item by left mouse button."));
        QCOMPARE(w->toolPanel->measurementButton->defaultAction()->objectName(), buttonAction);
    }

    // Both commands arm the same tool number, so the second one counts as a repeat of the first
    // and switches the tool off, even though it came from a different menu entry.
    void plainAndConcentricCircleShareTheTool()
    {
        TestEnvironment env;
        FakePrompt prompt;
        auto w = openWindow();
        w->circle3PItemClicked();
        w->concentric3PCircleItemClicked();
        QCOMPARE(w->sceneData.currentTool, int(IDLE_ACTION));
        QVERIFY(!w->sceneData.concentric);

        // Chosen again after another tool, before anything is drawn: plain again.
        w->concentric3PCircleItemClicked();
        // The flag is true after one concentric command. A line command and a second concentric
        // command then leave the three-point tool armed with the flag false, so the flag does not
        // simply follow the command's name.
        QVERIFY(w->sceneData.concentric);
        w->lineItemClicked();
        w->concentric3PCircleItemClicked();
        QCOMPARE(w->sceneData.currentTool, int(CIRCLE3P_ACTION));
        QVERIFY(!w->sceneData.concentric);
    }

    // Finishing an item must reset both currentTool and lastChosenTool. The end of the test shows
    // why it matters: the same command has to arm the tool, not be taken for a repeat that
    // switches it off.
    void toolReturnsToSelectionAfterAnItem()
    {
        TestEnvironment env;
        FakePrompt prompt;
        auto w = openWindow();
        drawLine(*w, QPointF(100, 100), QPointF(400, 100));
        QCOMPARE(w->sceneData.currentTool, int(IDLE_ACTION));
        QCOMPARE(w->sceneData.lastChosenTool, int(IDLE_ACTION));
        QVERIFY(w->ui->actionSelect->isChecked());
        QCOMPARE(w->instructionLabel->text(), QStringLiteral("Select an item by left mouse button."));
        // Select mode: a second drag draws nothing.
        SceneInput::drag(w->measurementScene, QPointF(100, 500), QPointF(400, 500));
        // The count is still one, the line drawn before the second drag.
        QCOMPARE(w->measurementScene->itemList.size(), 1);
        // The command chosen once more arms the tool again, not select mode.
        w->simplelineItemClicked();
        QCOMPARE(w->sceneData.currentTool, int(SIMPLE_LINE_ACTION));
    }

    // Annotation commands differ from the measurement commands: when one is armed, choosing a
    // different one switches annotation off instead of changing tools. Line text followed by arrow
    // therefore ends idle, and it takes a second arrow command to arm the arrow.
    void annotationCommandsShareOneSwitch()
    {
        TestEnvironment env;
        FakePrompt prompt;
        auto w = openWindow();
        w->annotationLineClicked();
        QCOMPARE(w->sceneData.currentTool, int(LINETEXT_ACTION));
        w->drawArrowItemClicked();
        QCOMPARE(w->sceneData.currentTool, int(IDLE_ACTION));
        QVERIFY(!w->annotationArmed);
        w->drawArrowItemClicked();
        QCOMPARE(w->sceneData.currentTool, int(ARROW_ACTION));
        QCOMPARE(w->toolPanel->annotationButton->defaultAction(), w->ui->actionArrow_Drawing);
        // An annotation tool sets currentTool but leaves lastChosenTool idle, so that field
        // records measurement tools and not this one.
        QCOMPARE(w->sceneData.lastChosenTool, int(IDLE_ACTION));
    }

    // Covers the cross hair, the ruler, the scale bar and the table. Their commands switch
    // something shown over or beside the picture, and for the first two the overlay button must
    // take over the last command used.
    void overlayCommands()
    {
        TestEnvironment env;
        FakePrompt prompt;
        auto w = openWindow();
        w->crossHairClicked();
        QVERIFY(w->measurementScene->isCrossHairShown());
        QCOMPARE(w->toolPanel->overlayButton->defaultAction(), w->ui->actionCross);
        w->enableCross(true); // already shown: nothing
        QVERIFY(w->measurementScene->isCrossHairShown());
        w->enableCross(false);
        QVERIFY(!w->measurementScene->isCrossHairShown());

        w->crossHairRulerClicked();
        QCOMPARE(w->toolPanel->overlayButton->defaultAction(), w->ui->actionRuler);

        // setChecked emits toggled but not triggered, so the window has to react to the change of
        // state itself. A handler tied to clicks alone would leave the scale bar off here.
        w->ui->actionMeasurement_Display->setChecked(true);
        QVERIFY(w->measurementScene->measurementLineShown);
        w->ui->actionMeasurement_Display->setChecked(false);
        QVERIFY(!w->measurementScene->measurementLineShown);

        w->ui->actionTable->setChecked(true);
        // isHidden asks about the table's own state and does not depend on whether the window
        // around it is on screen. The action's text names what the next click does, so it reads
        // "Hide table" while the table is shown.
        QVERIFY(!w->measurementTable->isHidden());
        QCOMPARE(w->ui->actionTable->text(), QStringLiteral("Hide table"));
        w->ui->actionTable->setChecked(false);
        QVERIFY(w->measurementTable->isHidden());
        QCOMPARE(w->ui->actionTable->text(), QStringLiteral("Show table"));
    }

    // An invalid QVariant stands for a key that is not stored at all, which must read as off.
    void snapping_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("snap");
        QTest::newRow("missing") << QVariant() << false;
        QTest::newRow("on") << QVariant(true) << true;
        QTest::newRow("off") << QVariant(false) << false;
    }

    void snapping()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, snap);
        TestEnvironment env;
        if (stored.isValid())
            store({{"checkSnapMeasurement", stored}});
        Window w;
        // Starting from the opposite value makes a read that does nothing fail. In the "missing"
        // row snap starts true and must come out false, so the default has to be written and not
        // just left alone.
        w.sceneData.snap = !snap;
        w.readSnapMeasurement();
        QCOMPARE(w.sceneData.snap, snap);
    }

    // Switching the lens correction on never leaves the button checked over
    // a correction that is off.
    void lensCorrectionButton_data()
    {
        // Three ways for the correction to stay off: no running video, no camera head, and a
        // failure when both are present. An empty message means that the window says nothing, as
        // in the first case.
        QTest::addColumn<bool>("videoRunning");
        QTest::addColumn<bool>("cameraHead");
        QTest::addColumn<QString>("message");
        QTest::newRow("no video") << false << true << QString();
        // Says what it needs rather than sending the user to the camera controls, which find no head either.
        QTest::newRow("no camera head") << true << false
                                        << "Distortion correction needs a camera head: the correction is made for the "
                                           "lens the head reports, at its lowest magnification.\n\nConnect the "
                                           "camera head and try again.";
        // Both conditions are met here, so the call gets as far as the video handler. That handler
        // is newly constructed and has no video opened, which is why the correction cannot start.
        QTest::newRow("correction fails") << true << true << "The lens correction could not be switched on.";
    }

    void lensCorrectionButton()
    {
        QFETCH(bool, videoRunning);
        QFETCH(bool, cameraHead);
        QFETCH(QString, message);
        TestEnvironment env;
        FakePrompt prompt;
        auto w = openWindow();
        w->videoHandler = new BrelvantaVideoHandler;
        w->videoRunning = videoRunning;
        w->cameraHeadPresent = cameraHead;
        // setChecked has no effect on a button that is not checkable, so this must come first. The
        // button is then checked by hand to stand for the user's click, and setLensCorrection has
        // to take that check back.
        w->toolPanel->distortionButton->setCheckable(true);
        w->toolPanel->distortionButton->setChecked(true);
        w->setLensCorrection(true);
        QVERIFY(!w->toolPanel->distortionButton->isChecked());
        // Compares whether a message appeared with whether one was expected, so an unexpected
        // message fails the silent row as well. The text is compared only when there is one, since
        // last() needs a non-empty list.
        QCOMPARE(prompt.messages.isEmpty(), message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(prompt.messages.last().text, message);
        // The test created the handler and deletes it. The pointer is cleared because the window
        // outlives this line and is destroyed at the end of the slot, when it must not find a
        // deleted object.
        delete w->videoHandler;
        w->videoHandler = nullptr;
    }

    // The magnification table on a private settings root: what each change
    // leaves current, and that an entry never silently becomes another.
    void magnificationTable_data()
    {
        // Indexes count the whole list: 0 is "Uncalibrated", 1 to 6 are the other predefined
        // entries, and user entries start at 7. The key "MagNames/0" is thus index 7 and
        // "MagNames/1" is index 8. The operation column holds steps separated by commas, and an
        // empty one checks the state right after opening.
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("calibration");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("predefinedVisible");

        const QString cam = "Vevidad 5MP Cam";
        QVariantMap current8 = twoEntries;
        current8["Brelvanta/Current Mag"] = 8;
        QTest::newRow("stored current entry") << current8 << cam << "" << 8 << "B" << 0.2 << "mm" << true;
        // Entry A has lost its calibration but must still take up index 7. If it were dropped on
        // reading, B would move to 7 and the stored index 8 would point past the end.
        QVariantMap missingBefore = current8;
        missingBefore.remove("Calibrations/0");
        QTest::newRow("a missing key before the current entry")
            << missingBefore << cam << "" << 8 << "B" << 0.2 << "mm" << true;
        // Without its unit, B's stored 0.2 has no meaning, so the entry keeps its name and place
        // but falls back to 1.0 pixels.
        QVariantMap missingAt = current8;
        missingAt.remove("Units/1");
        QTest::newRow("a missing key at the current entry")
            << missingAt << cam << "" << 8 << "B" << 1.0 << "pixels" << true;
        // With two user entries the last valid index is 8, so 9 is the first one out of range. It
        // falls back to entry 0, not to the nearest entry.
        QVariantMap outOfRange = twoEntries;
        outOfRange["Brelvanta/Current Mag"] = 9;
        QTest::newRow("current index out of range")
            << outOfRange << cam << "" << 0 << "Uncalibrated" << 1.0 << "pixels" << true;
        QVariantMap negative = twoEntries;
        negative["Brelvanta/Current Mag"] = -2;
        QTest::newRow("negative current index")
            << negative << cam << "" << 0 << "Uncalibrated" << 1.0 << "pixels" << true;
        // Predefined entries are hidden, not removed, so B stays at index 8 and stored indexes
        // keep their meaning when the camera changes.
        QTest::newRow("another camera hides the predefined entries")
            << current8 << "USB Camera" << "" << 8 << "B" << 0.2 << "mm" << false;
        QVariantMap predefined = twoEntries;
        predefined["Brelvanta/Current Mag"] = 1;
        QTest::newRow("predefined entry at 1920") << predefined << cam << "" << 1 << "Predefined 300x" << 0.655
                                                  << "µm" << true;
        // No dialog answer is queued, so the calibration that follows the new name ends as
        // cancelled. C is still added at index 9, after B, and becomes current with 1.0 pixels.
        QTest::newRow("added entry, calibration cancelled")
            << current8 << cam << "add:C" << 9 << "C" << 1.0 << "pixels" << true;
        QTest::newRow("a duplicate name is refused")
            << current8 << cam << "add:Predefined 300x" << 8 << "B" << 0.2 << "mm" << true;
        // The removed entry cannot stay current, and the choice goes back to "Uncalibrated" rather
        // than to a neighbour whose calibration would be wrong for the picture.
        QTest::newRow("removing the current entry") << current8 << cam << "remove:B" << 0 << "Uncalibrated" << 1.0
                                                    << "pixels" << true;
        QTest::newRow("Cancel keeps a removed entry")
            << current8 << cam << "remove-cancel:B" << 8 << "B" << 0.2 << "mm" << true;
        // B moves from 8 to 7 when A goes. The index has to follow the entry: a current index left
        // at 8 would be out of range.
        QTest::newRow("removing an entry before the current one")
            << current8 << cam << "remove:A" << 7 << "B" << 0.2 << "mm" << true;
        QTest::newRow("reset by a restart") << current8 << cam << "restart" << 8 << "B" << 0.2 << "mm" << true;
        // Checks the moved index across a save: the settings must hold one user entry and a
        // current index of 7, or the new window would open on another entry.
        QTest::newRow("reset after a removal") << current8 << cam << "remove:A,restart" << 7 << "B" << 0.2 << "mm"
                                               << true;
    }

    void magnificationTable()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QString, device);
        QFETCH(QString, operation);
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(double, calibration);
        QFETCH(QString, unit);
        QFETCH(bool, predefinedVisible);
        TestEnvironment env;
        FakePrompt prompt;
        // The stored keys must be in place before openWindow, which reads them while it builds the
        // window.
        store(stored);
        auto w = openWindow(device);

        for (const QString &step : operation.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            // Takes everything after the first colon, so "remove:A" gives "A". A step without a
            // colon, such as "restart", gives an empty string and does not use it.
            const QString argument = step.section(QLatin1Char(':'), 1);
            if (step.startsWith("add:")) {
                prompt.texts << argument;
                w->addNewCalibration();
            } else if (step.startsWith("remove:") || step.startsWith("remove-cancel:")) {
                // In the dialog: the row, Remove, then OK or Cancel.
                QPushButton *close =
                    step.startsWith("remove:") ? w->magnificationForm->ok : w->magnificationForm->cancel;
                // The function runs inside openMagnification, while the dialog is open. Capturing
                // w by reference is sound because the step finishes before w can be replaced, and
                // the button was picked beforehand from the form that the window already owns.
                prompt.dialogs.enqueue([&w, argument, close](QDialog &dialog) {
                    const QList<QListWidgetItem *> rows =
                        w->magnificationForm->listWidget->findItems(argument, Qt::MatchExactly);
                    // The name must match exactly one row. Otherwise the dialog is rejected with
                    // nothing removed.
                    if (rows.size() != 1)
                        return int(QDialog::Rejected);
                    w->magnificationForm->listWidget->setCurrentItem(rows.first());
                    w->magnificationForm->removeButton->click();
                    close->click();
                    // click() runs the button's handlers before it returns, so the result already
                    // says whether OK or Cancel closed the dialog.
                    return dialog.result();
                });
                w->openMagnification();
                // An empty queue proves that the dialog was opened and used up its answer.
                QVERIFY(prompt.dialogs.isEmpty());
            } else if (step == "restart") {
                // The state must be saved by hand at this point: the new window is built and reads
                // the settings before the assignment destroys the old one.
                w->saveProgState();
                w = openWindow(device);
            }
        }

        // The actions, the values and the units are parallel lists, and each action carries its
        // own position as data. All of this must hold after every operation: when A is removed,
        // B's action has to be renumbered from 8 to 7, or choosing it would pick the wrong
        // position in the other two lists.
        const QList<QAction *> actions = w->magnificationGroup->actions();
        QCOMPARE(w->calibrationValues->size(), actions.size());
        QCOMPARE(w->calibrationUnits->size(), actions.size());
        for (int i = 0; i < actions.size(); ++i)
            QCOMPARE(actions.at(i)->data().toInt(), i);
        QCOMPARE(w->sceneData.magnificationIndex, index);
        QCOMPARE(w->magnificationName, name);
        QCOMPARE(w->sceneData.calibration, calibration);
        QCOMPARE(w->sceneData.unit, unit);
        // The unit decides whether the scene counts as calibrated: "pixels" means no, whatever
        // entry is current.
        QCOMPARE(w->sceneData.calibrated, unit != "pixels");
        QCOMPARE(w->magnificationLabel->text(), "Magnification: " + name);
        // Entries 1 to 6 depend on the camera, while entry 0 has to stay on offer for every device
        // so that calibration can always be switched off.
        for (int i = 1; i < 7; ++i)
            QCOMPARE(actions.at(i)->isVisible(), predefinedVisible);
        QVERIFY(actions.at(0)->isVisible());
        // isVisibleTo tells whether the button would show if the panel did, so the check works
        // without the window being on screen.
        QCOMPARE(w->toolPanel->calibrationsButton->isVisibleTo(w->toolPanel), predefinedVisible);
    }

    // The expected values are those for a frame 1920 pixels wide, the default of openWindow. That
    // is also the width the table is normalised to, so the entries apply without scaling.
    void predefinedPopup_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("calibration");
        QTest::addColumn<QString>("unit");
        QTest::newRow("300x") << "300X" << 1 << 0.655 << "µm";
        QTest::newRow("100x") << "100X" << 3 << 3.51 / 2000 << "mm";
        QTest::newRow("20x") << "20X" << 6 << 17.667 / 2000 << "mm";
    }

    // A choice in the popup must do the same as the menu entry: set the index, check the action in
    // the group and apply the calibration. It also has to put its own text on the panel button and
    // close the popup.
    void predefinedPopup()
    {
        QFETCH(QString, button);
        QFETCH(int, index);
        QFETCH(double, calibration);
        QFETCH(QString, unit);
        TestEnvironment env;
        FakePrompt prompt;
        auto w = openWindow();
        w->displayMagnificationMenu();
        QVERIFY(w->magnificationPopup);
        auto *choice = w->magnificationPopup->findChild<QToolButton *>(button);
        QVERIFY(choice);
        // The button's name is written with a capital X and the entry's name with a small one,
        // hence toLower: "300X" belongs to "Predefined 300x".
        QCOMPARE(choice->toolTip(), "Predefined " + button.toLower());
        choice->click();
        QCOMPARE(w->sceneData.magnificationIndex, index);
        QVERIFY(w->magnificationGroup->actions().at(index)->isChecked());
        QCOMPARE(w->sceneData.calibration, calibration);
        QCOMPARE(w->sceneData.unit, unit);
        QCOMPARE(w->toolPanel->calibrationsButton->text(), button);
        QVERIFY(!w->magnificationPopup->isVisible());
    }

    // The status bar shows the calibration in force, however small.
    void statusBarShowsTheCalibration_data()
    {
        // Six decimals are the usual form, so 0.0123 reads "0.012300". Smaller values get more
        // decimals until two significant digits show: 1e-6 takes seven and 1e-9 takes ten. With a
        // fixed six, 1e-9 would read as zero.
        QTest::addColumn<double>("calibration");
        QTest::addColumn<QString>("text");
        QTest::newRow("usual") << 0.0123 << "0.012300";
        QTest::newRow("1e-6 mm") << 1e-6 << "0.0000010";
        QTest::newRow("1e-9 mm") << 1e-9 << "0.0000000010";
    }

    void statusBarShowsTheCalibration()
    {
        QFETCH(double, calibration);
        QFETCH(QString, text);
        TestEnvironment env;
        FakePrompt prompt;
        // The single user entry follows the seven predefined ones, so the current index is 7.
        store({{"MagNames/0", "A"}, {"Calibrations/0", calibration}, {"Units/0", "mm"}, {"Brelvanta/Current Mag", 7}});
        auto w = openWindow();
        QCOMPARE(w->sceneData.calibration, calibration);
        QCOMPARE(w->calibrationLabel->text(), QStringLiteral("Calibrated Pixel Size: %1 mm").arg(text));
    }

    // A calibration at a frame width of 2592 is stored normalised, and the
    // same object measures the same at 1920.
    void calibrationIsNormalised()
    {
        TestEnvironment env;
        FakePrompt prompt;
        // Entry 7 is a user entry, and that is why the new calibration may be written into the
        // list. For a predefined entry the list has to stay unchanged.
        QVariantMap keys = twoEntries;
        keys["Brelvanta/Current Mag"] = 7;
        store(keys);
        auto w = openWindow(QStringLiteral("Vevidad 5MP Cam"), 2592);
        QCOMPARE(w->magnificationName, QStringLiteral("A"));

        prompt.dialogs << enterDistance(1.0);
        w->calibrationClicked();
        // The line is 0.8 * 2592 = 2073.6 pixels long and stands for 1 mm, so one pixel is about
        // 0.000482 mm. That is the value in force at this width, and the one the status bar shows.
        const double c = 1.0 / (0.8 * 2592); // the default line spans 80 % of the width
        QCOMPARE(w->sceneData.calibration, c);
        QCOMPARE(w->sceneData.unit, QStringLiteral("mm"));
        // The list holds the value for a width of 1920: c * 2592 / 1920 = 1 / 1536, about 0.000651
        // mm. The same field spread over fewer pixels makes each pixel larger.
        QCOMPARE(w->calibrationValues->at(7), c * 2592 / 1920);
        QCOMPARE(w->calibrationLabel->text(),
                 QStringLiteral("Calibrated Pixel Size: %1 mm").arg(c, 0, 'f', 6));
        // Accepting the dialog must also end the calibration mode: no tool armed, the action
        // unchecked and the scene no longer calibrating.
        QCOMPARE(w->sceneData.currentTool, int(IDLE_ACTION));
        QVERIFY(!w->ui->actionCalibrate->isChecked());
        QVERIFY(!w->measurementScene->isCalibrating());

        // At 1920 pixels the same field is 1920 pixels wide: the object is
        // 0.8 * 1920 pixels long and still 1 mm.
        w->frameWidth = 1920;
        // The width differs from 2592, so a new picture is added. setCalibration then has to run
        // again, because the value in sceneData still belongs to the old width.
        showPicture(*w, 1920, 1000);
        w->setCalibration(w->magnificationGroup->actions().at(7));
        // The line is 1536 pixels long, and 1536 / 1536 gives the 1 mm expected in the table.
        drawLine(*w, QPointF(100, 100), QPointF(100 + 0.8 * 1920, 100));
        QCOMPARE(tableText(w->measurementTable), QStringList{"D1 Length 1 mm"});

        // Saved and read again, the entry keeps the normalised calibration.
        w->saveProgState();
        // The width is now 1920, so the value read back applies as it stands and shows directly
        // what was saved.
        auto again = openWindow(QStringLiteral("Vevidad 5MP Cam"), 1920);
        QCOMPARE(again->sceneData.magnificationIndex, 7);
        QCOMPARE(again->sceneData.calibration, c * 2592 / 1920);
    }

    // Calibrating a predefined entry calibrates the picture and leaves the
    // table's entries as they were.
    void predefinedEntryIsNotOverwritten()
    {
        TestEnvironment env;
        FakePrompt prompt;
        QVariantMap keys = twoEntries;
        keys["Brelvanta/Current Mag"] = 0;
        store(keys);
        auto w = openWindow(QStringLiteral("Vevidad 5MP Cam"), 2000);
        // A copy, not a pointer to the window's list, so later changes to the list cannot reach
        // it.
        const QList<double> before = *w->calibrationValues;
        prompt.dialogs << enterDistance(1.0);
        w->calibrationClicked();
        // At a width of 2000 the default line spans 1600 pixels, so 1 mm gives 1 / 1600 = 0.000625
        // mm per pixel. This reaches sceneData while entry 0 in the list keeps its unit "pixels".
        QCOMPARE(w->sceneData.calibration, 1.0 / 1600);
        QCOMPARE(w->sceneData.unit, QStringLiteral("mm"));
        QCOMPARE(*w->calibrationValues, before);
        QCOMPARE(w->calibrationUnits->at(0), QStringLiteral("pixels"));
    }

    // Takes a snapshot of everything a calibration can touch, then cancels and compares. Entry B
    // is current with 0.2 mm per pixel, so the line of 300 pixels must read 60 mm before and
    // after.
    void cancelChangesNothing()
    {
        TestEnvironment env;
        FakePrompt prompt;
        QVariantMap keys = twoEntries;
        keys["Brelvanta/Current Mag"] = 8;
        store(keys);
        auto w = openWindow();
        drawLine(*w, QPointF(100, 100), QPointF(400, 100));
        // Set by hand so that the check at the end has a known start: a cancelled calibration must
        // not mark unsaved work as saved.
        w->sceneData.saved = false;
        const QList<double> values = *w->calibrationValues;
        const QList<QString> units = *w->calibrationUnits;
        const QString label = w->calibrationLabel->text();

        // A distance of zero is refused and the dialog runs again; then Cancel.
        prompt.dialogs << enterDistance(0.0);
        // One answer is queued but the dialog opens twice. The zero uses up the answer, and the
        // second run finds the queue empty, which counts as Cancel. Hence two titles but a single
        // message.
        w->calibrationClicked();
        QCOMPARE(prompt.dialogTitles, (QStringList{"Calibration", "Calibration"}));
        QCOMPARE(prompt.messages.size(), 1);
        QCOMPARE(prompt.messages.first().text, QStringLiteral("You have to enter a distance above zero."));
        // The scene's message, over the window that shows the scene.
        QCOMPARE(prompt.messages.first().window.data(), static_cast<QWidget *>(w.get()));

        QCOMPARE(*w->calibrationValues, values);
        QCOMPARE(*w->calibrationUnits, units);
        QCOMPARE(w->sceneData.calibration, 0.2);
        QCOMPARE(w->sceneData.unit, QStringLiteral("mm"));
        QCOMPARE(w->calibrationLabel->text(), label);
        QVERIFY(!w->sceneData.saved);
        QCOMPARE(tableText(w->measurementTable), QStringList{"D1 Length 60 mm"});
        // The calibration line is a helper and must be gone after Cancel along with the mode, or
        // it would stay on the picture beside the real measurements.
        QVERIFY(!w->measurementScene->isCalibrating());
        QVERIFY(!w->measurementScene->calibrationLine);
        QCOMPARE(w->sceneData.currentTool, int(IDLE_ACTION));
        // The list in memory being right is not enough: what is saved must be unchanged too.
        // "Calibrations/1" is entry 8, since the stored numbers start after the seven predefined
        // entries.
        w->saveProgState();
        SettingsFile settings;
        QCOMPARE(settings.value("Calibrations/1").toDouble(), 0.2);
    }

    // Closing the window ends a calibration in progress as cancelled.
    void closingCancelsTheCalibration()
    {
        TestEnvironment env;
        FakePrompt prompt;
        auto w = openWindow();
        // The result is set to Accepted first, so the test passes only if closing the window turns
        // it into a rejection. A close that left the result alone would hand back Accepted and the
        // calibration would go on.
        prompt.dialogs << [&](QDialog &dialog) {
            dialog.setResult(QDialog::Accepted);
            w->close();
            return dialog.result();
        };
        w->calibrationClicked();
        QVERIFY(!w->measurementScene->isCalibrating());
        QVERIFY(!w->measurementScene->calibrationLine);
        // Nothing was stored, so the window opened on "Uncalibrated", and a cancelled calibration
        // has to leave it there.
        QCOMPARE(w->sceneData.unit, QStringLiteral("pixels"));
    }

    // The stored number selects the pair of units on offer, 0 for metric and 1 for imperial. Their
    // order in the box is checked as well.
    void unitBoxFollowsTheUnitType_data()
    {
        QTest::addColumn<int>("unitType");
        QTest::addColumn<QStringList>("units");
        QTest::newRow("metric") << 0 << QStringList{"mm", "µm"};
        QTest::newRow("imperial") << 1 << QStringList{"inch", "mil"};
    }

    // The box and the calibration hint have to be looked at while the dialog is open, so the
    // function collects them and the checks come afterwards. QCOMPARE could not stand inside it,
    // because on failure it returns without a value and this function must return an int.
    void unitBoxFollowsTheUnitType()
    {
        QFETCH(int, unitType);
        QFETCH(QStringList, units);
        TestEnvironment env;
        FakePrompt prompt;
        store({{"Unit Type", unitType}});
        auto w = openWindow();
        QStringList offered;
        QString instruction;
        prompt.dialogs << [&](QDialog &dialog) {
            auto *box = dialog.findChild<QComboBox *>(QStringLiteral("unitBox"));
            for (int i = 0; i < box->count(); ++i)
                offered << box->itemText(i);
            instruction = w->instructionLabel->text();
            return int(QDialog::Rejected);
        };
        w->calibrationClicked();
        QCOMPARE(offered, units);
        QCOMPARE(instruction, QStringLiteral("Draw a line and enter the actual distance to calibrate."));
    }

    // After each kind of calibration change a distance line already drawn
    // shows its length in the new calibration, in its label and its row,
    // and the scale bar follows.
    void itemsFollowTheCalibration_data()
    {
        // The start is entry A at 0.1 mm, where the line of 300 pixels is 30 mm and the scale bar
        // of 400 pixels is 40 mm. B doubles both to 60 and 80 mm. In inches 30 mm is 1.18, and the
        // bar takes the round value 1.5 rather than 40 / 25.4 = 1.57, so its length on the picture
        // changes too.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("scaleBar");
        QTest::newRow("magnification chosen") << "choose B" << "D1 Length 60 mm" << "D1=60mm" << "80 mm";
        QTest::newRow("unit type switched") << "imperial" << "D1 Length 1.18 inch" << "D1=1.18inch" << "1.5 inch";
        // Half the frame width makes each pixel twice as large: 0.1 * 1920 / 960 = 0.2 mm, and 300
        // pixels become 60 mm.
        QTest::newRow("frame width changed") << "frame 960" << "D1 Length 60 mm" << "D1=60mm" << "80 mm";
        QTest::newRow("uncalibrated chosen") << "choose Uncalibrated" << "D1 Length 300 pixels" << "D1=300pixels"
                                             << "400 pixels";
    }

    void itemsFollowTheCalibration()
    {
        QFETCH(QString, change);
        QFETCH(QString, row);
        QFETCH(QString, label);
        QFETCH(QString, scaleBar);
        TestEnvironment env;
        FakePrompt prompt;
        QVariantMap keys = twoEntries;
        keys["Brelvanta/Current Mag"] = 7;
        store(keys);
        auto w = openWindow();
        drawLine(*w, QPointF(100, 100), QPointF(400, 100));
        // Fixes the starting point, so that a later match is known to come from the change. The
        // scale bar is also switched on beforehand, since it has to be updated while it is shown.
        QCOMPARE(tableText(w->measurementTable), QStringList{"D1 Length 30 mm"});
        w->ui->actionMeasurement_Display->setChecked(true);
        QCOMPARE(w->measurementScene->measurementLineLabel->toPlainText(), QStringLiteral("40 mm"));

        const QList<QAction *> actions = w->magnificationGroup->actions();
        if (change == "choose B") {
            // trigger() goes the way of a menu click, so the connection from the action to the
            // calibration is tested as well.
            actions.at(8)->trigger();
        } else if (change == "choose Uncalibrated") {
            actions.at(0)->trigger();
        } else if (change == "imperial") {
            // The unit type reaches the window through the settings, so it must be stored before
            // applySettings runs.
            store({{"Unit Type", 1}});
            actions.at(7)->setChecked(true);
            w->applySettings({false, true, false, false, false, false, false});
        } else if (change == "frame width changed" || change == "frame 960") {
            // The picture and the line stay as they are and only the known frame width changes.
            // Choosing the same entry again must then work out its value anew instead of returning
            // early.
            w->frameWidth = 960;
            w->setCalibration(actions.at(7));
        }
        QCOMPARE(tableText(w->measurementTable), QStringList{row});
        QCOMPARE(labelOf(w->measurementScene->itemList.first()), label);
        QCOMPARE(w->measurementScene->measurementLineLabel->toPlainText(), scaleBar);
    }

    // A new calibration measures the lines on the picture in it, still to
    // be saved, and the next line too.
    void newCalibrationMeasuresTheNextItem()
    {
        TestEnvironment env;
        FakePrompt prompt;
        QVariantMap keys = twoEntries;
        keys["Brelvanta/Current Mag"] = 7;
        store(keys);
        auto w = openWindow();
        drawLine(*w, QPointF(100, 100), QPointF(400, 100));
        // 3.072 mm over 1536 pixels, 80 % of 1920, gives 0.002 mm per pixel. The line of 300
        // pixels drawn before then measures 0.6 mm.
        prompt.dialogs << enterDistance(3.072); // the line spans 1536 pixels
        w->calibrationClicked();
        QCOMPARE(tableText(w->measurementTable), QStringList{"D1 Length 0.6 mm"});
        QCOMPARE(labelOf(w->measurementScene->itemList.first()), QStringLiteral("D1=0.6mm"));
        // The numbers on the picture have changed, so the measurements count as unsaved again.
        QVERIFY(!w->sceneData.saved);
        // Drawn with the same length at another height, the second line must agree with the first.
        // This shows that old items and new ones use the same calibration.
        drawLine(*w, QPointF(100, 200), QPointF(400, 200));
        QCOMPARE(tableText(w->measurementTable), (QStringList{"D1 Length 0.6 mm", "D2 Length 0.6 mm"}));
        QCOMPARE(labelOf(w->measurementScene->itemList.last()), QStringLiteral("D2=0.6mm"));
    }
};

// Supplies main with the application object that the widgets need, then runs the test class. The
// moc file is included below because the Q_OBJECT class is declared in this source file and not in
// a header.
QTEST_MAIN(TestMeasurementLayer)
#include "tst_measurementlayer.moc"
