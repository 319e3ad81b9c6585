// Writing and reading the live lens-correction maps at full HD and UHD: the
// XML alone (as every still correction once wrote it and switching the live
// correction on once read it), the XML with its raw copy, the raw copy, the
// copy in memory and a still correction with an unchanged calibration, beside
// a bare cv::FileStorage write and read and a bare memcpy of the map data;
// and switching the live correction on up to its first corrected frame.
#include "capture/LiveLensCorrectionMaps.h"
#include "imaging/ImageEditing.h"
#include "imaging/UndistortionMapFile.h"
#include "platform/SettingsLocation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <benchmark/benchmark.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/core/persistence.hpp>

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
