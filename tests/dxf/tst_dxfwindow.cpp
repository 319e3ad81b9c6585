/*
 * Drives a real DxfWindow through its buttons, keys and signals and checks what the user would
 * see: the picture, the overlay drawing, labels, messages and files. init() sets up the
 * environment, a FakePrompt and a temporary folder; each test then makes its window with
 * makeWindow(), and cleanup() takes all of it down again. The tests queue answers in the
 * FakePrompt before the click that needs them, and read the messages it collected afterwards.
 * Reading and saving run beside the window, so tests wait with openDrawing(), waitForDrawing() or
 * waitForSave() before they look at the result.
 */
#include "DxfFixtures.h"
#include "FakePrompt.h"
#include "FillingDisk.h"
#include "FullDisk.h"
#include "JpegFixture.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "dxf/AutoDXF.h"
#include "dxf/DXFGraphicsScene.h"
#include "dxf/QDXFPolygonItem.h"
#include "dxf/DXFGraphicsView.h"
#include "dxf/DXFSceneHandler.h"
#include "dxf/DxfFrameSink.h"
#include "dxf/DxfOverlayScene.h"
#include "dxf/DxfWindow.h"
#include "formats/PictureFile.h"
#include "platform/BackgroundJobs.h"
#include "platform/FileErrorText.h"
#include "platform/SettingsFile.h"
#include "platform/TranslatorLoader.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QCheckBox>
#include <QFileDialog>
#include <QGraphicsItemGroup>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QThreadPool>
#include <QThread>
#include <QMenu>
#include <QPointer>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <atomic>
#include <functional>
#include <memory>

using namespace DxfFixtures;

class TestDxfWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initBrelvantaResources(); }
    void init();
    void cleanup();
    void placeholderSize_data();
    void placeholderSize();
    void liveAndStop();
    void openDrawingThroughTheButton();
    void openedDrawingIsFitted_data();
    void openedDrawingIsFitted();
    void arrowPadMovesTheDrawing_data();
    void arrowPadMovesTheDrawing();
    void badFileKeepsTheDrawing_data();
    void badFileKeepsTheDrawing();
    void skippedEntitiesAreToldOnce();
    void countBeyondTheFileOpensTheDrawing();
    void readingRunsBesideTheWindow();
    void cancelWhileTakenInFreesTheDrawing_data();
    void cancelWhileTakenInFreesTheDrawing();
    void saveAsDxfOrPng_data();
    void saveAsDxfOrPng();
    void saveDialogNamesItsKindsInTheUsersLanguage();
    void failedSaveIsToldAndKeepsTheOldFile_data();
    void failedSaveIsToldAndKeepsTheOldFile();
    void aFullDiskKeepsTheOldFile_data();
    void aFullDiskKeepsTheOldFile();
    void saveAllOverPlaceholderOrPicture();
    void hostilePictureIsRefusedWithItsReason_data();
    void hostilePictureIsRefusedWithItsReason();
    void magnificationTracking_data();
    void magnificationTracking();
    void edgeDetectionOutlinesThePicture_data();
    void edgeDetectionOutlinesThePicture();
    void edgeDetectionAsksBeforeReplacingADrawing();
    void zoomStepsStopAtTheLimits_data();
    void zoomStepsStopAtTheLimits();
    void leaveFullScreen_data();
    void leaveFullScreen();

private:
    // The window belongs to m_window; the pointer returned is good until cleanup() or the next
    // call.
    DxfWindow *makeWindow();
    // Opens a drawing as the window does, beside it: true once it is in the window.
    static bool openDrawing(DxfWindow *window, const QString &path);
    static void waitForDrawing(DxfWindow *window);
    static void waitForSave(DxfWindow *window);

    // Declared so that the window goes first and the environment last, the same order cleanup()
    // spells out.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DxfWindow> m_window;
};

// Makes no window: placeholderSize() has to store its settings before the window is built, so each
// test calls makeWindow() itself.
void TestDxfWindow::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_prompt = std::make_unique<FakePrompt>();
    m_dir = std::make_unique<QTemporaryDir>();
}

// The window is destroyed while the prompt, the folder and the environment it may still use are
// there.
void TestDxfWindow::cleanup()
{
    m_window.reset();
    m_dir.reset();
    m_prompt.reset();
    m_env.reset();
}

// Starts from a pixel size of 0.01 mm, the value the calibration label and the magnification rows
// count on.
DxfWindow *TestDxfWindow::makeWindow()
{
    m_window = std::make_unique<DxfWindow>(nullptr, 0.01, QStringLiteral("mm"));
    m_window->show();
    return m_window.get();
}

bool TestDxfWindow::openDrawing(DxfWindow *window, const QString &path)
{
    // The spy is set up before the call, so a signal sent from within readDXFFile() is counted
    // too. The isEmpty() test covers that case, where wait() would sit out its time for a second
    // signal.
    QSignalSpy read(window, &DxfWindow::drawingRead);
    window->readDXFFile(path);
    return (!read.isEmpty() || read.wait(30000)) && read.first().first().toBool();
}

void TestDxfWindow::waitForDrawing(DxfWindow *window)
{
    // Keeps the event loop running, which the reading needs to deliver its result. On a timeout
    // the macro returns from this helper only, so the calling test goes on with the failure
    // recorded.
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReadingDrawing(), 30000);
}

void TestDxfWindow::waitForSave(DxfWindow *window)
{
    QTRY_VERIFY_WITH_TIMEOUT(!window->isSavingDrawing(), 30000);
}

// A stored size is used when it is plausible; the zero width and the width of 6000 both fall back
// to 1920 x 1080 as a whole, dropping the good height of 480 as well.
void TestDxfWindow::placeholderSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("size");
    QTest::newRow("stored") << 640 << 480 << QSize(640, 480);
    QTest::newRow("zero width") << 0 << 480 << QSize(1920, 1080);
    QTest::newRow("too wide") << 6000 << 480 << QSize(1920, 1080);
}

void TestDxfWindow::placeholderSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QSize, size);
    {
        // The inner block ends the settings object before the window is made, so the window finds
        // the values already stored.
        SettingsFile settings;
        settings.setValue(QStringLiteral("Device/Frame_Width"), width);
        settings.setValue(QStringLiteral("Device/Frame_Height"), height);
    }
    DxfWindow *window = makeWindow();
    QCOMPARE(window->background().size(), size);
    QCOMPARE(window->imageScene()->sceneRect(), QRectF(QPointF(0, 0), QSizeF(size)));
    QCOMPARE(window->background().toImage().pixelColor(5, 5), QColor(160, 160, 164));
    QCOMPARE(window->calibrationLabel->text(), QStringLiteral("Calibrated Pixel Size: 0.010000 mm"));
}

