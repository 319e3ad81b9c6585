#include "dxf/DxfDrawingWriter.h"

#include "dxf/DXFSceneHandler.h"
#include "dxf/DxfEllipse.h"
#include "dxf/DxfImport.h"
#include "dxf/DxfPalette.h"
#include "dxf/DxfSource.h"
#include "dxf/DxfText.h"
#include "dxf/QCircleItem.h"
#include "dxf/QDXFGraphicsEllipseItem.h"
#include "dxf/QDXFGraphicsRectItem.h"
#include "dxf/QDXFGraphicsTextItem.h"
#include "dxf/QDXFPolygonItem.h"
#include "dxf/QGraphicsArcItem.h"
#include "dxf/QGraphicsPointItem.h"
#include "platform/FileErrorText.h"
#include "platform/FileSaver.h"

#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QFontInfo>
#include <QGraphicsItemGroup>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QLocale>
#include <QStringList>
#include <QTextCodec>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <memory>

namespace {

// dxflib's own writer, writing into memory: the entities of a save are
// placed between the bytes copied from the file. Reals pass through
// dxflib's formatting on their way to the strings.
class BufferWriter : public DL_WriterA
{
public:
    explicit BufferWriter(DL_Codes::version version) : DL_WriterA("", version), m_version(version) {}

    void dxfString(int gc, const char *value) const override { put(gc, value, qstrlen(value)); }
    void dxfString(int gc, const std::string &value) const override { put(gc, value.data(), value.size()); }
    void dxfInt(int gc, int value) const override
    {
        const QByteArray text = QByteArray::number(value);
        put(gc, text.constData(), size_t(text.size()));
    }
    // The raw bytes of a value already in the file's encoding.
    void dxfBytes(int gc, const QByteArray &value) const { put(gc, value.constData(), size_t(value.size())); }

    void setNextHandle(unsigned long handle) const { m_handle = handle; }
    DL_Codes::version writtenVersion() const { return m_version; }

    mutable QByteArray bytes;

private:
    void put(int gc, const char *value, size_t size) const
    {
        char code[16];
        std::snprintf(code, sizeof code, "%3d\n", gc);
        bytes += code;
        bytes.append(value, int(size));
        bytes += '\n';
    }

