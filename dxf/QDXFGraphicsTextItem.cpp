#include "dxf/QDXFGraphicsTextItem.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

QDXFGraphicsTextItem::QDXFGraphicsTextItem(double x, double y, const QString &text, const QFont &font, double angle,
                                           double width, double height, QGraphicsItem *parent)
    : QGraphicsRectItem(x, y, width, height, parent), m_anchor(x, y), m_font(font), m_angle(angle)
{
    m_text = text;
    setPen(QPen(QBrush(Qt::red), 5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    fitRectToText();
}

void QDXFGraphicsTextItem::setText(const QString &text)
{
    m_text = text;
    fitRectToText();
}

void QDXFGraphicsTextItem::setTextFont(const QFont &font)
{
    m_font = font;
    fitRectToText();
}

void QDXFGraphicsTextItem::fitRectToText()
{
    const QSizeF size = QFontMetricsF(m_font).size(Qt::TextExpandTabs, m_text);
    setRect(QRectF(m_anchor, size));
}

QTransform QDXFGraphicsTextItem::textTransform() const
{
    const QPointF centre = rect().center();
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(m_angle);
    // The overlay's Y axis points up; the text must still read upright,
    // unless it is seen from the back.
    if (!mirrored)
        t.scale(1, -1);
    t.translate(-centre.x(), -centre.y());
    return t;
}

QRectF QDXFGraphicsTextItem::boundingRect() const
{
    const qreal reach = pen().widthF() / 2;
    return textTransform().mapRect(rect()).adjusted(-reach, -reach, reach, reach);
}

QPainterPath QDXFGraphicsTextItem::shape() const
{
    QPainterPath path;
    path.addPolygon(textTransform().map(QPolygonF(rect())));
    path.closeSubpath();
    return path;
}

void QDXFGraphicsTextItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!textShown)
        return;
    painter->save();
    painter->setPen(pen());
    if (backgroundShown) {
        painter->setBackground(QBrush(QColor(231, 231, 231, 100)));
        painter->setBackgroundMode(Qt::OpaqueMode);
    }
    painter->setFont(m_font);
    painter->setBrush(Qt::NoBrush);
    painter->setTransform(textTransform(), true);
    // The lines of a text of several align as its attachment point says.
    const int column = (qBound(1, attachment, 9) - 1) % 3;
    const Qt::Alignment lines = column == 0 ? Qt::AlignLeft : column == 1 ? Qt::AlignHCenter : Qt::AlignRight;
    painter->drawText(rect(), lines | Qt::AlignVCenter | Qt::TextExpandTabs, m_text);
    painter->restore();
}
