#pragma once

#include <QCoreApplication>
#include <QString>
#include <atomic>
#include <functional>

// Copies one file into a temporary file beside the destination and renames
// it over the destination only when the whole file arrived: a failed or
// cancelled copy leaves an existing destination as it was.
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

    static constexpr qint64 defaultChunkBytes = 1 << 20;

    // Copies inside the kernel where the file systems allow it, else through a buffer;
    // kernelCopy false takes the buffer at once.
    static Result copy(const QString &source, const QString &destination, const std::atomic<bool> &cancel,
                       const Progress &progress = {}, qint64 chunkBytes = defaultChunkBytes,
                       bool kernelCopy = true);

    // Whole percent of a copy; an empty file is complete at once.
    static int percent(qint64 written, qint64 total);
    // "Transferred %1 %, total %2 bytes" (untranslated, as the log shows it too).
    static QString progressText(qint64 written, qint64 total);

    // Whether both paths name the same file (links and "." resolved).
    static bool sameFile(const QString &a, const QString &b);
};
