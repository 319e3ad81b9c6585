#include "formats/PictureFile.h"

#include "formats/ImageTextKeys.h"
#include "platform/OpenCvIo.h"
#include "formats/PictureHeader.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstdarg>
#include <cstdio>
#include <jpeglib.h>
#include <tiffio.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <tuple>
#include <vector>

namespace {

const QStringList pictureSuffixes{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("bmp"),
                                  QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("png")};
// Only what the picture browser lists goes to the desktop: a script or a
// desktop entry picked by mistake is never started.
const QStringList documentSuffixes{QStringLiteral("pdf"), QStringLiteral("doc"),  QStringLiteral("docx"),
                                   QStringLiteral("xls"), QStringLiteral("xlsx"), QStringLiteral("avi"),
                                   QStringLiteral("wav"), QStringLiteral("txt")};

bool isJpeg(const QByteArray &data)
{
    return data.size() >= 3 && uchar(data[0]) == 0xFF && uchar(data[1]) == 0xD8 && uchar(data[2]) == 0xFF;
}

// The decoder fills a cut-off JPEG with grey and reports success, so the end
// of image marker is looked for among the last bytes (some cameras append a
// little after it).
bool jpegComplete(const QByteArray &data)
{
    const int tail = std::min(int(data.size()), 4096);
    const QByteArray end = data.right(tail);
    return end.contains(QByteArray("\xFF\xD9", 2));
}

bool isTiff(const QByteArray &data)
{
    return data.startsWith(QByteArray("II*\0", 4)) || data.startsWith(QByteArray("MM\0*", 4)) ||
           data.startsWith(QByteArray("II+\0", 4)) || data.startsWith(QByteArray("MM\0+", 4));
}

// Memory the system can still give without swapping; 0 when unknown.
qint64 availableMemory()
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : meminfo.readAll().split('\n')) {
        if (line.startsWith("MemAvailable:"))
            return line.mid(13).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

// libjpeg keeps going over damaged data (filling grey) and only warns: the
// first warning is kept as the reason, and a fatal error jumps back here.
struct JpegErrors
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char first[JMSG_LENGTH_MAX] = {};
};

void jpegFatal(j_common_ptr info)
{
    auto *errors = reinterpret_cast<JpegErrors *>(info->err);
    if (!errors->first[0])
        (*info->err->format_message)(info, errors->first);
    std::longjmp(errors->jump, 1);
}

void jpegMessage(j_common_ptr info, int level)
{
    auto *errors = reinterpret_cast<JpegErrors *>(info->err);
    if (level < 0) {
        ++info->err->num_warnings;
        if (!errors->first[0])
            (*info->err->format_message)(info, errors->first);
    }
}

// Empty when the JPEG's coded data is whole; else the decoder's reason. The
// data is decoded at an eighth of its size, which still reads every code.
QString jpegDamage(const QByteArray &data)
{
    jpeg_decompress_struct info;
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpegFatal;
    errors.manager.emit_message = jpegMessage;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return QString::fromLocal8Bit(errors.first);
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()), (unsigned long)data.size());
    jpeg_read_header(&info, TRUE);
    info.scale_num = 1;
    info.scale_denom = 8;
    info.dct_method = JDCT_IFAST;
    info.do_fancy_upsampling = FALSE;
    jpeg_start_decompress(&info);
    JSAMPARRAY rows = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                info.output_width * JDIMENSION(info.output_components), 1);
    while (info.output_scanline < info.output_height)
        jpeg_read_scanlines(&info, rows, 1);
    jpeg_finish_decompress(&info);
    const bool damaged = errors.manager.num_warnings > 0;
    jpeg_destroy_decompress(&info);
    return damaged ? QString::fromLocal8Bit(errors.first) : QString();
}

// Empty when the file has room for the picture its header declares; else
// why not. A few hundred bytes cannot hold thousands of pixels square: such
// a file is refused from its header instead of being decoded, slowly, into
// grey.
QString shortfall(const QByteArray &data)
{
    const PictureHeader header = PictureHeader::read(data);
    // A size past the bound has its own reason.
    if (header.leastBytes <= data.size() || !PictureFile::sizeRefusal(header.size, 0).isEmpty())
        return QString();
    return PictureFile::tr("its header declares %1 × %2 pixels, which %3 bytes cannot hold.")
        .arg(header.size.width())
        .arg(header.size.height())
        .arg(data.size());
}

