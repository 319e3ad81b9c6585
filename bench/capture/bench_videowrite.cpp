// Frames a second the recorder writes, beside the bare encoder writing the
// same frames in the same run, at 1920 x 1080, 4000 x 3000 and 8000 x 8000.
// The frames are the simulated camera's picture, its counter stamped anew
// in each, in the camera's own order (blue first, top row first).
// Each iteration records a new file:
//  - BareEncoder: the video libraries alone at the recorder's settings
//    (libswscale to YUV 4:2:0, MPEG-4 with FourCC "FMP4", a key frame every
//    12, no B frames, a bit a pixel a period, one thread, in AVI), handed
//    the camera's frames at the camera's rate (at once after a frame that
//    took longer than a period): opened, written, finished.
//  - Recorder: offered the camera's frame every period of the camera, as
//    the live view below offers it while recording, its clock moved a
//    period each time it is read so that each frame has a period of its
//    own, from the first offer until the file is finished (close): its
//    thread checking the room and encoding, the index written, the file
//    checked.
//  - RecorderBesideLiveView: the recording as the program makes it, with
//    the live view running beside it: the simulated camera at 30 frames a
//    second (a camera's rate at 1920 x 1080, and the simulated camera's at
//    every size) through the capture thread into a shown view fitted into
//    a 1280 x 720 window (the larger frames at half size), the recording
//    started and stopped through the view, the view's display ticks and
//    paints throughout, this thread waiting in the event loop as the
//    window's does. The view and the recorder keep the program's own
//    clocks: a clock given to the view while frames are on their way
//    stamped a frame of the old clock first in a file of the new one, and
//    every frame after it then fell before it.
// A recorder that writes no frame for a while is a fault, not a slow run:
// the case stops with an error that says how far it came.
// Counters: fps, frames written a second of the recording; busy_fps, frames
// written a second of the recorder thread's time on them (the rate it
// keeps, also where the camera gives fewer frames than the encoder takes):
// per frame the room check, the encoding and the write; the sync to the disk
// once a second is not in it; beside the view also camera_fps, kept (written
// of the camera's frames) and pictures_fps (pictures made for the view a
// second while recording).
// The recorder's ratio to the bare encoder, of_bare, is taken in the same
// iterations: each recording has a bare round of its own size and frame
// count beside it, bare first in even iterations and last in odd ones, so
// that a machine that slows or speeds up over the run moves both alike (the
// bare encoder alone moved by a fifth between whole runs, more than the
// recorder's margin). of_bare is the recorder's frames over its busy time
// against the bare rounds' frames over theirs, each summed over the
// iterations; bare_busy_fps gives the bare rounds' rate. Beside the view,
// the bare round runs with no camera and no view: the bare encoder is the
// recorder's work without the view, and the view is started anew for each
// recording (2 s of live view first, as before) and ended after it. Only the
// recordings are timed.
// The first frames of a run load the video libraries: one small recording
// comes first, untimed.
#include "capture/BrelvantaLiveScene.h"
#include "capture/BrelvantaVideoHandler.h"
#include "capture/BrelvantaVideoView.h"
#include "capture/BrelvantaVideoWrite.h"
#include "capture/KitLiveFullFrame.h"
#include "platform/OpenCvIo.h"
#include "platform/SettingsLocation.h"
#include "platform/capture/CaptureKit.h"
#include "platform/capture/CaptureTestPattern.h"
#include "scene/SceneData.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QSize>
#include <QTemporaryDir>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// The camera's frame with its counter: upright, blue first.
std::shared_ptr<const uchar> cameraFrame(int width, int height, std::uint32_t counter)
{
    std::vector<std::uint8_t> device = CaptureTestPattern::deviceFrame(width, height);
    CaptureTestPattern::stampCounter(device.data(), width, height, counter);
    // The device's rows run bottom-up.
    const size_t rowBytes = size_t(width) * 3;
    std::shared_ptr<uchar> frame(new uchar[rowBytes * size_t(height)], std::default_delete<uchar[]>());
    for (int y = 0; y < height; ++y)
        std::memcpy(frame.get() + size_t(y) * rowBytes, device.data() + size_t(height - 1 - y) * rowBytes, rowBytes);
    return frame;
}

