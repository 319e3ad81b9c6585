#pragma once

#include "dxf/DxfLineStream.h"
#include "dxf/DxfSource.h"
#include "dxf/ReadDXFValues.h"

#include <dxflib/dl_creationadapter.h>

#include <QByteArray>
#include <QHash>
#include <QPointF>
#include <QVector>

#include <atomic>
#include <functional>

#include <memory>
#include <string>
#include <vector>

class QTextCodec;

// Receives dxflib's callbacks for one reading of a file and keeps what a
// drawing shows: the model-space entities in file order and the block
// definitions. The measuring and the drawing pass then run over memory
// (replay), where each block reference (INSERT) becomes its block's entities
// placed by the reference's point, scale and rotation. Paper space and
// blocks nobody references are not drawn.
//
// The line stream reads ahead of dxflib and hands every group to noteGroup:
// that is where values dxflib would read as 0 (NaN, inf) and the kinds it
// does not report are seen. dxflib calls endSection at every group of code 0
// or 9, so both count the same entities and meet at the same number.
class DxfCollector : public DL_CreationAdapter
{
public:
    // Block references inside block definitions followed this deep.
    static constexpr int depthLimit = 16;

    DxfCollector();

    void noteGroup(const DxfLineStream::Group &group);

    void addLayer(const DL_LayerData &data) override;
    void addBlock(const DL_BlockData &data) override;
    void endBlock() override;
    void addPoint(const DL_PointData &data) override;
    void addLine(const DL_LineData &data) override;
    void addArc(const DL_ArcData &data) override;
    void addCircle(const DL_CircleData &data) override;
    void addEllipse(const DL_EllipseData &data) override;
    void addPolyline(const DL_PolylineData &data) override;
    void addVertex(const DL_VertexData &data) override;
    void endSequence() override;
    void addMText(const DL_MTextData &data) override;
    void addInsert(const DL_InsertData &data) override;
    void endSection() override;

    // Feeds the model-space entities to target, block references expanded,
    // each with its origin in the file. What is left out is added to report
    // when one is given. Stops early, with false, once stop is set.
    // done, when given, gets how far the walk is (0 to 1) every few dozen entities.
    bool replay(ReadDXFValues &target, DxfImportReport *report, const std::atomic<bool> *stop = nullptr,
                const std::function<void(double done)> &done = {}) const;

    // What the file held, for a save over it (its path, size and digest are the reader's to fill in).
    std::shared_ptr<DxfSource> source() const;

private:
    enum class Kind : quint8 { Point, Line, Arc, Circle, Ellipse, Polyline, Text, Insert, Unsupported, Invalid };

    struct Record
    {
        Kind kind;
        quint8 flags = 0; // polyline: 1 closed, 2 some segment bulges; text: 4 mirrored; insert: nothing
        int colour = 0;
        quint32 ocs = 0; // the entity's object coordinate system: an index in m_normals from 1, 0 for the world's
        int name = -1;  // the entity's kind (Unsupported, Invalid, Polyline) or the referenced block (Insert)
        int first = 0;  // Polyline: first vertex; Text: index of its text; Insert: rows
        int count = 0;  // Polyline: vertices; Insert: columns
        int source = -1;    // the entity in DxfSource::entities (model space only)
        int layer = -1;     // in DxfSource::layers
        int rawColour = 256; // as the file gives it: 256 the layer's, 0 the block's
        // Point x y; Line x1 y1 x2 y2; Arc cx cy r a1 a2 cz; Circle cx cy r cz;
        // Ellipse cx cy mx my ratio t1 t2 mz; Polyline elevation; Insert
        // x y sx sy angle columnStep rowStep z.
        double v[9] = {};
    };

    struct Block
    {
        QPointF base;
        QVector<Record> records;
    };

    // What the stream saw of one entity (one group of code 0 or 9).
    struct Seen
    {
        int kind = -1;
        int source = -1; // the entity of the ENTITIES section it is or belongs to
        bool paperSpace = false;
        bool nonFinite = false;
        bool drawnSection = false; // ENTITIES or BLOCKS
        // A text's turn as the file gives it: group 50 in degrees, or its
        // direction (groups 11 and 21), which comes first where both are.
        bool rotation = false;
        bool direction = false;
        double rotationDegrees = 0;
        double directionX = 0;
        double directionY = 0;
        // A multi-line text's text as the file has it: its chunks (group 3)
        // and its last part (group 1). dxflib trims the spaces at their ends.
        QByteArray chunks;
        QByteArray last;
    };

    struct Placement;
    class Replay;

    const Seen &current() const;
    Seen *currentEntry();
    static void noteTextTurn(Seen &seen, int code, double value);
    QVector<Record> &records();
    // Whether the entity dxflib reports is drawn: not in paper space, and
    // without values dxflib could not read (then it is counted as invalid).
    bool admit();
    void add(const Record &record);
    int colour() const;
    // The object coordinate system dxflib reported for the entity being added.
    quint32 ocs();
    // Source, layer and colour of a record of the entity dxflib reports.
    void placeInFile(Record &record);
    int layerIndex(const std::string &name);
    void noteEntityStart(Seen &seen, const QByteArray &name, qint64 offset);
    void finishPolyline();
    int intern(const QByteArray &name);

    std::vector<Seen> m_seen;
    int m_groups = 0;          // groups of code 0 or 9 dxflib has finished
    bool m_expectSection = false;
    bool m_inDrawnSection = false;
    int m_lastKind = -1;
    int m_insertKind = -1;
    int m_mtextKind = -1;
    int m_endSectionKind = -1;
    QByteArray m_lastKindName;
    // The header variable whose value comes next, and the two that say how texts are written.
    QByteArray m_variable;
    QByteArray m_version;
    QByteArray m_codePage;
    QTextCodec *m_codec = nullptr;
    bool m_codecChosen = false;

    std::shared_ptr<DxfSource> m_source = std::make_shared<DxfSource>();
    bool m_entitiesBeginPending = false;
    bool m_inEntities = false;
    QHash<QByteArray, int> m_layerIndex;
    QVector<QByteArray> m_names;
    QHash<QByteArray, int> m_nameIndex;
    QHash<QByteArray, int> m_layerColours;
    QHash<int, int> m_blockOf; // block name index -> block
    QVector<Block> m_blocks;
    int m_block = -1; // the block being defined, or -1 for model space
    bool m_skipBlock = false;
    QVector<Record> m_model;
    QVector<QPointF> m_vertices;
    QVector<double> m_bulges; // one a vertex
    // Extrusion directions other than the world's Z, normalised.
    struct Normal
    {
        double x, y, z;
    };
    QVector<Normal> m_normals;
    // Each direction's index in m_normals (from 1), by the bits of its components.
    QHash<QByteArray, quint32> m_normalIndex;
    QVector<DL_MTextData> m_texts;
    int m_polyline = -1; // index in records() of the open polyline
    bool m_polylineBad = false;
    int m_recorded = 0;
    int m_overLimit = 0;
};
