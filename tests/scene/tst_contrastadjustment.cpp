/*
 * Drives the contrast dialog through its named widgets and checks what reaches the view, what the
 * labels say and what the picture looks like. The tests work at two levels. Most use a view that
 * logs calls as text, built anew by init for each data row, so a test compares the exact calls the
 * dialog makes. The picture tests build a StillPicture, with a real view on a measurement scene,
 * and compare rendered pixels with the stored image. In both, a modal dialog is answered by a
 * handler queued in FakePrompt before the dialog is run.
 */
#include "FakePrompt.h"
#include "TestEnvironment.h"

#include "RecordingSceneHost.h"
#include "scene/ContrastAdjustment.h"
#include "imaging/ImageLevels.h"
#include "items/MeasurementShared.h"
#include "platform/SettingsFile.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/BrelvantaViewHandler.h"
#include "scene/SceneData.h"

#include <QCheckBox>
#include <QGraphicsScene>
#include <QGraphicsPixmapItem>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <functional>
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
    // The bool goes into the text as a number, so turning an option on reads "flipHorizontal 1"
    // and turning it off "flipHorizontal 0". The expected strings in the tests rely on this.
    void flipHorizontal(bool on) override { calls << QStringLiteral("flipHorizontal %1").arg(on); }
    void flipVertical(bool on) override { calls << QStringLiteral("flipVertical %1").arg(on); }
    void blackAndWhite(bool on) override { calls << QStringLiteral("blackAndWhite %1").arg(on); }
    void clahe(bool on) override { calls << QStringLiteral("clahe %1").arg(on); }
    void changeBrightnessAndContrast(int brightness, int contrast) override
    {
        // Both values go into one entry, so a comparison also catches a change to the slider that
        // was not touched.
        calls << QStringLiteral("brightness %1 contrast %2").arg(brightness).arg(contrast);
    }
    QStringList calls;
};

// A still picture in the measurement scene, shown in a view with its dialog.
struct StillPicture
{
    static constexpr int width = 24;
    static constexpr int height = 16;
    // The scene is given the address of data, so data must be declared first: members are built in
    // this order and destroyed in reverse.
    SceneData data;
    BrelvantaMeasurementsHandler scene{nullptr, &data};
    std::unique_ptr<BrelvantaViewHandler> view;
    QImage stored;

    StillPicture()
    {
        scene.setHost(std::make_unique<RecordingSceneHost>(&data));
        stored = QImage(width, height, QImage::Format_RGB32);
        // Red and green grow along x and y, up to 224 and 165, so no two pixels are alike and a
        // mirrored picture differs from the stored one. Blue wraps at 200 to stay in range, as x *
        // y reaches 345 in the last corner.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                stored.setPixel(x, y, qRgb(40 + 8 * x, 30 + 9 * y, (x * y) % 200));
        scene.addPixmap(QPixmap::fromImage(stored));
        scene.setSceneRect(0, 0, width, height);
        // The background is stored once the pixmap and the scene rectangle are in place, and the
        // view is made after that.
        scene.storeBackground();
        view = std::make_unique<BrelvantaViewHandler>(&scene);
    }
    ~StillPicture()
    {
        // Members are destroyed only after this body has run, so the view is dropped by hand to be
        // gone before the shared instance is detached. That instance outlives this struct and is
        // used again by the next one.
        view.reset();
        MeasurementShared::instance().detach();
    }
    ContrastAdjustment *dialog() const { return view->adjustmentDialog; }
    template <typename W>
    W *widget(const char *name) const
    {
        // Widgets are found by object name. findChild gives null when no child has both the name
        // and the type W, so the names in the tests must match the dialog's exactly.
        return dialog()->findChild<W *>(QLatin1String(name));
    }
    void click(const char *name) const { QTest::mouseClick(widget<QAbstractButton>(name), Qt::LeftButton); }
    // What the user sees once the adjustments asked for are made beside the
    // window's thread: the scene drawn, mirroring included.
    QImage shown()
    {
        // Rendering while an adjustment is still running could catch the old picture. If the wait
        // runs out after 30 seconds, the null image returned is unequal to any 24 by 16 picture.
        if (!QTest::qWaitFor([this] { return !scene.adjusting(); }, 30000))
            return QImage();
        // Size and format match the stored image, because QImage equality needs both. Source and
        // target rectangles are equal as well, so nothing is scaled and pixels compare one to one.
        QImage out(width, height, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so parts the scene does not paint need a fixed
        // colour.
        out.fill(Qt::black);
        QPainter painter(&out);
        scene.render(&painter, QRectF(0, 0, width, height), QRectF(0, 0, width, height));
        return out;
    }
    // Runs the dialog; the user does what is given, then presses the button named.
    void runDialog(FakePrompt &prompt, std::function<void()> actions, const char *button)
    {
        // Queued before the dialog is shown, since the handler plays the user while showAdjustment
        // is running.
        prompt.dialogs.enqueue([this, actions, button](QDialog &d) {
            actions();
            QTest::mouseClick(widget<QPushButton>(button), Qt::LeftButton);
            // The result is read after the click, so the dialog's own button decides between
            // accepted and rejected, not the test.
            return d.result();
        });
        view->showAdjustment();
    }
};

} // namespace

