#include "widgets/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

// Windows placed at once, before a window manager has framed them.
class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    // The auxiliary windows' area: the screen's free area right of the
    // 270-pixel picture browser, filled by the frame and never more.
    void placedWholeRightOfTheBrowser()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget owner;
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QWidget window(&owner, Qt::Dialog);
        const QRect area = WindowPlacement::freeArea(&window, 270);
        QCOMPARE(area, screen.adjusted(270, 0, 0, 0));
        // Placed before it is shown, as the first open in a session is, and shown a second time.
        for (int open = 0; open < 2; ++open) {
            WindowPlacement::placeFrame(&window, area);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCOMPARE(window.frameGeometry(), area);
            window.hide();
        }
    }

    // A box opened for a window is centred over it and kept whole on the
    // screen, not left in the screen's corner over the menu bar.
    void centredOverItsOwner_data()
    {
        QTest::addColumn<QPoint>("ownerAt");
        QTest::addColumn<bool>("centred");
        QTest::newRow("owner in the middle") << QPoint(100, 100) << true;
        QTest::newRow("owner past the bottom right") << QPoint(100000, 100000) << false;
    }

    void centredOverItsOwner()
    {
        QFETCH(QPoint, ownerAt);
        QFETCH(bool, centred);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget owner;
        owner.setGeometry(QRect(ownerAt, QSize(400, 300)));
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QWidget box;
        box.resize(200, 100);
        WindowPlacement::centreOver(&box, &owner);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(screen.contains(box.frameGeometry()));
        if (centred)
            QCOMPARE(box.frameGeometry().center(), owner.frameGeometry().center());
    }
};

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
