#include "FakePrompt.h"
#include "ProgramStart.h"
#include "SimulatedCaptureScope.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "capture/BrelvantaVideoView.h"
#include "platform/SettingsFile.h"
#include "widgets/VereviduZiveziv.h"
#include "window/CameraCaptureBox.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QActionGroup>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

// The magnification entry the user chooses is the one in force, whatever
// the camera's frame width: the predefined reference widths and the others.
class TestCalibrationWidths : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<SimulatedCaptureScope> m_devices;
    std::unique_ptr<MainWindowCameraControls> m_window;

    // Chooses an entry as its menu item does; false when it is not there.
    bool choose(int entry)
    {
        QAction *action = m_window->magnificationGroup->actions().value(entry);
        if (!action)
            return false;
        action->trigger();
        return action->isChecked();
    }

    void checkInForce(const QString &name, double calibration, const QString &unit)
    {
        const SceneData &d = m_window->sceneData;
        QVERIFY2(qAbs(d.calibration - calibration) <= 1e-12 * calibration,
                 qPrintable(QStringLiteral("%1: %2 for %3").arg(name).arg(d.calibration, 0, 'g', 17).arg(calibration)));
        QCOMPARE(d.unit, unit);
        QCOMPARE(d.calibrated, unit != QLatin1String("pixels"));
        QCOMPARE(m_window->magnificationLabel->text(), QStringLiteral("Magnification: ") + name);
        QCOMPARE(m_window->calibrationLabel->text().contains(QStringLiteral("Uncalibrated")),
                 unit == QLatin1String("pixels"));
    }

private slots:
    void initTestCase() { initBrelvantaResources(); }

    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_prompt = std::make_unique<FakePrompt>();
        SettingsFile settings;
        const QList<std::tuple<QString, double, QString>> entries{
            {QStringLiteral("Low"), 0.004, QStringLiteral("mm")},
            {QStringLiteral("High"), 0.001, QStringLiteral("mm")},
            {QStringLiteral("Blank"), 1.0, QStringLiteral("pixels")}};
        for (int i = 0; i < entries.size(); ++i) {
            settings.setValue(QStringLiteral("MagNames/%1").arg(i), std::get<0>(entries.at(i)));
            settings.setValue(QStringLiteral("Calibrations/%1").arg(i), std::get<1>(entries.at(i)));
            settings.setValue(QStringLiteral("Units/%1").arg(i), std::get<2>(entries.at(i)));
        }
        settings.setValue(QStringLiteral("Brelvanta/Current Mag"), 8);
        settings.sync();
    }

    void cleanup()
    {
        m_window.reset();
        m_devices.reset();
        m_prompt.reset();
        m_env.reset();
    }

    void entryInForceAtEveryWidth_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::newRow("1920, a reference width") << QSize(1920, 1080);
        QTest::newRow("1280, a reference width") << QSize(1280, 720);
        QTest::newRow("640, a reference width") << QSize(640, 480);
        QTest::newRow("1024, no reference") << QSize(1024, 768);
        QTest::newRow("1366, no reference") << QSize(1366, 768);
    }

    void entryInForceAtEveryWidth()
    {
        QFETCH(QSize, frame);
        m_devices = std::make_unique<SimulatedCaptureScope>(
            QStringLiteral("Scope=%1x%2").arg(frame.width()).arg(frame.height()), QString());
        // Up to the first live frame: pausing freezes the picture on display.
        QVERIFY(ProgramStart::startLive(m_window));
        QCOMPARE(m_window->frameWidth, frame.width());
        const double scale = 1920.0 / frame.width();

        // The stored "Current Mag" 8 is "High", the user's second entry.
        QCOMPARE(m_window->sceneData.magnificationIndex, 8);
        checkInForce(QStringLiteral("High"), 0.001 * scale, QStringLiteral("mm"));
        QVERIFY(choose(7));
        checkInForce(QStringLiteral("Low"), 0.004 * scale, QStringLiteral("mm"));
        QVERIFY(choose(9));
        checkInForce(QStringLiteral("Blank"), 1.0, QStringLiteral("pixels"));
        QVERIFY(choose(7));
        QVERIFY(choose(0));
        checkInForce(QStringLiteral("Uncalibrated"), 1.0, QStringLiteral("pixels"));

        // "High" calibrated anew by a known distance through the magnification
        // dialog: 12.5 mm over the calibration line, 0.8 of the frame wide.
        QTest::mouseClick(m_window->captureBar->playPauseButton, Qt::LeftButton);
        QCOMPARE(m_window->imageMode, 1);
        m_prompt->dialogs.enqueue([this](QDialog &) {
            QListWidget *list = m_window->magnificationForm->listWidget;
            const QList<QListWidgetItem *> rows = list->findItems(QStringLiteral("High"), Qt::MatchExactly);
            if (rows.size() != 1)
                return int(QDialog::Rejected);
            list->setCurrentItem(rows.first());
            QTest::mouseClick(m_window->magnificationForm->calibrateButton, Qt::LeftButton);
            return int(QDialog::Rejected);
        });
        m_prompt->dialogs.enqueue([](QDialog &dialog) {
            auto *distance = dialog.findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox"));
            if (!distance)
                return int(QDialog::Rejected);
            distance->setValue(12.5);
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(m_window->toolPanel->magnificationButton, Qt::LeftButton);
        QCOMPARE(m_prompt->dialogTitles.size(), 2);
        const double measured = 12.5 / (0.8 * frame.width());
        checkInForce(QStringLiteral("High"), measured, QStringLiteral("mm"));
        // Kept for the entry: away and back again, and in the stored file.
        QVERIFY(choose(7));
        QVERIFY(choose(8));
        checkInForce(QStringLiteral("High"), measured, QStringLiteral("mm"));
        QVERIFY(m_window->close());
        m_window.reset();
        SettingsFile settings;
        QCOMPARE(settings.value(QStringLiteral("MagNames/1")).toString(), QStringLiteral("High"));
        const double stored = settings.value(QStringLiteral("Calibrations/1")).toDouble();
        QVERIFY2(qAbs(stored - measured / scale) <= 1e-12 * stored, qPrintable(QString::number(stored, 'g', 17)));
        QCOMPARE(settings.value(QStringLiteral("Calibrations/0")).toDouble(), 0.004);
    }
};

QTEST_MAIN(TestCalibrationWidths)
#include "tst_calibrationwidths.moc"
