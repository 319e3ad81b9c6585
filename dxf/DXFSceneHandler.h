#pragma once

#include "dxf/DXFScene.h"
#include "dxf/DxfDrawingWriter.h"
#include "dxf/DxfItemMaker.h"
#include "dxf/DxfSource.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

struct DxfEllipse;
class QDXFGraphicsTextItem;
class QDXFPolygonItem;
class QImage;
class QPainterPath;

// The overlay filled from DXF files: makes the items of a drawing and writes
// the overlay back as a DXF file.
class DXFSceneHandler : public DXFScene
{
    Q_OBJECT

public:
    DXFSceneHandler(QGraphicsScene *imageScene, DxfWindow *window);

    // Where the drawing's origin lies in the overlay (centres an imported drawing).
    void setOffset(double dx, double dy);
    QPointF offset() const { return QPointF(m_offsetX, m_offsetY); }

    void addLineItem(double x1, double y1, double x2, double y2, int color);
    void addArcItem(double cx, double cy, double radius, double startDegrees, double endDegrees, int color);
    void addCircleItem(double cx, double cy, double diameter, int color);
    // An ELLIPSE of a drawing, drawn at its angle and only its drawn part.
    void addEllipseItem(const DxfEllipse &ellipse, int color);
    void startPolyline(int color);
    void addPolylineVertex(double x, double y, bool first);
    // bulges: one a vertex (DxfBulge), for the segment it starts; empty when all are straight.
    void endPolyline(bool closed, const QVector<double> &bulges = {});
    void addDXFPoint(double x, double y, int color);
    // The item of a multi-line text, not yet in a scene: text in the form
    // addMTextItem takes it (format codes and all).
    // shortened: whether it shows only the first characters of the text.
    static QDXFGraphicsTextItem *newTextItem(double x, double y, const QString &text, const QString &style,
                                             double height, double width, double angleRadians,
                                             bool *shortened = nullptr);
    // attachment: the MTEXT attachment point, 1 to 9 (top left to bottom right);
    // mirrored: seen from the back of its plane.
    void addMTextItem(double x, double y, QString text, const QString &style, double height, double width,
                      double angleRadians, int attachment = 1, bool mirrored = false);
    // Takes items made off the overlay (from up to to) into the drawing, in order.
    void adopt(DxfItemMaker::Items &made, size_t from, size_t to);
    void adopt(DxfItemMaker::Items &&made);
    // Where an item came from in the file (no entity for one drawn here).
    DxfOrigin originOf(const QGraphicsItem *item) const;
    // Whether an item is as it was read (one drawn here always is), and the colour it was read with.
    bool isAsRead(QGraphicsItem *item) const;
    QColor colourAsRead(QGraphicsItem *item) const;
    // What became of an item read from the file: shown or deleted, moved
    // by (drawing units), changed in shape, and its colour now.
    struct Change
    {
        bool visible = true;
        QPointF moved;
        bool reshaped = false;
        bool recoloured = false;
        // A text given another font family, or made bold or italic.
        bool restyled = false;
        QColor colour;
    };
    Change changeOf(QGraphicsItem *item) const;
    // The entities of the file with an item edited since, in file order.
    QVector<int> editedEntities() const;
    // The items drawn from one entity of the file (a block reference draws many).
    QList<QGraphicsItem *> itemsOfEntity(int entity) const;
    // The items drawn here, in the order they lie.
    QList<QGraphicsItem *> drawnItems() const;
    // The file the drawing was read from, for a save over it; null for one drawn here.
    void setSource(const std::shared_ptr<const DxfSource> &source);
    // The file a save wrote (plan's, see DxfDrawingWriter) is the drawing's
    // file from now on: each item comes from the entity it was written as.
    void takeSavedFile(const QVector<DxfDrawingWriter::Produced> &produced,
                       const std::shared_ptr<const DxfSource> &saved);
    std::shared_ptr<const DxfSource> source() const { return m_source; }
    // Outlines of the picture's edges, each an open polygon of the drawing.
    void addThresholdOutlines(const QImage &picture, bool automatic, int filter, int lower, int higher);
    void addOutlinePath(const QPainterPath &path);
    // Moves the whole drawing by (dx, dy) drawing units, as one step of the history.
    void moveItem(double dx, double dy);

    // Writes the visible drawing in the drawing's own coordinates: over
    // the file it was read from as that file with the user's changes
    // (DxfDrawingWriter), else as DXF R2000; false when the file could not
    // be written, with the system's reason in error.
    bool writeDXF(const QString &path, QString *error = nullptr);

    static QPen penFromColorIndex(int index);
    static int nearestColorIndex(const QColor &color);
    // Takes an inline colour code ("\C<n>;") out of an MTEXT's text.
    static QPen penFromMText(QString &text);

protected:
    void beforeEdit(const DXFEditAction &action) override;
    QList<QGraphicsItem *> wholeEntityOf(QGraphicsItem *item) const override;

private:
    // An item read from the file as it was before its first edit.
    struct AsRead
    {
        QByteArray signature;
        QColor colour;
        QPointF position;
        bool visible = true;
        QFont font; // of a text
    };
    void indexEntities() const;

    double m_offsetX = 0;
    double m_offsetY = 0;
    std::unique_ptr<DxfItemMaker> m_polylineMaker;
    // The items read from the file, and what those edited since were before.
    QHash<const QGraphicsItem *, DxfOrigin> m_origins;
    QHash<const QGraphicsItem *, AsRead> m_asRead;
    // The items read, by entity (sorted when asked).
    mutable std::vector<std::pair<int, QGraphicsItem *>> m_byEntity;
    mutable bool m_byEntitySorted = true;
    std::shared_ptr<const DxfSource> m_source;
};
