/*
 * Checks the optics calculation that turns head type, zoom, lens, distance and screen size into a
 * field of view and a magnification. Each row carries the inputs with the expected figures, often
 * written as the arithmetic behind them, and one test function builds the input structure and
 * compares both results. The field is computed first and the magnification derived from it, so a
 * row without a field ends early. A second, smaller table covers the conversion between typed
 * magnifications and the steps of the framed head.
 */
#include "camerahead/CameraFieldOfView.h"

#include <QTest>

#include <cmath>

// The field of view and on-screen magnification of each head model for its
// zoom, lens, working distance and screen size.
class TestCameraFieldOfView : public QObject
{
    Q_OBJECT

private slots:
    void fieldOfView_data()
    {
        QTest::addColumn<int>("headType");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("lensIndex");
        QTest::addColumn<QString>("lensText");
        QTest::addColumn<bool>("lensCorrection");
        QTest::addColumn<double>("distance");
        QTest::addColumn<double>("screen");
        QTest::addColumn<double>("field"); // < 0: no result
        QTest::addColumn<double>("magnification");

        const QString none = QStringLiteral("No Lens");
        // Zoom is given in tenths here, so 100 is ×10. On a 24-inch screen the expected
        // magnification is 520 divided by the field: 520 / 27.8 is about 18.7.
        QTest::newRow("V74 ×10 at 228 mm") << 1 << 100 << 0 << 0 << none << false << 228.0 << 24.0 << 27.8
                                           << 520 / 27.8;
        // Between two table entries the field follows a straight line: 235 lies midway between 230
        // and 240, so 11.9 and 11.4 give 11.65.
        QTest::newRow("V74 half-way between ×23 and ×24")
            << 1 << 235 << 0 << 0 << none << false << 228.0 << 24.0 << (11.9 + 11.4) / 2 << 520 / 11.65;
        QTest::newRow("V74 ×30") << 1 << 300 << 0 << 0 << none << false << 228.0 << 24.0 << 9.3 << 520 / 9.3;
        QTest::newRow("V74 ×1") << 1 << 10 << 0 << 0 << none << false << 228.0 << 24.0 << 270.0 << 520 / 270.0;
        // The field grows in proportion to the distance: 6.5 at 156 mm becomes 9.5 at 228 mm.
        QTest::newRow("V74 ×30 with +2 lens") << 1 << 300 << 0 << 2 << "+2 Lens" << false << 228.0 << 24.0
                                              << 6.5 * 228 / 156 << 520 / (6.5 * 228 / 156);
        QTest::newRow("V74 WD500 ×10 at 500 mm") << 1 << 100 << 1 << 0 << none << false << 500.0 << 24.0 << 57.0
                                                 << 520 / 57.0;
        QTest::newRow("V74 ×10 on a 48-inch screen")
            << 1 << 100 << 0 << 0 << none << false << 228.0 << 48.0 << 27.8 << 2 * 520 / 27.8;
        QTest::newRow("V74 ×10 at half the distance")
            << 1 << 100 << 0 << 0 << none << false << 114.0 << 24.0 << 13.9 << 520 / 13.9;
        // Past ×30 the straight line would reach into the lens rows.
        QTest::newRow("V74 beyond ×30") << 1 << 305 << 0 << 0 << none << false << 228.0 << 24.0 << -1.0 << 0.0;
        QTest::newRow("V74 below ×1") << 1 << 9 << 0 << 0 << none << false << 228.0 << 24.0 << -1.0 << 0.0;
        QTest::newRow("Q54 ×10") << 2 << 100 << 0 << 0 << none << false << 230.0 << 24.0 << 21.9 << 520 / 21.9;
        QTest::newRow("Q54 beyond ×10") << 2 << 101 << 0 << 0 << none << false << 230.0 << 24.0 << -1.0 << 0.0;
        QTest::newRow("Q74 at 176 mm") << 3 << 100 << 0 << 0 << none << false << 176.0 << 24.0 << 29.98138
                                       << 520 / 29.98138;
        QTest::newRow("Q74 at 228 mm") << 3 << 100 << 0 << 0 << none << false << 228.0 << 24.0 << 33.102528
                                       << 520 / 33.102528;
        QTest::newRow("Q74 at 202 mm, the mean")
            << 3 << 100 << 0 << 0 << none << false << 202.0 << 24.0 << (29.98138 + 33.102528) / 2
            << 520 / ((29.98138 + 33.102528) / 2);
        // 124 lies as far below 176 as 228 lies above it, 52 mm each way, and the same field is
        // expected for both.
        QTest::newRow("Q74 at 124 mm, mirrored") << 3 << 100 << 0 << 0 << none << false << 124.0 << 24.0
                                                 << 33.102528 << 520 / 33.102528;
        QTest::newRow("Q74 ×1 corrected at 176 mm")
            << 3 << 10 << 0 << 0 << none << true << 176.0 << 24.0 << 238.8653 << 520 / 238.8653;
        // A fifth-degree polynomial in the tenfold zoom, evaluated at 200 for ×20; it comes to
        // about 2.469.
        const double plus28 = 3.358e-12 * std::pow(200, 5) - 1.655e-09 * std::pow(200, 4)
                              - 6.222e-07 * std::pow(200, 3) + 0.000557 * 200 * 200 - 0.1336 * 200 + 13.46;
        QTest::newRow("Q74 +28 lens at ×20") << 3 << 200 << 0 << 6 << "+28 Lens" << false << 228.0 << 24.0
                                             << plus28 << 520 / plus28;
        QTest::newRow("Q74 WD500 ignores the distance")
            << 3 << 100 << 1 << 0 << none << false << 300.0 << 24.0 << 72.2 << 520 / 72.2;
        // Step 12 lies between two known fields, 0.8 of the way from 77.3 up to 116.0, which gives
        // 108.26. For this head the zoom column holds a step from 1 to 35, not tenths.
        const double j18Step12 = 77.3 + (116.0 - 77.3) * 0.8;
        QTest::newRow("J18 step 12") << 4 << 12 << 0 << 0 << none << false << 240.0 << 24.0 << j18Step12
                                     << 520 / j18Step12;
        QTest::newRow("J18 step 1") << 4 << 1 << 0 << 0 << none << false << 240.0 << 24.0 << 232.0 << 520 / 232.0;
        QTest::newRow("J18 step 35") << 4 << 35 << 0 << 0 << none << false << 240.0 << 24.0 << 20.2 << 520 / 20.2;
        QTest::newRow("J18 step 36") << 4 << 36 << 0 << 0 << none << false << 240.0 << 24.0 << -1.0 << 0.0;
        QTest::newRow("unknown head") << 0 << 100 << 0 << 0 << none << false << 228.0 << 24.0 << -1.0 << 0.0;
    }

