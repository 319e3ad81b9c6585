/*
 * Drives the video adjustment dialog through its real widgets and checks three results: what the
 * widgets show, what the settings files hold and which calls reach the capture thread. A recording
 * grabber notes flips and contrast before passing them on, so a test can check their order as well
 * as their values. The fixture builds environment, grabber and dialog anew for each test and drops
 * them in reverse order. The last two tests let go of that pair and build their own, one with
 * simulated devices, the other with a video handler that is stopped and replaced.
 */
#include "FakePrompt.h"
#include "SimulatedCaptureScope.h"
#include "TestEnvironment.h"

#include "capture/BrelvantaFrameGrabber.h"
#include "capture/BrelvantaVideoHandler.h"
#include "capture/ContrastAdjustmentVideo.h"
#include "platform/HelpLauncher.h"
#include "platform/SettingsFile.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSlider>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

const QString mode = QStringLiteral("Brelvanta");

// A capture thread that remembers what the dialog set.
class RecordingGrabber : public BrelvantaFrameGrabber
{
public:
    // Noted first, then passed to the base class, so the grabber still behaves as usual. A bool
    // prints as 1 or 0, giving "vertical 1".
    void setVerticalFlip(bool on) override
    {
        calls << QStringLiteral("vertical %1").arg(on);
        BrelvantaFrameGrabber::setVerticalFlip(on);
    }
    void setHorizontalFlip(bool on) override
    {
        calls << QStringLiteral("horizontal %1").arg(on);
        BrelvantaFrameGrabber::setHorizontalFlip(on);
    }
    void updateContrast(int value) override
    {
        calls << QStringLiteral("contrast %1").arg(value);
        BrelvantaFrameGrabber::updateContrast(value);
    }
    QStringList calls;
};

// Finds a child by its object name. findChild returns null for an unknown name or another widget
// type, and the callers use the pointer unchecked, so a renamed widget shows up as a crash here.
template <typename W>
W *widgetOf(QWidget &dialog, const char *name)
{
    return dialog.findChild<W *>(QLatin1String(name));
}

// Stands in for the help viewer: keeps the reference it was asked to show and reports success
// without opening anything.
class RecordingViewer : public HelpLauncher::Viewer
{
public:
    HelpLauncher::Result show(const QString &reference, const QString &) override
    {
        references << reference;
        return HelpLauncher::Result::Opened;
    }
    QStringList references;
};

// Opens the settings anew for each read, so a test sees what was stored and not what a widget
// shows. Camera values are under the separate name "CameraSettings".
QVariant stored(const QString &key, const QString &file = QStringLiteral("Brelvanta"))
{
    return SettingsFile(file).value(key);
}

} // namespace

