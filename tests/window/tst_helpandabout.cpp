#include "FakePrompt.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "platform/HelpLauncher.h"
#include "widgets/BrelvantaHelp.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <functional>
#include <memory>

namespace {

// Installs itself as the viewer for as long as it lives. On destruction the viewer is set to null,
// not to an earlier one, so two of them must not overlap.
class RecordingViewer : public HelpLauncher::Viewer
{
public:
    RecordingViewer() { HelpLauncher::setViewer(this); }
    ~RecordingViewer() override { HelpLauncher::setViewer(nullptr); }

    HelpLauncher::Result show(const QString &reference, const QString &topic) override
    {
        references << reference;
        topics << topic;
        // Answering Opened makes the caller carry on as if the page were shown, without a browser
        // being started.
        return HelpLauncher::Result::Opened;
    }

    QStringList references, topics;
};

// Stands in for the desktop's handler of local files.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    // Must stay a slot with this name and a QUrl argument: QDesktopServices finds it by the string
    // "open".
    void open(const QUrl &url) { urls << url; }
};

} // namespace

// Lets QTest keep the function type in a data column. The macro specialises a Qt template, so it
// stands outside the unnamed namespace.
Q_DECLARE_METATYPE(std::function<void(MainWindowCameraControls &)>)

class TestHelpAndAbout : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<MainWindowCameraControls> m_window;

    // Made for the cases that use it: a whole window takes seconds on a busy machine.
    MainWindowCameraControls &window()
    {
        // Code that uses m_window directly relies on window() having been called earlier in the
        // same test; until then the pointer is null.
        if (!m_window)
            m_window = std::make_unique<MainWindowCameraControls>();
        return *m_window;
    }

