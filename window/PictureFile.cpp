/*
 * Opens picture files, checks them before their pixels are used, writes them back, and sorts paths
 * into pictures, documents and the rest. Loading reads the whole file once and passes the same
 * bytes through checks of rising cost: the JPEG end marker, the size in the header, the memory it
 * would need, a trial decode of a JPEG, then the real decode. Qt does the coding where it has a
 * plugin for the format, otherwise OpenCV does. Saving goes through a temporary file that replaces
 * the target only when it is complete. Failures are told through the error string the caller
 * passes in, which must not be null.
 */
#include "window/PictureFile.h"

#include "scene/ImageTextKeys.h"
#include "platform/OpenCvIo.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace {

// Entries are in lower case because kindOf lowers a path's suffix before it looks it up here.
const QStringList pictureSuffixes{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("bmp"),
                                  QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("png")};
// Only what the picture browser lists goes to the desktop: a script or a
// desktop entry picked by mistake is never started.
const QStringList documentSuffixes{QStringLiteral("pdf"), QStringLiteral("doc"),  QStringLiteral("docx"),
                                   QStringLiteral("xls"), QStringLiteral("xlsx"), QStringLiteral("avi"),
                                   QStringLiteral("wav"), QStringLiteral("txt")};

// Goes by the first bytes, not the file's name. The casts matter: where char is signed, a byte of
// 0xFF is -1 and would never equal 0xFF.
bool isJpeg(const QByteArray &data)
{
    return data.size() >= 3 && uchar(data[0]) == 0xFF && uchar(data[1]) == 0xD8 && uchar(data[2]) == 0xFF;
}

// The decoder fills a cut-off JPEG with grey and reports success, so the end
// of image marker is looked for among the last bytes (some cameras append a
// little after it).
bool jpegComplete(const QByteArray &data)
{
    // A file shorter than 4096 bytes is searched whole. In a longer one, a marker further from the
    // end does not count, such as that of a thumbnail embedded near the start.
    const int tail = std::min(int(data.size()), 4096);
    const QByteArray end = data.right(tail);
    return end.contains(QByteArray("\xFF\xD9", 2));
}

// The lengths are given because each mark holds a zero byte, at which a plain C string would end.
// II stands for little-endian and MM for big-endian numbers; the star marks a classic TIFF, the
// plus a BigTIFF.
bool isTiff(const QByteArray &data)
{
    return data.startsWith(QByteArray("II*\0", 4)) || data.startsWith(QByteArray("MM\0*", 4)) ||
           data.startsWith(QByteArray("II+\0", 4)) || data.startsWith(QByteArray("MM\0+", 4));
}

// The size a TIFF's first page declares, read from its directory without
// decoding anything; an invalid size when the header is cut or garbled.
QSize tiffHeaderSize(const QByteArray &data)
{
    if (!isTiff(data))
        return QSize();
    const bool little = data[0] == 'I';
    const bool big = uchar(data[2 + (little ? 0 : 1)]) == 43; // BigTIFF
    // Reads an unsigned number in the file's byte order, taking the most significant byte first.
    // In a little-endian file the bytes 00 04 are read as 04, then 00, which gives 0x0400 = 1024.
    // A number that would run past the data gives false and leaves out as it was, so the directory
    // can be followed without separate bounds checks.
    auto number = [&](qint64 at, int bytes, quint64 *out) {
        if (at < 0 || at + bytes > data.size())
            return false;
        quint64 v = 0;
        for (int i = 0; i < bytes; ++i) {
            const quint64 b = uchar(data[int(at + (little ? bytes - 1 - i : i))]);
            v = (v << 8) | b;
        }
        *out = v;
        return true;
    };
    quint64 directory = 0, entries = 0;
    // The offset comes from the file and can be 8 bytes wide. It is held to the data's size before
    // it becomes a signed number, so the sums made with it below cannot overflow.
    if (!number(big ? 8 : 4, big ? 8 : 4, &directory) || directory > quint64(data.size()))
        return QSize();
    if (!number(qint64(directory), big ? 8 : 2, &entries))
        return QSize();
    // A classic entry is tag 2, type 2, count 4 and value 4 bytes; a BigTIFF entry has 8 bytes
    // each for count and value. With a classic directory at offset 8, the third entry (i = 2)
    // starts at 8 + 2 + 2 * 12 = 34.
    const int entrySize = big ? 20 : 12;
    quint64 width = 0, height = 0;
    // The entry count is the file's own claim, so the loop is capped; an entry that runs past the
    // data ends it earlier with an invalid size.
    for (quint64 i = 0; i < entries && i < 4096; ++i) {
        const qint64 at = qint64(directory) + (big ? 8 : 2) + qint64(i) * entrySize;
        quint64 tag = 0, type = 0, value = 0;
        if (!number(at, 2, &tag) || !number(at + 2, 2, &type))
            return QSize();
        // Width and height may be stored as 2, 4 or 8 byte integers (types 3, 4 and 16). Any other
        // type gives 0 and the entry is skipped, which leaves that dimension at 0.
        const int valueBytes = type == 3 ? 2 : type == 4 ? 4 : type == 16 ? 8 : 0;
        if ((tag != 256 && tag != 257) || valueBytes == 0)
            continue;
        // A short value sits at the start of its field in both byte orders, so only its own bytes
        // are read, not the whole field.
        if (!number(at + (big ? 12 : 8), valueBytes, &value))
            return QSize();
        (tag == 256 ? width : height) = value;
    }
    // Zero means the tag was not found or holds zero; a value above INT_MAX would not fit into a
    // QSize.
    if (width == 0 || height == 0 || width > quint64(INT_MAX) || height > quint64(INT_MAX))
        return QSize();
    return QSize(int(width), int(height));
}

