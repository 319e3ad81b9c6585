/*
 * Builds a one-sheet workbook with libxlsxwriter in a temporary folder, then copies the finished
 * bytes to the user's path through FileSaver. The constructor opens workbook and sheet, the cell
 * setters fill it, and saveAs closes it, checks the built file and saves it. The two library
 * pointers carry the state: once saveAs has closed the workbook they are null, so later cell calls
 * do nothing and a second saveAs throws.
 */
#include "formats/ExcelInterop.h"

#include "platform/FileErrorText.h"
#include "platform/FileSaver.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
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
    // The destructor does not run when a constructor throws, so a workbook left without a sheet is
    // closed here.
    if (!m_workbook || !m_worksheet) {
        if (m_workbook)
            workbook_close(m_workbook);
        m_workbook = nullptr;
        throw std::invalid_argument(notStarted);
    }
}

// Leaves both library pointers null: the base setters return at once and the base saveAs throws.
ExcelInterop::ExcelInterop(NoWorkbook)
{
}

// This body runs before m_folder is destroyed, so the closing write still finds its folder.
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
    // Cut before the conversion because the limit counts characters, not bytes: "µ" is one
    // character but two bytes in UTF-8.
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
    // Closing writes the file and frees the workbook with its sheet even on an error, so both
    // pointers are cleared before the result is looked at.
    const lxw_error result = workbook_close(m_workbook);
    m_workbook = nullptr;
    m_worksheet = nullptr;
    const bool existed = QFileInfo::exists(path);
    // The library writes its own file and keeps its reasons to itself: one
    // that failed on a full temporary folder says so.
    if (result != LXW_NO_ERROR) {
        const QString why = result == LXW_ERROR_MEMORY_MALLOC_FAILED ? QString::fromLatin1(lxw_strerror(result))
                                                                     : FileSaver::shortFileReason(m_buildPath);
        throw std::runtime_error((why + QLatin1Char(' ') + FileSaver::outcome(existed)).toLocal8Bit().toStdString());
    }
    QFile built(m_buildPath);
    if (!built.open(QIODevice::ReadOnly))
        throw std::runtime_error((FileErrorText::of(built) + QLatin1Char(' ') + FileSaver::outcome(existed))
                                     .toLocal8Bit()
                                     .toStdString());
    // readAll returns what it got without reporting an error, so the check of both ends also
    // catches a short read. 22 bytes is the size of an end record without a comment.
    const QByteArray bytes = built.readAll();
    // A workbook is a zip archive, whole when its directory's end record closes it.
    if (!bytes.startsWith("PK\x03\x04") || !bytes.right(22).startsWith("PK\x05\x06"))
        throw std::runtime_error((FileSaver::shortFileReason(m_buildPath) + QLatin1Char(' ') + FileSaver::outcome(existed))
                                     .toLocal8Bit()
                                     .toStdString());
    QString reason;
    if (!FileSaver::save(path, bytes, &reason))
        throw std::runtime_error(reason.toLocal8Bit().toStdString());
}
