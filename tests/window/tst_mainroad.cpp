#include "FakePrompt.h"
#include "SimulatedCaptureScope.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "capture/BrelvantaVideoView.h"
#include "capture/BrelvantaViewScrollArea.h"
#include "items/BrelvantaItemsGroup.h"
#include "items/MeasurementAction.h"
#include "library/PicturesWidget.h"
#include "platform/SettingsFile.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/BrelvantaViewHandler.h"
#include "scene/ImageTextKeys.h"
#include "widgets/VereviduZiveziv.h"
#include "window/CameraCaptureBox.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QActionGroup>
#include <QDir>
#include <QGraphicsTextItem>
#include <QImageReader>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

QStringList tableText(const QTableWidget *table)
{
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
        rows << cells.join(QLatin1Char(' '));
    }
    return rows;
}

// Where the two scene points land in the view: the points the mouse hits.
QLineF viewLine(const BrelvantaViewHandler *view, QPointF from, QPointF to)
{
    return QLineF(view->mapFromScene(from), view->mapFromScene(to));
}

} // namespace

// The program's main road on a simulated capture device, driven as a user
// drives it: start, live picture, freeze, measure, save, reopen.
class TestMainRoad : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<SimulatedCaptureScope> m_devices;
    std::unique_ptr<MainWindowCameraControls> m_window;

    // The start as main() runs it, with the late start at once.
    bool startProgram()
    {
        m_window = std::make_unique<MainWindowCameraControls>();
        m_window->lateStartDelayMs = 0;
        m_window->readSettings();
        m_window->initializeBrelvantaSoftware();
        m_window->generateSourcePath();
        m_window->show();
        m_window->activateWindow();
        m_window->showMaximized();
        return QTest::qWaitForWindowExposed(m_window.get());
    }

    bool waitForLiveFrame()
    {
        return QTest::qWaitFor(
            [this] {
                return m_window->imageMode == 0 && m_window->videoRunning
                       && !m_window->videoView->getFreezedImage().isNull();
            },
            5000);
    }

    // The distance tool, then a drag across the picture in its view; false
    // when the tool did not arm.
    bool drawDistance(QLineF line)
    {
        QTest::mouseClick(m_window->toolPanel->measurementButton, Qt::LeftButton);
        if (m_window->sceneData.currentTool != SIMPLE_LINE_ACTION)
            return false;
        QWidget *viewport = m_window->imageView->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, line.p1().toPoint());
        QTest::mouseMove(viewport, line.center().toPoint());
        QTest::mouseMove(viewport, line.p2().toPoint());
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, line.p2().toPoint());
        return true;
    }

    // Play/Pause while live; true when the frozen frame is on display.
    bool freeze()
    {
        QTest::mouseClick(m_window->captureBar->playPauseButton, Qt::LeftButton);
        return m_window->imageMode == 1
               && m_window->currentScene == static_cast<BrelvantaSceneHandler *>(m_window->measurementScene)
               && !m_window->imageScrollArea->isHidden() && m_window->captureBar->playPauseButton->isChecked();
    }

