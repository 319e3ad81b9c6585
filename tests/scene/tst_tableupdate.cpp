#include "MeasurementSceneFixture.h"
#include "RecordingSceneHost.h"
#include "SceneInput.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"

#include "items/BrelvantaColorCounting.h"
#include "items/BrelvantaPolygonItem.h"
#include "items/MeasurementShared.h"
#include "scene/BrelvantaDockWidget.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/MeasurementTable.h"
#include "scene/MeasurementTableView.h"
#include "scene/SceneData.h"

#include <QCloseEvent>
#include <QDebug>
#include <QHeaderView>
#include <QPaintEvent>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>
#include <QtMath>
#include <QToolButton>
#include <iterator>
#include <memory>

// A window with a counting category chosen.
class CountingHost : public RecordingSceneHost
{
public:
    using RecordingSceneHost::RecordingSceneHost;
    int category = -1;
    int countingCategory() const override { return category; }
};

// Keeps the regions a widget paints.
class PaintRecorder : public QObject
{
public:
    PaintRecorder(QWidget *widget, QRegion *painted) : m_painted(painted) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            *m_painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }

private:
    QRegion *m_painted;
};

// The measurement table is updated item by item; after any change it must
// read exactly as a refill from scratch would write it: the rows loaded
// with the picture, then every visible item's rows in creation order.
class TestTableUpdate : public QObject, private MeasurementSceneFixture
{
    Q_OBJECT

    CountingHost *m_host = nullptr;
    QStringList m_loaded;
    // The ends of each line drawn, by creation.
    QList<QPair<QPointF, QPointF>> m_lines;
    // The corners of each polygon drawn, by creation.
    QList<QPolygonF> m_polygons;

    // The ratio rows as every pair of shown polygons gives them, in list
    // order, each pair with Qt's path containment alone.
    QStringList allPairsRatios() const
    {
        QList<BrelvantaPolygonItem *> shown;
        for (BrelvantaMeasurementsSegment *item : m_scene->itemList)
            if (auto *polygon = dynamic_cast<BrelvantaPolygonItem *>(item))
                if (polygon->isVisible() && polygon->hasResult())
                    shown << polygon;
        QStringList rows;
        for (int i = 0; i < shown.size(); ++i) {
            for (int j = i + 1; j < shown.size(); ++j) {
                const BrelvantaPolygonItem *a = shown.at(i);
                const BrelvantaPolygonItem *b = shown.at(j);
                if (b->pathArea() == 0 || !(a->contains(b->path()) || b->contains(a->path())))
                    continue;
                const double value = std::trunc(double(float(a->pathArea()) / float(b->pathArea())) * 1000) / 10;
                rows << QStringList{a->areaLabel() + "/" + b->areaLabel(), "Ratio", QVariant(value).toString(), "%"}
                            .join(QLatin1Char('|'));
            }
        }
        return rows;
    }

    QStringList tableRatios() const
    {
        QStringList rows;
        for (const QString &row : tableText())
            if (row.section(QLatin1Char('|'), 1, 1) == QLatin1String("Ratio"))
                rows << row;
        return rows;
    }

    // A point on the first side of polygon i, away from its corners.
    QPointF onOutline(int i) const
    {
        const QPolygonF &p = m_polygons.at(i);
        return p.at(0) + (p.at(1) - p.at(0)) * 0.3;
    }

    BrelvantaColorCounting *counting(int category) const
    {
        for (BrelvantaMeasurementsSegment *item : m_scene->itemList)
            if (auto *c = dynamic_cast<BrelvantaColorCounting *>(item))
                if (c->getCategoryIndex() == category)
                    return c;
        return nullptr;
    }

    // Where count n (from 0) of a category is clicked.
    static QPointF markAt(int category, int n)
    {
        return QPointF(20 + 45 * (n % 20), 20 + 28 * (n / 20) + 400 * category);
    }

