// One step of the brightness or contrast slider on a UHD still picture: the
// scene maps its kept picture through the chained level table and shows the
// result. Beside it, the level operation alone and a bare cv::LUT of the same
// picture with the same table into a new matrix.
#include "imaging/ImageLevels.h"
#include "items/MeasurementShared.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/SceneData.h"
#include "scene/SceneHost.h"

#include <QApplication>
#include <QGraphicsPixmapItem>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <memory>

namespace {

constexpr int width = 3840;
constexpr int height = 2160;

QImage uhdPicture()
{
    cv::Mat noise(height, width, CV_8UC4);
    cv::RNG rng(1234);
    rng.fill(noise, cv::RNG::UNIFORM, 0, 256);
    cv::GaussianBlur(noise, noise, cv::Size(0, 0), 3.0);
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        memcpy(picture.scanLine(y), noise.ptr(y), size_t(width) * 4);
    return picture;
}

ImageLevels::Table stepTable(int step)
{
    // Alternate between two slider positions so no step repeats the last.
    return ImageLevels::chain(ImageLevels::brightnessTable(step % 2 ? 10 : 12), ImageLevels::contrastTable(120));
}

void previewSliderStep(benchmark::State &state)
{
    SceneData data;
    BrelvantaMeasurementsHandler scene(nullptr, &data);
    scene.setHost(std::make_unique<SceneHost>());
    scene.addPixmap(QPixmap::fromImage(uhdPicture()));
    scene.setSceneRect(0, 0, width, height);
    scene.storeBackground();
    int step = 0;
    for (auto _ : state) {
        scene.changeBrightnessAndContrast(++step % 2 ? 10 : 12, 120);
        benchmark::DoNotOptimize(scene.items());
    }
    // The shared snap marker must not go down with this scene.
    MeasurementShared::instance().detach();
}

void levelTableOperation(benchmark::State &state)
{
    const QImage picture = uhdPicture();
    int step = 0;
    for (auto _ : state) {
        QImage result = ImageLevels::apply(picture, stepTable(++step));
        benchmark::DoNotOptimize(result.constBits());
    }
}

void bareLut(benchmark::State &state)
{
    const QImage picture = uhdPicture();
    const cv::Mat source(height, width, CV_8UC4, const_cast<uchar *>(picture.constBits()),
                         size_t(picture.bytesPerLine()));
    int step = 0;
    for (auto _ : state) {
        const ImageLevels::Table table = stepTable(++step);
        cv::Mat result;
        cv::LUT(source, cv::Mat(1, 256, CV_8UC1, const_cast<uchar *>(table.data())), result);
        benchmark::DoNotOptimize(result.data);
    }
}

} // namespace

BENCHMARK(previewSliderStep)->Unit(benchmark::kMillisecond);
BENCHMARK(levelTableOperation)->Unit(benchmark::kMillisecond);
BENCHMARK(bareLut)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The scene's debug log is not what is measured.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg)
            fprintf(stderr, "%s\n", qPrintable(message));
    });
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
