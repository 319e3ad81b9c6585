#pragma once

#include <functional>

class QWidget;

// Goes through the application's windows one at a time. Closing or hiding
// one may delete others further on the list (a window takes the views shown
// inside it along), so each is looked at again just before it is touched.
class TopLevelWindows
{
public:
    // Calls touch with each window still there and still a window of its own.
    static void forEach(const std::function<void(QWidget &)> &touch);
    // Closes every window but except.
    static void closeAll(const QWidget *except = nullptr);
    // Hides every window shown.
    static void hideAll();
};
