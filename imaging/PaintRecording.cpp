/*
 * Records what a painter draws as a list of closures and runs them later against another painter.
 * The engine turns the state changes and drawing calls it is given into steps that own their
 * arguments, with pixmaps already turned into images, and appends them to the recording. Replay
 * runs the steps in order on top of the target painter's own transform. The recording owns the
 * engine, and the engine points back at the recording once a painter has begun, so no step can be
 * added before that.
 */
#include "imaging/PaintRecording.h"

#include <QBitmap>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextItem>
#include <QVarLengthArray>
#include <private/qfontengine_p.h>
#include <private/qtextengine_p.h>

namespace {

// A texture brush holds a pixmap, which belongs to the window's thread: its
// image instead. A bitmap paints in the brush's colour where it is set.
QBrush threadFree(const QBrush &brush)
{
    if (brush.style() != Qt::TexturePattern)
        return brush;
    QImage texture = brush.textureImage();
    if (brush.texture().depth() == 1) {
        texture = brush.texture().toImage().convertToFormat(QImage::Format_Mono);
        texture.setColorCount(2);
        texture.setColor(0, qRgba(0, 0, 0, 0));
        texture.setColor(1, brush.color().rgba());
        texture = texture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    QBrush image(texture);
    image.setTransform(brush.transform());
    return image;
}

QPen threadFree(const QPen &pen)
{
    if (pen.brush().style() != Qt::TexturePattern)
        return pen;
    QPen copy(pen);
    copy.setBrush(threadFree(pen.brush()));
    return copy;
}

} // namespace

// Claims all features, so that QPainter hands its calls over instead of emulating some. Steps
// capture by value and never the engine itself.
class PaintRecording::Engine : public QPaintEngine
{
public:
    Engine()
        : QPaintEngine(AllFeatures)
    {
    }

    bool begin(QPaintDevice *device) override
    {
        // The cast holds because a recording is the device that hands out this engine. Steps
        // already there are kept, so a second painter adds to what the first one drew.
        recording = static_cast<PaintRecording *>(device);
        return true;
    }

    bool end() override { return true; }

    Type type() const override { return User; }

    void updateState(const QPaintEngineState &state) override
    {
        // QPainter gathers changes and reports them before the next drawing call; only the flagged
        // ones become steps. If the pen and the opacity changed, two steps are added.
        const DirtyFlags dirty = state.state();
        // In the order a picture's recording keeps them: the clip follows
        // the transform it was set in.
        if (dirty & DirtyPen)
            add([pen = threadFree(state.pen())](QPainter &p, const QTransform &) { p.setPen(pen); });
        if (dirty & DirtyBrush)
            add([brush = threadFree(state.brush())](QPainter &p, const QTransform &) { p.setBrush(brush); });
        if (dirty & DirtyBrushOrigin)
            add([origin = state.brushOrigin()](QPainter &p, const QTransform &) { p.setBrushOrigin(origin); });
        if (dirty & DirtyFont)
            add([font = state.font()](QPainter &p, const QTransform &) { p.setFont(font); });
        if (dirty & DirtyBackground)
            add([brush = threadFree(state.backgroundBrush())](QPainter &p, const QTransform &) { p.setBackground(brush); });
        if (dirty & DirtyBackgroundMode)
            add([mode = state.backgroundMode()](QPainter &p, const QTransform &) { p.setBackgroundMode(mode); });
        // setTransform replaces the painter's matrix, so the target's own is multiplied in again
        // each time. With a recorded shift of 10 and a base that doubles, x = 1 becomes 11 and
        // then 22.
        if (dirty & DirtyTransform)
            add([matrix = state.transform()](QPainter &p, const QTransform &base) { p.setTransform(matrix * base); });
        if (dirty & DirtyClipEnabled)
            add([on = state.isClipEnabled()](QPainter &p, const QTransform &) { p.setClipping(on); });
        if (dirty & DirtyClipRegion)
            add([region = state.clipRegion(), op = state.clipOperation()](QPainter &p, const QTransform &) {
                p.setClipRegion(region, op);
            });
        if (dirty & DirtyClipPath)
            add([path = state.clipPath(), op = state.clipOperation()](QPainter &p, const QTransform &) {
                p.setClipPath(path, op);
            });
        if (dirty & DirtyHints)
            add([hints = state.renderHints()](QPainter &p, const QTransform &) {
                // Setting hints to true can only switch on those that are given, so all are
                // cleared first; otherwise antialiasing turned off while recording would stay on
                // in the replay.
                p.setRenderHints(QPainter::RenderHints(~0), false);
                p.setRenderHints(hints, true);
            });
        if (dirty & DirtyCompositionMode)
            add([mode = state.compositionMode()](QPainter &p, const QTransform &) { p.setCompositionMode(mode); });
        if (dirty & DirtyOpacity)
            add([opacity = state.opacity()](QPainter &p, const QTransform &) { p.setOpacity(opacity); });
        // Kept for imageOf, which needs the colours in force when a bitmap is drawn. The pen's
        // brush may still hold a pixmap, but this copy stays in the engine and never enters a
        // step.
        pen = state.pen();
        if (dirty & DirtyBackgroundMode)
            opaqueBackground = state.backgroundMode() == Qt::OpaqueMode;
        if (dirty & DirtyBackground)
            background = state.backgroundBrush().color();
    }

