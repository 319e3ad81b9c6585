#include "TestEnvironment.h"
#include "WindowManagerDisplay.h"
#include "app/BrelvantaResources.h"
#include "library/ReportAttributes.h"
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

// The report window on a screen of 1280 x 800 under a window manager: the
// whole window, frame and all, is on the screen, and the user's mouse wheel
// brings the signature line into view.
class TestReportScreen : public QObject
{
    Q_OBJECT

public:
    explicit TestReportScreen(const WindowManagerDisplay &display)
        : m_display(display)
    {
    }

private:
    const WindowManagerDisplay &m_display;

private slots:
    void initTestCase()
    {
        if (!m_display.available())
            QSKIP(qPrintable(m_display.missing()));
        initBrelvantaResources();
    }

    void signatureLineIsReachable()
    {
        TestEnvironment environment;
        ReportAttributes report;
        report.show();
        QVERIFY(QTest::qWaitForWindowExposed(&report));
        // The frame is the window manager's, known once it has taken the window.
        QTRY_VERIFY(report.frameGeometry().top() < report.geometry().top());
        const QRect screen = report.screen()->availableGeometry();
        QCOMPARE(screen.size(), QSize(1280, 800));
        QVERIFY(screen.contains(report.frameGeometry()));

        QScrollArea *scrollArea = report.form().scrollArea;
        QLineEdit *signature = report.form().signature;
        const QPoint over = scrollArea->viewport()->mapToGlobal(scrollArea->viewport()->rect().center());
        QProcess wheel;
        wheel.start(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(over.x()),
                                                QString::number(over.y()), QStringLiteral("click"),
                                                QStringLiteral("--repeat"), QStringLiteral("30"), QStringLiteral("5")});
        QVERIFY(wheel.waitForFinished(20000) && wheel.exitCode() == 0);
        const auto seen = [&] {
            return QRect(signature->mapTo(scrollArea->viewport(), QPoint()), signature->size());
        };
        QTRY_VERIFY(scrollArea->viewport()->rect().contains(seen()));
        QVERIFY(screen.contains(QRect(signature->mapToGlobal(QPoint()), signature->size())));
    }
};

int main(int argc, char **argv)
{
    // Before the application, which it points at its display.
    const WindowManagerDisplay display(QStringLiteral("1280x800x24"));
    QApplication app(argc, argv);
    TestReportScreen test(display);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_reportscreen.moc"
