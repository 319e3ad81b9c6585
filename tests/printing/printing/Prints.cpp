// The print check's own fixture: each line below that prints is
// reported, each other line is not.
void prints(const QString &path, QTextDocument &document)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(path);
    QPdfWriter writer(path);
    QPrintPreviewDialog preview(&printer, this);
    document.print(new QPrinter);
}

void printsNothing(const QString &path)
{
    // QPrinter in a comment
    QPainter painter(&image);
    PrintedFile file(printerOfTheWindow);
    const QString printerName = tr("QPrinterInfo is a different class");
}
