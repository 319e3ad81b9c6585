#include "window/BrelvantaMainWindow.h"

#include "capture/BrelvantaVideoHandler.h"
#include "capture/BrelvantaVideoView.h"
#include "imaging/UndistortionMapFile.h"
#include "dxf/DxfWindowControl.h"
#include "formats/CalibrationRange.h"
#include "formats/LengthText.h"
#include "items/BrelvantaItemsGroup.h"
#include "platform/BackgroundJobs.h"
#include "platform/SettingsFile.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "widgets/ElidedLabel.h"
#include "scene/MagnificationTable.h"
#include "scene/PictureDocument.h"
#include "widgets/Prompt.h"
#include "widgets/VereviduZiveziv.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowForm.h"
#include "window/WindowLog.h"

#include <QButtonGroup>
#include <QDebug>
#include <QDir>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QSet>
#include <QWidgetAction>

// ---------------------------------------------------------------------------
// Magnifications and calibrations

namespace {

int storedUnitType()
{
    // Anything but imperial (1) is metric: a damaged value draws no unit.
    SettingsFile settings;
    return settings.value(QStringLiteral("Unit Type"), 0).toInt() == 1 ? 1 : 0;
}

} // namespace

void BrelvantaMainWindow::ensureStatusLabels()
{
    for (QLabel **label : {&instructionLabel, &magnificationLabel})
        if (!*label)
            *label = new ElidedLabel;
    if (!calibrationLabel) {
        calibrationLabel = new ElidedLabel;
        showCalibration(pictureDocument->calibration());
    }
}

QString BrelvantaMainWindow::shownMagnificationName(const QString &name) const
{
    // The predefined entries' names are stored untranslated; the user reads them in the language in force.
    static const char *const shown[MagnificationTable::predefinedCount] = {
        QT_TR_NOOP("Uncalibrated"),    QT_TR_NOOP("Predefined 300x"), QT_TR_NOOP("Predefined 200x"),
        QT_TR_NOOP("Predefined 100x"), QT_TR_NOOP("Predefined 50x"),  QT_TR_NOOP("Predefined 30x"),
        QT_TR_NOOP("Predefined 20x")};
    const int index = MagnificationTable::predefinedNames().indexOf(name);
    return index >= 0 && index < MagnificationTable::predefinedCount ? tr(shown[index]) : name;
}

QString BrelvantaMainWindow::magnificationEntryName(int index) const
{
    const QList<QAction *> actions = magnificationGroup ? magnificationGroup->actions() : QList<QAction *>();
    if (index < 0 || index >= actions.size())
        return QString();
    return index < MagnificationTable::predefinedCount ? MagnificationTable::predefinedNames().at(index)
                                                       : MagnificationTable::nameOfMenuText(actions.at(index)->text());
}

void BrelvantaMainWindow::showMagnification(const QString &name)
{
    ensureStatusLabels();
    magnificationLabel->setText(tr("Magnification: ") + shownMagnificationName(name));
}

void BrelvantaMainWindow::showCalibration(const ImageCalibration &calibration)
{
    if (!calibrationLabel)
        return;
    const double c = calibration.calibration;
    if (calibration.unit == QLatin1String("pixels"))
        calibrationLabel->setText(tr("Calibrated Pixel Size: Uncalibrated"));
    else
        calibrationLabel->setText(tr("Calibrated Pixel Size: ") + LengthText::number(c, LengthText::decimalsFor(c, 6))
                                  + QLatin1Char(' ') + BrelvantaItemsGroup::displayUnit(calibration.unit));
}

