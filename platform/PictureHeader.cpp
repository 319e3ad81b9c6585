/*
 * Reads a picture's declared size straight from its bytes, with no decoding. PictureHeader::read
 * picks a reader by the leading signature, and that reader walks its format's chunks, segments or
 * directory and fills in the shared header. Offsets are checked against the length of the data,
 * and a reader returns early when something does not fit, so fields not reached keep their
 * defaults. In PNG and JPEG, a part longer than the bytes left ends the walk and is recorded as an
 * overrun.
 */
#include "platform/PictureHeader.h"

#include <climits>

namespace {

quint64 bigEndian(const uchar *b, int bytes)
{
    quint64 v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | b[i];
    return v;
}

quint64 littleEndian(const uchar *b, int bytes)
{
    quint64 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | b[i];
    return v;
}

QSize sizeOf(quint64 width, quint64 height)
{
    // Zero or anything past INT_MAX gives an invalid QSize, so the readers can pass on raw numbers
    // unchecked.
    if (width == 0 || height == 0 || width > quint64(INT_MAX) || height > quint64(INT_MAX))
        return QSize();
    return QSize(int(width), int(height));
}

void readPng(const QByteArray &data, PictureHeader &header)
{
    const auto *b = reinterpret_cast<const uchar *>(data.constData());
    const qint64 size = data.size();
    qint64 at = 8;
    bool first = true;
    // A decoder reserves a chunk's claimed length once it has read its name.
    while (at + 8 <= size) {
        const quint64 length = bigEndian(b + at, 4);
        const QByteArray type(data.constData() + at + 4, 4);
        const qint64 follow = size - at - 8;
        // The 4 is the checksum after the chunk's data. In a 33-byte file, an IHDR of 13 at offset
        // 8 leaves 17 bytes to follow, and 13 + 4 just fits.
        if (qint64(length) + 4 > follow) {
            header.overrun = true;
            header.part = type;
            header.claimed = qint64(length);
            header.available = follow;
            return;
        }
        if (first && type == "IHDR" && length >= 8)
            header.size = sizeOf(bigEndian(b + at + 8, 4), bigEndian(b + at + 12, 4));
        first = false;
        if (type == "IEND")
            return;
        at += 12 + qint64(length);
    }
}

bool isFrameStart(uchar marker)
{
    // C4, C8 and CC lie in the range but start no frame: they are Huffman tables, a reserved
    // marker and arithmetic coding conditions.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

void readJpeg(const QByteArray &data, PictureHeader &header)
{
    const auto *b = reinterpret_cast<const uchar *>(data.constData());
    const qint64 size = data.size();
    qint64 at = 2;
    while (at + 1 < size) {
        if (b[at] != 0xFF)
            return;
        while (at + 1 < size && b[at + 1] == 0xFF)
            ++at; // fill bytes
        if (at + 1 >= size)
            return;
        const uchar marker = b[at + 1];
        at += 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // no length follows
        // Compressed data follows DA, so there are no more segments to step through.
        if (marker == 0xDA || marker == 0xD9 || at + 2 > size)
            return;
        // The length counts its own two bytes: a segment of 16 claims 14.
        const qint64 length = qint64(bigEndian(b + at, 2));
        if (length < 2)
            return;
        if (at + length > size) {
            header.overrun = true;
            header.part = "FF" + QByteArray::number(marker, 16).toUpper();
            header.claimed = length - 2;
            header.available = size - at - 2;
            return;
        }
        if (isFrameStart(marker) && length >= 7) {
            // Precision, then the height before the width.
            header.size = sizeOf(bigEndian(b + at + 5, 2), bigEndian(b + at + 3, 2));
            return;
        }
        at += length;
    }
}

void readBmp(const QByteArray &data, PictureHeader &header)
{
    const auto *b = reinterpret_cast<const uchar *>(data.constData());
    if (data.size() < 26)
        return;
    const quint64 infoSize = littleEndian(b + 14, 4);
    // The old 12-byte header holds 16-bit sizes; those from 40 up hold signed 32-bit ones.
    if (infoSize == 12) {
        header.size = sizeOf(littleEndian(b + 18, 2), littleEndian(b + 20, 2));
    } else if (infoSize >= 40) {
        const qint32 width = qint32(quint32(littleEndian(b + 18, 4)));
        const qint32 height = qint32(quint32(littleEndian(b + 22, 4)));
        // A negative height is a picture stored top down.
        if (width > 0 && height != INT_MIN)
            header.size = sizeOf(quint64(width), quint64(height < 0 ? -qint64(height) : height));
    }
}

bool isTiff(const QByteArray &data)
{
    // The explicit lengths keep the zero byte in each mark, and a match guarantees readTiff its
    // first four bytes.
    return data.startsWith(QByteArray("II*\0", 4)) || data.startsWith(QByteArray("MM\0*", 4))
           || data.startsWith(QByteArray("II+\0", 4)) || data.startsWith(QByteArray("MM\0+", 4));
}

// The first page's size, read from its directory.
void readTiff(const QByteArray &data, PictureHeader &header)
{
    const bool little = data[0] == 'I';
    // The version is a 16-bit number, so its low byte is at offset 2 in little-endian files and at
    // 3 in big-endian ones.
    const bool big = uchar(data[2 + (little ? 0 : 1)]) == 43; // BigTIFF
    const auto number = [&](qint64 at, int bytes, quint64 *out) {
        if (at < 0 || at + bytes > data.size())
            return false;
        const auto *b = reinterpret_cast<const uchar *>(data.constData()) + at;
        *out = little ? littleEndian(b, bytes) : bigEndian(b, bytes);
        return true;
    };
    quint64 directory = 0, entries = 0;
    // An offset past the end is refused here, before the cast to a signed number could turn it
    // negative.
    if (!number(big ? 8 : 4, big ? 8 : 4, &directory) || directory > quint64(data.size()))
        return;
    if (!number(qint64(directory), big ? 8 : 2, &entries))
        return;
    const int entrySize = big ? 20 : 12;
    quint64 width = 0, height = 0;
    // The entry count is the file's own claim, so the walk is capped.
    for (quint64 i = 0; i < entries && i < 4096; ++i) {
        // With a classic directory at 8, entry 1 starts at 8 + 2 + 12 = 22 and its value at 30.
        const qint64 at = qint64(directory) + (big ? 8 : 2) + qint64(i) * entrySize;
        quint64 tag = 0, type = 0, value = 0;
        if (!number(at, 2, &tag) || !number(at + 2, 2, &type))
            return;
        // SHORT, LONG and LONG8; other types are skipped. A short value sits at the start of its
        // field in either byte order, so only its own bytes are read.
        const int valueBytes = type == 3 ? 2 : type == 4 ? 4 : type == 16 ? 8 : 0;
        if ((tag != 256 && tag != 257) || valueBytes == 0)
            continue;
        if (!number(at + (big ? 12 : 8), valueBytes, &value))
            return;
        (tag == 256 ? width : height) = value;
    }
    // A tag not found leaves 0, which makes the size invalid.
    header.size = sizeOf(width, height);
}

} // namespace

PictureHeader PictureHeader::read(const QByteArray &data)
{
    PictureHeader header;
    if (data.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8))) {
        header.isPng = true;
        readPng(data, header);
    } else if (data.startsWith("\xFF\xD8")) {
        readJpeg(data, header);
    } else if (data.startsWith("BM")) {
        readBmp(data, header);
    } else if (isTiff(data)) {
        readTiff(data, header);
    }
    return header;
}
