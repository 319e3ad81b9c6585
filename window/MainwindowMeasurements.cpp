/*
 * Carries out the commands that pick a measuring or annotation tool and switch the overlays on a
 * picture. A tool command stores its choice in sceneData and updates a tool button; choosing the
 * armed tool again goes back to selecting. The cross hair, ruler, grid and rectangle commands ask
 * currentScene whether the overlay is shown, flip it, and place their action on the overlay button
 * through putOverlayAction. Grid and rectangle first need a size, taken from the settings file or
 * a dialog and, for real lengths, turned into pixels with the calibration and unit in sceneData.
 */
#include "window/MainwindowMeasurements.h"

#include "items/BrelvantaItemsGroup.h"

#include "library/PicturesWidget.h"
#include "platform/SettingsFile.h"
#include "platform/SettingsFileCheck.h"
#include "scene/BrelvantaDockWidget.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/BrelvantaViewHandler.h"
#include "scene/MagnificationTable.h"
#include "scene/MeasurementTableView.h"
#include "scene/OverlaySizes.h"
#include "widgets/BrelvantaGridDialog.h"
#include "widgets/Prompt.h"
#include "widgets/SharedInputForms.h"
#include "widgets/VereviduZiveziv.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowForm.h"
#include "window/WindowLog.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTextStream>
#include <QVBoxLayout>

// The slots are named through the base class but are virtual, so the signals reach the overrides.
// The base constructors must already have filled ui, since its actions are used here at once.
MainwindowMeasurements::MainwindowMeasurements()
{
    connect(ui->actionLine, &QAction::triggered, this, &BrelvantaMainWindow::lineItemClicked);
    connect(ui->actionsimple_line, &QAction::triggered, this, &BrelvantaMainWindow::simplelineItemClicked);
    connect(ui->actionCircle3Points, &QAction::triggered, this, &BrelvantaMainWindow::circle3PItemClicked);
    connect(ui->actionCircleByRad, &QAction::triggered, this, &BrelvantaMainWindow::radiusCircleItemClicked);
    connect(ui->actionAngle2Lines, &QAction::triggered, this, &BrelvantaMainWindow::angle2LItemClicked);
    connect(ui->actionAngle3Points, &QAction::triggered, this, &BrelvantaMainWindow::angle3PItemClicked);
    connect(ui->actionCurve, &QAction::triggered, this, &BrelvantaMainWindow::curveItemClicked);
    connect(ui->actionFreeForm, &QAction::triggered, this, &BrelvantaMainWindow::freeFormItemClicked);
    connect(ui->actionPolygon, &QAction::triggered, this, &BrelvantaMainWindow::polygonItemClicked);
    connect(ui->actionFree_Line, &QAction::triggered, this, &BrelvantaMainWindow::freelineItemClicked);
    connect(ui->actionRectangle, &QAction::triggered, this, &BrelvantaMainWindow::rectangleItemClicked);
    connect(ui->actionConcentricCircle3Point, &QAction::triggered, this, &BrelvantaMainWindow::concentric3PCircleItemClicked);
    connect(ui->actionConcentricCircleByRadius, &QAction::triggered, this, &BrelvantaMainWindow::concentricBRCircleItemClicked);
    connect(ui->actionCircle_Drawing, &QAction::triggered, this, &BrelvantaMainWindow::drawCircleItemClicked);
    connect(ui->actionArrow_Drawing, &QAction::triggered, this, &BrelvantaMainWindow::drawArrowItemClicked);
    sceneData.concentric = false;
}

// ---------------------------------------------------------------------------
// Measuring tools

