// Named in the allow-list of the check's own run: not reported.
void print(QPrinter *printer)
{
    PrintedFile file(printer);
}
