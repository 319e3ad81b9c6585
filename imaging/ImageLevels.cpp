/*
 * Turns each level adjustment into a lookup table, so the arithmetic is done 256 times and not
 * once per pixel. The table builders hand a formula to tableOf, which clamps its results. The
 * image functions pass their table to apply, which chooses the route: a plain copy, a new colour
 * table or a pass over the pixels, after a conversion where the format needs one. No state is kept
 * between calls.
 */
#include "imaging/ImageLevels.h"

#include <QVector>

#include <opencv2/core.hpp>
#include <opencv2/core/utility.hpp>

#include <cmath>

namespace {

uchar clampLevel(qint64 level)
{
    // The cut comes before the narrowing: 300 becomes 255, where a bare uchar(300) would wrap to
    // 44.
    return uchar(level < 0 ? 0 : level > 255 ? 255 : level);
}

template <typename F>
ImageLevels::Table tableOf(F level)
{
    ImageLevels::Table table{};
    // The index goes in as qint64, so a formula such as i + levels is worked out in 64 bits even
    // for the largest int.
    for (int i = 0; i < 256; ++i)
        table[size_t(i)] = clampLevel(level(qint64(i)));
    return table;
}

bool isIdentity(const ImageLevels::Table &table)
{
    for (int i = 0; i < 256; ++i)
        if (table[size_t(i)] != i)
            return false;
    return true;
}

QImage mapColourTable(const QImage &picture, const ImageLevels::Table &table)
{
    QImage result = picture.copy();
    // The pixels are indices and stay as they are; only the colours they point to change.
    QVector<QRgb> colours = result.colorTable();
    for (QRgb &c : colours)
        c = qRgba(table[size_t(qRed(c))], table[size_t(qGreen(c))], table[size_t(qBlue(c))], qAlpha(c));
    result.setColorTable(colours);
    return result;
}

// Red, green and blue of 32-bit pixels through the table, alpha kept; rows
// are shared out over OpenCV's threads as cv::LUT does.
void mapRgb32(const QImage &picture, QImage &result, const ImageLevels::Table &table)
{
    const ImageLevels::Table &t = table;
    const int width = picture.width();
    cv::parallel_for_(cv::Range(0, picture.height()), [&](const cv::Range &rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const auto *in = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
            // result must be the sole holder of its pixels, as the fresh one from mapPixels is;
            // otherwise scanLine would detach it here.
            auto *out = reinterpret_cast<QRgb *>(result.scanLine(y));
            for (int x = 0; x < width; ++x) {
                const QRgb p = in[x];
                out[x] = (p & 0xff000000u) | (QRgb(t[(p >> 16) & 0xff]) << 16) | (QRgb(t[(p >> 8) & 0xff]) << 8)
                         | QRgb(t[p & 0xff]);
            }
        }
    });
}

QImage mapPixels(const QImage &picture, const ImageLevels::Table &table)
{
    const bool grey = picture.format() == QImage::Format_Grayscale8;
    QImage result(picture.size(), picture.format());
    if (result.isNull())
        return result; // out of memory
    if (grey) {
        // QImage pads rows to 4 bytes, so the step is bytesPerLine and not the width: 5 grey
        // pixels take 8 bytes.
        const cv::Mat source(picture.height(), picture.width(), CV_8UC1, const_cast<uchar *>(picture.constBits()),
                             size_t(picture.bytesPerLine()));
        // The size and type are already what cv::LUT needs, so it writes into result's own memory
        // and allocates no new buffer.
        cv::Mat target(result.height(), result.width(), CV_8UC1, result.bits(), size_t(result.bytesPerLine()));
        cv::LUT(source, cv::Mat(1, 256, CV_8UC1, const_cast<uchar *>(table.data())), target);
    } else {
        mapRgb32(picture, result, table);
    }
    result.setDotsPerMeterX(picture.dotsPerMeterX());
    result.setDotsPerMeterY(picture.dotsPerMeterY());
    // A picture's text keys carry its calibration and table.
    for (const QString &key : picture.textKeys())
        result.setText(key, picture.text(key));
    return result;
}

} // namespace

ImageLevels::Table ImageLevels::identityTable()
{
    return tableOf([](qint64 i) { return i; });
}

ImageLevels::Table ImageLevels::levelShiftTable(int levels)
{
    return tableOf([levels](qint64 i) { return i + levels; });
}

ImageLevels::Table ImageLevels::brightnessTable(int percent)
{
    // 10 percent gives 2550 / 100 = 25 and -10 percent gives -25.
    const qint64 shift = qint64(percent) * 255 / 100;
    return tableOf([shift](qint64 i) { return i + shift; });
}

ImageLevels::Table ImageLevels::contrastTable(int percent)
{
    // Level 127 is the fixed point. At 150 percent, 200 gives 73 * 150 / 100 + 127 = 236, and 0
    // gives -63, clamped to 0.
    return tableOf([percent](qint64 i) { return (i - 127) * percent / 100 + 127; });
}

ImageLevels::Table ImageLevels::gammaTable(double percent)
{
    // The negated test also catches NaN, which fails the comparison.
    if (!(percent > 0) || !std::isfinite(percent))
        return identityTable();
    // More than 100 percent brightens: 200 gives the power 0.5, which takes level 64 to 127.
    const double power = 100.0 / percent;
    return tableOf([power](qint64 i) {
        const double level = std::pow(double(i) / 255.0, power) * 255.0;
        return qint64(std::trunc(std::isfinite(level) ? level : 0.0));
    });
}

ImageLevels::Table ImageLevels::chain(const Table &first, const Table &second)
{
    Table table{};
    // Clamping in the first table is not undone by the second: +100 then -100 takes 200 to 255 and
    // then to 155.
    for (size_t i = 0; i < 256; ++i)
        table[i] = second[first[i]];
    return table;
}

QImage ImageLevels::apply(const QImage &picture, const Table &table)
{
    // Tested before the format, so an identity table never causes a conversion.
    if (picture.isNull() || isIdentity(table))
        return picture.copy();
    // Has to come before the switch: these pixels hold indices, and mapping them as levels would
    // pick wrong colours.
    if (picture.colorCount() > 0)
        return mapColourTable(picture, table);
    switch (picture.format()) {
    case QImage::Format_Grayscale8:
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
        return mapPixels(picture, table);
    default:
        // Premultiplied pixels are unpremultiplied first: their colour
        // levels are only comparable at full alpha.
        return mapPixels(picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                           : QImage::Format_RGB32),
                         table);
    }
}

QImage ImageLevels::levelShiftImage(const QImage &picture, int levels)
{
    return levels == 0 ? picture.copy() : apply(picture, levelShiftTable(levels));
}

QImage ImageLevels::brightenImage(const QImage &picture, int percent)
{
    return percent == 0 ? picture.copy() : apply(picture, brightnessTable(percent));
}

QImage ImageLevels::contrastImage(const QImage &picture, int percent)
{
    return percent == 100 ? picture.copy() : apply(picture, contrastTable(percent));
}

QImage ImageLevels::gammaImage(const QImage &picture, double percent)
{
    return apply(picture, gammaTable(percent));
}