enum class JpegDecode {
    Done,
    Refused, // too large for this machine: the reason says why
    Damaged, // the reason is the decoder's
    Other    // a colour space, orientation or profile left to the general reader
};

// The whole picture in one pass, as the general reader would decode it, with
// no marker kept: the text keys are read from the bytes on their own, since
// a decoder that keeps every comment segment takes time quadratic in them.
// Any warning of the decoder makes the picture damaged.
JpegDecode decodeJpeg(const QByteArray &data, QImage *picture, QString *reason)
{
    jpeg_decompress_struct info;
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpegFatal;
    errors.manager.emit_message = jpegMessage;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        *picture = QImage();
        *reason = QString::fromLocal8Bit(errors.first);
        return JpegDecode::Damaged;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()), (unsigned long)data.size());
    // Only to see whether an orientation or a colour profile is present.
    jpeg_save_markers(&info, JPEG_APP0 + 1, 16);
    jpeg_save_markers(&info, JPEG_APP0 + 2, 16);
    jpeg_read_header(&info, TRUE);
    bool plain = info.jpeg_color_space == JCS_GRAYSCALE || info.jpeg_color_space == JCS_YCbCr
                 || info.jpeg_color_space == JCS_RGB;
    for (jpeg_saved_marker_ptr m = info.marker_list; m; m = m->next) {
        const QByteArray head(reinterpret_cast<const char *>(m->data), int(m->data_length));
        if (head.startsWith("Exif") || head.startsWith("ICC_PROFILE"))
            plain = false;
    }
    // No object with a destructor lives past here: a fatal error jumps back.
    const QSize size(int(info.image_width), int(info.image_height));
    *reason = PictureFile::sizeRefusal(size, availableMemory());
    if (!reason->isEmpty() || !plain) {
        jpeg_destroy_decompress(&info);
        return reason->isEmpty() ? JpegDecode::Other : JpegDecode::Refused;
    }
    const bool grey = info.jpeg_color_space == JCS_GRAYSCALE;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    info.out_color_space = grey ? JCS_GRAYSCALE : JCS_EXT_BGRA;
#else
    info.out_color_space = grey ? JCS_GRAYSCALE : JCS_EXT_ARGB;