void BrelvantaMainWindow::setDefCalibration(int &width)
{
    const int reference = MagnificationTable::referenceWidth(width);
    if (reference == 0)
        return;
    magnificationGroup->setEnabled(true);
    ui->menuMagnifications->setEnabled(true);
    const int unitType = storedUnitType();
    if (defaultCalibrationPending) {
        calibrationValues->insert(0, 1.0);
        calibrationUnits->insert(0, QStringLiteral("pixels"));
        for (int i = 1; i < MagnificationTable::predefinedCount; ++i) {
            const ImageCalibration entry = MagnificationTable::predefined(i, unitType, reference);
            calibrationValues->insert(i, entry.calibration);
            calibrationUnits->insert(i, entry.unit);
        }
        defaultCalibrationPending = false;
    } else {
        for (int i = 1; i < MagnificationTable::predefinedCount && i < calibrationValues->size(); ++i) {
            const ImageCalibration entry = MagnificationTable::predefined(i, unitType, reference);
            (*calibrationValues)[i] = entry.calibration;
            (*calibrationUnits)[i] = entry.unit;
        }
    }
}

int BrelvantaMainWindow::calibrationListIndex(int entry) const
{
    // Until the predefined entries are put in front, the lists hold the user's alone.
    const int index = entry - (defaultCalibrationPending ? MagnificationTable::predefinedCount : 0);
    if (entry < 0 || index < 0 || index >= calibrationValues->size() || index >= calibrationUnits->size())
        return -1;
    return index;
}

void BrelvantaMainWindow::setCalibration(QAction *entry)
{
    if (!entry)
        return;
    const int d = entry->data().toInt();
    const QList<QAction *> actions = magnificationGroup->actions();
    if (d < 0 || d >= actions.size() || frameWidth <= 0)
        return;
    const QString name = magnificationEntryName(d);
    const bool headConnected = cameraHeadPresent || cameraControlsEnabled;
    // An entry without a value of its own is uncalibrated, never the
    // calibration of the entry before it.
    // The predefined entries hold only at the widths they were made for.
    const bool predefined = d > 0 && d < MagnificationTable::predefinedCount;
    const int listIndex =
        predefined && MagnificationTable::referenceWidth(frameWidth) == 0 ? -1 : calibrationListIndex(d);
    double c = listIndex < 0 ? 1.0 : calibrationValues->at(listIndex);
    QString unit = listIndex < 0 ? QStringLiteral("pixels") : calibrationUnits->at(listIndex);
    if (d >= MagnificationTable::predefinedCount && !(MagnificationTable::isCameraModel(name) && headConnected))
        c = MagnificationTable::atFrameWidth(c, frameWidth);
    if (unit == QLatin1String("pixels") || !MagnificationTable::usable(c)) {
        c = 1.0;
        unit = QStringLiteral("pixels");
    }
    const bool changed = pictureDocument->setCalibration({c, unit});

    ensureStatusLabels();
    sceneData.calibrated = unit != QLatin1String("pixels");
    showMagnification(name);
    magnificationName = name;

    // Items drawn before the change are measured in the calibration now in force.
    if (changed)
        recalibrateItems();
    foregroundFunctions();
    sceneData.previousCalibration = c;
    sceneData.magnificationIndex = d;

    const bool predefinedOffered = MagnificationTable::offersPredefined(captureDeviceName);
    for (int i = 1; i < MagnificationTable::predefinedCount && i < actions.size(); ++i)
        actions.at(i)->setVisible(predefinedOffered);
    if (!actions.isEmpty())
        actions.first()->setVisible(true);
    toolPanel->calibrationsButton->setVisible(predefinedOffered);
    if (DxfWindowControl *dxf = dxfControl())
        dxf->updateCalibration(c, unit);
    updateMagnificationButtonText();
}

void BrelvantaMainWindow::recalibrateItems()
{
    if (measurementScene)
        measurementScene->calibrateValues();
    if (currentScene && currentScene != measurementScene)
        currentScene->calibrateValues();
}

void BrelvantaMainWindow::checkUnitType(QString &unit, double &value)
{
    MagnificationTable::convert(storedUnitType(), unit, value);
}

void BrelvantaMainWindow::convertDefinedMag()
{
    const int first = defaultCalibrationPending ? 0 : MagnificationTable::predefinedCount;
    for (int i = first; i < calibrationValues->size() && i < calibrationUnits->size(); ++i)
        checkUnitType((*calibrationUnits)[i], (*calibrationValues)[i]);
}

