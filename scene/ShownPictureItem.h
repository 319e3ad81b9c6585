#pragma once

#include <QGraphicsPixmapItem>
#include <QPainter>
#include <QRect>
#include <QTransform>
#include <memory>

// The still picture under the measurements. At a fitted zoom, scaling its
// two megapixels took most of the paint after an open; its scaled form is
// made on worker threads while the window goes on with the table, and the
// paint at that zoom copies it in place. The copy is exactly what the
// scaled paint gives: it is drawn by the same painter code with the same
// scale and hints, and used only when the paint asks for that scale, on
// whole pixels, of the same pixmap.
class ShownPictureItem : public QGraphicsPixmapItem
{
public:
    explicit ShownPictureItem(const QPixmap &pixmap, QGraphicsItem *parent = nullptr);
    ~ShownPictureItem() override;

    // Starts making the form a painter with this view transform (a scale,
    // moved by whole pixels) and these hints paints whole within the
    // viewport's rectangle. Replaces any made before; an item that paints
    // otherwise (turned, see-through, moved, cut) gets none.
    void prepareFor(const QTransform &view, QPainter::RenderHints hints, const QRect &viewport);
    // Whether a paint through this painter copies the prepared form.
    bool paintsPrepared(const QPainter *painter) const;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    // Copies the prepared form the way the painter would, when it may.
    bool copyPrepared(QPainter *painter) const;

    struct Prepared;
    std::shared_ptr<Prepared> m_prepared;
};
