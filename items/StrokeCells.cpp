#include "items/StrokeCells.h"

#include "items/BrelvantaMeasurementsSegment.h"

#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Scene units a side: a long line meets a few dozen. Smaller cells hug the
// line closer but gain little: a repaint paints every label it touches whole.
constexpr double cellSide = 48.0;
// Device pixels a stroke may spread past its pen: antialiasing and the pen's
// square cap at a slant.
constexpr double spreadPixels = 3.0;

quint64 keyOf(int column, int row) { return (quint64(quint32(row)) << 32) | quint32(column); }

// The smallest scale any view shows the scene at, so that a cosmetic pen's
// or the antialiasing's pixels are counted in scene units everywhere.
double smallestScale(const QGraphicsItem *item)
{
    double scale = 1.0;
    if (const QGraphicsScene *scene = item->scene()) {
        const QList<QGraphicsView *> views = scene->views();
        for (const QGraphicsView *view : views) {
            const QTransform t = view->transform();
            scale = std::min(scale, std::min(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22())));
        }
    }
    return std::max(scale, 1e-3);
}

// Whether the segment a-b passes through r (Liang-Barsky).
bool meets(const QLineF &line, const QRectF &r)
{
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = line.dx();
    const double dy = line.dy();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {line.x1() - r.left(), r.right() - line.x1(), line.y1() - r.top(), r.bottom() - line.y1()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

} // namespace

// One square of the stroke (cut to the stroke's box). It paints the whole line
// as the line item does, clipped to its square in whole device pixels, so
// neighbouring cells share their edges exactly and together paint each pixel
// once.
class StrokeCells::Cell : public QGraphicsItem
{
public:
    enum { Type = UserType + 0x7e2 };

    explicit Cell(QGraphicsItem *parent)
        : QGraphicsItem(parent)
    {
        setAcceptedMouseButtons(Qt::NoButton);
    }

    int type() const override { return Type; }
    QRectF boundingRect() const override { return m_square; }
    QPainterPath shape() const override { return {}; }

    void place(const QRectF &square)
    {
        if (square != m_square) {
            prepareGeometryChange();
            m_square = square;
        }
    }

    void draw(const QLineF &line, const QPen &pen)
    {
        m_line = line;
        m_pen = pen;
        update();
    }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        const QTransform world = painter->worldTransform();
        if (world.type() <= QTransform::TxScale) {
            const QPointF a = world.map(m_square.topLeft());
            const QPointF b = world.map(m_square.bottomRight());
            const int left = int(std::lround(std::min(a.x(), b.x())));
            const int right = int(std::lround(std::max(a.x(), b.x())));
            const int top = int(std::lround(std::min(a.y(), b.y())));
            const int bottom = int(std::lround(std::max(a.y(), b.y())));
            painter->setWorldTransform(QTransform());
            painter->setClipRect(QRect(left, top, right - left, bottom - top), Qt::IntersectClip);
            painter->setWorldTransform(world);
        } else {
            painter->setClipRect(m_square, Qt::IntersectClip);
        }
        painter->setPen(m_pen);
        painter->drawLine(m_line);
    }

private:
    QRectF m_square;
    QLineF m_line;
    QPen m_pen;
};

StrokeCells::StrokeCells(QGraphicsItem *parent, QGraphicsLineItem *line)
    : m_parent(parent)
    , m_line(line)
{
}

StrokeCells::~StrokeCells()
{
    for (Cell *cell : qAsConst(m_shown))
        BrelvantaMeasurementsSegment::discard(cell);
}

void StrokeCells::follow()
{
    const QLineF line = m_line->line();
    const QPen pen = m_line->pen();
    const double scale = smallestScale(m_parent);
    const double width = pen.widthF() > 0 ? pen.widthF() : 1.0;
    const double reach = (pen.isCosmetic() ? width / scale : width) * 0.75 + spreadPixels / scale;
    const QRectF box = QRectF(line.p1(), line.p2()).normalized().adjusted(-reach, -reach, reach, reach);

    QHash<quint64, Cell *> shown;
    const int firstColumn = int(std::floor(box.left() / cellSide));
    const int lastColumn = int(std::floor(box.right() / cellSide));
    const int firstRow = int(std::floor(box.top() / cellSide));
    const int lastRow = int(std::floor(box.bottom() / cellSide));
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const QRectF square(column * cellSide, row * cellSide, cellSide, cellSide);
            if (!meets(line, square.adjusted(-reach, -reach, reach, reach)))
                continue;
            // Within the stroke's box: a short line repaints no more than the line item would.
            const QRectF part = square & box;
            const quint64 key = keyOf(column, row);
            Cell *cell = m_shown.take(key);
            if (!cell)
                cell = new Cell(m_parent);
            cell->place(part);
            cell->draw(line, pen);
            shown.insert(key, cell);
        }
    }
    // Those the line has left go. Hidden and shown again elsewhere, a cell
    // would have its earlier place repainted too.
    for (Cell *cell : qAsConst(m_shown))
        BrelvantaMeasurementsSegment::discard(cell);
    m_shown = shown;
}
