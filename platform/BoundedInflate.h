#pragma once

#include <QByteArray>

// zlib data inflated up to a limit of our own: a few bytes of a compressed
// text chunk can claim gigabytes, and a general inflater grows its buffer
// as far as they go.
class BoundedInflate
{
public:
    enum class Result { Done, TooLarge, Damaged };

    // Inflates into *out (when given) at most `limit` bytes; TooLarge as soon
    // as the data would give more, with *out holding nothing.
    static Result inflate(const char *data, qint64 size, qint64 limit, QByteArray *out);
    // The same without keeping the bytes: *inflated gets their number.
    static Result measure(const char *data, qint64 size, qint64 limit, qint64 *inflated);
};
