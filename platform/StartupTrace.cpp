/*
 * Logs when widgets paint, through event filters that deliver the paint themselves and write their
 * line afterwards. A watch is made only while its logging category has debug enabled, so an
 * untraced run installs no filter. Each watch is a child of its widget and goes with it at the
 * latest; the first-paint watch ends itself after its one line.
 */
#include "platform/StartupTrace.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

Q_LOGGING_CATEGORY(startupTrace, "brelvanta.startup", QtWarningMsg)
Q_LOGGING_CATEGORY(paintTrace, "brelvanta.paints", QtWarningMsg)

namespace {

class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget *widget, const QString &milestone, std::function<QString()> state)
        : QObject(widget)
        , milestone(milestone)
        , state(std::move(state))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        const QString now = state ? state() : QStringLiteral("-");
        // An empty state lets this paint through unlogged and keeps the watch for the next one;
        // with no state function, "-" makes the very first paint count.
        if (now.isEmpty())
            return false;
        // Logged once the paint is done, so the time includes it.
        watched->removeEventFilter(this);
        // Sent by hand, so the event must be reported as handled below, or the widget would paint
        // twice.
        QCoreApplication::sendEvent(watched, event);
        qCDebug(startupTrace).noquote() << milestone << now;
        // Deferred, since this object's own method is still running.
        deleteLater();
        return true;
    }

private:
    QString milestone;
    std::function<QString()> state;
};

class EveryPaintWatch : public QObject
{
public:
    EveryPaintWatch(QWidget *widget, const QString &name)
        : QObject(widget)
        , name(name)
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The event sent below comes back through this filter; inPaint lets it pass to the widget
        // instead of being sent again without end.
        if (event->type() != QEvent::Paint || inPaint)
            return false;
        inPaint = true;
        QCoreApplication::sendEvent(watched, event);
        inPaint = false;
        qCDebug(paintTrace).noquote() << name;
        return true;
    }

private:
    QString name;
    bool inPaint = false;
};

} // namespace

void StartupTrace::noteEveryPaint(QWidget *widget, const QString &name)
{
    if (widget && paintTrace().isDebugEnabled())
        new EveryPaintWatch(widget, name);
}

void StartupTrace::noteFirstPaint(QWidget *widget, const QString &milestone, std::function<QString()> state)
{
    if (widget && startupTrace().isDebugEnabled())
        new FirstPaintWatch(widget, milestone, std::move(state));
}