void TestDxfWindow::liveAndStop()
{
    DxfWindow *window = makeWindow();
    window->setFrameSize(4, 2);
    // Three bytes a pixel, 24 in all. Setting each third byte from index 0 to 255 fills the red
    // channel alone, so a swap of red and blue would show as blue.
    QByteArray frame(4 * 2 * 3, char(0));
    for (int i = 0; i < frame.size(); i += 3)
        frame[i] = char(255);
    // Off: frames are not taken.
    emit window->updateScene(reinterpret_cast<uchar *>(frame.data()));
    window->updateLiveScene();
    // Neither the new frame size nor the frame itself may touch the placeholder while live is off.
    QCOMPARE(window->background().size(), QSize(1920, 1080));

    QTest::mouseClick(window->liveButton, Qt::LeftButton);
    QVERIFY(window->isLive());
    // A null frame comes first and must do no harm: the picture below has to come from the real
    // frame sent after it.
    emit window->updateScene(nullptr);
    emit window->updateScene(reinterpret_cast<uchar *>(frame.data()));
    // Called directly, so the test takes the pending frame at a known moment.
    window->updateLiveScene();
    QCOMPARE(window->background().size(), QSize(4, 2));
    // The last pixel of the 4 x 2 picture is read, so a wrong row length would not go unnoticed.
    QCOMPARE(window->background().toImage().pixelColor(3, 1), QColor(255, 0, 0));

    // A frame still pending when live stops never replaces the placeholder.
    emit window->updateScene(reinterpret_cast<uchar *>(frame.data()));
    QTest::mouseClick(window->liveButton, Qt::LeftButton);
    window->updateLiveScene();
    QCOMPARE(window->background().toImage().pixelColor(0, 0), QColor(160, 160, 164));
    // Stopping with the button brings back the grey placeholder, while stopLive() called directly
    // leaves a dark one: two ends of live with two different pictures.
    window->stopLive();
    QCOMPARE(window->background().toImage().pixelColor(0, 0), QColor(25, 43, 51));
}

void TestDxfWindow::openDrawingThroughTheButton()
{
    DxfWindow *window = makeWindow();
    const QString path = write(m_dir->path(), QStringLiteral("plan.dxf"), drawing(line(0, 0, 200, 100, 1)));
    // The prompt answers the file dialog with the next queued path; with an empty queue the dialog
    // counts as cancelled.
    m_prompt->files.enqueue(path);
    QTest::mouseClick(window->openButton, Qt::LeftButton);
    waitForDrawing(window);
    QVERIFY(window->overlay());
    QCOMPARE(window->overlay()->items().size(), 1);
    QCOMPARE(window->fileLabel->text(), path);
    QCOMPARE(SettingsFile().value(QStringLiteral("DXF prev Location")).toString(), path);
    // Opening shows the drawing fitted: 200 x 100 units on 1920 x 1080 pixels.
    QVERIFY(qAbs(window->drawingScale() - 9.6 * 0.98) < 1e-9);
    // The slider counts in percent of the fit. Here 100 stands for 9.408, the smaller of 1920 /
    // 200 = 9.6 and 1080 / 100 = 10.8, times 0.98.
    QCOMPARE(window->scaleSlider->value(), 100);
    QVERIFY(m_prompt->messages.isEmpty());
    // Opening is no edit: nothing to undo (the fit moved no item).
    QCOMPARE(window->overlay()->history().undoCount(), 0);

    // As its file has it, the drawing holds nothing to lose: the next open
    // goes to the file dialog unasked (cancelled there), and it stays.
    QTest::mouseClick(window->openButton, Qt::LeftButton);
    QVERIFY(m_prompt->messages.isEmpty());
    QCOMPARE(window->fileLabel->text(), path);
    // Once edited, the next open asks first; No keeps it, before any file is chosen.
    window->moveItemsButton->toggle();
    // Moving the items by one step is the edit that makes the drawing differ from its file.
    QTest::mouseClick(window->moveRightButton, Qt::LeftButton);
    m_prompt->buttons.enqueue(QMessageBox::No);
    // This path is bait: if the window opened the file dialog in spite of the No, the path would
    // be taken from the queue, and the size of 1 checked below would fail.
    m_prompt->files.enqueue(path);
    QTest::mouseClick(window->openButton, Qt::LeftButton);
    waitForDrawing(window);
    QCOMPARE(m_prompt->messages.size(), 1);
    QCOMPARE(m_prompt->files.size(), 1);
    QCOMPARE(window->fileLabel->text(), path);
    QVERIFY(window->hasUnsavedDrawing());
}

void TestDxfWindow::openedDrawingIsFitted_data()
{
    // Two drawings far apart in size, the second also far from the origin and very wide, so that
    // the fit is held once by the height and once by the width.
    QTest::addColumn<QByteArray>("entities");
    QTest::addColumn<QRectF>("extents");
    QTest::newRow("10 units") << line(0, 0, 10, 10) << QRectF(0, 0, 10, 10);
    QTest::newRow("5000 units, wide") << line(-2500, 40, 2500, 140) << QRectF(-2500, 40, 5000, 100);
}