// Two frames of one size at a time: the largest take 192 MB each.
struct Frames
{
    QSize size;
    std::shared_ptr<const uchar> camera[2];
};

const Frames &framesOf(int width, int height)
{
    static Frames frames;
    if (frames.size != QSize(width, height)) {
        frames = Frames();
        frames.size = QSize(width, height);
        for (int i = 0; i < 2; ++i)
            frames.camera[i] = cameraFrame(width, height, std::uint32_t(1000 + i));
    }
    return frames;
}

// Frames a file: enough for a few seconds of encoding at each size.
int framesPerFile(int width, int height)
{
    const qint64 pixels = qint64(width) * height;
    return pixels <= 1920 * 1080 ? 90 : pixels <= 4000 * 3000 ? 24 : 10;
}

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// The camera's rate: 30 a second, as a camera at 1920 x 1080 gives and the
// simulated camera gives at every size.
constexpr int cameraFps = 30;
constexpr auto cameraPeriod = std::chrono::microseconds(1000000 / cameraFps);

// A clock that moves a period of 30 a second each time it is read.
std::function<qint64()> periodClock()
{
    auto ticks = std::make_shared<std::atomic<qint64>>(0);
    return [ticks] { return *ticks += 34; };
}

// The longest a recorder may write no frame (the first waits for the video
// libraries to open the file), and the longest a file may take to finish:
// far beyond a frame at 8000 x 8000 on a busy machine.
constexpr int stallMs = 30000;
constexpr int finishMs = 60000;

// Why a recorder stopped taking frames, for the error.
std::string stalled(const BrelvantaVideoWrite &writer, int count)
{
    return QStringLiteral("the recorder wrote no frame for %1 s: %2 of %3 frames written, %4 periods, "
                          "the last captured at %5 ms of its clock, its clock now at %6 ms")
        .arg(stallMs / 1000)
        .arg(writer.framesWritten())
        .arg(count)
        .arg(writer.periodsWritten())
        .arg(writer.lastFrameCapturedAtMs())
        .arg(writer.now())
        .toStdString();
}

// Whether the recorder wrote a frame within stallMs of the one before:
// `since` restarts with each one.
bool moving(const BrelvantaVideoWrite &writer, int &seen, QDeadlineTimer &since)
{
    if (writer.framesWritten() != seen) {
        seen = writer.framesWritten();
        since.setRemainingTime(stallMs);
    }
    return !since.hasExpired();
}

struct Recorded
{
    int frames = 0;
    double busySeconds = 0;
    // From the opening of the file until it is finished (bare rounds).
    double seconds = 0;
    std::string stall;
};

Recorded recordOnce(int width, int height, int count)
{
    const Frames &frames = framesOf(width, height);
    BrelvantaVideoWrite writer;
    writer.setClock(periodClock());
    if (!writer.initializeVideo(folder().path() + QStringLiteral("/V"), width, height, 30))
        return {};
    int seen = 0;
    QDeadlineTimer since(stallMs);
    for (int i = 0; writer.framesWritten() < count && !writer.hasFailed(); ++i) {
        if (!moving(writer, seen, since)) {
            Recorded stall;
            stall.stall = stalled(writer, count);
            writer.close();
            QFile::remove(writer.filePath());
            return stall;
        }
        writer.offerFrame(std::make_shared<KitLiveFullFrame>(frames.camera[i % 2], width, height,
                                                             KitLiveFullFrame::Steps(), LiveLensCorrectionMaps()));
        std::this_thread::sleep_for(cameraPeriod);
    }
    writer.close();
    QFile::remove(writer.filePath());
    if (writer.hasFailed())
        return {};
    return {writer.framesWritten(), double(writer.busyMicroseconds()) / 1e6, 0, {}};
}

// The video libraries alone, at the recorder's settings: frames of the
// camera's order through libswscale to YUV 4:2:0, MPEG-4 in AVI.
class BareLibav
{
public:
    ~BareLibav() { release(); }

