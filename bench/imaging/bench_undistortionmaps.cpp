// Writing and reading the live lens-correction maps at full HD and UHD: the
// XML alone (as every still correction once wrote it and switching the live
// correction on once read it), the XML with its raw copy, the raw copy, the
// copy in memory and a still correction with an unchanged calibration, beside
// a bare cv::FileStorage write and read and a bare memcpy of the map data;
// and switching the live correction on up to its first corrected frame.
// Each step of a switch-on apart, beside its bare OpenCV work: making the
// maps (cv::initUndistortRectifyMap), reading the raw copy (a bare read of
// the same bytes), fitting them to the frame (the memcpy above), the first
// remap (cv::remap), and the capture thread's swap.
#include "capture/LiveLensCorrectionMaps.h"
#include "imaging/ImageEditing.h"
#include "imaging/LensCorrection.h"
#include "imaging/UndistortionMapFile.h"
#include "platform/SettingsLocation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <benchmark/benchmark.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/core/persistence.hpp>
#include <opencv2/imgproc.hpp>

#include <cstring>
#include <vector>

namespace {
cv::Mat cameraMatrix(int width, int height)
{
    return (cv::Mat_<double>(3, 3) << width * 0.9, 0.0, width / 2, 0.0, width * 0.9, height / 2, 0.0, 0.0, 1.0);
}

cv::Mat distortion()
{
    return (cv::Mat_<double>(1, 4) << -0.2, 0.05, 0.0, 0.0);
}

struct Maps
{
    cv::Mat map1, map2;
};

Maps makeMaps(int width, int height)
{
    Maps m;
    cv::initUndistortRectifyMap(cameraMatrix(width, height), distortion(), cv::Mat(), cameraMatrix(width, height),
                                cv::Size(width, height), CV_16SC2, m.map1, m.map2);
    return m;
}

QString scratch(const char *name)
{
    return SettingsLocation::settingsFolder() + QLatin1Char('/') + QLatin1String(name);
}

void bareFileStorageWrite(benchmark::State &state)
{
    const Maps m = makeMaps(int(state.range(0)), int(state.range(1)));
    const std::string path = scratch("bare.xml").toStdString();
    for (auto _ : state) {
        cv::FileStorage fs(path, cv::FileStorage::WRITE);
        fs << "map1" << m.map1 << "map2" << m.map2;
        fs.release();
    }
}

void bareFileStorageRead(benchmark::State &state)
{
    const Maps m = makeMaps(int(state.range(0)), int(state.range(1)));
    const std::string path = scratch("bare.xml").toStdString();
    {
        cv::FileStorage fs(path, cv::FileStorage::WRITE);
        fs << "map1" << m.map1 << "map2" << m.map2;
    }
    for (auto _ : state) {
        cv::FileStorage fs(path, cv::FileStorage::READ);
        cv::Mat map1, map2;
        fs["map1"] >> map1;
        fs["map2"] >> map2;
        benchmark::DoNotOptimize(map2.data);
    }
}

void bareMemcpy(benchmark::State &state)
{
    const Maps m = makeMaps(int(state.range(0)), int(state.range(1)));
    const size_t bytes1 = m.map1.total() * m.map1.elemSize();
    const size_t bytes2 = m.map2.total() * m.map2.elemSize();
    std::vector<unsigned char> target(bytes1 + bytes2);
    for (auto _ : state) {
        std::memcpy(target.data(), m.map1.data, bytes1);
        std::memcpy(target.data() + bytes1, m.map2.data, bytes2);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}

// The XML alone, through the same encoder and QSaveFile.
void xmlOnlyWrite(benchmark::State &state)
{
    const Maps m = makeMaps(int(state.range(0)), int(state.range(1)));
    const QString path = scratch("xmlonly.xml");
    for (auto _ : state)
        benchmark::DoNotOptimize(UndistortionMapFile::writeMaps(path, m.map1, m.map2));
}

// A first read of the XML alone, with nothing in memory.
void xmlOnlyRead(benchmark::State &state)
{
    const Maps m = makeMaps(int(state.range(0)), int(state.range(1)));
    const QString path = scratch("xmlonly.xml");
    UndistortionMapFile::writeMaps(path, m.map1, m.map2);
    for (auto _ : state) {
        UndistortionMapFile::dropCache();
        cv::Mat map1, map2;
        benchmark::DoNotOptimize(UndistortionMapFile::read(path, map1, map2));
    }
}

// Once per calibration: the XML, the raw copy and the copy in memory.
void calibrationWrite(benchmark::State &state)
{
    const Maps m = makeMaps(int(state.range(0)), int(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(UndistortionMapFile::write(m.map1, m.map2, 1));
}

void binaryWrite(benchmark::State &state)
{
    const Maps m = makeMaps(int(state.range(0)), int(state.range(1)));
    const QString path = scratch("bare.maps");
    for (auto _ : state)
        benchmark::DoNotOptimize(UndistortionMapFile::writeBinary(path, m.map1, m.map2, 0));
}

// A first read after a restart: the raw copy.
void binaryRead(benchmark::State &state)
{
    const Maps m = makeMaps(int(state.range(0)), int(state.range(1)));
    UndistortionMapFile::write(m.map1, m.map2, 1);
    for (auto _ : state) {
        UndistortionMapFile::dropCache();
        cv::Mat map1, map2;
        benchmark::DoNotOptimize(UndistortionMapFile::read(map1, map2));
    }
}

// Switching the live correction on after a calibration in this run.
void cachedRead(benchmark::State &state)
{
    const Maps m = makeMaps(int(state.range(0)), int(state.range(1)));
    UndistortionMapFile::write(m.map1, m.map2, 1);
    for (auto _ : state) {
        cv::Mat map1, map2;
        benchmark::DoNotOptimize(UndistortionMapFile::read(map1, map2));
    }
}

// What a still correction now spends on the maps with the calibration unchanged.
void stillCorrectionUnchanged(benchmark::State &state)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    const cv::Mat camera = cameraMatrix(width, height);
    ImageEditing::mappingDistortionCorrection(camera, distortion(), camera, width, height, 1);
    for (auto _ : state)
        ImageEditing::mappingDistortionCorrection(camera, distortion(), camera, width, height, 1);
}

// Switching the live correction on: the maps read, fitted for the capture
// thread and the first frame corrected; args 2 is 1 when nothing is in memory.
void switchOnToFirstFrame(benchmark::State &state)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    const bool restart = state.range(2) != 0;
    const Maps m = makeMaps(width, height);
    UndistortionMapFile::write(m.map1, m.map2, 1);
    std::vector<std::uint8_t> source(size_t(width) * size_t(height) * 3, 128), target(source.size());
    for (auto _ : state) {
        if (restart)
            UndistortionMapFile::dropCache();
        cv::Mat map1, map2;
        UndistortionMapFile::read(map1, map2);
        LiveLensCorrectionMaps lens;
        lens.assign(map1, map2, width, height);
        lens.remap(source.data(), target.data(), width, height);
        benchmark::DoNotOptimize(target.data());
    }
}

// Making the maps of one calibration.
void bareMakeMaps(benchmark::State &state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    for (auto _ : state) {
        cv::Mat map1, map2;
        cv::initUndistortRectifyMap(cameraMatrix(width, height), distortion(), cv::Mat(),
                                    cameraMatrix(width, height), cv::Size(width, height), CV_16SC2, map1, map2);
        benchmark::DoNotOptimize(map2.data);
    }
}

void lensMakeMaps(benchmark::State &state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    for (auto _ : state) {
        cv::Mat map1, map2;
        LensCorrection::makeMaps(cameraMatrix(width, height), distortion(), cameraMatrix(width, height),
                                 cv::Size(width, height), map1, map2);
        benchmark::DoNotOptimize(map2.data);
    }
}

// The raw copy's bytes read into fresh maps by hand, without any check.
void bareRawRead(benchmark::State &state)
{
    const Maps m = makeMaps(int(state.range(0)), int(state.range(1)));
    UndistortionMapFile::write(m.map1, m.map2, 1);
    const QString path = UndistortionMapFile::binaryPath();
    const qint64 tail = qint64(m.map1.total() * m.map1.elemSize() + m.map2.total() * m.map2.elemSize());
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        file.seek(file.size() - tail);
        cv::Mat map1(m.map1.size(), m.map1.type()), map2(m.map2.size(), m.map2.type());
        file.read(reinterpret_cast<char *>(map1.data), qint64(map1.total() * map1.elemSize()));
        file.read(reinterpret_cast<char *>(map2.data), qint64(map2.total() * map2.elemSize()));
        benchmark::DoNotOptimize(map2.data);
    }
}

// Fitting maps already read to the frame, as the lens thread does, with
// and without a mirrored source (args 2).
void fitMaps(benchmark::State &state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    const bool mirrored = state.range(2) != 0;
    const Maps m = makeMaps(width, height);
    for (auto _ : state) {
        LiveLensCorrectionMaps lens;
        lens.setSourceFlips(mirrored, false);
        benchmark::DoNotOptimize(lens.assign(m.map1, m.map2, width, height));
    }
}

// The first remap with maps just fitted, beside cv::remap with the maps
// just made.
void bareFirstRemap(benchmark::State &state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    const cv::Mat source(height, width, CV_8UC3, cv::Scalar(40, 120, 200));
    cv::Mat target(height, width, CV_8UC3);
    for (auto _ : state) {
        state.PauseTiming();
        const Maps m = makeMaps(width, height);
        state.ResumeTiming();
        cv::remap(source, target, m.map1, m.map2, cv::INTER_LINEAR, cv::BORDER_CONSTANT);
        benchmark::DoNotOptimize(target.data);
    }
}

void firstRemap(benchmark::State &state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    const Maps m = makeMaps(width, height);
    std::vector<std::uint8_t> source(size_t(width) * size_t(height) * 3, 128), target(source.size());
    for (auto _ : state) {
        state.PauseTiming();
        LiveLensCorrectionMaps lens;
        lens.assign(m.map1, m.map2, width, height);
        state.ResumeTiming();
        lens.remap(source.data(), target.data(), width, height);
        benchmark::DoNotOptimize(target.data());
    }
}

// What the capture thread spends taking new maps in place of the old ones;
// args 2 is 1 when it also lets the old ones go, as it once did.
void swapMaps(benchmark::State &state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    const bool inPlace = state.range(2) != 0;
    const Maps m = makeMaps(width, height);
    LiveLensCorrectionMaps live;
    live.assign(m.map1, m.map2, width, height);
    for (auto _ : state) {
        state.PauseTiming();
        LiveLensCorrectionMaps next;
        next.assign(m.map1, m.map2, width, height);
        LiveLensCorrectionMaps retired;
        state.ResumeTiming();
        retired = std::move(live);
        live = std::move(next);
        if (inPlace)
            retired.clear();
        benchmark::DoNotOptimize(&live);
        state.PauseTiming();
        retired.clear();
        state.ResumeTiming();
    }
}

void mapSizes(benchmark::internal::Benchmark *b)
{
    b->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.1)->MinTime(0.3);
}
}