void BrelvantaMainWindow::changePinCali(double factor)
{
    for (double &value : *calibrationValues)
        value *= factor;
}

void BrelvantaMainWindow::changeUnitType()
{
    const double before = sceneData.calibration;
    sceneData.unitType = storedUnitType();
    int width = referenceFrameWidth;
    setDefCalibration(width);
    convertDefinedMag();
    if (imageMode != 2 && magnificationGroup->checkedAction())
        setCalibration(magnificationGroup->checkedAction());
    ImageCalibration converted = pictureDocument->calibration();
    checkUnitType(converted.unit, converted.calibration);
    pictureDocument->setCalibration(converted);
    sceneData.previousCalibration = before;
    if (currentScene) {
        currentScene->unitChangedHook();
        currentScene->calibrateValues();
    }
    if (measurementScene && currentScene != measurementScene)
        measurementScene->calibrateValues();
    magnificationGroup->setEnabled(imageMode == 0);
    ui->menuMagnifications->setEnabled(imageMode == 0);
    foregroundFunctions();
}

void BrelvantaMainWindow::foregroundFunctions()
{
    if (MagnificationTable::offersPredefined(captureDeviceName))
        updateMagnificationButtonText();
    if (!currentScene)
        return;
    if (ui->actionRuler->isChecked()) {
        currentScene->deleteRuler();
        currentScene->createRuler();
    }
    if (ui->actionRectangle->isChecked() && currentScene->isRectangleShown()) {
        currentScene->deleteRectangle();
        // Made again in the new pixel size where the user left it.
        centreRectangle = false;
        rectangleItemClicked();
        centreRectangle = true;
    }
    if (ui->actionGrid->isChecked()) {
        currentScene->hideGrid();
        currentScene->update();
        gridButtonClicked();
    }
    if (ui->actionCross->isChecked()) {
        currentScene->hideCrossHair();
        crossHairClicked();
    }
    if (ui->actionMeasurement_Display->isChecked()) {
        currentScene->removeMeasurementLine();
        currentScene->displayMeasurementLine();
    }
    currentScene->update();
}

void BrelvantaMainWindow::updateMagnificationButtonText()
{
    const QList<QAction *> actions = magnificationGroup->actions();
    QString caption = MagnificationTable::captions().first();
    for (int i = 1; i < MagnificationTable::predefinedCount && i < actions.size(); ++i) {
        if (actions.at(i)->isChecked()) {
            caption = MagnificationTable::captions().at(i);
            break;
        }
    }
    toolPanel->calibrationsButton->setText(caption);
}

void BrelvantaMainWindow::onlyShowCalibrations(QList<int>, int fallback)
{
    SettingsFile settings;
    const QString key = productName + QStringLiteral("/Current Mag");
    const int index = settings.contains(key) ? settings.value(key).toInt() : fallback;
    const QList<QAction *> actions = magnificationGroup->actions();
    if (index < 0 || index >= actions.size())
        return;
    setCalibration(actions.at(index));
    actions.at(index)->setChecked(true);
}

void BrelvantaMainWindow::displayMagnificationMenu()
{
    changeCursor(true);
    delete magnificationPopup;
    magnificationPopup = new QMenu;
    magnificationPopup->setStyleSheet(QStringLiteral("background-color:#e7e7e7;"));
    auto *holder = new QWidget;
    auto *layout = new QHBoxLayout(holder);
    auto *buttons = new QButtonGroup(holder);
    buttons->setExclusive(true);
    QFont font(QStringLiteral("Verdana"), 9);
    font.setBold(true);
    for (int i = 1; i < MagnificationTable::predefinedCount; ++i) {
        auto *button = new QToolButton(holder);
        const QString name = MagnificationTable::captions().at(i);
        button->setObjectName(name);
        button->setText(name.toLower());
        button->setToolTip(shownMagnificationName(MagnificationTable::predefinedNames().at(i)));
        button->setCheckable(true);
        button->setFixedSize(41, 41);
        button->setIconSize(QSize(35, 35));
        button->setFont(font);
        button->setStyleSheet(QStringLiteral(
            "QToolButton:!checked{background:#5097b5; border-radius:7px;border:1px solid #5097b5;color:white;} "
            "QToolButton:hover{ background:#c0c0c0; border-radius:7px;border:1px solid #c0c0c0;color:black;}  "
            "QToolButton:checked{ background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;color:black;}"));
        buttons->addButton(button);
        layout->addWidget(button);
        connect(button, &QToolButton::clicked, this, &BrelvantaMainWindow::settingPreMagnification);
    }
    auto *widgetAction = new QWidgetAction(magnificationPopup);
    widgetAction->setDefaultWidget(holder);
    magnificationPopup->addAction(widgetAction);
    magnificationPopup->popup(QCursor::pos() - QPoint(400, 20));
}

