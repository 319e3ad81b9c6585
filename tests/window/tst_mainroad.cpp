#include "FakePrompt.h"
#include "ProgramStart.h"
#include "ScreenLook.h"
#include "scene/BrelvantaDockWidget.h"
#include "SimulatedCaptureScope.h"
#include "compare/CompareToolButton.h"
#include "compare/LiveComparisonWidget.h"
#include "compare/OverlayComparisonWidget.h"
#include "TestEnvironment.h"
#include "WorkerRead.h"

#include "app/BrelvantaResources.h"
#include "capture/BrelvantaVideoView.h"
#include "capture/BrelvantaViewScrollArea.h"
#include "formats/ImageTextKeys.h"
#include "formats/PictureFile.h"
#include "items/BrelvantaItemsGroup.h"
#include "items/MeasurementAction.h"
#include "library/PicturesWidget.h"
#include "platform/SettingsFile.h"
#include "platform/TranslatorLoader.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/BrelvantaViewHandler.h"
#include "scene/MeasurementTableView.h"
#include "scene/PictureTableKeys.h"
#include "widgets/ElidedLabel.h"
#include "widgets/VereviduZiveziv.h"
#include "window/CameraCaptureBox.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QDir>
#include <QGraphicsPixmapItem>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QImageReader>
#include <QStatusBar>
#include <QPointer>
#include <QSignalSpy>
#include <QApplication>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QTranslator>
#include <QScopeGuard>
#include <memory>

Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

