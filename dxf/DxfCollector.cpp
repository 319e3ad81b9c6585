#include "dxf/DxfCollector.h"

#include "dxf/DxfBulge.h"
#include "dxf/DxfEllipse.h"
#include "dxf/DxfText.h"

#include <QtMath>

#include <cmath>
#include <cstring>

namespace {

// Kinds the overlay draws or that only frame the drawing; their names are
// interned first, so that a smaller number means a known kind.
const char *const knownKinds[] = {"LINE",   "ARC",    "CIRCLE", "ELLIPSE", "LWPOLYLINE", "POLYLINE", "VERTEX",
                                  "SEQEND", "POINT",  "MTEXT",  "INSERT",  "BLOCK",      "ENDBLK",   "SECTION",
                                  "ENDSEC", "EOF",    // the layout's own frame, never drawing:
                                  "VIEWPORT", "ATTDEF"};
constexpr int knownCount = int(sizeof(knownKinds) / sizeof(knownKinds[0]));

bool realCode(int code)
{
    return (code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239) ||
           (code >= 460 && code <= 469) || (code >= 1010 && code <= 1059);
}

// Whether a value dxflib reads as a number is one: dxflib turns "nan" and
// "inf" into 0 and a too large exponent into the largest double.
bool finiteText(const char *value, int length)
{
    bool plain = length < 300;
    for (int i = 0; plain && i < length; ++i) {
        const char c = value[i];
        plain = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+';
    }
    if (plain)
        return true;
    const QByteArray text = QByteArray::fromRawData(value, length);
    if (!std::isfinite(text.toDouble()))
        return false;
    QByteArray word = text.toLower();
    if (word.startsWith('-') || word.startsWith('+'))
        word.remove(0, 1);
    return !word.startsWith("nan") && !word.startsWith("inf");
}

QByteArray upper(const std::string &name)
{
    return QByteArray::fromStdString(name).toUpper();
}

} // namespace

// Where a block's entities land: x' = a x + b y + tx, y' = c x + d y + ty,
// and the colour that BYBLOCK stands for.
struct DxfCollector::Placement
{
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    int colour = 0;
    bool identity = true;
    // Where what the block draws comes from: the reference of the ENTITIES
    // section, and the layer and colour number "0" and BYBLOCK stand for.
    DxfOrigin origin;

    QPointF map(double x, double y) const { return QPointF(a * x + b * y + tx, c * x + d * y + ty); }
    QPointF turn(double x, double y) const { return QPointF(a * x + b * y, c * x + d * y); }
    double det() const { return a * d - b * c; }
    double scale() const { return std::sqrt(std::fabs(det())); }
    bool mirrored() const { return det() < 0; }
    // The angle the x axis is turned by, in degrees.
    double turnDegrees() const { return qRadiansToDegrees(std::atan2(c, a)); }
    // Circles stay circles: a turn, one scale, perhaps a mirror.
    bool similar() const
    {
        const double tolerance = 1e-9 * (std::fabs(a) + std::fabs(b) + std::fabs(c) + std::fabs(d));
        return (std::fabs(a - d) <= tolerance && std::fabs(b + c) <= tolerance) ||
               (std::fabs(a + d) <= tolerance && std::fabs(b - c) <= tolerance);
    }
    // The arbitrary axis algorithm: where the plane of an entity with this
    // extrusion direction (unit length) and elevation lies, seen from +Z.
    // (0, 0, -1), as mirrored geometry is written, turns x into -x.
    static Placement objectSystem(double nx, double ny, double nz, double elevation)
    {
        double ax, ay, az;
        if (std::fabs(nx) < 1.0 / 64 && std::fabs(ny) < 1.0 / 64) {
            ax = nz; // the world's Y cross N
            ay = 0;
            az = -nx;
        } else {
            ax = -ny; // the world's Z cross N
            ay = nx;
            az = 0;
        }
        const double length = std::sqrt(ax * ax + ay * ay + az * az);
        ax /= length;
        ay /= length;
        az /= length;
        Placement p;
        p.a = ax;
        p.c = ay;
        p.b = ny * az - nz * ay; // N cross the OCS X axis
        p.d = nz * ax - nx * az;
        p.tx = elevation * nx;
        p.ty = elevation * ny;
        p.identity = false;
        return p;
    }
    // This placement followed by outer.
    Placement then(const Placement &outer) const
    {
        Placement p;
        p.a = outer.a * a + outer.b * c;
        p.b = outer.a * b + outer.b * d;
        p.c = outer.c * a + outer.d * c;
        p.d = outer.c * b + outer.d * d;
        p.tx = outer.a * tx + outer.b * ty + outer.tx;
        p.ty = outer.c * tx + outer.d * ty + outer.ty;
        p.identity = false;
        return p;
    }
};