void BrelvantaMainWindow::settingPreMagnification()
{
    const QObject *button = sender();
    if (!button)
        return;
    const int index = MagnificationTable::captions().indexOf(button->objectName());
    if (index < 1)
        return;
    int width = frameWidth;
    setDefCalibration(width);
    if (magnificationPopup)
        magnificationPopup->hide();
    QAction *entry = magnificationGroup->actions().value(index);
    if (!entry)
        return;
    setCalibration(entry);
    entry->setChecked(true);
    toolPanel->calibrationsButton->setText(button->objectName());
}

void BrelvantaMainWindow::rightClickMag(QMouseEvent *event)
{
    QMenu menu;
    const QList<QAction *> actions = magnificationGroup->actions();
    for (int i = 0; i < actions.size(); ++i) {
        if (i == MagnificationTable::predefinedCount)
            menu.addSeparator();
        menu.addAction(actions.at(i));
    }
    if (event)
        menu.exec(event->globalPos());
}

void BrelvantaMainWindow::openMagnification()
{
    const bool headConnected = cameraHeadPresent || cameraControlsEnabled;
    if (headConnected) {
        const double f = cameraMagnificationFactor() - 1;
        magnificationForm->label->setText(f != 0 ? tr("Standard Calibration of 1  mm is adjusted by \n")
                                                       + QString::number(f, 'G', 2) + QStringLiteral(" mm")
                                                       + tr(" for current calibration.")
                                                 : QString());
        magnificationForm->resetErrorButton->show();
        magnificationForm->label_3->setText(tr("Current Magnification:") + magFactorText);
    } else {
        magnificationForm->label_3->clear();
        magnificationForm->label->clear();
        magnificationForm->resetErrorButton->hide();
    }
    if (ui->actionRectangle->isChecked()) {
        if (currentScene && currentScene->isRectangleShown())
            currentScene->deleteRectangle();
        ui->actionRectangle->setChecked(false);
    }

    // Each row keeps its entry's index: rows skip the entries named "Empty".
    magnificationForm->listWidget->clear();
    const QList<QAction *> actions = magnificationGroup->actions();
    for (int i = MagnificationTable::predefinedCount; i < actions.size(); ++i) {
        const QString name = magnificationEntryName(i);
        if (name == tr("Empty"))
            continue;
        auto *row = new QListWidgetItem(name, magnificationForm->listWidget);
        row->setData(Qt::UserRole, i);
        if (i == sceneData.magnificationIndex)
            magnificationForm->listWidget->setCurrentItem(row);
    }
    magnificationDialog->move(300, 300);
    // Rows removed meanwhile are hidden: Cancel leaves every entry as it was.
    if (Prompt::exec(*magnificationDialog) != QDialog::Accepted)
        return;
    applyMagnificationRemovals();
    QListWidgetItem *row = magnificationForm->listWidget->currentItem();
    QAction *entry = row ? magnificationGroup->actions().value(row->data(Qt::UserRole).toInt()) : nullptr;
    if (!entry)
        return;
    sceneData.magnificationIndex = entry->data().toInt();
    entry->setChecked(true);
    setCalibration(entry);
}