void MainwindowMeasurements::chooseMeasuringTool(const char *slot, int tool, int code, const QString &instruction)
{
    // The tool value goes into sceneData, while code identifies the command for the tool button.
    // They are not one to one: codes 6 and 8 share CIRCLE3P_ACTION, and 7 and 9 share
    // CIRCLEBR_ACTION.
    qCDebug(lcWindow) << QStringLiteral("MainwindowMeasurements::%1").arg(QLatin1String(slot));
    if (imageMode == 0)
        pauseVideo();
    if (tool == CURVE_ACTION)
        imageView->setCursor(Qt::CrossCursor);
    else
        changeCursor(false);
    sceneData.currentTool = tool;
    QAction *own = tool == SIMPLE_LINE_ACTION ? ui->actionsimple_line
                   : tool == LINE_ACTION      ? ui->actionLine
                                              : nullptr;
    ensureStatusLabels();
    // lastChosenTool still holds the previous choice here, whereas currentTool was overwritten
    // above and could not be compared. A first click on the line command arms LINE_ACTION; a
    // second one, with nothing chosen in between, matches here and returns to selecting.
    if (sceneData.lastChosenTool == tool) {
        // The same tool chosen again turns it off.
        ui->actionSelect->toggle();
        if (own) {
            own->setChecked(false);
            changeCursor(true);
        }
        mouseSelectCursor();
    } else {
        instructionLabel->setText(instruction);
        sceneData.lastChosenTool = tool;
        if (own)
            own->setChecked(true);
        // Codes 8 and 9 are the concentric circles. Their tool values equal those of the plain
        // circles, so this flag carries the difference.
        if (code == 8 || code == 9)
            sceneData.concentric = !sceneData.concentric;
    }
    // Both branches end here, so code is recorded even when the tool was just turned off.
    disconnectLineAction();
    toolButtonAction = code;
    setMeasurementToolAction();
}

void MainwindowMeasurements::simplelineItemClicked()
{
    chooseMeasuringTool("simplelineItemClicked", SIMPLE_LINE_ACTION, 3, tr("Draw a line by dragging it."));
}

void MainwindowMeasurements::lineItemClicked()
{
    chooseMeasuringTool("lineItemClicked", LINE_ACTION, 4, tr("Draw a line by dragging it."));
}

void MainwindowMeasurements::circle3PItemClicked()
{
    chooseMeasuringTool("circle3PItemClicked", CIRCLE3P_ACTION, 6,
                        tr("Draw a circle by marking three points on the periphery."));
}

void MainwindowMeasurements::radiusCircleItemClicked()
{
    chooseMeasuringTool("radiusCircleItemClicked", CIRCLEBR_ACTION, 7, tr("Draw a circle by dragging its radius."));
}

void MainwindowMeasurements::concentric3PCircleItemClicked()
{
    chooseMeasuringTool("concentric3PCircleItemClicked", CIRCLE3P_ACTION, 8,
                        tr("Draw a circle by marking three points on the periphery."));
}

void MainwindowMeasurements::concentricBRCircleItemClicked()
{
    chooseMeasuringTool("concentricBRCircleItemClicked", CIRCLEBR_ACTION, 9,
                        tr("Draw a circle by dragging its radius."));
}

void MainwindowMeasurements::angle2LItemClicked()
{
    chooseMeasuringTool("angle2LItemClicked", ANGLE2L_ACTION, 11, tr("Draw an angle by dragging two lines."));
}

void MainwindowMeasurements::angle3PItemClicked()
{
    chooseMeasuringTool("angle3PItemClicked", ANGLE3P_ACTION, 12, tr("Draw an angle by marking three points."));
}

void MainwindowMeasurements::curveItemClicked()
{
    chooseMeasuringTool("curveItemClicked", CURVE_ACTION, 13, tr("Draw a path to create a curve."));
}

void MainwindowMeasurements::freeFormItemClicked()
{
    chooseMeasuringTool("freeFormItemClicked", FREEFORM_ACTION, 14, tr("Draw a path to create a free form area."));
}

void MainwindowMeasurements::polygonItemClicked()
{
    chooseMeasuringTool("polygonItemClicked", POLYGON_ACTION, 15,
                        tr("Draw a polygon by clicking its corners. Double click to close the polygon."));
}

void MainwindowMeasurements::freelineItemClicked()
{
    chooseMeasuringTool("freelineItemClicked", FREELINE_ACTION, 16,
                        tr("Draw point to point Free Lines . Double click to end the line."));
}

// ---------------------------------------------------------------------------
// Annotations

void MainwindowMeasurements::drawCircleItemClicked()
{
    // Follows the arm and turn-off path of chooseMeasuringTool and shares lastChosenTool with it,
    // so picking a measuring tool in between makes the next click arm the ellipse again. It
    // updates the annotation button, not the tool button.
    if (imageMode == 0)
        pauseVideo();
    changeCursor(false);
    sceneData.currentTool = ELLIPSE_ACTION;
    ensureStatusLabels();
    if (sceneData.lastChosenTool == ELLIPSE_ACTION) {
        ui->actionSelect->toggle();
        mouseSelectCursor();
    } else {
        instructionLabel->setText(tr("Draw an ellipse by dragging"));
        sceneData.lastChosenTool = ELLIPSE_ACTION;
    }
    annotationButtonAction = 3;
    connectAnnotationAction();
}