// One walk over the model space into a reader, block references expanded.
class DxfCollector::Replay
{
public:
    Replay(const DxfCollector &collector, ReadDXFValues &target, DxfImportReport *report,
           const std::atomic<bool> *stop, const std::function<void(double)> &done)
        : m_collector(collector), m_target(target), m_report(report), m_stop(stop), m_done(done)
    {
    }

    void run(const QVector<Record> &records, const Placement &placement, int depth);
    bool stopped() const { return m_stopped; }

private:
    void draw(const Record &record, const Placement &placement);
    void insert(const Record &record, const Placement &placement, int depth);
    void setColour(int colour);
    // A circle or arc that a stretched placement no longer keeps round: the ellipse it becomes.
    void stretched(QPointF centre, double radius, double from, double to, const Placement &placement);
    void skip(bool invalid, int name, int count = 1);
    // What is left of records from i on, counted as not drawn once the drawing is full.
    void countCut(const QVector<Record> &records, int i);
    // The record's own coordinate system followed by the placement.
    Placement placed(const Record &record, const Placement &placement) const;
    void polyline(const Record &record, const Placement &placement);
    void ellipse(const Record &record, const Placement &placement);
    // Every entity drawn and every reference followed counts: nested arrays
    // of references cannot make the walk endless. What references draw has
    // a smaller bound of its own.
    bool full(int depth) const
    {
        return m_emitted >= ReadDXFValues::entityLimit || (depth > 0 && m_referenced >= ReadDXFValues::referenceLimit);
    }
    // The file's part of an item drawn from record at depth, placed by placement.
    DxfOrigin originOf(const Record &record, const Placement &placement, int depth) const;
    bool stopNow();

    const DxfCollector &m_collector;
    ReadDXFValues &m_target;
    DxfImportReport *m_report;
    const std::atomic<bool> *m_stop;
    const std::function<void(double)> &m_done;
    bool m_stopped = false;
    int m_emitted = 0;
    int m_referenced = 0;
    int m_colour = -1;
};

bool DxfCollector::Replay::stopNow()
{
    // Looked at every few dozen entities: a text of thousands of letters
    // takes a millisecond to lay out, so a stop is seen within a tenth of a second.
    if (!m_stopped && m_stop && (m_emitted & 63) == 0 && m_stop->load(std::memory_order_relaxed))
        m_stopped = true;
    return m_stopped;
}

DxfOrigin DxfCollector::Replay::originOf(const Record &record, const Placement &placement, int depth) const
{
    if (depth == 0)
        return DxfOrigin{record.source, record.layer, record.rawColour};
    // Inside a block, layer "0" and the colour BYBLOCK are the reference's.
    DxfOrigin origin = placement.origin;
    if (record.layer >= 0 && m_collector.m_source->layers.value(record.layer) != "0")
        origin.layer = record.layer;
    if (record.rawColour != 0)
        origin.colour = record.rawColour;
    return origin;
}

void DxfCollector::Replay::skip(bool invalid, int name, int count)
{
    if (!m_report)
        return;
    const QByteArray kind = name >= 0 ? m_collector.m_names.at(name) : QByteArray("?");
    if (invalid)
        m_report->addInvalid(kind, count);
    else
        m_report->addUnsupported(kind, count);
}

void DxfCollector::Replay::setColour(int colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    m_target.setAttributes(DL_Attributes("0", colour, 0, "BYLAYER", 1.0));
}

namespace {

// Both counts are ints from the file: their product fits 64 bits.
qint64 cells(int rows, int columns)
{
    return qint64(qMax(1, rows)) * qMax(1, columns);
}

} // namespace

void DxfCollector::Replay::countCut(const QVector<Record> &records, int i)
{
    if (!m_report)
        return;
    for (; i < records.size(); ++i) {
        const Record &record = records.at(i);
        if (record.kind == Kind::Insert)
            m_report->addReferencesCut(cells(record.first, record.count));
        else if (record.kind != Kind::Unsupported && record.kind != Kind::Invalid)
            ++m_report->overLimit;
    }
}

