/*
 * Carries the scenes' requests to the main window and falls back to neutral answers once that
 * window is gone. Commands are forwarded to a slot of the window or its document, while questions
 * read the window's members at the moment of asking, so nothing is cached here. Each override
 * fetches the pointer through window() and tests it before use, apart from dialogParent, which
 * hands it on as it is.
 */
#include "window/MainWindowSceneHost.h"

#include "scene/MagnificationTable.h"
#include "scene/PictureDocument.h"
#include "window/BrelvantaMainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QLabel>

MainWindowSceneHost::MainWindowSceneHost(BrelvantaMainWindow *window)
    : m_window(window)
{
}

void MainWindowSceneHost::changeCursor(bool select)
{
    if (BrelvantaMainWindow *w = window())
        w->changeCursor(select);
}

void MainWindowSceneHost::calibrationMeasured(const ImageCalibration &calibration)
{
    if (BrelvantaMainWindow *w = window())
        w->pictureDocument->setCalibration(calibration);
}

void MainWindowSceneHost::calibrateDone(bool accepted)
{
    if (BrelvantaMainWindow *w = window())
        w->calibrateDone(accepted);
}

void MainWindowSceneHost::clearButtonClicked()
{
    if (BrelvantaMainWindow *w = window())
        w->clearButtonClicked();
}

void MainWindowSceneHost::saveImageClicked()
{
    if (BrelvantaMainWindow *w = window())
        w->saveImageClicked();
}

void MainWindowSceneHost::captureImageClicked()
{
    if (BrelvantaMainWindow *w = window())
        w->captureImageClicked();
}

void MainWindowSceneHost::fullScreenView()
{
    if (BrelvantaMainWindow *w = window())
        w->fullScreenView();
}

void MainWindowSceneHost::showZoomMenu()
{
    if (BrelvantaMainWindow *w = window())
        w->showZoomMenu();
}

bool MainWindowSceneHost::isFullScreen() const
{
    const BrelvantaMainWindow *w = window();
    return w && w->fullScreen;
}

int MainWindowSceneHost::frameWidth() const
{
    const BrelvantaMainWindow *w = window();
    return w ? w->frameWidth : 0;
}

QString MainWindowSceneHost::magnificationName() const
{
    const BrelvantaMainWindow *w = window();
    return w ? w->shownMagnificationName(w->magnificationName) : QString();
}

QString MainWindowSceneHost::magnificationFactorText() const
{
    const BrelvantaMainWindow *w = window();
    return w ? w->magFactorText : QString();
}

bool MainWindowSceneHost::cameraHeadAttached() const
{
    // Either flag is enough, so a head that is present counts even while the camera controls are
    // disabled.
    const BrelvantaMainWindow *w = window();
    return w && (w->cameraHeadPresent || w->cameraControlsEnabled);
}

MeasurementTableView *MainWindowSceneHost::measurementTable() const
{
    const BrelvantaMainWindow *w = window();
    return w ? w->measurementTable : nullptr;
}

int MainWindowSceneHost::countingCategory() const
{
    // QButtonGroup::checkedId gives -1 when no button is checked, so -1 covers that case as well
    // as a missing window or button group.
    const BrelvantaMainWindow *w = window();
    return w && w->countingButtons ? w->countingButtons->checkedId() : -1;
}

void MainWindowSceneHost::updateCapillaryTable()
{
    if (BrelvantaMainWindow *w = window())
        w->updateCapillaryTable();
}

QString MainWindowSceneHost::resolutionText() const
{
    const BrelvantaMainWindow *w = window();
    return w && w->resolutionLabel ? w->resolutionLabel->text() : QString();
}

QString MainWindowSceneHost::deviceText() const
{
    const BrelvantaMainWindow *w = window();
    return w && w->deviceLabel ? w->deviceLabel->text() : QString();
}

QString MainWindowSceneHost::magnificationEntryName(int index) const
{
    const BrelvantaMainWindow *w = window();
    if (!w || !w->magnificationGroup)
        return QString();
    // The index follows the order of the group's actions: with four entries, 0 to 3 give a name,
    // while -1 and 4 give an empty string. The bounds are tested first because QList::at requires
    // a valid index.
    const QList<QAction *> actions = w->magnificationGroup->actions();
    return index >= 0 && index < actions.size() ? MagnificationTable::nameOfMenuText(actions.at(index)->text())
                                                : QString();
}

QWidget *MainWindowSceneHost::dialogParent() const
{
    // A null parent is valid for a Qt dialog, which then opens as a window of its own.
    return window();
}