#endif
    jpeg_start_decompress(&info);
    *picture = QImage(size, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (picture->isNull()) {
        jpeg_destroy_decompress(&info);
        *reason = PictureFile::tr("there is not enough memory to decode it.");
        return JpegDecode::Refused;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = picture->scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    // The density as the general reader gives it.
    if (info.density_unit == 1 || info.density_unit == 2) {
        const double perMetre = info.density_unit == 1 ? 100.0 / 2.54 : 100.0;
        picture->setDotsPerMeterX(int(info.X_density * perMetre));
        picture->setDotsPerMeterY(int(info.Y_density * perMetre));
    }
    const bool damaged = errors.manager.num_warnings > 0;
    jpeg_destroy_decompress(&info);
    if (damaged) {
        *picture = QImage();
        *reason = QString::fromLocal8Bit(errors.first);
        return JpegDecode::Damaged;
    }
    return JpegDecode::Done;
}

// libtiff's messages for one file: the first error is the reason.
int tiffError(TIFF *, void *user, const char *module, const char *format, va_list arguments)
{
    auto *reason = static_cast<QString *>(user);
    if (reason->isEmpty()) {
        char text[512];
        std::vsnprintf(text, sizeof text, format, arguments);
        *reason = QString::fromLocal8Bit(module ? module : "") + QLatin1String(": ") + QString::fromLocal8Bit(text);
    }
    return 1;
}

int tiffWarning(TIFF *, void *, const char *, const char *, va_list)
{
    return 1;
}

tsize_t tiffRead(thandle_t device, tdata_t buffer, tsize_t size)
{
    return static_cast<QIODevice *>(device)->read(static_cast<char *>(buffer), size);
}

tsize_t tiffWrite(thandle_t device, tdata_t buffer, tsize_t size)
{
    return static_cast<QIODevice *>(device)->write(static_cast<const char *>(buffer), size);
}

toff_t tiffSeek(thandle_t handle, toff_t offset, int whence)
{
    auto *device = static_cast<QIODevice *>(handle);
    const qint64 base = whence == SEEK_CUR ? device->pos() : whence == SEEK_END ? device->size() : 0;
    if (!device->seek(base + qint64(offset)))
        return toff_t(-1);
    return toff_t(device->pos());
}

int tiffClose(thandle_t)
{
    return 0;
}

toff_t tiffSize(thandle_t device)
{
    return toff_t(static_cast<QIODevice *>(device)->size());
}

int tiffMap(thandle_t, tdata_t *, toff_t *)
{
    return 0;
}

void tiffUnmap(thandle_t, tdata_t, toff_t)
{
}

// An RGB TIFF (LZW) with the text keys in its ImageDescription tag; empty
// when written, else the reason.
QString writeTiff(const QImage &picture, QIODevice *device, const QByteArray &description)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    QString reason;
    TIFFOpenOptions *options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, tiffError, &reason);
    TIFFOpenOptionsSetWarningHandlerExtR(options, tiffWarning, nullptr);
    TIFF *tiff = TIFFClientOpenExt("picture", "w", device, tiffRead, tiffWrite, tiffSeek, tiffClose, tiffSize,
                                   tiffMap, tiffUnmap, options);
    TIFFOpenOptionsFree(options);
    if (!tiff)
        return reason.isEmpty() ? PictureFile::tr("The picture could not be encoded.") : reason;
    bool ok = TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(rgb.width()))
              && TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(rgb.height()))
              && TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(3))
              && TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(8))
              && TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_RGB))
              && TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG))
              && TIFFSetField(tiff, TIFFTAG_ORIENTATION, uint16_t(ORIENTATION_TOPLEFT))
              && TIFFSetField(tiff, TIFFTAG_COMPRESSION, uint16_t(COMPRESSION_LZW))
              && TIFFSetField(tiff, TIFFTAG_PREDICTOR, uint16_t(PREDICTOR_HORIZONTAL))
              && TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0));
    if (ok && !description.isEmpty())
        ok = TIFFSetField(tiff, TIFFTAG_IMAGEDESCRIPTION, description.constData());
    for (int y = 0; ok && y < rgb.height(); ++y)
        ok = TIFFWriteScanline(tiff, const_cast<uchar *>(rgb.constScanLine(y)), uint32_t(y), 0) == 1;
    ok = ok && TIFFWriteDirectory(tiff);
    TIFFClose(tiff);
    if (ok)
        return QString();
    return reason.isEmpty() ? PictureFile::tr("The picture could not be encoded.") : reason;
}

QByteArray formatFor(const QString &suffix)
{
    const QString s = suffix.toLower();
    if (s == QLatin1String("jpg") || s == QLatin1String("jpeg"))
        return "jpeg";
    if (s == QLatin1String("tif") || s == QLatin1String("tiff"))
        return "tiff";
    if (s == QLatin1String("png") || s == QLatin1String("bmp"))
        return s.toLatin1();
    return QByteArray();
}

// Formats Qt has no plugin for here (TIFF on a plain installation) go
// through OpenCV's coders.
bool qtReads(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return !QImageReader::imageFormat(&buffer).isEmpty();
}

QImage decodeWithOpenCv(const QByteArray &data)
{
    try {
        const cv::Mat raw(1, int(data.size()), CV_8UC1, const_cast<char *>(data.constData()));
        const cv::Mat bgr = OpenCvIo::imdecode(raw, cv::IMREAD_COLOR);
        if (bgr.empty())
            return QImage();
        // Converted straight into the picture's own memory, in the form the
        // screen takes (as a JPEG is decoded): no copy and no conversion after.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        const auto [format, type, code] = std::make_tuple(QImage::Format_RGB32, CV_8UC4, cv::COLOR_BGR2BGRA);
#else
        const auto [format, type, code] = std::make_tuple(QImage::Format_RGB888, CV_8UC3, cv::COLOR_BGR2RGB);
#endif
        QImage picture(bgr.cols, bgr.rows, format);
        if (picture.isNull())
            return QImage();
        cv::Mat shown(bgr.rows, bgr.cols, type, picture.bits(), size_t(picture.bytesPerLine()));
        cv::cvtColor(bgr, shown, code);
        return picture;
    } catch (const cv::Exception &) {
        return QImage();
    }
}

