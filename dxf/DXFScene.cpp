#include "dxf/DXFScene.h"


#include "dxf/DXFGraphicsView.h"
#include "dxf/DxfDisposal.h"
#include "dxf/DxfOverlayProxy.h"
#include "dxf/QDXFCalibratedPolygon.h"
#include "dxf/QDXFCircleItem.h"
#include "dxf/QDXFGraphicsEllipseItem.h"
#include "dxf/QDXFGraphicsLineItem.h"
#include "dxf/QDXFGraphicsRectItem.h"
#include "dxf/QDXFGraphicsTextItem.h"
#include "items/BrelvantaItemsGroup.h"
#include "platform/BackgroundJobs.h"
#include "platform/SettingsFile.h"
#include "widgets/Prompt.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QGraphicsItemGroup>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QScrollBar>
#include <QThread>
#include <QtMath>

#include <algorithm>

double DXFScene::lineScaling = 1.0;
double DXFScene::calibrationValue = 1.0;
QString DXFScene::calibrationUnit = QStringLiteral("pixels");

QString DXFScene::labelText(double value)
{
    return QString::number(value, 'f', 2) + BrelvantaItemsGroup::displayUnit(calibrationUnit);
}

DXFScene::DXFScene(QGraphicsScene *imageScene, DxfWindow *window) : m_imageScene(imageScene), m_window(window)
{
    {
        SettingsFile settings;
        const QColor overlay = settings.value(QStringLiteral("Font&Color/Color of Overlay Patterns"), QColor(Qt::red))
                                   .value<QColor>();
        m_drawingPen = QPen(QBrush(overlay, Qt::SolidPattern), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        m_drawingPen.setCosmetic(true);
        m_textPen = m_drawingPen;
        m_measurementText = settings.value(QStringLiteral("DXF/enablemeasurementtext"), false).toBool();
        m_labelBackground = settings.value(QStringLiteral("Font&Color/Background Visibility"), true).toBool();
        m_labelPen = QPen(settings.value(QStringLiteral("Font&Color/Font Color"), QColor(Qt::black)).value<QColor>());
        const QVariant font = settings.value(QStringLiteral("Font&Color/Font Type"));
        m_labelFont = font.isValid() ? font.value<QFont>() : QFont(QStringLiteral("Arial"), 14);
        m_textFont = m_labelFont;
    }

    m_view = new DXFGraphicsView;
    m_view->setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,0)"));
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setBackgroundBrush(Qt::NoBrush);
    const QRectF imageRect = imageScene->sceneRect();
    m_innerScene = new DxfOverlayScene(imageRect);
    // A drawing of many entities is added at once and drawn whole: an index
    // would cost more to build than it saves.
    m_innerScene->setItemIndexMethod(QGraphicsScene::NoIndex);
    m_view->setScene(m_innerScene);
    m_view->setRenderHint(QPainter::Antialiasing);
    // Every item sets its own pen and brush: no painter state to save between them.
    m_view->setOptimizationFlag(QGraphicsView::DontSavePainterState);
    // The overlay is painted again with every frame of the picture below it.
    m_view->setDrawingCache(true);
    m_group = m_innerScene->drawingGroup();

    m_carrier = new QGraphicsRectItem(imageRect);
    m_carrier->setPen(QPen(QColor(0, 0, 0, 0)));
    m_carrier->setBrush(Qt::NoBrush);
    m_carrier->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    imageScene->addItem(m_carrier);
    m_proxy = new DxfOverlayProxy;
    m_proxy->setWidget(m_view);
    imageScene->addItem(m_proxy);
    m_proxy->setParentItem(m_carrier);
    m_proxy->setZValue(1000);
    m_proxy->setGeometry(imageRect);
    setScale(1.0);
}

struct DXFScene::Aside
{
    QMutex mutex;
    DxfOverlayScene *scene = nullptr;
    QGraphicsItemGroup *group = nullptr;
    QThread *home = nullptr;
    // The overlay is gone: the job deletes the scene where it is.
    bool abandoned = false;
    // The program is ending: what the job holds goes with the process.
    bool ending = false;
    // The scene is on the overlay's thread again.
    bool back = false;
};

