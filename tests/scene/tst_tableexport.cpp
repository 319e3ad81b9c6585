/*
 * Checks what the measurement table's export leaves on disk and what it tells the user, as CSV and
 * as an Excel workbook. Each test starts with a freshly filled table and queues the answers a user
 * would give on m_prompt. It then runs MeasurementTableExporter, either through the whole dialog
 * path or by calling one writer directly, and looks at the files and the recorded messages. The
 * files are read back by a small CSV parser here and by the external unzip tool, so a mistake in
 * the writers is not hidden by reading with the same code. Failures are brought about by workbooks
 * that throw, missing or locked folders, and a FullDisk object.
 */
#include "FakePrompt.h"
#include "FullDisk.h"
#include "TestEnvironment.h"

#include "formats/CsvFileWriter.h"
#include "formats/ExcelInterop.h"
#include "platform/FileErrorText.h"
#include "platform/SettingsFile.h"
#include "scene/MeasurementTable.h"
#include "scene/MeasurementTableExporter.h"
#include "scene/MeasurementTableView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <stdexcept>

namespace {

using Rows = QList<QStringList>;

// A CSV reader of its own: quoted fields with doubled quotes inside, any
// separator inside quotes, lines ended by CR LF.
Rows readCsv(const QByteArray &bytes, QChar separator)
{
    // The text is walked once with a single flag for being inside quotes. There, separators and
    // line ends are plain content, and a doubled quote gives one quote: "a""b" reads as a"b.
    const QString text = QString::fromUtf8(bytes);
    Rows rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // The look ahead has to come before the test for a closing quote, or the first of two
            // quotes would end the field.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == separator) {
            row << field;
            field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            // Exported lines end with a separator, so this adds an empty fifth field to a row of
            // four cells; the expected rows carry a "" for it.
            row << field; // after the line's last separator
            rows << row;
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    // Text after the last CR LF is dropped, so a final line without its line end shows up as a
    // missing row.
    return rows;
}

// Gives empty bytes for a file that cannot be opened as well as for an empty one; tests that need
// to tell them apart check for the file itself.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A workbook part read by the unzip tool, not by the code under test.
QString unzipPart(const QString &workbook, const QString &part)
{
    // The -p option sends the part's bare content to standard output. A tool that is not
    // installed, takes over ten seconds or reports an error gives an empty string, so the tests
    // that need it fail rather than skip.
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), workbook, part});
    if (!unzip.waitForFinished(10000) || unzip.exitCode() != 0)
        return QString();
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

// Throws from its constructor, so the exporter's factory call never returns a workbook. This
// stands for a machine where Excel cannot be reached.
class FailingWorkbook : public ExcelInterop
{
public:
    FailingWorkbook()
        : ExcelInterop(NoWorkbook{})
    {
        throw std::invalid_argument("Failed to initialize interop with Excel (probably Excel is not installed)");
    }
};

// Can be built and filled like any workbook and fails only at saveAs, which separates a save
// failure from a workbook that could not be made at all.
class UnsavableWorkbook : public ExcelInterop
{
public:
    UnsavableWorkbook()
        : ExcelInterop(NoWorkbook{})
    {
    }
    void saveAs(const QString &) override { throw std::runtime_error("No space left on device"); }
};

} // namespace

