#include "widgets/BrelvantaColorDialog.h"
#include "widgets/CustomizeFont.h"
#include "widgets/Prompt.h"

#include "QueuedKeys.h"
#include "TestEnvironment.h"

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// A window with a text field that has the focus and an Open command on
// Ctrl+O, as the main window has; it notes what reaches it.
class Owner : public QWidget
{
public:
    explicit Owner(Qt::WindowFlags flags = {})
        : QWidget(nullptr, flags)
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(&field);
        auto *open = new QAction(this);
        open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
        addAction(open);
        QObject::connect(open, &QAction::triggered, [this] { ++opened; });
        field.installEventFilter(&keys);
        show();
        field.setFocus();
    }

    // The key presses and releases that reached the field, by name.
    class Keys : public QObject
    {
    public:
        QStringList seen;

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
                const auto *key = static_cast<QKeyEvent *>(event);
                seen << QStringLiteral("%1 %2")
                            .arg(event->type() == QEvent::KeyPress ? QStringLiteral("press")
                                                                    : QStringLiteral("release"),
                                 QKeySequence(key->key()).toString());
            }
            return false;
        }
    };

    QLineEdit field;
    Keys keys;
    int opened = 0;
};

// Once the modal window shows with the focus, types `typed` into it; once
// that is in its text field, queues for it the key that closes it and the
// keys typed right after (for `next` instead with `afterToNext`), then the
// focus going to `next` as the window manager gives it once the modal
// window is gone.
void typeIntoModal(const QString &typed, const QString &closing, const QString &after, QWidget *next,
                   bool typing = false, bool afterToNext = false)
{
    // Ends with `next`, should no modal window show.
    QTimer::singleShot(0, next, [=] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            typeIntoModal(typed, closing, after, next, typing, afterToNext);
            return;
        }
        QWindow *window = modal->windowHandle();
        if (!typing) {
            if (QGuiApplication::focusWindow() != window) {
                typeIntoModal(typed, closing, after, next, false, afterToNext);
                return;
            }
            QueuedKeys::spell(window, typed);
        }
        const auto *field = qobject_cast<QLineEdit *>(modal->focusWidget());
        if (!typed.isEmpty() && (!field || field->text() != typed)) {
            typeIntoModal(typed, closing, after, next, true, afterToNext);
            return;
        }
        QueuedKeys::type(window, closing);
        // The window under the pointer gets them while no window has the focus.
        QueuedKeys::type(afterToNext ? next->windowHandle() : window, after);
        QueuedKeys::focus(next->windowHandle());
    });
}

} // namespace

// The real prompt, not a fake: whether a modal box can be seen is its own job.
class TestPrompt : public QObject
{
    Q_OBJECT

    // Closes the first modal window that opens and tells what it is and
    // whether it stays on top.
    static void closeModalAndRecord(bool *stayOnTop, bool *seen, QString *shownClass = nullptr)
    {
        QTimer::singleShot(0, [stayOnTop, seen, shownClass] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) {
                closeModalAndRecord(stayOnTop, seen, shownClass);
                return;
            }
            *seen = true;
            if (shownClass)
                *shownClass = QString::fromLatin1(modal->metaObject()->className());
            *stayOnTop = modal->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
        });
    }

    // Qt's file dialog keeps its settings in the user's: a private root.
    std::unique_ptr<TestEnvironment> m_env;