    void drawRects(const QRect *rects, int count) override
    {
        // The array is the caller's and is good for this call alone, so the step owns a copy, as
        // it does for the lines, points and polygons below.
        add([r = std::vector<QRect>(rects, rects + count)](QPainter &p, const QTransform &) {
            p.drawRects(r.data(), int(r.size()));
        });
    }
    void drawRects(const QRectF *rects, int count) override
    {
        add([r = std::vector<QRectF>(rects, rects + count)](QPainter &p, const QTransform &) {
            p.drawRects(r.data(), int(r.size()));
        });
    }
    void drawLines(const QLine *lines, int count) override
    {
        add([l = std::vector<QLine>(lines, lines + count)](QPainter &p, const QTransform &) {
            p.drawLines(l.data(), int(l.size()));
        });
    }
    void drawLines(const QLineF *lines, int count) override
    {
        add([l = std::vector<QLineF>(lines, lines + count)](QPainter &p, const QTransform &) {
            p.drawLines(l.data(), int(l.size()));
        });
    }
    void drawEllipse(const QRectF &rect) override
    {
        add([rect](QPainter &p, const QTransform &) { p.drawEllipse(rect); });
    }
    void drawEllipse(const QRect &rect) override
    {
        add([rect](QPainter &p, const QTransform &) { p.drawEllipse(rect); });
    }
    void drawPath(const QPainterPath &path) override
    {
        add([path](QPainter &p, const QTransform &) { p.drawPath(path); });
    }
    void drawPoints(const QPointF *points, int count) override
    {
        add([pts = std::vector<QPointF>(points, points + count)](QPainter &p, const QTransform &) {
            p.drawPoints(pts.data(), int(pts.size()));
        });
    }
    void drawPoints(const QPoint *points, int count) override
    {
        add([pts = std::vector<QPoint>(points, points + count)](QPainter &p, const QTransform &) {
            p.drawPoints(pts.data(), int(pts.size()));
        });
    }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        add([pts = std::vector<QPointF>(points, points + count), mode](QPainter &p, const QTransform &) {
            drawPolygonAs(p, pts.data(), int(pts.size()), mode);
        });
    }
    void drawPolygon(const QPoint *points, int count, PolygonDrawMode mode) override
    {
        add([pts = std::vector<QPoint>(points, points + count), mode](QPainter &p, const QTransform &) {
            drawPolygonAs(p, pts.data(), int(pts.size()), mode);
        });
    }
    void drawPixmap(const QRectF &rect, const QPixmap &pixmap, const QRectF &source) override
    {
        // imageOf runs now, not in the replay, so a bitmap takes the pen and background of this
        // moment and the step holds no pixmap.
        add([rect, image = imageOf(pixmap), source](QPainter &p, const QTransform &) {
            p.drawImage(rect, image, source);
        });
    }
    void drawTiledPixmap(const QRectF &rect, const QPixmap &pixmap, const QPointF &offset) override
    {
        // Drawn as a filled rectangle whose brush is shifted so that the pixmap's point at offset
        // falls on the rectangle's corner. With the brush origin at zero, x = 100 and an offset of
        // 30 start the tiles at 70, and the left edge shows column 30.
        QBrush tiles(imageOf(pixmap));
        tiles.setTransform(QTransform::fromTranslate(rect.x() - offset.x(), rect.y() - offset.y()));
        add([rect, tiles](QPainter &p, const QTransform &) { p.fillRect(rect, tiles); });
    }
    void drawImage(const QRectF &rect, const QImage &image, const QRectF &source,
                   Qt::ImageConversionFlags flags) override
    {
        add([rect, image, source, flags](QPainter &p, const QTransform &) { p.drawImage(rect, image, source, flags); });
    }
    void drawTextItem(const QPointF &point, const QTextItem &item) override
    {
        // The glyphs where the text's layout placed them: laid out again,
        // a text would not always come out the same. Drawn by a font of the
        // replaying thread's own (font engines belong to their thread).
        const auto &text = static_cast<const QTextItemInt &>(item);
        if (text.fontEngine && text.glyphs.numGlyphs > 0) {
            QVarLengthArray<glyph_t> glyphs;
            QVarLengthArray<QFixedPoint> positions;
            // The item's point is worked into the positions here, which is why the run is drawn
            // from (0, 0) in the step.
            text.fontEngine->getGlyphPositions(text.glyphs, QTransform::fromTranslate(point.x(), point.y()),
                                               text.flags, glyphs, positions);
            std::vector<quint32> indexes;
            QVector<QPointF> at;
            bool primary = true;
            for (int i = 0; i < glyphs.size(); ++i) {
                // A glyph of a fallback font carries the font's number in its high byte.
                primary = primary && (glyphs[i] >> 24) == 0;
                // For 0x01000024 the index is 0x24 and the high byte 1, so primary turns false and
                // stays so.
                indexes.push_back(glyphs[i] & 0xffffff);
                at.push_back(positions[i].toPointF());
            }
            // The raw font made from the item's font stands for one font only. An index from a
            // fallback font would pick another glyph in it, so one such glyph sends the whole item
            // to the text path.
            if (primary) {
                add([font = item.font(), indexes = QVector<quint32>(indexes.begin(), indexes.end()), at,
                     flags = item.renderFlags()](QPainter &p, const QTransform &) {
                    QGlyphRun run;
                    run.setRawFont(QRawFont::fromFont(font));
                    run.setGlyphIndexes(indexes);
                    run.setPositions(at);
                    run.setOverline(flags & QTextItem::Overline);
                    run.setUnderline(flags & QTextItem::Underline);
                    run.setStrikeOut(flags & QTextItem::StrikeOut);
                    p.drawGlyphRun(QPointF(0, 0), run);
                });
                return;
            }
        }
        add([point, text = item.text(), font = item.font(), rtl = bool(item.renderFlags() & QTextItem::RightToLeft)](
                QPainter &p, const QTransform &) {
            // A font step is added only when the recorded font changes, so a font or direction
            // left behind here would carry over into later steps.
            const QFont before = p.font();
            const Qt::LayoutDirection direction = p.layoutDirection();
            p.setFont(font);
            if (rtl)
                p.setLayoutDirection(Qt::RightToLeft);
            p.drawText(point, text);
            p.setLayoutDirection(direction);
            p.setFont(before);
        });
    }

private:
    // Static, so that steps can call it without the engine. A polyline stays open and unfilled,
    // unlike the other modes.
    template<typename Point>
    static void drawPolygonAs(QPainter &p, const Point *points, int count, PolygonDrawMode mode)
    {
        switch (mode) {
        case PolylineMode:
            p.drawPolyline(points, count);
            break;
        case ConvexMode:
            p.drawConvexPolygon(points, count);
            break;
        case WindingMode:
            p.drawPolygon(points, count, Qt::WindingFill);
            break;
        case OddEvenMode:
            p.drawPolygon(points, count, Qt::OddEvenFill);
            break;
        }
    }

