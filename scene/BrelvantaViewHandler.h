#pragma once

#include <QGraphicsView>
#include <QPoint>

// Minimal stand-in until the real class lands.
class BrelvantaViewHandler : public QGraphicsView
{
    Q_OBJECT

public:
    explicit BrelvantaViewHandler(QGraphicsScene *scene);

    virtual void newAdjustment();

signals:
    void zoomWheel(QPoint viewPosition, QPoint globalPosition, int delta);
};
