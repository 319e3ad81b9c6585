/*
 * Builds input events by hand and delivers them synchronously, so their effects are there when a
 * call returns. Most go straight to the scene, without a view, through mouse() or a key event;
 * viewMouse() instead sends to a view's viewport, so the view's own handling runs too. The
 * compound gestures are made of the single ones.
 */
#include "SceneInput.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

bool mouse(QGraphicsScene *scene, QEvent::Type type, QPointF p, Qt::MouseButton button, Qt::MouseButtons buttons,
           QPoint screen)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(p);
    event.setPos(p);
    // (-1, -1) stands for no screen position given: the scene point, rounded, is used instead.
    event.setScreenPos(screen == QPoint(-1, -1) ? p.toPoint() : screen);
    event.setButton(button);
    event.setButtons(buttons);
    // Accepted beforehand, so the result is false only when the handling ignores the event.
    event.setAccepted(true);
    QApplication::sendEvent(scene, &event);
    return event.isAccepted();
}

} // namespace

bool SceneInput::press(QGraphicsScene *scene, QPointF p, Qt::MouseButton button, QPoint screen)
{
    // The pressed button also counts among the buttons held; release() passes none, as it is up by
    // then.
    return mouse(scene, QEvent::GraphicsSceneMousePress, p, button, button, screen);
}

void SceneInput::move(QGraphicsScene *scene, QPointF p, Qt::MouseButtons buttons, QPoint screen)
{
    mouse(scene, QEvent::GraphicsSceneMouseMove, p, Qt::NoButton, buttons, screen);
}

bool SceneInput::release(QGraphicsScene *scene, QPointF p, Qt::MouseButton button, QPoint screen)
{
    return mouse(scene, QEvent::GraphicsSceneMouseRelease, p, button, Qt::NoButton, screen);
}

void SceneInput::doubleClick(QGraphicsScene *scene, QPointF p, Qt::MouseButton button)
{
    // Sends the double-click event alone, without the press and release a user's first click
    // brings.
    mouse(scene, QEvent::GraphicsSceneMouseDoubleClick, p, button, button, QPoint(-1, -1));
}

void SceneInput::click(QGraphicsScene *scene, QPointF p, Qt::MouseButton button)
{
    press(scene, p, button);
    release(scene, p, button);
}

void SceneInput::drag(QGraphicsScene *scene, QPointF from, QPointF to)
{
    press(scene, from);
    // A stop halfway gives the scene more than one move: from (0, 0) to (10, 20) it passes (5,
    // 10).
    move(scene, (from + to) / 2, Qt::LeftButton);
    move(scene, to, Qt::LeftButton);
    release(scene, to);
}

void SceneInput::wheel(QGraphicsScene *scene, QPointF p, int delta)
{
    QGraphicsSceneWheelEvent event(QEvent::GraphicsSceneWheel);
    event.setScenePos(p);
    event.setScreenPos(p.toPoint());
    event.setDelta(delta);
    event.setOrientation(Qt::Vertical);
    QApplication::sendEvent(scene, &event);
}

void SceneInput::keyPress(QGraphicsScene *scene, int key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(scene, &event);
}

void SceneInput::keyRelease(QGraphicsScene *scene, int key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent event(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(scene, &event);
}

void SceneInput::key(QGraphicsScene *scene, int key, Qt::KeyboardModifiers modifiers)
{
    keyPress(scene, key, modifiers);
    keyRelease(scene, key, modifiers);
}

void SceneInput::key(QGraphicsScene *scene, QKeySequence::StandardKey standard)
{
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(standard);
    // A standard key with no binding on this platform sends nothing.
    if (bindings.isEmpty())
        return;
    // Only the first key of the first binding is played; its modifier bits are split off for the
    // event.
    const int combined = bindings.first()[0];
    key(scene, combined & ~Qt::KeyboardModifierMask, Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
}

void SceneInput::viewMouse(QGraphicsView *view, QEvent::Type type, QPointF scenePoint, Qt::MouseButtons buttons)
{
    QWidget *viewport = view->viewport();
    // Rounded to a whole viewport pixel, so the view may map it back to a slightly different scene
    // point.
    const QPoint p = view->mapFromScene(scenePoint);
    // A move has no button that caused it; any other type is taken as the left button's.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, p, viewport->mapToGlobal(p), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}
