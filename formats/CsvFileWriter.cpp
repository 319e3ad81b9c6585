/*
 * Turns cells into CSV text in a memory buffer and passes it on to a FileSaver. A streamed cell
 * goes through quoted, gets the separator and joins the pending bytes, which flushPending hands
 * over once they reach 64 KiB and again from close. Call close after the last line: a writer
 * destroyed without it cancels the file.
 */
#include "formats/CsvFileWriter.h"

#include <QLocale>
#include <QString>
#include <cmath>
#include <ios>

namespace {

bool isNumber(const std::string &cell)
{
    bool ok = false;
    // Parsed in the C locale, so "-5.2" reads alike under any system locale; an infinite value
    // does not count as a number.
    const double value = QLocale::c().toDouble(QString::fromStdString(cell).trimmed(), &ok);
    return ok && std::isfinite(value);
}

bool runsAsFormula(const std::string &cell)
{
    // front() on an empty string is undefined.
    if (cell.empty())
        return false;
    switch (cell.front()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
        return !isNumber(cell);
    default:
        return false;
    }
}

} // namespace

CsvFileWriter::CsvFileWriter(const std::string &fileName, const std::string &separator)
    : m_file(QString::fromStdString(fileName))
    , m_separator(separator)
{
    if (!m_file.open())
        throw Failure(m_file.reason());
}

CsvFileWriter::~CsvFileWriter()
{
    // Never a half-written file.
    if (!m_closed)
        m_file.cancel();
}

std::string CsvFileWriter::quoted(const std::string &cell)
{
    std::string out = "\"";
    // The apostrophe goes inside the quotes: =A1 becomes "'=A1", while -5 stays "-5".
    if (runsAsFormula(cell))
        out += '\'';
    for (const char c : cell) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

void CsvFileWriter::write(const std::string &bytes)
{
    if (m_closed)
        throw Failure(m_file.reason());
    m_pending.append(bytes.data(), int(bytes.size()));
    if (m_pending.size() >= 64 * 1024)
        flushPending();
}

void CsvFileWriter::flushPending()
{
    if (!m_file.write(m_pending))
        throw Failure(m_file.reason());
    m_pending.clear();
}

CsvFileWriter &CsvFileWriter::operator<<(const std::string &cell)
{
    write(quoted(cell) + m_separator);
    return *this;
}

CsvFileWriter &CsvFileWriter::operator<<(const char *cell)
{
    // A null pointer becomes an empty cell, so later cells keep their columns.
    return *this << std::string(cell ? cell : "");
}

CsvFileWriter &CsvFileWriter::operator<<(CsvFileWriter &(*manipulator)(CsvFileWriter &))
{
    return manipulator(*this);
}

CsvFileWriter &CsvFileWriter::endl(CsvFileWriter &writer)
{
    writer.write("\r\n");
    return writer;
}

void CsvFileWriter::close()
{
    if (m_closed)
        return;
    m_closed = true;
    flushPending();
    if (!m_file.commit())
        throw Failure(m_file.reason());
}
