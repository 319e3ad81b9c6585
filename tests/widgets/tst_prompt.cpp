#include "widgets/Prompt.h"

#include <QApplication>
#include <QDialog>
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
};

QTEST_MAIN(TestPrompt)
#include "tst_prompt.moc"
