#pragma once

#include <QString>
#include <functional>
#include <memory>

class ExcelInterop;
class MeasurementTableView;
class QWidget;

// The export of the measurement table: the command that asks for the file,
// the Excel workbook and, when no workbook can be made, the CSV file it
// offers instead. Header row "Tool", "Parameter", "Value", "Unit", then the
// table's rows; values stay numbers.
class MeasurementTableExporter
{
public:
    MeasurementTableExporter(MeasurementTableView *table, QWidget *dialogParent);
    ~MeasurementTableExporter();

    void exportExcelSheetAs();
    void exportAsExcelFile(const QString &fileName);
    void writeAsCSVFile(const QString &fileName);

    // Starts the workbook; tests put one in place that fails.
    std::function<std::unique_ptr<ExcelInterop>()> makeWorkbook;

    static const char *const folderKey;

private:
    MeasurementTableView *m_table;
    QWidget *m_parent;
};
