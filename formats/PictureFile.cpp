#include "formats/PictureFile.h"

#include "formats/DecodeThread.h"
#include "formats/ImageTextKeys.h"
#include "formats/JpegReader.h"
#include "formats/PictureHeader.h"
#include "formats/PictureMemory.h"
#include "formats/TiffReader.h"
#include "platform/BackgroundJobs.h"
#include "platform/FileSaver.h"
#include "platform/OpenCvIo.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QStringList>
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <optional>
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

// What libjpeg and Qt's JPEG reader take for one: the start-of-image
// marker, whatever follows it (libjpeg passes stray bytes with a warning).
bool isJpeg(const QByteArray &data)
{
    return data.startsWith("\xFF\xD8");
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

// The keys a file's bytes hold, read beside the decoder: a picture saved
// with thousands of table rows would otherwise wait for them after its
// pixels. Collected in a stand-in picture, as they are put into one.
using ReadKeys = PictureFile::ReadKeys;

class KeysAside
{
public:
    KeysAside(const QByteArray &data, bool withCells, const PictureFile::KeysRead &keysRead = {})
        : m_data(data)
        , m_withCells(withCells)
        , m_read(BackgroundJobs::withoutStop("picture keys read", [data, withCells, keysRead] {
            // Handed over whole: a copy of the cells' row tables (hundreds
            // of KB at 10,000 rows) would be fresh memory on the reading thread.
            auto read = std::make_shared<ReadKeys>();
            read->holder = QImage(1, 1, QImage::Format_Mono);
            ImageTextKeys::addMissingKeys(&read->holder, data, withCells ? &read->cells : nullptr);
            if (keysRead)
                keysRead(read);
            return read;
        }))
    {
    }
    // A refused picture waits for its keys too: no work of a load goes on
    // after it (a task not yet started is run here).
    ~KeysAside() { m_read.waitForFinished(); }
    KeysAside(const KeysAside &) = delete;
    KeysAside &operator=(const KeysAside &) = delete;

    // Into the decoded picture, as addMissingKeys puts them; a decoder that
    // gave keys of its own has them merged the usual way.
    void putInto(QImage *picture, ImageTextKeys::StoredCells *cells)
    {
        if (!picture->textKeys().isEmpty()) {
            ImageTextKeys::addMissingKeys(picture, m_data, cells);
            return;
        }
        const std::shared_ptr<ReadKeys> read = m_read.result();
        copyKeys(read->holder, picture);
        if (cells && m_withCells)
            *cells = std::move(read->cells);
    }

    // The same, the keys shared with whoever they were handed to.
    std::shared_ptr<const ReadKeys> putInto(QImage *picture)
    {
        if (!picture->textKeys().isEmpty()) {
            auto merged = std::make_shared<ReadKeys>();
            ImageTextKeys::addMissingKeys(picture, m_data, &merged->cells);
            merged->holder = QImage(1, 1, QImage::Format_Mono);
            copyKeys(*picture, &merged->holder);
            return merged;
        }
        std::shared_ptr<const ReadKeys> read = m_read.result();
        copyKeys(read->holder, picture);
        return read;
    }

private:
    static void copyKeys(const QImage &from, QImage *to)
    {
        const QStringList keys = from.textKeys();
        for (const QString &key : keys)
            to->setText(key, from.text(key));
    }

    QByteArray m_data;
    bool m_withCells;
    QFuture<std::shared_ptr<ReadKeys>> m_read;
};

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
        QImage picture = PictureMemory::picture(bgr.cols, bgr.rows, format);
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

QString overrunRefusal(const PictureHeader &header);

// What boundsRefusal tells before any size: an empty file, or a part that
// claims more bytes than follow it (both damage).
QString partRefusal(const QByteArray &data, const PictureHeader &header)
{
    if (data.isEmpty())
        return PictureFile::tr("the file is empty");
    return header.overrun ? overrunRefusal(header) : QString();
}

QString overrunRefusal(const PictureHeader &header)
{
    return header.isPng ? PictureFile::tr("its %1 chunk claims %2 bytes, but only %3 follow in the file.")
                              .arg(QString::fromLatin1(header.part))
                              .arg(header.claimed)
                              .arg(header.available)
                        : PictureFile::tr("its segment %1 claims %2 bytes, but only %3 follow in the file.")
                              .arg(QString::fromLatin1(header.part))
                              .arg(header.claimed)
                              .arg(header.available);
}

// A Huffman code takes at least a bit a block; an arithmetic one codes a
// plain stretch in next to nothing, so only the pixels a file's size
// justifies hold it.
qint64 jpegLeastBytes(const QByteArray &data, const JpegReader::Header &jpeg)
{
    return jpeg.arithmetic ? 0 : (jpeg.fewestBlocks + 7) / 8 + (data.size() - jpeg.dataBytes);
}

// What boundsRefusal tells once the header was walked, from the size and
// the least data as the decoder reads them.
QString declaredRefusal(const QByteArray &data, const PictureHeader &header, const QSize &size, qint64 leastBytes,
                        bool *damaged)
{
    *damaged = false;
    if (header.textTooLarge) {
        return PictureFile::tr("its compressed text (%1 chunk) inflates to more than %2 MB, more than any text of a "
                               "picture needs.")
            .arg(QString::fromLatin1(header.textPart))
            .arg(PictureHeader::maxInflatedText / (1024 * 1024));
    }
    if (!size.isValid())
        return QString();
    const QString refusal = PictureFile::sizeRefusal(size, availableMemory());
    if (!refusal.isEmpty())
        return refusal;
    const QString dimensions = QStringLiteral("%1 × %2").arg(size.width()).arg(size.height());
    if (leastBytes > data.size()) {
        *damaged = true;
        return PictureFile::tr("its header declares %1 pixels, which %2 bytes cannot hold.")
            .arg(dimensions)
            .arg(data.size());
    }
    if (qint64(size.width()) * size.height() > PictureFile::justifiedPixels(data.size())) {
        return PictureFile::tr("its header declares %1 pixels, more than its %2 bytes can hold: beyond %3 "
                               "megapixels a picture needs a byte of its file for every %4 pixels.")
            .arg(dimensions)
            .arg(data.size())
            .arg(PictureFile::freePixels / 1000000)
            .arg(PictureFile::pixelsPerByte);
    }
    return QString();
}

PictureFile::JpegRead readJpegAdmitted(const QByteArray &data, int denominator, QImage *picture, QString *reason,
                                       const JpegReader::Admit &admit,
                                       QImage::Format format = QImage::Format_RGB32)
{
    using JpegRead = PictureFile::JpegRead;
    // The whole-picture buffer of a progressive file at the size the bytes
    // justify, four components of two bytes a sample, and room for the rest.
    const qint64 memoryLimit = PictureFile::justifiedPixels(data.size()) * 8 + 64 * 1024 * 1024;
    auto result = JpegReader::decode(data, denominator, memoryLimit, picture, reason, admit, format);
    // Told apart by the result, not by the picture: a caller's own memory
    // given as *picture is there, unfilled, when the colours are left over.
    const bool other = result == JpegReader::Result::Other;
    if (other)
        result = JpegReader::decode(data, 8, memoryLimit, nullptr, reason);
    switch (result) {
    case JpegReader::Result::Done:
        return other ? JpegRead::Other : JpegRead::Done;
    case JpegReader::Result::Incomplete:
        return JpegRead::Incomplete;
    case JpegReader::Result::TooLarge:
    case JpegReader::Result::Refused:
    case JpegReader::Result::Stopped:
        return JpegRead::Refused;
    case JpegReader::Result::Damaged:
    case JpegReader::Result::Other:
        break;
    }
    return JpegRead::Damaged;
}

// A decode of a file's bytes, the keys read beside it and put into the
// picture by put.
template <typename Put>
QImage loadBytes(const QString &name, const QByteArray &data, QString *error, bool withCells,
                 const PictureFile::KeysRead &keysRead, Put put)
{
    bool damaged = true;
    QString bounds;
    const auto refused = [&] {
        *error = damaged ? PictureFile::tr("The picture '%1' is damaged and was not opened: %2").arg(name, bounds)
                         : PictureFile::tr("The picture '%1' was not opened: %2").arg(name, bounds);
        return QImage();
    };
    const bool jpegFile = isJpeg(data);
    // A JPEG's segments are walked by its decode below, up to the picture
    // data: a part that overruns the file stops that walk before the header
    // is admitted, and only then is looked for, to be told as before. A
    // walk of its own first would pass a stored table's thousands of
    // comments once more before the decode starts.
    const PictureHeader header = jpegFile ? PictureHeader() : PictureHeader::read(data);
    bounds = partRefusal(data, header);
    if (!bounds.isEmpty())
        return refused();
    // The size the bounds were checked with, against the memory free then.
    QSize checked = header.size;
    // Started once the bounds are passed: a refused file gives no keys.
    std::optional<KeysAside> keys;
    if (jpegFile) {
        // The bounds are checked on the header the decode reads: libjpeg
        // walks the thousands of comments of a stored table once, not twice.
        const JpegReader::Admit admit = [&](const JpegReader::Header &jpeg) {
            checked = jpeg.size;
            bounds = declaredRefusal(data, header, jpeg.size, jpegLeastBytes(data, jpeg), &damaged);
            if (!bounds.isEmpty())
                return false;
            keys.emplace(data, withCells, keysRead);
            return true;
        };
        QImage picture;
        QString reason;
        const PictureFile::JpegRead read = readJpegAdmitted(data, 1, &picture, &reason, admit);
        if (!bounds.isEmpty())
            return refused();
        // Its header could not be read: refused before the keys, as boundsRefusal tells it.
        if (!keys) {
            const PictureHeader walked = PictureHeader::read(data);
            bounds = walked.overrun ? overrunRefusal(walked) : reason;
            damaged = true;
            return refused();
        }
        switch (read) {
        case PictureFile::JpegRead::Done:
            put(*keys, &picture);
            return picture;
        case PictureFile::JpegRead::Refused:
            *error = PictureFile::tr("The picture '%1' was not opened: %2").arg(name, reason);
            return QImage();
        case PictureFile::JpegRead::Incomplete:
            *error = PictureFile::tr("The picture '%1' is incomplete or damaged and was not opened: %2").arg(name, reason);
            return QImage();
        case PictureFile::JpegRead::Damaged:
            *error = PictureFile::tr("The picture '%1' is damaged and was not opened: %2").arg(name, reason);
            return QImage();
        case PictureFile::JpegRead::Other:
            break; // its data was read whole
        }
    } else {
        bounds = declaredRefusal(data, header, header.size, header.leastBytes, &damaged);
        if (!bounds.isEmpty())
            return refused();
        keys.emplace(data, withCells, keysRead);
        // A TIFF as the program writes it is decoded straight into the
        // picture's pixels; any other, and a damaged one, goes on below.
        if (isTiff(data)) {
            QImage picture = TiffReader::read(data, header.size);
            if (!picture.isNull()) {
                put(*keys, &picture);
                return picture;
            }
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
    const QSize size = viaQt ? reader.size() : jpegFile ? checked : header.size;
    if (!size.isValid() && (viaQt || isTiff(data))) {
        *error = PictureFile::tr("The picture '%1' is damaged and was not opened: %2")
                     .arg(name, viaQt ? PictureFile::readerError(reader, size)
                                      : PictureFile::tr("its header cannot be read"));
        return QImage();
    }
    // A size the bounds did not see is checked against the memory free now.
    if (size.isValid() && size != checked) {
        const QString refusal = PictureFile::sizeRefusal(size, availableMemory());
        if (!refusal.isEmpty()) {
            *error = PictureFile::tr("The picture '%1' was not opened: %2").arg(name, refusal);
            return QImage();
        }
    }
    QImage picture;
    QString reason = PictureFile::tr("Unknown image format");
    if (viaQt) {
        // Qt's readers decode into a picture of the size and format they
        // would make themselves, so kept memory serves.
        const QImage::Format format = reader.imageFormat();
        // A decoder of 16-bit samples makes 8 bytes a pixel, twice what the bounds counted.
        const int bytesPerPixel = format == QImage::Format_Invalid ? 4 : QImage::toPixelFormat(format).bitsPerPixel() / 8;
        if (size.isValid() && bytesPerPixel > 4) {
            const QString refusal = PictureFile::sizeRefusal(size, availableMemory(), bytesPerPixel);
            if (!refusal.isEmpty()) {
                *error = PictureFile::tr("The picture '%1' was not opened: %2").arg(name, refusal);
                return QImage();
            }
        }
        if (size.isValid() && format != QImage::Format_Invalid)
            picture = PictureMemory::picture(size.width(), size.height(), format);
        if (!reader.read(&picture))
            picture = QImage();
        reason = PictureFile::readerError(reader, size);
    } else {
        picture = decodeWithOpenCv(data);
        if (isTiff(data))
            reason = PictureFile::tr("the TIFF decoder could not read its data");
    }
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) {
        if (viaQt || isTiff(data))
            *error = PictureFile::tr("The picture '%1' is damaged and was not opened: %2").arg(name, reason);
        else
            *error = PictureFile::tr("The picture '%1' cannot be read: %2").arg(name, reason);
        return QImage();
    }
    put(*keys, &picture);
    return picture;
}

template <typename Put>
QImage loadFile(const QString &path, QString *error, bool withCells, const PictureFile::KeysRead &keysRead, Put put)
{
    const QString name = QFileInfo(path).fileName();
    const DecodeThread decoding("PictureFile::load", name);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = PictureFile::tr("The picture '%1' cannot be opened: %2").arg(name, file.errorString());
        return QImage();
    }
    return loadBytes(name, file.readAll(), error, withCells, keysRead, put);
}

} // namespace