// Arming is tracked in annotationArmed instead of lastChosenTool, and annotationLineClicked uses
// the same flag. Turning off sets IDLE_ACTION and clears the check mark; either way the annotation
// button is refilled for code 2.
void MainwindowMeasurements::drawArrowItemClicked()
{
    if (imageMode == 0)
        pauseVideo();
    changeCursor(false);
    ensureStatusLabels();
    if (annotationArmed) {
        annotationArmed = false;
        sceneData.currentTool = IDLE_ACTION;
        ui->actionArrow_Drawing->setChecked(false);
        changeCursor(true);
    } else {
        instructionLabel->setText(tr("Draw a line from the object you want to annotate."));
        sceneData.currentTool = ARROW_ACTION;
        annotationArmed = true;
    }
    annotationButtonAction = 2;
    connectAnnotationAction();
}

void MainwindowMeasurements::annotationLineClicked()
{
    qCDebug(lcWindow) << "MainwindowMeasurements::annotationLineClicked";
    ensureStatusLabels();
    if (annotationArmed) {
        annotationArmed = false;
        sceneData.currentTool = IDLE_ACTION;
        ui->actionAnnotationLine->setChecked(false);
        changeCursor(true);
    } else {
        pauseVideo();
        instructionLabel->setText(tr("Draw a line from the object you want to annotate and write the annotation."));
        sceneData.currentTool = LINETEXT_ACTION;
        annotationArmed = true;
    }
    annotationButtonAction = 0;
    connectAnnotationAction();
}

// Works from annotationButtonAction, so callers set that code first. A code without an action
// leaves the button empty.
void MainwindowMeasurements::connectAnnotationAction()
{
    qCDebug(lcWindow) << "MainwindowMeasurements::connectAnnotationAction";
    VereviduZiveziv *button = toolPanel->annotationButton;
    // In Qt, setDefaultAction adds the action to the button's list without taking out older ones,
    // hence the clearing. The loop runs over a copy of the list, so removing entries does not
    // disturb it.
    const QList<QAction *> actions = button->actions();
    for (QAction *action : actions)
        button->removeAction(action);
    if (QAction *action = annotationAction(annotationButtonAction))
        button->setDefaultAction(action);
}

// ---------------------------------------------------------------------------
// Overlays

void MainwindowMeasurements::disconnectOverlayAction()
{
    qCDebug(lcWindow) << "MainwindowMeasurements::disconnectOverlayAction";
    if (QAction *action = overlayAction(overlayButtonAction))
        toolPanel->overlayButton->removeAction(action);
}

// The order matters, because disconnectOverlayAction finds the old action through the old code.
// With the grid (2) on the button and the cross hair (0) clicked, the grid's action is removed
// before 0 is stored. Storing first would look up the new action and leave the old one in the
// button's list.
void MainwindowMeasurements::putOverlayAction(int code, QAction *action)
{
    disconnectOverlayAction();
    overlayButtonAction = code;
    toolPanel->overlayButton->setDefaultAction(action);
}

// The scene, not the action's check mark, decides between showing and hiding. Without a scene the
// click changes just the button.
void MainwindowMeasurements::crossHairClicked()
{
    qCDebug(lcWindow) << "MainwindowMeasurements::crossHairClicked";
    if (currentScene) {
        if (currentScene->isCrossHairShown())
            currentScene->hideCrossHair();
        else
            currentScene->showCrossHair();
        currentScene->update();
    }
    putOverlayAction(0, ui->actionCross);
}

void MainwindowMeasurements::crossHairRulerClicked()
{
    qCDebug(lcWindow) << "MainwindowMeasurements::crossHairRulerClicked";
    if (currentScene) {
        if (currentScene->isRulerShown())
            currentScene->deleteRuler();
        else
            currentScene->createRuler();
    }
    putOverlayAction(3, ui->actionRuler);
}

void MainwindowMeasurements::measurementDisplay(bool on)
{
    qCDebug(lcWindow) << "MainwindowMeasurements::measurementDisplay";
    if (on) {
        // A stored picture measured in pixels gets no line. The return comes before
        // putOverlayAction, so the button keeps its earlier action too.
        if (storedPictureShown && sceneData.unit == QLatin1String("pixels"))
            return;
        if (currentScene)
            currentScene->displayMeasurementLine();
    } else if (currentScene) {
        currentScene->removeMeasurementLine();
    }
    putOverlayAction(4, ui->actionMeasurement_Display);
}

