#pragma once

#include <QString>

// The program's common look: the blue push and tool buttons and the panel colours.
namespace BrelvantaStyle {

// Message boxes and questions (buttons 70 x 25).
QString messageBoxButtons();
// The export's message boxes (buttons 90 px wide).
QString wideMessageBoxButtons();
// The small Designer forms (their buttons have their own size).
QString formButtons();
// The first run's application style sheet.
QString firstRunApplication();
// The tool panel's rounded blue tool buttons, grey when checked.
QString roundedToolButtons();

} // namespace BrelvantaStyle
