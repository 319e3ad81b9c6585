#include "formats/JpegWriter.h"

#include <QImage>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>
#include <limits>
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

// What libjpeg works on, kept apart from anything a jump could skip.
struct Output
{
    unsigned char *bytes = nullptr;
    unsigned long size = 0;
    ~Output() { std::free(bytes); }
};

// Nothing with a destructor lives between the setjmp and a jump to it.
bool compress(const QImage &rows, bool grey, int quality, const QImage &source, const std::vector<QByteArray> &comments,
              const std::atomic<bool> *stopped, Output *out, QString *error)
{
    jpeg_compress_struct info;
    Errors errors;
    std::memset(&info, 0, sizeof info);
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = stop;
    errors.manager.emit_message = quiet;
    if (setjmp(errors.jump)) {
        // The memory destination frees its first buffer when it grows and
        // names the live one only at its end: without this the old one is freed twice.
        if (info.dest)
            info.dest->term_destination(&info);
        jpeg_destroy_compress(&info);
        if (error)
            *error = QString::fromLocal8Bit(errors.text);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &out->bytes, &out->size);
    info.image_width = JDIMENSION(rows.width());
    info.image_height = JDIMENSION(rows.height());
    info.input_components = grey ? 1 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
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
    while (info.next_scanline < info.image_height) {
        if (stopped && stopped->load()) {
            info.dest->term_destination(&info);
            jpeg_destroy_compress(&info);
            return false;
        }
        JSAMPROW row = const_cast<JSAMPROW>(rows.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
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
    const bool grey = isGrey(picture);
    const QImage rows = picture.convertToFormat(grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    if (rows.isNull()) {
        if (error)
            *error = tr("There is not enough memory to save the picture.");
        return QByteArray();
    }
    Output out;
    if (!compress(rows, grey, qBound(0, quality, 100), picture, comments, stop, &out, error))
        return QByteArray();
    if (out.size > static_cast<unsigned long>(std::numeric_limits<int>::max())) {
        if (error)
            *error = tr("The picture is too large to be saved as a JPEG file.");
        return QByteArray();
    }
    return QByteArray(reinterpret_cast<const char *>(out.bytes), int(out.size));
}