void DxfCollector::Replay::run(const QVector<Record> &records, const Placement &placement, int depth)
{
    for (int i = 0; i < records.size(); ++i) {
        if (stopNow())
            return;
        if (depth == 0 && m_done && (i & 63) == 0)
            m_done(double(i) / records.size());
        if (full(depth)) {
            // Told at every depth: a reference cut short leaves out the rest of its block.
            countCut(records, i);
            return;
        }
        const Record &record = records.at(i);
        switch (record.kind) {
        case Kind::Unsupported:
            skip(false, record.name);
            break;
        case Kind::Invalid:
            skip(true, record.name);
            break;
        case Kind::Insert:
            insert(record, placement, depth);
            break;
        default:
            setColour(record.colour == 0 && depth > 0 ? placement.colour : record.colour);
            m_target.setOrigin(originOf(record, placement, depth));
            draw(record, placement);
            ++m_emitted;
            if (depth > 0)
                ++m_referenced;
            break;
        }
    }
}

void DxfCollector::Replay::insert(const Record &record, const Placement &outer, int depth)
{
    ++m_emitted;
    const int block = m_collector.m_blockOf.value(record.name, -1);
    const double *v = record.v;
    if (block < 0 || v[2] == 0 || v[3] == 0) {
        skip(true, m_collector.m_insertKind);
        return;
    }
    if (depth >= depthLimit) {
        if (m_report)
            ++m_report->tooDeep;
        return;
    }
    const Block &definition = m_collector.m_blocks.at(block);
    // The point, angle and array steps are in the reference's own coordinate system.
    const Placement frame = placed(record, outer);
    const double angle = qDegreesToRadians(v[4]);
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    const int columns = qMax(1, record.count);
    const int rows = qMax(1, record.first);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (stopNow())
                return;
            if (full(depth + 1)) {
                if (m_report)
                    m_report->addReferencesCut(qint64(rows - row) * columns - column);
                return;
            }
            // The array steps run along the reference's own turned axes.
            const double ox = column * v[5];
            const double oy = row * v[6];
            Placement own;
            own.a = cosine * v[2];
            own.b = -sine * v[3];
            own.c = sine * v[2];
            own.d = cosine * v[3];
            own.tx = v[0] + cosine * ox - sine * oy - (own.a * definition.base.x() + own.b * definition.base.y());
            own.ty = v[1] + sine * ox + cosine * oy - (own.c * definition.base.x() + own.d * definition.base.y());
            Placement placement = own.then(frame);
            placement.colour = record.colour == 0 ? outer.colour : record.colour;
            placement.origin = originOf(record, outer, depth);
            // A cell counts by what it draws; one that draws nothing counts
            // as one, so that arrays of empty blocks end all the same.
            const int referenced = m_referenced;
            run(definition.records, placement, depth + 1);
            if (m_referenced == referenced) {
                ++m_emitted;
                ++m_referenced;
            }
        }
    }
}

void DxfCollector::Replay::stretched(QPointF centre, double radius, double from, double to,
                                     const Placement &placement)
{
    const DxfEllipse e = DxfEllipse::fromConjugate(placement.map(centre.x(), centre.y()), placement.turn(radius, 0),
                                                   placement.turn(0, radius), from, to);
    m_target.addEllipse(DL_EllipseData(e.centre.x(), e.centre.y(), 0, e.majorAxis.x(), e.majorAxis.y(), 0, e.ratio,
                                       e.startParameter, e.endParameter));
}

DxfCollector::Placement DxfCollector::Replay::placed(const Record &r, const Placement &placement) const
{
    if (r.ocs == 0)
        return placement;
    // The height of the entity's plane above the origin, along its extrusion.
    double elevation = 0;
    switch (r.kind) {
    case Kind::Arc:
        elevation = r.v[5];
        break;
    case Kind::Circle:
        elevation = r.v[3];
        break;
    case Kind::Polyline:
        elevation = r.v[0];
        break;
    case Kind::Insert:
        elevation = r.v[7];
        break;
    default:
        break;
    }
    const Normal &n = m_collector.m_normals.at(r.ocs - 1);
    Placement p = Placement::objectSystem(n.x, n.y, n.z, elevation).then(placement);
    p.colour = placement.colour;
    p.origin = placement.origin;
    return p;
}

