// Each of these lines takes the windows as one list.
void ways()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : qApp->topLevelWidgets ())
        window->hide();
    const auto all = QApplication::allWidgets();
    // QApplication::topLevelWidgets() in a comment line is no call.
    TopLevelWindows::forEach([](QWidget &window) { window.close(); });
}