QByteArray encodeWithOpenCv(const QImage &picture, const char *extension)
{
    try {
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
        const cv::Mat view(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar *>(rgb.constBits()),
                           size_t(rgb.bytesPerLine()));
        cv::Mat bgr;
        cv::cvtColor(view, bgr, cv::COLOR_RGB2BGR);
        std::vector<uchar> encoded;
        if (!OpenCvIo::imencode(extension, bgr, encoded))
            return QByteArray();
        return QByteArray(reinterpret_cast<const char *>(encoded.data()), int(encoded.size()));
    } catch (const cv::Exception &) {
        return QByteArray();
    }
}

} // namespace

PictureFile::Kind PictureFile::kindOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (pictureSuffixes.contains(suffix))
        return Picture;
    if (documentSuffixes.contains(suffix))
        return Document;
    return Other;
}

QImage PictureFile::load(const QString &path, QString *error)
{
    return load(path, error, nullptr);
}

QImage PictureFile::load(const QString &path, QString *error, ImageTextKeys::StoredCells *cells)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = tr("The picture '%1' cannot be opened: %2").arg(name, file.errorString());
        return QImage();
    }
    const QByteArray data = file.readAll();
    if (data.isEmpty()) {
        *error = tr("The picture '%1' is damaged and was not opened: %2").arg(name, tr("the file is empty"));
        return QImage();
    }
    if (isJpeg(data) && !jpegComplete(data)) {
        *error = tr("The picture '%1' is incomplete or damaged and was not opened.").arg(name);
        return QImage();
    }
    bool damaged = false;
    const QString bounds = boundsRefusal(data, &damaged);
    if (!bounds.isEmpty()) {
        *error = damaged ? tr("The picture '%1' is damaged and was not opened: %2").arg(name, bounds)
                         : tr("The picture '%1' was not opened: %2").arg(name, bounds);
        return QImage();
    }
    {
        const QString missing = shortfall(data);
        if (!missing.isEmpty()) {
            *error = tr("The picture '%1' is damaged and was not opened: %2").arg(name, missing);
            return QImage();
        }
    }
    if (isJpeg(data)) {
        QImage picture;
        QString reason;
        switch (decodeJpeg(data, &picture, &reason)) {
        case JpegDecode::Done:
            ImageTextKeys::addMissingKeys(&picture, data, cells);
            return picture;
        case JpegDecode::Refused:
            *error = tr("The picture '%1' was not opened: %2").arg(name, reason);
            return QImage();
        case JpegDecode::Damaged:
            *error = tr("The picture '%1' is damaged and was not opened: %2").arg(name, reason);
            return QImage();
        case JpegDecode::Other:
            break;
        }
    }

    // The size comes from the header, before anything is decoded or allocated.
    const bool viaQt = qtReads(data);
    QBuffer buffer;
    // The keys are read below from the bytes, all of them: a decoder would
    // keep a JPEG's comment segments at a cost quadratic in their number,
    // and only the first thousand of a PNG's text chunks.
    buffer.setData(ImageTextKeys::withoutTexts(data));
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QSize size = viaQt ? reader.size() : PictureHeader::read(data).size;
    if (!size.isValid() && (viaQt || isTiff(data))) {
        *error = tr("The picture '%1' is damaged and was not opened: %2")
                     .arg(name, viaQt && !reader.errorString().isEmpty() ? reader.errorString()
                                                                          : tr("its header cannot be read"));
        return QImage();
    }
    if (size.isValid()) {
        const QString refusal = sizeRefusal(size, availableMemory());
        if (!refusal.isEmpty()) {
            *error = tr("The picture '%1' was not opened: %2").arg(name, refusal);
            return QImage();
        }
    }
    if (isJpeg(data)) {
        const QString damage = jpegDamage(data);
        if (!damage.isEmpty()) {
            *error = tr("The picture '%1' is damaged and was not opened: %2").arg(name, damage);
            return QImage();
        }
    }

    QImage picture;
    QString reason = tr("Unknown image format");
    if (viaQt) {
        picture = reader.read();
        reason = reader.errorString();
        // Qt's readers say "Unknown error" when the picture's memory was refused.
        if (picture.isNull() && reader.error() == QImageReader::UnknownError && size.isValid())
            reason = tr("the decoder could not make a picture of %1 × %2 pixels from it.")
                         .arg(size.width())
                         .arg(size.height());
    } else {
        picture = decodeWithOpenCv(data);
        if (isTiff(data))
            reason = tr("the TIFF decoder could not read its data");
    }
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) {
        if (viaQt || isTiff(data))
            *error = tr("The picture '%1' is damaged and was not opened: %2").arg(name, reason);
        else
            *error = tr("The picture '%1' cannot be read: %2").arg(name, reason);
        return QImage();
    }
    ImageTextKeys::addMissingKeys(&picture, data, cells);
    return picture;
}

