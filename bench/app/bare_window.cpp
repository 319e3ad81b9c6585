// The reference of the start-up timing: a bare Qt main window, maximised,
// that notes its first paint in the start-up trace's form and stays open
// until it is ended, as the program does.
#include <QApplication>
#include <QEvent>
#include <QLoggingCategory>
#include <QMainWindow>

namespace {
Q_LOGGING_CATEGORY(startupTrace, "brelvanta.startup", QtWarningMsg)

class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        watched->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, event);
        qCDebug(startupTrace) << "window painted";
        return true;
    }
};
} // namespace

int main(int argc, char *argv[])
{
    qCDebug(startupTrace) << "main";
    QApplication app(argc, argv);
    qCDebug(startupTrace) << "application built";
    QMainWindow window;
    FirstPaint watch;
    window.installEventFilter(&watch);
    window.showMaximized();
    return app.exec();
}