void DxfCollector::Replay::draw(const Record &r, const Placement &outer)
{
    const double *v = r.v;
    const Placement p = r.kind == Kind::Ellipse ? outer : placed(r, outer);
    switch (r.kind) {
    case Kind::Point: {
        const QPointF a = p.map(v[0], v[1]);
        m_target.addPoint(DL_PointData(a.x(), a.y(), 0));
        break;
    }
    case Kind::Line: {
        const QPointF a = p.map(v[0], v[1]);
        const QPointF b = p.map(v[2], v[3]);
        m_target.addLine(DL_LineData(a.x(), a.y(), 0, b.x(), b.y(), 0));
        break;
    }
    case Kind::Circle:
        if (p.identity || p.similar()) {
            const QPointF c = p.map(v[0], v[1]);
            m_target.addCircle(DL_CircleData(c.x(), c.y(), 0, v[2] * p.scale()));
        } else {
            stretched(QPointF(v[0], v[1]), v[2], 0, 2 * M_PI, p);
        }
        break;
    case Kind::Arc:
        if (p.identity) {
            m_target.addArc(DL_ArcData(v[0], v[1], 0, v[2], v[3], v[4]));
        } else if (p.similar()) {
            // A mirror runs the arc the other way round: its ends swap.
            const QPointF c = p.map(v[0], v[1]);
            const double turn = p.turnDegrees();
            const double from = p.mirrored() ? turn - v[4] : turn + v[3];
            m_target.addArc(DL_ArcData(c.x(), c.y(), 0, v[2] * p.scale(), from, from + (v[4] - v[3])));
        } else {
            stretched(QPointF(v[0], v[1]), v[2], qDegreesToRadians(v[3]), qDegreesToRadians(v[4]), p);
        }
        break;
    case Kind::Ellipse:
        ellipse(r, p);
        break;
    case Kind::Polyline:
        polyline(r, p);
        break;
    case Kind::Text: {
        DL_MTextData data = m_collector.m_texts.at(r.first);
        if (!p.identity) {
            const QPointF a = p.map(data.ipx, data.ipy);
            data.ipx = a.x();
            data.ipy = a.y();
            data.height *= p.scale();
            data.width *= p.scale();
            // The text runs where its direction lands (a mirror turns it the other way round).
            const QPointF direction = p.turn(std::cos(data.angle), std::sin(data.angle));
            data.angle = std::atan2(direction.y(), direction.x());
        }
        m_target.setTextMirrored(bool(r.flags & 4) != p.mirrored());
        m_target.addMText(data);
        break;
    }
    default:
        break;
    }
}

void DxfCollector::Replay::ellipse(const Record &r, const Placement &p)
{
    const double *v = r.v;
    // Centre and major axis are the world's; the extrusion direction only
    // says which way the minor axis points (N cross the major axis).
    double nx = 0, ny = 0, nz = 1;
    if (r.ocs) {
        const Normal &n = m_collector.m_normals.at(r.ocs - 1);
        nx = n.x;
        ny = n.y;
        nz = n.z;
    }
    const double mx = v[2], my = v[3], mz = v[7], ratio = v[4];
    const QPointF major = p.turn(mx, my);
    const QPointF minor = p.turn(ratio * (ny * mz - nz * my), ratio * (nz * mx - nx * mz));
    const QPointF centre = p.map(v[0], v[1]);
    // Any placement keeps an ellipse an ellipse, its axes found anew.
    const DxfEllipse e = DxfEllipse::fromConjugate(centre, major, minor, v[5], v[6]);
    m_target.addEllipse(DL_EllipseData(e.centre.x(), e.centre.y(), 0, e.majorAxis.x(), e.majorAxis.y(), 0, e.ratio,
                                       e.startParameter, e.endParameter));
}

