#include "platform/BoundedInflate.h"

#include <algorithm>
#include <climits>
#include <zlib.h>

namespace {

// Inflates in slices of a fixed buffer: whatever the data claims, no more
// than a slice and what is kept (up to the limit) is held at once.
BoundedInflate::Result run(const char *data, qint64 size, qint64 limit, QByteArray *out, qint64 *inflated)
{
    z_stream stream{};
    if (size < 0 || size > qint64(UINT_MAX) || inflateInit(&stream) != Z_OK)
        return BoundedInflate::Result::Damaged;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
    stream.avail_in = uInt(size);
    char slice[64 * 1024];
    qint64 total = 0;
    BoundedInflate::Result result = BoundedInflate::Result::Damaged;
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef *>(slice);
        stream.avail_out = sizeof slice;
        const int status = ::inflate(&stream, Z_NO_FLUSH);
        const qint64 produced = qint64(sizeof slice - stream.avail_out);
        if (total + produced > limit) {
            result = BoundedInflate::Result::TooLarge;
            break;
        }
        if (out)
            out->append(slice, int(produced));
        total += produced;
        if (status == Z_STREAM_END) {
            result = BoundedInflate::Result::Done;
            break;
        }
        // Out of input before the end, or data zlib refuses.
        if (status != Z_OK || (produced == 0 && stream.avail_in == 0))
            break;
    }
    inflateEnd(&stream);
    if (result != BoundedInflate::Result::Done && out)
        out->clear();
    if (inflated)
        *inflated = total;
    return result;
}

} // namespace

BoundedInflate::Result BoundedInflate::inflate(const char *data, qint64 size, qint64 limit, QByteArray *out)
{
    if (out)
        out->clear();
    return run(data, size, limit, out, nullptr);
}

BoundedInflate::Result BoundedInflate::measure(const char *data, qint64 size, qint64 limit, qint64 *inflated)
{
    return run(data, size, limit, nullptr, inflated);
}
