/*
 * Drives the line measurements through the measurement scene with simulated pointer and key events
 * and checks their geometry, labels, table rows, numbering, snapping, undo and calibration. A
 * Bench sets up a scene whose item factory builds probe subclasses, so a test can cast the drawn
 * item and read its inner parts. Some tests skip the handler and place an item directly on a plain
 * QGraphicsScene. A gauge line takes two stages: a drag measures it, then a press fixes its offset
 * or Escape drops that stage. MeasurementShared is one instance for the whole run, so init() and
 * Bench's destructor put back the values that tests change there.
 */
#include "RecordingSceneHost.h"
#include "SceneInput.h"
#include "TestEnvironment.h"

#include "items/BrelvantaCalibrationLineItem.h"
#include "items/BrelvantaLineItem.h"
#include "items/BrelvantaPixelCalibration.h"
#include "items/BrelvantaSimpleLineItem.h"
#include "items/MeasurementShared.h"
#include "items/StrokeLineItem.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/MeasurementItemFactory.h"
#include "scene/SceneData.h"

#include <QCoreApplication>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTranslator>
#include <cmath>
#include <memory>

namespace {

// The using declarations make these members public without changing behaviour, so what the tests
// see is the real item.
class Gauge : public BrelvantaLineItem
{
public:
    using BrelvantaLineItem::BrelvantaLineItem;
    using BrelvantaLineItem::arrowStrokes;
    using BrelvantaLineItem::endPoint;
    using BrelvantaLineItem::endTick;
    using BrelvantaLineItem::label;
    using BrelvantaLineItem::mainLine;
    using BrelvantaLineItem::name;
    using BrelvantaLineItem::pixelLength;
    using BrelvantaLineItem::startPoint;
    using BrelvantaLineItem::startTick;
};

class Distance : public BrelvantaSimpleLineItem
{
public:
    using BrelvantaSimpleLineItem::BrelvantaSimpleLineItem;
    using BrelvantaSimpleLineItem::endPoint;
    using BrelvantaSimpleLineItem::endTick;
    using BrelvantaSimpleLineItem::label;
    using BrelvantaSimpleLineItem::mainLine;
    using BrelvantaSimpleLineItem::name;
    using BrelvantaSimpleLineItem::startPoint;
    using BrelvantaSimpleLineItem::startTick;
};

// Built directly by the tests that need its parts; ProbeKinds does not make it, and
// CalibrationDialog uses the real class.
class CalibrationLine : public BrelvantaPixelCalibration
{
public:
    using BrelvantaPixelCalibration::BrelvantaPixelCalibration;
    using BrelvantaPixelCalibration::endPoint;
    using BrelvantaPixelCalibration::endTick;
    using BrelvantaPixelCalibration::label;
    using BrelvantaPixelCalibration::startPoint;
    using BrelvantaPixelCalibration::startTick;
};

// The real line kinds, built as the probe classes that show their parts.
class ProbeKinds : public MeasurementItemFactory
{
public:
    // The casts in Bench::draw() and in the tests rely on this mapping: both simple line tools
    // give a Distance, and a tool not named here falls through to the real factory.
    BrelvantaMeasurementsSegment *createItem(int tool, const QPen &pen, const QFont &font, const QBrush &brush,
                                             int number, QGraphicsScene *scene) override
    {
        if (tool == LINE_ACTION)
            return new Gauge(pen, font, brush, number, scene);
        if (tool == SIMPLE_LINE_ACTION || tool == SIMPLE_LINE_VARIANT_ACTION)
            return new Distance(pen, font, brush, number, scene);
        return MeasurementItemFactory::createItem(tool, pen, font, brush, number, scene);
    }
};

// The measurement scene over a picture, driven by pointer and key events.
struct Bench
{
    // Members are destroyed in reverse order, so the data, to which the scene and the host hold
    // pointers, must be declared before the scene.
    TestEnvironment env;
    SceneData data;
    std::unique_ptr<BrelvantaMeasurementsHandler> scene;
    // Owned by the scene once setHost() has taken it; this pointer is kept to queue menu answers
    // and must not be used after the scene is gone.
    RecordingSceneHost *host = nullptr;
    // Sent along with every move, so a move between press() and release() is a drag and any other
    // is a hover.
    Qt::MouseButtons held = Qt::NoButton;

    explicit Bench(QSize size = QSize(1000, 800))
    {
        data.penWidth = 2;
        data.labelFont = QFont();
        data.labelBrush = QBrush(Qt::black);
        data.itemColor = Qt::red;
        scene = std::make_unique<BrelvantaMeasurementsHandler>(nullptr, &data);
        auto recording = std::make_unique<RecordingSceneHost>(&data);
        host = recording.get();
        scene->setHost(std::move(recording));
        scene->setItemFactory(std::make_unique<ProbeKinds>());
        QPixmap picture(size);
        picture.fill(Qt::darkGray);
        scene->addPixmap(picture);
        scene->setSceneRect(QRectF(QPointF(), QSizeF(size)));
    }
    ~Bench()
    {
        // The scene goes first, so the values cleared below are the last ones written and the next
        // test does not start with Ctrl held or ends marked as snapped.
        scene.reset();
        MeasurementShared &shared = MeasurementShared::instance();
        shared.controlKeyHeld = false;
        shared.lineEndSnapFlags = 0;
    }

