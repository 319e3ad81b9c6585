#pragma once

#include <dxflib/dl_creationadapter.h>

#include <QByteArray>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>

#include <limits>
#include <memory>
#include <string>

class DXFSceneHandler;
class DxfItemMaker;
struct DxfOrigin;

// What a reading left out or changed, to be told once for the whole file.
struct DxfImportReport
{
    int unsupported = 0; // entities of kinds the overlay does not show
    int invalid = 0;     // entities with values that cannot be drawn (not finite, huge, no radius, too few vertices)
    int clamped = 0;     // values cut to a size that can be drawn (long texts, huge text heights)
    int overLimit = 0;   // entities beyond the most one drawing may hold
    int tooDeep = 0;     // block references nested beyond the depth followed
    int countsCut = 0;   // counts of values (vertices, knots) that announced more than follow them
    int numbersBounded = 0; // whole numbers beyond 32 bits, read as the largest that fits
    int textsShortened = 0; // texts shown cut to their first characters (kept whole for a save)
    // Block references not followed once the drawing was full, at any depth:
    // an array of references counts each cell, up to 2^31-1 by 2^31-1 of them.
    qint64 referencesCut = 0;
    // The skipped entities by kind, as the file names them.
    QMap<QByteArray, int> unsupportedKinds;
    QMap<QByteArray, int> invalidKinds;

    bool any() const
    {
        return unsupported || invalid || clamped || overLimit || tooDeep || countsCut || numbersBounded ||
               textsShortened || referencesCut;
    }
    void addUnsupported(const QByteArray &kind, int count = 1)
    {
        unsupported += count;
        unsupportedKinds[kind] += count;
    }
    void addInvalid(const QByteArray &kind, int count = 1)
    {
        invalid += count;
        invalidKinds[kind] += count;
    }
    void add(const DxfImportReport &other);
    // Adds to referencesCut, stopping at the largest count it holds.
    void addReferencesCut(qint64 count);
};

// Receives the entities of a drawing for one pass (DxfCollector replays
// them): the measuring pass collects the extents, the drawing pass makes the
// items. Values from the file are checked before they reach the items: a DXF
// file is outside input.
class ReadDXFValues : public DL_CreationAdapter
{
public:
    // Coordinates beyond this are taken as damage, not drawing.
    static constexpr double coordinateLimit = 1e9;
    static constexpr int entityLimit = 1000000;
    // Entities block references may add to a drawing: a file of a few bytes
    // can ask for billions, and each costs the window an item.
    static constexpr int referenceLimit = 100000;
    static constexpr double textHeightLimit = 1000;

    // Into the overlay itself: the items drawn join it when the pass finishes.
    ReadDXFValues(DXFSceneHandler *handler, bool measureOnly);
    // Items made by maker (the drawing pass off the window's thread), or none (measuring).
    explicit ReadDXFValues(DxfItemMaker *maker);
    ~ReadDXFValues() override;

    void addPoint(const DL_PointData &data) override;
    void addLine(const DL_LineData &data) override;
    void addArc(const DL_ArcData &data) override;
    void addCircle(const DL_CircleData &data) override;
    void addEllipse(const DL_EllipseData &data) override;
    void addPolyline(const DL_PolylineData &data) override;
    void addVertex(const DL_VertexData &data) override;
    void endSequence() override;
    void addMTextChunk(const std::string &text) override;
    void addMText(const DL_MTextData &data) override;

    // The kind the next polyline is told as when it is skipped.
    void setPolylineKind(const QByteArray &kind) { m_polylineKind = kind; }
    // Whether the next text is seen from the back of its plane (its letters mirrored).
    void setTextMirrored(bool mirrored) { m_textMirrored = mirrored; }

    // Where the entities drawn next come from in the file.
    void setOrigin(const DxfOrigin &origin);

    // Ends a polyline still open when the file ends.
    void finish();

    QRectF getExtents() const;
    void setOffset(double dx, double dy);
    void setCentre(double x, double y);
    // The measuring pass of a blank overlay: the rectangle is its extents.
    void addRectangle(const QRectF &rect);

    const DxfImportReport &report() const { return m_report; }
    int entityCount() const { return m_entities; }

private:
    void takeExtents(double x, double y);
    void finishPolyline();
    // Counts one entity; false once the drawing is full.
    bool admit();
    bool drawing() const { return !m_measureOnly && m_maker; }

    bool m_measureOnly;
    // Kept in double precision: single precision moves the fit of a drawing
    // far from the origin by whole units.
    double m_minX = std::numeric_limits<double>::max();
    double m_minY = std::numeric_limits<double>::max();
    double m_maxX = std::numeric_limits<double>::lowest();
    double m_maxY = std::numeric_limits<double>::lowest();
    unsigned m_announcedVertices = 0;
    int m_vertexCounter = 0;
    QPointF m_centre;
    DXFSceneHandler *m_handler = nullptr;
    DxfItemMaker *m_maker = nullptr;
    std::unique_ptr<DxfItemMaker> m_ownMaker;

    // The polyline being read: its vertices are kept until it ends, so that a
    // bad vertex or too few of them leave nothing half drawn.
    bool m_inPolyline = false;
    bool m_polylineClosed = false;
    bool m_polylineBad = false;
    int m_polylineColor = 0;
    QVector<QPointF> m_vertices;
    QVector<double> m_bulges;
    bool m_bulged = false;

    QByteArray m_polylineKind = "POLYLINE";
    bool m_textMirrored = false;
    std::string m_mtextChunks;
    int m_entities = 0;
    DxfImportReport m_report;
};
