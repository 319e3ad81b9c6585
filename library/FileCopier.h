#pragma once

#include <QCoreApplication>
#include <QString>

#include <atomic>
#include <functional>

class QFile;

// Copies one file into a temporary file beside the destination and renames
// it over the destination only when the whole file arrived and is on the
// disk: a failed or cancelled copy leaves an existing destination as it was.
// The bytes go to the disk while the copy runs, so that a cancel is
// honoured after one chunk at most, also at the end, until the copy has
// its name: the last sync runs beside the copy, and a cancel during it
// removes the temporary file at once and leaves the sync to end by itself.
// A copy keeps its source's modification time; one under a new name also
// its permissions (set-ID bits dropped), never wider than the source's.
class FileCopier
{
    Q_DECLARE_TR_FUNCTIONS(FileCopier)

public:
    struct Result
    {
        bool ok = false;
        QString error; // why it failed; empty on success
    };
    // Called after every chunk with the bytes written and the total.
    using Progress = std::function<void(qint64 written, qint64 total)>;
    // Called with the descriptor of every file made, as soon as it is made.
    using Made = std::function<void(int fd)>;

    static constexpr qint64 defaultChunkBytes = 1 << 20;

    // Copies inside the kernel where the file systems allow it, else through a buffer;
    // kernelCopy false takes the buffer at once.
    static Result copy(const QString &source, const QString &destination, const std::atomic<bool> &cancel,
                       const Progress &progress = {}, qint64 chunkBytes = defaultChunkBytes,
                       bool kernelCopy = true);
    // The same to a name that was free when it was chosen: a file that
    // appears under it meanwhile is kept, and the copy fails saying so.
    static Result copyNew(const QString &source, const QString &destination, const std::atomic<bool> &cancel,
                          const Progress &progress = {}, qint64 chunkBytes = defaultChunkBytes,
                          const Made &made = {});
    // The same from a file open for reading (sourceFd, left open), for a
    // source whose name no text can hold, to a free name.
    static Result copyNew(int sourceFd, const QString &destination, const std::atomic<bool> &cancel,
                          const Progress &progress = {}, const Made &made = {});

    // Whole percent of a copy; an empty file is complete at once.
    static int percent(qint64 written, qint64 total);
    // "Transferred %1 %, total %2 bytes" (untranslated, as the log shows it too).
    static QString progressText(qint64 written, qint64 total);

    // Whether both paths name the same file (links and "." resolved).
    static bool sameFile(const QString &a, const QString &b);

private:
    static Result copyPath(const QString &source, const QString &destination, const std::atomic<bool> &cancel,
                           const Progress &progress, qint64 chunkBytes, bool kernelCopy, bool replace,
                           const Made &made);
    static Result copyOpen(QFile &in, const QString &destination, const std::atomic<bool> &cancel,
                           const Progress &progress, qint64 chunkBytes, bool kernelCopy, bool replace,
                           const Made &made);
};
