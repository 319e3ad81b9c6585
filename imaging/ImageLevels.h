#pragma once

#include <QImage>

#include <array>

// Stateless level operations: red, green and blue of a picture go through a
// table of 256 output levels (entry i for input level i, clamped to 0..255).
// Each returns a new picture and leaves its argument alone; alpha is never
// changed. Grey (8-bit), RGB32 and ARGB32 pictures keep their format, indexed
// pictures get a new colour table, any other format comes back as ARGB32 when
// it has alpha and as RGB32 otherwise. A neutral parameter returns an
// unchanged copy in the argument's format.
class ImageLevels
{
public:
    using Table = std::array<uchar, 256>;

    ImageLevels() = delete;

    // Products are formed in 64 bits and divided with truncation toward
    // zero, so any int parameter gives a clamped table, never an overflow.
    static Table levelShiftTable(int levels);   // i + levels
    static Table brightnessTable(int percent);  // i + percent * 255 / 100
    static Table contrastTable(int percent);    // (i - 127) * percent / 100 + 127
    // (i / 255) ^ (100 / percent) * 255, truncated; a percent <= 0 or not
    // finite gives the identity.
    static Table gammaTable(double percent);
    static Table identityTable();
    // The table of "first, then second".
    static Table chain(const Table &first, const Table &second);

    static QImage apply(const QImage &picture, const Table &table);

    static QImage levelShiftImage(const QImage &picture, int levels);
    static QImage brightenImage(const QImage &picture, int percent);
    static QImage contrastImage(const QImage &picture, int percent);
    static QImage gammaImage(const QImage &picture, double percent);
};
