#pragma once

#include "library/FilePaste.h"

#include <QString>
#include <QThread>
#include <atomic>
#include <functional>

// The thread that copies one file. It reports through its own signals,
// which reach the GUI thread queued; the cancel flag is the only datum the
// GUI thread touches while it runs.
class BrelvantaCopierWorker : public QThread
{
    Q_OBJECT

public:
    // replace: the user agreed to replace a file at destination; else the
    // name was free when chosen, and a file that appears there meanwhile is kept.
    BrelvantaCopierWorker(const QString &source, const QString &destination, bool replace, QObject *parent = nullptr);
    // A paste of the browser's files instead of one copy.
    explicit BrelvantaCopierWorker(const FilePaste &paste, QObject *parent = nullptr);

    void cancel() { m_cancel.store(true); }
    // Bytes per read and write; tests make copies slow enough to cancel.
    void setChunkBytes(qint64 bytes) { m_chunkBytes = bytes; }
    // Called on the copying thread after every chunk; tests hold a copy
    // half-way through with it. Empty restores nothing-to-do.
    static void setChunkHook(std::function<void()> hook);

signals:
    void newStatus(const QString &text);
    // 1 copied, 0 failed or cancelled.
    void copyDone(unsigned int result);
    // A paste's account, before its copyDone.
    void pasteDone(const FilePaste::Report &report);
    void progressed(int percent);

protected:
    void run() override;

private:
    void progress(qint64 written, qint64 total);

    const QString m_source;
    const QString m_destination;
    const bool m_replace = true;
    const FilePaste m_paste;
    std::atomic<bool> m_cancel{false};
    qint64 m_chunkBytes;
    std::function<void()> m_hook;
    int m_lastPercent = -1;
};
