/*
 * Runs one action over a list of the top-level widgets taken beforehand; closeAll and hideAll
 * differ only in the action they pass to forEach.
 */
#include "widgets/TopLevelWindows.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

void TopLevelWindows::forEach(const std::function<void(QWidget &)> &touch)
{
    // A QPointer turns null when its widget is deleted, where a plain pointer would be left
    // dangling.
    QList<QPointer<QWidget>> windows;
    const QWidgetList all = QApplication::topLevelWidgets();
    windows.reserve(all.size());
    for (QWidget *window : all)
        windows << window;
    for (const QPointer<QWidget> &window : qAsConst(windows)) {
        // Gone, or taken into another window since the list was made: left alone.
        if (window && window->isWindow())
            touch(*window);
    }
}

void TopLevelWindows::closeAll(const QWidget *except)
{
    forEach([except](QWidget &window) {
        if (&window != except)
            window.close();
    });
}

void TopLevelWindows::hideAll()
{
    forEach([](QWidget &window) {
        if (!window.isHidden())
            window.hide();
    });
}