BENCHMARK(bareFileStorageWrite)->Apply(mapSizes);
BENCHMARK(bareFileStorageRead)->Apply(mapSizes);
BENCHMARK(bareMemcpy)->Apply(mapSizes);
BENCHMARK(xmlOnlyWrite)->Apply(mapSizes);
BENCHMARK(xmlOnlyRead)->Apply(mapSizes);
BENCHMARK(calibrationWrite)->Apply(mapSizes);
BENCHMARK(binaryWrite)->Apply(mapSizes);
BENCHMARK(binaryRead)->Apply(mapSizes);
BENCHMARK(cachedRead)->Apply(mapSizes);
BENCHMARK(stillCorrectionUnchanged)->Apply(mapSizes);
BENCHMARK(bareMakeMaps)->Apply(mapSizes);
BENCHMARK(lensMakeMaps)->Apply(mapSizes);
BENCHMARK(bareRawRead)->Apply(mapSizes);
BENCHMARK(fitMaps)
    ->Args({1920, 1080, 0})->Args({3840, 2160, 0})->Args({3840, 2160, 1})
    ->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.1)->MinTime(0.3);
BENCHMARK(bareFirstRemap)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(firstRemap)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(swapMaps)
    ->Args({3840, 2160, 0})->Args({3840, 2160, 1})
    ->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(switchOnToFirstFrame)
    ->Args({1920, 1080, 0})->Args({3840, 2160, 0})->Args({1920, 1080, 1})->Args({3840, 2160, 1})
    ->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.1)->MinTime(0.3);

int main(int argc, char **argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QTemporaryDir settings;
    qputenv("BRELVANTA_CONFIG_DIR", settings.path().toLocal8Bit());
    SettingsLocation::install(settings.path());
    QDir().mkpath(SettingsLocation::settingsFolder());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
