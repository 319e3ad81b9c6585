#pragma once

#include "dxf/DxfOverlayScene.h"
#include "dxf/UndoFramework.h"

#include <QBrush>
#include <QFont>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPen>
#include <QRectF>

#include <functional>
#include <memory>
#include <vector>

class DXFGraphicsView;
class QGraphicsSceneMouseEvent;
class QRubberBand;
class QWidget;
class DxfWindow;
class QGraphicsItem;
class QGraphicsItemGroup;
class QGraphicsProxyWidget;
class QGraphicsRectItem;
class QGraphicsScene;
class QImage;

// The edit mode of the overlay (10 is not used).
enum DXFEditMode {
    Idle = 0,
    DrawLine = 1,
    DrawCircle = 2,
    DrawPolygon = 3,
    DrawPolyline = 4,
    PlaceText = 5,
    DrawRectangle = 6,
    DrawEllipse = 7,
    MoveSelection = 8,
    ResizeItem = 9,
    MoveItem = 11,
    PolygonClosed = 12,
    PolylineFinished = 13
};

// The overlay of the DXF window: a scene of its own, shown in a transparent
// view that lies over the picture as a proxy widget, with the Y axis up.
// Every drawing item is a child of one group, which carries the offset that
// centres an imported drawing: the items themselves keep the drawing's own
// coordinates. Definitions: DXFScene.cpp (scene, labels, history),
// DXFSceneEditing.cpp (mouse editing), DXFSceneMenus.cpp (menus and dialogs).
class DXFScene : public QObject
{
    Q_OBJECT

public:
    DXFScene(QGraphicsScene *imageScene, DxfWindow *window);
    ~DXFScene() override;

    // Process-wide: every label reads them.
    static double lineScaling;
    static double calibrationValue;
    static QString calibrationUnit;
    // A label: two decimals followed by the unit, without a space.
    static QString labelText(double value);

    void doneEditing(const QRectF &drawingRect);
    void setScale(double s);
    void updateSceneScaling(double s);
    void setCalibration(const QString &unit, double pixelSize);
    void refreshLabels();
    void updateItemLabel(QGraphicsItem *item);
    QImage renderToImage(const QSize &size) const;
    QPointF mapFromImageScene(const QPointF &point) const;
    QRectF visibleSceneRect() const;
    // The drawing back where it was placed, every item at its own origin.
    void resetItemPositions();

    // Many items at once: the drawing leaves the scene while they are added.
    void beginBulkAdd();
    void endBulkAdd();
    // The same end for a drawing of very many items, beside the window: its
    // scene takes them in on Qt's pool (a second for a million items),
    // and done() follows on this thread once the scene is back in the view.
    // Meanwhile the overlay shows nothing and is used for nothing; deleting
    // it drops the drawing where it is.
    void endBulkAddAside(std::function<void()> done);

    // Puts group, which holds the drawing out of any scene, into scene with
    // its children a slice at a time: a drawing of a million items takes a
    // second to join, which a stop need not wait for. sliceDone() follows
    // every slice (of leaving the group, then of joining it in the scene)
    // and stops the joining when true. The children keep their order.
    // Returns true when all joined; when stopped, false, with the children
    // out of the group and of any scene in left (the group, in the scene or
    // not, holds the others).
    static bool joinInSlices(QGraphicsScene *scene, QGraphicsItemGroup *group, int slice,
                             const std::function<bool()> &sliceDone, std::vector<QGraphicsItem *> &left);

    // Deletes a drawing given up after joinInSlices (children: the group's,
    // in their order, as they were before it; left: what it gave back), then
    // the scene, a slice at a time: stopped() is asked after every slice, and
    // a stop leaves the rest, scene and group included, as it is. True when
    // all went.
    static bool freeInSlices(QGraphicsScene *scene, QGraphicsItemGroup *group, const QList<QGraphicsItem *> &children,
                             std::vector<QGraphicsItem *> left, int slice, const std::function<bool()> &stopped);

    const QList<QGraphicsItem *> &items() const { return m_items; }
    QGraphicsScene *innerScene() const { return m_innerScene; }
    const DxfStrokeBatch &strokes() const { return m_innerScene->strokes(); }
    QGraphicsItemGroup *itemGroup() const { return m_group; }
    DXFGraphicsView *view() const { return m_view; }
    double drawingScale() const { return m_scale; }
    QPen drawingPen() const { return m_drawingPen; }
    QPen labelPen() const { return m_labelPen; }
    QFont labelFont() const { return m_labelFont; }
    bool labelBackgroundShown() const { return m_labelBackground; }
    bool measurementTextShown() const { return m_measurementText; }

    // The history of edits: an edit records its step before it changes items.
    void recordEdit(const DXFEditAction &action);
    void undo();
    void redo();
    UndoFramework &history() { return m_undo; }
    // A new drawn item joins the drawing (hidden, never deleted, when erased).
    void addDrawnItem(QGraphicsItem *item);

    // Set by the window's tools and by the editor.
    int editMode = Idle;
    // Ctrl held: lines and polygon segments go horizontal or vertical.
    bool constrain = false;

