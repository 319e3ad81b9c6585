#pragma once

#include <QColor>
#include <QImage>
#include <QRgba64>
#include <QVector>

// Pictures in the forms a file keeps that a screen does not show as they
// are: grey, 16 bits a sample, a palette, see-through. Each has a pattern,
// so that a pixel taken from the wrong place shows.
namespace DeepPicture {

inline QImage make(QImage::Format format, QSize size)
{
    QImage picture(size, format);
    if (format == QImage::Format_Indexed8) {
        QVector<QRgb> colours;
        for (int i = 0; i < 16; ++i)
            colours << qRgb(i * 16, 255 - i * 13, (i * 71) & 255);
        picture.setColorTable(colours);
    }
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            switch (format) {
            case QImage::Format_Indexed8:
                picture.setPixel(x, y, uint((x + 3 * y) % 16));
                break;
            case QImage::Format_Grayscale8:
                picture.setPixelColor(x, y, QColor((x * 3 + y) & 255, (x * 3 + y) & 255, (x * 3 + y) & 255));
                break;
            case QImage::Format_RGBX64:
            case QImage::Format_RGBA64:
                // Values a byte does not hold, so that they are rounded.
                picture.setPixelColor(
                    x, y,
                    QColor::fromRgba64(quint16(x * 601 + y), quint16(y * 997 + 11), quint16(x * y * 13),
                                       format == QImage::Format_RGBA64 ? quint16(65535 - x * 200) : 65535));
                break;
            default:
                picture.setPixelColor(x, y, QColor((x * 5) & 255, (y * 7) & 255, (x + y) & 255, x % 4 == 0 ? 255 : x & 255));
            }
        }
    }
    return picture;
}

} // namespace DeepPicture
