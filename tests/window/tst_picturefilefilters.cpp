#include "FakePrompt.h"
#include "ProgramStart.h"
#include "QueuedKeys.h"
#include "SimulatedCaptureScope.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using Command = std::function<void(MainWindowCameraControls &)>;
Q_DECLARE_METATYPE(Command)

namespace {

// Pictures in either case, and names that only end like one.
const QStringList folderFiles{"a.jpg", "b.JPG",  "c.jpeg", "d.JPEG", "e.png",   "f.PNG",     "g.bmp",     "h.BMP",
                              "i.tif", "j.TIF",  "k.tiff", "l.TIFF", "motif",   "scanTIF",   "notes.txt", "drawing.dxf"};

struct Offered
{
    QStringList filters;
    QList<QStringList> shown; // the files the dialog lists under each filter
    bool seen = false;
};

// The files the list of the first file dialog that opens shows in `folder`
// under each of its filters (as many as `expected` names); then it is
// cancelled. The dialog's folder is read in the background, so each list is
// waited for as a user would look again.
void readDialog(const QString &folder, const QList<QStringList> &expected, Offered *offered)
{
    QTimer::singleShot(0, [=] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            readDialog(folder, expected, offered);
            return;
        }
        offered->seen = true;
        offered->filters = dialog->nameFilters();
        dialog->setDirectory(folder);
        auto *list = dialog->findChild<QListView *>(QStringLiteral("listView"));
        for (int i = 0; list && i < offered->filters.size(); ++i) {
            dialog->selectNameFilter(offered->filters.at(i));
            QStringList files;
            const auto read = [&] {
                files.clear();
                const QModelIndex root = list->rootIndex();
                for (int row = 0; row < list->model()->rowCount(root); ++row) {
                    const QString name = list->model()->index(row, 0, root).data().toString();
                    if (!QFileInfo(folder + QLatin1Char('/') + name).isDir())
                        files << name;
                }
                files.sort();
                return files == expected.value(i);
            };
            if (!QTest::qWaitFor(read, 3000))
                read();
            offered->shown << files;
        }
        dialog->reject();
    });
}

// The folder the first file dialog that opens shows; then it is cancelled.
void readDialogFolder(QString *folder)
{
    QTimer::singleShot(0, [=] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            readDialogFolder(folder);
            return;
        }
        *folder = dialog->directory().absolutePath();
        dialog->reject();
    });
}

// In the first file dialog that shows with the focus: `name` typed, then
// Enter and Ctrl+O at once, the program reading them before the window
// manager gives `window` the focus back. Then the next file dialog that
// shows is noted in `next` and cancelled.
enum class TypingAhead { Start, Typed, Closed };
void openTypingAhead(const QString &name, QWindow *window, TypingAhead stage, QPointer<QFileDialog> first,
                     bool *next)
{
    // Ends with the window, should no dialog show.
    QTimer::singleShot(0, window, [=] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            openTypingAhead(name, window, stage, first, next);
            return;
        }
        if (stage == TypingAhead::Start) {
            if (QGuiApplication::focusWindow() != dialog->windowHandle()) {
                openTypingAhead(name, window, stage, first, next);
                return;
            }
            QueuedKeys::spell(dialog->windowHandle(), name);
            openTypingAhead(name, window, TypingAhead::Typed, dialog, next);
            return;
        }
        if (stage == TypingAhead::Closed) {
            // The first one is gone, or at least hidden.
            if (first && first->isVisible()) {
                openTypingAhead(name, window, stage, first, next);
                return;
            }
            *next = true;
            dialog->reject();
            return;
        }
        const auto *field = qobject_cast<QLineEdit *>(dialog->focusWidget());
        if (!field || field->text() != name) {
            openTypingAhead(name, window, stage, first, next);
            return;
        }
        QueuedKeys::type(dialog->windowHandle(), QStringLiteral("Return Ctrl+O"));
        QueuedKeys::focus(window);
        openTypingAhead(name, window, TypingAhead::Closed, first, next);
    });
}

} // namespace

// The picture file dialogs of the main window, as the real file dialog
// matches their filters: every pattern a suffix with its dot, offered in
// either case for a desktop dialog that tells case, and only the files of
// each kind listed.
class TestPictureFileFilters : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<SimulatedCaptureScope> m_devices;
    std::unique_ptr<MainWindowCameraControls> m_window;

