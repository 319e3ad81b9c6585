/*
 * Drives the whole comparison window as a user or the main program would: pictures come in by
 * pick, drop or direct hand-over, and modes change through tool bar buttons found by their tool
 * tips. Reading, stitching and saving copies run beside the window, so the tests start them, wait
 * on a state such as readingPicture() or stitching(), and only then compare titles, pixels and
 * messages. Messages and file choices pass through a fake prompt, which records the first and
 * answers the second from a queue. Window, prompt and environment are built anew for each test row
 * and let go in reverse order.
 */
#include "DeepPicture.h"
#include "FakePrompt.h"
#include "JpegFixture.h"
#include "SyntheticPicture.h"
#include "TestEnvironment.h"
#include "WorkerRead.h"

#include "app/BrelvantaResources.h"
#include "compare/CompareSceneHandler.h"
#include "compare/CompareToolButton.h"
#include "compare/ImageComparisonFrame.h"
#include "compare/ImageComparisonWidget.h"
#include "compare/OverlayComparisonFrame.h"
#include "formats/ImageTextKeys.h"
#include "formats/PictureLoading.h"
#include "imaging/StitchStop.h"
#include "platform/BackgroundJobs.h"
#include "scene/MeasurementTable.h"
#include "scene/MeasurementTableView.h"
#include "scene/PictureTableKeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QDataStream>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QImageWriter>
#include <QLineEdit>
#include <QMimeData>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QUrl>
#include <atomic>
#include <memory>