    QStringList tableText() const
    {
        QStringList texts;
        for (int r = 0; r < m_table->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 4; ++c)
                cells << MeasurementTable::text(m_table.get(), r, c);
            texts << cells.join(QLatin1Char('|'));
        }
        return texts;
    }

    QStringList expectedText() const
    {
        QStringList texts = m_loaded;
        const QList<MeasurementRow> rows = m_scene->tableRows();
        for (const MeasurementRow &m : rows)
            texts << QStringList{m.tool, m.parameter, QVariant(m.value).toString(), m.unit}.join(QLatin1Char('|'));
        return texts;
    }

    QPointF middle(int i) const { return (m_lines.at(i).first + m_lines.at(i).second) / 2; }

    void select(int i)
    {
        m_data.currentTool = IDLE_ACTION;
        SceneInput::click(m_scene, middle(i));
    }

    // One step of a script: "line", "stretch N", "undo", "redo", "deleteKey N",
    // "menuDelete N", "calibrate", "load", "outside", "clear".
    void run(const QString &step)
    {
        const QStringList words = step.split(QLatin1Char(' '));
        const QString op = words.first();
        const int n = words.value(1).toInt();
        if (op == QLatin1String("line")) {
            const double y = 40 + 30 * m_lines.size();
            m_lines << qMakePair(QPointF(100, y), QPointF(200 + 10 * m_lines.size(), y));
            m_data.currentTool = SIMPLE_LINE_ACTION;
            SceneInput::drag(m_scene, m_lines.last().first, m_lines.last().second);
        } else if (op == QLatin1String("stretch")) {
            select(n);
            m_data.currentTool = IDLE_ACTION;
            const QPointF end = m_lines.at(n).second;
            SceneInput::drag(m_scene, end, end + QPointF(37, 0));
            m_lines[n].second = end + QPointF(37, 0);
        } else if (op == QLatin1String("undo")) {
            m_scene->undo();
        } else if (op == QLatin1String("redo")) {
            m_scene->redo();
        } else if (op == QLatin1String("deleteKey")) {
            select(n);
            const int before = m_scene->itemList.size();
            SceneInput::key(m_scene, Qt::Key_Delete);
            QCOMPARE(m_scene->itemList.size(), before - 1);
            m_lines[n] = qMakePair(QPointF(-100, -100), QPointF(-100, -100));
        } else if (op == QLatin1String("menuDelete")) {
            m_data.currentTool = IDLE_ACTION;
            m_host->menuAnswers.enqueue(QStringLiteral("Delete"));
            const int before = m_scene->itemList.size();
            SceneInput::click(m_scene, middle(n), Qt::RightButton);
            QCOMPARE(m_scene->itemList.size(), before - 1);
            m_lines[n] = qMakePair(QPointF(-100, -100), QPointF(-100, -100));
        } else if (op == QLatin1String("calibrate")) {
            m_data.calibration = 0.5;
            m_data.unit = QStringLiteral("mm");
            m_scene->calibrateValues();
        } else if (op == QLatin1String("load")) {
            // A picture's stored rows come first; the scene is told how many.
            m_table->setRowCount(0);
            MeasurementTable::appendTextRow(m_table.get(), {"S1", "Length", "7", "mm"});
            MeasurementTable::appendTextRow(m_table.get(), {"S2", "Area", "9", "mm²"});
            m_loaded = QStringList{"S1|Length|7|mm", "S2|Area|9|mm²"};
            m_scene->setCurrentRow(2);
            m_scene->updateTable();
        } else if (op == QLatin1String("outside")) {
            // Someone else wrote into the table, as an export marking its cells does.
            m_table->setCell(m_table->rowCount() - 1, 0, QStringLiteral("scribbled"));
            m_scene->updateTable();
        } else if (op == QLatin1String("clear")) {
            m_scene->clearMeasure();
        } else if (op == QLatin1String("polygon")) {
            // "polygon x,y x,y x,y ...": one click per corner, closed by a double click on the last.
            QPolygonF corners;
            for (int w = 1; w < words.size(); ++w)
                corners << QPointF(words.at(w).section(',', 0, 0).toDouble(), words.at(w).section(',', 1, 1).toDouble());
            m_polygons << corners;
            m_data.currentTool = POLYGON_ACTION;
            for (const QPointF &corner : qAsConst(corners))
                SceneInput::click(m_scene, corner);
            SceneInput::doubleClick(m_scene, corners.last());
            m_data.currentTool = IDLE_ACTION;
        } else if (op == QLatin1String("box")) {
            // "box x y size": a square polygon.
            const double x = words.value(1).toDouble(), y = words.value(2).toDouble(), s = words.value(3).toDouble();
            run(QStringLiteral("polygon %1,%2 %3,%2 %3,%4 %1,%4").arg(x).arg(y).arg(x + s).arg(y + s));
        } else if (op == QLatin1String("nestedBoxes")) {
            // "nestedBoxes N": N squares side by side, each drawn after the one it holds.
            for (int k = 0; k < n; ++k) {
                const double x = 20 + 90 * (k % 10), y = 20 + 90 * (k / 10);
                run(QStringLiteral("box %1 %2 20").arg(x + 20).arg(y + 20));
                run(QStringLiteral("box %1 %2 60").arg(x).arg(y));
            }
        } else if (op == QLatin1String("corner")) {
            // "corner N K dx dy": corner K of polygon N dragged.
            const QPointF from = m_polygons.at(n).at(words.value(2).toInt());
            const QPointF to = from + QPointF(words.value(3).toDouble(), words.value(4).toDouble());
            m_data.currentTool = IDLE_ACTION;
            SceneInput::click(m_scene, onOutline(n));
            SceneInput::drag(m_scene, from, to);
            m_polygons[n][words.value(2).toInt()] = to;
        } else if (op == QLatin1String("polygonMenuDelete")) {
            m_data.currentTool = IDLE_ACTION;
            m_host->menuAnswers.enqueue(QStringLiteral("Delete"));
            const int before = m_scene->itemList.size();
            SceneInput::click(m_scene, onOutline(n), Qt::RightButton);
            QCOMPARE(m_scene->itemList.size(), before - 1);
            m_polygons[n] = QPolygonF();
        } else if (op == QLatin1String("marks")) {
            // "marks K N": N more counts in category K.
            m_host->category = n;
            BrelvantaColorCounting *c = counting(n);
            const int had = c ? c->labelTexts().size() : 0;
            for (int k = 0; k < words.value(2).toInt(); ++k) {
                m_data.currentTool = COUNT_ACTION;
                SceneInput::click(m_scene, markAt(n, had + k));
            }
            m_data.currentTool = IDLE_ACTION;
        } else if (op == QLatin1String("labelMenuDelete")) {
            // "labelMenuDelete K i": the menu's Delete on count i (from 0) of category K.
            m_data.currentTool = IDLE_ACTION;
            m_host->menuAnswers.enqueue(QStringLiteral("Delete"));
            SceneInput::click(m_scene, markAt(n, words.value(2).toInt()) + QPointF(6, 8), Qt::RightButton);
        }
    }