    DL_Codes::version m_version;
};

// dxflib prints reals with "%.16lf" into a buffer of fixed size: a value of
// a few hundred digits overflows it. Anything this large is no drawing anyway.
bool writable(std::initializer_list<double> values)
{
    for (double v : values) {
        if (!std::isfinite(v) || std::fabs(v) > 1e15)
            return false;
    }
    return true;
}

// A text in a drawing's encoding: by its codec, what it cannot hold (and,
// without a codec, all but ASCII) as \U+ escapes, in chunks of at most 250
// bytes, never split inside a letter or after the backslash of a code.
QList<QByteArray> encodeChunks(const QString &text, QTextCodec *codec)
{
    QList<QByteArray> chunks{QByteArray()};
    const int n = text.size();
    for (int i = 0; i < n;) {
        const int width = text.at(i).isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        const QString letter = text.mid(i, width);
        QByteArray bytes;
        const QChar c = text.at(i);
        const bool lineEnd = c == QLatin1Char('\n') || c == QLatin1Char('\r') || c.isNull();
        if (!lineEnd && (codec ? codec->canEncode(letter) : c.unicode() < 0x80))
            bytes = codec ? codec->fromUnicode(letter) : letter.toLatin1();
        else
            for (int k = 0; k < width; ++k)
                bytes += "\\U+" + QByteArray::number(text.at(i + k).unicode(), 16).toUpper().rightJustified(4, '0');
        QByteArray &last = chunks.last();
        if (last.size() + bytes.size() > 250) {
            // A code begun at the end of the chunk goes whole to the next one:
            // a reader that decodes each chunk by itself reads it right.
            int code = last.lastIndexOf('\\');
            while (code > 0 && last.at(code - 1) == '\\')
                --code;
            const int carried = code >= 0 && last.size() - code < 8 && code > 0 ? last.size() - code : 0;
            chunks.append(last.right(carried));
            chunks[chunks.size() - 2].chop(carried);
        }
        chunks.last() += bytes;
        i += width;
    }
    return chunks;
}

// A text as plain letters, written as MTEXT: its codes escaped.
QString escaped(const QString &plain)
{
    QString out;
    out.reserve(plain.size() + 8);
    for (const QChar c : plain) {
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '{':
            out += QLatin1String("\\{");
            break;
        case '}':
            out += QLatin1String("\\}");
            break;
        case '^':
            out += QLatin1String("^ ");
            break;
        case '\n':
            out += QLatin1String("\\P");
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Writes items as entities, in a file's version and encoding.
class EntityWriter
{
public:
    // local: the items' points where they lie left out (for signatures).
    EntityWriter(DL_Codes::version version, QTextCodec *codec, const QGraphicsItem *group, bool local = false)
        : m_writer(version), m_codec(codec), m_group(group), m_local(local)
    {
        // dxflib takes the version to write from the file it opens; it starts at R2000.
        if (version != DL_Codes::AC1015)
            delete m_dxf.out("/dev/null", version);
    }

    BufferWriter &writer() { return m_writer; }
    const QGraphicsItem *group() const { return m_group; }
    DL_Dxf &dxf() { return m_dxf; }

    // False when the item is of no kind a file holds, or its values are beyond writing.
    bool write(const QGraphicsItem *item, const QByteArray &layer, int colour, bool textAsRead);

private:
    QTransform toGroup(const QGraphicsItem *item) const
    {
        if (!m_local)
            return item->itemTransform(m_group);
        // The item's own turn and scale without its position: the same
        // however far it was moved.
        const QPointF o = item->transformOriginPoint();
        QTransform own;
        own.translate(o.x(), o.y());
        own.rotate(item->rotation());
        own.scale(item->scale(), item->scale());
        own.translate(-o.x(), -o.y());
        return item->transform() * own;
    }
    QPointF map(const QGraphicsItem *item, const QPointF &p) const { return toGroup(item).map(p); }
    bool writeText(const QDXFGraphicsTextItem *text, const DL_Attributes &attributes, const QByteArray &layer,
                   int colour, bool textAsRead);

    BufferWriter m_writer;
    DL_Dxf m_dxf;
    QTextCodec *m_codec;
    const QGraphicsItem *m_group;
    bool m_local;
};

bool EntityWriter::writeText(const QDXFGraphicsTextItem *text, const DL_Attributes &attributes,
                             const QByteArray &layer, int colour, bool textAsRead)
{
    if (text->isLabel)
        return false;
    const QPointF at = map(text, text->anchor());
    const double height = text->textHeight > 0 ? text->textHeight : text->font().pointSizeF();
    // The width of the text's own rectangle, not of where it turns to.
    const double width = text->mapRectToScene(text->QGraphicsRectItem::boundingRect()).width();
    double degrees = text->angle();
    double x = at.x();
    if (!writable({at.x(), at.y(), height, width, degrees}))
        return false;
    // A text read and not changed since is written as the drawing had it;
    // one typed here has its colour written into it, as a drawing of this
    // window always had.
    QString body = textAsRead ? text->source
                              : QStringLiteral("\\C") + QString::number(colour) + QLatin1Char(';') + escaped(text->text());
    if (text->mirrored) {
        // Seen from the back of its plane: the angle is the plane's own,
        // whose x axis is the world's turned over.
        degrees = 180 - degrees;
    }
    // Whole degrees stay whole through the turns and back.
    if (std::fabs(degrees - std::round(degrees)) < 1e-9)
        degrees = std::round(degrees);
    BufferWriter &dw = m_writer;
    const bool r2000 = dw.writtenVersion() >= DL_Codes::AC1015;
    dw.entity("MTEXT");
    if (r2000)
        dw.dxfString(100, "AcDbEntity");
    dw.dxfBytes(8, layer);
    if (r2000 || colour != 256)
        dw.dxfInt(62, colour);
    if (r2000) {
        dw.dxfInt(370, attributes.getWidth());
        dw.dxfReal(48, attributes.getLinetypeScale());
        dw.dxfString(6, attributes.getLinetype());
        dw.dxfString(100, "AcDbMText");
    }
    dw.dxfReal(10, x);
    dw.dxfReal(20, at.y());
    dw.dxfReal(30, 0);
    dw.dxfReal(40, height);
    dw.dxfReal(41, width);
    dw.dxfInt(71, text->attachment);
    dw.dxfInt(72, 1);
    const QList<QByteArray> chunks = encodeChunks(body, m_codec);
    for (int i = 0; i + 1 < chunks.size(); ++i)
        dw.dxfBytes(3, chunks.at(i));
    dw.dxfBytes(1, chunks.last());
    const QString style = text->font().family();
    dw.dxfBytes(7, encodeChunks(style.isEmpty() ? QStringLiteral("Standard") : style, m_codec).join());
    dw.dxfReal(50, std::fmod(degrees, 360.0));
    dw.dxfInt(73, 1);
    dw.dxfReal(44, 1.0);
    if (text->mirrored) {
        dw.dxfReal(210, 0);
        dw.dxfReal(220, 0);
        dw.dxfReal(230, -1);
    }
    return true;
}

bool EntityWriter::write(const QGraphicsItem *item, const QByteArray &layer, int colour, bool textAsRead)
{
    const DL_Attributes attributes(layer.toStdString(), colour, -1, "BYLAYER", 1.0);
    DL_Dxf &dxf = m_dxf;
    BufferWriter &dw = m_writer;
    if (auto *text = dynamic_cast<const QDXFGraphicsTextItem *>(item))
        return writeText(text, attributes, layer, colour, textAsRead);
    if (auto *line = dynamic_cast<const QGraphicsLineItem *>(item)) {
        const QPointF a = map(line, line->line().p1());
        const QPointF b = map(line, line->line().p2());
        if (!writable({a.x(), a.y(), b.x(), b.y()}))
            return false;
        dxf.writeLine(dw, DL_LineData(a.x(), a.y(), 0, b.x(), b.y(), 0), attributes);
        return true;
    }
    if (auto *arc = dynamic_cast<const QGraphicsArcItem *>(item)) {
        const QPointF c = map(arc, arc->centre());
        const double r = arc->radius() * arc->scale();
        if (!writable({c.x(), c.y(), r, arc->startDegrees(), arc->endDegrees()}))
            return false;
        dxf.writeArc(dw, DL_ArcData(c.x(), c.y(), 0, r, arc->startDegrees(), arc->endDegrees()), attributes);
        return true;
    }
    if (auto *ellipse = dynamic_cast<const QDXFGraphicsEllipseItem *>(item)) {
        if (ellipse->hasSource()) {
            // As read, moved and stretched as the item was since.
            const DxfEllipse e = ellipse->drawnEllipse().mapped(toGroup(ellipse));
            if (!writable({e.centre.x(), e.centre.y(), e.majorAxis.x(), e.majorAxis.y(), e.ratio, e.startParameter,
                           e.endParameter}) ||
                (e.majorAxis.x() == 0 && e.majorAxis.y() == 0) || !(e.ratio > 0))
                return false;
            dxf.writeEllipse(dw,
                             DL_EllipseData(e.centre.x(), e.centre.y(), 0, e.majorAxis.x(), e.majorAxis.y(), 0,
                                            e.ratio, e.startParameter, e.endParameter),
                             attributes);
            return true;
        }
        const QRectF r =
            QRectF(map(ellipse, ellipse->rect().topLeft()), map(ellipse, ellipse->rect().bottomRight())).normalized();
        const double w = r.width();
        const double h = r.height();
        if (!(w > 0 && h > 0) || !writable({r.center().x(), r.center().y(), w, h}))
            return false;
        const bool wide = w > h;
        dxf.writeEllipse(dw,
                         DL_EllipseData(r.center().x(), r.center().y(), 0, wide ? w / 2 : 0, wide ? 0 : h / 2, 0,
                                        wide ? h / w : w / h, 0, 6.283185307179586),
                         attributes);
        return true;
    }
    if (auto *circle = dynamic_cast<const QCircleItem *>(item)) {
        const QPointF c = map(circle, circle->centre());
        const double radius = circle->radius() * circle->scale();
        if (!writable({c.x(), c.y(), radius}))
            return false;
        dxf.writeCircle(dw, DL_CircleData(c.x(), c.y(), 0, radius), attributes);
        return true;
    }
    if (auto *point = dynamic_cast<const QGraphicsPointItem *>(item)) {
        const QPointF p = map(point, point->point);
        if (!writable({p.x(), p.y()}))
            return false;
        dxf.writePoint(dw, DL_PointData(p.x(), p.y(), 0), attributes);
        return true;
    }
    if (auto *polygon = dynamic_cast<const QDXFPolygonItem *>(item)) {
        const QPainterPath &path = polygon->ownPath();
        int count = path.elementCount();
        if (count < 2)
            return false;
        // A closed path returns to its start: the closing vertex is the flag's.
        const bool closed = polygon->isClosedPath();
        if (closed)
            --count;
        QVector<QPointF> vertices;
        vertices.reserve(count);
        for (int i = 0; i < count; ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            vertices << map(polygon, QPointF(e.x, e.y));
            if (!writable({vertices.last().x(), vertices.last().y()}))
                return false;
        }
        const QVector<double> &bulges = polygon->bulges();
        dxf.writePolyline(dw, DL_PolylineData(count, 0, 0, closed ? 1 : 0, 0), attributes);
        for (int i = 0; i < vertices.size(); ++i) {
            const double bulge = i < bulges.size() && std::isfinite(bulges.at(i)) ? bulges.at(i) : 0;
            dxf.writeVertex(dw, DL_VertexData(vertices.at(i).x(), vertices.at(i).y(), 0, bulge));
        }
        dxf.writePolylineEnd(dw);
        return true;
    }
    if (auto *rect = dynamic_cast<const QDXFGraphicsRectItem *>(item)) {
        const QRectF r = rect->rect();
        QVector<QPointF> corners;
        for (const QPointF &corner : {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}) {
            corners << map(rect, corner);
            if (!writable({corners.last().x(), corners.last().y()}))
                return false;
        }
        // Closed, and back at its first corner as well.
        corners << corners.first();
        dxf.writePolyline(dw, DL_PolylineData(5, 0, 0, 1, 0), attributes);
        for (const QPointF &p : qAsConst(corners))
            dxf.writeVertex(dw, DL_VertexData(p.x(), p.y(), 0, 0));
        dxf.writePolylineEnd(dw);
        return true;
    }
    return false;
}

// The drawing's own tables and blocks of a file written whole.
void writeTables(DL_Dxf &dxf, BufferWriter &dw)
{
    dxf.writeHeader(dw);
    // Texts are written in this code page, what it lacks as \U+ escapes.
    dw.dxfString(9, "$DWGCODEPAGE");
    dw.dxfString(3, DxfText::savedCodePage);
    dw.sectionEnd();
    dw.sectionTables();
    dxf.writeVPort(dw);
    dw.tableLinetypes(1);
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dw.tableEnd();
    dw.tableLayers(1);
    dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", 2, 100, "CONTINUOUS", 1.0));
    dw.tableEnd();
    dw.tableStyle(1);
    dxf.writeStyle(dw, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 2.5, 0.625, 0.625, 0.625, 2.5);
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
    dw.sectionEnd();
    dw.sectionBlocks();
    for (const char *name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(dw, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(dw, name);
    }
    dw.sectionEnd();
}

// The index of layer "0" among the plan's layers, added when it is not there.
int layerZero(DxfDrawingWriter::Plan &plan)
{
    const int found = plan.layers.indexOf(QByteArray("0"));
    if (found >= 0)
        return found;
    plan.layers.append(QByteArray("0"));
    return plan.layers.size() - 1;
}

// The file written, read back as a drawing's file (where its entities lie,
// its version and handles), so that a save over it copies it in turn. Null
// when its entities are not the ones the plan made.
std::shared_ptr<DxfSource> scanned(const QByteArray &out, const DxfDrawingWriter::Plan &plan, int produced,
                                   const QString &path)
{
    auto source = std::make_shared<DxfSource>();
    source->path = path;
    source->size = out.size();
    source->digest = QCryptographicHash::hash(out, QCryptographicHash::Sha1);
    source->layers = plan.layers;
    if (plan.source) {
        source->version = plan.source->version;
        source->codePage = plan.source->codePage;
        source->largestHandle = plan.source->largestHandle;
    } else {
        source->version = "AC1015";
        source->codePage = DxfText::savedCodePage;
    }
    if (plan.nextHandle > 0)
        source->largestHandle = qMax<quint64>(source->largestHandle, plan.nextHandle - 1);
    QHash<QByteArray, int> kinds;
    qint64 at = 0;
    qint64 groupAt = 0;
    bool codeLine = true;
    int code = -1;
    QByteArray variable;
    bool expectSection = false;
    bool inEntities = false;
    const int begin = out.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    at = begin;
    while (at < out.size()) {
        int end = out.indexOf('\n', int(at));
        if (end < 0)
            end = out.size();
        QByteArray line = out.mid(int(at), end - int(at));
        if (line.endsWith('\r'))
            line.chop(1);
        const QByteArray value = line.trimmed();
        if (codeLine) {
            groupAt = at;
            code = value.toInt();
        } else if (code == 0) {
            if (inEntities && !source->entities.isEmpty() && source->entities.last().length < 0)
                source->entities.last().length = groupAt - source->entities.last().offset;
            if (value == "ENDSEC" && inEntities) {
                source->entitiesEnd = groupAt;
                inEntities = false;
            } else if (inEntities && (value == "VERTEX" || value == "SEQEND" || value == "ATTRIB") &&
                       !source->entities.isEmpty()) {
                source->entities.last().length = -1;
            } else if (inEntities) {
                DxfSource::Entity entity;
                entity.offset = groupAt;
                entity.length = -1;
                const auto known = kinds.constFind(value);
                entity.kind = known != kinds.constEnd() ? known.value() : source->kinds.size();
                if (known == kinds.constEnd()) {
                    kinds.insert(value, entity.kind);
                    source->kinds.append(value);
                }
                source->entities.append(entity);
            }
            expectSection = value == "SECTION";
            variable.clear();
        } else if (code == 2 && expectSection) {
            expectSection = false;
            if (value == "ENTITIES" && source->entitiesBegin < 0) {
                inEntities = true;
                source->entitiesBegin = end + 1;
            }
        } else if (code == 9) {
            variable = value;
        } else if (code == 5 && variable == "$HANDSEED") {
            source->handseedOffset = at;
            source->handseedLength = line.size();
            source->handseed = value.toULongLong(nullptr, 16);
        }
        codeLine = !codeLine;
        at = qint64(end) + 1;
    }
    if (source->entities.size() != produced || !source->isValid())
        return nullptr;
    return source;
}

} // namespace

DxfDrawingWriter::DxfDrawingWriter(const DXFSceneHandler &overlay) : m_overlay(overlay) {}

QByteArray DxfDrawingWriter::signature(const DXFSceneHandler &overlay, const QGraphicsItem *item)
{
    // The entity the item is, where it lies left out; one writer for them
    // all: an edit of a whole drawing asks for every item's.
    thread_local std::unique_ptr<EntityWriter> entities;
    if (!entities || entities->group() != overlay.itemGroup())
        entities = std::make_unique<EntityWriter>(DL_Codes::AC1015, QTextCodec::codecForName("UTF-8"),
                                                  overlay.itemGroup(), true);
    BufferWriter &dw = entities->writer();
    dw.bytes.clear();
    dw.setNextHandle(1);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    if (auto *text = dynamic_cast<const QDXFGraphicsTextItem *>(item))
        out << text->text() << text->font() << text->mirrored;
    entities->write(item, "0", 7, false);
    out << dw.bytes;
    dw.bytes.clear();
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

namespace {

// One group of a DXF text: its code, and where its value lies (line end left out).
struct Pair
{
    int code;
    int codeBegin;
    int valueBegin;
    int valueEnd;
    int end; // after the value's line end
};

QVector<Pair> pairsOf(const QByteArray &bytes)
{
    QVector<Pair> pairs;
    int at = 0;
    const int size = bytes.size();
    while (at < size) {
        const int codeEnd = bytes.indexOf('\n', at);
        if (codeEnd < 0)
            break;
        const int valueEnd = bytes.indexOf('\n', codeEnd + 1);
        Pair pair;
        bool ok = false;
        pair.code = bytes.mid(at, codeEnd - at).trimmed().toInt(&ok);
        if (!ok)
            break;
        pair.codeBegin = at;
        pair.valueBegin = codeEnd + 1;
        pair.end = valueEnd < 0 ? size : valueEnd + 1;
        pair.valueEnd = valueEnd < 0 ? size : valueEnd;
        if (pair.valueEnd > pair.valueBegin && bytes.at(pair.valueEnd - 1) == '\r')
            --pair.valueEnd;
        pairs << pair;
        at = pair.end;
    }
    return pairs;
}

QByteArray valueOf(const QByteArray &bytes, const Pair &pair)
{
    return bytes.mid(pair.valueBegin, pair.valueEnd - pair.valueBegin);
}

// A real as short as it can be and still read back the same.
QByteArray realText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest).toLatin1();
}

// The groups of an entity that hold its points, by the kind's name: the
// ones in the entity's own plane (its extrusion direction) and the ones in
// the world's. Other groups 10 to 37 of these kinds are directions or sizes.
bool pointCodes(const QByteArray &kind, QVector<int> *codes, bool *planar)
{
    *planar = true;
    if (kind == "LINE") {
        *codes = {10, 11};
        *planar = false;
    } else if (kind == "POINT" || kind == "MTEXT" || kind == "ELLIPSE") {
        *codes = {10};
        *planar = false;
    } else if (kind == "CIRCLE" || kind == "ARC" || kind == "LWPOLYLINE" || kind == "INSERT" ||
               kind == "VERTEX") {
        *codes = {10};
    } else if (kind == "TEXT" || kind == "ATTRIB") {
        *codes = {10, 11};
    } else if (kind == "POLYLINE" || kind == "SEQEND") {
        // The polyline's own point holds only its elevation.
        codes->clear();
    } else {
        return false;
    }
    return true;
}

// Groups that belong to no entity's own data: application groups ("102 {"
// to "102 }") and extended data (from group 1001 on).
struct Skipper
{
    bool inApplication = false;
    bool inExtended = false;
    // Whether the pair is the entity's own data.
    bool own(const QByteArray &bytes, const Pair &pair)
    {
        if (pair.code == 0) {
            inApplication = false;
            inExtended = false;
            return true;
        }
        if (pair.code >= 1000)
            inExtended = true;
        if (pair.code == 102) {
            inApplication = valueOf(bytes, pair).trimmed().startsWith('{');
            return false;
        }
        return !inApplication && !inExtended;
    }
};

} // namespace

QByteArray DxfDrawingWriter::patched(const QByteArray &entity, QPointF shift, int colour)
{
    const QVector<Pair> pairs = pairsOf(entity);
    if (pairs.isEmpty() || pairs.first().code != 0)
        return QByteArray();
    // Each part (the entity and its vertices or attributes): its kind and
    // its plane's direction, which may come after the points.
    struct Part
    {
        QByteArray kind;
        double normal[3] = {0, 0, 1};
    };
    QVector<Part> parts;
    QVector<int> partOf(pairs.size());
    Skipper skipper;
    for (int i = 0; i < pairs.size(); ++i) {
        const Pair &pair = pairs.at(i);
        const bool own = skipper.own(entity, pair);
        if (pair.code == 0) {
            Part part;
            part.kind = valueOf(entity, pair).trimmed().toUpper();
            // Vertices lie in their polyline's plane.
            if (part.kind == "VERTEX" && !parts.isEmpty())
                std::copy(parts.first().normal, parts.first().normal + 3, part.normal);
            parts << part;
        } else if (own && pair.code >= 210 && pair.code <= 230 && pair.code % 10 == 0) {
            parts.last().normal[(pair.code - 210) / 10] = valueOf(entity, pair).trimmed().toDouble();
        }
        partOf[i] = parts.size() - 1;
    }
    // The shift in each part's own plane (the arbitrary axis algorithm):
    // a plane turned about anything but the world's Z is not moved here.
    struct Shift
    {
        QVector<int> codes;
        double x = 0, y = 0;
    };
    QVector<Shift> shifts;
    for (const Part &part : qAsConst(parts)) {
        Shift own;
        bool planar = false;
        if (!pointCodes(part.kind, &own.codes, &planar))
            return QByteArray();
        const double *n = part.normal;
        const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        const bool tilted =
            !(length > 0) || std::fabs(n[0]) > 1e-12 * length || std::fabs(n[1]) > 1e-12 * length;
        if (planar && tilted && !own.codes.isEmpty() && !shift.isNull())
            return QByteArray();
        // Seen from below (Z pointing down) the plane's x axis is the world's turned over.
        const bool below = planar && n[2] < 0;
        own.x = below ? -shift.x() : shift.x();
        own.y = shift.y();
        shifts << own;
    }
    bool hasColour = false;
    skipper = Skipper();
    for (int i = 0; i < pairs.size() && partOf.at(i) == 0; ++i)
        hasColour = (skipper.own(entity, pairs.at(i)) && pairs.at(i).code == 62) || hasColour;
    QByteArray out;
    out.reserve(entity.size() + 16);
    int copied = 0;
    int layerEnd = -1;
    QByteArray layerCode;
    skipper = Skipper();
    for (int i = 0; i < pairs.size(); ++i) {
        const Pair &pair = pairs.at(i);
        const bool own = skipper.own(entity, pair);
        if (!own || pair.code == 0)
            continue;
        const Shift &partShift = shifts.at(partOf.at(i));
        const int base = pair.code >= 20 && pair.code < 30 ? pair.code - 10 : pair.code;
        const bool isX = pair.code >= 10 && pair.code < 20;
        const bool isY = pair.code >= 20 && pair.code < 30;
        if ((isX || isY) && partShift.codes.contains(base)) {
            const double by = isX ? partShift.x : partShift.y;
            if (by != 0) {
                bool ok = false;
                const double value = valueOf(entity, pair).trimmed().toDouble(&ok);
                if (!ok)
                    return QByteArray();
                out.append(entity.constData() + copied, pair.valueBegin - copied);
                out += realText(value + by);
                copied = pair.valueEnd;
            }
            continue;
        }
        if (colour < 0 || partOf.at(i) != 0)
            continue;
        if (pair.code == 8 && layerEnd < 0) {
            layerEnd = pair.end;
            layerCode = entity.mid(pair.codeBegin, pair.valueBegin - pair.codeBegin);
        } else if (pair.code == 62) {
            out.append(entity.constData() + copied, pair.valueBegin - copied);
            out += QByteArray::number(colour).rightJustified(pair.valueEnd - pair.valueBegin, ' ');
            copied = pair.valueEnd;
        } else if (pair.code == 420 || pair.code == 430) {
            // A true colour or a colour book's name would win over the number given.
            out.append(entity.constData() + copied, pair.codeBegin - copied);
            copied = pair.end;
        }
        if (!hasColour && pair.code == 8 && pair.end == layerEnd) {
            // No colour of its own: it goes after its layer, as the layer's code is written.
            const QByteArray lineEnd = layerCode.endsWith("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
            const int width = layerCode.size() - lineEnd.size();
            out.append(entity.constData() + copied, layerEnd - copied);
            copied = layerEnd;
            const QByteArray code = layerCode.startsWith(' ') ? QByteArray("62").rightJustified(width, ' ')
                                                               : QByteArray("62");
            out += code + lineEnd + QByteArray::number(colour) + lineEnd;
            hasColour = true;
        }
    }
    out.append(entity.constData() + copied, entity.size() - copied);
    return out;
}

namespace {

// Whether two reals read from a file are the same value, give or take the
// rounding of a trip through the window's transforms.
bool sameReal(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

bool sameAngle(double a, double b)
{
    const double turns = std::fmod(std::fabs(a - b), 360.0);
    return sameReal(turns, 0) || sameReal(turns, 360);
}

// The groups of a reshaped entity that the window changes, by role (the
// code; a polyline's vertices all as 10), with the plane's direction of
// the part each lies in.
struct Slot
{
    int pair = -1;  // x, or the value
    int yPair = -1; // y of a point
    int part = 0;   // of Shape::normals
};

struct Shape
{
    QByteArray kind;
    QMap<int, QVector<Slot>> byRole;
    QVector<std::array<double, 3>> normals;
};

Shape shapeOf(const QByteArray &bytes, const QVector<Pair> &pairs)
{
    Shape shape;
    if (pairs.isEmpty() || pairs.first().code != 0)
        return shape;
    shape.kind = valueOf(bytes, pairs.first()).trimmed().toUpper();
    // The plane's direction may follow the points: found first.
    QVector<int> partOf(pairs.size());
    QVector<QByteArray> kinds;
    Skipper skipper;
    for (int i = 0; i < pairs.size(); ++i) {
        const Pair &pair = pairs.at(i);
        const bool own = skipper.own(bytes, pair);
        if (pair.code == 0) {
            kinds << valueOf(bytes, pair).trimmed().toUpper();
            shape.normals.append(kinds.size() > 1 && kinds.last() == "VERTEX" ? shape.normals.first()
                                                                              : std::array<double, 3>{0, 0, 1});
        } else if (own && pair.code >= 210 && pair.code <= 230 && pair.code % 10 == 0) {
            shape.normals.last()[size_t((pair.code - 210) / 10)] = valueOf(bytes, pair).trimmed().toDouble();
        }
        partOf[i] = kinds.size() - 1;
    }
    QVector<int> points;
    QVector<int> values;
    if (shape.kind == "LINE") {
        points = {10, 11};
    } else if (shape.kind == "POINT") {
        points = {10};
    } else if (shape.kind == "CIRCLE") {
        points = {10};
        values = {40};
    } else if (shape.kind == "ARC") {
        points = {10};
        values = {40, 50, 51};
    } else if (shape.kind == "ELLIPSE") {
        points = {10, 11};
        values = {40, 41, 42};
    } else if (shape.kind == "MTEXT") {
        points = {10};
        values = {40};
    } else if (shape.kind == "LWPOLYLINE" || shape.kind == "POLYLINE") {
        points = {10};
    } else {
        shape.kind.clear();
        return shape;
    }
    skipper = Skipper();
    for (int i = 0; i < pairs.size(); ++i) {
        const Pair &pair = pairs.at(i);
        if (!skipper.own(bytes, pair) || pair.code == 0)
            continue;
        const QByteArray &part = kinds.at(partOf.at(i));
        // A polyline's own point holds only its elevation; its vertices hold the points.
        const bool vertices = shape.kind == "POLYLINE" || shape.kind == "LWPOLYLINE";
        if (vertices ? part != "VERTEX" && part != "LWPOLYLINE" : partOf.at(i) != 0)
            continue;
        Slot slot;
        slot.pair = i;
        slot.part = partOf.at(i);
        if (points.contains(pair.code)) {
            for (int k = i + 1; k < pairs.size() && pairs.at(k).code != 0 && slot.yPair < 0; ++k)
                if (pairs.at(k).code == pair.code + 10)
                    slot.yPair = k;
            if (slot.yPair < 0)
                return Shape();
            shape.byRole[pair.code] << slot;
        } else if (values.contains(pair.code)) {
            shape.byRole[pair.code] << slot;
        }
    }
    return shape;
}

} // namespace

QByteArray DxfDrawingWriter::reshaped(const QByteArray &entity, const QByteArray &written,
                                      const QVector<QByteArray> &text, int colour)
{
    const QVector<Pair> pairs = pairsOf(entity);
    const QVector<Pair> newPairs = pairsOf(written);
    const Shape was = shapeOf(entity, pairs);
    const Shape now = shapeOf(written, newPairs);
    const bool polyline = (was.kind == "POLYLINE" || was.kind == "LWPOLYLINE") &&
                          (now.kind == "POLYLINE" || now.kind == "LWPOLYLINE");
    if (was.kind.isEmpty() || (was.kind != now.kind && !polyline) || (!text.isEmpty() && was.kind != "MTEXT"))
        return QByteArray();
    struct Replacement
    {
        int begin;
        int end;
        QByteArray bytes;
    };
    QVector<Replacement> replacements;
    bool tiltedChange = false;
    const auto number = [](const QByteArray &bytes, const Pair &pair, bool *ok) {
        return valueOf(bytes, pair).trimmed().toDouble(ok);
    };
    for (auto it = was.byRole.cbegin(); it != was.byRole.cend(); ++it) {
        const int code = it.key();
        const QVector<Slot> &old = it.value();
        const QVector<Slot> fresh = now.byRole.value(code);
        // A vertex more or fewer, or a value the file does not have, cannot be said in its place.
        if (fresh.size() != old.size())
            return QByteArray();
        for (int k = 0; k < old.size(); ++k) {
            const Slot &o = old.at(k);
            const Slot &n = fresh.at(k);
            const std::array<double, 3> &normal = was.normals.at(o.part);
            const double length = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
            const bool tilted = !(length > 0) || std::fabs(normal[0]) > 1e-12 * length ||
                                std::fabs(normal[1]) > 1e-12 * length;
            // The points of these kinds lie in their plane; seen from below its x axis is the world's turned over.
            const bool planar = was.kind == "CIRCLE" || was.kind == "ARC" || polyline;
            const bool below = planar && normal[2] < 0;
            bool ok = true;
            bool fine = true;
            double oldX = number(entity, pairs.at(o.pair), &ok);
            fine = fine && ok;
            double newX = number(written, newPairs.at(n.pair), &ok);
            fine = fine && ok;
            if (!fine)
                return QByteArray();
            QVector<std::pair<int, double>> values;
            if (o.yPair >= 0) {
                const double oldY = number(entity, pairs.at(o.yPair), &ok);
                fine = fine && ok;
                const double newY = number(written, newPairs.at(n.yPair), &ok);
                fine = fine && ok;
                if (!fine)
                    return QByteArray();
                if (below)
                    newX = -newX;
                if (!sameReal(oldX, newX))
                    values.append({o.pair, newX});
                if (!sameReal(oldY, newY))
                    values.append({o.yPair, newY});
            } else if (code == 50 || code == 51) {
                // Seen from below, an arc runs the other way from 180 degrees less its end.
                if (below) {
                    const QVector<Slot> other = now.byRole.value(code == 50 ? 51 : 50);
                    if (other.size() != 1 || !(newX = number(written, newPairs.at(other.first().pair), &ok), ok))
                        return QByteArray();
                    newX = 180 - newX;
                }
                if (!sameAngle(oldX, newX))
                    values.append({o.pair, newX});
            } else if (!sameReal(oldX, newX)) {
                values.append({o.pair, newX});
            }
            // In a plane turned about anything but the world's Z the window
            // shows what these values project to, not the values; an
            // ellipse's axis and parameters seen from below run the other way.
            const bool ellipseShape = was.kind == "ELLIPSE" && code != 10;
            if (!values.isEmpty() && ((planar && tilted) || (ellipseShape && (tilted || normal[2] < 0))))
                tiltedChange = true;
            for (const auto &value : qAsConst(values)) {
                const Pair &pair = pairs.at(value.first);
                replacements.append({pair.valueBegin, pair.valueEnd, realText(value.second)});
            }
        }
    }
    if (tiltedChange)
        return QByteArray();
    if (!text.isEmpty()) {
        // The chunks (3) and the last part (1) of the text go where the first of them was.
        int at = -1;
        QByteArray lineEnd = "\n";
        QByteArray codeText;
        Skipper skipper;
        for (int i = 0; i < pairs.size(); ++i) {
            const Pair &pair = pairs.at(i);
            const bool own = skipper.own(entity, pair);
            if (i > 0 && pair.code == 0)
                break;
            if (!own || (pair.code != 1 && pair.code != 3))
                continue;
            if (at < 0) {
                at = replacements.size();
                replacements.append({pair.codeBegin, pair.end, QByteArray()});
            } else {
                replacements.append({pair.codeBegin, pair.end, QByteArray()});
            }
            if (pair.code == 1) {
                codeText = entity.mid(pair.codeBegin, pair.valueBegin - pair.codeBegin);
                lineEnd = entity.mid(pair.valueEnd, pair.end - pair.valueEnd);
            }
        }
        if (at < 0 || codeText.isEmpty())
            return QByteArray();
        // Written as the file writes its codes: right-aligned or not, its own line ends.
        const QByteArray codeEnd = codeText.mid(codeText.lastIndexOf('1') + 1);
        const QByteArray pad = codeText.left(codeText.lastIndexOf('1'));
        QByteArray chunks;
        for (int k = 0; k < text.size(); ++k)
            chunks += pad + (k + 1 < text.size() ? "3" : "1") + codeEnd + text.at(k) + lineEnd;
        replacements[at].bytes = chunks;
    }
    if (replacements.isEmpty())
        return colour < 0 ? entity : patched(entity, QPointF(), colour);
    std::sort(replacements.begin(), replacements.end(),
              [](const Replacement &a, const Replacement &b) { return a.begin < b.begin; });
    QByteArray out;
    out.reserve(entity.size() + 64);
    int copied = 0;
    for (const Replacement &r : qAsConst(replacements)) {
        out.append(entity.constData() + copied, r.begin - copied);
        out += r.bytes;
        copied = r.end;
    }
    out.append(entity.constData() + copied, entity.size() - copied);
    return colour < 0 ? out : patched(out, QPointF(), colour);
}

namespace {

// The file the drawing was read from, when it is still what was read; empty otherwise.
QByteArray intactFile(const DxfSource &source)
{
    if (!source.isValid())
        return QByteArray();
    QFile file(source.path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < source.size || file.size() > std::numeric_limits<int>::max())
        return QByteArray();
    QByteArray bytes = file.readAll();
    if (bytes.size() < source.size ||
        QCryptographicHash::hash(QByteArray::fromRawData(bytes.constData(), int(source.size)),
                                 QCryptographicHash::Sha1) != source.digest)
        return QByteArray();
    return bytes;
}

} // namespace

QString DxfDrawingWriter::changedReason(const QString &path)
{
    return tr("%1 was changed, moved or removed since it was opened.").arg(path);
}

QString DxfDrawingWriter::unmovableReason(const QString &path, const QMap<QByteArray, int> &kinds, bool agreed)
{
    const QString what = agreed ? tr("The save can write neither in their own bytes nor as the window shows them "
                                     "these entities of %1:")
                                : tr("The save cannot write the edits of these entities of %1 in their own bytes "
                                     "(a plane turned away from the drawing's, or a point it cannot read), so it "
                                     "writes them anew as the window shows them, without their linetype, "
                                     "lineweight and extended data:");
    return what.arg(path) + QLatin1Char(' ') + DxfImport::kindList(kinds);
}

QString DxfDrawingWriter::losses(const QString &why) const
{
    const std::shared_ptr<const DxfSource> source = m_overlay.source();
    if (!source)
        return QString();
    // Written whole, the drawing keeps only what the window shows.
    QVector<bool> shown(source->entities.size(), false);
    for (const QGraphicsItem *item : m_overlay.items()) {
        const int entity = m_overlay.originOf(item).entity;
        if (entity >= 0 && entity < shown.size())
            shown[entity] = true;
    }
    QMap<QByteArray, int> dropped;
    for (int i = 0; i < shown.size(); ++i) {
        if (!shown.at(i))
            ++dropped[source->kindOf(i)];
    }
    QString text = why + QLatin1Char(' ') +
                   tr("The save cannot copy %1 as it was opened, so it cannot keep what the window does not show:")
                       .arg(source->path);
    if (!dropped.isEmpty())
        text += QLatin1Char(' ') + tr("its entities %1;").arg(DxfImport::kindList(dropped));
    text += QLatin1Char(' ') + tr("its layers, units, version and other settings. The drawing is saved as this "
                                  "window shows it.");
    return text;
}

namespace {

// Whether an entity written anew as these many entities is still itself.
bool writtenAsItself(const QByteArray &kind, int entities)
{
    return entities == 1 && (kind == "LINE" || kind == "CIRCLE" || kind == "ARC" || kind == "ELLIPSE" ||
                             kind == "POINT" || kind == "MTEXT" || kind == "LWPOLYLINE");
}

// Whether a kind's own bytes can take the values of one item resized or retexted.
bool reshapable(const QByteArray &kind)
{
    return kind == "LINE" || kind == "POINT" || kind == "CIRCLE" || kind == "ARC" || kind == "ELLIPSE" ||
           kind == "MTEXT" || kind == "LWPOLYLINE" || kind == "POLYLINE";
}

} // namespace

DxfDrawingWriter::Plan DxfDrawingWriter::plan(bool rewrites) const
{
    const std::shared_ptr<const DxfSource> source = m_overlay.source();
    if (!source)
        return freshPlan();
    // What keeps the file from being copied is told before anything is written.
    QString refusal;
    if (source->entitiesBegin >= 0 && source->entitiesEnd < 0)
        refusal = tr("The ENTITIES section of %1 has no end (ENDSEC).").arg(source->path);
    else if (!source->isValid())
        refusal = tr("%1 holds no ENTITIES section to save into.").arg(source->path);
    else if (source->size > std::numeric_limits<int>::max())
        refusal = tr("%1 is larger than 2 GiB, more than a save over it can copy.").arg(source->path);
    if (!refusal.isEmpty()) {
        Plan whole = freshPlan();
        whole.refusal = refusal;
        return whole;
    }
    // The file as it was: what the user changed is told here, from the
    // items; where it goes in the file is worked out as it is written.
    const DxfSource &src = *source;
    Plan plan;
    plan.source = source;
    plan.rewritesAgreed = rewrites;
    plan.layers = src.layers;
    const DL_Codes::version version = src.hasHandles() ? DL_Codes::AC1015 : DL_Codes::AC1009;
    QTextCodec *codec = DxfText::codecFor(src.version, src.codePage);
    EntityWriter entities(version, codec, m_overlay.itemGroup());
    BufferWriter &dw = entities.writer();
    plan.firstHandle = qMax<quint64>(src.largestHandle + 1, src.handseed);
    dw.setNextHandle(plan.firstHandle);
    const auto rewrite = [&](QGraphicsItem *item, int layer, int colour, QVector<QByteArray> &written,
                             QVector<Produced> &made) {
        if (!item->isVisible())
            return;
        auto *text = dynamic_cast<const QDXFGraphicsTextItem *>(item);
        const bool sameText = text && !text->source.isEmpty() && text->text() == text->sourceShown;
        dw.bytes.clear();
        if (entities.write(item, plan.layers.value(layer, QByteArray("0")), colour, sameText)) {
            written << dw.bytes;
            made << Produced{-1, item, layer, colour};
        }
    };
    for (const int e : m_overlay.editedEntities()) {
        if (e < 0 || e >= src.entities.size())
            continue;
        const QList<QGraphicsItem *> own = m_overlay.itemsOfEntity(e);
        Edit edit;
        edit.entity = e;
        // Moved and recoloured as a whole, or deleted: the entity's own bytes tell the rest.
        bool whole = true;
        bool reshaped = false;
        bool restyled = false;
        bool shown = false;
        bool hidden = false;
        bool first = true;
        QColor colour;
        bool recoloured = false;
        for (QGraphicsItem *item : own) {
            const DXFSceneHandler::Change change = m_overlay.changeOf(item);
            if (!change.visible) {
                hidden = true;
                continue;
            }
            shown = true;
            reshaped = reshaped || change.reshaped;
            restyled = restyled || change.restyled;
            if (first) {
                edit.shift = change.moved;
                colour = change.colour;
                first = false;
            } else {
                whole = whole && change.moved == edit.shift && change.colour == colour;
            }
            recoloured = recoloured || change.recoloured;
        }
        if (!shown) {
            edit.kind = Edit::Delete;
        } else if (whole && !hidden && !reshaped) {
            edit.kind = Edit::Patch;
            if (recoloured)
                edit.colour = DxfPalette::nearestIndex(colour);
        } else if (!hidden && own.size() == 1 && reshapable(src.kindOf(e).trimmed().toUpper())) {
            // One item resized or retexted: its values go into the entity's own bytes.
            edit.kind = Edit::Reshape;
            if (recoloured)
                edit.colour = DxfPalette::nearestIndex(colour);
            auto *text = dynamic_cast<const QDXFGraphicsTextItem *>(own.first());
            const bool retexted = text && text->text() != text->sourceShown;
            if (text && (retexted || restyled)) {
                QString body = retexted ? escaped(text->text()) : text->source;
                if (restyled) {
                    // Another font goes into the text as its own code; the text style stays.
                    QString family = QFontInfo(text->font()).family();
                    family.remove(QLatin1Char(';')).remove(QLatin1Char('|'));
                    static const QRegularExpression leadingFont(QStringLiteral("^\\\\[fF][^;]*;"));
                    body.remove(leadingFont);
                    body.prepend(QStringLiteral("\\f") + family + QStringLiteral("|b") +
                                 QString::number(text->font().bold() ? 1 : 0) + QStringLiteral("|i") +
                                 QString::number(text->font().italic() ? 1 : 0) + QLatin1Char(';'));
                }
                edit.text = encodeChunks(body, codec).toVector();
            }
        } else {
            edit.kind = Edit::Rewrite;
        }
        if (edit.kind != Edit::Delete) {
            // What cannot be moved as it is written is written anew.
            const QByteArray kind = src.kindOf(e);
            QVector<int> codes;
            bool planar = false;
            if (edit.kind == Edit::Patch && !pointCodes(kind, &codes, &planar))
                edit.kind = Edit::Rewrite;
            // A patch of a few items keeps them written too, in case the
            // file's bytes hold a point it cannot move (a tilted plane).
            if (edit.kind == Edit::Rewrite || own.size() <= 64 || rewrites) {
                for (QGraphicsItem *item : own) {
                    const DxfOrigin origin = m_overlay.originOf(item);
                    // The colour the file gave stays unless the user gave another.
                    const QColor now = m_overlay.drawnPen(item).color();
                    const int number =
                        m_overlay.colourAsRead(item) == now ? origin.colour : DxfPalette::nearestIndex(now);
                    rewrite(item,
                            origin.layer >= 0 && origin.layer < plan.layers.size() ? origin.layer : layerZero(plan),
                            number, edit.written, edit.made);
                }
            }
            if (edit.kind == Edit::Rewrite && !writtenAsItself(kind, edit.written.size()))
                ++plan.changedKinds[kind];
        }
        plan.edits << edit;
    }
    QVector<Produced> drawn;
    for (QGraphicsItem *item : m_overlay.drawnItems())
        rewrite(item, layerZero(plan), DxfPalette::nearestIndex(m_overlay.drawnPen(item).color()), plan.drawn,
                drawn);
    plan.produced = drawn;
    plan.nextHandle = dw.getNextHandle();
    return plan;
}

DxfDrawingWriter::Plan DxfDrawingWriter::freshPlan() const
{
    // Texts in the code page the file declares.
    EntityWriter entities(DL_Codes::AC1015, DxfText::codecFor("AC1015", DxfText::savedCodePage),
                          m_overlay.itemGroup());
    BufferWriter &dw = entities.writer();
    writeTables(entities.dxf(), dw);
    dw.sectionEntities();
    const QList<QGraphicsItem *> items = m_overlay.itemGroup()->childItems();
    Plan plan;
    plan.layers = {QByteArray("0")};
    for (QGraphicsItem *item : items) {
        if (!item->isVisible())
            continue;
        const QColor colour = m_overlay.drawnPen(item).color();
        auto *text = dynamic_cast<const QDXFGraphicsTextItem *>(item);
        const bool sameText = text && !text->source.isEmpty() && text->text() == text->sourceShown &&
                              m_overlay.colourAsRead(item) == colour;
        const int index = DxfPalette::nearestIndex(colour);
        if (entities.write(item, "0", index, sameText))
            plan.produced.append(Produced{-1, item, 0, index});
    }
    dw.sectionEnd();
    entities.dxf().writeObjects(dw, "MY_OBJECTS");
    entities.dxf().writeAppDictionary(dw);
    entities.dxf().writeObjectsEnd(dw);
    dw.dxfEOF();
    plan.pieces.append(Piece{0, 0, dw.bytes});
    return plan;
}

namespace {

// The handle of an entity's own group 5, or 0.
quint64 handleOf(const QByteArray &bytes, const QVector<Pair> &pairs, int from = 0)
{
    Skipper skipper;
    for (int i = from; i < pairs.size(); ++i) {
        const bool own = skipper.own(bytes, pairs.at(i));
        if (i > from && pairs.at(i).code == 0)
            break;
        if (own && pairs.at(i).code == 5)
            return valueOf(bytes, pairs.at(i)).trimmed().toULongLong(nullptr, 16);
    }
    return 0;
}

// The handle of the model space's block record, which owns the entities; empty when there is none.
QByteArray modelSpaceRecord(const QByteArray &bytes)
{
    const QVector<Pair> pairs = pairsOf(bytes);
    for (int i = 0; i < pairs.size(); ++i) {
        if (pairs.at(i).code != 0 || valueOf(bytes, pairs.at(i)).trimmed() != "BLOCK_RECORD")
            continue;
        QByteArray handle;
        for (int k = i + 1; k < pairs.size() && pairs.at(k).code != 0; ++k) {
            if (pairs.at(k).code == 5)
                handle = valueOf(bytes, pairs.at(k)).trimmed();
            else if (pairs.at(k).code == 2 && valueOf(bytes, pairs.at(k)).trimmed().toUpper() == "*MODEL_SPACE")
                return handle;
        }
    }
    return QByteArray();
}

// An entity written anew (dxflib's line ends, its handle first) with the
// handle and owner given: the one it replaces keeps its name in the file.
QByteArray withIdentity(const QByteArray &entity, const QByteArray &handle, const QByteArray &owner)
{
    const QVector<Pair> pairs = pairsOf(entity);
    for (const Pair &pair : pairs) {
        if (pair.code != 5)
            continue;
        QByteArray out = entity.left(pair.valueBegin);
        out += handle.isEmpty() ? valueOf(entity, pair) : handle;
        out += '\n';
        if (!owner.isEmpty())
            out += "330\n" + owner + '\n';
        out += entity.mid(pair.end);
        return out;
    }
    return entity;
}

// The objects that name entities no longer there forget them: a group
// lists its entities by handle (group 340).
QByteArray forgetHandles(const QByteArray &bytes, const QSet<quint64> &gone)
{
    if (gone.isEmpty())
        return bytes;
    const QVector<Pair> pairs = pairsOf(bytes);
    QByteArray out;
    out.reserve(bytes.size());
    int copied = 0;
    bool inGroup = false;
    Skipper skipper;
    for (const Pair &pair : pairs) {
        const bool own = skipper.own(bytes, pair);
        if (pair.code == 0)
            inGroup = valueOf(bytes, pair).trimmed() == "GROUP";
        else if (inGroup && own && pair.code == 340 &&
                 gone.contains(valueOf(bytes, pair).trimmed().toULongLong(nullptr, 16))) {
            out.append(bytes.constData() + copied, pair.codeBegin - copied);
            copied = pair.end;
        }
    }
    out.append(bytes.constData() + copied, bytes.size() - copied);
    return out;
}

} // namespace

DxfDrawingWriter::Outcome DxfDrawingWriter::write(const Plan &plan, const QString &path)
{
    Outcome outcome;
    QByteArray out;
    if (plan.source) {
        const DxfSource &src = *plan.source;
        const QByteArray file = intactFile(src);
        if (file.isEmpty()) {
            outcome.sourceChanged = true;
            return outcome;
        }
        // The new entities take the file's own line ends.
        const int firstEnd = file.indexOf('\n');
        const bool crlf = firstEnd > 0 && file.at(firstEnd - 1) == '\r';
        const auto lineEnds = [crlf](const QByteArray &bytes) {
            return crlf ? QByteArray(bytes).replace("\n", "\r\n") : bytes;
        };
        // Everything before the first entity (a comment after the section's name too).
        const qint64 bodyBegin = src.entities.isEmpty() ? src.entitiesEnd : src.entities.first().offset;
        const QByteArray header = file.left(int(bodyBegin));
        QByteArray tail = file.mid(int(src.entitiesEnd));
        const bool handles = src.hasHandles();
        const QByteArray owner = handles ? modelSpaceRecord(header + tail) : QByteArray();
        // Whether an entity took a new handle: the seed then follows.
        bool newHandles = false;
        out.reserve(file.size());
        out += header;
        QSet<quint64> gone;
        const auto forget = [&](const QByteArray &bytes) {
            const QVector<Pair> pairs = pairsOf(bytes);
            for (int i = 0; i < pairs.size(); ++i) {
                if (pairs.at(i).code == 0)
                    if (const quint64 handle = handleOf(bytes, pairs, i))
                        gone.insert(handle);
            }
        };
        int edit = 0;
        qint64 runBegin = -1;
        qint64 runEnd = -1;
        const auto flush = [&] {
            if (runBegin >= 0)
                out.append(file.constData() + runBegin, int(runEnd - runBegin));
            runBegin = -1;
        };
        outcome.produced.reserve(src.entities.size() + plan.produced.size());
        for (int e = 0; e < src.entities.size(); ++e) {
            const DxfSource::Entity &entity = src.entities.at(e);
            if (edit >= plan.edits.size() || plan.edits.at(edit).entity != e) {
                // Runs of entities as read are copied as one.
                if (runBegin < 0 || runEnd != entity.offset) {
                    flush();
                    runBegin = entity.offset;
                }
                runEnd = entity.offset + entity.length;
                outcome.produced << Produced{e, nullptr, -1, 256};
                continue;
            }
            flush();
            const Edit &change = plan.edits.at(edit++);
            const QByteArray bytes = file.mid(int(entity.offset), int(entity.length));
            if (change.kind == Edit::Delete) {
                forget(bytes);
                continue;
            }
            if (change.kind == Edit::Patch || change.kind == Edit::Reshape) {
                const QByteArray moved =
                    change.kind == Edit::Patch ? patched(bytes, change.shift, change.colour)
                    : change.written.size() != 1
                        ? QByteArray()
                        : reshaped(bytes, change.written.first(), change.text, change.colour);
                if (!moved.isEmpty()) {
                    out += moved;
                    outcome.produced << Produced{e, nullptr, -1, 256};
                    continue;
                }
                // Written as something else (or not at all) only when the user agreed to it.
                const QByteArray kind = src.kindOf(e);
                // Written anew, a resized entity would lose what the edit did not touch.
                if (change.written.isEmpty() ||
                    (!plan.rewritesAgreed &&
                     (change.kind == Edit::Reshape || !writtenAsItself(kind, change.written.size())))) {
                    ++outcome.unmovable[kind];
                    continue;
                }
            }
            // Written anew: one entity for one keeps its handle and owner.
            const QVector<Pair> pairs = pairsOf(bytes);
            QByteArray handle;
            QByteArray ownOwner;
            if (handles && change.written.size() == 1) {
                Skipper skipper;
                for (int i = 0; i < pairs.size() && (i == 0 || pairs.at(i).code != 0); ++i) {
                    const bool own = skipper.own(bytes, pairs.at(i));
                    if (own && pairs.at(i).code == 5)
                        handle = valueOf(bytes, pairs.at(i)).trimmed();
                    else if (own && pairs.at(i).code == 330 && ownOwner.isEmpty())
                        ownOwner = valueOf(bytes, pairs.at(i)).trimmed();
                }
            }
            if (handle.isEmpty()) {
                forget(bytes);
                newHandles = newHandles || !change.written.isEmpty();
            }
            for (int k = 0; k < change.written.size(); ++k) {
                out += lineEnds(handles ? withIdentity(change.written.at(k), handle,
                                                        ownOwner.isEmpty() ? owner : ownOwner)
                                        : change.written.at(k));
                outcome.produced << change.made.at(k);
            }
        }
        flush();
        for (int k = 0; k < plan.drawn.size(); ++k) {
            out += lineEnds(handles ? withIdentity(plan.drawn.at(k), QByteArray(), owner) : plan.drawn.at(k));
            outcome.produced << plan.produced.at(k);
        }
        newHandles = newHandles || !plan.drawn.isEmpty();
        // The seed stays above every handle given, wherever the header lies.
        if (handles && newHandles && src.handseedOffset >= 0 && plan.nextHandle > plan.firstHandle) {
            const QByteArray seed = QByteArray::number(qulonglong(plan.nextHandle), 16).toUpper();
            if (src.handseedOffset + src.handseedLength <= header.size())
                out.replace(int(src.handseedOffset), src.handseedLength, seed);
            else if (src.handseedOffset >= src.entitiesEnd)
                tail.replace(int(src.handseedOffset - src.entitiesEnd), src.handseedLength, seed);
        }
        out += forgetHandles(tail, gone);
        if (!outcome.unmovable.isEmpty()) {
            outcome.error = unmovableReason(src.path, outcome.unmovable, plan.rewritesAgreed);
            return outcome;
        }
    } else {
        for (const Piece &piece : plan.pieces)
            out += piece.bytes;
        outcome.produced = plan.produced;
    }
    outcome.ok = FileSaver::save(path, out, &outcome.error);
    if (outcome.ok)
        outcome.saved = scanned(out, plan, outcome.produced.size(), path);
    return outcome;
}

bool DxfDrawingWriter::write(const QString &path, QString *error) const
{
    Outcome outcome = write(plan(), path);
    if (outcome.sourceChanged)
        outcome = write(freshPlan(), path);
    if (!outcome.ok && error)
        *error = outcome.error;
    return outcome.ok;
}
