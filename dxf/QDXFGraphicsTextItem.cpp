#include "dxf/QDXFGraphicsTextItem.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPair>
#include <QPainter>
#include <QPen>
#include <QStyleOptionGraphicsItem>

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

namespace {

struct Measured
{
    QSizeF size;
    qreal lineHeight;
};

// The sizes measured on this thread while a memo lives, by font and text.
thread_local QHash<QPair<QString, QString>, Measured> *memo = nullptr;

} // namespace

QDXFGraphicsTextItem::SizeMemo::SizeMemo()
{
    if (!memo)
        memo = new QHash<QPair<QString, QString>, Measured>;
}

QDXFGraphicsTextItem::SizeMemo::~SizeMemo()
{
    delete memo;
    memo = nullptr;
}

void QDXFGraphicsTextItem::fitRectToText()
{
    const QPair<QString, QString> key(memo ? m_font.key() : QString(), m_text);
    const auto known = memo ? memo->constFind(key) : QHash<QPair<QString, QString>, Measured>::const_iterator();
    Measured measured;
    if (memo && known != memo->constEnd()) {
        measured = *known;
    } else {
        const QFontMetricsF metrics(m_font);
        measured = Measured{metrics.size(Qt::TextExpandTabs, m_text), metrics.height()};
        if (memo)
            memo->insert(key, measured);
    }
    m_lineHeight = measured.lineHeight;
    setRect(QRectF(m_anchor, measured.size));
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
    painter->setTransform(textTransform(), true);
    // Letters less than a few pixels high cannot be read: the text's place
    // is shown instead, as a faint box. Laying out thousands of letters for
    // every paint held the window for seconds in a drawing of long texts.
    const qreal pixels = m_lineHeight * QStyleOptionGraphicsItem::levelOfDetailFromTransform(painter->worldTransform());
    if (pixels < 3 && !isLabel) {
        QColor faint = pen().color();
        faint.setAlphaF(faint.alphaF() * 0.4);
        painter->fillRect(rect(), faint);
        painter->restore();
        return;
    }
    painter->setFont(m_font);
    painter->setBrush(Qt::NoBrush);
    // The lines of a text of several align as its attachment point says.
    const int column = (qBound(1, attachment, 9) - 1) % 3;
    const Qt::Alignment lines = column == 0 ? Qt::AlignLeft : column == 1 ? Qt::AlignHCenter : Qt::AlignRight;
    painter->drawText(rect(), lines | Qt::AlignVCenter | Qt::TextExpandTabs, m_text);
    painter->restore();
}
