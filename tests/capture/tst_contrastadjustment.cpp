/*
 * Drives the contrast adjustment dialog through its real sliders, buttons and check boxes and
 * checks what it asks of the view, which is replaced by one that writes each request down as text.
 * Every test starts from a fresh environment, scene and view, and reaches the dialog through the
 * view that made it. Checks compare the widgets' state with the recorded calls, so they cover both
 * what the user sees and what the picture is told. Where the dialog is run modally, a queued
 * handler acts as the user and returns the result code.
 */
#include "FakePrompt.h"
#include "TestEnvironment.h"

#include "capture/ContrastAdjustment.h"
#include "platform/SettingsFile.h"
#include "scene/BrelvantaViewHandler.h"

#include <QCheckBox>
#include <QGraphicsScene>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <memory>

namespace {

// A view that records what the dialog asks of it.
class RecordingView : public BrelvantaViewHandler
{
public:
    explicit RecordingView(QGraphicsScene *scene)
        : BrelvantaViewHandler(scene)
    {
    }
    // The overrides only record and never pass the call on to the base class, so no picture is
    // touched. A bool is written as 1 or 0, which is why the tests expect texts such as "clahe 1".
    void flipHorizontal(bool on) override { calls << QStringLiteral("flipHorizontal %1").arg(on); }
    void flipVertical(bool on) override { calls << QStringLiteral("flipVertical %1").arg(on); }
    void blackAndWhite(bool on) override { calls << QStringLiteral("blackAndWhite %1").arg(on); }
    void clahe(bool on) override { calls << QStringLiteral("clahe %1").arg(on); }
    void changeBrightnessAndContrast(int brightness, int contrast) override
    {
        calls << QStringLiteral("brightness %1 contrast %2").arg(brightness).arg(contrast);
    }
    // Kept in the order of the calls. Tests compare the last entry when only the final state
    // counts, and the whole list when an extra or swapped call would matter.
    QStringList calls;
};

} // namespace

