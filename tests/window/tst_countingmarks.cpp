/*
 * Counts ten objects in a plain grey picture by clicking through the real view, then judges the
 * result from painted pixels, the counter texts and the measurement table together. openWindow()
 * has to run first in a test, because labelsOf() and checkShown() read the window it leaves in
 * m_window. Labels of category 0 followed by those of category 3 line up with the list of marks,
 * so one index names a mark, its label and its place in the undo order. The undo test walks that
 * order backwards and forwards, while the drag test moves a single label and checks both its old
 * and its new place.
 */
#include "CountingFormTexts.h"
#include "FakePrompt.h"
#include "ProgramStart.h"
#include "SceneInput.h"
#include "TestEnvironment.h"

#include "formats/ImageTextKeys.h"
#include "items/BrelvantaColorCounting.h"
#include "items/MeasurementAction.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/BrelvantaViewHandler.h"
#include "scene/MeasurementTableView.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGraphicsTextItem>
#include <QImageWriter>
#include <QPainter>
#include <QTest>
#include <memory>

namespace {

using Window = MainWindowCameraControls;

// Category A's marks spread over the picture, then category D's: the
// newest marks are the last ones listed.
const QList<QPair<int, QPointF>> marks{{0, {100, 100}}, {0, {520, 120}}, {0, {940, 140}}, {0, {150, 620}},
                                       {0, {600, 650}}, {0, {1000, 700}}, {3, {300, 380}}, {3, {800, 300}},
                                       {3, {60, 450}},  {3, {1080, 420}}};
// Both the fill of the test picture and the reference inkIn() compares with, so the two cannot
// drift apart.
const QColor pictureColour(128, 128, 128);

// Handling one batch of events can post further ones, such as repaints, hence several passes
// instead of one.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Pixels of the view's area over a picture rectangle that are not the plain picture.
int inkIn(const QImage &shot, const Window &w, const QRectF &sceneArea)
{
    // Clipped to the shot, so pixelColor() is never asked for a point outside it. An area wholly
    // out of view becomes an empty rectangle, the loops do not run and the result is 0.
    const QRect area = w.imageView->mapFromScene(sceneArea).boundingRect() & shot.rect();
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            // The three channel differences are summed and must exceed 24: (136, 136, 136) gives
            // exactly 24 and still counts as plain, (137, 136, 136) gives 25 and counts as ink.
            const QColor c = shot.pixelColor(x, y);
            if (std::abs(c.red() - pictureColour.red()) + std::abs(c.green() - pictureColour.green())
                    + std::abs(c.blue() - pictureColour.blue())
                > 24)
                ++ink;
        }
    return ink;
}

QImage viewShot(Window &w) { return w.imageView->viewport()->grab().toImage(); }

// What the view paints when only the given picture rectangle is repainted.
QImage partShot(Window &w, const QRectF &sceneArea)
{
    QWidget *viewport = w.imageView->viewport();
    QImage shot(viewport->size(), QImage::Format_RGB32);
    shot.fill(Qt::black);
    // Source and target are the same rectangle, so a pixel keeps its viewport position in the
    // shot. inkIn() relies on this when it maps scene areas to pixels.
    const QRect source = w.imageView->mapFromScene(sceneArea).boundingRect();
    QPainter painter(&shot);
    w.imageView->render(&painter, QRectF(source), source, Qt::IgnoreAspectRatio);
    return shot;
}

// Keeps the table's order and joins columns 0 and 2 of each "Objects" row, giving for example "A
// 6". Other kinds of rows are passed over.
QStringList countRows(const MeasurementTableView *table)
{
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->text(r, 1) == QLatin1String("Objects"))
            rows << table->text(r, 0) + QLatin1Char(' ') + table->text(r, 2);
    return rows;
}

// A category with nothing shown must have no row at all, not a row with zero: (6, 1) gives "A 6"
// and "D 1", (3, 0) gives "A 3" alone.
QStringList expectedRows(int shownA, int shownD)
{
    QStringList rows;
    if (shownA > 0)
        rows << QStringLiteral("A %1").arg(shownA);
    if (shownD > 0)
        rows << QStringLiteral("D %1").arg(shownD);
    return rows;
}

} // namespace

