/*
 * Drives the grid and rectangle overlay commands of a real window and checks the overlay geometry,
 * the check marks, the questions asked and the stored settings. A test writes its settings first,
 * then builds the window, because the window reads them on opening. Dialogs are answered by
 * handlers queued on the fake prompt before the command runs; a handler records what the dialog
 * showed and returns accept or cancel. Expected sizes are in picture pixels: the size in the
 * picture's unit divided by the calibration, which is units per pixel.
 */
#include "FakePrompt.h"
#include "TestEnvironment.h"

#include "items/BrelvantaRectangleOverlay.h"
#include "platform/SettingsFile.h"
#include "platform/TranslatorLoader.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/MeasurementTableView.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QScopeGuard>
#include <QTranslator>
#include <QTest>
#include <functional>
#include <memory>

namespace {

using Window = MainWindowCameraControls;

// Has to run before openWindow, whose readSettings call is where the window picks up its settings.
// Keys that are not in the map keep whatever value they had.
void store(const QVariantMap &keys)
{
    SettingsFile settings;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        settings.setValue(it.key(), it.value());
}

QVariant stored(const QString &key)
{
    return SettingsFile().value(key);
}

// A window showing a 1920 x 1000 picture in the given calibration.
std::unique_ptr<Window> openWindow(const QString &unit, double calibration)
{
    auto w = std::make_unique<Window>();
    w->readSettings();
    // The fields below are set after readSettings, so the picture state given by the test wins
    // over anything loaded there. The width matches the pixmap; the row with a start of x = 1920
    // depends on it.
    w->frameWidth = 1920;
    w->rectangleCommandReady = true;
    w->measurementTable = new MeasurementTableView(w.get());
    BrelvantaMeasurementsHandler *scene = w->measurementScene;
    QPixmap picture(1920, 1000);
    picture.fill(Qt::darkGray);
    scene->addPixmap(picture);
    // Fixes the scene to the picture, so its centre is (960, 500). The centred rectangles below
    // are worked out from that point: 100 x 100 starts at (910, 450).
    scene->setSceneRect(0, 0, 1920, 1000);
    w->imageMode = 1;
    w->currentScene = scene;
    w->sceneData.unit = unit;
    w->sceneData.calibration = calibration;
    // Any unit other than pixels counts as calibrated, so the pixel rows take the uncalibrated
    // path.
    w->sceneData.calibrated = unit != QLatin1String("pixels");
    w->sceneData.magnificationIndex = unit == QLatin1String("pixels") ? 0 : 7;
    return w;
}

// What a number dialog showed, and its answer: a value, or cancel.
struct Asked
{
    QString label;
    double value = 0;
};

// Builds a handler for the number dialog. It notes the label and the value shown before it changes
// anything, so the record holds the window's proposal and not the test's answer. The list is kept
// as a pointer and must outlive the handler.
std::function<int(QDialog &)> answerNumber(QList<Asked> *asked, double answer, bool accept = true)
{
    return [=](QDialog &dialog) {
        auto *box = dialog.findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox"));
        asked->append({dialog.findChild<QLabel *>(QStringLiteral("label"))->text(), box->value()});
        // A negative answer leaves the proposed value in the box. Zero does not count as "no
        // answer": it is entered, which the test of a refused size needs.
        if (answer >= 0)
            box->setValue(answer);
        return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
}

// Gives the rectangle in scene coordinates, or an empty one when no such overlay exists, so a
// missing overlay fails a comparison instead of crashing on a null pointer.
QRectF overlayRect(Window &w)
{
    auto *overlay = dynamic_cast<BrelvantaRectangleOverlay *>(w.measurementScene->rectangleOverlay);
    return overlay ? overlay->sceneRectangle() : QRectF();
}

} // namespace

class TestOverlayCommands : public QObject
{
    Q_OBJECT

private:
    // Both are made anew by init and dropped by cleanup, which Qt Test calls around each test
    // function and each data row, also after a failed check. The prompt goes first, so the
    // environment is still there while it is destroyed, and handlers left in its queue do not
    // reach the next row.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_prompt = std::make_unique<FakePrompt>();
    }