private slots:
    void initTestCase()
    {
        initBrelvantaResources();
    }

    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_prompt = std::make_unique<FakePrompt>();
        // Two magnifications of the user's; the first is in force.
        SettingsFile settings;
        settings.setValue(QStringLiteral("MagNames/0"), QStringLiteral("Low"));
        settings.setValue(QStringLiteral("Calibrations/0"), 0.004);
        settings.setValue(QStringLiteral("Units/0"), QStringLiteral("mm"));
        settings.setValue(QStringLiteral("MagNames/1"), QStringLiteral("High"));
        settings.setValue(QStringLiteral("Calibrations/1"), 0.001);
        settings.setValue(QStringLiteral("Units/1"), QStringLiteral("mm"));
        settings.setValue(QStringLiteral("Brelvanta/Current Mag"), 7);
        settings.sync();
        m_devices = std::make_unique<SimulatedCaptureScope>(QStringLiteral("Scope=1920x1080"), QString());
    }

    void cleanup()
    {
        m_window.reset();
        m_devices.reset();
        m_prompt.reset();
        m_env.reset();
    }

    // The live picture is fitted from its first frame on: never a dot at 1 %
    // computed against a view area that was not laid out yet.
    void firstLiveFrameIsFitted()
    {
        m_window = std::make_unique<MainWindowCameraControls>();
        m_window->lateStartDelayMs = 0;
        m_window->readSettings();
        m_window->initializeBrelvantaSoftware();
        QCOMPARE(m_window->digitalZoomPercent, 100);
        m_window->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY(waitForLiveFrame());
        // Fitted: inside its area (within a few pixels) and filling it one way.
        const auto fitted = [this] {
            const QSize area = m_window->liveScrollArea->size();
            const QSize view = m_window->videoView->size();
            return m_window->digitalZoomPercent > 1 && m_window->digitalZoomPercent < 100
                   && view.width() <= area.width() * 51 / 50 && view.height() <= area.height() * 51 / 50
                   && (view.width() >= area.width() * 9 / 10 || view.height() >= area.height() * 9 / 10);
        };
        QTRY_VERIFY2(fitted(), qPrintable(QStringLiteral("%1 %: view %2x%3 in %4x%5")
                                              .arg(m_window->digitalZoomPercent)
                                              .arg(m_window->videoView->width())
                                              .arg(m_window->videoView->height())
                                              .arg(m_window->liveScrollArea->width())
                                              .arg(m_window->liveScrollArea->height())));
    }

    void liveFlipsMirrorTheCapturedFrames()
    {
        QVERIFY(startProgram());
        QVERIFY(waitForLiveFrame());
        const auto corner = [this] { return m_window->videoView->getFreezedImage().pixelColor(5, 5); };
        const QColor upright = corner();
        m_window->flipHorizontal(true);
        QTRY_VERIFY2(corner() != upright, qPrintable(corner().name()));
        const QColor mirrored = corner();
        m_window->flipVertical(true);
        QTRY_VERIFY2(corner() != mirrored && corner() != upright, qPrintable(corner().name()));
        m_window->flipHorizontal(false);
        m_window->flipVertical(false);
        QTRY_COMPARE(corner(), upright);
    }

    void frozenMeasuredSavedAndReopened()
    {
        QVERIFY(startProgram());
        QVERIFY(waitForLiveFrame());
        QCOMPARE(m_window->frameWidth, 1920);
        QCOMPARE(m_window->magnificationGroup->checkedAction()->text(), QStringLiteral("Low"));
        const double calibration = m_window->sceneData.calibration;
        QVERIFY(m_window->sceneData.calibrated);

        QVERIFY(freeze());
        QCOMPARE(m_window->measurementScene->sceneRect().size().toSize(), QSize(1920, 1080));
        const QLineF line = viewLine(m_window->imageView, QPointF(300, 400), QPointF(1500, 400));
        QVERIFY(drawDistance(line));
        QCOMPARE(m_window->measurementTable->rowCount(), 1);
        const QStringList measured = tableText(m_window->measurementTable);
        const QLineF drawn(m_window->imageView->mapToScene(line.p1().toPoint()),
                           m_window->imageView->mapToScene(line.p2().toPoint()));
        const QString unit = BrelvantaItemsGroup::displayUnit(m_window->sceneData.unit);
        const QTableWidget *table = m_window->measurementTable;
        QCOMPARE(table->item(0, 3)->text(), unit);
        QVERIFY2(qAbs(table->item(0, 2)->text().toDouble() - drawn.length() * calibration)
                     <= 0.005 * drawn.length() * calibration,
                 qPrintable(measured.join(QLatin1Char('|'))));
        QVERIFY(!m_window->sceneData.saved);

        // Save Image: the picture with its keys and its table.
        const QString folder = m_window->currentFolder;
        QVERIFY(!folder.isEmpty());
        QTest::mouseClick(m_window->captureBar->saveImageButton, Qt::LeftButton);
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
        const QStringList saved = QDir(folder).entryList(QDir::Files);
        QCOMPARE(saved.size(), 1);
        const QString path = folder + saved.first();
        QVERIFY(m_window->sceneData.saved);
        QVERIFY(m_window->measurementScene->imageSavedText);
        QCOMPARE(m_window->measurementScene->imageSavedText->toPlainText(), QStringLiteral("Image Saved!"));
        QImageReader reader(path);
        const QImage picture = reader.read();
        QVERIFY2(!picture.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(picture.size(), QSize(1920, 1080));
        QVERIFY(ImageTextKeys::isSaved(picture));
        QCOMPARE(picture.text(QStringLiteral("Device")), QStringLiteral("Scope"));
        QCOMPARE(picture.text(QStringLiteral("Format")), QStringLiteral("1920x1080"));
        QCOMPARE(picture.text(QStringLiteral("Magnification")), QStringLiteral("Low"));
        ImageCalibration stored;
        QVERIFY(ImageTextKeys::readCalibration(picture, &stored));
        QCOMPARE(stored.calibration, calibration);
        QTableWidget keys(0, 4);
        QCOMPARE(ImageTextKeys::readTable(picture, &keys), 1);
        QCOMPARE(tableText(&keys), measured);

        // Back to the live picture under another magnification.
        QTest::mouseClick(m_window->captureBar->playPauseButton, Qt::LeftButton);
        QVERIFY(waitForLiveFrame());
        QCOMPARE(m_window->measurementTable->rowCount(), 0);
        QAction *high = m_window->magnificationGroup->actions().value(8);
        QVERIFY(high);
        QCOMPARE(high->text(), QStringLiteral("High"));
        high->trigger();
        QVERIFY(m_window->sceneData.calibration != calibration);

        // Opened from the picture browser: its own table and calibration.
        const QList<QListWidgetItem *> entries = m_window->picturesWidget->findItems(saved.first(), Qt::MatchExactly);
        QCOMPARE(entries.size(), 1);
        m_window->picturesWidget->scrollToItem(entries.first());
        const QPoint entry = m_window->picturesWidget->visualItemRect(entries.first()).center();
        // A double click as the platform delivers it: a click, then the double click.
        QTest::mouseClick(m_window->picturesWidget->viewport(), Qt::LeftButton, Qt::NoModifier, entry);
        QTest::mouseDClick(m_window->picturesWidget->viewport(), Qt::LeftButton, Qt::NoModifier, entry);
        QCOMPARE(m_window->currentPicturePath, path);
        QCOMPARE(m_window->imageMode, 2);
        QCOMPARE(tableText(m_window->measurementTable), measured);
        QCOMPARE(m_window->sceneData.calibration, calibration);
        QCOMPARE(BrelvantaItemsGroup::displayUnit(m_window->sceneData.unit), unit);

        // The same line on the reopened picture measures the same.
        QVERIFY(drawDistance(viewLine(m_window->imageView, drawn.p1(), drawn.p2())));
        QCOMPARE(m_window->measurementTable->rowCount(), 2);
        QCOMPARE(m_window->measurementTable->item(1, 2)->text(), table->item(0, 2)->text());
        QCOMPARE(m_window->measurementTable->item(1, 3)->text(), unit);
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
    }

    void unsavedMeasurementsOnReturnToLive_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("live");
        QTest::newRow("kept") << QMessageBox::Cancel << false;
        QTest::newRow("dropped") << QMessageBox::Ok << true;
    }

    void unsavedMeasurementsOnReturnToLive()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, live);
        QVERIFY(startProgram());
        QVERIFY(waitForLiveFrame());
        QVERIFY(freeze());
        QVERIFY(drawDistance(viewLine(m_window->imageView, QPointF(200, 200), QPointF(900, 600))));
        QCOMPARE(m_window->measurementTable->rowCount(), 1);
        m_window->countingForm->NormalEdit->setText(QStringLiteral("4"));

        m_prompt->buttons.enqueue(answer);
        QTest::mouseClick(m_window->captureBar->playPauseButton, Qt::LeftButton);
        QCOMPARE(m_prompt->messages.size(), 1);
        QCOMPARE(m_prompt->messages.first().text,
                 QStringLiteral("Unsaved Measurements will be erased.\nAre you sure you want to continue?"));
        QCOMPARE(m_window->imageMode == 0, live);
        QCOMPARE(m_window->captureBar->playPauseButton->isChecked(), !live);
        QCOMPARE(m_window->measurementTable->rowCount(), live ? 0 : 1);
        QCOMPARE(m_window->sceneData.saved, live);
        // The counts start again whatever the answer.
        QCOMPARE(m_window->countingForm->NormalEdit->text(), QStringLiteral("0"));
        if (live)
            QVERIFY(waitForLiveFrame());
        else
            QCOMPARE(m_window->currentScene, static_cast<BrelvantaSceneHandler *>(m_window->measurementScene));
    }
};

QTEST_MAIN(TestMainRoad)
#include "tst_mainroad.moc"
