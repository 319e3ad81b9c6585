// Thumbnails of a folder of 500 full-HD JPEGs: the loader thread alone, the
// browser until its first and its last thumbnail is shown, and beside them
// the floor: a bare QImageReader decode of the same files at the same scaled size.
#include "app/BrelvantaResources.h"
#include "library/BrelvantaPicturesLoader.h"
#include "library/PicturesWidget.h"
#include "platform/SettingsLocation.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <memory>

namespace {

constexpr int Files = 500;

const QStringList imageFilters{"*.jpg", "*.jpeg", "*.bmp", "*.tif", "*.tiff", "*.png"};
const QStringList otherFilters{"*.pdf", "*.doc", "*.docx", "*.xls", "*.xlsx", "*.avi", "*.wav"};

// One camera-like 1920 x 1080 JPEG written under 500 names.
QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    static bool written = false;
    if (!written) {
        cv::Mat frame(1080, 1920, CV_8UC3);
        cv::RNG rng(1234);
        rng.fill(frame, cv::RNG::UNIFORM, 0, 256);
        cv::GaussianBlur(frame, frame, cv::Size(0, 0), 2.0);
        std::vector<uchar> jpeg;
        cv::imencode(".jpg", frame, jpeg, {cv::IMWRITE_JPEG_QUALITY, 95});
        for (int i = 0; i < Files; ++i) {
            QFile file(dir.filePath(QStringLiteral("picture%1.jpg").arg(i, 3, 10, QLatin1Char('0'))));
            file.open(QIODevice::WriteOnly);
            file.write(reinterpret_cast<const char *>(jpeg.data()), qint64(jpeg.size()));
        }
        written = true;
    }
    return dir;
}

QString folderPath()
{
    return folder().path() + QLatin1Char('/');
}

void bareScaledDecode(benchmark::State &state)
{
    const QStringList names = QDir(folderPath()).entryList(imageFilters, QDir::Files);
    for (auto _ : state) {
        for (const QString &name : names) {
            QImageReader reader(folderPath() + name);
            reader.setScaledSize(QSize(170, 95));
            QImage thumbnail = reader.read();
            benchmark::DoNotOptimize(thumbnail.constBits());
        }
    }
    state.counters["files"] = names.size();
}

// A fresh loader each time: nothing comes from its cache.
void loaderThread(benchmark::State &state)
{
    folder();
    double firstMs = 0;
    for (auto _ : state) {
        BrelvantaPicturesLoader loader;
        QEventLoop loop;
        QElapsedTimer clock;
        qint64 first = -1;
        QObject::connect(&loader, &BrelvantaPicturesLoader::thumbnailsReady, &loop, [&] {
            if (first < 0)
                first = clock.elapsed();
            loader.takeReadyThumbnails();
        });
        QObject::connect(&loader, &BrelvantaPicturesLoader::done, &loop, &QEventLoop::quit);
        loader.start();
        clock.start();
        loader.createThumbnails(folderPath(), imageFilters, otherFilters, false);
        loop.exec();
        firstMs += double(first);
        if (loader.getThumbnails().size() != Files)
            state.SkipWithError("not every thumbnail was read");
    }
    state.counters["first_ms"] = benchmark::Counter(firstMs / double(state.iterations()));
}

// The browser as the user sees it: from the folder request to the first
// thumbnail on an item, and to the last.
void browserShowsFolder(benchmark::State &state)
{
    folder();
    double firstMs = 0;
    for (auto _ : state) {
        PicturesWidget browser;
        browser.resize(270, 900);
        browser.show();
        QEventLoop loop;
        QElapsedTimer clock;
        qint64 first = -1;
        // Queued after the browser's own handler of the same signal, so the icon is on when this runs.
        QObject::connect(browser.loader(), &BrelvantaPicturesLoader::thumbnailsReady, &loop, [&] {
            for (int row = 0; first < 0 && row < browser.count(); ++row) {
                if (!browser.item(row)->icon().isNull())
                    first = clock.elapsed();
            }
        }, Qt::QueuedConnection);
        QObject::connect(&browser, &PicturesWidget::setLoading, &loop, [&](int percent) {
            if (percent == 100)
                loop.quit();
        });
        clock.start();
        browser.loadPictures(folderPath());
        loop.exec();
        firstMs += double(first);
        if (browser.count() != Files)
            state.SkipWithError("not every file was listed");
    }
    state.counters["first_ms"] = benchmark::Counter(firstMs / double(state.iterations()));
}

// 5,000 documents: how long the list takes to appear, and how much of that
// the GUI thread spends (the CPU column) while the thread lists and reads.
void browserListsLargeFolder(benchmark::State &state)
{
    static QTemporaryDir dir;
    static bool written = false;
    if (!written) {
        for (int i = 0; i < 5000; ++i) {
            QFile file(dir.filePath(QStringLiteral("report%1.pdf").arg(i)));
            file.open(QIODevice::WriteOnly);
            file.write("%PDF-1.4");
        }
        written = true;
    }
    for (auto _ : state) {
        PicturesWidget browser;
        browser.resize(270, 900);
        browser.show();
        QEventLoop loop;
        QObject::connect(browser.loader(), &BrelvantaPicturesLoader::listed, &loop, [&] { loop.quit(); },
                         Qt::QueuedConnection);
        browser.loadPictures(dir.path() + QLatin1Char('/'));
        loop.exec();
        if (browser.count() != 5000)
            state.SkipWithError("not every file was listed");
    }
}

} // namespace

BENCHMARK(browserListsLargeFolder)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(bareScaledDecode)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(loaderThread)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(browserShowsFolder)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settings;
    SettingsLocation::install(settings.path());
    QApplication app(argc, argv);
    initBrelvantaResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