// The action's texts name what the next click does, so they read "Hide table" while the table is
// shown. The dock is added to the layout when indexOf reports it absent with -1, which keeps
// repeated calls from adding it again.
void MainwindowMeasurements::measurementTableClicked(bool on)
{
    qCDebug(lcWindow) << "MainwindowMeasurements::measurementTableClicked";
    if (on) {
        ui->actionTable->setChecked(true);
        ui->actionTable->setIconText(tr("Hide table"));
        ui->actionTable->setToolTip(tr("Hide table"));
        ui->actionTable->setText(tr("Hide table"));
        // The dock shares the left column with the folder tree and the browser.
        if (tableDock && ui->verticalLayout_4->indexOf(tableDock) < 0)
            ui->verticalLayout_4->addWidget(tableDock);
        if (measurementTable)
            measurementTable->show();
        if (tableDock)
            tableDock->show();
    } else {
        qCDebug(lcWindow) << "MainwindowMeasurements::measurementTableClicked"
                 << " false";
        ui->actionTable->setChecked(false);
        ui->actionTable->setIconText(tr("Show table"));
        ui->actionTable->setToolTip(tr("Show table"));
        ui->actionTable->setText(tr("Show table"));
        if (measurementTable)
            measurementTable->hide();
        if (tableDock)
            tableDock->hide();
    }
    update();
    ui->folderView->show();
    picturesWidget->show();
    qCDebug(lcWindow) << "MainwindowMeasurements::measurementTableClicked"
             << "end";
}

void MainwindowMeasurements::gridButtonClicked()
{
    qCDebug(lcWindow) << "MainwindowMeasurements::gridButtonClicked"
             << "Current Calibration:" << sceneData.calibration << ", current Unit:" << sceneData.unit;
    ui->actionSelect->toggle();
    mouseSelectCursor();
    imageView->setCursor(Qt::ArrowCursor);
    if (currentScene) {
        if (currentScene->isGridShown()) {
            currentScene->hideGrid();
        } else {
            qCDebug(lcWindow) << "MainwindowMeasurements::gridButtonClicked" << sceneData.calibrated;
            // The unit picks the question: a unit with a length unit goes to the calibrated
            // version, others to the pixel version, which refuses everything but "pixels". A unit
            // known to neither therefore gives no grid. Both fill sceneData.gridSize before
            // returning true, so the size is in place when showGrid runs.
            const bool shown = OverlaySizes::lengthUnit(sceneData.unit).isEmpty() ? askPixelGridSize()
                                                                                  : askCalibratedGridSize();
            if (shown)
                currentScene->showGrid();
        }
        currentScene->update();
    }
    // The scene has the last word on the check mark, whatever the click or a cancelled dialog did
    // to it. After a cancel no grid is shown and the action ends unchecked.
    ui->actionGrid->setChecked(currentScene && currentScene->isGridShown());
    putOverlayAction(2, ui->actionGrid);
}

