// The ruler and rectangle overlays as the scene shows them.
#include "RecordingSceneHost.h"
#include "SceneInput.h"
#include "TestEnvironment.h"

#include "items/BrelvantaRectangleOverlay.h"
#include "items/BrelvantaRulerOverlay.h"
#include "platform/SettingsFile.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/SceneData.h"

#include <QGraphicsScene>
#include <QTest>
#include <cmath>
#include <limits>
#include <memory>

class TestOverlays : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_env;
    SceneData m_data;
    BrelvantaMeasurementsHandler *m_scene = nullptr;

    BrelvantaRulerOverlay *theRuler() const { return dynamic_cast<BrelvantaRulerOverlay *>(m_scene->rulerOverlay); }
    BrelvantaRectangleOverlay *theRectangle() const
    {
        return dynamic_cast<BrelvantaRectangleOverlay *>(m_scene->rectangleOverlay);
    }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_data = SceneData();
        m_scene = new BrelvantaMeasurementsHandler(nullptr, &m_data);
        m_scene->setHost(std::make_unique<RecordingSceneHost>(&m_data));
        m_scene->setSceneRect(0, 0, 1920, 1080);
    }

    void cleanup()
    {
        delete m_scene;
        m_scene = nullptr;
        m_env.reset();
    }

    void ruler_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("setting");
        QTest::addColumn<float>("step");
        QTest::addColumn<QLineF>("horizontal");
        QTest::addColumn<QLineF>("vertical");
        QTest::addColumn<QStringList>("labels");
        QStringList pixels;
        for (int v = 60; v <= 780; v += 60)
            pixels << QString::number(v);
        pixels << "(pixels)";
        QTest::newRow("uncalibrated") << "pixels" << 1.0 << 2 << 30.0f << QLineF(180, 540, 1740, 540)
                                      << QLineF(960, 120, 960, 960) << pixels;
        QTest::newRow("calibrated in mm") << "mm" << 0.005 << 2 << 100.0f << QLineF(160, 540, 1760, 540)
                                          << QLineF(960, 140, 960, 940)
                                          << QStringList{"1.00", "2.00", "3.00", "4.00", "(mm)"};
        QTest::newRow("missing setting: 30 steps") << "pixels" << 1.0 << 0 << 30.0f << QLineF(180, 540, 1740, 540)
                                                   << QLineF(960, 120, 960, 960) << pixels;
        QTest::newRow("zero calibration draws as uncalibrated") << "mm" << 0.0 << 2 << 30.0f
                                                               << QLineF(180, 540, 1740, 540)
                                                               << QLineF(960, 120, 960, 960) << pixels;
        QTest::newRow("non-finite calibration draws as uncalibrated")
            << "mm" << std::numeric_limits<double>::infinity() << 2 << 30.0f << QLineF(180, 540, 1740, 540)
            << QLineF(960, 120, 960, 960) << pixels;
        QTest::newRow("negative calibration draws as uncalibrated") << "mm" << -0.01 << 2 << 30.0f
                                                                   << QLineF(180, 540, 1740, 540)
                                                                   << QLineF(960, 120, 960, 960) << pixels;
    }

    void ruler()
    {
        QFETCH(QString, unit);
        QFETCH(double, factor);
        QFETCH(int, setting);
        QFETCH(float, step);
        QFETCH(QLineF, horizontal);
        QFETCH(QLineF, vertical);
        QFETCH(QStringList, labels);
        if (setting) {
            SettingsFile settings;
            settings.setValue(QStringLiteral("RulerValue"), setting);
        }
        m_data.unit = unit;
        m_data.calibration = factor;
        m_scene->createRuler();
        QVERIFY(m_scene->isRulerShown());
        QCOMPARE(theRuler()->getStep(), step);
        QCOMPARE(theRuler()->horizontalAxis(), horizontal);
        QCOMPARE(theRuler()->verticalAxis(), vertical);
        QCOMPARE(theRuler()->labelTexts(), labels);
        QVERIFY(theRuler()->getData().isEmpty());
        SettingsFile settings;
        QCOMPARE(settings.value(QStringLiteral("RulerValue")).toInt(), 2);
    }

    void rulerWithManySteps()
    {
        {
            SettingsFile settings;
            settings.setValue(QStringLiteral("RulerValue"), 3);
        }
        m_scene->createRuler();
        QVERIFY(theRuler()->horizontalTicks() >= 30);
        const QStringList labels = theRuler()->labelTexts();
        QCOMPARE(labels.size(), theRuler()->horizontalTicks() / 4 + 1);
        QCOMPARE(labels.first(), QString::number(4 * double(theRuler()->getStep()), 'f', 0));
    }

    // Across the accepted range of calibrations the ruler is drawn and its
    // labels read as the growing distances they are, never all "0.00".
    void rulerLabelsShowTheDistance_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("shownUnit");
        QTest::addColumn<double>("scale");
        QTest::newRow("1e-9 mm") << "mm" << 1e-9 << "µm" << 1000.0;
        QTest::newRow("1e-6 mm") << "mm" << 1e-6 << "µm" << 1000.0;
        QTest::newRow("0.005 mm") << "mm" << 0.005 << "mm" << 1.0;
        QTest::newRow("1e-7 inch") << "inch" << 1e-7 << "mil" << 1000.0;
        QTest::newRow("1e-9 µm") << "µm" << 1e-9 << "µm" << 1.0;
        QTest::newRow("1e9 mm") << "mm" << 1e9 << "mm" << 1.0;
    }

    void rulerLabelsShowTheDistance()
    {
        QFETCH(QString, unit);
        QFETCH(double, factor);
        QFETCH(QString, shownUnit);
        QFETCH(double, scale);
        m_data.unit = unit;
        m_data.calibration = factor;
        m_scene->createRuler();
        QStringList labels = theRuler()->labelTexts();
        QCOMPARE(labels.value(labels.size() - 1), QLatin1Char('(') + shownUnit + QLatin1Char(')'));
        labels.removeLast();
        QVERIFY(labels.size() >= 2);
        const double step = double(theRuler()->getStep()) * factor * scale;
        // Every second tick is labelled, every fourth on a dense ruler.
        const int every = theRuler()->horizontalTicks() < 30 ? 2 : 4;
        for (int i = 0; i < labels.size(); ++i) {
            bool ok = false;
            const double value = labels.at(i).toDouble(&ok);
            QVERIFY2(ok, qPrintable(labels.at(i)));
            QVERIFY2(std::fabs(value - every * (i + 1) * step) <= 0.1 * step, qPrintable(labels.join(' ')));
        }
    }

    void rulerOnAnEmptyScene()
    {
        m_scene->setSceneRect(0, 0, 0, 600);
        m_scene->createRuler();
        QVERIFY(theRuler()->childItems().isEmpty());
    }

    void rulerKeepsItsDraggedPlace()
    {
        m_scene->createRuler();
        theRuler()->setSelected();
        theRuler()->mousePress(QPointF(960, 540));
        theRuler()->mouseMove(QPointF(1000, 500));
        m_data.unit = QStringLiteral("mm");
        m_data.calibration = 0.005;
        m_scene->createRuler();
        QCOMPARE(theRuler()->pos(), QPointF(40, -40));
        QCOMPARE(theRuler()->labelTexts().last(), QStringLiteral("(mm)"));
        m_scene->deleteRuler();
        QVERIFY(!m_scene->rulerOverlay);
    }

    void rectangleLabel_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QPointF>("bottomRight");
        QTest::addColumn<QString>("label");
        QTest::newRow("µm shows mm") << "µm" << 2.5 << QPointF(1100, 500) << "Rectangle 2.50X1.00 mm";
        QTest::newRow("uncalibrated") << "pixels" << 1.0 << QPointF(200, 200) << "Rectangle 100.00X100.00 pixels";
        QTest::newRow("mil shows inch") << "mil" << 2.0 << QPointF(600, 300) << "Rectangle 1.00X0.40 inch";
    }

    void rectangleLabel()
    {
        QFETCH(QString, unit);
        QFETCH(double, factor);
        QFETCH(QPointF, bottomRight);
        QFETCH(QString, label);
        m_data.unit = unit;
        m_data.calibration = factor;
        m_scene->createRectangle(QPointF(100, 100), bottomRight);
        QVERIFY(m_scene->isRectangleShown());
        QCOMPARE(theRectangle()->labelText(), label);
        QVERIFY(theRectangle()->getData().isEmpty());
    }

    void rectangleDragsAreRemembered_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("moved");
        QTest::addColumn<QString>("kept");
        QTest::newRow("calibrated") << "mm" << "Rectangle/RectStart" << "Rectangle/RectStartXP";
        QTest::newRow("uncalibrated") << "pixels" << "Rectangle/RectStartP" << "Rectangle/RectStartX";
    }

    void rectangleDragsAreRemembered()
    {
        QFETCH(QString, unit);
        QFETCH(QString, moved);
        QFETCH(QString, kept);
        {
            SettingsFile settings;
            settings.setValue(QStringLiteral("Rectangle/RectStartX"), 50.0);
            settings.setValue(QStringLiteral("Rectangle/RectStartXP"), 50.0);
        }
        m_data.unit = unit;
        m_scene->createRectangle(QPointF(100, 100), QPointF(300, 200));
        theRectangle()->mousePress(QPointF(150, 150));
        theRectangle()->mouseMove(QPointF(170, 145));
        theRectangle()->mouseMove(QPointF(180, 140));
        SettingsFile settings;
        const QString x = moved.endsWith('P') ? QStringLiteral("Rectangle/RectStartXP") : moved + "X";
        const QString y = moved.endsWith('P') ? QStringLiteral("Rectangle/RectStartYP") : moved + "Y";
        QCOMPARE(settings.value(x).toDouble(), 80.0);
        QCOMPARE(settings.value(y).toDouble(), -10.0);
        QCOMPARE(settings.value(kept).toDouble(), 50.0);
        QCOMPARE(theRectangle()->sceneRectangle(), QRectF(130, 90, 200, 100));

        // The hit test follows the drags and leaves out a 20-pixel band on the right and bottom.
        QVERIFY(m_scene->containsRectanglePoint(QPointF(140, 150)));
        QVERIFY(!m_scene->containsRectanglePoint(QPointF(320, 150)));
        QVERIFY(!m_scene->containsRectanglePoint(QPointF(110, 150)));
        m_scene->deleteRectangle();
        QVERIFY(m_scene->containsRectanglePoint(QPointF(0, 0)));
    }
};

QTEST_MAIN(TestOverlays)
#include "tst_overlays.moc"
