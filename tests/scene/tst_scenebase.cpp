/*
 * Checks the measurement scene through its public calls and fields: the scale bar, grid,
 * cross-hair, captions, the saved-image note, the ruler and rectangle overlays, and colours. Each
 * test loads a plain picture, changes the shared SceneData or the recording host, calls the scene,
 * and then inspects its items or the pixels of a rendered image. The scene holds a pointer to that
 * SceneData, so a value set after construction still reaches it. Overlay tests that need
 * predictable geometry install a factory of simple rectangles before creating anything; the others
 * use the scene's own factory.
 */
#include "RecordingSceneHost.h"
#include "SceneInput.h"
#include "TestEnvironment.h"

#include "items/BrelvantaItemsGroup.h"
#include "items/MeasurementShared.h"
#include "platform/SettingsFile.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/MeasurementItemFactory.h"
#include "scene/SceneData.h"

#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// An overlay that keeps what the scene asked of it.
class TestOverlay : public BrelvantaItemsGroup
{
public:
    // The base constructor gets 0 as its fourth argument and the kind is stored in the body. The
    // outline is a child item of the group, so it moves and is deleted with it.
    TestOverlay(int typeArg, QPen pen, QFont font, QBrush brush, QGraphicsScene *scene)
        : BrelvantaItemsGroup(pen, font, brush, 0, scene)
    {
        type = typeArg;
        name = typeArg == RULER_ACTION ? QStringLiteral("Ruler") : QStringLiteral("Rectangle");
        body = new QGraphicsRectItem(this);
        body->setPen(pen);
        body->setBrush(Qt::NoBrush);
    }

    // The step-by-step drawing hooks stay empty because the factory draws an overlay in one go
    // through render().
    void initiateRendering(QPointF) override {}
    void renderScene(QPointF) override {}
    void finishRendering(QPointF) override {}
    QList<MeasurementRow> getData() override { return {}; }

    // A rectangle takes the two points as its corners. A ruler ignores them and always covers (0,
    // 0) to (100, 100), so tests know where to click whatever points the scene passes.
    void render(QPointF a, QPointF b)
    {
        ++renderings;
        if (type == RECTANGLE_ACTION)
            body->setRect(QRectF(a, b));
        else
            body->setRect(0, 0, 100, 100);
    }

    QGraphicsRectItem *body;
    // Counts the calls to render(), which lets a test tell an overlay that was drawn again from
    // one that was newly created.
    int renderings = 0;
};

// Makes the scene build TestOverlay objects. The casts below hold only for overlays that
// createOverlay() made, so a test must install this factory before it creates its first overlay.
class OverlayKinds : public MeasurementItemFactory
{
public:
    BrelvantaMeasurementsSegment *createOverlay(int type, const QPen &pen, const QFont &font, const QBrush &brush,
                                                QGraphicsScene *scene) override
    {
        return new TestOverlay(type, pen, font, brush, scene);
    }
    void renderOverlay(BrelvantaMeasurementsSegment *overlay, QPointF first, QPointF second) override
    {
        static_cast<TestOverlay *>(overlay)->render(first, second);
    }
    bool overlayContains(BrelvantaMeasurementsSegment *overlay, QPointF point) override
    {
        // Tests against the outline's own rectangle, without the pen width and without mapping the
        // point, which works because the tests leave overlays at the scene origin.
        return static_cast<TestOverlay *>(overlay)->body->rect().contains(point);
    }
};

QColor pixel(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

} // namespace

