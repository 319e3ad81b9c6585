#pragma once

#include "dxf/DxfSource.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMap>
#include <QPointF>
#include <QPen>
#include <QString>
#include <QVector>

#include <memory>

class DXFSceneHandler;
class QGraphicsItem;

// Writes the overlay as a DXF file. A drawing read from a file that is
// still as it was read is saved as that file: every byte of it is copied
// (its version, header and units, layers, blocks, objects, and the entities
// the window does not show). An entity moved, recoloured, resized or
// given another text keeps its bytes but for its points, sizes, text and
// colour; one deleted leaves, and the groups that named it forget it; only
// entities changed otherwise, and those drawn, are written anew, each
// changed one with its layer and its colour (the layer's or the block's
// stays so) unless the user gave it another. Otherwise the drawing is
// written whole as an R2000 file of its own.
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
    // What the user did to one entity of the file read. An entity moved or
    // recoloured as a whole, or one drawn as one item reshaped (resized, a
    // point dragged, another text), keeps every other group it has (its
    // handle, owner, linetype, extended data); one changed otherwise is
    // written anew.
    struct Edit
    {
        enum Kind : quint8 { Delete, Patch, Reshape, Rewrite };
        int entity = -1;
        Kind kind = Patch;
        QPointF shift;    // Patch: moved by, in drawing units
        int colour = -1;  // Patch, Reshape: the colour number it now has, -1 for the one it has
        // Reshape: the text's chunks in the file's encoding (empty: the text as read).
        QVector<QByteArray> text;
        // Rewrite, and Reshape's values: the entities it is written as.
        QVector<QByteArray> written;
        QVector<Produced> made;
    };
    struct Plan
    {
        // The file the pieces come from; null when the pieces are the whole file.
        std::shared_ptr<const DxfSource> source;
        QVector<Piece> pieces;
        // Over the file read: the entities edited, by entity, and those drawn here.
        QVector<Edit> edits;
        QVector<QByteArray> drawn;
        // Written whole: every entity written; over the file read: those drawn here.
        QVector<Produced> produced;
        // The layers of the file written: the file read's, and "0" for what was drawn.
        QVector<QByteArray> layers;
        // The handles given to new entities: the file's handle seed follows them.
        quint64 firstHandle = 0;
        quint64 nextHandle = 0;
        // Why the drawing read cannot be saved over as its file: the plan
        // then writes it whole, and the user is asked first. Empty otherwise.
        QString refusal;
        // Entities the save writes as something else (a block reference as
        // what it draws), asked about first.
        QMap<QByteArray, int> changedKinds;
        // The user agreed that what cannot be moved or recoloured in its own
        // bytes is written as what the window shows of it.
        bool rewritesAgreed = false;
    };
    struct Outcome
    {
        bool ok = false;
        // The file read is no longer what it was: nothing was written.
        bool sourceChanged = false;
        QString error;
        // The file written, as the drawing's file from now on (null when it cannot be told apart).
        std::shared_ptr<DxfSource> saved;
        // The entities of the file written, in order.
        QVector<Produced> produced;
        // Entities, by kind, moved or recoloured where their own bytes cannot
        // say so and not written as themselves otherwise: nothing was written.
        QMap<QByteArray, int> unmovable;
    };

    explicit DxfDrawingWriter(const DXFSceneHandler &overlay);

    // The drawing saved over the file it was read from, or written whole
    // when it has none. With rewrites, what the file's bytes cannot move is
    // written as what the window shows of it (the user agreed to it).
    Plan plan(bool rewrites = false) const;
    // The drawing written whole, as the window shows it.
    Plan freshPlan() const;
    // What the whole drawing written by freshPlan cannot keep of the file it
    // was read from, for the user, after why; empty for a drawing made here.
    QString losses(const QString &why) const;
    // Why a save over the file read found it changed.
    static QString changedReason(const QString &path);
    // Why a save over the file read stopped at the entities whose edits it
    // cannot write in their own bytes (Outcome::unmovable); agreed: also not as
    // the window shows them.
    static QString unmovableReason(const QString &path, const QMap<QByteArray, int> &kinds, bool agreed);
    // Writes the file whole or not at all (off the window's thread).
    static Outcome write(const Plan &plan, const QString &path);
    // Both steps at once: written whole when the file read has changed.
    // False with the reason in *error.
    bool write(const QString &path, QString *error) const;

    // What an item is as an entity, where it lies left out, to tell whether
    // an edit changed it: equal for an item that would be written the same
    // once moved back to where it was.
    static QByteArray signature(const DXFSceneHandler &overlay, const QGraphicsItem *item);
    // The bytes of one entity (with what belongs to it) moved by shift, in
    // drawing units, and given the colour number colour unless it is -1;
    // every other group as it was. Empty when its kind holds points this
    // cannot move (a kind the window does not draw, a tilted plane).
    static QByteArray patched(const QByteArray &entity, QPointF shift, int colour);
    // The bytes of one entity given the points, sizes and angles of written
    // (the same kind written anew as the window shows it) where they differ,
    // the text's chunks given (none: as it was) and the colour number colour
    // unless it is -1; every other group as it was. Empty when its bytes
    // cannot hold them (a tilted plane, vertices added or taken, a kind
    // the window does not draw).
    static QByteArray reshaped(const QByteArray &entity, const QByteArray &written, const QVector<QByteArray> &text,
                               int colour);

private:
    const DXFSceneHandler &m_overlay;
};
