#include "TextBombPng.h"

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <vector>
#include <zlib.h>

QByteArray TextBombPng::deflatedZeros(qint64 bytes)
{
    // After a full flush a block does not look back and ends on a byte: the
    // block of one MB of zeros is repeated as often as needed, and the
    // checksum of them all is combined.
    constexpr int slice = 1 << 20;
    const qint64 slices = std::max<qint64>(1, (bytes + slice - 1) / slice);
    const std::vector<Bytef> zeros(slice, 0);
    std::vector<Bytef> out(deflateBound(nullptr, slice) + 64);
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    const auto step = [&](int flush) {
        stream.next_in = const_cast<Bytef *>(zeros.data());
        stream.avail_in = flush == Z_FINISH ? 0 : slice;
        stream.next_out = out.data();
        stream.avail_out = uInt(out.size());
        deflate(&stream, flush);
        return QByteArray(reinterpret_cast<const char *>(out.data()), int(out.size() - stream.avail_out));
    };
    QByteArray data = step(Z_FULL_FLUSH); // the zlib header and the first slice
    if (slices > 1)
        data += step(Z_FULL_FLUSH).repeated(int(slices - 1));
    QByteArray end = step(Z_FINISH); // the last, empty block and the checksum
    deflateEnd(&stream);
    const uLong sliceSum = adler32(adler32(0, nullptr, 0), zeros.data(), slice);
    uLong sum = sliceSum;
    for (qint64 i = 1; i < slices; ++i)
        sum = adler32_combine(sum, sliceSum, slice);
    end.chop(4);
    for (int k = 3; k >= 0; --k)
        end += char(sum >> (8 * k));
    return data + end;
}

QByteArray TextBombPng::chunk(const QByteArray &type, const QByteArray &data)
{
    QByteArray out;
    for (int k = 3; k >= 0; --k)
        out += char(quint32(data.size()) >> (8 * k));
    const QByteArray body = type + data;
    out += body;
    const uLong crc = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef *>(body.constData()),
                            uInt(body.size()));
    for (int k = 3; k >= 0; --k)
        out += char(crc >> (8 * k));
    return out;
}

QByteArray TextBombPng::make(const QByteArray &type, qint64 inflatedBytes)
{
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const QByteArray png = buffer.data();
    // After the signature and the header chunk.
    const int afterHeader = 8 + 25;
    const QByteArray deflated = deflatedZeros(inflatedBytes);
    const QByteArray text = type == "iTXt"
                                ? QByteArray("Comments\0\1\0\0\0", 13) + deflated // flag, method, language, key
                                : QByteArray("Comments\0\0", 10) + deflated;      // method
    return png.left(afterHeader) + chunk("tEXt", QByteArray("SaveFlag\0" "1", 10)) + chunk(type, text)
           + png.mid(afterHeader);
}
