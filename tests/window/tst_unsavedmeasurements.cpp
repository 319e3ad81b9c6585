#include "FakePrompt.h"
#include "ProgramStart.h"
#include "SceneInput.h"
#include "SimulatedCaptureScope.h"
#include "TestEnvironment.h"
#include "WorkerRead.h"

#include "app/BrelvantaResources.h"
#include "formats/ImageTextKeys.h"
#include "formats/PictureFile.h"
#include "items/BrelvantaMeasurementsSegment.h"
#include "items/MeasurementAction.h"
#include "library/PicturesWidget.h"
#include "platform/SettingsFile.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/BrelvantaViewHandler.h"
#include "scene/MeasurementTableView.h"
#include "scene/PictureTableKeys.h"
#include "widgets/VereviduZiveziv.h"
#include "window/CameraCaptureBox.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QDir>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <memory>

namespace {

QStringList toolNames(const MeasurementTableView *table)
{
    QStringList names;
    for (int r = 0; r < table->rowCount(); ++r)
        names << table->text(r, 0);
    return names;
}

// What exiftool reads of a file, tag name and value a line; empty without exiftool.
QString exiftool(const QString &path)
{
    if (QStandardPaths::findExecutable(QStringLiteral("exiftool")).isEmpty())
        return QString();
    QProcess tool;
    tool.start(QStringLiteral("exiftool"), {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-G1"),
                                            QStringLiteral("-charset"), QStringLiteral("UTF8"), path});
    if (!tool.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

} // namespace

// Whether leaving a picture asks about its measurements follows every change
// to them and every save, as a user makes them in the window.
class TestUnsavedMeasurements : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<SimulatedCaptureScope> m_devices;
    std::unique_ptr<MainWindowCameraControls> m_window;

    QPoint inView(QPointF scenePoint) const { return m_window->imageView->mapFromScene(scenePoint); }

    // A press, moves with the button held (as the platform sends them) and a release.
    void drag(QPointF from, QPointF to)
    {
        QWidget *viewport = m_window->imageView->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, inView(from));
        for (QPointF p : {(from + to) / 2, to})
            SceneInput::viewMouse(m_window->imageView, QEvent::MouseMove, p, Qt::LeftButton);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, inView(to));
    }

    // The distance tool of the panel, then a drag in the picture.
    bool drawDistance(QPointF from, QPointF to)
    {
        QTest::mouseClick(m_window->toolPanel->measurementButton, Qt::LeftButton);
        if (m_window->sceneData.currentTool != SIMPLE_LINE_ACTION)
            return false;
        drag(from, to);
        return true;
    }

    void selectTool() { m_window->ui->actionSelect->trigger(); }
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(m_window.get(), Qt::Key(k), modifiers);
    }

    QStringList files() const { return QDir(m_window->currentFolder).entryList(QDir::Files, QDir::Name); }

    // Ctrl+S; the file it wrote.
    QString save()
    {
        const QStringList before = files();
        key(Qt::Key_S);
        QStringList after = files();
        for (const QString &name : before)
            after.removeOne(name);
        return after.size() == 1 ? m_window->currentFolder + after.first() : QString();
    }

    int shownItems() const
    {
        int shown = 0;
        for (BrelvantaMeasurementsSegment *item : m_window->measurementScene->itemList)
            shown += item->isVisible();
        return shown;
    }

    bool openPicture(const QString &path)
    {
        m_prompt->files.enqueue(path);
        QTest::keyClick(m_window.get(), Qt::Key_O, Qt::ControlModifier);
        return QTest::qWaitFor([this, path] { return m_window->currentPicturePath == path && !m_window->pictureLoading; },
                               10000);
    }

    // A click, then a double click on the picture's entry in the browser.
    bool clickThumbnail(const QString &name)
    {
        PicturesWidget *browser = m_window->picturesWidget;
        if (!QTest::qWaitFor([&] { return browser->findItems(name, Qt::MatchExactly).size() == 1; }, 10000))
            return false;
        QListWidgetItem *entry = browser->findItems(name, Qt::MatchExactly).first();
        browser->scrollToItem(entry);
        const QPoint centre = browser->visualItemRect(entry).center();
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseDClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        return true;
    }

