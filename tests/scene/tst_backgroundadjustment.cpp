/*
 * Tests how the scene adjusts its picture: brightness and contrast, grey, enhancement, mirroring,
 * and the box with the picture's data. Each test starts with a new scene showing a picture of four
 * pixels, stored as the background from which adjustments start. Looks are made beside the
 * window's thread, so a result is read through shown(), which first waits until the scene has
 * finished. Tests about overlapping looks swap in an enhancement that blocks on a semaphore, which
 * fixes the order of events without relying on timing.
 */
#include "RecordingSceneHost.h"
#include "TestEnvironment.h"

#include "items/BrelvantaSimpleLineItem.h"
#include "items/MeasurementShared.h"
#include "platform/SettingsFile.h"
#include "scene/AdjustedPicture.h"
#include "scene/BackgroundAdjustment.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/SceneData.h"

#include <QGraphicsItemGroup>
#include <QGraphicsPixmapItem>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>
#include <QTest>
#include <memory>

namespace {

// The window's status-bar texts and magnification entries for the box.
class InfoHost : public RecordingSceneHost
{
public:
    using RecordingSceneHost::RecordingSceneHost;
    QString resolution = QStringLiteral("1920 x 1080");
    QString device = QStringLiteral("USB Camera");
    QStringList entries{QStringLiteral("Uncalibrated"), QStringLiteral("Predefined 300x")};

    QString resolutionText() const override { return resolution; }
    QString deviceText() const override { return device; }
    // An index outside the list, such as -1, gives an empty name.
    QString magnificationEntryName(int index) const override { return entries.value(index); }
};

// Four pixels that tell each channel and each corner apart.
QImage cornerPicture()
{
    // Read row by row by pixels(): 0 is top left, 1 top right, 2 bottom left and 3 bottom right.
    // The mirror rows are built on this order.
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(200, 10, 60));
    picture.setPixel(1, 0, qRgb(0, 255, 127));
    picture.setPixel(0, 1, qRgb(90, 90, 250));
    picture.setPixel(1, 1, qRgb(30, 140, 5));
    return picture;
}

// Brings any format to 32-bit colour and masks out the top byte, so that pictures differing merely
// in format or alpha compare equal: 0xffc80a3c becomes 0xc80a3c for the first corner.
QList<QRgb> pixels(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QList<QRgb> all;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            all << (rgb.pixel(x, y) & 0xffffff);
    return all;
}


// An enhancement that says it started and waits to be let go: the look it
// makes is the picture's negative, so that it is told from any other.
struct HeldEnhancer
{
    // The worker releases "started" and waits on "go"; the test does the opposite. Between the
    // two, the enhancement is known to be running and unfinished.
    QSemaphore started;
    QSemaphore go;
    std::atomic<bool> sawStop{false};

    // A test that failed before letting it go does not leave it waiting.
    ~HeldEnhancer()
    {
        // Lets up to 16 waiting calls through and then waits until the pool is idle. The function
        // handed out by enhancer() points to this object, so a worker still running would
        // otherwise use semaphores that are gone.
        go.release(16);
        QThreadPool::globalInstance()->waitForDone();
    }

    // The returned function refers to this object and does not keep it alive, so the HeldEnhancer
    // must outlive every call.
    AdjustedPicture::Enhancer enhancer()
    {
        return [this](const QImage &picture, const std::atomic<bool> *stop) {
            started.release();
            go.acquire();
            // The flag is read after the wait, so a stop requested while the enhancement was held
            // is noticed. The pointer may be null, which counts as not stopped.
            sawStop = stop && stop->load();
            if (sawStop)
                return QImage();
            QImage negative = picture.convertToFormat(QImage::Format_RGB32);
            negative.invertPixels();
            return negative;
        };
    }
};

QList<QRgb> negative(const QImage &image)
{
    QImage inverted = image.convertToFormat(QImage::Format_RGB32);
    inverted.invertPixels();
    return pixels(inverted);
}

} // namespace

class TestBackgroundAdjustment : public QObject
{
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so the scene goes before the data it was given a
    // pointer to. The host and the picture are plain pointers to objects the scene owns; they are
    // valid no longer than the scene, and the picture no longer than the next clear().
    std::unique_ptr<TestEnvironment> m_env;
    SceneData m_data;
    std::unique_ptr<BrelvantaMeasurementsHandler> m_scene;
    InfoHost *m_host = nullptr;
    QGraphicsPixmapItem *m_picture = nullptr;