QImage PictureFile::decode(const QByteArray &data, const QString &name, QString *error)
{
    const DecodeThread decoding("PictureFile::decode", name);
    return loadBytes(name, data, error, false, {},
                     [](KeysAside &keys, QImage *picture) { keys.putInto(picture, nullptr); });
}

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
    return loadFile(path, error, cells != nullptr, {},
                    [cells](KeysAside &keys, QImage *picture) { keys.putInto(picture, cells); });
}

QImage PictureFile::load(const QString &path, QString *error, const KeysRead &keysRead,
                         std::shared_ptr<const ReadKeys> *keys)
{
    return loadFile(path, error, true, keysRead,
                    [keys](KeysAside &aside, QImage *picture) { *keys = aside.putInto(picture); });
}

QString PictureFile::readerError(const QImageReader &reader, const QSize &size)
{
    switch (reader.error()) {
    case QImageReader::FileNotFoundError:
    case QImageReader::DeviceError:
        return reader.errorString();
    case QImageReader::UnsupportedFormatError:
        return tr("its contents are not a picture format the program reads.");
    case QImageReader::InvalidDataError:
        return tr("its picture data cannot be decoded.");
    case QImageReader::UnknownError:
        break;
    }
    // Qt's readers say "Unknown error" for a header they cannot read, and
    // when the picture's memory was refused.
    if (!size.isValid())
        return tr("its header cannot be read");
    return tr("the decoder could not make a picture of %1 × %2 pixels from it.").arg(size.width()).arg(size.height());
}

