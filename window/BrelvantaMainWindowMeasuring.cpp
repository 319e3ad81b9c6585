/*
 * Runs the measuring side of the main window: undo, redo and clearing of items on a still picture,
 * the measurement table and the calibration stored with pictures, tool choice, label looks, and
 * counting in six categories. Handlers act on currentScene and the shared sceneData, then refresh
 * what depends on them. Counts flow from the table rows: updateCapillaryTable turns rows into six
 * totals, setCapillaryIds shows them and flags a change, and storeCapillaryIds writes them to the
 * settings. An imageMode of 0 is the live view, where undo, redo and item removal are skipped. The
 * table and the counting form may not exist yet, so their users test for them first.
 */
#include "window/BrelvantaMainWindow.h"

#include "formats/ImageTextKeys.h"
#include "formats/LengthText.h"
#include "platform/SettingsFile.h"
#include "scene/BrelvantaDockWidget.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/BrelvantaViewHandler.h"
#include "scene/MeasurementTable.h"
#include "scene/MeasurementTableView.h"
#include "scene/PictureDocument.h"
#include "scene/PictureInfoText.h"
#include "scene/PictureSideFile.h"
#include "scene/PictureTableKeys.h"
#include "widgets/CustomizeFont.h"
#include "widgets/Prompt.h"
#include "widgets/VereviduZiveziv.h"
#include "window/CameraCaptureBox.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowForm.h"
#include "window/WindowLog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QColorDialog>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QTextStream>
#include <cmath>

namespace {

// Read between beginGroup(productName) and endGroup(), with a digit from 0 to 5 appended.
const QString categoryKeyPrefix = QStringLiteral("Category/");
const QString capillaryIdKeyPrefix = QStringLiteral("Capillary/id");
const QString countSwitchKey = QStringLiteral("CapValues/Switch");
const QString countObjectKeyPrefix = QStringLiteral("CapValues/CapillaryObject");

// The length of this list, six, also sets how many count keys are written. It must match the
// labels and counters of the counting form, because the same index k picks the name, the label,
// the box and the settings key.
const QStringList &defaultCategoryNames()
{
    static const QStringList names{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                   QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F")};
    return names;
}

} // namespace

// ---------------------------------------------------------------------------
// Undo, redo and clear of the measurements on a still picture

void BrelvantaMainWindow::undoButtonClicked()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::undoButtonClicked";
    if (imageMode != 0 && currentScene)
        currentScene->undo();
    // Runs even when nothing was undone, so the counters match the rows again in either mode.
    updateCapillaryTable();
}

void BrelvantaMainWindow::redoButtonClicked()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::redoButtonClicked";
    if (imageMode != 0 && currentScene)
        currentScene->redo();
    updateCapillaryTable();
}

void BrelvantaMainWindow::clearButtonClicked()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::clearButtonClicked";
    // Saved measurements are in a file: they go without a question.
    if (imageMode != 0) {
        // A save of them under way tells first whether they are in a file.
        const bool settled = sceneData.saved || measurementSavesSettled();
        // Lives to the end of this block, so it spans both the question and the clearing that
        // follows it.
        const Prompt::ErasingQuestion erasing;
        // Evaluated left to right: if the save under way has not settled, the clear is refused
        // without a question. The saved flag is read again after measurementSavesSettled(), so a
        // save that ended well in the meantime skips the question. Only unsaved measurements reach
        // the prompt, and only Ok lets them go.
        const bool clear = settled
                           && (sceneData.saved
                               || Prompt::warning(this, tr("Clear all"),
                                                  tr("Measurements data will be deleted.\nAre you sure you want to continue?"),
                                                  QMessageBox::Ok | QMessageBox::Cancel)
                                      == QMessageBox::Ok);
        if (!clear) {
            // Kept: the items, the counts and the tool in use stay as they were.
            captureBar->playPauseButton->setChecked(true);
            return;
        }
        if (currentScene)
            currentScene->clearAllItems();
        if (instructionLabel)
            instructionLabel->setText(tr("All items deleted."));
        // With no items left there is nothing to lose, so the next clear asks no question.
        sceneData.saved = true;
    }
    // Reached in the live view too: only the item removal above depends on the mode.
    if (countingForm) {
        for (QLineEdit *field : {countingForm->NormalEdit, countingForm->TortuousEdit, countingForm->EnlargedEdit,
                                 countingForm->GiantEdit, countingForm->HemorrhageEdit, countingForm->AvascularEdit})
            field->setText(QStringLiteral("0"));
    }
    if (measurementScene)
        measurementScene->updateTable();
    changeCursor(true);
    mouseSelectCursor();
}

