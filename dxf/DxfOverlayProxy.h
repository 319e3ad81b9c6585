#pragma once

#include <QGraphicsProxyWidget>

// Carries the overlay's view over the picture. A view with the drawing
// cache on is painted from its kept picture, so that a new frame of the
// picture below does not paint every item of the drawing again.
class DxfOverlayProxy : public QGraphicsProxyWidget
{
    Q_OBJECT

public:
    using QGraphicsProxyWidget::QGraphicsProxyWidget;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
};
