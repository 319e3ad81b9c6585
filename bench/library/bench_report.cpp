// A report of 20 full-HD pictures with their measurement tables, beside the
// floor: the same pictures drawn into a PDF with a bare QPdfWriter + QPainter.
#include "app/BrelvantaResources.h"
#include "library/ReportAttributes.h"
#include "platform/SettingsLocation.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>

#include <memory>

namespace {

// Times a full report against a bare PDF of the same synthetic pictures, which are built once and
// shared by both benchmarks. Each benchmark writes to its own temporary folder, runs once untimed
// before its loop and overwrites the same file from then on. The MB counter gives the size of the
// last PDF, so time can be weighed against output size. QPixmap needs a running QApplication, so
// main creates one before the benchmarks start.
constexpr int Pictures = 20;

const QList<QImage> &pictures()
{
    static QList<QImage> images;
    if (images.isEmpty()) {
        cv::RNG rng(1234);
        for (int i = 0; i < Pictures; ++i) {
            QImage image(1920, 1080, QImage::Format_RGB32);
            // Camera-like: smooth gradients with noise, so compression has work to do.
            for (int y = 0; y < image.height(); ++y) {
                auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
                for (int x = 0; x < image.width(); ++x) {
                    const int noise = rng.uniform(0, 24);
                    // The mask wraps values above 255: red at x = 1919 in picture 19 with noise 23
                    // is 239 + 23 + 190 = 452, stored as 196. The i * 10 term makes the pictures
                    // differ beyond their noise.
                    line[x] = qRgb((x / 8 + noise + i * 10) & 255, (y / 5 + noise) & 255, ((x + y) / 12 + noise) & 255);
                }
            }
            images << image;
        }
    }
    return images;
}

QString infoText()
{
    QString text = "Device:\tScope\r\nFormat:\t1920x1080\r\nMagnification:\t20x\r\nCalibration:\t0.0125\r\n"
                   "Unit:\tmm\r\nScreenMagnification:\t\r\n\nTool\tPhysicalQuantity\tValue\tUnit\r\n";
    // Eight rows with values from 3 to 11.75 in steps of 1.25.
    for (int row = 0; row < 8; ++row)
        text += QStringLiteral("Line %1\tLength\t%2\tmm\r\n").arg(row + 1).arg(1.25 * row + 3);
    return text + "Comments:\tA sample under inspection.\r\n";
}

void reportWithTables(benchmark::State &state)
{
    QTemporaryDir dir;
    ReportAttributes report;
    // This opener does nothing and reports success, so no viewer is started through it.
    report.setDesktopOpener([](const QString &) { return true; });
    for (const QImage &image : pictures())
        report.addReportImages(QPixmap::fromImage(image), "picture.png", infoText());
    const QString path = dir.filePath("report.pdf");
    report.createPDF(path); // warm-up
    for (auto _ : state)
        report.createPDF(path);
    state.counters["MB"] = QFileInfo(path).size() / 1e6;
}

void barePdfWriter(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("bare.pdf");
    // The painter is destroyed before the writer, which finishes the PDF, so the file is complete
    // when the lambda returns.
    auto write = [&] {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(320);
        QPainter painter(&writer);
        bool first = true;
        for (const QImage &image : pictures()) {
            // The painter already starts on a first page; a page is added only between pictures,
            // giving 20 pages and no blank one.
            if (!first)
                writer.newPage();
            first = false;
            // The same picture as the report's: scaled to 2000 pixels wide.
            painter.drawImage(QRect(0, 0, 2000, 1125), image);
        }
    };
    write(); // warm-up
    for (auto _ : state)
        write();
    state.counters["MB"] = QFileInfo(path).size() / 1e6;
}

} // namespace

BENCHMARK(reportWithTables)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(barePdfWriter)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char **argv)
{
    // Has to be set before QApplication is constructed; a platform chosen in the environment takes
    // precedence.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before the application, so the folder is removed only after the application is
    // gone.
    QTemporaryDir settings;
    SettingsLocation::install(settings.path());
    QApplication app(argc, argv);
    initBrelvantaResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
