/*
 * Asks for a file name and writes the measurement table to it, as an Excel workbook or as
 * semicolon-separated text. The command settles name and format, checks that the target can be
 * written, and hands over to one of two writers. Both writers put the same header row first and
 * the table's rows below it, and mark the cells as exported only after the file is finished. When
 * no workbook can be started, the Excel writer offers the text writer instead.
 */
#include "scene/MeasurementTableExporter.h"

#include "formats/CsvFileWriter.h"
#include "formats/ExcelInterop.h"
#include "platform/FileErrorText.h"
#include "platform/FileSaver.h"
#include "platform/SettingsFile.h"
#include "scene/MeasurementTableView.h"
#include "scene/SceneLog.h"
#include "widgets/Prompt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace {

// In the order of the table's columns. The Excel writer counts these four by hand while the CSV
// writer walks the array, so a heading added here needs that loop changed too.
const char *const headers[] = {"Tool", "Parameter", "Value", "Unit"};
// Counted from 0, as the table counts. The Excel writer tries for a number in this column alone; a
// "12" in another column stays text.
const int valueColumn = 2;

// The value of a number cell, or of a text that is a number.
bool numberOf(const QVariant &data, double *value)
{
    // A cell that holds nothing is no number, and *value stays as the caller set it.
    if (!data.isValid())
        return false;
    bool ok = false;
    // Double and int convert directly. Other types are read from their text in the C locale, so
    // "12.5" is a number whatever decimal sign the system uses, while "12.5 mm" is not.
    if (data.userType() == QMetaType::Double || data.userType() == QMetaType::Int)
        *value = data.toDouble(&ok);
    else
        *value = QLocale::c().toDouble(data.toString().trimmed(), &ok);
    // Texts such as "inf" and "nan" convert without an error; they are turned down here and end up
    // in the sheet as text. *value means something only when the result is true.
    return ok && std::isfinite(*value);
}

// Writing never truncates: a file that exists must take an append, a new
// one needs a writable folder. Empty when it can be written, else the reason.
QString whyNotWritable(const QString &fileName)
{
    QFile file(fileName);
    if (file.exists()) {
        // FileSaver is asked before the file is opened, so that its own reason reaches the user
        // rather than a general open error.
        const QString refused = FileSaver::refusal(fileName);
        if (!refused.isEmpty())
            return refused + QLatin1Char(' ') + FileSaver::outcome(true);
        // Append keeps the content that is there, so the check leaves an existing file unchanged.
        // The file closes again when the function returns.
        if (file.open(QIODevice::WriteOnly | QIODevice::Append))
            return QString();
        return FileErrorText::of(file) + QLatin1Char(' ') + FileSaver::outcome(true);
    }
    // For a new file only its folder can be looked at. The tests run from missing to not a folder
    // to not writable, so the reason names the first thing that is wrong.
    const QString path = QFileInfo(fileName).absolutePath();
    const QFileInfo folder(path);
    if (!folder.exists())
        return QCoreApplication::translate("BrelvantaMeasurementsHandler", "The folder %1 does not exist.").arg(QDir::toNativeSeparators(path));
    if (!folder.isDir())
        return QCoreApplication::translate("BrelvantaMeasurementsHandler", "%1 is not a folder.").arg(QDir::toNativeSeparators(path));
    if (!folder.isWritable())
        return QCoreApplication::translate("BrelvantaMeasurementsHandler", "The folder %1 cannot be written to.").arg(QDir::toNativeSeparators(path));
    // Empty says only that these checks passed; the writing itself can still fail, and the writers
    // report that themselves.
    return QString();
}

// The message reads: what failed, the file on the next line, then a blank line and the reason.
void reportFailure(QWidget *parent, const QString &what, const QString &fileName, const QString &reason)
{
    Prompt::critical(parent, QCoreApplication::translate("BrelvantaMeasurementsHandler", "Export Error!"),
                     what + QLatin1Char('\n') + QDir::toNativeSeparators(fileName) + QStringLiteral("\n\n")
                         + reason);
}

enum class Format { Excel, Csv };

// Case does not count: "Table.CSV" is a CSV name and gets no second suffix.
bool hasSuffix(const QString &fileName, Format format)
{
    return fileName.endsWith(format == Format::Csv ? QLatin1String(".csv") : QLatin1String(".xlsx"),
                             Qt::CaseInsensitive);
}