QString PictureFile::writeError(const QImageWriter &writer, const QFileDevice &file)
{
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    if (writer.error() != QImageWriter::UnknownError && !writer.errorString().isEmpty())
        return writer.errorString();
    return tr("The picture could not be written to the file.");
}

QString PictureFile::boundsRefusal(const QByteArray &data, bool *damaged)
{
    const PictureHeader header = PictureHeader::read(data);
    if (damaged)
        *damaged = header.overrun;
    if (header.overrun) {
        return header.isPng ? tr("its %1 chunk claims %2 bytes, but only %3 follow in the file.")
                                  .arg(QString::fromLatin1(header.part))
                                  .arg(header.claimed)
                                  .arg(header.available)
                            : tr("its segment %1 claims %2 bytes, but only %3 follow in the file.")
                                  .arg(QString::fromLatin1(header.part))
                                  .arg(header.claimed)
                                  .arg(header.available);
    }
    if (header.textTooLarge) {
        return tr("its compressed text (%1 chunk) inflates to more than %2 MB, more than any text of a "
                  "picture needs.")
            .arg(QString::fromLatin1(header.textPart))
            .arg(PictureHeader::maxInflatedText / (1024 * 1024));
    }
    return header.size.isValid() ? sizeRefusal(header.size, availableMemory()) : QString();
}

QString PictureFile::sizeRefusal(const QSize &size, qint64 availableBytes)
{
    const qint64 pixels = qint64(size.width()) * size.height();
    const QString dimensions = QStringLiteral("%1 × %2").arg(size.width()).arg(size.height());
    if (pixels > maximumPixels) {
        return tr("at %1 pixels (%2 megapixels) it is larger than the %3 megapixels the program can show "
                  "and measure.")
            .arg(dimensions)
            .arg(pixels / 1000000)
            .arg(maximumPixels / 1000000);
    }
    // The decoded picture, the shown copy and the one being measured.
    const qint64 needed = pixels * 4 * 3;
    if (availableBytes > 0 && needed > availableBytes) {
        return tr("at %1 pixels it needs about %2 MB of memory, and only %3 MB are free.")
            .arg(dimensions)
            .arg(needed / (1024 * 1024))
            .arg(availableBytes / (1024 * 1024));
    }
    return QString();
}

bool PictureFile::save(const QImage &picture, const QString &path, QString *error, const ImageTextKeys::Keys &keys)
{
    const QByteArray format = formatFor(QFileInfo(path).suffix());
    if (format.isEmpty()) {
        *error = tr("'%1' is not a picture format the program writes.").arg(QFileInfo(path).suffix());
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    if (format == "tiff") {
        const QString reason = writeTiff(picture, &file, ImageTextKeys::tiffDescription(keys));
        if (!reason.isEmpty()) {
            *error = file.error() != QFileDevice::NoError ? file.errorString() : reason;
            file.cancelWriting();
            return false;
        }
    } else if (QImageWriter::supportedImageFormats().contains(format)) {
        QImageWriter writer(&file, format);
        if (format == "jpeg")
            writer.setQuality(100);
        for (const auto &[key, value] : keys)
            writer.setText(key, value);
        if (!writer.write(picture)) {
            *error = writeError(writer, file);
            file.cancelWriting();
            return false;
        }
    } else {
        const QByteArray encoded = encodeWithOpenCv(picture, ("." + format).constData());
        if (encoded.isEmpty() || file.write(encoded) != encoded.size()) {
            *error = encoded.isEmpty() ? tr("The picture could not be encoded.") : file.errorString();
            file.cancelWriting();
            return false;
        }
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
