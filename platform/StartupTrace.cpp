#include "platform/StartupTrace.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

Q_LOGGING_CATEGORY(startupTrace, "brelvanta.startup", QtWarningMsg)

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
        if (now.isEmpty())
            return false;
        // Logged once the paint is done, so the time includes it.
        watched->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, event);
        qCDebug(startupTrace).noquote() << milestone << now;
        deleteLater();
        return true;
    }

private:
    QString milestone;
    std::function<QString()> state;
};

} // namespace

void StartupTrace::noteFirstPaint(QWidget *widget, const QString &milestone, std::function<QString()> state)
{
    if (widget && startupTrace().isDebugEnabled())
        new FirstPaintWatch(widget, milestone, std::move(state));
}