// Qt Test runs init and cleanup around each test function, and around each data row of those with
// a _data slot, so the table and the queued answers never carry over.
class TestTableExport : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<MeasurementTableView> m_table;
    // Unlike the members above, this lives as long as the test object. Files stay in it from one
    // test to the next, so tests that list a folder or expect a file to be absent use names of
    // their own.
    QTemporaryDir m_dir;

    // The rows cover a non-ASCII name, quotes and a separator inside a cell, a negative number,
    // and texts starting with =, +, @ and -, which a spreadsheet could take for formulas. Three
    // rows are set by index, the spare fourth is cut off, and the text row is then appended in its
    // place, which leaves four rows.
    void fillTable()
    {
        m_table->setRowCount(0);
        m_table->setRowCount(4);
        MeasurementTable::setRow(m_table.get(), 0, MeasurementRow("α1", "Angle", 30.5, "°"));
        MeasurementTable::setRow(m_table.get(), 1, MeasurementRow("Say \"hi\"; ok", "Length", -2.5, "mm"));
        MeasurementTable::setRow(m_table.get(), 2, MeasurementRow("=HYPERLINK(\"x\")", "+SUM(A1)", 12.25, "@cmd"));
        // A row as loaded from a picture: every cell a text.
        m_table->setRowCount(3);
        MeasurementTable::appendTextRow(m_table.get(), {"-L1", "Area", "3.5", "mm²"});
    }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_prompt = std::make_unique<FakePrompt>();
        m_table.reset(MeasurementTable::create(nullptr));
        fillTable();
    }

    // Takes things down in the reverse order of init, so the environment outlives the prompt and
    // the table made within it.
    void cleanup()
    {
        m_table.reset();
        m_prompt.reset();
        m_env.reset();
    }

    void csvReadsBack()
    {
        const QString path = m_dir.filePath("table.csv");
        MeasurementTableExporter(m_table.get(), nullptr).writeAsCSVFile(path);
        const QByteArray bytes = readFile(path);
        // Looks at the raw bytes because readCsv would also accept unquoted fields. It also shows
        // that no byte order mark precedes the header.
        QVERIFY(bytes.startsWith("\"Tool\";\"Parameter\";\"Value\";\"Unit\";\r\n"));
        // Texts that start like a formula come back with an apostrophe in front, -L1 among them,
        // while the number -2.5 stays bare.
        QCOMPARE(readCsv(bytes, QLatin1Char(';')),
                 (Rows{{"Tool", "Parameter", "Value", "Unit", ""},
                       {"α1", "Angle", "30.5", "°", ""},
                       {"Say \"hi\"; ok", "Length", "-2.5", "mm", ""},
                       {"'=HYPERLINK(\"x\")", "'+SUM(A1)", "12.25", "'@cmd", ""},
                       {"'-L1", "Area", "3.5", "mm²", ""}}));
        // Exported rows look disabled until the table is written again.
        QCOMPARE(m_table->model()->index(0, 0).flags(), Qt::NoItemFlags);
    }

    void csvWriterQuotes_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "D1" << "\"D1\"";
        QTest::newRow("quote") << "a\"b" << "\"a\"\"b\"";
        QTest::newRow("formula") << "=1+1" << "\"'=1+1\"";
        QTest::newRow("tab") << "\tx" << "\"'\tx\"";
        // A leading sign alone does not call for the apostrophe: -12.5 and +3 are numbers and stay
        // as they are, while -x further down is text and gets one.
        QTest::newRow("negative number") << "-12.5" << "\"-12.5\"";
        QTest::newRow("plus number") << "+3" << "\"+3\"";
        QTest::newRow("minus text") << "-x" << "\"'-x\"";
        QTest::newRow("empty") << "" << "\"\"";
    }

    void csvWriterQuotes()
    {
        QFETCH(QString, cell);
        QFETCH(QString, written);
        QCOMPARE(QString::fromStdString(CsvFileWriter::quoted(cell.toStdString())), written);
    }

    void workbookHoldsTheTable()
    {
        const QString path = m_dir.filePath("table.xlsx");
        MeasurementTableExporter(m_table.get(), nullptr).exportAsExcelFile(path);
        QVERIFY(m_prompt->messages.isEmpty());
        const QString strings = unzipPart(path, "xl/sharedStrings.xml");
        const QString sheet = unzipPart(path, "xl/worksheets/sheet1.xml");
        QVERIFY2(!strings.isEmpty() && !sheet.isEmpty(), "unzip could not read the workbook");

        QStringList shared;
        // Allows attributes after the tag name, such as a request to keep spaces, but wants a
        // space before them, so longer tag names starting with t do not match. The ampersand is
        // unescaped last; done first, it would turn &amp;quot; into &quot; and then wrongly into a
        // quote.
        QRegularExpressionMatchIterator it =
            QRegularExpression(QStringLiteral("<t(?: [^>]*)?>([^<]*)</t>")).globalMatch(strings);
        while (it.hasNext())
            shared << it.next()
                          .captured(1)
                          .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                          .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                          .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                          .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        // Here the formula-like texts carry no apostrophe, unlike in the CSV file: a cell stored
        // as a string needs no such guard.
        const QStringList expected{"Tool", "Parameter", "Value", "Unit",     "α1",  "°",  "Say \"hi\"; ok",
                                   "=HYPERLINK(\"x\")", "+SUM(A1)", "@cmd", "-L1", "mm²"};
        for (const QString &text : expected)
            QVERIFY2(shared.contains(text), qPrintable(text));

        // Values are numbers (no shared-string type), texts are never formulas.
        const auto cell = [&sheet](const QString &ref) {
            // Gives the cell's remaining attributes and its content with a bar between them, or an
            // empty string when the sheet has no such cell. A result starting with the bar
            // therefore means a cell without a type.
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("<c r=\"%1\"([^>]*)>(.*?)</c>").arg(ref)).match(sheet);
            return m.hasMatch() ? m.captured(1) + QLatin1Char('|') + m.captured(2) : QString();
        };
        QCOMPARE(cell("C2"), QStringLiteral("|<v>30.5</v>"));
        QCOMPARE(cell("C3"), QStringLiteral("|<v>-2.5</v>"));
        QCOMPARE(cell("C4"), QStringLiteral("|<v>12.25</v>"));
        // This row was appended as text, yet its value has to arrive as a number like the others.
        QCOMPARE(cell("C5"), QStringLiteral("|<v>3.5</v>"));
        QVERIFY(cell("A4").contains(QStringLiteral("t=\"s\"")));
        QVERIFY(!sheet.contains(QStringLiteral("<f>")));
        // The header and four rows fill rows 1 to 5, so a cell in row 6 would mean a row too many.
        QVERIFY(cell("A6").isEmpty());
    }

    // The name's suffix decides the format in any case; a bare name takes
    // the suffix of the filter chosen in the dialog.
    void exportChoosesTheFormatByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("csv");
        const QString excel = QStringLiteral("ExcelFile (*.xlsx)");
        const QString csv = QStringLiteral("CSV File (*.csv)");
        // The chosen filter deliberately disagrees with the name here and in the next three rows,
        // so a pass shows that the suffix wins.
        QTest::newRow("csv") << "t.csv" << excel << "t.csv" << true;
        QTest::newRow("CSV upper case") << "t.CSV" << excel << "t.CSV" << true;
        QTest::newRow("xlsx") << "t.xlsx" << csv << "t.xlsx" << false;
        QTest::newRow("XLSX upper case") << "t.XLSX" << csv << "t.XLSX" << false;
        QTest::newRow("bare, csv chosen") << "t" << csv << "t.csv" << true;
        QTest::newRow("bare, workbook chosen") << "t" << excel << "t.xlsx" << false;
        // A suffix that is neither format counts as part of the name: the filter's suffix is added
        // to it, not put in its place.
        QTest::newRow("other suffix, csv chosen") << "t.txt" << csv << "t.txt.csv" << true;
    }

    void exportChoosesTheFormatByName()
    {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        QFETCH(bool, csv);
        // Each row gets a folder named after its tag, so the listing below can hold only what this
        // export wrote.
        const QString folder = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        m_prompt->files.enqueue(folder + QLatin1Char('/') + name);
        m_prompt->filters.enqueue(filter);
        MeasurementTableExporter(m_table.get(), nullptr).exportExcelSheetAs();
        QVERIFY(m_prompt->messages.isEmpty());
        // Both formats are offered.
        QCOMPARE(m_prompt->offeredFilters.size(), 1);
        QCOMPARE(m_prompt->offeredFilters.first().split(QStringLiteral(";;")),
                 (QStringList{"ExcelFile (*.xlsx)", "CSV File (*.csv)"}));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{written});
        const QByteArray bytes = readFile(folder + QLatin1Char('/') + written);
        if (csv) {
            // value(1) is the first row after the header; with too few rows it gives an empty
            // list, and the comparison fails without reading out of range.
            QCOMPARE(readCsv(bytes, QLatin1Char(';')).value(1), (QStringList{"α1", "Angle", "30.5", "°", ""}));
        } else {
            // A workbook is a zip archive, and those begin with PK.
            QVERIFY(bytes.startsWith("PK"));
            QVERIFY(unzipPart(folder + QLatin1Char('/') + written, "xl/sharedStrings.xml").contains("α1"));
        }
    }

    void failingWorkbookOffersCsv_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("written");
        QTest::newRow("ok") << int(QMessageBox::Ok) << true;
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
    }

    void failingWorkbookOffersCsv()
    {
        QFETCH(int, answer);
        QFETCH(bool, written);
        // The folder's own name contains .xlsx. Turning the path into a CSV one must touch only
        // the end of the file name, or it would point into x.csv.d, which is checked below.
        const QString folder = m_dir.filePath(QStringLiteral("%1/x.xlsx.d").arg(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/table.xlsx");
        // An earlier export in place: a failed one must leave it whole.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier workbook");
        old.close();
        m_prompt->files.enqueue(path);
        m_prompt->buttons.enqueue(QMessageBox::StandardButton(answer));

        MeasurementTableExporter exporter(m_table.get(), nullptr);
        // The exporter gets its workbook from this function, so replacing it brings about the
        // failure whether or not a real workbook could be made.
        exporter.makeWorkbook = [] { return std::unique_ptr<ExcelInterop>(new FailingWorkbook); };
        exporter.exportExcelSheetAs();

        // The offer is the only message in both rows: a CSV file written after Ok is not
        // announced.
        QCOMPARE(m_prompt->messages.size(), 1);
        QCOMPARE(m_prompt->messages.first().title, QStringLiteral("Export Error!"));
        QCOMPARE(m_prompt->messages.first().text,
                 QStringLiteral("Failed to export Excel Sheet! Probably excel is not installed!\n Would you like to "
                                "export as CSV?"));
        QCOMPARE(QFile::exists(folder + QStringLiteral("/table.csv")), written);
        QCOMPARE(readFile(path), QByteArray("earlier workbook"));
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("%1/x.csv.d").arg(QTest::currentDataTag()))));
        // Later exports start in this folder.
        QCOMPARE(SettingsFile().value(MeasurementTableExporter::folderKey).toString(), folder);
    }

    void nothingToExport()
    {
        m_table->setRowCount(0);
        // Queued only to show that it stays in the queue: the empty table has to be noticed before
        // a file name is asked for.
        m_prompt->files.enqueue(m_dir.filePath("never.xlsx"));
        MeasurementTableExporter(m_table.get(), nullptr).exportExcelSheetAs();
        QCOMPARE(m_prompt->messages.size(), 1);
        QCOMPARE(m_prompt->messages.first().text, QStringLiteral("No Measurements to Export!"));
        QCOMPARE(m_prompt->files.size(), 1); // nothing was asked
    }

    // Each failure names the file and its own reason, never another one.
    void failuresSayTheirReason_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("reason");
        QTest::newRow("csv into a missing folder")
            << "missing/table.csv" << "Failed to export CSV Sheet!" << "The folder %1/missing does not exist.";
        QTest::newRow("workbook into a missing folder")
            << "missing/table.xlsx" << "Failed to export Excel Sheet!" << "The folder %1/missing does not exist.";
        QTest::newRow("csv into a read-only folder")
            << "locked/table.csv" << "Failed to export CSV Sheet!" << "The folder %1/locked cannot be written to.";
    }

    void failuresSayTheirReason()
    {
        QFETCH(QString, name);
        QFETCH(QString, firstLine);
        QFETCH(QString, reason);
        const QString locked = m_dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(locked));
        // Reading and entering stay allowed, but no file can be created inside. A user whose
        // rights override this, such as root, could still write there, hence the skip that
        // follows.
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        if (name.startsWith(QLatin1String("locked/")) && QFileInfo(locked).isWritable())
            QSKIP("Running with rights that write into any folder");
        const QString path = m_dir.filePath(name);
        m_prompt->files.enqueue(path);

        MeasurementTableExporter(m_table.get(), nullptr).exportExcelSheetAs();

        QCOMPARE(m_prompt->messages.size(), 1);
        // The message starts with what failed, names the file on the second line and ends with the
        // reason. The %1 in the expected reason becomes the temporary folder's path.
        const QStringList lines = m_prompt->messages.first().text.split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), firstLine);
        QCOMPARE(lines.value(1), QDir::toNativeSeparators(path));
        QCOMPARE(lines.last(), reason.arg(QDir::toNativeSeparators(m_dir.path())));
        QVERIFY(!QFile::exists(path));
        // The folder is shared with the rows and tests that follow, so the right to write is given
        // back.
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }

    // An export over an earlier one that the disk cannot take, or that is
    // read-only: the earlier file stays as it was, nothing else is left,
    // and the message says why.
    void theEarlierExportStays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("room");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("why");
        // The CSV header takes 36 bytes with its line end, so with room for 40 the disk fills up
        // inside the first data row, after writing has begun.
        QTest::newRow("csv, disk full part-way") << "table.csv" << qint64(40) << false << "the disk is full";
        QTest::newRow("workbook, disk full part-way") << "table.xlsx" << qint64(4096) << false << "the disk is full";
        QTest::newRow("workbook, no room") << "table.xlsx" << qint64(0) << false << "the disk is full";
        // A megabyte is ample for this table, so the read-only file is the only thing that can
        // stop the export.
        QTest::newRow("csv, read-only file") << "table.csv" << qint64(1 << 20) << true << "read-only";
        QTest::newRow("workbook, read-only file") << "table.xlsx" << qint64(1 << 20) << true << "read-only";
    }

    void theEarlierExportStays()
    {
        QFETCH(QString, name);
        QFETCH(qint64, room);
        QFETCH(bool, readOnly);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("the earlier export");
        earlier.close();
        // Only the file is locked, its folder stays writable. On Unix a new file could still be
        // renamed over it, so the refusal has to come from the file's own permissions.
        if (readOnly)
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        // Hidden files are listed too, so a temporary file left behind by the failed export would
        // show up in the second listing.
        const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        m_prompt->files.enqueue(path);
        {
            // The block ends the disk object's life before the checks, so they do not run under
            // the shortage.
            FullDisk disk(room);
            MeasurementTableExporter(m_table.get(), nullptr).exportExcelSheetAs();
        }
        QCOMPARE(m_prompt->messages.size(), 1);
        const QString text = m_prompt->messages.first().text;
        QVERIFY2(text.contains(QDir::toNativeSeparators(path)) && text.contains(why), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("The file as it was is unchanged.")), qPrintable(text));
        // Opens the path anew, so the bytes come from what is on disk now and not from what was
        // written above.
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("the earlier export"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before);
    }

    // A file the writer itself cannot make gives the file's own reason.
    void unwritableCsvIsReported()
    {
        // Calls the writer directly, without the dialog path. There a missing folder is named in
        // the message; here the reason comes from the failed attempt to create the file.
        const QString path = m_dir.filePath(QStringLiteral("missing/table.csv"));
        MeasurementTableExporter(m_table.get(), nullptr).writeAsCSVFile(path);
        QCOMPARE(m_prompt->messages.size(), 1);
        const QStringList lines = m_prompt->messages.first().text.split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QStringLiteral("Failed to export CSV Sheet!"));
        // In the user's words, not the system's.
        QVERIFY2(lines.last().startsWith(FileErrorText::forErrno(ENOENT)), qPrintable(lines.last()));
        QVERIFY(!QFile::exists(path));
    }

    // A workbook that was built but could not be saved says why, and does
    // not pretend Excel is missing.
    void workbookSaveFailureSaysWhy()
    {
        const QString path = m_dir.filePath(QStringLiteral("unsaved.xlsx"));
        m_prompt->files.enqueue(path);
        MeasurementTableExporter exporter(m_table.get(), nullptr);
        // No answer is queued for a button, and one critical message is expected instead of the
        // offer to export as CSV.
        exporter.makeWorkbook = [] { return std::unique_ptr<ExcelInterop>(new UnsavableWorkbook); };
        exporter.exportExcelSheetAs();
        QCOMPARE(m_prompt->messages.size(), 1);
        QCOMPARE(m_prompt->messages.first().icon, QMessageBox::Critical);
        // The last line is the text of the exception thrown by saveAs, passed on unchanged.
        QCOMPARE(m_prompt->messages.first().text,
                 QStringLiteral("Failed to export Excel Sheet!\n%1\n\nNo space left on device")
                     .arg(QDir::toNativeSeparators(path)));
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(TestTableExport)
#include "tst_tableexport.moc"
