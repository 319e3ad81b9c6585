/*
 * Answers a drag by choosing its drop action and accepting or ignoring the event.
 */
#include "compare/WindowDrag.h"

#include "widgets/Prompt.h"

#include <QDragEnterEvent>
#include <QTimer>
#include <QWidget>

void WindowDrag::enter(QWidget *window, QDragEnterEvent *event, const QString &wrongSource)
{
    if (event->source() == window) {
        // The text is captured by value because this call has returned when the timer fires; with
        // the window as context, nothing runs once the window is gone.
        QTimer::singleShot(0, window, [window, wrongSource] { Prompt::information(window, QString(), wrongSource); });
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    takeAsCopy(event);
}

void WindowDrag::takeAsCopy(QDropEvent *event)
{
    if (!(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}