class TestCountingMarks : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<Window> m_window;

    // The window as the user has it while counting: shown, a plain picture,
    // the counting window open and the marks clicked through the view.
    Window &openWindow()
    {
        const bool shown =
            ProgramStart::start(m_window, ProgramStart::Shown::Active, [](Window &w) { w.resize(1400, 900); });
        Window &w = *m_window;
        // Without a successful start the window is handed back with neither picture nor marks.
        if (!shown)
            return w;
        const QString path = m_env->root() + QStringLiteral("/plain.png");
        QImage picture(1200, 800, QImage::Format_RGB32);
        picture.fill(pictureColour);
        QImageWriter writer(path, "png");
        ImageTextKeys::Description description;
        description.device = QStringLiteral("Test");
        description.frameWidth = picture.width();
        description.frameHeight = picture.height();
        description.magnification = QStringLiteral("No Magnification");
        // The description goes to the writer before write(), which is the call that produces the
        // file.
        ImageTextKeys::writeDescription(writer, description);
        writer.write(picture);
        w.sceneData.saved = true;
        w.changeImage(path);
        // Loading goes on after changeImage() returns, so the marks are clicked only once the flag
        // has cleared.
        QTest::qWaitFor([&w] { return !w.pictureLoading; });
        settle();
        w.ui->actionCount->trigger();
        // The category button is pressed before each mark, so a mark lands in its own category
        // whatever was chosen before it. The list's order therefore becomes the order of counting.
        for (const auto &mark : marks) {
            QTest::mouseClick(w.countingButtons->button(mark.first), Qt::LeftButton);
            QTest::mouseClick(w.imageView->viewport(), Qt::LeftButton, Qt::NoModifier,
                              w.imageView->mapFromScene(mark.second));
        }
        settle();
        // The user's keys go to the main window, clicked into last.
        w.activateWindow();
        return w;
    }

    // Takes the first counting item of that category. With no such item the list is empty, which
    // makes the size comparison in checkShown() fail before any label is looked up.
    QList<QGraphicsTextItem *> labelsOf(int category) const
    {
        for (BrelvantaMeasurementsSegment *item : qAsConst(m_window->measurementScene->itemList))
            if (auto *counting = dynamic_cast<BrelvantaColorCounting *>(item))
                if (counting->getCategoryIndex() == category)
                    return counting->labels();
        return {};
    }

    // Every mark's label drawn while shown, its place plain once undone;
    // the counters and the table agree.
    void checkShown(int shown)
    {
        Window &w = *m_window;
        const QImage shot = viewShot(w);
        QList<QGraphicsTextItem *> labels = labelsOf(0) + labelsOf(3);
        // The size is compared with all ten marks even after undoing: an undone label has to stay
        // in its item's list and merely not be drawn.
        QCOMPARE(labels.size(), marks.size());
        for (int i = 0; i < marks.size(); ++i) {
            const QRectF area = labels.at(i)->sceneBoundingRect();
            QVERIFY((area.topLeft() - marks.at(i).second).manhattanLength() < 3);
            const int ink = inkIn(shot, w, area);
            // Undo takes the newest mark first, so the marks still shown are always a prefix of
            // the list. With 7 shown, marks 0 to 6 need ink and 7 to 9 need none.
            if (i < shown)
                QVERIFY2(ink > 20, qPrintable(QStringLiteral("mark %1 not drawn").arg(i)));
            else
                QVERIFY2(ink == 0, qPrintable(QStringLiteral("mark %1 still drawn").arg(i)));
        }
        // The first six marks belong to A and the rest to D: 7 shown splits into 6 and 1, 3 shown
        // into 3 and 0.
        const int shownA = std::min(shown, 6);
        const int shownD = std::max(shown - 6, 0);
        QCOMPARE(CountingFormTexts::counters(w).at(0), QString::number(shownA));
        QCOMPARE(CountingFormTexts::counters(w).at(3), QString::number(shownD));
        QCOMPARE(countRows(w.measurementTable), expectedRows(shownA, shownD));
    }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_prompt = std::make_unique<FakePrompt>();
    }

    void cleanup()
    {
        // The window goes first, while the prompt and the environment it was started in still
        // exist.
        m_window.reset();
        m_prompt.reset();
        m_env.reset();
    }

    // Ctrl+Z held down takes the newest marks back one a press, through a
    // whole category (which then goes from the picture) into the one before;
    // Ctrl+Shift+Z brings them back in order.
    void undoHeldAndRedone_data()
    {
        QTest::addColumn<int>("presses");
        // D holds the last four of the ten marks, so 3 presses leave D with one, 4 empty it, 7
        // leave A with three and 10 leave nothing.
        QTest::newRow("some of the newest category") << 3;
        QTest::newRow("the whole newest category") << 4;
        QTest::newRow("into the category before") << 7;
        QTest::newRow("every mark") << 10;
    }

    void undoHeldAndRedone()
    {
        QFETCH(int, presses);
        Window &w = openWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        checkShown(marks.size());

        for (int i = 0; i < presses; ++i) {
            // The first event is a fresh press and the later ones are flagged as auto-repeat, with
            // no release in between, as a held key sends them.
            QTest::simulateEvent(&w, true, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("z"), i > 0);
            settle();
            checkShown(marks.size() - i - 1);
        }
        QTest::keyRelease(&w, Qt::Key_Z, Qt::ControlModifier);
        settle();
        // D's oldest mark is the fourth to be undone, so it is still visible after 3 presses and
        // hidden from the fourth on.
        QCOMPARE(labelsOf(3).first()->isVisible(), presses < 4);

        for (int i = 0; i < presses; ++i) {
            QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            settle();
        }
        checkShown(marks.size());
    }

    // A label dragged far from where it was counted is drawn at its new
    // place however little of the view is repainted there, and leaves its
    // old place plain; the count stays.
    void labelDraggedFar_data()
    {
        QTest::addColumn<int>("mark");
        QTest::addColumn<QPointF>("by");
        // Mark 1 goes from (520, 120) to (120, 540) and mark 7 from (800, 300) to (830, 560). Mark
        // 4 ends at (1040, 725), close to mark 5 at (1000, 700).
        QTest::newRow("across the picture") << 1 << QPointF(-400, 420);
        QTest::newRow("a few cells down") << 7 << QPointF(30, 260);
        QTest::newRow("beside another mark") << 4 << QPointF(440, 75);
    }

    void labelDraggedFar()
    {
        QFETCH(int, mark);
        QFETCH(QPointF, by);
        Window &w = openWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // openWindow() leaves the counting tool in use; the press below is meant to grip a label,
        // not to count another object.
        w.sceneData.currentTool = IDLE_ACTION;
        const QList<QGraphicsTextItem *> labels = labelsOf(0) + labelsOf(3);
        QGraphicsTextItem *label = labels.at(mark);
        const QRectF before = label->sceneBoundingRect();
        const QPointF grip = before.center();
        SceneInput::viewMouse(w.imageView, QEvent::MouseButtonPress, grip, Qt::LeftButton);
        // The drag is made in quarters, so the label passes through places in between: for (-400,
        // 420) the first move is (-100, 105).
        for (int step = 1; step <= 4; ++step)
            SceneInput::viewMouse(w.imageView, QEvent::MouseMove, grip + by * step / 4, Qt::LeftButton);
        SceneInput::viewMouse(w.imageView, QEvent::MouseButtonRelease, grip + by, Qt::NoButton);
        settle();

        const QRectF after = label->sceneBoundingRect();
        QVERIFY((after.topLeft() - before.topLeft() - by).manhattanLength() < 3);
        QVERIFY(inkIn(partShot(w, after), w, after) > 20);
        // The old area is shrunk by 2 on each side, so its outermost edge does not decide the
        // result.
        QCOMPARE(inkIn(viewShot(w), w, before.adjusted(2, 2, -2, -2)), 0);
        QVERIFY(inkIn(viewShot(w), w, after) > 20);
        QCOMPARE(countRows(w.measurementTable), expectedRows(6, 4));
    }
};

QTEST_MAIN(TestCountingMarks)
#include "tst_countingmarks.moc"
