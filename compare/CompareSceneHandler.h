#pragma once

#include <QGraphicsScene>
#include <QPointF>
#include <QStringList>

// The scene of one comparison view: takes dropped pictures, pans its view
// with the middle button, asks for its view to be cleared on the right
// button and remembers which view the user clicked last.
class CompareSceneHandler : public QGraphicsScene
{
    Q_OBJECT

public:
    CompareSceneHandler(QObject *parent, int viewNumber);

    int viewNumber() const { return m_viewNumber; }

    // Set by every drop; the owner clears it.
    bool dropped = false;

    // The local files a drop from the file manager carried, in order; empty
    // for a drag from the picture browser. Taking them clears them.
    QStringList takeDroppedFiles();

    // The number of the view that last got a press that was neither a middle
    // nor a right press; shared by every comparison view of the program.
    static int lastClickedView();
    static void setLastClickedView(int view);

signals:
    void moveScroll(QPointF delta);
    void itemDropped(int viewNumber);
    void clearSignal(int viewNumber);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    int m_viewNumber;
    bool m_panning = false;
    QPointF m_lastPosition;
    QStringList m_droppedFiles;
};
