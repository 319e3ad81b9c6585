#include "formats/JpegReader.h"

#include "formats/DecodeThread.h"
#include "formats/PictureMemory.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <jerror.h>

namespace {

// A fatal error jumps back to the caller's setjmp; a warning does the same,
// since libjpeg warns exactly where it goes on over damaged data.
struct Errors
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char first[JMSG_LENGTH_MAX] = {};
    bool incomplete = false;
    bool orientedOrProfiled = false; // an Exif or ICC segment was passed
    bool tooManyScans = false;
    int scansRead = 0; // before the one past the bound
    bool stopped = false;
};

// The scans of a file of several, counted as libjpeg reads them: each scan
// passes over every block of its components, however few bytes code it, so
// thousands of scans in a few kilobytes would keep a reader busy for
// minutes. A sound encoder passes over each component a handful of times;
// the passes are counted for each component apart, so that a file that
// spends them all on one is stopped as soon as one that spreads them.
struct ScanWork
{
    jpeg_progress_mgr manager;
    int scan = 0;
    qint64 blocks = 0; // of the scans so far
    int passes[MAX_COMPONENTS] = {};
};

thread_local const std::atomic<bool> *stopFlag = nullptr;

void countScan(j_common_ptr common)
{
    auto *info = reinterpret_cast<j_decompress_ptr>(common);
    auto *work = reinterpret_cast<ScanWork *>(info->progress);
    if (stopFlag && stopFlag->load(std::memory_order_relaxed)) {
        reinterpret_cast<Errors *>(info->err)->stopped = true;
        std::longjmp(reinterpret_cast<Errors *>(info->err)->jump, 1);
    }
    // Called before each row of input and once a scan's header is read:
    // a new scan is counted before any of its blocks is decoded.
    if (!info->inputctl || info->input_scan_number == work->scan)
        return;
    work->scan = info->input_scan_number;
    int most = 0;
    for (int i = 0; i < info->comps_in_scan; ++i) {
        const jpeg_component_info *component = info->cur_comp_info[i];
        work->blocks += qint64(component->width_in_blocks) * component->height_in_blocks;
        if (component->component_index >= 0 && component->component_index < MAX_COMPONENTS)
            most = std::max(most, ++work->passes[component->component_index]);
    }
    if (most > JpegReader::passesPerComponent && work->blocks > JpegReader::leastScanBlocks) {
        reinterpret_cast<Errors *>(info->err)->tooManyScans = true;
        reinterpret_cast<Errors *>(info->err)->scansRead = work->scan - 1;
        std::longjmp(reinterpret_cast<Errors *>(info->err)->jump, 1);
    }
}

[[noreturn]] void stop(j_common_ptr info)
{
    auto *errors = reinterpret_cast<Errors *>(info->err);
    if (!errors->first[0])
        (*info->err->format_message)(info, errors->first);
    std::longjmp(errors->jump, 1);
}

void message(j_common_ptr info, int level)
{
    if (level < 0)
        stop(info);
}

void nothing(j_decompress_ptr)
{
}

// The bytes in memory and no more: where libjpeg's own memory source would
// make up an end of image and fill the rest with grey, this stops.
boolean ranOut(j_decompress_ptr info)
{
    reinterpret_cast<Errors *>(info->err)->incomplete = true;
    ERREXIT(info, JERR_INPUT_EOF);
    return FALSE;
}

void skip(j_decompress_ptr info, long count)
{
    if (count <= 0)
        return;
    if (size_t(count) > info->src->bytes_in_buffer)
        ranOut(info);
    info->src->next_input_byte += count;
    info->src->bytes_in_buffer -= size_t(count);
}

