#include "scene/BackgroundAdjustment.h"

#include <QtGlobal>
#include <array>

int BackgroundAdjustment::brightnessLevel(int level, int brightness)
{
    return qBound(0, level + brightness * 255 / 100, 255);
}

int BackgroundAdjustment::contrastLevel(int level, int contrast)
{
    return qBound(0, contrast * (level - 127) / 100 + 127, 255);
}

QImage BackgroundAdjustment::brightnessAndContrast(const QImage &picture, int brightness, int contrast)
{
    if (picture.isNull())
        return picture;
    std::array<uchar, 256> map{};
    for (int i = 0; i < 256; ++i)
        map[size_t(i)] = uchar(contrastLevel(brightnessLevel(i, brightness), contrast));
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(map[size_t(qRed(p))], map[size_t(qGreen(p))], map[size_t(qBlue(p))], 255);
        }
    }
    return result;
}