class TestContrastAdjustment : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<QGraphicsScene> m_scene;
    std::unique_ptr<RecordingView> m_view;
    // Taken from the view and not owned here, so it dangles between cleanup() and the next init().
    ContrastAdjustment *m_dialog = nullptr;

    // Looks a widget up by object name and type, so renaming a widget in the dialog breaks the
    // tests. A wrong name or type gives null, and most callers use the result without a check.
    template <typename W>
    W *widget(const char *name) const
    {
        return m_dialog->findChild<W *>(QLatin1String(name));
    }
    QSlider *brightness() const { return widget<QSlider>("brightness"); }
    QSlider *contrast() const { return widget<QSlider>("contrast"); }
    // A click as the user makes it: press and release on the box.
    void click(const char *name) { QTest::mouseClick(widget<QAbstractButton>(name), Qt::LeftButton); }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_scene = std::make_unique<QGraphicsScene>();
        m_view = std::make_unique<RecordingView>(m_scene.get());
        m_dialog = m_view->adjustmentDialog;
        // Drops whatever was recorded while the view and dialog were set up, so that a test sees
        // just the calls it causes.
        m_view->calls.clear();
    }
    void cleanup()
    {
        // Torn down in the reverse order of init(): the view was built on the scene, and both were
        // built inside the environment.
        m_view.reset();
        m_scene.reset();
        m_env.reset();
    }

    void steps_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("label");
        // A step goes to the next multiple of the step size, not by a fixed amount: brightness 3
        // goes up to 5 and 7 down to 5, contrast 110 goes down to 100. At an end of the range the
        // value stays. The label is a percentage: brightness 5 of 50 gives 10 %, contrast 120
        // gives (120 - 100) / 2 = 10 %.
        QTest::newRow("brightness 3 +") << "brightness" << "incrBrightButton" << 3 << 5 << "10 %";
        QTest::newRow("brightness 7 -") << "brightness" << "decrBrightButton" << 7 << 5 << "10 %";
        QTest::newRow("brightness -3 -") << "brightness" << "decrBrightButton" << -3 << -5 << "-10 %";
        QTest::newRow("brightness 48 +") << "brightness" << "incrBrightButton" << 48 << 50 << "100 %";
        QTest::newRow("brightness 50 +") << "brightness" << "incrBrightButton" << 50 << 50 << "100 %";
        QTest::newRow("contrast 100 +") << "contrast" << "incrContrastButton" << 100 << 120 << "10 %";
        QTest::newRow("contrast 110 -") << "contrast" << "decrContrastButton" << 110 << 100 << "0 %";
        QTest::newRow("contrast 300 +") << "contrast" << "incrContrastButton" << 300 << 300 << "100 %";
        QTest::newRow("contrast -100 -") << "contrast" << "decrContrastButton" << -100 << -100 << "-100 %";
    }
    void steps()
    {
        QFETCH(QString, slider);
        QFETCH(QString, button);
        QFETCH(int, start);
        QFETCH(int, result);
        QFETCH(QString, label);
        auto *s = m_dialog->findChild<QSlider *>(slider);
        s->setValue(start);
        // Only the press is sent, without a release, so the step has to happen as the button goes
        // down.
        QTest::mousePress(m_dialog->findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(s->value(), result);
        const bool isBrightness = slider == QLatin1String("brightness");
        QCOMPARE(widget<QLabel>(isBrightness ? "brValue" : "cValue")->text(), label);
        // Each call carries both values, so the slider left alone must appear at its neutral
        // value: 0 for brightness, 100 for contrast.
        QCOMPARE(m_view->calls.last(), QStringLiteral("brightness %1 contrast %2")
                                           .arg(isBrightness ? result : 0)
                                           .arg(isBrightness ? 100 : result));
    }

    void labels_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // Halving the distance from 100 drops the fraction towards zero: 101 and 99 both give 0 %,
        // and 98 is the first value below 100 to show -1 %.
        QTest::newRow("101") << 101 << "0 %";
        QTest::newRow("99") << 99 << "0 %";
        QTest::newRow("98") << 98 << "-1 %";
    }
    void labels()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(ContrastAdjustment::contrastText(value), text);
        QCOMPARE(ContrastAdjustment::brightnessText(25), QStringLiteral("50 %"));
    }

    // One option at a time; enhanced contrast locks the sliders, and a
    // second click on the active option ends it.
    void optionsTakeTurns()
    {
        QSignalSpy claheShown(m_view.get(), &BrelvantaViewHandler::claheCheckedChanged);
        // A value other than 0, so that the check below can tell that enhanced contrast put the
        // slider back.
        brightness()->setValue(20);
        click("clahe");
        QCOMPARE(m_dialog->mode(), int(ContrastAdjustment::EnhancedContrast));
        QVERIFY(!brightness()->isEnabled() && !widget<QPushButton>("incrContrastButton")->isEnabled());
        QCOMPARE(brightness()->value(), 0);
        QCOMPARE(m_view->calls.last(), QStringLiteral("clahe 1"));
        QCOMPARE(claheShown.last().at(0).toBool(), true);

        m_view->calls.clear();
        click("BW");
        QCOMPARE(m_dialog->mode(), int(ContrastAdjustment::BlackAndWhite));
        QVERIFY(brightness()->isEnabled() && contrast()->isEnabled());
        // Changing options first restores the colours and then applies the new option. The whole
        // list is compared because the reverse order would leave the picture in colour.
        QCOMPARE(m_view->calls, (QStringList{QStringLiteral("blackAndWhite 0"), QStringLiteral("blackAndWhite 1")}));
        QVERIFY(!widget<QCheckBox>("clahe")->isChecked());

        m_view->calls.clear();
        click("BW");
        QCOMPARE(m_dialog->mode(), int(ContrastAdjustment::NoOption));
        QVERIFY(!widget<QCheckBox>("BW")->isChecked());
        QCOMPARE(m_view->calls, QStringList{QStringLiteral("blackAndWhite 0")});
        QCOMPARE(claheShown.last().at(0).toBool(), false);
    }

    void setClaheToggles()
    {
        m_dialog->setClahe(true);
        QCOMPARE(m_dialog->mode(), int(ContrastAdjustment::EnhancedContrast));
        QVERIFY(widget<QCheckBox>("clahe")->isChecked());
        // The same argument again ends the mode: the call acts like a click on the box and does
        // not set a state.
        m_dialog->setClahe(true);
        QCOMPARE(m_dialog->mode(), int(ContrastAdjustment::NoOption));
        QVERIFY(!widget<QCheckBox>("clahe")->isChecked());
        QVERIFY(brightness()->isEnabled());
    }

    // The flip boxes show the live video's flips when the adjustment type is
    // stored, else none; clicking one mirrors the picture.
    void flips_data()
    {
        QTest::addColumn<bool>("typeStored");
        QTest::newRow("adjustment type stored") << true;
        QTest::newRow("no adjustment type") << false;
    }
    void flips()
    {
        QFETCH(bool, typeStored);
        {
            // The block ends the settings object's life before the dialog reads the stored values.
            SettingsFile settings;
            if (typeStored)
                settings.setValue(QStringLiteral("ContrastAdjustmenttype"), QStringLiteral("Brelvanta"));
            settings.setValue(QStringLiteral("Brelvanta/flipVideo/flipHorizontal"), 1);
            settings.setValue(QStringLiteral("Brelvanta/flipVideo/flipVertical"), 0);
        }
        FakePrompt prompt;
        // verticalShown starts as the opposite of what is expected, so the check below fails if
        // the handler never ran.
        bool horizontalShown = false, verticalShown = true;
        prompt.dialogs.enqueue([&](QDialog &) {
            horizontalShown = widget<QCheckBox>("horizontal")->isChecked();
            verticalShown = widget<QCheckBox>("vertical")->isChecked();
            click("vertical");
            return int(QDialog::Accepted);
        });
        m_dialog->runDialog();
        QVERIFY(prompt.dialogs.isEmpty());
        QCOMPARE(horizontalShown, typeStored);
        QVERIFY(!verticalShown);
        // The box named "vertical" reaches the view as flipHorizontal. The list holds that one
        // call, so showing the stored flips in the boxes must not itself ask the view for a flip.
        QCOMPARE(m_view->calls, QStringList{QStringLiteral("flipHorizontal 1")});
    }

    void cancelPutsTheSlidersBack()
    {
        brightness()->setValue(10);
        FakePrompt prompt;
        // Changes both sliders and an option before rejecting, so the dialog has to undo all three
        // and also send the old values to the view again.
        prompt.dialogs.enqueue([&](QDialog &) {
            brightness()->setValue(-30);
            contrast()->setValue(200);
            click("BW");
            return int(QDialog::Rejected);
        });
        m_view->calls.clear();
        m_dialog->runDialog();
        QCOMPARE(brightness()->value(), 10);
        QCOMPARE(contrast()->value(), 100);
        QVERIFY(!widget<QCheckBox>("BW")->isChecked());
        QCOMPARE(m_view->calls.last(), QStringLiteral("brightness 10 contrast 100"));
    }

    void resetReturnsToNeutral()
    {
        // Enhanced contrast is the active option here, yet the one call expected from reset() is
        // "blackAndWhite 0", the call that also ends black and white.
        click("clahe");
        widget<QCheckBox>("horizontal")->setChecked(true);
        m_view->calls.clear();
        m_dialog->reset();
        QCOMPARE(m_dialog->mode(), int(ContrastAdjustment::NoOption));
        QVERIFY(!widget<QCheckBox>("horizontal")->isChecked() && !widget<QCheckBox>("clahe")->isChecked());
        QCOMPARE(widget<QLabel>("brValue")->text(), QStringLiteral("0 %"));
        QCOMPARE(widget<QLabel>("cValue")->text(), QStringLiteral("0 %"));
        QVERIFY(brightness()->isEnabled());
        // The colours come back; the mirroring is left as it is.
        QCOMPARE(m_view->calls, QStringList{QStringLiteral("blackAndWhite 0")});
    }
};

// The class is declared in a .cpp file, so its meta-object code has to be included at the end of
// this same file.
QTEST_MAIN(TestContrastAdjustment)
#include "tst_contrastadjustment.moc"
