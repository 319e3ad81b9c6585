#include "items/LabelTextItem.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextDocument>

#include <cmath>

namespace {

// Above this a label is painted directly: at a high zoom its image would
// cost more memory than its layout saves.
constexpr qint64 keptPixelsAtMost = 512 * 512;

// The label's place in its image: the same after a scroll by whole pixels,
// up to the rounding of the sums that led to it.
bool samePlace(const QTransform &a, const QTransform &b)
{
    constexpr qreal apart = 1e-6;
    return a.m11() == b.m11() && a.m12() == b.m12() && a.m21() == b.m21() && a.m22() == b.m22()
           && a.m13() == b.m13() && a.m23() == b.m23() && a.m33() == b.m33()
           && std::abs(a.dx() - b.dx()) < apart && std::abs(a.dy() - b.dy()) < apart;
}

} // namespace

LabelTextItem::LabelTextItem(QGraphicsItem *parent)
    : QGraphicsTextItem(parent)
{
    watchLayout();
}

void LabelTextItem::watchLayout()
{
    // Every change of the text, its font or its width lays the document out
    // again, and its layout reports that.
    QAbstractTextDocumentLayout *layout = document()->documentLayout();
    if (m_watched == layout)
        return;
    if (m_watched)
        QObject::disconnect(m_watched, nullptr, this, nullptr);
    m_watched = layout;
    m_kept = QImage();
    QObject::connect(layout, &QAbstractTextDocumentLayout::update, this, [this] { m_kept = QImage(); });
}

void LabelTextItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    watchLayout();
    const QRectF bounds = boundingRect();
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QTransform world = painter->worldTransform();
    const QTransform device = world * QTransform::fromScale(ratio, ratio);
    const QRect pixels = device.mapRect(bounds).toAlignedRect().adjusted(-1, -1, 1, 1);
    const bool direct = painter->paintEngine()->type() != QPaintEngine::Raster
                        || painter->opacity() < 1.0
                        || (option->state & (QStyle::State_Selected | QStyle::State_HasFocus))
                        || textInteractionFlags() != Qt::NoTextInteraction || pixels.isEmpty()
                        || qint64(pixels.width()) * pixels.height() > keptPixelsAtMost;
    if (direct) {
        m_kept = QImage();
        QGraphicsTextItem::paint(painter, option, widget);
        return;
    }
    const QTransform toImage = device * QTransform::fromTranslate(-pixels.x(), -pixels.y());
    if (m_kept.isNull() || m_kept.size() != pixels.size() || m_keptBounds != bounds
        || !samePlace(m_keptTransform, toImage) || m_keptColour != defaultTextColor()) {
        m_kept = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        m_kept.fill(Qt::transparent);
        QPainter into(&m_kept);
        into.setRenderHints(painter->renderHints());
        into.setTransform(toImage);
        QStyleOptionGraphicsItem whole(*option);
        whole.exposedRect = bounds;
        QGraphicsTextItem::paint(&into, &whole, widget);
        into.end();
        m_kept.setDevicePixelRatio(ratio);
        m_keptBounds = bounds;
        m_keptTransform = toImage;
        m_keptColour = defaultTextColor();
    }
    painter->setWorldTransform(QTransform());
    painter->drawImage(QPointF(pixels.topLeft()) / ratio, m_kept);
    painter->setWorldTransform(world);
}
