#pragma once

#include <QBrush>
#include <QFont>
#include <QList>
#include <QObject>
#include <QPen>
#include <QRectF>

class DXFGraphicsView;
class DxfWindow;
class QGraphicsItem;
class QGraphicsItemGroup;
class QGraphicsProxyWidget;
class QGraphicsRectItem;
class QGraphicsScene;
class QImage;

// The overlay of the DXF window: a scene of its own, shown in a transparent
// view that lies over the picture as a proxy widget, with the Y axis up.
// Every drawing item is a child of one group, which carries the offset that
// centres an imported drawing: the items themselves keep the drawing's own
// coordinates.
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

    const QList<QGraphicsItem *> &items() const { return m_items; }
    QGraphicsScene *innerScene() const { return m_innerScene; }
    QGraphicsItemGroup *itemGroup() const { return m_group; }
    DXFGraphicsView *view() const { return m_view; }
    double drawingScale() const { return m_scale; }
    QPen drawingPen() const { return m_drawingPen; }
    QPen labelPen() const { return m_labelPen; }
    QFont labelFont() const { return m_labelFont; }
    bool labelBackgroundShown() const { return m_labelBackground; }
    bool measurementTextShown() const { return m_measurementText; }

    // Edit mode, written by the window's tools (the editor comes later).
    int editMode = 0;
    bool constrain = false;

signals:
    void changeCursor(Qt::CursorShape shape);

protected:
    // Puts a new top-level item into the drawing.
    void addToDrawing(QGraphicsItem *item);

    QGraphicsScene *m_imageScene;
    DxfWindow *m_window;
    QGraphicsScene *m_innerScene = nullptr;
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
};
