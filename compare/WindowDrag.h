#pragma once

class QDragEnterEvent;
class QDropEvent;
class QString;
class QWidget;

namespace WindowDrag {

// Accepts a drag of pictures from elsewhere. A drag started inside the
// window itself is taken (so that nothing is moved) and refused with the
// message, shown only after the drag has returned: a modal box inside a
// running drag can hang it.
void enter(QWidget *window, QDragEnterEvent *event, const QString &wrongSource);

// Takes a drag (enter, move or drop) as a copy: a move would let the source,
// the picture browser or a file manager, remove what was dragged. A drag
// that offers no copy is refused.
void takeAsCopy(QDropEvent *event);

} // namespace WindowDrag
