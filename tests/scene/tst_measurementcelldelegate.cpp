/*
 * Paints a MeasurementTableView twice and compares the images pixel by pixel: once with the
 * delegate the view comes with, once with a plain QStyledItemDelegate set in its place. The first
 * test crosses five style set-ups with eight table states; the second changes width, font or
 * direction after a first paint, or lays cells out before their rows arrive, to catch layouts used
 * past their time. Nothing but the delegate may change between the two compared paints, or the
 * result says nothing about it.
 */
#include "scene/MeasurementTable.h"
#include "scene/MeasurementTableModel.h"
#include "scene/MeasurementTableView.h"

#include <QApplication>
#include <QHeaderView>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QTest>

#include <memory>

namespace {

// The cells a measurement table holds, and those a style elides or wraps.
void fill(MeasurementTableView &table)
{
    // The tests address these rows by index: row 1 is selected, rows 0, 1 and 5 are resized, and
    // cell (5, 2) is selected on its own. Reordering them changes what those states cover.
    const QList<QStringList> rows = {
        {QStringLiteral("L1"), QStringLiteral("Length"), QStringLiteral("0.51"), QStringLiteral("mm")},
        {QStringLiteral("C12"), QStringLiteral("Diameter"), QStringLiteral("1234.5678"), QStringLiteral("µm")},
        {QStringLiteral("A3"), QString(), QStringLiteral("-7"), QString()},
        {QStringLiteral("Circle by three points and its radius"), QStringLiteral("Area"),
         QStringLiteral("123456789012345678901234567890"), QStringLiteral("mm²")},
        {QStringLiteral("two\nlines"), QStringLiteral("Angle"), QStringLiteral("45.00"), QStringLiteral("°")},
        {QStringLiteral("P7"), QStringLiteral("Perimeter"), QStringLiteral("3.14159"), QStringLiteral("in")},
    };
    for (const QStringList &row : rows)
        MeasurementTable::appendTextRow(&table, row);
    // The separator becomes row 6 and has a text row on each side.
    MeasurementTable::appendSeparatorRow(&table);
    MeasurementTable::appendTextRow(
        &table, {QStringLiteral("L2"), QStringLiteral("Length"), QStringLiteral("2.5"), QStringLiteral("mm")});
}

QImage painted(MeasurementTableView &table)
{
    // The grab takes in the whole widget, headers included, so a change there between two paints
    // would also show as a difference.
    table.viewport()->update();
    return table.grab().toImage();
}

} // namespace

class TestMeasurementCellDelegate : public QObject
{
    Q_OBJECT

private slots:
    // The table's cells look exactly as Qt's own delegate paints them, in
    // every state a cell shows: plain, selected, focused, cut short,
    // wrapped, right to left, in rows taller and lower than the text.
    void paintsAsQtsDelegate_data()
    {
        QTest::addColumn<QString>("look");
        QTest::addColumn<QString>("state");
        for (const char *look : {"fusion", "proxied fusion", "dock's style sheet", "style sheet for the cells",
                                 "style sheet for the cells once painted"}) {
            for (const char *state : {"plain", "selected", "focused", "inactive selection", "right to left",
                                      "rows sized", "disabled", "narrow"})
                QTest::addRow("%s, %s", look, state) << QString::fromLatin1(look) << QString::fromLatin1(state);
        }
    }