void DxfCollector::Replay::polyline(const Record &r, const Placement &p)
{
    const bool closed = r.flags & 1;
    const bool bulged = r.flags & 2;
    const auto vertexAt = [&](int i) { return m_collector.m_vertices.at(r.first + i); };
    const auto bulgeAt = [&](int i) { return bulged ? m_collector.m_bulges.at(r.first + i) : 0.0; };
    const auto addRun = [&](const QVector<QPointF> &points, const QVector<double> &bulges, bool shut) {
        m_target.setPolylineKind(m_collector.m_names.value(r.name));
        m_target.addPolyline(DL_PolylineData(points.size(), 0, 0, shut ? 1 : 0));
        for (int i = 0; i < points.size(); ++i)
            m_target.addVertex(DL_VertexData(points.at(i).x(), points.at(i).y(), 0, bulges.at(i)));
        m_target.endSequence();
    };
    QVector<QPointF> points;
    QVector<double> bulges;
    if (!bulged || p.identity || p.similar()) {
        // A mirror runs every arc the other way round.
        const double sign = p.mirrored() ? -1 : 1;
        for (int i = 0; i < r.count; ++i) {
            const QPointF v = vertexAt(i);
            points << p.map(v.x(), v.y());
            bulges << bulgeAt(i) * sign;
        }
        addRun(points, bulges, closed);
        return;
    }
    // Stretched, an arc is an arc of an ellipse: the straight runs stay
    // polylines and each arc becomes the ellipse it is now.
    const int segments = closed ? r.count : r.count - 1;
    for (int i = 0; i < segments; ++i) {
        const QPointF from = vertexAt(i);
        const QPointF to = vertexAt((i + 1) % r.count);
        if (points.isEmpty()) {
            points << p.map(from.x(), from.y());
            bulges << 0.0;
        }
        if (!DxfBulge::curved(from, to, bulgeAt(i))) {
            points << p.map(to.x(), to.y());
            bulges << 0.0;
            continue;
        }
        if (points.size() > 1)
            addRun(points, bulges, false);
        points.clear();
        bulges.clear();
        const DxfBulge::Arc arc = DxfBulge::arc(from, to, bulgeAt(i));
        const double start = arc.sweepRadians < 0 ? arc.startRadians + arc.sweepRadians : arc.startRadians;
        stretched(arc.centre, arc.radius, start, start + std::fabs(arc.sweepRadians), p);
        ++m_emitted;
    }
    if (points.size() > 1)
        addRun(points, bulges, false);
}

DxfCollector::DxfCollector()
{
    for (const char *kind : knownKinds)
        intern(QByteArray(kind));
    m_mtextKind = intern(QByteArray("MTEXT"));
    m_endSectionKind = intern(QByteArray("ENDSEC"));
    m_insertKind = intern(QByteArray("INSERT"));
}

int DxfCollector::intern(const QByteArray &name)
{
    if (m_lastKind >= 0 && name == m_lastKindName)
        return m_lastKind;
    auto it = m_nameIndex.constFind(name);
    int index;
    if (it != m_nameIndex.constEnd()) {
        index = it.value();
    } else {
        index = m_names.size();
        const QByteArray copy(name.constData(), name.size());
        m_names.append(copy);
        m_nameIndex.insert(copy, index);
    }
    m_lastKind = index;
    m_lastKindName = m_names.at(index);
    return index;
}

void DxfCollector::noteGroup(const DxfLineStream::Group &group)
{
    const int code = group.code;
    const char *const value = group.value;
    const int length = group.length;
    if (m_entitiesBeginPending) {
        m_source->entitiesBegin = group.offset;
        m_entitiesBeginPending = false;
    }
    if (code == 5 || code == 105) {
        // Every handle of the file: new entities of a save take ones above them.
        bool ok = false;
        const quint64 handle = QByteArray::fromRawData(value, qMin(length, 16)).toULongLong(&ok, 16);
        if (ok && handle > m_source->largestHandle)
            m_source->largestHandle = handle;
    }
    if (code == 9)
        m_variable = QByteArray(value, length).toUpper();
    else if (code == 0)
        m_variable.clear();
    if (code == 0 || code == 9) {
        Seen seen;
        if (code == 0) {
            // Kind names are shown to the user: letters, digits and underscores only.
            QByteArray name = QByteArray::fromRawData(value, qMin(length, 32));
            bool clean = true;
            for (char c : name)
                clean = clean && ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_');
            if (!clean) {
                QByteArray kept;
                for (char c : name.toUpper()) {
                    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')
                        kept.append(c);
                }
                name = kept.isEmpty() ? QByteArray("?") : kept;
            }
            seen.kind = intern(name);
            noteEntityStart(seen, name, group.offset);
            if (name == "ENDSEC")
                m_inDrawnSection = false;
            m_expectSection = name == "SECTION";
        } else {
            m_expectSection = false;
        }
        seen.drawnSection = m_inDrawnSection;
        m_seen.push_back(seen);
        return;
    }
    if (m_seen.empty())
        return;
    if (code == 2 && m_expectSection) {
        const QByteArray name = QByteArray::fromRawData(value, length);
        m_inDrawnSection = name == "ENTITIES" || name == "BLOCKS";
        m_inEntities = name == "ENTITIES";
        // The section's body begins with the group after its name.
        if (m_inEntities && m_source->entitiesBegin < 0)
            m_entitiesBeginPending = true;
        m_expectSection = false;
        return;
    }
    Seen &seen = m_seen.back();
    if (code == 1 && m_variable == "$ACADVER") {
        m_version = QByteArray(value, length);
    } else if (code == 3 && m_variable == "$DWGCODEPAGE") {
        m_codePage = QByteArray(value, length);
    } else if (code == 5 && m_variable == "$HANDSEED") {
        m_source->handseedOffset = group.valueOffset;
        m_source->handseedLength = group.lineLength;
        m_source->handseed = QByteArray::fromRawData(value, qMin(length, 16)).toULongLong(nullptr, 16);
    }
    if ((code == 1 || code == 3) && seen.kind == m_mtextKind) {
        // The whole text, however long: what the window shows of it is its own affair.
        if (code == 3)
            seen.chunks.append(group.line, group.lineLength);
        else
            seen.last = QByteArray(group.line, group.lineLength);
        return;
    }
    if (code == 67)
        seen.paperSpace = length > 0 && value[0] == '1';
    else if ((code == 50 || code == 11 || code == 21) && seen.kind == m_mtextKind)
        noteTextTurn(seen, code, QByteArray::fromRawData(value, length).toDouble());

    else if (realCode(code) && !finiteText(value, length))
        seen.nonFinite = true;
}