DXFScene::~DXFScene()
{
    if (m_aside) {
        QMutexLocker lock(&m_aside->mutex);
        if (!m_aside->back) {
            m_aside->abandoned = true;
            m_innerScene = nullptr;
            m_group = nullptr;
        }
    }
    // The scene empties its index before it deletes the group with the
    // drawing; deleting the group first costs a search per item.
    m_items.clear();
    m_view->setScene(nullptr);
    // Items still waiting for their polish are searched for one by one when
    // they leave the scene: polish them first.
    if (m_innerScene)
        QCoreApplication::sendPostedEvents(m_innerScene, QEvent::MetaCall);
    // A drawing given up while it was taken in is out of its scene, which
    // would not take it along: freed beside the window once the scene,
    // which names its strokes, is gone.
    QGraphicsItem *givenUp = m_innerScene && m_group && !m_group->scene() ? m_group : nullptr;
    delete m_innerScene;
    DxfDisposal::free({givenUp});
    m_group = nullptr;
    // The view is a window of its own to the application (a proxy takes
    // only those): deleted here, it would vanish under whoever goes
    // through the windows and closed the one that deletes this overlay.
    // It leaves the proxy and goes once the caller's work is done.
    m_view->hide();
    m_proxy->setWidget(nullptr);
    m_view->deleteLater();
    m_view = nullptr;
    if (m_imageScene)
        m_imageScene->removeItem(m_carrier);
    delete m_carrier;
    m_window = nullptr;
}

void DXFScene::beginBulkAdd()
{
    if (m_group->scene())
        m_innerScene->removeItem(m_group);
}

void DXFScene::endBulkAdd()
{
    if (m_group->scene())
        return;
    m_innerScene->addItem(m_group);
    m_innerScene->polishAddedItems();
}

void DXFScene::endBulkAddAside(std::function<void()> done)
{
    if (m_group->scene() || m_aside) {
        endBulkAdd();
        done();
        return;
    }
    // Away from the view, which must not look at the scene on the way.
    m_view->setScene(nullptr);
    disconnect(m_innerScene, nullptr, m_view, nullptr);
    auto aside = std::make_shared<Aside>();
    aside->scene = m_innerScene;
    aside->group = m_group;
    aside->home = thread();
    m_aside = aside;
    // Taken up by the pool's thread, which alone may pull it.
    m_innerScene->moveToThread(nullptr);
    auto *watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, watcher, done = std::move(done)] {
        watcher->deleteLater();
        const bool back = m_aside->back;
        m_aside.reset();
        if (!back) {
            // Stopped as the program ends: the scene is gone with the drawing.
            m_innerScene = nullptr;
            m_group = nullptr;
            return;
        }
        m_view->setScene(m_innerScene);
        // Its kept picture follows the scene's changes again.
        const bool cached = m_view->drawingCache();
        m_view->setDrawingCache(false);
        m_view->setDrawingCache(cached);
        done();
    });
    const auto stop = [aside] {
        // Only the program's end stops the job; the overlay's own end marks it abandoned.
        QMutexLocker lock(&aside->mutex);
        aside->abandoned = true;
        aside->ending = true;
    };
    watcher->setFuture(BackgroundJobs::run("DXF drawing into its scene", stop, [aside] {
        DxfOverlayScene *scene = aside->scene;
        scene->moveToThread(QThread::currentThread());
        const auto abandoned = [&aside] {
            QMutexLocker lock(&aside->mutex);
            return aside->abandoned;
        };
        // In their order, once: the joining takes them so too.
        const QList<QGraphicsItem *> children = aside->group->childItems();
        std::vector<QGraphicsItem *> left;
        // About 15 ms of joining a slice.
        const bool joined = !abandoned() && joinInSlices(scene, aside->group, 8192, [&] {
            // What the slice asked of the scene (its polish) is done as it goes.
            scene->polishWaitingItems();
            return abandoned();
        }, left);
        if (joined) {
            // What the scene posted itself for its items (their places to
            // paint, its index) is done here too, and the strokes read.
            // Each of those posts the next (the changes found, then their
            // telling): a few rounds leave none to be done on the window's thread.
            // Each is a pass over every item: a stop is looked at between them.
            for (int round = 0; round < 4 && !abandoned(); ++round)
                QCoreApplication::sendPostedEvents(scene, 0);
            if (!abandoned())
                scene->strokes().refresh();
            // The first paint walks the items in their order: sorted here.
            if (!abandoned())
                aside->group->childItems();
            // A click asks every item for its box (a search without index),
            // and Qt strokes an item's whole outline to find it: each item
            // keeps its box once asked (StrokeLineItem, Qt's own shapes), so
            // it is asked here.
            for (int i = 0; i < children.size() && !(i % 8192 == 0 && abandoned()); ++i)
                children.at(i)->boundingRect();
        }
        // The program's end: what the job holds goes with the process.
        // A signal's end closes the windows first, which abandons the job without its stop.
        const auto ending = [&aside] {
            QMutexLocker lock(&aside->mutex);
            return aside->ending || Prompt::isEnding() || QCoreApplication::closingDown() ||
                   !QCoreApplication::instance();
        };
        {
            QMutexLocker lock(&aside->mutex);
            if (!aside->abandoned) {
                scene->moveToThread(aside->home);
                aside->back = true;
                return;
            }
        }
        if (ending())
            return;
        // A stroke that leaves the scene is searched for among those waiting for their polish.
        scene->polishAddedItems();
        // Deleted here, with no lock held and a slice at a time: neither the
        // overlay's end nor the program's (which stops this) waits for it.
        freeInSlices(scene, aside->group, children, std::move(left), 8192, ending);
    }));
}