// Memory the system can still give without swapping; 0 when unknown.
qint64 availableMemory()
{
    // Exists on Linux only; elsewhere the open fails and the 0 makes sizeRefusal leave out its
    // memory check.
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : meminfo.readAll().split('\n')) {
        // The label is 13 characters long and the figure is in kB: "MemAvailable:  8000 kB" gives
        // 8000 * 1024 = 8192000 bytes.
        if (line.startsWith("MemAvailable:"))
            return line.mid(13).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

// libjpeg keeps going over damaged data (filling grey) and only warns: the
// first warning is kept as the reason, and a fatal error jumps back here.
struct JpegErrors
{
    // Must stay the first member: libjpeg hands back a pointer to the manager, which the callbacks
    // cast to the whole struct.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char first[JMSG_LENGTH_MAX] = {};
};

// libjpeg requires that this handler does not return. A warning already kept stays the reason,
// since it tells where the trouble began.
void jpegFatal(j_common_ptr info)
{
    auto *errors = reinterpret_cast<JpegErrors *>(info->err);
    if (!errors->first[0])
        (*info->err->format_message)(info, errors->first);
    std::longjmp(errors->jump, 1);
}

// Negative levels are warnings about damaged data; the others are trace messages and are dropped.
// The count has to be kept here because this replaces libjpeg's own handler, and jpegDamage
// decides by it.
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
    // Comes before the calls that can fail, as jpegFatal jumps back to this point. Nothing with a
    // destructor may be created between here and the last libjpeg call, because the jump would
    // skip it.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return QString::fromLocal8Bit(errors.first);
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()), (unsigned long)data.size());
    jpeg_read_header(&info, TRUE);
    // These settings belong between reading the header, which resets them to defaults, and
    // starting the decoder, which fixes the output size. The pixels are thrown away, so speed
    // counts and quality does not.
    info.scale_num = 1;
    info.scale_denom = 8;
    info.dct_method = JDCT_IFAST;
    info.do_fancy_upsampling = FALSE;
    jpeg_start_decompress(&info);
    // One row, overwritten again and again, is enough because only the warnings matter. It comes
    // from the decoder's own pool, so it is released with it, also after a fatal error.
    JSAMPARRAY rows = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                info.output_width * JDIMENSION(info.output_components), 1);
    while (info.output_scanline < info.output_height)
        jpeg_read_scanlines(&info, rows, 1);
    jpeg_finish_decompress(&info);
    const bool damaged = errors.manager.num_warnings > 0;
    jpeg_destroy_decompress(&info);
    return damaged ? QString::fromLocal8Bit(errors.first) : QString();
}

// Gives the name Qt's plugins use, one for both spellings of a suffix, so that save can compare
// with "jpeg" alone. Empty means the program does not write that format.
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