// The struct zeroed first: a jump before jpeg_create_decompress finishes
// still finds something jpeg_destroy_decompress can take.
void prepare(jpeg_decompress_struct *info, Errors *errors, jpeg_source_mgr *source, const QByteArray &data)
{
    std::memset(info, 0, sizeof *info);
    info->err = jpeg_std_error(&errors->manager);
    errors->manager.error_exit = stop;
    errors->manager.emit_message = message;
    std::memset(source, 0, sizeof *source);
    source->next_input_byte = reinterpret_cast<const JOCTET *>(data.constData());
    source->bytes_in_buffer = size_t(data.size());
    source->init_source = nothing;
    source->fill_input_buffer = ranOut;
    source->skip_input_data = skip;
    source->resync_to_restart = jpeg_resync_to_restart;
    source->term_source = nothing;
}

int nextByte(j_decompress_ptr info)
{
    if (info->src->bytes_in_buffer == 0)
        ranOut(info);
    --info->src->bytes_in_buffer;
    return *info->src->next_input_byte++;
}

// APP1 and APP2 are only looked at: kept, as libjpeg keeps a saved segment,
// each would be added at the end of a list walked whole each time.
boolean noteSegment(j_decompress_ptr info)
{
    const int high = nextByte(info);
    long left = long(high << 8 | nextByte(info)) - 2;
    char head[12] = {};
    const long kept = std::min<long>(left, long(sizeof head));
    for (long i = 0; i < kept; ++i)
        head[i] = char(nextByte(info));
    if (std::memcmp(head, "Exif", 4) == 0 || std::memcmp(head, "ICC_PROFILE", 11) == 0)
        reinterpret_cast<Errors *>(info->err)->orientedOrProfiled = true;
    left -= kept;
    skip(info, left);
    return TRUE;
}

// A comment passed over in a few steps, with the comments right after it:
// a picture with its table stored in tens of thousands of them would go
// through libjpeg's marker loop for each (its own way traces every one).
// Only a comment marker with no fill bytes before it is taken here, as
// libjpeg would take it; any other byte is left to libjpeg. The walk is
// kept in locals: through the source's fields, which the bytes read may
// alias, each step stored and loaded its place again, and a run of ten
// thousand rows' comments took longer than the rest of the header.
boolean passComment(j_decompress_ptr info)
{
    jpeg_source_mgr &source = *info->src;
    const JOCTET *next = source.next_input_byte;
    size_t left = source.bytes_in_buffer;
    const auto ranOutAt = [&](size_t consumed) {
        source.next_input_byte = next + consumed;
        source.bytes_in_buffer = left - consumed;
        return ranOut(info);
    };
    for (;;) {
        if (left < 2)
            return ranOutAt(left);
        // A length below two skips nothing, as skip() takes it.
        const long count = long(next[0] << 8 | next[1]) - 2;
        next += 2;
        left -= 2;
        if (count > 0) {
            if (size_t(count) > left)
                return ranOutAt(0);
            next += count;
            left -= size_t(count);
        }
        if (left < 2 || next[0] != 0xFF || next[1] != JPEG_COM)
            break;
        next += 2;
        left -= 2;
    }
    source.next_input_byte = next;
    source.bytes_in_buffer = left;
    return TRUE;
}

bool plainColours(const jpeg_decompress_struct &info)
{
    return (info.jpeg_color_space == JCS_GRAYSCALE || info.jpeg_color_space == JCS_YCbCr
            || info.jpeg_color_space == JCS_RGB)
           && !reinterpret_cast<const Errors *>(info.err)->orientedOrProfiled;
}

// CMYK (or YCCK, which libjpeg turns into CMYK) decoded here as the general
// reader decodes it, each ink scaled by K; with an orientation or a colour
// profile it goes to the general reader.
bool inkColours(const jpeg_decompress_struct &info)
{
    return (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK)
           && !reinterpret_cast<const Errors *>(info.err)->orientedOrProfiled;
}

