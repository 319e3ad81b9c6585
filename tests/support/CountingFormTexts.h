#pragma once

#include <QStringList>

class MainWindowCameraControls;

// What the counting window shows: its six counters and its six category labels, in category order.
class CountingFormTexts
{
public:
    static QStringList counters(const MainWindowCameraControls &window);
    static QStringList labels(const MainWindowCameraControls &window);
};
