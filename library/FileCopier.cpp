#include "library/FileCopier.h"

#include "platform/BackgroundJobs.h"
#include "platform/DiskWaiter.h"
#include "platform/FileErrorText.h"
#include "platform/FileSaver.h"
#include "platform/KernelFileCopy.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

int FileCopier::percent(qint64 written, qint64 total)
{
    if (total <= 0)
        return 100;
    return static_cast<int>(written * 100 / total);
}

QString FileCopier::progressText(qint64 written, qint64 total)
{
    return QStringLiteral("Transferred %1 %, total %2 bytes").arg(percent(written, total)).arg(total);
}

bool FileCopier::sameFile(const QString &a, const QString &b)
{
    const QFileInfo first(a), second(b);
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return QFileInfo(first.absoluteFilePath()).absoluteFilePath() == second.absoluteFilePath();
}

namespace {

FileCopier::Result cancelled()
{
    FileCopier::Result result;
    result.error = FileCopier::tr("The copy was cancelled.");
    return result;
}

enum class Synced { Done, Failed, Cancelled };

// The threads the syncs run on, kept for the next file (a folder's copy
// syncs each of its files). Never waited for: the program ends while a
// sync it gave up goes on.
QThreadPool *syncThreads()
{
    static QThreadPool *const pool = [] {
        auto *threads = new QThreadPool;
        threads->setMaxThreadCount(4);
        return threads;
    }();
    return pool;
}

// Syncs the file open as fd on a thread beside the caller, who waits for it
// only while no cancel comes: a disk that takes long to sync never holds a
// cancel, nor the program's end. The sync goes on by itself on its own
// descriptor until the disk is done.
Synced syncBeside(int fd, const std::atomic<bool> &cancel, int *error)
{
    // In a process of its own where it can: a thread blocked in the sync
    // would hold the program's end until the disk is done.
    if (DiskWaiter::serves(FileSaver::disk())) {
        switch (DiskWaiter::sync(fd, cancel, error)) {
        case DiskWaiter::Outcome::Done:
            return Synced::Done;
        case DiskWaiter::Outcome::Failed:
            return Synced::Failed;
        case DiskWaiter::Outcome::Stopped:
            return Synced::Cancelled;
        case DiskWaiter::Outcome::Unavailable:
            break;
        }
    }
    struct State
    {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        bool ok = false;
        int error = 0;
    };
    const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own < 0) {
        *error = errno;
        return Synced::Failed;
    }
    auto state = std::make_shared<State>();
    FileSaver::Disk *disk = FileSaver::disk();
    // Its stop is the caller's: it stops waiting. The sync itself cannot be stopped.
    BackgroundJobs::run("copy sync", std::function<void()>([] {}), [state, own, disk] {
        const bool ok = disk->sync(own);
        const int why = errno;
        ::close(own);
        const std::lock_guard<std::mutex> lock(state->mutex);
        state->finished = true;
        state->ok = ok;
        state->error = why;
        state->done.notify_all();
    }, syncThreads());
    std::unique_lock<std::mutex> lock(state->mutex);
    while (!state->finished) {
        if (cancel.load())
            return Synced::Cancelled;
        state->done.wait_for(lock, std::chrono::milliseconds(20));
    }
    *error = state->error;
    return state->ok ? Synced::Done : Synced::Failed;
}

// The waits for the bytes on their way, where a stop is seen at once.
FileSaver::Wait waitBeside(const std::atomic<bool> &cancel)
{
    return [&cancel](int fd, qint64 offset, qint64 length) {
        int error = 0;
        switch (DiskWaiter::waitRange(fd, offset, length, cancel, &error)) {
        case DiskWaiter::Outcome::Done:
            return true;
        case DiskWaiter::Outcome::Stopped:
            errno = ECANCELED;
            return false;
        case DiskWaiter::Outcome::Failed:
            errno = error;
            return false;
        case DiskWaiter::Outcome::Unavailable:
            break;
        }
        return FileSaver::disk()->syncRange(fd, offset, length,
                                            SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE
                                                | SYNC_FILE_RANGE_WAIT_AFTER);
    };
}

// Gives the copy up: its name goes at once; its last close, which waits for
// the bytes still on their way, is the helper's when the waits are.
void giveUp(FileSaver &out, bool beside)
{
    if (beside && out.handle() >= 0)
        DiskWaiter::release(out.handle());
    out.cancel();
}

} // namespace

FileCopier::Result FileCopier::copy(const QString &source, const QString &destination,
                                    const std::atomic<bool> &cancel, const Progress &progress, qint64 chunkBytes,
                                    bool kernelCopy)
{
    return copyPath(source, destination, cancel, progress, chunkBytes, kernelCopy, true, {});
}

FileCopier::Result FileCopier::copyNew(const QString &source, const QString &destination,
                                       const std::atomic<bool> &cancel, const Progress &progress, qint64 chunkBytes,
                                       const Made &made)
{
    return copyPath(source, destination, cancel, progress, chunkBytes, true, false, made);
}

