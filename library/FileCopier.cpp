#include "library/FileCopier.h"

#include "platform/FileErrorText.h"
#include "platform/FileSaver.h"
#include "platform/KernelFileCopy.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>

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

} // namespace

FileCopier::Result FileCopier::copy(const QString &source, const QString &destination,
                                    const std::atomic<bool> &cancel, const Progress &progress, qint64 chunkBytes,
                                    bool kernelCopy)
{
    return copyPath(source, destination, cancel, progress, chunkBytes, kernelCopy, true);
}

FileCopier::Result FileCopier::copyNew(const QString &source, const QString &destination,
                                       const std::atomic<bool> &cancel, const Progress &progress, qint64 chunkBytes)
{
    return copyPath(source, destination, cancel, progress, chunkBytes, true, false);
}

FileCopier::Result FileCopier::copyPath(const QString &source, const QString &destination,
                                        const std::atomic<bool> &cancel, const Progress &progress, qint64 chunkBytes,
                                        bool kernelCopy, bool replace)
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
    return copyOpen(in, destination, cancel, progress, chunkBytes, kernelCopy, replace);
}

FileCopier::Result FileCopier::copyNew(int sourceFd, const QString &destination, const std::atomic<bool> &cancel,
                                       const Progress &progress)
{
    QFile in;
    if (!in.open(sourceFd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
        Result result;
        result.error = FileErrorText::of(in);
        return result;
    }
    return copyOpen(in, destination, cancel, progress, defaultChunkBytes, true, false);
}

FileCopier::Result FileCopier::copyOpen(QFile &in, const QString &destination, const std::atomic<bool> &cancel,
                                        const Progress &progress, qint64 chunkBytes, bool kernelCopy, bool replace)
{
    Result result;
    FileSaver out(destination);
    if (!out.open()) {
        result.error = out.reason();
        return result;
    }
    const qint64 total = in.size();
    qint64 written = 0;
    QByteArray buffer(int(qBound<qint64>(1, chunkBytes, 64 << 20)), Qt::Uninitialized);
    bool kernel = kernelCopy;
    while (written < total || !kernel) {
        if (cancel.load()) {
            out.cancel();
            return cancelled();
        }
        if (kernel) {
            const KernelFileCopy::Step step = KernelFileCopy::copyChunk(in.handle(), out.handle(), buffer.size());
            if (step.outcome == KernelFileCopy::Outcome::Copied) {
                written += step.bytes;
                if (!out.writeBack(written)) {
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
            result.error = out.reason();
            return result;
        }
        written += got;
        if (progress)
            progress(written, total);
    }
    if (cancel.load()) {
        out.cancel();
        return cancelled();
    }
    // A source that changed size while it was read is not passed off as copied.
    if (written != total) {
        out.cancel();
        result.error = tr("The source changed while it was copied.");
        return result;
    }
    if (total == 0 && progress)
        progress(0, 0);
    if (!out.sync()) {
        result.error = out.reason();
        return result;
    }
    // A cancel during the sync is honoured too: nothing has its name yet.
    if (cancel.load()) {
        out.cancel();
        return cancelled();
    }
    if (!(replace ? out.commit() : out.commitIfFree())) {
        result.error = out.reason();
        return result;
    }
    result.ok = true;
    return result;
}