// Ends with a cell size in pixels, or with false on cancel or an unusable calibration. The size is
// stored in the length unit and converted at each use with the calibration then in force.
bool MainwindowMeasurements::askCalibratedGridSize()
{
    qCDebug(lcWindow) << "MeasureData calibrated";
    const double calibration = sceneData.calibration;
    if (!MagnificationTable::usable(calibration))
        return false;
    const QString lengthUnit = OverlaySizes::lengthUnit(sceneData.unit);
    const double minimum = OverlaySizes::pixelLength(calibration, sceneData.unit);
    SettingsFile settings;
    const int unitType = settings.value(OverlaySizes::unitTypeKey).toInt();
    const QString word = unitType == 0 ? QStringLiteral("mm") : unitType == 1 ? QStringLiteral("inch") : QString();
    for (;;) {
        double stored = 0;
        const bool hasStored = OverlaySizes::read(settings, OverlaySizes::gridSizeKey, OverlaySizes::gridUnitKey,
                                                  lengthUnit, &stored);
        double size = stored;
        // The dialog opens when nothing is stored, when stored sizes are not to be used, or when
        // the stored size does not exceed the minimum. The negated comparison also catches a NaN,
        // which "stored <= minimum" would let through.
        if (!hasStored || !useStoredGridSize || !(stored > minimum)) {
            // The 1 is saved before the dialog opens, so it stays in the settings even after a
            // cancel.
            if (!hasStored) {
                stored = 1;
                OverlaySizes::write(settings, OverlaySizes::gridSizeKey, OverlaySizes::gridUnitKey, lengthUnit, 1);
            }
            bool accepted = false;
            size = BrelvantaGridDialog::getDouble(tr("Grid size"),
                                                  tr("Enter the grid size ") + QStringLiteral("[") + word
                                                      + QStringLiteral("]:"),
                                                  stored, minimum, calibration + 100, 2, calibration + 0.5, &accepted,
                                                  this);
            if (!accepted) {
                ui->actionGrid->toggle();
                return false;
            }
            OverlaySizes::write(settings, OverlaySizes::gridSizeKey, OverlaySizes::gridUnitKey, lengthUnit, size);
        }
        if (size > 0) {
            sceneData.gridSize = OverlaySizes::toPixels(size, calibration, sceneData.unit);
            // A result of zero pixels is raised to 1 so that the grid's cells have some width.
            if (sceneData.gridSize == 0)
                sceneData.gridSize = 1;
            return true;
        }
        warnDistanceAboveZero();
    }
}

bool MainwindowMeasurements::askPixelGridSize()
{
    if (sceneData.unit != QLatin1String("pixels"))
        return false;
    qCDebug(lcWindow) << "Grid Func Pixels";
    SettingsFile settings;
    for (;;) {
        // A stored size the dialog would not take (1e308 or no number) is
        // forgotten once, not tried again at every click.
        const double stored = SettingsFileCheck::number(settings, OverlaySizes::gridPixelSizeKey, 5, 2147483647, 600);
        // Has to come after number(), which can drop the key: a stored 1e308 is gone by now, so
        // hasStored is false and the dialog starts at 600.
        const bool hasStored = settings.contains(OverlaySizes::gridPixelSizeKey);
        // A stored 40.7 is used as 40. Exactly 5 still opens the dialog, because the comparison is
        // strict.
        if (hasStored && useStoredGridSize && stored > 5) {
            sceneData.gridSize = int(stored);
        } else {
            bool accepted = false;
            const double size = BrelvantaGridDialog::getDouble(tr("Grid size"), tr("Enter the grid size [pixels]:"),
                                                               hasStored ? stored : 600, 5, 2147483647, 0, 2,
                                                               &accepted, this);
            if (!accepted) {
                ui->actionGrid->toggle();
                return false;
            }
            sceneData.gridSize = size;
            settings.setValue(OverlaySizes::gridPixelSizeKey, size);
        }
        if (sceneData.gridSize > 0)
            return true;
        warnDistanceAboveZero();
    }
}

void MainwindowMeasurements::warnDistanceAboveZero()
{
    // The prompt gives the box the window's icon and the button style.
    Prompt::warning(this, QString(), tr("You have to enter a distance above zero."));
}

// Returns to selecting, then takes the first case that fits: remove a shown rectangle, undo a
// click made while the size dialog runs, or place a new one. Without a scene nothing is drawn, but
// the overlay button still gets the action.
void MainwindowMeasurements::rectangleItemClicked()
{
    ui->actionSelect->setChecked(true);
    mouseSelectCursor();
    imageView->setCursor(Qt::ArrowCursor);
    qCDebug(lcWindow) << "MainwindowMeasurements::rectangleItemClicked";
    if (currentScene && currentScene->isRectangleShown()) {
        qCDebug(lcWindow) << "rectangle is enabled";
        currentScene->deleteRectangle();
        ui->actionRectangle->setChecked(false);
    } else if (!rectangleCommandReady) {
        // The size dialog is open: the trigger only changed the check state.
        ui->actionRectangle->toggle();
    } else if (currentScene) {
        qCDebug(lcWindow) << "do once is true";
        placeRectangle();
    }
    putOverlayAction(1, ui->actionRectangle);
}

