#include "scene/PictureInfoText.h"

#include "scene/ImageTextKeys.h"

#include <QFile>
#include <QImage>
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
    if (rows > 0)
        text += QStringLiteral("Tool\tPhysicalQuantity\tValue\tUnit") + crlf;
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
    QImageReader reader(path);
    // The keys come with the header; the pixels are not needed.
    QImage keys(1, 1, QImage::Format_Mono);
    const QStringList names = reader.textKeys();
    for (const QString &name : names)
        keys.setText(name, reader.text(name));
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        ImageTextKeys::addMissingKeys(&keys, file.readAll());
    return fromImage(keys);
}