    void fieldOfView()
    {
        QFETCH(int, headType);
        QFETCH(int, zoom);
        QFETCH(int, variant);
        QFETCH(int, lensIndex);
        QFETCH(QString, lensText);
        QFETCH(bool, lensCorrection);
        QFETCH(double, distance);
        QFETCH(double, screen);
        QFETCH(double, field);
        QFETCH(double, magnification);

        CameraFieldOfView::Inputs in;
        in.headType = headType;
        in.zoom = zoom;
        in.cameraVariant = variant;
        in.lensIndex = lensIndex;
        in.lensText = lensText;
        // Zero stands for no lens and must stay zero; the head's row offset is added to a real
        // lens index alone.
        in.lensTableIndex = lensIndex == 0 ? 0 : lensIndex + CameraFieldOfView::lensRowOffset(headType);
        // The flag follows the lens text, so "+2 Lens" leaves it unset although it is a lens too.
        in.plusLens = lensText == QLatin1String("+28 Lens") || lensText == QLatin1String("+56 Lens");
        in.lensCorrection = lensCorrection;
        in.workingDistance = distance;
        in.screenSizeInch = screen;

        double computed = -1.0;
        const bool ok = CameraFieldOfView::fieldOfView(in, computed);
        QCOMPARE(ok, field > 0.0);
        // Rows without a result stop here, so their magnification of 0.0 is a filler that is not
        // compared.
        if (!ok)
            return;
        QVERIFY2(qAbs(computed - field) < 1e-9, qPrintable(QString::number(computed, 'g', 12)));
        const double shown = CameraFieldOfView::magnification(computed, screen);
        // The tolerance is relative because the expected values range from about 1.9 to over 200.
        QVERIFY2(qAbs(shown - magnification) < 1e-6 * magnification, qPrintable(QString::number(shown)));
    }

    void framedStepsOfTypedMagnifications_data()
    {
        QTest::addColumn<int>("tenfold");
        QTest::addColumn<int>("step");
        QTest::newRow("×5.0") << 50 << 21;
        QTest::newRow("×12.0") << 120 << 35;
        QTest::newRow("×1.0") << 10 << 1;
        // Zero reports that no step has this magnification.
        QTest::newRow("×2.1 is not a step") << 21 << 0;
    }

    void framedStepsOfTypedMagnifications()
    {
        QFETCH(int, tenfold);
        QFETCH(int, step);
        QCOMPARE(CameraFieldOfView::framedStepOf(tenfold), step);
        // Converting the step back must give the typed value again; zero is no step, so it is left
        // out.
        if (step != 0)
            QCOMPARE(CameraFieldOfView::framedMagnification(step), tenfold);
    }
};

// The calculation needs no window, so a core application is enough.
QTEST_GUILESS_MAIN(TestCameraFieldOfView)
#include "tst_camerafieldofview.moc"