    // Once the adjustments asked for are made beside the window's thread.
    void settle() { QVERIFY(QTest::qWaitFor([this] { return !m_scene->adjusting(); }, 30000)); }
    // QVERIFY leaves its function with a plain return, which a function returning an image cannot
    // do, so the wait stands in settle(). Do not call this while an enhancement is held: it would
    // wait for the full 30 seconds.
    QImage shown()
    {
        settle();
        return m_picture->pixmap().toImage();
    }

private slots:
    // The environment comes first, before the scene can touch any settings. storeBackground()
    // comes last, because it takes the picture now in the scene as the unadjusted one.
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_data = SceneData();
        m_scene = std::make_unique<BrelvantaMeasurementsHandler>(nullptr, &m_data);
        auto host = std::make_unique<InfoHost>(&m_data);
        // The pointer is taken before the host is moved into the scene, so that tests can still
        // change its fields.
        m_host = host.get();
        m_scene->setHost(std::move(host));
        m_picture = m_scene->addPixmap(QPixmap::fromImage(cornerPicture()));
        m_scene->setSceneRect(0, 0, 2, 2);
        m_scene->storeBackground();
    }

    // The scene is taken down first, while the environment it was built in still exists.
    void cleanup()
    {
        m_scene.reset();
        m_env.reset();
    }

    // Each level through both tables, on a grey picture of all 256 levels.
    void levels_data()
    {
        // The expected values follow level + brightness * 255 / 100, clamped to 0..255, and then
        // (level - 127) * contrast / 100 + 127, clamped again. Divisions are whole-number ones
        // that drop the fraction toward zero.
        QTest::addColumn<int>("brightness");
        QTest::addColumn<int>("contrast");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("expected");

        QTest::newRow("identity dark") << 0 << 100 << 3 << 3;
        QTest::newRow("identity light") << 0 << 100 << 250 << 250;
        // With contrast 0 the distance from the middle vanishes, so white, black and anything
        // between end at 127.
        QTest::newRow("no contrast") << 0 << 0 << 200 << 127;
        QTest::newRow("no contrast, black") << 0 << 0 << 0 << 127;
        QTest::newRow("full brightness") << 100 << 100 << 0 << 255;
        QTest::newRow("half brightness truncates") << 33 << 100 << 10 << 94; // 10 + 8415 / 100
        // -50 * 255 / 100 = -127, and 100 - 127 is below zero.
        QTest::newRow("negative brightness clamps") << -50 << 100 << 100 << 0;
        QTest::newRow("negative brightness truncates toward zero") << -1 << 100 << 10 << 8; // 10 - 2
        // (200 - 127) * 2 + 127 = 273, cut to 255; the next row gives 127 - 154 = -27, cut to 0.
        QTest::newRow("double contrast clamps high") << 0 << 200 << 200 << 255;
        QTest::newRow("double contrast clamps low") << 0 << 200 << 50 << 0;
        QTest::newRow("contrast below the middle truncates toward zero") << 0 << 50 << 0 << 64; // -63 + 127
        // This row also fixes the order of the steps: contrast first would give -13 + 127 = 114,
        // and with 51 added 165 instead of 139.
        QTest::newRow("brightness before contrast") << 20 << 50 << 100 << 139; // 151 -> 12 + 127
    }

    void levels()
    {
        QFETCH(int, brightness);
        QFETCH(int, contrast);
        QFETCH(int, level);
        QFETCH(int, expected);

        // One row in which the column number is the grey level, so pixel(level, 0) looks up the
        // result for that level.
        QImage grey(256, 1, QImage::Format_Grayscale8);
        for (int x = 0; x < 256; ++x)
            grey.scanLine(0)[x] = uchar(x);
        const QImage adjusted = BackgroundAdjustment::brightnessAndContrast(grey, brightness, contrast);
        QCOMPARE(adjusted.size(), grey.size());
        const QRgb pixel = adjusted.pixel(level, 0);
        QCOMPARE(qRed(pixel), expected);
        QCOMPARE(qGreen(pixel), expected);
        QCOMPARE(qBlue(pixel), expected);
        QCOMPARE(qAlpha(pixel), 255);
        // The functions for a single level must agree with the whole picture, with brightness
        // applied before contrast.
        QCOMPARE(BackgroundAdjustment::contrastLevel(BackgroundAdjustment::brightnessLevel(level, brightness),
                                                     contrast),
                 expected);
    }

    void brightnessAfterBlackAndWhiteWorksOnTheGreyCopy()
    {
        m_scene->blackAndWhite(true);
        QVERIFY(m_scene->processedShown);
        // Brightness 0 and contrast 100 change nothing, so what is shown afterwards is the picture
        // the adjustment started from: here the grey copy.
        m_scene->changeBrightnessAndContrast(0, 100);
        const QList<QRgb> grey = pixels(cornerPicture().convertToFormat(QImage::Format_Grayscale8));
        QCOMPARE(pixels(shown()), grey);

        m_scene->changeBrightnessAndContrast(10, 100);
        const QImage brighter = shown();
        // The pixel is already grey, and qGray() gives the level of such a pixel back: (11v + 16v
        // + 5v) / 32 = v.
        const int first = qGray(grey.first());
        // 10 * 255 / 100 drops its fraction to 25.
        QCOMPARE(qRed(brighter.pixel(0, 0)), first + 25);
        QCOMPARE(qRed(brighter.pixel(0, 0)), qBlue(brighter.pixel(0, 0)));

        // Off restores the colour picture without the brightness change.
        m_scene->blackAndWhite(false);
        QVERIFY(!m_scene->processedShown);
        QCOMPARE(pixels(shown()), pixels(cornerPicture()));
        QCOMPARE(pixels(m_scene->getBackgroundImage()), pixels(cornerPicture()));
    }

    void everyCallStartsFromTheUnadjustedPicture()
    {
        // Adds 40 * 255 / 100 = 102 to each channel. If the neutral call after it started from
        // this result, the picture would stay brighter.
        m_scene->changeBrightnessAndContrast(40, 100);
        m_scene->changeBrightnessAndContrast(0, 100);
        QCOMPARE(pixels(shown()), pixels(cornerPicture()));
    }

    void adjustmentsLeaveTheItemsWhereTheyAre()
    {
        auto *line = new BrelvantaSimpleLineItem(QPen(Qt::red), QFont(), QBrush(), 1, m_scene.get());
        const QPointF before = line->scenePos();
        // Mirroring concerns the picture alone: a measurement keeps both its position and its
        // unchanged transform.
        m_scene->flipVertical(false);
        m_scene->blackAndWhite(true);
        m_scene->changeBrightnessAndContrast(20, 80);
        QCOMPARE(line->scenePos(), before);
        QCOMPARE(line->transform(), QTransform());
        delete line;
    }

    void mirrors_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<QList<QRgb>>("mirrored");
        const QList<QRgb> p = pixels(cornerPicture());
        // The "horizontal" flip swaps the two rows and the other one swaps the columns, so the
        // names refer to the mirror axis and not to the direction of movement.
        QTest::newRow("top to bottom") << true << QList<QRgb>{p[2], p[3], p[0], p[1]};
        QTest::newRow("left to right") << false << QList<QRgb>{p[1], p[0], p[3], p[2]};
    }

    void mirrors()
    {
        QFETCH(bool, horizontal);
        QFETCH(QList<QRgb>, mirrored);

        const auto flip = [&] {
            if (horizontal)
                m_scene->flipHorizontal(false);
            else
                m_scene->flipVertical(false);
        };
        // Draws the scene instead of reading the pixmap, because mirroring held in the item's
        // transform shows only when the item is drawn. Two by two units go to two by two pixels,
        // so nothing is scaled.
        const auto rendered = [&] {
            QImage out(2, 2, QImage::Format_RGB32);
            // A new QImage holds undefined pixels until it is filled.
            out.fill(Qt::black);
            QPainter painter(&out);
            m_scene->render(&painter, QRectF(0, 0, 2, 2), QRectF(0, 0, 2, 2));
            return pixels(out);
        };
        flip();
        QCOMPARE(rendered(), mirrored);
        flip();
        QCOMPARE(rendered(), pixels(cornerPicture()));

        // A new picture is shown unmirrored.
        flip();
        // The picture is mirrored at this point, so an identity transform afterwards can come only
        // from storing the background.
        m_scene->storeBackground();
        QCOMPARE(m_picture->transform(), QTransform());
    }

    void adjustmentsOnAnEmptySceneDoNothing()
    {
        // Deletes the picture item too, so m_picture and shown() must not be used in the rest of
        // this test.
        m_scene->clear();
        m_scene->flipHorizontal(false);
        m_scene->blackAndWhite(true);
        m_scene->clahe(true);
        m_scene->changeBrightnessAndContrast(50, 50);
        QVERIFY(m_scene->items().isEmpty());
        QVERIFY(!m_scene->processedShown);
    }

    void enhancedContrastBecomesTheSource()
    {
        // A picture with very little contrast, red 100 to 107, green 100 to 103 and blue fixed at
        // 100, which leaves the enhancement something to spread.
        QImage flat(64, 64, QImage::Format_RGB32);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                flat.setPixel(x, y, qRgb(100 + (x + y) % 8, 100 + x % 4, 100));
        m_picture->setPixmap(QPixmap::fromImage(flat));
        m_scene->setSceneRect(0, 0, 64, 64);
        m_scene->storeBackground();
        m_scene->clahe(true);
        QVERIFY(m_scene->processedShown);
        // processedShown is set as soon as the enhancement is asked for, but processedImage can be
        // relied on only once it has been made.
        settle();
        QCOMPARE(m_scene->processedImage.size(), flat.size());
        QVERIFY(pixels(m_scene->processedImage) != pixels(flat));
        // A neutral adjustment again reveals its source, which must now be the enhanced picture
        // and not the stored background.
        m_scene->changeBrightnessAndContrast(0, 100);
        QCOMPARE(pixels(shown()), pixels(m_scene->processedImage));
    }

    // Grey, one-bit and indexed pictures are adjusted and enhanced like colour ones.
    void anyPictureFormat_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("grey") << int(QImage::Format_Grayscale8);
        QTest::newRow("one bit") << int(QImage::Format_Mono);
        QTest::newRow("indexed") << int(QImage::Format_Indexed8);
        QTest::newRow("with alpha") << int(QImage::Format_ARGB32);
    }

    void anyPictureFormat()
    {
        QFETCH(int, format);
        QImage ramp(64, 64, QImage::Format_RGB32);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                ramp.setPixel(x, y, qRgb(90 + x % 16, 90 + y % 16, 100));
        // Conversion to one bit or to a palette changes the colours, so later comparisons use this
        // converted picture and not the ramp.
        const QImage source = ramp.convertToFormat(QImage::Format(format));
        m_picture->setPixmap(QPixmap::fromImage(source));
        m_scene->setSceneRect(0, 0, 64, 64);
        m_scene->storeBackground();
        QCOMPARE(pixels(m_scene->backgroundImage), pixels(source));

        // Contrast 0 turns every level into 127, so one expected picture serves all formats.
        m_scene->changeBrightnessAndContrast(0, 0);
        QCOMPARE(pixels(shown()), QVector<QRgb>(64 * 64, qRgb(127, 127, 127) & 0xffffff).toList());

        m_scene->blackAndWhite(true);
        settle();
        // The grey look is kept for comparison, so that the check below proves a change by the
        // enhancement and not merely the loss of colour.
        const QList<QRgb> grey = pixels(m_scene->processedImage);
        m_scene->clahe(true);
        settle();
        QCOMPARE(m_scene->processedImage.size(), source.size());
        QVERIFY(pixels(m_scene->processedImage) != grey);
        QCOMPARE(pixels(shown()), pixels(m_scene->processedImage));
    }

    // An enhancement is made beside the window's thread: the call returns at
    // once, the picture shows as it was until the enhancement is made, then
    // shows it.
    void enhancementIsMadeBesideTheWindow()
    {
        HeldEnhancer held;
        // Replaced before clahe() is called, so that the enhancement started there is the held
        // one.
        m_scene->adjustedPicture()->setEnhancer(held.enhancer());
        m_scene->clahe(true);
        // Once this succeeds the worker is waiting for "go", and the checks that follow see a look
        // still being made.
        QVERIFY(held.started.tryAcquire(1, 10000));
        QVERIFY(m_scene->adjusting());
        QVERIFY(m_scene->processedShown);
        // Reads the pixmap directly, because shown() would wait for the enhancement that is being
        // held.
        QCOMPARE(pixels(m_picture->pixmap().toImage()), pixels(cornerPicture()));
        held.go.release();
        QCOMPARE(pixels(shown()), negative(cornerPicture()));
        QCOMPARE(pixels(m_scene->processedImage), negative(cornerPicture()));
        QVERIFY(!held.sawStop);
    }

    // A newer look from other pixels stops the one being made, which is
    // never shown; one from the same pixels follows it.
    void newerLookWhileOneIsMade_data()
    {
        QTest::addColumn<QString>("then");
        QTest::addColumn<bool>("stopped");
        QTest::newRow("black and white off") << "colour" << true;
        QTest::newRow("black and white") << "grey" << true;
        // Brightness needs the enhanced pixels, so the enhancement has to run to its end and is
        // not stopped.
        QTest::newRow("brightness on the enhancement") << "brighter" << false;
    }

    void newerLookWhileOneIsMade()
    {
        QFETCH(QString, then);
        QFETCH(bool, stopped);
        HeldEnhancer held;
        m_scene->adjustedPicture()->setEnhancer(held.enhancer());
        m_scene->clahe(true);
        QVERIFY(held.started.tryAcquire(1, 10000));
        QList<QRgb> expected;
        if (then == QLatin1String("colour")) {
            m_scene->blackAndWhite(false);
            expected = pixels(cornerPicture());
        } else if (then == QLatin1String("grey")) {
            m_scene->blackAndWhite(true);
            expected = pixels(cornerPicture().convertToFormat(QImage::Format_Grayscale8));
        } else {
            // The expected picture has both steps: the negative made by the held enhancement, then
            // brightness 10 on top.
            m_scene->changeBrightnessAndContrast(10, 100);
            QImage enhanced = cornerPicture();
            enhanced.invertPixels();
            expected = pixels(BackgroundAdjustment::brightnessAndContrast(enhanced, 10, 100));
        }
        // Released only after the newer look was asked for, so the stop request, if there is one,
        // is already set when the worker reads it.
        held.go.release();
        QCOMPARE(pixels(shown()), expected);
        // The newer look may be shown before the stopped worker has ended, so sawStop is read only
        // after the pool is idle.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
        QCOMPARE(bool(held.sawStop), stopped);
        // Nothing stopped comes to be shown later.
        QCoreApplication::processEvents();
        QCOMPARE(pixels(shown()), expected);
        QCOMPARE(m_scene->processedShown, then != QLatin1String("colour"));
    }

    // Cancel puts the picture back at once; an enhancement still being made
    // stops and is never shown.
    void restoreStopsTheLookBeingMade()
    {
        m_scene->changeBrightnessAndContrast(20, 100);
        // Reading through shown() also makes sure that the brighter picture is finished before it
        // is kept.
        const QList<QRgb> kept = pixels(shown());
        m_scene->keepShownPicture();
        HeldEnhancer held;
        m_scene->adjustedPicture()->setEnhancer(held.enhancer());
        m_scene->changeBrightnessAndContrast(0, 100);
        m_scene->clahe(true);
        QVERIFY(held.started.tryAcquire(1, 10000));
        m_scene->restoreShownPicture();
        // The enhancement is still held here, so this shows that the scene gives it up at once
        // instead of waiting for it.
        QVERIFY(!m_scene->adjusting());
        QCOMPARE(pixels(m_picture->pixmap().toImage()), kept);
        QVERIFY(!m_scene->processedShown);
        held.go.release();
        QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
        QVERIFY(held.sawStop);
        // Delivers anything the worker may have queued for this thread; the picture must still be
        // the one put back.
        QCoreApplication::processEvents();
        QCOMPARE(pixels(m_picture->pixmap().toImage()), kept);
        // The next adjustment starts from the picture put back.
        m_scene->changeBrightnessAndContrast(20, 50);
        // Restoring brings back the unadjusted source as well. Level 10 becomes 10 + 51 = 61 and
        // then 94; had the kept, already brighter picture been the source, 61 would become 112 and
        // then 120.
        QCOMPARE(pixels(shown()), pixels(BackgroundAdjustment::brightnessAndContrast(cornerPicture(), 20, 50)));
    }

    // The scene goes while a look is made: nothing waits for it, and it stops.
    void sceneGoesWhileALookIsMade()
    {
        HeldEnhancer held;
        m_scene->adjustedPicture()->setEnhancer(held.enhancer());
        m_scene->clahe(true);
        QVERIFY(held.started.tryAcquire(1, 10000));
        // The worker cannot go on until "go" is released below, so a scene that waited for it
        // while being destroyed would hang here.
        m_scene.reset();
        held.go.release();
        QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
        QVERIFY(held.sawStop);
        // A result queued for the scene would be delivered now, when the scene no longer exists.
        QCoreApplication::processEvents();
    }

    void labelBackground()
    {
        // The switch acts in two places, the shared value used at run time and the stored setting.
        // Going off and then on shows that both follow in each direction.
        m_scene->setBackgroundVisibility(false);
        QCOMPARE(MeasurementShared::instance().labelBackgroundAlpha, 0);
        QCOMPARE(SettingsFile().value(QStringLiteral("Font&Color/Background Visibility")).toBool(), false);
        m_scene->setBackgroundVisibility(true);
        QCOMPARE(MeasurementShared::instance().labelBackgroundAlpha, 70);
        QCOMPARE(SettingsFile().value(QStringLiteral("Font&Color/Background Visibility")).toBool(), true);
    }

    void informationBox_data()
    {
        QTest::addColumn<int>("magnificationIndex");
        QTest::addColumn<QString>("magnificationLine");
        QTest::addColumn<QString>("title");
        QTest::newRow("entry") << 1 << QStringLiteral("Magnification: \tPredefined 300x ") << "Slide 4";
        QTest::newRow("none") << -1 << QStringLiteral("Magnification: \t No magnification") << "Slide 4";
        // A title this long tests the layout: the right edge of the box stays at the picture's
        // edge, so the box has to grow to the left.
        QTest::newRow("long title") << 1 << QStringLiteral("Magnification: \tPredefined 300x ")
                                    << "Slide 4 of the nailfold series taken on the left hand, ring finger";
    }

    void informationBox()
    {
        QFETCH(int, magnificationIndex);
        QFETCH(QString, magnificationLine);
        QFETCH(QString, title);

        // The data and the host are filled in before showImageInfo(), which builds its lines from
        // them.
        m_data.title = title;
        m_data.magnificationIndex = magnificationIndex;
        m_host->frame = 1920;
        m_scene->showImageInfo();
        QGraphicsItemGroup *box = m_scene->imageInfoBox;
        QVERIFY(box);
        QCOMPARE(box->data(0).toInt(), 13);
        QStringList lines;
        QList<QRectF> shown;
        QRectF frame;
        for (QGraphicsItem *child : box->childItems()) {
            if (auto *text = qgraphicsitem_cast<QGraphicsSimpleTextItem *>(child)) {
                lines << text->text();
                shown << text->sceneBoundingRect();
            } else if (auto *rect = qgraphicsitem_cast<QGraphicsRectItem *>(child)) {
                // This is in the item's own coordinates while the texts are measured in the scene,
                // so the two can be compared only as long as the box and its frame stay at the
                // origin.
                frame = rect->rect();
            }
        }
        // The children are expected in the order in which the lines stand in the box, so this
        // checks their order as well as their text.
        QCOMPARE(lines, (QStringList{QStringLiteral("Title: \t") + title + QLatin1Char(' '), QStringLiteral("Resolution: \t1920 x 1080 "),
                                     QStringLiteral("Device: \tUSB Camera "), magnificationLine}));
        // Every line whole on the picture and in the box, one below the other.
        QCOMPARE(frame.right(), 1920.0);
        QVERIFY(frame.width() >= 200);
        for (int i = 0; i < shown.size(); ++i) {
            QVERIFY2(frame.contains(shown.at(i)) && shown.at(i).left() >= 0, qPrintable(lines.at(i)));
            if (i > 0)
                QVERIFY2(shown.at(i).top() >= shown.at(i - 1).bottom(), qPrintable(lines.at(i)));
        }

        // Shown again, the box is rebuilt, not doubled; removed, it is gone with its parts.
        m_scene->showImageInfo();
        // Counted after the second call: the picture, the group, its frame and four lines make 7.
        const int before = m_scene->items().size();
        m_scene->removeImageInfo();
        QVERIFY(!m_scene->imageInfoBox);
        // The group, its frame and four lines are 6 items, which leaves the picture alone. A
        // second box left behind would show in the final count.
        QCOMPARE(m_scene->items().size(), before - 6);
        QCOMPARE(m_scene->items().size(), 1);
    }
};

QTEST_MAIN(TestBackgroundAdjustment)
#include "tst_backgroundadjustment.moc"