// The header as jpeg_read_header left it.
JpegReader::Header described(const jpeg_decompress_struct &info, const jpeg_source_mgr &source)
{
    JpegReader::Header header;
    header.read = true;
    if (info.image_width > 0 && info.image_height > 0)
        header.size = QSize(int(info.image_width), int(info.image_height));
    header.arithmetic = info.arith_code;
    header.progressive = info.progressive_mode;
    header.plain = plainColours(info);
    const bool severalScans = info.progressive_mode || info.comps_in_scan < info.num_components;
    for (int c = 0; c < info.num_components; ++c) {
        const jpeg_component_info &component = info.comp_info[c];
        const qint64 blocks = qint64(component.width_in_blocks) * component.height_in_blocks;
        header.fewestBlocks = c == 0 ? blocks : std::min(header.fewestBlocks, blocks);
        if (severalScans) {
            // Rounded up to whole units, as the buffer is.
            const auto whole = [](qint64 n, int unit) { return (n + unit - 1) / unit * unit; };
            header.coefficientBytes += whole(component.width_in_blocks, component.h_samp_factor)
                                       * whole(component.height_in_blocks, component.v_samp_factor)
                                       * qint64(sizeof(JBLOCK));
        }
    }
    header.dataBytes = qint64(source.bytes_in_buffer);
    return header;
}

} // namespace

JpegReader::StopScope::StopScope(const std::atomic<bool> *stop)
    : m_outer(stopFlag)
{
    stopFlag = stop;
}

JpegReader::StopScope::~StopScope()
{
    stopFlag = m_outer;
}

bool JpegReader::StopScope::requested()
{
    return stopFlag && stopFlag->load(std::memory_order_relaxed);
}

JpegReader::Header JpegReader::header(const QByteArray &data)
{
    Header header;
    jpeg_decompress_struct info;
    Errors errors;
    jpeg_source_mgr source;
    prepare(&info, &errors, &source, data);
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        header.incomplete = errors.incomplete;
        header.damage = errors.incomplete ? tr("its data ends before the picture does.")
                                          : QString::fromLocal8Bit(errors.first);
        return header;
    }
    jpeg_create_decompress(&info);
    info.src = &source;
    jpeg_set_marker_processor(&info, JPEG_APP0 + 1, noteSegment);
    jpeg_set_marker_processor(&info, JPEG_APP0 + 2, noteSegment);
    jpeg_set_marker_processor(&info, JPEG_COM, passComment);
    jpeg_read_header(&info, TRUE);
    header = described(info, source);
    jpeg_destroy_decompress(&info);
    return header;
}

