#pragma once

#include <QList>

class QAction;
class QWidget;

// What the main window asks of the live comparison window besides what it
// asks of every auxiliary window.
class LiveComparisonControl
{
public:
    virtual ~LiveComparisonControl();

    // The main window's own actions, shown in the window's tool bar.
    virtual void setToolBarActions(const QList<QAction *> &actions) = 0;
    // The main window's live view, lent for as long as the window is open.
    virtual void attachLiveImage(QWidget *liveView, int frameWidth, int frameHeight) = 0;
    // Pans the lent live view.
    virtual void panning(double dx, double dy) = 0;
};