// The matrix only borrows the bytes, which are not changed. OpenCV delivers blue first, hence the
// swap. The final copy is needed because the image would otherwise point into rgb, which is gone
// on return. A failure or exception becomes a null image.
QImage decodeWithOpenCv(const QByteArray &data)
{
    try {
        const cv::Mat raw(1, int(data.size()), CV_8UC1, const_cast<char *>(data.constData()));
        const cv::Mat bgr = OpenCvIo::imdecode(raw, cv::IMREAD_COLOR);
        if (bgr.empty())
            return QImage();
        cv::Mat rgb;
        cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
        return QImage(rgb.data, rgb.cols, rgb.rows, int(rgb.step), QImage::Format_RGB888).copy();
    } catch (const cv::Exception &) {
        return QImage();
    }
}

QByteArray encodeWithOpenCv(const QImage &picture, const char *extension)
{
    try {
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
        // The row length is passed on because QImage pads rows to 4 bytes: 5 pixels take 15 bytes
        // but occupy 16. Without it, the rows would be read shifted.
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

// Judges by the suffix alone, in any letter case, without opening the file; a path with no suffix
// is Other.
PictureFile::Kind PictureFile::kindOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (pictureSuffixes.contains(suffix))
        return Picture;
    if (documentSuffixes.contains(suffix))
        return Document;
    return Other;
}

// Returns a null image and sets the error on failure; on success the error is left untouched. The
// checks stand in order of cost, and the size is judged before the trial decode so that an
// oversized picture is refused before that work.
QImage PictureFile::load(const QString &path, QString *error)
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

    // The size comes from the header, before anything is decoded or allocated.
    const bool viaQt = qtReads(data);
    // The reader works on this buffer until the picture is decoded, so both live to the end of the
    // function. The format is taken from the content, as in qtReads, so a wrong suffix does no
    // harm.
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QSize size = viaQt ? reader.size() : tiffHeaderSize(data);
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
    } else {
        picture = decodeWithOpenCv(data);
        if (isTiff(data))
            reason = tr("the TIFF decoder could not read its data");
    }
    // Data recognised as a picture is called damaged; anything else is only said to be unreadable.
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) {
        if (viaQt || isTiff(data))
            *error = tr("The picture '%1' is damaged and was not opened: %2").arg(name, reason);
        else
            *error = tr("The picture '%1' cannot be read: %2").arg(name, reason);
        return QImage();
    }
    // The raw bytes go along because a picture decoded by OpenCV carries pixels only and no text
    // keys.
    ImageTextKeys::addMissingKeys(&picture, data);
    return picture;
}

// The file's error comes first: with a full disk, for instance, it names the cause where the
// writer may only report that writing failed. UnknownError is also the writer's state before any
// error, so it gives the general text.
QString PictureFile::writeError(const QImageWriter &writer, const QFileDevice &file)
{
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    if (writer.error() != QImageWriter::UnknownError && !writer.errorString().isEmpty())
        return writer.errorString();
    return tr("The picture could not be written to the file.");
}

// An empty string means the size is accepted. The product is made in 64 bits, since 60000 x 60000
// would overflow an int. Exactly maximumPixels still passes.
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
    // Counts 4 bytes per pixel for three copies: 10000 x 5000 pixels need 600000000 bytes, told as
    // 572 MB. With 0 for unknown memory the check is left out.
    if (availableBytes > 0 && needed > availableBytes) {
        return tr("at %1 pixels it needs about %2 MB of memory, and only %3 MB are free.")
            .arg(dimensions)
            .arg(needed / (1024 * 1024))
            .arg(availableBytes / (1024 * 1024));
    }
    return QString();
}

// The suffix of the path chooses the format. QSaveFile writes to a temporary file, so a file
// already at the path keeps its content until commit succeeds, and every earlier failure leaves it
// as it was.
bool PictureFile::save(const QImage &picture, const QString &path, QString *error)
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
    if (QImageWriter::supportedImageFormats().contains(format)) {
        QImageWriter writer(&file, format);
        if (format == "jpeg")
            writer.setQuality(100);
        if (!writer.write(picture)) {
            *error = writeError(writer, file);
            file.cancelWriting();
            return false;
        }
    } else {
        const QByteArray encoded = encodeWithOpenCv(picture, ("." + format).constData());
        // A short write counts as a failure too, so a cut-off file is never put in place.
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
