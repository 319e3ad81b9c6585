#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// libtiff over a picture's bytes for the TIFFs the program writes: 8-bit
// RGB in strips, top row first, without a colour profile. Their rows are
// decoded straight into 32-bit pixels, as Qt's TIFF reader gives them, where
// that reader has libtiff fill a whole RGBA raster first and then swaps every
// pixel's bytes in a second pass over it.
class TiffReader
{
public:
    // The picture, when it is such a TIFF of the expected size (the one
    // its bounds were checked with) and libtiff reads it without an error.
    // Null otherwise: any other TIFF, and any damage, is left to the general
    // reader, which tells its own reason.
    static QImage read(const QByteArray &data, const QSize &expected);

    // The size of the first page as libtiff reads it, in whatever integer
    // type the file stores it; invalid when libtiff cannot read the
    // directory. Every TIFF decoder the program uses reads it there.
    static QSize declaredSize(const QByteArray &data);

};
