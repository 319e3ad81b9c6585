/*
 * Tests that trace pictures painted on the spot and compare the found outlines with the known
 * geometry of the shapes. One set of constants serves both the painting and the distance helpers,
 * so picture and expected result cannot drift apart. Further tests read back the thresholds kept
 * in the settings, compare the items put on a scene with a direct trace, and click through the
 * threshold dialog. Settings are the state these tests share with the code under test, so a new
 * environment is made around each data row.
 */
#include "TestEnvironment.h"

#include "dxf/AutoDXF.h"
#include "dxf/DXFSceneHandler.h"
#include "dxf/Image2DXF.h"
#include "dxf/QDXFPolygonItem.h"
#include "platform/SettingsFile.h"

#include <QCheckBox>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <memory>

// Outlines found in pictures of known shapes.
class TestImage2Dxf : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row, not just once per test function, and cleanup()
    // after it.
    void init() { m_env = std::make_unique<TestEnvironment>(); }
    void cleanup() { m_env.reset(); }
    void outlinesFollowTheShapes_data();
    void outlinesFollowTheShapes();
    void thresholdsFromTheMedian_data();
    void thresholdsFromTheMedian();
    void outlinesBecomeOpenPolygons();
    void thresholdDialog_data();
    void thresholdDialog();

private:
    std::unique_ptr<TestEnvironment> m_env;
};

namespace {

const QRectF box(60, 50, 120, 80);
const QPointF centre(300, 160);
const double radius = 60;

// Painted as ARGB32 and converted last, because QPainter cannot draw on an indexed image.
QImage shapes(QImage::Format format)
{
    QImage picture(420, 280, QImage::Format_ARGB32);
    picture.fill(QColor(230, 230, 230));
    QPainter painter(&picture);
    // A pen would widen the shapes beyond box and radius, which the distance checks take as the
    // exact edges.
    painter.setPen(Qt::NoPen);
    // A dark blue and a dark red shape on light grey.
    painter.setBrush(QColor(0, 0, 120));
    painter.drawRect(box);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(110, 10, 0));
    painter.drawEllipse(centre, radius, radius);
    painter.end();
    return picture.convertToFormat(format);
}

// Distance to the rectangle's border, from either side. (50, 90) lies outside and gives dx = 10,
// dy = 0, so 10; (70, 90) lies inside and gives the smallest of 10, 110, 40 and 40, again 10.
double toRectangle(const QPointF &p)
{
    const double dx = std::max({box.left() - p.x(), 0.0, p.x() - box.right()});
    const double dy = std::max({box.top() - p.y(), 0.0, p.y() - box.bottom()});
    if (dx > 0 || dy > 0)
        return std::hypot(dx, dy);
    return std::min({p.x() - box.left(), box.right() - p.x(), p.y() - box.top(), box.bottom() - p.y()});
}

double toCircle(const QPointF &p)
{
    return std::abs(QLineF(centre, p).length() - radius);
}

// Measures to path elements, not to the lines between them. A side drawn only from (60, 50) to
// (180, 50) would be 60 away from its middle, so outlines must have closely spaced points to pass.
// With no outlines the result stays 1e9 and fails any tolerance.
double nearestOutline(const QList<QPainterPath> &outlines, const QPointF &p)
{
    double best = 1e9;
    for (const QPainterPath &path : outlines)
        for (int i = 0; i < path.elementCount(); ++i)
            best = std::min(best, QLineF(p, QPointF(path.elementAt(i))).length());
    return best;
}

} // namespace

void TestImage2Dxf::outlinesFollowTheShapes_data()
{
    // The format travels as an int, which needs no metatype registration, and is cast back in the
    // test.
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<bool>("found");
    QTest::newRow("RGB32, automatic") << int(QImage::Format_RGB32) << true << true;
    QTest::newRow("RGB32, manual") << int(QImage::Format_RGB32) << false << true;
    QTest::newRow("RGB888, automatic") << int(QImage::Format_RGB888) << true << true;
    QTest::newRow("ARGB32 premultiplied, manual") << int(QImage::Format_ARGB32_Premultiplied) << false << true;
    QTest::newRow("indexed: nothing") << int(QImage::Format_Indexed8) << true << false;
}

void TestImage2Dxf::outlinesFollowTheShapes()
{
    QFETCH(int, format);
    QFETCH(bool, automatic);
    QFETCH(bool, found);
    const QImage picture = shapes(QImage::Format(format));
    Image2DXF tracer;
    if (automatic)
        tracer.findOutlinesAuto(picture);
    else
        tracer.findOutlinesManual(picture, 1, 40, 120);
    if (!found) {
        QVERIFY(tracer.outlines.isEmpty());
        return;
    }
    // With an empty list the next loop would pass without testing a point.
    QVERIFY(!tracer.outlines.isEmpty());
    // Every outline point lies on one of the shapes...
    for (const QPainterPath &path : qAsConst(tracer.outlines)) {
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPointF p(path.elementAt(i));
            QVERIFY2(std::min(toRectangle(p), toCircle(p)) <= 2.0,
                     qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        }
    }
    // ...and both shapes are outlined all round.
    for (int a = 0; a < 360; a += 10) {
        const QPointF onCircle = centre + radius * QPointF(std::cos(qDegreesToRadians(double(a))),
                                                           std::sin(qDegreesToRadians(double(a))));
        QVERIFY(nearestOutline(tracer.outlines, onCircle) <= 2.0);
    }
    // The blur rounds the corners off: the sides are checked.
    for (double t = 0.125; t < 0.9; t += 0.125) {
        for (const QPointF &p : {QPointF(box.left() + t * box.width(), box.top()),
                                 QPointF(box.left() + t * box.width(), box.bottom()),
                                 QPointF(box.left(), box.top() + t * box.height()),
                                 QPointF(box.right(), box.top() + t * box.height())})
            QVERIFY(nearestOutline(tracer.outlines, p) <= 2.0);
    }
}

