#pragma once

#include <QGraphicsItem>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPoint>
#include <QRectF>
#include <QTransform>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

// The plain strokes of a drawing painted together: the lines, circles, arcs
// and polylines read from a file, one run of equal pens at a time, in the
// order they were read. Painted item by item, a drawing of 100,000 lines
// costs the scene's walk, a transformation and a pen per item: most of a
// second for every zoom, scroll or resize.
//
// An item taken in stays what it was for everything else (found under the
// mouse, edited, undone, saved) but paints nothing itself: it has no
// contents for the scene. The batch keeps what each item looked like and
// compares it with the item before every paint and whenever the scene
// changes; an item that moved, changed its pen or its shape, or was hidden
// or shown is read again, and its old and new places are given back to be
// painted again. An item in a state that the batch would not paint exactly
// as the item does (a dashed pen, a fill, a turned item) paints itself until
// it is plain again.
class DxfStrokeBatch
{
public:
    // The items are children of group; their geometry is kept in its coordinates.
    explicit DxfStrokeBatch(QGraphicsItem *group);

    // Takes the item in when it is a child of the group and one of the kinds
    // read from files (QLineItem, QCircleItem, QGraphicsArcItem,
    // QDXFPolygonItem, not their subclasses); false otherwise.
    bool adopt(QGraphicsItem *item);
    // Room for count more items: taken in a few at a time between the
    // window's events, each growth of the list would move all those before.
    void reserve(size_t count);
    // Forgets every item (they are being deleted with their scene).
    void clear();
    bool isEmpty() const { return m_strokes.empty(); }
    int size() const { return int(m_strokes.size()); }

    // Reads every item again; returns the scene's area where the picture
    // changed (empty when nothing did).
    QRectF refresh();
    // The same after the scene told changes in rects (scene coordinates, as
    // QGraphicsScene::changed tells them): reads again only the items kept
    // where a rect reaches, and those whose change the scene does not tell
    // (an empty bounding box, a turned item); every item when the rects are
    // many, cover the scene, or the group has moved since. Without rects,
    // only those whose change goes untold.
    QRectF refresh(const QList<QRectF> &rects);
    // The next refresh reads every item (a change was not told by a rect).
    void readEveryItemNext() { m_readAll = true; }
    // Paints the strokes that reach into exposed (scene coordinates).
    void paint(QPainter *painter, const QRectF &exposed) { paint(painter, exposed, 0, {}); }
    // A paint of many strokes in parts, between which the window answers:
    // paints on from stroke from, asks enough() after each part of
    // part.strokes strokes, and stops when it says so. Returns the stroke
    // to go on from, size() once every stroke was painted. The painter and
    // exposed are the same for every part of one paint.
    struct Parts
    {
        std::function<bool()> enough;
        size_t strokes = 4096;
    };
    size_t paint(QPainter *painter, const QRectF &exposed, size_t from, const Parts &parts);

    // What the last paint did: strokes painted, strokes smaller than a
    // pixel left out because one of their pen already covers that pixel, and
    // runs of one pen painted (each a change of the painter's pen).
    struct Painted
    {
        int strokes = 0;
        int merged = 0;
        int runs = 0;
    };
    Painted lastPaint() const { return m_painted; }

private:
    enum class Kind : quint8 { Line, Circle, Arc, Path };

    struct Curve
    {
        // A polyline's own path, to tell a change.
        QPainterPath source;
        // As painted, in the group's coordinates.
        QPainterPath placed;
    };

    // Moved, not copied, when the list grows.
    struct Stroke
    {
        QGraphicsItem *item = nullptr;
        QPen pen;
        QPointF pos;
        qreal scale = 1;
        // A line's ends (x1 y1 x2 y2), or a circle's or arc's rectangle (x y w h).
        qreal geometry[4] = {0, 0, 0, 0};
        int startAngle = 0;
        int spanAngle = 0;
        // Circles, arcs and polylines: their paths (none for a line, the most common).
        std::unique_ptr<Curve> curve;
        // The geometry's bounds in the group's coordinates (without the pen).
        QRectF box;
        Kind kind = Kind::Line;
        bool shown = false;
        bool plain = false;
        bool filled = false;
        // Painted here: the item has no contents of its own.
        bool batched = false;
        // Read again at every refresh (untold()).
        bool watched = false;
    };

    // Reads the item's state into the stroke; true when it was not what the stroke held.
    static bool read(Stroke &stroke);
    // Reads stroke i again; adds its old and new painted areas to dirty when it changed.
    void reread(size_t i, QRectF &dirty);
    // Whether a change of the item may go untold by a rect of the scene that
    // meets the kept box: Qt tells a change by the item's bounding box,
    // and leaves out an empty one.
    static bool untold(const Stroke &stroke);
    void keepPlace(size_t i);
    void listUntold();
    static void place(Stroke &stroke);
    static bool batchable(const Stroke &stroke);
    static QRectF drawnArea(const Stroke &stroke);
    // What every run of one paint shares.
    struct Frame
    {
        QTransform toDevice;
        QTransform fromDevice;
        // The painted area in device pixels.
        QRectF area;
        qreal deviceScale = 1;
        // Whether strokes are passed over by their boxes, and the area, by
        // the last margin asked, in the group's units.
        bool byBoxes = false;
        qreal reachMargin = -1;
        QRectF groupReach;
    };
    static QRectF groupReach(Frame &frame, qreal margin);
    // Returns the stroke it stopped before: end, or earlier when parts said enough.
    size_t paintRun(QPainter *painter, size_t begin, size_t end, Frame &frame, const Parts &parts, size_t &nextAsk);
    // False the first time a pixel is claimed in a run, true after;
    // runMarked starts false for each run.
    bool claimed(const QPointF &devicePoint, bool &runMarked);

    QGraphicsItem *m_group;
    std::vector<Stroke> m_strokes;
    // Each stroke's box, side by side, so that finding those a change
    // reaches runs through little memory; and the strokes read every time.
    std::vector<QRectF> m_boxes;
    std::vector<size_t> m_untold;
    bool m_untoldStale = false;
    // Where the group was at the last reading: the boxes are kept in its coordinates.
    QTransform m_groupPlace;
    bool m_readAll = true;
    Painted m_painted;
    // Reused from paint to paint.
    QVector<QLineF> m_lines;
    QPainterPath m_path;
    // The device pixels of the painted area, each holding the mark of the
    // last run that put a small stroke there.
    std::vector<quint8> m_pixels;
    QRect m_pixelArea;
    quint8 m_runMark = 0;
};