void DxfCollector::noteEntityStart(Seen &seen, const QByteArray &name, qint64 offset)
{
    if (!m_inEntities)
        return;
    QVector<DxfSource::Entity> &entities = m_source->entities;
    if (!entities.isEmpty() && entities.last().length < 0)
        entities.last().length = offset - entities.last().offset;
    if (name == "ENDSEC") {
        m_source->entitiesEnd = offset;
        m_inEntities = false;
        return;
    }
    // What follows an entity and belongs to it: a polyline's vertices and
    // end, a block reference's attributes.
    if ((name == "VERTEX" || name == "SEQEND" || name == "ATTRIB") && !entities.isEmpty()) {
        entities.last().length = -1;
        seen.source = entities.size() - 1;
        return;
    }
    DxfSource::Entity entity;
    entity.offset = offset;
    entity.length = -1;
    entity.kind = seen.kind;
    entities.append(entity);
    seen.source = entities.size() - 1;
}

void DxfCollector::noteTextTurn(Seen &seen, int code, double value)
{
    if (!std::isfinite(value))
        return;
    if (code == 50) {
        seen.rotation = true;
        seen.rotationDegrees = value;
    } else if (code == 11) {
        seen.direction = true;
        seen.directionX = value;
    } else {
        seen.directionY = value;
    }
}

DxfCollector::Seen *DxfCollector::currentEntry()
{
    const int index = m_groups - 1;
    return index >= 0 && index < int(m_seen.size()) ? &m_seen[size_t(index)] : nullptr;
}

const DxfCollector::Seen &DxfCollector::current() const
{
    static const Seen unseen;
    const int index = m_groups - 1;
    return index >= 0 && index < int(m_seen.size()) ? m_seen[size_t(index)] : unseen;
}

void DxfCollector::endSection()
{
    // The entity begun at the previous group is complete: a kind dxflib
    // reports nothing of is counted where it would have been drawn.
    const Seen &done = current();
    if (done.kind >= knownCount && done.drawnSection && !done.paperSpace && !m_skipBlock) {
        Record record;
        record.kind = Kind::Unsupported;
        record.name = done.kind;
        add(record);
    }
    // A block that lacks its ENDBLK ends with its section, as other readers
    // take it: what follows is not the block's.
    if (done.kind == m_endSectionKind && (m_block >= 0 || m_skipBlock))
        endBlock();
    ++m_groups;
}

QVector<DxfCollector::Record> &DxfCollector::records()
{
    return m_block >= 0 ? m_blocks[m_block].records : m_model;
}

void DxfCollector::add(const Record &record)
{
    if (m_recorded >= ReadDXFValues::entityLimit) {
        ++m_overLimit;
        return;
    }
    ++m_recorded;
    records().append(record);
}

bool DxfCollector::admit()
{
    finishPolyline();
    if (m_skipBlock || attributes.isInPaperSpace())
        return false;
    const Seen &seen = current();
    if (seen.nonFinite) {
        Record record;
        record.kind = Kind::Invalid;
        record.name = seen.kind;
        add(record);
        return false;
    }
    return true;
}

quint32 DxfCollector::ocs()
{
    const double *d = getExtrusion()->getDirection();
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (!std::isfinite(length) || length == 0)
        return 0;
    const Normal n{d[0] / length, d[1] / length, d[2] / length};
    if (n.x == 0 && n.y == 0 && n.z > 0)
        return 0;
    // -0 is 0: the key is made of the values, not of their signs' bits.
    const double key[3] = {n.x + 0.0, n.y + 0.0, n.z + 0.0};
    const QByteArray bits(reinterpret_cast<const char *>(key), int(sizeof key));
    const auto found = m_normalIndex.constFind(bits);
    if (found != m_normalIndex.constEnd())
        return found.value();
    // At most one direction an entity: the index stays within an int.
    m_normals.append(n);
    const quint32 index = quint32(m_normals.size());
    m_normalIndex.insert(bits, index);
    return index;
}

