/*
 * Starts a detached copy of the running program through a launcher that can be replaced: a restart
 * goes through instance(), so it reaches whatever setInstance last stored.
 */
#include "platform/RestartLauncher.h"

#include <QCoreApplication>
#include <QProcess>

namespace {
// Not owned: a launcher set here must outlive its use.
RestartLauncher *g_launcher = nullptr;
}

RestartLauncher::~RestartLauncher() = default;

bool RestartLauncher::launch(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

RestartLauncher *RestartLauncher::instance()
{
    static RestartLauncher real;
    return g_launcher ? g_launcher : &real;
}

void RestartLauncher::setInstance(RestartLauncher *launcher)
{
    g_launcher = launcher;
}

bool RestartLauncher::restartCurrentProgram()
{
    return instance()->launch(QCoreApplication::applicationFilePath(),
                              QCoreApplication::arguments().mid(1));
}