// ---------------------------------------------------------------------------
// The measurement table, and the measurements stored in pictures

void BrelvantaMainWindow::buildMeasurementTable()
{
    // The table and its dock are built once and kept, so later calls do nothing.
    if (measurementTable)
        return;
    measurementTable = MeasurementTable::create(this);
    // Kept widths are applied only when there is one for each of the four columns. Any other
    // length leaves the widths the table was created with.
    if (tableColumnWidths.size() == 4)
        for (int c = 0; c < 4; ++c)
            measurementTable->setColumnWidth(c, tableColumnWidths.at(c));
    tableDock = new BrelvantaDockWidget(nullptr, true);
    tableDock->setWindowTitle(QStringLiteral("Measurement Table"));
    tableDock->setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
    // The dock becomes the table's parent here, so deleting the dock deletes the table as well.
    tableDock->setWidget(measurementTable);
    // The user can neither close, move nor float the dock, so its visibility is up to the code.
    tableDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    tableDock->setStyleSheet(QStringLiteral("background-color:#e7e7e7;color:black;"));
    tableDock->setFixedWidth(270);
    // Taken from the window height at this moment; a later resize does not change it here.
    tableDock->setMaximumHeight(height());
    tableDock->setAllowedAreas(Qt::LeftDockWidgetArea);
    connect(tableDock, &BrelvantaDockWidget::exportMeasurements, this, &BrelvantaMainWindow::exportMeasurementsTable);
    tableDock->hide();
}

void BrelvantaMainWindow::clearMeasurementTable()
{
    if (!measurementTable)
        return;
    // Rows first: a table without rows has nothing left to size.
    measurementTable->setRowCount(0);
    measurementTable->clearContents();
}

void BrelvantaMainWindow::saveTable(QImageWriter *writer)
{
    // These fields describe the camera set-up in use. They are the starting point, and a shown
    // still picture replaces them further down.
    ImageTextKeys::Description d;
    d.device = captureDeviceName;
    d.frameWidth = frameWidth;
    d.frameHeight = frameHeight;
    const QList<QAction *> entries = magnificationGroup ? magnificationGroup->actions() : QList<QAction *>();
    const int index = sceneData.magnificationIndex;
    // No choice is -1. The second test catches an index past the end, and every index while the
    // group does not exist: with an empty list even 0 >= 0 holds, so entry names are never asked
    // for.
    if (index == -1 || index >= entries.size())
        d.magnification = tr("No Magnification");
    else
        d.magnification = magnificationEntryName(index);
    // Only these three entries carry the on-screen factor; for the others the field keeps its
    // initial value.
    if (d.magnification == QLatin1String("V74") || d.magnification == QLatin1String("Q54")
        || d.magnification == QLatin1String("J18"))
        d.screenMagnification = magFactorText;
    // A still picture must keep its own description rather than take on that of the camera now
    // connected, so shownDescription() has the last word before writing.
    if (imageMode != 0 && currentScene == measurementScene)
        d = pictureDocument->shownDescription(d);
    pictureDocument->writeTable(*writer, d, tableRows());
}

void BrelvantaMainWindow::readTxtToTable(QImage &picture, QString path)
{
    if (measurementTable)
        pictureDocument->readTable(picture, path, nullptr, *measurementTable);
}