QString PictureFile::encodeError(const QImageWriter &writer)
{
    if (writer.error() != QImageWriter::UnknownError && !writer.errorString().isEmpty())
        return writer.errorString();
    return tr("The picture could not be encoded.");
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
    bool unused = false;
    bool &isDamaged = damaged ? *damaged : unused;
    isDamaged = true;
    const PictureHeader header = PictureHeader::read(data);
    const QString part = partRefusal(data, header);
    if (!part.isEmpty())
        return part;
    if (!isJpeg(data))
        return declaredRefusal(data, header, header.size, header.leastBytes, &isDamaged);
    // The size and the least data are taken as libjpeg reads the header
    // when decoding: its own walk passes stray bytes and arithmetic coding.
    const JpegReader::Header jpeg = JpegReader::header(data);
    if (!jpeg.read)
        return jpeg.damage;
    return declaredRefusal(data, header, jpeg.size, jpegLeastBytes(data, jpeg), &isDamaged);
}

cv::Mat PictureFile::readMat(const QString &path, int flags, QString *reason)
{
    const DecodeThread decoding("PictureFile::readMat", QFileInfo(path).fileName());
    QString unused;
    QString &why = reason ? *reason : unused;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = file.errorString();
        return cv::Mat();
    }
    const QByteArray data = file.readAll();
    why = boundsRefusal(data);
    if (!why.isEmpty())
        return cv::Mat();
    const bool grey = flags == cv::IMREAD_GRAYSCALE;
    try {
        if (isJpeg(data)) {
            // In colour, libjpeg writes OpenCV's BGR straight into the
            // matrix: no picture of 4 bytes a pixel beside it, no copy.
            cv::Mat mat;
            QImage picture;
            if (!grey) {
                const QSize size = declaredSize(data);
                mat.create(size.height(), size.width(), CV_8UC3);
                picture = QImage(mat.data, mat.cols, mat.rows, int(mat.step), QImage::Format_BGR888);
            }
            switch (readJpegAdmitted(data, 1, &picture, &why, {},
                                     grey ? QImage::Format_RGB32 : QImage::Format_BGR888)) {
            case JpegRead::Done: {
                if (!grey && picture.constBits() == mat.data)
                    return mat;
                const QImage image = grey ? picture.convertToFormat(QImage::Format_Grayscale8)
                                          : picture.convertToFormat(QImage::Format_BGR888);
                const cv::Mat view(image.height(), image.width(), grey ? CV_8UC1 : CV_8UC3,
                                   const_cast<uchar *>(image.constBits()), size_t(image.bytesPerLine()));
                view.copyTo(mat);
                return mat;
            }
            case JpegRead::Other:
                break;
            default:
                return cv::Mat();
            }
        }
        const cv::Mat raw(1, int(data.size()), CV_8UC1, const_cast<char *>(data.constData()));
        const cv::Mat mat = OpenCvIo::imdecode(raw, flags);
        if (mat.empty())
            why = tr("the decoder could not read its data.");
        return mat;
    } catch (const cv::Exception &e) {
        why = QString::fromLocal8Bit(e.what());
        return cv::Mat();
    }
}