void BrelvantaMainWindow::addNewCalibration()
{
    bool ok = false;
    // Asked from the magnifications dialog, over it.
    const QString name = Prompt::text(magnificationDialog, tr("Magnification"), tr("Enter magnification"),
                                      QLineEdit::Normal, QStringLiteral("x"), &ok);
    if (!ok)
        return;
    // The entries whose rows were removed in the dialog leave their names free.
    QSet<int> leaving;
    for (int r = 0; r < magnificationForm->listWidget->count(); ++r)
        if (magnificationForm->listWidget->item(r)->isHidden())
            leaving << magnificationForm->listWidget->item(r)->data(Qt::UserRole).toInt();
    const QList<QAction *> entries = magnificationGroup->actions();
    for (int i = 0; i < entries.size(); ++i) {
        // The first entry goes by its stored name too; names that differ
        // in blanks alone would look the same in every menu.
        if (!leaving.contains(i)
            && (MagnificationTable::sameLooking(MagnificationTable::nameOfMenuText(entries.at(i)->text()), name)
                || MagnificationTable::sameLooking(magnificationEntryName(i), name))) {
            Prompt::information(magnificationDialog, QString(),
                                tr("A magnification with that name already exists, choose a different name."));
            return;
        }
    }
    // A name another running copy gave its magnification meanwhile is taken too.
    QList<MagnificationFile::Entry> file;
    if (!magnificationTakenElsewhere(name, &file).isEmpty()) {
        takeOtherCopysMagnifications(file);
        Prompt::information(magnificationDialog, QString(),
                            tr("A magnification with that name already exists, choose a different name."));
        return;
    }
    // Going on from the dialog keeps what was removed in it.
    applyMagnificationRemovals();
    const QList<QAction *> actions = magnificationGroup->actions();
    // The predefined entries come first, whether or not a frame width filled them yet.
    if (defaultCalibrationPending) {
        int width = 1920;
        setDefCalibration(width);
    }
    auto *action = new QAction(MagnificationTable::menuText(name), this);
    action->setCheckable(true);
    action->setData(actions.size());
    magnificationGroup->addAction(action);
    ui->menuMagnifications->addAction(action);
    auto *row = new QListWidgetItem(name, magnificationForm->listWidget);
    row->setData(Qt::UserRole, actions.size());
    calibrationValues->append(1.0);
    calibrationUnits->append(QStringLiteral("pixels"));
    magnificationsChangedHere.insert(name);
    sceneData.magnificationIndex = actions.size();
    action->setChecked(true);
    setCalibration(action);
    storeMagnifications();
    calibrationClicked();
}

void BrelvantaMainWindow::takeOtherCopysMagnifications(const QList<MagnificationFile::Entry> &file)
{
    // Appended: the entries of this table keep their places and indexes.
    const QStringList own = MagnificationFile::names(ownMagnifications());
    for (const MagnificationFile::Entry &entry : file) {
        const QString name = entry.name.toString();
        if (own.contains(name) || magnificationsRemovedHere.contains(name))
            continue;
        bool ok = false;
        const double calibration = entry.calibration.toDouble(&ok);
        const QString unit = entry.unit.toString();
        if (ok && CalibrationRange::usable(calibration, unit))
            appendMagnification(name, calibration, unit);
        else
            appendMagnification(name, 1.0, QStringLiteral("pixels"));
        QAction *added = magnificationGroup->actions().constLast();
        ui->menuMagnifications->addAction(added);
        // The magnifications dialog lists it at once; it lists every entry again when it opens.
        if (magnificationForm) {
            auto *row = new QListWidgetItem(name, magnificationForm->listWidget);
            row->setData(Qt::UserRole, added->data());
        }
    }
}

void BrelvantaMainWindow::removeCalibration()
{
    // Taken out of the table only by OK (or by going on to add or
    // calibrate one): until then the row is hidden and nothing else changes.
    QListWidgetItem *row = magnificationForm->listWidget->currentItem();
    if (!row || row->isHidden())
        return;
    row->setHidden(true);
    magnificationForm->listWidget->setCurrentItem(nullptr);
    magnificationForm->listWidget->clearSelection();
}

