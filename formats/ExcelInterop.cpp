#include "formats/ExcelInterop.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <stdexcept>
#include <xlsxwriter.h>

namespace {
// The longest text a cell holds.
const int maxCellText = 32767;
const char *const notStarted = "Failed to initialize interop with Excel (probably Excel is not installed)";
} // namespace

ExcelInterop::ExcelInterop(bool closeOnExit)
    : m_closeOnExit(closeOnExit)
{
    if (!m_folder.isValid())
        throw std::invalid_argument(notStarted);
    m_buildPath = m_folder.filePath(QStringLiteral("workbook.xlsx"));
    lxw_workbook_options options{};
    const QByteArray tmp = QFile::encodeName(m_folder.path());
    options.tmpdir = const_cast<char *>(tmp.constData());
    m_workbook = workbook_new_opt(QFile::encodeName(m_buildPath).constData(), &options);
    if (m_workbook)
        m_worksheet = workbook_add_worksheet(m_workbook, nullptr);
    if (!m_workbook || !m_worksheet) {
        if (m_workbook)
            workbook_close(m_workbook);
        m_workbook = nullptr;
        throw std::invalid_argument(notStarted);
    }
}

ExcelInterop::ExcelInterop(NoWorkbook)
{
}

ExcelInterop::~ExcelInterop()
{
    // An unsaved workbook goes with the temporary folder.
    if (m_workbook)
        workbook_close(m_workbook);
    Q_UNUSED(m_closeOnExit);
}

void ExcelInterop::setCellValue(int row, int column, const QString &text)
{
    if (!m_worksheet || row < 1 || column < 1)
        return;
    const QByteArray utf8 = text.left(maxCellText).toUtf8();
    worksheet_write_string(m_worksheet, lxw_row_t(row - 1), lxw_col_t(column - 1), utf8.constData(), nullptr);
}

void ExcelInterop::setCellNumber(int row, int column, double value)
{
    if (!m_worksheet || row < 1 || column < 1)
        return;
    worksheet_write_number(m_worksheet, lxw_row_t(row - 1), lxw_col_t(column - 1), value, nullptr);
}

void ExcelInterop::saveAs(const QString &path)
{
    if (!m_workbook)
        throw std::runtime_error("The workbook was saved already");
    const lxw_error result = workbook_close(m_workbook);
    m_workbook = nullptr;
    m_worksheet = nullptr;
    if (result != LXW_NO_ERROR)
        throw std::runtime_error(lxw_strerror(result));
    QFile built(m_buildPath);
    if (!built.open(QIODevice::ReadOnly))
        throw std::runtime_error(built.errorString().toStdString());
    QSaveFile target(path);
    if (!target.open(QIODevice::WriteOnly) || target.write(built.readAll()) < 0 || !target.commit())
        throw std::runtime_error(target.errorString().toStdString());
}
