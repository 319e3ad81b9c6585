#pragma once

#include <QImage>
#include <QtGlobal>

// The memory of decoded pictures, handed on from one picture to the next.
// Memory fresh from the system costs a page fault for every 4 KB at its
// first write: for a 1080p picture as long as the decode itself. The window
// still shows one picture while it reads the next, so the memory of the
// picture released before is kept and given to the next picture that fits
// it; fresh memory is asked for in huge pages. Memory goes on only once no picture refers to it any more (its last
// QImage gone, on whatever thread), so nothing shared is ever written.
class PictureMemory
{
public:
    // An unfilled picture of this size and format, in kept memory when some
    // fits; a small one, or one QImage itself refuses, as QImage makes it.
    // Null when there is no memory for it.
    static QImage picture(int width, int height, QImage::Format format);

    // Pictures below this many bytes are made as QImage makes them.
    static constexpr qint64 leastBytes = 1024 * 1024;
    // Kept memory serves a picture that needs at least this share of it
    // (both counted in whole huge pages).
    static constexpr int fitPercent = 75;

    // The bytes kept for the next picture now.
    static qint64 keptBytes();
    // Gives the kept memory back to the system.
    static void release();
};