bool DXFScene::freeInSlices(QGraphicsScene *scene, QGraphicsItemGroup *group, const QList<QGraphicsItem *> &children,
                            std::vector<QGraphicsItem *> left, int slice, const std::function<bool()> &stopped)
{
    // Those that left the group first. Then the group's own: in the scene,
    // the first first, as each then leaves the front of the group's list
    // and of the scene's index (sorted by address, which follows the order
    // the items were made in); out of it, the last first, each leaving the
    // end of the group's list. Deleting the scene instead would take them
    // all in one call.
    const bool inScene = group->scene() == scene;
    const int own = children.size() - int(left.size());
    std::vector<QGraphicsItem *> order = std::move(left);
    order.reserve(size_t(children.size()) + 1);
    for (int k = 0; k < own; ++k)
        order.push_back(children.at(inScene ? k : own - 1 - k));
    if (!inScene)
        order.push_back(group);
    if (!DxfDisposal::deleteInSlices(order, stopped, slice))
        return false;
    // Empty now, or holding the empty group: gone at once.
    delete scene;
    return true;
}

bool DXFScene::joinInSlices(QGraphicsScene *scene, QGraphicsItemGroup *group, int slice,
                            const std::function<bool()> &sliceDone, std::vector<QGraphicsItem *> &left)
{
    left.clear();
    // Joining the scene with its group, the children would all join in one call.
    const QList<QGraphicsItem *> children = group->childItems();
    const int count = children.size();
    const int step = qMax(1, slice);
    left.reserve(size_t(count));
    // The last first: each then leaves the end of the group's list, without moving the others.
    for (int i = count - 1; i >= 0; --i) {
        children.at(i)->setParentItem(nullptr);
        left.push_back(children.at(i));
        if ((count - i) % step == 0 && i > 0 && sliceDone())
            return false;
    }
    std::reverse(left.begin(), left.end());
    scene->addItem(group);
    for (int from = 0; from < count; from += step) {
        const int to = qMin(count, from + step);
        for (int i = from; i < to; ++i)
            children.at(i)->setParentItem(group);
        if (sliceDone() && to < count) {
            left.erase(left.begin(), left.begin() + to);
            return false;
        }
    }
    left.clear();
    return true;
}

void DXFScene::addToDrawing(QGraphicsItem *item)
{
    item->setParentItem(m_group);
    m_items.append(item);
}

void DXFScene::addStroke(QGraphicsItem *item)
{
    addToDrawing(item);
    batchStroke(item);
}

void DXFScene::batchStroke(QGraphicsItem *item)
{
    m_innerScene->strokes().adopt(item);
}

void DXFScene::doneEditing(const QRectF &drawingRect)
{
    m_view->scale(1, -1);
    // The drawing sits where the group places it.
    m_view->fitInView(drawingRect.translated(m_group->pos()), Qt::KeepAspectRatio);
}

void DXFScene::setScale(double s)
{
    m_scale = s;
    lineScaling = s;
}

void DXFScene::updateSceneScaling(double s)
{
    m_view->setTransform(QTransform(s, 0, 0, -s, 0, 0));
    setScale(s);
    refreshLabels();
}

void DXFScene::setCalibration(const QString &unit, double pixelSize)
{
    calibrationValue = pixelSize;
    calibrationUnit = unit;
}

