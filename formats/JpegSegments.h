#pragma once

#include <QByteArray>

// The segments of a JPEG's header, read in one pass up to the picture data.
// Both the header check before decoding and the keys kept in comments walk
// them, and a damaged file must be judged the same way by both.
class JpegSegments
{
public:
    struct Segment
    {
        uchar marker = 0;
        qsizetype start = 0; // where its marker starts
        qsizetype data = 0;  // where its contents start
        qsizetype end = 0;   // where it ends; past the file's end for an overrun
    };

    enum class Stop {
        PictureData, // the scan's start marker: the header was read whole
        Visitor,     // visit returned false
        Broken,      // a byte that breaks the layout, or the file ends
        Overrun,     // a segment claims more bytes than follow it
    };

    // Calls visit(segment) for each segment with a length, in file order;
    // visit returns false to stop there. A segment that overruns the file
    // is not visited: it is given in *overrun.
    template <typename Visit>
    static Stop walk(const QByteArray &jpeg, Visit visit, Segment *overrun = nullptr)
    {
        const auto *b = reinterpret_cast<const uchar *>(jpeg.constData());
        const qsizetype size = jpeg.size();
        if (size < 4 || b[0] != 0xFF || b[1] != 0xD8)
            return Stop::Broken;
        qsizetype at = 2;
        while (at + 1 < size) {
            if (b[at] != 0xFF)
                return Stop::Broken;
            while (at + 1 < size && b[at + 1] == 0xFF)
                ++at; // fill bytes
            if (at + 1 >= size)
                return Stop::Broken;
            Segment segment;
            segment.start = at;
            segment.marker = b[at + 1];
            at += 2;
            if (segment.marker == 0x01 || (segment.marker >= 0xD0 && segment.marker <= 0xD7))
                continue; // no length follows
            if (segment.marker == 0xDA || segment.marker == 0xD9)
                return segment.marker == 0xDA ? Stop::PictureData : Stop::Broken;
            if (at + 2 > size)
                return Stop::Broken;
            const qsizetype length = qsizetype(b[at]) << 8 | b[at + 1];
            if (length < 2)
                return Stop::Broken;
            segment.data = at + 2;
            segment.end = at + length;
            if (segment.end > size) {
                if (overrun)
                    *overrun = segment;
                return Stop::Overrun;
            }
            if (!visit(segment))
                return Stop::Visitor;
            at = segment.end;
        }
        return Stop::Broken;
    }
};
