#pragma once

#include "platform/FileSaver.h"

#include <QByteArray>
#include <QString>
#include <ios>
#include <string>

// Writes a table as CSV: every cell quoted (inner quotes doubled) and
// followed by the separator, each line ended by CR LF. A text cell that a
// spreadsheet would run as a formula (starting with "=", "+", "-", "@", a
// tab or a CR) is written with a leading apostrophe; numbers stay numbers.
// The file appears only when close succeeds, whole; any failure throws
// CsvFileWriter::Failure, a std::ios_base::failure with the file's reason.
class CsvFileWriter
{
public:
    class Failure : public std::ios_base::failure
    {
    public:
        explicit Failure(const QString &reason)
            : std::ios_base::failure(reason.toStdString())
            , m_reason(reason)
        {
        }
        // The reason as the file gave it, without the stream's suffix.
        QString reason() const { return m_reason; }

    private:
        QString m_reason;
    };

    CsvFileWriter(const std::string &fileName, const std::string &separator);
    ~CsvFileWriter();
    CsvFileWriter(const CsvFileWriter &) = delete;
    CsvFileWriter &operator=(const CsvFileWriter &) = delete;

    CsvFileWriter &operator<<(const std::string &cell);
    CsvFileWriter &operator<<(const char *cell);
    CsvFileWriter &operator<<(CsvFileWriter &(*manipulator)(CsvFileWriter &));
    // Ends the line.
    static CsvFileWriter &endl(CsvFileWriter &writer);
    void close();

    // One cell as written, without the separator.
    static std::string quoted(const std::string &cell);

private:
    void write(const std::string &bytes);
    void flushPending();

    FileSaver m_file;
    QByteArray m_pending; // gathered into larger writes
    std::string m_separator;
    bool m_closed = false;
};