// The name wins over the filter: "a.csv" gives Csv even with the Excel filter chosen. "a" and
// "a.txt" both take the filter's format, and the caller then makes "a.txt" into "a.txt.csv" or
// "a.txt.xlsx".
Format formatOf(const QString &fileName, Format chosen)
{
    if (hasSuffix(fileName, Format::Csv))
        return Format::Csv;
    if (hasSuffix(fileName, Format::Excel))
        return Format::Excel;
    return chosen;
}

// Qt stacks override cursors, so each one set needs one restore. The destructor gives it on an
// early return and on an exception too.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// This text is the stored name of the setting: spelled differently, a folder saved earlier would
// no longer be found.
const char *const MeasurementTableExporter::folderKey = "Measurements/Excelfilesaveas";

// The table and the dialog parent are only pointed to, not owned. The workbook factory is a public
// member, so it can be exchanged between construction and the export.
MeasurementTableExporter::MeasurementTableExporter(MeasurementTableView *table, QWidget *dialogParent)
    : makeWorkbook([] { return std::make_unique<ExcelInterop>(true); })
    , m_table(table)
    , m_parent(dialogParent)
{
}

MeasurementTableExporter::~MeasurementTableExporter() = default;

void MeasurementTableExporter::exportExcelSheetAs()
{
    qCDebug(lcScene) << "BrelvantaMeasurementsHandler::exportExcelSheetAs";
    // Both writers use m_table without asking, so this test is what they rely on when called from
    // here.
    if (!m_table || m_table->rowCount() == 0) {
        Prompt::information(m_parent, QCoreApplication::translate("BrelvantaMeasurementsHandler", "Export Failed!"), QCoreApplication::translate("BrelvantaMeasurementsHandler", "No Measurements to Export!"));
        return;
    }
    // The dialog hands back the chosen filter as text, which is compared with csvFilter below.
    // Both uses must therefore be the same translated string.
    const QString excelFilter = QCoreApplication::translate("BrelvantaMeasurementsHandler", "ExcelFile (*.xlsx)");
    const QString csvFilter = QCoreApplication::translate("BrelvantaMeasurementsHandler", "CSV File (*.csv)");
    QString fileName;
    QString chosenFilter;
    {
        SettingsFile settings;
        const QString key = QString::fromLatin1(folderKey);
        // Read before the dialog opens. It decides the starting folder (the home folder when none
        // is stored) and also whether the chosen folder is stored afterwards.
        const bool known = settings.contains(key);
        const QString folder = known ? settings.value(key).toString() : QDir::homePath();
        fileName = Prompt::saveFileNameAndFilter(
            m_parent, QCoreApplication::translate("BrelvantaMeasurementsHandler", "Export Excel As"),
            folder + QStringLiteral("/name.xlsx"), excelFilter + QStringLiteral(";;") + csvFilter, &chosenFilter);
        // Later exports start in the folder of the first one.
        if (!known && !fileName.isEmpty())
            settings.setValue(key, QFileInfo(fileName).absolutePath());
    }
    if (fileName.isEmpty())
        return;
    // The name's own suffix decides; a name without one takes the filter's.
    const Format format = formatOf(fileName, chosenFilter == csvFilter ? Format::Csv : Format::Excel);
    // Done before the check below, so that the check looks at the very file that will be written.
    if (!hasSuffix(fileName, format))
        fileName += format == Format::Csv ? QStringLiteral(".csv") : QStringLiteral(".xlsx");
    {
        WaitCursor wait;
        // Asked before a writer starts, so a target that cannot be written is reported without
        // starting Excel first.
        const QString reason = whyNotWritable(fileName);
        if (!reason.isEmpty()) {
            reportFailure(m_parent, format == Format::Csv ? QCoreApplication::translate("BrelvantaMeasurementsHandler", "Failed to export CSV Sheet!") : QCoreApplication::translate("BrelvantaMeasurementsHandler", "Failed to export Excel Sheet!"),
                          fileName, reason);
            return;
        }
    }
    if (format == Format::Csv)
        writeAsCSVFile(fileName);
    else
        exportAsExcelFile(fileName);
}

