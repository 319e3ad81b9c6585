#include "window/PictureFile.h"

#include "scene/ImageTextKeys.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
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
        const cv::Mat bgr = cv::imdecode(raw, cv::IMREAD_COLOR);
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
        const cv::Mat view(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar *>(rgb.constBits()),
                           size_t(rgb.bytesPerLine()));
        cv::Mat bgr;
        cv::cvtColor(view, bgr, cv::COLOR_RGB2BGR);
        std::vector<uchar> encoded;
        if (!cv::imencode(extension, bgr, encoded))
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
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = tr("The picture '%1' cannot be opened: %2").arg(name, file.errorString());
        return QImage();
    }
    const QByteArray data = file.readAll();
    if (isJpeg(data) && !jpegComplete(data)) {
        *error = tr("The picture '%1' is incomplete or damaged and was not opened.").arg(name);
        return QImage();
    }
    QImage picture;
    QString reason = tr("Unknown image format");
    if (qtReads(data)) {
        QBuffer buffer;
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setDecideFormatFromContent(true);
        picture = reader.read();
        reason = reader.errorString();
    } else {
        picture = decodeWithOpenCv(data);
    }
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) {
        *error = tr("The picture '%1' cannot be read: %2").arg(name, reason);
        return QImage();
    }
    ImageTextKeys::addMissingKeys(&picture, data);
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