    // Needed before each new line, because finishing one sets the current tool back to idle.
    void arm(int tool)
    {
        data.currentTool = tool;
        data.lastChosenTool = tool;
    }
    void press(QPointF p)
    {
        SceneInput::press(scene.get(), p);
        held = Qt::LeftButton;
    }
    void move(QPointF p) { SceneInput::move(scene.get(), p, held); }
    void release(QPointF p)
    {
        SceneInput::release(scene.get(), p);
        held = Qt::NoButton;
    }
    void escape() { SceneInput::key(scene.get(), Qt::Key_Escape); }
    // The context menu's Delete on the item under the point.
    void deleteAt(QPointF p)
    {
        // The answer is queued before the click, since the menu is raised while the click is being
        // handled.
        host->menuAnswers << QStringLiteral("Delete");
        SceneInput::click(scene.get(), p, Qt::RightButton);
    }

    // Draws with one drag and returns the newest item, or null if it is not of the asked kind;
    // distance lines need draw<Distance>. A gauge line comes back with its offset stage still
    // pending, so end that with a press or Escape before drawing the next one.
    template <class Item = Gauge>
    Item *draw(int tool, QPointF from, QPointF to)
    {
        arm(tool);
        press(from);
        move(to);
        release(to);
        return dynamic_cast<Item *>(scene->itemList.last());
    }
    // A gauge line with its offset fixed at the given cursor.
    Gauge *gauge(QPointF from, QPointF to, QPointF offsetAt)
    {
        Gauge *g = draw(LINE_ACTION, from, to);
        // No button is held here, so this move only places the preview; the press that follows
        // fixes the offset.
        move(offsetAt);
        press(offsetAt);
        release(offsetAt);
        return g;
    }
};

// The calibration dialog, which the scene does not hold: the line across the
// middle 80 % of the picture, then OK with a known distance (false and
// nothing stored when the distance gives no factor above zero); OK takes
// every measurement of the picture with it.
struct CalibrationDialog
{
    // A reference, so the dialog has to be destroyed before its Bench; declaring it after the
    // Bench ensures that.
    Bench &b;
    BrelvantaPixelCalibration *line = nullptr;

    // The line is null before show() and again after a successful accept(), and deleting null does
    // nothing.
    ~CalibrationDialog() { delete line; }

    BrelvantaPixelCalibration *show()
    {
        line = new BrelvantaPixelCalibration(b.scene->makeItemPen(), b.data.labelFont, b.data.labelBrush,
                                             b.scene->nextNumber(CALIBRATE_ACTION), b.scene.get());
        line->setCalibration(QStringLiteral("pixels"), 1.0);
        const QRectF r = b.scene->sceneRect();
        // On the 2000 by 1000 picture this runs from (200, 500) to (1800, 500), which is 1600
        // pixels.
        line->setCalibrationLine(QPointF(0.1 * r.width(), 0.5 * r.height()),
                                 QPointF(0.9 * r.width(), 0.5 * r.height()));
        return line;
    }
    bool accept(double distance, const QString &unit)
    {
        const double factor = line->factorFor(distance);
        // Written as a negated comparison so that NaN is refused as well as zero and negative
        // factors. A refusal leaves the line and the stored calibration as they were, so accept()
        // can be called again.
        if (!(factor > 0) || !std::isfinite(factor))
            return false;
        b.data.calibration = factor;
        b.data.unit = unit;
        delete line;
        line = nullptr;
        b.scene->clearMeasure();
        return true;
    }
};

bool finite(const QLineF &l)
{
    return std::isfinite(l.x1()) && std::isfinite(l.y1()) && std::isfinite(l.x2()) && std::isfinite(l.y2());
}

// Alpha of the grey background a label was built with.
int backgroundAlpha(QGraphicsTextItem *label)
{
    // The background is read from the format of the first text block. A block without a brush
    // counts as alpha 0, so a missing background and a fully transparent one give the same result.
    const QTextBlock block = label->document()->firstBlock();
    const QBrush brush = block.blockFormat().background();
    return brush.style() == Qt::NoBrush ? 0 : brush.color().alpha();
}

// Translates a single word in a single context. The null string returned for anything else means
// not found, so those texts stay in the source language.
class UnitTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) == "BrelvantaMeasurementsSegment" && QByteArray(source) == "pixels")
            return QStringLiteral("Pixel");
        return QString();
    }
    // The base class counts as empty until a translation file is loaded, and none is loaded here.
    bool isEmpty() const override { return false; }
};

} // namespace