void TestDxfWindow::openedDrawingIsFitted()
{
    QFETCH(QByteArray, entities);
    QFETCH(QRectF, extents);
    DxfWindow *window = makeWindow();
    // A kind the overlay cannot show brings the message.
    const QString path = write(m_dir->path(), QStringLiteral("plan.dxf"), drawing(entities + "0\nSPLINE\n8\n0\n"));
    m_prompt->files.enqueue(path);
    QTest::mouseClick(window->openButton, Qt::LeftButton);
    waitForDrawing(window);
    QCOMPARE(m_prompt->messages.size(), 1);
    QVERIFY(m_prompt->messages.first().text.contains(QStringLiteral("SPLINE (1)")));

    // After the message the drawing fills 98 % of the picture, centred on it.
    const QRectF picture = window->imageScene()->sceneRect();
    // The tighter direction decides. For 10 x 10 units that is the height, 1080 / 10 * 0.98 =
    // 105.84; for 5000 x 100 it is the width, 1920 / 5000 * 0.98 = 0.37632.
    const double fitted = qMin(picture.width() / extents.width(), picture.height() / extents.height()) * 0.98;
    QVERIFY(qAbs(window->drawingScale() - fitted) < 1e-9 * fitted);
    QCOMPARE(window->scaleSlider->value(), 100);
    DXFSceneHandler *overlay = window->overlay();
    // The extents are in the file's units; the overlay's offset brings them into its scene before
    // the view maps them to pixels. That mapping rounds to whole pixels, hence the tolerance of 2
    // below.
    const QRectF shown = overlay->view()->mapFromScene(extents.translated(overlay->offset())).boundingRect();
    QVERIFY2(qAbs(shown.width() - extents.width() * fitted) <= 2 && qAbs(shown.height() - extents.height() * fitted) <= 2,
             qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
    QVERIFY(qAbs(shown.center().x() - picture.width() / 2) <= 2 && qAbs(shown.center().y() - picture.height() / 2) <= 2);

    // The slider scales from the fit, and the reset comes back to it.
    window->scaleSlider->setValue(250);
    // 250 on the slider means 2.5 times the fitted scale, not a scale of 2.5; the label shows the
    // same factor.
    QVERIFY(qAbs(window->drawingScale() - 2.5 * fitted) < 1e-9 * fitted);
    QCOMPARE(window->scaleLabel->text(), QStringLiteral("2.5"));
    window->resetDXFView();
    QVERIFY(qAbs(window->drawingScale() - fitted) < 1e-9 * fitted);
    QCOMPARE(window->scaleLabel->text(), QStringLiteral("1"));
}

void TestDxfWindow::arrowPadMovesTheDrawing_data()
{
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QPointF>("step");
    // Up is plus one because the overlay's y axis runs upwards, against the usual direction of Qt
    // scenes.
    QTest::newRow("up") << "Move Up" << QPointF(0, 1);
    QTest::newRow("down") << "Move Down" << QPointF(0, -1);
    QTest::newRow("left") << "Move Left" << QPointF(-1, 0);
    QTest::newRow("right") << "Move Right" << QPointF(1, 0);
}

void TestDxfWindow::arrowPadMovesTheDrawing()
{
    QFETCH(QString, tip);
    QFETCH(QPointF, step);
    DxfWindow *window = makeWindow();
    QVERIFY(openDrawing(window, write(m_dir->path(), QStringLiteral("in.dxf"),
                                      drawing(line(0, 0, 10, 10) + line(5, 5, 8, 2)))));
    // Hidden like the button that would show it.
    QVERIFY(!window->arrowPad()->isVisible());
    QVERIFY(!window->moveItemsButton->isVisible());
    // The button is hidden here, so it is switched with toggle() and not with a mouse click.
    window->moveItemsButton->toggle();
    QVERIFY(window->arrowPad()->isVisible());

    // Found by its tool tip, so that a button with the wrong tip, or a tip on the wrong button,
    // fails the test as well.
    QToolButton *arrow = nullptr;
    for (QToolButton *button : {window->moveUpButton, window->moveDownButton, window->moveLeftButton,
                                window->moveRightButton}) {
        if (button->toolTip() == tip)
            arrow = button;
    }
    QVERIFY(arrow);
    // Holding the button down must keep the drawing moving.
    QVERIFY(arrow->autoRepeat());
    QTest::mouseClick(arrow, Qt::LeftButton);
    QTest::mouseClick(arrow, Qt::LeftButton);
    // Every item moves, in drawing units, whatever the drawing scale.
    for (QGraphicsItem *item : window->overlay()->items())
        QCOMPARE(item->pos(), step * 2);
    // One undo takes back one click: after two clicks the items stand one step from where they
    // began, so the clicks were recorded as separate edits.
    window->undo();
    for (QGraphicsItem *item : window->overlay()->items())
        QCOMPARE(item->pos(), step);
    window->moveItemsButton->toggle();
    QVERIFY(!window->arrowPad()->isVisible());
}

void TestDxfWindow::badFileKeepsTheDrawing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The line the message names, found as the first line that reads so (empty: none named).
    QTest::addColumn<QByteArray>("named");
    // The length is given and the zero byte appended by itself, so the bytes reach the file as
    // they are, with a real NUL among them.
    QByteArray binary("\x89PNG\r\n", 6);
    binary.append('\0');
    binary += QByteArray(100, 'x');
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("binary") << binary << QByteArray();
    QTest::newRow("truncated") << drawing(line(0, 0, 5, 5)).left(40) << QByteArray();
    // Pairs out of step that still end with EOF: dxflib would read every one of them.
    QByteArray missing = line(0, 0, 5, 5) + line(1, 1, 6, 6);
    // With its x value gone, group 10 takes "20" as its value and the following "1" is read as a
    // group code. From there on codes and values have changed places, until ENDSEC stands where a
    // number is due; that is the line the message must name.
    missing.replace("10\n1\n20\n1\n", "10\n20\n1\n");
    QTest::newRow("a value line missing") << drawing(missing) << QByteArray("ENDSEC");
    QTest::newRow("a word for a group code")
        << drawing(line(0, 0, 5, 5) + "0\nLINE\n8\n0\nten\n0\n20\n0\n30\n0\n11\n5\n21\n5\n31\n0\n")
        << QByteArray("ten");
    QTest::newRow("a coordinate with letters after it")
        << drawing(line(0, 0, 5, 5) + "0\nLINE\n8\n0\n10\n12abc\n20\n0\n30\n0\n11\n5\n21\n5\n31\n0\n")
        << QByteArray("12abc");
}

void TestDxfWindow::badFileKeepsTheDrawing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, named);
    DxfWindow *window = makeWindow();
    const QString good = write(m_dir->path(), QStringLiteral("good.dxf"), drawing(line(0, 0, 200, 100, 1)));
    QVERIFY(openDrawing(window, good));
    // Kept to compare by address: after the refusal the very same overlay must still be in the
    // window, not an equal one built again.
    DXFSceneHandler *before = window->overlay();

    const QString bad = write(m_dir->path(), QStringLiteral("bad.dxf"), bytes);
    m_prompt->files.enqueue(bad);
    QTest::mouseClick(window->openButton, Qt::LeftButton);
    waitForDrawing(window);
    QCOMPARE(m_prompt->messages.size(), 1);
    // Over the DXF window, where the user clicked.
    for (const FakePrompt::Message &shown : qAsConst(m_prompt->messages))
        QCOMPARE(shown.window.data(), static_cast<QWidget *>(window));
    QCOMPARE(m_prompt->messages.last().title, QStringLiteral("Read Error!"));
    QVERIFY(m_prompt->messages.last().text.startsWith(QStringLiteral("Current File could not be opened!")));
    if (!named.isEmpty()) {
        // After the ENTITIES section begins: a word met earlier is the file's own.
        const int at = bytes.indexOf("\n" + named + "\n", bytes.indexOf("ENTITIES"));
        const int line = bytes.left(at + 1).count('\n') + 1;
        QVERIFY2(m_prompt->messages.last().text.contains(QStringLiteral("Line %1 ").arg(line)),
                 qPrintable(m_prompt->messages.last().text));
    }
    QCOMPARE(window->overlay(), before);
    QCOMPARE(window->overlay()->items().size(), 1);
    QCOMPARE(window->fileLabel->text(), good);
}

