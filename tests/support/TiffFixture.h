#pragma once

#include <QByteArray>

// A grey TIFF of one uncompressed strip, made byte by byte so that its size
// can be stored in any integer type libtiff reads, and declare more than
// its strip holds.
class TiffFixture
{
public:
    enum Type { Byte = 1, Short = 3, Long = 4, SignedShort = 8, SignedLong = 9, Long8 = 16 };
    // width x height stored as type (Long8 in a BigTIFF); the strip holds
    // stripWidth x stripHeight grey pixels.
    static QByteArray grey(quint32 width, quint32 height, Type type, int stripWidth, int stripHeight);
};