    void paintsAsQtsDelegate()
    {
        QFETCH(QString, look);
        QFETCH(QString, state);
        const auto fusion = [] { return QStyleFactory::create(QStringLiteral("fusion")); };
        // QProxyStyle takes ownership of the style it wraps. The pointer is declared before the
        // table so that a style set on the table alone, which the table does not own, outlives it.
        std::unique_ptr<QStyle> style(look == QLatin1String("fusion") ? fusion() : new QProxyStyle(fusion()));
        QVERIFY(style);
        QWidget window;
        window.resize(420, 520);
        MeasurementTableView table(&window);
        // Under a style sheet the table keeps the application's style, as in the
        // window.
        const bool sheet = look.contains(QLatin1String("sheet"));
        const QString dockSheet = QStringLiteral("background-color:#e7e7e7;color:black;");
        const QString cellSheet = QStringLiteral("QTableView::item { padding-left: 5px; color: navy; }");
        const bool cellsLater = look.contains(QLatin1String("once painted"));
        if (sheet) {
            // The application takes ownership of its style, so the pointer has to let go of it or
            // it would be deleted twice.
            QApplication::setStyle(style.release());
            // The "once painted" look starts with the dock's sheet and gets the cells' sheet only
            // after a first paint, further down.
            window.setStyleSheet(look.contains(QLatin1String("cells")) && !cellsLater ? cellSheet : dockSheet);
        } else {
            table.setStyle(style.get());
        }
        table.setGeometry(0, 0, 420, 520);
        table.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        fill(table);
        // This has to come before the "rows sized" heights below, which it would otherwise
        // overwrite.
        table.resizeRowsToContents();
        QWidget other;
        other.resize(50, 50);
        if (state == QLatin1String("right to left"))
            table.setLayoutDirection(Qt::RightToLeft);
        if (state == QLatin1String("rows sized")) {
            table.setRowHeight(0, 60);
            table.setRowHeight(1, 6);
            table.setRowHeight(5, 11);
        }
        if (state == QLatin1String("narrow"))
            table.setGeometry(0, 0, 150, 520);
        if (state == QLatin1String("disabled"))
            table.rows()->disableCells();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (state == QLatin1String("selected") || state == QLatin1String("inactive selection")) {
            table.selectRow(1);
            // Adds one cell to the selected row without clearing it, so a partly selected row is
            // painted too.
            table.selectionModel()->select(table.model()->index(5, 2), QItemSelectionModel::Select);
        }
        if (state == QLatin1String("focused")) {
            table.setFocus();
            table.setCurrentIndex(table.model()->index(0, 1));
        }
        if (state == QLatin1String("inactive selection")) {
            other.show();
            other.activateWindow();
            // Activating another window leaves the table its selection but makes the style paint
            // it in the inactive colours.
            QApplication::setActiveWindow(&other);
        } else {
            window.activateWindow();
            QApplication::setActiveWindow(&window);
        }

        if (cellsLater) {
            // A first paint under the old sheet gives the delegate the chance to keep something;
            // the new padding and colour must show all the same.
            painted(table);
            window.setStyleSheet(cellSheet);
        }
        const QImage ours = painted(table);
        // The view does not take ownership of a delegate, so the table is made its parent to have
        // it deleted.
        QAbstractItemDelegate *plain = new QStyledItemDelegate(&table);
        table.setItemDelegate(plain);
        const QImage qts = painted(table);
        QCOMPARE(ours.size(), qts.size());
        if (ours != qts) {
            // Both images go to the working directory, so a failure can be examined by eye.
            ours.save(QStringLiteral("cells-ours.png"));
            qts.save(QStringLiteral("cells-qt.png"));
            QFAIL("the cells differ from Qt's paint (cells-ours.png, cells-qt.png)");
        }
    }

    // Texts laid out for a paint before, or ahead from the rows of another
    // model, serve only a cell of the same text, font, width and direction:
    // after any change the cells still look as Qt's delegate paints them.
    void keptLayoutsServeOnlyTheSameCells_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("rows laid out ahead, then taken") << "ahead";
        QTest::newRow("columns narrowed") << "narrower";
        QTest::newRow("bold font") << "bold";
        QTest::newRow("right to left") << "right to left";
    }

    void keptLayoutsServeOnlyTheSameCells()
    {
        QFETCH(QString, change);
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
        QVERIFY(fusion);
        QWidget window;
        window.resize(420, 520);
        MeasurementTableView table(&window);
        table.setStyle(fusion.get());
        table.setGeometry(0, 0, 420, 520);
        table.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (change == QLatin1String("ahead")) {
            // The source table is never shown. Its rows are laid out for the target's cells first
            // and then moved over, so the target's first paint can meet layouts made before it
            // held a row.
            MeasurementTableView source;
            fill(source);
            MeasurementTable::layOutCellsAhead(&table, *source.rows());
            table.rows()->takeRowsFrom(*source.rows());
        } else {
            fill(table);
            table.resizeRowsToContents();
            // Leaves layouts behind for the present width, font and direction; the change comes
            // after it, so reusing them would show in the image.
            painted(table);
            if (change == QLatin1String("narrower"))
                table.setGeometry(0, 0, 150, 520);
            if (change == QLatin1String("bold")) {
                QFont bold = table.font();
                bold.setBold(true);
                table.setFont(bold);
            }
            if (change == QLatin1String("right to left"))
                table.setLayoutDirection(Qt::RightToLeft);
        }
        // Narrower or bold text can need other row heights. They are set before both compared
        // paints, so the two share the same geometry.
        table.resizeRowsToContents();
        // The view's scroll bars follow its new size.
        QCoreApplication::processEvents();
        const QImage ours = painted(table);
        table.setItemDelegate(new QStyledItemDelegate(&table));
        const QImage qts = painted(table);
        QCOMPARE(ours.size(), qts.size());
        if (ours != qts) {
            ours.save(QStringLiteral("kept-ours.png"));
            qts.save(QStringLiteral("kept-qt.png"));
            QFAIL("the cells differ from Qt's paint (kept-ours.png, kept-qt.png)");
        }
    }
};

QTEST_MAIN(TestMeasurementCellDelegate)
#include "tst_measurementcelldelegate.moc"