void TestDxfWindow::skippedEntitiesAreToldOnce()
{
    DxfWindow *window = makeWindow();
    // One good line, then fifty circles with a radius of -1 and fifty splines. All hundred
    // oddities must end in a single message that gives the number 50, not in one message each.
    QByteArray entities = line(0, 0, 10, 10);
    for (int i = 0; i < 50; ++i)
        entities += "0\nCIRCLE\n8\n0\n10\n1\n20\n1\n30\n0\n40\n-1\n0\nSPLINE\n8\n0\n";
    QVERIFY(openDrawing(window, write(m_dir->path(), QStringLiteral("odd.dxf"), drawing(entities))));
    QCOMPARE(m_prompt->messages.size(), 1);
    QVERIFY(m_prompt->messages.first().text.contains(QStringLiteral("50")));
}

// A hundred bytes whose vertex count asks for 2^31 - 1 vertices: the
// drawing opens with its two vertices, and the count is told.
void TestDxfWindow::countBeyondTheFileOpensTheDrawing()
{
    DxfWindow *window = makeWindow();
    const QString path = write(m_dir->path(), QStringLiteral("count.dxf"),
                               "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n90\n2147483647\n10\n0\n20\n0\n10\n1\n"
                               "20\n1\n0\nENDSEC\n0\nEOF\n");
    m_prompt->files.enqueue(path);
    QTest::mouseClick(window->openButton, Qt::LeftButton);
    waitForDrawing(window);
    QVERIFY(window->overlay());
    QCOMPARE(window->overlay()->items().size(), 1);
    auto *polyline = dynamic_cast<QDXFPolygonItem *>(window->overlay()->items().first());
    QVERIFY(polyline);
    // One element for the start point and one for the segment to the second vertex: the path holds
    // what the file has, whatever the count says.
    QCOMPARE(polyline->ownPath().elementCount(), 2);
    QCOMPARE(m_prompt->messages.size(), 1);
    QVERIFY2(m_prompt->messages.first().text.contains(
                 QStringLiteral("announce more values than follow them were read as the values that follow: 1.")),
             qPrintable(m_prompt->messages.first().text));
    QCOMPARE(window->fileLabel->text(), path);
}

// A drawing is read beside the window, which answers meanwhile; the
// progress's Cancel leaves the drawing shown before.
void TestDxfWindow::readingRunsBesideTheWindow()
{
    DxfWindow *window = makeWindow();
    const QString good = write(m_dir->path(), QStringLiteral("good.dxf"), drawing(line(0, 0, 200, 100, 1)));
    QVERIFY(openDrawing(window, good));
    DXFSceneHandler *before = window->overlay();
    QByteArray entities;
    // Large enough that the file is still being read when the click returns and when Cancel is
    // pressed. The strokes lie in rows of a thousand: number 1234 runs from (234, 1) to (235, 2).
    for (int i = 0; i < 100000; ++i)
        entities += line(i % 1000, i / 1000, i % 1000 + 1, i / 1000 + 1);
    const QString big = write(m_dir->path(), QStringLiteral("big.dxf"), drawing(entities));

    QSignalSpy read(window, &DxfWindow::drawingRead);
    m_prompt->files.enqueue(big);
    QTest::mouseClick(window->openButton, Qt::LeftButton);
    // The click is over while the file is being read.
    QVERIFY(window->isReadingDrawing());
    // The timer belongs to the window's thread and can tick only while that thread's event loop
    // runs, so any tick proves that the window still answers.
    int ticks = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, this, [&ticks] { ++ticks; });
    tick.start(10);
    QProgressDialog *progress = nullptr;
    // The progress dialog may come a while after the click, so it is looked for again on each try
    // and kept once it is visible.
    QTRY_VERIFY_WITH_TIMEOUT((progress = window->findChild<QProgressDialog *>()) && progress->isVisible(), 30000);
    QVERIFY(window->isReadingDrawing());
    QVERIFY(ticks > 0);
    QPushButton *cancel = progress->findChild<QPushButton *>();
    QVERIFY(cancel);
    QTest::mouseClick(cancel, Qt::LeftButton);
    // No waiting here: Cancel has to report drawingRead(false) before the click returns, and
    // exactly once.
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.first().first().toBool(), false);
    QVERIFY(!window->isReadingDrawing());
    QCOMPARE(window->overlay(), before);
    QCOMPARE(window->fileLabel->text(), good);
    // A Cancel is no failure to tell.
    QVERIFY(m_prompt->messages.isEmpty());
}

// Cancel while the drawing read joins its overlay a slice at a time: what
// had joined goes with it, once, and nothing of it stays in the window.
void TestDxfWindow::cancelWhileTakenInFreesTheDrawing_data()
{
    // endsMeanwhile: the program's end (which stops every job) comes as the
    // first item is freed.
    QTest::addColumn<bool>("endsMeanwhile");
    QTest::newRow("freed") << false;
    QTest::newRow("the program ends meanwhile") << true;
}