FileCopier::Result FileCopier::copyPath(const QString &source, const QString &destination,
                                        const std::atomic<bool> &cancel, const Progress &progress, qint64 chunkBytes,
                                        bool kernelCopy, bool replace, const Made &made)
{
    Result result;
    if (destination.isEmpty()) {
        result.error = tr("No destination was chosen.");
        return result;
    }
    // Writing onto the source would truncate what is being read.
    if (sameFile(source, destination)) {
        result.error = tr("The source and the destination are the same file.");
        return result;
    }
    QFile in(source);
    // Unbuffered, so that the kernel copy and the read fallback share one file offset.
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        result.error = FileErrorText::of(in);
        return result;
    }
    return copyOpen(in, destination, cancel, progress, chunkBytes, kernelCopy, replace, made);
}

FileCopier::Result FileCopier::copyNew(int sourceFd, const QString &destination, const std::atomic<bool> &cancel,
                                       const Progress &progress, const Made &made)
{
    QFile in;
    if (!in.open(sourceFd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
        Result result;
        result.error = FileErrorText::of(in);
        return result;
    }
    return copyOpen(in, destination, cancel, progress, defaultChunkBytes, true, false, made);
}

FileCopier::Result FileCopier::copyOpen(QFile &in, const QString &destination, const std::atomic<bool> &cancel,
                                        const Progress &progress, qint64 chunkBytes, bool kernelCopy, bool replace,
                                        const Made &made)
{
    Result result;
    struct stat source {};
    if (::fstat(in.handle(), &source) != 0) {
        result.error = FileErrorText::forErrno(errno);
        return result;
    }
    FileSaver out(destination);
    if (!out.open()) {
        result.error = out.reason();
        return result;
    }
    if (made)
        made(out.handle());
    const bool beside = DiskWaiter::serves(FileSaver::disk());
    if (beside)
        out.setWait(waitBeside(cancel));
    const qint64 total = in.size();
    qint64 written = 0;
    QByteArray buffer(int(qBound<qint64>(1, chunkBytes, 64 << 20)), Qt::Uninitialized);
    bool kernel = kernelCopy;
    while (written < total || !kernel) {
        if (cancel.load()) {
            giveUp(out, beside);
            return cancelled();
        }
        if (kernel) {
            const KernelFileCopy::Step step = KernelFileCopy::copyChunk(in.handle(), out.handle(), buffer.size());
            if (step.outcome == KernelFileCopy::Outcome::Copied) {
                written += step.bytes;
                if (!out.writeBack(written)) {
                    if (cancel.load()) {
                        giveUp(out, beside);
                        return cancelled();
                    }
                    result.error = out.reason();
                    return result;
                }
                if (progress)
                    progress(written, total);
                continue;
            }
            if (step.outcome == KernelFileCopy::Outcome::Failed) {
                out.fail(step.error);
                result.error = out.reason();
                return result;
            }
            if (step.outcome == KernelFileCopy::Outcome::EndOfFile)
                break;
            kernel = false; // the plain loop from the same offsets
        }
        const qint64 got = in.read(buffer.data(), buffer.size());
        if (got == 0)
            break;
        if (got < 0) {
            out.cancel();
            result.error = FileErrorText::of(in);
            return result;
        }
        if (!out.write(buffer.constData(), got) || !out.writeBack(written + got)) {
            if (cancel.load()) {
                giveUp(out, beside);
                return cancelled();
            }
            result.error = out.reason();
            return result;
        }
        written += got;
        if (progress)
            progress(written, total);
    }
    if (cancel.load()) {
        giveUp(out, beside);
        return cancelled();
    }
    // A source that changed size while it was read is not passed off as copied.
    if (written != total) {
        giveUp(out, beside);
        result.error = tr("The source changed while it was copied.");
        return result;
    }
    if (total == 0 && progress)
        progress(0, 0);
    // After the last byte, which would set the time anew. A replaced file keeps its own mode.
    if (!replace)
        ::fchmod(out.handle(), source.st_mode & 0777);
    const struct timespec times[2] = {source.st_atim, source.st_mtim};
    ::futimens(out.handle(), times);
    int syncError = 0;
    const Synced synced = syncBeside(out.handle(), cancel, &syncError);
    if (synced == Synced::Cancelled) {
        giveUp(out, beside);
        return cancelled();
    }
    if (synced == Synced::Failed) {
        out.fail(syncError);
        result.error = out.reason();
        return result;
    }
    // Quick once the bytes are there; its checks are the saver's own.
    if (!out.sync()) {
        if (cancel.load()) {
            giveUp(out, beside);
            return cancelled();
        }
        result.error = out.reason();
        return result;
    }
    // A cancel during the sync is honoured too: nothing has its name yet.
    if (cancel.load()) {
        giveUp(out, beside);
        return cancelled();
    }
    if (!(replace ? out.commit() : out.commitIfFree())) {
        // Stopped in its sync: the file has no name yet.
        if (out.reason().isEmpty() && cancel.load()) {
            giveUp(out, beside);
            return cancelled();
        }
        result.error = out.reason();
        return result;
    }
    result.ok = true;
    return result;
}