namespace {

// A scene taken as two overlapping pictures; small, as joining them is slow
// in a sanitized build.
const cv::Size panoramaScene(600, 320);
// The halves share columns 226 to 373, 148 of the 600, and it is this overlap the joiner has to
// find.
const cv::Rect panoramaLeft(0, 0, 374, 320);
const cv::Rect panoramaRight(226, 0, 374, 320);

// The QImage built here only borrows the matrix memory, so copy() is needed to outlive temporaries
// passed in. The step is handed over because matrix rows can be longer than their pixels.
QImage fromMat(const cv::Mat &bgr)
{
    return QImage(bgr.data, bgr.cols, bgr.rows, int(bgr.step), QImage::Format_BGR888).copy();
}

quint32 crc32(const QByteArray &data)
{
    // The checksum PNG prescribes, taken bit by bit: start with all ones, complement at the end.
    // The bare type "IEND" gives 0xAE426082.
    quint32 crc = 0xFFFFFFFFu;
    for (char c : data) {
        crc ^= quint8(c);
        // 0u - (crc & 1u) is a mask: all ones when the low bit is set, zero otherwise, so the
        // polynomial is mixed in without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray pngChunk(const char *type, const QByteArray &body)
{
    // A chunk is length, type, body and checksum. The length counts the body alone while the
    // checksum covers type and body. QDataStream writes big-endian by default, as PNG wants.
    QByteArray chunk;
    QDataStream out(&chunk, QIODevice::WriteOnly);
    out << quint32(body.size());
    const QByteArray typed = QByteArray(type) + body;
    // writeRawData() is used because streaming a QByteArray with << would put an extra length in
    // front of it.
    out.writeRawData(typed.constData(), typed.size());
    out << crc32(typed);
    return chunk;
}

// A PNG whose header announces width x height, with hardly any pixels behind it.
void writeGiantPngHeader(const QString &path, int width, int height)
{
    // The 13 header bytes: width, height, 8 bits a channel, colour type 2 for RGB, then zero for
    // compression, filter and interlace.
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out << quint32(width) << quint32(height) << quint8(8) << quint8(2) << quint8(0) << quint8(0) << quint8(0);
    // The length 8 is given so that exactly the signature bytes are taken.
    QByteArray data("\x89PNG\r\n\x1a\n", 8);
    data += pngChunk("IHDR", header);
    // qCompress() puts four length bytes before the zlib stream, and mid(4) removes them. The 64
    // bytes inside are far less than one row needs: 30000 pixels take 90,001 bytes with the filter
    // byte.
    data += pngChunk("IDAT", qCompress(QByteArray(64, '\0')).mid(4));
    data += pngChunk("IEND", QByteArray());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// Plays a drop from a file manager onto the middle of a view. An empty list leaves the drop
// without file addresses, which stands for a drag from the browser. With waitForTheRead false it
// returns while the read is still going on, so that a test can start another or close the window.
void dropOn(ImageComparisonWidget &window, int view, const QStringList &files, bool waitForTheRead = true)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &file : files)
        urls << QUrl::fromLocalFile(file);
    data.setUrls(urls);
    QWidget *viewport = window.frame(view)->view()->viewport();
    const QPoint at(viewport->width() / 2, viewport->height() / 2);
    // Both events go to the viewport, which receives the drags of a graphics view, and sendEvent()
    // has them handled before it returns.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    // The picture is read beside the window: shown, or refused, once read.
    if (waitForTheRead)
        QVERIFY(QTest::qWaitFor([&window] { return !window.readingPicture(); }));
}

QString titleOf(ImageComparisonWidget &window, int view)
{
    return window.frame(view)->title().trimmed();
}

} // namespace

class TestCompareWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initBrelvantaResources(); }

    // Runs before each test row. Environment and prompt are made before the window so that it
    // finds both from the start. The wait for exposure matters because later checks ask what is
    // visible and send clicks.
    void init()
    {
        ImageComparisonFrame::setSyncEnabled(false);
        CompareSceneHandler::setLastClickedView(1);
        m_env = std::make_unique<TestEnvironment>();
        m_prompt = std::make_unique<FakePrompt>();
        m_window = std::make_unique<ImageComparisonWidget>();
        m_window->resize(1000, 700);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        // The window goes first, while prompt and environment still exist. Some tests have let it
        // go already, and a reset of an empty pointer does nothing.
        m_window.reset();
        m_prompt.reset();
        m_env.reset();
        // The flag is static and outlives the window, and the synchronising test leaves it
        // switched on.
        ImageComparisonFrame::setSyncEnabled(false);
    }

    // The panorama is one of the window's views: its button is in the tool
    // bar, and with a single picture it says why nothing is stitched.
    void panoramaViewWithinReach()
    {
        CompareToolButton *panorama = m_window->button(QStringLiteral("Panorama View"));
        QVERIFY(panorama && panorama->isVisible());
        fromBrowser(picture(QStringLiteral("a.png"), Qt::red));
        // With one picture the refusal comes within the click itself, so the message is checked
        // without waiting. The button goes back to unchecked because no panorama is shown.
        panorama->click();
        QCOMPARE(m_prompt->messages.size(), 1);
        QCOMPARE(m_prompt->messages.first().text, QStringLiteral("Not enough images to perform stitching!"));
        QVERIFY(!panorama->isChecked());
    }

    // A thumbnail dragged in from the browser is taken as a copy, over a view
    // or beside it: on a move the browser drops the thumbnails it gave.
    void dragFromTheBrowserIsACopy_data()
    {
        QTest::addColumn<bool>("overView");
        QTest::newRow("over a view") << true;
        QTest::newRow("beside the views") << false;
    }

    void dragFromTheBrowserIsACopy()
    {
        QFETCH(bool, overView);
        // The second row aims at the window itself, close to its corner, so the window has to take
        // drags as its views do.
        QWidget *target = overView ? m_window->frame(1)->view()->viewport() : static_cast<QWidget *>(m_window.get());
        const QPoint at = overView ? target->rect().center() : QPoint(2, 2);
        QMimeData data;
        // This is the type Qt's item views give their drags. It holds no file address, so
        // acceptance cannot hang on one.
        data.setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), QByteArray());
        // Copy and move are both offered; with copy alone the result would not show that the
        // window chose it.
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        // The action is checked at enter, move and drop alike, since each event carries its own
        // and the source acts on the one the drop ends with.
        QCOMPARE(enter.dropAction(), Qt::CopyAction);
        QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QVERIFY(move.isAccepted());
        QCOMPARE(move.dropAction(), Qt::CopyAction);
        QDropEvent drop(QPointF(at), offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
    }

    void newPicturesFillTheFirstFreeView()
    {
        // Only this picture is written with a calibration, so a scale carried over from view 1 to
        // view 2 would show.
        const QString a = picture(QStringLiteral("a.png"), Qt::red, 0.005, QStringLiteral("mm"));
        const QString b = picture(QStringLiteral("b.png"), Qt::green);
        const QString c = picture(QStringLiteral("c.png"), Qt::blue);
        fromBrowser(a);
        fromBrowser(b);
        QCOMPARE(titleOf(*m_window, 1), QStringLiteral("a.png"));
        QCOMPARE(titleOf(*m_window, 2), QStringLiteral("b.png"));
        // Each view shows its own picture's scale.
        QCOMPARE(m_window->frame(1)->calibrationText(), QStringLiteral("1 pixel = 0.005 mm"));
        QCOMPARE(m_window->frame(2)->calibrationText(), QStringLiteral("Uncalibrated"));

        // Two views full: the next picture is ignored without a word.
        fromBrowser(c);
        QVERIFY(m_window->picture(3).isNull());
        QVERIFY(m_prompt->messages.isEmpty());

        // Four views open two more places, and the picture ignored just before is now taken into
        // view 3.
        click(QStringLiteral("4 Images"));
        fromBrowser(c);
        QCOMPARE(titleOf(*m_window, 3), QStringLiteral("c.png"));
        QCOMPARE(m_window->picture(3).pixelColor(1, 1), QColor(Qt::blue));

        // An image from the main window goes to the last free view.
        QImage frozen(40, 30, QImage::Format_RGB32);
        frozen.fill(Qt::yellow);
        // An image handed over directly needs no file read, so the result is there without a wait.
        m_window->changeScene(frozen);
        QCOMPARE(m_window->picture(4).pixelColor(1, 1), QColor(Qt::yellow));
        QVERIFY(m_window->frame(4)->hasImage());
    }

    // A picture the screen does not show as it is (grey, 16-bit, a palette,
    // see-through) is put in the form its pixmap takes beside the window:
    // the view shows the very pixels made there, no pass over them on the
    // window's thread, while the picture kept stays as the file had it.
    void pictureIsMadeShowableBesideTheWindow_data()
    {
        // The format column serves twice: the file is made from a picture in that format, and the
        // picture kept must still have it after loading.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("format");
        QTest::newRow("grey png") << "grey.png" << int(QImage::Format_Grayscale8);
        QTest::newRow("grey tiff") << "grey.tif" << int(QImage::Format_Grayscale8);
        QTest::newRow("16-bit png") << "deep.png" << int(QImage::Format_RGBX64);
        QTest::newRow("indexed png") << "indexed.png" << int(QImage::Format_Indexed8);
        QTest::newRow("see-through png") << "alpha.png" << int(QImage::Format_ARGB32);
    }

    void pictureIsMadeShowableBesideTheWindow()
    {
        QFETCH(QString, name);
        QFETCH(int, format);
        const QString path = m_env->root() + QLatin1Char('/') + name;
        // At 97 pixels a grey row has 97 bytes but QImage pads it to 100, so code that took rows
        // as unpadded would shift the picture.
        const QImage written = DeepPicture::make(QImage::Format(format), QSize(97, 61));
        QVERIFY(QImageWriter(path).write(written));
        m_window->setFilePath(path);
        // Called directly and not through fromBrowser(), which would wait until the read is over;
        // the running read has to be caught here as a child of the window.
        m_window->changeImage();
        auto *reading = m_window->findChild<PictureLoading *>();
        QVERIFY(reading);
        // Told after the window took the picture.
        QImage madeAside;
        // Slots run in the order they were connected, and the window made its connection inside
        // changeImage(). The image is taken within the slot, while the read surely still exists.
        connect(reading, &PictureLoading::finished, m_window.get(),
                [reading, &madeAside] { madeAside = reading->shown(); });
        QVERIFY(QTest::qWaitFor([this] { return !m_window->readingPicture(); }));
        QVERIFY(!madeAside.isNull());
        const QList<QGraphicsItem *> items = m_window->frame(1)->view()->scene()->items();
        // The scene is searched for its pixmap item, so the test does not depend on what else it
        // holds or in which order.
        const auto item = std::find_if(items.begin(), items.end(), [](QGraphicsItem *each) {
            return qgraphicsitem_cast<QGraphicsPixmapItem *>(each) != nullptr;
        });
        QVERIFY(item != items.end());
        const QImage shown = qgraphicsitem_cast<QGraphicsPixmapItem *>(*item)->pixmap().toImage();
        // Equal cache keys mean that both images share the same data. Comparing pixels alone would
        // pass even if the window had converted them once more.
        QCOMPARE(shown.cacheKey(), madeAside.cacheKey());
        // The form chosen for showing is left open: the written picture is converted to whatever
        // it is before comparing.
        QCOMPARE(shown, written.convertToFormat(shown.format()));
        QCOMPARE(m_window->picture(1).format(), QImage::Format(format));
        // Both sides are compared at 16 bits a channel, so a loss in the deep picture would not be
        // hidden by rounding to 8.
        QCOMPARE(m_window->picture(1).convertToFormat(QImage::Format_RGBA64), written.convertToFormat(QImage::Format_RGBA64));
    }

    // A measured picture shows its scale whatever the size of its table.
    void measuredPictureShowsItsScale_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("PNG, 1,000 rows") << "m.png" << QByteArray("png");
        QTest::newRow("JPEG, 1,000 rows") << "m.jpg" << QByteArray("jpeg");
    }

    void measuredPictureShowsItsScale()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        MeasurementTableView table;
        table.setRowCount(1000);
        // Rows run from L1 with 0.5 mm to L1000 with 999.5 mm, which makes the table stored with
        // the picture long.
        for (int r = 0; r < table.rowCount(); ++r)
            MeasurementTable::setRow(&table, r,
                                     MeasurementRow(QStringLiteral("L%1").arg(r + 1), QStringLiteral("Length"), r + 0.5,
                                                    QStringLiteral("mm")));
        ImageTextKeys::Description description;
        description.calibration = 0.005;
        description.unit = QStringLiteral("mm");
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = m_env->root() + QLatin1Char('/') + name;
        QImageWriter writer(path, format);
        // The table has to reach the writer before write(), which puts the file together.
        PictureTableKeys::saveTable(writer, description, table.rows());
        QVERIFY(writer.write(image));

        fromBrowser(path);
        QCOMPARE(titleOf(*m_window, 1), name);
        QCOMPARE(m_window->frame(1)->calibrationText(), QStringLiteral("1 pixel = 0.005 mm"));
        // JPEG is lossy, so the red is only asked to be strong and not to be exactly 255.
        QVERIFY(m_window->picture(1).pixelColor(1, 1).red() > 200);
    }

    void hiddenFirstViewIsFilledFirst()
    {
        click(QStringLiteral("4 Images"));
        // Clicking view 3 makes it the last clicked one, and "1 Image" then shows that view alone.
        // A new picture still goes to view 1, the first free one, although it is hidden.
        QTest::mouseClick(m_window->frame(3)->view()->viewport(), Qt::LeftButton);
        click(QStringLiteral("1 Image"));
        QVERIFY(m_window->frame(3)->isVisible());
        QVERIFY(!m_window->frame(1)->isVisible());
        fromBrowser(picture(QStringLiteral("a.png"), Qt::red));
        QVERIFY(m_window->frame(1)->hasImage());
        QVERIFY(!m_window->frame(3)->hasImage());
    }

    void dropReplacesThePictureOfItsView()
    {
        const QString a = picture(QStringLiteral("a.png"), Qt::red);
        const QString b = picture(QStringLiteral("b.png"), Qt::green);
        const QString c = picture(QStringLiteral("c.png"), Qt::blue);
        // The main window names the browser's picture in answer to the signal.
        QString browserPick = b;
        connect(m_window.get(), &ImageComparisonWidget::itemDroppedSignal, this,
                [&] { m_window->setFilePath(browserPick); });
        fromBrowser(a);
        // View 2 becomes the last clicked one, to show that a drop goes by where it lands and not
        // by the last click.
        QTest::mouseClick(m_window->frame(2)->view()->viewport(), Qt::LeftButton);

        // Without files in the drop the window has to rely on the path set in answer to its
        // signal.
        dropOn(*m_window, 1, {});
        QCOMPARE(titleOf(*m_window, 1), QStringLiteral("b.png"));
        QCOMPARE(m_window->picture(1).pixelColor(1, 1), QColor(Qt::green));
        QVERIFY(!m_window->frame(2)->hasImage());
        // One picture item in the scene, not two.
        QCOMPARE(m_window->scene(1)->items().size(), 1);

        // From the file manager the dropped file counts, not the browser's pick.
        dropOn(*m_window, 2, {c});
        QCOMPARE(titleOf(*m_window, 2), QStringLiteral("c.png"));
        QCOMPARE(m_window->picture(2).pixelColor(1, 1), QColor(Qt::blue));
        QVERIFY(m_prompt->messages.isEmpty());
    }

    // A JPEG of many scans is read beside the window: the window answers
    // while it is read; then the read ends in its refusal, goes on while a
    // second choice fills the next view, or goes with the closed window.
    void slowPictureLeavesTheWindowAnswering_data()
    {
        // The rows share the slow start and part afterwards, by this word.
        QTest::addColumn<QString>("then");
        QTest::newRow("read to its end") << "end";
        QTest::newRow("second choice") << "second";
        QTest::newRow("window closed") << "close";
    }

    void slowPictureLeavesTheWindowAnswering()
    {
        QFETCH(QString, then);
        const QString slow = manyScans(QStringLiteral("scans.jpg"));
        const QString second = picture(QStringLiteral("b.png"), Qt::green);

        // Picked in the browser, as the main window hands it over.
        m_window->setFilePath(slow);
        m_window->openFilePath();
        // Checked right after the call, before events are handled: the read must have begun and
        // not be queued for later.
        QVERIFY(m_window->readingPicture());
        // QPointer turns null when the object is destroyed, so the test can follow the read even
        // after the window has gone.
        const QPointer<PictureLoading> first = m_window->findChild<PictureLoading *>();
        QVERIFY(first);
        bool answered = false;
        bool whileReading = false;
        // A zero timer fires as soon as the event loop turns. It also notes whether the read was
        // still going on at that moment; an answer after the read would say nothing about a
        // blocked window.
        QTimer::singleShot(0, m_window.get(), [&] {
            answered = true;
            whileReading = m_window->readingPicture();
        });
        QTRY_VERIFY(answered);
        QVERIFY(whileReading);
        QVERIFY(!m_window->frame(1)->hasImage());

        if (then == QLatin1String("end")) {
            // The picture takes seconds to read, more than the five seconds QTRY_VERIFY may wait
            // by default.
            QTRY_VERIFY_WITH_TIMEOUT(!m_window->readingPicture(), 60000);
            QCOMPARE(m_prompt->messages.size(), 1);
            QVERIFY2(m_prompt->messages.first().text.contains(QStringLiteral("scans")),
                     qPrintable(m_prompt->messages.first().text));
            QVERIFY(!m_window->frame(1)->hasImage());
        } else if (then == QLatin1String("second")) {
            // The first read keeps its claim on view 1, so the second choice fills view 2 although
            // view 1 is still empty.
            m_window->setFilePath(second);
            m_window->openFilePath();
            QTRY_COMPARE(titleOf(*m_window, 2), QStringLiteral("b.png"));
            QCOMPARE(m_window->picture(2).pixelColor(1, 1), QColor(Qt::green));
            QTRY_VERIFY_WITH_TIMEOUT(!m_window->readingPicture(), 60000);
            QVERIFY(!first);
            // One message only, naming the first file: the good second picture adds none, and the
            // refusal does not disturb it.
            QCOMPARE(m_prompt->messages.size(), 1);
            QVERIFY2(m_prompt->messages.first().text.contains(QStringLiteral("scans.jpg")),
                     qPrintable(m_prompt->messages.first().text));
            QVERIFY(!m_window->frame(1)->hasImage());
        } else {
            m_window->close();
            m_window.reset();
            // Still alive straight after the window is gone: the read is neither destroyed with
            // the window nor waited for, and it disappears once the event loop runs.
            QVERIFY(first);
            QTRY_VERIFY(!first);
            QVERIFY(m_prompt->messages.isEmpty());
        }
    }

    // Each view has a read of its own: a picture read into one view goes on
    // while another comes for another view; a newer read for the same view
    // replaces it. Pictures chosen in the main window one after the other
    // take the free views in the order chosen, whichever is read first;
    // with one view left, the newer choice replaces the older.
    void readsGoOnPerView_data()
    {
        // Steps: "shown NAME" (a picture already in the first free view),
        // "drop VIEW NAME" (from a file manager), "open NAME" (from the main
        // window), each given before any read has ended.
        QTest::addColumn<QStringList>("steps");
        // The count is taken after the last step. Titles stand in view order, and an empty one
        // means a view without a picture.
        QTest::addColumn<int>("readsGoingOn");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("drops on views 1 and 2")
            << QStringList{"drop 1 slow.jpg", "drop 2 quick.png"} << 2 << QStringList{"slow.jpg", "quick.png"};
        QTest::newRow("two drops on view 1")
            << QStringList{"drop 1 slow.jpg", "drop 1 quick.png"} << 1 << QStringList{"quick.png", ""};
        QTest::newRow("two choices, two free views")
            << QStringList{"open slow.jpg", "open quick.png"} << 2 << QStringList{"slow.jpg", "quick.png"};
        // Traced: first.png holds view 1, slow.jpg gets view 2, then quick.png takes view 2 from
        // it. One read is left and slow.jpg never appears.
        QTest::newRow("two choices, one free view") << QStringList{"shown first.png", "open slow.jpg", "open quick.png"}
                                                    << 1 << QStringList{"first.png", "quick.png"};
        // The choice goes to view 1 as the first free one, so the drop there replaces it just as a
        // second drop would.
        QTest::newRow("a choice, then a drop on its view")
            << QStringList{"open slow.jpg", "drop 1 quick.png"} << 1 << QStringList{"quick.png", ""};
        QTest::newRow("a drop, then a choice")
            << QStringList{"drop 1 slow.jpg", "open quick.png"} << 2 << QStringList{"slow.jpg", "quick.png"};
    }

    void readsGoOnPerView()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, readsGoingOn);
        QFETCH(QStringList, titles);
        // Sound, and slow to decode: noise in a progressive arithmetic JPEG.
        JpegFixture::Coding coding;
        // Noise gives the coder little to save, and both codings add work for each pixel, so the
        // read is still going on when the next step comes.
        coding.arithmetic = true;
        coding.progressive = true;
        const QString slow = m_env->root() + QStringLiteral("/slow.jpg");
        QFile file(slow);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(JpegFixture::encode(JpegFixture::noise(2048, 2048), coding));
        file.close();
        const QMap<QString, QString> paths{{"slow.jpg", slow},
                                           {"quick.png", picture(QStringLiteral("quick.png"), Qt::green)},
                                           {"first.png", picture(QStringLiteral("first.png"), Qt::red)}};

        for (const QString &step : steps) {
            const QStringList words = step.split(QLatin1Char(' '));
            if (words.first() == QLatin1String("shown")) {
                // fromBrowser() waits for the end of its read, so "shown" can stand only before
                // steps that start reads meant to overlap.
                fromBrowser(paths.value(words.last()));
            } else if (words.first() == QLatin1String("drop")) {
                // The last word is the file and the middle one the view. The final false leaves
                // the read running.
                dropOn(*m_window, words.at(1).toInt(), {paths.value(words.last())}, false);
            } else {
                m_window->setFilePath(paths.value(words.last()));
                m_window->openFilePath();
            }
        }
        // A replaced read is cancelled and leaves the window; the others go on.
        QCOMPARE(m_window->findChildren<PictureLoading *>().size(), readsGoingOn);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->readingPicture(), 60000);
        // value(0) gives an empty entry when there is no message, where first() needs at least
        // one.
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
        for (int view = 1; view <= titles.size(); ++view) {
            QCOMPARE(titleOf(*m_window, view), titles.at(view - 1));
            QCOMPARE(m_window->frame(view)->hasImage(), !titles.at(view - 1).isEmpty());
        }
        // indexOf() counts from 0 and views from 1. A missing title gives -1 + 1 = 0, which is no
        // view, and so the check for the slow picture is made only above 0.
        const int quick = titles.indexOf(QStringLiteral("quick.png")) + 1;
        QCOMPARE(m_window->picture(quick).pixelColor(1, 1), QColor(Qt::green));
        const int slowView = titles.indexOf(QStringLiteral("slow.jpg")) + 1;
        if (slowView > 0)
            QCOMPARE(m_window->picture(slowView).size(), QSize(2048, 2048));
    }

    // Closing the window during reads into two views ends both, without
    // waiting for either and without a word.
    void closingDuringTwoReads()
    {
        const QString first = manyScans(QStringLiteral("one.jpg"));
        const QString second = manyScans(QStringLiteral("two.jpg"));
        dropOn(*m_window, 1, {first}, false);
        dropOn(*m_window, 2, {second}, false);
        // Collected before closing, as the window no longer leads to its reads afterwards.
        QList<QPointer<PictureLoading>> reads;
        for (PictureLoading *reading : m_window->findChildren<PictureLoading *>())
            reads << reading;
        QCOMPARE(reads.size(), 2);
        QSignalSpy destroyed(m_window.get(), &ImageComparisonWidget::destroySignal);
        m_window->close();
        // The signal comes with the close itself, while both reads are still under way.
        QCOMPARE(destroyed.size(), 1);
        m_window.reset();
        // Let go, not waited for: each goes once its decode has stopped.
        for (const QPointer<PictureLoading> &reading : reads)
            QVERIFY(reading);
        // A loop of its own, because QTRY_VERIFY runs the event loop: waiting for the first read
        // could let the second go before it was seen alive.
        for (const QPointer<PictureLoading> &reading : reads)
            QTRY_VERIFY(!reading);
        QVERIFY(m_prompt->messages.isEmpty());
    }

    // A sound picture the main window opens compares too, up to the
    // program's bound: 81 megapixels, kept small in memory at a bit a pixel.
    void largeSoundPictureCompares()
    {
        // At one bit a pixel a row takes 1128 bytes with padding, about 10 MB in all; at four
        // bytes a pixel it would be 324 MB.
        QImage drawing(9000, 9000, QImage::Format_Mono);
        drawing.fill(1);
        // Each hundredth row is drawn in colour 0, black, on a ground of colour 1, white. Such a
        // regular picture also makes a small PNG.
        for (int y = 0; y < drawing.height(); y += 100)
            for (int x = 0; x < drawing.width(); ++x)
                drawing.setPixel(x, y, 0);
        const QString path = m_env->root() + QStringLiteral("/drawing.png");
        QVERIFY(QImageWriter(path).write(drawing));
        // Let go before reading, so that the written and the read picture are not in memory
        // together.
        drawing = QImage();
        QString error;
        // Read as the window's read runs it, on a worker: the window's own
        // hand-over would make an 81 MP colour copy besides.
        const QImage read = WorkerRead::run([&] { return ImageComparisonWidget::loadPicture(path, &error); });
        QVERIFY2(!read.isNull(), qPrintable(error));
        QCOMPARE(read.size(), QSize(9000, 9000));
        // Row 100 is a drawn line and row 101 is ground, which shows that rows are neither shifted
        // nor inverted.
        QCOMPARE(read.pixelColor(17, 100), QColor(Qt::black));
        QCOMPARE(read.pixelColor(17, 101), QColor(Qt::white));
    }

    void badPicturesAreRefused_data()
    {
        // The kind decides which file is written, and the second column whether it is dropped on
        // view 1 or picked in the browser.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<QString>("text");
        QTest::newRow("text file, dropped")
            << "text" << true << "\"notes.txt\" is not a picture that can be compared.";
        QTest::newRow("text named as picture, from browser")
            << "fake" << false << "\"fake.jpg\" is not a picture that can be compared.";
        // 30000 x 20000 is 600,000,000 pixels, 100 megapixels past the bound. The message has to
        // give the size announced in the header.
        QTest::newRow("30000 x 20000, dropped")
            << "giant" << true
            << "\"giant.png\" could not be read: at 30000 × 20000 pixels (600 megapixels) it is larger than the 500 "
               "megapixels the program can show and measure.";
    }

    void badPicturesAreRefused()
    {
        QFETCH(QString, kind);
        QFETCH(bool, dropped);
        QFETCH(QString, text);
        // Both views are filled first, so that a refusal can be seen to leave their pictures
        // alone.
        fromBrowser(picture(QStringLiteral("a.png"), Qt::red));
        fromBrowser(picture(QStringLiteral("b.png"), Qt::green));
        QString path;
        if (kind == QLatin1String("giant")) {
            path = m_env->root() + QStringLiteral("/giant.png");
            writeGiantPngHeader(path, 30000, 20000);
        } else {
            path = m_env->root() + (kind == QLatin1String("text") ? QStringLiteral("/notes.txt")
                                                                  : QStringLiteral("/fake.jpg"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a picture\n");
        }
        if (dropped) {
            dropOn(*m_window, 1, {path});
        } else {
            click(QStringLiteral("1 Image"));
            // With both views full a pick would be ignored without a message. Clearing view 1
            // gives it a place, so the file is really tried.
            clearByRightClick(1);
            fromBrowser(path);
        }
        QCOMPARE(m_prompt->messages.size(), 1);
        QCOMPARE(m_prompt->messages.first().text, text);
        // The views keep what they showed.
        if (dropped) {
            QCOMPARE(titleOf(*m_window, 1), QStringLiteral("a.png"));
            QCOMPARE(m_window->picture(1).pixelColor(1, 1), QColor(Qt::red));
            // Still one item in the scene: the refused picture has neither replaced the old one
            // nor been laid over it.
            QCOMPARE(m_window->scene(1)->items().size(), 1);
        } else {
            QVERIFY(!m_window->frame(1)->hasImage());
        }
        // View 2 took no part in either way and must be untouched.
        QCOMPARE(m_window->picture(2).pixelColor(1, 1), QColor(Qt::green));
    }

    void synchronisedViewsMoveTogetherOnce()
    {
        click(QStringLiteral("4 Images"));
        // All four have the same size, so the same zoom and the same drag have like effects in
        // each view.
        for (const char *name : {"a.png", "b.png", "c.png", "d.png"})
            fromBrowser(picture(QLatin1String(name), Qt::gray, 0, QString(), QSize(800, 600)));
        click(QStringLiteral("Sync View"));
        QVERIFY(ImageComparisonFrame::syncEnabled());
        // While the views are synchronised only view 1 keeps its controls, and so the zoom is
        // typed there.
        for (int view = 2; view <= 4; ++view)
            QVERIFY(!m_window->frame(view)->controlStrip()->isVisible());

        // Spies are QObjects and cannot be copied or moved, so the vectors hold pointers to them.
        std::vector<std::unique_ptr<QSignalSpy>> reports;
        std::vector<std::unique_ptr<QSignalSpy>> scrolls;
        for (int view = 1; view <= 4; ++view) {
            reports.push_back(std::make_unique<QSignalSpy>(m_window->frame(view),
                                                           &ImageComparisonFrame::syncActivated));
        }
        // The user types 400 % into view 1's zoom edit.
        QLineEdit *edit = m_window->frame(1)->zoomEdit();
        edit->setText(QStringLiteral("400"));
        QTest::keyClick(edit, Qt::Key_Return);
        // View 1 reports once and the window hands the values to the frames. The other three take
        // them without reporting, or one entry would set off a round of further changes.
        QCOMPARE(reports[0]->size(), 1);
        for (int view = 1; view <= 4; ++view) {
            QCOMPARE(m_window->frame(view)->zoom(), 400.0);
            const double scale = m_window->frame(view)->view()->transform().m11();
            // Each frame scales from its own base: 400 % is four times its baseScale().
            QVERIFY(qFuzzyCompare(scale, m_window->frame(view)->baseScale() * 4));
            if (view > 1)
                QCOMPARE(reports[view - 1]->size(), 0);
        }

        // A middle-button drag in view 3 scrolls every view once by the same amount.
        std::vector<int> before;
        for (int view = 1; view <= 4; ++view) {
            QScrollBar *bar = m_window->frame(view)->view()->horizontalScrollBar();
            QVERIFY(bar->maximum() > 50);
            // The middle leaves room on both sides, so the drag cannot be cut short at an end.
            // Each spy is made after its bar is set and so misses that setting.
            bar->setValue(bar->maximum() / 2);
            before.push_back(bar->value());
            scrolls.push_back(std::make_unique<QSignalSpy>(bar, &QScrollBar::valueChanged));
        }
        QWidget *viewport = m_window->frame(3)->view()->viewport();
        QTest::mousePress(viewport, Qt::MiddleButton, Qt::NoModifier, QPoint(100, 100));
        // The hand moves from x = 100 to 80 and the picture follows it, so each bar rises by 20. A
        // count of one per bar shows that the movement does not come back through the other views.
        QMouseEvent move(QEvent::MouseMove, QPoint(80, 100), viewport->mapToGlobal(QPoint(80, 100)), Qt::NoButton,
                         Qt::MiddleButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::MiddleButton, Qt::NoModifier, QPoint(80, 100));
        for (int view = 1; view <= 4; ++view) {
            QCOMPARE(scrolls[view - 1]->size(), 1);
            QCOMPARE(m_window->frame(view)->view()->horizontalScrollBar()->value(), before[view - 1] + 20);
        }
    }

    void overlayNeedsViewsOneAndTwo()
    {
        CompareToolButton *overlay = m_window->button(QStringLiteral("Overlay Images"));
        QVERIFY(!overlay->isEnabled());
        fromBrowser(picture(QStringLiteral("a.png"), Qt::red));
        QVERIFY(!overlay->isEnabled());
        // Much smaller than the first picture, so that the scaling in the overlay can be told from
        // the original size.
        fromBrowser(picture(QStringLiteral("b.png"), Qt::green, 0, QString(), QSize(20, 10)));
        QVERIFY(overlay->isEnabled());
        // The overlay needs views 1 and 2 both filled: emptying one disables the button, and the
        // next picture, which goes to the free view 1, enables it again.
        clearByRightClick(1);
        QVERIFY(!overlay->isEnabled());
        fromBrowser(picture(QStringLiteral("c.png"), Qt::blue));
        QVERIFY(overlay->isEnabled());

        click(QStringLiteral("Overlay Images"));
        QVERIFY(m_window->overlayMode());
        QVERIFY(m_window->overlayFrame()->isVisible());
        QVERIFY(m_window->overlayPanel()->isVisible());
        QVERIFY(!m_window->frame(1)->isVisible());
        // The second picture is laid over the first at its size.
        QCOMPARE(m_window->overlayFrame()->overlayItem()->pixmap().size(), QSize(64, 48));
        QVERIFY(m_window->lateralDisplacement()->isChecked());
        auto *opacity = qobject_cast<QGraphicsOpacityEffect *>(
            m_window->overlayFrame()->overlayItem()->graphicsEffect());
        // The overlay starts half transparent. The slider counts in percent, so 75 becomes an
        // opacity of 0.75 on the same effect object.
        QCOMPARE(opacity->opacity(), 0.5);
        m_window->opacitySlider()->setValue(75);
        QCOMPARE(opacity->opacity(), 0.75);
        // The rotation slider counts in degrees and takes negative values, which reach the item
        // unchanged.
        m_window->rotationSlider()->setValue(-30);
        QCOMPARE(m_window->overlayFrame()->overlayItem()->rotation(), -30.0);

        // Choosing a number of views is also the way out of the overlay: the mode ends and both
        // pictures return.
        click(QStringLiteral("2 Images"));
        QVERIFY(!m_window->overlayMode());
        QVERIFY(m_window->frame(1)->isVisible() && m_window->frame(2)->isVisible());
        QVERIFY(!m_window->overlayFrame()->isVisible());
    }

    void panoramaNeedsTwoPictures()
    {
        fromBrowser(picture(QStringLiteral("a.png"), Qt::red));
        // Called directly and not through the button, so the refusal has to come from the window
        // itself. The button must not stay checked.
        m_window->stitchPanorama(true);
        QVERIFY(stitched());
        QCOMPARE(m_prompt->messages.size(), 1);
        QCOMPARE(m_prompt->messages.first().title, QStringLiteral("Image Stitching"));
        QCOMPARE(m_prompt->messages.first().text, QStringLiteral("Not enough images to perform stitching!"));
        QVERIFY(!m_window->button(QStringLiteral("Panorama View"))->isChecked());
        QVERIFY(m_window->frame(1)->isVisible());
        QVERIFY(!m_window->panoramaFrame()->isVisible());
    }

    void failedStitchIsReported()
    {
        // Two unrelated textures of equal size give the joiner no common points.
        m_window->changeScene(fromMat(SyntheticPicture::textured(cv::Size(400, 300), 41)));
        m_window->changeScene(fromMat(SyntheticPicture::textured(cv::Size(400, 300), 97)));
        m_window->stitchPanorama(true);
        QVERIFY(stitched());
        QCOMPARE(m_prompt->messages.size(), 1);
        QCOMPARE(m_prompt->messages.first().text, QStringLiteral("Failed to find similarity between images!"));
        QVERIFY(!m_window->panoramaFrame()->isVisible());
        QVERIFY(m_window->frame(1)->isVisible() && m_window->frame(2)->isVisible());
        // The modes are locked while joining, so a failure has to unlock them just as a success
        // would end the work.
        QVERIFY(m_window->button(QStringLiteral("1 Image"))->isEnabled());
    }

    // A picture the joiner cannot place is named, not dropped without a word.
    void panoramaNamesThePicturesLeftOut()
    {
        // Three pictures need more than the two views shown at first.
        click(QStringLiteral("4 Images"));
        const cv::Mat scene = SyntheticPicture::textured(panoramaScene, 11);
        // Saved and then read from its file, because the message names pictures by path and an
        // image handed over directly has none.
        const QString unrelated = m_env->root() + QStringLiteral("/unrelated.png");
        QVERIFY(fromMat(SyntheticPicture::textured(panoramaLeft.size(), 77)).save(unrelated));
        // scene(rect) only points into the large picture, with rows 1800 bytes apart for 1122
        // bytes of pixels. clone() makes the part a picture of its own.
        m_window->changeScene(fromMat(scene(panoramaLeft).clone()));
        fromBrowser(unrelated);
        m_window->changeScene(fromMat(scene(panoramaRight).clone()));
        m_window->stitchPanorama(true);
        QVERIFY(stitched());
        QVERIFY(m_window->panoramaFrame()->isVisible());
        // The limits are 546 and 654 for a scene 600 wide. One half alone would be 374, and the
        // unrelated picture set beside the result would go far beyond the upper limit.
        QVERIFY(m_window->panorama().width() > panoramaScene.width * 0.91 && m_window->panorama().width() < panoramaScene.width * 1.09);
        QCOMPARE(m_prompt->messages.size(), 1);
        QCOMPARE(m_prompt->messages.first().text,
                 QStringLiteral("These pictures have nothing in common with the others and are not in the "
                                "panorama:\n%1")
                     .arg(QDir::toNativeSeparators(unrelated)));
    }

    void panoramaIsStitchedAndSaved()
    {
        const cv::Mat scene = SyntheticPicture::textured(panoramaScene, 11);
        // changeScene() puts each half into a free view without a file, so no path and no
        // calibration come with them.
        m_window->changeScene(fromMat(scene(panoramaLeft).clone()));
        m_window->changeScene(fromMat(scene(panoramaRight).clone()));
        m_window->stitchPanorama(true);
        QVERIFY(stitched());
        QVERIFY2(m_prompt->messages.isEmpty(), m_prompt->messages.isEmpty() ? "" : qPrintable(m_prompt->messages.first().text));
        QVERIFY(m_window->panoramaFrame()->isVisible());
        QVERIFY(!m_window->frame(1)->isVisible());
        QVERIFY(m_window->panorama().width() > panoramaScene.width * 0.91);
        // Each of these would change the views under the panorama, so they stay disabled as long
        // as it is shown.
        for (const char *mode : {"1 Image", "2 Images", "4 Images", "Overlay Images", "Sync View", "Size"})
            QVERIFY2(!m_window->button(QLatin1String(mode))->isEnabled(), mode);
        CompareToolButton *save = m_window->button(QStringLiteral("Save Image"));
        CompareToolButton *saveCopy = m_window->button(QStringLiteral("Save a Copy"));
        // The save buttons belong to the panorama and may appear a moment after it, hence the
        // wait.
        QTRY_VERIFY(save->isVisible() && saveCopy->isVisible());

        QSignalSpy saved(m_window.get(), &ImageComparisonWidget::saveImage);
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(saved.size(), 1);
        // The signal carries the picture inside a QVariant, and its size is compared with what the
        // window shows.
        const QImage handed = saved.first().first().value<QImage>();
        QCOMPARE(handed.size(), m_window->panorama().size());
        // Pictures without keys make an uncalibrated panorama of its own size.
        QCOMPARE(handed.text(QStringLiteral("Format")),
                 QStringLiteral("%1x%2").arg(handed.width()).arg(handed.height()));
        QCOMPARE(handed.text(QStringLiteral("Unit")), QStringLiteral("pixels"));
        QCOMPARE(m_window->panoramaFrame()->title().trimmed(), QStringLiteral("Panorama"));
        QCOMPARE(m_window->panoramaFrame()->calibrationText(), QStringLiteral("Uncalibrated"));

        const QString copy = m_env->root() + QStringLiteral("/panorama copy.png");
        // The name has to be queued before the click, as the fake prompt answers from the queue
        // when the dialog is asked for.
        m_prompt->files.enqueue(copy);
        QTest::mouseClick(saveCopy, Qt::LeftButton);
        // Written beside the window: there once whole.
        QTRY_VERIFY(QFileInfo::exists(copy) || !m_prompt->messages.isEmpty());
        QVERIFY(m_prompt->messages.isEmpty());
        // An outside program reads the copy back, so a mistake shared by Qt's writer and reader
        // would be noticed. Where it is not installed the test ends as skipped here, and the
        // checks on leaving the panorama below are not run either.
        const QString identify = QStandardPaths::findExecutable(QStringLiteral("identify"));
        if (identify.isEmpty())
            QSKIP("identify (imagemagick) is not installed");
        QProcess reader;
        reader.start(identify, {QStringLiteral("-format"), QStringLiteral("%m %w %h"), copy});
        QVERIFY(reader.waitForFinished(30000));
        QCOMPARE(QString::fromLatin1(reader.readAllStandardOutput()).trimmed(),
                 QStringLiteral("PNG %1 %2").arg(m_window->panorama().width()).arg(m_window->panorama().height()));

        // Turning the panorama off brings back both views and the mode buttons, and the save
        // buttons disappear.
        m_window->stitchPanorama(false);
        QVERIFY(!m_window->panoramaFrame()->isVisible());
        QVERIFY(m_window->frame(1)->isVisible() && m_window->frame(2)->isVisible());
        QTRY_VERIFY(!save->isVisible());
        QVERIFY(m_window->button(QStringLiteral("2 Images"))->isEnabled());
    }

    // The pictures are joined beside the window: it answers meanwhile and
    // shows that it works, and what would change the views waits.
    void stitchingLeavesTheWindowAnswering()
    {
        const cv::Mat scene = SyntheticPicture::textured(panoramaScene, 11);
        m_window->changeScene(fromMat(scene(panoramaLeft).clone()));
        m_window->changeScene(fromMat(scene(panoramaRight).clone()));
        CompareToolButton *panorama = m_window->button(QStringLiteral("Panorama View"));
        QTest::mouseClick(panorama, Qt::LeftButton);
        // The state is set within the click, before the joining can have got anywhere.
        QVERIFY(m_window->stitching());
        QTRY_VERIFY(m_window->stitchProgress()->isVisible());
        // The panorama button is in the list too: a second click during the work would otherwise
        // start or end a joining.
        for (const char *name : {"Panorama View", "1 Image", "2 Images", "4 Images", "Overlay Images", "Sync View", "Size"})
            QVERIFY2(!m_window->button(QLatin1String(name))->isEnabled(), name);
        bool answered = false;
        // The timer can fire only if the event loop turns, which a joining on the window's own
        // thread would hold up.
        QTimer::singleShot(0, m_window.get(), [&answered] { answered = true; });
        QTRY_VERIFY(answered);
        QVERIFY(stitched());
        QVERIFY(m_window->panoramaFrame()->isVisible());
        QVERIFY(!m_window->stitchProgress()->isVisible());
        // Afterwards the button is free again and checked, as it is now the way to turn the
        // panorama off.
        QVERIFY(panorama->isEnabled() && panorama->isChecked());
        QVERIFY(m_prompt->messages.isEmpty());
    }

    // Closed while the pictures are joined, the window goes at once; the
    // joining ends on its own and touches nothing of it.
    void closedWhileStitching_data()
    {
        // In the second row the joining has already been given up when the window closes, so two
        // ways of abandoning it meet.
        QTest::addColumn<bool>("turnedOffFirst");
        QTest::newRow("closed") << false;
        QTest::newRow("panorama turned off, then closed") << true;
    }

    void closedWhileStitching()
    {
        QFETCH(bool, turnedOffFirst);
        const cv::Mat scene = SyntheticPicture::textured(panoramaScene, 11);
        m_window->changeScene(fromMat(scene(panoramaLeft).clone()));
        m_window->changeScene(fromMat(scene(panoramaRight).clone()));
        QTest::mouseClick(m_window->button(QStringLiteral("Panorama View")), Qt::LeftButton);
        QVERIFY(m_window->stitching());
        if (turnedOffFirst) {
            m_window->stitchPanorama(false);
            // stitching() says whether the window still awaits a result. It turns false at once,
            // whatever the worker is doing, and the views are back in the same moment.
            QVERIFY(!m_window->stitching());
            QVERIFY(m_window->button(QStringLiteral("2 Images"))->isEnabled());
            QVERIFY(m_window->frame(1)->isVisible());
        }
        QSignalSpy destroyed(m_window.get(), &ImageComparisonWidget::destroySignal);
        QTest::mouseClick(m_window->button(QStringLiteral("Close")), Qt::LeftButton);
        QCOMPARE(destroyed.size(), 1);
        m_window.reset();
        // The worker is allowed to end, then what it posted is delivered. A result meant for the
        // destroyed window would do its harm here, inside the test.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        // Deferred deletions are asked for by type, because a plain sendPostedEvents() can hold
        // them back outside the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(m_prompt->messages.isEmpty());
    }

    // A stitch given up is stopped, whatever gives it up: the Cancel beside
    // its progress, which shows the views as they were, or the window's end.
    // Held at the adjustment while it is given up, it asks the stop once
    // more when let go and ends there: nothing later is begun, the job is
    // gone, and after a Cancel the next panorama is joined as before.
    void givenUpStitchStops_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << QStringLiteral("cancel");
        QTest::newRow("window closed") << QStringLiteral("closed");
        QTest::newRow("window destroyed") << QStringLiteral("destroyed");
    }

    void givenUpStitchStops()
    {
        QFETCH(QString, how);
        // The worker releases this semaphore when it has reached the adjustment; the test releases
        // letGo to let it go on.
        QSemaphore held;
        QSemaphore letGo;
        QMutex lock;
        // Only the first adjustment is held. A later stitch runs through without stopping, as
        // nobody would release it.
        bool holding = true;
        std::atomic<bool> released{false};
        QList<int> askedOnceLetGo;
        // The checkpoint is called on the worker's thread, hence the lock around the list and the
        // flag. The worker keeps the lock while it waits for letGo, so the test must not take it
        // before releasing that semaphore.
        ImageComparisonWidget::setStitchCheckpoint([&](StitchStop::Stage stage) {
            QMutexLocker locked(&lock);
            if (released) {
                // Stages reached after the release are collected here, and the list has to stay
                // empty for a stitch that was given up.
                askedOnceLetGo << int(stage);
            } else if (holding && stage == StitchStop::Stage::Adjustment) {
                holding = false;
                held.release();
                letGo.acquire();
                released = true;
            }
        });
        // Whatever fails below, the held stitch is let go and has ended
        // before what it holds on to here goes.
        const auto forget = qScopeGuard([&letGo] {
            // Runs on every way out, a failed check included. A second release on the normal way
            // only leaves the semaphore at 1. The wait is needed because the checkpoint refers to
            // variables of this function, and the static checkpoint is cleared last, so that no
            // later test calls it.
            letGo.release();
            QTest::qWaitFor([] { return !BackgroundJobs::running().contains(QStringLiteral("panorama")); }, 120000);
            ImageComparisonWidget::setStitchCheckpoint({});
        });
        const cv::Mat scene = SyntheticPicture::textured(panoramaScene, 11);
        m_window->changeScene(fromMat(scene(panoramaLeft).clone()));
        m_window->changeScene(fromMat(scene(panoramaRight).clone()));
        QTest::mouseClick(m_window->button(QStringLiteral("Panorama View")), Qt::LeftButton);
        // Blocks without running the event loop until the worker has arrived. The limit of two
        // minutes turns a stitch that never gets there into a failure, not a hang.
        QVERIFY(held.tryAcquire(1, 120000));
        QCOMPARE(BackgroundJobs::running().count(QStringLiteral("panorama")), 1);
        if (how == QLatin1String("cancel")) {
            // The worker is still held here, so the window has to give up the stitch and restore
            // its views without an answer from it.
            QTRY_VERIFY(m_window->stitchCancel()->isVisible());
            QTest::mouseClick(m_window->stitchCancel(), Qt::LeftButton);
            QVERIFY(!m_window->stitching());
            QTRY_VERIFY(!m_window->stitchProgress()->isVisible());
            QVERIFY(m_window->frame(1)->isVisible() && m_window->frame(2)->isVisible());
            QVERIFY(!m_window->panoramaFrame()->isVisible());
            CompareToolButton *panorama = m_window->button(QStringLiteral("Panorama View"));
            QVERIFY(panorama->isEnabled() && !panorama->isChecked());
            QVERIFY(m_window->button(QStringLiteral("2 Images"))->isEnabled());
        } else if (how == QLatin1String("closed")) {
            QTest::mouseClick(m_window->button(QStringLiteral("Close")), Qt::LeftButton);
        } else {
            // The destructor must not wait for the joining: the worker is held until letGo is
            // released below, and the two would wait for each other for ever.
            m_window.reset();
        }
        letGo.release();
        // The job leaves the list of running jobs only once it has ended, and from then on the
        // lock is free and the collected stages are final.
        QVERIFY(QTest::qWaitFor([] { return !BackgroundJobs::running().contains(QStringLiteral("panorama")); },
                                120000));
        {
            QMutexLocker locked(&lock);
            QVERIFY(askedOnceLetGo.isEmpty());
        }
        // Whatever the ended job still had in the queue is delivered now, so that a late message
        // or panorama would be noticed by the checks below.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(m_prompt->messages.isEmpty());
        if (how == QLatin1String("cancel")) {
            QVERIFY(!m_window->panoramaFrame()->isVisible());
            // The checkpoint is still set but no longer holds: with released true it only notes
            // the stages. The second joining must therefore run to its end.
            QTest::mouseClick(m_window->button(QStringLiteral("Panorama View")), Qt::LeftButton);
            QVERIFY(stitched());
            QVERIFY(m_window->panoramaFrame()->isVisible());
            QVERIFY(m_prompt->messages.isEmpty());
        }
    }

    // Every kind the copy's save dialog offers is a pattern the writer
    // takes, and is written as that kind (an independent reader says so).
    void panoramaCopyInEveryOfferedKind()
    {
        // Looked for first, so that a machine without the program does not join a panorama only to
        // skip the test.
        const QString identify = QStandardPaths::findExecutable(QStringLiteral("identify"));
        if (identify.isEmpty())
            QSKIP("identify (imagemagick) is not installed");
        const cv::Mat scene = SyntheticPicture::textured(panoramaScene, 11);
        m_window->changeScene(fromMat(scene(panoramaLeft).clone()));
        m_window->changeScene(fromMat(scene(panoramaRight).clone()));
        m_window->stitchPanorama(true);
        QVERIFY(stitched());
        CompareToolButton *saveCopy = m_window->button(QStringLiteral("Save a Copy"));
        QTRY_VERIFY(saveCopy->isVisible());
        // No file name is queued for this click. It is made only for the filter text that the
        // window hands to the dialog.
        QTest::mouseClick(saveCopy, Qt::LeftButton);
        QCOMPARE(m_prompt->saveFileFilters.size(), 1);
        const QStringList groups = m_prompt->saveFileFilters.first().split(QStringLiteral(";;"));
        // Each group must read like "Images (*.png)", with patterns parted by single spaces; the
        // capture is the text between the brackets.
        const QRegularExpression group(QStringLiteral("^Images \\(([^()]+)\\)$"));
        // "*.png" gives "png". A pattern without the star, or with a second dot, fails the match.
        const QRegularExpression pattern(QStringLiteral("^\\*\\.(\\w+)$"));
        // Suffixes in lower case with the name the outside reader prints for the kind. Two
        // spellings share one name for JPEG and for TIFF.
        const QMap<QString, QString> kinds{{"jpg", "JPEG"}, {"jpeg", "JPEG"}, {"png", "PNG"},
                                           {"bmp", "BMP3"},  {"tif", "TIFF"},  {"tiff", "TIFF"}};
        // A set, because a suffix may stand in several groups. The letter case is kept, so "PNG"
        // and "png" would both be tried, while lookups in kinds go by lower case.
        QSet<QString> suffixes;
        for (const QString &g : groups) {
            const QRegularExpressionMatch m = group.match(g);
            QVERIFY2(m.hasMatch(), qPrintable(g));
            for (const QString &p : m.captured(1).split(QLatin1Char(' '))) {
                const QRegularExpressionMatch s = pattern.match(p);
                QVERIFY2(s.hasMatch(), qPrintable(p));
                QVERIFY2(kinds.contains(s.captured(1).toLower()), qPrintable(p));
                suffixes.insert(s.captured(1));
            }
        }
        // The check runs both ways: above, nothing unknown is offered; here, none of the six known
        // suffixes is missing.
        for (const QString &kind : kinds.keys())
            QVERIFY2(suffixes.contains(kind), qPrintable(kind));
        const QString size = QStringLiteral("%1 %2").arg(m_window->panorama().width()).arg(m_window->panorama().height());
        for (const QString &suffix : qAsConst(suffixes)) {
            const QString copy = m_env->root() + QStringLiteral("/panorama copy.") + suffix;
            // One name for each click, since a queued answer serves one dialog.
            m_prompt->files.enqueue(copy);
            QTest::mouseClick(saveCopy, Qt::LeftButton);
            // Written beside the window: there once whole.
            QTRY_VERIFY2(QFileInfo::exists(copy) || !m_prompt->messages.isEmpty(), qPrintable(suffix));
            QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(suffix));
            QProcess reader;
            reader.start(identify, {QStringLiteral("-format"), QStringLiteral("%m %w %h"), copy});
            QVERIFY(reader.waitForFinished(30000));
            // The reader judges by content and not by suffix, so a PNG saved under the name .bmp
            // would fail here. The expected text has the form "PNG width height".
            QCOMPARE(QString::fromLatin1(reader.readAllStandardOutput()).trimmed(),
                     kinds.value(suffix.toLower()) + QLatin1Char(' ') + size);
        }
    }

    void copyThatCannotBeWrittenIsReported()
    {
        const cv::Mat scene = SyntheticPicture::textured(panoramaScene, 11);
        m_window->changeScene(fromMat(scene(panoramaLeft).clone()));
        m_window->changeScene(fromMat(scene(panoramaRight).clone()));
        m_window->stitchPanorama(true);
        QVERIFY(stitched());
        QVERIFY(m_window->panoramaFrame()->isVisible());
        // The folder does not exist, so the file cannot be opened for writing.
        m_prompt->files.enqueue(m_env->root() + QStringLiteral("/missing folder/p.png"));
        m_window->saveAsPanoramaImage();
        // The write runs beside the window, so the report is waited for. Exactly one message has
        // to come.
        QTRY_COMPARE(m_prompt->messages.size(), 1);
        QVERIFY(m_prompt->messages.first().text.startsWith(QStringLiteral("The panorama could not be saved")));
        // The missing folder must not be created in passing to make the save work.
        QVERIFY(!QFile::exists(m_env->root() + QStringLiteral("/missing folder")));
    }

    void closingSaysSoOnce_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("title bar") << false;
        QTest::newRow("Close button") << true;
    }

    void closingSaysSoOnce()
    {
        QFETCH(bool, byButton);
        // Watched from before the close. Both ways of closing have to lead to one signal, so the
        // button must not emit it in addition to the close it causes.
        QSignalSpy destroyed(m_window.get(), &ImageComparisonWidget::destroySignal);
        if (byButton)
            click(QStringLiteral("Close"));
        else
            m_window->close();
        QCOMPARE(destroyed.size(), 1);
    }

