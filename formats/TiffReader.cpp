/*
 * Decodes strip TIFFs held in a byte array into 32-bit pictures, and reads the size a TIFF
 * declares without decoding its pixels. Both entry points put a Source on the stack and open a
 * libtiff handle whose callbacks work on it, so the Source must outlive the handle. The decoding
 * path also shares an error flag with libtiff's error handler and tests it after opening and after
 * each scanline. Rows go into a band buffer and from there into the picture, and the resolution is
 * set last; a failure before that yields a null picture.
 */
#include "formats/TiffReader.h"

#include "formats/DecodeThread.h"
#include "formats/PictureMemory.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstring>
#include <memory>
#include <opencv2/imgproc.hpp>
#include <tiffio.h>
#include <new>

namespace {

// The bytes libtiff reads, mapped: its strips are decoded from them in place.
struct Source
{
    // A reference, not a copy: the caller's byte array has to stay alive and unchanged while the
    // handle is open.
    const QByteArray &data;
    qint64 pos = 0;
};

tsize_t sourceRead(thandle_t handle, tdata_t buffer, tsize_t size)
{
    auto *source = static_cast<Source *>(handle);
    // A seek may have gone past the end, so the remainder is held at zero. With 100 bytes and pos
    // 90, a request for 20 copies 10, and the next one returns 0.
    const qint64 left = std::max<qint64>(0, source->data.size() - source->pos);
    const qint64 count = std::min<qint64>(left, size);
    if (count > 0)
        std::memcpy(buffer, source->data.constData() + source->pos, size_t(count));
    source->pos += count;
    return tsize_t(count);
}

tsize_t sourceWrite(thandle_t, tdata_t, tsize_t)
{
    return -1;
}

toff_t sourceSeek(thandle_t handle, toff_t offset, int whence)
{
    auto *source = static_cast<Source *>(handle);
    const qint64 base = whence == SEEK_CUR ? source->pos : whence == SEEK_END ? source->data.size() : 0;
    // toff_t is unsigned; the cast to a signed type makes a backward offset negative again. A
    // target before the start fails and leaves pos where it was.
    const qint64 pos = base + qint64(offset);
    if (pos < 0)
        return toff_t(-1);
    source->pos = pos;
    return toff_t(pos);
}

// Nothing to release: the Source lives in the frame of the function that opened the handle.
int sourceClose(thandle_t)
{
    return 0;
}

toff_t sourceSize(thandle_t handle)
{
    return toff_t(static_cast<Source *>(handle)->data.size());
}

int sourceMap(thandle_t handle, tdata_t *base, toff_t *size)
{
    // constData() does not detach a shared byte array, so the mapping is the caller's own memory
    // and sourceUnmap has nothing to undo.
    const QByteArray &data = static_cast<Source *>(handle)->data;
    *base = const_cast<char *>(data.constData());
    *size = toff_t(data.size());
    return 1;
}

void sourceUnmap(thandle_t, tdata_t, toff_t)
{
}

// Any error libtiff reports, even one it goes on after, leaves the file to
// the general reader.
int noteError(TIFF *, void *user, const char *, const char *, va_list)
{
    *static_cast<bool *>(user) = true;
    // Non-zero tells libtiff that the message is dealt with, so its global handler is not called
    // as well.
    return 1;
}

// Also serves as the error handler in declaredSize(), where a failure shows in the null handle or
// a missing tag instead.
int ignoreWarning(TIFF *, void *, const char *, const char *, va_list)
{
    return 1;
}

struct Closer
{
    void operator()(TIFF *tiff) const { TIFFClose(tiff); }
};

bool isWrittenForm(TIFF *tiff, const QSize &expected)
{
    uint32_t width = 0, height = 0;
    uint16_t photometric = 0;
    if (!TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width) || !TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height)
        || !TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric))
        return false;
    // A width or height beyond INT_MAX turns negative in the cast and cannot equal a valid
    // expected size.
    if (QSize(int(width), int(height)) != expected || !expected.isValid() || photometric != PHOTOMETRIC_RGB
        || TIFFIsTiled(tiff))
        return false;
    uint16_t bits = 0, samples = 0, planar = 0, orientation = 0, sampleFormat = 0, compression = 0;
    // An absent tag yields the TIFF default here: without a bit depth the file counts as 1-bit and
    // is refused, without an orientation it counts as top-left and passes.
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ORIENTATION, &orientation);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLEFORMAT, &sampleFormat);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    if (bits != 8 || samples != 3 || planar != PLANARCONFIG_CONTIG || orientation != ORIENTATION_TOPLEFT
        || sampleFormat != SAMPLEFORMAT_UINT)
        return false;
    // Codecs whose samples come out as stored; a JPEG inside a TIFF is
    // colour-converted by libtiff's raster reader and left to it.
    if (compression != COMPRESSION_NONE && compression != COMPRESSION_LZW && compression != COMPRESSION_ADOBE_DEFLATE
        && compression != COMPRESSION_DEFLATE && compression != COMPRESSION_PACKBITS)
        return false;
    uint32_t profileBytes = 0;
    void *profile = nullptr;
    if (TIFFGetField(tiff, TIFFTAG_ICCPROFILE, &profileBytes, &profile))
        return false;
    // The band buffer in read() has width * 3 bytes a row and TIFFReadScanline() writes a whole
    // scanline, so the two must agree: 3000 bytes for a width of 1000.
    return TIFFScanlineSize64(tiff) == uint64_t(width) * 3;
}

