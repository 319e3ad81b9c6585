#include "widgets/BrelvantaColorDialog.h"
#include "widgets/CustomizeFont.h"
#include "widgets/Prompt.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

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

private slots:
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
};

QTEST_MAIN(TestPrompt)
#include "tst_prompt.moc"