void TestDxfWindow::cancelWhileTakenInFreesTheDrawing()
{
    QFETCH(bool, endsMeanwhile);
    DxfWindow *window = makeWindow();
    const QString good = write(m_dir->path(), QStringLiteral("good.dxf"), drawing(line(0, 0, 200, 100, 1)));
    QVERIFY(openDrawing(window, good));
    DXFSceneHandler *before = window->overlay();
    // The picture scene's item count before the big file. Anything the cancelled overlay left
    // behind would raise it.
    const int shown = window->imageScene()->items().size();
    QByteArray entities;
    for (int i = 0; i < 100000; ++i)
        entities += line(i % 1000, i / 1000, i % 1000 + 1, i / 1000 + 1);
    const QString big = write(m_dir->path(), QStringLiteral("big.dxf"), drawing(entities));

    // Marks the drawing being taken in: its end is seen, and where.
    struct Probe : QGraphicsRectItem
    {
        // Atomic, because the probe may be destroyed on another thread than the one that reads
        // these values.
        std::atomic<int> *ends;
        std::atomic<bool> *onWindowThread;
        bool endsProgram;
        Probe(std::atomic<int> *ends, std::atomic<bool> *onWindowThread, bool endsProgram)
            : ends(ends), onWindowThread(onWindowThread), endsProgram(endsProgram)
        {
        }
        ~Probe() override
        {
            if (QThread::currentThread() == qApp->thread())
                *onWindowThread = true;
            if (endsProgram)
                BackgroundJobs::stopAll();
            // Counted last, so that once the test sees the count, the thread flag is set and
            // stopAll() has returned.
            ++*ends;
        }
    };
    std::atomic<int> firstEnds{0};
    std::atomic<int> lastEnds{0};
    std::atomic<bool> onWindowThread{false};
    // How many items were in the group at the Cancel; it stays 0 if the watch below never gets
    // that far.
    int joined = 0;
    // The first probe joins the group early, the last one 20,000 strokes
    // later, as the Cancel is clicked: freed last first, a stop at the
    // last one leaves the first.
    int firstAt = -1;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        const auto progress = window->findChild<QProgressDialog *>();
        // The overlay being made lies over the picture beside the one shown, out of sight.
        QGraphicsItemGroup *group = nullptr;
        // The new overlay is reached from the outside in: a proxy widget in the picture scene, the
        // graphics view inside it, and that view's scene. The overlay on show is built the same
        // way, so it is ruled out by its inner scene.
        for (QGraphicsItem *item : window->imageScene()->items()) {
            const auto proxy = dynamic_cast<QGraphicsProxyWidget *>(item);
            const auto view = proxy ? qobject_cast<QGraphicsView *>(proxy->widget()) : nullptr;
            const auto scene = view ? qobject_cast<DxfOverlayScene *>(view->scene()) : nullptr;
            if (scene && scene != window->overlay()->innerScene())
                group = scene->drawingGroup();
        }
        // Until the dialog, the group and its first strokes are all there, the watch does nothing
        // and tries again at its next turn.
        if (!progress || !group || group->childItems().isEmpty())
            return;
        // Remembers the size at first sight as the base for the wait below. If the group held 500
        // items then, the Cancel comes at 20,500 or later.
        if (firstAt < 0) {
            firstAt = group->childItems().size();
            (new Probe(&firstEnds, &onWindowThread, false))->setParentItem(group);
        }
        if (group->childItems().size() < firstAt + 20000)
            return;
        // Stopped before the click, so that events handled during it cannot bring the lambda back
        // and add another last probe.
        watch.stop();
        joined = group->childItems().size();
        (new Probe(&lastEnds, &onWindowThread, endsMeanwhile))->setParentItem(group);
        QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
    });
    // An interval of zero fires each time the event loop has nothing else to do, which gives the
    // watch its turns between the slices in which the strokes join.
    watch.start(0);
    m_prompt->files.enqueue(big);
    QTest::mouseClick(window->openButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReadingDrawing(), 30000);
    watch.stop();
    // Proves that the Cancel fell in the middle: some strokes had joined, but not all of them.
    QVERIFY2(joined > 0 && joined < 100000, qPrintable(QString::number(joined)));
    // The window goes on at once; the drawing goes beside it.
    QCOMPARE(window->overlay(), before);
    QCOMPARE(window->imageScene()->items().size(), shown);
    QCOMPARE(window->fileLabel->text(), good);
    QVERIFY(m_prompt->messages.isEmpty());
    // The window is done before the drawing is gone, so the end of the last probe has to be waited
    // for.
    QTRY_COMPARE_WITH_TIMEOUT(lastEnds.load(), 1, 30000);
    // The job must be over before the counts below are final, as the first probe is freed long
    // after the last one.
    QTRY_VERIFY_WITH_TIMEOUT(!BackgroundJobs::running().contains(QStringLiteral("DXF drawing freed")), 30000);
    // Freeing so many items on the window's thread would hold it up, so no probe may have ended
    // there.
    QVERIFY(!onWindowThread);
    // Read again after the job's end: a second freeing of the same items would have shown up by
    // now.
    QCOMPARE(lastEnds.load(), 1);
    // At the program's end the rest goes with the process.
    QCOMPARE(firstEnds.load(), endsMeanwhile ? 0 : 1);
}

// The suffix chooses the format without regard to case, and the name keeps the case the user
// typed. A name with no suffix becomes a PNG and gets ".png" added.
void TestDxfWindow::saveAsDxfOrPng_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("dxf");
    QTest::newRow("dxf") << "out.dxf" << "out.dxf" << true;
    QTest::newRow("upper case") << "out.DXF" << "out.DXF" << true;
    QTest::newRow("mixed case") << "out.Dxf" << "out.Dxf" << true;
    QTest::newRow("png") << "out.png" << "out.png" << false;
    QTest::newRow("no suffix") << "out" << "out.png" << false;
}

void TestDxfWindow::saveAsDxfOrPng()
{
    QFETCH(QString, name);
    QFETCH(QString, written);
    QFETCH(bool, dxf);
    DxfWindow *window = makeWindow();
    QVERIFY(openDrawing(window, write(m_dir->path(), QStringLiteral("in.dxf"), drawing(line(1, 2, 30, 40, 1)))));
    m_prompt->files.enqueue(m_dir->path() + QLatin1Char('/') + name);
    QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
    // Sent straight to the window, so the key is handled whichever widget has the focus. F10 has
    // to start the same kind of save as the button.
    QCoreApplication::sendEvent(window, &f10);
    waitForSave(window);
    const QString path = m_dir->path() + QLatin1Char('/') + written;
    QVERIFY(QFileInfo::exists(path));
    if (dxf) {
        const Parsed parsed = parse(path);
        QVERIFY(parsed.ok);
        QCOMPARE(parsed.entities.size(), 1);
        // In a LINE entity, group 10 is the x of the start and group 21 the y of the end, so 1 and
        // 40 cover both points of the line.
        QCOMPARE(parsed.entities.first().number(10), 1.0);
        QCOMPARE(parsed.entities.first().number(21), 40.0);
    } else {
        QImage image(path);
        // A saved picture has the size of the whole background, not that of the drawn line, and an
        // alpha channel so that the empty parts can be see-through.
        QCOMPARE(image.size(), window->background().size());
        QVERIFY(image.hasAlphaChannel());
    }
    QVERIFY(m_prompt->messages.isEmpty());
}

