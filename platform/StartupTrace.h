#pragma once

#include <QLoggingCategory>
#include <QString>

#include <functional>

class QWidget;

// Milestones of the start, off unless asked for with
// QT_LOGGING_RULES="brelvanta.startup.debug=true"; bench/app/startup-times.py
// reads them to time the start from outside the program.
Q_DECLARE_LOGGING_CATEGORY(startupTrace)
// Every paint of a watched widget, off unless asked for with
// QT_LOGGING_RULES="brelvanta.paints.debug=true": the gaps between the live
// view's paints are read from outside the program (with a time in
// QT_MESSAGE_PATTERN).
Q_DECLARE_LOGGING_CATEGORY(paintTrace)

namespace StartupTrace {

// Notes the first paint of the widget after which `state` returns a text
// (empty while what is awaited is not there yet). Does nothing while the
// trace is off.
void noteFirstPaint(QWidget *widget, const QString &milestone, std::function<QString()> state = {});

// Notes each paint of the widget once it is done. Does nothing while paintTrace is off.
void noteEveryPaint(QWidget *widget, const QString &name);

} // namespace StartupTrace
