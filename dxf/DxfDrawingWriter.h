#pragma once

#include "dxf/DxfSource.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QPen>
#include <QString>
#include <QVector>

#include <memory>

class DXFSceneHandler;
class QGraphicsItem;

// Writes the overlay as a DXF file. A drawing read from a file that is
// still as it was read is saved as that file: every byte of it is copied
// (its version, header and units, layers, blocks, objects, and the entities
// the window does not show), and only the entities the user changed,
// deleted or drew are written anew, each changed one with its layer and its
// colour (the layer's or the block's stays so) unless the user gave it
// another. Otherwise the drawing is written whole as an R2000 file of its own.
class DxfDrawingWriter
{
    Q_DECLARE_TR_FUNCTIONS(DxfDrawingWriter)

public:
    // A save as made on the window's thread, from the items; written on any
    // thread. Over the file read: the file's bytes from offset for length,
    // or the bytes given (entities written anew).
    struct Piece
    {
        qint64 offset = 0;
        qint64 length = 0;
        QByteArray bytes;
    };
    // An entity of the file written, in order: one copied from the file read,
    // or an item written anew with the layer (in the plan's layers) and colour it got.
    struct Produced
    {
        int oldEntity = -1;
        const QGraphicsItem *item = nullptr;
        int layer = -1;
        int colour = 256;
    };
    struct Plan
    {
        // The file the pieces come from; null when the pieces are the whole file.
        std::shared_ptr<const DxfSource> source;
        QVector<Piece> pieces;
        QVector<Produced> produced;
        // The layers of the file written: the file read's, and "0" for what was drawn.
        QVector<QByteArray> layers;
        // The handles given to new entities: the file's handle seed follows them.
        quint64 firstHandle = 0;
        quint64 nextHandle = 0;
    };
    struct Outcome
    {
        bool ok = false;
        // The file read is no longer what it was: nothing was written.
        bool sourceChanged = false;
        QString error;
        // The file written, as the drawing's file from now on (null when it cannot be told apart).
        std::shared_ptr<DxfSource> saved;
    };

    explicit DxfDrawingWriter(const DXFSceneHandler &overlay);

    // The drawing saved over the file it was read from, or written whole
    // when it has none.
    Plan plan() const;
    // The drawing written whole, as the window shows it.
    Plan freshPlan() const;
    // What the whole drawing written by freshPlan cannot keep of the file it
    // was read from, for the user; empty for a drawing made here.
    QString losses() const;
    // Writes the file whole or not at all (off the window's thread).
    static Outcome write(const Plan &plan, const QString &path);
    // Both steps at once: written whole when the file read has changed.
    // False with the reason in *error.
    bool write(const QString &path, QString *error) const;

    // What an item is as an entity, to tell whether an edit changed it:
    // equal for an item that would be written the same.
    static QByteArray signature(const DXFSceneHandler &overlay, const QGraphicsItem *item, const QPen &pen);

private:
    const DXFSceneHandler &m_overlay;
};
