#include "items/LabelTextItem.h"

#include <QAbstractTextDocumentLayout>
#include <QCache>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextDocument>

#include <cmath>

namespace {

// Above this a label is painted directly: at a high zoom its image would
// cost more memory than its layout saves.
constexpr qint64 keptPixelsAtMost = 512 * 512;

// All labels' images together, in bytes; the least recently painted go
// first. The labels of ten thousand items on a fitted 1080p picture take
// about 130 MB.
constexpr int keptBytesAtMost = 256 * 1024 * 1024;

struct Kept
{
    QImage image;
    QRectF bounds;
    QTransform toImage;
    QColor colour;
};

using KeptImages = QCache<const LabelTextItem *, Kept>;
// A label may outlive the store at the program's end.
Q_GLOBAL_STATIC_WITH_ARGS(KeptImages, keptImages, (keptBytesAtMost))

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

LabelTextItem::~LabelTextItem()
{
    if (!keptImages.isDestroyed())
        keptImages->remove(this);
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
    keptImages->remove(this);
    QObject::connect(layout, &QAbstractTextDocumentLayout::update, this, [this] { keptImages->remove(this); });
}

void LabelTextItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    watchLayout();
    const QRectF bounds = boundingRect();
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QTransform world = painter->worldTransform();
    const QTransform device = world * QTransform::fromScale(ratio, ratio);
    const QRect pixels = device.mapRect(bounds).toAlignedRect().adjusted(-1, -1, 1, 1);
    // Half transparent, the text and its background would blend as one
    // rather than each with what is under it.
    const bool direct = painter->paintEngine()->type() != QPaintEngine::Raster || painter->opacity() < 1.0
                        || (option->state & (QStyle::State_Selected | QStyle::State_HasFocus))
                        || textInteractionFlags() != Qt::NoTextInteraction || pixels.isEmpty()
                        || qint64(pixels.width()) * pixels.height() > keptPixelsAtMost;
    if (direct) {
        keptImages->remove(this);
        QGraphicsTextItem::paint(painter, option, widget);
        return;
    }
    const QTransform toImage = device * QTransform::fromTranslate(-pixels.x(), -pixels.y());
    const QColor colour = defaultTextColor();
    QImage image;
    const Kept *kept = keptImages->object(this);
    if (kept && kept->image.size() == pixels.size() && kept->bounds == bounds && samePlace(kept->toImage, toImage)
        && kept->colour == colour) {
        image = kept->image;
    } else {
        image = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter into(&image);
        into.setRenderHints(painter->renderHints());
        into.setTransform(toImage);
        QStyleOptionGraphicsItem whole(*option);
        whole.exposedRect = bounds;
        QGraphicsTextItem::paint(&into, &whole, widget);
        into.end();
        image.setDevicePixelRatio(ratio);
        keptImages->insert(this, new Kept{image, bounds, toImage, colour}, int(image.sizeInBytes()));
    }
    painter->setWorldTransform(QTransform());
    painter->drawImage(QPointF(pixels.topLeft()) / ratio, image);
    painter->setWorldTransform(world);
}
