#include "formats/PictureHeader.h"

#include "formats/JpegSegments.h"
#include "formats/TiffReader.h"
#include "platform/BoundedInflate.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <limits>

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
    if (width == 0 || height == 0 || width > quint64(INT_MAX) || height > quint64(INT_MAX))
        return QSize();
    return QSize(int(width), int(height));
}

// Where the deflated text of a zTXt or compressed iTXt chunk starts in its
// data; -1 for an uncompressed or unreadable text chunk.
qint64 deflatedTextStart(const char *type, const char *chunk, qint64 length)
{
    const bool compressed = std::memcmp(type, "zTXt", 4) == 0;
    if (!compressed && std::memcmp(type, "iTXt", 4) != 0)
        return -1;
    const auto nulFrom = [chunk, length](qint64 from) -> qint64 {
        if (from >= length)
            return -1;
        const void *found = std::memchr(chunk + from, 0, size_t(length - from));
        return found ? static_cast<const char *>(found) - chunk : -1;
    };
    const qint64 keyEnd = nulFrom(0);
    if (keyEnd <= 0)
        return -1;
    if (compressed)
        return keyEnd + 2 <= length ? keyEnd + 2 : -1; // the method byte
    if (keyEnd + 3 > length || chunk[keyEnd + 1] == 0)
        return -1;
    // The flag and method, the language tag, the translated keyword.
    const qint64 language = nulFrom(keyEnd + 3);
    const qint64 translated = language < 0 ? -1 : nulFrom(language + 1);
    return translated < 0 ? -1 : translated + 1;
}

// Deflate gives at most 1032 bytes for one it takes (a match of 258 bytes
// in two bits), and the rows it gives are the picture's, each with its
// filter byte.
qint64 pngLeastBytes(const QSize &size, int depth, int colourType)
{
    const int channels = colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
    const qint64 rowBytes = 1 + (qint64(size.width()) * channels * std::max(depth, 1) + 7) / 8;
    return rowBytes * size.height() / 1032;
}

void readPng(const QByteArray &data, PictureHeader &header)
{
    const auto *b = reinterpret_cast<const uchar *>(data.constData());
    const qint64 size = data.size();
    qint64 at = 8;
    bool first = true;
    qint64 textLeft = PictureHeader::maxInflatedText;
    // A decoder reserves a chunk's claimed length once it has read its name.
    // The name is compared in place: a picture with a table holds a text
    // chunk for each cell, tens of thousands of them.
    while (at + 8 <= size) {
        const quint64 length = bigEndian(b + at, 4);
        const char *type = data.constData() + at + 4;
        const auto is = [type](const char *name) { return std::memcmp(type, name, 4) == 0; };
        const qint64 follow = size - at - 8;
        if (qint64(length) + 4 > follow) {
            header.overrun = true;
            header.part = QByteArray(type, 4);
            header.claimed = qint64(length);
            header.available = follow;
            return;
        }
        if (first && is("IHDR") && length >= 8)
            header.size = sizeOf(bigEndian(b + at + 8, 4), bigEndian(b + at + 12, 4));
        if (first && is("IHDR") && length >= 10 && header.size.isValid())
            header.leastBytes = pngLeastBytes(header.size, b[at + 16], b[at + 17]);
        first = false;
        if (is("IEND"))
            return;
        const qint64 deflated = header.textTooLarge ? -1 : deflatedTextStart(type, data.constData() + at + 8,
                                                                             qint64(length));
        if (deflated >= 0) {
            qint64 inflated = 0;
            const auto result = BoundedInflate::measure(data.constData() + at + 8 + deflated,
                                                        qint64(length) - deflated, textLeft, &inflated);
            textLeft -= inflated;
            if (result == BoundedInflate::Result::TooLarge) {
                header.textTooLarge = true;
                header.textPart = QByteArray(type, 4);
            }
        }
        at += 12 + qint64(length);
    }
}

