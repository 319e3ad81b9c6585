#include "scene/MeasurementRowHeader.h"
#include "scene/MeasurementTableView.h"

#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {

// One step on the rows: "+n" appends n rows, "-n" drops the last n, "i@r:n"
// inserts n rows before row r, "r@r:n" removes n rows from row r, "h@r"
// hides row r, "s@r:h" sizes row r to h pixels, "m@a:b" moves row a to b,
// "o@r" puts the sort indicator on row r, "S" shows it, "f@p" gives the
// view a font of p points, "y@sheet" the style sheet given.
void apply(QTableView &view, MeasurementTableModel &rows, const QString &step)
{
    const QChar kind = step.at(0);
    if (kind == QLatin1Char('S')) {
        view.verticalHeader()->setSortIndicatorShown(true);
        return;
    }
    if (kind == QLatin1Char('y')) {
        view.setStyleSheet(step.mid(2));
        return;
    }
    if (kind == QLatin1Char('f')) {
        QFont font = view.font();
        font.setPointSize(step.mid(2).toInt());
        view.setFont(font);
        return;
    }
    if (kind == QLatin1Char('+')) {
        rows.setRowCount(rows.rowCount() + step.mid(1).toInt());
        return;
    }
    if (kind == QLatin1Char('-')) {
        rows.setRowCount(rows.rowCount() - step.mid(1).toInt());
        return;
    }
    const QStringList args = step.mid(2).split(QLatin1Char(':'));
    const int a = args.value(0).toInt();
    const int b = args.value(1).toInt();
    if (kind == QLatin1Char('i'))
        rows.insertRows(a, b);
    else if (kind == QLatin1Char('r'))
        rows.removeRows(a, b);
    else if (kind == QLatin1Char('h'))
        view.setRowHidden(a, true);
    else if (kind == QLatin1Char('s'))
        view.setRowHeight(a, b);
    else if (kind == QLatin1Char('m'))
        view.verticalHeader()->moveSection(a, b);
    else if (kind == QLatin1Char('o'))
        view.verticalHeader()->setSortIndicator(a, Qt::DescendingOrder);
}

// What the header tells the view: every row's place, size and state.
QStringList layoutOf(const QHeaderView *header)
{
    // Qt moves the sort indicator along as rows come and go before it.
    QStringList rows{QStringLiteral("count %1 length %2 sort indicator %3 %4 size %5x%6")
                         .arg(header->count())
                         .arg(header->length())
                         .arg(header->sortIndicatorSection())
                         .arg(header->sortIndicatorOrder())
                         .arg(header->sizeHint().width())
                         .arg(header->sizeHint().height())};
    for (int r = 0; r < header->count(); ++r)
        rows << QStringLiteral("%1: at %2 size %3 visual %4 %5")
                    .arg(r)
                    .arg(header->sectionPosition(r))
                    .arg(header->sectionSize(r))
                    .arg(header->visualIndex(r))
                    .arg(header->isSectionHidden(r) ? QStringLiteral("hidden") : QStringLiteral("shown"));
    return rows;
}

} // namespace