void BrelvantaMainWindow::applyMagnificationRemovals()
{
    QList<QListWidgetItem *> removed;
    for (int r = 0; r < magnificationForm->listWidget->count(); ++r)
        if (magnificationForm->listWidget->item(r)->isHidden())
            removed << magnificationForm->listWidget->item(r);
    if (removed.isEmpty())
        return;
    // The last first: the entries before a removed one keep their places.
    std::sort(removed.begin(), removed.end(), [](QListWidgetItem *a, QListWidgetItem *b) {
        return a->data(Qt::UserRole).toInt() > b->data(Qt::UserRole).toInt();
    });
    for (QListWidgetItem *row : qAsConst(removed)) {
        removeMagnificationEntry(row);
        delete row;
    }
    storeMagnifications();
}

void BrelvantaMainWindow::removeMagnificationEntry(QListWidgetItem *row)
{
    const int i = row->data(Qt::UserRole).toInt();
    QList<QAction *> actions = magnificationGroup->actions();
    if (i >= MagnificationTable::predefinedCount && i < actions.size() && magnificationEntryName(i) == row->text()) {
        magnificationsRemovedHere << row->text();
        magnificationsChangedHere.remove(row->text());
        QAction *removed = actions.takeAt(i);
        ui->menuMagnifications->removeAction(removed);
        magnificationGroup->removeAction(removed);
        delete removed;
        const int listIndex = calibrationListIndex(i);
        if (listIndex >= 0) {
            calibrationValues->removeAt(listIndex);
            calibrationUnits->removeAt(listIndex);
        }
        for (int n = i; n < actions.size(); ++n)
            actions.at(n)->setData(n);
        for (int r = 0; r < magnificationForm->listWidget->count(); ++r) {
            QListWidgetItem *other = magnificationForm->listWidget->item(r);
            const int entry = other->data(Qt::UserRole).toInt();
            if (entry > i)
                other->setData(Qt::UserRole, entry - 1);
        }
        if (i == sceneData.magnificationIndex) {
            actions.first()->setChecked(true);
            setCalibration(actions.first());
            sceneData.magnificationIndex = 0;
        } else if (sceneData.magnificationIndex > i) {
            --sceneData.magnificationIndex;
        }
    }
}

void BrelvantaMainWindow::calibratedSelectedMagnification()
{
    QListWidgetItem *row = magnificationForm->listWidget->currentItem();
    if (!row || row->isHidden())
        return;
    // Going on from the dialog keeps what was removed in it; the row's entry moves up with it.
    applyMagnificationRemovals();
    QAction *entry = row ? magnificationGroup->actions().value(row->data(Qt::UserRole).toInt()) : nullptr;
    if (!entry)
        return;
    sceneData.magnificationIndex = entry->data().toInt();
    entry->setChecked(true);
    setCalibration(entry);
    calibrationClicked();
}

// ---------------------------------------------------------------------------
// Calibration by a known distance

void BrelvantaMainWindow::calibrationClicked()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::calibrationClicked";
    // Drawn on a frozen frame of the live picture, or on the still picture on display.
    calibrationFromLive = imageMode == 0;
    pauseVideo();
    magnificationDialog->close();
    if (imageMode == 0)
        return;
    if (ui->actionRuler->isChecked())
        crossHairRulerClicked();
    if (ui->actionRectangle->isChecked())
        rectangleItemClicked();
    if (ui->actionGrid->isChecked())
        gridButtonClicked();
    if (ui->actionCross->isChecked())
        crossHairClicked();
    if (measurementTypeGroup)
        for (QAction *action : measurementTypeGroup->actions())
            action->setEnabled(false);
    ensureStatusLabels();
    instructionLabel->setText(tr("Draw a line and enter the actual distance to calibrate."));
    measurementScene->showCalibrationDialog();
}

