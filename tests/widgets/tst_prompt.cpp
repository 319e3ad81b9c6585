#include "widgets/Prompt.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

// The real prompt, not a fake: whether a modal box can be seen is its own job.
class TestPrompt : public QObject
{
    Q_OBJECT

    // Closes the first modal window that opens and tells whether it stays on top.
    static void closeModalAndRecord(bool *stayOnTop, bool *seen)
    {
        QTimer::singleShot(0, [stayOnTop, seen] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal) {
                closeModalAndRecord(stayOnTop, seen);
                return;
            }
            *seen = true;
            *stayOnTop = modal->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
        });
    }

private slots:
    // A box raised while a stay-on-top window (the report window, the copy
    // window) is shown must not open beneath it and block the program unseen.
    void boxStaysAboveStayOnTopWindows_data()
    {
        QTest::addColumn<bool>("message");
        QTest::addColumn<bool>("stayOnTopShown");
        QTest::addColumn<bool>("expected");
        QTest::newRow("message, stay-on-top window shown") << true << true << true;
        QTest::newRow("message, only ordinary windows") << true << false << false;
        QTest::newRow("dialog, stay-on-top window shown") << false << true << true;
        QTest::newRow("dialog, only ordinary windows") << false << false << false;
    }

    void boxStaysAboveStayOnTopWindows()
    {
        QFETCH(bool, message);
        QFETCH(bool, stayOnTopShown);
        QFETCH(bool, expected);
        QWidget owner;
        owner.show();
        QWidget report(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
        if (stayOnTopShown)
            report.show();
        bool stayOnTop = !expected;
        bool seen = false;
        closeModalAndRecord(&stayOnTop, &seen);
        if (message) {
            Prompt::warning(&owner, QStringLiteral("Report"), QStringLiteral("Image cannot be added to a report"));
        } else {
            QDialog dialog(&owner);
            Prompt::exec(dialog);
        }
        QVERIFY(seen);
        QCOMPARE(stayOnTop, expected);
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
