#pragma once

#include <QStringList>

// Exit code that makes the program start itself again.
constexpr int RestartExitCode = 10;

// Starts the program again, detached. Tests put a recorder in its place.
class RestartLauncher
{
public:
    virtual ~RestartLauncher();
    virtual bool launch(const QString &program, const QStringList &arguments);

    // The launcher main() uses; nullptr restores the real one.
    static RestartLauncher *instance();
    static void setInstance(RestartLauncher *launcher);

    // The program's own executable with the arguments it was given (the
    // first argument, the program name, left out). argv[0] is not trusted:
    // it may name another program through PATH or the working folder.
    static bool restartCurrentProgram();
};