QStringList tableText(const MeasurementTableView *table)
{
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << table->text(r, c);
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
    bool startProgram() { return ProgramStart::start(m_window, ProgramStart::Shown::Maximized); }

    // Generous: under the sanitizers on a loaded machine a camera's restart
    // once took longer than five seconds.
    bool waitForLiveFrame() { return ProgramStart::liveFrameShown(*m_window, 15000); }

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
        const MeasurementTableView *table = m_window->measurementTable;
        QCOMPARE(table->text(0, 3), unit);
        QVERIFY2(qAbs(table->text(0, 2).toDouble() - drawn.length() * calibration)
                     <= 0.005 * drawn.length() * calibration,
                 qPrintable(measured.join(QLatin1Char('|'))));
        QVERIFY(!m_window->sceneData.saved);

        // Save Image: the picture with its keys and its table.
        const QString folder = m_window->currentFolder;
        QVERIFY(!folder.isEmpty());
        QTest::mouseClick(m_window->captureBar->saveImageButton, Qt::LeftButton);
        // Written beside the window's thread.
        QTRY_VERIFY(m_window->runningSaves().isEmpty());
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
        MeasurementTableView keys;
        QCOMPARE(PictureTableKeys::readTable(picture, keys.rows()), 1);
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
        // The browser lists the folder on its own thread.
        QTRY_COMPARE(m_window->picturesWidget->findItems(saved.first(), Qt::MatchExactly).size(), 1);
        const QList<QListWidgetItem *> entries = m_window->picturesWidget->findItems(saved.first(), Qt::MatchExactly);
        m_window->picturesWidget->scrollToItem(entries.first());
        const QPoint entry = m_window->picturesWidget->visualItemRect(entries.first()).center();
        // A double click as the platform delivers it: a click, then the double click.
        QTest::mouseClick(m_window->picturesWidget->viewport(), Qt::LeftButton, Qt::NoModifier, entry);
        QTest::mouseDClick(m_window->picturesWidget->viewport(), Qt::LeftButton, Qt::NoModifier, entry);
        QTRY_COMPARE(m_window->currentPicturePath, path);
        QCOMPARE(m_window->imageMode, 2);
        QCOMPARE(tableText(m_window->measurementTable), measured);
        QCOMPARE(m_window->sceneData.calibration, calibration);
        QCOMPARE(BrelvantaItemsGroup::displayUnit(m_window->sceneData.unit), unit);

        // The same line on the reopened picture measures the same.
        QVERIFY(drawDistance(viewLine(m_window->imageView, drawn.p1(), drawn.p2())));
        QCOMPARE(m_window->measurementTable->rowCount(), 2);
        QCOMPARE(m_window->measurementTable->text(1, 2), table->text(0, 2));
        QCOMPARE(m_window->measurementTable->text(1, 3), unit);
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
    }

    // Every measuring tool, the table and its export are within reach of the
    // shown window: the menu bar, the tool panel and its popup.
    void measurementsWithinReach()
    {
        QVERIFY(startProgram());
        QVERIFY(waitForLiveFrame());
        QVERIFY(freeze());
        QMenuBar *bar = m_window->menuBar();
        for (QMenu *menu : {m_window->ui->menuMeasurements, m_window->ui->menuMagnifications}) {
            QVERIFY(bar->isVisible());
            QVERIFY2(!bar->actionGeometry(menu->menuAction()).isEmpty(), qPrintable(menu->title()));
        }

        // The table's toggle on the tool panel shows the dock in the window.
        MeasurementTableView *table = m_window->measurementTable;
        QVERIFY(!m_window->tableDock->isVisible());
        QTest::mouseClick(m_window->toolPanel->tableButton, Qt::LeftButton);
        QVERIFY(m_window->tableDock->isVisible());
        QVERIFY(table->isVisible());
        const QRect inWindow(m_window->tableDock->mapTo(m_window.get(), QPoint()), m_window->tableDock->size());
        QVERIFY(m_window->rect().contains(inWindow));
        QVERIFY(table->height() > 50);
        QVERIFY(m_window->toolPanel->tableButton->isChecked());
        QTest::mouseClick(m_window->toolPanel->tableButton, Qt::LeftButton);
        QVERIFY(!m_window->tableDock->isVisible());

        // "Export Measurement Results" of the menu writes the table.
        QVERIFY(drawDistance(viewLine(m_window->imageView, QPointF(200, 200), QPointF(900, 600))));
        QCOMPARE(table->rowCount(), 1);
        QTemporaryDir out;
        m_prompt->files.enqueue(out.filePath(QStringLiteral("Results.CSV")));
        QVERIFY(m_window->ui->menuMeasurements->actions().contains(m_window->ui->actionExportTable));
        m_window->ui->actionExportTable->trigger();
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
        QFile written(out.filePath(QStringLiteral("Results.CSV")));
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = written.readAll().split('\n');
        QVERIFY(lines.first().startsWith("\"Tool\";\"Parameter\";\"Value\";\"Unit\""));
        QVERIFY(lines.value(1).contains(table->text(0, 2).toUtf8()));

        // A right click on "Measurement Menu": a popup of the tools, each
        // of whose buttons arms its tool and puts it on the panel's button.
        const QList<std::pair<QAction *, int>> tools{
            {m_window->ui->actionsimple_line, SIMPLE_LINE_ACTION},
            {m_window->ui->actionLine, LINE_ACTION},
            {m_window->ui->actionAngle3Points, ANGLE3P_ACTION},
            {m_window->ui->actionAngle2Lines, ANGLE2L_ACTION},
            {m_window->ui->actionCircle3Points, CIRCLE3P_ACTION},
            {m_window->ui->actionCircleByRad, CIRCLEBR_ACTION},
            {m_window->ui->actionConcentricCircle3Point, CIRCLE3P_ACTION},
            {m_window->ui->actionConcentricCircleByRadius, CIRCLEBR_ACTION},
            {m_window->ui->actionCurve, CURVE_ACTION},
            {m_window->ui->actionFree_Line, FREELINE_ACTION},
            {m_window->ui->actionFreeForm, FREEFORM_ACTION},
            {m_window->ui->actionPolygon, POLYGON_ACTION}};
        VereviduZiveziv *measurementButton = m_window->toolPanel->measurementButton;
        for (const auto &[action, tool] : tools) {
            QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5),
                                         measurementButton->mapToGlobal(QPoint(5, 5)));
            QCoreApplication::sendEvent(measurementButton, &rightClick);
            QVERIFY(m_window->measurementsMenu);
            QCOMPARE(m_window->sceneData.currentTool, int(IDLE_ACTION));
            QToolButton *entry = nullptr;
            const QList<QToolButton *> buttons = m_window->measurementsMenu->findChildren<QToolButton *>();
            QCOMPARE(buttons.size(), tools.size());
            for (QToolButton *button : buttons)
                if (button->defaultAction() == action)
                    entry = button;
            QVERIFY2(entry, qPrintable(action->objectName()));
            QVERIFY(!entry->icon().isNull());
            entry->click();
            QCOMPARE(m_window->sceneData.currentTool, tool);
            QCOMPARE(measurementButton->defaultAction(), action);
        }
    }

    // Counting on a reopened picture goes on from the stored counts, and
    // each save stores the counts as they stand.
    void countsGoOnOnAReopenedPicture()
    {
        QVERIFY(startProgram());
        QVERIFY(waitForLiveFrame());
        QVERIFY(freeze());
        const QString folder = m_window->currentFolder;
        QWidget *viewport = m_window->imageView->viewport();
        const auto countA = [&](int times) {
            m_window->ui->actionCount->trigger();
            QTest::mouseClick(m_window->countingForm->cataButton, Qt::LeftButton);
            for (int i = 0; i < times; ++i)
                QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier,
                                  m_window->imageView->mapFromScene(QPointF(100 + 60 * i, 300 + 40 * times)));
            m_window->ui->actionCount->trigger();
        };
        const auto save = [&] {
            const QStringList before = QDir(folder).entryList(QDir::Files);
            QTest::mouseClick(m_window->captureBar->saveImageButton, Qt::LeftButton);
            if (!QTest::qWaitFor([this] { return m_window->runningSaves().isEmpty(); }))
                return QString();
            QStringList after = QDir(folder).entryList(QDir::Files);
            for (const QString &name : before)
                after.removeOne(name);
            return after.size() == 1 ? folder + after.first() : QString();
        };
        const auto storedRows = [](const QString &path) {
            QString error;
            MeasurementTableView keys;
            PictureTableKeys::readTable(WorkerRead::run([&] { return PictureFile::load(path, &error); }), keys.rows());
            return tableText(&keys);
        };
        const auto labelsShown = [this] {
            QStringList texts;
            for (QGraphicsItem *item : m_window->measurementScene->items())
                if (auto *text = dynamic_cast<QGraphicsTextItem *>(item); text && text->isVisible())
                    texts << text->toPlainText();
            return texts;
        };

        countA(12);
        QCOMPARE(m_window->countingForm->NormalEdit->text(), QStringLiteral("12"));
        const QString first = save();
        QVERIFY(!first.isEmpty());
        QCOMPARE(storedRows(first), QStringList{"A Objects 12 pcs"});

        m_window->changeImage(first);
        QTRY_VERIFY(!m_window->pictureLoading);
        QCOMPARE(m_window->imageMode, 2);
        QCOMPARE(tableText(m_window->measurementTable), QStringList{"A Objects 12 pcs"});
        QCOMPARE(m_window->countingForm->NormalEdit->text(), QStringLiteral("12"));
        countA(3);
        QCOMPARE(m_window->countingForm->NormalEdit->text(), QStringLiteral("15"));
        const QStringList labels = labelsShown();
        for (const char *mark : {"A13", "A14", "A15"})
            QVERIFY2(labels.contains(QLatin1String(mark)), qPrintable(labels.join(QLatin1Char(' '))));
        QVERIFY(!labels.contains(QStringLiteral("A1")));
        const QString second = save();
        QCOMPARE(storedRows(second), QStringList{"A Objects 15 pcs"});
        // Saved again with nothing new: the same counts.
        const QString third = save();
        QCOMPARE(storedRows(third), QStringList{"A Objects 15 pcs"});
        QCOMPARE(m_window->countingForm->NormalEdit->text(), QStringLiteral("15"));

        m_window->changeImage(third);
        QTRY_VERIFY(!m_window->pictureLoading);
        countA(3);
        QCOMPARE(storedRows(save()), QStringList{"A Objects 18 pcs"});
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
    }

    // A long magnification name is cut in its own place: every label of the
    // status bar stays on the window.
    void longMagnificationNameKeepsTheStatusBar()
    {
        QVERIFY(startProgram());
        m_window->magnificationLabel->setText(QStringLiteral("Magnification: ") + QString(300, QLatin1Char('M')));
        QStatusBar *bar = m_window->statusBar();
        QVERIFY(QTest::qWaitFor([bar] { return !bar->layout() || !bar->layout()->geometry().isEmpty(); }));
        QCoreApplication::processEvents();
        for (QLabel *label : {m_window->deviceLabel, m_window->resolutionLabel, m_window->digitalZoomLabel,
                              m_window->magnificationLabel, m_window->calibrationLabel, m_window->instructionLabel}) {
            QVERIFY(label->isVisible());
            const QRect shown(label->mapTo(m_window.get(), QPoint()), label->size());
            QVERIFY2(m_window->rect().contains(shown) && shown.width() >= 40, qPrintable(label->text().left(40)));
        }
    }

    // In German, in a 1920 px window, with the line tool's hint: every
    // status-bar label shows its whole text; when the texts are too long for
    // the bar (a long name of the user's magnification), the longest gives
    // way first, cut with "…" and shown whole in its tooltip.
    void statusBarTextsWholeOrElided_data()
    {
        QTest::addColumn<QString>("magnification");
        QTest::addColumn<bool>("magnificationCut");
        QTest::newRow("short name") << "Low" << false;
        QTest::newRow("long name") << QStringLiteral("Stereo %1 Ringlicht").arg(QString(200, QLatin1Char('x')))
                                   << true;
    }

    void statusBarTextsWholeOrElided()
    {
        QFETCH(QString, magnification);
        QFETCH(bool, magnificationCut);
        ScreenLook look(9, ScreenLook::LaterRun);
        const QList<QTranslator *> translators = TranslatorLoader::install("brelvanta_de", "qt_de");
        const auto removeTranslators = qScopeGuard([&] {
            for (QTranslator *translator : translators) {
                QCoreApplication::removeTranslator(translator);
                delete translator;
            }
        });
        SettingsFile().setValue(QStringLiteral("MagNames/0"), magnification);

        QVERIFY(startProgram());
        m_window->showNormal();
        m_window->setGeometry(0, 0, 1920, 1000);
        QTest::mouseClick(m_window->toolPanel->measurementButton, Qt::LeftButton);
        if (m_window->instructionLabel->text() != QStringLiteral("Zeichnen Sie eine Linie durch Ziehen."))
            QSKIP("the German translations are not installed");
        QVERIFY(QTest::qWaitFor([this] { return m_window->width() == 1920; }));
        QCoreApplication::processEvents();
        QVERIFY(m_window->magnificationLabel->text().endsWith(magnification));

        int widestWhole = 0;
        int narrowestCut = 1920;
        for (QLabel *label : {m_window->deviceLabel, m_window->resolutionLabel, m_window->digitalZoomLabel,
                              m_window->magnificationLabel, m_window->calibrationLabel, m_window->instructionLabel}) {
            auto *elided = qobject_cast<ElidedLabel *>(label);
            QVERIFY2(elided && label->isVisible(), qPrintable(label->text()));
            const QRect shown(label->mapTo(m_window.get(), QPoint()), label->size());
            QVERIFY2(m_window->rect().contains(shown), qPrintable(label->text()));
            // What the user reads: the text, or its beginning and "…",
            // with the whole text on hovering it.
            const QString read = elided->shownText();
            QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(label, &hover);
            const bool cut = read != label->text();
            QCOMPARE(cut, label == m_window->magnificationLabel && magnificationCut);
            if (cut) {
                QVERIFY2(read.endsWith(QChar(0x2026)) && label->text().startsWith(read.chopped(1)), qPrintable(read));
                QCOMPARE(QToolTip::text(), label->text());
                narrowestCut = std::min(narrowestCut, label->width());
            } else {
                QVERIFY2(!QToolTip::isVisible(), qPrintable(QToolTip::text()));
                widestWhole = std::max(widestWhole, label->width());
            }
            QToolTip::hideText();
            QTRY_VERIFY(!QToolTip::isVisible());
        }
        // A label is cut only where it has at least the room of every whole one.
        QVERIFY2(narrowestCut >= widestWhole, qPrintable(QStringLiteral("%1 < %2").arg(narrowestCut).arg(widestWhole)));
    }

    // The tool panel's "Image Adjustment" on a frozen picture: the "Adjust
    // Image" dialog previews a brightness step on the picture shown; Cancel
    // brings back the picture as it was, OK keeps the step.
    void frozenPictureAdjusted()
    {
        QVERIFY(startProgram());
        QVERIFY(waitForLiveFrame());
        QVERIFY(freeze());
        auto *picture = qgraphicsitem_cast<QGraphicsPixmapItem *>(m_window->measurementScene->items().last());
        QVERIFY(picture);
        const QImage before = picture->pixmap().toImage();

        for (const char *button : {"cancel", "ok"}) {
            QString title;
            QImage preview;
            m_prompt->dialogs.enqueue([&](QDialog &dialog) {
                title = dialog.windowTitle();
                QTest::mousePress(dialog.findChild<QPushButton *>(QStringLiteral("incrBrightButton")),
                                  Qt::LeftButton);
                // Made beside the window's thread, while the dialog is open.
                QTest::qWaitFor([this] { return !m_window->measurementScene->adjusting(); }, 10000);
                preview = picture->pixmap().toImage();
                QTest::mouseClick(dialog.findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
                return dialog.result();
            });
            QTest::mouseClick(m_window->toolPanel->adjustmentButton, Qt::LeftButton);
            QVERIFY(m_prompt->dialogs.isEmpty());
            QCOMPARE(title, QStringLiteral("Adjust Image"));
            QVERIFY(preview != before);
            QCOMPARE(picture->pixmap().toImage().convertToFormat(before.format()),
                     QLatin1String(button) == QLatin1String("ok") ? preview.convertToFormat(before.format())
                                                                  : before);
        }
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
        // Kept, the counts stay; dropped, they start again.
        QCOMPARE(m_window->countingForm->NormalEdit->text(), live ? QStringLiteral("0") : QStringLiteral("4"));
        if (live)
            QVERIFY(waitForLiveFrame());
        else
            QCOMPARE(m_window->currentScene, static_cast<BrelvantaSceneHandler *>(m_window->measurementScene));
    }

    // Measurements made before the late start are neither erased nor
    // questioned by it; the user goes live when they choose to.
    void lateStartKeepsWhatTheUserDid()
    {
        QVERIFY(ProgramStart::start(m_window, ProgramStart::Shown::Maximized, [](MainWindowCameraControls &window) {
            window.lateStartDelayMs = 3600 * 1000; // run by hand below
        }));
        // The user measures on the live picture they see: before its first
        // frame the distance tool's freeze has nothing to hold yet.
        QVERIFY(waitForLiveFrame());
        QVERIFY(drawDistance(viewLine(m_window->imageView, QPointF(200, 200), QPointF(900, 600))));
        QCOMPARE(m_window->measurementTable->rowCount(), 1);

        m_window->windowsDidLoad();
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
        QCOMPARE(m_window->measurementTable->rowCount(), 1);
        QVERIFY(!m_window->sceneData.saved);
        // The rest of the late start still happened.
        QVERIFY(m_window->toolPanel->reportButton->isEnabled());

        m_prompt->buttons.enqueue(QMessageBox::Ok);
        QTest::mouseClick(m_window->captureBar->playPauseButton, Qt::LeftButton);
        QCOMPARE(m_prompt->messages.size(), 1);
        QVERIFY(waitForLiveFrame());
    }

    // The overlay window from the tool panel lays a picture over the running
    // video, follows the camera through a restart at another resolution and
    // closes while frames flow.
    void overlayOnTheLiveFrame()
    {
        QVERIFY(startProgram());
        QVERIFY(waitForLiveFrame());
        QTest::mouseClick(m_window->toolPanel->overlayCompareButton, Qt::LeftButton);
        QPointer<OverlayComparisonWidget> overlay = qobject_cast<OverlayComparisonWidget *>(m_window->overlayWindow);
        QVERIFY(overlay);
        QVERIFY(overlay->isVisible());
        QVERIFY(m_prompt->messages.isEmpty());
        QCOMPARE(overlay->windowTitle(), QStringLiteral("Interval Display"));

        overlay->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(overlay));
        QTest::keyClick(overlay, Qt::Key_Space);
        // A shortcut clicks its button with a short animation.
        QTRY_VERIFY(overlay->liveOverlay());
        QTRY_COMPARE_WITH_TIMEOUT(overlay->referencePicture().size(), QSize(1920, 1080), 10000);
        QImage picture(640, 360, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        m_window->changeScene(picture);
        QCOMPARE(overlay->overlayPicture().size(), QSize(1920, 1080));

        // A camera restart hands the new handler's frames to the window too.
        m_window->restartCamera();
        QTRY_VERIFY_WITH_TIMEOUT(m_window->videoRunning && m_window->videoHandler, 10000);
        const QImage before = overlay->referencePicture().toImage();
        QTRY_VERIFY_WITH_TIMEOUT(overlay->referencePicture().toImage() != before, 10000);

        QSignalSpy saved(overlay.data(), &OverlayComparisonWidget::saveOverlay);
        QTest::mouseClick(overlay->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(saved.count(), 1);

        QTest::mouseClick(overlay->closeButton(), Qt::LeftButton);
        QVERIFY(!m_window->overlayWindowOpen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!overlay);
        // Closed cleanly, it opens again.
        QTest::mouseClick(m_window->toolPanel->overlayCompareButton, Qt::LeftButton);
        QVERIFY(m_window->overlayWindowOpen);
    }

    // The live comparison window from the tool panel shows the live view
    // beside a reference; F11 there captures the live frame as the main
    // window does, and closing gives the live view back.
    void liveComparisonCaptures()
    {
        QVERIFY(startProgram());
        QVERIFY(waitForLiveFrame());
        QTest::mouseClick(m_window->toolPanel->liveCompareButton, Qt::LeftButton);
        QPointer<LiveComparisonWidget> live = qobject_cast<LiveComparisonWidget *>(m_window->liveCompareWindow);
        QVERIFY(live);
        QVERIFY(live->isVisible());
        QVERIFY(m_prompt->messages.isEmpty());
        QCOMPARE(live->liveView(), static_cast<BrelvantaViewHandler *>(m_window->videoView));
        QVERIFY(live->isAncestorOf(m_window->videoView));
        // The main window's six actions, then Sync View and Close.
        QCOMPARE(live->toolBar()->actions().size(), 9);
        QVERIFY(live->syncButton()->isVisible());

        const QString folder = m_window->currentFolder;
        const int before = QDir(folder).entryList(QDir::Files).size();
        live->activateWindow();
        QSignalSpy capture(live.data(), &LiveComparisonWidget::captureImageWithoutMeasurements);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(live.data()));
        QTest::keyClick(live, Qt::Key_F11);
        QCOMPARE(capture.count(), 1);
        QTRY_COMPARE(QDir(folder).entryList(QDir::Files).size(), before + 1);

        live->closeAction()->trigger();
        QVERIFY(!m_window->liveCompareWindowOpen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!live);
        QCOMPARE(m_window->liveScrollArea->widget(), static_cast<QWidget *>(m_window->videoView));
        QVERIFY(m_window->videoView->isVisible());
    }
};

QTEST_MAIN(TestMainRoad)
#include "tst_mainroad.moc"