private slots:
    void initTestCase() { initBrelvantaResources(); }

    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_prompt = std::make_unique<FakePrompt>();
        SettingsFile settings;
        settings.setValue(QStringLiteral("MagNames/0"), QStringLiteral("Low"));
        settings.setValue(QStringLiteral("Calibrations/0"), 0.004);
        settings.setValue(QStringLiteral("Units/0"), QStringLiteral("mm"));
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

    // Each row: what the user does on a frozen picture (lines drawn, keys,
    // drags with the select tool), then the way they leave it. Asked, the
    // answer is Cancel and everything stays; not asked, the way goes on.
    void leavingAsksExactlyWhenSomethingIsLost_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("leave");
        QTest::addColumn<bool>("asked");
        QTest::newRow("drawn, never saved") << "D1 D2" << "close" << true;
        QTest::newRow("drawn and saved") << "D1 D2 save" << "exit" << false;
        QTest::newRow("redone after the save") << "D1 D2 undo save redo" << "close" << true;
        QTest::newRow("redone after the save, thumbnail") << "D1 D2 undo save redo" << "thumbnail" << true;
        QTest::newRow("undone back to the save") << "D1 D2 undo save redo undo" << "exit" << false;
        QTest::newRow("undone past the save") << "D1 D2 save undo" << "close" << true;
        QTest::newRow("end dragged after the save") << "D1 save end" << "exit" << true;
        QTest::newRow("moved after the save") << "D1 save move" << "thumbnail" << true;
        QTest::newRow("clicked, not moved") << "D1 save click" << "close" << false;
        QTest::newRow("deleted after the save") << "D1 D2 save pick2 delete" << "close" << true;
        QTest::newRow("cleared after the save") << "D1 save clear" << "thumbnail" << false;
        QTest::newRow("all undone") << "D1 undo" << "close" << false;
        QTest::newRow("a capture is not a save") << "D1 capture" << "exit" << true;
    }

    void leavingAsksExactlyWhenSomethingIsLost()
    {
        QFETCH(QString, steps);
        QFETCH(QString, leave);
        QFETCH(bool, asked);
        QVERIFY(ProgramStart::startLive(m_window, ProgramStart::Shown::Maximized));
        QTest::mouseClick(m_window->captureBar->playPauseButton, Qt::LeftButton);
        QCOMPARE(m_window->currentScene, static_cast<BrelvantaSceneHandler *>(m_window->measurementScene));
        // A picture of the folder for the thumbnail: the bare frame.
        QTest::mouseClick(m_window->captureBar->captureImageButton, Qt::LeftButton);
        QCOMPARE(files().size(), 1);
        const QString other = files().first();

        const QLineF d1(300, 400, 900, 400);
        const QLineF d2(300, 700, 900, 700);
        for (const QString &step : steps.split(QLatin1Char(' '))) {
            if (step == QLatin1String("D1")) {
                QVERIFY(drawDistance(d1.p1(), d1.p2()));
            } else if (step == QLatin1String("D2")) {
                QVERIFY(drawDistance(d2.p1(), d2.p2()));
            } else if (step == QLatin1String("undo")) {
                key(Qt::Key_Z);
            } else if (step == QLatin1String("redo")) {
                key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            } else if (step == QLatin1String("save")) {
                QVERIFY(!save().isEmpty());
                QVERIFY(m_window->sceneData.saved);
            } else if (step == QLatin1String("capture")) {
                QTest::mouseClick(m_window->captureBar->captureImageButton, Qt::LeftButton);
            } else if (step == QLatin1String("end")) {
                selectTool();
                const QString before = m_window->measurementTable->text(0, 2);
                drag(d1.p2(), d1.p2() + QPointF(300, 0));
                QVERIFY2(m_window->measurementTable->text(0, 2) != before, qPrintable(before));
            } else if (step == QLatin1String("move")) {
                selectTool();
                drag(d1.center(), d1.center() + QPointF(0, 150));
                QVERIFY(m_window->measurementScene->itemList.first()->mapToScene(
                            m_window->measurementScene->itemList.first()->childrenBoundingRect()).boundingRect().bottom()
                        > d1.y1() + 100);
            } else if (step == QLatin1String("click")) {
                selectTool();
                drag(d1.center(), d1.center());
            } else if (step == QLatin1String("pick2")) {
                selectTool();
                drag(d2.center(), d2.center());
                QCOMPARE(m_window->measurementScene->selectedItems.size(), 1);
            } else if (step == QLatin1String("delete")) {
                QTest::keyClick(m_window->imageView, Qt::Key_Delete);
                QCOMPARE(shownItems(), 1);
            } else if (step == QLatin1String("clear")) {
                key(Qt::Key_Delete);
                QCOMPARE(m_window->measurementScene->itemList.size(), 0);
            }
        }
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
        const int shown = shownItems();

        m_prompt->buttons.enqueue(QMessageBox::Cancel);
        if (leave == QLatin1String("close"))
            m_window->close();
        else if (leave == QLatin1String("exit"))
            m_window->ui->actionClose->trigger();
        else
            QVERIFY(clickThumbnail(other));
        // The thumbnail's picture is read aside first.
        QTRY_VERIFY(!m_window->pictureLoading);
        QCOMPARE(m_prompt->messages.size(), asked ? 1 : 0);
        if (asked) {
            QVERIFY(m_prompt->messages.first().text.startsWith(QLatin1String("Unsaved Measurements")));
            // Cancel: the picture and its measurements stay.
            QVERIFY(m_window->isVisible());
            QCOMPARE(m_window->currentScene, static_cast<BrelvantaSceneHandler *>(m_window->measurementScene));
            QCOMPARE(shownItems(), shown);
        } else if (leave == QLatin1String("thumbnail")) {
            QTRY_COMPARE(m_window->currentPicturePath, m_window->currentFolder + other);
        } else {
            QVERIFY(!m_window->isVisible());
        }
    }

    // The file of each save holds what was shown at that moment: the redone
    // line is in the next save, the undone one in none before it.
    void eachSaveHoldsWhatIsShown()
    {
        QVERIFY(ProgramStart::startLive(m_window, ProgramStart::Shown::Maximized));
        QTest::mouseClick(m_window->captureBar->playPauseButton, Qt::LeftButton);
        QVERIFY(drawDistance(QPointF(300, 400), QPointF(900, 400)));
        QVERIFY(drawDistance(QPointF(300, 700), QPointF(1000, 700)));
        key(Qt::Key_Z);
        const QString first = save();
        key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!m_window->sceneData.saved);
        const QString second = save();
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        QString error;
        const auto names = [&](const QString &path) {
            MeasurementTableView table;
            PictureTableKeys::readTable(WorkerRead::run([&] { return PictureFile::load(path, &error); }), table.rows());
            return toolNames(&table);
        };
        QCOMPARE(names(first), QStringList{"D1"});
        QCOMPARE(names(second), (QStringList{"D1", "D2"}));
        const QString keys = exiftool(first);
        if (!keys.isEmpty())
            QVERIFY2(keys.contains(QLatin1String("D1")) && !keys.contains(QLatin1String("D2")), qPrintable(keys));
    }

    // Five times: open, measure, save, reopen the saved file. What the
    // picture says about itself, its calibration, its rows and names stay
    // as they were, in each format; a JPEG keeps its colour resolution.
    void fiveCyclesKeepWhatThePictureSays_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("savedAs");
        QTest::newRow("JPEG") << ".jpg" << ".jpg";
        QTest::newRow("PNG") << ".png" << ".png";
        // Pictures are saved as JPEG or PNG only.
        QTest::newRow("TIFF saved as JPEG") << ".tif" << ".jpg";
    }

    void fiveCyclesKeepWhatThePictureSays()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, savedAs);
        SettingsFile().setValue(QStringLiteral("snapImageFormat"), savedAs);
        QVERIFY(ProgramStart::startLive(m_window, ProgramStart::Shown::Maximized));
        const QString folder = m_window->currentFolder;
        const QString comment = QStringLiteral("Kommentar, \"quoted\" ü");

        // A picture of another device, with its comment and its own magnification.
        QImage picture(1200, 800, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, ((x + y) * 3) % 256));
        const ImageTextKeys::Keys keys{{"SaveFlag", "1"},
                                       {"Device", "Fixture cam"},
                                       {"Format", "1200x800"},
                                       {"Magnification", "Fixture 5x"},
                                       {"Calibration", "0.0025"},
                                       {"Unit", "mm"},
                                       {"Comments", comment}};
        QString error;
        QString path = folder + QStringLiteral("fixture") + suffix;
        QVERIFY2(PictureFile::save(picture, path, &error, keys), qPrintable(error));

        QStringList expected;
        for (int cycle = 1; cycle <= 5; ++cycle) {
            QVERIFY(openPicture(path));
            QCOMPARE(m_window->magnificationLabel->text(), QStringLiteral("Magnification: Fixture 5x"));
            QVERIFY(drawDistance(QPointF(100, 100 * cycle), QPointF(500, 100 * cycle)));
            expected << QStringLiteral("D%1").arg(cycle);
            QCOMPARE(toolNames(m_window->measurementTable), expected);
            path = save();
            QVERIFY(!path.isEmpty());

            QImage saved = WorkerRead::run([&] { return PictureFile::load(path, &error); });
            QVERIFY2(!saved.isNull(), qPrintable(error));
            QCOMPARE(saved.text("Comments"), comment);
            QCOMPARE(saved.text("Magnification"), QStringLiteral("Fixture 5x"));
            QCOMPARE(saved.text("Device"), QStringLiteral("Fixture cam"));
            ImageCalibration calibration;
            QVERIFY(ImageTextKeys::readCalibration(saved, &calibration));
            QCOMPARE(calibration.calibration, 0.0025);
            QCOMPARE(calibration.unit, QStringLiteral("mm"));
        }
        // The labels on the last picture: each name once.
        const QString read = exiftool(path);
        if (!read.isEmpty()) {
            QVERIFY2(read.contains(QStringLiteral("Fixture cam")), qPrintable(read));
            QVERIFY2(read.contains(QStringLiteral("Fixture 5x")), qPrintable(read));
            QVERIFY2(read.contains(comment), qPrintable(read));
            if (savedAs == QLatin1String(".jpg"))
                QVERIFY2(read.contains(QRegularExpression(QStringLiteral("YCbCrSubSampling\\s*: YCbCr4:4:4"))),
                         qPrintable(read));
        }
        // Five saves of a JPEG leave the picture's pixels where no line was
        // drawn within a level of the file first opened.
        if (suffix == QLatin1String(".jpg")) {
            const QImage last = WorkerRead::run([&] { return PictureFile::load(path, &error); })
                                    .convertToFormat(QImage::Format_RGB32);
            picture = WorkerRead::run([&] { return PictureFile::load(folder + QStringLiteral("fixture.jpg"), &error); })
                          .convertToFormat(QImage::Format_RGB32);
            qint64 sum = 0;
            qint64 count = 0;
            for (int y = 600; y < 800; ++y)
                for (int x = 0; x < 1200; ++x, ++count) {
                    const QRgb a = picture.pixel(x, y);
                    const QRgb b = last.pixel(x, y);
                    sum += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
                }
            const double mean = double(sum) / (3.0 * double(count));
            QVERIFY2(mean < 1.0, qPrintable(QString::number(mean)));
        }
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
    }
};

QTEST_MAIN(TestUnsavedMeasurements)
#include "tst_unsavedmeasurements.moc"
