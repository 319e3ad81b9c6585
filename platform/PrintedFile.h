#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class QPrinter;

// A printer that prints to a file (Qt's PDF output, chosen in the print
// dialog) writes the file in place and never tells a failed write: on a
// full disk an earlier file is replaced by a broken one. While a
// PrintedFile lives, such a printer writes its document into memory
// instead, with every setting the user chose (paper, colour mode, title);
// the caller then writes the document through FileSaver, beside the file,
// put in place only when whole. A printer that prints on paper, or draws a
// preview, is left as it is.
class PrintedFile
{
    Q_DECLARE_TR_FUNCTIONS(PrintedFile)

public:
    explicit PrintedFile(QPrinter *printer);
    // Gives the printer its own file name back.
    ~PrintedFile();
    PrintedFile(const PrintedFile &) = delete;
    PrintedFile &operator=(const PrintedFile &) = delete;

    // The file the printer is to write; empty when it writes none.
    QString path() const { return m_path; }
    // Why the document cannot be drawn in memory (with what became of the
    // file); empty when it can, or when the printer writes no file.
    QString refusal() const { return m_refusal; }
    // Once the painter has ended: the whole document, or false with the
    // reason, in the user's words, in *reason.
    bool takeDocument(QByteArray *document, QString *reason);

private:
    QPrinter *m_printer;
    QString m_path;
    QString m_refusal;
    int m_memory = -1;
};