private slots:
    void initTestCase() { m_env = std::make_unique<TestEnvironment>(); }
    void cleanupTestCase() { m_env.reset(); }

    // Every kind of modal window the program raises, while a stay-on-top
    // window (the report window, the copy window) is shown, must not open
    // beneath it and block the program unseen; beside ordinary windows only
    // it stays an ordinary window.
    void boxStaysAboveStayOnTopWindows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("stayOnTopShown");
        const char *kinds[] = {"message", "dialog", "open file", "open files", "save file", "save file and filter",
                               "folder", "text", "colour", "font"};
        for (const char *kind : kinds) {
            QTest::addRow("%s, stay-on-top window shown", kind) << QString::fromLatin1(kind) << true;
            QTest::addRow("%s, only ordinary windows", kind) << QString::fromLatin1(kind) << false;
        }
    }

    void boxStaysAboveStayOnTopWindows()
    {
        QFETCH(QString, kind);
        QFETCH(bool, stayOnTopShown);
        QWidget owner;
        owner.show();
        QWidget report(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
        if (stayOnTopShown)
            report.show();
        bool stayOnTop = !stayOnTopShown;
        bool seen = false;
        QString shownClass;
        closeModalAndRecord(&stayOnTop, &seen, &shownClass);
        const QString caption = QStringLiteral("Open File");
        const QString folder = QDir::tempPath();
        const QString filter = QStringLiteral("Pictures (*.png);;All (*)");
        QString chosenFilter;
        QString expectedClass = QStringLiteral("QFileDialog");
        if (kind == QLatin1String("message")) {
            Prompt::warning(&owner, QStringLiteral("Report"), QStringLiteral("Image cannot be added to a report"));
            expectedClass = QStringLiteral("QMessageBox");
        } else if (kind == QLatin1String("dialog")) {
            QDialog dialog(&owner);
            Prompt::exec(dialog);
            expectedClass = QStringLiteral("QDialog");
        } else if (kind == QLatin1String("open file")) {
            QVERIFY(Prompt::openFileName(&owner, caption, folder, filter).isEmpty());
        } else if (kind == QLatin1String("open files")) {
            QVERIFY(Prompt::openFileNames(&owner, caption, folder, filter).isEmpty());
        } else if (kind == QLatin1String("save file")) {
            QVERIFY(Prompt::saveFileName(&owner, caption, folder, filter).isEmpty());
        } else if (kind == QLatin1String("save file and filter")) {
            QVERIFY(Prompt::saveFileNameAndFilter(&owner, caption, folder, filter, &chosenFilter).isEmpty());
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(Prompt::existingDirectory(&owner, caption, folder).isEmpty());
        } else if (kind == QLatin1String("text")) {
            bool ok = true;
            QVERIFY(Prompt::text(&owner, QStringLiteral("Rename"), QStringLiteral("Name"), QLineEdit::Normal,
                                 QStringLiteral("a.jpg"), &ok)
                        .isEmpty());
            QVERIFY(!ok);
            expectedClass = QStringLiteral("QInputDialog");
        } else if (kind == QLatin1String("colour")) {
            BrelvantaColorDialog dialog;
            Prompt::exec(dialog);
            expectedClass = QStringLiteral("BrelvantaColorDialog");
        } else {
            CustomizeFont dialog(QFont(), Qt::black, true);
            Prompt::exec(dialog);
            expectedClass = QStringLiteral("CustomizeFont");
        }
        QVERIFY(seen);
        QCOMPARE(shownClass, expectedClass);
        QCOMPARE(stayOnTop, stayOnTopShown);
    }

    // A modal window shown without a loop of its own (the camera head's
    // controls, a progress dialog) is kept above the same way.
    void shownModalWindowStaysAbove()
    {
        QWidget report(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
        report.show();
        QDialog dialog;
        dialog.setModal(true);
        Prompt::keepAbove(dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(QApplication::activeModalWidget(), &dialog);
    }

    // A message its caller closes through the handle it kept, while the
    // user has not answered: it closes as with its Escape button, whatever
    // its title, and the handle says it is no longer open.
    void callerClosesAnOpenMessage_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("answer");
        QTest::newRow("Retry or Close") << int(QMessageBox::Retry | QMessageBox::Close) << int(QMessageBox::Close);
        QTest::newRow("Ok or Cancel") << int(QMessageBox::Ok | QMessageBox::Cancel) << int(QMessageBox::Cancel);
    }

    void callerClosesAnOpenMessage()
    {
        QFETCH(int, buttons);
        QFETCH(int, answer);
        QWidget owner;
        owner.show();
        Prompt::OpenMessage open;
        bool wasOpen = false;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            if (!QApplication::activeModalWidget())
                return;
            wasOpen = open.isOpen();
            open.close();
            closer.stop();
        });
        closer.start(10);
        QCOMPARE(int(Prompt::warning(&owner, QString(), QStringLiteral("The camera is disconnected."),
                                     QMessageBox::StandardButtons(buttons), QMessageBox::NoButton, open)),
                 answer);
        QVERIFY(wasOpen);
        QVERIFY(!open.isOpen());
        QVERIFY(!QApplication::activeModalWidget());
        open.close(); // once closed, nothing
    }

    // The program's end (a shutdown, a logout) closes whatever modal window
    // or popup is open, run here or not, as its Escape closes it: the call
    // that waited in it returns with that answer and nothing stays on the
    // screen. From then on each one asked for is answered so at once, unshown.
    // A new kind of modal window that holds the end fails here.
    void endingClosesEveryModalWindow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("answer");
        const QList<QPair<const char *, const char *>> kinds{
            {"information", "Ok"},
            {"warning, Ok or Cancel", "Cancel"},
            {"question, Yes or No", "No"},
            {"critical, Retry or Close", "Close"},
            {"message, Ok or Apply", "none"},
            {"closable warning", "Cancel"},
            {"dialog", "rejected"},
            {"open file", ""},
            {"open files", ""},
            {"save file", ""},
            {"save file and filter", ""},
            {"save file, the caller asking", ""},
            {"folder", ""},
            {"text", "not ok"},
            {"menu", "none"},
            {"dialog run on its own", "rejected"},
            {"menu run on its own", "none"},
            {"modal window shown", "closed"},
        };
        for (const auto &kind : kinds)
            QTest::newRow(kind.first) << QString::fromLatin1(kind.first) << QString::fromLatin1(kind.second);
    }

    void endingClosesEveryModalWindow()
    {
        QFETCH(QString, kind);
        QFETCH(QString, answer);
        QWidget owner;
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QWidget window(&owner, Qt::Window);
        window.setWindowModality(Qt::ApplicationModal);
        QMenu menu(&owner);
        menu.addAction(QStringLiteral("Delete"));
        const auto ask = [&]() -> QString {
            const QString caption = QStringLiteral("Open File");
            const QString folder = QDir::tempPath();
            const QString filter = QStringLiteral("Pictures (*.png)");
            const auto named = [](QMessageBox::StandardButton button) {
                switch (button) {
                case QMessageBox::Ok: return QStringLiteral("Ok");
                case QMessageBox::Cancel: return QStringLiteral("Cancel");
                case QMessageBox::No: return QStringLiteral("No");
                case QMessageBox::Close: return QStringLiteral("Close");
                case QMessageBox::NoButton: return QStringLiteral("none");
                default: return QStringLiteral("other");
                }
            };
            if (kind == QLatin1String("information"))
                return named(Prompt::information(&owner, QString(), QStringLiteral("The report is saved.")));
            if (kind.startsWith(QLatin1String("warning")))
                return named(Prompt::warning(&owner, QString(), QStringLiteral("Unsaved Measurements will be erased."),
                                             QMessageBox::Ok | QMessageBox::Cancel));
            if (kind.startsWith(QLatin1String("question")))
                return named(Prompt::question(&owner, QString(), QStringLiteral("Remove the logo?"),
                                              QMessageBox::Yes | QMessageBox::No));
            if (kind.startsWith(QLatin1String("critical")))
                return named(Prompt::critical(&owner, QString(), QStringLiteral("The camera stopped."),
                                              QMessageBox::Retry | QMessageBox::Close));
            if (kind.startsWith(QLatin1String("message")))
                return named(Prompt::message(QMessageBox::NoIcon, &owner, QString(), QStringLiteral("Apply?"),
                                             QMessageBox::Ok | QMessageBox::Apply));
            if (kind == QLatin1String("closable warning")) {
                Prompt::OpenMessage open;
                return named(Prompt::warning(&owner, QString(), QStringLiteral("Still closing."),
                                             QMessageBox::Cancel, QMessageBox::Cancel, open));
            }
            if (kind == QLatin1String("dialog")) {
                QDialog dialog(&owner);
                return Prompt::exec(dialog) == QDialog::Accepted ? QStringLiteral("accepted")
                                                                  : QStringLiteral("rejected");
            }
            if (kind == QLatin1String("open file"))
                return Prompt::openFileName(&owner, caption, folder, filter);
            if (kind == QLatin1String("open files"))
                return Prompt::openFileNames(&owner, caption, folder, filter).join(QLatin1Char(' '));
            if (kind == QLatin1String("save file"))
                return Prompt::saveFileName(&owner, caption, folder, filter);
            if (kind == QLatin1String("save file and filter")) {
                QString chosen;
                return Prompt::saveFileNameAndFilter(&owner, caption, folder, filter, &chosen);
            }
            if (kind == QLatin1String("save file, the caller asking"))
                return Prompt::saveFileNameUnconfirmed(&owner, caption, folder, filter);
            if (kind == QLatin1String("folder"))
                return Prompt::existingDirectory(&owner, caption, folder);
            if (kind == QLatin1String("text")) {
                bool ok = true;
                const QString text = Prompt::text(&owner, QStringLiteral("Rename"), QStringLiteral("Name"),
                                                  QLineEdit::Normal, QStringLiteral("a.jpg"), &ok);
                return ok ? text : QStringLiteral("not ok");
            }
            if (kind == QLatin1String("menu")) {
                QAction *chosen = Prompt::menu(menu, owner.mapToGlobal(QPoint(10, 10)));
                return chosen ? chosen->text() : QStringLiteral("none");
            }
            if (kind == QLatin1String("dialog run on its own")) {
                QDialog dialog(&owner);
                return dialog.exec() == QDialog::Accepted ? QStringLiteral("accepted") : QStringLiteral("rejected");
            }
            if (kind == QLatin1String("menu run on its own")) {
                QAction *chosen = menu.exec(owner.mapToGlobal(QPoint(10, 10)));
                return chosen ? chosen->text() : QStringLiteral("none");
            }
            window.show();
            return QStringLiteral("shown");
        };

        std::unique_ptr<Prompt::Ending> ending;
        bool wasAsking = false;
        QTimer ender;
        connect(&ender, &QTimer::timeout, this, [&] {
            QWidget *open = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                              : QApplication::activeModalWidget();
            if (!open || !open->isVisible())
                return;
            ender.stop();
            wasAsking = Prompt::isAsking();
            ending = std::make_unique<Prompt::Ending>();
        });
        // Should anything stay open, the test fails rather than hangs.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, this, [] {
            for (QWidget *open : QApplication::topLevelWidgets()) {
                if (open->isVisible() && (open->isModal() || open->windowType() == Qt::Popup))
                    open->hide();
            }
        });
        watchdog.start(10000);
        ender.start(10);
        QString answered = ask();
        if (kind == QLatin1String("modal window shown")) {
            QTRY_VERIFY(ending);
            answered = window.isVisible() ? QStringLiteral("still shown") : QStringLiteral("closed");
        }
        QVERIFY2(watchdog.isActive(), "the modal window stayed open");
        QVERIFY(ending);
        QCOMPARE(answered, answer);
        QCOMPARE(wasAsking, !kind.endsWith(QLatin1String("on its own")) && kind != QLatin1String("modal window shown"));
        QVERIFY(!Prompt::isAsking());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!QApplication::activePopupWidget());

        // Asked again while the program ends: the same answer at once, nothing shown.
        if (kind.endsWith(QLatin1String("on its own")) || kind == QLatin1String("modal window shown"))
            return;
        bool shown = false;
        QTimer::singleShot(0, this, [&] { shown = QApplication::activeModalWidget() || QApplication::activePopupWidget(); });
        QCOMPARE(ask(), answer);
        QVERIFY(!shown);
        QVERIFY(watchdog.isActive());
        ending.reset();
        QVERIFY(!Prompt::isEnding());
    }

    // A question the end answers gets the answer its own Escape key gives:
    // its Cancel, its one button, its one rejecting or No button, or none.
    void endingAnswersAsEscape_data()
    {
        QTest::addColumn<int>("buttons");
        const QList<QPair<const char *, QMessageBox::StandardButtons>> sets{
            {"Ok", QMessageBox::Ok},
            {"Ok, Cancel", QMessageBox::Ok | QMessageBox::Cancel},
            {"Yes, No", QMessageBox::Yes | QMessageBox::No},
            {"Yes, No, Cancel", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
            {"Save, Discard", QMessageBox::Save | QMessageBox::Discard},
            {"Retry, Close", QMessageBox::Retry | QMessageBox::Close},
            {"Abort, Retry, Ignore", QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore},
            {"Ok, Apply", QMessageBox::Ok | QMessageBox::Apply},
            {"Close, Abort, No", QMessageBox::Close | QMessageBox::Abort | QMessageBox::No},
            {"Yes, Yes to all, No, No to all",
             QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No | QMessageBox::NoToAll},
        };
        for (const auto &set : sets)
            QTest::newRow(set.first) << int(set.second);
    }

    void endingAnswersAsEscape()
    {
        QFETCH(int, buttons);
        QWidget owner;
        owner.show();
        QMessageBox box(QMessageBox::Question, QString(), QStringLiteral("Go on?"),
                        QMessageBox::StandardButtons(buttons), &owner);
        bool stayed = false;
        QTimer::singleShot(0, this, [&] {
            QTest::keyClick(&box, Qt::Key_Escape);
            // Without an escape button the box does not close.
            if (box.isVisible()) {
                stayed = true;
                box.done(QMessageBox::NoButton);
            }
        });
        const int escaped = box.exec();
        QCOMPARE(int(Prompt::escapeAnswer(QMessageBox::StandardButtons(buttons))),
                 stayed ? int(QMessageBox::NoButton) : escaped);
    }

    // Keys typed right after a dialog closes, before the window manager has
    // given the focus back, still reach the dialog's window: they are handed
    // to the window beneath as if typed there, its shortcuts included. Keys
    // typed into the open dialog stay with it, and the key that closes it
    // reaches nothing else.
    void keysTypedAfterADialogReachItsWindow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed"); // into the open dialog
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("afterToOwner"); // before it has the focus back
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("opened");
        QTest::addColumn<QString>("fieldText");
        QTest::newRow("file dialog, Enter, Ctrl+O")
            << "open file" << "a.png" << "Return" << "Ctrl+O" << false << "a.png" << 1 << "";
        QTest::newRow("text, Enter, Ctrl+O") << "text" << "abc" << "Return" << "Ctrl+O" << false << "abc" << 1 << "";
        QTest::newRow("text, Escape, typing") << "text" << "abc" << "Escape" << "x y" << false << "" << 0 << "xy";
        QTest::newRow("question, Enter, Ctrl+O") << "question" << "" << "Return" << "Ctrl+O" << false << "Ok" << 1 << "";
        QTest::newRow("question, Escape, Ctrl+O and typing")
            << "question" << "" << "Escape" << "Ctrl+O x" << false << "Cancel" << 1 << "x";
        QTest::newRow("question, Enter, Ctrl+O to the window before its focus")
            << "question" << "" << "Return" << "Ctrl+O x" << true << "Ok" << 1 << "x";
        QTest::newRow("dialog, Escape, Ctrl+O twice")
            << "dialog" << "" << "Escape" << "Ctrl+O Ctrl+O" << false << "rejected" << 2 << "";
    }

    void keysTypedAfterADialogReachItsWindow()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, closing);
        QFETCH(QString, after);
        QFETCH(bool, afterToOwner);
        QFETCH(QString, answer);
        QFETCH(int, opened);
        QFETCH(QString, fieldText);
        QTemporaryDir folder;
        QFile picture(folder.filePath(QStringLiteral("a.png")));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.close();
        Owner owner;
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        typeIntoModal(typed, closing, after, &owner, false, afterToOwner);
        QString answered;
        if (kind == QLatin1String("open file")) {
            answered = QFileInfo(Prompt::openFileName(&owner, QStringLiteral("Open File"), folder.path(),
                                                      QStringLiteral("Pictures (*.png)")))
                           .fileName();
        } else if (kind == QLatin1String("text")) {
            answered = Prompt::text(&owner, QStringLiteral("Rename"), QStringLiteral("Name"));
        } else if (kind == QLatin1String("question")) {
            answered = Prompt::question(&owner, QStringLiteral("Delete"), QStringLiteral("Delete the picture?"))
                               == QMessageBox::Ok
                           ? QStringLiteral("Ok")
                           : QStringLiteral("Cancel");
        } else {
            QDialog dialog(&owner);
            answered = Prompt::exec(dialog) == QDialog::Accepted ? QStringLiteral("accepted")
                                                                  : QStringLiteral("rejected");
        }
        QCOMPARE(answered, answer);
        // A key typed afterwards comes after every key handed over.
        QueuedKeys::type(owner.windowHandle(), QStringLiteral("z"));
        QTRY_VERIFY(owner.field.text().endsWith(QLatin1Char('z')));
        QCOMPARE(owner.field.text(), fieldText + QLatin1Char('z'));
        QCOMPARE(owner.opened, opened);
        const QString closingKey = QKeySequence(closing).toString();
        QVERIFY2(!owner.keys.seen.contains(QStringLiteral("press ") + closingKey)
                     && !owner.keys.seen.contains(QStringLiteral("release ") + closingKey),
                 qPrintable(owner.keys.seen.join(QStringLiteral(", "))));
    }

    // A save dialog asks itself about replacing the file chosen, unless its
    // caller writes another name than the one typed and asks about that
    // one: then the dialog asks nothing, and the file typed is no question.
    void saveDialogAsksUnlessItsCallerDoes_data()
    {
        QTest::addColumn<bool>("callerAsks");
        QTest::newRow("the dialog asks") << false;
        QTest::newRow("its caller asks") << true;
    }

    void saveDialogAsksUnlessItsCallerDoes()
    {
        QFETCH(bool, callerAsks);
        QTemporaryDir dir;
        QFile existing(QDir(dir.path()).filePath(QStringLiteral("old.jpg")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        Owner owner;
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        // Every question a box asks while the dialog runs, answered Yes.
        QStringList asked;
        QTimer answering;
        connect(&answering, &QTimer::timeout, &owner, [&asked] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !box->button(QMessageBox::Yes))
                return;
            asked << box->text();
            box->button(QMessageBox::Yes)->click();
        });
        answering.start(10);
        typeIntoModal(QStringLiteral("old.jpg"), QStringLiteral("Return"), QString(), &owner);
        const QString caption = QStringLiteral("Save A Copy");
        const QString filter = QStringLiteral("Images (*.png *.PNG)");
        const QString chosen = callerAsks ? Prompt::saveFileNameUnconfirmed(&owner, caption, dir.path(), filter)
                                          : Prompt::saveFileName(&owner, caption, dir.path(), filter);
        QCOMPARE(QFileInfo(chosen).fileName(), QStringLiteral("old.jpg"));
        QCOMPARE(asked.size(), callerAsks ? 0 : 1);
        if (!callerAsks)
            QVERIFY2(asked.first().contains(QStringLiteral("old.jpg")), qPrintable(asked.first()));
    }

    // A closed file dialog is destroyed only after its answer was handed
    // on, and is gone before the next file dialog is made: the next one
    // offers the folder the first was left in, from the settings the first
    // writes as it goes; none is left behind.
    void nextFileDialogReadsWhatTheClosedOneWrote()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        QFile picture(QDir(first.path()).filePath(QStringLiteral("a.png")));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.close();
        Owner owner;
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        const QString filter = QStringLiteral("Pictures (*.png)");
        typeIntoModal(QStringLiteral("a.png"), QStringLiteral("Return"), QString(), &owner);
        QCOMPARE(QFileInfo(Prompt::openFileName(&owner, QStringLiteral("Open File"), first.path(), filter)).fileName(),
                 QStringLiteral("a.png"));
        const QList<QFileDialog *> kept = owner.findChildren<QFileDialog *>();
        QCOMPARE(kept.size(), 1);
        const QPointer<QFileDialog> closed = kept.first();
        QVERIFY(!closed->isVisible());
        QStringList offered;
        const std::function<void()> readAndCancel = [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) {
                QTimer::singleShot(0, &owner, readAndCancel);
                return;
            }
            offered = dialog->history();
            dialog->reject();
        };
        QTimer::singleShot(0, &owner, readAndCancel);
        QVERIFY(Prompt::openFileName(&owner, QStringLiteral("Open File"), second.path(), filter).isEmpty());
        QVERIFY(!closed);
        QVERIFY2(offered.contains(QDir::toNativeSeparators(first.path())), qPrintable(offered.join(QLatin1Char(' '))));
        QTRY_VERIFY(owner.findChildren<QFileDialog *>().isEmpty());
    }

    // Keys go over only to the dialog's own window, once it has the focus:
    // not to a stay-on-top window that took the focus instead, nor to that
    // window afterwards, nor anywhere from a dialog without a window.
    void keysReachNoOtherWindow_data()
    {
        QTest::addColumn<bool>("parented");
        QTest::addColumn<bool>("stayOnTopTakesFocus");
        QTest::newRow("a stay-on-top window takes the focus") << true << true;
        QTest::newRow("a message without a window") << false << false;
    }

    void keysReachNoOtherWindow()
    {
        QFETCH(bool, parented);
        QFETCH(bool, stayOnTopTakesFocus);
        Owner tool(Qt::Window | Qt::WindowStaysOnTopHint);
        Owner owner;
        owner.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        typeIntoModal(QString(), QStringLiteral("Return"), QStringLiteral("Ctrl+O x"),
                      stayOnTopTakesFocus ? static_cast<QWidget *>(&tool) : &owner);
        QCOMPARE(Prompt::information(parented ? &owner : nullptr, QStringLiteral("Report"),
                                     QStringLiteral("The report is saved.")),
                 QMessageBox::Ok);
        QueuedKeys::focus(owner.windowHandle());
        QueuedKeys::type(owner.windowHandle(), QStringLiteral("z"));
        QTRY_COMPARE(owner.field.text(), QStringLiteral("z"));
        QCOMPARE(owner.opened, 0);
        QCOMPARE(tool.opened, 0);
        QCOMPARE(tool.field.text(), QString());
    }
};

QTEST_MAIN(TestPrompt)
#include "tst_prompt.moc"
