#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// Puts a window whole into an area of the screen at once, without waiting for
// the window manager: a window not framed yet is taken to get the frame of
// the window it belongs to, which the same window manager has framed.
namespace WindowPlacement {

// The available area of the screen of the window's owner (else the window's,
// else the primary screen), from leftEdge pixels off the screen's left side.
QRect freeArea(const QWidget *window, int leftEdge);

// The window's frame, or the frame it will get.
QMargins frameMargins(const QWidget *window);

// Sets the window's geometry so that its frame fills frameArea (less, when
// the window cannot be that small).
void placeFrame(QWidget *window, const QRect &frameArea);

// Shows the window with its frame filling frameArea. On X11 it is placed
// before it is mapped: a window moved while the window manager frames it
// lands beside its place. Elsewhere it is shown first, so that it takes the
// focus as any window shown.
void showPlaced(QWidget *window, const QRect &frameArea);

// Centres the window over owner, whole inside the owner's free screen area
// (a box that would open in the screen's corner, over the menu bar).
void centreOver(QWidget *window, const QWidget *owner);

} // namespace WindowPlacement