class TestContrastAdjustment : public QObject
{
    Q_OBJECT

private:
    // Declared in the order init fills them. The view is built on the scene and the dialog is
    // taken from the view, so cleanup releases the view first and the environment last.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<QGraphicsScene> m_scene;
    std::unique_ptr<RecordingView> m_view;
    ContrastAdjustment *m_dialog = nullptr;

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
        // Drops whatever was recorded while the view was being built, so a test sees just the
        // calls it causes.
        m_view->calls.clear();
    }
    void cleanup()
    {
        m_view.reset();
        m_scene.reset();
        m_env.reset();
    }

    // A brightness step goes to the next multiple of 5 and stops at 50: 3 goes up to 5, 7 down to
    // 5, 48 up to 50. Contrast moves in twenties between -100 and 300, so 110 goes down to 100.
    // The labels are percentages: brightness is doubled, 5 giving 10 %, while contrast is half the
    // distance from 100, 120 giving 10 % and 300 giving 100 %.
    void steps_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("label");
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
        // Just a press is sent, with no release, so the step has to happen on the press.
        QTest::mousePress(m_dialog->findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(s->value(), result);
        const bool isBrightness = slider == QLatin1String("brightness");
        QCOMPARE(widget<QLabel>(isBrightness ? "brValue" : "cValue")->text(), label);
        // The slider not under test stays neutral, which is 0 for brightness and 100 for contrast.
        // The row "brightness 3 +" thus expects "brightness 5 contrast 100". At a limit the button
        // moves nothing, and the last call is the one setValue caused.
        QCOMPARE(m_view->calls.last(), QStringLiteral("brightness %1 contrast %2")
                                           .arg(isBrightness ? result : 0)
                                           .arg(isBrightness ? 100 : result));
    }

    // The halved distance from 100 is cut towards zero: 101 and 99 are half a percent away and
    // both give 0 %, while 98 gives -1 %.
    void labels_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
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
        // Created before the first click, so that the signal sent by that click is caught.
        QSignalSpy claheShown(m_view.get(), &BrelvantaViewHandler::claheCheckedChanged);
        brightness()->setValue(20);
        click("clahe");
        QCOMPARE(m_dialog->mode(), int(ContrastAdjustment::EnhancedContrast));
        QVERIFY(!brightness()->isEnabled() && !widget<QPushButton>("incrContrastButton")->isEnabled());
        // Choosing enhanced contrast also takes the slider from 20 back to neutral.
        QCOMPARE(brightness()->value(), 0);
        QCOMPARE(m_view->calls.last(), QStringLiteral("clahe 1"));
        QCOMPARE(claheShown.last().at(0).toBool(), true);

        m_view->calls.clear();
        click("BW");
        QCOMPARE(m_dialog->mode(), int(ContrastAdjustment::BlackAndWhite));
        QVERIFY(brightness()->isEnabled() && contrast()->isEnabled());
        // The active option is ended by "blackAndWhite 0" even when it was enhanced contrast. No
        // "clahe 0" is sent, and the off call must come before the on call.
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
        // setClahe acts like a click on the box: a second call with true ends the option instead
        // of keeping it.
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
            // The inner block ends the life of the SettingsFile before the dialog runs. The dialog
            // itself exists since init, so it has to pick these values up when it is run.
            SettingsFile settings;
            if (typeStored)
                settings.setValue(QStringLiteral("ContrastAdjustmenttype"), QStringLiteral("Brelvanta"));
            settings.setValue(QStringLiteral("Brelvanta/flipVideo/flipHorizontal"), 1);
            settings.setValue(QStringLiteral("Brelvanta/flipVideo/flipVertical"), 0);
        }
        FakePrompt prompt;
        // verticalShown starts at the opposite of what is expected, so the test fails if the
        // handler is not reached.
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
        // The box named "vertical" leads to flipHorizontal in the view. As the whole list is
        // compared, setting the boxes on opening must not record any flip.
        QCOMPARE(m_view->calls, QStringList{QStringLiteral("flipHorizontal 1")});
    }

    void cancelPutsTheSlidersBack()
    {
        // Set before the dialog opens, so Cancel has to return to 10 and not to the neutral 0.
        brightness()->setValue(10);
        FakePrompt prompt;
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
        // Putting the sliders back is not enough; the view must also be told the old pair again.
        QCOMPARE(m_view->calls.last(), QStringLiteral("brightness 10 contrast 100"));
    }

    void resetReturnsToNeutral()
    {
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

    // The picture follows the slider while the dialog is open and keeps the
    // change on OK.
    void previewsAndApplies()
    {
        StillPicture still;
        FakePrompt prompt;
        QImage preview;
        still.runDialog(
            prompt,
            [&] {
                // One press takes the slider from 0 to 5, the amount passed to brightenImage
                // below.
                QTest::mousePress(still.widget<QPushButton>("incrBrightButton"), Qt::LeftButton);
                preview = still.shown();
            },
            "ok");
        const QImage brighter = ImageLevels::brightenImage(still.stored, 5);
        QCOMPARE(preview, brighter);
        QCOMPARE(still.shown(), brighter);
    }

    // Whatever was done in the dialog, Cancel shows the picture as it was
    // when the dialog opened, pixel for pixel.
    void cancelRestoresThePicture_data()
    {
        // Boxes are clicked in the order listed, then brightness is set if its slider is enabled.
        // In "everything" the click on BW replaces clahe and unlocks the sliders, so 45 is
        // applied. In "enhanced contrast" the slider stays locked and the 0 is not used.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("brightness");
        QTest::newRow("sliders") << QStringList{} << -30;
        QTest::newRow("enhanced contrast") << QStringList{"clahe"} << 0;
        QTest::newRow("enhanced contrast, then off") << QStringList{"clahe", "clahe"} << 20;
        QTest::newRow("black and white") << QStringList{"BW"} << 12;
        QTest::newRow("mirrored") << QStringList{"horizontal", "vertical"} << 0;
        QTest::newRow("everything") << QStringList{"vertical", "clahe", "BW", "horizontal"} << 45;
    }
    void cancelRestoresThePicture()
    {
        QFETCH(QStringList, clicks);
        QFETCH(int, brightness);
        StillPicture still;
        FakePrompt prompt;
        // An adjusted, mirrored picture to start from.
        still.runDialog(
            prompt,
            [&] {
                still.widget<QSlider>("contrast")->setValue(140);
                still.click("vertical");
            },
            "ok");
        const QImage before = still.shown();
        // The starting picture must differ from the stored one, or a Cancel that went back to the
        // stored picture would pass unnoticed.
        QVERIFY(before != still.stored);

        QImage during;
        still.runDialog(
            prompt,
            [&] {
                for (const QString &name : clicks)
                    still.click(name.toLatin1().constData());
                // setValue would move a disabled slider too, which a user cannot do.
                if (still.widget<QSlider>("brightness")->isEnabled())
                    still.widget<QSlider>("brightness")->setValue(brightness);
                during = still.shown();
            },
            "cancel");
        // Shows that the actions did change the picture; without this the next check could pass
        // with nothing to restore.
        QVERIFY(during != before);
        QCOMPARE(still.shown(), before);
        QCOMPARE(still.dialog()->mode(), int(ContrastAdjustment::NoOption));
        QCOMPARE(still.widget<QSlider>("contrast")->value(), 140);
        QVERIFY(still.widget<QSlider>("brightness")->isEnabled());
    }

    // Reset brings back the picture as stored, unmirrored.
    void resetShowsTheStoredPicture()
    {
        StillPicture still;
        FakePrompt prompt;
        still.runDialog(
            prompt,
            [&] {
                still.widget<QSlider>("brightness")->setValue(-20);
                still.click("horizontal");
                still.click("clahe");
                still.click("reset");
            },
            "ok");
        // Equality needs the slider, the mirroring and the enhanced contrast all undone, and OK
        // after the reset must keep it that way.
        QCOMPARE(still.shown(), still.stored);
        QCOMPARE(still.widget<QSlider>("brightness")->value(), 0);
    }
};

// Widgets need the QApplication that this macro sets up. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestContrastAdjustment)
#include "tst_contrastadjustment.moc"