void MeasurementTableExporter::exportAsExcelFile(const QString &fileName)
{
    qCDebug(lcScene) << "BrelvantaMeasurementsHandler::exportAsExcelFile" << fileName;
    // The outcome is carried out of the block in these two variables, so that the dialogs open
    // when the workbook is gone and the wait cursor is taken back.
    bool offerCsv = false;
    QString failure;
    {
        WaitCursor wait;
        try {
            std::unique_ptr<ExcelInterop> workbook = makeWorkbook();
            // The sheet counts rows and columns from 1 and row 1 holds the headings: table cell
            // (0, 2) goes to row 2, column 3.
            for (int c = 0; c < 4; ++c)
                workbook->setCellValue(1, c + 1, QString::fromLatin1(headers[c]));
            for (int r = 0; r < m_table->rowCount(); ++r) {
                for (int c = 0; c < m_table->columnCount(); ++c) {
                    const QVariant cell = m_table->cell(r, c);
                    double value = 0;
                    if (c == valueColumn && numberOf(cell, &value))
                        workbook->setCellNumber(r + 2, c + 1, value);
                    else
                        workbook->setCellValue(r + 2, c + 1, cell.toString());
                }
            }
            // If this throws, the cells are not disabled, and a table that was not saved does not
            // look exported.
            workbook->saveAs(QDir::toNativeSeparators(fileName));
            // An exported row looks disabled until the table is written again.
            m_table->rows()->disableCells();
        } catch (const std::invalid_argument &e) {
            // No workbook could be started at all.
            qCWarning(lcScene) << "BrelvantaMeasurementsHandler::exportAsExcelFile:" << e.what();
            // This handler has to stand before the one for std::exception, which is a base of
            // std::invalid_argument; otherwise the CSV file would not be offered.
            offerCsv = true;
        } catch (const std::exception &e) {
            qCWarning(lcScene) << "BrelvantaMeasurementsHandler::exportAsExcelFile:" << e.what();
            failure = QString::fromLocal8Bit(e.what());
        }
    }
    if (!failure.isEmpty()) {
        reportFailure(m_parent, QCoreApplication::translate("BrelvantaMeasurementsHandler", "Failed to export Excel Sheet!"), fileName, failure);
        return;
    }
    if (!offerCsv)
        return;
    const QMessageBox::StandardButton answer = Prompt::question(
        nullptr, QCoreApplication::translate("BrelvantaMeasurementsHandler", "Export Error!"),
        QCoreApplication::translate("BrelvantaMeasurementsHandler", "Failed to export Excel Sheet! Probably excel is not installed!\n Would you like to export as CSV?"));
    // Any answer but Ok ends the export without a file.
    if (answer != QMessageBox::Ok)
        return;
    // Only the suffix changes: a folder named like a workbook stays.
    QString csvName = fileName;
    // Five characters are ".xlsx", in any case: "out.XLSX" becomes "out" and then "out.csv".
    if (hasSuffix(csvName, Format::Excel))
        csvName.chop(5);
    writeAsCSVFile(csvName + QStringLiteral(".csv"));
}

// Cells go out as the table's text in UTF-8, numbers included; numberOf plays no part here.
void MeasurementTableExporter::writeAsCSVFile(const QString &fileName)
{
    qCDebug(lcScene) << "BrelvantaMeasurementsHandler::writeAsCSVFile" << fileName;
    try {
        CsvFileWriter csv(fileName.toUtf8().toStdString(), ";");
        for (const char *header : headers)
            csv << header;
        csv << CsvFileWriter::endl;
        for (int r = 0; r < m_table->rowCount(); ++r) {
            for (int c = 0; c < m_table->columnCount(); ++c)
                csv << m_table->text(r, c).toUtf8().toStdString();
            csv << CsvFileWriter::endl;
        }
        // Closed by hand inside the try: if closing throws, the handlers below report it and the
        // cells are not marked as exported.
        csv.close();
        m_table->rows()->disableCells();
    } catch (const CsvFileWriter::Failure &e) {
        // Failure brings its own reason text, which is why it has a handler ahead of the general
        // one.
        qCWarning(lcScene) << "BrelvantaMeasurementsHandler::writeAsCSVFile:" << e.reason();
        reportFailure(m_parent, QCoreApplication::translate("BrelvantaMeasurementsHandler", "Failed to export CSV Sheet!"), fileName, e.reason());
    } catch (const std::exception &e) {
        qCWarning(lcScene) << "BrelvantaMeasurementsHandler::writeAsCSVFile:" << e.what();
        reportFailure(m_parent, QCoreApplication::translate("BrelvantaMeasurementsHandler", "Failed to export CSV Sheet!"), fileName, QString::fromLocal8Bit(e.what()));
    }
}