void DXFScene::refreshLabels()
{
    for (QGraphicsItem *item : qAsConst(m_items)) {
        // A stroke the batch paints is a plain line, circle, arc or polyline
        // read from a file, with no label: a drawing holds hundreds of
        // thousands, and each would be asked its kind five times.
        if (item->flags() & QGraphicsItem::ItemHasNoContents)
            continue;
        updateItemLabel(item);
    }
}

void DXFScene::updateItemLabel(QGraphicsItem *item)
{
    const double s = lineScaling;
    const double c = calibrationValue;
    if (auto *polygon = dynamic_cast<QDXFCalibratedPolygon *>(item)) {
        polygon->finishPath();
    } else if (auto *line = dynamic_cast<QDXFGraphicsLineItem *>(item)) {
        if (line->label) {
            line->label->setText(labelText(line->line().length() * s * line->scale() * c));
            line->label->setScale(1);
        }
    } else if (auto *circle = dynamic_cast<QDXFCircleItem *>(item)) {
        if (circle->label) {
            // One unit of the bounding width is the cosmetic pen's margin.
            circle->label->setText(labelText((circle->sceneBoundingRect().width() / 2 - 1) * s * c * 2));
            circle->label->setScale(1);
        }
        if (circle->radiusLine) {
            const QPointF centre = circle->rect().center();
            circle->radiusLine->setLine(QLineF(centre, centre));
        }
    } else if (auto *rect = dynamic_cast<QDXFGraphicsRectItem *>(item)) {
        if (rect->label) {
            const double k = rect->scale();
            rect->label->setText(labelText(qAbs(rect->drawnRect.width()) * s * k * c) + QStringLiteral(" x ") +
                                 labelText(qAbs(rect->drawnRect.height()) * s * k * c));
            rect->label->setScale(1);
        }
    } else if (auto *ellipse = dynamic_cast<QDXFGraphicsEllipseItem *>(item)) {
        if (ellipse->label) {
            const double k = ellipse->scale();
            ellipse->label->setText(labelText(qAbs(ellipse->drawnRect.width()) * s * k * c) + QStringLiteral(" x ") +
                                    labelText(qAbs(ellipse->drawnRect.height()) * s * k * c));
            ellipse->label->setScale(1);
        }
    }
}

QImage DXFScene::renderToImage(const QSize &size) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    m_view->render(&painter, QRectF(image.rect()), m_view->viewport()->rect(), Qt::KeepAspectRatio);
    painter.end();
    return image;
}

QRectF DXFScene::visibleSceneRect() const
{
    return m_view->mapToScene(m_view->viewport()->geometry()).boundingRect();
}

QPointF DXFScene::mapFromImageScene(const QPointF &point) const
{
    const QRectF v = visibleSceneRect();
    const QRectF i = m_imageScene->sceneRect();
    if (i.width() <= 0 || i.height() <= 0)
        return v.topLeft();
    return QPointF(v.x() + point.x() * v.width() / i.width(), v.y() + v.height() - point.y() * v.height() / i.height());
}

void DXFScene::resetItemPositions()
{
    // Nothing moved (a drawing just opened): no step to undo, and no pass
    // that tells the scene of every item.
    const bool moved = m_group->pos() != m_placement ||
                       std::any_of(m_items.cbegin(), m_items.cend(),
                                   [](const QGraphicsItem *item) { return !item->pos().isNull(); });
    if (!moved)
        return;
    if (!m_items.isEmpty()) {
        QHash<QGraphicsItem *, QPen> pens;
        for (QGraphicsItem *item : qAsConst(m_items))
            pens[item] = UndoFramework::currentPen(item);
        recordEdit({m_items, pens, Snapshot});
    }
    m_group->setPos(m_placement);
    for (QGraphicsItem *item : qAsConst(m_items))
        item->setPos(0, 0);
}

void DXFScene::addDrawnItem(QGraphicsItem *item)
{
    addToDrawing(item);
}

void DXFScene::recordEdit(const DXFEditAction &action)
{
    beforeEdit(action);
    m_undo.record(action);
}

void DXFScene::beforeEdit(const DXFEditAction &) {}

void DXFScene::undo()
{
    m_undo.undo();
    refreshLabels();
}

void DXFScene::redo()
{
    m_undo.redo();
    refreshLabels();
}
