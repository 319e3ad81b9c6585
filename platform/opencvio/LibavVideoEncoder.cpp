/*
 * Encodes raw frames to MPEG-4 in an AVI file through one file descriptor. open() builds the chain
 * of codec, muxer and I/O context; write() converts a frame to YUV 4:2:0 and hands it to encode(),
 * whose packets the muxer passes on to writeBytes(); finish() drains the encoder, writes the
 * trailer, syncs and releases. Calls go open, write with rising slots, finish, with flush allowed
 * in between. The object has no lock, so calls must not overlap.
 */
#include "platform/opencvio/LibavVideoEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int ioBufferBytes = 1 << 20;

AVPixelFormat sourceFormat(OpenCvIo::VideoEncoder::Pixels order)
{
    switch (order) {
    case OpenCvIo::VideoEncoder::Pixels::Rgb24:
        return AV_PIX_FMT_RGB24;
    case OpenCvIo::VideoEncoder::Pixels::Bgr24:
        return AV_PIX_FMT_BGR24;
    case OpenCvIo::VideoEncoder::Pixels::Bgra32:
        return AV_PIX_FMT_BGRA;
    }
    return AV_PIX_FMT_NONE;
}

std::string errorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

} // namespace

LibavVideoEncoder::~LibavVideoEncoder()
{
    release();
}

