#include "TestEnvironment.h"

#include "dxf/DXFGraphicsView.h"
#include "dxf/DXFSceneHandler.h"
#include "dxf/QDXFCalibratedPolygon.h"
#include "dxf/QDXFGraphicsTextItem.h"
#include "dxf/QGraphicsPointItem.h"
#include "platform/SettingsFile.h"

#include <QGraphicsItemGroup>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QPainter>
#include <QtTest>

#include <memory>

class TestDxfScene : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaultsWithoutSettings();
    void storedLabelFont();
    void overlayLiesOverThePicture();
    void scalingFlipsAndLabelsFollow();
    void calibratedPolygonLabel();
    void textItemLinesAndHiddenLabel();
    void pointPaintsAtTruncatedPosition();
    void emptyDrawingRendersTransparent();
    void drawingRendersOverTransparent();

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<QGraphicsScene> m_imageScene;
};

void TestDxfScene::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_imageScene = std::make_unique<QGraphicsScene>(0, 0, 400, 200);
    DXFScene::lineScaling = 1.0;
    DXFScene::calibrationValue = 1.0;
    DXFScene::calibrationUnit = QStringLiteral("pixels");
}

void TestDxfScene::cleanup()
{
    m_imageScene.reset();
    m_env.reset();
}

void TestDxfScene::defaultsWithoutSettings()
{
    DXFSceneHandler scene(m_imageScene.get(), nullptr);
    QCOMPARE(scene.drawingPen().color(), QColor(Qt::red));
    QCOMPARE(scene.drawingPen().widthF(), 2.0);
    QVERIFY(scene.drawingPen().isCosmetic());
    QCOMPARE(scene.labelPen().color(), QColor(Qt::black));
    QCOMPARE(scene.labelFont().family(), QStringLiteral("Arial"));
    QCOMPARE(scene.labelFont().pointSize(), 14);
    QVERIFY(scene.labelBackgroundShown());
    QVERIFY(!scene.measurementTextShown());
}

void TestDxfScene::storedLabelFont()
{
    {
        SettingsFile settings;
        settings.setValue(QStringLiteral("Font&Color/Font Type"), QFont(QStringLiteral("Verdana"), 21));
        settings.setValue(QStringLiteral("Font&Color/Color of Overlay Patterns"), QColor(0, 178, 255));
    }
    DXFSceneHandler scene(m_imageScene.get(), nullptr);
    QCOMPARE(scene.labelFont().family(), QStringLiteral("Verdana"));
    QCOMPARE(scene.labelFont().pointSize(), 21);
    QCOMPARE(scene.drawingPen().color(), QColor(0, 178, 255));
}

void TestDxfScene::overlayLiesOverThePicture()
{
    const int before = m_imageScene->items().size();
    {
        DXFSceneHandler scene(m_imageScene.get(), nullptr);
        const auto proxies = m_imageScene->items();
        QGraphicsProxyWidget *proxy = nullptr;
        for (QGraphicsItem *item : proxies) {
            if (auto *p = dynamic_cast<QGraphicsProxyWidget *>(item))
                proxy = p;
        }
        QVERIFY(proxy);
        QCOMPARE(proxy->zValue(), 1000.0);
        QCOMPARE(proxy->geometry(), QRectF(0, 0, 400, 200));
        QCOMPARE(scene.innerScene()->sceneRect(), QRectF(0, 0, 400, 200));
    }
    // Removing the overlay leaves the picture scene as it was.
    QCOMPARE(m_imageScene->items().size(), before);
}

void TestDxfScene::scalingFlipsAndLabelsFollow()
{
    DXFSceneHandler scene(m_imageScene.get(), nullptr);
    scene.view()->setTransform(QTransform::fromTranslate(30, 40).rotate(10));
    scene.updateSceneScaling(2);
    QCOMPARE(scene.view()->transform(), QTransform(2, 0, 0, -2, 0, 0));
    QCOMPARE(DXFScene::lineScaling, 2.0);
    QCOMPARE(DXFScene::labelText(35), QStringLiteral("35.00pixels"));
    scene.setCalibration(QStringLiteral("mm"), 0.5);
    QCOMPARE(DXFScene::labelText(12.5), QStringLiteral("12.50mm"));
}

void TestDxfScene::calibratedPolygonLabel()
{
    DXFScene::calibrationUnit = QStringLiteral("mm");
    QDXFCalibratedPolygon polygon(QPen(Qt::red), Qt::NoBrush);
    polygon.startLabelledPath(QPointF(0, 0), true, true, QPen(Qt::black), QFont());
    QCOMPARE(polygon.label->text(), QStringLiteral("FL"));
    polygon.drawTempLine(QPointF(0, 0));
    QCOMPARE(polygon.label->text(), QStringLiteral("0.00mm"));
    polygon.addPathPoint(QPointF(3, 4));
    polygon.drawTempLine(QPointF(3, 4));
    QCOMPARE(polygon.label->text(), QStringLiteral("5.00mm"));
    DXFScene::lineScaling = 2;
    DXFScene::calibrationValue = 0.5;
    polygon.addPathPoint(QPointF(3, 14));
    polygon.clearTempLine();
    polygon.finishPath();
    QCOMPARE(polygon.label->text(), QStringLiteral("15.00mm"));
    QVERIFY(!polygon.toggleLengthText());
}

void TestDxfScene::textItemLinesAndHiddenLabel()
{
    QDXFGraphicsTextItem text(0, 0, QStringLiteral("A\\PB"), QFont(QStringLiteral("Arial"), 12), 0, 10, 20);
    QCOMPARE(text.text(), QStringLiteral("A\nB"));
    const QFontMetricsF metrics(text.font());
    // Two lines: taller than one.
    QVERIFY(text.rect().height() > metrics.height() * 1.5);

    QDXFGraphicsTextItem label(0, 0, QStringLiteral("Label"), QFont(), 0, 20, 20);
    label.backgroundShown = true;
    label.textShown = false;
    QImage image(100, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    label.paint(&painter, nullptr);
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(qAlpha(image.pixel(x, y)), 0);
    }
}

void TestDxfScene::pointPaintsAtTruncatedPosition()
{
    QGraphicsPointItem point(QRectF(2.9, -2.9, 1, 1));
    point.setPen(QPen(Qt::white, 0));
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(0, 5);
    point.paint(&painter, nullptr);
    painter.end();
    QVERIFY(qAlpha(image.pixel(2, 3)) > 0);
    QCOMPARE(qAlpha(image.pixel(3, 2)), 0);
}

void TestDxfScene::emptyDrawingRendersTransparent()
{
    DXFSceneHandler scene(m_imageScene.get(), nullptr);
    const QImage image = scene.renderToImage(QSize(400, 200));
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7)
            QCOMPARE(qAlpha(image.pixel(x, y)), 0);
    }
}

void TestDxfScene::drawingRendersOverTransparent()
{
    DXFSceneHandler scene(m_imageScene.get(), nullptr);
    scene.addLineItem(0, 100, 400, 100, 1);
    scene.doneEditing(QRectF(0, 0, 400, 200));
    const QImage image = scene.renderToImage(QSize(400, 200));
    int red = 0;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 90; y < 110; ++y) {
            if (qAlpha(image.pixel(x, y)) > 0 && qRed(image.pixel(x, y)) > 200)
                ++red;
        }
    }
    QVERIFY(red > 300);
    QCOMPARE(qAlpha(image.pixel(200, 10)), 0);
}

QTEST_MAIN(TestDxfScene)
#include "tst_dxfscene.moc"
