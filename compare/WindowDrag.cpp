#include "compare/WindowDrag.h"

#include "widgets/Prompt.h"

#include <QDragEnterEvent>
#include <QTimer>
#include <QWidget>

void WindowDrag::enter(QWidget *window, QDragEnterEvent *event, const QString &wrongSource)
{
    if (event->source() == window) {
        QTimer::singleShot(0, window, [wrongSource] { Prompt::information(nullptr, QString(), wrongSource); });
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    event->acceptProposedAction();
}