class TestLineItems : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, which undoes the alpha of 0 that
    // distanceLabelBackground() sets.
    void init() { MeasurementShared::instance().labelBackgroundAlpha = 70; }

    void gaugeOffsetStage()
    {
        Bench b;
        Gauge *g = b.draw(LINE_ACTION, QPointF(100, 100), QPointF(300, 100));
        QVERIFY(g);
        QVERIFY(b.scene->offsetLinePending);
        QCOMPARE(b.data.currentTool, int(IDLE_ACTION));
        QCOMPARE(b.scene->tableRows(), QList<MeasurementRow>{MeasurementRow("L1", "Length", 200, "pixels")});

        QGraphicsLineItem *preview = MeasurementShared::instance().offsetPreviewLine();
        // Only the distance across the measured line counts: the cursor is 60 pixels below it, so
        // the preview stands at y 160 over the full length, whatever the cursor's x. The extension
        // lines go 20 pixels further, to y 180.
        b.move(QPointF(180, 160));
        QCOMPARE(preview->line(), QLineF(100, 160, 300, 160));
        QVERIFY(preview->isVisible());
        QVERIFY(!g->mainLine->isVisible());
        QCOMPARE(g->startTick->line(), QLineF(100, 100, 100, 180));
        QCOMPARE(g->endTick->line(), QLineF(300, 100, 300, 180));
        QVERIFY(g->startTick->isVisible() && g->endTick->isVisible());

        // The press fixes the line where the preview stands, not at the press.
        b.press(QPointF(250, 170));
        QVERIFY(!b.scene->offsetLinePending);
        QCOMPARE(g->mainLine->line(), QLineF(100, 160, 300, 160));
        QVERIFY(g->mainLine->isVisible());
        QVERIFY(!preview->isVisible());
        // The length is that of the measured points and does not depend on the offset.
        QCOMPARE(g->pixelLength, 200.0);
        // The label stands 30 pixels above the middle of the dimension line, (200, 160).
        QCOMPARE(g->label->pos(), QPointF(200, 130));
        QCOMPARE(g->arrowStrokes[0]->line().p1(), QPointF(100, 160));
        // The release belongs to the press that fixed the offset and must not start or add another
        // line.
        b.release(QPointF(250, 170));
        QCOMPARE(b.scene->itemList.size(), 1);
        QCOMPARE(b.scene->tableRows().size(), 1);
    }

    // Escape ends the offset stage but keeps the line. It falls back to the measured points, and
    // the ticks return from extension lines to 40 pixels centred on the ends, here y 80 to 120.
    void gaugeEscapePutsTicksBack()
    {
        Bench b;
        Gauge *g = b.draw(LINE_ACTION, QPointF(100, 100), QPointF(300, 100));
        b.move(QPointF(200, 150));
        b.escape();
        QVERIFY(!b.scene->offsetLinePending);
        QVERIFY(g->mainLine->isVisible());
        QVERIFY(!MeasurementShared::instance().offsetPreviewLine()->isVisible());
        QCOMPARE(g->mainLine->line(), QLineF(100, 100, 300, 100));
        QCOMPARE(g->startTick->line(), QLineF(100, 120, 100, 80));
        QCOMPARE(g->endTick->line(), QLineF(300, 120, 300, 80));
        QVERIFY(g->startTick->isVisible() && g->endTick->isVisible());
    }

    void gaugeSnapsOnDimensionAndExtensionLines_data()
    {
        QTest::addColumn<QPointF>("cursor");
        QTest::addColumn<bool>("snaps");
        QTest::addColumn<QPointF>("snapped");
        QTest::newRow("dimension line") << QPointF(200, 170) << true << QPointF(200, 160);
        QTest::newRow("start extension") << QPointF(108, 130) << true << QPointF(100, 130);
        QTest::newRow("end extension") << QPointF(290, 120) << true << QPointF(300, 120);
        // The cursor is 3 pixels from the line between the measured points, but with the dimension
        // line moved to y 160 nothing is drawn there, so nothing may attract it.
        QTest::newRow("measured points' line is bare") << QPointF(200, 103) << false << QPointF();
    }

    void gaugeSnapsOnDimensionAndExtensionLines()
    {
        QFETCH(QPointF, cursor);
        QFETCH(bool, snaps);
        QFETCH(QPointF, snapped);
        Bench b;
        Gauge *g = b.gauge(QPointF(100, 100), QPointF(300, 100), QPointF(200, 160));
        // checkNearestPoint() writes the snapped position into its argument, so it gets a copy.
        // Without a snap just the return value is checked.
        QPointF point = cursor;
        QCOMPARE(g->checkNearestPoint(point), snaps);
        if (snaps)
            QCOMPARE(point, snapped);
    }

    void gaugeExtensionThroughItsAnchor()
    {
        // The cursor on the measured line leaves no direction to prolong the
        // extension lines in; they still end 20 pixels off, never NaN.
        Bench b;
        Gauge *g = b.draw(LINE_ACTION, QPointF(100, 100), QPointF(300, 100));
        b.move(QPointF(200, 100));
        QVERIFY(finite(g->startTick->line()));
        QVERIFY(finite(g->endTick->line()));
        QCOMPARE(g->startTick->line().length(), 20.0);
        QCOMPARE(g->endTick->line().length(), 20.0);
        b.press(QPointF(200, 100));
        // Called on the item itself rather than through the scene; the extension line must still
        // start at the measured point afterwards.
        g->mouseRelease(QPointF());
        QVERIFY(finite(g->startTick->line()));
        QCOMPARE(g->startTick->line().p1(), QPointF(100, 100));
    }

    void snappedEndsHideTicks_data()
    {
        QTest::addColumn<int>("tool");
        QTest::newRow("gauge line") << int(LINE_ACTION);
        QTest::newRow("distance line") << int(SIMPLE_LINE_ACTION);
    }

    // Draws a line from one end of a reference line to the other with snapping on. Ticks stay
    // hidden at snapped ends, and each kind then has its own way to bring them back.
    void snappedEndsHideTicks()
    {
        QFETCH(int, tool);
        Bench b;
        b.draw<Distance>(SIMPLE_LINE_ACTION, QPointF(100, 300), QPointF(300, 300));
        // Switched on after the reference line is drawn, so that line's own ends are exactly where
        // the test put them.
        b.data.snap = true;
        b.arm(tool);
        // The snap point is the foot of the perpendicular: 3 pixels up from the cursor, at the
        // same x.
        b.move(QPointF(102, 303));
        QVERIFY(b.scene->snapFound);
        QCOMPARE(b.scene->snapPoint, QPointF(102, 300));
        b.move(QPointF(96, 303)); // beyond the end: the end itself
        QCOMPARE(b.scene->snapPoint, QPointF(100, 300));
        QVERIFY(MeasurementShared::instance().snapMarkerCircle()->isVisible());
        // The press and the release are both off the reference line; the finished line has to use
        // the snapped points (100, 300) and (300, 300) instead.
        b.press(QPointF(96, 303));
        b.move(QPointF(303, 297));
        QCOMPARE(b.scene->snapPoint, QPointF(300, 300));
        b.release(QPointF(303, 297));

        BrelvantaMeasurementsSegment *line = b.scene->itemList.last();
        QGraphicsLineItem *startTick = nullptr, *endTick = nullptr;
        if (auto *g = dynamic_cast<Gauge *>(line)) {
            QCOMPARE(g->mainLine->line(), QLineF(100, 300, 300, 300));
            // This value is reached with both ends snapped. It lives in the shared state, which is
            // why Bench's destructor clears it.
            QCOMPARE(MeasurementShared::instance().lineEndSnapFlags, 3);
            startTick = g->startTick;
            endTick = g->endTick;
            b.move(QPointF(200, 360)); // the offset stage shows them ...
            QVERIFY(startTick->isVisible() && endTick->isVisible());
            // Escape is also needed for the steps below: with the offset stage pending, the next
            // press would fix the offset instead of grabbing the line.
            b.escape(); // ... Escape hides them again
        } else {
            auto *d = dynamic_cast<Distance *>(line);
            QVERIFY(d);
            QCOMPARE(d->mainLine->line(), QLineF(100, 300, 300, 300));
            startTick = d->startTick;
            endTick = d->endTick;
        }
        QVERIFY(!startTick->isVisible());
        QVERIFY(!endTick->isVisible());

        if (tool == LINE_ACTION) {
            // Moving the whole line shows both ticks.
            b.press(QPointF(200, 300));
            b.move(QPointF(200, 350));
            b.release(QPointF(200, 350));
            // Moving the whole line changes the item's position and not the coordinates of its
            // parts, hence 50 pixels down in pos().
            QCOMPARE(line->pos(), QPointF(0, 50));
            QVERIFY(startTick->isVisible() && endTick->isVisible());
        } else {
            // Dragging one end brings back the tick of that end only.
            b.press(QPointF(302, 300));
            // The end lands about 22 pixels from the end of the reference line and is free again,
            // while the start still sits on its snapped point.
            b.move(QPointF(320, 310));
            b.release(QPointF(320, 310));
            QVERIFY(endTick->isVisible());
            QVERIFY(!startTick->isVisible());
        }
    }

    void arrowHeads_data()
    {
        QTest::addColumn<double>("length");
        QTest::addColumn<bool>("inside");
        // The limit belongs to the inside case: at exactly 50 pixels the heads still fit between
        // the ends, and just below that they move outside.
        QTest::newRow("50 inside") << 50.0 << true;
        QTest::newRow("49.9 outside") << 49.9 << false;
        QTest::newRow("200 inside") << 200.0 << true;
        QTest::newRow("zero length outside") << 0.0 << false;
    }

    void arrowHeads()
    {
        QFETCH(double, length);
        QFETCH(bool, inside);
        QGraphicsScene scene;
        // Declared after the scene, so the item is destroyed first and takes itself out of a scene
        // that still exists.
        Gauge g(QPen(), QFont(), QBrush(), 1, &scene);
        g.setCalibration("pixels", 1);
        g.initiateRendering(QPointF(100, 100));
        g.finishRendering(QPointF(100 + length, 100));
        const QPointF start(100, 100), end(100 + length, 100);
        for (int i = 0; i < 4; ++i) {
            const QLineF stroke = g.arrowStrokes[i]->line();
            // Strokes 0 and 1 start at the first end, strokes 2 and 3 at the second.
            QCOMPARE(stroke.p1(), i < 2 ? start : end);
            QCOMPARE(stroke.length(), 20.0);
            // Each stroke stands 23 1/3 degrees off the line.
            const double off = std::abs(std::atan2(stroke.dy(), std::abs(stroke.dx()))) * 180 / M_PI;
            QVERIFY2(std::abs(off - 23.333333) < 1e-4, qPrintable(QString::number(off)));
            // Inside means that strokes run towards the other end: to the right from the start and
            // to the left from the end. Outside they run the other way, which also gives the
            // zero-length line a defined direction.
            const bool pointsIntoLine = i < 2 ? stroke.dx() > 0 : stroke.dx() < 0;
            QCOMPARE(pointsIntoLine, inside);
        }
        // The two strokes of a head mirror each other across the line.
        QCOMPARE(g.arrowStrokes[0]->line().dy(), -g.arrowStrokes[1]->line().dy());
    }

    // A line without length has no direction to derive ticks from. Both then lie flat, 20 pixels
    // to each side of the point, and the later offset stage must not turn the missing direction
    // into NaN.
    void zeroLengthGauge()
    {
        Bench b;
        Gauge *g = b.draw(LINE_ACTION, QPointF(50, 60), QPointF(50, 60));
        QCOMPARE(g->startTick->line(), QLineF(30, 60, 70, 60));
        QCOMPARE(g->endTick->line(), QLineF(30, 60, 70, 60));
        // A zero length is reported without a unit, in the row as well as in the label.
        QCOMPARE(g->getData(), QList<MeasurementRow>{MeasurementRow("L1", "Length", 0, "")});
        QCOMPARE(g->label->toPlainText(), QStringLiteral("L1=0"));
        QVERIFY(g->arrowStrokes[0]->line().dx() < 0);
        b.move(QPointF(80, 90));
        QVERIFY(finite(g->startTick->line()));
        QVERIFY(finite(MeasurementShared::instance().offsetPreviewLine()->line()));
    }

    void controlKeyDrawsAlongAnAxis_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QPointF>("cursor");
        QTest::addColumn<QPointF>("end");
        // Cursor and end are relative to the press. The larger component wins and the other
        // becomes 0: (-5, -40) gives (0, -40). Equal components keep x, so (20, 20) gives (20, 0).
        for (int tool : {int(LINE_ACTION), int(SIMPLE_LINE_ACTION)}) {
            const QByteArray kind = tool == LINE_ACTION ? "gauge " : "distance ";
            QTest::newRow(kind + "steep") << tool << QPointF(10, 30) << QPointF(0, 30);
            QTest::newRow(kind + "flat") << tool << QPointF(30, 10) << QPointF(30, 0);
            QTest::newRow(kind + "tie goes flat") << tool << QPointF(20, 20) << QPointF(20, 0);
            QTest::newRow(kind + "up and left") << tool << QPointF(-5, -40) << QPointF(0, -40);
        }
    }

    void controlKeyDrawsAlongAnAxis()
    {
        QFETCH(int, tool);
        QFETCH(QPointF, cursor);
        QFETCH(QPointF, end);
        Bench b;
        // Pressed before the line is started and not released by the test; the held state is
        // shared, and Bench's destructor clears it.
        SceneInput::keyPress(b.scene.get(), Qt::Key_Control, Qt::ControlModifier);
        const QPointF origin(400, 400);
        b.arm(tool);
        b.press(origin);
        b.move(origin + cursor);
        // Looks up the active item on each call, so the same check serves both kinds, during the
        // drag and after the release.
        auto mainLine = [&]() {
            if (auto *g = dynamic_cast<Gauge *>(b.scene->activeItem))
                return g->mainLine->line();
            return dynamic_cast<Distance *>(b.scene->activeItem)->mainLine->line();
        };
        QCOMPARE(mainLine().p2(), origin + end);
        // The release passes the raw cursor position, so the axis has to be applied here too and
        // not just while moving.
        b.release(origin + cursor);
        QCOMPARE(mainLine(), QLineF(origin, origin + end));
    }

    void gaugeGrabsDimensionEndBeforeAnchor()
    {
        Bench b;
        Gauge *g = b.gauge(QPointF(100, 100), QPointF(300, 100), QPointF(200, 110));
        QCOMPARE(g->mainLine->line(), QLineF(100, 110, 300, 110));
        // Within 15 pixels of the dimension-line start and of its anchor.
        b.press(QPointF(105, 104));
        // The anchor is nearer to the press, about 6.4 pixels against 7.8, yet the dimension
        // line's end is taken. So the drag changes the offset from 10 to 50 and leaves the length
        // at 200; taking the anchor would measure anew.
        b.move(QPointF(150, 150));
        QCOMPARE(g->mainLine->line(), QLineF(100, 150, 300, 150));
        QCOMPARE(g->pixelLength, 200.0);
        b.release(QPointF(150, 150));
        QCOMPARE(g->startTick->line(), QLineF(100, 100, 100, 170));
        QCOMPARE(g->endTick->line(), QLineF(300, 100, 300, 170));
    }

    // Dragging a measured point turns both extension lines to stand
    // perpendicular to the new measured line, on the side they stood.
    void gaugeAnchorDragMeasuresAgain_data()
    {
        QTest::addColumn<QPointF>("offsetAt");
        QTest::addColumn<QPointF>("grab");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<double>("length");
        QTest::addColumn<QLineF>("startExtension");
        QTest::addColumn<QLineF>("endExtension");
        // Moving one anchor by 40 shortens the line from 200 to 160. With the offset 60 below, the
        // extension lines end at y 180; with 60 above, at y 20.
        QTest::newRow("start anchor, offset below") << QPointF(200, 160) << QPointF(100, 100) << QPointF(140, 100)
                                                     << 160.0 << QLineF(140, 100, 140, 180)
                                                     << QLineF(300, 100, 300, 180);
        QTest::newRow("end anchor, offset below") << QPointF(200, 160) << QPointF(300, 100) << QPointF(260, 100)
                                                   << 160.0 << QLineF(100, 100, 100, 180)
                                                   << QLineF(260, 100, 260, 180);
        QTest::newRow("start anchor, offset above") << QPointF(200, 40) << QPointF(100, 100) << QPointF(140, 100)
                                                     << 160.0 << QLineF(140, 100, 140, 20)
                                                     << QLineF(300, 100, 300, 20);
        QTest::newRow("end anchor, offset above") << QPointF(200, 40) << QPointF(300, 100) << QPointF(260, 100)
                                                   << 160.0 << QLineF(100, 100, 100, 20)
                                                   << QLineF(260, 100, 260, 20);
    }

    void gaugeAnchorDragMeasuresAgain()
    {
        QFETCH(QPointF, offsetAt);
        QFETCH(QPointF, grab);
        QFETCH(QPointF, to);
        QFETCH(double, length);
        QFETCH(QLineF, startExtension);
        QFETCH(QLineF, endExtension);
        Bench b;
        Gauge *g = b.gauge(QPointF(100, 100), QPointF(300, 100), offsetAt);
        b.press(grab);
        // The side must hold at every step, not every other one.
        for (int step = 1; step <= 3; ++step) {
            // The drag runs along the measured line, so its direction stays the same and the tips
            // must keep their y at x 113.3, 126.7 and 140 alike.
            b.move(grab + (to - grab) * step / 3);
            QCOMPARE(g->startTick->line().y2(), startExtension.y2());
            QCOMPARE(g->endTick->line().y2(), endExtension.y2());
        }
        QCOMPARE(g->pixelLength, length);
        QCOMPARE(g->startTick->line(), startExtension);
        QCOMPARE(g->endTick->line(), endExtension);
        // After an anchor drag the dimension line joins the outer tips of the extension lines, so
        // it lies at y 180 or 20 and no longer at the cursor's offset of 160 or 40.
        QCOMPARE(g->mainLine->line(), QLineF(startExtension.p2(), endExtension.p2()));
        QCOMPARE(g->getData().first().value, length);
        QVERIFY(g->label->toPlainText().startsWith("L1=160"));
    }

    // Deleting a line renumbers the later ones of its own type and leaves other types alone.
    // Renumbered items take a longer form of the name, \"L 1\" or \"Distance 1\", while newly
    // drawn ones are named \"L1\" or \"D1\".
    void renumbering()
    {
        Bench b;
        Gauge *l1 = b.draw(LINE_ACTION, QPointF(10, 10), QPointF(110, 10));
        // Ends the offset stage; otherwise the press of the next drawing would be taken as fixing
        // this line's offset.
        b.escape();
        Distance *d1 = b.draw<Distance>(SIMPLE_LINE_ACTION, QPointF(10, 100), QPointF(110, 100));
        Gauge *l2 = b.draw(LINE_ACTION, QPointF(10, 200), QPointF(110, 200));
        b.escape();
        Distance *d2 = b.draw<Distance>(SIMPLE_LINE_ACTION, QPointF(10, 300), QPointF(110, 300));
        Gauge *l3 = b.draw(LINE_ACTION, QPointF(10, 400), QPointF(110, 400));
        b.escape();
        QCOMPARE(l1->name, QStringLiteral("L1"));
        QCOMPARE(l3->name, QStringLiteral("L3"));
        QCOMPARE(d2->name, QStringLiteral("D2"));

        // The point is the middle of the first gauge line. Its pointer must not be used after
        // this.
        b.deleteAt(QPointF(60, 10));
        QCOMPARE(l2->name, QStringLiteral("L 1"));
        QCOMPARE(l3->name, QStringLiteral("L 2"));
        QVERIFY(l3->label->toPlainText().startsWith("L 2=100"));
        QCOMPARE(d1->name, QStringLiteral("D1")); // another type keeps its number
        b.deleteAt(QPointF(60, 100));
        QCOMPARE(d2->name, QStringLiteral("Distance 1"));
        QVERIFY(d2->label->toPlainText().startsWith("Distance 1=100"));
        // A new item is numbered after the remaining ones, in the short form.
        Gauge *l4 = b.draw(LINE_ACTION, QPointF(10, 500), QPointF(110, 500));
        // Two gauge lines are left, so the new one gets number 3 although this is the fourth one
        // drawn.
        QCOMPARE(l4->name, QStringLiteral("L3"));

        QGraphicsScene scene;
        BrelvantaCalibrationLineItem line(QPen(), QFont(), QBrush(), 2, &scene);
        QCOMPARE(line.getName(), QStringLiteral("D2"));
        line.decrementNumber();
        QCOMPARE(line.getName(), QStringLiteral("Distance 1"));
    }

    // The label's background depends on what built it last: drawing and dragging use the shared
    // alpha, here 0, while calibrating and renumbering build it with 120.
    void distanceLabelBackground()
    {
        Bench b;
        MeasurementShared::instance().labelBackgroundAlpha = 0;
        Distance *d = b.draw<Distance>(SIMPLE_LINE_ACTION, QPointF(100, 100), QPointF(250, 100));
        QCOMPARE(backgroundAlpha(d->label), 0);
        b.data.unit = "mm";
        b.data.calibration = 0.01;
        b.scene->calibrateValues();
        QCOMPARE(backgroundAlpha(d->label), 120);
        // 150 pixels at 0.01 mm each are 1.5 mm.
        QVERIFY(d->label->toPlainText().startsWith("D1=1.5mm"));
        QCOMPARE(d->getData(), QList<MeasurementRow>{MeasurementRow("D1", "Length", 1.5, "mm")});
        b.press(QPointF(250, 100));
        b.move(QPointF(105, 100));
        QCOMPARE(backgroundAlpha(d->label), 0);
        b.release(QPointF(105, 100));
        // The drag leaves 5 pixels, or 0.05 mm, and such a small value is reported in the next
        // smaller unit as 50 µm.
        QCOMPARE(d->getData().first(), MeasurementRow("D1", "Length", 50, "µm"));
        d->decrementNumber();
        QCOMPARE(backgroundAlpha(d->label), 120);
    }

    void distanceGrabsEndBeforeStart()
    {
        Bench b;
        Distance *d = b.draw<Distance>(SIMPLE_LINE_ACTION, QPointF(100, 100), QPointF(110, 100));
        // The press is 5 pixels from both ends, so neither is nearer and the end point is taken.
        // On a short line this is what lets the user pull it longer again.
        b.press(QPointF(105, 100));
        b.move(QPointF(150, 120));
        b.release(QPointF(150, 120));
        QCOMPARE(d->startPoint, QPointF(100, 100));
        QCOMPARE(d->endPoint, QPointF(150, 120));
        // The ticks have a fixed length of 80 pixels, here on a line of about 54.
        QCOMPARE(d->startTick->line().length(), 80.0);
    }

    void variantToolMakesADistanceLine()
    {
        Bench b;
        Distance *d = b.draw<Distance>(SIMPLE_LINE_VARIANT_ACTION, QPointF(0, 0), QPointF(30, 40));
        QVERIFY(d);
        // The variant tool leaves no trace in the item: it reports the ordinary type and shares
        // its numbering, which is why the next line becomes D2.
        QCOMPARE(d->getType(), int(SIMPLE_LINE_ACTION));
        QCOMPARE(d->getData().first().value, 50.0);
        Distance *second = b.draw<Distance>(SIMPLE_LINE_ACTION, QPointF(0, 100), QPointF(30, 100));
        QCOMPARE(second->name, QStringLiteral("D2"));
    }

    void unitTranslatedOnlyInLabel()
    {
        UnitTranslator translator;
        QCoreApplication::installTranslator(&translator);
        Bench b;
        Distance *d = b.draw<Distance>(SIMPLE_LINE_ACTION, QPointF(0, 0), QPointF(100, 0));
        // Removed before the checks: the label was built while the translator was active and keeps
        // the translated word. The row has to hold the untranslated unit.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(d->label->toPlainText(), QStringLiteral("D1=100Pixel"));
        QCOMPARE(d->getData().first().unit, QStringLiteral("pixels"));
    }

    void undoRedo()
    {
        Bench b;
        Distance *d1 = b.draw<Distance>(SIMPLE_LINE_ACTION, QPointF(0, 0), QPointF(100, 0));
        Distance *d2 = b.draw<Distance>(SIMPLE_LINE_ACTION, QPointF(0, 100), QPointF(100, 100));
        SceneInput::key(b.scene.get(), QKeySequence::Undo);
        // An undone line still exists, hidden and marked, so its pointer stays valid here; it no
        // longer counts for the table or the next number.
        QVERIFY(d2->isUndone() && !d2->isVisible());
        QCOMPARE(b.scene->tableRows().size(), 1);
        QCOMPARE(b.scene->nextNumber(SIMPLE_LINE_ACTION), 2);
        SceneInput::key(b.scene.get(), QKeySequence::Redo);
        QCOMPARE(b.scene->tableRows().size(), 2);
        SceneInput::key(b.scene.get(), QKeySequence::Undo);
        SceneInput::key(b.scene.get(), QKeySequence::Undo);
        QVERIFY(d1->isUndone());
        // Undo takes the newest line first and redo brings back the oldest undone one first, so
        // the first line returns while the second stays undone.
        SceneInput::key(b.scene.get(), QKeySequence::Redo);
        QVERIFY(!d1->isUndone() && d2->isUndone());
        // A new line drops what is still undone.
        Distance *d3 = b.draw<Distance>(SIMPLE_LINE_ACTION, QPointF(0, 200), QPointF(100, 200));
        // The undone second line has left the list and its number is free, so the new line becomes
        // D2. The old pointer must not be used from here on.
        QCOMPARE(b.scene->itemList, (QList<BrelvantaMeasurementsSegment *>{d1, d3}));
        QCOMPARE(d3->name, QStringLiteral("D2"));
    }

    void calibrationTicks_data()
    {
        QTest::addColumn<QPointF>("end");
        QTest::addColumn<QLineF>("startTick");
        // The ticks reach 180 pixels to each side of the end, from 100 + 180 = 280 to 100 - 180 =
        // -80. QLineF compares direction too, so the order of the two points matters.
        QTest::newRow("horizontal line, vertical ticks") << QPointF(500, 100) << QLineF(100, 280, 100, -80);
        QTest::newRow("vertical line, horizontal ticks") << QPointF(100, 500) << QLineF(-80, 100, 280, 100);
    }

    void calibrationTicks()
    {
        QFETCH(QPointF, end);
        QFETCH(QLineF, startTick);
        QGraphicsScene scene;
        CalibrationLine line(QPen(), QFont(), QBrush(), 1, &scene);
        line.setCalibrationLine(QPointF(100, 100), end);
        QCOMPARE(line.startTick->line(), startTick);
        QCOMPARE(line.startTick->line().length(), 360.0);
        QCOMPARE(line.endTick->line().length(), 360.0);
    }

    void factorFor_data()
    {
        QTest::addColumn<QPointF>("end");
        QTest::addColumn<double>("distance");
        QTest::addColumn<double>("factor");
        // The factor is the known distance divided by the length in pixels: 100 / 400 = 0.25, and
        // 1 / 500 = 0.002 for the slanted line. A line without length gives 0 instead of a
        // division by zero, which accept() then refuses.
        QTest::newRow("400 pixels, 100 units") << QPointF(400, 0) << 100.0 << 0.25;
        QTest::newRow("slanted 500 pixels") << QPointF(300, 400) << 1.0 << 0.002;
        QTest::newRow("zero length") << QPointF(0, 0) << 100.0 << 0.0;
    }

    void factorFor()
    {
        QFETCH(QPointF, end);
        QFETCH(double, distance);
        QFETCH(double, factor);
        QGraphicsScene scene;
        BrelvantaPixelCalibration line(QPen(), QFont(), QBrush(), 1, &scene);
        line.setCalibrationLine(QPointF(0, 0), end);
        QCOMPARE(line.factorFor(distance), factor);
    }

    void calibrationByKnownDistance()
    {
        Bench b(QSize(2000, 1000));
        // An ordinary measurement that is there to be removed: accepting a calibration has to
        // empty the list and the table.
        b.draw<Distance>(SIMPLE_LINE_ACTION, QPointF(10, 10), QPointF(60, 10));
        CalibrationDialog dialog{b};
        BrelvantaPixelCalibration *line = dialog.show();
        QCOMPARE(b.data.currentTool, int(IDLE_ACTION));
        QCOMPARE(line->getType(), int(CALIBRATE_ACTION));
        // The calibration line never shows a measured value, since its length in pixels is what
        // the distance is compared with; so it has no result and no table row.
        QVERIFY(!line->hasResult());
        QVERIFY(line->getData().isEmpty());

        // Dragging the handles leaves the label hidden.
        line->setSelected();
        // Grabs the end handle from 5 pixels below it. The second drag puts the end back at x
        // 1800, so the line is 1600 pixels long again for the factor checked below.
        line->mousePress(QPointF(1800, 505));
        line->mouseMove(QPointF(1790, 500));
        line->mouseRelease(QPointF(1790, 500));
        line->mousePress(QPointF(1790, 500));
        line->mouseMove(QPointF(1800, 500));
        line->mouseRelease(QPointF(1800, 500));
        QVERIFY(!line->hasResult());
        for (QGraphicsItem *child : line->childItems())
            if (child->type() == QGraphicsTextItem::Type)
                QVERIFY(!child->isVisible());

        // A distance of 0 gives the factor 0, so the dialog keeps its line and the scene its
        // calibration.
        QVERIFY(!dialog.accept(0, "mm"));
        QCOMPARE(dialog.line, line);
        QCOMPARE(b.data.calibration, 1.0);
        QVERIFY(dialog.accept(1, "mm"));
        // 1 mm over 1600 pixels. The accepted dialog has deleted its line, so the local pointer is
        // not used after this.
        QCOMPARE(b.data.calibration, 0.000625);
        QCOMPARE(b.data.unit, QStringLiteral("mm"));
        QVERIFY(b.scene->itemList.isEmpty());
        QVERIFY(b.scene->tableRows().isEmpty());
    }

    void calibrationLineGrabsEnd()
    {
        QGraphicsScene scene;
        CalibrationLine line(QPen(), QFont(), QBrush(), 1, &scene);
        line.setCalibrationLine(QPointF(100, 100), QPointF(110, 100));
        // Half way between two ends 10 pixels apart, where the end point wins as it does for a
        // distance line. The geometry already follows during the move, so no release is needed
        // before the checks.
        line.mousePress(QPointF(105, 100));
        line.mouseMove(QPointF(150, 120));
        QCOMPARE(line.startPoint, QPointF(100, 100));
        QCOMPARE(line.endPoint, QPointF(150, 120));
        // The new length is the root of 50² + 20², about 53.85 pixels, which makes the factor
        // about 0.186.
        QCOMPARE(line.factorFor(10), 10 / std::hypot(50, 20));
    }
};

QTEST_MAIN(TestLineItems)
#include "tst_lineitems.moc"
