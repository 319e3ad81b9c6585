#pragma once

#include <QGraphicsView>

// A view whose wheel zooms (through the signal) instead of scrolling.
class DXFGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    using QGraphicsView::QGraphicsView;

signals:
    void scrollWheel(QWheelEvent *event);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
