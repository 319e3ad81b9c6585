#include "MeasurementSceneFixture.h"
#include "RecordingSceneHost.h"
#include "SceneInput.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"

#include "items/MeasurementShared.h"
#include "scene/BrelvantaDockWidget.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/MeasurementTable.h"
#include "scene/SceneData.h"

#include <QCloseEvent>
#include <QDebug>
#include <QHeaderView>
#include <QSet>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <iterator>
#include <memory>

// The measurement table is updated item by item; after any change it must
// read exactly as a refill from scratch would write it: the rows loaded
// with the picture, then every visible item's rows in creation order.
class TestTableUpdate : public QObject, private MeasurementSceneFixture
{
    Q_OBJECT

    RecordingSceneHost *m_host = nullptr;
    QStringList m_loaded;
    // The ends of each line drawn, by creation.
    QList<QPair<QPointF, QPointF>> m_lines;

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
            m_table->item(m_table->rowCount() - 1, 0)->setText(QStringLiteral("scribbled"));
            m_scene->updateTable();
        } else if (op == QLatin1String("clear")) {
            m_scene->clearMeasure();
        }
    }

private slots:
    void init()
    {
        m_host = openScene<RecordingSceneHost>(MeasurementTable::create(nullptr), QRectF(0, 0, 1000, 800));
        m_data.penWidth = 2;
        m_loaded.clear();
        m_lines.clear();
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
        QTest::newRow("narrow, under the dock's style sheet")
            << 170 << QStringLiteral("background-color:#e7e7e7;color:black;") << true;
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
        };
        QWidget frames[2];
        QTableWidget *tables[2];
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
                    tables[t]->setItem(r, 2, MeasurementTable::cell(1234.5678 + r));
            }
            MeasurementTable::appendSeparatorRow(tables[t]);
            // A row header of two lines.
            tables[t]->setVerticalHeaderItem(40, new QTableWidgetItem(QStringLiteral("41\nb")));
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

    // A hidden table sized for later gets, once shown or when its rows
    // change, the heights the table's own sizing gave it while hidden; one
    // cleared or destroyed first is left alone.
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
        QTableWidget *tables[2];
        for (int t = 0; t < 2; ++t) {
            frames[t].setStyleSheet(QStringLiteral("background-color:#e7e7e7;color:black;"));
            tables[t] = MeasurementTable::create(&frames[t]);
            frames[t].resize(270, 400);
            for (int r = 0; r < 60; ++r)
                MeasurementTable::appendTextRow(
                    tables[t], {r % 3 ? QStringLiteral("L%1").arg(r + 1) : QStringLiteral("a tool that wraps"),
                                QStringLiteral("Length"), QString::number(0.5 + r * 0.37), QStringLiteral("µm")});
        }
        tables[0]->resizeRowsToContents();
        MeasurementTable::resizeRowsToContentsWhenShown(tables[1]);
        const int unsized = tables[1]->rowHeight(0);
        if (then == "shown") {
            for (QWidget &frame : frames) {
                frame.show();
                frame.findChild<QTableWidget *>()->show();
            }
            QVERIFY(QTest::qWaitForWindowExposed(&frames[1]));
        } else if (then == "row appended") {
            for (QTableWidget *table : tables)
                MeasurementTable::appendTextRow(table, {QStringLiteral("new")});
        } else if (then == "sized again") {
            // Narrower columns now: the later sizing is the one that holds.
            for (QTableWidget *table : tables) {
                table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
                table->setColumnWidth(0, 20);
            }
            tables[0]->resizeRowsToContents();
            MeasurementTable::resizeRowsToContentsWhenShown(tables[1]);
            for (QTableWidget *table : tables)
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

    void tableLooksAsBuilt()
    {
        QCOMPARE(m_table->columnCount(), 4);
        QStringList headers;
        for (int c = 0; c < 4; ++c)
            headers << m_table->horizontalHeaderItem(c)->text();
        QCOMPARE(headers, (QStringList{"Tool", "Parameter", "Value", "Unit"}));
        QCOMPARE(m_table->horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
        run("line");
        QTableWidgetItem *value = m_table->item(0, 2);
        QCOMPARE(value->flags(), Qt::ItemFlags(Qt::ItemIsSelectable));
        QCOMPARE(value->data(Qt::DisplayRole).userType(), int(QMetaType::Double));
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