// The save button's dialog as a German user reads it: each kind named in
// German, its patterns as they were, so the suffix still chooses the format.
void TestDxfWindow::saveDialogNamesItsKindsInTheUsersLanguage()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("brelvanta_de"), TranslatorLoader::programTranslationsFolder()));
    QCoreApplication::installTranslator(&translator);
    // Runs on each way out, including the early return of a failing check, so the later tests do
    // not meet German texts.
    const auto remove = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    // Made only after the translator is installed, so that texts the window sets while being built
    // are translated too.
    DxfWindow *window = makeWindow();
    QVERIFY(openDrawing(window, write(m_dir->path(), QStringLiteral("in.dxf"), drawing(line(1, 2, 30, 40, 1)))));

    // The program's own file dialog, read once it shows, then cancelled.
    Prompt::setHandler(nullptr);
    QStringList offered;
    // Held in a named std::function because it has to schedule itself again: it looks every 10 ms
    // until a file dialog is the active modal window and visible.
    std::function<void()> read = [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            QTimer::singleShot(10, read);
            return;
        }
        offered = dialog->nameFilters();
        dialog->reject();
    };
    // Queued before the click, since the click does not return until the dialog closes. The reader
    // runs inside the dialog's own event loop, and its reject() is what ends it.
    QTimer::singleShot(0, read);
    QTest::mouseClick(window->saveButton, Qt::LeftButton);
    waitForSave(window);
    // The fake prompt is put back before the checks, any of which may return early.
    Prompt::setHandler(m_prompt.get());

    QCOMPARE(offered, (QStringList{QStringLiteral("DXF-Datei(*.dxf)"), QStringLiteral("Bild(*.png *.PNG)")}));
    // Cancelling must write nothing: the drawing opened above is still the only file in the
    // folder.
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files) == QStringList{QStringLiteral("in.dxf")});
}

void TestDxfWindow::failedSaveIsToldAndKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("dxf") << "old.Dxf";
    QTest::newRow("png") << "old.png";
}

void TestDxfWindow::failedSaveIsToldAndKeepsTheOldFile()
{
    QFETCH(QString, name);
    DxfWindow *window = makeWindow();
    QVERIFY(openDrawing(window, write(m_dir->path(), QStringLiteral("in.dxf"), drawing(line(1, 2, 30, 40, 1)))));

    // The first of two failures: the folder named in the path does not exist. The second, further
    // down, is a folder that may not be written to.
    const QString missing = m_dir->path() + QStringLiteral("/missing/") + name;
    m_prompt->files.enqueue(missing);
    QTest::mouseClick(window->saveButton, Qt::LeftButton);
    waitForSave(window);
    QCOMPARE(m_prompt->messages.size(), 1);
    QCOMPARE(m_prompt->messages.first().icon, QMessageBox::Warning);
    QVERIFY(m_prompt->messages.first().text.contains(missing));
    // With the system's reason, as a save of the file itself would give it.
    QSaveFile probe(missing);
    QVERIFY(!probe.open(QIODevice::WriteOnly));
    QVERIFY2(m_prompt->messages.first().text.contains(QLatin1Char('\n') + FileErrorText::of(probe)),
             qPrintable(m_prompt->messages.first().text));

    QDir(m_dir->path()).mkdir(QStringLiteral("locked"));
    const QString locked = m_dir->path() + QStringLiteral("/locked");
    const QString old = write(locked, name, "precious");
    // Write permission is taken from the folder and not from the file, so no new file can be made
    // beside the old one, although the old one itself could be written.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    m_prompt->files.enqueue(old);
    QTest::mouseClick(window->saveButton, Qt::LeftButton);
    waitForSave(window);
    // Given back before any check, so that the temporary folder can be removed even when a check
    // returns early.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile file(old);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Still only one message means that the second save went through, because root is not bound by
    // the permissions. There is then no failure to look at.
    if (m_prompt->messages.size() == 1)
        QSKIP("the folder stays writable here (running as root)");
    QCOMPARE(m_prompt->messages.size(), 2);
    QVERIFY2(m_prompt->messages.last().text.contains(QLatin1Char('\n')), qPrintable(m_prompt->messages.last().text));
    QCOMPARE(file.readAll(), QByteArray("precious"));
}

void TestDxfWindow::aFullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("dxf") << "old.dxf";
    QTest::newRow("png") << "old.png";
}

// A drawing or picture that does not fit on the disk leaves the file there
// as it was and nothing beside it: both go through the saver (and a writer
// by path would meet the process's file-size limit).
void TestDxfWindow::aFullDiskKeepsTheOldFile()
{
    QFETCH(QString, name);
    DxfWindow *window = makeWindow();
    QByteArray shapes;
    // Forty strokes make the written drawing much longer than the 300 bytes allowed below, so the
    // save breaks off partway and not at the end.
    for (int i = 0; i < 40; ++i)
        shapes += line(i, 2, 30 + i, 40, 1);
    QVERIFY(openDrawing(window, write(m_dir->path(), QStringLiteral("in.dxf"), drawing(shapes))));
    // A folder of its own keeps in.dxf out of the listing at the end, which must then show the one
    // old file.
    QDir(m_dir->path()).mkdir(QStringLiteral("out"));
    const QString old = write(m_dir->path() + QStringLiteral("/out"), name, "precious");
    m_prompt->files.enqueue(old);
    {
        // Both limits hold for this block only, so that reading back and checking the file are not
        // affected by them.
        FullDisk disk(300);
        FillingDisk limit(300);
        if (!limit.isActive())
            QSKIP("no file-size limit here");
        QTest::mouseClick(window->saveButton, Qt::LeftButton);
        // Has to stay inside the block: the save runs beside the window, and after the click alone
        // it could still be writing when the limits are lifted.
        waitForSave(window);
    }
    QCOMPARE(m_prompt->messages.size(), 1);
    const QString text = m_prompt->messages.first().text;
    QVERIFY2(text.contains(old) && text.endsWith(QStringLiteral("The file as it was is unchanged.")), qPrintable(text));
    QFile file(old);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("precious"));
    // Hidden files are listed too, so a temporary file with a leading dot that was left behind
    // would be found.
    QCOMPARE(QDir(m_dir->path() + QStringLiteral("/out")).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

void TestDxfWindow::saveAllOverPlaceholderOrPicture()
{
    DxfWindow *window = makeWindow();
    QList<QImage> emitted;
    // The picture arrives through this signal during the click itself, which is why the checks
    // need no wait.
    connect(window, &DxfWindow::saveDXFOverlayImage, this, [&](QImage image) { emitted << image; });
    QTest::mouseClick(window->saveAllButton, Qt::LeftButton);
    QCOMPARE(emitted.size(), 1);
    // Over the placeholder: the overlay alone, see-through.
    QCOMPARE(qAlpha(emitted.last().pixel(10, 10)), 0);

    QImage picture(320, 240, QImage::Format_RGB888);
    picture.fill(QColor(0, 0, 200));
    window->changeScene(picture);
    QTest::mouseClick(window->saveAllButton, Qt::LeftButton);
    QCOMPARE(emitted.size(), 2);
    // With a real picture loaded, the result takes the picture's size and shows its pixels, no
    // longer see-through.
    QCOMPARE(emitted.last().size(), QSize(320, 240));
    QCOMPARE(emitted.last().pixelColor(10, 10), QColor(0, 0, 200));
}

namespace {

// A few blocks of one grey whose frame header declares a camera's size:
// a few hundred bytes.
QByteArray hollowJpeg(const JpegFixture::Coding &coding)
{
    // Only 16 x 16 pixels are encoded; the header is then made to declare 12000 x 9000. A reader
    // that trusted it would set aside room for 108 million pixels.
    QImage grey(16, 16, QImage::Format_RGB32);
    grey.fill(Qt::gray);
    return JpegFixture::declaring(JpegFixture::encode(grey, coding), 12000, 9000);
}

// The signature, the header chunk, then a text chunk that claims 2 GB.
QByteArray pngWithGreedyText()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The signature takes 8 bytes and the header chunk 25: four for its length, four for its type,
    // 13 of data and four of checksum. The cut at 33 thus falls exactly between two chunks.
    QByteArray png = buffer.data().left(33);
    // Sixteen bytes: a length field of 0x7fffffff, which is 2147483647, then the chunk type and
    // the eight letters of the keyword. The length is given by hand so that the array holds
    // exactly these.
    png += QByteArray("\x7f\xff\xff\xff" "tEXt" "Comments", 16);
    // The zero byte ends the keyword, and nine letters of text follow. There the file stops, about
    // 2 GB short of what the chunk claims.
    png += QByteArray(1, '\0') + "a picture";
    return png;
}

} // namespace