    // Finishes a polygon being drawn (a new tool was chosen).
    void completeDrawing();
    // Index of the nearest candidate to point, or -1; allItems false skips
    // candidates that are not drawing items.
    int checkNearestItem(const QList<QGraphicsItem *> &candidates, const QPointF &point, bool allItems) const;
    // Whether point is near one of the item's resize handles (stored for the drag).
    bool isNearHandle(QGraphicsItem *item, const QPointF &point);
    void updateItemPosition(const QPointF &point);
    void cropActivated(const QPointF &point);
    QPointF toInnerScene(const QPointF &imagePoint) const;

    const QList<QGraphicsItem *> &selection() const { return m_selection; }
    QGraphicsItem *drawingItem() const { return m_drawingItem; }
    bool polygonInProgress() const { return m_polygonInProgress; }
    QRubberBand *rubberBand() const { return m_rubberBand; }

    // Menus and dialogs.
    void deleteSelectedItems();
    void placeText(const QPointF &point);
    QString askText(const QString &initial);
    void changeText(QGraphicsItem *item);
    void resizeItemDialog(QGraphicsItem *item);
    void rescaleItems(const QList<QGraphicsItem *> &items);
    void changeColor(const QList<QGraphicsItem *> &items);
    void changeThickness(const QList<QGraphicsItem *> &items);
    void changeTextFontAndColor(QGraphicsItem *item);
    void toggleMeasurementText(QGraphicsItem *item);
    static bool hasMeasurementLabel(QGraphicsItem *item);
    static QPen itemPen(QGraphicsItem *item);
    // The pen an item is drawn with, not the one that shows it chosen.
    QPen drawnPen(QGraphicsItem *item) const;

public slots:
    void mousePress(QGraphicsSceneMouseEvent *event);
    void mouseMove(QGraphicsSceneMouseEvent *event);
    void mouseRelease(QGraphicsSceneMouseEvent *event);
    void mouseDoubleClicked(QGraphicsSceneMouseEvent *event);

signals:
    void changeCursor(Qt::CursorShape shape);

protected:
    // Told before an edit changes its items (the overlay of a file keeps what they were).
    virtual void beforeEdit(const DXFEditAction &action);
    // The items edited with item, itself first: all that its entity of a file draws.
    virtual QList<QGraphicsItem *> wholeEntityOf(QGraphicsItem *item) const { return {item}; }
    // Puts a new top-level item into the drawing.
    void addToDrawing(QGraphicsItem *item);
    // The same for a plain stroke read from a file, painted with the others of its pen.
    void addStroke(QGraphicsItem *item);
    // A stroke already in the drawing joins its pen's others (a polyline once it is whole).
    void batchStroke(QGraphicsItem *item);

    QGraphicsScene *m_imageScene;
    DxfWindow *m_window;
    DxfOverlayScene *m_innerScene = nullptr;
    QGraphicsRectItem *m_carrier = nullptr;
    DXFGraphicsView *m_view = nullptr;
    QGraphicsProxyWidget *m_proxy = nullptr;
    QGraphicsItemGroup *m_group = nullptr;
    QList<QGraphicsItem *> m_items;
    QPointF m_placement;
    double m_scale = 1.0;

    QPen m_textPen;
    QFont m_textFont;
    QPen m_labelPen;
    QPen m_drawingPen;
    QBrush m_fillBrush = Qt::NoBrush;
    QFont m_labelFont;
    bool m_labelBackground = true;
    bool m_measurementText = false;
    UndoFramework m_undo{this};

private:
    struct Aside;
    // The scene while it takes the drawing in beside the window.
    std::shared_ptr<Aside> m_aside;

    // The window the overlay is shown in, over which its dialogs open.
    QWidget *dialogParent() const;
    QPointF constrained(const QPointF &reference, const QPointF &point) const;
    QGraphicsItem *itemNear(const QRectF &square, bool byShape, bool allItems) const;
    void newDrawingItem(const QPointF &point);
    void sizeDrawnBox(const QPointF &point);
    void highlightItem(QGraphicsItem *item);
    void markForResize(QGraphicsItem *item);
    void restoreItemPen(QGraphicsItem *item);
    void restoreSelectionPens();
    void removeRubberBand();
    void returnToIdle();
    void resetTransformKeepingCentre(QGraphicsItem *item);
    void openItemMenu(QGraphicsItem *item);
    bool runSelectionMenu(const QList<QGraphicsItem *> &collected);
    QGraphicsItem *addLabel(QGraphicsItem *item, const QPointF &point, const QString &text);

    QGraphicsItem *m_drawingItem = nullptr;
    bool m_leftDown = false;
    bool m_polygonInProgress = false;
    bool m_moved = false;
    bool m_moving = false;
    bool m_selectionDragging = false;
    QPointF m_lastPoint;
    QRubberBand *m_rubberBand = nullptr;
    QGraphicsProxyWidget *m_rubberProxy = nullptr;
    QPointF m_rubberOrigin;
    QRectF m_rubberRect;
    QList<QGraphicsItem *> m_selection;
    int m_handle = -1;
    QHash<QGraphicsItem *, QPen> m_savedPens;
};
