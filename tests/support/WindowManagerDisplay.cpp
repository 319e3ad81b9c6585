/*
 * Starts Xvfb and then openbox as child processes, and sets the environment so that a QApplication
 * made afterwards connects to that display. When a tool is absent or a start fails, m_missing
 * holds the reason and m_available stays false. Queries and input each run xprop or xdotool once,
 * and these find the display through the DISPLAY variable set by the constructor.
 */
#include "WindowManagerDisplay.h"

#include <QDeadlineTimer>
#include <QPoint>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

namespace {

// An empty string means that the program did not start, took over ten seconds, crashed or returned
// non-zero; callers then find no window in it.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QList<quintptr> windowsIn(const QString &property)
{
    QList<quintptr> windows;
    const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    // Only the text after the first '#' is searched: "window id # 0x1400003, 0x1400007" gives two
    // ids in that order. Without a '#' the list is empty.
    auto match = id.globalMatch(property.section(QLatin1Char('#'), 1));
    while (match.hasNext())
        windows << quintptr(match.next().captured().toULongLong(nullptr, 16));
    return windows;
}

} // namespace

WindowManagerDisplay::WindowManagerDisplay(const QString &screen)
{
    for (const char *tool : {"Xvfb", "openbox", "xdotool", "xprop"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            m_missing += QString::fromLatin1(tool) + QLatin1Char(' ');
    }
    if (!m_missing.isEmpty()) {
        m_missing = QStringLiteral("not installed: ") + m_missing.trimmed();
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return;
    }
    // The server picks a free display and tells its number.
    m_server = std::make_unique<QProcess>();
    // Descriptor 1 is the server's standard output, so the display number arrives through the pipe
    // that QProcess reads.
    m_server->start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                             QStringLiteral("0"), screen, QStringLiteral("-nolisten"),
                                             QStringLiteral("tcp")});
    QByteArray number;
    // One deadline covers both starts: what the server uses is no longer there for the window
    // manager.
    const QDeadlineTimer deadline(20000);
    // The number may come in pieces, so it is complete only with its newline. A server that exits
    // ends the wait early.
    while (!number.endsWith('\n') && !deadline.hasExpired() && m_server->state() != QProcess::NotRunning) {
        m_server->waitForReadyRead(200);
        number += m_server->readAllStandardOutput();
    }
    if (!number.endsWith('\n')) {
        m_missing = QStringLiteral("the X server did not start");
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return;
    }
    // The number 99 gives ":99". Child processes started from here on inherit it.
    qputenv("DISPLAY", ":" + number.trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The X platform asks the session bus about a global menu. With no bus
    // named, the bus library forks a launcher from this threaded, sanitized
    // process, and that child can hang before its exec, holding the window's
    // first menu bar for good. A bus that is not there is given up at once.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/brelvanta-test-bus");
    m_manager = std::make_unique<QProcess>();
    m_manager->start(QStringLiteral("openbox"), QStringList());
    // Managing once it names itself on the root window.
    while (!deadline.hasExpired()) {
        if (run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .contains(QStringLiteral("window id")))
            break;
        QThread::msleep(100);
    }
    // The loop ends by its break with time left, or by the deadline, so the clock tells the two
    // apart.
    m_available = !deadline.hasExpired();
    if (!m_available)
        m_missing = QStringLiteral("the window manager did not start");
}

WindowManagerDisplay::~WindowManagerDisplay()
{
    // The manager goes first, while its display still exists. Either pointer is null when the
    // constructor returned before making that process.
    for (auto *process : {m_manager.get(), m_server.get()}) {
        if (!process || process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
}

QList<quintptr> WindowManagerDisplay::stacking()
{
    return windowsIn(run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")}));
}

quintptr WindowManagerDisplay::activeWindow()
{
    // An empty list gives 0, and so does an id of 0x0.
    return windowsIn(run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")}))
        .value(0);
}

bool WindowManagerDisplay::click(const QPoint &globalPosition)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(globalPosition.x()),
                                              QString::number(globalPosition.y()), QStringLiteral("click"),
                                              QStringLiteral("1")});
    // True says that xdotool did its work, not that a window has handled the click yet.
    return process.waitForFinished(10000) && process.exitCode() == 0;
}

bool WindowManagerDisplay::key(const QString &keys)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
    return process.waitForFinished(10000) && process.exitCode() == 0;
}

bool WindowManagerDisplay::type(const QString &text)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"),
                  {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), text});
    // Keys go out 5 ms apart, so a long text gets twice the time of the other calls.
    return process.waitForFinished(20000) && process.exitCode() == 0;
}
