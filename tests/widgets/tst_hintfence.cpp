#include "widgets/ElidedLabel.h"
#include "widgets/HintFence.h"
#include "widgets/SharedRowLayout.h"

#include <QEvent>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>

namespace {

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

// Labels of a status bar in one row behind a fence, as the main window has
// them: a text that takes the room it had repaints its own label only; one
// that needs more room moves the labels after it, as without the fence.
class TestHintFence : public QObject
{
    Q_OBJECT

private slots:
    void textChanges_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("othersRepainted");
        QTest::newRow("changed and back") << QStringList{"Zoom: 100%", "Zoom: 81%"} << false;
        QTest::newRow("longer") << QStringList{"Zoom: 81% of a picture much wider than the window"} << true;
    }

    void textChanges()
    {
        QFETCH(QStringList, texts);
        QFETCH(bool, othersRepainted);
        QMainWindow window;
        window.setCentralWidget(new QWidget);
        auto *row = new QWidget;
        auto *layout = new SharedRowLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *zoom = new ElidedLabel(QStringLiteral("Zoom: 81%"));
        auto *other = new ElidedLabel(QStringLiteral("Calibrated"));
        layout->addWidget(zoom);
        layout->addWidget(other);
        window.statusBar()->addPermanentWidget(new HintFence(row), 4);
        window.resize(800, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        const int otherAt = other->mapTo(&window, QPoint()).x();

        PaintCounter painted;
        other->installEventFilter(&painted);
        for (const QString &text : texts)
            zoom->setText(text);
        QTRY_COMPARE_WITH_TIMEOUT(zoom->shownText(), texts.last(), 1000);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(painted.paints > 0, othersRepainted);
        QCOMPARE(other->mapTo(&window, QPoint()).x() > otherAt, othersRepainted);
    }
};

QTEST_MAIN(TestHintFence)
#include "tst_hintfence.moc"