// Needs a current scene, which rectangleItemClicked has tested. The size is kept in the entered
// unit, but the start position is kept in scene pixels, with separate keys for calibrated and
// uncalibrated pictures.
void MainwindowMeasurements::placeRectangle()
{
    const QRectF sceneRect = currentScene->sceneRect();
    const int width = int(sceneRect.width());
    const int height = int(sceneRect.height());
    // The unit, not the chosen entry, says which keys hold the size: the
    // overlay keeps its dragged position by the unit too.
    const QString lengthUnit = OverlaySizes::lengthUnit(sceneData.unit);
    // Without a length unit or a usable calibration the size counts as pixels, and the factor 1.0
    // makes the division below leave it unchanged.
    const bool calibrated = !lengthUnit.isEmpty() && MagnificationTable::usable(sceneData.calibration);
    const double calibration = calibrated ? sceneData.calibration : 1.0;
    const QString xKey = calibrated ? OverlaySizes::rectangleStartXKey : OverlaySizes::rectangleStartXPixelsKey;
    const QString yKey = calibrated ? OverlaySizes::rectangleStartYKey : OverlaySizes::rectangleStartYPixelsKey;

    SettingsFile settings;
    double w = 0;
    double h = 0;
    bool stored = false;
    // Both values must be read successfully; if the height fails, stored is false and the dialog
    // starts from its defaults. For pixels the width key alone is tested, as both pixel keys are
    // written together below.
    if (calibrated)
        stored = OverlaySizes::read(settings, OverlaySizes::rectangleWidthKey, OverlaySizes::rectangleUnitKey,
                                    lengthUnit, &w)
                 && OverlaySizes::read(settings, OverlaySizes::rectangleHeightKey, OverlaySizes::rectangleUnitKey,
                                       lengthUnit, &h);
    else
        stored = settings.contains(OverlaySizes::rectangleWidthPixelsKey);

    QPointF start;
    QSizeF pixels;
    if (askRectangleSize || !stored) {
        const int unitType = settings.value(OverlaySizes::unitTypeKey).toInt();
        // A cancel writes nothing, so an earlier size and position stay stored.
        if (!askSizeOfRectangle(calibrated, unitType, stored, &w, &h)) {
            ui->actionRectangle->setChecked(false);
            return;
        }
        pixels = calibrated ? QSizeF(OverlaySizes::toPixels(w, calibration, sceneData.unit),
                                     OverlaySizes::toPixels(h, calibration, sceneData.unit))
                            : QSizeF(w / calibration, h / calibration);
        // The unit key goes with the width, and the height is read back with that same key, so the
        // height needs just its number.
        if (calibrated) {
            OverlaySizes::write(settings, OverlaySizes::rectangleWidthKey, OverlaySizes::rectangleUnitKey, lengthUnit,
                                w);
            settings.setValue(OverlaySizes::rectangleHeightKey, h);
        } else {
            settings.setValue(OverlaySizes::rectangleWidthPixelsKey, w);
            settings.setValue(OverlaySizes::rectangleHeightPixelsKey, h);
        }
        // A newly entered size is centred and replaces an earlier position: in a 1000 by 800
        // scene, a 200 by 100 rectangle starts at (400, 350). One wider than the scene gets a
        // negative start, such as -100 for a width of 1200.
        start = QPointF((width - pixels.width()) * 0.5, (height - pixels.height()) * 0.5);
        settings.setValue(xKey, start.x());
        settings.setValue(yKey, start.y());
        ui->actionRectangle->setChecked(true);
    } else {
        pixels = calibrated ? QSizeF(OverlaySizes::toPixels(w, calibration, sceneData.unit),
                                     OverlaySizes::toPixels(h, calibration, sceneData.unit))
                            : QSizeF(settings.value(OverlaySizes::rectangleWidthPixelsKey).toDouble(),
                                     settings.value(OverlaySizes::rectangleHeightPixelsKey).toDouble());
        // With frameWidth 1000 and height 800, a saved (400, 350) is reused, while (1200, 350) is
        // dropped and the centred start is saved over it. Setting centreRectangle forces the
        // centring. Testing for the x key is enough here because both are written together.
        const double x = settings.value(xKey).toDouble();
        const double y = settings.value(yKey).toDouble();
        // A position off the picture (in either direction) is not restored.
        if (settings.contains(xKey) && x > 0 && int(x) < frameWidth && y >= 0 && y < height && !centreRectangle) {
            start = QPointF(x, y);
        } else {
            start = QPointF((width - pixels.width()) * 0.5, (height - pixels.height()) * 0.5);
            settings.setValue(xKey, start.x());
            settings.setValue(yKey, start.y());
        }
    }
    currentScene->createRectangle(start, start + QPointF(pixels.width(), pixels.height()));
}

