/*
 * Collects a file's bytes in a local buffer and hands them to the caller only after a read returns
 * 0, so a failed or stopped read leaves *bytes empty.
 */
#include "platform/FileBytes.h"

#include "platform/FileErrorText.h"

#include <QFile>

#include <cerrno>
#include <limits>

namespace {

std::function<void()> &pieceHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

void FileBytes::setPieceHook(std::function<void()> hook)
{
    pieceHook() = std::move(hook);
}

FileBytes::Outcome FileBytes::read(const QString &path, QByteArray *bytes, QString *reason,
                                   const std::function<bool()> &stopped)
{
    bytes->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = FileErrorText::of(file);
        return Outcome::Failed;
    }
    // Read to its end, not to the size it had when opened: a file written
    // meanwhile is neither cut nor read past its end.
    QByteArray read;
    // The size is only a hint, capped to what an int can count; a file that reports 0 is still
    // read.
    read.reserve(int(qMin<qint64>(file.size(), std::numeric_limits<int>::max() - 1)));
    // With full reads, a 10 MiB file takes pieces of 4, 4 and 2 MiB, then a read of 0 that ends
    // the loop.
    forever {
        if (pieceHook())
            pieceHook()();
        if (stopped && stopped()) {
            *bytes = QByteArray();
            return Outcome::Stopped;
        }
        const qint64 before = read.size();
        const qint64 piece = qMin<qint64>(pieceBytes, std::numeric_limits<int>::max() - 1 - before);
        if (piece <= 0) {
            *reason = FileErrorText::forErrno(EFBIG);
            // The buffer is at its cap of INT_MAX - 1 bytes with no end seen yet.
            return Outcome::Failed;
        }
        read.resize(int(before + piece));
        const qint64 got = file.read(read.data() + before, piece);
        if (got < 0) {
            *reason = FileErrorText::of(file);
            return Outcome::Failed;
        }
        read.resize(int(before + got));
        if (got == 0)
            break;
    }
    *bytes = read;
    return Outcome::Read;
}