    bool open(const std::string &path, int width, int height, int rate)
    {
        const AVCodec *mpeg4 = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
        if (!mpeg4 || avformat_alloc_output_context2(&format, nullptr, "avi", path.c_str()) < 0)
            return false;
        codec = avcodec_alloc_context3(mpeg4);
        stream = avformat_new_stream(format, nullptr);
        packet = av_packet_alloc();
        picture = av_frame_alloc();
        if (!codec || !stream || !packet || !picture)
            return false;
        codec->width = width;
        codec->height = height;
        codec->pix_fmt = AV_PIX_FMT_YUV420P;
        codec->time_base = AVRational{1, rate};
        codec->framerate = AVRational{rate, 1};
        codec->gop_size = 12;
        codec->max_b_frames = 0;
        codec->bit_rate = std::int64_t(std::min(double(rate) * width * height, double(INT_MAX) / 2));
        codec->codec_tag = MKTAG('F', 'M', 'P', '4');
        codec->thread_count = 1;
        if (avcodec_open2(codec, mpeg4, nullptr) < 0 || avcodec_parameters_from_context(stream->codecpar, codec) < 0)
            return false;
        stream->time_base = codec->time_base;
        picture->format = AV_PIX_FMT_YUV420P;
        picture->width = width;
        picture->height = height;
        scaler = sws_getContext(width, height, AV_PIX_FMT_BGR24, width, height, AV_PIX_FMT_YUV420P, SWS_BICUBIC,
                                nullptr, nullptr, nullptr);
        return scaler && av_frame_get_buffer(picture, 0) >= 0 && avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0
               && avformat_write_header(format, nullptr) >= 0;
    }

    bool write(const uchar *bgr, std::int64_t pts)
    {
        if (av_frame_make_writable(picture) < 0)
            return false;
        const std::uint8_t *planes[1] = {bgr};
        const int strides[1] = {codec->width * 3};
        sws_scale(scaler, planes, strides, 0, codec->height, picture->data, picture->linesize);
        picture->pts = pts;
        return encode(picture);
    }

    bool finish() { return encode(nullptr) && av_write_trailer(format) >= 0; }

private:
    bool encode(AVFrame *frame)
    {
        if (avcodec_send_frame(codec, frame) < 0)
            return false;
        for (;;) {
            const int code = avcodec_receive_packet(codec, packet);
            if (code == AVERROR(EAGAIN) || code == AVERROR_EOF)
                return true;
            if (code < 0)
                return false;
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            const int written = av_write_frame(format, packet);
            av_packet_unref(packet);
            if (written < 0)
                return false;
        }
    }