void TestDxfWindow::hostilePictureIsRefusedWithItsReason_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // Each row expects its own reason, so a general message that the picture could not be read
    // would not pass.
    QTest::newRow("arithmetic JPEG declaring 12000 x 9000")
        << "arithmetic.jpg" << hollowJpeg({true, false}) << "12000 × 9000 pixels, more than its";
    QTest::newRow("progressive JPEG declaring 12000 x 9000")
        << "progressive.jpg" << hollowJpeg({false, true}) << "bytes cannot hold";
    QTest::newRow("PNG text of 2 GB") << "greedy.png" << pngWithGreedyText() << "tEXt chunk claims 2147483647 bytes";
    QTest::newRow("empty file") << "empty.jpg" << QByteArray() << "the file is empty";
}

// The main window hands a picked picture over by its path; the window reads
// it within the program's bounds and keeps what it showed when refused.
void TestDxfWindow::hostilePictureIsRefusedWithItsReason()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    DxfWindow *window = makeWindow();
    const QString shown = m_dir->filePath(QStringLiteral("shown.png"));
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 200));
    QVERIFY(picture.save(shown));
    window->setFilePath(shown);
    window->openFilePath();
    // The picture is read beside the window, so its size may be checked only once the reading is
    // over.
    QTRY_VERIFY(!window->readingPicture());
    QVERIFY(m_prompt->messages.isEmpty());
    // The good picture has to be on show first; its size and its blue are what must still be there
    // after the refusal.
    QCOMPARE(window->background().size(), QSize(320, 240));

    const QString path = m_dir->filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The bytes are written raw and their count checked, so that a refusal is due to the content
    // and not to a half-written file. For the empty row this is zero bytes.
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();
    window->setFilePath(path);
    window->openFilePath();
    QTRY_COMPARE(m_prompt->messages.size(), 1);
    const QString text = m_prompt->messages.first().text;
    // The message must name the file and give the reason, so the user learns which picture was
    // turned down and why.
    QVERIFY2(text.contains(name) && text.contains(reason), qPrintable(text));
    QCOMPARE(m_prompt->messages.first().icon, QMessageBox::Warning);
    QCOMPARE(window->background().size(), QSize(320, 240));
    QCOMPARE(window->background().toImage().pixelColor(10, 10), QColor(0, 0, 200));
}

void TestDxfWindow::magnificationTracking_data()
{
    QTest::addColumn<bool>("tracking");
    QTest::addColumn<double>("pixelSize");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("scale");
    // The drawing scale against the fit.
    QTest::newRow("same unit") << true << 0.02 << "mm" << 0.5;
    // The window starts at 0.01 mm a pixel and 10 µm is the same size, so the scale stays. In the
    // row above, the pixel size doubles to 0.02 mm and the drawing scale halves.
    QTest::newRow("mm to µm") << true << 10.0 << QStringLiteral("µm") << 1.0;
    QTest::newRow("mm to inch") << true << 0.001 << "inch" << 1.0;
    QTest::newRow("not tracking") << false << 0.02 << "mm" << 1.0;
}

void TestDxfWindow::magnificationTracking()
{
    QFETCH(bool, tracking);
    QFETCH(double, pixelSize);
    QFETCH(QString, unit);
    QFETCH(double, scale);
    DxfWindow *window = makeWindow();
    QVERIFY(openDrawing(window, write(m_dir->path(), QStringLiteral("in.dxf"), drawing(line(0, 0, 10, 10)))));
    window->resetDXFView();
    // Taken after the reset, so the factors in the table are measured against the fit and do not
    // depend on the drawing's size.
    const double fitted = window->drawingScale();
    window->trackingButton->setChecked(tracking);
    window->updateCalibration(pixelSize, unit);
    QVERIFY(qAbs(window->drawingScale() - scale * fitted) < 1e-9 * fitted);
    // A static member, shared by all scenes of the class and not kept for each window.
    QCOMPARE(DXFScene::calibrationUnit, unit);
    QVERIFY(window->calibrationLabel->text().endsWith(QLatin1Char(' ') + unit));
}

void TestDxfWindow::edgeDetectionOutlinesThePicture_data()
{
    QTest::addColumn<bool>("done");
    QTest::newRow("Done keeps the outlines") << true;
    QTest::newRow("Cancel leaves a blank overlay") << false;
}

