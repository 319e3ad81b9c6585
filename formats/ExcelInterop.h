#pragma once

#include <QString>
#include <QTemporaryDir>

struct lxw_workbook;
struct lxw_worksheet;

// Writes a table into a new Excel workbook (.xlsx) and saves it. The
// workbook is built in a private temporary folder and copied into place in
// one step, so a failed save leaves an existing file as it was. Rows and
// columns count from 1. The constructor throws std::invalid_argument when
// no workbook can be started; the caller then offers another format.
class ExcelInterop
{
public:
    explicit ExcelInterop(bool closeOnExit = true);
    virtual ~ExcelInterop();
    ExcelInterop(const ExcelInterop &) = delete;
    ExcelInterop &operator=(const ExcelInterop &) = delete;

    // A text cell: never read as a formula.
    virtual void setCellValue(int row, int column, const QString &text);
    virtual void setCellNumber(int row, int column, double value);
    // Replaces a file at path; throws std::runtime_error when it cannot.
    virtual void saveAs(const QString &path);

protected:
    // For stand-ins in tests: no workbook is started.
    struct NoWorkbook
    {
    };
    explicit ExcelInterop(NoWorkbook);

private:
    QTemporaryDir m_folder;
    QString m_buildPath;
    lxw_workbook *m_workbook = nullptr;
    lxw_worksheet *m_worksheet = nullptr;
    bool m_closeOnExit = true;
};
