#pragma once

#include <QString>

// The program's common look: the blue push and tool buttons and the panel colours.
namespace BrelvantaStyle {

// Message boxes and questions (buttons at least 70 x 25, wider for a longer text).
QString messageBoxButtons();
// The export's message boxes (buttons at least 90 px wide).
QString wideMessageBoxButtons();
// The small Designer forms (their buttons have their own size).
QString formButtons();
// The first run's application style sheet.
QString firstRunApplication();
// The tool panel's rounded blue tool buttons, grey when checked.
QString roundedToolButtons();

} // namespace BrelvantaStyle
