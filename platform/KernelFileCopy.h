#pragma once

#include <QtGlobal>

// Copies bytes between two open files inside the kernel (copy_file_range),
// from and to their current offsets, which it advances.
namespace KernelFileCopy {

enum class Outcome { Copied, EndOfFile, Unsupported, Failed };

struct Step
{
    Outcome outcome;
    qint64 bytes; // copied by this step
    int error;    // errno when Failed
};

Step copyChunk(int fromFd, int toFd, qint64 maxBytes);

} // namespace KernelFileCopy
