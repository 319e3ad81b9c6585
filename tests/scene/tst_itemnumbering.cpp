/*
 * Plays short scripts of user actions on a measurement scene and compares the numbers of the items
 * left at the end. Each data row is a list of step words; run turns a word into mouse, key or
 * scene calls, and shownNumbers reads the outcome as text such as "D1" or "C2". The link between
 * steps is m_grips, which gains a point for each item drawn and is not shortened by undo or
 * delete, so the N in a delete step counts items in the order they were drawn.
 */
#include "MeasurementSceneFixture.h"
#include "RecordingSceneHost.h"
#include "SceneInput.h"
#include "TestEnvironment.h"

#include "items/BrelvantaItemsGroup.h"
#include "items/MeasurementShared.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/MeasurementTableView.h"
#include "scene/SceneData.h"

#include <QTest>
#include <memory>

// The running numbers new items get while the user draws, undoes, redoes
// and deletes: every series goes on from the items shown, a Delete key
// leaves a gap that no later item fills, the menu's Delete closes it, and an
// item left half drawn takes no number from the next one.
class TestItemNumbering : public QObject, private MeasurementSceneFixture
{
    Q_OBJECT

    RecordingSceneHost *m_host = nullptr;
    // A point on each item made, by creation, where a click selects it.
    QList<QPointF> m_grips;

    // The row depends on the items drawn so far, not on those still shown, so a new item does not
    // land in the row of a removed one. After three items the next is at 40 + 45 * 3 = 175.
    double nextRow() const { return 40 + 45 * m_grips.size(); }

    void select(int i)
    {
        // With a drawing tool still set, the click would go to that tool instead of selecting the
        // item.
        m_data.currentTool = IDLE_ACTION;
        SceneInput::click(m_scene, m_grips.at(i));
    }

    void clicks(int tool, const QList<QPointF> &points)
    {
        m_data.currentTool = tool;
        for (const QPointF &p : points) {
            // The pointer is moved to the point before the click, as a real mouse would be.
            SceneInput::move(m_scene, p);
            SceneInput::click(m_scene, p);
        }
    }