void BrelvantaMainWindow::followLoadedTable(int rows)
{
    // A negative count leaves the scene's current row alone. Otherwise the next measurement goes
    // on after the loaded rows.
    if (rows >= 0 && currentScene)
        currentScene->setCurrentRow(rows);
    // New counts on this picture go on from the stored ones, found under
    // the names the counts are made with: the counting window may not show
    // them yet. One settings file for both: each one opened is read and
    // checked anew, before the picture's first paint.
    {
        SettingsFile settings;
        const QVector<int> stored =
            measurementTable ? capillaryTotals.totals(measurementTable->rows(), countingCategoryNames(settings))
                             : QVector<int>();
        settings.setValue(countSwitchKey, true);
        // Without a table the vector is empty and value(k) gives 0, so all six keys are still
        // written and no count of an earlier picture stays behind.
        for (int k = 0; k < defaultCategoryNames().size(); ++k)
            settings.setValue(countObjectKeyPrefix + QString::number(k), stored.value(k));
    }
    updateCapillaryTable();
    // From now on saveCapillaryValues() stores the counters instead of zeros.
    pictureTableLoaded = true;
}

void BrelvantaMainWindow::reportRowsLeftOut(int shown, int leftOut)
{
    qCWarning(lcWindow) << "The opened picture's table was cut:" << shown << "rows shown," << leftOut << "left out";
    Prompt::warning(this, tr("Measurement Table"),
                    tr("This picture holds more measurements than the table can show.\n"
                       "The first %1 rows are shown; %2 rows were left out.")
                        .arg(shown)
                        .arg(leftOut));
}

void BrelvantaMainWindow::putMeasurementInTable(QByteArray rows)
{
    if (!measurementTable)
        return;
    // The stream reads straight from the by-value parameter, which outlives it.
    QTextStream stream(&rows, QIODevice::ReadOnly);
    // Qt 5 text streams decode with the locale's codec by default, which could garble text beyond
    // ASCII.
    stream.setCodec("UTF-8");
    const int read = PictureSideFile::readTable(stream, measurementTable);
    // As in followLoadedTable(), a negative result means there is no row to go on from.
    if (read >= 0 && currentScene)
        currentScene->setCurrentRow(read);
}

void BrelvantaMainWindow::showStoredCalibration(const QString &magnification, const ImageCalibration &calibration)
{
    // A stored picture keeps its own calibration.
    magnificationGroup->setEnabled(false);
    // Stays locked until setTextImageCalibration() finds a picture without a stored calibration
    // and unlocks both again.
    ui->menuMagnifications->setEnabled(false);
    if (currentScene)
        currentScene->imageInfoShown = false;
    ui->actionInfo->setChecked(false);
    // Compared with the translated text, the same one saveTable() puts in when no magnification is
    // chosen. Such a picture changes neither the checked entry nor the status bar.
    if (magnification != tr("No Magnification")) {
        const QList<QAction *> entries = magnificationGroup->actions();
        // A name that matches no entry checks nothing, but it is still taken as the magnification
        // name below.
        for (int i = 0; i < entries.size(); ++i)
            if (magnificationEntryName(i) == magnification)
                entries.at(i)->setChecked(true);
        magnificationName = magnification;
        // The status bar names the picture's magnification, from its keys as from its side file.
        if (magnificationLabel && !magnification.isEmpty())
            showMagnification(magnification);
    }
    // Shown in the unit system in force.
    ImageCalibration shown = calibration;
    checkUnitType(shown.unit, shown.calibration);
    pictureDocument->setCalibration(shown);
}

void BrelvantaMainWindow::setImageCalibration(QImage &picture, QString path)
{
    // Comes before the branch, so the picture is described whichever source its calibration comes
    // from.
    pictureDocument->describeShownPicture(picture);
    // Keys inside the picture win; the side file is read only when the picture has none.
    if (!ImageTextKeys::isSaved(picture)) {
        setTextImageCalibration(path);
        return;
    }
    ImageCalibration calibration;
    const bool valid = ImageTextKeys::readCalibration(picture, &calibration);
    // Also called when the read was not valid: the magnification is still shown and its menu
    // locked, and the message below then tells the user.
    showStoredCalibration(picture.text(QStringLiteral("Magnification")), calibration);
    sceneData.calibrated = valid;
    if (!valid)
        Prompt::information(this, tr("Calibration"), tr("The image is not calibrated."));
}

