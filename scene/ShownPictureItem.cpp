#include "scene/ShownPictureItem.h"

#include "platform/BackgroundJobs.h"
#include "scene/SceneLog.h"

#include <QFuture>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QThreadPool>
#include <QVector>
#include <QWaitCondition>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

namespace {

// Bands of the scaled form made side by side; more threads than this gain
// little against the copy that follows.
constexpr int mostBands = 4;

bool wholePixels(qreal value)
{
    return std::abs(value) < 1e9 && value == std::floor(value);
}

// The hints that change a picture's paint, as QGraphicsPixmapItem sets them
// for this item's mode; those for text and lines do not.
QPainter::RenderHints itemHints(QPainter::RenderHints hints, Qt::TransformationMode mode)
{
    hints &= QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering;
    hints.setFlag(QPainter::SmoothPixmapTransform, mode == Qt::SmoothTransformation);
    return hints;
}

// Rows copied in bands by the calling thread and the workers it wakes, each
// taking the next band left: a band no worker took in time is copied by the
// caller, who never waits for a worker to start, only for bands begun.
void copyRowsInBands(const uchar *from, qsizetype fromStride, uchar *to, qsizetype toStride, qsizetype rowBytes,
                     int rows)
{
    constexpr int bandCount = 16;
    constexpr int helpers = mostBands - 1;
    struct Bands
    {
        std::atomic<int> next{0};
        std::atomic<int> left{bandCount};
        QMutex lock;
        QWaitCondition finished;
    };
    const auto bands = std::make_shared<Bands>();
    const int bandRows = (rows + bandCount - 1) / bandCount;
    // A worker started after the last band was taken touches no pixels.
    const auto copy = [=] {
        for (int band = bands->next++; band < bandCount; band = bands->next++) {
            const int first = band * bandRows;
            const int last = qMin(rows, first + bandRows);
            for (int y = first; y < last; ++y)
                std::memcpy(to + y * toStride, from + y * fromStride, size_t(rowBytes));
            if (--bands->left == 0) {
                QMutexLocker locked(&bands->lock);
                bands->finished.wakeAll();
            }
        }
    };
    const int woken = qBound(0, QThreadPool::globalInstance()->maxThreadCount() - 1, helpers);
    for (int w = 0; w < woken; ++w)
        BackgroundJobs::withoutStop("picture rows copied", copy);
    copy();
    QMutexLocker locked(&bands->lock);
    while (bands->left > 0)
        bands->finished.wait(&bands->lock);
}

} // namespace

struct ShownPictureItem::Prepared
{
    qreal scaleX = 1;
    qreal scaleY = 1;
    QPainter::RenderHints hints;
    qint64 pixmapKey = 0;
    // A picture the viewport cuts is sampled from the part left: its form is
    // then the viewport's, painted as the view paints it, at this place.
    bool cut = false;
    QPoint at;
    QRect viewport;
    QRect covered;
    QImage scaled;
    // The first band, which starts the others and waits for them.
    QFuture<void> bands;
    bool done = false;

    void wait()
    {
        // A band no worker has taken yet is made here.
        bands.waitForFinished();
        bands = QFuture<void>();
        done = true;
    }
};

ShownPictureItem::ShownPictureItem(const QPixmap &pixmap, QGraphicsItem *parent)
    : QGraphicsPixmapItem(pixmap, parent)
{
}

// The bands hold what they draw from and into: none is waited for here.
ShownPictureItem::~ShownPictureItem() = default;