void BrelvantaMainWindow::calibrateDone(bool accepted)
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::calibrateDone" << accepted;
    ensureStatusLabels();
    if (accepted) {
        const double c = sceneData.calibration;
        const int i = sceneData.magnificationIndex;
        sceneData.calibrated = true;
        // Only the user's own entries take the new calibration; a predefined
        // or camera-model entry would read it back in another pixel size.
        const QString name = magnificationEntryName(i);
        const bool cameraModel = MagnificationTable::isCameraModel(name) && (cameraHeadPresent || cameraControlsEnabled);
        const int listIndex = calibrationListIndex(i);
        if (i >= MagnificationTable::predefinedCount && !cameraModel && listIndex >= 0) {
            (*calibrationValues)[listIndex] = MagnificationTable::normalised(
                c, frameWidth > 0 ? frameWidth : MagnificationTable::normalWidth);
            (*calibrationUnits)[listIndex] = sceneData.unit;
            magnificationsChangedHere.insert(name);
            storeMagnifications();
        }
        sceneData.previousCalibration = c;
        // The still picture was measured in this magnification: its
        // measurements read in the new calibration, not saved in it.
        if (!calibrationFromLive) {
            pictureDocument->renameShownMagnification(name);
            recalibrateItems();
        }
    }
    if (measurementTypeGroup)
        for (QAction *action : measurementTypeGroup->actions())
            action->setEnabled(true);
    ui->actionCalibrate->setChecked(false);
    ui->actionSelect->setChecked(true);
    mouseSelectCursor();
    if (accepted) {
        foregroundFunctions();
        updateAutoCalibrationError();
    }
    // What the user had on display stays: an opened picture, or measurements
    // not saved. A frame frozen for the calibration alone, or one that holds
    // nothing to keep, gives way to the live picture.
    if (calibrationFromLive || (!storedPictureShown && sceneData.saved))
        playVideo();
}

// ---------------------------------------------------------------------------
// Lens-distortion correction of the live picture

void BrelvantaMainWindow::setLensCorrection(bool on)
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::setLensCorrection" << on;
    QToolButton *button = toolPanel->distortionButton;
    if (!on) {
        if (videoRunning && videoHandler)
            videoHandler->setLensCorrection(false);
        button->setChecked(false);
        // Maps still being written are let finish and then left unused.
        showLensWait(false);
        return;
    }
    if (!videoRunning || !videoHandler) {
        button->setChecked(false);
        return;
    }
    if (!cameraHeadPresent && !cameraControlsEnabled) {
        // The correction is made for the lens the head reports: the camera
        // controls could only say that no head was found.
        Prompt::warning(this, tr("Distortion Correction"),
                        tr("Distortion correction needs a camera head: the correction is made for the lens the head "
                           "reports, at its lowest magnification.\n\nConnect the camera head and try again."));
        button->setChecked(false);
        return;
    }
    // The click only starts the calibration: the button stays checked and
    // the picture live, uncorrected, while the maps are made and then
    // loaded off this thread; lensCalibrated and lensCorrectionLoaded settle it.
    button->setChecked(true);
    videoHandler->setLensCorrection(false);
    if (calibrateCamera())
        return;
    button->setChecked(false);
    Prompt::warning(this, tr("Error!"), tr("The lens correction could not be switched on."));
}

void BrelvantaMainWindow::lensCorrectionLoaded(bool corrected)
{
    if (corrected)
        return;
    toolPanel->distortionButton->setChecked(false);
    Prompt::warning(this, tr("Error!"), tr("The lens correction could not be switched on."));
}

bool BrelvantaMainWindow::calibrateCamera()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::calibrateCamera";
    // The one being written serves a click made meanwhile.
    if (lensCalibration) {
        showLensWait(true);
        return true;
    }
    if (!cameraHeadPresent && !cameraControlsEnabled)
        return false;
    // Only its size: making the live frame whole for it would hold up the click.
    QSize pictureSize;
    if (imageMode != 0)
        pictureSize = measurementScene->backgroundImage.size();
    else if (videoHandler && videoView)
        pictureSize = videoView->shownFrameSize();
    QFuture<bool> maps = calibrateLens(pictureSize);
    if (maps.isFinished() && !maps.result())
        return false;
    // Read and fitted for the live picture on the load thread straight
    // after they are made: the switch-on then only hands them over.
    if (videoRunning && videoHandler)
        maps = videoHandler->prepareLensCorrection(maps);
    lensCalibration = new QFutureWatcher<bool>(this);
    connect(lensCalibration, &QFutureWatcherBase::finished, this, &BrelvantaMainWindow::lensCalibrated);
    lensCalibration->setFuture(maps);
    showLensWait(true);
    return true;
}

