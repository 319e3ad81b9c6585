#pragma once

#include <QKeySequence>
#include <QPoint>
#include <QPointF>

#include <QEvent>

class QGraphicsScene;
class QGraphicsView;

// Pointer and key input delivered to a graphics scene as its view delivers
// it: press, moves with the button held, release; a double click in place of
// the second press. Screen positions default to the scene position.
class SceneInput
{
public:
    // False when the scene marked the event ignored.
    static bool press(QGraphicsScene *scene, QPointF p, Qt::MouseButton button = Qt::LeftButton,
                      QPoint screen = QPoint(-1, -1));
    static void move(QGraphicsScene *scene, QPointF p, Qt::MouseButtons buttons = Qt::NoButton,
                     QPoint screen = QPoint(-1, -1));
    static bool release(QGraphicsScene *scene, QPointF p, Qt::MouseButton button = Qt::LeftButton,
                        QPoint screen = QPoint(-1, -1));
    static void doubleClick(QGraphicsScene *scene, QPointF p, Qt::MouseButton button = Qt::LeftButton);
    static void click(QGraphicsScene *scene, QPointF p, Qt::MouseButton button = Qt::LeftButton);
    static void drag(QGraphicsScene *scene, QPointF from, QPointF to);
    static void wheel(QGraphicsScene *scene, QPointF p, int delta);

    static void keyPress(QGraphicsScene *scene, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    static void keyRelease(QGraphicsScene *scene, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Press and release of one key combination.
    static void key(QGraphicsScene *scene, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The platform's first binding of a standard key.
    static void key(QGraphicsScene *scene, QKeySequence::StandardKey standard);

    // The user's mouse on the view itself, at a scene point: the view's own
    // handling runs before the scene's. The left button for a press or release.
    static void viewMouse(QGraphicsView *view, QEvent::Type type, QPointF scenePoint, Qt::MouseButtons buttons);
};