void BrelvantaMainWindow::setTextImageCalibration(QString path)
{
    QString magnification;
    ImageCalibration calibration;
    if (PictureSideFile::readCalibration(path, &magnification, &calibration)) {
        pictureDocument->describeShownMagnification(magnification);
        showStoredCalibration(magnification, calibration);
        return;
    }
    // With no calibration in the picture or beside it, the user may choose a magnification, and
    // the factor goes back to 1.0.
    magnificationGroup->setEnabled(true);
    ui->menuMagnifications->setEnabled(true);
    Prompt::information(this, tr("Calibration"), tr("The image is not calibrated."));
    pictureDocument->setUncalibrated();
    sceneData.previousCalibration = 1.0;
    if (magnificationLabel)
        magnificationLabel->setText(tr("Magnification: Not selected"));
}

QString BrelvantaMainWindow::embeddedTableToText(QString path)
{
    return PictureInfoText::fromPath(path);
}

// ---------------------------------------------------------------------------
// Select mode and the tool-panel buttons

QAction *BrelvantaMainWindow::measurementToolAction(int code) const
{
    // Codes 5 and 10, and those outside 3 to 16, have no action and give nullptr, so callers must
    // test the result.
    switch (code) {
    case 3: return ui->actionsimple_line;
    case 4: return ui->actionLine;
    case 6: return ui->actionCircle3Points;
    case 7: return ui->actionCircleByRad;
    case 8: return ui->actionConcentricCircle3Point;
    case 9: return ui->actionConcentricCircleByRadius;
    case 11: return ui->actionAngle2Lines;
    case 12: return ui->actionAngle3Points;
    case 13: return ui->actionCurve;
    case 14: return ui->actionFreeForm;
    case 15: return ui->actionPolygon;
    case 16: return ui->actionFree_Line;
    default: return nullptr;
    }
}

QAction *BrelvantaMainWindow::overlayAction(int code) const
{
    // The position in the list is the code: actionInfo is at 5, the value imageInfoClicked()
    // stores in overlayButtonAction. value() gives nullptr for a code outside 0 to 5.
    const QList<QAction *> actions{ui->actionCross, ui->actionRectangle, ui->actionGrid, ui->actionRuler,
                                   ui->actionMeasurement_Display, ui->actionInfo};
    return actions.value(code);
}

QAction *BrelvantaMainWindow::annotationAction(int code) const
{
    // Here too the position is the code: countingClicked() stores 1 for actionCount. Reordering
    // the list would break that link.
    const QList<QAction *> actions{ui->actionAnnotationLine, ui->actionCount, ui->actionArrow_Drawing,
                                   ui->actionCircle_Drawing};
    return actions.value(code);
}

// Works on the code now in toolButtonAction, so to take the previous tool off the button it must
// run before that code changes.
void BrelvantaMainWindow::disconnectLineAction()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::disconnectLineAction";
    if (QAction *action = measurementToolAction(toolButtonAction))
        toolPanel->measurementButton->removeAction(action);
}

void BrelvantaMainWindow::setMeasurementToolAction()
{
    QAction *action = measurementToolAction(toolButtonAction);
    // A code without an action falls back to the plain line tool, so the button is never left
    // without a default action.
    toolPanel->measurementButton->setDefaultAction(action ? action : ui->actionLine);
}

void BrelvantaMainWindow::mouseSelectCursor()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::mouseSelectCursor";
    // Must come first: the label is used below without a test.
    ensureStatusLabels();
    instructionLabel->setText(tr("Select an item by left mouse button."));
    // Resetting lastChosenTool makes the next click on counting a first choice again, not the
    // second one that turns counting off.
    sceneData.lastChosenTool = IDLE_ACTION;
    sceneData.currentTool = IDLE_ACTION;
    sceneData.concentric = false;
    qCDebug(lcWindow) << "BrelvantaMainWindow::mouseSelectCursor"
             << "end";
}