private slots:
    void initTestCase() { initBrelvantaResources(); }

    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_prompt = std::make_unique<FakePrompt>();
        m_devices = std::make_unique<SimulatedCaptureScope>(QStringLiteral("Scope=320x240"), QString());
    }

    void cleanup()
    {
        m_window.reset();
        m_devices.reset();
        m_prompt.reset();
        m_env.reset();
    }

    void dialogListsEachKindOfPicture_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QList<QStringList>>("expected");
        const QStringList jpeg{"a.jpg", "b.JPG", "c.jpeg", "d.JPEG"};
        const QStringList png{"e.png", "f.PNG"};
        const QStringList bmp{"g.bmp", "h.BMP"};
        const QStringList tiff{"i.tif", "j.TIF", "k.tiff", "l.TIFF"};
        QTest::newRow("Open Image, Ctrl+O")
            << Command([](MainWindowCameraControls &w) { QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier); })
            << QList<QStringList>{jpeg + png + bmp + tiff};
        QTest::newRow("Save a Copy, Ctrl+A")
            << Command([](MainWindowCameraControls &w) { QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier); })
            << QList<QStringList>{jpeg + png + bmp + tiff, jpeg, bmp, tiff, png};
        QTest::newRow("Digital Graticule")
            << Command([](MainWindowCameraControls &w) {
                   // Through the menu bar, then the entry, with the mouse.
                   QMenuBar *bar = w.menuBar();
                   QMenu *menu = w.ui->menuMeasurements;
                   QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
                   QTRY_VERIFY(menu->isVisible());
                   QVERIFY(!menu->actionGeometry(w.ui->actionGraticule).isEmpty());
                   QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(w.ui->actionGraticule).center());
               })
            << QList<QStringList>{jpeg + png + bmp + tiff, {"drawing.dxf"}};
    }

    void dialogListsEachKindOfPicture()
    {
        QFETCH(Command, command);
        QFETCH(QList<QStringList>, expected);
        for (QStringList &files : expected)
            files.sort();
        const QString folder = m_env->root() + QStringLiteral("/pictures");
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub")));
        for (const QString &name : folderFiles) {
            QFile file(folder + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(ProgramStart::startLive(m_window));

        // The program's own file dialog for this one command.
        Prompt::setHandler(nullptr);
        Offered offered;
        readDialog(folder, expected, &offered);
        command(*m_window);
        Prompt::setHandler(m_prompt.get());
        QVERIFY(offered.seen);
        // One line a filter, so that a difference names the files.
        const auto lines = [](const QList<QStringList> &lists) {
            QStringList joined;
            for (const QStringList &files : lists)
                joined << files.join(QLatin1Char(' '));
            return joined;
        };
        QCOMPARE(lines(offered.shown), lines(expected));

        const QRegularExpression filter(QStringLiteral("^[^()]+ \\(([^()]+)\\)$"));
        const QRegularExpression pattern(QStringLiteral("^\\*\\.[A-Za-z0-9]+$"));
        for (const QString &offeredFilter : qAsConst(offered.filters)) {
            const QRegularExpressionMatch m = filter.match(offeredFilter);
            QVERIFY2(m.hasMatch(), qPrintable(offeredFilter));
            const QStringList patterns = m.captured(1).split(QLatin1Char(' '));
            for (const QString &p : patterns) {
                QVERIFY2(pattern.match(p).hasMatch(), qPrintable(offeredFilter));
                QVERIFY2(patterns.contains(p.toLower()) && patterns.contains(p.toUpper()), qPrintable(offeredFilter));
            }
        }
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
    }

    void openDialogStartsWhereTheUserWasLast_data()
    {
        QTest::addColumn<QString>("openedFrom");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first start") << QString() << false << QStringLiteral("home/Pictures");
        QTest::newRow("a picture opened before") << QStringLiteral("elsewhere") << false
                                                 << QStringLiteral("elsewhere");
        QTest::newRow("its folder removed since") << QStringLiteral("elsewhere") << true
                                                  << QStringLiteral("home/Pictures");
    }

    // Ctrl+O starts in the folder the user last opened a picture from, else
    // in the user's own pictures folder, never in the folder of all homes.
    void openDialogStartsWhereTheUserWasLast()
    {
        QFETCH(QString, openedFrom);
        QFETCH(bool, removed);
        QFETCH(QString, expected);
        QVERIFY(ProgramStart::startLive(m_window));
        if (!openedFrom.isEmpty()) {
            const QString folder = m_env->root() + QLatin1Char('/') + openedFrom;
            QVERIFY(QDir().mkpath(folder));
            QImage picture(64, 48, QImage::Format_RGB32);
            picture.fill(Qt::gray);
            const QString path = folder + QStringLiteral("/before.png");
            QVERIFY(picture.save(path));
            m_prompt->files.enqueue(path);
            QTest::keyClick(m_window.get(), Qt::Key_O, Qt::ControlModifier);
            QTRY_COMPARE(m_window->currentPicturePath, path);
            if (removed)
                QVERIFY(QDir(folder).removeRecursively());
        }

        Prompt::setHandler(nullptr);
        QString shown;
        readDialogFolder(&shown);
        QTest::keyClick(m_window.get(), Qt::Key_O, Qt::ControlModifier);
        Prompt::setHandler(m_prompt.get());
        QCOMPARE(shown, m_env->root() + QLatin1Char('/') + expected);
    }

    // Ctrl+O, a picture's name, Enter and Ctrl+O at once: the picture opens,
    // then the next open dialog shows, though the second Ctrl+O reached the
    // program before the window had the focus back.
    void openTypedAheadShowsTheNextDialog()
    {
        QVERIFY(ProgramStart::startLive(m_window));
        // Where the open dialog starts.
        const QString folder = m_env->root() + QStringLiteral("/home/Pictures");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/typed.png");
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(path));
        // Calibrated in its side file, so that no notice follows the open.
        QFile side(folder + QStringLiteral("/typed.txt"));
        QVERIFY(side.open(QIODevice::WriteOnly));
        side.write("Tool\tName\tValue\tUnit\n\n\n\nMagnification\t50x\nCalibration\t0.5\tum\n");
        side.close();

        Prompt::setHandler(nullptr);
        bool next = false;
        QWindow *window = m_window->windowHandle();
        openTypingAhead(QFileInfo(path).fileName(), window, TypingAhead::Start, nullptr, &next);
        QueuedKeys::type(window, QStringLiteral("Ctrl+O"));
        QTRY_VERIFY(next);
        Prompt::setHandler(m_prompt.get());
        QCOMPARE(m_window->currentPicturePath, path);
    }
};

QTEST_MAIN(TestPictureFileFilters)
#include "tst_picturefilefilters.moc"
