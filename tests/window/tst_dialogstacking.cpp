/*
 * Tests window stacking and menu behaviour under a real window manager, with clicks and keys sent
 * through its display as well as through Qt. A modal box keeps its opening call from returning, so
 * each test starts a polling timer first and does its work on the box from inside that timer.
 * Faults found there are collected in variables and verified after the box has closed. The tests
 * switch from the fake prompt to real boxes, and cleanup() switches back before the window is
 * destroyed. The display is created in main() ahead of the application, and everything is skipped
 * when it is unavailable.
 */
#include "FakePrompt.h"
#include "JpegFixture.h"
#include "ProgramStart.h"
#include "SimulatedCaptureScope.h"
#include "TestEnvironment.h"
#include "WindowManagerDisplay.h"

#include "app/BrelvantaResources.h"
#include "library/ReportAttributes.h"
#include "library/ReportView.h"
#include "widgets/Prompt.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

using OpenCommand = std::function<void(MainWindowCameraControls &)>;
// QTest data columns hold only types known to the meta-type system; the declaration has to stand
// outside any namespace.
Q_DECLARE_METATYPE(OpenCommand)

namespace {

// Where a click lands on `window` and on no window above it.
QPoint uncoveredPoint(const QWidget &window, const QList<const QWidget *> &above)
{
    // Only the part on the screen counts, drawn in by 30 at the sides and bottom and by 40 at the
    // top, which keeps clicks off the frame's edges.
    const QRect screen = window.screen()->availableGeometry();
    const QRect area = window.frameGeometry().intersected(screen).adjusted(30, 40, -30, -30);
    for (int y = area.top(); y < area.bottom(); y += 20) {
        for (int x = area.left(); x < area.right(); x += 20) {
            const QPoint point(x, y);
            // Each covering frame is grown by 5 pixels, so a point right beside a box is not taken
            // for free. The scan goes row by row in steps of 20 and returns the first free point.
            if (std::none_of(above.cbegin(), above.cend(),
                             [&point](const QWidget *w) { return w->frameGeometry().adjusted(-5, -5, 5, 5).contains(point); }))
                return point;
        }
    }
    // Stands for no free point; the caller tests for a negative x.
    return QPoint(-1, -1);
}

// A sound picture large enough to take a while to decode.
bool writeLargePicture(const QString &path)
{
    // 24 million pixels, coded progressively: the read has to last long enough for a click to be
    // made during it.
    QImage picture(6000, 4000, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, picture.width(), picture.height());
    gradient.setColorAt(0, Qt::darkBlue);
    gradient.setColorAt(1, Qt::yellow);
    painter.fillRect(picture.rect(), gradient);
    // Painting is ended before the picture is handed to the encoder.
    painter.end();
    JpegFixture::Coding coding;
    coding.progressive = true;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(JpegFixture::encode(picture, coding)) > 0;
}

} // namespace

// A modal box of the main window, opened while the report window (which
// stays on top of every window) is shown, under a real window manager:
// whatever the user then clicks or switches to, the box stays above every
// window it blocks, and the keyboard still reaches it.
class TestDialogStacking : public QObject
{
    Q_OBJECT

public:
    explicit TestDialogStacking(const WindowManagerDisplay *display)
        : m_display(display)
    {
    }

private:
    // Borrowed from main(), which keeps it alive past the tests. It is null when the tests are
    // only being listed.
    const WindowManagerDisplay *m_display;
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<SimulatedCaptureScope> m_devices;
    std::unique_ptr<MainWindowCameraControls> m_window;