QSize PictureFile::declaredSize(const QByteArray &data)
{
    return isJpeg(data) ? JpegReader::header(data).size : PictureHeader::read(data).size;
}

qint64 PictureFile::justifiedPixels(qint64 bytes)
{
    return std::max(freePixels, bytes * pixelsPerByte);
}

PictureFile::JpegRead PictureFile::readJpeg(const QByteArray &data, int denominator, QImage *picture,
                                            QString *reason)
{
    const DecodeThread decoding("PictureFile::readJpeg", QString());
    return readJpegAdmitted(data, denominator, picture, reason, {});
}

QString PictureFile::sizeRefusal(const QSize &size, qint64 availableBytes, int bytesPerPixel)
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
    const qint64 needed = pixels * (bytesPerPixel + 4 * 2);
    if (availableBytes > 0 && needed > availableBytes) {
        return tr("at %1 pixels it needs about %2 MB of memory, and only %3 MB are free.")
            .arg(dimensions)
            .arg(needed / (1024 * 1024))
            .arg(availableBytes / (1024 * 1024));
    }
    return QString();
}

bool PictureFile::encode(const QImage &picture, const QString &suffix, QIODevice &out, QString *error,
                         const ImageTextKeys::Keys &keys)
{
    const QByteArray format = formatFor(suffix);
    if (format.isEmpty()) {
        *error = tr("'%1' is not a picture format the program writes.").arg(suffix);
        return false;
    }
    if (format == "tiff") {
        // Its writer goes back to fill in offsets: into memory first where the device only goes on.
        QBuffer memory;
        memory.open(QIODevice::ReadWrite);
        QIODevice *device = out.isSequential() ? &memory : &out;
        const QString reason = writeTiff(picture, device, ImageTextKeys::tiffDescription(keys));
        if (!reason.isEmpty()) {
            *error = reason;
            return false;
        }
        if (device == &memory && out.write(memory.data()) != memory.size()) {
            *error = out.errorString();
            return false;
        }
        return true;
    }
    if (QImageWriter::supportedImageFormats().contains(format)) {
        QImageWriter writer(&out, format);
        if (format == "jpeg")
            writer.setQuality(100);
        for (const auto &[key, value] : keys)
            writer.setText(key, value);
        if (!writer.write(picture)) {
            *error = encodeError(writer);
            return false;
        }
        return true;
    }
    const QByteArray encoded = encodeWithOpenCv(picture, ("." + format).constData());
    if (encoded.isEmpty()) {
        *error = tr("The picture could not be encoded.");
        return false;
    }
    if (out.write(encoded) != encoded.size()) {
        *error = out.errorString();
        return false;
    }
    return true;
}

bool PictureFile::save(const QImage &picture, const QString &path, QString *error, const ImageTextKeys::Keys &keys)
{
    // Encoded in memory first: the file then sees one write, checked to its last byte.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    return encode(picture, QFileInfo(path).suffix(), buffer, error, keys) && FileSaver::save(path, encoded, error);
}
