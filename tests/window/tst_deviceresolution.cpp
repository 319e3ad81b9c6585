/*
 * Runs the resolution dialog against stored settings and in each listed language, answering it
 * from a handler queued on the fake prompt. The handler has to be queued before ask() is called,
 * since it runs while the dialog is up; it notes what it sees in local variables, which are
 * compared once ask() has returned. One test covers the preselected choice, the returned number
 * and the untouched settings file, the other the wording and whether every button is wide enough
 * for its text.
 */
#include "FakePrompt.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "platform/SettingsFile.h"
#include "platform/TranslatorLoader.h"
#include "window/DeviceResolutionDialog.h"

#include <QButtonGroup>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTranslator>
#include <memory>

// The resolution dialog of the two HDMI capture devices, from the stored
// device to the answer the camera layer gets.
class TestDeviceResolution : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initBrelvantaResources(); }

    void answers_data()
    {
        QTest::addColumn<QString>("device"); // null: no "Device" group
        QTest::addColumn<int>("storedWidth"); // 0: none stored
        QTest::addColumn<int>("preselected");
        QTest::addColumn<int>("clicked"); // -1: left as preselected
        QTest::addColumn<bool>("ok"); // false: closed with the close button
        QTest::addColumn<int>("result");

        const QString card = QStringLiteral("Video (00 Pro Capture HDMI 4K)");
        const QString usb = QStringLiteral("USB Capture HDMI 4K+");
        // Choices are numbered 0 for Ultra HD, 1 for Full HD and 2 for HD; closing the dialog
        // gives -1 whatever was selected.
        QTest::newRow("first use, OK") << QString() << 0 << 0 << -1 << true << 0;
        QTest::newRow("first use, closed") << QString() << 0 << 0 << -1 << false << -1;
        QTest::newRow("card at Full HD, OK") << card << 1920 << 1 << -1 << true << 1;
        QTest::newRow("card at Full HD, closed") << card << 1920 << 1 << -1 << false << -1;
        QTest::newRow("USB at HD, Ultra HD chosen") << usb << 1280 << 2 << 0 << true << 0;
        QTest::newRow("USB at HD, Full HD chosen then closed") << usb << 1280 << 2 << 1 << false << -1;
        QTest::newRow("USB at Ultra HD, HD chosen") << usb << 3840 << 0 << 2 << true << 2;
        // A width matching none of the three choices falls back to 0, and so does a known width
        // stored for some other device, as in the next row.
        QTest::newRow("USB, odd width") << usb << 640 << 0 << -1 << true << 0;
        QTest::newRow("another device at Full HD") << QStringLiteral("Varnoke 5MP Cam") << 1920 << 0 << 1 << true
                                                   << 1;
        QTest::newRow("card without a width") << card << 0 << 0 << -1 << true << 0;
    }

    void answers()
    {
        QFETCH(QString, device);
        QFETCH(int, storedWidth);
        QFETCH(int, preselected);
        QFETCH(int, clicked);
        QFETCH(bool, ok);
        QFETCH(int, result);

        // Each row has its own environment, so settings stored for one row do not reach the next.
        TestEnvironment env;
        {
            SettingsFile settings;
            // A null name writes no key at all, which is how the first-use rows differ from a
            // device stored without a width.
            if (!device.isNull())
                settings.setValue(QStringLiteral("Device/Device Name"), device);
            if (storedWidth) {
                settings.setValue(QStringLiteral("Device/Frame_Width"), storedWidth);
                // The height follows from 16:9 in whole numbers: 1920 gives 1080 and 640 gives
                // 360.
                settings.setValue(QStringLiteral("Device/Frame_Height"), storedWidth * 9 / 16);
            }
        }
        QFile file(env.settingsPath());
        // A file that cannot be opened reads as empty, so for a first use the later comparison
        // also shows that the dialog created no settings with content.
        const QByteArray before = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        file.close();

        FakePrompt prompt;
        // Neither a button's number nor the -1 that checkedId() gives for no selection, so a
        // handler that never ran cannot pass for a result.
        int checkedOnOpen = -2;
        QString okText;
        prompt.dialogs.enqueue([&](QDialog &dialog) {
            auto *group = dialog.findChild<QButtonGroup *>();
            checkedOnOpen = group->checkedId();
            if (clicked >= 0)
                group->button(clicked)->click();
            auto *button = dialog.findChild<QPushButton *>(QStringLiteral("okButton"));
            okText = button->text();
            // Rejected is returned without touching the OK button, after any choice was clicked,
            // so a changed choice has to be dropped as well.
            if (!ok)
                return int(QDialog::Rejected);
            button->click();
            // The value comes from the dialog's own reaction to the click, not from the test.
            return dialog.result();
        });
        QCOMPARE(DeviceResolutionDialog::ask(), result);
        QCOMPARE(prompt.dialogTitles, QStringList{"Device Resolution"});
        QCOMPARE(checkedOnOpen, preselected);
        QCOMPARE(okText, QStringLiteral("OK"));

        // The dialog writes nothing, whatever the answer.
        const QByteArray after = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        QCOMPARE(after, before);
    }

    // In every shipped language each choice reads whole: the dialog keeps its
    // usual size at least and widens where a translation needs it.
    void texts_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : {"en", "fr", "de", "sv", "zh", "ru", "es"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void texts()
    {
        QFETCH(QString, code);
        TestEnvironment env;
        const QList<QTranslator *> translators =
            code == QLatin1String("en") ? QList<QTranslator *>()
                                         : TranslatorLoader::install("brelvanta_" + code, "qt_" + code);
        if (code != QLatin1String("en") && translators.isEmpty())
            QSKIP("the translations of this language are not installed");
        FakePrompt prompt;
        QStringList texts;
        QStringList cut;
        QSize size;
        prompt.dialogs.enqueue([&](QDialog &dialog) {
            // Shown first, so that the layout has given the buttons their final widths before
            // these are measured.
            dialog.show();
            for (QAbstractButton *button : dialog.findChild<QButtonGroup *>()->buttons()) {
                texts << button->text();
                // A button narrower than its size hint cannot show its whole text; each one is
                // noted with both widths for the failure message.
                if (button->width() < button->sizeHint().width())
                    cut << QStringLiteral("'%1': %2 of %3 px").arg(button->text()).arg(button->width())
                               .arg(button->sizeHint().width());
            }
            size = dialog.size();
            return int(QDialog::Rejected);
        });
        DeviceResolutionDialog::ask();
        // Removed before the checks below, because a failing check returns from the function at
        // once and would leave the language installed for later rows.
        for (QTranslator *translator : translators) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        // Exact wording is compared for English only; the other languages are held to the number
        // of choices and their fit.
        if (code == QLatin1String("en"))
            QCOMPARE(texts, (QStringList{"Ultra HD resolution (3840 x 2160) at 25 FPS",
                                         "Full HD resolution (1920 x 1080) at 60 FPS",
                                         "HD resolution (1280 x 720) at 60 FPS"}));
        QCOMPARE(texts.size(), 3);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
        QVERIFY(size.width() >= 350 && size.height() >= 240);
    }
};

QTEST_MAIN(TestDeviceResolution)
#include "tst_deviceresolution.moc"
