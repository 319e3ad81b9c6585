/*
 * Checks the compact panel, the presets bar and the camera-controls form as bare widgets, with no
 * camera head attached. Most tests build the widget on the stack, drive it through its public
 * members and compare what Qt then reports: visibility, enabled state, slider limits, checked
 * buttons or pixel widths. Data-driven tests come in pairs, where the _data slot fills a table and
 * the slot of the same name runs once per row. init() and cleanup() put a new TestEnvironment
 * around each run, so a setting stored by one row is meant to stay out of the next.
 */
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "camerahead/CameraControlForm.h"
#include "camerahead/Presets.h"
#include "camerahead/ZoomandFocus.h"
#include "platform/SettingsFile.h"
#include "platform/TranslatorLoader.h"
#include "widgets/VereviduZiveziv.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QCoreApplication>
#include <QScopeGuard>
#include <QTranslator>
#include <QDialog>
#include <QLabel>
#include <QSlider>
#include <QTest>

#include <memory>

// The compact panel, the presets bar and the camera-controls form on their own.
class TestCameraPanels : public QObject
{
    Q_OBJECT

private:
    // Built by init() before each test row and dropped by cleanup() after it.
    // textsFitInEveryLanguage() also makes one of its own, which lives only as long as its body.
    std::unique_ptr<TestEnvironment> m_env;

private slots:
    // Every label and button of the compact panel, the presets bar and the
    // camera-controls window shows its whole text, in every language the
    // program ships, with the longest values the panel shows.
    void textsFitInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"en", "fr", "de", "sv", "zh", "ru", "es"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void textsFitInEveryLanguage()
    {
        QFETCH(QString, language);
        TestEnvironment env;
        QTranslator translator;
        // English runs with no translator installed. For another language, such as "fr", the
        // catalogue "brelvanta_fr" has to load, or the row fails here before a widget exists.
        if (language != QLatin1String("en")) {
            QVERIFY(translator.load(QStringLiteral("brelvanta_") + language,
                                    TranslatorLoader::programTranslationsFolder()));
            QCoreApplication::installTranslator(&translator);
        }
        // The guard also runs when a QVERIFY below returns early, so one language cannot leak into
        // the next row. It is declared after the translator and therefore fires while that object
        // still exists. For English it has nothing to remove, which Qt tolerates.
        const auto remove = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });

        // The widgets are built only now because text translated during construction takes the
        // language installed at that moment.
        ZoomandFocus panel;
        Presets bar;
        QDialog dialog;
        Ui::CameraControl form;
        form.setupUi(&dialog);
        for (QLabel *value : {panel.shutterValue, form.shutterValue})
            value->setText(QStringLiteral("1/10000"));
        for (QLabel *value : {panel.irisValue, form.irisValue})
            value->setText(QStringLiteral("F9.6"));
        for (QLabel *value : {panel.gainValue, form.gainValue})
            value->setText(QStringLiteral("-3dB"));
        // Widths mean something only once the layouts have run, so each window has to be on screen
        // before anything is measured.
        for (QWidget *w : std::initializer_list<QWidget *>{&panel, &bar, &dialog}) {
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
        }
        // Misfits are gathered instead of failing at the first, so that one run reports every text
        // that is cut in this language.
        QStringList cut;
        for (QWidget *w : std::initializer_list<QWidget *>{&panel, &bar, &dialog}) {
            // Labels that are hidden, empty or word-wrapped are skipped: the first two show no
            // text, and a wrapped one may take more lines instead of more width.
            for (QLabel *label : w->findChildren<QLabel *>()) {
                if (label->isVisible() && !label->text().isEmpty() && !label->wordWrap()
                    && label->sizeHint().width() > label->width())
                    cut << QStringLiteral("%1 \"%2\" %3 < %4")
                               .arg(label->objectName(), label->text())
                               .arg(label->width())
                               .arg(label->sizeHint().width());
            }
            for (QAbstractButton *button : w->findChildren<QAbstractButton *>()) {
                // Radio buttons and switches need room for their mark; other
                // buttons for their text and a little border.
                const bool marked = qobject_cast<QRadioButton *>(button) || qobject_cast<QCheckBox *>(button);
                // A push button whose text is 40 pixels wide needs 46 here. At 45 pixels it is
                // listed with "45 < 46", at 46 it passes.
                const int needed = marked ? button->sizeHint().width()
                                          : button->fontMetrics().horizontalAdvance(button->text()) + 6;
                if (button->isVisible() && !button->text().isEmpty() && needed > button->width())
                    cut << QStringLiteral("%1 \"%2\" %3 < %4")
                               .arg(button->objectName(), button->text())
                               .arg(button->width())
                               .arg(needed);
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    void initTestCase()
    {
        // QTest calls this slot once, ahead of the first init(), so the resources are registered
        // before any test builds a widget.
        initBrelvantaResources();
    }

    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
    }

    void cleanup()
    {
        m_env.reset();
    }

    void lockableRowsFollowTheLock_data()
    {
        QTest::addColumn<QVariant>("locked"); // invalid: no key
        QTest::addColumn<bool>("shownAtStart");
        QTest::addColumn<bool>("shownOnRequest");
        QTest::newRow("no key") << QVariant() << true << true;
        QTest::newRow("unlocked") << QVariant(false) << true << true;
        QTest::newRow("locked") << QVariant(true) << false << false;
    }

    void lockableRowsFollowTheLock()
    {
        QFETCH(QVariant, locked);
        QFETCH(bool, shownAtStart);
        QFETCH(bool, shownOnRequest);
        // For the "no key" row nothing is written, so the panel meets settings without the entry.
        // The key has to be stored before the panel is built, because nothing later in the test
        // tells the panel about it.
        if (locked.isValid())
            SettingsFile().setValue(QStringLiteral("CCCP"), locked);
        ZoomandFocus panel;
        // isVisible() is true only when the parents are shown too, so without this call the
        // unlocked rows would fail.
        panel.show();
        for (QWidget *w : panel.lockableControls())
            QCOMPARE(w->isVisible(), shownAtStart);

        // Hiding works in every row, whatever the lock says.
        panel.showControls(false);
        for (QWidget *w : panel.lockableControls())
            QVERIFY(!w->isVisible());
        // Zoom, focus and auto focus are never locked away.
        for (QWidget *w : std::initializer_list<QWidget *>{panel.zoomSlider, panel.focusSlider, panel.autoFocus,
                                                           panel.incrZoom, panel.decrFocus, panel.zoomValue})
            QVERIFY(w->isVisible());

        // Asking for the controls again must not get round the lock: the "locked" row expects them
        // to stay hidden even after this call.
        panel.showControls(true);
        for (QWidget *w : panel.lockableControls())
            QCOMPARE(w->isVisible(), shownOnRequest);
        // Pins the length of the list. The loops above would pass on an empty list, so a control
        // that drops out of it is noticed only here. Adding a lockable control means changing this
        // number.
        QCOMPARE(panel.lockableControls().size(), 21);
    }

    void hiddenPanelKeepsItsPlace()
    {
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *panel = new ZoomandFocus;
        auto *after = new QLabel(QStringLiteral("after"));
        // The layout hands both widgets to the window as children, and the window deletes them
        // when it leaves the scope.
        layout->addWidget(panel);
        layout->addWidget(after);
        window.resize(900, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int x = after->x();
        panel->hidePanel(true);
        QVERIFY(!panel->isVisible());
        // Forces the pending layout pass to happen now. Otherwise x() could still be the old
        // position and the comparison would prove nothing. A box layout normally gives a hidden
        // widget's room to its neighbours, so an unchanged x shows that the panel's space is
        // reserved.
        layout->activate();
        QCOMPARE(after->x(), x);
    }

    void manualExposureSwapsTheGroups()
    {
        ZoomandFocus panel;
        // Manual comes first and automatic second, so the second pass also proves that the switch
        // can be undone on the same panel.
        for (bool manual : {true, false}) {
            panel.setManualExposure(manual);
            for (QWidget *w : std::initializer_list<QWidget *>{panel.expSlider, panel.incrExp, panel.decrExp,
                                                               panel.expLabel})
                QCOMPARE(w->isEnabled(), !manual);
            for (QWidget *w : std::initializer_list<QWidget *>{panel.shutterSlider, panel.irisSlider, panel.gainSlider,
                                                               panel.incrGain, panel.decrIris, panel.shutterValue})
                QCOMPARE(w->isEnabled(), manual);
            // The switch between the two modes has to stay usable in both, or the user could not
            // get back.
            QVERIFY(panel.autoBrightness->isEnabled());
        }
    }

    void sliderRangesByHead_data()
    {
        QTest::addColumn<int>("headType");
        QTest::addColumn<QList<int>>("ranges"); // iris, gain, shutter, exposure: min, max each
        QTest::newRow("V74") << 1 << QList<int>{1, 13, 1, 12, 0, 21, -7, 7};
        QTest::newRow("Q54") << 2 << QList<int>{1, 13, 1, 12, 0, 21, -7, 7};
        // Narrowed to what the VISCA driver accepts: shutter 0-21, iris up to 13.
        QTest::newRow("Q74") << 3 << QList<int>{1, 13, 1, 12, 12, 33, -7, 7};
        // The framed driver accepts shutter 1-9.
        QTest::newRow("J18") << 4 << QList<int>{12, 33, 1, 9, 1, 9, 1, 6};
        // Head type 0, no head, is expected to get the same limits as type 4.
        QTest::newRow("none") << 0 << QList<int>{12, 33, 1, 9, 1, 9, 1, 6};
    }

    void sliderRangesByHead()
    {
        QFETCH(int, headType);
        QFETCH(QList<int>, ranges);
        ZoomandFocus panel;
        panel.setSliderRanges(headType);
        // The order has to match the pairs in the "ranges" column. The shutter is at index 2, so
        // it reads entries 4 and 5, which are 0 and 21 for the V74 row.
        const QSlider *sliders[] = {panel.irisSlider, panel.gainSlider, panel.shutterSlider, panel.expSlider};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(sliders[i]->minimum(), ranges.at(2 * i));
            QCOMPARE(sliders[i]->maximum(), ranges.at(2 * i + 1));
        }
        QCOMPARE(panel.zoomValue->maximum(), 30.0);
    }

    void presetsBarKeepsOneChecked()
    {
        Presets bar;
        QCOMPARE(bar.buttons.size(), 5);
        // Object names count from 1 and the list from 0, so index 3 is "Preset4".
        QCOMPARE(bar.buttons.at(3)->objectName(), QStringLiteral("Preset4"));
        QCOMPARE(bar.presetGroup->checkedButton(), nullptr);
        bar.buttons.at(1)->click();
        bar.buttons.at(3)->click();
        QCOMPARE(bar.presetGroup->checkedButton(), bar.buttons.at(3));
        QVERIFY(!bar.buttons.at(1)->isChecked());
        // In an exclusive group a click on the checked button does not uncheck it, so clear() is
        // what returns the bar to no selection. The click that follows shows that the buttons
        // still work afterwards.
        bar.clear();
        QCOMPARE(bar.presetGroup->checkedButton(), nullptr);
        bar.buttons.at(0)->click();
        QVERIFY(bar.buttons.at(0)->isChecked());
    }

    void formStartsAsDesigned()
    {
        QDialog dialog;
        Ui::CameraControl form;
        form.setupUi(&dialog);
        // Equal minimum and maximum sizes make the dialog fixed at 650 by 700.
        QCOMPARE(dialog.minimumSize(), QSize(650, 700));
        QCOMPARE(dialog.maximumSize(), QSize(650, 700));
        QCOMPARE(form.WDValue->value(), 230.0);
        QCOMPARE(form.screenSizeBox->value(), 24.0);
        QCOMPARE(form.zoomValue->value(), 1.0);
        QCOMPARE(form.LensBox->count(), 5);
        QCOMPARE(form.cameraLabel->text(), QStringLiteral("??"));
        QVERIFY(form.Preset1->isChecked());
        form.Preset3->click();
        QVERIFY(!form.Preset1->isChecked());
        QVERIFY(!form.warm->isChecked() && !form.cold->isChecked() && !form.onePush->isChecked());

        // A typed magnification out of range puts the previous one back.
        form.zoomValue->setValue(12.5);
        // With the old text selected, the typed "0.5" replaces "12.5" instead of being inserted
        // into it.
        form.zoomValue->selectAll();
        QTest::keyClicks(form.zoomValue, QStringLiteral("0.5"));
        QTest::keyClick(form.zoomValue, Qt::Key_Return);
        QCOMPARE(form.zoomValue->value(), 12.5);
    }
};

// Widgets need a QApplication, which this macro creates before it runs the slots.
QTEST_MAIN(TestCameraPanels)
#include "tst_camerapanels.moc"
