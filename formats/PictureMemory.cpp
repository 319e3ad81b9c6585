#include "formats/PictureMemory.h"

#include <QMutex>
#include <QMutexLocker>
#include <QPixelFormat>
#include <cstdlib>
#include <limits>
#include <sys/mman.h>

namespace {

struct Block
{
    uchar *data = nullptr;
    qint64 bytes = 0;
};

struct Kept
{
    QMutex mutex;
    Block *block = nullptr;
};

// Never destroyed: a picture released at the program's exit still finds it.
Kept &kept()
{
    static Kept *const k = new Kept;
    return *k;
}

void freeBlock(Block *block)
{
    if (block) {
        std::free(block->data);
        delete block;
    }
}

// The last QImage of a picture is gone: its memory is kept for the next
// picture, in place of what was kept before.
void giveBack(void *info)
{
    Block *older = nullptr;
    {
        Kept &k = kept();
        QMutexLocker lock(&k.mutex);
        older = k.block;
        k.block = static_cast<Block *>(info);
    }
    freeBlock(older);
}

// Fresh memory of a picture's size is taken in huge pages where the
// system gives them (a fault each 2 MB instead of each 4 KB).
constexpr qint64 hugePage = 2 * 1024 * 1024;

qint64 capacityFor(qint64 bytes)
{
    return bytes < hugePage ? bytes : (bytes + hugePage - 1) / hugePage * hugePage;
}

uchar *allocate(qint64 capacity)
{
    if (capacity < hugePage)
        return static_cast<uchar *>(std::malloc(size_t(capacity)));
    void *data = nullptr;
    if (posix_memalign(&data, size_t(hugePage), size_t(capacity)) != 0)
        return nullptr;
#ifdef MADV_HUGEPAGE
    // Only advice: without huge pages the memory is as good.
    madvise(data, size_t(capacity), MADV_HUGEPAGE);
#endif
    return static_cast<uchar *>(data);
}

Block *take(qint64 capacity)
{
    Kept &k = kept();
    QMutexLocker lock(&k.mutex);
    Block *block = k.block;
    if (!block || block->bytes < capacity || capacity * 100 < block->bytes * PictureMemory::fitPercent)
        return nullptr;
    k.block = nullptr;
    return block;
}

} // namespace

QImage PictureMemory::picture(int width, int height, QImage::Format format)
{
    const int depth = format > QImage::Format_Invalid && format < QImage::NImageFormats
                          ? int(QImage::toPixelFormat(format).bitsPerPixel())
                          : 0;
    if (width <= 0 || height <= 0 || depth <= 0)
        return QImage(width, height, format);
    // The rows as QImage lays them out: 32-bit aligned.
    const qint64 bytesPerLine = ((qint64(width) * depth + 31) >> 5) << 2;
    const qint64 bytes = bytesPerLine * height;
    // What QImage would refuse, it refuses itself.
    if (bytes < leastBytes || bytesPerLine > std::numeric_limits<int>::max() / 2
        || bytes > std::numeric_limits<int>::max())
        return QImage(width, height, format);
    const qint64 capacity = capacityFor(bytes);
    Block *block = take(capacity);
    if (!block) {
        uchar *data = allocate(capacity);
        if (!data)
            return QImage();
        block = new Block{data, capacity};
    }
    QImage picture(block->data, width, height, int(bytesPerLine), format, giveBack, block);
    if (picture.isNull())
        giveBack(block);
    return picture;
}

qint64 PictureMemory::keptBytes()
{
    Kept &k = kept();
    QMutexLocker lock(&k.mutex);
    return k.block ? k.block->bytes : 0;
}

void PictureMemory::release()
{
    Block *block = nullptr;
    {
        Kept &k = kept();
        QMutexLocker lock(&k.mutex);
        block = k.block;
        k.block = nullptr;
    }
    freeBlock(block);
}