void BrelvantaMainWindow::changeCursor(bool select)
{
    // Selecting on a still picture resets the buttons, the cursor and the tool; in the live view
    // it resets only the tool and the armed annotation. Leaving select mode in the live view
    // changes just the panel button below.
    if (select && imageMode != 0) {
        uncheckCapillaryCategoryButtons();
        ui->actionSelect->setChecked(true);
        ui->SelectButton->setChecked(true);
        imageView->setCursor(Qt::ArrowCursor);
        mouseSelectCursor();
        annotationArmed = false;
    } else if (!select && imageMode != 0) {
        ui->actionSelect->setChecked(false);
        ui->SelectButton->setChecked(false);
        imageView->setCursor(Qt::CrossCursor);
        // While counting, the checked category button says what is being counted, so it must
        // survive the switch to the cross cursor.
        if (sceneData.currentTool != COUNT_ACTION)
            uncheckCapillaryCategoryButtons();
    } else if (select) {
        // A finished item ends its command in the live view as well.
        mouseSelectCursor();
        annotationArmed = false;
    }
    disconnectLineAction();
    setMeasurementToolAction();
}

void BrelvantaMainWindow::changedMeasurementType(QAction *)
{
    if (currentScene)
        currentScene->clearSelectedItems();
}

void BrelvantaMainWindow::enableCross(bool on)
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::enableCross";
    // Asking for the state already shown does nothing; without this test the toggle below would
    // turn it the other way.
    if (!currentScene || currentScene->isCrossHairShown() == on)
        return;
    // QAction::toggle() does not emit triggered(), so the click handler is called by hand.
    ui->actionCross->toggle();
    crossHairClicked();
}

void BrelvantaMainWindow::imageInfoClicked()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::imageInfoClicked";
    if (imageMode != 0 && currentScene) {
        // The scene's own flag decides, not the check mark of the action, which the click has
        // already changed.
        if (currentScene->imageInfoShown) {
            currentScene->removeImageInfo();
            currentScene->imageInfoShown = false;
        } else {
            currentScene->showImageInfo();
            currentScene->imageInfoShown = true;
        }
    } else {
        // There is no still picture to describe, so the check mark set by the click is taken back.
        ui->actionInfo->setChecked(false);
    }
    // Runs before the code changes, so that it still sees the previous overlay; 5 is the place of
    // actionInfo in overlayAction().
    disconnectOverlayAction();
    overlayButtonAction = 5;
    toolPanel->overlayButton->setDefaultAction(ui->actionInfo);
}

// ---------------------------------------------------------------------------
// Label font and colours

void BrelvantaMainWindow::openColorDialogFont()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::openColorDialogFont";
    // Created on first use with the current font and colour, then kept, so later openings show the
    // same dialog.
    if (!fontDialog)
        fontDialog = new CustomizeFont(sceneData.labelFont, sceneData.labelBrush.color());
    if (Prompt::exec(*fontDialog) != QDialog::Accepted)
        return;
    fontDialog->setWindowFlag(Qt::WindowStaysOnTopHint);
    qCDebug(lcWindow) << "BrelvantaMainWindow::openColorDialogFont"
             << "Accepted!";
    QFont font;
    QColor color;
    bool background = true;
    fontDialog->getFont(font, color, background);
    // Kept in sceneData as well as sent to the scene, so the choice holds even when there is no
    // scene yet.
    sceneData.labelFont = font;
    sceneData.labelBrush = QBrush(color, Qt::SolidPattern);
    if (currentScene) {
        currentScene->setItemBrush(sceneData.labelBrush);
        currentScene->setItemFont(font);
        currentScene->setBackgroundVisibility(background);
    }
    qCDebug(lcWindow) << font.family();
    changeColorOfFontIcon(color);
}

void BrelvantaMainWindow::changeColorOfFontIcon(QColor)
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::changeColorOfFontIcon";
}

void BrelvantaMainWindow::openColorDialogItem()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::openColorDialogItem";
    itemColorDialog->setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
    itemColorDialog->setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    // Opens on the colour in use; cancelling leaves sceneData.itemColor as it is.
    itemColorDialog->setCurrentColor(sceneData.itemColor);
    // An accepted colour arrives through colorSelected.
    Prompt::exec(*itemColorDialog);
}

void BrelvantaMainWindow::changeColorOfItem(QColor color)
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::changeColorOfItem";
    sceneData.itemColor = color;
    if (currentScene)
        currentScene->updateItemColor(color);
}

