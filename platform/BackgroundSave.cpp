#include "platform/BackgroundSave.h"

#include "platform/BackgroundJobs.h"
#include "platform/FileErrorText.h"
#include "platform/FileSaver.h"

#include <QFutureWatcher>
#include <QIODevice>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <new>

namespace {

// The writes a worker makes, gathered into larger ones: an encoder writes
// a few kilobytes at a time.
constexpr int gatheredBytes = 1 << 20;

// The temporary file as a device: every write checked, and refused once the save is stopped.
class SaverDevice : public QIODevice
{
public:
    SaverDevice(FileSaver &saver, const std::atomic<bool> &stop)
        : m_saver(saver)
        , m_stop(stop)
    {
        m_gathered.reserve(gatheredBytes);
    }

    const std::atomic<bool> &stop() const { return m_stop; }

    // Written from start to end: a coder that goes back to fill in what it
    // wrote before (a TIFF's offsets) codes into memory first.
    bool isSequential() const override { return true; }

    // Writes what is gathered; false once a write failed or the save was stopped.
    bool flushGathered()
    {
        if (m_failed || m_stop.load())
            return false;
        if (!m_gathered.isEmpty() && !m_saver.write(m_gathered)) {
            m_failed = true;
            return false;
        }
        m_gathered.clear();
        return true;
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *data, qint64 size) override
    {
        if (m_failed || m_stop.load())
            return -1;
        if (m_gathered.size() + size > gatheredBytes) {
            if (!flushGathered())
                return -1;
            if (size > gatheredBytes) {
                if (!m_saver.write(data, size)) {
                    m_failed = true;
                    return -1;
                }
                return size;
            }
        }
        m_gathered.append(data, int(size));
        return size;
    }

private:
    FileSaver &m_saver;
    const std::atomic<bool> &m_stop;
    QByteArray m_gathered;
    bool m_failed = false;
};

struct Outcome
{
    bool saved = false;
    QString reason;
};

} // namespace

struct BackgroundSave::Run
{
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;

    void requestStop()
    {
        std::lock_guard<std::mutex> lock(mutex);
        stop = true;
        changed.notify_all();
    }

    // Until the save is let go or stopped; true when stopped.
    bool waitWhileHeld()
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [this] { return !held || stop.load(); });
        return stop.load();
    }
};

BackgroundSave::BackgroundSave(const QString &path, Writer writer, QObject *parent, Target target)
    : QObject(parent)
    , m_path(path)
    , m_run(std::make_shared<Run>())
{
    auto *watcher = new QFutureWatcher<Outcome>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        const Outcome outcome = watcher->result();
        watcher->deleteLater();
        m_running = false;
        emit finished(outcome.saved, outcome.reason);
    });
    // The worker holds its own share of the stop: it may outlive this object.
    watcher->setFuture(BackgroundJobs::run("file saved", [run = m_run] { run->requestStop(); },
                                           [path, target, writer = std::move(writer), run = m_run]() -> Outcome {
        FileSaver saver(path);
        if (!saver.open())
            return {false, saver.reason()};
        SaverDevice device(saver, run->stop);
        device.open(QIODevice::WriteOnly);
        QString why;
        bool made = false;
        try {
            made = writer(device, &why) && device.flushGathered();
        } catch (const std::bad_alloc &) {
            why = FileErrorText::forErrno(ENOMEM);
        } catch (...) {
            // Told as a file not made whole: passed on, it would be thrown
            // again on the window's thread as the outcome is read.
        }
        if (run->stop.load()) {
            saver.cancel();
            return {};
        }
        // A refused write has its reason already; a writer's own failure is told in its words.
        if (saver.reason().isEmpty() && !made)
            saver.failWith(why.isEmpty() ? FileSaver::shortFileReason(path) : why);
        if (saver.reason().isEmpty() && run->waitWhileHeld()) {
            saver.cancel();
            return {};
        }
        if (!saver.reason().isEmpty() || !(target == Target::NewFile ? saver.commitIfFree() : saver.commit()))
            return {false, saver.reason()};
        return {true, QString()};
    }));
}

const std::atomic<bool> *BackgroundSave::stopOf(const QIODevice &file)
{
    const auto *device = dynamic_cast<const SaverDevice *>(&file);
    return device ? &device->stop() : nullptr;
}

BackgroundSave::~BackgroundSave()
{
    stop();
}

void BackgroundSave::stop()
{
    m_run->requestStop();
}

void BackgroundSave::hold(bool on)
{
    std::lock_guard<std::mutex> lock(m_run->mutex);
    m_run->held = on;
    m_run->changed.notify_all();
}