    // The pixmap's image, sharing its data. A bitmap paints in the pen's
    // colour where it is set, and the background's where not, when that is opaque.
    QImage imageOf(const QPixmap &pixmap) const
    {
        if (pixmap.depth() != 1)
            return pixmap.toImage();
        QImage mask = pixmap.toImage().convertToFormat(QImage::Format_Mono);
        mask.setColorCount(2);
        // With a red pen and an opaque white background, set bits come out red and the others
        // white; with a transparent background, the others get alpha 0.
        mask.setColor(0, opaqueBackground ? background.rgba() : qRgba(0, 0, 0, 0));
        mask.setColor(1, pen.color().rgba());
        return mask.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    // Needs begin to have run, since recording is null before it. A step is a std::function, so
    // whatever a closure captures must be copyable.
    void add(Step step) { recording->m_steps.push_back(std::move(step)); }

    PaintRecording *recording = nullptr;
    QPen pen;
    QColor background;
    bool opaqueBackground = false;
};

PaintRecording::PaintRecording(const QSize &size)
    : m_size(size)
    , m_engine(std::make_unique<Engine>())
{
}

// Defined here because the unique_ptr needs the complete Engine to delete it, and the header only
// declares that class.
PaintRecording::~PaintRecording() = default;

QPaintEngine *PaintRecording::paintEngine() const
{
    return m_engine.get();
}

void PaintRecording::replay(QPainter &painter) const
{
    // Saved and restored so that the caller's painter comes back as it was; the steps are only
    // read, so a recording can be replayed again.
    painter.save();
    // Taken before the first step, since steps overwrite the painter's transform.
    const QTransform base = painter.transform();
    for (const Step &step : m_steps)
        step(painter, base);
    painter.restore();
}

int PaintRecording::metric(PaintDeviceMetric metric) const
{
    // A picture's own measures: a one-pixel one gives its resolution.
    static const QImage reference(1, 1, QImage::Format_RGB32);
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        // Pixels over dots per metre, in millimetres: at 3780 dots per metre, 1890 pixels give
        // 500.
        return qRound(m_size.width() * 1000.0 / reference.dotsPerMeterX());
    case PdmHeightMM:
        return qRound(m_size.height() * 1000.0 / reference.dotsPerMeterY());
    case PdmNumColors:
        return 0;
    case PdmDepth:
        return reference.depth();
    case PdmDpiX:
        return reference.logicalDpiX();
    case PdmDpiY:
        return reference.logicalDpiY();
    case PdmPhysicalDpiX:
        return reference.physicalDpiX();
    case PdmPhysicalDpiY:
        return reference.physicalDpiY();
    case PdmDevicePixelRatio:
        return 1;
    // This metric is the ratio times a fixed scale, as an integer, so a ratio of 1 is the scale
    // itself.
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return QPaintDevice::metric(metric);
}