// The pointers work in both directions: they supply the starting values when stored is true, and
// are written back on OK alone. The uncalibrated case ignores them on entry and reads the pixel
// keys itself, with 100 by 100 as the default. A calibrated call with a unit type other than 0 or
// 1 keeps the labels and values from setupUi.
bool MainwindowMeasurements::askSizeOfRectangle(bool calibrated, int unitType, bool stored, double *width,
                                                double *height)
{
    QDialog dialog(this);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    dialog.setWindowIcon(windowIcon());
    Ui::rectangleDialog form;
    form.setupUi(&dialog);
    connect(form.ok, &QPushButton::pressed, &dialog, &QDialog::accept);
    connect(form.cancel, &QPushButton::pressed, &dialog, &QDialog::reject);

    const auto label = [&form](const QString &unit) {
        form.label_3->setText(tr("Width") + QStringLiteral(" (") + unit + QStringLiteral("):"));
        form.label_2->setText(tr("Height") + QStringLiteral(" (") + unit + QStringLiteral("):"));
    };
    if (!calibrated) {
        label(BrelvantaItemsGroup::displayUnit(QStringLiteral("pixels")));
        SettingsFile settings;
        const bool hasPixels = settings.contains(OverlaySizes::rectangleWidthPixelsKey);
        form.width->setValue(hasPixels ? settings.value(OverlaySizes::rectangleWidthPixelsKey).toDouble() : 100);
        form.height->setValue(hasPixels ? settings.value(OverlaySizes::rectangleHeightPixelsKey).toDouble() : 100);
    } else if (unitType == 1) {
        label(BrelvantaItemsGroup::displayUnit(QStringLiteral("inch")));
        form.width->setValue(stored ? *width : 0.01);
        form.height->setValue(stored ? *height : 0.01);
    } else if (unitType == 0) {
        label(BrelvantaItemsGroup::displayUnit(QStringLiteral("mm")));
        form.width->setValue(stored ? *width : 1);
        form.height->setValue(stored ? *height : 1);
    }

    // Commands can still arrive while Prompt::exec waits for the dialog. The cleared flag makes
    // rectangleItemClicked undo such a click instead of opening a second dialog. It is set again
    // before the cancel check, so both outcomes leave the command usable.
    rectangleCommandReady = false;
    const bool accepted = Prompt::exec(dialog) == QDialog::Accepted;
    rectangleCommandReady = true;
    if (!accepted)
        return false;
    *width = form.width->value();
    *height = form.height->value();
    return true;
}

// ---------------------------------------------------------------------------
// Snapping

void MainwindowMeasurements::readSnapMeasurement()
{
    // Snapping is off unless the key exists and holds a true value.
    SettingsFile settings;
    const QString key = QStringLiteral("checkSnapMeasurement");
    sceneData.snap = settings.contains(key) && settings.value(key).toBool();
}

void MainwindowMeasurements::updateSnapMeasurement()
{
    readSnapMeasurement();
}

// ---------------------------------------------------------------------------
// Side files

bool MainwindowMeasurements::readCalibrationAndUnit(QString picturePath, QString &unit, double &calibration)
{
    // Returns false only when the text file cannot be opened, and then leaves unit and calibration
    // as the caller had them. For scan.a.jpg the file is scan.a.txt, since completeBaseName drops
    // just the last suffix.
    qCDebug(lcWindow) << "MainwindowMeasurements::readCalibrationAndUnit";
    // Only the suffix changes: a folder name holding it stays as it is.
    const QFileInfo picture(picturePath);
    QFile file(picture.path() + QLatin1Char('/') + picture.completeBaseName() + QStringLiteral(".txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    // Reading past the end yields empty strings, not an error, so a file that is too short ends
    // with calibration 0 and an empty unit.
    for (int i = 0; i < 5; ++i)
        in.readLine();
    const QStringList fields = in.readLine().split(QLatin1Char('\t'));
    bool ok = false;
    const double value = fields.value(1).toDouble(&ok);
    calibration = ok ? value : 0;
    unit = fields.value(2);
    return true;
}

void MainwindowMeasurements::addGridToImages(QString, QString)
{
    // Nothing in the program draws a grid into picture files.
    qCDebug(lcWindow) << "MainwindowMeasurements::addGridToImages";
}