    void cleanup()
    {
        m_prompt.reset();
        m_env.reset();
    }

    // Each row must stream its values in column order and with the exact column types: a plain 1
    // instead of 1.0 would be an int and not match a double column. String literals are taken as
    // QString.
    void gridSize_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("calibration");
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<double>("answer"); // -1 accepts the value shown
        QTest::addColumn<QString>("label");  // empty: no dialog
        QTest::addColumn<double>("shown");
        QTest::addColumn<double>("pixels");

        const QVariantMap metric{{"Unit Type", 0}};
        const QVariantMap imperial{{"Unit Type", 1}};
        // Takes the first map by value, so metric and imperial stay unchanged for the later rows.
        // A key present in both gets the value from the second map.
        auto with = [](QVariantMap keys, const QVariantMap &more) {
            for (auto it = more.cbegin(); it != more.cend(); ++it)
                keys.insert(it.key(), it.value());
            return keys;
        };
        // 0.5 mm at 0.01 mm per pixel is 50 pixels.
        QTest::newRow("mm, stored size") << "mm" << 0.01 << with(metric, {{"Grid/size", 0.5}}) << -1.0 << ""
                                         << 0.0 << 50.0;
        // The stored size counts as mm although the picture is in µm: 0.01 mm is 10 µm, and 10 /
        // 0.5 gives 20 pixels.
        QTest::newRow("µm, size in mm") << QStringLiteral("µm") << 0.5 << with(metric, {{"Grid/size", 0.01}})
                                        << -1.0 << "" << 0.0 << 20.0;
        // With imperial units the stored size counts as inches: 0.01 inch is 10 mil, and 10 / 0.2
        // gives 50 pixels.
        QTest::newRow("mil, size in inch") << "mil" << 0.2 << with(imperial, {{"Grid/size", 0.01}}) << -1.0 << ""
                                           << 0.0 << 50.0;
        // A stored unit overrides the one implied by the preferences: 2.54 mm is 0.1 inch, and 0.1
        // / 0.001 gives 100 pixels.
        QTest::newRow("inch picture, size stored in mm")
            << "inch" << 0.001 << with(imperial, {{"Grid/size", 2.54}, {"Grid/sizeUnit", "mm"}}) << -1.0 << ""
            << 0.0 << 100.0;
        // The opposite conversion: 0.1 inch is 2.54 mm, which is 254 pixels at 0.01 mm each.
        QTest::newRow("mm picture, size stored in inch")
            << "mm" << 0.01 << with(metric, {{"Grid/size", 0.1}, {"Grid/sizeUnit", "inch"}}) << -1.0 << "" << 0.0
            << 254.0;
        QTest::newRow("size without its unit is the picture's")
            << "inch" << 0.001 << with(imperial, {{"Grid/size", 0.1}}) << -1.0 << "" << 0.0 << 100.0;
        QTest::newRow("first grid asks with 1") << "mm" << 0.01 << metric << -1.0 << "Enter the grid size [mm]:"
                                                << 1.0 << 100.0;
        // 0.5 mm at 0.5 mm per pixel is exactly one pixel, too fine for a grid, so the size is
        // asked for with the stored one as proposal. The answer of 2 mm gives 4 pixels.
        QTest::newRow("stored size not above a pixel asks")
            << "mm" << 0.5 << with(metric, {{"Grid/size", 0.5}}) << 2.0 << "Enter the grid size [mm]:" << 0.5
            << 4.0;
        QTest::newRow("pixels, nothing stored") << "pixels" << 1.0 << metric << -1.0
                                                << "Enter the grid size [pixels]:" << 600.0 << 600.0;
        // Uncalibrated pictures use their own key, in whole pixels. A stored 5 still leads to a
        // question, while 40 in the next row is used silently.
        QTest::newRow("pixels, stored 5 asks") << "pixels" << 1.0 << with(metric, {{"GridPixelSize", 5}}) << 12.0
                                               << "Enter the grid size [pixels]:" << 5.0 << 12.0;
        // The fraction is cut off, not rounded: 40.7 gives 40.
        QTest::newRow("pixels, stored 40") << "pixels" << 1.0 << with(metric, {{"GridPixelSize", 40.7}}) << -1.0
                                           << "" << 0.0 << 40.0;
        // A stored size the dialog would not take is forgotten once: it was
        // read as a negative grid, and "above zero" was asked for ever.
        QTest::newRow("pixels, stored 1e308 asks with 600")
            << "pixels" << 1.0 << with(metric, {{"GridPixelSize", 1e308}}) << -1.0 << "Enter the grid size [pixels]:"
            << 600.0 << 600.0;
        QTest::newRow("pixels, stored NaN asks with 600")
            << "pixels" << 1.0 << with(metric, {{"GridPixelSize", "nan"}}) << -1.0 << "Enter the grid size [pixels]:"
            << 600.0 << 600.0;
    }

    void gridSize()
    {
        QFETCH(QString, unit);
        QFETCH(double, calibration);
        QFETCH(QVariantMap, settings);
        QFETCH(double, answer);
        QFETCH(QString, label);
        QFETCH(double, shown);
        QFETCH(double, pixels);

        store(settings);
        auto w = openWindow(unit, calibration);
        QList<Asked> asked;
        // Queued for rows that expect no dialog too. An unexpected question is then answered and
        // recorded, and shows up in the count of asked instead of going unnoticed.
        m_prompt->dialogs.enqueue(answerNumber(&asked, answer));
        w->ui->actionGrid->trigger();

        QVERIFY(w->measurementScene->isGridShown());
        QVERIFY(w->ui->actionGrid->isChecked());
        // The unit factors are not exact inverses: a millionth of a pixel is the same grid.
        QVERIFY2(qAbs(w->sceneData.gridSize - pixels) < 1e-6, qPrintable(QString::number(w->sceneData.gridSize)));
        QCOMPARE(asked.size(), label.isEmpty() ? 0 : 1);
        if (!label.isEmpty()) {
            QCOMPARE(asked.first().label, label);
            QCOMPARE(asked.first().value, shown);
        }
        // The grid command leaves 2 here, the rectangle command 1.
        QCOMPARE(w->overlayButtonAction, 2);

        // A second click hides it without asking.
        w->ui->actionGrid->trigger();
        QVERIFY(!w->measurementScene->isGridShown());
        QVERIFY(!w->ui->actionGrid->isChecked());
        QCOMPARE(asked.size(), label.isEmpty() ? 0 : 1);
    }

    // Millimetres entered in one run are not read as inches after the
    // preferences switched to imperial units before the next run.
    void gridSizeAcrossAUnitTypeChange()
    {
        store({{"Unit Type", 0}});
        {
            auto w = openWindow(QStringLiteral("mm"), 0.01);
            QList<Asked> asked;
            m_prompt->dialogs.enqueue(answerNumber(&asked, 1.5));
            w->gridButtonClicked();
            QCOMPARE(w->sceneData.gridSize, 150.0);
        }
        store({{"Unit Type", 1}});
        // The same pixel size as in the first run, expressed in inches. The stored 1.5 mm is about
        // 0.05906 inch, and divided by this calibration it must give 150 pixels again.
        auto w = openWindow(QStringLiteral("inch"), 0.01 * 0.0393700787);
        w->gridButtonClicked(); // no dialog is answered: a question would leave the grid off
        QVERIFY(w->measurementScene->isGridShown());
        QVERIFY(qAbs(w->sceneData.gridSize - 150.0) < 1e-6);

        // The right click asks again, with the stored size in inches and the unit named.
        w->gridButtonClicked();
        // The click above only switched the grid off. The next one switches it on, and with
        // useStoredGridSize false it has to ask even though a usable size is stored.
        QList<Asked> asked;
        m_prompt->dialogs.enqueue(answerNumber(&asked, -1));
        w->useStoredGridSize = false;
        w->gridButtonClicked();
        w->useStoredGridSize = true;
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().label, QStringLiteral("Enter the grid size [inch]:"));
        // The stored 1.5 mm is about 0.059 inch, which the spin box shows rounded to two decimals.
        QCOMPARE(asked.first().value, 0.06);
    }

    void gridCancelledAndRefused()
    {
        store({{"Unit Type", 0}});
        auto w = openWindow(QStringLiteral("mm"), 0.001);
        QList<Asked> asked;
        // 0 is refused with a warning and asked again; then cancelled.
        m_prompt->dialogs.enqueue(answerNumber(&asked, 0));
        m_prompt->dialogs.enqueue(answerNumber(&asked, 3, false));
        w->ui->actionGrid->trigger();
        // Two questions from a single trigger: the refused 0 leads straight to the second dialog,
        // and cancelling that one ends the command.
        QCOMPARE(asked.size(), 2);
        QCOMPARE(m_prompt->messages.size(), 1);
        QCOMPARE(m_prompt->messages.first().text, QStringLiteral("You have to enter a distance above zero."));
        QVERIFY(!w->measurementScene->isGridShown());
        QVERIFY(!w->ui->actionGrid->isChecked());
        // The cancelled value is not kept.
        QVERIFY(stored(QStringLiteral("Grid/size")).toDouble() < 3);
    }

    // The centre column goes into centreRectangle. With true the rectangle is placed in the middle
    // of the picture; with false the stored start is used if it lies within the picture. Starts
    // are in pixels, whatever the unit of the size.
    void rectangle_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("calibration");
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<bool>("centre");
        QTest::addColumn<QString>("widthLabel"); // empty: no dialog
        QTest::addColumn<QSizeF>("shown");
        QTest::addColumn<QRectF>("expected");

        QTest::newRow("pixels, nothing stored")
            << "pixels" << 1.0 << QVariantMap{{"Unit Type", 0}} << true << "Width (pixels):" << QSizeF(100, 100)
            << QRectF(910, 450, 100, 100);
        QTest::newRow("mm, nothing stored")
            << "mm" << 0.01 << QVariantMap{{"Unit Type", 0}} << true << "Width (mm):" << QSizeF(1, 1)
            << QRectF(910, 450, 100, 100);
        // Without a stored unit the size counts as mm: 0.2 x 0.1 mm is 200 x 100 µm, so 400 x 200
        // pixels at 0.5 µm each. Centred on (960, 500), that starts at (760, 400).
        QTest::newRow("µm, stored size centred")
            << QStringLiteral("µm") << 0.5 << QVariantMap{{"Rectangle/Width", 0.2}, {"Rectangle/Height", 0.1}}
            << true << "" << QSizeF() << QRectF(760, 400, 400, 200);
        QTest::newRow("mm, stored position restored")
            << "mm" << 0.01
            << QVariantMap{{"Rectangle/Width", 1},
                           {"Rectangle/Height", 2},
                           {"Rectangle/RectStartX", 300},
                           {"Rectangle/RectStartY", 20}}
            << false << "" << QSizeF() << QRectF(300, 20, 100, 200);
        // 1920 is the first column past the frame, as columns run from 0 to 1919, so the edge
        // value itself already counts as outside.
        QTest::newRow("position right of the frame is centred")
            << "mm" << 0.01
            << QVariantMap{{"Rectangle/Width", 1},
                           {"Rectangle/Height", 1},
                           {"Rectangle/RectStartX", 1920},
                           {"Rectangle/RectStartY", 20}}
            << false << "" << QSizeF() << QRectF(910, 450, 100, 100);
        QTest::newRow("position below the picture is centred")
            << "mm" << 0.01
            << QVariantMap{{"Rectangle/Width", 1},
                           {"Rectangle/Height", 1},
                           {"Rectangle/RectStartX", 30},
                           {"Rectangle/RectStartY", 5000}}
            << false << "" << QSizeF() << QRectF(910, 450, 100, 100);
        // 2.54 x 5.08 mm is 0.1 x 0.2 inch, which gives 100 x 200 pixels at 0.001 inch each.
        QTest::newRow("inch picture, size stored in mm")
            << "inch" << 0.001
            << QVariantMap{{"Rectangle/Width", 2.54}, {"Rectangle/Height", 5.08}, {"Rectangle/SizeUnit", "mm"}}
            << true << "" << QSizeF() << QRectF(910, 400, 100, 200);
        // Pixel pictures have separate keys ending in P, so their size and start do not mix with
        // those of calibrated pictures. A start of 0 is valid and must not be taken for a missing
        // one.
        QTest::newRow("pixels, stored size and position")
            << "pixels" << 1.0
            << QVariantMap{{"Rectangle/WidthP", 50},
                           {"Rectangle/HeightP", 60},
                           {"Rectangle/RectStartXP", 10},
                           {"Rectangle/RectStartYP", 0}}
            << false << "" << QSizeF() << QRectF(10, 0, 50, 60);
    }

    // A rectangle the user dragged comes back where it was left when the
    // overlays are made again: a new calibration, a freeze.
    void draggedRectangleStaysWhereItWasLeft()
    {
        store({{"Rectangle/Width", 2.0}, {"Rectangle/Height", 1.0}, {"Rectangle/SizeUnit", "mm"}});
        auto w = openWindow(QStringLiteral("mm"), 0.01);
        w->ui->actionRectangle->trigger();
        QCOMPARE(overlayRect(*w), QRectF(860, 450, 200, 100));
        // Dragged as the scene drags it.
        BrelvantaMeasurementsSegment *overlay = w->measurementScene->rectangleOverlay;
        // The drag runs from (900, 500) to (600, 700), a shift of -300 and +200, which takes the
        // corner from (860, 450) to (560, 650). The press lies inside the rectangle, so it moves
        // without changing size.
        overlay->mousePress(QPointF(900, 500));
        overlay->mouseMove(QPointF(700, 600));
        overlay->mouseMove(QPointF(600, 700));
        overlay->mouseRelease(QPointF(600, 700));
        QCOMPARE(overlayRect(*w), QRectF(560, 650, 200, 100));

        // Another calibration: the same place, the size in the new pixels.
        w->sceneData.calibration = 0.02;
        // Makes the overlays again. 2 x 1 mm at 0.02 mm per pixel is now 100 x 50, while the
        // corner stays at (560, 650).
        w->foregroundFunctions();
        QCOMPARE(overlayRect(*w), QRectF(560, 650, 100, 50));
        // Keeping the place must not cost the user's setting: centring is still on for the next
        // command.
        QVERIFY(w->centreRectangle);
        // A command of the user's own centres it again.
        w->ui->actionRectangle->trigger();
        // The trigger before this one hid the rectangle; this one shows it again, now in the
        // middle.
        w->ui->actionRectangle->trigger();
        QCOMPARE(overlayRect(*w).center(), QPointF(960, 500));
    }

    void rectangle()
    {
        QFETCH(QString, unit);
        QFETCH(double, calibration);
        QFETCH(QVariantMap, settings);
        QFETCH(bool, centre);
        QFETCH(QString, widthLabel);
        QFETCH(QSizeF, shown);
        QFETCH(QRectF, expected);

        store(settings);
        auto w = openWindow(unit, calibration);
        w->centreRectangle = centre;
        QString label;
        QSizeF values;
        // The handler writes to locals by reference, so it may run only while this function does.
        // If no dialog opens, label stays empty and values stays a default QSizeF, which is what
        // the rows without a dialog expect.
        m_prompt->dialogs.enqueue([&](QDialog &dialog) {
            label = dialog.findChild<QLabel *>(QStringLiteral("label_3"))->text();
            values = QSizeF(dialog.findChild<QDoubleSpinBox *>(QStringLiteral("width"))->value(),
                            dialog.findChild<QDoubleSpinBox *>(QStringLiteral("height"))->value());
            return int(QDialog::Accepted);
        });
        w->ui->actionRectangle->trigger();

        QVERIFY(w->measurementScene->isRectangleShown());
        QCOMPARE(label, widthLabel);
        QCOMPARE(values, shown);
        const QRectF r = overlayRect(*w);
        QVERIFY2(qAbs(r.x() - expected.x()) < 1e-6 && qAbs(r.y() - expected.y()) < 1e-6
                     && qAbs(r.width() - expected.width()) < 1e-6 && qAbs(r.height() - expected.height()) < 1e-6,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
        QVERIFY(w->ui->actionRectangle->isChecked());
        QCOMPARE(w->overlayButtonAction, 1);

        // The start is stored where the rectangle went, under the unit's keys.
        const QString suffix = unit == QLatin1String("pixels") ? QStringLiteral("P") : QString();
        // The start is stored for centred rectangles as well, for example 910 and 450, so it
        // reflects the real position and not only one that was restored.
        QVERIFY(qAbs(stored(QStringLiteral("Rectangle/RectStartX") + suffix).toDouble() - expected.x()) < 1e-6);
        QVERIFY(qAbs(stored(QStringLiteral("Rectangle/RectStartY") + suffix).toDouble() - expected.y()) < 1e-6);

        w->ui->actionRectangle->trigger();
        QVERIFY(!w->measurementScene->isRectangleShown());
        QVERIFY(!w->ui->actionRectangle->isChecked());
    }

    // The size dialog names the unit in the user's language; the stored
    // unit stays as it is.
    void rectangleUnitInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("calibration");
        QTest::addColumn<int>("unitType");
        QTest::addColumn<QString>("widthLabel");
        QTest::newRow("de pixels") << "de" << "pixels" << 1.0 << 0 << "Breite (Pixel):";
        QTest::newRow("de inch") << "de" << "inch" << 0.001 << 1 << "Breite (Zoll):";
        QTest::newRow("ru pixels") << "ru" << "pixels" << 1.0 << 0 << QStringLiteral("Ширина (пикс.):");
        QTest::newRow("sv inch") << "sv" << "inch" << 0.001 << 1 << "Bredd (tum):";
    }

    void rectangleUnitInTheUsersLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, unit);
        QFETCH(double, calibration);
        QFETCH(int, unitType);
        QFETCH(QString, widthLabel);
        // Installed before the window is built, so that its texts can be looked up in the chosen
        // language from the start.
        const QList<QTranslator *> translators = TranslatorLoader::install("brelvanta_" + code, "qt_" + code);
        // A failed QCOMPARE or a QSKIP returns from the function at once, so the cleanup has to
        // hang on the scope; otherwise the language would leak into later tests. The guard is
        // declared before the window and therefore runs after the window is gone.
        const auto removeTranslators = qScopeGuard([&] {
            for (QTranslator *translator : translators) {
                QCoreApplication::removeTranslator(translator);
                delete translator;
            }
        });
        if (translators.isEmpty())
            QSKIP("the translations of this language are not installed");

        store({{"Unit Type", unitType}});
        auto w = openWindow(unit, calibration);
        QString label;
        m_prompt->dialogs.enqueue([&](QDialog &dialog) {
            label = dialog.findChild<QLabel *>(QStringLiteral("label_3"))->text();
            return int(QDialog::Accepted);
        });
        w->ui->actionRectangle->trigger();
        QCOMPARE(label, widthLabel);
        // Only the label is translated. The unit in the scene data is compared with fixed names
        // such as "pixels", so it must keep its untranslated form.
        QCOMPARE(w->sceneData.unit, unit);
    }

    void rectangleDialogCancelledOrTriggeredAgain()
    {
        store({{"Unit Type", 0}});
        auto w = openWindow(QStringLiteral("mm"), 0.01);
        bool checkedInside = false;
        m_prompt->dialogs.enqueue([&](QDialog &) {
            // A second trigger while the dialog is open keeps the check state.
            const bool before = w->ui->actionRectangle->isChecked();
            // Triggering a checkable action flips its check mark before the window reacts, so the
            // window has to put the mark back when it turns the nested command away. No second
            // handler is queued, as no second dialog is expected.
            w->ui->actionRectangle->trigger();
            checkedInside = w->ui->actionRectangle->isChecked() == before;
            return int(QDialog::Rejected);
        });
        w->ui->actionRectangle->trigger();
        QVERIFY(checkedInside);
        QVERIFY(!w->measurementScene->isRectangleShown());
        QVERIFY(!w->ui->actionRectangle->isChecked());
        // The command must be ready again after a cancel, or the rectangle could not be opened any
        // more.
        QVERIFY(w->rectangleCommandReady);
        QVERIFY(!SettingsFile().contains(QStringLiteral("Rectangle/Width")));
    }
};

// The test class is declared in a source file, so the moc output included below is what supplies
// its meta-object code; it must come after the class.
QTEST_MAIN(TestOverlayCommands)
#include "tst_overlaycommands.moc"
