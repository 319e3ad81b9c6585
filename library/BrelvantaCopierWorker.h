#pragma once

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
    BrelvantaCopierWorker(const QString &source, const QString &destination, QObject *parent = nullptr);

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

protected:
    void run() override;

private:
    const QString m_source;
    const QString m_destination;
    std::atomic<bool> m_cancel{false};
    qint64 m_chunkBytes;
};