private slots:
    void init()
    {
        m_host = openScene<CountingHost>(MeasurementTable::create(nullptr), QRectF(0, 0, 1000, 800));
        m_data.penWidth = 2;
        m_loaded.clear();
        m_lines.clear();
        m_polygons.clear();
    }

    void cleanup()
    {
        closeScene();
    }

    void tableFollowsEveryChange_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("lines drawn") << QStringList{"line", "line", "line"};
        QTest::newRow("end dragged") << QStringList{"line", "line", "line", "stretch 0", "stretch 1"};
        QTest::newRow("undo and redo") << QStringList{"line", "line", "line", "undo", "undo", "redo", "undo",
                                                      "redo", "redo"};
        QTest::newRow("older item redone") << QStringList{"line", "line", "line", "undo", "undo", "undo", "redo"};
        QTest::newRow("drawn over undone") << QStringList{"line", "line", "undo", "line"};
        QTest::newRow("delete key keeps numbers") << QStringList{"line", "line", "line", "deleteKey 1", "line"};
        QTest::newRow("menu delete renumbers") << QStringList{"line", "line", "line", "line", "menuDelete 1"};
        QTest::newRow("calibration") << QStringList{"line", "line", "calibrate", "stretch 0"};
        QTest::newRow("loaded rows stay on top") << QStringList{"line", "load", "line", "undo", "line"};
        QTest::newRow("table written from outside") << QStringList{"line", "line", "outside", "line"};
        QTest::newRow("cleared") << QStringList{"line", "line", "clear", "line"};
        // Rows of the later items are found from the table's end.
        QTest::newRow("later items edited") << QStringList{"load", "line", "line", "line", "line", "line", "line",
                                                           "deleteKey 4", "stretch 3", "stretch 5", "undo", "undo",
                                                           "redo", "deleteKey 1", "stretch 5", "menuDelete 2",
                                                           "stretch 3"};
        // Enough deletions that the places kept for deleted items are given up.
        QStringList manyDeleted;
        for (int i = 0; i < 24; ++i)
            manyDeleted << QStringLiteral("line");
        for (int i = 0; i < 24; i += 2)
            manyDeleted << QStringLiteral("deleteKey %1").arg(i);
        for (int i = 23; i > 8; i -= 2)
            manyDeleted << QStringLiteral("deleteKey %1").arg(i);
        manyDeleted << QStringLiteral("line") << QStringLiteral("stretch 3") << QStringLiteral("menuDelete 5");
        QTest::newRow("many deleted") << manyDeleted;
    }

    void tableFollowsEveryChange()
    {
        QFETCH(QStringList, steps);
        for (const QString &step : qAsConst(steps)) {
            run(step);
            if (tableText() != expectedText())
                qWarning() << "after" << step;
            QCOMPARE(tableText().join(" / "), expectedText().join(" / "));
        }
    }

    // A stored table's rows get the heights the table's own sizing to
    // contents gives them, at any width, under the dock's style sheet too.
    void rowsSizedAsTheTableSizesThem_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("styleSheet");
        QTest::addColumn<bool>("shown");
        QTest::newRow("wide") << 600 << QString() << true;
        QTest::newRow("narrow") << 170 << QString() << true;
        // Names and values of many digits over two and three lines.
        QTest::newRow("very narrow") << 110 << QString() << true;
        QTest::newRow("narrow, under the dock's style sheet")
            << 170 << QStringLiteral("background-color:#e7e7e7;color:black;") << true;
        // After the rows above, in the usual font: what was learnt of that
        // font is not taken for another.
        QTest::newRow("narrow, in a larger font") << 170 << QStringLiteral("font-size:17pt;") << true;
        // As in the window's dock before it is first shown: the columns
        // are narrower than most texts.
        QTest::newRow("never shown, under the dock's style sheet")
            << 270 << QStringLiteral("background-color:#e7e7e7;color:black;") << false;
    }

    void rowsSizedAsTheTableSizesThem()
    {
        QFETCH(int, width);
        QFETCH(QString, styleSheet);
        QFETCH(bool, shown);
        const QStringList special[] = {
            {QStringLiteral("AVeryLongToolNameWithoutAnySpaceInIt"), QStringLiteral("Length"), QStringLiteral("1"),
             QStringLiteral("mm")},
            {QStringLiteral("a tool name with spaces that wraps"), QStringLiteral("Length"), QStringLiteral("2"),
             QStringLiteral("mm")},
            {QStringLiteral("two\nlines"), QStringLiteral("Area"), QStringLiteral("3"), QStringLiteral("mm")},
            {QStringLiteral("长度测量"), QStringLiteral("Length"), QStringLiteral("4"), QStringLiteral("mm")},
            {QStringLiteral("e\u0301"), QStringLiteral("Angle"), QStringLiteral("5"), QStringLiteral("°")},
            {QString(), QString(), QString(), QString()},
            {QStringLiteral("A1"), QStringLiteral("Area"), QStringLiteral("6"), QStringLiteral("µm²")},
            // Numbered names and values of one form but not one length.
            {QStringLiteral("L123456"), QStringLiteral("Length"), QStringLiteral("12.5"), QStringLiteral("mm")},
            {QStringLiteral("L1234567890123456"), QStringLiteral("Length"), QStringLiteral("98765432101234.5"),
             QStringLiteral("mm")},
        };
        QWidget frames[2];
        MeasurementTableView *tables[2];
        for (int t = 0; t < 2; ++t) {
            frames[t].setStyleSheet(styleSheet);
            tables[t] = MeasurementTable::create(&frames[t]);
            tables[t]->setGeometry(0, 0, width, 400);
            tables[t]->setVisible(shown);
            for (int r = 0; r < 300; ++r) {
                const int s = r % 37;
                MeasurementTable::appendTextRow(
                    tables[t], s < int(std::size(special))
                                   ? special[s]
                                   : QStringList{QStringLiteral("L%1").arg(r + 1), QStringLiteral("Length"),
                                                 QString::number(0.5 + r * 0.01), QStringLiteral("mm")});
                // A measured value, as the window puts it.
                if (s == int(std::size(special)) + 1)
                    tables[t]->setCell(r, 2, (1234.5678 + r));
            }
            MeasurementTable::appendSeparatorRow(tables[t]);
            frames[t].resize(width, 400);
            frames[t].setVisible(shown);
        }
        if (shown)
            QVERIFY(QTest::qWaitForWindowExposed(&frames[1]));
        tables[0]->resizeRowsToContents();
        MeasurementTable::resizeRowsToContents(tables[1]);
        QSet<int> heights;
        for (int r = 0; r < tables[0]->rowCount(); ++r) {
            QCOMPARE(tables[1]->rowHeight(r), tables[0]->rowHeight(r));
            heights.insert(tables[0]->rowHeight(r));
        }
        // The table holds rows of more than one height.
        QVERIFY(heights.size() > 1);
        // The view lays the rows out and paints them as after its own
        // sizing, and a row added later takes the same default height.
        QCOMPARE(tables[1]->verticalHeader()->defaultSectionSize(),
                 tables[0]->verticalHeader()->defaultSectionSize());
        if (shown) {
            QRegion painted;
            PaintRecorder recorder(tables[1]->viewport(), &painted);
            QTRY_COMPARE(tables[1]->verticalScrollBar()->maximum(), tables[0]->verticalScrollBar()->maximum());
            QTRY_VERIFY(painted.contains(tables[1]->viewport()->rect()));
            for (MeasurementTableView *table : tables)
                MeasurementTable::appendTextRow(table, {QStringLiteral("new")});
            QCOMPARE(tables[1]->rowHeight(tables[1]->rowCount() - 1), tables[0]->rowHeight(tables[0]->rowCount() - 1));
        }
        if (!shown) {
            // Shown later, the rows keep the heights they were given.
            for (int t = 0; t < 2; ++t) {
                tables[t]->show();
                frames[t].show();
            }
            QVERIFY(QTest::qWaitForWindowExposed(&frames[1]));
            for (int r = 0; r < tables[0]->rowCount(); ++r)
                QCOMPARE(tables[1]->rowHeight(r), tables[0]->rowHeight(r));
        }
    }

    // A hidden table sized for later gets, once shown, the heights the
    // table's own sizing gives it as shown; when its rows change first, the
    // heights that sizing gave it while hidden; one cleared or destroyed
    // first is left alone.
    void hiddenTableSizedOnceShownOrChanged_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("shown") << "shown";
        QTest::newRow("row appended") << "row appended";
        QTest::newRow("sized again") << "sized again";
        QTest::newRow("cleared") << "cleared";
        QTest::newRow("destroyed") << "destroyed";
    }

    void hiddenTableSizedOnceShownOrChanged()
    {
        QFETCH(QString, then);
        QWidget frames[2];
        MeasurementTableView *tables[2];
        for (int t = 0; t < 2; ++t) {
            frames[t].setStyleSheet(QStringLiteral("background-color:#e7e7e7;color:black;"));
            tables[t] = MeasurementTable::create(&frames[t]);
            frames[t].resize(270, 400);
            for (int r = 0; r < 60; ++r)
                MeasurementTable::appendTextRow(
                    tables[t], {r % 3 ? QStringLiteral("L%1").arg(r + 1) : QStringLiteral("a tool that wraps"),
                                QStringLiteral("Length"), QString::number(0.5 + r * 0.37), QStringLiteral("µm")});
        }
        // The reference is sized where the user sees it: shown, at the widths
        // the columns settle at, not the starting widths of a hidden table.
        if (then != "shown")
            tables[0]->resizeRowsToContents();
        MeasurementTable::resizeRowsToContentsWhenShown(tables[1]);
        const int unsized = tables[1]->rowHeight(0);
        if (then == "shown") {
            const int starting = tables[0]->columnWidth(2);
            for (QWidget &frame : frames) {
                frame.show();
                frame.findChild<MeasurementTableView *>()->show();
            }
            QVERIFY(QTest::qWaitForWindowExposed(&frames[1]));
            QTRY_VERIFY(tables[0]->columnWidth(2) != starting);
            QTRY_COMPARE(tables[1]->columnWidth(2), tables[0]->columnWidth(2));
            QCoreApplication::processEvents();
            tables[0]->resizeRowsToContents();
        } else if (then == "row appended") {
            for (MeasurementTableView *table : tables)
                MeasurementTable::appendTextRow(table, {QStringLiteral("new")});
        } else if (then == "sized again") {
            // Narrower columns now: the later sizing is the one that holds.
            for (MeasurementTableView *table : tables) {
                table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
                table->setColumnWidth(0, 20);
            }
            tables[0]->resizeRowsToContents();
            MeasurementTable::resizeRowsToContentsWhenShown(tables[1]);
            for (MeasurementTableView *table : tables)
                MeasurementTable::appendTextRow(table, {QStringLiteral("new")});
        } else if (then == "cleared") {
            tables[1]->setRowCount(0);
            tables[1]->clearContents();
            MeasurementTable::appendTextRow(tables[1], {QStringLiteral("a tool that wraps")});
            QCOMPARE(tables[1]->rowHeight(0), unsized);
            return;
        } else {
            delete tables[1];
            return;
        }
        // A row added later is not sized.
        QCOMPARE(tables[1]->rowCount(), tables[0]->rowCount());
        QSet<int> heights;
        for (int r = 0; r < tables[0]->rowCount(); ++r) {
            QCOMPARE(tables[1]->rowHeight(r), tables[0]->rowHeight(r));
            heights.insert(tables[0]->rowHeight(r));
        }
        QVERIFY(heights.size() > 1);
    }

    // A shown table sized as a picture opens, gone through at once the way
    // a user goes: the rows in sight, the scroll bar and, once the window
    // has settled, every row read as after sizing the whole table at once.
    // Long tool names far down wrap to two lines when reached; a drag of the
    // scroll bar is not moved under the pointer meanwhile.
    void shownTableSizedWhereTheUserGoes_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("scroll bar's Bottom") << "Bottom";
        QTest::newRow("scroll bar dragged to the end") << "scroll bar";
        QTest::newRow("row appended") << "row appended";
        QTest::newRow("cell changed far down") << "cell changed";
    }

    void shownTableSizedWhereTheUserGoes()
    {
        QFETCH(QString, then);
        const int rows = 4000;
        const QString wraps = QStringLiteral("a tool that wraps");
        QWidget frames[2];
        MeasurementTableView *tables[2];
        for (int t = 0; t < 2; ++t) {
            frames[t].setStyleSheet(QStringLiteral("background-color:#e7e7e7;color:black;"));
            tables[t] = MeasurementTable::create(&frames[t]);
            tables[t]->setGeometry(0, 0, 270, 400);
            for (int r = 0; r < rows; ++r)
                MeasurementTable::appendTextRow(
                    tables[t], {r % 10 == 3 || r == rows - 5 ? wraps : QStringLiteral("L%1").arg(r + 1),
                                QStringLiteral("Length"), QString::number(0.5 + r * 0.37), QStringLiteral("µm")});
            frames[t].resize(270, 400);
            frames[t].show();
            tables[t]->show();
        }
        QVERIFY(QTest::qWaitForWindowExposed(&frames[1]));
        QTest::qWait(20);
        QCOMPARE(tables[1]->columnWidth(0), tables[0]->columnWidth(0));
        MeasurementTable::resizeRowsToContents(tables[0]);
        MeasurementTable::resizeRowsToContentsWhenShown(tables[1]);
        // The views lay out and paint once, as before the user can act.
        QCoreApplication::processEvents();

        const auto sameRows = [&](int first, int last) {
            for (int r = first; r <= last; ++r)
                if (tables[1]->rowHeight(r) != tables[0]->rowHeight(r)
                    || tables[1]->rowViewportPosition(r) != tables[0]->rowViewportPosition(r))
                    return false;
            return true;
        };
        // A move with the button held, as the pointer sends it (QTest's own
        // moves the cursor, which goes nowhere without a screen).
        const auto dragTo = [](QWidget *widget, QPoint to) {
            QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
            QCoreApplication::sendEvent(widget, &move);
        };
        // The thumb of the table's scroll bar, where the user takes it.
        const auto thumb = [](QScrollBar *bar) {
            QStyleOptionSlider option;
            option.initFrom(bar);
            option.subControls = QStyle::SC_All;
            option.orientation = bar->orientation();
            option.minimum = bar->minimum();
            option.maximum = bar->maximum();
            option.sliderPosition = bar->sliderPosition();
            option.sliderValue = bar->value();
            option.singleStep = bar->singleStep();
            option.pageStep = bar->pageStep();
            return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar).center();
        };
        // The rows in sight at once as at the end, the long name on two lines.
        if (then == "Bottom" || then == "scroll bar") {
            for (int t : {1, 0}) {
                MeasurementTableView *table = tables[t];
                QScrollBar *bar = table->verticalScrollBar();
                // What the bar's context menu does (the table's cells take
                // no current cell, so Ctrl+End has none to move).
                if (then == "Bottom") {
                    bar->triggerAction(QAbstractSlider::SliderToMaximum);
                    continue;
                }
                const QPoint grip = thumb(bar);
                QTest::mousePress(bar, Qt::LeftButton, {}, grip);
                dragTo(bar, QPoint(grip.x(), bar->height() / 2));
                if (t == 1) {
                    // Held in the middle while the window is idle: the bar
                    // and the rows in sight stay.
                    const int value = bar->value();
                    const int maximum = bar->maximum();
                    QVERIFY(value > 0 && value < maximum);
                    QCOMPARE(maximum, tables[0]->verticalScrollBar()->maximum());
                    const int top = table->rowAt(0);
                    const int below = table->rowViewportPosition(top + 1);
                    for (int r = top; r < top + 30; ++r)
                        QCOMPARE(table->rowHeight(r), tables[0]->rowHeight(r));
                    QTest::qWait(100);
                    QCOMPARE(bar->value(), value);
                    QCOMPARE(bar->maximum(), maximum);
                    QCOMPARE(table->rowAt(0), top);
                    QCOMPARE(table->rowViewportPosition(top + 1), below);
                }
                dragTo(bar, QPoint(grip.x(), bar->height() + 50));
                QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(grip.x(), bar->height() + 50));
            }
            QCOMPARE(tables[1]->verticalScrollBar()->value(), tables[1]->verticalScrollBar()->maximum());
            QCOMPARE(tables[1]->verticalScrollBar()->maximum(), tables[0]->verticalScrollBar()->maximum());
            QCOMPARE(tables[1]->rowAt(0), tables[0]->rowAt(0));
            QVERIFY(sameRows(tables[1]->rowAt(0), rows - 1));
            QVERIFY(tables[1]->rowHeight(rows - 5) > tables[1]->rowHeight(rows - 4));
        } else if (then == "row appended") {
            for (MeasurementTableView *table : tables)
                MeasurementTable::appendTextRow(table, {QStringLiteral("new")});
            QVERIFY(sameRows(0, rows));
        } else {
            // A cell far down changed as the window writes one: the row
            // reads its new text once reached, the others as before.
            for (MeasurementTableView *table : tables)
                table->setCell(rows - 100, 0, wraps);
            tables[0]->setRowHeight(rows - 100, tables[0]->rowHeight(303));
            QVERIFY(sameRows(0, rows - 1));
        }
        // Once settled, every row as sized at once, and the bar where it was.
        const int value = tables[1]->verticalScrollBar()->value();
        QTRY_VERIFY(sameRows(0, tables[0]->rowCount() - 1));
        QCOMPARE(tables[1]->verticalScrollBar()->value(), value);
        QCOMPARE(tables[1]->verticalScrollBar()->maximum(), tables[0]->verticalScrollBar()->maximum());
        QCOMPARE(tables[1]->verticalHeader()->defaultSectionSize(), tables[0]->verticalHeader()->defaultSectionSize());
    }

    // Sizing the rows leaves the header's least row height as it was: worked
    // out from the font (so a larger font raises it), or the one set by hand.
    void sizingKeepsTheLeastRowHeight_data()
    {
        QTest::addColumn<int>("setByHand");
        QTest::newRow("from the font") << -1;
        QTest::newRow("set by hand") << 7;
    }

    void sizingKeepsTheLeastRowHeight()
    {
        QFETCH(int, setByHand);
        QWidget frame;
        MeasurementTableView *table = MeasurementTable::create(&frame);
        table->verticalHeader()->setMinimumSectionSize(setByHand);
        const int before = table->verticalHeader()->minimumSectionSize();
        for (int r = 0; r < 20; ++r)
            MeasurementTable::appendTextRow(table, {QStringLiteral("L%1").arg(r + 1), QStringLiteral("Length"),
                                                    QString::number(0.5 + r * 0.37), QStringLiteral("mm")});
        MeasurementTable::resizeRowsToContents(table);
        QCOMPARE(table->verticalHeader()->minimumSectionSize(), before);
        QFont larger = table->font();
        larger.setPointSizeF(larger.pointSizeF() * 3);
        table->setFont(larger);
        if (setByHand < 0)
            QVERIFY(table->verticalHeader()->minimumSectionSize() > before);
        else
            QCOMPARE(table->verticalHeader()->minimumSectionSize(), setByHand);
    }

    void tableLooksAsBuilt()
    {
        QCOMPARE(m_table->columnCount(), 4);
        QStringList headers;
        for (int c = 0; c < 4; ++c)
            headers << m_table->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{"Tool", "Parameter", "Value", "Unit"}));
        QCOMPARE(m_table->horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
        run("line");
        const QModelIndex value = m_table->model()->index(0, 2);
        QCOMPARE(value.flags(), Qt::ItemFlags(Qt::ItemIsSelectable));
        QCOMPARE(value.data(Qt::DisplayRole).userType(), int(QMetaType::Double));
    }

    // Only the polygons that changed are tested again for nesting; the ratio
    // rows must stay those of every pair tested afresh.
    void nestingRatiosFollowEveryChange_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("ratioRows");
        QTest::newRow("nested, outer first") << QStringList{"box 100 100 300", "box 150 150 100"} << 1;
        QTest::newRow("nested, inner first") << QStringList{"box 150 150 100", "box 100 100 300"} << 1;
        QTest::newRow("overlapping") << QStringList{"box 100 100 200", "box 200 200 200"} << 0;
        QTest::newRow("disjoint") << QStringList{"box 100 100 100", "box 300 100 100"} << 0;
        QTest::newRow("touching inside") << QStringList{"box 100 100 300", "box 100 100 100"} << -1;
        QTest::newRow("touching outside") << QStringList{"box 100 100 100", "box 200 100 100"} << -1;
        QTest::newRow("same outline") << QStringList{"box 100 100 200", "box 100 100 200"} << -1;
        QTest::newRow("three deep") << QStringList{"box 100 100 400", "box 150 150 300", "box 200 200 200"} << 3;
        QTest::newRow("triangle in box") << QStringList{"box 100 100 300", "polygon 150,350 350,350 250,150"} << 1;
        QTest::newRow("inner undone and redone")
            << QStringList{"box 100 100 300", "box 150 150 100", "undo", "redo", "undo"} << 0;
        QTest::newRow("outer undone, another drawn")
            << QStringList{"box 150 150 100", "box 100 100 300", "undo", "box 120 120 200"} << 1;
        QTest::newRow("corner dragged out and back")
            << QStringList{"box 100 100 300", "box 150 150 100", "corner 1 2 300 0", "corner 1 2 -300 0"} << 1;
        QTest::newRow("corner dragged in")
            << QStringList{"box 100 100 200", "box 250 150 100", "corner 1 1 -80 0", "corner 1 2 -80 0"} << 1;
        QTest::newRow("renumbered by the menu")
            << QStringList{"box 600 100 50", "box 100 100 300", "box 150 150 100", "polygonMenuDelete 0"} << 1;
        QTest::newRow("middle one deleted from the menu")
            << QStringList{"box 100 100 300", "box 150 150 100", "box 180 180 20", "polygonMenuDelete 1"} << 1;
        QTest::newRow("calibrated") << QStringList{"box 100 100 300", "box 150 150 100", "calibrate"} << 1;
        // A table rewritten whole tests every polygon at once.
        QTest::newRow("many, table rewritten")
            << QStringList{"nestedBoxes 40", "outside", "undo", "undo", "redo", "box 25 25 50", "load"} << 41;
        // Enough deletions before the polygons that the places kept for
        // deleted items are given up: the polygons' places move.
        QStringList manyDeleted;
        for (int i = 0; i < 20; ++i)
            manyDeleted << QStringLiteral("line");
        manyDeleted << "box 520 40 20" << "box 500 20 60" << "box 620 40 20" << "box 600 20 60";
        for (int i = 0; i < 18; ++i)
            manyDeleted << QStringLiteral("deleteKey %1").arg(i);
        manyDeleted << "corner 1 1 -50 0";
        QTest::newRow("many deleted before them") << manyDeleted << 1;
    }

    void nestingRatiosFollowEveryChange()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, ratioRows);
        for (const QString &step : qAsConst(steps)) {
            run(step);
            QCOMPARE(tableRatios().join(" / "), allPairsRatios().join(" / "));
            QCOMPARE(tableText().join(" / "), expectedText().join(" / "));
        }
        if (ratioRows >= 0)
            QCOMPARE(tableRatios().size(), ratioRows);
    }

    // Counts stay numbered 1 to n and the table lists n, with hundreds of
    // counts and every change that shows, hides or deletes a label.
    void countsFollowEveryChange_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("counts");
        const QStringList many{"marks 0 150", "marks 1 120"};
        QTest::newRow("added") << many << QStringList{"A=150", "B=120"};
        QTest::newRow("undone") << many + QStringList{"undo", "undo", "undo"} << QStringList{"A=150", "B=117"};
        QTest::newRow("redone") << many + QStringList{"undo", "undo", "undo", "redo"}
                                << QStringList{"A=150", "B=118"};
        QTest::newRow("counted on after undo") << many + QStringList{"undo", "undo", "marks 0 1", "marks 1 1"}
                                               << QStringList{"A=151", "B=119"};
        QTest::newRow("category undone whole") << QStringList{"marks 0 3", "marks 1 2", "undo", "undo", "undo"}
                                               << QStringList{"A=2"};
        QTest::newRow("undone whole, counted again")
            << QStringList{"marks 0 3", "marks 1 2", "undo", "undo", "marks 1 1"} << QStringList{"A=3", "B=1"};
        QTest::newRow("label deleted from the menu") << many + QStringList{"labelMenuDelete 0 4", "marks 0 1"}
                                                     << QStringList{"A=150", "B=120"};
    }

    void countsFollowEveryChange()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, counts);
        for (const QString &step : qAsConst(steps)) {
            run(step);
            // The menu's Delete of a count leaves the table to the next refill.
            if (!step.startsWith(QLatin1String("labelMenuDelete")))
                QCOMPARE(tableText().join(" / "), expectedText().join(" / "));
        }
        QStringList seen;
        for (int k = 0; k < 6; ++k) {
            BrelvantaColorCounting *c = counting(k);
            if (!c)
                continue;
            // The labels shown, and their numbers 1 to n in order.
            QStringList shown, numbered;
            const QStringList texts = c->labelTexts();
            const QList<QGraphicsTextItem *> labels = c->labels();
            QCOMPARE(labels.size(), texts.size());
            for (int i = 0; i < labels.size(); ++i)
                if (labels.at(i)->isVisible())
                    shown << texts.at(i);
            for (int i = 1; i <= shown.size(); ++i)
                numbered << c->getCategoryName() + QString::number(i);
            QCOMPARE(shown, numbered);
            QCOMPARE(c->getCounting(), shown.size());
            if (!shown.isEmpty())
                seen << c->getCategoryName() + "=" + QString::number(shown.size());
            // The table's row of the category.
            QStringList rows;
            for (const QString &row : tableText())
                if (row.startsWith(c->getCategoryName() + "|Objects|"))
                    rows << row;
            QCOMPARE(rows.size(), shown.isEmpty() ? 0 : 1);
            if (!shown.isEmpty())
                QCOMPARE(rows.first().section('|', 2, 2), QString::number(shown.size()));
        }
        QCOMPARE(seen, counts);
    }

    void dockTitleBarExportsAndGoesOnClose()
    {
        initBrelvantaResources();
        BrelvantaDockWidget dock(nullptr, true);
        QSignalSpy exports(&dock, &BrelvantaDockWidget::exportMeasurements);
        QSignalSpy closing(&dock, &BrelvantaDockWidget::closing);
        QVERIFY(dock.titleBarWidget() == dock.titleWidget);
        QCOMPARE(dock.exportButton->toolTip(), QStringLiteral("Export As Excel/CSV"));
        QVERIFY2(!dock.exportButton->icon().pixmap(37, 37).isNull(), "the export picture is compiled in");
        dock.exportButton->click();
        QCOMPARE(exports.size(), 1);
        dock.show();
        dock.close();
        QCOMPARE(closing.size(), 1);
        QVERIFY(!dock.titleWidget && !dock.exportButton && !dock.titleLabel && !dock.titleLayout);
        QVERIFY(!dock.titleBarWidget());

        BrelvantaDockWidget plain(nullptr, false);
        QVERIFY(!plain.titleWidget && !plain.exportButton);
    }
};

QTEST_MAIN(TestTableUpdate)
#include "tst_tableupdate.moc"
