/*
 * Drives CameraControls end to end and compares three places: the two views (the form of the
 * window and the panel), the simulated head's registers and frame log, and the settings files.
 * startHeads() opens the heads and publishes their ports in an environment variable; setUp() then
 * builds the controls, which detect the head, and keeps them for further rows of the same test.
 * View changes are mostly compared at once, whereas whatever crosses the serial line is awaited
 * with the QTRY macros. Tests wait for commandsPending() to turn false before they read the head
 * or clear its log, since earlier commands may still be on their way.
 */
#include "TestEnvironment.h"
#include "headsim/HeadSimulator.h"

#include "app/BrelvantaResources.h"
#include "camerahead/CameraControlForm.h"
#include "camerahead/CameraControls.h"
#include "camerahead/CameraFieldOfView.h"
#include "camerahead/Presets.h"
#include "camerahead/ZoomandFocus.h"
#include "platform/serial/SerialPortCatalog.h"
#include "platform/SettingsFile.h"
#include "widgets/VereviduZiveziv.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

// The camera-controls object against heads on pseudo-terminals.
class TestCameraControls : public QObject
{
    Q_OBJECT

private:
    // Members are destroyed in reverse order: the controls first, then the heads whose ports they
    // use, then the environment. Keep this order when adding members.
    std::unique_ptr<TestEnvironment> m_env;
    std::vector<std::unique_ptr<HeadSimulator>> m_heads;
    std::unique_ptr<CameraControls> m_controls;

    // Test function and head that m_controls was built for, such as
    // "presetsAreSavedAndRecalled/visca:0467"; empty after startHeads().
    QString m_setUpKey;

    // Heads described as "framed", "visca:<model id>" or "silent".
    bool startHeads(const QStringList &layout)
    {
        // The old controls go before the heads, so that they do not lose their port while still in
        // use.
        m_controls.reset();
        m_heads.clear();
        m_setUpKey.clear();
        QStringList paths;
        for (const QString &entry : layout) {
            // Every entry other than "framed" becomes a VISCA head, "silent" included; that one
            // then gets a silence fault with count -1, which does not run out.
            auto head = std::make_unique<HeadSimulator>(entry == QLatin1String("framed") ? HeadSimulator::Framed
                                                                                        : HeadSimulator::Visca);
            if (!head->start())
                return false;
            if (entry == QLatin1String("silent"))
                head->addFault(HeadSimulator::Silence, QByteArray(), -1);
            // mid(6) drops "visca:", and the rest is read as hexadecimal with or without 0x:
            // "visca:0700" gives 0x0700.
            if (entry.startsWith(QLatin1String("visca:")))
                head->setModelId(entry.mid(6).toInt(nullptr, 16));
            paths << head->portPath();
            m_heads.push_back(std::move(head));
        }
        // The ports are joined with semicolons, in the order of the layout. This has to be done
        // before a CameraControls is built, as its detection goes by this list.
        qputenv(SerialPortCatalog::environmentVariable(), paths.join(QLatin1Char(';')).toLocal8Bit());
        return true;
    }

    // Detection and set-up of the first head of the layout; the rows of one
    // test with the same head share it, since a detection takes a while.
    bool setUp(const QString &head, const CameraHeadTiming &timing = HeadSimulator::patientTiming())
    {
        // The timing is not part of the key: rows of one test that name the same head but
        // different timings would share the controls built with the first timing.
        const QString key = QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('/') + head;
        if (m_controls && key == m_setUpKey) {
            // The shared head keeps its registers, its log and the slider positions from the row
            // before; only the faults are removed. Each row therefore has to set the start values
            // it depends on.
            m_heads.front()->clearFaults();
            return true;
        }
        if (!startHeads({head}))
            return false;
        // startHeads() empties the key, so it can only be stored after that call.
        m_setUpKey = key;
        m_controls = std::make_unique<CameraControls>(timing);
        // The spy is attached after the constructor has returned, so this works only because the
        // signal is emitted later. The signal also comes when no head was found, hence the
        // separate look at cameraFound.
        QSignalSpy updated(m_controls.get(), &CameraControls::cameraControlsUpdated);
        if (!updated.wait(10000) || !m_controls->cameraFound)
            return false;
        // Let the commands of the set-up reach the head.
        return QTest::qWaitFor([this] { return m_heads.front()->receivedFrames().size() > 0; }, 10000);
    }

    HeadSimulator &head() { return *m_heads.front(); }

private slots:
    void initTestCase()
    {
        initBrelvantaResources();
    }

    void init()
    {
        // Runs before every row, not just every test function, so settings written by one row are
        // kept apart from the next even when the controls are shared.
        m_env = std::make_unique<TestEnvironment>();
    }

