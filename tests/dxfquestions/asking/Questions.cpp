// Each call of the first three lines offers a choice; the rest do not.
void asking()
{
    Prompt::question(this, title, text);
    Prompt::warning(this, title, text,
                    QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    Prompt::message(QMessageBox::Question, this, title, text, QMessageBox::Yes | QMessageBox::No);
    Prompt::warning(this, tr("Error!"), tr("Failed; told.") + path);
    Prompt::information(this, title, text);
    DxfQuestion::agreed(this, QMessageBox::Question, title, text, QMessageBox::Yes, QMessageBox::No,
                        QMessageBox::No);
}
