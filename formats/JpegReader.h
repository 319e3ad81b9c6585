#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>
#include <functional>

// libjpeg over a picture's bytes, never given more than they justify. Its
// own header reader tells the size (a stray byte or arithmetic coding is
// read as the decoder reads it), its memory limit keeps the whole-picture
// buffer of a progressive or multi-scan file within a bound, and the first
// sign of damage stops it: a warning, or the data ending before the picture
// does, where libjpeg itself would go on filling grey.
class JpegReader
{
    Q_DECLARE_TR_FUNCTIONS(JpegReader)

public:
    struct Header
    {
        bool read = false;    // libjpeg read the header whole and without a warning
        bool incomplete = false; // the file ends inside the header
        QString damage;       // why not, when it was not read
        QSize size;
        bool arithmetic = false;
        bool progressive = false;
        // Grey, YCbCr or RGB with neither an orientation nor a colour
        // profile: decoded here; others go to the general reader.
        bool plain = false;
        // 8 x 8 blocks of the component with the fewest; a Huffman code
        // takes at least one bit for each.
        qint64 fewestBlocks = 0;
        // The whole-picture coefficient buffer of a file of several scans
        // (progressive, or components apart): 0 for a single scan.
        qint64 coefficientBytes = 0;
        // The bytes from the first scan's data to the file's end.
        qint64 dataBytes = 0;
    };
    static Header header(const QByteArray &data);

    // A file of several scans is stopped once one of its components has
    // been passed over more than this many times, unless its scans have
    // passed over fewer than leastScanBlocks blocks in all (a small picture,
    // read in no time). Each pass costs the same however few bytes code it.
    // A sound encoder passes over a component at most six times (libjpeg's
    // and its wizard's scripts, with the DC scans counted); a script with
    // more stages of successive approximation, eight.
    static constexpr qint64 passesPerComponent = 16;
    static constexpr qint64 leastScanBlocks = 4 * 1024 * 1024;

    // While one lives, every decode on its thread stops at its next row or
    // scan once *stop is set: a read nobody waits for any more ends early.
    class StopScope
    {
    public:
        explicit StopScope(const std::atomic<bool> *stop);
        ~StopScope();
        // Whether the stop of the innermost scope on this thread is set: a
        // reader of another kind asks it between its own pieces of work.
        static bool requested();
        StopScope(const StopScope &) = delete;
        StopScope &operator=(const StopScope &) = delete;

    private:
        const std::atomic<bool> *m_outer;
    };

    enum class Result {
        Done,
        Damaged,    // a warning or an error of libjpeg: the reason is its own
        Incomplete, // the data ends before the picture does
        TooLarge,   // past the memory limit or the scans' bound, or no memory for the picture
        Other,      // a colour space left to the general reader
        Refused,    // its header was not admitted
        Stopped     // a StopScope's flag was set
    };
    // Asked with the header the decode itself read, before anything is
    // reserved for the picture: false stops the decode.
    using Admit = std::function<bool(const Header &header)>;

    // Decodes at scale 1/denominator (1, 2, 4 or 8) into *picture (RGB32,
    // Grayscale8 for grey), never letting libjpeg reserve more than
    // memoryLimit bytes for its own buffers. With no picture it only checks
    // that every code of the data can be read, at an eighth of the size,
    // whatever the colour space; the fastest check of a file's data.
    // With admit, a header that passed it is read once, for both.
    // With format Format_BGR888, every picture, grey ones too, is decoded
    // as OpenCV holds it; a *picture already of that size and format is
    // decoded into, so that a caller's own memory takes the pixels.
    static Result decode(const QByteArray &data, int denominator, qint64 memoryLimit, QImage *picture,
                         QString *reason, const Admit &admit = {}, QImage::Format format = QImage::Format_RGB32);
};
