/*
 * Turns drops and mouse buttons on one comparison view into signals, leaving the loading,
 * scrolling and clearing to the receivers. A drop collects its files and sets dropped before it
 * emits, so a receiver can call takeDroppedFiles right away. Panning lasts from the middle press
 * to the next release.
 */
#include "compare/CompareSceneHandler.h"

#include <QApplication>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMimeData>
#include <QUrl>

namespace {
int g_lastClickedView = 1;
}

CompareSceneHandler::CompareSceneHandler(QObject *parent, int viewNumber)
    : QGraphicsScene(parent), m_viewNumber(viewNumber)
{
}

int CompareSceneHandler::lastClickedView()
{
    return g_lastClickedView;
}

void CompareSceneHandler::setLastClickedView(int view)
{
    g_lastClickedView = view;
}

QStringList CompareSceneHandler::takeDroppedFiles()
{
    QStringList files;
    // The swap leaves the member empty, so a second call returns no files.
    files.swap(m_droppedFiles);
    return files;
}

// Every drag is taken as a copy: on a move the browser would drop the
// thumbnails that were dragged in.
void CompareSceneHandler::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    event->setDropAction(Qt::CopyAction);
    event->setAccepted(true);
}

void CompareSceneHandler::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    event->setDropAction(Qt::CopyAction);
    event->setAccepted(true);
}

void CompareSceneHandler::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    event->setDropAction(Qt::CopyAction);
    event->setAccepted(true);
    // Files of an earlier drop that nobody took must not mix with the new ones.
    m_droppedFiles.clear();
    if (const QMimeData *data = event->mimeData()) {
        const QList<QUrl> urls = data->urls();
        for (const QUrl &url : urls) {
            if (url.isLocalFile())
                m_droppedFiles << url.toLocalFile();
        }
    }
    dropped = true;
    emit itemDropped(m_viewNumber);
}

void CompareSceneHandler::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        m_panning = true;
        // Screen coordinates hold still while the view scrolls under the pointer; scene
        // coordinates would shift with it.
        m_lastPosition = event->screenPos();
        QApplication::setOverrideCursor(Qt::ClosedHandCursor);
    } else if (event->button() == Qt::RightButton) {
        emit clearSignal(m_viewNumber);
    } else {
        g_lastClickedView = m_viewNumber;
    }
    QGraphicsScene::mousePressEvent(event);
}

void CompareSceneHandler::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_panning) {
        const QPointF position = event->screenPos();
        // The step since the last move, not since the press: going from (100, 50) to (110, 45)
        // emits (10, -5).
        const QPointF delta = position - m_lastPosition;
        m_lastPosition = position;
        emit moveScroll(delta);
    }
    QGraphicsScene::mouseMoveEvent(event);
}

void CompareSceneHandler::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // The release that ends a pan undoes the one override cursor set at the press and goes no
    // further.
    if (m_panning) {
        m_panning = false;
        QApplication::restoreOverrideCursor();
        return;
    }
    if (event->button() == Qt::RightButton)
        emit clearSignal(m_viewNumber);
    QGraphicsScene::mouseReleaseEvent(event);
}