void BrelvantaMainWindow::lensCalibrated()
{
    // The load thread has handed the maps over already: a corrected frame
    // that came meanwhile goes on screen before the notice is hidden and
    // the window answers the calibration's end.
    if (videoRunning && videoView)
        videoView->showArrivedSwitchedFrame();
    const bool made = lensCalibration->result();
    lensCalibration->deleteLater();
    lensCalibration = nullptr;
    showLensWait(false);
    qCDebug(lcWindow) << "BrelvantaMainWindow: lens maps" << (made ? "made" : "not made");
    QToolButton *button = toolPanel->distortionButton;
    // Not when switched off meanwhile, or when the program is ending; the
    // camera may be gone or another one live by now. Asked for before the
    // write: the load takes the maps from memory, on its own thread beside
    // the one that writes them.
    const bool wanted = !closing && button->isChecked();
    const bool on = wanted && made && videoRunning && videoHandler && videoHandler->setLensCorrection(true);
    if (made)
        saveLensMaps();
    if (!wanted || on)
        return;
    button->setChecked(false);
    Prompt::warning(this, tr("Error!"), tr("The lens correction could not be switched on."));
}

void BrelvantaMainWindow::saveLensMaps()
{
    auto *save = new QFutureWatcher<QString>(this);
    connect(save, &QFutureWatcherBase::finished, this, [this, save] {
        if (lensMapSave == save)
            lensMapSave = nullptr;
        save->deleteLater();
        lensMapsSaved(save->result());
    });
    lensMapSave = save;
    save->setFuture(BackgroundJobs::withoutStop(
        "lens maps written",
        [] {
            QString failure;
            UndistortionMapFile::writeKept(&failure);
            return failure;
        },
        BrelvantaVideoHandler::lensThread()));
}

void BrelvantaMainWindow::lensMapsSaved(const QString &failure)
{
    qCDebug(lcWindow) << "BrelvantaMainWindow: lens maps" << (failure.isEmpty() ? "written" : "not written");
    if (failure.isEmpty() || closing)
        return;
    // The live correction already runs from the maps in memory; the file is
    // what the next start reads.
    Prompt::warning(this, tr("Distortion Correction"),
                    tr("The lens correction maps could not be saved to %1: %2\n\nThe live picture is corrected from "
                       "the maps in memory for now; switching the correction on again makes and saves them anew.")
                        .arg(QDir::toNativeSeparators(UndistortionMapFile::path()), failure));
}

void BrelvantaMainWindow::showLensWait(bool shown)
{
    if (!shown) {
        if (lensWait)
            lensWait->hide();
        return;
    }
    if (!lensWait) {
        // A notice, not a question: the window goes on meanwhile, and it
        // goes when the maps are made or the button is switched off. A plain
        // window laid out once, as a message box lays out its text: a
        // message box asked the X server where the pointer was on each show,
        // waiting behind the live picture's last frame just when the
        // corrected picture was due. Shown without taking the focus: the
        // main window stays active, and does not repaint every widget for
        // the change and back.
        lensWait = new QWidget(this, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        lensWait->setAttribute(Qt::WA_ShowWithoutActivating);
        lensWait->setWindowIcon(windowIcon());
        auto *layout = new QHBoxLayout(lensWait);
        layout->setContentsMargins(32, 11, 12, 23);
        auto *text = new QLabel(tr("Please wait while the calibration is in progress.."), lensWait);
        text->setTextFormat(Qt::PlainText);
        layout->addWidget(text);
        lensWait->adjustSize();
    }
    // Over the window's middle, where a message box places itself.
    lensWait->move(mapToGlobal(rect().center()) - lensWait->rect().center());
    lensWait->show();
}
