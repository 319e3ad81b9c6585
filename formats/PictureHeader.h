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

    // The fewest bytes a file must have to hold the picture data its header
    // declares, where the format allows telling: a Huffman-coded JPEG takes
    // at least a bit a block of its smallest component, an uncompressed BMP
    // its rows whole, a PNG its rows deflated at deflate's highest ratio.
    // 0 when unknown.
    qint64 leastBytes = 0;

    // A PNG's compressed text chunks (zTXt, compressed iTXt) that inflate
    // past maxInflatedText, each or together: the first such chunk's type
    // in textPart. Their text is never needed whole at that size, and an
    // inflater would reserve all they give.
    static constexpr qint64 maxInflatedText = 16 * 1024 * 1024;
    bool textTooLarge = false;
    QByteArray textPart;

    static PictureHeader read(const QByteArray &data);
};
