/*
 * Turns the area a window's frame should cover into the client size and position Qt works with.
 * The frame's margins are read from the window itself, else from its owner, and count as zero when
 * neither is known. placeFrame applies that guess at once; on X11 it also leaves a FrameCorrection
 * on an unframed window, which sets the geometry again when the real margins arrive.
 */
#include "widgets/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

const QWidget *owner(const QWidget *window)
{
    return window->parentWidget() ? window->parentWidget()->window() : nullptr;
}

// Null margins mean "not known yet"; a window that has no frame at all reads the same.
QMargins framedMargins(const QWidget *window)
{
    if (!window || !window->isVisible() || !window->windowHandle())
        return {};
    return window->windowHandle()->frameMargins();
}

// The frame a window will get is known once the window manager has framed
// it: then the window is sized again to fill its area, if the guess was wrong.
class FrameCorrection : public QObject
{
public:
    // The window is the parent, so the correction never outlives it.
    FrameCorrection(QWidget *window, const QRect &frameArea, const QMargins &guessed)
        : QObject(window), m_window(window), m_frameArea(frameArea), m_guessed(guessed)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::Hide:
        case QEvent::Close:
            // Hidden before it was framed: a later show must not be forced into this old area.
            // Deletion is deferred because this object is still handling the event.
            deleteLater();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show: {
            const QMargins framed = framedMargins(m_window);
            if (framed.isNull())
                break;
            // Removed before setGeometry, whose own move and resize events would otherwise come
            // back in here.
            m_window->removeEventFilter(this);
            // The client area inside the real frame: the frame's corner as
            // Qt knows it may already read as placed.
            const QRect client = m_frameArea.marginsRemoved(framed);
            if (framed != m_guessed || m_window->geometry() != client)
                m_window->setGeometry(client);
            deleteLater();
            break;
        }
        default:
            break;
        }
        // The window still gets each event itself.
        return false;
    }

private:
    QWidget *m_window;
    QRect m_frameArea;
    QMargins m_guessed;
};

} // namespace

QRect WindowPlacement::freeArea(const QWidget *window, int leftEdge)
{
    const QWidget *ownerWindow = owner(window);
    // An owner that is not visible does not decide the screen.
    const QWidget *shown = ownerWindow && ownerWindow->isVisible() ? ownerWindow : window;
    const QScreen *screen = shown->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return window->frameGeometry();
    QRect area = screen->availableGeometry();
    // leftEdge counts from the screen's own edge, not the available area's: with a 60 pixel panel
    // at the left and leftEdge 270, the area starts at 270, not 330.
    area.setLeft(std::max(area.left(), screen->geometry().left() + leftEdge));
    return area;
}

QMargins WindowPlacement::frameMargins(const QWidget *window)
{
    const QMargins own = framedMargins(window);
    if (!own.isNull())
        return own;
    return framedMargins(owner(window));
}

void WindowPlacement::centreOver(QWidget *window, const QWidget *ownerWindow)
{
    if (!ownerWindow)
        return;
    ownerWindow = ownerWindow->window();
    // Without a size set explicitly, the window takes the one its contents ask for before it is
    // centred.
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    QMargins margins = framedMargins(window);
    if (margins.isNull())
        margins = framedMargins(ownerWindow);
    QRect frame(QPoint(), window->size().grownBy(margins));
    frame.moveCenter(ownerWindow->frameGeometry().center());
    const QScreen *screen = ownerWindow->screen() ? ownerWindow->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        // In an area from 0 to 1919 a frame 400 wide starts at 1520 at most. The outer max comes
        // last, so a frame wider than the area keeps its left edge in view.
        frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1)));
        frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height() + 1)));
    }
    window->move(frame.topLeft());
}

void WindowPlacement::placeFrame(QWidget *window, const QRect &frameArea)
{
    // The frame's corner is placed as asked whatever the frame; only the
    // size depends on it.
    const QMargins own = framedMargins(window);
    const QMargins margins = own.isNull() ? framedMargins(owner(window)) : own;
    window->move(frameArea.topLeft());
    // move places the frame but resize sets the client area, so the margins come off: 800 x 600
    // with 1 pixel at the sides and bottom and 30 on top leaves 798 x 569.
    window->resize(frameArea.size().shrunkBy(margins));
    if (own.isNull() && QGuiApplication::platformName() == QLatin1String("xcb"))
        new FrameCorrection(window, frameArea, margins);
}

void WindowPlacement::showPlaced(QWidget *window, const QRect &frameArea)
{
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    if (x11)
        placeFrame(window, frameArea);
    // Off X11 the margins can be read only from here on, as framedMargins needs a visible window.
    window->show();
    if (!x11)
        placeFrame(window, frameArea);
}
