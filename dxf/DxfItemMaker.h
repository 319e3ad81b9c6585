#pragma once

#include "dxf/DxfSource.h"

#include <QFont>
#include <QPen>
#include <QString>
#include <QVector>

#include <vector>

struct DxfEllipse;
class DXFScene;
class QDXFGraphicsTextItem;
class QDXFPolygonItem;
class QGraphicsItem;

// Makes the items of a drawing read from a file, outside any scene, so that
// a reading off the window's thread makes them and the overlay only takes
// them in (DXFSceneHandler::adopt). Each item keeps where it came from.
class DxfItemMaker
{
public:
    // An item made, not yet in any scene.
    struct Made
    {
        QGraphicsItem *item = nullptr;
        DxfOrigin origin;
        // Painted with the other strokes of its pen (DxfStrokeBatch).
        bool stroke = false;
    };

    // Items made and not yet taken in by an overlay: deleted with the list.
    struct Items
    {
        Items() = default;
        Items(Items &&other) noexcept : list(std::move(other.list)) { other.list.clear(); }
        Items &operator=(Items &&other) noexcept;
        Items(const Items &) = delete;
        Items &operator=(const Items &) = delete;
        ~Items();
        size_t size() const { return list.size(); }
        std::vector<Made> list;
    };

    // With the pens and label font of the overlay the items are for (made on its thread).
    explicit DxfItemMaker(const DXFScene &scene);
    ~DxfItemMaker();
    DxfItemMaker(const DxfItemMaker &) = delete;
    DxfItemMaker &operator=(const DxfItemMaker &) = delete;

    // Where the items made next come from.
    void setOrigin(const DxfOrigin &origin) { m_origin = origin; }

    void line(double x1, double y1, double x2, double y2, int color);
    void arc(double cx, double cy, double radius, double startDegrees, double endDegrees, int color);
    void circle(double cx, double cy, double diameter, int color);
    void ellipse(const DxfEllipse &ellipse, int color);
    void startPolyline(int color);
    void polylineVertex(double x, double y, bool first);
    void endPolyline(bool closed, const QVector<double> &bulges);
    void point(double x, double y, int color);
    // text: as the drawing wrote it, format codes and all. Whether it is shown shortened.
    bool text(double x, double y, const QString &text, const QString &style, double height, double width,
              double angleRadians, int attachment, bool mirrored);

    // The items made since the last take, in the order made; the maker lets go of them.
    Items take();
    int size() const { return int(m_made.size()); }

    // The longest text an item shows: the drawing keeps the whole of it.
    static constexpr int shownTextLimit = 4096;
    // A text as shown: its plain text, cut to shownTextLimit characters.
    static QString shownText(const QString &written, bool *shortened = nullptr);

private:
    void add(QGraphicsItem *item, bool stroke);

    QPen m_drawingPen;
    QPen m_labelPen;
    QFont m_labelFont;
    DxfOrigin m_origin;
    QDXFPolygonItem *m_polyline = nullptr;
    Items m_made;
};
