/*
 * Stands in for the main window by logging each action call as text and answering menus from a
 * queue. changeCursor(true) also resets the shared scene data, so the scene goes on as it would
 * after a real return to select mode.
 */
#include "RecordingSceneHost.h"

#include "scene/SceneData.h"

#include <QAction>
#include <QMenu>

RecordingSceneHost::RecordingSceneHost(SceneData *data, MeasurementTableView *tableArg)
    : table(tableArg)
    , m_data(data)
{
}

void RecordingSceneHost::changeCursor(bool select)
{
    calls << (select ? QStringLiteral("changeCursor(true)") : QStringLiteral("changeCursor(false)"));
    // changeCursor(false) is only logged; without scene data the reset is skipped too.
    if (select && m_data) {
        m_data->currentTool = IDLE_ACTION;
        m_data->lastChosenTool = IDLE_ACTION;
        m_data->concentric = false;
    }
}

void RecordingSceneHost::calibrateDone(bool accepted)
{
    calls << (accepted ? QStringLiteral("calibrateDone(true)") : QStringLiteral("calibrateDone(false)"));
}

void RecordingSceneHost::clearButtonClicked() { calls << QStringLiteral("clearButtonClicked"); }
void RecordingSceneHost::saveImageClicked() { calls << QStringLiteral("saveImageClicked"); }
void RecordingSceneHost::captureImageClicked() { calls << QStringLiteral("captureImageClicked"); }
void RecordingSceneHost::fullScreenView() { calls << QStringLiteral("fullScreenView"); }
void RecordingSceneHost::showZoomMenu() { calls << QStringLiteral("showZoomMenu"); }

QAction *RecordingSceneHost::execMenu(QMenu &menu, const QPoint &screenPos)
{
    QStringList texts;
    const QList<QAction *> actions = menu.actions();
    for (QAction *action : actions)
        texts << action->text();
    // The texts are kept before an answer is sought, so a dismissed menu is recorded as well.
    menus << texts;
    calls << QStringLiteral("menu at %1,%2").arg(screenPos.x()).arg(screenPos.y());
    // Each menu uses up one answer, even one that matches no action, so the answers stay in step
    // with the menus.
    const QString answer = menuAnswers.isEmpty() ? QString() : menuAnswers.dequeue();
    // The first action with exactly this text wins; null means dismissed.
    for (QAction *action : actions)
        if (!answer.isEmpty() && action->text() == answer)
            return action;
    return nullptr;
}