void TestDxfWindow::edgeDetectionOutlinesThePicture()
{
    QFETCH(bool, done);
    DxfWindow *window = makeWindow();
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(QColor(220, 220, 220));
    QPainter painter(&picture);
    // The dark block covers columns 100 to 300 and rows 100 to 220 on a light ground, one sharp
    // outline whose place is known.
    painter.fillRect(QRect(100, 100, 200, 120), QColor(20, 20, 20));
    painter.end();
    window->changeScene(picture);
    // Both flags are set inside the dialog's handler and checked after it: QVERIFY returns without
    // a value and cannot be used in a lambda that returns an int.
    bool shown = false;
    bool manual = false;
    m_prompt->dialogs.enqueue([&](QDialog &dialog) {
        // Any other dialog is turned away; the flags then stay false and the checks below fail.
        auto *edges = qobject_cast<AutoDXF *>(&dialog);
        if (!edges)
            return int(QDialog::Rejected);
        // The outlines come while the dialog is open.
        shown = QTest::qWaitFor([&] { return window->overlay()->items().size() > 0; });
        // A change of the sliders finds the outlines again.
        edges->findChild<QCheckBox *>(QStringLiteral("autoCheckBox"))->click();
        // The click on the check box must switch the automatic off and open the manual controls to
        // the user.
        manual = !edges->isAutoThresholding() && edges->findChild<QGroupBox *>(QStringLiteral("manualBox"))->isEnabled();
        edges->findChild<QPushButton *>(done ? QStringLiteral("processButton") : QStringLiteral("cancel_button"))->click();
        // The clicked button has already set the dialog's result, which goes back to the window as
        // if the dialog had been run.
        return dialog.result();
    });
    QTest::mouseClick(window->edgeButton, Qt::LeftButton);
    QVERIFY(m_prompt->messages.isEmpty());
    QVERIFY(shown);
    QVERIFY(manual);
    // Every run has ended and told the window.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    int polygons = 0;
    for (QGraphicsItem *item : window->overlay()->items()) {
        if (auto *outline = dynamic_cast<QDXFPolygonItem *>(item)) {
            ++polygons;
            // Flipped: the picture's rows run down, the overlay's y axis up.
            const QRectF bounds = outline->ownPath().boundingRect();
            // The block's lowest row, 220, becomes y = 480 - 220 = 260, the smallest y of the
            // outline. Edges may lie a few pixels off, hence the margin of 3.
            QVERIFY(qAbs(bounds.left() - 100) <= 3 && qAbs(bounds.top() - (480 - 220)) <= 3);
        }
    }
    // Works both ways: Done must leave at least one outline, Cancel none, although outlines were
    // on show while the dialog was open.
    QCOMPARE(polygons > 0, done);
    SettingsFile settings;
    QCOMPARE(settings.value(QStringLiteral("DXF/AutoDXF")).toBool(), false);
}

void TestDxfWindow::edgeDetectionAsksBeforeReplacingADrawing()
{
    DxfWindow *window = makeWindow();
    const QString path = write(m_dir->path(), QStringLiteral("in.dxf"), drawing(line(1, 2, 30, 40, 1)));
    QVERIFY(openDrawing(window, path));
    // Edited: the drawing holds work no file has.
    window->moveItemsButton->toggle();
    QTest::mouseClick(window->moveRightButton, Qt::LeftButton);
    m_prompt->buttons.enqueue(QMessageBox::No);
    QTest::mouseClick(window->edgeButton, Qt::LeftButton);
    QCOMPARE(m_prompt->messages.size(), 1);
    // The No has to stop everything before the edge dialog opens, so the prompt has seen no dialog
    // at all.
    QVERIFY(m_prompt->dialogTitles.isEmpty());
    QCOMPARE(window->fileLabel->text(), path);
    QCOMPARE(window->overlay()->items().size(), 1);
}

// A step is ten percent points from a start of 100: 310 steps in give 100 + 3100 = 3200, and 9
// steps out give 100 - 90 = 10. The rows with one step more must stay there.
void TestDxfWindow::zoomStepsStopAtTheLimits_data()
{
    QTest::addColumn<bool>("in");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("percent");
    QTest::newRow("310 in reach 3200") << true << 310 << 3200;
    QTest::newRow("the next one in is ignored") << true << 311 << 3200;
    QTest::newRow("9 out reach 10") << false << 9 << 10;
    QTest::newRow("the tenth out is ignored") << false << 10 << 10;
}

void TestDxfWindow::zoomStepsStopAtTheLimits()
{
    QFETCH(bool, in);
    QFETCH(int, steps);
    QFETCH(int, percent);
    DxfWindow *window = makeWindow();
    window->setFormat(false);
    QTest::mouseClick(window->zoomButton, Qt::LeftButton);
    for (int i = 0; i < steps; ++i)
        QTest::mouseClick(in ? window->zoomInButton : window->zoomOutButton, Qt::LeftButton);
    QCOMPARE(window->zoomPercent(), percent);
    // The view's real scale is checked beside the number the window reports, so the two cannot
    // drift apart at a limit.
    QCOMPARE(window->view()->transform().m11(), percent / 100.0);
}

void TestDxfWindow::leaveFullScreen_data()
{
    QTest::addColumn<bool>("byPanel");
    QTest::newRow("Esc") << false;
    QTest::newRow("the panel's exit button") << true;
}

void TestDxfWindow::leaveFullScreen()
{
    QFETCH(bool, byPanel);
    DxfWindow *window = makeWindow();
    // Opens the zoom menu first, so that the test can see full screen put it away and leaving not
    // bring it back.
    QTest::mouseClick(window->zoomButton, Qt::LeftButton);
    QVERIFY(window->zoomMenuWidget()->isVisible());
    QTest::mouseClick(window->fullScreenButton, Qt::LeftButton);
    QVERIFY(window->fullScreenButton->isChecked());
    QVERIFY(!window->openButton->isVisible());
    QVERIFY(!window->zoomMenuWidget()->isVisible());
    // The panel floats over the picture without holding the input.
    QPointer<QDialog> panel = window->fullScreenPanel();
    QVERIFY(panel && panel->isVisible());
    QVERIFY(!panel->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    // Changed through the window while the panel is up, which shows that the panel does not block
    // it and gives the exit something to reset.
    window->scaleSlider->setValue(250);
    if (byPanel) {
        QTest::mouseClick(window->panelExitButton, Qt::LeftButton);
    } else {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &escape);
    }
    QVERIFY(!window->fullScreenButton->isChecked());
    QVERIFY(window->openButton->isVisible());
    QVERIFY(!window->zoomMenuWidget()->isVisible());
    // Leaving drops the 250 set above: with no drawing opened there is no fit to return to, and
    // the scale is 1.
    QCOMPARE(window->drawingScale(), 1.0);
    // The panel may be deleted only when the event loop runs again, so its end is waited for.
    QTRY_VERIFY(!panel);
}

QTEST_MAIN(TestDxfWindow)
#include "tst_dxfwindow.moc"
