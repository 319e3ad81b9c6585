// Named in the allow-list of the check's own run: not reported.
void closeAll()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->close();
}
