/*
 * Codes pictures to JPEG in memory through libjpeg and then alters the coded bytes. encode() turns
 * a picture and a Coding into finished bytes, and scanScript() turns a script's text into the scan
 * table it hands to libjpeg. The header edits work on such bytes without decoding them: frameAt()
 * walks the marker segments, and declaring() and beforeFrame() patch or cut at the offset it
 * finds. A stray byte other than 0xFF put in by beforeFrame() ends that walk at -1, so declaring()
 * has to come first when both are used.
 */
#include "JpegFixture.h"

#include <QRandomGenerator>
#include <cstdio>
#include <vector>
#include <jpeglib.h>

namespace {

// cjpeg's reading of a scan script: numbers apart from ':' and ';', any
// other punctuation a separator.
std::vector<jpeg_scan_info> scanScript(const QByteArray &script)
{
    std::vector<jpeg_scan_info> scans;
    QByteArray text;
    // Comments go before the text is split at ';', so a ';' inside a comment starts no scan. The
    // added space keeps numbers on neighbouring lines apart.
    for (const QByteArray &line : script.split('\n'))
        text += line.left(line.indexOf('#') < 0 ? line.size() : line.indexOf('#')) + ' ';
    const auto numbers = [](const QByteArray &part) {
        std::vector<int> found;
        // "1-5, 0, 2" becomes 1, 5, 0, 2: the '-' is a separator here, not a sign.
        for (const QByteArray &word : QByteArray(part).replace(',', ' ').replace('-', ' ').simplified().split(' '))
            if (!word.isEmpty())
                found.push_back(word.toInt());
        return found;
    };
    for (const QByteArray &entry : text.split(';')) {
        if (entry.trimmed().isEmpty())
            continue;
        const int colon = entry.indexOf(':');
        const std::vector<int> components = numbers(colon < 0 ? entry : entry.left(colon));
        // Without a colon the entry is only a list of components, coded whole: coefficients 0 to
        // 63 at full precision. "0: 1-5, 0, 2" gives component 0 with Ss 1, Se 5, Ah 0, Al 2.
        const std::vector<int> progression = colon < 0 ? std::vector<int>{0, 63, 0, 0} : numbers(entry.mid(colon + 1));
        jpeg_scan_info scan{};
        scan.comps_in_scan = int(components.size());
        for (size_t i = 0; i < components.size(); ++i)
            scan.component_index[i] = components[i];
        // at() throws when fewer than four numbers follow the colon.
        scan.Ss = progression.at(0);
        scan.Se = progression.at(1);
        scan.Ah = progression.at(2);
        scan.Al = progression.at(3);
        scans.push_back(scan);
    }
    return scans;
}

} // namespace

