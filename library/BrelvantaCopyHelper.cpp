#include "library/BrelvantaCopyHelper.h"

#include "library/BrelvantaCopierWorker.h"
#include "platform/BackgroundJobs.h"

namespace {
// A cancelled copy stops after its current chunk, and gives up a slow
// sync at once; what still runs after this is left to end by itself.
constexpr unsigned long cancelWaitMs = 1500;
}

BrelvantaCopyHelper::BrelvantaCopyHelper(const QString &source, const QString &destination, bool replace,
                                         QObject *parent)
    : QObject(parent)
    , m_worker(new BrelvantaCopierWorker(source, destination, replace))
{
    relay();
}

BrelvantaCopyHelper::BrelvantaCopyHelper(const FilePaste &paste, QObject *parent)
    : QObject(parent)
    , m_worker(new BrelvantaCopierWorker(paste))
{
    relay();
}

void BrelvantaCopyHelper::relay()
{
    connect(m_worker, &BrelvantaCopierWorker::newStatus, this, &BrelvantaCopyHelper::newStatus);
    connect(m_worker, &BrelvantaCopierWorker::progressed, this, &BrelvantaCopyHelper::progressed);
    connect(m_worker, &BrelvantaCopierWorker::pasteDone, this, &BrelvantaCopyHelper::pasteDone);
    connect(m_worker, &BrelvantaCopierWorker::copyDone, this, &BrelvantaCopyHelper::finished);
    connect(m_worker, &QThread::finished, m_worker, &QObject::deleteLater);
}

BrelvantaCopyHelper::~BrelvantaCopyHelper()
{
    if (!m_worker)
        return;
    disconnect(m_worker, nullptr, this, nullptr);
    m_worker->cancel();
    // A thread object must not go while its thread runs; a copy that will
    // not stop in time deletes itself when it ends.
    if (!m_worker->isRunning() || m_worker->wait(cancelWaitMs))
        delete m_worker;
}

void BrelvantaCopyHelper::start()
{
    if (m_worker)
        BackgroundJobs::start("copy", m_worker, [worker = m_worker] {
            if (worker)
                worker->cancel();
        });
}

void BrelvantaCopyHelper::stop()
{
    if (m_worker)
        m_worker->cancel();
}
