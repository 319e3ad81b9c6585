#pragma once

#include <QFont>
#include <QString>

// The look a user's screen gives the program, on the offscreen platform:
// the program's start-up font and style at a desktop's font size (a desktop
// without font settings gives 9 points; the offscreen platform's own
// default is 12), and on a first run the application style sheet of the
// language question, which stays in force for that whole run. The test
// program starts with prepareApplication(), as the program does. What was
// in force before comes back when the look goes.
class ScreenLook
{
public:
    enum Run { LaterRun, FirstRun };

    ScreenLook(qreal desktopPointSize, Run run);
    ~ScreenLook();

    ScreenLook(const ScreenLook &) = delete;
    ScreenLook &operator=(const ScreenLook &) = delete;

private:
    QFont m_font;
    QString m_style;
    QString m_sheet;
};