class TestVideoAdjustment : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<RecordingGrabber> m_grabber;
    std::unique_ptr<ContrastAdjustmentVideo> m_dialog;

    template <typename W>
    W *widget(const char *name) const
    {
        return widgetOf<W>(*m_dialog, name);
    }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_grabber = std::make_unique<RecordingGrabber>();
        m_dialog = std::make_unique<ContrastAdjustmentVideo>(m_grabber.get());
    }
    void cleanup()
    {
        // The dialog was given a plain pointer to the grabber, so it goes first; the environment
        // goes last, after everything that was built within it.
        m_dialog.reset();
        m_grabber.reset();
        m_env.reset();
    }

    void formAsBuilt()
    {
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Video Adjustment"));
        QCOMPARE(m_dialog->objectName(), QStringLiteral("videoContrastForm"));
        // At least its usual 350 x 240, and as large as its rows need (a
        // longer translation or the camera's own controls): never squeezed.
        m_dialog->show();
        // The size is judged only once the window is really on screen, when its layout has been
        // applied.
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        QVERIFY2(m_dialog->width() >= 350 && m_dialog->height() >= 240,
                 qPrintable(QStringLiteral("%1 x %2").arg(m_dialog->width()).arg(m_dialog->height())));
        QVERIFY(m_dialog->minimumWidth() >= m_dialog->layout()->minimumSize().width());
        QVERIFY(m_dialog->minimumHeight() >= m_dialog->layout()->minimumSize().height());
        m_dialog->hide();
        // The text the form is built with has no space before the percent sign; labels written
        // after a change do, as in "10 %".
        QCOMPARE(widget<QLabel>("cValue")->text(), QStringLiteral("0%"));
        QCOMPARE(widget<QSlider>("contrast")->value(), 100);
        QCOMPARE(widget<QSlider>("gainSlider")->minimum(), 4);
        QCOMPARE(widget<QSlider>("gammaSlider")->maximum(), 300);
        QVERIFY(widget<QGroupBox>("groupBox_2")->title().isEmpty());
        QCOMPARE(widget<QGroupBox>("groupBox_4")->title(), QStringLiteral("Camera Adjustments"));
    }

    void helpOpensTheAdjustmentTopic()
    {
        RecordingViewer viewer;
        HelpLauncher::setViewer(&viewer);
        QTest::mouseClick(widget<QPushButton>("help"), Qt::LeftButton);
        // The viewer lives on this function's stack, so it is taken out before the comparison,
        // which returns early when it fails.
        HelpLauncher::setViewer(nullptr);
        QCOMPARE(viewer.references, QStringList{HelpLauncher::reference(QStringLiteral("ZELHelp.chm"),
                                                                        QStringLiteral("ImageAdjustments.htm"))});
    }

    // At the first start the stored default (120) reaches the live image.
    void firstStartStoresAndApplies()
    {
        // Given a mode name, setContrast loads the value stored for that mode; the overload taking
        // an int moves the slider directly.
        m_dialog->setContrast(mode);
        m_dialog->setFlip(mode);
        QCOMPARE(stored(mode + QStringLiteral("/adjustmentVideo/contrast")).toInt(), 120);
        QCOMPARE(stored(mode + QStringLiteral("/flipVideo/flipHorizontal")).toInt(), 0);
        QCOMPARE(stored(mode + QStringLiteral("/flipVideo/flipVertical")).toInt(), 0);
        // The stored flips are 0 and the boxes start unchecked, so only the contrast is a change
        // and only it is sent.
        QCOMPARE(m_grabber->calls, QStringList{QStringLiteral("contrast 120")});
        QCOMPARE(widget<QSlider>("contrast")->value(), 120);
        // The label shows half the distance from 100: (120 - 100) / 2 = 10. The range of -100 to
        // 300 thus reads as -100 % to 100 %.
        QCOMPARE(widget<QLabel>("cValue")->text(), QStringLiteral("10 %"));
        QVERIFY(!widget<QCheckBox>("horizontal")->isChecked() && !widget<QCheckBox>("vertical")->isChecked());
    }

    // A stored contrast that is no number of the slider's (NaN read as 0 and
    // turned the live picture flat grey) is replaced by the default once.
    void damagedStoredContrastFallsBack_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("NaN") << "nan";
        // A valid number, unlike the row above, but far beyond the slider's end at 300.
        QTest::newRow("1e308") << "1e308";
        QTest::newRow("no number") << "bright";
        QTest::newRow("below the slider") << "-500";
    }

    void damagedStoredContrastFallsBack()
    {
        QFETCH(QString, value);
        const QString key = mode + QStringLiteral("/adjustmentVideo/contrast");
        SettingsFile().setValue(key, value);
        // The test also fails if this warning does not come, so the fallback must not be silent.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("adjustmentVideo/contrast holds"));
        m_dialog->setContrast(mode);
        QCOMPARE(widget<QSlider>("contrast")->value(), 120);
        QCOMPARE(m_grabber->calls, QStringList{QStringLiteral("contrast 120")});
        // The default has replaced the damaged text in the file too, so the next load finds a good
        // number.
        QCOMPARE(stored(key).toString(), QStringLiteral("120"));
    }

    void storedValuesAlreadyShownSendNothing()
    {
        // 100 is where the slider stands when built. Setting a slider to the value it has emits no
        // change, so nothing goes to the grabber.
        SettingsFile().setValue(mode + QStringLiteral("/adjustmentVideo/contrast"), 100);
        m_dialog->setContrast(mode);
        m_dialog->setFlip(mode);
        QVERIFY(m_grabber->calls.isEmpty());
    }

    // A step goes to the next multiple of 20 in its direction, not 20 further on: 125 goes up to
    // 140 or down to 120, and 101 goes down to 100. At -100 and 300 it stays put.
    void contrastSteps_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("label");
        QTest::newRow("100 up") << 100 << true << 120 << QStringLiteral("10 %");
        QTest::newRow("100 down") << 100 << false << 80 << QStringLiteral("-10 %");
        QTest::newRow("125 up") << 125 << true << 140 << QStringLiteral("20 %");
        QTest::newRow("125 down") << 125 << false << 120 << QStringLiteral("10 %");
        QTest::newRow("-85 down") << -85 << false << -100 << QStringLiteral("-100 %");
        QTest::newRow("300 stays") << 300 << true << 300 << QStringLiteral("100 %");
        QTest::newRow("-100 stays") << -100 << false << -100 << QStringLiteral("-100 %");
        QTest::newRow("101 down") << 101 << false << 100 << QStringLiteral("0 %");
        QTest::newRow("99 up") << 99 << true << 100 << QStringLiteral("0 %");
    }
    void contrastSteps()
    {
        QFETCH(int, start);
        QFETCH(bool, up);
        QFETCH(int, result);
        QFETCH(QString, label);
        m_dialog->setContrast(start);
        // Only a press is sent, with no release, so the buttons have to act on the press itself.
        QTest::mousePress(up ? widget<QPushButton>("incrContrastButton") : widget<QPushButton>("decrContrastButton"), Qt::LeftButton);
        QCOMPARE(widget<QSlider>("contrast")->value(), result);
        QCOMPARE(widget<QLabel>("cValue")->text(), label);
        // In the rows that stay put, this may be the call made by setting the start value; it is
        // the same text either way.
        QCOMPARE(m_grabber->calls.last(), QStringLiteral("contrast %1").arg(result));
    }

    // "+" and "-" stop at the ends of a slider's range.
    void cameraStepsStayInRange_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("result");
        // The rows at a range's end must keep their value; the others move by exactly one, such as
        // 40 to 39, or 24 to 25.
        QTest::newRow("gain + at 63") << "gainSlider" << "incrGain" << "Gain" << 63 << 63;
        QTest::newRow("gain - at 40") << "gainSlider" << "decrGain" << "Gain" << 40 << 39;
        QTest::newRow("gamma - at 20") << "gammaSlider" << "decrGamma" << "Gamma" << 20 << 20;
        QTest::newRow("manual exposure + at 200") << "expSlider" << "incrExposure" << "Exposure" << 200 << 200;
        QTest::newRow("manual exposure - at 1") << "expSlider" << "decrExposure" << "Exposure" << 1 << 1;
        QTest::newRow("denoise + at 24") << "denoiseSlider" << "incrDenoise" << "Denoise" << 24 << 25;
    }
    void cameraStepsStayInRange()
    {
        QFETCH(QString, slider);
        QFETCH(QString, button);
        QFETCH(QString, key);
        QFETCH(int, start);
        QFETCH(int, result);
        // Manual exposure: 1 to 200 ms once the mode was switched.
        widget<QSlider>("autoExposure")->setValue(1);
        // Going to 1 first makes this a real change whatever the slider held before; setting it to
        // the 0 it already had would switch nothing.
        widget<QSlider>("autoExposure")->setValue(0);
        QCOMPARE(widget<QSlider>("expSlider")->maximum(), 200);
        auto *s = m_dialog->findChild<QSlider *>(slider);
        // A neighbouring value comes first, so that setting the start value is a change and gets
        // stored: 62 then 63 for the gain, but 21 then 20 for the gamma, whose minimum is 20.
        // Otherwise the stored value checked below could be missing when the button moves nothing.
        s->setValue(start == s->minimum() ? start + 1 : start - 1);
        s->setValue(start);
        QTest::mousePress(m_dialog->findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(s->value(), result);
        QCOMPARE(stored(key, QStringLiteral("CameraSettings")).toInt(), result);
    }

    // One slider serves both modes: a target in automatic mode, an exposure time in manual mode.
    // 230 is allowed for the first but lies above the manual maximum of 200.
    void switchingToManualClampsTheTarget()
    {
        widget<QSlider>("autoExposure")->setValue(1);
        QCOMPARE(widget<QLabel>("expLabel")->text(), QStringLiteral("Target"));
        widget<QSlider>("expSlider")->setValue(230);
        widget<QSlider>("autoExposure")->setValue(0);
        QCOMPARE(widget<QLabel>("expLabel")->text(), QStringLiteral("Exposure"));
        QCOMPARE(stored(QStringLiteral("autoBrightness"), QStringLiteral("CameraSettings")).toInt(), 0);
        // The camera reads back nothing off its own path.
        QCOMPARE(widget<QSlider>("expSlider")->value(), 1);
    }

    void presets_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<int>("exposure");
        QTest::addColumn<int>("gamma");
        QTest::addColumn<int>("denoise");
        QTest::addColumn<int>("contrast");
        QTest::newRow("1") << 1 << 165 << 170 << 20 << 100;
        QTest::newRow("2") << 2 << 185 << 170 << 20 << 120;
        QTest::newRow("3") << 3 << 180 << 200 << 25 << 140;
    }
    void presets()
    {
        QFETCH(int, preset);
        QFETCH(int, exposure);
        QFETCH(int, gamma);
        QFETCH(int, denoise);
        QFETCH(int, contrast);
        // Loads the default contrast of 120 first, so preset 1 has to bring it back to 100 itself.
        m_dialog->setContrast(mode);
        // Sharpness and gain are moved away from 0 and 4, the values expected below, so the preset
        // must really reset them.
        widget<QSlider>("sharpnessSlider")->setValue(9);
        widget<QSlider>("gainSlider")->setValue(30);
        // The second press must change nothing: a preset sets fixed values and neither toggles nor
        // adds to what is there.
        for (int pressing = 0; pressing < 2; ++pressing)
            QTest::mousePress(m_dialog->findChild<QPushButton *>(QStringLiteral("preset%1").arg(preset)), Qt::LeftButton);
        QCOMPARE(widget<QSlider>("autoExposure")->value(), 1);
        // The presets switch to automatic mode, so this number is the target, not a time.
        QCOMPARE(widget<QSlider>("expSlider")->value(), exposure);
        QCOMPARE(widget<QSlider>("contrast")->value(), contrast);
        const QString camera = QStringLiteral("CameraSettings");
        QCOMPARE(stored(QStringLiteral("autoBrightness"), camera).toInt(), 1);
        QCOMPARE(stored(QStringLiteral("Exposure"), camera).toInt(), exposure);
        QCOMPARE(stored(QStringLiteral("Gain"), camera).toInt(), 4);
        QCOMPARE(stored(QStringLiteral("Sharpness"), camera).toInt(), 0);
        QCOMPARE(stored(QStringLiteral("Gamma"), camera).toInt(), gamma);
        QCOMPARE(stored(QStringLiteral("Denoise"), camera).toInt(), denoise);
        QCOMPARE(stored(mode + QStringLiteral("/adjustmentVideo/contrast")).toInt(), contrast);
    }

    // Cancel restores the flips of the opening, live and stored, and keeps
    // the contrast; closing the window keeps everything.
    void cancelRestoresOnlyTheFlips_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("Cancel") << true;
        QTest::newRow("window closed") << false;
    }
    void cancelRestoresOnlyTheFlips()
    {
        QFETCH(bool, cancelled);
        FakePrompt prompt;
        m_dialog->setContrast(mode);
        m_dialog->setFlip(mode);
        // The state at the opening is thus vertical on and horizontal off, which is what Cancel
        // has to bring back.
        widget<QCheckBox>("vertical")->setChecked(true);
        // Plays the user while the dialog runs. Both rows end in Rejected, so the press on Cancel
        // alone makes the difference, not the dialog's result.
        prompt.dialogs.enqueue([&](QDialog &) {
            widget<QCheckBox>("horizontal")->setChecked(true);
            widget<QCheckBox>("vertical")->setChecked(false);
            m_dialog->setContrast(180);
            if (cancelled)
                QTest::mousePress(widget<QPushButton>("cancel"), Qt::LeftButton);
            return int(QDialog::Rejected);
        });
        // Drops the calls made while setting up, so that the last one recorded comes from the
        // dialog's run.
        m_grabber->calls.clear();
        m_dialog->runDialog();
        QCOMPARE(widget<QCheckBox>("horizontal")->isChecked(), !cancelled);
        QCOMPARE(widget<QCheckBox>("vertical")->isChecked(), cancelled);
        QCOMPARE(stored(mode + QStringLiteral("/flipVideo/flipHorizontal")).toInt(), cancelled ? 0 : 1);
        QCOMPARE(stored(mode + QStringLiteral("/flipVideo/flipVertical")).toInt(), cancelled ? 1 : 0);
        // Cancel puts the flips back after the contrast was set, the vertical one last. Without
        // it, the contrast of 180 is the final call.
        QCOMPARE(m_grabber->calls.last(), cancelled ? QStringLiteral("vertical 1") : QStringLiteral("contrast 180"));
        QCOMPARE(stored(mode + QStringLiteral("/adjustmentVideo/contrast")).toInt(), 180);
    }

    void resetFlipsSwitchesBothOff()
    {
        // Loads the flips under this mode first, whose keys are read back at the end.
        m_dialog->setFlip(mode);
        widget<QCheckBox>("horizontal")->setChecked(true);
        widget<QCheckBox>("vertical")->setChecked(true);
        m_grabber->calls.clear();
        m_dialog->resetFlips();
        // Exactly one call for each flip, horizontal first; the list would also show a repeated or
        // extra call.
        QCOMPARE(m_grabber->calls, (QStringList{QStringLiteral("horizontal 0"), QStringLiteral("vertical 0")}));
        QCOMPARE(stored(mode + QStringLiteral("/flipVideo/flipHorizontal")).toInt(), 0);
        QCOMPARE(stored(mode + QStringLiteral("/flipVideo/flipVertical")).toInt(), 0);
    }

    // Only the capillaroscope camera shows the camera controls, filled from
    // its settings at every opening.
    void cameraControlsFollowTheDevice_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("cameraShown");
        QTest::newRow("USB video device") << QStringLiteral("Scope Cam") << false;
        QTest::newRow("capillaroscope") << QStringLiteral("Brelvanta QV") << true;
    }
    void cameraControlsFollowTheDevice()
    {
        QFETCH(QString, device);
        QFETCH(bool, cameraShown);
        m_dialog.reset();
        m_grabber.reset();
        // The second name stays the same in both rows, so only the device called "Brelvanta QV" is
        // taken for the capillaroscope.
        SimulatedCaptureScope devices(device + QStringLiteral("=640x480"), QStringLiteral("Brelvanta QV"));
        SettingsFile camera(QStringLiteral("CameraSettings"));
        camera.setValue(QStringLiteral("Gain"), 17);
        camera.setValue(QStringLiteral("Gamma"), 120);
        // The values have to be in place before the dialog opens and fills its sliders from them.
        camera.sync();
        {
            BrelvantaFrameGrabber grabber;
            grabber.initCamera(0);
            // Declared after the grabber it points to, so it is destroyed before it.
            ContrastAdjustmentVideo dialog(&grabber);
            FakePrompt prompt;
            dialog.runDialog();
            // The dialog has closed by now, so isVisible would be false in both rows; isHidden
            // tells whether the group itself was hidden.
            QCOMPARE(!widgetOf<QGroupBox>(dialog, "groupBox_4")->isHidden(), cameraShown);
            // For another device the stored 17 and 120 are not loaded, and the sliders keep their
            // minimums of 4 and 20.
            QCOMPARE(widgetOf<QSlider>(dialog, "gainSlider")->value(), cameraShown ? 17 : 4);
            QCOMPARE(widgetOf<QSlider>(dialog, "gammaSlider")->value(), cameraShown ? 120 : 20);
            // The label counts from the slider's minimum: 17 - 4 = 13, and 0 at the minimum
            // itself.
            QCOMPARE(widgetOf<QLabel>(dialog, "gainValue")->text(), cameraShown ? QStringLiteral("13") : QStringLiteral("0"));
        }
    }

    // The contrast and flips set in the dialog reach the next capture thread
    // when the camera is switched on again.
    void adjustmentSurvivesACameraRestart()
    {
        m_dialog.reset();
        m_grabber.reset();
        // Created with plain new and not deleted here: the handler takes it over and lets it go
        // after the stop.
        auto *first = new RecordingGrabber;
        {
            BrelvantaVideoHandler handler(first);
            handler.loadAdjustmentMode(mode);
            handler.adjustmentDialog->setContrast(160);
            widgetOf<QCheckBox>(*handler.adjustmentDialog, "horizontal")->setChecked(true);
            QPointer<BrelvantaFrameGrabber> gone(first);
            handler.stopCameraThread();
            QVERIFY(!handler.adjustmentDialog);
            // The grabber is deleted through a posted event, and no event loop runs within this
            // function, so the event is delivered by hand before the check.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!gone);
        }
        auto *second = new RecordingGrabber;
        BrelvantaVideoHandler handler(second);
        handler.loadAdjustmentMode(mode);
        // A new dialog starts at 100 with both boxes unchecked, so 160 and the horizontal flip are
        // changes and are sent; the vertical flip, still off, is not.
        QCOMPARE(second->calls, (QStringList{QStringLiteral("contrast 160"), QStringLiteral("horizontal 1")}));
        QCOMPARE(widgetOf<QLabel>(*handler.adjustmentDialog, "cValue")->text(), QStringLiteral("30 %"));
        handler.stopCameraThread();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestVideoAdjustment)
#include "tst_videoadjustment.moc"
