#include "formats/JpegWriter.h"

#include <QImage>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>
#include <jerror.h>
#include <limits>
#include <new>
#include <vector>

namespace {

struct Errors
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char text[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void stop(j_common_ptr info)
{
    auto *errors = reinterpret_cast<Errors *>(info->err);
    (*info->err->format_message)(info, errors->text);
    std::longjmp(errors->jump, 1);
}

void quiet(j_common_ptr, int)
{
}

bool isGrey(const QImage &picture)
{
    switch (picture.format()) {
    case QImage::Format_Grayscale8:
        return true;
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
        return picture.isGrayscale();
    default:
        return false;
    }
}

// The coded bytes, written by libjpeg straight into the array handed back:
// no copy of the whole at the end, and growth by halves, not doubling.
struct Output
{
    jpeg_destination_mgr manager;
    QByteArray *bytes = nullptr;
    // Set when the array cannot grow further, or there is no memory for it.
    bool full = false;
    bool noMemory = false;
};

// False when the memory is not there: libjpeg is told through its error exit.
bool resized(Output *out, qint64 size)
{
    try {
        out->bytes->resize(int(size));
        return true;
    } catch (const std::bad_alloc &) {
        out->noMemory = true;
        return false;
    }
}

constexpr int firstChunk = 1 << 20;

void startOutput(j_compress_ptr info)
{
    auto *out = reinterpret_cast<Output *>(info->dest);
    if (!resized(out, firstChunk))
        ERREXIT(info, JERR_OUT_OF_MEMORY);
    out->manager.next_output_byte = reinterpret_cast<JOCTET *>(out->bytes->data());
    out->manager.free_in_buffer = size_t(out->bytes->size());
}

boolean growOutput(j_compress_ptr info)
{
    auto *out = reinterpret_cast<Output *>(info->dest);
    // Called with the whole buffer full.
    const qint64 used = out->bytes->size();
    const qint64 grown = std::min<qint64>(used + std::max<qint64>(used / 2, firstChunk),
                                          std::numeric_limits<int>::max() - 64);
    if (grown <= used) {
        out->full = true;
        ERREXIT(info, JERR_BUFFER_SIZE);
    }
    if (!resized(out, grown))
        ERREXIT(info, JERR_OUT_OF_MEMORY);
    out->manager.next_output_byte = reinterpret_cast<JOCTET *>(out->bytes->data() + used);
    out->manager.free_in_buffer = size_t(grown - used);
    return TRUE;
}

void endOutput(j_compress_ptr info)
{
    auto *out = reinterpret_cast<Output *>(info->dest);
    out->bytes->resize(out->bytes->size() - int(out->manager.free_in_buffer));
}

// How libjpeg reads the picture's rows: 32-bit ones as they are in memory
// (a copy of a large picture in another layout costs its size again and a
// pass over it), others once converted to 24-bit or grey.
struct Rows
{
    QImage image;
    J_COLOR_SPACE space;
    int components;
};

Rows rowsOf(const QImage &picture, bool grey)
{
    if (grey)
        return {picture.convertToFormat(QImage::Format_Grayscale8), JCS_GRAYSCALE, 1};
#ifdef JCS_EXTENSIONS
    // Opaque 32-bit pixels 0xffRRGGBB: B, G, R, X in memory on a little-endian machine.
    if (picture.format() == QImage::Format_RGB32)
        return {picture, Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB, 4};
#endif
    return {picture.convertToFormat(QImage::Format_RGB888), JCS_RGB, 3};
}

// Nothing with a destructor lives between the setjmp and a jump to it.
bool compress(const Rows &rows, int quality, const QImage &source, const std::vector<QByteArray> &comments,
              const std::atomic<bool> *stopped, Output *out, QString *error)
{
    jpeg_compress_struct info;
    Errors errors;
    std::memset(&info, 0, sizeof info);
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = stop;
    errors.manager.emit_message = quiet;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        if (error)
            *error = out->full       ? JpegWriter::tr("The picture is too large to be saved as a JPEG file.")
                     : out->noMemory ? JpegWriter::tr("There is not enough memory to save the picture.")
                                     : QString::fromLocal8Bit(errors.text);
        return false;
    }
    jpeg_create_compress(&info);
    out->manager.init_destination = startOutput;
    out->manager.empty_output_buffer = growOutput;
    out->manager.term_destination = endOutput;
    info.dest = &out->manager;
    info.image_width = JDIMENSION(rows.image.width());
    info.image_height = JDIMENSION(rows.image.height());
    info.input_components = rows.components;
    info.in_color_space = rows.space;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // Every component at full resolution.
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    info.optimize_coding = TRUE;
    info.density_unit = 1; // dots per inch, from the picture's own
    info.X_density = UINT16(qBound(1, qRound(source.dotsPerMeterX() * 2.54 / 100), 65535));
    info.Y_density = UINT16(qBound(1, qRound(source.dotsPerMeterY() * 2.54 / 100), 65535));
    jpeg_start_compress(&info, TRUE);
    for (const QByteArray &comment : comments)
        jpeg_write_marker(&info, JPEG_COM, reinterpret_cast<const JOCTET *>(comment.constData()),
                          unsigned(comment.size()));
    // A band of rows at a time; the stop is asked between bands.
    constexpr int band = 16;
    JSAMPROW rowPointers[band];
    while (info.next_scanline < info.image_height) {
        if (stopped && stopped->load()) {
            jpeg_destroy_compress(&info);
            return false;
        }
        const int first = int(info.next_scanline);
        const int count = std::min(band, int(info.image_height) - first);
        for (int r = 0; r < count; ++r)
            rowPointers[r] = const_cast<JSAMPROW>(rows.image.constScanLine(first + r));
        jpeg_write_scanlines(&info, rowPointers, JDIMENSION(count));
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

QByteArray JpegWriter::encode(const QImage &picture, int quality, const ImageTextKeys::Keys &keys, QString *error,
                              const std::atomic<bool> *stop)
{
    if (picture.isNull()) {
        if (error)
            *error = tr("There is no picture to save.");
        return QByteArray();
    }
    std::vector<QByteArray> comments;
    comments.reserve(size_t(keys.size()));
    for (const auto &[key, value] : keys) {
        comments.push_back(key.toUtf8() + ": " + value.toUtf8());
        // A comment segment holds at most 65533 bytes.
        if (comments.back().size() > 65533) {
            if (error)
                *error = tr("The text \"%1\" is too long for a JPEG picture.").arg(key);
            return QByteArray();
        }
    }
    const Rows rows = rowsOf(picture, isGrey(picture));
    if (rows.image.isNull()) {
        if (error)
            *error = tr("There is not enough memory to save the picture.");
        return QByteArray();
    }
    QByteArray coded;
    Output out;
    out.bytes = &coded;
    if (!compress(rows, qBound(0, quality, 100), picture, comments, stop, &out, error))
        return QByteArray();
    return coded;
}
