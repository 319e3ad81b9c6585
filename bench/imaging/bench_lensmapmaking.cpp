// The processor time of making the live lens maps of a first switch-on, all
// threads of the process counted (cpu_ms, per iteration), beside the wall
// time: the maps made for the camera model's calibration
// (LensCorrection::makeMaps), the load thread's read and fit of the maps
// kept in memory, and their file written (XML and raw copy); and the whole
// of it as a first switch-on does it. Beside each, the bare work with
// OpenCV in the same run: cv::initUndistortRectifyMap of the same maps (on
// OpenCV's own threads), cv::FileStorage writing the XML to a file and the
// raw bytes written with fwrite. Under load the processor time is what the
// making takes from the live picture's threads.
#include "capture/LiveLensCorrectionMaps.h"
#include "imaging/LensCorrection.h"
#include "imaging/UndistortionMapFile.h"
#include "platform/SettingsLocation.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

#include <benchmark/benchmark.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/core/persistence.hpp>

#include <cstdio>
#include <ctime>

namespace {
double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Counts the process's processor time over the timed part of each iteration.
class CpuCount
{
public:
    explicit CpuCount(benchmark::State &state) : m_state(state) {}
    ~CpuCount() { m_state.counters["cpu_ms"] = m_total / double(m_state.iterations()); }
    void start() { m_start = processCpuMs(); }
    void stop() { m_total += processCpuMs() - m_start; }

private:
    benchmark::State &m_state;
    double m_start = 0, m_total = 0;
};

struct Lens
{
    cv::Mat camera, distortion, newCamera;
    cv::Size size;
};

// The bench window's camera model and zoom (Model1, zoom 15, lens 0).
Lens lens(int width, int height)
{
    Lens l;
    LensCorrection::Setup setup;
    LensCorrection::prepare(LensCalibrationTable::Model1, 15.0, 0, width, height, setup);
    l.camera = setup.cameraMatrix;
    l.distortion = setup.distortion;
    l.size = cv::Size(width, height);
    l.newCamera = cv::getOptimalNewCameraMatrix(l.camera, l.distortion, l.size, 0.0, cv::Size(), nullptr, false);
    return l;
}

void makeMaps(benchmark::State &state)
{
    const Lens l = lens(int(state.range(0)), int(state.range(1)));
    CpuCount cpu(state);
    for (auto _ : state) {
        cv::Mat map1, map2;
        cpu.start();
        LensCorrection::makeMaps(l.camera, l.distortion, l.newCamera, l.size, map1, map2);
        cpu.stop();
        benchmark::DoNotOptimize(map2.data);
    }
}

void bareMakeMaps(benchmark::State &state)
{
    const Lens l = lens(int(state.range(0)), int(state.range(1)));
    CpuCount cpu(state);
    for (auto _ : state) {
        cv::Mat map1, map2;
        cpu.start();
        cv::initUndistortRectifyMap(l.camera, l.distortion, cv::Mat(), l.newCamera, l.size, CV_16SC2, map1, map2);
        cpu.stop();
        benchmark::DoNotOptimize(map2.data);
    }
}

// The XML and its raw copy, as the map file is written after a switch-on.
void writeFile(benchmark::State &state)
{
    const Lens l = lens(int(state.range(0)), int(state.range(1)));
    cv::Mat map1, map2;
    LensCorrection::makeMaps(l.camera, l.distortion, l.newCamera, l.size, map1, map2);
    CpuCount cpu(state);
    for (auto _ : state) {
        cpu.start();
        benchmark::DoNotOptimize(UndistortionMapFile::write(map1, map2, 1, QByteArray("calibration")));
        cpu.stop();
    }
}

void bareWriteFile(benchmark::State &state)
{
    const Lens l = lens(int(state.range(0)), int(state.range(1)));
    cv::Mat map1, map2;
    cv::initUndistortRectifyMap(l.camera, l.distortion, cv::Mat(), l.newCamera, l.size, CV_16SC2, map1, map2);
    const std::string xml = (SettingsLocation::settingsFolder() + QStringLiteral("/bare.xml")).toStdString();
    const std::string raw = (SettingsLocation::settingsFolder() + QStringLiteral("/bare.maps")).toStdString();
    CpuCount cpu(state);
    for (auto _ : state) {
        cpu.start();
        {
            cv::FileStorage fs(xml, cv::FileStorage::WRITE);
            fs << "enable" << 1 << "map1" << map1 << "map2" << map2;
        }
        if (FILE *f = std::fopen(raw.c_str(), "wb")) {
            std::fwrite(map1.data, 1, map1.total() * map1.elemSize(), f);
            std::fwrite(map2.data, 1, map2.total() * map2.elemSize(), f);
            std::fclose(f);
        }
        cpu.stop();
    }
}

// A first switch-on's making, nothing kept before: the maps made and kept
// (the window's calibration), read and fitted (the load thread), written
// (the lens thread).
void firstSwitchOn(benchmark::State &state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    const Lens l = lens(width, height);
    CpuCount cpu(state);
    double makeMs = 0, loadMs = 0, writeMs = 0;
    for (auto _ : state) {
        UndistortionMapFile::dropCache();
        QFile::remove(UndistortionMapFile::path());
        QFile::remove(UndistortionMapFile::binaryPath());
        cpu.start();
        const double start = processCpuMs();
        cv::Mat made1, made2;
        LensCorrection::makeMaps(l.camera, l.distortion, l.newCamera, l.size, made1, made2);
        UndistortionMapFile::keep(std::move(made1), std::move(made2), 1, QByteArray("calibration"));
        const double made = processCpuMs();
        cv::Mat map1, map2;
        LiveLensCorrectionMaps maps;
        maps.setFoldOnWorkers(false);
        const bool loaded = UndistortionMapFile::read(map1, map2) && maps.assign(map1, map2, width, height);
        const double load = processCpuMs();
        const bool written = UndistortionMapFile::writeKept();
        const double end = processCpuMs();
        cpu.stop();
        if (!loaded || !written) {
            state.SkipWithError("the maps were not made");
            break;
        }
        makeMs += made - start;
        loadMs += load - made;
        writeMs += end - load;
    }
    const double n = double(state.iterations());
    state.counters["make_cpu_ms"] = makeMs / n;
    state.counters["load_cpu_ms"] = loadMs / n;
    state.counters["write_cpu_ms"] = writeMs / n;
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond)->UseRealTime();
}
} // namespace

BENCHMARK(bareMakeMaps)->Apply(sizes)->MinTime(0.5);
BENCHMARK(makeMaps)->Apply(sizes)->MinTime(0.5);
BENCHMARK(bareWriteFile)->Apply(sizes)->Iterations(3);
BENCHMARK(writeFile)->Apply(sizes)->Iterations(3);
BENCHMARK(firstSwitchOn)->Apply(sizes)->Iterations(3);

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
