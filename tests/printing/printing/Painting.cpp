// Named as painting in the check's own run: only a file given to a printer
// or a name given to a PDF writer is reported (lines 7 and 8).
void print(const QString &path, QBuffer &buffer)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    printer.setOutputFileName(path);
    QPdfWriter named(path);
    QPdfWriter drawn(&buffer);
}
