#include "scene/SceneHost.h"

#include "app/BrelvantaMainWindow.h"

#include <QButtonGroup>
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

QAction *SceneHost::execMenu(QMenu &menu, const QPoint &screenPos)
{
    return menu.exec(screenPos);
}