    // One step of a script: "line", "circle", "polygon" (three corners, left
    // open), "escape", "undo", "redo", "deleteKey N", "menuDelete N", "clear".
    void run(const QString &step)
    {
        const QStringList words = step.split(QLatin1Char(' '));
        const QString op = words.first();
        // Steps without a number give 0 here, as value(1) is then an empty string; n is read by
        // the two delete steps alone.
        const int n = words.value(1).toInt();
        const double y = nextRow();
        if (op == QLatin1String("line")) {
            m_data.currentTool = SIMPLE_LINE_ACTION;
            SceneInput::drag(m_scene, QPointF(100, y), QPointF(200, y));
            m_grips << QPointF(150, y);
        } else if (op == QLatin1String("circle")) {
            clicks(CIRCLE3P_ACTION, {QPointF(560, y), QPointF(600, y - 15), QPointF(640, y)});
            m_grips << QPointF(560, y);
        } else if (op == QLatin1String("polygon")) {
            // Left open on purpose, so the next step decides its fate: a line drops it, Escape
            // keeps it. The grip is added either way, so a dropped polygon still counts in N.
            clicks(POLYGON_ACTION, {QPointF(300, y), QPointF(400, y), QPointF(400, y + 30)});
            m_grips << QPointF(350, y);
        } else if (op == QLatin1String("escape")) {
            SceneInput::key(m_scene, Qt::Key_Escape);
        } else if (op == QLatin1String("undo")) {
            m_scene->undo();
        } else if (op == QLatin1String("redo")) {
            m_scene->redo();
        } else if (op == QLatin1String("deleteKey")) {
            select(n);
            const int before = m_scene->itemList.size();
            SceneInput::key(m_scene, Qt::Key_Delete);
            // Confirms that the click hit an item and the key removed exactly one, so a missed
            // grip is reported here and not as a puzzling list of numbers.
            QCOMPARE(m_scene->itemList.size(), before - 1);
        } else if (op == QLatin1String("menuDelete")) {
            m_data.currentTool = IDLE_ACTION;
            // The answer has to be waiting before the right click, which is what opens the menu.
            m_host->menuAnswers.enqueue(QStringLiteral("Delete"));
            const int before = m_scene->itemList.size();
            SceneInput::click(m_scene, m_grips.at(n), Qt::RightButton);
            QCOMPARE(m_scene->itemList.size(), before - 1);
        } else if (op == QLatin1String("clear")) {
            m_scene->clearMeasure();
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }

    // The series letter and the running number of each item shown.
    QStringList shownNumbers() const
    {
        QStringList numbers;
        for (BrelvantaMeasurementsSegment *item : qAsConst(m_scene->itemList)) {
            auto *group = dynamic_cast<BrelvantaItemsGroup *>(item);
            // Hidden items are passed over, so an item that stays in the list without being
            // visible does not count as shown.
            if (!group || !item->isVisible())
                continue;
            const int type = item->getType();
            // Types other than line and polygon become C, which is enough because circles are the
            // only other items the scripts draw.
            const QChar series = type == SIMPLE_LINE_ACTION ? 'D' : type == POLYGON_ACTION ? 'P' : 'C';
            numbers << series + QString::number(group->getNumber());
        }
        return numbers;
    }

private slots:
    void init()
    {
        m_host = openScene<RecordingSceneHost>(new MeasurementTableView, QRectF(0, 0, 1000, 1000));
        m_data.penWidth = 2;
        // The same test object serves all data rows, so grips from the previous row would shift
        // both the positions and the indexes.
        m_grips.clear();
    }

    void cleanup()
    {
        closeScene();
    }

    void numbersFollowTheEdits_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("lines and circles apart")
            << QStringList{"line", "line", "circle", "line", "circle"} << QStringList{"D1", "D2", "C1", "D3", "C2"};
        QTest::newRow("an undone number is given again")
            << QStringList{"line", "line", "undo", "line"} << QStringList{"D1", "D2"};
        QTest::newRow("undone and redone") << QStringList{"line", "line", "undo", "redo", "line"}
                                           << QStringList{"D1", "D2", "D3"};
        QTest::newRow("all undone, two redone")
            << QStringList{"line", "line", "line", "undo", "undo", "undo", "redo", "redo", "line"}
            << QStringList{"D1", "D2", "D3"};
        QTest::newRow("undo reaches another series")
            << QStringList{"line", "circle", "undo", "line", "circle"} << QStringList{"D1", "D2", "C1"};
        // The next number is one above the highest shown in its series. Removing D2 from D1, D2,
        // D3 leaves 3 as the highest, so the new line is D4.
        QTest::newRow("delete key leaves a gap")
            << QStringList{"line", "line", "line", "deleteKey 1", "line"} << QStringList{"D1", "D3", "D4"};
        // Here the highest itself goes, leaving D2 on top, so 3 is given again.
        QTest::newRow("delete key on the newest")
            << QStringList{"line", "line", "line", "deleteKey 2", "line"} << QStringList{"D1", "D2", "D3"};
        // Undo takes back the third line and does not restore the deleted one. D1 is then alone
        // and the new line becomes D2.
        QTest::newRow("gap, then the highest undone")
            << QStringList{"line", "line", "line", "deleteKey 1", "undo", "line"} << QStringList{"D1", "D2"};
        QTest::newRow("gap in the circles only")
            << QStringList{"circle", "circle", "line", "deleteKey 0", "circle", "line"}
            << QStringList{"C2", "D1", "C3", "D2"};
        // The two lines left move down to D1 and D2, so the new one is D3 and not D4.
        QTest::newRow("menu delete renumbers")
            << QStringList{"line", "line", "line", "menuDelete 0", "line"} << QStringList{"D1", "D2", "D3"};
        QTest::newRow("open polygon dropped by a line")
            << QStringList{"line", "polygon", "line", "polygon", "escape", "polygon", "escape"}
            << QStringList{"D1", "D2", "P1", "P2"};
        QTest::newRow("cleared scene starts again")
            << QStringList{"line", "circle", "line", "clear", "circle", "line"} << QStringList{"C1", "D1"};
    }

    void numbersFollowTheEdits()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, numbers);
        for (const QString &step : qAsConst(steps))
            run(step);
        // Compared once, after the last step, in the order of the scene's item list.
        QCOMPARE(shownNumbers(), numbers);
    }
};

QTEST_MAIN(TestItemNumbering)
#include "tst_itemnumbering.moc"