void TestImage2Dxf::thresholdsFromTheMedian_data()
{
    QTest::addColumn<int>("grey");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::newRow("black") << 0 << 0 << 0;
    QTest::newRow("100") << 100 << 10 << 189;
    QTest::newRow("200") << 200 << 20 << 255;
}

void TestImage2Dxf::thresholdsFromTheMedian()
{
    QFETCH(int, grey);
    QFETCH(int, lower);
    QFETCH(int, upper);
    QImage picture(64, 48, QImage::Format_RGB32);
    // In a uniform picture the median is the grey itself, and there is no edge to outline.
    picture.fill(QColor(grey, grey, grey));
    Image2DXF tracer;
    tracer.findOutlinesAuto(picture);
    QVERIFY(tracer.outlines.isEmpty());
    SettingsFile settings;
    // The automatic run is expected to leave its filter and thresholds in the settings. For grey
    // 200 the lower one is 20 and the upper one stops at 255.
    QCOMPARE(settings.value(QStringLiteral("DXF/ManualFilterValue")).toInt(), 5);
    QCOMPARE(settings.value(QStringLiteral("DXF/LowerThresholdValue")).toInt(), lower);
    QCOMPARE(settings.value(QStringLiteral("DXF/HigherThresholdValue")).toInt(), upper);
}

void TestImage2Dxf::outlinesBecomeOpenPolygons()
{
    // Declared before the handler, so the scene is destroyed after it.
    QGraphicsScene imageScene(0, 0, 420, 280);
    DXFSceneHandler overlay(&imageScene, nullptr);
    const QImage picture = shapes(QImage::Format_RGB32);
    Image2DXF tracer;
    tracer.findOutlinesManual(picture, 1, 40, 120);
    // Same picture and numbers as the direct trace, so item i must match outline i.
    overlay.addThresholdOutlines(picture, false, 1, 40, 120);
    QCOMPARE(overlay.items().size(), tracer.outlines.size());
    for (int i = 0; i < tracer.outlines.size(); ++i) {
        auto *polygon = dynamic_cast<QDXFPolygonItem *>(overlay.items().at(i));
        QVERIFY(polygon);
        QCOMPARE(polygon->ownPath(), tracer.outlines.at(i));
        QVERIFY(!polygon->rubberLine());
        QCOMPARE(polygon->pen().color(), overlay.drawingPen().color());
    }
}

void TestImage2Dxf::thresholdDialog_data()
{
    QTest::addColumn<bool>("done");
    QTest::newRow("Done stores the sliders") << true;
    QTest::newRow("Cancel stores nothing") << false;
}

void TestImage2Dxf::thresholdDialog()
{
    QFETCH(bool, done);
    {
        // The inner block destroys this dialog before the next one is built, so the second can
        // only know what was stored.
        AutoDXF dialog;
        QVERIFY(dialog.isAutoThresholding());
        QVERIFY(!dialog.findChild<QGroupBox *>(QStringLiteral("manualBox"))->isEnabled());
        dialog.findChild<QCheckBox *>(QStringLiteral("autoCheckBox"))->click();
        QVERIFY(dialog.findChild<QGroupBox *>(QStringLiteral("manualBox"))->isEnabled());
        dialog.setThresholdValues(3, 50, 90);
        // The higher threshold never lies below the lower one.
        dialog.findChild<QSlider *>(QStringLiteral("lowerThresholdSlider"))->setValue(120);
        QCOMPARE(dialog.higherThresholdValue(), 120);
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("higherThresholdValue"))->text(), QStringLiteral("120"));
        dialog.findChild<QPushButton *>(done ? QStringLiteral("processButton") : QStringLiteral("cancel_button"))->click();
        QCOMPARE(dialog.result(), int(done ? QDialog::Accepted : QDialog::Rejected));
    }
    AutoDXF next;
    // Holds for both rows: the switch to manual is expected to last even after Cancel, while the
    // thresholds are stored only by Done.
    QVERIFY(!next.isAutoThresholding());
    SettingsFile settings;
    QCOMPARE(settings.contains(QStringLiteral("DXF/LowerThresholdValue")), done);
    if (done)
        QCOMPARE(next.lowerThresholdValue(), 120);
}

// Supplies main() with the application object that widgets need. The moc include has to follow
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestImage2Dxf)
#include "tst_image2dxf.moc"