private:
    // The joining runs beside the window: done once it has said so.
    bool stitched()
    {
        // True at once when nothing is being joined, so it also serves after a refusal. False
        // after two minutes, which fails the QVERIFY around it.
        return QTest::qWaitFor([this] { return !m_window->stitching(); }, 120000);
    }

    // Writes a PNG of one colour into the test's own folder and returns its path. One colour is
    // enough to recognise a picture by a single pixel.
    QString picture(const QString &name, QColor colour, double calibration = 0, const QString &unit = QString(),
                    QSize size = QSize(64, 48))
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = m_env->root() + QLatin1Char('/') + name;
        QImageWriter writer(path, "png");
        // A calibration of 0 writes no keys at all, and such a picture shows as "Uncalibrated";
        // 0.005 with "mm" shows as "1 pixel = 0.005 mm". The texts must be set before write().
        if (calibration > 0) {
            writer.setText(QStringLiteral("Calibration"), QString::number(calibration));
            writer.setText(QStringLiteral("Unit"), unit);
        }
        writer.write(image);
        return path;
    }

    // A JPEG of 2,080 scans: read for seconds in this build, then refused.
    QString manyScans(const QString &name)
    {
        const QString path = m_env->root() + QLatin1Char('/') + name;
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(JpegFixture::slowToRead());
        return path;
    }

    void fromBrowser(const QString &path)
    {
        // The path is set first because changeImage() takes no argument and goes by it. The wait
        // ends at once when no read was started, as with a picture for which no view is free.
        m_window->setFilePath(path);
        m_window->changeImage();
        QVERIFY(QTest::qWaitFor([this] { return !m_window->readingPicture(); }));
    }

    void click(const QString &toolTip)
    {
        CompareToolButton *button = m_window->button(toolTip);
        // A button that does not exist fails the test under its tool tip. QVERIFY2 leaves only
        // this helper, so the calling test runs on although it is already marked as failed.
        QVERIFY2(button, qPrintable(toolTip));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void clearByRightClick(int view)
    {
        // A right click on the view is the user's way to empty it, and the scene asks for that
        // twice. The window has to take the second request on an empty view.
        QTest::mouseClick(m_window->frame(view)->view()->viewport(), Qt::RightButton);
    }

    // Declared in the order they are made. Should cleanup() not have run, they are still destroyed
    // the other way round, with the window first.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<ImageComparisonWidget> m_window;
};

// Creates the QApplication the window needs and runs the tests one after the other.
QTEST_MAIN(TestCompareWindow)
#include "tst_comparewindow.moc"
