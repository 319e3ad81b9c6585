#pragma once

#include <QByteArray>
#include <QImage>

// JPEGs coded by libjpeg the way a test needs them: arithmetic or Huffman,
// progressive or sequential, with restart markers; and the same bytes made
// to declare another size, or with a stray byte or fill bytes in their header.
class JpegFixture
{
public:
    struct Coding
    {
        bool arithmetic = false;
        bool progressive = false;
        int restartRows = 0; // a restart marker after every so many rows of blocks
        int quality = 90;
        // Progressive in 2,080 scans: each coefficient of each component
        // apart, in eleven steps of precision.
        bool manyScans = false;
        // 1 grey, 3 YCbCr, 4 CMYK (each pixel's RGB with K full)
        int components = 3;
        // Every component at full size (4:4:4), where libjpeg halves the
        // chroma both ways (4:2:0).
        bool fullChroma = false;
        // A scan script as cjpeg -scans reads it (wizard.txt): scans
        // separated by ';', each "components: Ss-Se, Ah, Al", '#' comments.
        const char *scans = nullptr;
    };
    static QByteArray encode(const QImage &picture, const Coding &coding);
    // A smooth 2048 x 2048 picture in 2,080 arithmetic scans: the readers
    // work on it for a while (seconds in the sanitized build), then refuse it.
    static QByteArray slowToRead();
    // A picture of noise that no coder shrinks much.
    static QImage noise(int width, int height);
    // The frame header (any kind) made to declare width x height.
    static QByteArray declaring(QByteArray jpeg, int width, int height);
    // Where the frame header's marker starts; -1 without one.
    static int frameAt(const QByteArray &jpeg);
    // `bytes` put right before the frame header's marker: one stray byte
    // (libjpeg skips it with a warning), or 0xFF fill bytes (allowed).
    static QByteArray beforeFrame(const QByteArray &jpeg, const QByteArray &bytes);
};
