/*
 * Produces the inputs for the picture readers as encoded bytes held in memory. A fixed list covers
 * PNG, BMP, JPEG and TIFF in several codings, and a second function appends randomly damaged
 * copies to that list. The damage comes from one seeded generator, so adding, removing or
 * reordering a seed also changes which pictures the later draws pick.
 */
#include "PictureSeeds.h"

#include "JpegFixture.h"
#include "TiffFixture.h"

#include <QBuffer>
#include <QImage>
#include <random>

namespace {

QByteArray written(const QImage &picture, const char *format)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return buffer.data();
}

} // namespace

QList<QByteArray> PictureSeeds::seeds()
{
    const QImage noise = JpegFixture::noise(48, 32);
    // This format keeps 16 bits a channel, while the plain picture below has 8.
    QImage grey16(40, 24, QImage::Format_RGBA64);
    grey16.fill(QColor(90, 120, 30));
    QImage plain(64, 48, QImage::Format_RGB32);
    plain.fill(qRgb(20, 40, 60));
    return {written(noise, "PNG"),
            written(grey16, "PNG"),
            written(noise, "BMP"),
            written(noise.convertToFormat(QImage::Format_Grayscale8), "PNG"),
            JpegFixture::encode(noise, {}),
            JpegFixture::encode(noise, {false, true}),
            JpegFixture::encode(noise, {true, false}),
            JpegFixture::encode(noise, {true, true}),
            JpegFixture::encode(noise, {false, false, 1}),
            JpegFixture::encode(plain, {false, true, 0, 90, true}),
            JpegFixture::encode(plain, {true, true, 0, 90, true}),
            JpegFixture::declaring(JpegFixture::encode(plain, {true, false}), 22000, 22000),
            JpegFixture::declaring(JpegFixture::encode(plain, {}), 8000, 6000),
            TiffFixture::grey(40, 30, TiffFixture::Short, 40, 30),
            TiffFixture::grey(40, 30, TiffFixture::SignedLong, 40, 30),
            TiffFixture::grey(12000, 12000, TiffFixture::SignedLong, 16, 16),
            TiffFixture::grey(40, 30, TiffFixture::Long8, 40, 30)};
}

QList<QByteArray> PictureSeeds::withMutations(int count)
{
    QList<QByteArray> inputs = seeds();
    // Taken before the list grows, so the draws pick from the seeds and no mutation is mutated
    // again.
    const int seedCount = inputs.size();
    std::mt19937 random(80);
    for (int i = 0; i < count; ++i) {
        QByteArray input = inputs.at(int(random() % uint32_t(seedCount)));
        const int steps = 1 + int(random() % 6);
        // Truncating at 0 empties the input. The check then ends the steps, because the next
        // position would be drawn modulo zero.
        for (int s = 0; s < steps && !input.isEmpty(); ++s) {
            const int at = int(random() % uint32_t(input.size()));
            switch (random() % 4) {
            case 0:
                input[at] = char(random() % 256);
                break;
            case 1:
                // Flips a single bit: 0x41 with bit 1 becomes 0x43.
                input[at] = char(uchar(input[at]) ^ (1u << (random() % 8)));
                break;
            case 2:
                input.truncate(at);
                break;
            default:
                // Puts in a run of one to four equal bytes, shifting all that follows.
                input.insert(at, QByteArray(1 + int(random() % 4), char(random() % 2 ? 0xFF : 0x00)));
                break;
            }
        }
        inputs.append(input);
    }
    return inputs;
}
