#pragma once

#include <QByteArray>
#include <QSize>

// What the first bytes of a picture file declare, read before any decoder
// sees them: decoders reserve what a header or a chunk claims, however
// little the file holds.
struct PictureHeader
{
    // The size the header declares (PNG, JPEG, BMP, TIFF); invalid when the
    // format is another or the header cannot be read.
    QSize size;
    bool isPng = false;
    // A part (a PNG chunk, a JPEG segment) that claims more bytes than
    // follow it: the file is damaged.
    bool overrun = false;
    QByteArray part;      // the chunk's type ("tEXt") or the segment's marker ("FFFE")
    qint64 claimed = 0;   // the bytes it claims
    qint64 available = 0; // the bytes that follow its header

    static PictureHeader read(const QByteArray &data);
};