void DxfCollector::placeInFile(Record &record)
{
    record.source = m_block < 0 ? current().source : -1;
    record.layer = layerIndex(attributes.getLayer());
    record.rawColour = attributes.getColor();
}

int DxfCollector::layerIndex(const std::string &name)
{
    const QByteArray key = QByteArray::fromStdString(name);
    const auto found = m_layerIndex.constFind(key);
    if (found != m_layerIndex.constEnd())
        return found.value();
    const int index = m_source->layers.size();
    m_source->layers.append(key);
    m_layerIndex.insert(key, index);
    return index;
}

std::shared_ptr<DxfSource> DxfCollector::source() const
{
    auto source = std::make_shared<DxfSource>(*m_source);
    source->version = m_version.isEmpty() ? QByteArray("AC1009") : m_version.toUpper();
    source->codePage = m_codePage;
    source->kinds = m_names;
    return source;
}

int DxfCollector::colour() const
{
    const int colour = attributes.getColor();
    if (colour != 256)
        return colour;
    return m_layerColours.value(upper(attributes.getLayer()), 256);
}

void DxfCollector::addLayer(const DL_LayerData &data)
{
    // A layer switched off has its colour negative.
    m_layerColours.insert(upper(data.name), std::abs(attributes.getColor()));
}

void DxfCollector::addBlock(const DL_BlockData &data)
{
    finishPolyline();
    const QByteArray name = upper(data.name);
    // The layouts' own blocks: model space is drawn from the entities, paper space never.
    m_skipBlock = name.startsWith("*MODEL_SPACE") || name.startsWith("*PAPER_SPACE");
    m_block = -1;
    if (m_skipBlock || !std::isfinite(data.bpx) || !std::isfinite(data.bpy))
        return;
    m_block = m_blocks.size();
    m_blocks.append(Block{QPointF(data.bpx, data.bpy), {}});
    m_blockOf.insert(intern(name), m_block);
}

void DxfCollector::endBlock()
{
    finishPolyline();
    m_block = -1;
    m_skipBlock = false;
}

void DxfCollector::addPoint(const DL_PointData &data)
{
    if (!admit())
        return;
    Record r;
    r.kind = Kind::Point;
    r.colour = colour();
    placeInFile(r);
    r.v[0] = data.x;
    r.v[1] = data.y;
    add(r);
}

void DxfCollector::addLine(const DL_LineData &data)
{
    if (!admit())
        return;
    Record r;
    r.kind = Kind::Line;
    r.colour = colour();
    placeInFile(r);
    r.v[0] = data.x1;
    r.v[1] = data.y1;
    r.v[2] = data.x2;
    r.v[3] = data.y2;
    add(r);
}

void DxfCollector::addArc(const DL_ArcData &data)
{
    if (!admit())
        return;
    Record r;
    r.kind = Kind::Arc;
    r.colour = colour();
    placeInFile(r);
    r.v[0] = data.cx;
    r.v[1] = data.cy;
    r.v[2] = data.radius;
    r.v[3] = data.angle1;
    r.v[4] = data.angle2;
    r.v[5] = data.cz;
    r.ocs = ocs();
    add(r);
}

void DxfCollector::addCircle(const DL_CircleData &data)
{
    if (!admit())
        return;
    Record r;
    r.kind = Kind::Circle;
    r.colour = colour();
    placeInFile(r);
    r.v[0] = data.cx;
    r.v[1] = data.cy;
    r.v[2] = data.radius;
    r.v[3] = data.cz;
    r.ocs = ocs();
    add(r);
}

void DxfCollector::addEllipse(const DL_EllipseData &data)
{
    if (!admit())
        return;
    Record r;
    r.kind = Kind::Ellipse;
    r.colour = colour();
    placeInFile(r);
    r.v[0] = data.cx;
    r.v[1] = data.cy;
    r.v[2] = data.mx;
    r.v[3] = data.my;
    r.v[4] = data.ratio;
    r.v[5] = data.angle1;
    r.v[6] = data.angle2;
    r.v[7] = data.mz;
    r.ocs = ocs();
    add(r);
}

