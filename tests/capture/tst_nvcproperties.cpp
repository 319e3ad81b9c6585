/*
 * Opens the camera property window on a simulated camera and checks both directions: what the
 * widgets show of the camera's values, and which writes reach the camera when a widget is worked.
 * The usual path is to prepare the camera, call open(), clear the write log, work a widget found
 * by its object name, and compare the log, the labels or the camera's own values. That order
 * matters, because the window reads the camera on opening and may write to it then. Every row
 * starts with a new camera and ends with the window destroyed before it.
 */
#include "TestEnvironment.h"

#include "capture/NVCProperties.h"
#include "platform/sdk/SdkAbsoluteValueInterface.h"
#include "platform/sdk/SdkPropertyElement.h"
#include "platform/sdk/SdkPropertyIds.h"
#include "platform/sdk/SdkPropertyItem.h"
#include "platform/sdk/SdkPropertyItems.h"
#include "platform/sdk/SdkRangeInterface.h"
#include "platform/sdk/SdkSwitchInterface.h"
#include "platform/sdk/SimulatedSdkCamera.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <memory>

namespace {

// Finds the property by its id, then searches its elements by name. The result is null when either
// is absent, so callers that use it directly must ask for something the camera still has.
std::shared_ptr<SdkPropertyElement> element(SimulatedSdkCamera &camera, const QUuid &item, const QString &name)
{
    const auto i = camera.properties()->findItem(item);
    if (!i)
        return nullptr;
    for (const auto &e : i->elements())
        if (e->name() == name)
            return e;
    return nullptr;
}

// Gives -1 for an absent element, so a test can compare the result without checking for null
// first.
int rangeValue(SimulatedSdkCamera &camera, const QUuid &item, const QString &name)
{
    const auto e = element(camera, item, name);
    return e ? e->rangeInterface()->getValue() : -1;
}

// Needs a property that still has its "Auto" element, since the result of the search is used
// directly.
bool switchValue(SimulatedSdkCamera &camera, const QUuid &item)
{
    return element(camera, item, QStringLiteral("Auto"))->switchInterface()->getSwitch();
}

// The camera's side of the AETargetS slider; reading it here shows what was really written,
// whatever the slider displays.
int target(SimulatedSdkCamera &camera)
{
    return rangeValue(camera, SdkPropertyIds::exposure, SdkPropertyIds::autoReferenceName);
}

} // namespace