void ShownPictureItem::prepareFor(const QTransform &view, QPainter::RenderHints hints, const QRect &viewport)
{
    m_prepared.reset();
    const QPixmap shown = pixmap();
    if (shown.isNull() || shown.hasAlphaChannel() || !offset().isNull() || !transform().isIdentity() || parentItem())
        return;
    if (view.type() > QTransform::TxScale || view.m11() <= 0 || view.m22() <= 0 || !wholePixels(view.dx())
        || !wholePixels(view.dy()) || viewport.isEmpty())
        return;
    // The pixels the screen takes as they are, shared and not copied.
    const QImage source = shown.toImage();
    if (source.format() != QImage::Format_RGB32)
        return;
    auto prepared = std::make_shared<Prepared>();
    prepared->scaleX = view.m11();
    prepared->scaleY = view.m22();
    prepared->hints = itemHints(hints, transformationMode());
    prepared->pixmapKey = shown.cacheKey();

    // The pixels a scaled paint covers, to the nearest whole one.
    const QSize size(qRound(source.width() * prepared->scaleX), qRound(source.height() * prepared->scaleY));
    if (size.isEmpty())
        return;
    prepared->at = QPoint(int(view.dx()), int(view.dy()));
    prepared->viewport = viewport;
    prepared->covered = QRect(prepared->at, size) & viewport;
    prepared->cut = prepared->covered != QRect(prepared->at, size);
    if (prepared->covered.isEmpty())
        return;
    // Cut, the form is the viewport's and each band is a part of it painted
    // alone; whole, the picture's and each band is moved up by its top. The
    // painter steps through the picture as the view's paint does either way.
    const QSize formSize = prepared->cut ? viewport.size() : size;
    prepared->scaled = QImage(formSize, QImage::Format_RGB32);
    if (prepared->scaled.isNull())
        return;
    uchar *const bits = prepared->scaled.bits();
    const int bytesPerLine = prepared->scaled.bytesPerLine();
    // The pool's count was taken once; asking the system again reads a
    // file on every open.
    const int bandCount = qBound(1, QThreadPool::globalInstance()->maxThreadCount(), mostBands);
    const int bandRows = (formSize.height() + bandCount - 1) / bandCount;
    const bool cut = prepared->cut;
    const QPoint origin = prepared->at - viewport.topLeft();
    QVector<std::function<void()>> parts;
    for (int top = 0; top < formSize.height(); top += bandRows) {
        const int rows = qMin(bandRows, formSize.height() - top);
        const QTransform scale = cut ? QTransform(prepared->scaleX, 0, 0, prepared->scaleY, origin.x(), origin.y())
                                     : QTransform(prepared->scaleX, 0, 0, prepared->scaleY, 0, -top);
        const QPainter::RenderHints bandHints = prepared->hints;
        uchar *const first = cut ? bits : bits + qsizetype(top) * bytesPerLine;
        const int height = cut ? formSize.height() : rows;
        const QRect part(0, top, formSize.width(), rows);
        parts << [prepared, source, first, formSize, height, bytesPerLine, scale, bandHints, cut, part] {
            QImage band(first, formSize.width(), height, bytesPerLine, QImage::Format_RGB32);
            QPainter painter(&band);
            painter.setRenderHints(painter.renderHints(), false);
            painter.setRenderHints(bandHints, true);
            if (cut)
                painter.setClipRect(part);
            painter.setWorldTransform(scale);
            painter.drawImage(QPointF(0, 0), source);
        };
    }
    // Each worker woken costs the window's thread a call into the system, and
    // often its processor to the worker: it wakes one, which starts the rest.
    prepared->bands = BackgroundJobs::withoutStop("picture scaled for the screen", [parts] {
        QVector<QFuture<void>> others;
        for (int b = 1; b < parts.size(); ++b)
            others << BackgroundJobs::withoutStop("picture scaled for the screen", parts.at(b));
        parts.first()();
        // A band no worker has taken yet is made here.
        for (QFuture<void> &other : others)
            other.waitForFinished();
    });
    m_prepared = std::move(prepared);
}

