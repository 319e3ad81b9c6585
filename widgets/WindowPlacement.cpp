#include "widgets/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

const QWidget *owner(const QWidget *window)
{
    return window->parentWidget() ? window->parentWidget()->window() : nullptr;
}

QMargins framedMargins(const QWidget *window)
{
    if (!window || !window->isVisible() || !window->windowHandle())
        return {};
    return window->windowHandle()->frameMargins();
}

} // namespace

QRect WindowPlacement::freeArea(const QWidget *window, int leftEdge)
{
    const QWidget *ownerWindow = owner(window);
    const QWidget *shown = ownerWindow && ownerWindow->isVisible() ? ownerWindow : window;
    const QScreen *screen = shown->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return window->frameGeometry();
    QRect area = screen->availableGeometry();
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
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    QMargins margins = framedMargins(window);
    if (margins.isNull())
        margins = framedMargins(ownerWindow);
    QRect frame(QPoint(), window->size().grow(margins));
    frame.moveCenter(ownerWindow->frameGeometry().center());
    const QScreen *screen = ownerWindow->screen() ? ownerWindow->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1)));
        frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height() + 1)));
    }
    window->setGeometry(frame.marginsRemoved(margins));
}

void WindowPlacement::placeFrame(QWidget *window, const QRect &frameArea)
{
    const QRect client = frameArea.marginsRemoved(frameMargins(window));
    window->setGeometry(client);
}
