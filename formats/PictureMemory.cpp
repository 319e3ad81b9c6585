#include "formats/PictureMemory.h"

#include <QMutex>
#include <QMutexLocker>
#include <QPixelFormat>
#include <cstdlib>
#include <limits>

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

Block *take(qint64 bytes)
{
    Kept &k = kept();
    QMutexLocker lock(&k.mutex);
    Block *block = k.block;
    if (!block || block->bytes < bytes || bytes * 100 < block->bytes * PictureMemory::fitPercent)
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
    Block *block = take(bytes);
    if (!block) {
        auto *data = static_cast<uchar *>(std::malloc(size_t(bytes)));
        if (!data)
            return QImage();
        block = new Block{data, bytes};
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