void DxfCollector::addPolyline(const DL_PolylineData &data)
{
    finishPolyline();
    m_polyline = -2; // vertices that follow belong to nothing drawn
    if (m_skipBlock || attributes.isInPaperSpace() || m_recorded >= ReadDXFValues::entityLimit)
        return;
    Record r;
    r.kind = Kind::Polyline;
    r.flags = data.flags & 1;
    r.colour = colour();
    placeInFile(r);
    r.name = current().kind;
    r.first = m_vertices.size();
    r.ocs = ocs();
    r.v[0] = getExtrusion()->getElevation();
    add(r);
    m_polyline = records().size() - 1;
    m_polylineBad = current().nonFinite;
}

void DxfCollector::addVertex(const DL_VertexData &data)
{
    // A vertex without a polyline header is not drawn.
    if (m_polyline < 0)
        return;
    if (current().nonFinite || m_vertices.size() >= 4 * ReadDXFValues::entityLimit) {
        m_polylineBad = true;
        return;
    }
    m_vertices.append(QPointF(data.x, data.y));
    m_bulges.append(data.bulge);
    Record &r = records()[m_polyline];
    ++r.count;
    if (data.bulge != 0)
        r.flags |= 2;
}

void DxfCollector::endSequence()
{
    finishPolyline();
}

void DxfCollector::finishPolyline()
{
    if (m_polyline >= 0 && m_polylineBad) {
        // Told once, as the kind of its header.
        Record &r = records()[m_polyline];
        m_vertices.resize(r.first);
        m_bulges.resize(r.first);
        r.kind = Kind::Invalid;
        r.count = 0;
    }
    m_polyline = -1;
    m_polylineBad = false;
}

void DxfCollector::addMText(const DL_MTextData &data)
{
    // The text as written, decoded by the drawing's code page; the bytes are not needed again.
    QByteArray written;
    if (Seen *seen = currentEntry()) {
        written = seen->chunks + seen->last;
        seen->chunks = QByteArray();
        seen->last = QByteArray();
    }
    if (!admit() || m_recorded >= ReadDXFValues::entityLimit)
        return;
    if (!m_codecChosen) {
        m_codec = DxfText::codecFor(m_version, m_codePage);
        m_codecChosen = true;
    }
    DL_MTextData kept = data;
    kept.text = DxfText::decode(written, m_codec).toStdString();
    // dxflib reads group 50 as radians in files that are not its own; it is
    // degrees, as every writer gives it.
    const Seen &seen = current();
    const quint32 system = ocs();
    const Placement plane = system ? Placement::objectSystem(m_normals.at(int(system) - 1).x,
                                                             m_normals.at(int(system) - 1).y,
                                                             m_normals.at(int(system) - 1).z, 0)
                                   : Placement();
    if (seen.direction && (seen.directionX != 0 || seen.directionY != 0)) {
        kept.angle = std::atan2(seen.directionY, seen.directionX);
    } else {
        if (seen.rotation)
            kept.angle = qDegreesToRadians(seen.rotationDegrees);
        // The angle is the object coordinate system's: (0, 0, -1) turns +X into -X.
        const QPointF along = plane.turn(std::cos(kept.angle), std::sin(kept.angle));
        kept.angle = std::atan2(along.y(), along.x());
    }
    Record r;
    // Seen from the back, as with (0, 0, -1), the letters are mirrored.
    r.flags = plane.mirrored() ? 4 : 0;
    r.kind = Kind::Text;
    r.colour = colour();
    placeInFile(r);
    r.first = m_texts.size();
    m_texts.append(kept);
    add(r);
}

void DxfCollector::addInsert(const DL_InsertData &data)
{
    if (!admit())
        return;
    Record r;
    r.kind = Kind::Insert;
    r.colour = colour();
    placeInFile(r);
    r.name = intern(upper(data.name));
    r.count = data.cols;
    r.first = data.rows;
    r.v[0] = data.ipx;
    r.v[1] = data.ipy;
    r.v[2] = data.sx;
    r.v[3] = data.sy;
    r.v[4] = data.angle;
    r.v[5] = data.colSp;
    r.v[6] = data.rowSp;
    r.v[7] = data.ipz;
    r.ocs = ocs();
    add(r);
}

bool DxfCollector::replay(ReadDXFValues &target, DxfImportReport *report, const std::atomic<bool> *stop,
                          const std::function<void(double)> &done) const
{
    if (report)
        report->overLimit += m_overLimit;
    Replay walk(*this, target, report, stop, done);
    walk.run(m_model, Placement(), 0);
    target.finish();
    return !walk.stopped();
}