// Loops because write() may take less than asked: of 1048576 bytes it may take 1000000, and the
// next pass sends the other 48576. The first failure is kept in writeErrno and returned to later
// calls, so nothing is written past a gap.
int LibavVideoEncoder::writeBytes(void *opaque, std::uint8_t *data, int size)
{
    auto *self = static_cast<LibavVideoEncoder *>(opaque);
    if (self->writeErrno)
        return AVERROR(self->writeErrno);
    for (int done = 0; done < size;) {
        const ssize_t n = ::write(self->fd, data + done, size_t(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        // A write that takes nothing without an error is recorded as a full disk, which also keeps
        // the loop from spinning.
        if (n <= 0) {
            self->writeErrno = n < 0 ? errno : ENOSPC;
            return AVERROR(self->writeErrno);
        }
        done += int(n);
    }
    return size;
}

std::int64_t LibavVideoEncoder::seekTo(void *opaque, std::int64_t offset, int whence)
{
    auto *self = static_cast<LibavVideoEncoder *>(opaque);
    if (whence & AVSEEK_SIZE) {
        struct stat st {};
        return ::fstat(self->fd, &st) == 0 ? std::int64_t(st.st_size) : AVERROR(errno);
    }
    const off_t at = ::lseek(self->fd, off_t(offset), whence & ~AVSEEK_FORCE);
    return at < 0 ? AVERROR(errno) : std::int64_t(at);
}

bool LibavVideoEncoder::failed(int code, const char *what, std::string *error)
{
    // A failed write of the descriptor says more than the muxer's code.
    *error = writeErrno ? std::strerror(writeErrno) : std::string(what) + ": " + errorText(code);
    return false;
}

bool LibavVideoEncoder::open(const std::string &path, int width, int height, int rate, std::string *error)
{
    if (fd >= 0 || width <= 0 || height <= 0 || rate <= 0) {
        *error = "the encoder was given no frame size or rate";
        return false;
    }
    const AVCodec *mpeg4 = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    const AVOutputFormat *avi = av_guess_format("avi", nullptr, nullptr);
    if (!mpeg4 || !avi) {
        *error = "the video libraries have no MPEG-4 encoder or AVI writer";
        return false;
    }
    // Without O_CREAT the file must exist already; its old content is cut off.
    fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        *error = std::strerror(errno);
        return false;
    }
    // From here on a failure leaves the parts built so far to release(), which finish() and the
    // destructor call.
    int code = avformat_alloc_output_context2(&format, avi, nullptr, nullptr);
    if (code < 0)
        return failed(code, "the AVI writer", error);
    auto *buffer = static_cast<unsigned char *>(av_malloc(ioBufferBytes));
    io = buffer ? avio_alloc_context(buffer, ioBufferBytes, 1, this, nullptr, writeBytes, seekTo) : nullptr;
    if (!io) {
        av_free(buffer);
        *error = std::strerror(ENOMEM);
        return false;
    }
    format->pb = io;
    format->flags |= AVFMT_FLAG_CUSTOM_IO;

    codec = avcodec_alloc_context3(mpeg4);
    stream = avformat_new_stream(format, nullptr);
    packet = av_packet_alloc();
    if (!codec || !stream || !packet) {
        *error = std::strerror(ENOMEM);
        return false;
    }
    codec->width = width;
    codec->height = height;
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    codec->time_base = AVRational{1, rate};
    codec->framerate = AVRational{rate, 1};
    codec->gop_size = 12;
    // Without B-frames the packets leave in the order the frames came in, so their time stamps
    // rise.
    codec->max_b_frames = 0;
    // One bit per pixel per frame: 640x480 at 30 gives 9216000 bits a second. The product is
    // formed in double so that large sizes cannot overflow before the cap of about 1.07 billion.
    codec->bit_rate = std::int64_t(std::min(double(rate) * width * height, double(INT_MAX) / 2));
    codec->codec_tag = MKTAG('F', 'M', 'P', '4');
    // On the recorder's thread alone, as OpenCV's writer encodes: on a busy
    // machine slices on every core waited for the slowest of them, and the
    // recorder kept two thirds of the frames a single thread does.
    codec->thread_count = 1;
    if (format->oformat->flags & AVFMT_GLOBALHEADER)
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    code = avcodec_open2(codec, mpeg4, nullptr);
    if (code < 0)
        return failed(code, "the MPEG-4 encoder", error);
    code = avcodec_parameters_from_context(stream->codecpar, codec);
    if (code < 0)
        return failed(code, "the MPEG-4 encoder", error);
    stream->codecpar->codec_tag = MKTAG('F', 'M', 'P', '4');
    stream->time_base = codec->time_base;
    stream->avg_frame_rate = AVRational{rate, 1};

    for (AVFrame *&frame : pictures) {
        frame = av_frame_alloc();
        if (!frame) {
            *error = std::strerror(ENOMEM);
            return false;
        }
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = width;
        frame->height = height;
        code = av_frame_get_buffer(frame, 0);
        if (code < 0)
            return failed(code, "a frame", error);
    }
    code = avformat_write_header(format, nullptr);
    if (code < 0)
        return failed(code, "the file's header", error);
    headerWritten = true;
    return true;
}

bool LibavVideoEncoder::write(const unsigned char *pixels, int bytesPerLine, Pixels order, std::int64_t slot,
                              std::string *error)
{
    if (!headerWritten) {
        *error = "the encoder is not open";
        return false;
    }
    // Slots may skip but not repeat or go back: after 4, 7 is accepted and a second 7 refused.
    // lastSlot starts at -1, so 0 is the first valid one.
    if (slot <= lastSlot) {
        *error = "a frame out of order";
        return false;
    }
    const AVPixelFormat source = sourceFormat(order);
    // Built on the first frame and again when the pixel order changes; the size stays the same, so
    // only the pixel format is converted.
    if (!scaler || scalerSource != source) {
        sws_freeContext(scaler);
        scaler = sws_getContext(codec->width, codec->height, source, codec->width, codec->height,
                                AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr);
        scalerSource = source;
        if (!scaler) {
            *error = "the frame's pixels cannot be converted";
            return false;
        }
    }
    // The encoder keeps the frame before until the next is encoded: of a
    // few frames in turn, one is free again, and no frame is copied (nor
    // its memory taken anew, page by page).
    AVFrame *picture = nullptr;
    for (AVFrame *frame : pictures)
        if (!picture && av_frame_is_writable(frame))
            picture = frame;
    // With all the pictures still referenced by the encoder, this gives the first one a new buffer
    // and leaves the encoder's data untouched.
    if (!picture) {
        picture = pictures[0];
        const int code = av_frame_make_writable(picture);
        if (code < 0)
            return failed(code, "a frame", error);
    }
    const std::uint8_t *planes[1] = {pixels};
    const int strides[1] = {bytesPerLine};
    sws_scale(scaler, planes, strides, 0, codec->height, picture->data, picture->linesize);
    picture->pts = slot;
    if (!encode(picture, error))
        return false;
    lastSlot = slot;
    return true;
}

bool LibavVideoEncoder::encode(AVFrame *frame, std::string *error)
{
    int code = avcodec_send_frame(codec, frame);
    if (code < 0)
        return failed(code, "the MPEG-4 encoder", error);
    for (;;) {
        code = avcodec_receive_packet(codec, packet);
        // EAGAIN means the encoder wants another frame, EOF that it is drained after the null
        // frame; both end the loop as a success.
        if (code == AVERROR(EAGAIN) || code == AVERROR_EOF)
            return true;
        if (code < 0)
            return failed(code, "the MPEG-4 encoder", error);
        // Writing the header may have changed the stream's time base, so the stamps are converted
        // from the codec's.
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // Straight to the file: one stream needs no interleaving.
        code = av_write_frame(format, packet);
        // Done before the check, so the packet's data is let go on failure too.
        av_packet_unref(packet);
        if (code < 0)
            return failed(code, "the AVI writer", error);
    }
}

bool LibavVideoEncoder::flush(std::string *error)
{
    if (!io || fd < 0)
        return true;
    // avio_flush() only hands the buffered bytes to writeBytes(); fdatasync() then has the system
    // put them on the disk. The first returns no result, hence the look at both error fields.
    avio_flush(io);
    if (writeErrno || io->error < 0)
        return failed(io->error, "the file", error);
    if (::fdatasync(fd) != 0) {
        *error = std::strerror(errno);
        return false;
    }
    return true;
}

bool LibavVideoEncoder::finish(std::string *error)
{
    bool ok = headerWritten;
    if (!ok)
        *error = "the encoder is not open";
    // The null frame makes the encoder give up what it still holds, which must reach the file
    // before the trailer.
    if (ok)
        ok = encode(nullptr, error);
    if (ok) {
        const int code = av_write_trailer(format);
        if (code < 0)
            ok = failed(code, "the file's index", error);
    }
    headerWritten = false;
    if (ok)
        ok = flush(error);
    // Runs on failure too, and after flush(), since it drops whatever is still in the I/O buffer.
    release();
    return ok;
}

void LibavVideoEncoder::release()
{
    sws_freeContext(scaler);
    scaler = nullptr;
    av_packet_free(&packet);
    for (AVFrame *&frame : pictures)
        av_frame_free(&frame);
    avcodec_free_context(&codec);
    if (io) {
        // libavformat may have replaced the buffer given in open(), so the context's current one
        // is freed.
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
    if (format) {
        format->pb = nullptr;
        avformat_free_context(format);
        format = nullptr;
    }
    // Already freed with format, which owned it.
    stream = nullptr;
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}