class TestMeasurementRowHeader : public QObject
{
    Q_OBJECT

private slots:
    // The same rows, sizes and hidden rows as Qt's own header after any
    // sequence of changes: at the end, in the middle, with rows sized,
    // hidden or moved (which take Qt's way), down to no row.
    void sameLayoutAsQtsHeader_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("rows appended one by one") << QStringList{"+1", "+1", "+1", "+1"};
        QTest::newRow("rows appended in blocks") << QStringList{"+5", "+3", "+12"};
        QTest::newRow("last rows dropped one by one") << QStringList{"+6", "-1", "-1", "-1"};
        QTest::newRow("last rows dropped in a block") << QStringList{"+9", "-4", "+2", "-3"};
        QTest::newRow("every row dropped, then new ones") << QStringList{"+4", "-4", "+3", "-1"};
        // A reopened picture's table: every row dropped and as many back,
        // with what sizes the numbers changed while the table was empty.
        QTest::newRow("every row dropped, then as many back")
            << QStringList{"+1200", "r@0:1200", "+1200", "r@0:1200", "+9", "r@0:9", "f@20", "+1200", "r@0:1200",
                           "y@QHeaderView::section { padding: 0 30px; }", "+1200", "h@7", "r@0:1200", "+1200"};
        QTest::newRow("a row sized, then rows at the end") << QStringList{"+5", "s@4:41", "s@1:9", "-1", "+3", "-2"};
        QTest::newRow("rows in the middle") << QStringList{"+6", "i@2:3", "r@1:2", "s@0:30", "i@0:1", "r@0:1", "-1"};
        QTest::newRow("a hidden row") << QStringList{"+6", "h@2", "-1", "+2", "r@1:1", "-2", "+1"};
        QTest::newRow("a hidden last row") << QStringList{"+4", "h@3", "+2", "-2", "+1"};
        QTest::newRow("a moved row") << QStringList{"+5", "m@0:3", "+2", "-1", "-3", "+1"};
        QTest::newRow("the sort indicator on a row") << QStringList{"+6", "o@2", "+3", "-2", "-4", "-1", "+2"};
        QTest::newRow("the sort indicator on the last row") << QStringList{"+5", "o@4", "-1", "+2", "-2"};
        // The header's own width follows its rows' numbers as they are drawn.
        QTest::newRow("rows of more digits, then fewer")
            << QStringList{"+9", "+1", "+95", "+900", "-990", "+12000", "-11990"};
        // Numbers of as many digits at the end, other numbers each time.
        QTest::newRow("tables of other lengths, as many digits")
            << QStringList{"+1000", "-1", "+377", "-950", "+8111", "-3", "+5"};
        QTest::newRow("a larger font, then a smaller one") << QStringList{"+120", "f@20", "+3", "f@6", "-100"};
        QTest::newRow("a style sheet, then none")
            << QStringList{"+120", "y@QHeaderView::section { padding: 0 30px; font-size: 18pt; }", "+3", "y@", "-100"};
        QTest::newRow("the sort indicator shown") << QStringList{"+120", "S", "o@3", "+3", "-100"};
    }

    void sameLayoutAsQtsHeader()
    {
        QFETCH(QStringList, steps);

        MeasurementTableView table;
        QTableView reference;
        MeasurementTableModel referenceRows;
        reference.setModel(&referenceRows);
        QVERIFY(qobject_cast<MeasurementRowHeader *>(table.verticalHeader()));
        table.resize(300, 200);
        reference.resize(300, 200);
        table.show();
        reference.show();
        QSignalSpy counted(table.verticalHeader(), &QHeaderView::sectionCountChanged);
        QSignalSpy referenceCounted(reference.verticalHeader(), &QHeaderView::sectionCountChanged);
        QSignalSpy sorted(table.verticalHeader(), &QHeaderView::sortIndicatorChanged);
        QSignalSpy referenceSorted(reference.verticalHeader(), &QHeaderView::sortIndicatorChanged);
        for (const QString &step : qAsConst(steps)) {
            apply(table, *table.rows(), step);
            apply(reference, referenceRows, step);
            QCOMPARE(layoutOf(table.verticalHeader()).join(QLatin1String("; ")),
                     layoutOf(reference.verticalHeader()).join(QLatin1String("; ")));
            QCOMPARE(table.verticalHeader()->sectionsClickable(), reference.verticalHeader()->sectionsClickable());
            QCOMPARE(table.verticalHeader()->highlightSections(), reference.verticalHeader()->highlightSections());
        }
        QCOMPARE(counted.size(), referenceCounted.size());
        for (int i = 0; i < counted.size(); ++i)
            QCOMPARE(counted.at(i), referenceCounted.at(i));
        QCOMPARE(sorted.size(), referenceSorted.size());
    }
};

QTEST_MAIN(TestMeasurementRowHeader)
#include "tst_measurementrowheader.moc"
