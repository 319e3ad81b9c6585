#include "library/BrelvantaCopierWorker.h"

#include "library/FileCopier.h"
#include "library/LibraryLog.h"

#include <QDebug>

namespace {
std::function<void()> &chunkHook()
{
    static std::function<void()> hook;
    return hook;
}
} // namespace

void BrelvantaCopierWorker::setChunkHook(std::function<void()> hook)
{
    chunkHook() = std::move(hook);
}

BrelvantaCopierWorker::BrelvantaCopierWorker(const QString &source, const QString &destination, QObject *parent)
    : QThread(parent)
    , m_source(source)
    , m_destination(destination)
    , m_chunkBytes(FileCopier::defaultChunkBytes)
{
}

BrelvantaCopierWorker::BrelvantaCopierWorker(const FilePaste &paste, QObject *parent)
    : QThread(parent)
    , m_paste(paste)
    , m_chunkBytes(FileCopier::defaultChunkBytes)
{
    qRegisterMetaType<FilePaste::Report>();
}

void BrelvantaCopierWorker::runPaste()
{
    qCDebug(lcLibrary) << "BrelvantaCopierWorker::run paste into" << m_paste.folder();
    int lastPercent = -1;
    const std::function<void()> hook = chunkHook();
    const FilePaste::Report report = m_paste.run(m_cancel, [this, &lastPercent, &hook](qint64 written, qint64 total) {
        if (hook)
            hook();
        const int percent = FileCopier::percent(written, total);
        if (percent != lastPercent) {
            lastPercent = percent;
            emit progressed(percent);
            emit newStatus(FileCopier::progressText(written, total));
        }
    });
    emit pasteDone(report);
    emit copyDone(report.failures.isEmpty() && report.gone.isEmpty() && !report.cancelled ? 1u : 0u);
}

void BrelvantaCopierWorker::run()
{
    if (!m_paste.isEmpty()) {
        runPaste();
        return;
    }
    qCDebug(lcLibrary) << "BrelvantaCopierWorker::run" << m_source << m_destination;
    int lastPercent = -1;
    const std::function<void()> hook = chunkHook();
    const FileCopier::Result result = FileCopier::copy(
        m_source, m_destination, m_cancel,
        [this, &lastPercent, &hook](qint64 written, qint64 total) {
            if (hook)
                hook();
            // One status a percent keeps the GUI's queue short on large files.
            const int percent = FileCopier::percent(written, total);
            if (percent != lastPercent) {
                lastPercent = percent;
                emit progressed(percent);
                emit newStatus(FileCopier::progressText(written, total));
            }
        },
        m_chunkBytes);
    if (!result.ok)
        emit newStatus(result.error);
    emit copyDone(result.ok ? 1u : 0u);
}