    // Below `top` in the window manager's stacking, each of `windows`.
    static QString aboveAll(const QWidget &top, const QList<const QWidget *> &windows)
    {
        // A higher index means nearer to the top. A window missing from the list has index -1 and
        // so is never reported as above; a missing `top` is a fault of its own. An empty string
        // means all is well.
        const QList<quintptr> stacking = WindowManagerDisplay::stacking();
        const int at = stacking.indexOf(quintptr(top.winId()));
        if (at < 0)
            return QStringLiteral("not managed");
        for (const QWidget *window : windows) {
            if (stacking.indexOf(quintptr(window->winId())) > at)
                return window->windowTitle() + QStringLiteral(" is above it");
        }
        return QString();
    }

private slots:
    void initTestCase()
    {
        // A skip here, in initTestCase(), skips every test of the class.
        if (!m_display || !m_display->available())
            QSKIP(qPrintable(m_display ? m_display->missing() : QStringLiteral("no display")));
        initBrelvantaResources();
    }

    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_devices = std::make_unique<SimulatedCaptureScope>(QStringLiteral("Scope=320x240"), QString());
        m_prompt = std::make_unique<FakePrompt>();
    }

    void cleanup()
    {
        // The tests remove the handler. It is put back first, so that a question asked while the
        // window closes goes to the fake and not to a real box that would wait for an answer.
        Prompt::setHandler(m_prompt.get());
        m_window.reset();
        // Objects given to deleteLater() are destroyed only by this event. Sending it now disposes
        // of them while the prompt, the devices and the environment still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_prompt.reset();
        m_devices.reset();
        m_env.reset();
    }

    void boxStaysAboveWhateverIsClicked_data()
    {
        QTest::addColumn<OpenCommand>("open");
        // Tells the watcher where to find the box: the active modal widget, or the window's own
        // aboutWindow for the one box that blocks nothing.
        QTest::addColumn<bool>("modal");
        QTest::newRow("Preferences") << OpenCommand([](MainWindowCameraControls &w) {
            w.ui->actionPreferences->trigger();
        }) << true;
        QTest::newRow("Ctrl+O file dialog") << OpenCommand([](MainWindowCameraControls &w) {
            QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
        }) << true;
        QTest::newRow("message box") << OpenCommand([](MainWindowCameraControls &w) {
            Prompt::warning(&w, QStringLiteral("Brelvanta"), QStringLiteral("Unsaved Measurements will be erased."),
                            QMessageBox::Ok | QMessageBox::Cancel);
        }) << true;
        QTest::newRow("File > Exit asking about unsaved measurements")
            << OpenCommand([](MainWindowCameraControls &w) {
                   // Unsaved measurements are what makes Exit ask its question.
                   w.sceneData.saved = false;
                   w.ui->actionClose->trigger();
               })
            << true;
        QTest::newRow("font and colour") << OpenCommand([](MainWindowCameraControls &w) {
            w.openColorDialogFont();
        }) << true;
        QTest::newRow("item colour") << OpenCommand([](MainWindowCameraControls &w) {
            w.openColorDialogItem();
        }) << true;
        QTest::newRow("text input") << OpenCommand([](MainWindowCameraControls &w) {
            Prompt::text(&w, QStringLiteral("Rename"), QStringLiteral("New name:"));
        }) << true;
        QTest::newRow("About") << OpenCommand([](MainWindowCameraControls &w) { w.ui->actionAbout->trigger(); })
                               << false;
    }

    void boxStaysAboveWhateverIsClicked()
    {
        QFETCH(OpenCommand, open);
        QFETCH(bool, modal);
        QVERIFY(ProgramStart::start(m_window));
        m_window->simpleReport();
        QWidget *report = m_window->reportWindow;
        QVERIFY(QTest::qWaitForWindowExposed(report));
        // The report was opened last, so the main window is made active again; each command then
        // starts from the same state.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        // A short title, since failure messages name windows by their titles.
        report->setWindowTitle(QStringLiteral("report"));
        const QList<const QWidget *> blocked{m_window.get(), report};

        // The real boxes: the window manager is what is tested.
        Prompt::setHandler(nullptr);
        QStringList failures;
        bool checked = false;
        // Closing may delete the box; the pointer then turns null, and the conditions below test
        // for that.
        QPointer<QWidget> box;
        const auto check = [&](const QString &step) {
            // The window manager restacks in its own time, so the order is read only after a
            // pause.
            QTest::qWait(400);
            const QString fault = aboveAll(*box, blocked);
            if (!fault.isEmpty())
                failures << step + QStringLiteral(": ") + fault;
        };
        // A modal box runs its own event loop inside open(), and this timer keeps firing there. It
        // has to be started before open() is called.
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            box = modal ? QApplication::activeModalWidget() : m_window->aboutWindow;
            // Polls again until the box is visible. The waits below process events too, and
            // `checked` keeps a further timeout from starting the steps a second time.
            if (!box || !box->isVisible() || checked)
                return;
            checked = true;
            watch.stop();
            if (!QTest::qWaitForWindowExposed(box))
                failures << QStringLiteral("never shown");
            check(QStringLiteral("opened"));
            // A click on the report window, on the main window, then on the report again.
            for (const QWidget *target : {static_cast<const QWidget *>(report), blocked.first(),
                                          static_cast<const QWidget *>(report)}) {
                // The report lies above the main window, so a point on the main window must be
                // clear of both; for the report itself only the box is in the way.
                QList<const QWidget *> covering{box};
                if (target != report)
                    covering << report;
                const QPoint point = uncoveredPoint(*target, covering);
                if (point.x() < 0) {
                    failures << target->windowTitle() + QStringLiteral(": no point left to click");
                    continue;
                }
                WindowManagerDisplay::click(point);
                check(QStringLiteral("click on ") + target->windowTitle());
            }
            WindowManagerDisplay::key(QStringLiteral("alt+Tab"));
            check(QStringLiteral("Alt+Tab"));
            // Clicked, it takes the keyboard: Escape closes it.
            WindowManagerDisplay::click(box->frameGeometry().topLeft() + QPoint(box->frameGeometry().width() / 2, 8));
            QTest::qWait(300);
            WindowManagerDisplay::key(QStringLiteral("Escape"));
            QTest::qWait(500);
            if (box && box->isVisible()) {
                failures << QStringLiteral("Escape did not close it");
                // Closed by hand after the failure is noted, otherwise the box's event loop would
                // go on and open() would not return.
                box->close();
            }
        });
        watch.start(50);
        open(*m_window);
        // For a box that is not modal, open() returns before the watcher has seen anything.
        // Requiring `checked` keeps the not yet opened box from counting as a closed one.
        QTRY_VERIFY_WITH_TIMEOUT(checked && (!box || !box->isVisible()), 20000);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
        QVERIFY(report->isVisible());
    }

    // A picture's name typed into the file dialog and taken with Enter while
    // the completion list under it shows the file, the report window being
    // open: the user's next click, made while the picture is read, opens the
    // menu it lands on, which stays open once the picture is in.
    void clickDuringTheReadOpensTheMenu_data()
    {
        QTest::addColumn<QString>("chosenFor");
        QTest::addColumn<QString>("menu");
        // The first column says which window the picture is chosen for, the second whose menu is
        // clicked while it is read.
        QTest::newRow("Ctrl+O, the window's File menu") << "window" << "window";
        QTest::newRow("Ctrl+O, the report's menu") << "window" << "report";
        QTest::newRow("report's logo, the window's File menu") << "logo" << "window";
    }

    void clickDuringTheReadOpensTheMenu()
    {
        QFETCH(QString, chosenFor);
        QFETCH(QString, menu);
        const QString path = m_env->home() + QStringLiteral("/large.jpg");
        QVERIFY(writeLargePicture(path));
        // The description without which the report refuses a picture.
        QFile side(m_env->home() + QStringLiteral("/large.txt"));
        QVERIFY(side.open(QIODevice::WriteOnly) && side.write("Device\tBench\r\n") > 0);
        side.close();
        QVERIFY(ProgramStart::start(m_window));
        m_window->simpleReport();
        ReportAttributes *report = m_window->reportWindow;
        QVERIFY(QTest::qWaitForWindowExposed(report));
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

        Prompt::setHandler(nullptr);
        bool answered = false;
        QString fault;
        QTimer watch;
        // The dialog blocks its caller, so it is answered from the timer. Faults are only noted: a
        // failing check would leave just this lambda, and the Return that ends the dialog would
        // not be sent.
        connect(&watch, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || answered)
                return;
            answered = true;
            watch.stop();
            if (!QTest::qWaitForWindowActive(dialog))
                fault = QStringLiteral("the file dialog never had the keyboard");
            WindowManagerDisplay::type(path);
            // The completion list is a popup of its own. Enter has to be pressed while it is up,
            // because that is the situation being tested.
            const bool listed = QTest::qWaitFor(
                [] { return QApplication::activePopupWidget() && QApplication::activePopupWidget()->isVisible(); },
                10000);
            if (!listed)
                fault = QStringLiteral("no completion list under the typed name");
            WindowManagerDisplay::key(QStringLiteral("Return"));
        });
        watch.start(50);
        // The logo is chosen by a real click on its viewport; the main window's picture by a
        // shortcut sent straight to that window.
        if (chosenFor == QLatin1String("logo")) {
            const QWidget *logo = report->form().logoImage->viewport();
            WindowManagerDisplay::click(logo->mapToGlobal(logo->rect().center()));
        } else {
            QTest::keyClick(m_window.get(), Qt::Key_O, Qt::ControlModifier);
        }
        QTRY_VERIFY_WITH_TIMEOUT(answered && !QApplication::activeModalWidget(), 20000);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // Each target has its own sign of a read in progress, so both waits below ask through this
        // one function.
        const auto reading = [&] {
            return chosenFor == QLatin1String("logo") ? report->readingPicture() : m_window->pictureLoading;
        };
        // Proves that the read is still going on when the menu is clicked. A read already finished
        // would make the rest of the test meaningless.
        QVERIFY(reading());

        QMenuBar *bar = menu == QLatin1String("report") ? report->findChild<QMenuBar *>() : m_window->menuBar();
        QVERIFY(bar && !bar->actions().isEmpty());
        QAction *title = bar->actions().first();
        QMenu *opened = title->menu();
        QVERIFY(opened);
        // The title's rectangle is in the menu bar's coordinates, whereas the window manager
        // clicks at screen positions.
        WindowManagerDisplay::click(bar->mapToGlobal(bar->actionGeometry(title).center()));
        QTRY_VERIFY2(opened->isVisible(), "the click during the read opened no menu");
        QTRY_VERIFY_WITH_TIMEOUT(!reading(), 60000);
        // A picture opened in the main window also has to reach the report's first slot under its
        // file name; a logo has no such slot to check.
        if (chosenFor == QLatin1String("window")) {
            QVERIFY(report->pictureSlots().first()->isImage());
            QCOMPARE(report->pictureSlots().first()->getTitle(), QStringLiteral("large.jpg"));
        }
        // Leaves time for a late close, so that the menu is not judged at the very moment the read
        // ends.
        QTest::qWait(300);
        QVERIFY2(opened->isVisible(), "the menu closed when the picture came in");
        // An open popup holds the mouse and keyboard, so it is closed before cleanup() takes the
        // windows down.
        opened->close();
    }
};

int main(int argc, char **argv)
{
    // Listing the tests' names ends in exit(), past main's destructors: no
    // display is started for it, else its server would be left running.
    const bool listing = std::any_of(argv + 1, argv + argc, [](const char *arg) {
        return qstrcmp(arg, "-datatags") == 0 || qstrcmp(arg, "-functions") == 0;
    });
    // Before the application, which it points at its display.
    const auto display = listing ? nullptr : std::make_unique<const WindowManagerDisplay>();
    // Declared after the display and before the test, so destruction runs in reverse: the test
    // first, then the application, and the display it is connected to last.
    QApplication app(argc, argv);
    TestDialogStacking test(display.get());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dialogstacking.moc"
