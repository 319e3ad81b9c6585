#include "scene/SceneHost.h"

#include "app/BrelvantaMainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QLabel>
#include <QMenu>

SceneHost::SceneHost(QObject *mainWindow)
    : m_mainWindow(mainWindow)
{
}

SceneHost::~SceneHost() = default;

BrelvantaMainWindow *SceneHost::window() const
{
    return qobject_cast<BrelvantaMainWindow *>(m_mainWindow.data());
}

void SceneHost::changeCursor(bool select)
{
    if (BrelvantaMainWindow *w = window())
        w->changeCursor(select);
}

void SceneHost::calibrateDone(bool accepted)
{
    if (BrelvantaMainWindow *w = window())
        w->calibrateDone(accepted);
}

void SceneHost::clearButtonClicked()
{
    if (BrelvantaMainWindow *w = window())
        w->clearButtonClicked();
}

void SceneHost::saveImageClicked()
{
    if (BrelvantaMainWindow *w = window())
        w->saveImageClicked();
}

void SceneHost::captureImageClicked()
{
    if (BrelvantaMainWindow *w = window())
        w->captureImageClicked();
}

void SceneHost::fullScreenView()
{
    if (BrelvantaMainWindow *w = window())
        w->fullScreenView();
}

void SceneHost::showZoomMenu()
{
    if (BrelvantaMainWindow *w = window())
        w->showZoomMenu();
}

bool SceneHost::isFullScreen() const
{
    const BrelvantaMainWindow *w = window();
    return w && w->fullScreen;
}

int SceneHost::frameWidth() const
{
    const BrelvantaMainWindow *w = window();
    return w ? w->frameWidth : 0;
}

QString SceneHost::magnificationName() const
{
    const BrelvantaMainWindow *w = window();
    return w ? w->magnificationName : QString();
}

QString SceneHost::magnificationFactorText() const
{
    const BrelvantaMainWindow *w = window();
    return w ? w->magFactorText : QString();
}

bool SceneHost::cameraHeadAttached() const
{
    const BrelvantaMainWindow *w = window();
    return w && (w->cameraHeadPresent || w->cameraControlsEnabled);
}

QTableWidget *SceneHost::measurementTable() const
{
    const BrelvantaMainWindow *w = window();
    return w ? w->measurementTable : nullptr;
}

int SceneHost::countingCategory() const
{
    const BrelvantaMainWindow *w = window();
    return w && w->countingButtons ? w->countingButtons->checkedId() : -1;
}

void SceneHost::updateCapillaryTable()
{
    if (BrelvantaMainWindow *w = window())
        w->updateCapillaryTable();
}

QString SceneHost::resolutionText() const
{
    const BrelvantaMainWindow *w = window();
    return w && w->resolutionLabel ? w->resolutionLabel->text() : QString();
}

QString SceneHost::deviceText() const
{
    const BrelvantaMainWindow *w = window();
    return w && w->deviceLabel ? w->deviceLabel->text() : QString();
}

QString SceneHost::magnificationEntryName(int index) const
{
    const BrelvantaMainWindow *w = window();
    if (!w || !w->magnificationGroup)
        return QString();
    const QList<QAction *> actions = w->magnificationGroup->actions();
    return index >= 0 && index < actions.size() ? actions.at(index)->text() : QString();
}

QAction *SceneHost::execMenu(QMenu &menu, const QPoint &screenPos)
{
    return menu.exec(screenPos);
}
