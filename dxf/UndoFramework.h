#pragma once

#include <QFont>
#include <QHash>
#include <QMetaType>
#include <QPainterPath>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QVariant>
#include <QVector>

Q_DECLARE_METATYPE(QPainterPath)

class DXFScene;
class QGraphicsItem;

enum DXFUndoKind { Hide = 0, Show = 1, Snapshot = 2, Geometry = 3 };
enum DXFGeometryType { GeometryLine = 0, GeometryRectangle = 1, GeometryPath = 2, GeometryNone = 3 };

// What an edit hands to the history before it changes the items.
struct DXFEditAction
{
    QList<QGraphicsItem *> items;
    QHash<QGraphicsItem *, QPen> savedPens;
    DXFUndoKind kind = Snapshot;
};

// What it takes to put the items of one edit back. Items are only hidden,
// never destroyed, while their scene lives, so plain pointers are safe.
struct DXFUndoRecord
{
    QHash<QGraphicsItem *, QPointF> positions;
    QList<double> scales;
    QList<QPen> pens;
    int kind = Snapshot;
    QVariant geometry;
    int geometryType = GeometryNone;
    QList<QGraphicsItem *> items;
    QString text;
    QFont font;

    // The geometry is not compared.
    bool operator==(const DXFUndoRecord &other) const;
};

// The undo and redo history of the DXF overlay.
class UndoFramework
{
public:
    explicit UndoFramework(DXFScene *scene = nullptr);
    ~UndoFramework();

    // A new edit: the redo history no longer applies to it and is dropped.
    void record(const DXFEditAction &action);
    void undo();
    void redo();
    // Drops the last record (a move that did not move).
    void discardLast();
    // A change the history does not hold a step for (a size dialog's).
    void noteChange() { ++m_changes; }

    int undoCount() const { return m_undo.size(); }
    // Steps recorded, undone and redone so far (a discarded step taken back):
    // the drawing is as saved while this is what it was at the save.
    int changes() const { return m_changes; }
    int redoCount() const { return m_redo.size(); }

    static QPen currentPen(QGraphicsItem *item);
    static void setItemPen(QGraphicsItem *item, const QPen &pen);

private:
    static void addVariant(DXFUndoRecord &record, QGraphicsItem *item);
    void apply(DXFUndoRecord &record);
    void applyVariant(DXFUndoRecord &record, QGraphicsItem *item);
    static DXFUndoRecord counterRecord(DXFUndoRecord record);
    void pushCounterToRedo(const DXFUndoRecord &record);
    void pushCounterToUndo(const DXFUndoRecord &record);

    DXFScene *m_scene;
    QVector<DXFUndoRecord> m_undo;
    QVector<DXFUndoRecord> m_redo;
    int m_changes = 0;
};
