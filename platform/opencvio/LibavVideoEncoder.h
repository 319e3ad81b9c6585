#pragma once

#include "platform/OpenCvIo.h"

#include <cstdint>
#include <string>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
struct AVStream;
struct SwsContext;

// OpenCvIo::VideoEncoder through libavformat and libavcodec: MPEG-4 Part 2
// as OpenCV's writer makes it (FourCC "FMP4", a key frame every 12, a bit
// rate of a bit a pixel a period, one thread; blue-green-red frames take
// the converter's fast way), its time base one period of the rate,
// each frame's time stamp its slot. The AVI muxer stores the slots left out
// as empty chunks. The file is written through its own descriptor, so that
// a flush can put it on the disk.
class LibavVideoEncoder : public OpenCvIo::VideoEncoder
{
public:
    LibavVideoEncoder() = default;
    ~LibavVideoEncoder() override;
    LibavVideoEncoder(const LibavVideoEncoder &) = delete;
    LibavVideoEncoder &operator=(const LibavVideoEncoder &) = delete;

    bool open(const std::string &path, int width, int height, int rate, std::string *error) override;
    bool write(const unsigned char *pixels, int bytesPerLine, Pixels order, std::int64_t slot,
               std::string *error) override;
    bool flush(std::string *error) override;
    bool finish(std::string *error) override;

private:
    // Sends a frame (null: the end) and muxes what the encoder gives back.
    bool encode(AVFrame *frame, std::string *error);
    bool failed(int code, const char *what, std::string *error);
    void release();

    int fd = -1;
    // The first failure of a write to the descriptor, as errno.
    int writeErrno = 0;
    bool headerWritten = false;
    AVFormatContext *format = nullptr;
    AVIOContext *io = nullptr;
    AVCodecContext *codec = nullptr;
    AVStream *stream = nullptr;
    AVFrame *pictures[3] = {};
    AVPacket *packet = nullptr;
    SwsContext *scaler = nullptr;
    int scalerSource = -1;
    std::int64_t lastSlot = -1;

    static int writeBytes(void *opaque, std::uint8_t *data, int size);
    static std::int64_t seekTo(void *opaque, std::int64_t offset, int whence);
};