class TestNVCProperties : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<SimulatedSdkCamera> m_camera;
    // Declared last and so destroyed first, before the camera whose properties it works on.
    std::unique_ptr<NVCProperties> m_window;

    // Call it after the camera has been prepared, since the window takes its values on opening. It
    // has to be shown, because isVisible() is false for each widget of a hidden window, and tests
    // rely on that answer.
    void open()
    {
        m_window = std::make_unique<NVCProperties>(m_camera->properties(), nullptr, NVCProperties::Pauses{0, 0});
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    // Looks up by type and object name together and gives null when no child matches, so the names
    // used in these tests must stay equal to those set in the window.
    template <typename W>
    W *widget(const char *name) const
    {
        return m_window->findChild<W *>(QLatin1String(name));
    }
    void click(const char *button) { QTest::mouseClick(widget<QPushButton>(button), Qt::LeftButton); }
    // The user drags the target slider with the keyboard.
    void targetToTheEnd()
    {
        // End takes the slider to its maximum by way of its key handling, as a user would. A
        // disabled slider does not react, which the lost camera test relies on.
        widget<QSlider>("AETargetS")->setFocus();
        QTest::keyClick(widget<QSlider>("AETargetS"), Qt::Key_End);
    }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_camera = std::make_unique<SimulatedSdkCamera>(QStringLiteral("Brelvanta USB3.0 QV"));
    }
    void cleanup()
    {
        m_window.reset();
        m_camera.reset();
        m_env.reset();
    }

    // Opening shows the camera's values without writing them back; only the
    // automatic gain is switched off under automatic exposure.
    void opensOnTheCameraValues()
    {
        element(*m_camera, SdkPropertyIds::exposure, SdkPropertyIds::autoReferenceName)->rangeInterface()->setValue(40);
        // Drops the write made by the set-up above, so that the log holds only what opening the
        // window writes.
        m_camera->clearWriteLog();
        open();
        // The whole list is compared, so any other write fails. Above all, the slider stopping at
        // 55 must not send 55 back over the camera's 40.
        QCOMPARE(m_camera->writeLog(), QStringList{QStringLiteral("Gain/Auto=off")});
        // Below the slider's range: the slider stops at its end, the label tells the truth.
        QCOMPARE(widget<QSlider>("AETargetS")->value(), 55);
        QCOMPARE(widget<QLabel>("AETargerVL")->text(), QStringLiteral("40"));
        QVERIFY(widget<QSlider>("AETargetS")->isVisible() && widget<QSlider>("AETargetS")->isEnabled());
        QVERIFY(!widget<QCheckBox>("autoExposure")->isVisible());
        QVERIFY(!widget<QWidget>("WBGroup")->isVisible());
        QCOMPARE(widget<QLabel>("timeVL")->text(), QStringLiteral("33 ms"));
        QCOMPARE(widget<QLabel>("rGainVL")->text(), QStringLiteral("1.00"));
    }

    // Each control writes its property as it moves; the label follows.
    void controlsReachTheCamera_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("labelText");
        QTest::newRow("target") << "AETargetS" << false << "Exposure/Auto Reference=255" << "AETargerVL" << "255";
        QTest::newRow("gain") << "gainS" << true << "Gain/Value=20" << "gainVL" << "20";
        // The same end position is written in seconds and labelled in milliseconds: 0.2 s becomes
        // "200 ms".
        QTest::newRow("time") << "timeS" << true << "Exposure/Value=0.2 s" << "timeVL" << "200 ms";
        // Colour gains are labelled in units of 64, so 96 gives 96 / 64 = 1.50.
        QTest::newRow("red") << "rGainS" << true << "White Balance/White Balance Red=96" << "rGainVL" << "1.50";
        QTest::newRow("green") << "gGainS" << true << "White Balance/White Balance Green=96" << "gGainVL" << "1.50";
        QTest::newRow("blue") << "bGainS" << true << "White Balance/White Balance Blue=96" << "bGainVL" << "1.50";
    }
    void controlsReachTheCamera()
    {
        QFETCH(QString, slider);
        QFETCH(bool, manual);
        QFETCH(QString, written);
        QFETCH(QString, label);
        QFETCH(QString, labelText);
        // The gain, time and colour sliders are open only in manual mode, whereas the target
        // slider needs automatic exposure and so its row leaves the camera as it is.
        if (manual) {
            element(*m_camera, SdkPropertyIds::exposure, QStringLiteral("Auto"))->switchInterface()->setSwitch(false);
            element(*m_camera, SdkPropertyIds::whiteBalance, QStringLiteral("Auto"))->switchInterface()->setSwitch(false);
        }
        open();
        // Cleared after opening, because opening under automatic exposure already writes
        // "Gain/Auto=off".
        m_camera->clearWriteLog();
        auto *s = m_window->findChild<QSlider *>(slider);
        QVERIFY(s->isEnabled());
        // setValue() emits a change only when the value differs, so the test needs a maximum other
        // than the value shown on opening.
        s->setValue(s->maximum());
        // A list of exactly one entry also shows that moving this slider wrote no other property.
        QCOMPARE(m_camera->writeLog(), QStringList{written});
        QCOMPARE(m_window->findChild<QLabel *>(label)->text(), labelText);
    }

    // Switching automatic white balance off starts from set values, not from those the camera had
    // reached. The log also fixes the order: automatic goes off first, then blue, red and green
    // are written.
    void manualWhiteBalanceStartsFromFixedGains()
    {
        open();
        m_camera->clearWriteLog();
        widget<QCheckBox>("autoWB")->setChecked(false);
        // The extra parentheses keep the commas inside the braces from being taken as separate
        // macro arguments.
        QCOMPARE(m_camera->writeLog(), (QStringList{QStringLiteral("White Balance/Auto=off"),
                                                    QStringLiteral("White Balance/White Balance Blue=83"),
                                                    QStringLiteral("White Balance/White Balance Red=64"),
                                                    QStringLiteral("White Balance/White Balance Green=64")}));
        // 83 / 64 is 1.297, shown with two decimals as 1.30.
        QCOMPARE(widget<QLabel>("bGainVL")->text(), QStringLiteral("1.30"));
        QCOMPARE(widget<QLabel>("rGainVL")->text(), QStringLiteral("1.00"));
        QVERIFY(widget<QSlider>("bGainS")->isEnabled() && widget<QPushButton>("oneWb")->isEnabled());
    }

    // Cancel puts the target read at opening back; OK and the window's own
    // close keep the new one. Every close is announced once.
    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("kept");
        QTest::newRow("Cancel") << "exit" << false;
        QTest::newRow("OK") << "ok" << true;
        QTest::newRow("close button") << "" << true;
    }
    void closing()
    {
        QFETCH(QString, how);
        QFETCH(bool, kept);
        open();
        QSignalSpy closed(m_window.get(), &NVCProperties::destroySignal);
        // Read after opening and before the slider moves, so it is the value Cancel has to bring
        // back.
        const int before = target(*m_camera);
        targetToTheEnd();
        // Makes sure the target really changed; otherwise the Cancel row would pass without
        // anything being restored.
        QCOMPARE(target(*m_camera), 255);
        if (how.isEmpty())
            m_window->close();
        else
            click(how.toLatin1().constData());
        QVERIFY(!m_window->isVisible());
        // A button hides the window as well as ending the dialogue, and both together must still
        // give a single signal.
        QCOMPARE(closed.count(), 1);
        QCOMPARE(target(*m_camera), kept ? 255 : before);
        QVERIFY(switchValue(*m_camera, SdkPropertyIds::exposure));
    }

    // Default from manual exposure and white balance: both automatic, the
    // target at 140; Cancel afterwards goes back to the values after Default.
    void defaultThenCancel()
    {
        // Both switches are set to manual before opening, so Default has something to change and
        // the target slider starts disabled.
        element(*m_camera, SdkPropertyIds::exposure, QStringLiteral("Auto"))->switchInterface()->setSwitch(false);
        element(*m_camera, SdkPropertyIds::whiteBalance, QStringLiteral("Auto"))->switchInterface()->setSwitch(false);
        open();
        QVERIFY(!widget<QSlider>("AETargetS")->isEnabled());
        click("defaultButton");
        QVERIFY(switchValue(*m_camera, SdkPropertyIds::exposure));
        QVERIFY(switchValue(*m_camera, SdkPropertyIds::whiteBalance));
        // Automatic exposure comes back without automatic gain, the same combination that opening
        // the window leaves.
        QVERIFY(!switchValue(*m_camera, SdkPropertyIds::gain));
        QCOMPARE(target(*m_camera), 140);
        QCOMPARE(widget<QLabel>("AETargerVL")->text(), QStringLiteral("140"));
        QVERIFY(widget<QSlider>("AETargetS")->isEnabled());

        // The target goes from 140 to 255 and Cancel must return it to 140, so Default has to
        // renew the value that Cancel restores.
        targetToTheEnd();
        click("exit");
        QCOMPARE(target(*m_camera), 140);
        QVERIFY(switchValue(*m_camera, SdkPropertyIds::exposure));
    }

    // A property the camera lacks greys out its controls; nothing else
    // changes, and Default and Cancel still work on the rest.
    void missingProperty_data()
    {
        QTest::addColumn<QUuid>("item");
        QTest::addColumn<QString>("elementName"); // empty: the whole property
        QTest::addColumn<QString>("slider");
        QTest::newRow("no target") << SdkPropertyIds::exposure << SdkPropertyIds::autoReferenceName << "AETargetS";
        QTest::newRow("no exposure time") << SdkPropertyIds::exposure << "Value"
                                          << "timeS";
        QTest::newRow("no exposure") << SdkPropertyIds::exposure << "" << "AETargetS";
        QTest::newRow("no green gain") << SdkPropertyIds::whiteBalance << SdkPropertyIds::whiteBalanceGreenName
                                       << "gGainS";
        QTest::newRow("no red gain") << SdkPropertyIds::whiteBalance << "White Balance Red"
                                     << "rGainS";
        QTest::newRow("no white balance") << SdkPropertyIds::whiteBalance << "" << "bGainS";
        QTest::newRow("no gain") << SdkPropertyIds::gain << "" << "gainS";
    }
    void missingProperty()
    {
        QFETCH(QUuid, item);
        QFETCH(QString, elementName);
        QFETCH(QString, slider);
        // Manual modes, so that every row would be open if its property were there.
        element(*m_camera, SdkPropertyIds::whiteBalance, QStringLiteral("Auto"))->switchInterface()->setSwitch(false);
        // The target slider is open only under automatic exposure, so its rows keep that mode;
        // otherwise it would be grey for the wrong reason.
        if (slider != QLatin1String("AETargetS"))
            element(*m_camera, SdkPropertyIds::exposure, QStringLiteral("Auto"))->switchInterface()->setSwitch(false);
        // Removal comes after the switches are set, because element() gives null once the property
        // is gone. It also comes before opening, so the window meets the gap from the start.
        if (elementName.isEmpty())
            m_camera->removeProperty(item);
        else
            m_camera->removeElement(item, elementName);
        open();
        auto *s = m_window->findChild<QSlider *>(slider);
        QVERIFY(!s->isEnabled());

        m_camera->clearWriteLog();
        // Disabling a slider stops the user but not setValue(), which still emits the change. The
        // empty log therefore shows that the window itself holds back the write.
        s->setValue(s->maximum() - 1);
        QVERIFY(m_camera->writeLog().isEmpty());
        // Both buttons have to get through their work with the property absent; the window being
        // hidden at the end shows that Cancel was reached.
        click("defaultButton");
        click("exit");
        QVERIFY(!m_window->isVisible());
    }

    // The camera unplugged while the window is open: the controls go grey,
    // nothing more is written, and the window still closes. The property
    // list outlives the camera object, so even its deletion harms nothing.
    void lostCamera()
    {
        open();
        QSignalSpy closed(m_window.get(), &NVCProperties::destroySignal);
        m_camera->loseDevice();
        m_window->cameraLost();
        // Holds a share of the list, so it can still be queried after the camera object has been
        // deleted.
        const auto properties = m_camera->properties();
        // Reads through m_camera and so may be called only before the reset below.
        const auto log = [this] { return m_camera->writeLog(); };
        m_camera->clearWriteLog();
        QVERIFY(!widget<QSlider>("AETargetS")->isEnabled());
        QVERIFY(!widget<QPushButton>("defaultButton")->isEnabled());
        QVERIFY(widget<QPushButton>("exit")->isEnabled());

        // The key press meets a disabled slider, while setChecked() and doDefault() are direct
        // calls that greyed controls do not stop. Together they show that the window writes
        // nothing by either way after the loss.
        targetToTheEnd();
        widget<QCheckBox>("autoWB")->setChecked(false);
        m_window->doDefault();
        QVERIFY(log().isEmpty());

        // The window is still open here, so the click on Cancel runs its closing code with the
        // camera object already gone.
        m_camera.reset();
        QTest::mouseClick(widget<QPushButton>("exit"), Qt::LeftButton);
        QVERIFY(!m_window->isVisible());
        QCOMPARE(closed.count(), 1);
        QVERIFY(properties->findItem(SdkPropertyIds::exposure));
    }

    // A camera with a narrower gain range than the slider's: the slider
    // offers only what the camera takes, so its end is a value written.
    void slidersKeepToTheCameraRange()
    {
        const auto gain = m_camera->properties()->findItem(SdkPropertyIds::gain);
        // The element has to be replaced before opening, since the slider's ends are checked right
        // after the window is built.
        gain->removeElement(QStringLiteral("Value"));
        auto value = std::make_shared<SdkPropertyElement>(SdkPropertyIds::valueElement, QStringLiteral("Value"));
        auto narrow = std::make_shared<SdkRangeInterface>(8, 12, 10);
        value->setRangeInterface(narrow);
        gain->addElement(value);
        // Under automatic exposure the gain slider would be closed and its value not written.
        element(*m_camera, SdkPropertyIds::exposure, QStringLiteral("Auto"))->switchInterface()->setSwitch(false);
        open();
        auto *slider = widget<QSlider>("gainS");
        QCOMPARE(slider->minimum(), 8);
        QCOMPARE(slider->maximum(), 12);
        // The target slider keeps its own lower end of 55 although the camera accepts 40, so a
        // wide camera range does not widen a slider; a narrow one only shortens it.
        QCOMPARE(widget<QSlider>("AETargetS")->minimum(), 55);
        slider->setValue(slider->maximum());
        // Read from the new range object itself, which shows that the window writes to the
        // replaced element.
        QCOMPARE(narrow->getValue(), 12);
        QCOMPARE(widget<QLabel>("gainVL")->text(), QStringLiteral("12"));
    }

    // The label is the value divided by 64 with two decimals: 64 is a gain of one, 32 gives 0.50,
    // and 83 gives 1.297, rounded to 1.30.
    void gainLabels()
    {
        QCOMPARE(NVCProperties::gainText(83), QStringLiteral("1.30"));
        QCOMPARE(NVCProperties::gainText(64), QStringLiteral("1.00"));
        QCOMPARE(NVCProperties::gainText(32), QStringLiteral("0.50"));
    }
};

QTEST_MAIN(TestNVCProperties)
#include "tst_nvcproperties.moc"