QByteArray JpegFixture::encode(const QImage &picture, const Coding &coding)
{
    // For CMYK, each pixel's RGB with K full: the bytes of RGBX.
    const QImage rgb = picture.convertToFormat(coding.components == 1   ? QImage::Format_Grayscale8
                                               : coding.components == 4 ? QImage::Format_RGBX8888
                                                                        : QImage::Format_RGB888);
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The error manager must be in place before jpeg_create_compress(), which already reports
    // through it. The standard one ends the process on a fatal error.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *out = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates one itself, replaces it as the data grows, and leaves
    // freeing it to the caller.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = coding.components;
    info.in_color_space = coding.components == 1 ? JCS_GRAYSCALE : coding.components == 4 ? JCS_CMYK : JCS_RGB;
    // The defaults follow from in_color_space, so that is set first; they also overwrite earlier
    // choices, so every option comes after.
    jpeg_set_defaults(&info);
    // The chroma components are 1 x 1 by default; bringing the first component down from 2 x 2
    // makes all of them equal.
    if (coding.fullChroma)
        info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = 1;
    jpeg_set_quality(&info, coding.quality, TRUE);
    info.arith_code = coding.arithmetic;
    info.restart_in_rows = coding.restartRows;
    if (coding.progressive)
        jpeg_simple_progression(&info);
    // libjpeg keeps only a pointer to the scans, so the vector has to live until
    // jpeg_finish_compress().
    std::vector<jpeg_scan_info> scans;
    // A script wins over manyScans, and either replaces the scans jpeg_simple_progression() set
    // up.
    if (coding.scans) {
        scans = scanScript(coding.scans);
        info.scan_info = scans.data();
        info.num_scans = int(scans.size());
    } else if (coding.manyScans) {
        // Ss, Se, Ah and Al stay 0: the DC coefficients of all components in one scan. libjpeg
        // refuses AC scans of a component whose DC has not come before.
        jpeg_scan_info all{};
        all.comps_in_scan = coding.components;
        for (int c = 0; c < coding.components; ++c)
            all.component_index[c] = c;
        scans.push_back(all);
        for (int c = 0; c < coding.components; ++c) {
            for (int k = 1; k < 64; ++k) {
                // Bit 10 opens a coefficient with Ah 0, Al 10; each later scan refines it by one
                // bit, from Ah 10, Al 9 down to Ah 1, Al 0. Three components give 1 + 3 * 63 * 11
                // = 2080 scans.
                for (int bit = 10; bit >= 0; --bit) {
                    jpeg_scan_info scan{};
                    scan.comps_in_scan = 1;
                    scan.component_index[0] = c;
                    scan.Ss = scan.Se = k;
                    scan.Ah = bit == 10 ? 0 : bit + 1;
                    scan.Al = bit;
                    scans.push_back(scan);
                }
            }
        }
        info.scan_info = scans.data();
        info.num_scans = int(scans.size());
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Fetched row by row, since QImage may pad its rows.
        JSAMPROW row = const_cast<uchar *>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Copies the bytes, so libjpeg's buffer can be freed next.
    const QByteArray bytes(reinterpret_cast<const char *>(out), int(size));
    std::free(out);
    return bytes;
}

QImage JpegFixture::noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The fixed seed gives the same picture for the same size on every run.
    QRandomGenerator random(11);
    for (int y = 0; y < height; ++y)
        random.fillRange(reinterpret_cast<quint32 *>(image.scanLine(y)), width);
    return image;
}

int JpegFixture::frameAt(const QByteArray &jpeg)
{
    // Starts behind the two bytes of the start-of-image marker.
    int at = 2;
    while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xFF) {
        const uchar marker = uchar(jpeg[at + 1]);
        // C4, C8 and CC lie in the range of the frame markers but are not frame headers.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return at;
        // Coded data follows a scan header, and it has no segment lengths to walk by.
        if (marker == 0xDA)
            return -1;
        // The length counts its own two bytes but not the marker: FF E0 00 10 at 2 leads to 2 + 2
        // + 16 = 20.
        at += 2 + (uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]));
    }
    return -1;
}

QByteArray JpegFixture::declaring(QByteArray jpeg, int width, int height)
{
    const int frame = frameAt(jpeg);
    // Marker, length and precision take five bytes; then come height and width, high byte first. A
    // width of 300 is stored as 01 2C. Needs a frame header in the bytes.
    jpeg[frame + 5] = char(height >> 8);
    jpeg[frame + 6] = char(height);
    jpeg[frame + 7] = char(width >> 8);
    jpeg[frame + 8] = char(width);
    return jpeg;
}

QByteArray JpegFixture::beforeFrame(const QByteArray &jpeg, const QByteArray &bytes)
{
    const int frame = frameAt(jpeg);
    return jpeg.left(frame) + bytes + jpeg.mid(frame);
}

QByteArray JpegFixture::slowToRead()
{
    QImage smooth(2048, 2048, QImage::Format_RGB32);
    // The divisors keep each channel within 0 to 255 over the 2048 pixels: 2047 / 8 and 4094 / 16
    // both give 255.
    for (int y = 0; y < smooth.height(); ++y)
        for (int x = 0; x < smooth.width(); ++x)
            smooth.setPixel(x, y, qRgb(x / 8, y / 8, (x + y) / 16));
    Coding coding;
    coding.arithmetic = true;
    coding.progressive = true;
    coding.manyScans = true;
    return encode(smooth, coding);
}