// Rows of RGB samples into the picture's 32-bit pixels from row top on.
void toPixels(const uchar *samples, int width, int rows, QImage *picture, int top)
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    const cv::Mat from(rows, width, CV_8UC3, const_cast<uchar *>(samples));
    // This matrix wraps the picture's own scan lines. Its size and type must match what cvtColor()
    // produces, or OpenCV would allocate a new buffer and leave the picture unwritten.
    cv::Mat to(rows, width, CV_8UC4, picture->scanLine(top), size_t(picture->bytesPerLine()));
    // On a little-endian machine a QRgb lies in memory as B, G, R, A: samples 10, 20, 30 become
    // the bytes 30, 20, 10, 255.
    cv::cvtColor(from, to, cv::COLOR_RGB2BGRA);
#else
    for (int r = 0; r < rows; ++r) {
        auto *to = reinterpret_cast<QRgb *>(picture->scanLine(top + r));
        for (int x = 0; x < width; ++x, samples += 3)
            to[x] = qRgb(samples[0], samples[1], samples[2]);
    }
#endif
}

// The resolution as Qt's TIFF reader sets it.
void setResolution(TIFF *tiff, QImage *picture)
{
    uint16_t unit = 0;
    if (!TIFFGetField(tiff, TIFFTAG_RESOLUTIONUNIT, &unit))
        unit = RESUNIT_INCH;
    float x = 0, y = 0;
    // Both resolutions are needed; with one missing the picture keeps the one it has.
    if (!TIFFGetField(tiff, TIFFTAG_XRESOLUTION, &x) || !TIFFGetField(tiff, TIFFTAG_YRESOLUTION, &y))
        return;
    if (unit == RESUNIT_CENTIMETER) {
        picture->setDotsPerMeterX(qRound(x * 100));
        picture->setDotsPerMeterY(qRound(y * 100));
    } else if (unit == RESUNIT_INCH) {
        // 300 dots per inch become 300 * 39.37, rounded to 11811 per metre. Any unit other than
        // inch or centimetre sets nothing.
        picture->setDotsPerMeterX(qRound(x * (100 / 2.54)));
        picture->setDotsPerMeterY(qRound(y * (100 / 2.54)));
    }
}

} // namespace

QSize TiffReader::declaredSize(const QByteArray &data)
{
    Source source{data};
    TIFFOpenOptions *options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, ignoreWarning, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, ignoreWarning, nullptr);
    // Only the directory is read: no tag of a sound file needs more.
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, 16 * 1024 * 1024);
    const std::unique_ptr<TIFF, Closer> tiff(TIFFClientOpenExt("picture", "r", &source, sourceRead, sourceWrite,
                                                               sourceSeek, sourceClose, sourceSize, sourceMap,
                                                               sourceUnmap, options));
    // libtiff takes over the settings while opening, so the options can go at once, even when the
    // open failed.
    TIFFOpenOptionsFree(options);
    uint32_t width = 0, height = 0;
    if (!tiff || !TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width)
        || !TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height) || width == 0 || height == 0
        || width > uint32_t(INT_MAX) || height > uint32_t(INT_MAX))
        return QSize();
    return QSize(int(width), int(height));
}

QImage TiffReader::read(const QByteArray &data, const QSize &expected)
{
    const DecodeThread decoding("TiffReader::read", QString());
    // Declared before the handle and so destroyed after it: the handler may still write here while
    // TIFFClose() runs.
    bool failed = false;
    Source source{data};
    TIFFOpenOptions *options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, noteError, &failed);
    TIFFOpenOptionsSetWarningHandlerExtR(options, ignoreWarning, nullptr);
    const std::unique_ptr<TIFF, Closer> tiff(TIFFClientOpenExt("picture", "r", &source, sourceRead, sourceWrite,
                                                               sourceSeek, sourceClose, sourceSize, sourceMap,
                                                               sourceUnmap, options));
    TIFFOpenOptionsFree(options);
    if (!tiff || failed || !isWrittenForm(tiff.get(), expected))
        return QImage();
    const int width = expected.width();
    QImage picture = PictureMemory::picture(width, expected.height(), QImage::Format_RGB32);
    if (picture.isNull())
        return QImage();
    // Rows are decoded a band at a time and converted together: one call
    // of OpenCV's vectorised conversion a band, in a buffer that stays in
    // the cache.
    const int bandRows = std::max(1, std::min(expected.height(), 32768 / width));
    // No memory for it leaves the picture to the general reader too.
    const std::unique_ptr<uchar[]> band(new (std::nothrow) uchar[size_t(width) * 3 * size_t(bandRows)]);
    if (!band)
        return QImage();
    // A width of 1000 gives bands of 32 rows, so a height of 100 is read as 32, 32, 32 and 4. A
    // width above 32768 still gets one row a band.
    for (int top = 0; top < expected.height(); top += bandRows) {
        const int rows = std::min(bandRows, expected.height() - top);
        for (int r = 0; r < rows; ++r) {
            // Rows are asked for in ascending order, as a compressed strip can only be decoded
            // forwards. The flag catches an error reported during a call that still returns 1.
            if (TIFFReadScanline(tiff.get(), band.get() + size_t(r) * size_t(width) * 3, uint32_t(top + r), 0) != 1
                || failed)
                return QImage();
        }
        try {
            toPixels(band.get(), width, rows, &picture, top);
        } catch (const cv::Exception &) {
            return QImage();
        }
    }
    setResolution(tiff.get(), &picture);
    return picture;
}
