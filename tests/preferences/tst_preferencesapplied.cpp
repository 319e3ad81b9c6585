/*
 * Checks that a unit system chosen in the preferences dialog reaches a window that already holds a
 * measurement. The helper stores a calibration and builds a window that reads it; the test then
 * draws a line with simulated mouse input, connects the dialog's signal to the window and presses
 * OK. The label and the table must both follow.
 */
#include "FakePrompt.h"
#include "SceneInput.h"
#include "TestEnvironment.h"

#include "items/BrelvantaMeasurementsSegment.h"
#include "platform/SettingsFile.h"
#include "preferences/BrelvantaSettings.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/MeasurementTableView.h"
#include "window/MainWindowCameraControls.h"

#include <QActionGroup>
#include <QGraphicsTextItem>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

namespace {

using Window = MainWindowCameraControls;

// A window with a user calibration of 0.1 mm per pixel chosen and a picture
// of 1920 x 1000 pixels on display.
std::unique_ptr<Window> openWindow()
{
    SettingsFile settings;
    settings.setValue("MagNames/0", "A");
    settings.setValue("Calibrations/0", 0.1);
    settings.setValue("Units/0", "mm");
    settings.setValue("Brelvanta/Current Mag", 7);
    settings.setValue("Unit Type", 0);
    // Written out before the window exists, because readSettings() takes the calibration from the
    // stored settings.
    settings.sync();

    auto w = std::make_unique<Window>();
    w->readSettings();
    w->captureDeviceName = QStringLiteral("Vevidad 5MP Cam");
    w->frameWidth = 1920;
    w->referenceFrameWidth = 1920;
    w->measurementTable = new MeasurementTableView(w.get());
    int width = 1920;
    w->setDefCalibration(width);
    w->onlyShowCalibrations({}, 0);
    BrelvantaMeasurementsHandler *scene = w->measurementScene;
    QPixmap picture(1920, 1000);
    picture.fill(Qt::darkGray);
    scene->addPixmap(picture);
    scene->setSceneRect(0, 0, 1920, 1000);
    w->imageMode = 1;
    w->currentScene = scene;
    w->magnificationGroup->actions().at(7)->setChecked(true);
    return w;
}

// Returns the text of the first text child; an item without one gives an empty string, which fails
// the comparison. The item must not be null.
QString labelOf(QGraphicsItem *item)
{
    for (QGraphicsItem *child : item->childItems())
        if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(child))
            return text->toPlainText();
    return QString();
}

} // namespace

class TestPreferencesApplied : public QObject
{
    Q_OBJECT

private slots:
    // The unit system switched in the preferences: a line already drawn is
    // labelled in the new units as soon as OK is pressed.
    void unitTypeRelabelsTheItems()
    {
        TestEnvironment env;
        FakePrompt prompt;
        auto w = openWindow();
        w->simplelineItemClicked();
        SceneInput::drag(w->measurementScene, QPointF(100, 100), QPointF(400, 100));
        // 300 pixels at 0.1 mm per pixel make 30 mm.
        QCOMPARE(labelOf(w->measurementScene->itemList.first()), QStringLiteral("D1=30mm"));

        BrelvantaSettings dialog;
        QObject::connect(&dialog, &BrelvantaSettings::applySettings, w.get(), &BrelvantaMainWindow::applySettings);
        // Comes before the radio button is ticked, so that loading the stored values cannot undo
        // the choice.
        dialog.update();
        dialog.findChild<QRadioButton *>(QStringLiteral("imperialButton"))->setChecked(true);
        dialog.findChild<QPushButton *>(QStringLiteral("okButton"))->click();

        // 30 mm / 25.4 = 1.181, shown as 1.18. The click runs the connected slot before it
        // returns, so no wait is needed.
        QCOMPARE(labelOf(w->measurementScene->itemList.first()), QStringLiteral("D1=1.18inch"));
        QCOMPARE(w->measurementTable->text(0, 2), QStringLiteral("1.18"));
    }
};

QTEST_MAIN(TestPreferencesApplied)
#include "tst_preferencesapplied.moc"