class TestSceneBase : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_env;
    // Outlives every scene, since cleanup() deletes the scene first; the scene keeps its address.
    SceneData m_data;
    BrelvantaMeasurementsHandler *m_scene = nullptr;
    // Observes only: ownership goes to the scene in init(), so it must not be used once the scene
    // is deleted.
    RecordingSceneHost *m_host = nullptr;

    // Gives the scene one dark grey pixmap and a fixed scene rectangle. Without the explicit
    // rectangle Qt would grow it to fit added items, and positions measured from the picture's
    // edges would shift. The pixmap is also the single item left when tests count items after a
    // removal.
    void picture(int width, int height)
    {
        QPixmap pixmap(width, height);
        pixmap.fill(Qt::darkGray);
        m_scene->addPixmap(pixmap);
        m_scene->setSceneRect(0, 0, width, height);
    }

    // Source and target have the same size, so one scene unit is one image pixel and tests can
    // look up scene coordinates directly. The white fill differs from the grey picture, so an area
    // the scene failed to paint would show.
    QImage render()
    {
        QImage image(m_scene->sceneRect().size().toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        m_scene->render(&painter, QRectF(image.rect()), m_scene->sceneRect());
        return image;
    }

private slots:
    // Qt Test runs this before each test and each data row, so no row sees another's state. The
    // data is reset by assignment, which keeps its address unchanged for the new scene.
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_data = SceneData();
        m_scene = new BrelvantaMeasurementsHandler(nullptr, &m_data);
        auto host = std::make_unique<RecordingSceneHost>(&m_data);
        m_host = host.get();
        m_scene->setHost(std::move(host));
    }

    // Runs even when a check fails and leaves the test early. The scene goes before the
    // environment it was created in.
    void cleanup()
    {
        delete m_scene;
        m_scene = nullptr;
        m_env.reset();
    }

    // The length is in pixels and the label is that length times the calibration, in the unit
    // shown. Where a round label gives a fractional length, the length is rounded up: 10 mm / 0.03
    // = 333.3, so 334.
    void scaleBar_data()
    {
        QTest::addColumn<double>("calibration");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("label");

        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("0.0375 mm, tens of mm") << 0.0375 << "mm" << 1920 << 267 << "10 mm";
        QTest::newRow("0.03 mm") << 0.03 << "mm" << 1920 << 334 << "10 mm";
        QTest::newRow("0.1 mm") << 0.1 << "mm" << 1920 << 400 << "40 mm";
        // 500 pixels * 0.001 mm = 0.5 mm, which is below one millimetre and so is shown as 500 µm.
        QTest::newRow("0.001 mm in µm") << 0.001 << "mm" << 1920 << 500 << "500 µm";
        QTest::newRow("0.5 µm") << 0.5 << "µm" << 1920 << 600 << "300 µm";
        QTest::newRow("0.001 inch") << 0.001 << "inch" << 1920 << 400 << "0.4 inch";
        // 500 * 0.0001 inch = 0.05 inch, shown as 50 mil.
        QTest::newRow("0.0001 inch in mil") << 0.0001 << "inch" << 1920 << 500 << "50 mil";
        QTest::newRow("mil") << 0.5 << "mil" << 1920 << 400 << "200 mil";
        QTest::newRow("uncalibrated") << 1.0 << "pixels" << 1920 << 400 << "400 pixels";
        // Longer than half the picture: whole units of the unit shown.
        QTest::newRow("0.00125 mm on 800 pixels") << 0.00125 << "mm" << 800 << 400 << "500 µm";
        // 400 * 0.00003 inch = 0.012 inch, which is 12 mil.
        QTest::newRow("0.00003 inch on 800 pixels") << 0.00003 << "inch" << 800 << 400 << "12 mil";
        QTest::newRow("0.0025 mm on 600 pixels") << 0.0025 << "mm" << 600 << 400 << "1 mm";
        // Not one whole inch fits: mil, as millimetres step down to micrometres.
        QTest::newRow("0.002 inch on 600 pixels") << 0.002 << "inch" << 600 << 400 << "800 mil";
        // A calibration that cannot be one means uncalibrated.
        QTest::newRow("zero") << 0.0 << "mm" << 1920 << 400 << "400 pixels";
        // Every rejected calibration falls back to one pixel per pixel, and the unit "mm" is
        // dropped along with it.
        QTest::newRow("negative") << -0.01 << "mm" << 1920 << 400 << "400 pixels";
        QTest::newRow("not a number") << nan << "mm" << 1920 << 400 << "400 pixels";
        // Both this value and 1e300 are positive and finite, so a test for those two properties
        // alone would accept them; the scene has to apply a range.
        QTest::newRow("denormal") << 1e-320 << "mm" << 1920 << 400 << "400 pixels";
        QTest::newRow("absurdly large") << 1e300 << "mm" << 1920 << 400 << "400 pixels";
        // The ends of the accepted range: a bar with a label that shows the number.
        QTest::newRow("1e-6 mm, a fraction of a µm") << 1e-6 << "mm" << 1920 << 200 << "0.2 µm";
        QTest::newRow("1e-9 mm") << 1e-9 << "mm" << 1920 << 200 << "0.0002 µm";
        // The same physical size as 1e-9 mm in the row above, so both must give the same bar and
        // label.
        QTest::newRow("1e-6 µm") << 1e-6 << "µm" << 1920 << 200 << "0.0002 µm";
        // 400 * 1e9 = 4e11, written with an exponent to keep the label short enough for the
        // picture.
        QTest::newRow("1e9 mm, short") << 1e9 << "mm" << 1920 << 400 << "4e+11 mm";
    }

    void scaleBar()
    {
        QFETCH(double, calibration);
        QFETCH(QString, unit);
        QFETCH(int, width);
        QFETCH(int, length);
        QFETCH(QString, label);
        const int height = 1080;
        picture(width, height);
        m_data.calibration = calibration;
        m_data.unit = unit;

        m_scene->displayMeasurementLine();
        QVERIFY(m_scene->measurementLineShown);
        // The bar ends 40 pixels from the right edge. For 1920 by 1080 and a length of 267 it
        // starts at x = 1920 - 267 - 40 = 1613 and y = 1030.
        QCOMPARE(m_scene->measurementLineBar->rect(), QRectF(width - length - 40, height - 50, length, 20));
        QCOMPARE(m_scene->measurementLineBar->brush().color(), m_data.overlayColor);
        QCOMPARE(m_scene->measurementLineLabel->toPlainText(), label);
        // The division is on integers: for a length of 267, 801 / 4 gives 200, so the label starts
        // at x = 1680. It therefore begins a quarter of the way along the bar.
        QCOMPARE(m_scene->measurementLineLabel->pos(), QPointF(width - (3 * length) / 4 - 40, height - 105));
        QVERIFY(m_scene->measurementLineLabel->sceneBoundingRect().right() <= width);
    }

    void scaleBarItems()
    {
        picture(1920, 1080);
        m_scene->removeMeasurementLine(); // nothing shown: nothing happens
        m_scene->displayMeasurementLine();
        // A second call must not add a second bar. The cast counts only plain rectangle items, so
        // the pixmap and the label are left out.
        m_scene->displayMeasurementLine();
        int bars = 0;
        const QList<QGraphicsItem *> items = m_scene->items();
        for (QGraphicsItem *item : items)
            bars += qgraphicsitem_cast<QGraphicsRectItem *>(item) ? 1 : 0;
        QCOMPARE(bars, 1);
        m_scene->removeMeasurementLine();
        // The pointers have to be cleared along with the items, since the scene would otherwise
        // hold addresses of removed ones.
        QVERIFY(!m_scene->measurementLineShown && !m_scene->measurementLineBar && !m_scene->measurementLineLabel);
        QCOMPARE(m_scene->items().size(), 1);
    }

    void gridAndCrossHair()
    {
        picture(200, 100);
        m_data.overlayColor = Qt::red;
        m_data.penWidth = 3;
        m_data.gridSize = 40;
        m_data.calibration = 0.05;
        m_data.unit = QStringLiteral("mm");
        // 40 pixels * 0.05 mm = 2 mm.
        QCOMPARE(m_scene->gridCaption(), QStringLiteral("Grid Size:2mm"));

        m_scene->showGrid();
        QVERIFY(m_scene->isGridShown());
        QImage image = render();
        // The centre (100, 50) lies in the middle of a cell: lines at x = 0, 40, 80 ... and y = 30, 70.
        QCOMPARE(pixel(image, 40, 50), QColor(Qt::red));
        QCOMPARE(pixel(image, 20, 30), QColor(Qt::red));
        // Lies between the lines at x = 0 and 40 and between those at y = 30 and 70, so the
        // picture shows through.
        QCOMPARE(pixel(image, 20, 50), QColor(Qt::darkGray));
        m_scene->hideGrid();

        m_scene->showCrossHair();
        QVERIFY(m_scene->isCrossHairShown());
        image = render();
        QCOMPARE(pixel(image, 100, 50), QColor(Qt::red));
        QCOMPARE(pixel(image, 40, 50), QColor(Qt::red)); // 100 - 200/3
        // The horizontal line reaches a third of the width to each side, from about x = 33 to 167,
        // so x = 20 is outside it.
        QCOMPARE(pixel(image, 20, 50), QColor(Qt::darkGray));
        QCOMPARE(pixel(image, 100, 10), QColor(Qt::darkGray)); // the vertical line spans 50 - 33 .. 50 + 33
        m_scene->hideCrossHair();
        QVERIFY(!m_scene->isCrossHairShown());
    }

    void gridCaptionCalibration_data()
    {
        QTest::addColumn<double>("calibration");
        QTest::addColumn<QString>("caption");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("calibrated") << 0.05 << "Grid Size:2mm";
        // A calibration that cannot be one is shown as uncalibrated, like the scale bar.
        QTest::newRow("zero") << 0.0 << "Grid Size:40pixels";
        QTest::newRow("negative") << -0.05 << "Grid Size:40pixels";
        QTest::newRow("not a number") << nan << "Grid Size:40pixels";
        QTest::newRow("infinite") << inf << "Grid Size:40pixels";
    }

    // Loads no picture, as the caption depends on the data alone. The unit is always set to mm, so
    // "pixels" in a caption shows that the scene replaced it.
    void gridCaptionCalibration()
    {
        QFETCH(double, calibration);
        QFETCH(QString, caption);
        m_data.gridSize = 40;
        m_data.calibration = calibration;
        m_data.unit = QStringLiteral("mm");
        QCOMPARE(m_scene->gridCaption(), caption);
    }

    void gridBelowOnePixel()
    {
        picture(100, 100);
        m_data.gridSize = 0.5;
        m_data.unit = QStringLiteral("pixels");
        m_scene->showGrid();
        render();
        // The raised size is written back to the shared data, so the caption agrees with the grid
        // that is drawn.
        QCOMPARE(m_data.gridSize, 1.0);
        QCOMPARE(m_scene->gridCaption(), QStringLiteral("Grid Size:1pixels"));
    }

    void magnificationCaption_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("attached");
        QTest::addColumn<QString>("caption");
        QTest::newRow("camera head model, head attached") << "Q74" << true << "Q74  Mag:45.5x";
        QTest::newRow("camera head model, no head") << "Q74" << false << "Q74";
        QTest::newRow("another model") << "J18" << true << "J18  Mag:45.5x";
        QTest::newRow("predefined") << "Predefined 50x" << true << "Predefined 50x";
    }

    // The factor is added for a camera head model only while a head is attached, and a predefined
    // magnification shows its name alone even then.
    void magnificationCaption()
    {
        QFETCH(QString, name);
        QFETCH(bool, attached);
        QFETCH(QString, caption);
        picture(1920, 1080);
        m_host->magnification = name;
        m_host->magnificationFactor = QStringLiteral("45.5x");
        m_host->headAttached = attached;
        QCOMPARE(m_scene->magnificationCaption(), caption);
        QCOMPARE(m_scene->magnificationCaptionFont().pixelSize(), 34);
        m_scene->showMagnificationText();
        render(); // draws without a main window
        m_scene->hideMagnificationText();
    }

    void imageSavedNote()
    {
        picture(1000, 600);
        m_scene->showImageSavedText();
        // Saving twice in quick succession must reuse the note rather than stack a second one.
        m_scene->showImageSavedText();
        int notes = 0;
        const QList<QGraphicsItem *> items = m_scene->items();
        for (QGraphicsItem *item : items)
            notes += qgraphicsitem_cast<QGraphicsTextItem *>(item) ? 1 : 0;
        QCOMPARE(notes, 1);
        QCOMPARE(m_scene->imageSavedText->toPlainText(), QStringLiteral("Image Saved!"));
        QCOMPARE(m_scene->imageSavedText->pos(), QPointF(500, 30));

        // The timer is found as a child object of the scene. Restarting it with 0 replaces the
        // 1500 ms interval, so the test does not wait; the note vanishes once the event loop runs
        // inside the QTRY macro.
        auto *timer = m_scene->findChild<QTimer *>();
        QVERIFY(timer && timer->isActive() && timer->isSingleShot());
        QCOMPARE(timer->interval(), 1500);
        timer->start(0);
        QTRY_VERIFY_WITH_TIMEOUT(!m_scene->imageSavedText, 10000);
        QCOMPARE(m_scene->items().size(), 1);
    }

    // Installs no factory, so the scene creates its own overlay classes here.
    void overlaysOfTheRealKinds()
    {
        picture(400, 400);
        m_scene->createRuler();
        m_scene->createRectangle(QPointF(10, 10), QPointF(50, 50));
        QVERIFY(m_scene->isRulerShown() && m_scene->isRectangleShown());
        QVERIFY(!m_scene->containsRectanglePoint(QPointF(300, 300)));
        m_scene->deleteRuler();
        m_scene->deleteRectangle();
        QVERIFY(!m_scene->rulerOverlay && !m_scene->rectangleOverlay);
    }

    void overlays()
    {
        picture(400, 400);
        m_scene->setItemFactory(std::make_unique<OverlayKinds>());
        m_data.calibration = 0.01;
        m_data.unit = QStringLiteral("mm");

        m_scene->createRuler();
        QVERIFY(m_scene->isRulerShown());
        auto *ruler = static_cast<TestOverlay *>(m_scene->rulerOverlay);
        QCOMPARE(ruler->getUnit(), QStringLiteral("mm"));
        QCOMPARE(ruler->getFactor(), 0.01);
        m_data.calibration = 0.02;
        m_scene->createRuler(); // the same ruler, calibrated again
        QCOMPARE(static_cast<TestOverlay *>(m_scene->rulerOverlay), ruler);
        // One rendering for each createRuler() call on the same object: a repeated call redraws
        // and recalibrates instead of replacing the ruler.
        QCOMPARE(ruler->renderings, 2);
        QCOMPARE(ruler->getFactor(), 0.02);

        m_scene->createRectangle(QPointF(200, 200), QPointF(300, 260));
        QVERIFY(m_scene->isRectangleShown());
        QVERIFY(m_scene->containsRectanglePoint(QPointF(250, 230)));
        QVERIFY(!m_scene->containsRectanglePoint(QPointF(50, 50)));

        // Overlays are selected but have no context menu.
        SceneInput::click(m_scene, QPointF(100, 50), Qt::RightButton);
        QVERIFY(m_host->menus.isEmpty());
        SceneInput::click(m_scene, QPointF(100, 50));
        // The cast to the base type is needed because QCOMPARE wants both sides to have the same
        // type. The click lands on the ruler's right edge, well away from the rectangle.
        QCOMPARE(m_scene->activeItem, static_cast<BrelvantaMeasurementsSegment *>(ruler));
        m_scene->deleteRuler();
        QVERIFY(!m_scene->isRulerShown() && !m_scene->rulerOverlay);
        // Deleting a selected overlay must also take it out of the selection, or later actions
        // would reach a deleted item.
        QVERIFY(!m_scene->activeItem && m_scene->selectedItems.isEmpty());
        m_scene->deleteRectangle();
        QVERIFY(!m_scene->isRectangleShown());
        // This point was outside the rectangle above. With no rectangle it counts as inside, so
        // callers get no restriction.
        QVERIFY(m_scene->containsRectanglePoint(QPointF(50, 50)));
    }

    void deleteKeyLeavesOverlays_data()
    {
        QTest::addColumn<bool>("ruler");
        QTest::newRow("ruler") << true;
        QTest::newRow("rectangle") << false;
    }

    // A selected overlay goes only with its own command, never with the Delete key.
    void deleteKeyLeavesOverlays()
    {
        QFETCH(bool, ruler);
        picture(400, 400);
        m_scene->setItemFactory(std::make_unique<OverlayKinds>());
        // The rectangle gets the same corners that TestOverlay uses for a ruler, so one click
        // position selects either kind.
        const auto create = [this, ruler] {
            if (ruler)
                m_scene->createRuler();
            else
                m_scene->createRectangle(QPointF(0, 0), QPointF(100, 100));
        };
        create();
        // A QPointer becomes null when its object is destroyed, so it can be checked after a
        // deletion where a raw pointer could not.
        QPointer<BrelvantaMeasurementsSegment> overlay(ruler ? m_scene->rulerOverlay : m_scene->rectangleOverlay);
        SceneInput::click(m_scene, QPointF(100, 50));
        QCOMPARE(m_scene->activeItem, overlay.data());
        QCOMPARE(m_scene->selectedItems.size(), 1);

        SceneInput::key(m_scene, Qt::Key_Delete);
        QVERIFY(overlay);
        QCOMPARE(overlay->scene(), m_scene);
        QVERIFY(ruler ? m_scene->isRulerShown() : m_scene->isRectangleShown());

        create(); // the same overlay again
        QCOMPARE(ruler ? m_scene->rulerOverlay : m_scene->rectangleOverlay, overlay.data());
        if (ruler)
            m_scene->deleteRuler();
        else
            m_scene->deleteRectangle();
        // No event loop runs in between, so this also requires the overlay to be destroyed at once
        // and not by a deferred delete.
        QVERIFY(!overlay);
    }

    void colours()
    {
        picture(600, 400);
        m_scene->setItemFactory(std::make_unique<OverlayKinds>());
        m_scene->createRuler();
        m_data.currentTool = SIMPLE_LINE_ACTION;
        SceneInput::drag(m_scene, QPointF(200, 300), QPointF(500, 300));
        BrelvantaMeasurementsSegment *line = m_scene->itemList.first();

        m_scene->updateColorsForOverlayPatterns(Qt::blue);
        QCOMPARE(m_data.overlayColor, QColor(Qt::blue));
        QCOMPARE(m_scene->rulerOverlay->getPen().color(), QColor(Qt::blue));
        // A cosmetic pen keeps its width on screen at any zoom, and the colour change must
        // preserve that.
        QVERIFY(m_scene->rulerOverlay->getPen().isCosmetic());

        // Nothing selected: the colour is only stored.
        m_scene->updateItemColor(Qt::green);
        QCOMPARE(line->getPen().color(), QColor(Qt::red));
        // With the line tool still active the click would go to drawing; the idle tool lets it
        // select the line at its midpoint.
        m_data.currentTool = IDLE_ACTION;
        SceneInput::click(m_scene, QPointF(350, 300));
        QCOMPARE(m_scene->selectedItems, QList<BrelvantaMeasurementsSegment *>{line});
        m_scene->updateItemColor(Qt::green);
        QCOMPARE(line->getPen().color(), QColor(Qt::green));
        m_scene->setItemPenWidth(3.7f);
        // The fraction is dropped, not rounded: 3.7 gives 3.
        QCOMPARE(line->getPen().width(), 3);

        // Read back through a separate settings object, which shows that both colours were stored
        // and not just applied to the items. The item colour is the last one set.
        SettingsFile settings;
        QCOMPARE(settings.value(QStringLiteral("Font&Color/Color of Overlay Patterns")).value<QColor>(),
                 QColor(Qt::blue));
        QCOMPARE(settings.value(QStringLiteral("Font&Color/Item Color")).value<QColor>(), QColor(Qt::green));
    }
};

// Creates the application object that pixmaps and text items need, then runs the private slots.
// The moc output is included below because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestSceneBase)
#include "tst_scenebase.moc"
