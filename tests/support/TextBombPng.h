#pragma once

#include <QByteArray>

// A small PNG with a compressed text chunk whose zlib data inflates to far
// more than the file holds (zeros, about a thousand to one): a reader that
// inflates it without a bound of its own reserves all of it.
class TextBombPng
{
public:
    // type: "zTXt", or "iTXt" (compressed); the inflated size is rounded up
    // to whole MB. The key is "Comments"; a "SaveFlag" tEXt comes before it.
    static QByteArray make(const QByteArray &type, qint64 inflatedBytes);
    // zlib data that inflates to `bytes` zeros (whole MB), with its checksum.
    static QByteArray deflatedZeros(qint64 bytes);
    // The chunk with its length and CRC.
    static QByteArray chunk(const QByteArray &type, const QByteArray &data);
};