    void release()
    {
        sws_freeContext(scaler);
        av_frame_free(&picture);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        if (format) {
            avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }

    AVFormatContext *format = nullptr;
    AVCodecContext *codec = nullptr;
    AVStream *stream = nullptr;
    AVPacket *packet = nullptr;
    AVFrame *picture = nullptr;
    SwsContext *scaler = nullptr;
};

// One bare recording of count frames: each frame when the camera gives it,
// or at once after a write that took longer than its period.
Recorded bareOnce(int width, int height, int count)
{
    using Clock = std::chrono::steady_clock;
    const Frames &frames = framesOf(width, height);
    const QString file = folder().path() + QStringLiteral("/bare.avi");
    // The rate the recorder's file takes at this width from a camera at 30.
    const int rate = BrelvantaVideoWrite::adjustedFrameRate(width, cameraFps);
    Recorded recorded;
    {
        const auto start = Clock::now();
        BareLibav encoder;
        bool ok = encoder.open(QFile::encodeName(file).toStdString(), width, height, rate);
        auto due = Clock::now();
        for (int i = 0; ok && i < count; ++i) {
            std::this_thread::sleep_until(due);
            const auto writing = Clock::now();
            ok = encoder.write(frames.camera[i % 2].get(), i);
            recorded.busySeconds += std::chrono::duration<double>(Clock::now() - writing).count();
            due = std::max(due + cameraPeriod, Clock::now());
        }
        if (ok && encoder.finish())
            recorded.frames = count;
        recorded.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
    QFile::remove(file);
    return recorded;
}

// The bare rounds beside a case's recordings, summed over its iterations.
struct BareRounds
{
    qint64 frames = 0;
    double busySeconds = 0;

    // False when the encoder failed.
    bool run(int width, int height, int count)
    {
        const Recorded bare = bareOnce(width, height, count);
        frames += bare.frames;
        busySeconds += bare.busySeconds;
        return bare.frames > 0;
    }

    void report(benchmark::State &state, qint64 written, double busy) const
    {
        const double bareBusyFps = double(frames) / busySeconds;
        state.counters["bare_busy_fps"] = bareBusyFps;
        state.counters["of_bare"] = double(written) / busy / bareBusyFps;
    }
};

// Runs a case's iterations, each recording with a bare round of its size
// beside it: bare first in even iterations, last in odd ones. record() takes
// one recording and returns why it failed, or nothing. False once one failed.
template <typename Record>
bool withBareRounds(benchmark::State &state, BareRounds &bare, int w, int h, int count, Record record)
{
    int iteration = 0;
    for (auto _ : state) {
        const bool bareFirst = iteration++ % 2 == 0;
        if (bareFirst && !bare.run(w, h, count)) {
            state.SkipWithError("the bare encoder failed");
            return false;
        }
        const std::string failed = record();
        if (!failed.empty()) {
            state.SkipWithError(failed.c_str());
            return false;
        }
        if (!bareFirst && !bare.run(w, h, count)) {
            state.SkipWithError("the bare encoder failed");
            return false;
        }
    }
    return true;
}

void Recorder(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    const int count = framesPerFile(w, h);
    framesOf(w, h);
    BareRounds bare;
    double seconds = 0, busy = 0;
    qint64 written = 0;
    const bool done = withBareRounds(state, bare, w, h, count, [&]() -> std::string {
        const auto start = std::chrono::steady_clock::now();
        const Recorded recorded = recordOnce(w, h, count);
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(took);
        if (!recorded.stall.empty())
            return recorded.stall;
        if (recorded.frames == 0)
            return "the recording failed";
        seconds += took;
        written += recorded.frames;
        busy += recorded.busySeconds;
        return {};
    });
    if (!done)
        return;
    state.counters["fps"] = double(written) / seconds;
    state.counters["busy_fps"] = double(written) / busy;
    bare.report(state, written, busy);
}

struct Beside
{
    Recorded recorded;
    double seconds = 0;
    int pictures = 0;
    bool failed = false;
};

// One recording as the program makes it: the simulated camera and the live
// view started, 2 s of live view, count frames recorded through the view,
// the file finished, the camera and the view ended.
Beside besideOnce(int w, int h, int count)
{
    qputenv("BRELVANTA_SIMULATED_DEVICES", QStringLiteral("Scope=%1x%2").arg(w).arg(h).toUtf8());
    CaptureKit::resetInstance();
    CaptureKit::instance().setIdealFramerate(0, cameraFps);
    Beside beside;
    std::atomic<int> pictures{0};
    {
        SceneData data;
        BrelvantaLiveScene scene(nullptr, &data);
        BrelvantaVideoView view(&scene);
        view.resize(1280, 720);
        view.show();
        const double fit = std::min(1280.0 / w, 720.0 / h);
        view.scale(fit, fit);
        BrelvantaVideoHandler handler;
        QObject::connect(&view, &BrelvantaVideoView::liveReductionChanged, &handler,
                         &BrelvantaVideoHandler::setLiveReduction);
        handler.setLiveReduction(view.liveReduction());
        QObject::connect(&view, &BrelvantaVideoView::cameraFramesWanted, &handler,
                         &BrelvantaVideoHandler::setCameraFramesKept);
        QObject::connect(
            &handler, &BrelvantaVideoHandler::updateVideoSignal, &view,
            [&view, &handler, &pictures](uchar *frame) {
                const LiveFrameTag tag = handler.deliveredFrameTag();
                if (!tag.recordingOnly && view.isRecording())
                    ++pictures;
                view.updateFrame(frame, handler.getFrameWidth(), handler.getFrameHeight(), tag);
            },
            Qt::DirectConnection);
        // At the device's own size and the rate set above (a size asked for
        // asks the device for 60 a second).
        handler.initCamera(0);
        handler.startTracking();
        // The first frames, and the rate shown that a recording takes.
        QDeadlineTimer warm(2000);
        while (!warm.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        view.setStopDelay(0);
        const auto start = std::chrono::steady_clock::now();
        if (view.initializeVideo(folder().path() + QStringLiteral("/L"), w, h)) {
            BrelvantaVideoWrite *writer = view.videoRecorder();
            // The display's ticks wake this thread at least every 15 ms.
            int seen = 0;
            QDeadlineTimer since(stallMs);
            while (writer->framesWritten() < count && !writer->hasFailed() && moving(*writer, seen, since))
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (writer->framesWritten() < count && !writer->hasFailed())
                beside.recorded.stall = stalled(*writer, count);
            beside.recorded.frames = writer->framesWritten();
            beside.recorded.busySeconds = double(writer->busyMicroseconds()) / 1e6;
            const QString file = writer->filePath();
            beside.failed = writer->hasFailed();
            view.toggleRecording();
            QPointer<BrelvantaVideoWrite> closing(writer);
            QDeadlineTimer finishing(finishMs);
            while (closing && !finishing.hasExpired())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (closing) {
                // Its thread does not end: the view's end would wait for it.
                std::fprintf(stderr, "RecorderBesideLiveView/%d/%d: the file was not finished within %d s%s%s\n", w, h,
                             finishMs / 1000, beside.recorded.stall.empty() ? "" : " after ",
                             beside.recorded.stall.c_str());
                std::fflush(stderr);
                std::_Exit(1);
            }
            beside.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            QFile::remove(file);
        } else {
            beside.failed = true;
        }
        handler.stopCameraThread();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CaptureKit::resetInstance();
    beside.pictures = pictures;
    return beside;
}

void RecorderBesideLiveView(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    const int count = framesPerFile(w, h);
    BareRounds bare;
    double seconds = 0, busy = 0;
    int pictures = 0;
    qint64 written = 0;
    const bool done = withBareRounds(state, bare, w, h, count, [&]() -> std::string {
        const Beside beside = besideOnce(w, h, count);
        state.SetIterationTime(beside.seconds);
        if (!beside.recorded.stall.empty())
            return beside.recorded.stall;
        if (beside.failed || beside.recorded.frames == 0)
            return "the recording failed";
        seconds += beside.seconds;
        written += beside.recorded.frames;
        busy += beside.recorded.busySeconds;
        pictures += beside.pictures;
        return {};
    });
    if (!done)
        return;
    const double fps = double(written) / seconds;
    state.counters["fps"] = fps;
    state.counters["busy_fps"] = double(written) / busy;
    state.counters["camera_fps"] = cameraFps;
    state.counters["kept"] = fps / cameraFps;
    state.counters["pictures_fps"] = double(pictures) / seconds;
    bare.report(state, written, busy);
}

void BareEncoder(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    const int count = framesPerFile(w, h);
    framesOf(w, h);
    double seconds = 0, busy = 0;
    qint64 written = 0;
    for (auto _ : state) {
        const Recorded bare = bareOnce(w, h, count);
        if (bare.frames == 0) {
            state.SkipWithError("the bare encoder failed");
            return;
        }
        seconds += bare.seconds;
        written += bare.frames;
        busy += bare.busySeconds;
    }
    state.counters["fps"] = double(written) / seconds;
    state.counters["busy_fps"] = double(written) / busy;
}

} // namespace

// Size by size. The recorder's cases time their recordings alone; their bare
// rounds and the live view's start are not in the time. An even count of
// iterations puts as many bare rounds before a recording as after one.
BENCHMARK(BareEncoder)->Args({1920, 1080})->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(Recorder)->Args({1920, 1080})->Unit(benchmark::kMillisecond)->Iterations(4)->UseManualTime();
BENCHMARK(RecorderBesideLiveView)->Args({1920, 1080})->Unit(benchmark::kMillisecond)->Iterations(4)->UseManualTime();
BENCHMARK(BareEncoder)->Args({4000, 3000})->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(Recorder)->Args({4000, 3000})->Unit(benchmark::kMillisecond)->Iterations(4)->UseManualTime();
BENCHMARK(RecorderBesideLiveView)->Args({4000, 3000})->Unit(benchmark::kMillisecond)->Iterations(4)->UseManualTime();
BENCHMARK(BareEncoder)->Args({8000, 8000})->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(Recorder)->Args({8000, 8000})->Unit(benchmark::kMillisecond)->Iterations(4)->UseManualTime();
BENCHMARK(RecorderBesideLiveView)->Args({8000, 8000})->Unit(benchmark::kMillisecond)->Iterations(4)->UseManualTime();

int main(int argc, char **argv)
{
    QTemporaryDir settings;
    SettingsLocation::install(settings.path());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The video libraries load with the first recording; not timed.
    recordOnce(640, 480, 3);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
