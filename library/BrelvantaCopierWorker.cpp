/*
 * Runs one file copy or one paste on a thread of its own and reports through signals. The
 * constructor used decides which: run() takes the paste when m_paste is not empty, else it copies
 * m_source to m_destination. Both branches pass on the cancel flag and a relay to progress(), and
 * both end with copyDone.
 */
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

BrelvantaCopierWorker::BrelvantaCopierWorker(const QString &source, const QString &destination, bool replace,
                                             QObject *parent)
    : QThread(parent)
    , m_source(source)
    , m_destination(destination)
    , m_replace(replace)
    , m_chunkBytes(FileCopier::defaultChunkBytes)
{
}

BrelvantaCopierWorker::BrelvantaCopierWorker(const FilePaste &paste, QObject *parent)
    : QThread(parent)
    , m_paste(paste)
    , m_chunkBytes(FileCopier::defaultChunkBytes)
{
    // The report crosses to the GUI thread in a queued signal, which Qt can deliver only for a
    // registered type.
    qRegisterMetaType<FilePaste::Report>();
}

void BrelvantaCopierWorker::progress(qint64 written, qint64 total)
{
    if (m_hook)
        m_hook();
    // One status a percent keeps the GUI's queue short on large files.
    const int percent = FileCopier::percent(written, total);
    // m_lastPercent starts at -1, so a first 0 is reported too.
    if (percent != m_lastPercent) {
        m_lastPercent = percent;
        emit progressed(percent);
        emit newStatus(FileCopier::progressText(written, total));
    }
}

void BrelvantaCopierWorker::run()
{
    // Copied once, so a hook set later does not reach this run.
    m_hook = chunkHook();
    const auto relay = [this](qint64 written, qint64 total) { progress(written, total); };
    if (!m_paste.isEmpty()) {
        qCDebug(lcLibrary) << "BrelvantaCopierWorker::run paste into" << m_paste.folder();
        const FilePaste::Report report = m_paste.run(m_cancel, relay);
        emit pasteDone(report);
        // One failure among ten files already makes the result 0.
        emit copyDone(report.failures.isEmpty() && report.gone.isEmpty() && !report.cancelled ? 1u : 0u);
        return;
    }
    qCDebug(lcLibrary) << "BrelvantaCopierWorker::run" << m_source << m_destination;
    const FileCopier::Result result =
        m_replace ? FileCopier::copy(m_source, m_destination, m_cancel, relay, m_chunkBytes)
                  : FileCopier::copyNew(m_source, m_destination, m_cancel, relay, m_chunkBytes);
    if (!result.ok)
        emit newStatus(result.error);
    emit copyDone(result.ok ? 1u : 0u);
}