// ---------------------------------------------------------------------------
// Counting and capillary classification

namespace {

// Position k is category k, in the order of defaultCategoryNames() and categoryCounters(). Without
// a form the list is empty, so loops over it simply do nothing.
QList<QLabel *> categoryLabels(Ui::CountingForm *form)
{
    if (!form)
        return {};
    return {form->cataLabel, form->catbLabel, form->catcLabel, form->catdLabel, form->cateLabel, form->catfLabel};
}

// The order must follow categoryLabels(), or totals would land in the boxes of other categories.
QList<QLineEdit *> categoryCounters(Ui::CountingForm *form)
{
    if (!form)
        return {};
    return {form->NormalEdit, form->TortuousEdit, form->EnlargedEdit,
            form->GiantEdit,  form->HemorrhageEdit, form->AvascularEdit};
}

} // namespace

void BrelvantaMainWindow::countingClicked()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::countingClicked";
    if (imageMode == 0)
        pauseVideo();
    imageView->setCursor(Qt::CrossCursor);
    // Set before the test below; when this click turns counting off, mouseSelectCursor() puts the
    // tool back to idle.
    sceneData.currentTool = COUNT_ACTION;
    ensureStatusLabels();
    if (sceneData.lastChosenTool == COUNT_ACTION) {
        // The second choice turns counting off.
        ui->actionSelect->toggle();
        if (countingWindow)
            countingWindow->hide();
        mouseSelectCursor();
    } else {
        instructionLabel->setText(tr("Count objects by pressing them."));
        readCountingCategories();
        if (countingWindow) {
            countingWindow->show();
            countingWindow->move(1000, 100);
        }
        sceneData.lastChosenTool = COUNT_ACTION;
    }
    // 1 is the place of actionCount in annotationAction().
    annotationButtonAction = 1;
    connectAnnotationAction();
}

// Nothing connects the two: kept for callers by name.
void BrelvantaMainWindow::selectCount(bool on)
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::selectCount" << on;
    ui->actionCount->setChecked(on);
}

void BrelvantaMainWindow::buttonCountFunc(bool)
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::buttonCountFunc";
    if (imageMode == 0)
        pauseVideo();
    imageView->setCursor(Qt::CrossCursor);
    sceneData.currentTool = COUNT_ACTION;
    captureBar->playPauseButton->setChecked(true);
    ui->SelectButton->setChecked(false);
    // Unlike in countingClicked(), a second press only hides the window: both tool fields stay at
    // COUNT_ACTION, so counting goes on.
    if (sceneData.lastChosenTool == COUNT_ACTION) {
        if (countingWindow)
            countingWindow->hide();
        return;
    }
    ensureStatusLabels();
    instructionLabel->setText(tr("Count objects by pressing them."));
    readCountingCategories();
    sceneData.lastChosenTool = COUNT_ACTION;
}

QStringList BrelvantaMainWindow::countingCategoryNames(bool *stored) const
{
    // Opens a settings file of its own. A caller that already holds one passes it to the other
    // overload, which saves a second read.
    SettingsFile settings;
    return countingCategoryNames(settings, stored);
}

QStringList BrelvantaMainWindow::countingCategoryNames(SettingsFile &settings, bool *stored) const
{
    QStringList names = defaultCategoryNames();
    settings.beginGroup(productName);
    // The key with digit 0 stands for the whole set: without it no other name is read. With "X"
    // stored at 0 and an empty name at 1, the result is X, B, and so on.
    const bool any = settings.contains(categoryKeyPrefix + QLatin1Char('0'));
    if (any) {
        for (int k = 0; k < names.size(); ++k) {
            const QString name = settings.value(categoryKeyPrefix + QString::number(k)).toString();
            // An empty name would give the counts no letter: the default stays.
            if (!name.isEmpty())
                names[k] = name;
        }
    }
    // The settings belong to the caller, who may go on to write keys outside this group, as
    // followLoadedTable() does. Leaving the group open would put them in the wrong place.
    settings.endGroup();
    if (stored)
        *stored = any;
    return names;
}

