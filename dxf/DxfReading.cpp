#include "dxf/DxfReading.h"

#include "dxf/DXFSceneHandler.h"
#include "dxf/DxfDisposal.h"
#include "platform/BackgroundJobs.h"

#include <atomic>
#include <utility>

struct DxfReading::Shared
{
    explicit Shared(const DXFSceneHandler &handler) : maker(handler) {}

    std::atomic<bool> stop{false};
    std::atomic<int> percent{0};
    DxfItemMaker maker;
    DxfImport::Prepared result;
};

DxfReading::DxfReading(const DXFSceneHandler &handler, const QString &path, const QRectF &sceneRect, double margin,
                       QObject *parent)
    : QObject(parent), m_path(path), m_shared(std::make_shared<Shared>(handler))
{
    // The pool's thread only sets a number: the window reads it when it paints anyway.
    m_ticker.setInterval(100);
    connect(&m_ticker, &QTimer::timeout, this, [this] {
        const int percent = m_shared->percent.load();
        if (percent != m_told) {
            m_told = percent;
            emit progress(percent);
        }
    });
    m_ticker.start();
    connect(&m_watcher, &QFutureWatcher<void>::finished, this, [this] {
        m_ticker.stop();
        m_finished = true;
        emit finished();
    });
    // The worker holds the shared part: it outlives this object when the reading is dropped.
    const std::shared_ptr<Shared> shared = m_shared;
    m_watcher.setFuture(BackgroundJobs::run("DXF read", [shared] { shared->stop.store(true); },
                                            [shared, path, sceneRect, margin] {
        shared->result = DxfImport::prepare(shared->maker, path, sceneRect, margin, &shared->stop, [&](int percent) {
            shared->percent.store(percent);
            return !shared->stop.load();
        });
        if (shared->stop.load()) {
            // Nothing made is kept for no one.
            shared->result = DxfImport::Prepared();
            shared->result.cancelled = true;
        }
    }));
}

DxfReading::~DxfReading()
{
    cancel();
    // Made and never taken in (a Cancel while the drawing was): a drawing's
    // worth of items, freed beside the window. A reading still running frees
    // what it made where it ends.
    if (!m_finished && !m_watcher.isFinished())
        return;
    std::vector<QGraphicsItem *> made;
    for (DxfItemMaker::Made &one : m_shared->result.items.list) {
        if (one.item)
            made.push_back(std::exchange(one.item, nullptr));
    }
    DxfDisposal::free(std::move(made), std::move(m_shared));
}

void DxfReading::cancel()
{
    m_shared->stop.store(true);
}

bool DxfReading::isCancelled() const
{
    return m_shared->stop.load();
}

DxfImport::Prepared &DxfReading::result()
{
    return m_shared->result;
}