bool isFrameStart(uchar marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Each block of a Huffman-coded frame takes at least one bit; the
// component with the fewest blocks counts. `frame` starts at the segment's
// length; 0 when the frame says too little to tell.
qint64 jpegLeastBytes(uchar marker, const uchar *frame, qint64 length, const QSize &size)
{
    const bool arithmetic = marker >= 0xC9;
    const int components = length >= 8 ? frame[7] : 0;
    if (arithmetic || !size.isValid() || components == 0 || length < 8 + 3 * components)
        return 0;
    int maxH = 1, maxV = 1;
    for (int c = 0; c < components; ++c) {
        const uchar sampling = frame[8 + 3 * c + 1];
        const int h = sampling >> 4, v = sampling & 0x0F;
        if (h < 1 || h > 4 || v < 1 || v > 4)
            return 0; // the decoder refuses it with its own reason
        maxH = std::max(maxH, h);
        maxV = std::max(maxV, v);
    }
    qint64 fewestBlocks = -1;
    for (int c = 0; c < components; ++c) {
        const uchar sampling = frame[8 + 3 * c + 1];
        const qint64 wide = (qint64(size.width()) * (sampling >> 4) + maxH * 8 - 1) / (maxH * 8);
        const qint64 high = (qint64(size.height()) * (sampling & 0x0F) + maxV * 8 - 1) / (maxV * 8);
        if (fewestBlocks < 0 || wide * high < fewestBlocks)
            fewestBlocks = wide * high;
    }
    return (fewestBlocks + 7) / 8;
}

void readJpeg(const QByteArray &data, PictureHeader &header)
{
    const auto *b = reinterpret_cast<const uchar *>(data.constData());
    JpegSegments::Segment overrun;
    const auto frame = [&](const JpegSegments::Segment &segment) {
        const qint64 length = segment.end - segment.data + 2;
        if (!isFrameStart(segment.marker) || length < 7)
            return true;
        // Precision, then the height before the width.
        const uchar *at = b + segment.data - 2;
        header.size = sizeOf(bigEndian(at + 5, 2), bigEndian(at + 3, 2));
        header.leastBytes = jpegLeastBytes(segment.marker, at, length, header.size);
        return false;
    };
    if (JpegSegments::walk(data, frame, &overrun) == JpegSegments::Stop::Overrun) {
        header.overrun = true;
        header.part = "FF" + QByteArray::number(overrun.marker, 16).toUpper();
        header.claimed = overrun.end - overrun.data;
        header.available = data.size() - overrun.data;
    }
}

// Rows stored whole, each padded to four bytes, after the offset the file
// header gives; only without compression (0) or with bit fields (3).
qint64 bmpLeastBytes(const QByteArray &data, const QSize &size)
{
    const auto *b = reinterpret_cast<const uchar *>(data.constData());
    const quint64 compression = littleEndian(b + 30, 4);
    const qint64 bits = qint64(littleEndian(b + 28, 2));
    if ((compression != 0 && compression != 3) || bits <= 0 || bits > 32)
        return 0;
    const qint64 offset = qint64(littleEndian(b + 10, 4));
    const qint64 rowBytes = (qint64(size.width()) * bits + 31) / 32 * 4;
    // Past 2^40 pixels no file holds it, and the product could overflow.
    if (qint64(size.width()) * size.height() > (qint64(1) << 40))
        return std::numeric_limits<qint64>::max();
    return offset + rowBytes * size.height();
}

void readBmp(const QByteArray &data, PictureHeader &header)
{
    const auto *b = reinterpret_cast<const uchar *>(data.constData());
    if (data.size() < 26)
        return;
    const quint64 infoSize = littleEndian(b + 14, 4);
    if (infoSize == 12) {
        header.size = sizeOf(littleEndian(b + 18, 2), littleEndian(b + 20, 2));
    } else if (infoSize >= 40) {
        const qint32 width = qint32(quint32(littleEndian(b + 18, 4)));
        const qint32 height = qint32(quint32(littleEndian(b + 22, 4)));
        // A negative height is a picture stored top down.
        if (width > 0 && height != INT_MIN)
            header.size = sizeOf(quint64(width), quint64(height < 0 ? -qint64(height) : height));
        if (data.size() >= 34 && header.size.isValid())
            header.leastBytes = bmpLeastBytes(data, header.size);
    }
}

bool isTiff(const QByteArray &data)
{
    return data.startsWith(QByteArray("II*\0", 4)) || data.startsWith(QByteArray("MM\0*", 4))
           || data.startsWith(QByteArray("II+\0", 4)) || data.startsWith(QByteArray("MM\0+", 4));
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
        header.size = TiffReader::declaredSize(data);
    }
    return header;
}