JpegReader::Result JpegReader::decode(const QByteArray &data, int denominator, qint64 memoryLimit, QImage *picture,
                                      QString *reason, const Admit &admit, QImage::Format format)
{
    const DecodeThread decoding("JpegReader::decode", QString());
    jpeg_decompress_struct info;
    Errors errors;
    jpeg_source_mgr source;
    ScanWork work{};
    work.manager.progress_monitor = countScan;
    prepare(&info, &errors, &source, data);
    // No object with a destructor is made past here: an error jumps back.
    if (setjmp(errors.jump)) {
        const int code = errors.manager.msg_code;
        jpeg_destroy_decompress(&info);
        if (picture)
            *picture = QImage();
        if (errors.incomplete) {
            *reason = tr("its data ends before the picture does.");
            return Result::Incomplete;
        }
        if (errors.stopped) {
            *reason = tr("its reading was cancelled.");
            return Result::Stopped;
        }
        if (errors.tooManyScans) {
            *reason = tr("it is coded in more than %1 scans, more passes over its pixels than a picture needs.")
                          .arg(errors.scansRead);
            return Result::TooLarge;
        }
        if (code == JERR_NO_BACKING_STORE || code == JERR_OUT_OF_MEMORY) {
            *reason = tr("decoding it would take more than the %1 MB its size allows.")
                          .arg(memoryLimit / (1024 * 1024));
            return Result::TooLarge;
        }
        *reason = QString::fromLocal8Bit(errors.first);
        return Result::Damaged;
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = long(memoryLimit);
    info.src = &source;
    jpeg_set_marker_processor(&info, JPEG_APP0 + 1, noteSegment);
    jpeg_set_marker_processor(&info, JPEG_APP0 + 2, noteSegment);
    jpeg_set_marker_processor(&info, JPEG_COM, passComment);
    jpeg_read_header(&info, TRUE);
    // Nothing of libjpeg's is called while the check runs: no jump passes it.
    if (admit && !admit(described(info, source))) {
        jpeg_destroy_decompress(&info);
        if (picture)
            *picture = QImage();
        return Result::Refused;
    }
    // Called as libjpeg reads rows and scans: for the stop, and for the
    // scans of a file of several.
    info.progress = &work.manager;
    const bool bgr = format == QImage::Format_BGR888;
    const bool grey = info.jpeg_color_space == JCS_GRAYSCALE && !bgr;
    // Decoded once here rather than checked here and decoded again by the
    // general reader.
    const bool ink = !bgr && inkColours(info);
    if (picture) {
        if (!plainColours(info) && !ink) {
            jpeg_destroy_decompress(&info);
            return Result::Other;
        }
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        info.out_color_space = grey ? JCS_GRAYSCALE : ink ? JCS_CMYK : bgr ? JCS_EXT_BGR : JCS_EXT_BGRA;
#else
        info.out_color_space = grey ? JCS_GRAYSCALE : ink ? JCS_CMYK : bgr ? JCS_EXT_BGR : JCS_EXT_ARGB;
#endif
        info.scale_num = 1;
        info.scale_denom = unsigned(std::clamp(denominator, 1, 8));
    } else {
        info.scale_num = 1;
        info.scale_denom = 8;
        info.dct_method = JDCT_IFAST;
        info.do_fancy_upsampling = FALSE;
    }
    jpeg_start_decompress(&info);
    if (picture) {
        const QImage::Format made = grey  ? QImage::Format_Grayscale8
                                    : bgr ? QImage::Format_BGR888
                                          : QImage::Format_RGB32;
        if (picture->width() != int(info.output_width) || picture->height() != int(info.output_height)
            || picture->format() != made)
            *picture = PictureMemory::picture(int(info.output_width), int(info.output_height), made);
        if (picture->isNull()) {
            jpeg_destroy_decompress(&info);
            *reason = tr("there is not enough memory to decode it.");
            return Result::TooLarge;
        }
        JSAMPARRAY inks = ink ? (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                           info.output_width * 4, 1)
                              : nullptr;
        while (info.output_scanline < info.output_height) {
            const int y = int(info.output_scanline);
            JSAMPROW row = picture->scanLine(y);
            jpeg_read_scanlines(&info, ink ? inks : &row, 1);
            if (ink) {
                const JSAMPLE *in = inks[0];
                auto *out = reinterpret_cast<QRgb *>(row);
                for (JDIMENSION x = 0; x < info.output_width; ++x, in += 4) {
                    const int k = in[3];
                    out[x] = qRgb(k * in[0] / 255, k * in[1] / 255, k * in[2] / 255);
                }
            }
        }
    } else {
        JSAMPARRAY rows = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                    info.output_width * JDIMENSION(info.output_components), 1);
        while (info.output_scanline < info.output_height)
            jpeg_read_scanlines(&info, rows, 1);
    }
    jpeg_finish_decompress(&info);
    // The density as the general reader gives it.
    if (picture && (info.density_unit == 1 || info.density_unit == 2)) {
        const double perMetre = info.density_unit == 1 ? 100.0 / 2.54 : 100.0;
        picture->setDotsPerMeterX(int(info.X_density * perMetre));
        picture->setDotsPerMeterY(int(info.Y_density * perMetre));
    }
    jpeg_destroy_decompress(&info);
    return Result::Done;
}