bool ShownPictureItem::paintsPrepared(const QPainter *painter) const
{
    if (!m_prepared || !painter || painter->paintEngine() == nullptr
        || painter->paintEngine()->type() != QPaintEngine::Raster)
        return false;
    if (pixmap().cacheKey() != m_prepared->pixmapKey || !offset().isNull())
        return false;
    if (painter->opacity() != 1.0 || painter->compositionMode() != QPainter::CompositionMode_SourceOver
        || itemHints(painter->renderHints(), transformationMode()) != m_prepared->hints)
        return false;
    const QTransform &world = painter->worldTransform();
    if (world.type() > QTransform::TxScale || world.m11() != m_prepared->scaleX || world.m22() != m_prepared->scaleY
        || !wholePixels(world.dx()) || !wholePixels(world.dy()))
        return false;
    // What is painted on, past any widget the painter is redirected from: a
    // screen's picture in one of the formats a window's is (into another the
    // painter may scale by another route).
    const QPaintDevice *target = painter->paintEngine()->paintDevice();
    const QImage::Format format =
        target && target->devType() == QInternal::Image ? static_cast<const QImage *>(target)->format()
                                                         : QImage::Format_Invalid;
    if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        || painter->device()->devicePixelRatioF() != 1.0)
        return false;
    // Painted within one rectangle: holding the whole picture, or, cut, the
    // viewport prepared for at the same place.
    const QTransform device = painter->deviceTransform();
    QRegion clip = painter->paintEngine()->systemClip();
    if (clip.isEmpty())
        clip = QRect(0, 0, target->width(), target->height());
    else
        clip &= QRect(0, 0, target->width(), target->height());
    if (painter->hasClipping())
        clip &= device.map(painter->clipRegion());
    if (clip.rectCount() != 1)
        return false;
    const QPoint onDevice(int(device.dx()), int(device.dy()));
    if (!m_prepared->cut)
        return clip.boundingRect().contains(QRect(onDevice, m_prepared->scaled.size()));
    // Cut by a widget's own clip, as the bands are by theirs: cut by the
    // edge of what is painted on or by a clip of the painter's own, the
    // painter samples the last rows otherwise.
    const QPoint offset = onDevice - QPoint(int(world.dx()), int(world.dy()));
    return !painter->paintEngine()->systemClip().isEmpty() && !painter->hasClipping()
           && QPoint(int(world.dx()), int(world.dy())) == m_prepared->at
           && clip.boundingRect() == m_prepared->viewport.translated(offset)
           && QRect(0, 0, target->width(), target->height()).contains(clip.boundingRect());
}

void ShownPictureItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    if (!paintsPrepared(painter)) {
        // Another zoom of the view: the prepared form is of no more use. A
        // paint through another engine (a save's recording, a printer) keeps
        // it for the view, which would otherwise scale the whole picture again.
        const bool raster = painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster;
        if (m_prepared && raster
            && (painter->worldTransform().m11() != m_prepared->scaleX
                || painter->worldTransform().m22() != m_prepared->scaleY))
            m_prepared.reset();
        QGraphicsPixmapItem::paint(painter, option, widget);
        qCDebug(lcScene) << "picture painted, scaled";
        return;
    }
    if (!m_prepared->done)
        m_prepared->wait();
    if (copyPrepared(painter)) {
        qCDebug(lcScene) << "picture painted, prepared";
        return;
    }
    const QTransform world = painter->worldTransform();
    painter->save();
    if (m_prepared->cut) {
        // In the viewport's own coordinates.
        painter->setWorldTransform(QTransform());
        painter->drawImage(m_prepared->covered.topLeft(), m_prepared->scaled,
                           m_prepared->covered.translated(-m_prepared->viewport.topLeft()));
    } else {
        painter->setWorldTransform(QTransform::fromTranslate(world.dx(), world.dy()));
        painter->drawImage(QPointF(0, 0), m_prepared->scaled);
    }
    painter->restore();
    qCDebug(lcScene) << "picture painted, prepared";
}

bool ShownPictureItem::copyPrepared(QPainter *painter) const
{
    // paintsPrepared found an image of one of the window's formats, which
    // the painter fills from an opaque picture at full opacity with the
    // picture's bytes as they are, row by row: the same bytes copied here,
    // a screenful, side by side. Its memory shared, the painter's own copy
    // detaches it first.
    auto *target = static_cast<QImage *>(painter->paintEngine()->paintDevice());
    if (!target->isDetached() || m_prepared->scaled.format() != QImage::Format_RGB32)
        return false;
    const QTransform world = painter->worldTransform();
    const QTransform device = painter->deviceTransform();
    QRect from;
    QPoint to;
    if (m_prepared->cut) {
        from = m_prepared->covered.translated(-m_prepared->viewport.topLeft());
        to = m_prepared->covered.topLeft() + QPoint(qRound(device.dx() - world.dx()), qRound(device.dy() - world.dy()));
    } else {
        from = m_prepared->scaled.rect();
        to = QPoint(qRound(device.dx()), qRound(device.dy()));
    }
    if (from.isEmpty() || !target->rect().contains(QRect(to, from.size())))
        return false;
    const QImage &scaled = m_prepared->scaled;
    const qsizetype pixelBytes = 4;
    copyRowsInBands(scaled.constBits() + from.y() * scaled.bytesPerLine() + from.x() * pixelBytes,
                    scaled.bytesPerLine(), target->bits() + to.y() * target->bytesPerLine() + to.x() * pixelBytes,
                    target->bytesPerLine(), from.width() * pixelBytes, from.height());
    return true;
}
