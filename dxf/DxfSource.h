#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// Where an item of the overlay came from in the drawing it was read from:
// the entity of the ENTITIES section (an index in DxfSource::entities; a
// block reference for everything its block drew), the layer (an index in
// DxfSource::layers) and the colour number the entity is written with (256
// for the layer's, 0 for the block's). An item drawn in the window has none.
struct DxfOrigin
{
    int entity = -1;
    int layer = -1;
    int colour = 256;
};

// What a drawing file held beyond what the overlay shows, for a save over
// it: the file's text as read (its size and digest, to see that it is still
// the same), its version, code page and handles, and where each entity of
// its ENTITIES section lies in it, so that a save copies the file as it is
// and writes again only what the user changed.
struct DxfSource
{
    // An entity of the ENTITIES section, with what follows it that belongs
    // to it (the vertices and end of a POLYLINE, the attributes of an INSERT).
    struct Entity
    {
        qint64 offset = 0;
        qint64 length = 0;
        int kind = -1; // an index in kinds
    };

    QString path;
    qint64 size = 0; // the bytes read: the file's text, padding after it left out
    QByteArray digest;
    QByteArray version;  // $ACADVER, "AC1009" when the file gives none
    QByteArray codePage; // $DWGCODEPAGE
    // The body of the ENTITIES section: from its first entity to its ENDSEC;
    // both -1 when the file has no such section.
    qint64 entitiesBegin = -1;
    qint64 entitiesEnd = -1;
    // The value line of $HANDSEED (offset and length, the line end left out),
    // -1 when the header has none; the largest handle met in the file.
    qint64 handseedOffset = -1;
    int handseedLength = 0;
    quint64 handseed = 0;
    quint64 largestHandle = 0;
    QVector<Entity> entities;
    QVector<QByteArray> kinds;
    QVector<QByteArray> layers;

    bool isValid() const { return !path.isEmpty() && size > 0 && entitiesBegin >= 0 && entitiesEnd >= entitiesBegin; }
    // Whether entities are written with handles and subclass markers (R13 on).
    bool hasHandles() const { return version >= "AC1012"; }
    QByteArray kindOf(int entity) const { return kinds.value(entities.value(entity).kind); }
};