void BrelvantaMainWindow::readCountingCategories()
{
    bool stored = false;
    const QStringList names = countingCategoryNames(&stored);
    // The scene hears only of stored names, while the labels below are set in either case, to the
    // defaults if need be.
    if (stored && currentScene)
        currentScene->updateCategoryList(names);
    const QList<QLabel *> labels = categoryLabels(countingForm);
    for (int k = 0; k < labels.size(); ++k) {
        // Names come from the settings: never read as markup.
        labels.at(k)->setTextFormat(Qt::PlainText);
        labels.at(k)->setText(names.at(k));
    }
}

void BrelvantaMainWindow::updateCapillaryTable()
{
    const int rows = measurementTable ? measurementTable->rowCount() : 0;
    qCDebug(lcWindow) << "Capillary tables---<>" << rows;
    const QList<QLabel *> labels = categoryLabels(countingForm);
    if (labels.isEmpty() || !measurementTable)
        return;
    // Rows are matched against the names the form shows, so the labels must be filled before the
    // totals mean anything. followLoadedTable() takes the names from the settings instead, for
    // when the form is not there yet.
    QStringList names;
    for (const QLabel *label : labels)
        names << label->text();
    const QVector<int> totals = capillaryTotals.totals(measurementTable->rows(), names);
    // at() does not tolerate a missing entry, so there must be a total for each of the six names.
    setCapillaryIds(totals.at(0), totals.at(1), totals.at(2), totals.at(3), totals.at(4), totals.at(5));
    qCDebug(lcWindow) << "Capillary tables---<>" << rows;
}

void BrelvantaMainWindow::setCapillaryIds(int id0, int id1, int id2, int id3, int id4, int id5)
{
    const QVector<int> totals{id0, id1, id2, id3, id4, id5};
    const QList<QLineEdit *> counters = categoryCounters(countingForm);
    // Without a form there are no boxes to fill, but the totals are still compared and kept below.
    for (int k = 0; k < counters.size(); ++k)
        counters.at(k)->setText(QString::number(totals.at(k)));
    // Each table update ends here, each mark and each undo: the file gets
    // the totals with the program state.
    if (totals != capillaryIds) {
        // Going from 2,0,0,0,0,0 to 3,0,0,0,0,0 sets the flag; an update that gives the same six
        // numbers leaves it alone.
        capillaryIds = totals;
        capillaryIdsToStore = true;
    }
}

void BrelvantaMainWindow::storeCapillaryIds(SettingsFile &settings)
{
    // Until a total has changed nothing is written, so the ids already in the settings stay.
    if (!capillaryIdsToStore)
        return;
    for (int k = 0; k < capillaryIds.size(); ++k)
        settings.setValue(capillaryIdKeyPrefix + QString::number(k), capillaryIds.at(k));
}

void BrelvantaMainWindow::saveCapillaryValues()
{
    SettingsFile settings;
    // The switch tells whether the counts below come from a loaded picture table. If not, it is
    // false and all six counts are written as 0.
    settings.setValue(countSwitchKey, pictureTableLoaded);
    const QList<QLineEdit *> counters = categoryCounters(countingForm);
    for (int k = 0; k < defaultCategoryNames().size(); ++k) {
        const QString key = countObjectKeyPrefix + QString::number(k);
        // The size test covers a missing form, whose counter list is empty. With a loaded table
        // and "4" in the third box, key CapValues/CapillaryObject2 gets "4".
        if (pictureTableLoaded && k < counters.size())
            settings.setValue(key, counters.at(k)->text());
        else
            settings.setValue(key, 0);
    }
}

void BrelvantaMainWindow::uncheckCapillaryCategoryButtons()
{
    if (!countingButtons)
        return;
    // An exclusive group keeps one button checked.
    countingButtons->setExclusive(false);
    for (QAbstractButton *button : countingButtons->buttons())
        button->setChecked(false);
    // Turning this back on checks no button by itself, so the group stays without a choice until
    // the next click.
    countingButtons->setExclusive(true);
}

MeasurementTableModel *BrelvantaMainWindow::tableRows() const
{
    // Gives nullptr before the table is built, and saveTable() hands that on as it is.
    return measurementTable ? measurementTable->rows() : nullptr;
}
