/*
 * Writes a little-endian TIFF front to back: header, one directory of nine entries, then the
 * strip. The values sit inside their entries, so the strip's offset follows from the layout sizes
 * alone. Long8 selects the BigTIFF layout with its wider counts and offsets.
 */
#include "TiffFixture.h"

#include <QVector>

namespace {

struct Entry
{
    quint16 tag;
    quint16 type;
    quint64 value;
};

void put(QByteArray &bytes, quint64 value, int size)
{
    // Lowest byte first: 300 in two bytes becomes 2C 01. Bits above the given size are dropped.
    for (int i = 0; i < size; ++i)
        bytes += char(value >> (8 * i));
}

int typeBytes(quint16 type)
{
    return type == 1 ? 1 : type == 3 || type == 8 ? 2 : type == 16 ? 8 : 4;
}

} // namespace

QByteArray TiffFixture::grey(quint32 width, quint32 height, Type type, int stripWidth, int stripHeight)
{
    const bool big = type == Long8;
    // TIFF wants the entries in ascending tag order.
    const QVector<Entry> entries{{256, quint16(type), width},
                                 {257, quint16(type), height},
                                 {258, 3, 8},
                                 {259, 3, 1},
                                 {262, 3, 1},
                                 {273, 4, 0}, // the strip's offset, set below
                                 {277, 3, 1},
                                 {278, 4, height},
                                 {279, 4, quint64(stripWidth) * quint64(stripHeight)}};
    const int headerBytes = big ? 16 : 8;
    const int entryBytes = big ? 20 : 12;
    // Entry count, entries, offset of the next directory. Classic: 2 + 9 * 12 + 4 = 114, so the
    // strip starts at 122; BigTIFF: 8 + 9 * 20 + 8 = 196, so it starts at 212.
    const int directoryBytes = (big ? 8 : 2) + entries.size() * entryBytes + (big ? 8 : 4);
    const quint64 stripAt = quint64(headerBytes + directoryBytes);
    QByteArray bytes = big ? QByteArray("II+\0\x08\0\0\0", 8) : QByteArray("II*\0", 4);
    put(bytes, quint64(headerBytes), big ? 8 : 4);
    put(bytes, quint64(entries.size()), big ? 8 : 2);
    for (const Entry &entry : entries) {
        put(bytes, entry.tag, 2);
        put(bytes, entry.type, 2);
        put(bytes, 1, big ? 8 : 4);
        const quint64 value = entry.tag == 273 ? stripAt : entry.value;
        put(bytes, value, typeBytes(entry.type));
        // A short value stands at the start of its field and zeros fill the rest.
        bytes += QByteArray((big ? 8 : 4) - typeBytes(entry.type), '\0');
    }
    // Zero ends the chain of directories.
    put(bytes, 0, big ? 8 : 4);
    for (int y = 0; y < stripHeight; ++y)
        for (int x = 0; x < stripWidth; ++x)
            bytes += char((x * 7 + y * 3) & 0xFF);
    return bytes;
}
