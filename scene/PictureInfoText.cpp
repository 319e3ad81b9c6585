/*
 * Turns the text keys of a saved picture into a tab-separated report. The path entry gathers a
 * file's keys on a one-pixel image and hands that to the image entry, so both give the same text
 * for the same keys. Keys are taken from the raw bytes first, and Qt's image reader is asked only
 * when those gave none.
 */
#include "scene/PictureInfoText.h"

#include "formats/ImageTextKeys.h"
#include "formats/PictureFile.h"

#include <QFile>
#include <QImage>
#include <QBuffer>
#include <QImageReader>
#include <QStringList>

QString PictureInfoText::fromImage(const QImage &image)
{
    if (!ImageTextKeys::isSaved(image))
        return QString();
    const QString crlf = QStringLiteral("\r\n");
    QString text;
    text += QStringLiteral("Device:\t") + image.text(QStringLiteral("Device")) + crlf;
    text += QStringLiteral("Format:\t") + image.text(QStringLiteral("Format")) + crlf;
    text += QStringLiteral("Magnification:\t") + image.text(QStringLiteral("Magnification")) + crlf;
    text += QStringLiteral("Calibration:\t") + image.text(QStringLiteral("Calibration")) + crlf;
    text += QStringLiteral("Unit:\t") + image.text(QStringLiteral("Unit")) + crlf;
    // The bare LF makes the seventh line empty.
    text += QStringLiteral("ScreenMagnification:\t") + image.text(QStringLiteral("ScreenMagnification")) + crlf
            + QLatin1Char('\n');
    const int rows = ImageTextKeys::storedRowCount(image);
    // The column heading is left out with no rows, while the comments line is written either way.
    if (rows > 0)
        text += QStringLiteral("Tool\tPhysicalQuantity\tValue\tUnit") + crlf;
    // A missing cell key reads as an empty text, so a row keeps its four fields and three tabs.
    for (int i = 0; i < rows; ++i) {
        QStringList cells;
        for (int j = 0; j < 4; ++j)
            cells << image.text(ImageTextKeys::cellKey(i, j));
        text += cells.join(QLatin1Char('\t')) + crlf;
    }
    text += QStringLiteral("Comments:\t") + image.text(QStringLiteral("Comments")) + crlf;
    return text;
}

QString PictureInfoText::fromPath(const QString &path)
{
    // The keys alone, read from the bytes; the pixels are not needed.
    QImage keys(1, 1, QImage::Format_Mono);
    QFile file(path);
    // A file that cannot be opened goes on as empty bytes instead of ending here.
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    ImageTextKeys::addMissingKeys(&keys, bytes);
    // A reader would reserve what a damaged header or chunk claims.
    if (keys.textKeys().isEmpty() && PictureFile::boundsRefusal(bytes).isEmpty()) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        const QStringList names = reader.textKeys();
        for (const QString &name : names)
            keys.setText(name, reader.text(name));
    }
    return fromImage(keys);
}
