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
#include <QGraphicsTextItem>
#include <algorithm>
#include <QTest>
#include <cmath>
#include <limits>
#include <memory>

// Builds the overlays through the scene's own calls and then reads back their geometry, texts and
// stored settings. The tests put unit, calibration, font and picture size in place first and
// create the overlay afterwards, since it is drawn from these values.
class TestOverlays : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_env;
    // The scene and its host both receive the address of this member, so init() resets it by
    // assignment and it has to outlive the scene.
    SceneData m_data;
    BrelvantaMeasurementsHandler *m_scene = nullptr;

    // Looked up afresh at each call, so a test that calls createRuler() twice does not hold on to
    // an older pointer. The result is null when no ruler is set.
    BrelvantaRulerOverlay *theRuler() const { return dynamic_cast<BrelvantaRulerOverlay *>(m_scene->rulerOverlay); }
    BrelvantaRectangleOverlay *theRectangle() const
    {
        return dynamic_cast<BrelvantaRectangleOverlay *>(m_scene->rectangleOverlay);
    }

private slots:
    void init()
    {
        // The environment comes first, so that it exists before the scene and the host are built;
        // cleanup() takes things down in the reverse order.
        m_env = std::make_unique<TestEnvironment>();
        m_data = SceneData();
        m_scene = new BrelvantaMeasurementsHandler(nullptr, &m_data);
        m_scene->setHost(std::make_unique<RecordingSceneHost>(&m_data));
        // The expected positions below rest on this size: the middle of the picture is (960, 540).
        m_scene->setSceneRect(0, 0, 1920, 1080);
    }

    void cleanup()
    {
        // The scene goes while the data it points to and the environment are still there.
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
        // 30 steps of 25.6 pixels asked for: ticks every 20 pixels (the round
        // step nearest), a value every fifth tick, where three digits fit.
        QStringList pixels;
        // With axes crossing at (960, 540) the horizontal one reaches 760 pixels to either side,
        // so 700 is the last full hundred. The unit comes last, as a label of its own.
        for (int v = 100; v <= 700; v += 100)
            pixels << QString::number(v);
        pixels << "(pixels)";
        QTest::newRow("uncalibrated") << "pixels" << 1.0 << 2 << 20.0f << QLineF(200, 540, 1720, 540)
                                      << QLineF(960, 100, 960, 980) << pixels;
        // A tick of 20 pixels is 20 × 0.005 = 0.1 mm, so every fifth tick reads 0.50 more, and the
        // last value, 3.50, stands at the same 700 pixels as before.
        QTest::newRow("calibrated in mm") << "mm" << 0.005 << 2 << 20.0f << QLineF(200, 540, 1720, 540)
                                          << QLineF(960, 100, 960, 980)
                                          << QStringList{"0.50", "1.00", "1.50", "2.00", "2.50", "3.00", "3.50",
                                                         "(mm)"};
        // Zero means that the test writes no setting at all; the result has to equal that of
        // setting 2.
        QTest::newRow("missing setting: 30 steps") << "pixels" << 1.0 << 0 << 20.0f << QLineF(200, 540, 1720, 540)
                                                   << QLineF(960, 100, 960, 980) << pixels;
        // In this row and the two after it the unit is mm, yet the labels must be in pixels,
        // because the factor gives no usable scale.
        QTest::newRow("zero calibration draws as uncalibrated") << "mm" << 0.0 << 2 << 20.0f
                                                               << QLineF(200, 540, 1720, 540)
                                                               << QLineF(960, 100, 960, 980) << pixels;
        QTest::newRow("non-finite calibration draws as uncalibrated")
            << "mm" << std::numeric_limits<double>::infinity() << 2 << 20.0f << QLineF(200, 540, 1720, 540)
            << QLineF(960, 100, 960, 980) << pixels;
        QTest::newRow("negative calibration draws as uncalibrated") << "mm" << -0.01 << 2 << 20.0f
                                                                   << QLineF(200, 540, 1720, 540)
                                                                   << QLineF(960, 100, 960, 980) << pixels;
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
        // In the row without a setting the test wrote nothing itself, so the 2 found here has to
        // be in place once the ruler is drawn.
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
        const int every = theRuler()->ticksPerLabel();
        QVERIFY(every >= 2);
        // Integer division counts the full groups of ticks, and the one added is the unit. In the
        // uncalibrated ruler above, 760 / 20 = 38 ticks with five to a label give 7 values and the
        // unit, 8 texts.
        QCOMPARE(labels.size(), theRuler()->horizontalTicks() / every + 1);
        // Without calibration the first value is simply the pixel distance of its tick, written
        // without decimals.
        QCOMPARE(labels.first(), QString::number(every * double(theRuler()->getStep()), 'f', 0));
    }

    // Across the accepted range of calibrations the ruler is drawn and its
    // labels read as the growing distances they are, never all "0.00".
    void rulerLabelsShowTheDistance_data()
    {
        // The scale converts from the stored unit to the one shown: 1000 where mm turns into µm or
        // inch into mil, and 1 where the unit stays. A small factor in µm stays in µm.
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
        // value() gives an empty string for an empty list, so a ruler without labels fails the
        // comparison instead of reading out of bounds.
        QCOMPARE(labels.value(labels.size() - 1), QLatin1Char('(') + shownUnit + QLatin1Char(')'));
        // The unit is taken off so that the remaining texts can all be read as numbers.
        labels.removeLast();
        QVERIFY(labels.size() >= 2);
        // The length of one tick in the unit shown. At 0.005 mm, 20 pixels give 0.1, and with five
        // ticks to a label the first value must be 0.5.
        const double step = double(theRuler()->getStep()) * factor * scale;
        const int every = theRuler()->ticksPerLabel();
        for (int i = 0; i < labels.size(); ++i) {
            bool ok = false;
            const double value = labels.at(i).toDouble(&ok);
            QVERIFY2(ok, qPrintable(labels.at(i)));
            // A tenth of a tick leaves room for rounding in the text, but a label rounded down to
            // "0.00" is off by at least a whole tick and fails.
            QVERIFY2(std::fabs(value - every * (i + 1) * step) <= 0.1 * step, qPrintable(labels.join(' ')));
        }
    }

    // At every accepted calibration, picture size and label size the values
    // stand at a round step (1, 2 or 5 times a power of ten), the ticks too,
    // and no label touches the next: the rectangles the labels are drawn in
    // are apart, the unit's included.
    void rulerLabelsNeverTouch_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("setting");
        const QSize hd(1920, 1080);
        QTest::newRow("uncalibrated") << "pixels" << 1.0 << hd << 12 << 2;
        QTest::newRow("uncalibrated, 640 x 480") << "pixels" << 1.0 << QSize(640, 480) << 12 << 2;
        QTest::newRow("uncalibrated, 8000 x 6000") << "pixels" << 1.0 << QSize(8000, 6000) << 12 << 2;
        // Runs from 1e-9 to 1e9. With 7.3 a round number of pixels such as 20 gives 146 mm, so a
        // round distance there needs a tick of an uneven pixel length.
        for (const double factor : {1e-9, 1e-6, 1e-4, 0.005, 0.1, 1.0, 7.3, 1e3, 1e6, 1e9})
            QTest::newRow(qPrintable(QStringLiteral("%1 mm").arg(factor))) << "mm" << factor << hd << 12 << 2;
        QTest::newRow("1e-7 inch") << "inch" << 1e-7 << hd << 12 << 2;
        QTest::newRow("0.37 inch") << "inch" << 0.37 << hd << 12 << 2;
        QTest::newRow("2.5 mil") << "mil" << 2.5 << hd << 12 << 2;
        QTest::newRow("1e-9 µm") << "µm" << 1e-9 << hd << 12 << 2;
        QTest::newRow("1e9 µm") << "µm" << 1e9 << hd << 12 << 2;
        // Larger type makes the labels wider, so they need more room between them on the same
        // picture.
        QTest::newRow("1 mm, 36 pt labels") << "mm" << 1.0 << hd << 36 << 2;
        QTest::newRow("1e9 mm, 36 pt labels") << "mm" << 1e9 << hd << 36 << 2;
        QTest::newRow("1e9 mm, 640 x 480") << "mm" << 1e9 << QSize(640, 480) << 12 << 2;
        QTest::newRow("1 mm, 12 steps") << "mm" << 1.0 << hd << 12 << 1;
        QTest::newRow("1 mm, 40 steps") << "mm" << 1.0 << hd << 12 << 3;
        QTest::newRow("1e3 mm, 40 steps") << "mm" << 1e3 << hd << 12 << 3;
    }

    void rulerLabelsNeverTouch()
    {
        QFETCH(QString, unit);
        QFETCH(double, factor);
        QFETCH(QSize, picture);
        QFETCH(int, points);
        QFETCH(int, setting);
        // Scales the value to a mantissa between 1 and 10 and compares it with the allowed digits:
        // 0.05 gives 5. The 10 catches values a hair below a power of ten, such as 9.999999. The
        // tolerance leaves room for the float step. Zero or a negative value leads to NaN, which
        // matches no digit.
        const auto isRound = [](double value) {
            const double mantissa = value / std::pow(10.0, std::floor(std::log10(value)));
            for (const double digit : {1.0, 2.0, 5.0, 10.0})
                if (std::fabs(mantissa - digit) <= 1e-5 * digit)
                    return true;
            return false;
        };
        {
            SettingsFile settings;
            settings.setValue(QStringLiteral("RulerValue"), setting);
        }
        // Size, font, unit and calibration are all set before createRuler(), which works from the
        // values it finds at that moment.
        m_scene->setSceneRect(0, 0, picture.width(), picture.height());
        m_data.labelFont = QFont(QStringLiteral("Verdana"), points);
        m_data.unit = unit;
        m_data.calibration = factor;
        m_scene->createRuler();

        QList<QGraphicsTextItem *> labels;
        for (QGraphicsItem *child : theRuler()->childItems())
            if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(child))
                labels << text;
        // The order of the child items need not be the order on the picture, so the labels are
        // sorted from left to right. That makes neighbours in the list neighbours on the axis and
        // puts the unit last, which the check below confirms.
        std::sort(labels.begin(), labels.end(),
                  [](QGraphicsTextItem *a, QGraphicsTextItem *b) { return a->x() < b->x(); });
        QVERIFY(labels.size() >= 2);
        QStringList texts;
        for (QGraphicsTextItem *label : labels)
            texts << label->toPlainText();
        const QString shown = texts.last();
        QVERIFY2(shown.startsWith(QLatin1Char('(')), qPrintable(texts.join(' ')));
        // Compares each label with the one before it, so the last pass covers the final value
        // against the unit. The comparison is strict: edges that meet count as touching.
        for (int i = 1; i < labels.size(); ++i)
            QVERIFY2(labels.at(i - 1)->sceneBoundingRect().right() < labels.at(i)->sceneBoundingRect().left(),
                     qPrintable(texts.join(' ')));

        // Values in the unit shown, which may be the thousandth of the stored one.
        const double scale = shown == QStringLiteral("(%1)").arg(unit) || unit == "pixels" ? 1.0 : 1000.0;
        // For pixels the factor is left out, since the labels are then plain distances on the
        // picture.
        const double tick = double(theRuler()->getStep()) * (unit == "pixels" ? 1.0 : factor * scale);
        QVERIFY2(isRound(tick), qPrintable(QString::number(tick)));
        bool ok = false;
        const double first = texts.first().toDouble(&ok);
        QVERIFY2(ok && isRound(first), qPrintable(texts.join(' ')));
        // Ties the text to the geometry: the first value divided by the tick must be the number of
        // ticks the ruler claims for each label.
        QVERIFY2(std::fabs(first / tick - theRuler()->ticksPerLabel()) < 1e-4, qPrintable(texts.join(' ')));
        // Stops before the last text, which is the unit and not a number.
        for (int i = 0; i + 1 < texts.size(); ++i) {
            const double value = texts.at(i).toDouble(&ok);
            QVERIFY2(ok, qPrintable(texts.at(i)));
            // The bound is so tight that the printed values must be exact multiples of the first
            // one; a label rounded for lack of decimals would fail here.
            QVERIFY2(std::fabs(value - (i + 1) * first) <= 1e-9 * value, qPrintable(texts.join(' ')));
        }
    }

    void rulerOnAnEmptyScene()
    {
        // Only the width is zero. QGraphicsScene treats a rectangle with both sides zero as unset
        // and would work out its own, whereas this one is kept and is empty. The ruler object must
        // still exist, but with nothing in it.
        m_scene->setSceneRect(0, 0, 0, 600);
        m_scene->createRuler();
        QVERIFY(theRuler()->childItems().isEmpty());
    }

    void rulerKeepsItsDraggedPlace()
    {
        m_scene->createRuler();
        theRuler()->setSelected();
        // The press fixes the starting point and the move shifts the ruler by the difference:
        // (1000 - 960, 500 - 540) = (40, -40).
        theRuler()->mousePress(QPointF(960, 540));
        theRuler()->mouseMove(QPointF(1000, 500));
        m_data.unit = QStringLiteral("mm");
        m_data.calibration = 0.005;
        // Draws the ruler again with the new unit. The labels must change, but the place it was
        // dragged to must not.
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
        // 1000 × 400 pixels at 2.5 µm are 2500 × 1000 µm, shown in the next larger unit as 2.50 ×
        // 1.00 mm.
        QTest::newRow("µm shows mm") << "µm" << 2.5 << QPointF(1100, 500) << "Rectangle 2.50X1.00 mm";
        QTest::newRow("uncalibrated") << "pixels" << 1.0 << QPointF(200, 200) << "Rectangle 100.00X100.00 pixels";
        // 500 × 200 pixels at 2 mil are 1000 × 400 mil, which is 1.00 × 0.40 inch.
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
        // Calibrated and uncalibrated rectangles store their offset under separate keys; one
        // column names the key that has to change and the other the key that must stay as it was.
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
            // Both horizontal offsets start at 50, so the test can tell adding to a stored value
            // from overwriting it, and a changed key from an untouched one.
            SettingsFile settings;
            settings.setValue(QStringLiteral("Rectangle/RectStartX"), 50.0);
            settings.setValue(QStringLiteral("Rectangle/RectStartXP"), 50.0);
        }
        m_data.unit = unit;
        m_scene->createRectangle(QPointF(100, 100), QPointF(300, 200));
        theRectangle()->mousePress(QPointF(150, 150));
        // The two moves add up to (30, -10) from the press. Adding the full distance from the
        // press at every move would count the first part twice.
        theRectangle()->mouseMove(QPointF(170, 145));
        theRectangle()->mouseMove(QPointF(180, 140));
        SettingsFile settings;
        // The keys for pixels end in XP and YP, with the axis before the P, so they cannot be
        // formed by appending a letter as the others are.
        const QString x = moved.endsWith('P') ? QStringLiteral("Rectangle/RectStartXP") : moved + "X";
        const QString y = moved.endsWith('P') ? QStringLiteral("Rectangle/RectStartYP") : moved + "Y";
        // The stored 50 plus the 30 dragged. The vertical offset had no stored value, so it holds
        // only the -10 of the drag.
        QCOMPARE(settings.value(x).toDouble(), 80.0);
        QCOMPARE(settings.value(y).toDouble(), -10.0);
        QCOMPARE(settings.value(kept).toDouble(), 50.0);
        // The rectangle itself has moved by the drag alone, from (100, 100) to (130, 90), and its
        // size is unchanged.
        QCOMPARE(theRectangle()->sceneRectangle(), QRectF(130, 90, 200, 100));

        // The hit test follows the drags and leaves out a 20-pixel band on the right and bottom.
        QVERIFY(m_scene->containsRectanglePoint(QPointF(140, 150)));
        // The right edge is now at 330, so the band begins at 310 and 320 falls in it.
        QVERIFY(!m_scene->containsRectanglePoint(QPointF(320, 150)));
        // This point lay inside before the drag but is now left of the edge at 130.
        QVERIFY(!m_scene->containsRectanglePoint(QPointF(110, 150)));
        m_scene->deleteRectangle();
        // With no rectangle present the answer is true, even for a point the rectangle did not
        // cover.
        QVERIFY(m_scene->containsRectanglePoint(QPointF(0, 0)));
    }
};

// Supplies main() for this test program. The moc include below it comes after the class because
// the generated code needs the complete definition.
QTEST_MAIN(TestOverlays)
#include "tst_overlays.moc"