private slots:
    void initTestCase() { initBrelvantaResources(); }

    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
    }

    void cleanup()
    {
        // The window goes before the environment it was built in; for a test that never made one,
        // this does nothing.
        m_window.reset();
        m_env.reset();
    }

    void helpTopics_data()
    {
        // The commands take the window as an argument because the data function runs before
        // init(), when there is no window yet.
        QTest::addColumn<std::function<void(MainWindowCameraControls &)>>("command");
        QTest::addColumn<QString>("topic");

        QTest::newRow("Quick Help") << std::function<void(MainWindowCameraControls &)>(
            [](MainWindowCameraControls &w) { w.ui->actionQuick_Help_2->trigger(); })
                                    << "WorkingwithBRELVANTAZELSoftware.htm";
        QTest::newRow("magnification manager's Help")
            << std::function<void(MainWindowCameraControls &)>(
                   [](MainWindowCameraControls &w) { w.magnificationForm->Help->click(); })
            << "MagnificationManager.htm";
    }

    void helpTopics()
    {
        QFETCH(std::function<void(MainWindowCameraControls &)>, command);
        QFETCH(QString, topic);
        // The viewer and the prompt must be in place before the command runs. The reference
        // expected is the program's folder, the help file's name, "::/" and the topic, for
        // instance one ending in "/ZELHelp.chm::/MagnificationManager.htm".
        RecordingViewer viewer;
        FakePrompt prompt;
        command(window());
        QCOMPARE(viewer.references,
                 QStringList{QCoreApplication::applicationDirPath() + "/ZELHelp.chm::/" + topic});
        QVERIFY(prompt.messages.isEmpty());
        // The asking window says at once that the page is being opened.
        QLabel *notice = nullptr;
        // The asking window differs from row to row, the main window or the magnification manager,
        // so the notice is searched for by name below the top-level widgets and the first one
        // found is kept.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!notice)
                notice = window->findChild<QLabel *>(QLatin1String(BrelvantaHelp::noticeName));
        }
        QVERIFY(notice);
        // isVisibleTo() asks whether the notice would show once its window does; plain isVisible()
        // would also need the window on screen, and this test does not show it.
        QVERIFY(notice->isVisibleTo(notice->window()));
        QCOMPARE(notice->text(), QStringLiteral("Opening the help page %1 in the web browser...").arg(topic));
    }

    // Every topic a help command names has its page beside the program
    // (the build puts them in its help folder, where the start script runs it).
    void everyHelpTopicIsShipped_data()
    {
        QTest::addColumn<QString>("topic");
        for (const QString &topic : {BrelvantaHelp::generalTopic, BrelvantaHelp::magnificationTopic,
                                     QStringLiteral("ImageAdjustments.htm"), QStringLiteral("CameraControlandSetup.htm"),
                                     QStringLiteral("DeviceSettings.htm"), QStringLiteral("FocusStacking.htm")})
            QTest::newRow(qPrintable(topic)) << topic;
    }

    void everyHelpTopicIsShipped()
    {
        QFETCH(QString, topic);
        // The build folder is a string literal set at compile time, joined here to "/help/", so
        // the pages checked are those the build has put there.
        QFile page(QStringLiteral(QT_TESTCASE_BUILDDIR "/help/") + topic);
        QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
        const QString text = QString::fromUtf8(page.readAll());
        QVERIFY(text.startsWith(QLatin1String("<!DOCTYPE html>")));
        // The title needs at least one character between its tags. With the count of paragraphs
        // below, this turns away a page that is there but has next to nothing in it.
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("<title>[^<]+</title>"))));
        QVERIFY(text.count(QLatin1String("<p>")) >= 3);
    }

    void missingHelpIsReported()
    {
        const QString topic = QStringLiteral("NoSuchTopic.htm");
        FakePrompt prompt;
        // A missing page makes showTopic() return false and give one warning, which names the path
        // where the page was looked for. It is called without a parent window here.
        QVERIFY(!BrelvantaHelp::showTopic(nullptr, BrelvantaHelp::helpFile, topic));
        QCOMPARE(prompt.messages.size(), 1);
        QCOMPARE(prompt.messages.first().icon, QMessageBox::Warning);
        QVERIFY(prompt.messages.first().text.startsWith("The help file is not installed."));
        QVERIFY(prompt.messages.first().text.contains(QCoreApplication::applicationDirPath() + "/help/" + topic));
    }

    // The page goes to the desktop's opener; when that finds no program to
    // show it, the user is told so and where the pages are.
    void installedHelpOpensItsPage_data()
    {
        QTest::addColumn<int>("openerExit");
        QTest::newRow("a browser shows it") << 0;
        QTest::newRow("no program can show it") << 3;
    }

    void installedHelpOpensItsPage()
    {
        QFETCH(int, openerExit);
        const QString topic = QStringLiteral("tst_helpandabout_probe.htm");
        // The page is made where the launcher itself looks, beside the running program, and not in
        // a temporary folder; that is why it has to be removed again afterwards.
        const QString page = HelpLauncher::topicPage(topic);
        const QString folder = QFileInfo(page).path();
        // Asked before mkpath(), after which the folder exists in either case. Only a folder this
        // test made is removed at the end.
        const bool madeFolder = !QFileInfo::exists(folder);
        QVERIFY(QDir().mkpath(folder));
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The desktop's opener, standing in on the search path: it notes the page and answers.
        QTemporaryDir bin;
        const QString opened = bin.filePath(QStringLiteral("opened"));
        QFile opener(bin.filePath(QStringLiteral("xdg-open")));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        // With the code 3 the script writes its first argument to the file "opened", without a
        // line end, and then exits with 3. The missing line end lets the text be compared with the
        // path as it is.
        opener.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n").arg(opened).arg(openerExit).toUtf8());
        opener.close();
        // Without the execute permission, the search through PATH would not take the script as a
        // program.
        opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toUtf8() + ':' + path);
        // A failed check returns from the test at once, so the clean-up is left to a guard that
        // runs on each way out. Being declared after bin, it restores PATH before the temporary
        // folder is deleted.
        const auto restore = qScopeGuard([&] {
            qputenv("PATH", path);
            QFile::remove(page);
            if (madeFolder)
                QDir().rmdir(folder);
        });
        FakePrompt prompt;
        QWidget asking;
        asking.resize(600, 400);
        // The window is really shown here, since the checks on the notice use isVisible() and its
        // place within the window.
        asking.show();
        QVERIFY(BrelvantaHelp::showTopic(&asking, BrelvantaHelp::helpFile, topic));
        // Said at once, while the opener is still looking for a program.
        QPointer<QLabel> notice = asking.findChild<QLabel *>(QLatin1String(BrelvantaHelp::noticeName));
        QVERIFY(notice && notice->isVisible());
        QVERIFY2(asking.rect().contains(notice->geometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(notice->x()).arg(notice->y()).arg(notice->width()).arg(notice->height())));
        QVERIFY(notice->text().contains(topic));
        // The shell makes the file before it writes the name into it.
        const auto noted = [&opened] {
            // A file not yet there reads as an empty text, so the comparison below keeps trying
            // until the whole path has arrived.
            QFile file(opened);
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        QTRY_COMPARE(noted(), page);
        if (openerExit == 0) {
            // There is no event to wait for when nothing should happen; the pause gives an
            // unwanted message time to appear.
            QTest::qWait(100);
            QVERIFY(prompt.messages.isEmpty());
        } else {
            QTRY_COMPARE(prompt.messages.size(), 1);
            // Not left over the message.
            QVERIFY(!notice || notice->isHidden());
            QVERIFY(prompt.messages.first().text.startsWith(QLatin1String("No program on this computer could show the help page.")));
            QVERIFY(prompt.messages.first().text.contains(folder));
            // The reason, from the opener's exit code.
            QVERIFY2(prompt.messages.first().text.endsWith(QLatin1String(
                         "Reason: No web browser or other program for web pages was found (xdg-open, exit code 3).")),
                     qPrintable(prompt.messages.first().text));
        }
        // Once the opener has ended, the notice goes.
        QTRY_VERIFY(!notice);
    }

    void aboutBox()
    {
        // The about window is created by this call, so it comes before the first use of
        // aboutWindow.
        window().initializeBrelvantaSoftware();
        QVERIFY(m_window->aboutWindow);
        QCOMPARE(m_window->aboutWindow->windowTitle(), QStringLiteral("About Brelvanta"));
        m_window->ui->actionAbout->trigger();
        QCOMPARE(m_window->aboutForm->aboutLabel->text(), QStringLiteral("\nBRELVANTA ZEL\nVersion: 1.0 \n"));
        QVERIFY(m_window->aboutWindow->isVisible());
        // Closed by Escape, as a box is.
        QVERIFY(QTest::qWaitForWindowActive(m_window->aboutWindow));
        QTest::keyClick(m_window->aboutWindow, Qt::Key_Escape);
        // Checked without a retry: the box must be hidden by the time keyClick() returns.
        QVERIFY(!m_window->aboutWindow->isVisible());

        // The web link goes to the desktop's handler.
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
        // Emitting the label's signal stands for a click on the link, without having to find where
        // the link is drawn.
        emit m_window->aboutForm->linkLabel->linkActivated(QStringLiteral("https://www.brelvanta.com"));
        // Unset before the comparison, which leaves the test at once if it fails, while the
        // recorder is a local object that goes with it.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(recorder.urls, QList<QUrl>{QUrl(QStringLiteral("https://www.brelvanta.com"))});
    }

    void licenceWindowsAreIndependentAndCloseTheAboutBox()
    {
        window().initializeBrelvantaSoftware();
        m_window->brelvantaAboutClicked();
        FakePrompt prompt;
        QList<QPointer<QDialog>> shown;
        bool aboutClosedFirst = false;
        QSize size;
        QString text;
        bool readOnly = false;
        // Plays the user when the licence dialog comes up. It notes the state at that moment, in
        // particular whether the about box has gone already, then presses the dialog's button and
        // returns the result that press has set.
        const auto agree = [&](QDialog &dialog) -> int {
            shown << &dialog;
            aboutClosedFirst = !m_window->aboutWindow->isVisible();
            size = dialog.size();
            text = dialog.findChild<QPlainTextEdit *>()->toPlainText();
            readOnly = dialog.findChild<QPlainTextEdit *>()->isReadOnly();
            dialog.findChild<QPushButton *>()->click();
            return dialog.result();
        };
        prompt.dialogs.enqueue(agree);
        prompt.dialogs.enqueue([&](QDialog &dialog) {
            shown << &dialog;
            return int(QDialog::Rejected); // the close button
        });
        // The first licence window comes from the about box's button, the second from the direct
        // call further down; the queued answers are used in that order.
        QTest::mouseClick(m_window->aboutForm->OKpushButton_2, Qt::LeftButton);
        QVERIFY(aboutClosedFirst);
        QCOMPARE(size, QSize(400, 500));
        QVERIFY(readOnly && text.contains("I Agree"));
        m_window->licenseAgreement();
        QCOMPARE(prompt.dialogTitles, (QStringList{"License Agreement", "License Agreement"}));
        QCOMPARE(shown.size(), 2);
        // Must be compared before the deferred deletions run, as two cleared pointers would be
        // equal. It shows that the second call made a new dialog.
        QVERIFY(shown.at(0) != shown.at(1));
        // Runs the pending deletions, after which both guarded pointers must be null: a licence
        // window doesn't outlive its use.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(shown.at(0).isNull() && shown.at(1).isNull());
    }
};

QTEST_MAIN(TestHelpAndAbout)
#include "tst_helpandabout.moc"
