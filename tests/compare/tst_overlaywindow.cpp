#include "DeepPicture.h"
#include "FakePrompt.h"
#include "JpegFixture.h"
#include "SimulatedCaptureScope.h"
#include "SyntheticPicture.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "capture/BrelvantaVideoHandler.h"
#include "capture/LiveFrameRelay.h"
#include "compare/CompareToolButton.h"
#include "compare/OverlayComparisonFrame.h"
#include "compare/OverlayComparisonWidget.h"
#include "compare/PeriodicTicker.h"
#include "formats/PictureLoading.h"
#include "imaging/ImageEditing.h"
#include "platform/FileErrorText.h"
#include "platform/SettingsFile.h"

#include <QGraphicsOpacityEffect>
#include <QDragEnterEvent>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QPainter>
#include <QTest>
#include <QUrl>

#include <opencv2/imgproc.hpp>

#include <atomic>
#include <cmath>

namespace {

// The interval display's clock, moved on by hand.
class ManualTicker : public PeriodicTicker
{
public:
    void start(int milliseconds) override
    {
        period = milliseconds;
        active = true;
        elapsed = 0;
        ++starts;
    }
    void stop() override { active = false; }
    bool isActive() const override { return active; }
    int interval() const override { return period; }

    void advance(int milliseconds)
    {
        for (int i = 0; i < milliseconds && active; ++i) {
            if (++elapsed == period) {
                elapsed = 0;
                emit tick();
            }
        }
    }

    int period = 0;
    int elapsed = 0;
    int starts = 0;
    bool active = false;
};

QImage fromMat(const cv::Mat &bgr)
{
    return QImage(bgr.data, bgr.cols, bgr.rows, int(bgr.step), QImage::Format_BGR888).copy();
}

// The reference is the middle of a large texture; the moved copy sees the same
// texture turned by degrees about the middle and shifted by (dx, dy).
struct Pair
{
    cv::Mat reference;
    cv::Mat moved;
    cv::Mat movedToReference;
};

Pair makePair(double degrees, double dx, double dy)
{
    const cv::Mat texture = SyntheticPicture::textured(cv::Size(1400, 1400), 11);
    const cv::Mat affine = cv::getRotationMatrix2D(cv::Point2f(320, 240), degrees, 1.0);
    cv::Mat h = cv::Mat::eye(3, 3, CV_64F);
    affine.copyTo(h.rowRange(0, 2));
    h.at<double>(0, 2) += dx;
    h.at<double>(1, 2) += dy;
    const cv::Mat origin = (cv::Mat_<double>(3, 3) << 1, 0, 380, 0, 1, 460, 0, 0, 1);
    Pair pair;
    pair.reference = texture(cv::Rect(380, 460, 640, 480)).clone();
    cv::warpPerspective(texture, pair.moved, origin * h, cv::Size(640, 480), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP);
    pair.movedToReference = h;
    return pair;
}

double meanDifference(const QImage &a, const QImage &b, const QRect &area)
{
    const QImage x = a.copy(area).convertToFormat(QImage::Format_RGB888);
    const QImage y = b.copy(area).convertToFormat(QImage::Format_RGB888);
    double sum = 0.0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar *p = x.constScanLine(row), *q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 3; ++i)
            sum += std::abs(int(p[i]) - int(q[i]));
    }
    return sum / (double(area.width()) * area.height() * 3);
}

QImage plain(QColor colour, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

double overlayOpacity(OverlayComparisonWidget &window)
{
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(window.frame()->overlayItem()->graphicsEffect());
    return effect ? effect->opacity() : -1.0;
}

} // namespace

class TestOverlayWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initBrelvantaResources(); }

    // The alignment the window runs finds the turn and the shift of a copy.
    void alignmentRecoversTurnAndShift_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::newRow("shift") << 0.0 << 17.0 << -9.0;
        QTest::newRow("turn and shift") << 7.5 << -12.0 << 6.0;
        QTest::newRow("turn") << -20.0 << 0.0 << 0.0;
    }

    void alignmentRecoversTurnAndShift()
    {
        QFETCH(double, degrees);
        QFETCH(double, dx);
        QFETCH(double, dy);
        const Pair pair = makePair(degrees, dx, dy);
        const cv::Mat found = ImageEditing::findAlignmentHomography(pair.reference, pair.moved);
        QVERIFY(!found.empty());
        const double angle = std::atan2(found.at<double>(1, 0), found.at<double>(0, 0)) * 180.0 / CV_PI;
        const double expectedAngle =
            std::atan2(pair.movedToReference.at<double>(1, 0), pair.movedToReference.at<double>(0, 0)) * 180.0 / CV_PI;
        QVERIFY2(std::abs(angle - expectedAngle) < 0.5, qPrintable(QString::number(angle)));
        // The middle of the copy lands where the turn and shift put it.
        std::vector<cv::Point2f> middle{{320, 240}}, a, b;
        cv::perspectiveTransform(middle, a, found);
        cv::perspectiveTransform(middle, b, pair.movedToReference);
        QVERIFY2(cv::norm(a[0] - b[0]) < 1.0, qPrintable(QString::number(cv::norm(a[0] - b[0]))));

        // Through the window: two files chosen, then "Picture Alignment".
        TestEnvironment env;
        FakePrompt prompt;
        QTemporaryDir dir;
        const QString referencePath = dir.filePath(QStringLiteral("reference.png"));
        const QString movedPath = dir.filePath(QStringLiteral("moved.png"));
        QVERIFY(fromMat(pair.reference).save(referencePath));
        QVERIFY(fromMat(pair.moved).save(movedPath));
        OverlayComparisonWidget window;
        window.show();
        prompt.fileLists.enqueue({movedPath, referencePath});
        QTest::mouseClick(window.selectButton(), Qt::LeftButton);
        QTRY_COMPARE(window.pictureCount(), 2);
        QTRY_VERIFY(!window.readingPicture());
        QVERIFY(window.alignButton()->isEnabled());
        const QImage reference = window.referencePicture().toImage();
        const QRect area(220, 160, 200, 160);
        QVERIFY(meanDifference(window.overlayPicture().toImage(), reference, area) > 20.0);
        QTest::mouseClick(window.alignButton(), Qt::LeftButton);
        QTRY_VERIFY(!window.readingPicture());
        QVERIFY(prompt.messages.isEmpty());
        QCOMPARE(window.pictureCount(), 2);
        QCOMPARE(window.overlayPicture().size(), QSize(640, 480));
        QVERIFY2(meanDifference(window.overlayPicture().toImage(), reference, area) < 8.0,
                 qPrintable(QString::number(meanDifference(window.overlayPicture().toImage(), reference, area))));
        QCOMPARE(window.opacitySlider()->value(), 50);
    }

    void alignmentFailuresLeaveThePictures_data()
    {
        QTest::addColumn<bool>("featureless");
        QTest::addColumn<QString>("message");
        QTest::newRow("no features") << true << QStringLiteral("Features are insufficient to align images!");
        // The reader's reason, with the file's.
        QTest::newRow("file gone") << false
                                   << QStringLiteral("The overlay picture could not be read again to align it.\n\n"
                                                     "\"b.png\" could not be read: %1");
    }

    void alignmentFailuresLeaveThePictures()
    {
        QFETCH(bool, featureless);
        QFETCH(QString, message);
        TestEnvironment env;
        FakePrompt prompt;
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("a.png"));
        const QString second = dir.filePath(QStringLiteral("b.png"));
        QVERIFY(plain(Qt::darkGray, QSize(320, 240)).save(first));
        QVERIFY(plain(Qt::gray, QSize(320, 240)).save(second));
        OverlayComparisonWidget window;
        prompt.fileLists.enqueue({second, first});
        window.selectOverlayImages();
        QTRY_COMPARE(window.pictureCount(), 2);
        QTRY_VERIFY(!window.readingPicture());
        if (!featureless) {
            QVERIFY(QFile::remove(second));
            QFile gone(second);
            QVERIFY(!gone.open(QIODevice::ReadOnly));
            message = message.arg(FileErrorText::of(gone));
        }
        const QImage overlay = window.overlayPicture().toImage();
        QTest::mouseClick(window.alignButton(), Qt::LeftButton);
        QTRY_COMPARE(prompt.messages.size(), 1);
        QCOMPARE(prompt.messages.first().title, QStringLiteral("Alignment Failure!"));
        QCOMPARE(prompt.messages.first().text, message);
        QCOMPARE(window.overlayPicture().toImage(), overlay);
    }

    // Pictures chosen one after the other, the first still being read when
    // the next comes, are placed in the order chosen: the first becomes the
    // reference and the next the overlay, whichever is read first; a third
    // replaces only the overlay's read.
    void picturesChosenDuringAReadArrive_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QColor>("overlay");
        QTest::newRow("two") << 2 << QColor(Qt::red);
        QTest::newRow("three") << 3 << QColor(Qt::blue);
    }

    void picturesChosenDuringAReadArrive()
    {
        QFETCH(int, chosen);
        QFETCH(QColor, overlay);
        TestEnvironment env;
        FakePrompt prompt;
        QTemporaryDir dir;
        // Sound, and slow to decode: noise in a progressive arithmetic JPEG.
        const QString slow = dir.filePath(QStringLiteral("slow.jpg"));
        JpegFixture::Coding coding;
        coding.arithmetic = true;
        coding.progressive = true;
        QFile file(slow);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(JpegFixture::encode(JpegFixture::noise(1600, 1200), coding));
        file.close();
        const QString red = dir.filePath(QStringLiteral("red.png"));
        const QString blue = dir.filePath(QStringLiteral("blue.png"));
        QVERIFY(plain(Qt::red, QSize(200, 150)).save(red));
        QVERIFY(plain(Qt::blue, QSize(200, 150)).save(blue));
        OverlayComparisonWidget window;
        // As the main window hands over each picture picked in the browser.
        for (const QString &path : QStringList{slow, red, blue}.mid(0, chosen)) {
            window.setFilePath(path);
            window.changeScene();
        }
        QCOMPARE(window.findChildren<PictureLoading *>().size(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(!window.readingPicture(), 60000);
        QVERIFY2(prompt.messages.isEmpty(), qPrintable(prompt.messages.value(0).text));
        QCOMPARE(window.pictureCount(), 2);
        QCOMPARE(window.referencePicture().size(), QSize(1600, 1200));
        QCOMPARE(window.overlayPicture().toImage().pixelColor(5, 5), overlay);
        QVERIFY(window.alignButton()->isEnabled());
    }

    // First picture reference, second overlay fitted into it, a third
    // replaces only the overlay; three chosen at once place none.
    void picturesFillTheSlots()
    {
        TestEnvironment env;
        FakePrompt prompt;
        QTemporaryDir dir;
        QStringList files;
        for (const QSize size : {QSize(400, 300), QSize(200, 200), QSize(100, 50)}) {
            files << dir.filePath(QStringLiteral("p%1.png").arg(files.size()));
            QVERIFY(plain(Qt::red, size).save(files.last()));
        }
        OverlayComparisonWidget window;
        prompt.fileLists.enqueue(files);
        window.selectOverlayImages();
        QCOMPARE(window.pictureCount(), 0);
        {
            SettingsFile settings;
            QCOMPARE(settings.value(QStringLiteral("OverlayComparisonWidget/lastFile")).toString(), files.first());
            // The main window's picture folder is left alone.
            QVERIFY(!settings.contains(QStringLiteral("BrelvantaMainWindow/folder")));
        }
        // Each chosen once the one before is shown: a newer choice
        // replaces a read still under way.
        for (const QString &file : files) {
            window.setFilePath(file);
            window.changeScene();
            QTRY_VERIFY(!window.readingPicture());
        }
        QCOMPARE(window.pictureCount(), 2);
        QCOMPARE(window.referencePicture().size(), QSize(400, 300));
        QCOMPARE(window.overlayPicture().size(), QSize(400, 200));
        // A picture handed over by the main window does not offer alignment.
        window.resetView();
        QCOMPARE(window.pictureCount(), 0);
        window.changeScene(plain(Qt::blue, QSize(64, 48)));
        window.changeScene(plain(Qt::green, QSize(64, 48)));
        QCOMPARE(window.pictureCount(), 2);
        QVERIFY(!window.alignButton()->isEnabled());
    }

    // A picture the screen does not show as it is is put in the form its
    // pixmap takes beside the window: the window shows the very pixels made
    // there, no pass over them on the window's thread, and the same picture.
    void pictureIsMadeShowableBesideTheWindow_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("grey") << int(QImage::Format_Grayscale8);
        QTest::newRow("16-bit") << int(QImage::Format_RGBX64);
        QTest::newRow("indexed") << int(QImage::Format_Indexed8);
    }

    void pictureIsMadeShowableBesideTheWindow()
    {
        QFETCH(int, format);
        TestEnvironment env;
        FakePrompt prompt;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.png"));
        const QImage written = DeepPicture::make(QImage::Format(format), QSize(97, 61));
        QVERIFY(written.save(path));
        OverlayComparisonWidget window;
        window.setFilePath(path);
        window.changeScene();
        auto *reading = window.findChild<PictureLoading *>();
        QVERIFY(reading);
        // Told after the window took the picture.
        QImage madeAside;
        connect(reading, &PictureLoading::finished, &window, [reading, &madeAside] { madeAside = reading->shown(); });
        QTRY_VERIFY(!window.readingPicture());
        QVERIFY(!madeAside.isNull());
        const QImage shown = window.referencePicture().toImage();
        QCOMPARE(shown.cacheKey(), madeAside.cacheKey());
        QCOMPARE(shown, written.convertToFormat(shown.format()));
        QVERIFY(prompt.messages.isEmpty());
    }

    // A picture dragged onto the window, let go over the picture area (the
    // widget under the pointer), shows there: a file from a file manager by
    // its own name, a thumbnail from the picture browser by the name the
    // main window gives in answer to the window's signal.
    void droppedPictureShows_data()
    {
        QTest::addColumn<bool>("fromFileManager");
        QTest::newRow("file from a file manager") << true;
        QTest::newRow("thumbnail from the picture browser") << false;
    }

    void droppedPictureShows()
    {
        QFETCH(bool, fromFileManager);
        TestEnvironment env;
        FakePrompt prompt;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("dropped.png"));
        QVERIFY(plain(Qt::red, QSize(120, 90)).save(path));
        OverlayComparisonWidget window;
        window.resize(900, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        connect(&window, &OverlayComparisonWidget::itemDroppedSignal, this,
                [&window, path] { window.setFilePath(path); });

        QMimeData data;
        if (fromFileManager)
            data.setUrls({QUrl::fromLocalFile(path)});
        else
            data.setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), QByteArray());
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
        QWidget *view = window.frame()->view();
        const QPoint inWindow = view->mapTo(&window, view->rect().center());
        QWidget *target = window.childAt(inWindow);
        QVERIFY(target && (target == view || view->isAncestorOf(target)));
        const QPoint at = target->mapFrom(&window, inWindow);
        QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QVERIFY(move.isAccepted());
        QCOMPARE(move.dropAction(), Qt::CopyAction);
        QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(drop.dropAction(), Qt::CopyAction);

        QTRY_COMPARE(window.pictureCount(), 1);
        QCOMPARE(window.referencePicture().size(), QSize(120, 90));
        const QGraphicsPixmapItem *shown = window.frame()->referenceItem();
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(shown->pixmap().toImage().pixelColor(60, 45), QColor(Qt::red));
        QVERIFY(prompt.messages.isEmpty());
    }

    // "Save Overlay" hands over the overlay blended over the reference.
    void saveGivesTheBlend()
    {
        TestEnvironment env;
        OverlayComparisonWidget window;
        QSignalSpy saved(&window, &OverlayComparisonWidget::saveOverlay);
        window.changeScene(plain(QColor(200, 0, 0), QSize(80, 60)));
        window.changeScene(plain(QColor(0, 0, 200), QSize(80, 60)));
        window.opacitySlider()->setValue(25);
        QTest::mouseClick(window.saveButton(), Qt::LeftButton);
        // Blended beside the window's thread: handed over once made.
        QCOMPARE(saved.count(), 0);
        QVERIFY(window.savePending());
        QTRY_COMPARE(saved.count(), 1);
        QVERIFY(!window.savePending());
        const QImage image = saved.first().first().value<QImage>();
        QCOMPARE(image.size(), QSize(80, 60));
        const QColor pixel = image.pixelColor(40, 30);
        QVERIFY2(std::abs(pixel.red() - 150) <= 3 && std::abs(pixel.blue() - 50) <= 3,
                 qPrintable(pixel.name()));
    }

    // Blended band by band of rows, the picture is the one a single pass
    // paints, across the bands' edges; a stop ends it with nothing.
    void blendInBands_data()
    {
        QTest::addColumn<QTransform>("overlayToReference");
        QTest::newRow("shifted") << QTransform::fromTranslate(7, 250);
        QTest::newRow("turned and scaled") << QTransform().translate(40, 100).rotate(33).scale(1.3, 1.7);
    }

    void blendInBands()
    {
        QFETCH(QTransform, overlayToReference);
        QImage reference(90, 700, QImage::Format_RGB32);
        QImage overlay(60, 400, QImage::Format_ARGB32);
        for (int y = 0; y < reference.height(); ++y)
            for (int x = 0; x < reference.width(); ++x)
                reference.setPixel(x, y, qRgb((x * 3) % 256, y % 256, (x + y) % 256));
        for (int y = 0; y < overlay.height(); ++y)
            for (int x = 0; x < overlay.width(); ++x)
                overlay.setPixel(x, y, qRgba((y * 5) % 256, (x * 7) % 256, 90, 200));

        QImage single = reference.convertToFormat(QImage::Format_RGB32);
        QPainter painter(&single);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, overlayToReference.type() > QTransform::TxTranslate);
        painter.setTransform(overlayToReference);
        painter.setOpacity(0.6);
        painter.drawImage(0, 0, overlay);
        painter.end();
        QCOMPARE(OverlayComparisonFrame::blend(reference, overlay, overlayToReference, 0.6), single);

        const std::atomic<bool> stopped{true};
        QVERIFY(OverlayComparisonFrame::blend(reference, overlay, overlayToReference, 0.6, &stopped).isNull());
    }

    // Esc in the view leaves full screen: tool bar and panel come back.
    void escapeLeavesFullScreen()
    {
        TestEnvironment env;
        OverlayComparisonWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.changeScene(plain(Qt::red, QSize(80, 60)));
        window.rotationSlider()->setValue(30);
        QTest::mouseClick(window.fullScreenButton(), Qt::LeftButton);
        QVERIFY(window.fullScreenButton()->isChecked());
        QVERIFY(window.toolBar()->isHidden());
        QVERIFY(window.bottomPanel()->isHidden());
        QVERIFY(!window.frame()->exitButton()->isHidden());
        QTest::keyClick(window.frame(), Qt::Key_Escape);
        QVERIFY(!window.fullScreenButton()->isChecked());
        QVERIFY(!window.toolBar()->isHidden());
        QVERIFY(!window.bottomPanel()->isHidden());
        QVERIFY(window.frame()->exitButton()->isHidden());
        QCOMPARE(window.rotationSlider()->value(), 30);
    }

    void intervalDisplayFollowsItsClock()
    {
        TestEnvironment env;
        OverlayComparisonWidget window;
        auto *clock = new ManualTicker;
        window.setIntervalTicker(clock);
        window.changeScene(plain(Qt::red, QSize(80, 60)));
        window.changeScene(plain(Qt::blue, QSize(80, 60)));

        QTest::mouseClick(window.intervalButton(), Qt::LeftButton);
        QVERIFY(window.intervalButton()->isChecked());
        QVERIFY(window.frame()->intervalButton()->isChecked());
        QCOMPARE(clock->period, 300);
        clock->advance(299);
        QCOMPARE(window.opacitySlider()->value(), 50);
        clock->advance(1);
        QCOMPARE(window.opacitySlider()->value(), 100);
        QCOMPARE(overlayOpacity(window), 1.0);
        clock->advance(300);
        QCOMPARE(window.opacitySlider()->value(), 0);
        QCOMPARE(overlayOpacity(window), 0.0);

        // A new interval takes effect at once while running.
        window.intervalSlider()->setValue(1000);
        QCOMPARE(window.intervalLabel()->text(), QStringLiteral("1000ms"));
        QCOMPARE(clock->period, 1000);
        clock->advance(999);
        QCOMPARE(window.opacitySlider()->value(), 0);
        clock->advance(1);
        QCOMPARE(window.opacitySlider()->value(), 100);

        // Stopping leaves opacity 50; the interval then only changes the label.
        QTest::mouseClick(window.intervalButton(), Qt::LeftButton);
        QVERIFY(!clock->active);
        QCOMPARE(window.opacitySlider()->value(), 50);
        const int starts = clock->starts;
        window.intervalSlider()->setValue(500);
        QCOMPARE(window.intervalLabel()->text(), QStringLiteral("500ms"));
        QCOMPARE(clock->starts, starts);
        QVERIFY(!clock->active);
        // The alternation goes on where it stopped.
        QTest::mouseClick(window.intervalButton(), Qt::LeftButton);
        QCOMPARE(clock->period, 500);
        clock->advance(500);
        QCOMPARE(window.opacitySlider()->value(), 0);
    }

    // The simulated camera changes its resolution while the live overlay
    // runs (the camera layer restarts it and relays the new handler's
    // frames): the window follows the new size.
    void liveFramesOfChangingSize()
    {
        TestEnvironment env;
        SimulatedCaptureScope devices(QStringLiteral("Scope=320x240"), QString());
        OverlayComparisonWidget window;
        window.show();
        QTest::mouseClick(window.liveButton(), Qt::LeftButton);
        QVERIFY(window.liveOverlay());
        window.changeScene(plain(Qt::blue, QSize(100, 100)));
        // Placed before the first frame, the overlay keeps its size until a frame comes.
        QCOMPARE(window.overlayPicture().size(), QSize(100, 100));

        for (const QSize size : {QSize(320, 240), QSize(640, 480), QSize(160, 120), QSize(800, 600)}) {
            BrelvantaVideoHandler handler;
            handler.initCamera(0, size.width(), size.height());
            QMetaObject::Connection relay = LiveFrameRelay::connect(&handler, &window);
            QVERIFY(relay);
            handler.startTracking();
            QTRY_COMPARE_WITH_TIMEOUT(window.referencePicture().size(), size, 10000);
            QTRY_COMPARE_WITH_TIMEOUT(window.frame()->referenceItem()->pixmap().size(), size, 10000);
            // The overlay is fitted into each new frame size.
            QTRY_COMPARE_WITH_TIMEOUT(window.overlayPicture().size(), QSize(size.height(), size.height()), 10000);
            LiveFrameRelay::disconnect(&handler, relay);
            handler.stopCameraThread();
            // The device is given back when its grabber goes.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // A frame whose size differs from the size the window was told is
    // copied at the size given with it.
    void frameSizeTravelsWithEachFrame()
    {
        TestEnvironment env;
        OverlayComparisonWidget window;
        window.toggleLive(true);
        for (const QSize size : {QSize(64, 48), QSize(32, 24), QSize(96, 20)}) {
            std::vector<uchar> bytes(size_t(size.width()) * size_t(size.height()) * 3, 0x80);
            window.setFrameSize(size.width(), size.height());
            emit window.updateScene(bytes.data());
            window.updateLiveScene();
            QCOMPARE(window.referencePicture().size(), size);
            QCOMPARE(window.referencePicture().toImage().pixelColor(size.width() - 1, size.height() - 1),
                     QColor(0x80, 0x80, 0x80));
        }
        // No frame, no picture change.
        window.updateScene(nullptr);
        window.updateLiveScene();
        QCOMPARE(window.referencePicture().size(), QSize(96, 20));
    }

    // Frames the capture thread made smaller for the live view are not the
    // window's (it would read them at the camera's size): only frames at
    // that size reach it.
    void onlyWholeFramesAreRelayed()
    {
        TestEnvironment env;
        SimulatedCaptureScope devices(QStringLiteral("Scope=320x240"), QString());
        OverlayComparisonWidget window;
        BrelvantaVideoHandler handler;
        handler.initCamera(0);
        // As the live view allowed before the window came.
        handler.setLiveReduction(2);
        std::atomic<int> smaller{0}, reachedSmaller{0}, reachedWhole{0};
        connect(&handler, &BrelvantaVideoHandler::updateVideoSignal, &handler, [&](uchar *) {
            if (handler.deliveredFrameTag().reduction != 1)
                ++smaller;
        }, Qt::DirectConnection);
        connect(&window, &OverlayComparisonWidget::updateScene, &window, [&](uchar *) {
            ++(handler.deliveredFrameTag().reduction == 1 ? reachedWhole : reachedSmaller);
        }, Qt::DirectConnection);
        QMetaObject::Connection relay = LiveFrameRelay::connect(&handler, &window);
        handler.startTracking();
        QTRY_VERIFY_WITH_TIMEOUT(smaller >= 3, 10000);
        handler.setLiveReduction(1);
        QTRY_VERIFY_WITH_TIMEOUT(reachedWhole >= 3, 10000);
        LiveFrameRelay::disconnect(&handler, relay);
        handler.stopCameraThread();
        QCOMPARE(reachedSmaller.load(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Windows come and go while the camera keeps sending frames.
    void closingWhileFramesFlow()
    {
        TestEnvironment env;
        SimulatedCaptureScope devices(QStringLiteral("Scope=640x480"), QString());
        BrelvantaVideoHandler handler;
        handler.initCamera(0);
        handler.startTracking();
        for (int round = 0; round < 8; ++round) {
            auto *window = new OverlayComparisonWidget;
            QPointer<OverlayComparisonWidget> alive(window);
            QSignalSpy destroyed(window, &OverlayComparisonWidget::destroySignal);
            window->show();
            window->setFrameSize(handler.getFrameWidth(), handler.getFrameHeight());
            QMetaObject::Connection relay = LiveFrameRelay::connect(&handler, window);
            window->toggleLive(true);
            QTRY_VERIFY_WITH_TIMEOUT(!window->referencePicture().isNull(), 10000);
            QTest::mouseClick(window->closeButton(), Qt::LeftButton);
            QCOMPARE(destroyed.count(), 1);
            QVERIFY(!window->liveOverlay());
            LiveFrameRelay::disconnect(&handler, relay);
            delete window;
        }
        QVERIFY(handler.isCapturing());
        handler.stopCameraThread();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(TestOverlayWindow)
#include "tst_overlaywindow.moc"
