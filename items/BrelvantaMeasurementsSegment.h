#pragma once

#include "items/MeasurementAction.h"
#include "items/MeasurementRow.h"
#include "items/MeasurementShared.h"

#include <QBrush>
#include <QFont>
#include <QGraphicsItemGroup>
#include <QList>
#include <QObject>
#include <QPen>
#include <QPointF>

class QGraphicsLineItem;
class QGraphicsScene;
class QLineF;

// The base of every item drawn over a picture. An item paints nothing
// itself: its child line, ellipse, rectangle, path and text items draw it.
// The measurement scene drives it through the virtual operations below.
class BrelvantaMeasurementsSegment : public QObject, public QGraphicsItemGroup
{
    Q_OBJECT

public:
    BrelvantaMeasurementsSegment(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene);
    ~BrelvantaMeasurementsSegment() override;

    // An empty name becomes "Untitled" for good.
    QString getName();
    int getType() const;
    QPen getPen() const;
    void setItemFont(QFont font);
    void setDeselected();
    void refreshLook();

    // Foot of the perpendicular from p onto the line through a and b (a when a equals b).
    static QPointF projectOnLine(QPointF a, QPointF b, QPointF p);
    // Keeps q when it lies on the segment p1-p2 (lengths compared by their
    // integer parts), else moves it onto the nearer end (p2 at a tie).
    static void clampToSegment(QPointF p1, QPointF p2, QPointF &q);
    static void showSnapMarker(bool show, double x, double y);
    // The hover snap onto the segment a-b (item coordinates) of a scene point
    // closer than 16 pixels to the segment's line; shows the marker there.
    bool snapToSegment(QPointF a, QPointF b, QPointF &point);

    static MeasurementShared &shared() { return MeasurementShared::instance(); }
    // Deletes an element of an item (a preview line, a count label), taken
    // off the scene first: deleted inside the scene, it makes the scene's
    // index sweep every element of every item on its next look-up.
    static void discard(QGraphicsItem *element);
    // A part of the item that gets its place later (a centre cross, an arm,
    // a preview line): hidden until then. Shown at the corner, an empty
    // line, ellipse or path lies at 0,0 wherever its points are, and its
    // move away repaints everything from that corner to the item.
    template <class Part>
    Part *unplacedPart()
    {
        auto *part = new Part;
        part->setVisible(false);
        part->setParentItem(this);
        return part;
    }
    // The part's line set and shown.
    static void placeLine(QGraphicsLineItem *part, const QLineF &line);

    virtual void initiateRendering(QPointF p) = 0;
    virtual void renderScene(QPointF p) = 0;
    virtual void finishRendering(QPointF p) = 0;
    virtual bool hasResult() = 0;
    virtual void setVariant();
    virtual void mousePress(QPointF scenePos);
    virtual void mouseMove(QPointF scenePos);
    virtual void mouseRelease(QPointF scenePos);
    virtual void setCenter(QPointF center);
    virtual bool checkNearestPoint(QPointF &point);
    virtual QList<MeasurementRow> getData() = 0;
    virtual bool isFinished();
    virtual void setSelected();
    virtual void setItemBrush(QBrush brush);
    virtual void setItemColor(QPen pen);
    virtual QColor getItemColor();
    virtual void undo();
    virtual void redo();
    virtual bool isUndone();
    virtual void clearInternalsUndos();

protected:
    // Gives the item's parts the font and the pen (dotted while selected).
    virtual void restyle(const QPen &partPen);

    QPen pen;
    bool undone = false;
    QString name;
    int selected = 0;
    int type = 0;
    QBrush brush;
    QFont font;
};
