#include "dxf/DXFSceneHandler.h"

#include "dxf/Image2DXF.h"

#include "dxf/DxfEllipse.h"
#include "dxf/DxfPalette.h"
#include "dxf/DxfText.h"
#include "dxf/QDXFGraphicsEllipseItem.h"
#include "dxf/QCircleItem.h"
#include "dxf/QDXFGraphicsRectItem.h"
#include "dxf/QDXFGraphicsTextItem.h"
#include "dxf/QDXFPolygonItem.h"
#include "dxf/QGraphicsArcItem.h"
#include "dxf/QGraphicsPointItem.h"
#include "dxf/QLineItem.h"
#include "platform/FileErrorText.h"
#include "platform/FileSaver.h"

#include <dxflib/dl_dxf.h>

#include <QFile>
#include <QFileInfo>
#include <QGraphicsItemGroup>
#include <QGraphicsScene>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>

DXFSceneHandler::DXFSceneHandler(QGraphicsScene *imageScene, DxfWindow *window) : DXFScene(imageScene, window) {}

void DXFSceneHandler::setOffset(double dx, double dy)
{
    m_offsetX = dx;
    m_offsetY = dy;
    m_placement = QPointF(dx, dy);
    m_group->setPos(m_placement);
}

QPen DXFSceneHandler::penFromColorIndex(int index)
{
    // Made once per colour: a drawing asks for one per entity, and equal
    // pens sharing their data are cheaper to paint one after the other.
    static const QVector<QPen> pens = [] {
        QVector<QPen> made;
        for (int i = 0; i < 256; ++i) {
            QPen pen(QBrush(DxfPalette::color(i)), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
            pen.setCosmetic(true);
            made << pen;
        }
        return made;
    }();
    return pens.at(index >= 0 && index <= 255 ? index : 255);
}

int DXFSceneHandler::nearestColorIndex(const QColor &color)
{
    return DxfPalette::nearestIndex(color);
}

QPen DXFSceneHandler::penFromMText(QString &text)
{
    const int index = DxfText::colourIndex(text);
    text = DxfText::plain(text);
    return index < 0 ? QPen(Qt::black) : penFromColorIndex(index);
}

void DXFSceneHandler::addLineItem(double x1, double y1, double x2, double y2, int color)
{
    auto *item = new QLineItem;
    item->setLine(x1, y1, x2, y2);
    item->setPen(penFromColorIndex(color));
    addStroke(item);
}

void DXFSceneHandler::addArcItem(double cx, double cy, double radius, double startDegrees, double endDegrees,
                                 int color)
{
    auto *item = new QGraphicsArcItem;
    item->setArc(QPointF(cx, cy), radius, startDegrees, endDegrees);
    item->setPen(penFromColorIndex(color));
    addStroke(item);
}

void DXFSceneHandler::addCircleItem(double cx, double cy, double diameter, int color)
{
    auto *item = new QCircleItem;
    item->setCircle(QPointF(cx, cy), diameter / 2);
    item->setPen(penFromColorIndex(color));
    addStroke(item);
}

void DXFSceneHandler::addEllipseItem(const DxfEllipse &ellipse, int color)
{
    const QRectF box = ellipse.wholeBox();
    auto *item = new QDXFGraphicsEllipseItem(box.topLeft(), m_drawingPen, m_labelPen, false, false, m_labelFont);
    item->drawnRect = box;
    item->setRect(box);
    item->setSource(ellipse);
    addToDrawing(item);
    updateItemLabel(item);
    item->setPen(penFromColorIndex(color));
}

void DXFSceneHandler::startPolyline(int color)
{
    m_currentPolyline = new QDXFPolygonItem(penFromColorIndex(color), Qt::NoBrush);
    addToDrawing(m_currentPolyline);
}

void DXFSceneHandler::addPolylineVertex(double x, double y, bool first)
{
    if (!m_currentPolyline)
        return;
    if (first)
        m_currentPolyline->startPath(QPointF(x, y));
    else
        m_currentPolyline->addPathPoint(QPointF(x, y));
}

void DXFSceneHandler::endPolyline(bool closed, const QVector<double> &bulges)
{
    if (!m_currentPolyline)
        return;
    if (closed && !m_currentPolyline->isClosedPath())
        m_currentPolyline->closePath();
    if (!bulges.isEmpty())
        m_currentPolyline->setBulges(bulges);
    m_currentPolyline->clearTempLine();
    batchStroke(m_currentPolyline);
    m_currentPolyline = nullptr;
}

void DXFSceneHandler::addDXFPoint(double x, double y, int color)
{
    auto *item = new QGraphicsPointItem(QRectF(x, y, 1, 1));
    item->point = QPointF(x, y);
    item->setPen(penFromColorIndex(color));
    addToDrawing(item);
}

QDXFGraphicsTextItem *DXFSceneHandler::newTextItem(double x, double y, const QString &text, const QString &style,
                                                  double height, double width, double angleRadians)
{
    QFont font(style);
    font.setPointSize(qBound(1, int(height), 1000));
    font.setItalic(false);
    // Whole degrees would turn a text a little off the drawing's.
    const double angle = angleRadians * 180 / 3.14159265358979;
    QString shown = text;
    penFromMText(shown);
    return new QDXFGraphicsTextItem(x, y, shown, font, angle, int(width), 20);
}

void DXFSceneHandler::addMTextItem(double x, double y, QString text, const QString &style, double height,
                                   double width, double angleRadians, int attachment, bool mirrored)
{
    QPen pen = m_drawingPen;
    QString shown = text;
    pen.setColor(penFromMText(shown).color());
    auto *item = newTextItem(x, y, text, style, height, width, angleRadians);
    item->source = text;
    item->attachment = attachment >= 1 && attachment <= 9 ? attachment : 1;
    item->mirrored = mirrored;
    item->textShown = true;
    item->setPen(pen);
    item->textHeight = height;
    addToDrawing(item);
}

void DXFSceneHandler::moveItem(double dx, double dy)
{
    if (m_items.isEmpty())
        return;
    QHash<QGraphicsItem *, QPen> pens;
    for (QGraphicsItem *item : qAsConst(m_items))
        pens[item] = UndoFramework::currentPen(item);
    recordEdit({m_items, pens, Snapshot});
    for (QGraphicsItem *item : qAsConst(m_items))
        item->moveBy(dx, dy);
}

// ---------------------------------------------------------------------------
// Writing

namespace {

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

DL_Attributes entityAttributes(const QColor &color)
{
    return DL_Attributes("0", DXFSceneHandler::nearestColorIndex(color), -1, "BYLAYER", 0);
}

QColor penColor(const QGraphicsItem *item)
{
    if (auto *shape = dynamic_cast<const QAbstractGraphicsShapeItem *>(item))
        return shape->pen().color();
    if (auto *line = dynamic_cast<const QGraphicsLineItem *>(item))
        return line->pen().color();
    return Qt::black;
}

void writeTables(DL_Dxf &dxf, DL_WriterA &dw)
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

} // namespace

bool DXFSceneHandler::writeDXF(const QString &path, QString *error) const
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // Written beside the target (a link's target) and renamed over it, so
    // that a failed write never leaves half a drawing under the user's name.
    FileSaver saver(path);
    if (!saver.open())
        return fail(saver.reason());

    {
        DL_Dxf dxf;
        errno = 0;
        std::unique_ptr<DL_WriterA> dw(dxf.out(saver.temporaryPath().constData(), DL_Codes::AC1015));
        if (!dw) {
            saver.fail(errno);
            return fail(saver.reason());
        }
        writeTables(dxf, *dw);
        dw->sectionEntities();

        // Drawing coordinates: the overlay position without the group's placement.
        const auto map = [this](const QGraphicsItem *item, const QPointF &p) { return item->mapToItem(m_group, p); };
        // In stacking order from the bottom, each item before its children: the
        // order the drawing was read in, so that saving again keeps the file's order.
        QList<const QGraphicsItem *> all;
        all.reserve(m_items.size());
        const std::function<void(const QGraphicsItem *)> walk = [&](const QGraphicsItem *item) {
            all.append(item);
            const QList<QGraphicsItem *> children = item->childItems();
            for (const QGraphicsItem *child : children)
                walk(child);
        };
        const QList<QGraphicsItem *> top = m_group->childItems();
        for (const QGraphicsItem *item : top)
            walk(item);
        for (const QGraphicsItem *item : all) {
            if (!item->isVisible() || item == m_group)
                continue;
            const DL_Attributes attributes = entityAttributes(penColor(item));
            if (auto *text = dynamic_cast<const QDXFGraphicsTextItem *>(item)) {
                if (text->isLabel)
                    continue;
                const QPointF at = map(text, text->anchor());
                const double height = text->textHeight > 0 ? text->textHeight : text->font().pointSizeF();
                // The width of the text's own rectangle, not of where it turns to.
                const double width = text->mapRectToScene(text->QGraphicsRectItem::boundingRect()).width();
                const double angle = text->angle() * 3.14159265358979 / 180;
                if (!writable({at.x(), at.y(), height, width, angle}))
                    continue;
                // A text read and not changed since is written as the drawing had it.
                QString body = text->source;
                if (body.isEmpty() || DxfText::plain(body) != text->text()) {
                    body = text->text();
                    body.replace(QLatin1Char('\n'), QLatin1String("\\P"));
                    body = QStringLiteral("\\C") + QString::number(attributes.getColor()) + QLatin1Char(';') + body;
                }
                dxf.writeMText(*dw,
                               DL_MTextData(at.x(), at.y(), 0, 0, 0, 0, height, width, text->attachment, 1, 1, 1.0,
                                            DxfText::encode(body).toStdString(),
                                            DxfText::encode(text->font().family()).toStdString(), angle),
                               attributes);
                continue;
            }
            if (auto *line = dynamic_cast<const QGraphicsLineItem *>(item)) {
                // Rubber lines and radius lines are part of their owner's drawing.
                const QPointF a = map(line, line->line().p1());
                const QPointF b = map(line, line->line().p2());
                if (writable({a.x(), a.y(), b.x(), b.y()}))
                    dxf.writeLine(*dw, DL_LineData(a.x(), a.y(), 0, b.x(), b.y(), 0), attributes);
            }
            if (auto *arc = dynamic_cast<const QGraphicsArcItem *>(item)) {
                const QPointF c = map(arc, arc->centre());
                const double r = arc->radius() * arc->scale();
                if (writable({c.x(), c.y(), r, arc->startDegrees(), arc->endDegrees()}))
                    dxf.writeArc(*dw, DL_ArcData(c.x(), c.y(), 0, r, arc->startDegrees(), arc->endDegrees()),
                                 attributes);
            } else if (auto *ellipse = dynamic_cast<const QDXFGraphicsEllipseItem *>(item)) {
                if (ellipse->hasSource()) {
                    // As read, moved and stretched as the item was since.
                    const DxfEllipse e = ellipse->drawnEllipse().mapped(ellipse->itemTransform(m_group));
                    if (writable({e.centre.x(), e.centre.y(), e.majorAxis.x(), e.majorAxis.y(), e.ratio,
                                  e.startParameter, e.endParameter}) &&
                        (e.majorAxis.x() != 0 || e.majorAxis.y() != 0) && e.ratio > 0)
                        dxf.writeEllipse(*dw,
                                         DL_EllipseData(e.centre.x(), e.centre.y(), 0, e.majorAxis.x(),
                                                        e.majorAxis.y(), 0, e.ratio, e.startParameter,
                                                        e.endParameter),
                                         attributes);
                } else {
                    const QRectF r = QRectF(map(ellipse, ellipse->rect().topLeft()),
                                            map(ellipse, ellipse->rect().bottomRight()))
                                         .normalized();
                    const double w = r.width();
                    const double h = r.height();
                    if (w > 0 && h > 0 && writable({r.center().x(), r.center().y(), w, h})) {
                        const bool wide = w > h;
                        dxf.writeEllipse(*dw,
                                         DL_EllipseData(r.center().x(), r.center().y(), 0, wide ? w / 2 : 0,
                                                        wide ? 0 : h / 2, 0, wide ? h / w : w / h, 0,
                                                        6.283185307179586),
                                         attributes);
                    }
                }
            } else if (auto *circle = dynamic_cast<const QCircleItem *>(item)) {
                const QPointF c = map(circle, circle->centre());
                const double radius = circle->radius() * circle->scale();
                if (writable({c.x(), c.y(), radius}))
                    dxf.writeCircle(*dw, DL_CircleData(c.x(), c.y(), 0, radius), attributes);
            } else if (auto *point = dynamic_cast<const QGraphicsPointItem *>(item)) {
                const QPointF p = map(point, point->point);
                if (writable({p.x(), p.y()}))
                    dxf.writePoint(*dw, DL_PointData(p.x(), p.y(), 0), attributes);
            }
            if (auto *polygon = dynamic_cast<const QDXFPolygonItem *>(item)) {
                const QPainterPath &path = polygon->ownPath();
                int count = path.elementCount();
                if (count < 2)
                    continue;
                // A closed path returns to its start: the closing vertex is the flag's.
                const bool closed = polygon->isClosedPath();
                if (closed)
                    --count;
                QVector<QPointF> vertices;
                const QVector<double> &bulges = polygon->bulges();
                for (int i = 0; i < count; ++i) {
                    const QPainterPath::Element e = path.elementAt(i);
                    vertices << map(polygon, QPointF(e.x, e.y));
                }
                if (!std::all_of(vertices.cbegin(), vertices.cend(),
                                 [](const QPointF &p) { return writable({p.x(), p.y()}); }))
                    continue;
                dxf.writePolyline(*dw, DL_PolylineData(count, 0, 0, closed ? 1 : 0, 0), attributes);
                for (int i = 0; i < vertices.size(); ++i) {
                    const double bulge = i < bulges.size() && std::isfinite(bulges.at(i)) ? bulges.at(i) : 0;
                    dxf.writeVertex(*dw, DL_VertexData(vertices.at(i).x(), vertices.at(i).y(), 0, bulge));
                }
                dxf.writePolylineEnd(*dw);
            } else if (auto *rect = dynamic_cast<const QDXFGraphicsRectItem *>(item)) {
                const QRectF r = rect->rect();
                const QPointF first = map(rect, r.topLeft());
                const QPointF last = map(rect, r.bottomRight());
                if (!writable({first.x(), first.y(), last.x(), last.y()}))
                    continue;
                dxf.writePolyline(*dw, DL_PolylineData(5, 0, 0, 1, 0), attributes);
                for (const QPointF &corner : {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft(), r.topLeft()}) {
                    const QPointF p = map(rect, corner);
                    dxf.writeVertex(*dw, DL_VertexData(p.x(), p.y(), 0, 0));
                }
                dxf.writePolylineEnd(*dw);
            }
        }
        dw->sectionEnd();
        dxf.writeObjects(*dw, "MY_OBJECTS");
        dxf.writeAppDictionary(*dw);
        dxf.writeObjectsEnd(*dw);
        dw->dxfEOF();
        dw->close();
    }

    // The library's stream keeps its failures to itself: a drawing is
    // complete when its end marker is on the disk.
    QFile written(QFile::decodeName(saver.temporaryPath()));
    if (!written.open(QIODevice::ReadOnly)) {
        saver.failWith(FileErrorText::of(written));
        return fail(saver.reason());
    }
    const qint64 size = written.size();
    written.seek(std::max<qint64>(0, size - 16));
    const QByteArray tail = written.readAll().trimmed();
    written.close();
    if (!tail.endsWith("\nEOF")) {
        saver.failWith(FileSaver::shortFileReason(path));
        return fail(saver.reason());
    }
    if (!saver.commit())
        return fail(saver.reason());
    return true;
}

void DXFSceneHandler::addThresholdOutlines(const QImage &picture, bool automatic, int filter, int lower, int higher)
{
    Image2DXF tracer;
    if (automatic)
        tracer.findOutlinesAuto(picture);
    else
        tracer.findOutlinesManual(picture, filter, lower, higher);
    beginBulkAdd();
    for (const QPainterPath &path : qAsConst(tracer.outlines))
        addOutlinePath(path);
    endBulkAdd();
}

void DXFSceneHandler::addOutlinePath(const QPainterPath &path)
{
    auto *item = new QDXFPolygonItem(m_drawingPen, Qt::NoBrush);
    item->setPolygonPath(path);
    item->clearTempLine();
    addStroke(item);
}