    void cleanup()
    {
        m_env.reset();
    }

    void cleanupTestCase()
    {
        // Same order as in startHeads(): the controls first, then the heads, and the variable
        // last, so that it does not go on naming ports that are gone.
        m_controls.reset();
        m_heads.clear();
        qunsetenv(SerialPortCatalog::environmentVariable());
    }

    void setsUpTheDetectedHead_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("headType");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("zoomMaximum");
        QTest::addColumn<int>("lenses");
        QTest::addColumn<double>("workingDistance");
        QTest::addColumn<int>("shutterMaximum");
        QTest::addColumn<QString>("cameraLabel");
        // Zoom maxima are slider positions, not magnifications: on VISCA heads the slider counts
        // tenths, so 300 is ×30, while on the framed head it counts 35 steps of a table.
        QTest::newRow("V74") << "visca:0467" << 1 << "V74" << 300 << 6 << 228.0 << 21 << "V74/V74s";
        QTest::newRow("Q54") << "visca:0700" << 2 << "Q54" << 100 << 6 << 230.0 << 21 << "Q54";
        QTest::newRow("Q74") << "visca:070A" << 3 << "Q74" << 300 << 8 << 228.0 << 33 << "Q74/Q74s";
        QTest::newRow("J18") << "framed" << 4 << "J18" << 35 << 5 << 240.0 << 9 << "J18";
    }

    void setsUpTheDetectedHead()
    {
        QFETCH(QString, layout);
        QFETCH(int, headType);
        QFETCH(QString, model);
        QFETCH(int, zoomMaximum);
        QFETCH(int, lenses);
        QFETCH(double, workingDistance);
        QFETCH(int, shutterMaximum);
        QFETCH(QString, cameraLabel);
        QVERIFY(setUp(layout));

        QCOMPARE(m_controls->headType, headType);
        QCOMPARE(m_controls->modelName, model);
        QCOMPARE(m_controls->form->cameraLabel->text(), cameraLabel);
        for (QSlider *zoom : {m_controls->form->zoomSlider, m_controls->panel->zoomSlider})
            QCOMPARE(zoom->maximum(), zoomMaximum);
        QCOMPARE(m_controls->form->LensBox->count(), lenses);
        QCOMPARE(m_controls->form->WDValue->value(), workingDistance);
        // Both views offer only what the driver accepts.
        QCOMPARE(m_controls->form->shutterSlider->maximum(), shutterMaximum);
        QCOMPARE(m_controls->panel->shutterSlider->maximum(), shutterMaximum);
        // No column for this one, since only the framed head (type 4) differs: 33 iris positions
        // against 13 on the three VISCA models.
        QCOMPARE(m_controls->form->irisSlider->maximum(), headType == 4 ? 33 : 13);

        // The settings file is named after the model. In a fresh environment, the set-up itself
        // must have written these defaults.
        SettingsFile perModel(model);
        QCOMPARE(perModel.value(QStringLiteral("ExtraLensValue")).toInt(), 0);
        QCOMPARE(perModel.value(QStringLiteral("screenSize")).toInt(), 24);
        QCOMPARE(perModel.value(QStringLiteral("WDValue")).toDouble(), workingDistance);
        // The head's own values are in both views: the gain the head reports
        // and the zoom at the wide end.
        QCOMPARE(m_controls->form->gainValue->text(), m_controls->panel->gainValue->text());
        QCOMPARE(m_controls->panel->zoomSlider->value(), m_controls->form->zoomSlider->value());
        // The wide end is step 1 of the table on the framed head and 10 tenths, ×1.0, on a VISCA
        // head.
        QCOMPARE(m_controls->panel->zoomSlider->value(), headType == 4 ? 1 : 10);
    }

    // A failed detection still emits cameraControlsUpdated, once, with cameraFound false, and
    // leaves the general settings file without a single key.
    void noHeadSetsNothingUp()
    {
        QVERIFY(startHeads({"silent"}));
        m_controls = std::make_unique<CameraControls>(HeadSimulator::patientTiming());
        QSignalSpy updated(m_controls.get(), &CameraControls::cameraControlsUpdated);
        QVERIFY(updated.wait(10000));
        // The signal alone does not end the test: the thread must finish and its queued events be
        // delivered first, or a second emission would arrive after the count was taken.
        QTRY_VERIFY(m_controls->isFinished());
        QCoreApplication::processEvents();
        QCOMPARE(updated.count(), 1);
        QVERIFY(!m_controls->cameraFound);
        QVERIFY(m_controls->modelName.isEmpty());
        QVERIFY(SettingsFile().allKeys().isEmpty());
    }

    void closingDuringDetectionProbesNoFurtherPort()
    {
        QVERIFY(startHeads({"silent", "silent", "silent"}));
        {
            CameraControls controls(HeadSimulator::patientTiming());
            // Waits until the first head has seen a frame, so that the destructor at the end of
            // this block interrupts a scan already under way. Both logs are looked at, because a
            // probe at another baud rate lands among the ignored frames.
            QTRY_VERIFY(!m_heads[0]->ignoredFrames().isEmpty() || !m_heads[0]->receivedFrames().isEmpty());
        }
        // The scan stopped before the last port.
        QVERIFY(m_heads[2]->ignoredFrames().isEmpty());
        QVERIFY(m_heads[2]->receivedFrames().isEmpty());
    }

    void controlsSendTheirFrames_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("control");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("frame");
        // The values index the sliders and twins arrays of the test below, so all three lists have
        // to keep the same order.
        enum { PanelGain, WindowZoom, PanelZoom, WindowIris };
        // VISCA values travel as four half-bytes, one per byte: gain 5 is 00 00 00 05, and the
        // zoom position 0x0B4F of the next row is 00 0B 04 0F.
        QTest::newRow("panel gain on a VISCA head") << "visca:0467" << int(PanelGain) << 5
                                                    << "81 01 04 4C 00 00 00 05 FF";
        QTest::newRow("window zoom ×1.5 on a VISCA head") << "visca:0467" << int(WindowZoom) << 15
                                                          << "81 01 04 47 00 0B 04 0F FF";
        QTest::newRow("panel zoom step 2 on the framed head")
            << "framed" << int(PanelZoom) << 2 << "02 4A 80 07 10 00 08 00 09 5C 00 4E 03";
        // An empty frame means that the row only asks for some frame to arrive and for the other
        // view to follow.
        QTest::newRow("window iris on the framed head") << "framed" << int(WindowIris) << 20 << "";
    }

    void controlsSendTheirFrames()
    {
        QFETCH(QString, layout);
        QFETCH(int, control);
        QFETCH(int, value);
        QFETCH(QString, frame);
        QVERIFY(setUp(layout));
        // Commands left from the set-up or the previous row must be through before the log is
        // cleared; otherwise one of them could pass for the frame under test.
        QTRY_VERIFY(!m_controls->commandsPending());
        head().clearLog();
        QSlider *sliders[] = {m_controls->panel->gainSlider, m_controls->form->zoomSlider,
                              m_controls->panel->zoomSlider, m_controls->form->irisSlider};
        // A QSlider emits nothing when set to the value it already has, so a row must pick a value
        // other than the current one, or no frame is sent.
        sliders[control]->setValue(value);
        QTRY_VERIFY(!head().receivedFrames().isEmpty());
        if (!frame.isEmpty()) {
            // Looks for the frame anywhere in the log, since the head may receive other frames
            // around it.
            QTRY_VERIFY2(HeadSimulator::hexList(head().receivedFrames()).contains(frame),
                         qPrintable(HeadSimulator::hexList(head().receivedFrames()).join(QLatin1Char('|'))));
        }
        // The other view follows without a second command.
        QSlider *twins[] = {m_controls->form->gainSlider, m_controls->panel->zoomSlider,
                            m_controls->form->zoomSlider, m_controls->panel->irisSlider};
        QCOMPARE(twins[control]->value(), value);
    }

    void zoomStepsAndTypedMagnifications_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("expected");
        // A large step on a VISCA head goes to the neighbouring whole magnification, not by a
        // fixed distance: 235 goes up to 240 and down to 230, and from 240, already whole, it
        // moves a full 10. At the top it stays at 300.
        QTest::newRow("V74 in from 235") << "visca:0467" << 235 << "in" << 240;
        QTest::newRow("V74 in from 240") << "visca:0467" << 240 << "in" << 250;
        QTest::newRow("V74 out from 235") << "visca:0467" << 235 << "out" << 230;
        QTest::newRow("V74 out from 240") << "visca:0467" << 240 << "out" << 230;
        QTest::newRow("V74 in at the top") << "visca:0467" << 300 << "in" << 300;
        // Near an end the large step of the framed head is cut short: 33 stops at 35, and 3 stops
        // at 1.
        QTest::newRow("J18 in from 33") << "framed" << 33 << "in" << 35;
        QTest::newRow("J18 out from 3") << "framed" << 3 << "out" << 1;
        QTest::newRow("V74 typed 12.3") << "visca:0467" << 10 << "type 12.3" << 123;
        // Typed magnifications are looked up in the step table: 5 is step 21, and 12 ends on the
        // last step, 35. The panel differs from the window in the last row: 2.1 matches no step
        // there, and the zoom stays at 4.
        QTest::newRow("J18 typed 5") << "framed" << 1 << "type 5" << 21;
        QTest::newRow("J18 typed 12") << "framed" << 1 << "type 12" << 35;
        QTest::newRow("J18 panel typed 2.1 is no step") << "framed" << 4 << "panel 2.1" << 4;
    }

    void zoomStepsAndTypedMagnifications()
    {
        QFETCH(QString, layout);
        QFETCH(int, start);
        QFETCH(QString, action);
        QFETCH(int, expected);
        QVERIFY(setUp(layout));
        m_controls->panel->zoomSlider->setValue(start);
        if (action == QLatin1String("in")) {
            m_controls->zoomInStep();
        } else if (action == QLatin1String("out")) {
            m_controls->zoomOutStep();
        } else {
            // The first word picks the view, "panel" or otherwise the window, and the text after
            // the space is the number: "type 12.3" puts 12.3 in the window's field. Return then
            // ends the edit as a user would.
            QDoubleSpinBox *box = action.startsWith(QLatin1String("panel")) ? m_controls->panel->zoomValue
                                                                            : m_controls->form->zoomValue;
            box->setValue(action.section(QLatin1Char(' '), 1).toDouble());
            QTest::keyClick(box, Qt::Key_Return);
        }
        QCOMPARE(m_controls->panel->zoomSlider->value(), expected);
        QCOMPARE(m_controls->form->zoomSlider->value(), expected);
    }

    void longPressMakesOneLargeStep_data()
    {
        QTest::addColumn<int>("heldMs");
        QTest::addColumn<int>("expected");
        // The limit is exclusive: 600 ms still counts as a click and moves 235 by one to 236,
        // while 601 ms goes to 240.
        QTest::newRow("601 ms: to the next whole magnification") << 601 << 240;
        QTest::newRow("600 ms: one step") << 600 << 236;
    }

    void longPressMakesOneLargeStep()
    {
        QFETCH(int, heldMs);
        QFETCH(int, expected);
        QVERIFY(setUp("visca:0467"));
        qint64 now = 1000;
        // The controls read the time through this function, so the press can last 601 ms without
        // the test waiting. now must advance between press and release.
        m_controls->clock = [&now] { return now; };
        m_controls->panel->zoomSlider->setValue(235);
        // A preset is checked beforehand, so that the last comparison shows the zoom button
        // unchecking it.
        m_controls->presetsBar->buttons.at(1)->setChecked(true);

        VereviduZiveziv *button = m_controls->panel->incrZoom;
        QTest::mousePress(button, Qt::LeftButton);
        now += heldMs;
        QTest::mouseRelease(button, Qt::LeftButton);
        QCOMPARE(m_controls->panel->zoomSlider->value(), expected);
        QCOMPARE(m_controls->presetsBar->presetGroup->checkedButton(), nullptr);
    }

    void calibrationFollowsTheZoomAndItsCorrection()
    {
        QVERIFY(setUp("visca:0467"));
        QSignalSpy calibration(m_controls.get(), &CameraControls::setAutoCalibration);
        m_controls->panel->zoomSlider->setValue(100);
        // Sent, read back from the head, and recomputed on the pool.
        QTRY_VERIFY(!calibration.isEmpty() && qFuzzyCompare(calibration.last().at(0).toDouble(), 27.8));
        // The magnification is 520 / 27.8, about 18.7, on the default 24 inch screen.
        QVERIFY(qFuzzyCompare(calibration.last().at(1).toDouble(), 520 / 27.8));
        QCOMPARE(calibration.last().at(2).toInt(), 1);
        QCOMPARE(m_controls->fieldOfView, 27.8);

        // A calibration by hand measured 30 mm: stored for this zoom and lens.
        m_controls->errorFunctionUpdated(30.0);
        QVERIFY(qFuzzyCompare(calibration.last().at(0).toDouble(), 30.0));
        QVERIFY(qFuzzyCompare(calibration.last().at(1).toDouble(), 520 / 27.8));
        SettingsFile corrections(QStringLiteral("BrelvantaErrorFunction"));
        QVERIFY(qFuzzyCompare(corrections.value(QStringLiteral("V74/Z100L0")).toDouble(), 30 / 27.8));

        // Removes the stored entry instead of writing a ratio of 1, and the report falls back to
        // 27.8 at once.
        m_controls->resetErrorFunction();
        QVERIFY(qFuzzyCompare(calibration.last().at(0).toDouble(), 27.8));
        SettingsFile after(QStringLiteral("BrelvantaErrorFunction"));
        QVERIFY(!after.contains(QStringLiteral("V74/Z100L0")));

        // The screen size scales the magnification only.
        m_controls->form->screenSizeBox->setValue(48.0);
        QTRY_VERIFY(qFuzzyCompare(calibration.last().at(1).toDouble(), 2 * 520 / 27.8));
        QVERIFY(qFuzzyCompare(calibration.last().at(0).toDouble(), 27.8));
    }

    void calibrationFollowsTheHeadOnItsWay()
    {
        QVERIFY(setUp("visca:0467"));
        // A later position overtakes a field still being computed, so the
        // next poll comes long after the on-the-way answer has been worked out.
        m_controls->zoomFollowIntervalMs = 250;
        QSignalSpy calibration(m_controls.get(), &CameraControls::setAutoCalibration);
        // Right after the command the head is still at ×1.5.
        head().addReply(HeadSimulator::bytes("90 50 00 0B 04 0F FF"), HeadSimulator::bytes("81 09 04 47"));
        m_controls->panel->zoomSlider->setValue(100);
        QTRY_VERIFY(!calibration.isEmpty() && qFuzzyCompare(calibration.last().at(0).toDouble(), 27.8));
        QList<double> fields;
        for (const QList<QVariant> &report : qAsConst(calibration))
            fields << report.at(0).toDouble();
        // ×1.5 lies halfway between the fields 270 and 131, which gives 131 + 139 * 0.5 = 200.5.
        // That value must be among the reports even though the last one is 27.8.
        QVERIFY2(fields.contains(131.0 + (270.0 - 131.0) * 0.5), qPrintable(QString::number(fields.first())));
    }

    void silentHeadIsReportedOnce()
    {
        QVERIFY(setUp("visca:0467"));
        QSignalSpy failures(m_controls.get(), &CameraControls::cameraSignalFailure);
        // Every command goes unanswered from here on.
        head().addFault(HeadSimulator::Silence, HeadSimulator::bytes("81 01 04"), -1);
        // Seven different commands, none of which holds up this thread.
        m_controls->panel->gainSlider->setValue(4);
        m_controls->form->irisSlider->setValue(6);
        m_controls->form->shutterSlider->setValue(7);
        m_controls->panel->zoomSlider->setValue(50);
        m_controls->form->cold->click();
        m_controls->form->autoBrightness->setValue(1);
        m_controls->form->expSlider->setValue(3);
        // Still empty here, because the setters return before any command has had time to fail.
        QVERIFY(failures.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(failures.count(), 1, 10000);
        // The views keep what the user chose, and the rest is not sent.
        QCOMPARE(m_controls->panel->gainSlider->value(), 4);
        // Only once the queue is empty can the count be final; a report for each failed command
        // would show up here.
        QTRY_VERIFY(!m_controls->commandsPending());
        QCOMPARE(failures.count(), 1);
    }

    // Return in a field of the shown window applies that field; no button
    // of the window takes the key (a zoom step, a close).
    void returnAppliesTheFieldAndPressesNoButton_data()
    {
        // The third column is the zoom slider afterwards: 12.3 moves it to 123, while the other
        // two fields must leave it at the 200 set at the start.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("zoom");
        QTest::newRow("zoom") << "zoom" << "12.3" << 123;
        QTest::newRow("working distance") << "working distance" << "250" << 200;
        QTest::newRow("screen size") << "screen size" << "32" << 200;
    }

    void returnAppliesTheFieldAndPressesNoButton()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(int, zoom);
        QVERIFY(setUp("visca:0467"));
        CameraControls &c = *m_controls;
        c.panel->zoomSlider->setValue(200);
        QTRY_VERIFY(!c.commandsPending());
        c.dialog->show();
        // Focus and key presses need a window that is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(c.dialog));
        QDoubleSpinBox *box = field == QLatin1String("zoom")               ? c.form->zoomValue
                              : field == QLatin1String("working distance") ? c.form->WDValue
                                                                           : c.form->screenSizeBox;
        // In a QDialog, Return goes to the default button, and an autoDefault button can become
        // that one. Any button added to the window has to have both switched off.
        for (QPushButton *button : c.dialog->findChildren<QPushButton *>())
            QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
        box->setFocus();
        // Selecting the old text makes the typed digits replace it instead of being inserted into
        // it.
        box->selectAll();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(c.dialog->isVisible());
        QCOMPARE(c.form->zoomSlider->value(), zoom);
        QCOMPARE(c.panel->zoomSlider->value(), zoom);
        QCOMPARE(box->value(), typed.toDouble());
        if (field == QLatin1String("working distance"))
            QCOMPARE(c.workingDistance, 250.0);
        if (field == QLatin1String("screen size"))
            QCOMPARE(c.screenSizeInch, 32.0);
        // The next row shares this window, so it is hidden again to let that row start from the
        // same state.
        c.dialog->hide();
    }

    // A head that does not answer moves neither magnification nor
    // calibration, however often the zoom is clicked; its answer does.
    void silentHeadKeepsMagnificationAndCalibration()
    {
        QVERIFY(setUp("visca:0467"));
        CameraControls &c = *m_controls;
        QSignalSpy calibration(m_controls.get(), &CameraControls::setAutoCalibration);
        QSignalSpy answering(m_controls.get(), &CameraControls::headAnswering);
        c.panel->zoomSlider->setValue(100);
        QTRY_VERIFY(!calibration.isEmpty() && qFuzzyCompare(calibration.last().at(0).toDouble(), 27.8));
        QTRY_VERIFY(!c.commandsPending());
        // The field at zoom 100, kept as the value that must not change while the head is silent.
        const double field = c.fieldOfView;
        calibration.clear();

        // The empty pattern silences inquiries as well as commands, so no position can be read
        // back.
        head().addFault(HeadSimulator::Silence, QByteArray(), -1);
        // Twelve single steps: the slider goes from 100 to 112 although the head stays where it
        // is, since the views follow the user and only the calibration waits for the head.
        for (int i = 0; i < 12; ++i)
            QTest::mouseClick(c.panel->incrZoom, Qt::LeftButton);
        QCOMPARE(c.panel->zoomSlider->value(), 112);
        QTRY_VERIFY(!answering.isEmpty());
        QCOMPARE(answering.last().at(0).toBool(), false);
        QVERIFY(!c.isHeadAnswering());
        // Each unanswered command has to run into its timeout, hence the longer limit of 20 s.
        QTRY_VERIFY_WITH_TIMEOUT(!c.commandsPending(), 20000);
        QCoreApplication::processEvents();
        // Reports may still be emitted during the silence, but they have to carry the old field.
        for (const QList<QVariant> &report : qAsConst(calibration))
            QCOMPARE(report.at(0).toDouble(), field);
        QCOMPARE(c.fieldOfView, field);
        calibration.clear();

        head().clearFaults();
        QTest::mouseClick(c.panel->incrZoom, Qt::LeftButton);
        QTRY_VERIFY(c.isHeadAnswering());
        QCOMPARE(answering.last().at(0).toBool(), true);
        QTRY_VERIFY(!calibration.isEmpty());
        // One more click makes the zoom 113; with the head answering again, its narrower field has
        // to come through.
        QVERIFY(calibration.last().at(0).toDouble() < field);
    }

    // Every unanswered command counts, focus moves too; a head silent for
    // the timing's bound is reported once.
    void silentHeadIsReportedWhenOnlyTheFocusMoves()
    {
        CameraHeadTiming timing = HeadSimulator::patientTiming();
        // With a bound of 1 ms, the silence is long enough to report as soon as commands have
        // timed out, so the test need not sit through the usual period.
        timing.silentReportMs = 1;
        QVERIFY(setUp("visca:0467", timing));
        CameraControls &c = *m_controls;
        QTRY_VERIFY(!c.commandsPending());
        QSignalSpy failures(m_controls.get(), &CameraControls::cameraSignalFailure);
        head().addFault(HeadSimulator::Silence, QByteArray(), -1);
        const int from = c.panel->focusSlider->value();
        for (int i = 1; i <= 3; ++i) {
            c.panel->focusSlider->setValue(from + i * 100);
            // Waiting after each move makes the three moves fail one by one, as separate commands,
            // instead of being in the queue together.
            QTRY_VERIFY_WITH_TIMEOUT(!c.commandsPending(), 10000);
        }
        QTRY_COMPARE(failures.count(), 1);
        // A fourth unanswered move, after the report, must not produce another one.
        c.panel->focusSlider->setValue(from);
        QTRY_VERIFY_WITH_TIMEOUT(!c.commandsPending(), 10000);
        QCoreApplication::processEvents();
        QCOMPARE(failures.count(), 1);
    }

    void autoFocusLocksTheFocusControls()
    {
        QVERIFY(setUp("visca:0467"));
        // Switched on in the panel and off in the window, so the mirroring is tried in both
        // directions. The locks are checked at once; the head's register 0x38 follows later, with
        // 0x02 for automatic and 0x03 for manual focus.
        m_controls->panel->autoFocus->setValue(1);
        for (QWidget *w : std::initializer_list<QWidget *>{m_controls->panel->focusSlider, m_controls->form->focusSlider,
                                                           m_controls->form->incrFocus, m_controls->panel->decrFocus})
            QVERIFY(!w->isEnabled());
        QCOMPARE(m_controls->form->autoFocus->value(), 1);
        QTRY_COMPARE(head().viscaValue(0x38), 0x02);
        m_controls->form->autoFocus->setValue(0);
        QVERIFY(m_controls->panel->focusSlider->isEnabled());
        QTRY_COMPARE(head().viscaValue(0x38), 0x03);
    }

    void presetsAreSavedAndRecalled_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("model");
        QTest::newRow("V74") << "visca:0467" << "V74";
        QTest::newRow("Q74") << "visca:070A" << "Q74";
    }

    void presetsAreSavedAndRecalled()
    {
        QFETCH(QString, layout);
        QFETCH(QString, model);
        QVERIFY(setUp(layout));
        CameraControls &c = *m_controls;
        QTRY_VERIFY(!c.commandsPending());
        // Automatic brightness and focus go off first: automatic focus locks the focus slider, and
        // manual values are what this preset is to keep.
        c.form->autoBrightness->setValue(0);
        c.panel->autoFocus->setValue(0);
        c.panel->zoomSlider->setValue(120);
        c.panel->focusSlider->setValue(c.panel->focusSlider->maximum() / 3);
        c.form->cold->click();
        c.form->gainSlider->setValue(4);
        c.form->irisSlider->setValue(7);
        c.form->shutterSlider->setValue(12);
        // The registers read below are only the saved ones once all commands have reached the
        // head.
        QTRY_VERIFY(!c.commandsPending());
        const int zoomAtSave = head().viscaValue(0x47);
        const int gainAtSave = head().viscaValue(0x4C);
        const int irisAtSave = head().viscaValue(0x4B);
        const int focus = c.panel->focusSlider->value();

        c.form->Preset3->setChecked(true);
        c.form->saveButton->click();
        // The window is never shown here, so isVisible() would be false throughout; isVisibleTo()
        // tells whether the label would show with its window. It appears on saving and goes away
        // by itself.
        QVERIFY(c.form->saved_text->isVisibleTo(c.dialog));
        QTRY_VERIFY(!c.form->saved_text->isVisibleTo(c.dialog));
        SettingsFile perModel(model);
        QCOMPARE(perModel.value(QStringLiteral("Presets/Preset3/Zoom")).toInt(), 120);
        QCOMPARE(perModel.value(QStringLiteral("Presets/Preset3/WB")).toInt(), 2);
        QCOMPARE(perModel.value(QStringLiteral("Presets/Preset3/AB")).toBool(), false);
        // With automatic brightness off, the preset is stored without an exposure entry.
        QVERIFY(!perModel.contains(QStringLiteral("Presets/Preset3/Exp.")));

        // Moves the zoom, focus, white balance, gain and iris away from the saved values and turns
        // automatic focus on, so that the recall has something to undo.
        c.panel->zoomSlider->setValue(40);
        c.panel->focusSlider->setValue(focus / 2);
        c.form->warm->click();
        c.form->gainSlider->setValue(1);
        c.form->irisSlider->setValue(3);
        c.panel->autoFocus->setValue(1);
        QTRY_VERIFY(!c.commandsPending());
        // Makes sure the head has really left the saved zoom; otherwise the comparison after the
        // recall could pass on the old position.
        QVERIFY(head().viscaValue(0x47) != zoomAtSave);

        // The buttons count from 0, so index 2 is Preset3. The views show the preset as soon as
        // the click returns, while the registers are awaited further down.
        c.presetsBar->buttons.at(2)->click();
        QCOMPARE(c.panel->zoomSlider->value(), 120);
        QCOMPARE(c.form->zoomSlider->value(), 120);
        QCOMPARE(c.panel->zoomValue->value(), 12.0);
        QCOMPARE(c.panel->focusSlider->value(), focus);
        QCOMPARE(c.panel->autoFocus->value(), 0);
        QVERIFY(c.form->cold->isChecked());
        QCOMPARE(c.form->autoBrightness->value(), 0);
        QCOMPARE(c.form->gainSlider->value(), 4);
        QCOMPARE(c.panel->gainSlider->value(), 4);
        QCOMPARE(c.form->irisSlider->value(), 7);
        QCOMPARE(c.form->shutterSlider->value(), 12);
        QCOMPARE(SettingsFile().value(QStringLiteral("Camera Zoom")).toInt(), 120);
        QTRY_COMPARE(head().viscaValue(0x47), zoomAtSave);
        QTRY_COMPARE(head().viscaValue(0x4C), gainAtSave);
        QTRY_COMPARE(head().viscaValue(0x4B), irisAtSave);
        // A focus read posted by the recall answers after the preset's
        // focus was given: the views keep the preset's focus.
        QTRY_VERIFY(!c.commandsPending());
        QCoreApplication::processEvents();
        QCOMPARE(c.panel->focusSlider->value(), focus);
        QCOMPARE(c.form->focusSlider->value(), focus);
    }

    void neverSavedPresetRecallsTheDefaults_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("shutter");
        QTest::addColumn<int>("iris");
        // The expected positions are half of each slider's maximum, rounded down: on the V74 300 /
        // 2 = 150, 21 / 2 = 10 and 13 / 2 = 6; on the J18 35 / 2 = 17, 9 / 2 = 4 and 33 / 2 = 16.
        QTest::newRow("V74") << "visca:0467" << 150 << 10 << 6;
        QTest::newRow("Q74") << "visca:070A" << 150 << 16 << 6;
        QTest::newRow("J18") << "framed" << 17 << 4 << 16;
    }

    void neverSavedPresetRecallsTheDefaults()
    {
        QFETCH(QString, layout);
        QVERIFY(setUp(layout));
        CameraControls &c = *m_controls;
        QTRY_VERIFY(!c.commandsPending());
        // The opposite of the defaults, so that the recall has to switch all three: brightness to
        // manual, focus to automatic and white balance to warm.
        c.form->autoBrightness->setValue(1);
        c.panel->autoFocus->setValue(0);
        c.form->cold->click();

        c.presetsBar->buttons.at(0)->click();
        QTEST(c.panel->zoomSlider->value(), "zoom");
        QTEST(c.form->shutterSlider->value(), "shutter");
        QTEST(c.form->irisSlider->value(), "iris");
        QCOMPARE(c.form->gainSlider->value(), 2);
        QCOMPARE(c.panel->autoFocus->value(), 1);
        QVERIFY(c.form->warm->isChecked());
        QCOMPARE(c.form->autoBrightness->value(), 0);
        QTEST(SettingsFile().value(QStringLiteral("Camera Zoom")).toInt(), "zoom");
    }

    void framedPresetShowsTheTableMagnification()
    {
        // Stored before the set-up, in the file of the model that the framed head is detected as.
        // Step 21 of its table is ×5.0; read as tenths, like a VISCA zoom, it would show 2.1.
        SettingsFile(QStringLiteral("J18")).setValue(QStringLiteral("Presets/Preset4/Zoom"), 21);
        SettingsFile(QStringLiteral("J18")).setValue(QStringLiteral("Presets/Preset4/AF"), 1);
        QVERIFY(setUp("framed"));
        m_controls->presetsBar->buttons.at(3)->click();
        QCOMPARE(m_controls->form->zoomValue->value(), 5.0);
        QCOMPARE(m_controls->panel->zoomValue->value(), 5.0);
    }

    void presetSwitchesShowTheirButtons()
    {
        QVERIFY(setUp("visca:0467"));
        CameraControls &c = *m_controls;
        SettingsFile perModel(QStringLiteral("V74"));
        // Presets count from 1 in the settings keys and from 0 in the button list. A switch that
        // was never set is stored as 0, and its button stays hidden.
        for (int n = 1; n <= 5; ++n) {
            QCOMPARE(perModel.value(QStringLiteral("Preset%1check").arg(n)).toInt(), 0);
            QVERIFY(c.presetsBar->buttons.at(n - 1)->isHidden());
        }
        // True as long as no preset button is switched on: one switch makes it false, and turning
        // that switch off again makes it true.
        QVERIFY(c.checkPresetVisibility());

        c.form->Preset2check->setValue(1);
        QCOMPARE(SettingsFile(QStringLiteral("V74")).value(QStringLiteral("Preset2check")).toInt(), 1);
        // isHidden() is used because the bar is never shown: it reports the button's own state,
        // whatever its parents do.
        QVERIFY(!c.presetsBar->buttons.at(1)->isHidden());
        QVERIFY(c.presetsBar->buttons.at(0)->isHidden());
        QVERIFY(!c.checkPresetVisibility());

        // A new set-up of the model starts with the stored switches.
        m_controls.reset();
        m_heads.clear();
        QVERIFY(setUp("visca:0467"));
        QCOMPARE(m_controls->form->Preset2check->value(), 1);
        QVERIFY(!m_controls->presetsBar->buttons.at(1)->isHidden());
        m_controls->form->Preset2check->setValue(0);
        QVERIFY(m_controls->checkPresetVisibility());
    }
};

QTEST_MAIN(TestCameraControls)
#include "tst_cameracontrols.moc"
