#include "CalibrationDistance.h"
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
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <functional>
#include <memory>
#include <tuple>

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

    // The magnifications as an independent reader finds them in the file.
    static QStringList storedMagnifications()
    {
        QSettings file(SettingsFile::pathFor(QStringLiteral("Brelvanta")), QSettings::IniFormat);
        QStringList entries;
        for (int i = 0; file.contains(QStringLiteral("MagNames/%1").arg(i)); ++i) {
            const double calibration = file.value(QStringLiteral("Calibrations/%1").arg(i)).toDouble();
            entries << file.value(QStringLiteral("MagNames/%1").arg(i)).toString() + QLatin1Char(' ')
                           + QString::number(calibration, 'g', 6) + QLatin1Char(' ')
                           + file.value(QStringLiteral("Units/%1").arg(i)).toString();
        }
        const int current = file.value(QStringLiteral("Brelvanta/Current Mag")).toInt();
        return entries << QStringLiteral("current %1").arg(current);
    }

    // Steps taken in the magnification dialog when it opens; it then closes as they left it.
    void inMagnificationDialog(const std::function<void()> &steps)
    {
        m_prompt->dialogs.enqueue([steps](QDialog &dialog) {
            steps();
            return dialog.result();
        });
    }

    // Another running copy of the program writes its magnifications on its own.
    static void storeAsAnotherCopy(const QList<std::tuple<QString, double, QString>> &entries)
    {
        QSettings other(SettingsFile::pathFor(QStringLiteral("Brelvanta")), QSettings::IniFormat);
        for (const char *group : {"MagNames", "Calibrations", "Units"})
            other.remove(QLatin1String(group));
        for (int i = 0; i < entries.size(); ++i) {
            other.setValue(QStringLiteral("MagNames/%1").arg(i), std::get<0>(entries.at(i)));
            other.setValue(QStringLiteral("Calibrations/%1").arg(i), std::get<1>(entries.at(i)));
            other.setValue(QStringLiteral("Units/%1").arg(i), std::get<2>(entries.at(i)));
        }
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
        m_prompt->dialogs.enqueue(enterCalibrationDistance(12.5));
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

    // What the user makes in the magnification dialog is in the file when
    // it is made, read by another reader while the program runs: a crash
    // or a kill loses nothing. Remove takes effect with OK, never with Cancel.
    void magnificationsAreOnDiskWhenMade()
    {
        m_devices = std::make_unique<SimulatedCaptureScope>(QStringLiteral("Scope=1920x1080"), QString());
        QVERIFY(ProgramStart::startLive(m_window));
        QTest::mouseClick(m_window->captureBar->playPauseButton, Qt::LeftButton);
        const auto stored = storedMagnifications;
        const auto inDialog = [this](const std::function<void()> &steps) { inMagnificationDialog(steps); };
        const auto rowNamed = [this](const QString &name) {
            QListWidget *list = m_window->magnificationForm->listWidget;
            const QList<QListWidgetItem *> rows = list->findItems(name, Qt::MatchExactly);
            if (rows.size() == 1)
                list->setCurrentItem(rows.first());
            return rows.size() == 1;
        };

        // Added and calibrated to 2 mm over the calibration line.
        inDialog([this] { QTest::mouseClick(m_window->magnificationForm->addButton, Qt::LeftButton); });
        m_prompt->texts.enqueue(QStringLiteral("M2"));
        m_prompt->dialogs.enqueue(enterCalibrationDistance(2.0));
        QTest::mouseClick(m_window->toolPanel->magnificationButton, Qt::LeftButton);
        QVERIFY(m_prompt->dialogs.isEmpty());
        const QString m2 = QStringLiteral("M2 ") + QString::number(2.0 / (0.8 * 1920), 'g', 6) + QStringLiteral(" mm");
        QCOMPARE(stored(), (QStringList{"Low 0.004 mm", "High 0.001 mm", "Blank 1 pixels", m2, "current 10"}));

        // Removed, then Cancel: nothing changes, in the window or the file.
        inDialog([&] {
            QVERIFY(rowNamed(QStringLiteral("M2")));
            QTest::mouseClick(m_window->magnificationForm->removeButton, Qt::LeftButton);
            QTest::mouseClick(m_window->magnificationForm->cancel, Qt::LeftButton);
        });
        QTest::mouseClick(m_window->toolPanel->magnificationButton, Qt::LeftButton);
        QCOMPARE(m_window->magnificationGroup->actions().size(), 11);
        QCOMPARE(m_window->magnificationName, QStringLiteral("M2"));
        QCOMPARE(stored(), (QStringList{"Low 0.004 mm", "High 0.001 mm", "Blank 1 pixels", m2, "current 10"}));

        // Removed, then OK: out of the menu and the file at once.
        inDialog([&] {
            QVERIFY(rowNamed(QStringLiteral("Low")));
            QTest::mouseClick(m_window->magnificationForm->removeButton, Qt::LeftButton);
            QTest::mouseClick(m_window->magnificationForm->ok, Qt::LeftButton);
        });
        QTest::mouseClick(m_window->toolPanel->magnificationButton, Qt::LeftButton);
        QCOMPARE(m_window->magnificationGroup->actions().size(), 10);
        QCOMPARE(m_window->magnificationName, QStringLiteral("M2"));
        QCOMPARE(stored(), (QStringList{"High 0.001 mm", "Blank 1 pixels", m2, "current 9"}));

        // Names show as typed; one that differs from another in blanks alone is refused.
        for (const QString &name : {QStringLiteral("M2 "), QStringLiteral(" high"), QStringLiteral("A&B")}) {
            inDialog([this] { QTest::mouseClick(m_window->magnificationForm->addButton, Qt::LeftButton); });
            m_prompt->texts.enqueue(name);
            // An accepted name goes on to its calibration, cancelled here.
            if (name != QStringLiteral("M2 "))
                m_prompt->dialogs.enqueue([](QDialog &) { return int(QDialog::Rejected); });
            QTest::mouseClick(m_window->toolPanel->magnificationButton, Qt::LeftButton);
            QVERIFY(m_prompt->dialogs.isEmpty());
        }
        QCOMPARE(m_prompt->messages.size(), 1);
        QVERIFY(m_prompt->messages.first().text.contains(QStringLiteral("already exists")));
        const QList<QAction *> actions = m_window->magnificationGroup->actions();
        QCOMPARE(actions.size(), 12);
        QCOMPARE(actions.last()->text(), QStringLiteral("A&&B"));
        QVERIFY(choose(11));
        QCOMPARE(m_window->magnificationLabel->text(), QStringLiteral("Magnification: A&B"));
        const QStringList made{"High 0.001 mm", "Blank 1 pixels", m2, " high 1 pixels", "A&B 1 pixels", "current 11"};
        QCOMPARE(stored(), made);

        // Calibrate with no row chosen goes nowhere: the removal still waits, and Cancel drops it.
        inDialog([&] {
            QVERIFY(rowNamed(QStringLiteral("High")));
            QTest::mouseClick(m_window->magnificationForm->removeButton, Qt::LeftButton);
            QTest::mouseClick(m_window->magnificationForm->calibrateButton, Qt::LeftButton);
            QTest::mouseClick(m_window->magnificationForm->cancel, Qt::LeftButton);
        });
        QTest::mouseClick(m_window->toolPanel->magnificationButton, Qt::LeftButton);
        QCOMPARE(stored(), made);
        QCOMPARE(m_window->magnificationGroup->actions().size(), 12);

        // Going on to add one keeps the removal, and the removed name is free again.
        inDialog([&] {
            QVERIFY(rowNamed(QStringLiteral("Blank")));
            QTest::mouseClick(m_window->magnificationForm->removeButton, Qt::LeftButton);
            QTest::mouseClick(m_window->magnificationForm->addButton, Qt::LeftButton);
        });
        m_prompt->texts.enqueue(QStringLiteral("Blank"));
        m_prompt->dialogs.enqueue([](QDialog &) { return int(QDialog::Rejected); });
        QTest::mouseClick(m_window->toolPanel->magnificationButton, Qt::LeftButton);
        QVERIFY(m_prompt->dialogs.isEmpty());
        QCOMPARE(m_prompt->messages.size(), 1);
        QCOMPARE(stored(), (QStringList{"High 0.001 mm", m2, " high 1 pixels", "A&B 1 pixels", "Blank 1 pixels",
                                        "current 11"}));
    }

    // Two copies of the program that do not share a runtime folder (where
    // the single-copy lock lives) overwrote each other's magnifications. A
    // copy writes against the file as it is: what the other added, removed
    // or calibrated anew there stays so, and a name the other took is
    // refused as taken, that magnification joining this copy's menu.
    void anotherCopysMagnificationsStay()
    {
        m_devices = std::make_unique<SimulatedCaptureScope>(QStringLiteral("Scope=1920x1080"), QString());
        QVERIFY(ProgramStart::startLive(m_window));
        QTest::mouseClick(m_window->captureBar->playPauseButton, Qt::LeftButton);
        const auto addNamed = [this](const QString &name) {
            inMagnificationDialog([this] { QTest::mouseClick(m_window->magnificationForm->addButton, Qt::LeftButton); });
            m_prompt->texts.enqueue(name);
            // An accepted name goes on to its calibration, cancelled here.
            m_prompt->dialogs.enqueue([](QDialog &) { return int(QDialog::Rejected); });
            QTest::mouseClick(m_window->toolPanel->magnificationButton, Qt::LeftButton);
        };

        // The other copy removed "Low", calibrated "High" anew and added "Other".
        storeAsAnotherCopy({{QStringLiteral("High"), 0.0015, QStringLiteral("mm")},
                            {QStringLiteral("Blank"), 1.0, QStringLiteral("pixels")},
                            {QStringLiteral("Other"), 0.002, QStringLiteral("mm")}});
        addNamed(QStringLiteral("M2"));
        QVERIFY(m_prompt->messages.isEmpty());
        QCOMPARE(storedMagnifications(),
                 (QStringList{"High 0.0015 mm", "Blank 1 pixels", "M2 1 pixels", "Other 0.002 mm", "current 9"}));
        QCOMPARE(m_window->magnificationGroup->actions().constLast()->text(), QStringLiteral("Other"));

        // It took "Fresh" meanwhile: this copy's "Fresh " is refused, and lists the other's.
        storeAsAnotherCopy({{QStringLiteral("High"), 0.0015, QStringLiteral("mm")},
                            {QStringLiteral("Blank"), 1.0, QStringLiteral("pixels")},
                            {QStringLiteral("M2"), 1.0, QStringLiteral("pixels")},
                            {QStringLiteral("Other"), 0.002, QStringLiteral("mm")},
                            {QStringLiteral("Fresh"), 0.003, QStringLiteral("mm")}});
        inMagnificationDialog([this] { QTest::mouseClick(m_window->magnificationForm->addButton, Qt::LeftButton); });
        m_prompt->texts.enqueue(QStringLiteral("Fresh "));
        QTest::mouseClick(m_window->toolPanel->magnificationButton, Qt::LeftButton);
        QVERIFY(m_prompt->dialogs.isEmpty());
        QCOMPARE(m_prompt->messages.size(), 1);
        QVERIFY(m_prompt->messages.first().text.contains(QStringLiteral("already exists")));
        QCOMPARE(m_window->magnificationGroup->actions().constLast()->text(), QStringLiteral("Fresh"));

        // At the end the file still holds every entry of both, and not the one removed.
        QVERIFY(m_window->close());
        m_window.reset();
        QCOMPARE(storedMagnifications().mid(0, 5), (QStringList{"High 0.0015 mm", "Blank 1 pixels", "M2 1 pixels",
                                                                "Other 0.002 mm", "Fresh 0.003 mm"}));
    }
};

QTEST_MAIN(TestCalibrationWidths)
#include "tst_calibrationwidths.moc"
